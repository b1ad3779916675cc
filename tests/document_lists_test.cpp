/*
 * Drives a Document through list edits on a 6000-byte file built in memory, then saves and undoes.
 * The fixture writes gold and hit points through the save planner, pokes each case's item pairs
 * and spell bytes in at their positions, and loads the document from the result. The test applies
 * the case's edits and checks rows, notes, status and the modified flag. A save then runs the
 * document's steps in order (StartSave, Looked, PlanSaveInto, Written), each expecting the next
 * step kind. Finally the test checks which list parts the record replaced, the bytes now in the
 * file, and that undo restores the loaded bytes.
 */
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "state/document/document.h"
#include "state/format/entries.h"
#include "state/format/layout.h"
#include "state/format/places.h"
#include "state/format/save_plan.h"

// The item and spell lists edited entry by entry through the document, as a view drives it, and
// the bytes the next save writes for them into a file held in memory.
namespace Process::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Pairs = std::vector<ItemPair>;
using Edit = std::function<std::optional<std::size_t>(Document&)>;

// The path the document loads and saves under; status words show only its last part, slot1.zst.
constexpr const char* kName = "saves/slot1.zst";
// The stamps differ only in their fourth field, so load, save and undo each give the document a
// distinct stamp; Looked gets kAsLoaded before a save and kAsSaved before an undo.
constexpr FileStamp kAsLoaded{1, 10, 6000, 100, 0};
constexpr FileStamp kAsSaved{1, 10, 6000, 300, 0};
constexpr FileStamp kAsUndone{1, 10, 6000, 400, 0};
// Status after the load, naming the gold and hit points the fixture writes (1500, 80 and 120), and
// kept by any edit that sets no message of its own.
constexpr const char* kLoaded = "Loaded slot1.zst: gold 1500, hit points 80 and 120";
// Serves both as the items note and as the status when an item edit is refused while an item box
// is ticked.
constexpr const char* kFillReplaces =
    "A ticked \"Have all\" item box replaces this list with the one shown when you save. Untick "
    "it to edit the list entry by entry.";

// Expected when a file holds 13 spell ids but a count byte of 20.
constexpr const char* kCountPast =
    "The spell count byte says 20; the list holds 13. A save keeps it until you change the list.";
constexpr const char* kSpellFill =
    "\"Have all Spells\" is ticked: a save writes all 13 spells. Untick it to change the list.";

// Pairs are {id, kind}: {7, 1} shows as Weapon 7, {51, 7} as Key 51 and {2, 6} as Jade 2. Kind 12
// names no kind, so kUnknown shows both numbers, and the zero pair is a free slot.
constexpr ItemPair kWeapon7{7, 1};
constexpr ItemPair kKey51{51, 7};
constexpr ItemPair kJade2{2, 6};
constexpr ItemPair kUnknown{99, 12};
constexpr ItemPair kFree{};

// Every id of kind 7, in IdsOf order, paired with kind 7; AddRefusesAFullList relies on these
// filling all 48 item slots.
[[nodiscard]] Pairs Keys() {
    Pairs keys;
    for (const std::uint8_t id : IdsOf(7)) {
        keys.push_back({id, 7});
    }
    return keys;
}

// The first count keys; resize would pad with zero pairs, free slots, if count exceeded the keys.
[[nodiscard]] Pairs FirstKeys(std::size_t count) {
    Pairs keys = Keys();
    keys.resize(count);
    return keys;
}

// Each Edit wraps one document call and returns the row the view should select, or nothing, as in
// every refused case below.
[[nodiscard]] Edit Add(ItemPair pair) {
    return [pair](Document& document) { return document.AddItem(pair); };
}

[[nodiscard]] Edit AddMissing(std::uint8_t kind) {
    return [kind](Document& document) { return document.AddMissing(kind); };
}

[[nodiscard]] Edit Remove(std::vector<std::size_t> rows) {
    return [rows = std::move(rows)](Document& document) { return document.RemoveItems(rows); };
}

[[nodiscard]] Edit Move(std::size_t row, int by) {
    return [row, by](Document& document) { return document.MoveItem(row, by); };
}

[[nodiscard]] Edit Learn(std::uint8_t id) {
    return [id](Document& document) { return document.LearnSpell(id); };
}

[[nodiscard]] Edit Forget(std::vector<std::size_t> rows) {
    return [rows = std::move(rows)](Document& document) { return document.ForgetSpells(rows); };
}

