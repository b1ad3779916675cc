/*
 * Tests WriteState and SaveState against a fixture save file: each test edits the editor values,
 * saves, and compares the file byte by byte with the fixture's original plus the expected changes
 * at 1-based positions. Gold sits in four bytes at 3976, the two hit-point words at 5334 and 5336,
 * the spell count at 5349, the spell ids at 5412 and the 96-byte item list at 5428. A
 * ScriptedFileSystem records each call a save makes, so tests can also check that refused texts
 * touch no file and that a full save keeps to a fixed sequence of calls.
 */
#include <fcntl.h>

#include <map>

#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "scripted_file_system.h"
#include "state/files/process.h"
#include "state/format/state_error.h"
#include "system_features.h"

namespace Process::testing {
namespace {

// Expected bytes by 1-based position.
using Changes = std::map<std::size_t, Bytes>;

class WriteStateTest : public SaveStateTest {
protected:
    static EditorValues Values(std::string gold, std::string left, std::string right) {
        return EditorValues{std::move(gold), std::move(left), std::move(right)};
    }

    // The file must equal the original but for `changes`, with its length unchanged.
    void ExpectFileIs(const Changes& changes) const {
        Bytes expected = original;
        for (const auto& [position, bytes] : changes) {
            // Positions are 1-based, so a change at 3976 lands at index 3975.
            std::copy(bytes.begin(), bytes.end(),
                      expected.begin() + static_cast<std::ptrdiff_t>(position - 1));
        }
        const Bytes actual = ReadAll(path);
        // Sizes are asserted first so the byte loop below stays inside both buffers.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            ASSERT_EQ(actual[i], expected[i]) << "at position " << i + 1;
        }
    }

