// The item and spell lists edited entry by entry in the window: each edit through its button, its
// chooser or its key, what the lists show afterwards and where the selection goes, the refusals
// the status line explains, what a screen reader hears, and the window before any file.

#include <algorithm>
#include <optional>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "save_state_file.h"
#include "save_state_layout.h"
#include "window_fixture.h"

namespace {

// The status text right after loading the values PutValues stores in init(): gold 1500, hit points
// 80 and 120.
const QString kLoaded = "Loaded tolvrane.zst: gold 1500, hit points 80 and 120";
const QString kFirstUse = "Load a save state: Ctrl+O";
// The reason an item list edit is refused while an item fill box is ticked. It also appears as the
// item buttons' tool tip and in lblItemsNote.
const QString kItemFillRefuses =
    "A ticked \"Have all\" item box replaces this list with the one shown when you save. Untick "
    "it to edit the list entry by entry.";
// The spell-list counterpart: the reason a spell edit is refused while "Have all Spells" is
// ticked.
const QString kSpellFillRefuses =
    "\"Have all Spells\" is ticked: a save writes all 13 spells. Untick it to change the list.";

// N. Items 1 and 2, weapons 1 and 2 and the pair (5, 9) of a kind no fill writes; spells 2, 5, 7.
const QStringList kItems{"N. Item 1", "N. Item 2", "Weapon 1", "Weapon 2",
                         "Unknown (id 5, kind 9)"};
// The spell count in init() is 3, so only ids 2, 5 and 7 show; the ten zero bytes after them are
// never listed.
const QStringList kSpells{"Spell 2", "Spell 5", "Spell 7"};
// The order matters: buttonNames in the screen-reader case pairs with these names by index. Names
// containing "Spell" are taken as the spell list's buttons.
const QStringList kListButtons{"cmdAddItem",  "cmdRemoveItem", "cmdItemUp",
                               "cmdItemDown", "cmdLearnSpell", "cmdForgetSpell"};

// Builds names for ids first through last inclusive: Named("Key %1", 1, 22) gives the 22 names Key
// 1 to Key 22. An empty list comes back when first exceeds last.
[[nodiscard]] QStringList Named(const QString& name, int first, int last) {
    QStringList names;
    for (int id = first; id <= last; ++id) {
        names << name.arg(id);
    }
    return names;
}

// The rows before the first free slot.
[[nodiscard]] QStringList Entries(const QListWidget& list) {
    QStringList rows;
    // Stops at the first "Free slot" row, so an entry placed after a free slot would not be
    // counted; the expected lists name only the leading entries.
    for (int row = 0; row < list.count() && list.item(row)->text() != "Free slot"; ++row) {
        rows << list.item(row)->text();
    }
    return rows;
}

// Every row, free slots included; used for the spell list, which shows only the counted spells.
[[nodiscard]] QStringList AllRows(const QListWidget& list) {
    QStringList rows;
    for (int row = 0; row < list.count(); ++row) {
        rows << list.item(row)->text();
    }
    return rows;
}

[[nodiscard]] QList<int> SelectedRows(const QListWidget& list) {
    QList<int> rows;
    // selectedIndexes() gives no particular order, so the rows are sorted before they are
    // compared.
    for (const QModelIndex& index : list.selectionModel()->selectedIndexes()) {
        rows << index.row();
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace

class WindowListsTest : public QObject, private WindowCase {
    Q_OBJECT

    [[nodiscard]] QListWidget& List(const QString& name) {
        // Any name other than "items" gives the spell list.
        return editor_->Find<QListWidget>(name == "items" ? "lstItems" : "lstSpells");
    }
    // Reads the status label's spoken name rather than its text, so the status is checked as a
    // screen reader hears it.
    [[nodiscard]] QString Status() { return editor_->Find<QLabel>("lblStatus").accessibleName(); }

    // One step as the user takes it: "select items 0 2", "click cmdRemoveItem", "choose item 7 37"
    // (kind, then the item's index; "every" for every missing one), "choose spell 0",
    // "key items Alt+Up", "tick chkItem_1".
    void Do(const QString& step) {
        // Steps are split on single spaces, so each word of a step must be separated by exactly
        // one space.
        const QStringList words = step.split(' ');
        const QString& verb = words[0];
        if (verb == "select") {
            QListWidget& list = List(words[1]);
            // Focus goes to the list first, so that later key steps and refusal reasons apply to
            // this list.
            list.setFocus();
            // The first row becomes current and replaces any earlier selection; any further rows
            // are added to the selection.
            list.setCurrentRow(words[2].toInt(), QItemSelectionModel::ClearAndSelect);
            for (const QString& row : words.mid(3)) {
                list.item(row.toInt())->setSelected(true);
            }
        } else if (verb == "click") {
            editor_->Find<QPushButton>(words[1]).click();
        } else if (verb == "choose" && words[1] == "item") {
            // A choice only queues the chooser's answer in the fake dialogs; the next Add click or
            // Insert key consumes it. words[2] is the kind, and words[3] is an index into the
            // offered items, or "every", which becomes nullopt.
            const std::optional<std::size_t> item =
                words[3] == "every" ? std::nullopt
                                    : std::optional(static_cast<std::size_t>(words[3].toInt()));
            editor_->dialogs().itemChoices
                << EditorDialogs::ItemChoice{static_cast<std::size_t>(words[2].toInt()), item};
        } else if (verb == "choose" && words[1] == "spell") {
            editor_->dialogs().spellChoices << static_cast<std::size_t>(words[2].toInt());
        } else if (verb == "key") {
            QListWidget& list = List(words[1]);
            list.setFocus();
            // QKeySequence parses text such as "Alt+Up"; its first combination is split into the
            // key and its modifiers for keyClick.
            const QKeySequence key(words[2]);
            QTest::keyClick(&list, key[0].key(), key[0].keyboardModifiers());
        } else if (verb == "tick") {
            editor_->Tick(words[1]).setChecked(true);
        } else {
            // An unknown verb fails the case at once instead of silently skipping the step.
            QFAIL(qPrintable("no such step: " + step));
        }
    }

private slots:
    void init() {
        StartCase();
        PutValues(1500, 80, 120);
        // Pairs are id then kind: N. Items 1 and 2, Weapons 1 and 2, and id 5 of kind 9. Rows 0 to
        // 4 are entries and everything after them is free.
        const char items[] = {1, 0, 2, 0, 1, 1, 2, 1, 5, 9};
        state_->Put(kItemList, QByteArray(items, sizeof items) +
                                   QByteArray(kItemListWidth - sizeof items, '\0'));
        state_->Put(kSpellCount, QByteArray(1, '\3'));
        state_->Put(kSpellList, QByteArray("\2\5\7", 3) + QByteArray(10, '\0'));
        // Focus and key clicks need an active window, so every case here waits for activation.
        editor_->window().show();
        QVERIFY(QTest::qWaitForWindowActive(&editor_->window()));
    }
    void cleanup() { EndCase(); }

    void editsChangeTheListsAndMoveTheSelection_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("items");  // the rows before the first free slot
        QTest::addColumn<QStringList>("spells");
        // The list word picks lstItems or lstSpells; that row must be both the current row and the
        // only selected one.
        QTest::addColumn<QString>("selected");  // "items 3": the list, and its one selected row
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("marked");
        const auto row = [](const char* name, const QStringList& steps, const QStringList& items,
                            const QStringList& spells, const char* selected,
                            const QString& status = kLoaded, bool marked = true) {
            QTest::newRow(name) << steps << items << spells << QString(selected) << status
                                << marked;
        };
        // The selection stays on row 1, which now holds the entry that followed the removed one.
        row("remove one", {"select items 1", "click cmdRemoveItem"},
            {"N. Item 1", "Weapon 1", "Weapon 2", "Unknown (id 5, kind 9)"}, kSpells, "items 1");
        row("remove three with Delete", {"select items 0 2 4", "key items Delete"},
            {"N. Item 2", "Weapon 2"}, kSpells, "items 0");
        // With the last entry gone, the selection moves up to the new last entry at row 3.
        row("remove the last", {"select items 4", "click cmdRemoveItem"}, kItems.mid(0, 4), kSpells,
            "items 3");
        // Row 10 is a free slot: Delete does nothing there, and the window stays unmarked.
        row("Delete on a free slot changes nothing", {"select items 10", "key items Delete"},
            kItems, kSpells, "items 10", kLoaded, false);
        // Kind 7 offers Key 1–22 at indexes 0–21, Key 32–46 at 22–36, and Key 51–61 from 37 on, so
        // index 37 is Key 51. It fills the first free slot, row 5, which becomes selected.
        row("add a key", {"choose item 7 37", "click cmdAddItem"}, kItems + QStringList{"Key 51"},
            kSpells, "items 5");
        // The chooser offers every item of the kind, held ones too: index 2 of N. Item 1, 2, 3 is
        // N. Item 3.
        row("add with Insert", {"choose item 0 2", "key items Insert"},
            kItems + QStringList{"N. Item 3"}, kSpells, "items 5");
        // No choice is queued, so the chooser gives nothing: the list is unchanged, unmarked, and
        // the selection stays where it was.
        row("add nothing: the chooser was cancelled", {"select items 2", "click cmdAddItem"},
            kItems, kSpells, "items 2", kLoaded, false);
        // Weapons 1 and 2 are already held, so 16 are added, 3 to 18, in rows 5 to 20; the
        // selection moves to row 20, the last one added.
        row("add every missing weapon", {"choose item 1 every", "click cmdAddItem"},
            kItems + Named("Weapon %1", 3, 18), kSpells, "items 20");
        // 48 slots minus 5 entries leave 43 free. 22 + 15 + 6 keys fill them, so Key 57 to 61 do
        // not fit and row 47 is selected.
        row("add every missing key as far as the list has room",
            {"choose item 7 every", "click cmdAddItem"},
            kItems + Named("Key %1", 1, 22) + Named("Key %1", 32, 46) + Named("Key %1", 51, 56),
            kSpells, "items 47");
        row("move up", {"select items 3", "click cmdItemUp"},
            {"N. Item 1", "N. Item 2", "Weapon 2", "Weapon 1", "Unknown (id 5, kind 9)"}, kSpells,
            "items 2");
        row("move down", {"select items 0", "click cmdItemDown"},
            {"N. Item 2", "N. Item 1", "Weapon 1", "Weapon 2", "Unknown (id 5, kind 9)"}, kSpells,
            "items 1");
        row("move up with Alt+Up", {"select items 4", "key items Alt+Up"},
            {"N. Item 1", "N. Item 2", "Weapon 1", "Unknown (id 5, kind 9)", "Weapon 2"}, kSpells,
            "items 3");
        row("move down with Alt+Down", {"select items 1", "key items Alt+Down"},
            {"N. Item 1", "Weapon 1", "N. Item 2", "Weapon 2", "Unknown (id 5, kind 9)"}, kSpells,
            "items 2");
        row("the first entry moves no higher", {"select items 0", "key items Alt+Up"}, kItems,
            kSpells, "items 0", kLoaded, false);
        // Moving the entry back makes the list equal to the file's again, which clears the
        // unsaved-edits marker.
        row("moved back, the list is the file's again",
            {"select items 3", "click cmdItemUp", "key items Alt+Down"}, kItems, kSpells, "items 3",
            kLoaded, false);
        // Spells 2, 5 and 7 are known, so the chooser offers Spell 1, 3, 4, 6 and 8 to 13: index 0
        // is Spell 1 and index 2 is Spell 4.
        row("learn", {"choose spell 0", "click cmdLearnSpell"}, kItems,
            kSpells + QStringList{"Spell 1"}, "spells 3");
        row("learn with Insert", {"choose spell 2", "key spells Insert"}, kItems,
            kSpells + QStringList{"Spell 4"}, "spells 3");
        // Ticking the fill shows all 13 spells and marks the window. The later Insert is refused
        // with its reason and moves no selection.
        row("the ticked spell fill refuses Insert, and says why",
            {"tick chkSpell", "select spells 0", "key spells Insert"}, kItems,
            Named("Spell %1", 1, 13), "spells 0", kSpellFillRefuses);
        row("forget", {"select spells 1", "click cmdForgetSpell"}, kItems, {"Spell 2", "Spell 7"},
            "spells 1");
        row("forget two with Delete", {"select spells 0 2", "key spells Delete"}, kItems,
            {"Spell 5"}, "spells 0");
        row("a ticked item fill refuses Delete, and says why",
            {"tick chkItem_1", "select items 0", "key items Delete"}, Named("Weapon %1", 1, 18),
            kSpells, "items 0", kItemFillRefuses);
        // Keys 1–22, 32–46 and 51–61 make 48, so the shown list has no free slot at all.
        row("a ticked item fill refuses Insert, and says why",
            {"tick chkItem_6", "select items 3", "key items Insert"},
            Named("Key %1", 1, 22) + Named("Key %1", 32, 46) + Named("Key %1", 51, 61), kSpells,
            "items 3", kItemFillRefuses);
        // The N. Item fill shows 35 entries, from 1 to 35.
        row("a ticked item fill refuses Alt+Up, and says why",
            {"tick chkItem_0", "select items 2", "key items Alt+Up"}, Named("N. Item %1", 1, 35),
            kSpells, "items 2", kItemFillRefuses);
        row("the ticked spell fill refuses Delete, and says why",
            {"tick chkSpell", "select spells 4", "key spells Delete"}, kItems,
            Named("Spell %1", 1, 13), "spells 4", kSpellFillRefuses);
    }
    void editsChangeTheListsAndMoveTheSelection() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, items);
        QFETCH(QStringList, spells);
        QFETCH(QString, selected);
        QFETCH(QString, status);
        QFETCH(bool, marked);
        editor_->Load(state_->path());

        for (const QString& step : steps) {
            Do(step);
        }

        QCOMPARE(Entries(List("items")), items);
        // Whatever the edit, the item list always shows all 48 slots.
        QCOMPARE(List("items").count(), 48);
        QCOMPARE(AllRows(List("spells")), spells);
        const QListWidget& list = List(selected.section(' ', 0, 0));
        const int row = selected.section(' ', 1, 1).toInt();
        QCOMPARE(list.currentRow(), row);
        QCOMPARE(SelectedRows(list), QList<int>{row});
        QCOMPARE(Status(), status);
        QCOMPARE(editor_->Marked(), marked);
        // Each queued choice must have been used, so a choice no chooser asked for fails the case.
        QCOMPARE(editor_->dialogs().itemChoices.size(), 0);
        QCOMPARE(editor_->dialogs().spellChoices.size(), 0);
        // A refused edit must return before any chooser opens, so nothing was offered.
        if (status != kLoaded) {  // a refused edit opens no chooser
            QCOMPARE(editor_->dialogs().kindsOffered, QStringList());
            QCOMPARE(editor_->dialogs().spellsOffered, QStringList());
        }
    }