// Ticks one "Have all" box by editing the shown values and showing them again. A box equal to
// kItemBoxCount is the spell box; smaller boxes index the item boxes through at, which throws when
// out of range. Returns no row to select.
[[nodiscard]] Edit Tick(std::size_t box) {
    return [box](Document& document) {
        EditorValues values = document.Shown();
        if (box == kItemBoxCount) {
            values.spells = true;
        } else {
            values.items.at(box) = true;
        }
        document.Show(values);
        return std::optional<std::size_t>();
    };
}

// One scenario: the file's lists, the edits, and what the document must show and the save must
// write afterwards.
struct Case {
    const char* name;
    Pairs fileItems{};  // by slot, free slots included; the rest are free
    SpellList fileSpells{};
    std::vector<Edit> edits{};
    // After the last edit:
    std::optional<std::size_t> select{};  // what the last edit returned
    // Free slots after the last entry are trimmed, since the document always shows one row per
    // slot.
    std::vector<std::string> rows{};      // the item rows up to the last that is not a free slot
    std::vector<std::string> spellRows{};
    std::string itemsNote{};
    std::string spellsNote{};
    std::string status{};
    bool modified = false;
    // What the next save writes of the lists: nothing when it writes neither.
    std::optional<Pairs> itemsSaved{};
    std::optional<SpellList> spellsSaved{};
};

void PrintTo(const Case& value, std::ostream* out) {
    *out << value.name;
}

// Packs at most 13 ids, the list's capacity, into a SpellList; count, when given, overrides the
// count byte to model a file whose count disagrees with its ids.
[[nodiscard]] SpellList Spells(std::vector<std::uint8_t> ids,
                               std::optional<std::uint8_t> count = {}) {
    SpellList list = PackedSpells(std::span(ids).first(std::min<std::size_t>(ids.size(), 13)));
    if (count) {
        list.count = *count;
    }
    return list;
}

