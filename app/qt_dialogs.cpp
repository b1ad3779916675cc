#include "app/qt_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

std::optional<QString> QtDialogs::ChooseFile(QWidget* parent, const QString& filter,
                                             const QString& current) {
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!current.isEmpty()) {
        dialog.selectFile(current);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

void QtDialogs::ShowError(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, parent->window()->windowTitle(), message);
}

void QtDialogs::ShowAbout(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text);
}
