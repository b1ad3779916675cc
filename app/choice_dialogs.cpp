/*
 * Builds the modal choice dialogs on one form, each row a combo box sized to its contents under a
 * translated caption. Ask adds OK and Cancel and runs the dialog. ChooseItem refills the item box
 * from itemsOf whenever the kind changes, then turns the accepted selection into an ItemChoice.
 * ChooseSpell returns the chosen row. Cancel, or an empty box, gives nothing.
 */
#include "app/choice_dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>

namespace {

// The item combo box's data for the choice that adds every missing item.
constexpr int kEveryMissing = -1;

// A dialog titled `title` with OK and Cancel under the rows its caller adds.
class ChoiceDialog final : public QDialog {
public:
    ChoiceDialog(QWidget* parent, const QString& name, const QString& title)
        : QDialog(parent), form_(new QFormLayout(this)) {
        setObjectName(name);
        setWindowTitle(title);
    }

    QComboBox& AddRow(const QString& caption, const QString& name) {
        auto* const box = new QComboBox(this);
        box->setObjectName(name);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        form_->addRow(caption, box);  // the caption names the box for a screen reader
        return *box;
    }

    // The buttons are added when Ask is called, so they sit below every row; add all rows before
    // calling it.
    [[nodiscard]] bool Ask() {
        auto* const buttons =
            new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        form_->addRow(buttons);
        return exec() == QDialog::Accepted;
    }

private:
    QFormLayout* form_;
};

// The context matches the one QT_TRANSLATE_NOOP marks each caption with, so the marked texts are
// found when looked up.
[[nodiscard]] QString Caption(const char* text) {
    return QCoreApplication::translate("frmEditor", text);
}

}  // namespace

std::optional<EditorDialogs::ItemChoice> ChoiceDialogs::ChooseItem(
    QWidget* parent, const QStringList& kinds,
    const std::function<QStringList(std::size_t kind)>& itemsOf, const QString& everyMissing) {
    ChoiceDialog dialog(parent, QStringLiteral("dlgAddItem"),
                        Caption(QT_TRANSLATE_NOOP("frmEditor", "Add an item")));
    QComboBox& kind =
        dialog.AddRow(Caption(QT_TRANSLATE_NOOP("frmEditor", "Kind:")), QStringLiteral("cboKind"));
    QComboBox& item =
        dialog.AddRow(Caption(QT_TRANSLATE_NOOP("frmEditor", "Item:")), QStringLiteral("cboItem"));
    kind.addItems(kinds);
    const auto showItems = [&](int index) {
        item.clear();
        // The index is -1 when kinds is empty; the item box then stays empty, and the check after
        // Ask gives nothing.
        if (index < 0) {
            return;
        }
        const QStringList items = itemsOf(static_cast<std::size_t>(index));
        for (qsizetype i = 0; i < items.size(); ++i) {
            // Each row's data is the item's index in itemsOf's list, so the choice does not depend
            // on the row the box shows.
            item.addItem(items[i], static_cast<int>(i));
        }
        item.addItem(everyMissing, kEveryMissing);
    };
    QObject::connect(&kind, &QComboBox::currentIndexChanged, &dialog, showItems);
    // addItems already selected the first kind before the connection existed, so its items are
    // filled in once by hand.
    showItems(kind.currentIndex());
    if (!dialog.Ask() || kind.currentIndex() < 0 || item.currentIndex() < 0) {
        return std::nullopt;
    }
    EditorDialogs::ItemChoice choice{static_cast<std::size_t>(kind.currentIndex()), std::nullopt};
    // With items {a, b}, rows 0 and 1 carry 0 and 1 and row 2 carries -1; choosing row 2 leaves
    // item empty, meaning every missing item of the kind.
    if (const int index = item.currentData().toInt(); index != kEveryMissing) {
        choice.item = static_cast<std::size_t>(index);
    }
    return choice;
}

std::optional<std::size_t> ChoiceDialogs::ChooseSpell(QWidget* parent, const QStringList& spells) {
    ChoiceDialog dialog(parent, QStringLiteral("dlgLearnSpell"),
                        Caption(QT_TRANSLATE_NOOP("frmEditor", "Learn a spell")));
    QComboBox& spell = dialog.AddRow(Caption(QT_TRANSLATE_NOOP("frmEditor", "Spell:")),
                                     QStringLiteral("cboSpell"));
    spell.addItems(spells);
    if (!dialog.Ask() || spell.currentIndex() < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(spell.currentIndex());
}