// Cases that give no select expect nothing, either because they have no edits or because their
// last edit is refused. MoveUpAndDown traces as [W7, K51, J2], then Move(2, -1) gives [W7, J2,
// K51], Move(0, 1) gives [J2, W7, K51], and Move(2, 1), moving the last entry down, leaves the
// order and selects 2.
const Case kCases[] = {
    {.name = "LoadedAsTheFileHoldsIt",
     .fileItems = {kWeapon7, kKey51},
     .fileSpells = Spells({3, 1}),
     .rows = {"Weapon 7", "Key 51"},
     .spellRows = {"Spell 3", "Spell 1"},
     .status = kLoaded,
     .modified = false},
    {.name = "RemoveMovesTheRestUp",
     .fileItems = {kWeapon7, kKey51, kJade2},
     .edits = {Remove({0})},
     .select = 0,
     .rows = {"Key 51", "Jade 2"},
     .status = kLoaded,
     .modified = true,
     .itemsSaved = Pairs{kKey51, kJade2}},
    {.name = "RemoveSeveralPassesOverFreeSlots",
     .fileItems = {kWeapon7, kKey51, kJade2},
     .edits = {Remove({0, 2, 40})},
     .select = 0,
     .rows = {"Key 51"},
     .status = kLoaded,
     .modified = true,
     .itemsSaved = Pairs{kKey51}},
    {.name = "AddGoesAfterTheOthers",
     .fileItems = {kWeapon7},
     .edits = {Add(kKey51)},
     .select = 1,
     .rows = {"Weapon 7", "Key 51"},
     .status = kLoaded,
     .modified = true,
     .itemsSaved = Pairs{kWeapon7, kKey51}},
    {.name = "AddRefusesAnItemNoFillWrites",
     .fileItems = {kWeapon7},
     .edits = {Add({23, 7})},
     .rows = {"Weapon 7"},
     .status = "No such item: the game has no item of that kind and id.",
     .modified = false},
    {.name = "AddRefusesAFullList",
     .fileItems = Keys(),
     .edits = {Add(kWeapon7)},
     .rows =
         [] {
             // The full list shows one key row per slot, named by id.
             std::vector<std::string> rows;
             for (const ItemPair key : Keys()) {
                 rows.push_back("Key " + std::to_string(key.id));
             }
             return rows;
         }(),
     .status = "The item list is full: it holds 48 items. Remove one to add another.",
     .modified = false},
    {.name = "AddEveryMissingAsFarAsThereIsRoom",
     .fileItems = {{3, 5}, kUnknown},
     .edits = {AddMissing(5)},
     .select = 4,
     .rows = {"Misc. item 3", "Unknown (id 99, kind 12)", "Misc. item 1", "Misc. item 2",
              "Misc. item 4"},
     .status = kLoaded,
     .modified = true,
     .itemsSaved = Pairs{{3, 5}, kUnknown, {1, 5}, {2, 5}, {4, 5}}},
    {.name = "AddEveryMissingStopsAtTheLastSlot",
     .fileItems = FirstKeys(46),
     .edits = {AddMissing(2)},
     .select = 47,
     .rows =
         [] {
             // The 46 keys, then the two helms AddMissing(2) fits into the last two of the 48
             // slots; select 47 is the last of those.
             std::vector<std::string> rows;
             for (std::size_t key = 0; key < 46; ++key) {
                 rows.push_back("Key " + std::to_string(Keys()[key].id));
             }
             rows.insert(rows.end(), {"Helm 1", "Helm 2"});
             return rows;
         }(),
     .status = kLoaded,
     .modified = true,
     .itemsSaved =
         [] {
             // The saved pairs are the same 46 keys followed by {1, 2} and {2, 2}.
             Pairs pairs = FirstKeys(46);
             pairs.insert(pairs.end(), {{1, 2}, {2, 2}});
             return pairs;
         }()},
    {.name = "AddEveryMissingWithNoneMissing",
     .fileItems = {{1, 5}, {2, 5}, {3, 5}, {4, 5}},
     .edits = {AddMissing(5)},
     .rows = {"Misc. item 1", "Misc. item 2", "Misc. item 3", "Misc. item 4"},
     .status = "Every item of that kind is in the list already.",
     .modified = false},
    {.name = "MoveUpAndDown",
     .fileItems = {kWeapon7, kKey51, kJade2},
     .edits = {Move(2, -1), Move(0, 1), Move(2, 1)},
     .select = 2,
     .rows = {"Jade 2", "Weapon 7", "Key 51"},
     .status = kLoaded,
     .modified = true,
     .itemsSaved = Pairs{kJade2, kWeapon7, kKey51}},
    // Edits that put the file's list back leave nothing to save.
    {.name = "EditedBackIsUnchanged",
     .fileItems = {kWeapon7, kKey51},
     .edits = {Move(0, 1), Move(1, -1)},
     .select = 0,
     .rows = {"Weapon 7", "Key 51"},
     .status = kLoaded,
     .modified = false},
    // A list with gaps stays as it is until the first edit, which packs it and says so; an
    // unknown pair stays where it is until it is removed.
    {.name = "GapsKeptUntilTheFirstEdit",
     .fileItems = {kWeapon7, kFree, kUnknown, kFree, kKey51},
     .rows = {"Weapon 7", "Free slot", "Unknown (id 99, kind 12)", "Free slot", "Key 51"},
     .itemsNote = "The file holds free slots between items. A save keeps the list as it is until "
                  "you edit it.",
     .status = kLoaded,
     .modified = false},
    {.name = "FirstEditPacksGaps",
     .fileItems = {kWeapon7, kFree, kUnknown, kFree, kKey51},
     .edits = {Move(4, -1)},
     .select = 1,
     .rows = {"Weapon 7", "Key 51", "Unknown (id 99, kind 12)"},
     .status = "The item list of slot1.zst is packed now: its items from the first slot on, then "
               "the free slots.",
     .modified = true,
     .itemsSaved = Pairs{kWeapon7, kKey51, kUnknown}},
    // While an item box is ticked the list shows the fill and refuses edits, saying why.
    {.name = "TickedFillShowsItsListAndRefusesEdits",
     .fileItems = {kWeapon7},
     .edits = {Add(kKey51), Tick(4), Remove({0})},
     .rows = {"Shield 1", "Shield 2", "Shield 3", "Shield 4", "Shield 5", "Shield 6", "Shield 7"},
     .itemsNote = kFillReplaces,
     .status = kFillReplaces,
     .modified = true,
     .itemsSaved = Pairs{{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}}},
    {.name = "LearnAfterTheOthers",
     .fileSpells = Spells({5}),
     .edits = {Learn(2)},
     .select = 1,
     .spellRows = {"Spell 5", "Spell 2"},
     .status = kLoaded,
     .modified = true,
     .spellsSaved = Spells({5, 2})},
    {.name = "LearnRefusesAKnownSpellAndNoSpell",
     .fileSpells = Spells({5}),
     .edits = {Learn(14), Learn(5)},
     .spellRows = {"Spell 5"},
     .status = "That spell is in the list already.",
     .modified = false},
    // What the file holds is shown as it is: an unknown id, a repeat, a count past the list.
    {.name = "OddSpellsShownAsTheyAre",
     .fileSpells = Spells({20, 3, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}, 20),
     .spellRows = {"Unknown spell (id 20)", "Spell 3", "Spell 3, again", "Spell 1", "Spell 2",
                   "Spell 4", "Spell 5", "Spell 6", "Spell 7", "Spell 8", "Spell 9", "Spell 10",
                   "Spell 11"},
     .spellsNote = kCountPast,
     .status = kLoaded,
     .modified = false},
    {.name = "LearnRefusesAFullList",
     .fileSpells = Spells({20, 3, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}, 20),
     .edits = {Learn(12)},
     .spellRows = {"Unknown spell (id 20)", "Spell 3", "Spell 3, again", "Spell 1", "Spell 2",
                   "Spell 4", "Spell 5", "Spell 6", "Spell 7", "Spell 8", "Spell 9", "Spell 10",
                   "Spell 11"},
     .spellsNote = kCountPast,
     .status = "The spell list is full: it holds 13 spells. Forget one to learn another.",
     .modified = false},
    {.name = "ForgetWritesTheCountTheIdsThenZeros",
     .fileSpells = Spells({20, 3, 3, 1}),
     .edits = {Forget({0, 2})},
     .select = 0,
     .spellRows = {"Spell 3", "Spell 1"},
     .status = kLoaded,
     .modified = true,
     .spellsSaved = Spells({3, 1})},
    {.name = "TickedSpellsShowAllAndRefuseEdits",
     .fileSpells = Spells({5}),
     .edits = {Tick(kItemBoxCount), Learn(2)},
     .spellRows = {"Spell 1", "Spell 2", "Spell 3", "Spell 4", "Spell 5", "Spell 6", "Spell 7",
                   "Spell 8", "Spell 9", "Spell 10", "Spell 11", "Spell 12", "Spell 13"},
     .spellsNote = kSpellFill,
     .status = kSpellFill,
     .modified = true,
     .spellsSaved = Spells({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})},
};

