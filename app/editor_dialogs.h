#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// The modal dialogs the window shows. Tests replace them; QtDialogs shows the real ones.
class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;

    // Asks for an existing file matching `filter`, starting on `start`, a file or a folder.
    // Nothing on Cancel.
    [[nodiscard]] virtual std::optional<QString> ChooseFile(QWidget* parent, const QString& filter,
                                                            const QString& start) = 0;
    // Asks `question` with `buttons`, Enter pressing `byDefault`; returns the button pressed, or
    // `escape` when the box is closed.
    [[nodiscard]] virtual QMessageBox::StandardButton Ask(QWidget* parent, const QString& question,
                                                          QMessageBox::StandardButtons buttons,
                                                          QMessageBox::StandardButton byDefault,
                                                          QMessageBox::StandardButton escape) = 0;
    // Asks `question` with a button `action` and Cancel, Cancel the default and the escape; true
    // when `action` was pressed.
    [[nodiscard]] virtual bool Confirm(QWidget* parent, const QString& question,
                                       const QString& action) = 0;
    // A command that failed.
    virtual void ShowError(QWidget* parent, const QString& message) = 0;
    // A command that was done, with something the user should know.
    virtual void ShowWarning(QWidget* parent, const QString& message) = 0;
    virtual void ShowAbout(QWidget* parent, const QString& title, const QString& text) = 0;

    // An item to add: the index of its kind, and of the item among those the kind lists, or
    // nothing for every missing item of the kind.
    struct ItemChoice {
        std::size_t kind = 0;
        std::optional<std::size_t> item;

        bool operator==(const ItemChoice&) const = default;
    };
    // Asks for one of `kinds`, then for one of the items `itemsOf` that kind, or `everyMissing`.
    // Nothing on Cancel.
    [[nodiscard]] virtual std::optional<ItemChoice> ChooseItem(
        QWidget* parent, const QStringList& kinds,
        const std::function<QStringList(std::size_t kind)>& itemsOf,
        const QString& everyMissing) = 0;
    // Asks for one of `spells`; its index, nothing on Cancel.
    [[nodiscard]] virtual std::optional<std::size_t> ChooseSpell(QWidget* parent,
                                                                 const QStringList& spells) = 0;
};
