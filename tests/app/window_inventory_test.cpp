// What the file's item and spell lists hold, entry by entry below the window's controls, and what
// the next save leaves there: shown, read by a screen reader, and in the user's language.

#include <memory>

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QTest>

#include "app/translations.h"
#include "save_state_file.h"
#include "save_state_layout.h"
#include "window_fixture.h"

namespace {

// Three N. Items, two weapons, the pair (5, 9) of a kind no fill writes, then 42 free slots.
QByteArray KnownItemList() {
    QByteArray list(kItemListWidth, '\0');
    const char pairs[] = {1, 0, 2, 0, 3, 0, 1, 1, 2, 1, 5, 9};
    list.replace(0, sizeof pairs, QByteArray(pairs, sizeof pairs));
    return list;
}

// The first `count` rows of `list`.
QStringList Rows(const QListWidget& list, int count) {
    QStringList rows;
    for (int row = 0; row < count && row < list.count(); ++row) {
        rows << list.item(row)->text();
    }
    return rows;
}

const QStringList kFileRows{"N. Item 1", "N. Item 2", "N. Item 3",
                            "Weapon 1",  "Weapon 2",  "Unknown (id 5, kind 9)",
                            "Free slot"};

}  // namespace

class WindowInventoryTest : public QObject, private WindowCase {
    Q_OBJECT

    [[nodiscard]] QListWidget& Items() { return editor_->Find<QListWidget>("lstItems"); }
    [[nodiscard]] QString NextSave() { return editor_->Find<QLabel>("lblNextSave").text(); }

private slots:
    void init() {
        StartCase();
        state_->Put(kItemList, KnownItemList());
        state_->Put(kSpellCount, QByteArray(1, '\5'));
        state_->Put(kSpellList, QByteArray("\3\7\7\24\1", 5));
    }
    void cleanup() { EndCase(); }

    // The 48 slots as they are, free ones too, and the spells the count says, a spell held twice
    // and an id no spell has named so.
    void theListsShowTheFileEntryByEntry() {
        editor_->Load(state_->path());

        QCOMPARE(Items().count(), 48);
        QCOMPARE(Rows(Items(), 7), kFileRows);
        QCOMPARE(Items().item(47)->text(), QString("Free slot"));
        const auto& spells = editor_->Find<QListWidget>("lstSpells");
        QCOMPARE(Rows(spells, 13), (QStringList{"Spell 3", "Spell 7", "Spell 7, again",
                                                "Unknown spell (id 20)", "Spell 1"}));
        QCOMPARE(NextSave(), QString());
    }

    void showsWhatTheNextSaveLeaves_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("shown");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("nothing ticked") << english << QStringList{} << QString();
        QTest::newRow("weapons") << english << QStringList{"chkItem_1"}
                                 << QString(
                                        "After the save: 18 Weapons, 30 free slots; spells: "
                                        "5 of 13\nThe save replaces 3 N. Items and 1 unknown "
                                        "pair");
        QTest::newRow("spells only")
            << english << QStringList{"chkSpell"}
            << QString(
                   "After the save: 3 N. Items, 2 Weapons, 1 unknown pair, 42 free slots; "
                   "spells: 13 of 13");
        QTest::newRow("keys after N. Items, and spells")
            << english << QStringList{"chkItem_0", "chkItem_6", "chkSpell"}
            << QString(
                   "After the save: 48 Keys, 0 free slots; spells: 13 of 13\nThe save replaces "
                   "3 N. Items, 2 Weapons and 1 unknown pair");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << QStringList{"chkItem_1"}
                                << QString(
                                       "Nach dem Speichern: 18 Waffen, 30 freie Plätze; Zauber: "
                                       "5 von 13\nDas Speichern ersetzt 3 N.-Gegenstände und 1 "
                                       "unbekanntes Paar");
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France)
                                << QStringList{"chkItem_6"}
                                << QString::fromUtf8(
                                       "Après l’enregistrement\u00a0: 48 clés, 0 emplacement "
                                       "libre\u00a0; sorts\u00a0: 5 sur 13\nL’enregistrement "
                                       "remplace 3 objets de type N, 2 armes et 1 paire inconnue");
    }
    void showsWhatTheNextSaveLeaves() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, ticked);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        const Translations translations(locale);
        editor_ = std::make_unique<WindowFixture>();  // built in the language

        editor_->Load(state_->path());
        for (const QString& box : ticked) {
            editor_->Tick(box).setChecked(true);
        }

        auto& nextSave = editor_->Find<QLabel>("lblNextSave");
        QCOMPARE(nextSave.text(), shown);
        QAccessibleInterface* const heard = QAccessible::queryAccessibleInterface(&nextSave);
        QVERIFY(heard != nullptr);
        QCOMPARE(heard->text(QAccessible::Name), shown);
    }

    // While a box is ticked the item list shows the list its fill leaves; untick it, and the
    // file's list is back.
    void aTickedBoxShowsItsFillInTheList() {
        editor_->Load(state_->path());
        editor_->Tick("chkItem_1").setChecked(true);

        QCOMPARE(Rows(Items(), 48).mid(16, 3),
                 (QStringList{"Weapon 17", "Weapon 18", "Free slot"}));
        QCOMPARE(Items().item(0)->text(), QString("Weapon 1"));

        editor_->Tick("chkItem_1").setChecked(false);
        QCOMPARE(Rows(Items(), 7), kFileRows);
    }

    // The ticks stay after the save and count as saved: what the save left is the file's now.
    // After the undo the window still shows what was saved, the list too, as its texts stay.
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
        QCOMPARE(Items().item(0)->text(), QString("Weapon 1"));
        QCOMPARE(NextSave(), QString("After the save: 18 Weapons, 30 free slots; spells: 5 of 13"));

        editor_->Run("mnuEditUndoSave");
        QCOMPARE(state_->At(kItemList, kItemListWidth), KnownItemList());
        QCOMPARE(NextSave(), QString("After the save: 18 Weapons, 30 free slots; spells: 5 of "
                                     "13\nThe save replaces 3 N. Items and 1 unknown pair"));
        QVERIFY(editor_->Marked());
        editor_->Tick("chkItem_1").setChecked(false);
        QCOMPARE(Rows(Items(), 19).mid(16), (QStringList{"Weapon 17", "Weapon 18", "Free slot"}));
        QCOMPARE(NextSave(), QString());
        QVERIFY(editor_->Marked());
    }
};

QTEST_MAIN(WindowInventoryTest)
#include "window_inventory_test.moc"