class DocumentListsTest : public ::testing::TestWithParam<Case> {
protected:
    // Builds the file before each case: 6000 zero bytes, then gold and hit points written by
    // applying a planned save, so the load status reads 1500, 80 and 120.
    DocumentListsTest() : file(6000) {
        ApplyRecord(PlanSaveInto(file, {"1500", "80", "120"}, {}), file);
        const Case& given = GetParam();
        // Each slot takes two bytes, id then kind; positions are one-based, hence the minus one.
        // Slots beyond the case's list stay zero, meaning free.
        for (std::size_t slot = 0; slot < given.fileItems.size(); ++slot) {
            file.at(kItemListPosition - 1 + 2 * slot) = given.fileItems[slot].id;
            file.at(kItemListPosition + 2 * slot) = given.fileItems[slot].kind;
        }
        // The count byte and the ids go in as given, so a count that disagrees with the ids
        // reaches the document unchanged.
        file.at(kSpellCountPosition - 1) = given.fileSpells.count;
        std::copy(given.fileSpells.ids.begin(), given.fileSpells.ids.end(),
                  file.begin() + kSpellListPosition - 1);
        // The load's result is discarded; each case checks the document's state afterwards
        // instead.
        static_cast<void>(document.Loaded(kName, ValuesOf(file), kAsLoaded, {}, PlacesOf(file)));
    }

    // The save of what the document shows, through its steps, into the file.
    [[nodiscard]] SaveRecord Save() {
        // A save first asks to look at the file; shown the stamp it loaded with and the file's
        // places, it asks to write.
        EXPECT_EQ(document.StartSave(document.Shown(), {}).kind, Step::Kind::Look);
        EXPECT_EQ(document.Looked(Look{kAsLoaded, PlacesOf(file)}).kind, Step::Kind::Write);
        // Plans bytes from the pending values and stamps the record kAsSaved, which the undo later
        // looks with. Then it writes into the file and reports the record back.
        SaveRecord record = PlanSaveInto(file, document.Pending()->values, {}, kName);
        record.stamp = kAsSaved;
        ApplyRecord(record, file);
        EXPECT_TRUE(document.Written(record).done);
        return record;
    }

    // Trims the trailing free-slot rows so the result compares with a case's rows.
    [[nodiscard]] std::vector<std::string> RowsUpToTheLastEntry() const {
        std::vector<std::string> rows = document.ItemRows();
        while (!rows.empty() && rows.back() == "Free slot") {
            rows.pop_back();
        }
        return rows;
    }

    Document document;
    Bytes file;
};

