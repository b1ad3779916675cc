/*
 * Tests the save planner on bytes held in memory: ValuesOf reads gold and the hit points the way a
 * load shows them, PlanSave and PlanSaveInto build the ranges a save replaces, and CheckUndo and
 * PartsNotHeld judge a file against a save's record. A plan lists its ranges in a fixed part
 * order: gold, spell count, spell list, item list, then left and right hit points. A record from
 * PlanSaveInto is applied to a copy of the bytes with ApplyRecord, or applied in reverse with its
 * third argument true, and the result is then checked. One test runs the real desktop save through
 * the fixture and compares what it writes and records with the plan.
 */
#include "state/format/save_plan.h"

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "state/files/process.h"
#include "state/format/state_error.h"

namespace Process::testing {
namespace {

using Parts = std::vector<SavePart>;

// One load example. The value bytes are little-endian: gold {0xDC, 0x05, 0, 0} is 0x05DC = 1500.
// The hit points are read unsigned, so {0xFF, 0xFF} shows 65535 and {0, 0x80} shows 32768.
struct LoadCase {
    Bytes gold;
    // Four bytes copied at the left position fill both words, so the table relies on the right
    // word following the left one directly.
    Bytes words;  // left, then right
    const char* goldText;
    const char* leftText;
    const char* rightText;
};

// What a load shows for the bytes at gold's and the hit points' positions.
const LoadCase kLoads[] = {
    {{0xDC, 0x05, 0, 0}, {80, 0, 120, 0}, "1500", "80", "120"},
    {{0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0, 0x80}, "-1", "65535", "32768"},
    {{0, 0, 0, 0x80}, {0x10, 0x27, 0x0F, 0x27}, "-2147483648", "10000", "9999"},
    {{0xFF, 0xFF, 0xFF, 0x7F}, {0, 0, 1, 0}, "2147483647", "0", "1"},
};

// Builds a file of `size` seeded bytes and writes the case's bytes over it. Positions are 1-based,
// hence the `- 1` when turning a position into an index.
Bytes FileWith(const LoadCase& c, std::size_t size = kShortestSaveState) {
    Bytes file = SeededBytes(size, 7);
    std::copy(c.gold.begin(), c.gold.end(), file.begin() + (kGoldPosition - 1));
    std::copy(c.words.begin(), c.words.end(), file.begin() + (kHitPointsLeftPosition - 1));
    return file;
}

// A load only reads values; no item box or spell fill is ever ticked by ValuesOf, whatever the
// bytes are.
TEST(ValuesOfTest, ShowsTheBytesAsALoadDoes) {
    for (const LoadCase& c : kLoads) {
        SCOPED_TRACE(c.goldText);
        const EditorValues values = ValuesOf(FileWith(c));
        EXPECT_EQ(values.gold, c.goldText);
        EXPECT_EQ(values.hitPointsLeft, c.leftText);
        EXPECT_EQ(values.hitPointsRight, c.rightText);
        EXPECT_EQ(values.items, (std::array<bool, kItemBoxCount>{}));
        EXPECT_FALSE(values.spells);
    }
}

// Checks the boundary from both sides: every size below kShortestSaveState is refused with the
// size it found and the minimum, and exactly kShortestSaveState is accepted on the final line.
TEST(ValuesOfTest, RefusesAFileShorterThanASaveState) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{3979}, kShortestSaveState - 1}) {
        SCOPED_TRACE(size);
        try {
            static_cast<void>(ValuesOf(Bytes(size), "slot1.zst"));
            ADD_FAILURE() << "a short file was read";
        } catch (const StateError& error) {
            EXPECT_EQ(error.kind, Failure::TooShort);
            EXPECT_EQ(error.file, "slot1.zst");
            EXPECT_EQ(error.size, size);
            EXPECT_EQ(error.minimum, kShortestSaveState);
            EXPECT_FALSE(error.saving);
        }
    }
    EXPECT_NO_THROW(static_cast<void>(ValuesOf(Bytes(kShortestSaveState))));
}

// Ticks for the seven item boxes and the spell fill, with the parts a plan of them must write, in
// plan order.
struct PlanCase {
    std::array<bool, kItemBoxCount> items;
    bool spells;
    Parts parts;
};

