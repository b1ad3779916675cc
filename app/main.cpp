#include <cstdlib>
#include <optional>
#include <utility>

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QStyle>

#include "app/app_info.h"
#include "app/command_line.h"
#include "app/display_check.h"
#include "app/frm_editor.h"
#include "app/translations.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral(TOLVRANE_PROGRAM));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVRANE_VERSION));
    std::optional<DisplayCheck> display(std::in_place, CommandLine::Arguments(argc, argv));
    if (const std::optional<int> status =
            CommandLine::AnswerWithoutWindow(argc, argv, display->CanShowWindows())) {
        return *status;
    }

    const QApplication app(argc, argv);
    display.reset();  // only now that the application has a connection of its own
    const Translations translations;
    const std::optional<std::string> fileName = CommandLine().FileToLoad(argc, argv);
    if (!fileName) {
        return EXIT_FAILURE;
    }
    QGuiApplication::setDesktopFileName(QString::fromUtf8(AppInfo::kId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(AppInfo::kId)));

    frmEditor window;
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    window.show();
    if (!fileName->empty()) {
        window.LoadFile(*fileName);
    }
    return QApplication::exec();
}
