#include "app/open_dialog.h"

#include <QFileInfo>

#include "app/editor_dialogs.h"

OpenDialog::OpenDialog(QObject* parent) : QObject(parent) {}

QString OpenDialog::filter() const {
    return tr("Zsnes Savestate (*.zs*)");
}

std::optional<QString> OpenDialog::ShowOpen(EditorDialogs& dialogs, QWidget* parent) const {
    return dialogs.ChooseFile(parent, filter(), start_);
}

void OpenDialog::Loaded(const QString& fileName) {
    fileName_ = fileName;
    start_ = fileName;
}

void OpenDialog::Refused(const QString& fileName) {
    start_ = QFileInfo(fileName).absolutePath();
}