const Parts kValuesOnly{SavePart::Gold, SavePart::LeftHitPoints, SavePart::RightHitPoints};
const Parts kWithItems{SavePart::Gold, SavePart::ItemList, SavePart::LeftHitPoints,
                       SavePart::RightHitPoints};
const Parts kWithSpells{SavePart::Gold, SavePart::SpellCount, SavePart::SpellList,
                        SavePart::LeftHitPoints, SavePart::RightHitPoints};
const Parts kWithBoth{SavePart::Gold,     SavePart::SpellCount,    SavePart::SpellList,
                      SavePart::ItemList, SavePart::LeftHitPoints, SavePart::RightHitPoints};

// A single ticked box is enough to add the item list, whichever box it is: the first case ticks
// only box 0 and the second only box 6.
const PlanCase kPlans[] = {
    {{}, false, kValuesOnly},
    {{true}, false, kWithItems},
    {{false, false, false, false, false, false, true}, false, kWithItems},
    {{}, true, kWithSpells},
    {{true, true, true, true, true, true, true}, true, kWithBoth},
};

// Reduces a plan to its part order. It also checks that each range sits at its part's position,
// carries exactly its part's width, and has no `before` bytes, since PlanSave is given no file to
// read.
Parts PartsOf(const std::vector<ReplacedRange>& plan) {
    Parts parts;
    for (const ReplacedRange& part : plan) {
        parts.push_back(part.part);
        EXPECT_EQ(part.position, RangeOf(part.part).position);
        EXPECT_EQ(part.after.size(), RangeOf(part.part).width);
        EXPECT_TRUE(part.before.empty()) << "a plan has read no file";
    }
    return parts;
}

// Whatever else is written, gold is always first and the hit points are always the last two. The
// right box's "-1" is stored as the 16-bit two's complement {0xFF, 0xFF}.
TEST(PlanSaveTest, WritesTheTickedFillsBetweenGoldAndTheHitPoints) {
    for (const PlanCase& c : kPlans) {
        EditorValues values{"1500", "80", "-1"};
        values.items = c.items;
        values.spells = c.spells;
        const std::vector<ReplacedRange> plan = PlanSave(values, {});
        EXPECT_EQ(PartsOf(plan), c.parts);
        EXPECT_EQ(plan.front().after, (Bytes{0xDC, 0x05, 0, 0}));
        EXPECT_EQ(plan[plan.size() - 2].after, (Bytes{80, 0}));
        EXPECT_EQ(plan.back().after, (Bytes{0xFF, 0xFF}));
    }
}

// Boxes 0 and 4 are both ticked and only box 4's shields appear: seven pairs (id, 4), then zeros.
// Ticking the spell fill moves the item list to index 3, after gold, the spell count and the spell
// list.
TEST(PlanSaveTest, TheLastTickedItemBoxFillsTheList) {
    EditorValues values{"0", "0", "0"};
    values.items[0] = true;  // N. Items
    values.items[4] = true;  // Shields: ids 1..7 of category 4
    values.spells = true;
    const std::vector<ReplacedRange> plan = PlanSave(values, {});
    ASSERT_EQ(plan[3].part, SavePart::ItemList);
    Bytes shields(kItemListWidth, 0);
    for (std::size_t slot = 0; slot < 7; ++slot) {
        shields[2 * slot] = static_cast<std::uint8_t>(slot + 1);
        shields[2 * slot + 1] = 4;
    }
    EXPECT_EQ(plan[3].after, shields);
    EXPECT_EQ(plan[1].after, (Bytes{13}));
    EXPECT_EQ(plan[2].after, Bytes(kAllSpellIds.begin(), kAllSpellIds.end()));
}