    // The facts of the StateError that saving throws, after checking that the file is as it was
    // before.
    StateFailure RefusedSave(const EditorValues& values, const std::string& fileName) {
        // The snapshot is taken only when the file exists, so a save refused for a missing file is
        // checked by its exception alone.
        const Bytes before =
            std::filesystem::is_regular_file(fileName) ? ReadAll(fileName) : Bytes();
        try {
            static_cast<void>(WriteState(fileName, values));
        } catch (const StateError& error) {
            if (std::filesystem::is_regular_file(fileName)) {
                EXPECT_EQ(ReadAll(fileName), before) << "a refused save changed the file";
            }
            return error;
        }
        ADD_FAILURE() << "saving " << fileName << " succeeded";
        // A save that did not throw has already failed the test; the default facts only let the
        // caller go on.
        return {};
    }
};

// Builds the item list as a save writes it: 96 zero bytes, with each pair filling two bytes in
// slot order, first value then second, so up to 48 pairs fit.
Bytes ItemList(const std::vector<std::pair<int, int>>& pairs) {
    Bytes list(96, 0);
    for (std::size_t slot = 0; slot < pairs.size(); ++slot) {
        list[2 * slot] = static_cast<std::uint8_t>(pairs[slot].first);
        list[2 * slot + 1] = static_cast<std::uint8_t>(pairs[slot].second);
    }
    return list;
}

// The spell ids 1 through 13 in order, the list a spell fill writes beside a count of 13.
Bytes Spells() {
    Bytes ids;
    for (int id = 1; id <= 13; ++id) {
        ids.push_back(static_cast<std::uint8_t>(id));
    }
    return ids;
}

TEST_F(WriteStateTest, WritesOneEditAndTouchesNothingElse) {
    // Gold 1500 is 0x05DC, stored low byte first; the two hit-point words are 80 and 120.
    Poke(3976, {0xDC, 0x05, 0, 0});
    Poke(5334, {80, 0, 120, 0});
    EditorValues values;
    static_cast<void>(ReadState(name, values));
    ASSERT_EQ(values.gold, "1500");
    values.gold = "9999";
    values.items[1] = true;  // Weapons
    static_cast<void>(WriteState(name, values));

    std::vector<std::pair<int, int>> weapons;
    for (int id = 1; id <= 18; ++id) {
        weapons.emplace_back(id, 1);
    }
    // 9999 is 0x270F; the hit-point words are rewritten with their same values, and ticking
    // Weapons fills the list with ids 1 to 18, each paired with 1.
    ExpectFileIs(
        {{3976, {0x0F, 0x27, 0, 0}}, {5334, {0x50, 0, 0x78, 0}}, {5428, ItemList(weapons)}});
}

TEST_F(WriteStateTest, WithNothingTickedWritesGoldAndHitPointsOnly) {
    ScriptedFileSystem files;
    // Gold -1 is written as all four bytes 0xFF, 300 as 2C 01 and 65535 as FF FF.
    static_cast<void>(WriteState(name, Values("-1", "300", "65535"), {}, files));
    ExpectFileIs({{3976, {0xFF, 0xFF, 0xFF, 0xFF}}, {5334, {0x2C, 0x01}}, {5336, {0xFF, 0xFF}}});
    std::size_t written = 0;
    std::size_t read = 0;
    for (const auto& call : files.Calls()) {
        written += call.operation == "write" ? call.count : 0;
        read += call.operation == "read" ? call.count : 0;
    }
    // Four gold bytes and two per hit-point word make 8 written; each range read once before its
    // write and once after gives 16.
    EXPECT_EQ(written, 8u);
    EXPECT_EQ(read, 16u) << "a save reads only the ranges it writes, before and after";
}

TEST_F(WriteStateTest, ConvertsTheTexts) {
    struct Case {
        std::string gold, left, right;
        Bytes goldBytes, leftBytes, rightBytes;
    };
    // Unlike gold, whose bad text is refused in a later test, hit-point texts take the number at
    // their start: abc and an empty text become 0, 12ab becomes 12 and 1e3 becomes 1000. &H marks
    // hexadecimal, so &HFF is 255; halves go to the even neighbour, so gold 2.5 gives 2, 3.5 gives
    // 4 and -32768.5 gives -32768.
    const Case cases[] = {
        {"2.5", "abc", "", {2, 0, 0, 0}, {0, 0}, {0, 0}},
        {" 42 ", "12ab", "1e3", {0x2A, 0, 0, 0}, {0x0C, 0}, {0xE8, 0x03}},
        {"3.5", "&HFF", "9999", {4, 0, 0, 0}, {0xFF, 0}, {0x0F, 0x27}},
        {"-2147483648", "-1", "-257", {0, 0, 0, 0x80}, {0xFF, 0xFF}, {0xFF, 0xFE}},
        {"&H7FFFFFFF", "-32768.5", "65535.4", {0xFF, 0xFF, 0xFF, 0x7F}, {0x00, 0x80}, {0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        static_cast<void>(WriteState(name, Values(c.gold, c.left, c.right)));
        ExpectFileIs({{3976, c.goldBytes}, {5334, c.leftBytes}, {5336, c.rightBytes}});
    }
}

TEST_F(WriteStateTest, PassesTheLocaleSeparatorsToTheGoldConversion) {
    // With comma as decimal separator and point as group separator, 1.234,5 reads as 1234.5, which
    // rounds to the even 1234, 0x04D2.
    static_cast<void>(WriteState(name, Values("1.234,5", "0", "0"), NumberFormat{",", "."}));
    ExpectFileIs({{3976, {0xD2, 0x04, 0, 0}}, {5334, {0, 0, 0, 0}}});
}

TEST_F(WriteStateTest, LastTickedItemFillWinsAndSpellsCombine) {
    EditorValues values = Values("0", "0", "0");
    // Keys, the later of the two ticked boxes, decides the list.
    values.items = {false, true, false, false, false, false, true};  // Weapons and Keys
    values.spells = true;
    static_cast<void>(WriteState(name, values));

    std::vector<std::pair<int, int>> keys;
    // 22 + 15 + 11 key ids make 48 pairs, exactly filling the list's 96 bytes.
    for (const auto& [first, last] : {std::pair{1, 22}, {32, 46}, {51, 61}}) {
        for (int id = first; id <= last; ++id) {
            keys.emplace_back(id, 7);
        }
    }
    ExpectFileIs({{3976, {0, 0, 0, 0}},
                  {5334, {0, 0, 0, 0}},
                  {5349, {13}},
                  {5412, Spells()},
                  {5428, ItemList(keys)}});
    // Spot checks at slot boundaries: 5472 is slot 22, where 32 follows 22; 5502 is slot 37, where
    // 51 follows 46; 5522 is the last slot.
    EXPECT_EQ(Peek(5472, 2), (Bytes{32, 7}));
    EXPECT_EQ(Peek(5502, 1), (Bytes{51}));
    EXPECT_EQ(Peek(5522, 2), (Bytes{61, 7}));
}

TEST_F(WriteStateTest, SpellFillLeavesTheItemList) {
    EditorValues values = Values("0", "0", "0");
    values.spells = true;
    static_cast<void>(WriteState(name, values));
    // Only the count and the ids change; the item list keeps its original bytes.
    ExpectFileIs({{3976, {0, 0, 0, 0}}, {5334, {0, 0, 0, 0}}, {5349, {13}}, {5412, Spells()}});
}

// A second save of the same values must rewrite identical bytes, so repeated saves cannot drift.
TEST_F(WriteStateTest, SavingTwiceWritesTheSameBytes) {
    EditorValues values = Values("123", "45", "67");
    values.items[4] = true;
    static_cast<void>(WriteState(name, values));
    const Bytes once = ReadAll(path);
    static_cast<void>(WriteState(name, values));
    EXPECT_EQ(ReadAll(path), once);
}

TEST_F(WriteStateTest, EmptyNameDoesNothing) {
    ScriptedFileSystem files;
    // The empty name is handled before the texts are read, so even an unreadable gold text raises
    // no error and no file call is made.
    static_cast<void>(WriteState("", Values("not a number", "", ""), {}, files));
    EXPECT_TRUE(files.Calls().empty());
}

TEST_F(WriteStateTest, RefusesABadTextBeforeOpeningTheFile) {
    struct Case {
        EditorValues values;
        Failure kind;
        std::string text;
        HitPointBox box = HitPointBox::Left;
    };
    // 2147483648 is one past the largest 32-bit gold; 7e4 and 9e9 exceed 65535; 65535.5 rounds to
    // 65536; -9e8 is below -32768; 1e999 is beyond any double.
    const Case cases[] = {
        {Values("", "1", "1"), Failure::GoldRefused, ""},
        {Values("abc", "1", "1"), Failure::GoldRefused, "abc"},
        {Values("2147483648", "1", "1"), Failure::GoldRefused, "2147483648"},
        {Values("1", "7e4", "1"), Failure::HitPointsRefused, "7e4", HitPointBox::Left},
        {Values("1", "1", "9e9"), Failure::HitPointsRefused, "9e9", HitPointBox::Right},
        {Values("1", "65535.5", "1"), Failure::HitPointsRefused, "65535.5", HitPointBox::Left},
        {Values("1", "1", "-9e8"), Failure::HitPointsRefused, "-9e8", HitPointBox::Right},
        {Values("1", "1", "1e999"), Failure::HitPointsRefused, "1e999", HitPointBox::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptedFileSystem files;
        try {
            static_cast<void>(WriteState(name, c.values, {}, files));
            ADD_FAILURE() << "saved a refused text";
        } catch (const StateError& error) {
            EXPECT_EQ(error.kind, c.kind);
            EXPECT_EQ(error.text, c.text);
            if (c.kind == Failure::HitPointsRefused) {
                EXPECT_EQ(error.box, c.box);
            }
            EXPECT_TRUE(error.saving) << "a refused text is a save that wrote nothing";
            EXPECT_TRUE(error.written.empty());
        }
        EXPECT_TRUE(files.Calls().empty()) << "the file was looked at for a refused text";
        EXPECT_EQ(ReadAll(path), original);
    }
}

// Where the locale's group separator cannot be typed, the reading also takes the one users type
// in its place, and the refusal names both.
TEST_F(WriteStateTest, RefusedGoldNamesTheSeparatorsTheReadingTakes) {
    struct Case {
        NumberFormat format;
        std::vector<std::string> groups;
    };
    // A point group separator needs no typed alternative; the no-break spaces also take a plain
    // space, the right single quote a plain apostrophe, and no group separator gives an empty
    // list.
    const Case cases[] = {
        {{",", "."}, {"."}},
        {{",", "\u202F"}, {"\u202F", " "}},
        {{",", "\u00A0"}, {"\u00A0", " "}},
        {{".", "\u2019"}, {"\u2019", "'"}},
        {{".", ""}, {}},
    };
    for (const Case& c : cases) {
        ScriptedFileSystem files;
        try {
            static_cast<void>(WriteState(name, Values("12x", "1", "1"), c.format, files));
            ADD_FAILURE() << "saved a refused gold text";
        } catch (const StateError& error) {
            EXPECT_EQ(error.kind, Failure::GoldRefused);
            EXPECT_EQ(error.decimalSeparator, c.format.decimalSeparator);
            EXPECT_EQ(error.groupSeparators, c.groups) << "grouped by " << c.format.groupSeparator;
        }
    }
}

TEST_F(WriteStateTest, SavesAFileOfExactlyTheLastPosition) {
    // The fixture ends exactly at position 5523, the second byte of the last item slot, so a full
    // Keys fill writes up to the file's final byte without growing it.
    ASSERT_EQ(original.size(), 5523u);
    EditorValues values = Values("1", "2", "3");
    values.items[6] = true;
    static_cast<void>(WriteState(name, values));
    EXPECT_EQ(ReadAll(path).size(), 5523u);
    EXPECT_EQ(Peek(5522, 2), (Bytes{61, 7}));
}

TEST_F(WriteStateTest, NeverCreatesAFile) {
    EditorValues values;
    static_cast<void>(ReadState(name, values));
    // ReadState fills the values from the file before it is removed, so the open is what fails.
    std::filesystem::remove(path);
    const StateFailure error = RefusedSave(values, name);
    EXPECT_EQ(error.kind, Failure::Open);
    EXPECT_EQ(error.file, name);
    EXPECT_EQ(error.code, std::errc::no_such_file_or_directory);
    EXPECT_TRUE(error.written.empty());
    // The save opened without creating, so the name still resolves to nothing.
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Three handles (the main one, then one per hit-point word). Each looks at the name (O_PATH),
// examines what it found and only then opens that very file, never to create, truncate or
// append; it is flushed and checked for its size before it is closed. Each range is read through
// its handle just before its one write; with the last handle still open, one more look finds the
// file still at the name, and then that handle reads every range back: the bytes are what is
// looked at last. Nothing else is read. The first handle's look holds
// the file until the save's result goes; the later ones' are closed with their handles.
TEST_F(WriteStateTest, FlushesAndChecksEveryHandleAndStaysWithinItsCallBudget) {
    // Every item box and the spell box ticked, so the first handle writes gold, spell count, spell
    // list and item list.
    EditorValues values = Values("1", "2", "3");
    values.items.fill(true);
    values.spells = true;
    ScriptedFileSystem files;
    {
        const SavedState saved = SaveState(name, values, {}, files);
        EXPECT_FALSE(saved.warning.has_value());
        EXPECT_EQ(files.OpenDescriptors(), 1u) << "the file saved is held while the result lives";
    }
    EXPECT_EQ(files.OpenDescriptors(), 0u);
    // Four looks: one per handle and the final check with the last handle open. Seven stats: each
    // look is examined and each handle's size is checked after its flush. Twelve reads: six
    // ranges, each before its write and again in the read-back.
    EXPECT_EQ(files.Count("look"), 4u);
    EXPECT_EQ(files.Count("stat"), 7u);
    EXPECT_EQ(files.Count("open"), 3u);
    EXPECT_EQ(files.Count("write"), 6u);
    EXPECT_EQ(files.Count("read"), 12u);
    EXPECT_EQ(files.Count("flush"), 3u);
    EXPECT_EQ(files.Count("close"), 3u);
    EXPECT_EQ(files.Count("close(look)"), 4u);
    // Offsets are 0-based: gold, the spell count, the spell list, the item list, then the words.
    EXPECT_EQ(files.Trace(),
              "look stat open read 3975+4 write 3975+4 read 5348+1 write 5348+1 read 5411+13 "
              "write 5411+13 read 5427+96 write 5427+96 flush stat close "
              "look stat open read 5333+2 write 5333+2 flush stat close close(look) "
              "look stat open read 5335+2 write 5335+2 flush stat look stat close(look) "
              "read 3975+4 read 5348+1 read 5411+13 read 5427+96 read 5333+2 read 5335+2 "
              "close close(look) close(look)");
    EXPECT_TRUE(files.EachHandleUsesItsOwnDescriptor());
    EXPECT_EQ(files.Calls().back().fd, files.Calls().front().fd)
        << "the last call closes the first handle's look";
    std::string sinceOpen;  // the first letters of the calls since the last open
    for (const auto& call : files.Calls()) {
        if (call.operation == "look") {
            // Looks use path-only descriptors exactly when the platform has them.
            EXPECT_EQ(call.pathOnly, HasLookOnlyDescriptors());
        }
        if (call.operation == "open") {
            EXPECT_EQ(call.flags & (O_CREAT | O_TRUNC | O_APPEND), 0);
            EXPECT_EQ(call.flags & O_ACCMODE, O_RDWR);
            sinceOpen.clear();
        }
        sinceOpen += call.operation.front();
        if (call.Name() == "close") {
            // wfsc is write, flush, stat, close; the last handle's longer tail adds the look, its
            // stat and its close, then the six reads back before the handle closes.
            EXPECT_TRUE(sinceOpen.ends_with("wfsc") || sinceOpen.ends_with("wfslscrrrrrrc"))
                << "written, flushed, size checked (and the name looked at, then read back): "
                << sinceOpen;
        }
    }
}

}  // namespace
}  // namespace Process::testing
