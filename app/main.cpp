#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QStyle>

#include "app/app_info.h"
#include "app/frm_editor.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromUtf8(AppInfo::kId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(AppInfo::kId)));

    frmEditor window;
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    window.show();
    return QApplication::exec();
}