TEST_P(DocumentListsTest, EditsAndSaves) {
    const Case& given = GetParam();
    // Copy of the loaded bytes, for comparing with the file after the save and again after undo.
    const Bytes loaded = file;
    std::optional<std::size_t> select;
    // Only the last edit's return value is kept; earlier ones are overwritten.
    for (const Edit& edit : given.edits) {
        select = edit(document);
    }
    EXPECT_EQ(select, given.select);
    EXPECT_EQ(RowsUpToTheLastEntry(), given.rows);
    // Ticked fill or not, loaded or edited, the view always gets a row for every slot.
    EXPECT_EQ(document.ItemRows().size(), kItemSlots);
    EXPECT_EQ(document.SpellRows(), given.spellRows);
    EXPECT_EQ(document.ItemsNote(), given.itemsNote);
    EXPECT_EQ(document.SpellsNote(), given.spellsNote);
    EXPECT_EQ(document.Status(), given.status);
    EXPECT_EQ(document.Modified(), given.modified);

    const SaveRecord record = Save();
    std::vector<SavePart> lists;
    // Gold and hit point ranges are left out; what remains must be exactly the expected list
    // parts, in the order spell count, spell list, then item list.
    for (const ReplacedRange& range : record.ranges) {
        if (range.part != SavePart::Gold && range.part != SavePart::LeftHitPoints &&
            range.part != SavePart::RightHitPoints) {
            lists.push_back(range.part);
        }
    }
    std::vector<SavePart> expected;
    if (given.spellsSaved) {
        expected.insert(expected.end(), {SavePart::SpellCount, SavePart::SpellList});
    }
    if (given.itemsSaved) {
        expected.push_back(SavePart::ItemList);
    }
    EXPECT_EQ(lists, expected);
    // An unsaved item list must still hold the loaded bytes; a saved one holds the packed form of
    // the expected pairs, free slots after them.
    const Places after = *PlacesOf(file);
    EXPECT_EQ(after.itemList,
              given.itemsSaved ? PackedList(*given.itemsSaved) : PlacesOf(loaded)->itemList);
    EXPECT_EQ((SpellList{after.spellCount[0], after.spellList}),
              given.spellsSaved.value_or(
                  SpellList{PlacesOf(loaded)->spellCount[0], PlacesOf(loaded)->spellList}));
    // Saved, the lists are the file's: nothing left to save in them.
    EXPECT_FALSE(document.Shown().itemList);
    EXPECT_FALSE(document.Shown().spellList);

    // Undo puts the file back, and the view keeps showing what the save wrote.
    if (!document.CanUndo()) {
        return;
    }
    // Rows before undo, which must survive it unchanged.
    const std::vector<std::string> rowsSaved = document.ItemRows();
    const std::vector<std::string> spellsSaved = document.SpellRows();
    EXPECT_EQ(document.StartUndo().kind, Step::Kind::Look);
    // The undo looks at the file with the stamp the save recorded. The last save's record is then
    // applied with true, and the file must come back byte for byte as loaded.
    EXPECT_EQ(document.Looked(Look{kAsSaved, PlacesOf(file)}).kind, Step::Kind::Write);
    ApplyRecord(*document.LastSave(), file, true);
    EXPECT_TRUE(document.Undone(kAsUndone).done);
    EXPECT_EQ(file, loaded);
    EXPECT_EQ(document.ItemRows(), rowsSaved);
    EXPECT_EQ(document.SpellRows(), spellsSaved);
}

// Names each instantiation after its case so failures read by scenario.
INSTANTIATE_TEST_SUITE_P(Lists, DocumentListsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With nothing loaded, the document still names every kind and the choices for each. Item edits
// are refused with the hint to load, return no row and leave the status as it was.
TEST(DocumentListsWordsTest, NamesEveryKindAndSaysHowToStart) {
    Document document;
    EXPECT_EQ(document.Status(), "Load a save state: Ctrl+O");
    EXPECT_EQ(document.ItemEditRefused(), "Load a save state: Ctrl+O");
    EXPECT_TRUE(document.ItemRows().empty());
    EXPECT_EQ(document.KindNames(),
              (std::vector<std::string>{"N. Items", "Weapons", "Helms", "Armors", "Shields",
                                        "Misc. items", "Jades", "Keys"}));
    // Kind 7 offers 48 choices, the last being Key 61.
    EXPECT_EQ(document.ItemChoices(7).size(), 48U);
    EXPECT_EQ(document.ItemChoices(7).back(), "Key 61");
    EXPECT_EQ(document.ItemChoices(0).front(), "N. Item 1");
    EXPECT_EQ(document.AddItem(kKey51), std::nullopt);
    EXPECT_EQ(document.Status(), "Load a save state: Ctrl+O");
}

}  // namespace
}  // namespace Process::testing