// Edited lists are written as the fills write theirs: the entries from the first slot, then
// zeros; a ticked box's fill wins over the edits; an unedited list is not written at all.
TEST(PlanSaveTest, WritesEditedListsPackedUnlessAFillIsTicked) {
    // Fills every slot, with ids 1..9 repeating and kind 6, so the list is written without any
    // zero padding.
    std::vector<ItemPair> full;
    for (std::size_t slot = 0; slot < kItemSlots; ++slot) {
        full.push_back({static_cast<std::uint8_t>(slot % 9 + 1), 6});
    }
    // One edit case. A list left as nullopt stays unedited; an empty vector still counts as an
    // edit and writes zeros.
    struct ListCase {
        const char* name;
        std::optional<std::vector<ItemPair>> items;
        std::optional<std::vector<std::uint8_t>> spells;
        bool weaponsTicked;
        Parts parts;
        Bytes itemBytes;  // the item list's bytes when written
    };
    // The weapons box (index 1) fills ids 1..18 with kind 1. That is why the ticked case expects
    // those bytes and not the edited pair {7, 1}.
    const ListCase cases[] = {
        {"unedited",
         std::nullopt,
         std::nullopt,
         false,
         {SavePart::Gold, SavePart::LeftHitPoints, SavePart::RightHitPoints},
         {}},
        {"packed with an unknown pair",
         std::vector<ItemPair>{{7, 1}, {99, 12}},
         std::nullopt,
         false,
         {SavePart::Gold, SavePart::ItemList, SavePart::LeftHitPoints, SavePart::RightHitPoints},
         [] {
             // An unknown pair such as {99, 12} is written as it stands; packing does not check
             // ids.
             Bytes bytes(kItemListWidth, 0);
             bytes[0] = 7;
             bytes[1] = 1;
             bytes[2] = 99;
             bytes[3] = 12;
             return bytes;
         }()},
        {"empty",
         std::vector<ItemPair>{},
         std::vector<std::uint8_t>{},
         false,
         {SavePart::Gold, SavePart::SpellCount, SavePart::SpellList, SavePart::ItemList,
          SavePart::LeftHitPoints, SavePart::RightHitPoints},
         Bytes(kItemListWidth, 0)},
        {"full",
         full,
         std::nullopt,
         false,
         {SavePart::Gold, SavePart::ItemList, SavePart::LeftHitPoints, SavePart::RightHitPoints},
         [&full] {
             // Appends the pairs with no padding. The comparison therefore also requires
             // kItemListWidth to equal two bytes per slot.
             Bytes bytes;
             for (const ItemPair pair : full) {
                 bytes.insert(bytes.end(), {pair.id, pair.kind});
             }
             return bytes;
         }()},
        {"a ticked fill wins",
         std::vector<ItemPair>{{7, 1}},
         std::nullopt,
         true,
         {SavePart::Gold, SavePart::ItemList, SavePart::LeftHitPoints, SavePart::RightHitPoints},
         [] {
             Bytes bytes(kItemListWidth, 0);
             for (std::size_t slot = 0; slot < 18; ++slot) {
                 bytes[2 * slot] = static_cast<std::uint8_t>(slot + 1);
                 bytes[2 * slot + 1] = 1;
             }
             return bytes;
         }()},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        EditorValues values{"0", "0", "0"};
        values.items[1] = c.weaponsTicked;
        if (c.items) {
            values.itemList = PackedList(*c.items);
        }
        if (c.spells) {
            values.spellList = PackedSpells(*c.spells);
        }
        const std::vector<ReplacedRange> plan = PlanSave(values, {});
        EXPECT_EQ(PartsOf(plan), c.parts);
        // A spell count or spell list appears only in the "empty" case, where the edited spell
        // list has no ids: a count of 0 and kSpellCount zeros.
        for (const ReplacedRange& range : plan) {
            if (range.part == SavePart::ItemList) {
                EXPECT_EQ(range.after, c.itemBytes);
            }
            if (range.part == SavePart::SpellCount) {
                EXPECT_EQ(range.after, Bytes{0});
            }
            if (range.part == SavePart::SpellList) {
                EXPECT_EQ(range.after, Bytes(kSpellCount, 0));
            }
        }
    }
}

