#include <csignal>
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
#include "app/signal_events.h"
#include "app/translations.h"

namespace {

// The editor from its command line to the end of its event loop; `endedBy` is the held signal
// that asked it to end, if one did.
int RunEditor(int argc, char* argv[], const HeldSignals& held, std::optional<int>& endedBy) {
    QCoreApplication::setApplicationName(QStringLiteral(TOLVRANE_PROGRAM));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVRANE_VERSION));
    std::optional<DisplayCheck> display(std::in_place, CommandLine::Arguments(argc, argv));
    if (const std::optional<int> status =
            CommandLine::AnswerWithoutWindow(argc, argv, display->CanShowWindows())) {
        return *status;
    }

    const QApplication app(argc, argv);
    display.reset();  // only now that the application has a connection of its own
    // A held signal ends the editor once a save or an undo under way is done, without asking
    // about unsaved edits, since nobody may be there to answer; the window's close, which would
    // ask, is never called.
    const SignalEvents endSignals(held);
    QObject::connect(&endSignals, &SignalEvents::endRequested, [&endedBy](int signal) {
        if (!endedBy) {
            endedBy = signal;
        }
        QCoreApplication::exit(128 + signal);
    });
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
    // The file is loaded before the window shows, so its first frame has the file's values and
    // name. A failure shows the window before its message.
    if (!fileName->empty()) {
        window.LoadFile(*fileName);
    }
    window.show();
    // A signal taken while the load's message was open ended only that message's event loop.
    return endedBy ? 128 + *endedBy : QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    const HeldSignals held = HeldSignals::Hold();  // before anything can start a thread
    // A write past the file-size limit (ulimit -f) then fails with EFBIG, shown like any failure.
    std::signal(SIGXFSZ, SIG_IGN);
    std::optional<int> endedBy;
    const int status = RunEditor(argc, argv, held, endedBy);
    // With the window and the application gone, the signal that asked the editor to end, or one
    // that came while nothing watched, ends it as it would have unheld, as a shell reports a kill.
    if (!endedBy) {
        endedBy = held.TakePending();
    }
    if (endedBy) {
        HeldSignals::EndAs(*endedBy);
    }
    return status;
}
