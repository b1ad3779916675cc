#include "app/open_dialog.h"

#include "app/editor_dialogs.h"

OpenDialog::OpenDialog(QObject* parent) : QObject(parent) {}

QString OpenDialog::filter() const {
    return tr("Zsnes Savestate (*.zs*)");
}

bool OpenDialog::ShowOpen(EditorDialogs& dialogs, QWidget* parent) {
    const std::optional<QString> chosen = dialogs.ChooseFile(parent, filter(), fileName_);
    if (!chosen) {
        return false;
    }
    fileName_ = *chosen;
    return true;
}
