#include "app/qt_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

std::optional<QString> QtDialogs::ChooseFile(QWidget* parent, const QString& filter,
                                             const QString& start) {
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (QFileInfo(start).isDir()) {
        dialog.setDirectory(start);
    } else if (!start.isEmpty()) {
        dialog.selectFile(start);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

QMessageBox::StandardButton QtDialogs::Ask(QWidget* parent, const QString& question,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton byDefault,
                                           QMessageBox::StandardButton escape) {
    QMessageBox box(QMessageBox::Warning, parent->window()->windowTitle(), question, buttons,
                    parent);
    box.setDefaultButton(byDefault);
    box.setEscapeButton(escape);
    const int pressed = box.exec();
    return static_cast<QMessageBox::StandardButton>(pressed);
}

// A load at start fails before the window shows: the window comes first, and the box over it.
void QtDialogs::ShowError(QWidget* parent, const QString& message) {
    parent->window()->show();
    QMessageBox::critical(parent, parent->window()->windowTitle(), message);
}

void QtDialogs::ShowWarning(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, parent->window()->windowTitle(), message);
}

void QtDialogs::ShowAbout(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text);
}
