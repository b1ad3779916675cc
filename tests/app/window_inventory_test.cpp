// What the file's item and spell lists hold, below the window's controls, and what the next save
// leaves there: shown, read by a screen reader, and in the user's language.

#include <memory>

#include <QAccessible>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTest>

#include "app/translations.h"
#include "save_state_file.h"
#include "save_state_layout.h"
#include "window_fixture.h"

namespace {

// Three N. Items, two weapons, the pair (5, 9) of a category no fill writes, 43 free slots, and a
// spell count of 5.
QByteArray KnownItemList() {
    QByteArray list(kItemListWidth, '\0');
    const char pairs[] = {1, 0, 2, 0, 3, 0, 1, 1, 2, 1, 5, 9};
    list.replace(0, sizeof pairs, QByteArray(pairs, sizeof pairs));
    return list;
}

}  // namespace

class WindowInventoryTest : public QObject, private WindowCase {
    Q_OBJECT

private slots:
    void init() {
        StartCase();
        state_->Put(kItemList, KnownItemList());
        state_->Put(kSpellCount, QByteArray(1, '\5'));
    }
    void cleanup() { EndCase(); }

    void showsTheInventoryAndWhatTheNextSaveLeaves_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("shown");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale french(QLocale::French, QLocale::France);
        const QString counts =
            "N. Items: 3\tWeapons: 2\nHelms: 0\tArmors: 0\nShields: 0\tMisc. & Jades: 0\n"
            "Keys: 0\tUnknown pairs: 1\nFree slots: 42\tSpells: 5 of 13";
        QTest::newRow("loaded") << english << QStringList{} << counts;
        QTest::newRow("weapons") << english << QStringList{"chkItem_1"}
                                 << counts +
                                        "\nAfter the save: 18 Weapons, 30 free slots; spells: "
                                        "5 of 13\nThe save replaces 3 N. Items and 1 unknown pair";
        QTest::newRow("spells only")
            << english << QStringList{"chkSpell"}
            << counts +
                   "\nAfter the save: 3 N. Items, 2 Weapons, 1 unknown pair, 42 free slots; "
                   "spells: 13 of 13";
        QTest::newRow("keys after N. Items, and spells")
            << english << QStringList{"chkItem_0", "chkItem_6", "chkSpell"}
            << counts +
                   "\nAfter the save: 48 Keys, 0 free slots; spells: 13 of 13\nThe save replaces "
                   "3 N. Items, 2 Weapons and 1 unknown pair";
        QTest::newRow("German")
            << german << QStringList{"chkItem_1"}
            << QString(
                   "N.-Gegenstände: 3\tWaffen: 2\nHelme: 0\tRüstungen: 0\nSchilde: 0\tJaden & "
                   "Sonstiges: 0\nSchlüssel: 0\tUnbekannte Paare: 1\nFreie Plätze: 42\tZauber: "
                   "5 von 13\nNach dem Speichern: 18 Waffen, 30 freie Plätze; Zauber: 5 von "
                   "13\nDas Speichern ersetzt 3 N.-Gegenstände und 1 unbekanntes Paar");
        QTest::newRow("French") << french << QStringList{}
                                << QString::fromUtf8(
                                       "Objets de type N\u00a0: 3\tArmes\u00a0: 2\nCasques\u00a0: "
                                       "0\tArmures\u00a0: 0\nBoucliers\u00a0: 0\tObjets divers & "
                                       "jades\u00a0: 0\nClés\u00a0: 0\tPaires inconnues\u00a0: "
                                       "1\nEmplacements libres\u00a0: 42\tSorts\u00a0: 5 sur 13");
    }
    void showsTheInventoryAndWhatTheNextSaveLeaves() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, ticked);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        const Translations translations(locale);
        editor_ = std::make_unique<WindowFixture>();  // built in the language

        auto& inventory = editor_->Find<QPlainTextEdit>("txtInventory");
        QCOMPARE(inventory.toPlainText(), QString());
        editor_->Load(state_->path());
        for (const QString& box : ticked) {
            editor_->Tick(box).setChecked(true);
        }

        // A plain text shows a no-break space as a space.
        QCOMPARE(inventory.toPlainText(), QString(shown).replace(QChar(0xa0), u' '));
        QVERIFY(inventory.isReadOnly());
        QAccessibleInterface* const heard = QAccessible::queryAccessibleInterface(&inventory);
        QVERIFY(heard != nullptr);
        QCOMPARE(heard->text(QAccessible::Name),
                 QCoreApplication::translate("frmEditor", "Inventory in the file"));
        QVERIFY(heard->textInterface() != nullptr);
        QCOMPARE(heard->textInterface()->text(0, heard->textInterface()->characterCount()), shown);
    }

    // The ticks stay after the save and count as saved: what the save left is the file's now.
    void aSaveThatReplacedItemsSaysSoAndShowsTheFileAsItIsNow() {
        editor_->Load(state_->path());
        editor_->Tick("chkItem_1").setChecked(true);
        editor_->Save();

        QCOMPARE(editor_->Find<QLabel>("lblStatus").accessibleName(),
                 QString("Saved gold 1500, hit points 80 and 120 into tolvrane.zst; filled: "
                         "weapons; replaced 3 N. Items and 1 unknown pair; Undo Save takes them "
                         "back")
                     .replace("1500, hit points 80 and 120",
                              editor_->Shown().at(0) + ", hit points " + editor_->Shown().at(1) +
                                  " and " + editor_->Shown().at(2)));
        QCOMPARE(editor_->Find<QPlainTextEdit>("txtInventory").toPlainText(),
                 QString("N. Items: 0\tWeapons: 18\nHelms: 0\tArmors: 0\nShields: 0\tMisc. & "
                         "Jades: 0\nKeys: 0\tUnknown pairs: 0\nFree slots: 30\tSpells: 5 of "
                         "13\nAfter the save: 18 Weapons, 30 free slots; spells: 5 of 13"));

        editor_->Run("mnuEditUndoSave");
        QCOMPARE(state_->At(kItemList, kItemListWidth), KnownItemList());
        QVERIFY(editor_->Find<QPlainTextEdit>("txtInventory")
                    .toPlainText()
                    .startsWith("N. Items: 3\tWeapons: 2\n"));
    }
};

QTEST_MAIN(WindowInventoryTest)
#include "window_inventory_test.moc"