// Three edited ids give a count of 3, then the ids in the order given, then zeros up to thirteen
// bytes.
TEST(PlanSaveTest, WritesAnEditedSpellListAsItsCountTheIdsThenZeros) {
    EditorValues values{"0", "0", "0"};
    values.spellList = PackedSpells(std::vector<std::uint8_t>{9, 2, 13});
    const std::vector<ReplacedRange> plan = PlanSave(values, {});
    ASSERT_EQ(PartsOf(plan), (Parts{SavePart::Gold, SavePart::SpellCount, SavePart::SpellList,
                                    SavePart::LeftHitPoints, SavePart::RightHitPoints}));
    EXPECT_EQ(plan[1].after, Bytes{3});
    EXPECT_EQ(plan[2].after, (Bytes{9, 2, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    values.spells = true;  // the spell fill wins
    // Index 1 is the spell count: with the fill ticked it becomes 13 instead of the edited 3.
    EXPECT_EQ(PlanSave(values, {})[1].after, Bytes{13});
}

// Gold must be a whole number that fits 32 bits signed, and hit points must lie in -32768..65535.
// Gold is judged first, so "2147483648" is refused as gold even though "70000" is also out of
// range. `box` is checked only for hit-point refusals.
TEST(PlanSaveTest, RefusesATextAsASaveDoes) {
    struct Refusal {
        EditorValues values;
        Failure kind;
        HitPointBox box;
    };
    const Refusal refusals[] = {
        {{"12abc", "1", "1"}, Failure::GoldRefused, HitPointBox::Left},
        {{"2147483648", "70000", "1"}, Failure::GoldRefused, HitPointBox::Left},
        {{"1", "70000", "1"}, Failure::HitPointsRefused, HitPointBox::Left},
        {{"1", "1", "-32769"}, Failure::HitPointsRefused, HitPointBox::Right},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.values.gold + " " + r.values.hitPointsLeft + " " + r.values.hitPointsRight);
        try {
            // The file is all zeros of a valid length, so a refusal here can only come from the
            // texts.
            static_cast<void>(PlanSaveInto(Bytes(kShortestSaveState), r.values, {}, "a.zst"));
            ADD_FAILURE() << "the texts were planned";
        } catch (const StateError& error) {
            EXPECT_EQ(error.kind, r.kind);
            EXPECT_TRUE(error.saving);
            EXPECT_FALSE(error.ChangedTheFile());
            if (r.kind == Failure::HitPointsRefused) {
                EXPECT_EQ(error.box, r.box);
            }
        }
    }
}

// A 100-byte file is refused as too short before any text is judged, and the refusal reports the
// size it found.
TEST(PlanSaveTest, RefusesAShortFile) {
    try {
        static_cast<void>(PlanSaveInto(Bytes(100), {"1", "1", "1"}, {}, "a.zst"));
        ADD_FAILURE() << "a short file was planned";
    } catch (const StateError& error) {
        EXPECT_EQ(error.kind, Failure::TooShort);
        EXPECT_EQ(error.size, 100U);
    }
}

// What the boxes show after a save is what a load of the saved bytes shows, whatever was typed.
TEST(StoredTextsTest, AreWhatALoadOfTheSavedFileShows) {
    // Texts that are not in a load's form. What matters is that the stored texts equal what
    // ValuesOf reads back from the saved bytes; for example, "-1" as a hit point comes back as
    // "65535".
    const EditorValues typed[] = {
        {"1500", "80", "120"},  {"-1", "-1", "1o0"},           {"2.5", "65535", "-32768"},
        {"&H50", "+80", " 7 "}, {"-2147483648", "abc", "1e3"},
    };
    for (EditorValues values : typed) {
        SCOPED_TRACE(values.gold + "|" + values.hitPointsLeft + "|" + values.hitPointsRight);
        values.items[2] = true;
        values.spells = true;
        Bytes file = SeededBytes(kShortestSaveState, 5);
        const SaveRecord record = PlanSaveInto(file, values, {});
        ApplyRecord(record, file);
        EXPECT_EQ(StoredTexts(record), ValuesOf(file));
    }
}

// Random values and ticks of texts every save takes.
EditorValues RandomValues(std::mt19937& random) {
    // A default int32 distribution spans the whole gold range, and the word range is exactly what
    // a hit-point box accepts, so no save of these values is refused.
    std::uniform_int_distribution<std::int32_t> gold;
    std::uniform_int_distribution<int> word(-32768, 65535);
    EditorValues values{std::to_string(gold(random)), std::to_string(word(random)),
                        std::to_string(word(random))};
    for (bool& item : values.items) {
        // Each item box is ticked with a one-in-four chance and the spell fill with an even
        // chance, so rounds mix plans with and without the lists.
        item = random() % 4 == 0;
    }
    values.spells = random() % 2 == 0;
    return values;
}

class PlanAgainstSaveTest : public SaveStateTest {
protected:
    // Uses a file of the full kSaveStateSize, not just the shortest length a save accepts.
    PlanAgainstSaveTest() : SaveStateTest(kSaveStateSize) {}
};

// The plan on the bytes is what the desktop save writes through its handles, byte for byte, and
// what it records.
TEST_F(PlanAgainstSaveTest, EqualsWhatASaveWrites) {
    // The fixed seed makes the 40 rounds repeat from run to run; each round draws both the file's
    // seed and the values from this one generator.
    std::mt19937 random(1212);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const Bytes before = SeededBytes(kSaveStateSize, random());
        WriteAll(path, before);
        const EditorValues values = RandomValues(random);

        // The plan is made on the same bytes just written to disk, so its `before` bytes must
        // equal what the real save read through its handles.
        const SaveRecord planned = PlanSaveInto(before, values, {}, name);
        Bytes expected = before;
        ApplyRecord(planned, expected);

        const SavedState saved = SaveState(name, values);
        ASSERT_EQ(ReadAll(path), expected);
        ASSERT_EQ(saved.record.ranges.size(), planned.ranges.size());
        for (std::size_t i = 0; i < planned.ranges.size(); ++i) {
            EXPECT_EQ(saved.record.ranges[i].part, planned.ranges[i].part);
            EXPECT_EQ(saved.record.ranges[i].position, planned.ranges[i].position);
            EXPECT_EQ(saved.record.ranges[i].before, planned.ranges[i].before);
            EXPECT_EQ(saved.record.ranges[i].after, planned.ranges[i].after);
        }
        EXPECT_EQ(saved.record.stamp.size, planned.stamp.size);
        EXPECT_EQ(ValuesOf(expected).gold, LoadState(name).values.gold);

        // A file exactly as the plan left it must pass the undo check. Reversing the record must
        // then restore the bytes from before the save.
        CheckUndo(planned, expected);
        ApplyRecord(planned, expected, true);
        EXPECT_EQ(expected, before);
    }
}

// Builds a save record that writes gold, the item list (box 6) and both hit points into a seeded
// file 100 bytes longer than the shortest save state. `saved` is that file after the save.
class CheckUndoTest : public ::testing::Test {
protected:
    void SetUp() override {
        EditorValues values{"1500", "80", "120"};
        values.items[6] = true;
        record = PlanSaveInto(original, values, {}, "b.zst");
        saved = original;
        ApplyRecord(record, saved);
    }

    // Returns the facts of the refusal the undo check raises, and checks that every refusal is an
    // undo's, names the file and changed nothing. When the check does not refuse, it returns empty
    // facts so the caller's expectations fail as well.
    StateFailure Refusal(const Bytes& now) const {
        try {
            CheckUndo(record, now);
        } catch (const StateError& error) {
            EXPECT_TRUE(error.undoing);
            EXPECT_FALSE(error.ChangedTheFile());
            EXPECT_EQ(error.file, "b.zst");
            return error;
        }
        ADD_FAILURE() << "the undo was not refused";
        return {};
    }

    // The extra 100 bytes leave room for bytes past the item list, which no save writes.
    const Bytes original = SeededBytes(kShortestSaveState + 100, 3);
    SaveRecord record;
    Bytes saved;
};

TEST_F(CheckUndoTest, TakesTheFileAsTheSaveLeftIt) {
    EXPECT_NO_THROW(CheckUndo(record, saved));
    // Byte index 0 lies before gold, and the other flipped byte lies just beyond the item list's
    // last byte; changes there do not block an undo.
    Bytes elsewhere = saved;  // a byte no save writes
    elsewhere[0] ^= 0xFF;
    elsewhere[kItemListPosition + kItemListWidth] ^= 0xFF;
    EXPECT_NO_THROW(CheckUndo(record, elsewhere));
}

TEST_F(CheckUndoTest, RefusesARangeChangedSinceTheSave) {
    const struct {
        Position position;
        SavePart part;
    } changes[] = {
        {kGoldPosition + 3, SavePart::Gold},
        {kItemListPosition, SavePart::ItemList},
        {kItemListPosition + kItemListWidth - 1, SavePart::ItemList},
        {kHitPointsRightPosition + 1, SavePart::RightHitPoints},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.position);
        Bytes now = saved;
        // A single flipped bit inside a range is enough. The refusal names the range's start
        // position, not the byte that changed.
        now[change.position - 1] ^= 0x01;
        const StateFailure facts = Refusal(now);
        EXPECT_EQ(facts.kind, Failure::ChangedSinceSave);
        EXPECT_EQ(facts.part, change.part);
        EXPECT_EQ(facts.position, RangeOf(change.part).position);
    }
}

