/*
 * Implements the editor's dialogs as modal Qt boxes. Questions and messages go through one helper,
 * which builds a plain-text box titled with the parent's window title, runs it and returns the
 * button pressed. A file choice runs a QFileDialog for one existing file, and item and spell
 * choices are handed to ChoiceDialogs. Each call blocks in a nested event loop until the user
 * answers.
 */
#include "app/qt_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

#include "app/choice_dialogs.h"

namespace {

// The texts hold typed texts and file names, which are never markup, even where they look like it
// ("1<b>" in a hit-point box). A box without a default or an escape button gets Qt's own.
[[nodiscard]] QMessageBox::StandardButton Show(
    QWidget* parent, QMessageBox::Icon icon, const QString& text,
    QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton byDefault = QMessageBox::NoButton,
    QMessageBox::StandardButton escape = QMessageBox::NoButton) {
    // The title comes from the window that holds `parent`, so `parent` must not be null.
    QMessageBox box(icon, parent->window()->windowTitle(), QString(), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setDefaultButton(byDefault);
    box.setEscapeButton(escape);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

std::optional<QString> QtDialogs::ChooseFile(QWidget* parent, const QString& filter,
                                             const QString& start) {
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A folder start, which OpenDialog::Refused leaves, opens in that folder. A file start opens
    // its folder with the file selected. An empty start leaves the folder to Qt.
    if (QFileInfo(start).isDir()) {
        dialog.setDirectory(start);
    } else if (!start.isEmpty()) {
        dialog.selectFile(start);
    }
    // Cancel, or an accept with no file, gives nothing. ExistingFile allows one file at most, so
    // the first selected file is the choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

QMessageBox::StandardButton QtDialogs::Ask(QWidget* parent, const QString& question,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton byDefault,
                                           QMessageBox::StandardButton escape) {
    return Show(parent, QMessageBox::Warning, question, buttons, byDefault, escape);
}

// Only Cancel is a standard button here; the action is a custom accept-role button. The answer
// therefore compares the button that was clicked, since exec's value for a custom button is not a
// standard one.
bool QtDialogs::Confirm(QWidget* parent, const QString& question, const QString& action) {
    QMessageBox box(QMessageBox::Warning, parent->window()->windowTitle(), QString(),
                    QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(question);
    const QAbstractButton* const act = box.addButton(action, QMessageBox::AcceptRole);
    // Cancel is both the default and the escape button, so Enter or Esc alone never confirms.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == act;
}

// A load at start fails before the window shows: the window comes first, and the box over it.
void QtDialogs::ShowError(QWidget* parent, const QString& message) {
    parent->window()->show();
    static_cast<void>(Show(parent, QMessageBox::Critical, message, QMessageBox::Ok));
}

void QtDialogs::ShowWarning(QWidget* parent, const QString& message) {
    static_cast<void>(Show(parent, QMessageBox::Warning, message, QMessageBox::Ok));
}

void QtDialogs::ShowAbout(QWidget* parent, const QString& title, const QString& text) {
    // Unlike the other boxes, this one uses Qt's static box, so its text format is Qt's automatic
    // one, and its title is given rather than taken from the window.
    QMessageBox::information(parent, title, text);
}

std::optional<EditorDialogs::ItemChoice> QtDialogs::ChooseItem(
    QWidget* parent, const QStringList& kinds,
    const std::function<QStringList(std::size_t kind)>& itemsOf, const QString& everyMissing) {
    // Forwarded unchanged; the choice dialogs build and run their own boxes.
    return ChoiceDialogs::ChooseItem(parent, kinds, itemsOf, everyMissing);
}

std::optional<std::size_t> QtDialogs::ChooseSpell(QWidget* parent, const QStringList& spells) {
    return ChoiceDialogs::ChooseSpell(parent, spells);
}