    // Add offers the eight kinds, the items of the chosen kind and every missing one; Learn the
    // spells the list lacks.
    void theChoosersOfferWhatTheDocumentNames() {
        editor_->Load(state_->path());
        Do("choose item 7 37");
        Do("click cmdAddItem");
        Do("choose spell 0");
        Do("click cmdLearnSpell");

        const FakeDialogs& dialogs = editor_->dialogs();
        // Eight kinds are offered, while the frame has seven item boxes, one of which covers both
        // Misc. items and Jades.
        QCOMPARE(dialogs.kindsOffered, (QStringList{"N. Items", "Weapons", "Helms", "Armors",
                                                    "Shields", "Misc. items", "Jades", "Keys"}));
        // No key is held, so all 48 keys are offered.
        QCOMPARE(dialogs.itemsOffered,
                 Named("Key %1", 1, 22) + Named("Key %1", 32, 46) + Named("Key %1", 51, 61));
        QCOMPARE(dialogs.everyMissingOffered, QString("Every missing item of this kind"));
        // Exactly the ten spells missing from 2, 5 and 7.
        QCOMPARE(dialogs.spellsOffered, (QStringList{"Spell 1", "Spell 3", "Spell 4", "Spell 6"} +
                                         Named("Spell %1", 8, 13)));
    }

