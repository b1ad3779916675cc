#include "app/open_dialog.h"

#include <QFile>
#include <QFileInfo>

#include "app/editor_dialogs.h"

OpenDialog::OpenDialog(QObject* parent) : QObject(parent) {}

QString OpenDialog::filter() const {
    return tr("Zsnes Savestate (*.zs*)");
}

std::optional<ChosenName> OpenDialog::ShowOpen(EditorDialogs& dialogs, QWidget* parent) const {
    const std::optional<QString> chosen = dialogs.ChooseFile(parent, filter(), start_);
    if (!chosen) {
        return std::nullopt;
    }
    return ChosenName::OfText(*chosen);
}

// The dialog takes names as text: one whose bytes are not text would start it on another name,
// so it starts in the folder instead.
void OpenDialog::Loaded(const std::string& fileName) {
    const QByteArray bytes = QByteArray::fromStdString(fileName);
    const QString name = QFile::decodeName(bytes);
    start_ = QFile::encodeName(name) == bytes ? name : QFileInfo(name).absolutePath();
}

void OpenDialog::Refused(const QString& fileName) {
    start_ = QFileInfo(fileName).absolutePath();
}
