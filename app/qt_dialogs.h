/*
 * Declares the Qt implementation of EditorDialogs. Each override shows a modal dialog over
 * `parent` and returns the user's answer once the dialog closes. The class is final, and it holds
 * no state between calls.
 */
#pragma once

#include "app/editor_dialogs.h"

class QtDialogs final : public EditorDialogs {
public:
    /* Gives nothing when the dialog is cancelled or accepted with no file. */
    [[nodiscard]] std::optional<QString> ChooseFile(QWidget* parent, const QString& filter,
                                                    const QString& start) override;
    /* Returns the button pressed. A NoButton default or escape leaves that choice to Qt. */
    [[nodiscard]] QMessageBox::StandardButton Ask(QWidget* parent, const QString& question,
                                                  QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton byDefault,
                                                  QMessageBox::StandardButton escape) override;
    /* True only when the button labelled `action` was clicked. */
    [[nodiscard]] bool Confirm(QWidget* parent, const QString& question,
                               const QString& action) override;
    /* Shows the parent window first, then the error box over it. */
    void ShowError(QWidget* parent, const QString& message) override;
    void ShowWarning(QWidget* parent, const QString& message) override;
    void ShowAbout(QWidget* parent, const QString& title, const QString& text) override;
    [[nodiscard]] std::optional<ItemChoice> ChooseItem(
        QWidget* parent, const QStringList& kinds,
        const std::function<QStringList(std::size_t kind)>& itemsOf,
        const QString& everyMissing) override;
    [[nodiscard]] std::optional<std::size_t> ChooseSpell(QWidget* parent,
                                                         const QStringList& spells) override;
};