    // A button acts only when the document lets the list be edited and there is an entry for it;
    // while the document refuses, the list's buttons say why.
    void buttonsActWhenTheyCan_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QString>("itemsWhy");
        QTest::addColumn<QString>("spellsWhy");
        // With nothing selected, only Add and Learn act, since neither needs an existing entry.
        QTest::newRow("nothing chosen")
            << QStringList{} << QStringList{"cmdAddItem", "cmdLearnSpell"} << ""
            << "";
        // The first entry cannot move up, and the last one below cannot move down.
        QTest::newRow("the first entry")
            << QStringList{"select items 0"}
            << QStringList{"cmdAddItem", "cmdRemoveItem", "cmdItemDown", "cmdLearnSpell"} << ""
            << "";
        QTest::newRow("a middle entry and a spell")
            << QStringList{"select items 2", "select spells 1"} << kListButtons << ""
            << "";
        QTest::newRow("the last entry")
            << QStringList{"select items 4"}
            << QStringList{"cmdAddItem", "cmdRemoveItem", "cmdItemUp", "cmdLearnSpell"} << ""
            << "";
        // Row 5 is the first free slot: there is nothing to remove or move there.
        QTest::newRow("a free slot")
            << QStringList{"select items 5"} << QStringList{"cmdAddItem", "cmdLearnSpell"} << ""
            << "";
        // A ticked item fill turns off every item button, Add included, while the spell buttons
        // keep working.
        QTest::newRow("an item fill ticked")
            << QStringList{"select items 2", "select spells 1", "tick chkItem_3"}
            << QStringList{"cmdLearnSpell", "cmdForgetSpell"} << kItemFillRefuses << "";
        QTest::newRow("the spell fill ticked")
            << QStringList{"select items 2", "select spells 1", "tick chkSpell"}
            << QStringList{"cmdAddItem", "cmdRemoveItem", "cmdItemUp", "cmdItemDown"} << ""
            << kSpellFillRefuses;
    }
    void buttonsActWhenTheyCan() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, enabled);
        QFETCH(QString, itemsWhy);
        QFETCH(QString, spellsWhy);
        editor_->Load(state_->path());

        for (const QString& step : steps) {
            Do(step);
        }

        for (const QString& name : kListButtons) {
            const auto& button = editor_->Find<QPushButton>(name);
            QVERIFY2(button.isEnabled() == enabled.contains(name), qPrintable(name));
            // The tool tip and spoken description both carry the reason, or are empty when there
            // is no refusal.
            const QString why = name.contains("Spell") ? spellsWhy : itemsWhy;
            QCOMPARE(button.toolTip(), why);
            QCOMPARE(button.accessibleDescription(), why);
        }
        // A note label shows only while it has a reason to show.
        const bool itemNote = !itemsWhy.isEmpty();
        QCOMPARE(editor_->Find<QLabel>("lblItemsNote").isVisible(), itemNote);
        QCOMPARE(editor_->Find<QLabel>("lblItemsNote").text(), itemsWhy);
        QCOMPARE(editor_->Find<QLabel>("lblSpellsNote").isVisible(), !spellsWhy.isEmpty());
        QCOMPARE(editor_->Find<QLabel>("lblSpellsNote").text(), spellsWhy);
    }

    // Each list, each of its rows and each button has a name a screen reader says; a slot's name
    // says which slot it is, and the caption's access key takes the keyboard to its list.
    void aScreenReaderHearsTheListsAndTheirButtons() {
        editor_->Load(state_->path());

        const auto name = [](QObject& object) {
            return QAccessible::queryAccessibleInterface(&object)->text(QAccessible::Name);
        };
        QCOMPARE(name(List("items")), QString("Item list"));
        QCOMPARE(name(List("spells")), QString("Spell list"));
        QAccessibleInterface* const items = QAccessible::queryAccessibleInterface(&List("items"));
        // All 48 slots are children for a screen reader, and their names count from 1: row 0 is
        // "Slot 1".
        QCOMPARE(items->childCount(), 48);
        QCOMPARE(items->child(0)->text(QAccessible::Name), QString("Slot 1: N. Item 1"));
        QCOMPARE(items->child(4)->text(QAccessible::Name),
                 QString("Slot 5: Unknown (id 5, kind 9)"));
        QCOMPARE(items->child(47)->text(QAccessible::Name), QString("Slot 48: Free slot"));
        QAccessibleInterface* const spells = QAccessible::queryAccessibleInterface(&List("spells"));
        // The spell list has one child for each counted spell, and its names carry no slot prefix.
        QCOMPARE(spells->childCount(), 3);
        QCOMPARE(spells->child(2)->text(QAccessible::Name), QString("Spell 7"));
        const QStringList buttonNames{"Add…", "Remove", "Move Up", "Move Down", "Learn…", "Forget"};
        for (qsizetype i = 0; i < kListButtons.size(); ++i) {
            QCOMPARE(name(editor_->Find(kListButtons[i])), buttonNames[i]);
        }

        // An edit names the slots anew.
        Do("select items 0");
        Do("click cmdRemoveItem");
        // With N. Item 1 removed, each entry moves up a slot, and slot 5 is now free.
        QCOMPARE(items->child(0)->text(QAccessible::Name), QString("Slot 1: N. Item 2"));
        QCOMPARE(items->child(4)->text(QAccessible::Name), QString("Slot 5: Free slot"));

        const QList<std::pair<QString, Qt::Key>> accessKeys{{"lstItems", Qt::Key_I},
                                                            {"lstSpells", Qt::Key_P}};
        for (const auto& [list, key] : accessKeys) {
            editor_->Box("txtGold").setFocus();
            QTest::keyClick(&editor_->window(), key, Qt::AltModifier);
            QVERIFY(QApplication::focusWidget() != nullptr);
            QCOMPARE(QApplication::focusWidget()->objectName(), list);
        }
    }

    // Before any file the status line says how to start, nothing can be typed, and the lists
    // are empty, their buttons off and saying the same; a key on a list says it again.
    void beforeAnyFileTheWindowSaysHowToStart() {
        QCOMPARE(Status(), kFirstUse);
        for (const char* name : {"txtGold", "txtHPL", "txtHPR"}) {
            QLineEdit& box = editor_->Box(name);
            // Before any file the boxes are read-only, so typed digits leave them empty.
            QVERIFY2(box.isReadOnly(), name);
            box.setFocus();
            QTest::keyClicks(&box, "12");
            QCOMPARE(box.text(), QString());
        }
        QCOMPARE(List("items").count(), 0);
        QCOMPARE(List("spells").count(), 0);
        for (const QString& name : kListButtons) {
            const auto& button = editor_->Find<QPushButton>(name);
            QVERIFY2(!button.isEnabled(), qPrintable(name));
            // Every disabled list button gives the first-use hint as its tool tip.
            QCOMPARE(button.toolTip(), kFirstUse);
        }
        QVERIFY(!editor_->Find<QLabel>("lblItemsNote").isVisible());
        // Keys on the lists before a file leave the hint unchanged, open no chooser and mark
        // nothing.
        Do("key items Insert");
        Do("key spells Delete");
        QCOMPARE(Status(), kFirstUse);
        QVERIFY(editor_->dialogs().kindsOffered.isEmpty());
        QVERIFY(!editor_->Marked());

        editor_->Load(state_->path());
        QCOMPARE(Status(), kLoaded);
        for (const char* name : {"txtGold", "txtHPL", "txtHPR"}) {
            QVERIFY2(!editor_->Box(name).isReadOnly(), name);
        }
        // After a load Add and Learn act and carry no tool tip; the buttons that need a selection
        // stay off.
        QVERIFY(editor_->Find<QPushButton>("cmdAddItem").isEnabled());
        QVERIFY(editor_->Find<QPushButton>("cmdLearnSpell").isEnabled());
        QCOMPARE(editor_->Find<QPushButton>("cmdAddItem").toolTip(), QString());
    }

    // With every spell in the list there is nothing to learn: Learn is off, and Insert says why.
    void withEverySpellKnownThereIsNothingToLearn() {
        // The count byte is 13 and the list holds ids 13 down to 1, so the rows start with Spell
        // 13.
        state_->Put(kSpellCount, QByteArray(1, '\15'));
        state_->Put(kSpellList, QByteArray("\15\14\13\12\11\10\7\6\5\4\3\2\1", 13));
        editor_->Load(state_->path());
        QStringList spells = Named("Spell %1", 1, 13);
        std::reverse(spells.begin(), spells.end());
        QCOMPARE(AllRows(List("spells")), spells);
        QVERIFY(!editor_->Find<QPushButton>("cmdLearnSpell").isEnabled());
        // Learn is off with no reason in its tool tip, since no fill is ticked.
        QCOMPARE(editor_->Find<QPushButton>("cmdLearnSpell").toolTip(), QString());

        // Insert still reaches the spell list; it says why nothing happens and offers no chooser.
        Do("key spells Insert");

        QCOMPARE(Status(), QString("That spell is in the list already."));
        QCOMPARE(editor_->dialogs().spellsOffered, QStringList());
        QCOMPARE(AllRows(List("spells")), spells);
        QVERIFY(!editor_->Marked());
    }

    // A load that fails before any file leaves the window as it was: nothing to type into.
    void aRefusedFirstLoadKeepsTheBoxesReadOnly() {
        // The short file cannot be read, so the window keeps its state from before any file; the
        // fake dialogs' recorded errors are then cleared.
        editor_->Load(tooShort_->path());
        editor_->dialogs().errors.clear();
        QVERIFY(editor_->Box("txtGold").isReadOnly());
        QVERIFY(!editor_->Find<QPushButton>("cmdAddItem").isEnabled());
    }
};

QTEST_MAIN(WindowListsTest)
#include "window_lists_test.moc"