TEST_F(CheckUndoTest, RefusesAnotherSize) {
    // Both one byte short and one byte long are refused, reporting the size the save left and the
    // size found now.
    for (const std::size_t size : {saved.size() - 1, saved.size() + 1}) {
        Bytes now = saved;
        now.resize(size);
        const StateFailure facts = Refusal(now);
        EXPECT_EQ(facts.kind, Failure::SizeChanged);
        EXPECT_EQ(facts.size, saved.size());
        EXPECT_EQ(facts.newSize, size);
    }
}

// What a read-back after the write finds: a part is held when its whole range has the bytes the
// save wrote, or the undo put back.
TEST_F(CheckUndoTest, PartsNotHeldAreThoseWrittenOverOrCutOff) {
    const Parts all{SavePart::Gold, SavePart::ItemList, SavePart::LeftHitPoints,
                    SavePart::RightHitPoints};
    // The file's layout is gold, left hit points, right hit points, then the item list. A cut
    // therefore loses every part at or after the cut, while the results come back in plan order.
    const struct {
        const char* name;
        bool undo;                        // read back an undo: the file should be `original`
        std::vector<Position> flipped;    // bytes another program changed afterwards
        std::optional<std::size_t> size;  // the file cut to this size afterwards
        Parts notHeld;
    } cases[] = {
        {"as the save left it", false, {}, {}, {}},
        {"a byte outside every range", false, {kGoldPosition - 1, kGoldPosition + 4}, {}, {}},
        {"gold's last byte", false, {kGoldPosition + 3}, {}, {SavePart::Gold}},
        {"two parts",
         false,
         {kItemListPosition + kItemListWidth - 1, kHitPointsRightPosition},
         {},
         {SavePart::ItemList, SavePart::RightHitPoints}},
        {"cut inside the right hit points",
         false,
         {},
         kHitPointsRightPosition,
         {SavePart::ItemList, SavePart::RightHitPoints}},
        {"cut inside the item list", false, {}, kLastPosition - 1, {SavePart::ItemList}},
        {"cut right after the item list", false, {}, kLastPosition, {}},
        {"cut before gold", false, {}, kGoldPosition - 1, all},
        {"empty", false, {}, 0, all},
        {"the undo's bytes back", true, {}, {}, {}},
        {"the undo's left hit points",
         true,
         {kHitPointsLeftPosition},
         {},
         {SavePart::LeftHitPoints}},
        {"the undo's file cut before the hit points",
         true,
         {},
         kHitPointsLeftPosition - 1,
         {SavePart::ItemList, SavePart::LeftHitPoints, SavePart::RightHitPoints}},
    };
    // Position 1-based again: flipping `file[position - 1]` changes the byte at `position`.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = c.undo ? original : saved;
        for (const Position position : c.flipped) {
            file[position - 1] ^= 0x01;
        }
        if (c.size) {
            file.resize(*c.size);
        }
        EXPECT_EQ(PartsNotHeld(record, file, c.undo), c.notHeld);
    }
    // The save's bytes are not the undo's, nor the other way round.
    EXPECT_EQ(PartsNotHeld(record, original), all);
    // These two lines rely on the seeded original differing from the save's bytes in at least one
    // byte of every range.
    EXPECT_EQ(PartsNotHeld(record, saved, true), all);
}

}  // namespace
}  // namespace Process::testing
