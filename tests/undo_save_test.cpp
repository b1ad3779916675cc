// Undo Save puts back exactly the bytes the last save replaced, and only into the file saved while
// every range still holds what the save wrote; otherwise it refuses and writes nothing.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "scripted_file_system.h"
#include "state/files/process.h"
#include "state/format/save_record.h"
#include "state/format/state_error.h"
#include "state/numbers/lenient_number.h"
#include "state/numbers/strict_number.h"
#include "state/numbers/word.h"
#include "system_features.h"
#include "undo_save_fixture.h"

namespace Process::testing {
namespace {

// Where each part lies in a save state (1-based) and how many bytes it has.
struct Range {
    Position position;
    std::size_t width;
};
const std::map<SavePart, Range> kRanges{
    {SavePart::Gold, {3976, 4}},          {SavePart::SpellCount, {5349, 1}},
    {SavePart::SpellList, {5412, 13}},    {SavePart::ItemList, {5428, 96}},
    {SavePart::LeftHitPoints, {5334, 2}}, {SavePart::RightHitPoints, {5336, 2}},
};

[[nodiscard]] std::string Hex(std::uint32_t value, bool lowerCase) {
    std::string digits;
    do {
        digits.insert(digits.begin(),
                      (lowerCase ? "0123456789abcdef" : "0123456789ABCDEF")[value % 16]);
        value /= 16;
    } while (value != 0);
    return digits;
}

// `prefix` followed by `rest`, built by appending: GCC 12 at -O3 wrongly warns (-Wrestrict) about
// "literal" + std::string.
[[nodiscard]] std::string Prefixed(std::string prefix, std::string_view rest) {
    prefix += rest;
    return prefix;
}

// A gold text the strict reading takes, in one of the forms users type.
[[nodiscard]] std::string GoldText(std::mt19937& random) {
    const auto value = static_cast<std::int32_t>(random());
    switch (random() % 5) {
        case 0:
            return std::to_string(value);
        case 1:
            return std::to_string(value % 100000);
        case 2:
            return Prefixed(random() % 2 == 0 ? "&H" : "&h",
                            Hex(static_cast<std::uint32_t>(value) & 0x7FFFFFFF, random() % 2 == 0));
        case 3:
            return Prefixed(" ", std::to_string(value / 4)) + ".5\t";
        default:
            return std::to_string(random() % 1000) + "," + std::to_string(100 + random() % 900);
    }
}

// A hit-point text whose leading number lies from -32768 to 65535, or that has none.
[[nodiscard]] std::string HitPointText(std::mt19937& random) {
    const int value = static_cast<int>(random() % 98304) - 32768;
    switch (random() % 6) {
        case 0:
            return std::to_string(value);
        case 1:
            return Prefixed("-", std::to_string(random() % 32769));
        case 2:
            return Prefixed("&H", Hex(random() % 0x10000, random() % 2 == 0));
        case 3:
            return std::to_string(value / 2) + ".25";
        case 4:
            return std::to_string(value % 1000) + "ab";
        default:
            return random() % 2 == 0 ? "" : "abc";
    }
}

[[nodiscard]] std::vector<SavePart> PartsWritten(const EditorValues& values) {
    std::vector<SavePart> parts{SavePart::Gold};
    if (values.spells) {
        parts.insert(parts.end(), {SavePart::SpellCount, SavePart::SpellList});
    }
    if (std::find(values.items.begin(), values.items.end(), true) != values.items.end()) {
        parts.push_back(SavePart::ItemList);
    }
    parts.insert(parts.end(), {SavePart::LeftHitPoints, SavePart::RightHitPoints});
    return parts;
}

// Inverts the byte at `position` of `file`, in place.
void Flip(const std::filesystem::path& file, Position position) {
    Bytes bytes = ReadAll(file);
    bytes.at(position - 1) = static_cast<std::uint8_t>(~bytes.at(position - 1));
    WriteAll(file, bytes);
}

[[nodiscard]] Bytes Slice(const Bytes& bytes, Position position, std::size_t width) {
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(position - 1);
    return Bytes(first, first + static_cast<std::ptrdiff_t>(width));
}

// Random files, texts and ticks: the record holds each range's old and new bytes and nothing else
// changed, and the undo gives back the file as it was before the save, byte for byte.
TEST_F(UndoSaveTest, SaveThenUndoGivesBackTheOriginalFile) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        const Bytes before = SeededBytes(kShortestSaveState + random() % 4097, seed);
        EditorValues values{GoldText(random), HitPointText(random), HitPointText(random)};
        const auto ticks = random();
        for (std::size_t box = 0; box < values.items.size(); ++box) {
            values.items[box] = (ticks >> box & 1) != 0;
        }
        values.spells = (ticks >> 7 & 1) != 0;
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + std::to_string(before.size()) +
                     " bytes, gold \"" + values.gold + "\", hit points \"" + values.hitPointsLeft +
                     "\" and \"" + values.hitPointsRight + "\", ticks " +
                     std::to_string(ticks & 255));
        ASSERT_TRUE(StrictReading(values.gold).has_value());
        ASSERT_TRUE(WordBytes(LenientReading(values.hitPointsLeft)).has_value());
        ASSERT_TRUE(WordBytes(LenientReading(values.hitPointsRight)).has_value());
        WriteAll(path, before);

        const SaveRecord record = Save(values);
        const Bytes after = ReadAll(path);
        EXPECT_EQ(record.file, name);
        EXPECT_EQ(record.stamp, held->Now());
        ASSERT_EQ(PartsOf(record), PartsWritten(values));
        for (const ReplacedRange& range : record.ranges) {
            const Range& at = kRanges.at(range.part);
            EXPECT_EQ(range.position, at.position);
            ASSERT_EQ(range.before.size(), at.width);
            ASSERT_EQ(range.after.size(), at.width);
            EXPECT_EQ(range.before, Slice(before, at.position, at.width));
            EXPECT_EQ(range.after, Slice(after, at.position, at.width));
        }
        EXPECT_TRUE(SameBytes(after, WithRanges(before, record, kAllParts, false)))
            << "the save changed a byte outside its record";

        const UndoneState undone = Undo(record);
        ASSERT_TRUE(SameBytes(ReadAll(path), before));
        EXPECT_EQ(undone.stamp, held->Now());
        EXPECT_FALSE(undone.warning.has_value());
    }
}

// Nothing ticked writes three parts and a full save six; a save of bytes already there changes
// nothing, and neither does its undo.
TEST_F(UndoSaveTest, UndoesSavesOfThreeFiveAndSixParts) {
    struct Case {
        const char* label;
        EditorValues values;
        std::size_t parts;
    };
    const Case cases[] = {
        {"nothing ticked", EditorValues{"-1", "&HFFFF", "-32768"}, 3},
        {"spells only", EditorValues{"0", "0", "0", {}, true}, 5},
        {"every box", FullSaveValues(), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WriteAll(path, original);
        const SaveRecord record = Save(c.values);
        ASSERT_EQ(record.ranges.size(), c.parts);
        ASSERT_FALSE(SameBytes(saved, original)) << "the save wrote what was there already";
        static_cast<void>(Undo(record));
        EXPECT_TRUE(SameBytes(ReadAll(path), original));
    }
}

// After an undo the ranges hold what they held before the save, so a second undo of the same
// save finds them changed and refuses at the first part the save had changed, writing nothing;
// only where the save wrote the bytes already there does it act again, and change nothing.
TEST_F(UndoSaveTest, ASecondUndoOfTheSameSaveIsRefusedUnlessTheSaveChangedNothing) {
    struct Case {
        const char* label;
        EditorValues values;
        std::map<std::size_t, Bytes> already;  // bytes put into the file before the save
        std::optional<SavePart> refusedAt;
    };
    const Case cases[] = {
        {"a full save", FullSaveValues(), {}, SavePart::Gold},
        {"gold and the left word were already there",
         EditorValues{"0", "1", "2"},
         {{3976, {0, 0, 0, 0}}, {5334, {1, 0}}},
         SavePart::RightHitPoints},
        {"every part was already there",
         EditorValues{"0", "1", "2", {}, true},
         {{3976, {0, 0, 0, 0}},
          {5334, {1, 0, 2, 0}},
          {5349, {13}},
          {5412, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Bytes start = original;
        for (const auto& [position, bytes] : c.already) {
            std::copy(bytes.begin(), bytes.end(),
                      start.begin() + static_cast<std::ptrdiff_t>(position - 1));
        }
        WriteAll(path, start);
        const SaveRecord record = Save(c.values);
        static_cast<void>(Undo(record));
        ASSERT_TRUE(SameBytes(ReadAll(path), start));
        if (!c.refusedAt) {
            static_cast<void>(Undo(record));
        } else {
            const auto error = FailedUndo(record);
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->kind, Failure::ChangedSinceSave);
            EXPECT_EQ(error->part, *c.refusedAt);
            EXPECT_TRUE(error->written.empty());
        }
        EXPECT_TRUE(SameBytes(ReadAll(path), start));
    }
}

// Each file in the folder, by name; a symbolic link stands for the file it leads to.
[[nodiscard]] std::map<std::string, Bytes> Contents(const std::filesystem::path& folder) {
    std::map<std::string, Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path().filename().string()] = ReadAll(entry.path());
        }
    }
    return files;
}

// Another program changed the file after the save: the undo refuses before writing anything,
// in the saved file or any other, and says why.
TEST_F(UndoSaveTest, RefusesAFileThatChangedSinceTheSaveAndWritesNothing) {
    SKIP_WITHOUT(HasHardLinks);
    struct Case {
        std::string label;
        std::function<void()> change;
        Failure kind;
        std::optional<SavePart> part{};  // the range found changed
    };
    const auto kept = folder / "kept.zst";    // a second name of the saved file
    const auto other = folder / "other.zst";  // another file of the same size
    std::vector<Case> cases;
    for (const auto& [part, range] : kRanges) {
        // The last byte of each range, so that a check of only its start would pass.
        const Position last = range.position + static_cast<Position>(range.width) - 1;
        cases.push_back({"position " + std::to_string(last) + " changed",
                         [this, last] { Flip(path, last); }, Failure::ChangedSinceSave, part});
    }
    cases.push_back({"another file renamed over it", [&] { std::filesystem::rename(other, path); },
                     Failure::Replaced});
    cases.push_back({"replaced by a symbolic link to another file",
                     [&] {
                         std::filesystem::remove(path);
                         std::filesystem::create_symlink(other, path);
                     },
                     Failure::Replaced});
    cases.push_back({"shortened", [&] { std::filesystem::resize_file(path, kSize - 200); },
                     Failure::SizeChanged});
    cases.push_back({"lengthened", [&] { std::filesystem::resize_file(path, kSize + 100); },
                     Failure::SizeChanged});
    cases.push_back({"deleted", [&] { std::filesystem::remove(path); }, Failure::Open});
    cases.push_back({"a folder at its name",
                     [&] {
                         std::filesystem::remove(path);
                         std::filesystem::create_directory(path);
                     },
                     Failure::NotRegularFile});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        WriteAll(path, original);
        std::filesystem::create_hard_link(path, kept);
        WriteAll(other, SeededBytes(kSize, 7));
        const SaveRecord record = Save(FullSaveValues());
        c.change();
        const auto files = Contents(folder);

        ScriptedFileSystem calls;
        const auto error = FailedUndo(record, calls);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, c.kind);
        EXPECT_EQ(error->file, name);
        EXPECT_TRUE(error->undoing);
        EXPECT_FALSE(error->saving);
        EXPECT_TRUE(error->written.empty());
        EXPECT_EQ(error->unwritten, kAllParts);
        if (c.part) {
            EXPECT_EQ(error->part, *c.part);
            EXPECT_EQ(error->position, kRanges.at(*c.part).position);
        }
        if (c.kind == Failure::SizeChanged) {
            EXPECT_EQ(error->size, kSize);
            EXPECT_EQ(error->newSize, std::filesystem::file_size(path));
        }
        if (c.kind == Failure::Open) {
            EXPECT_EQ(error->code, std::errc::no_such_file_or_directory);
            EXPECT_FALSE(std::filesystem::exists(path)) << "the undo created the file";
        }
        EXPECT_EQ(calls.Count("write"), 0u);
        EXPECT_EQ(calls.OpenDescriptors(), 0u);
        EXPECT_EQ(Contents(folder), files) << "a refused undo changed a file";
    }
}

// The emulator saves by writing a new file and renaming it over the slot. Once nothing holds a
// file whose last name went, an ext4-like file system gives its inode number to the next file it
// makes, so the file now at the name could have the saved file's device and inode numbers, its
// size and, as here, the very bytes the save wrote. The save's file stays held until the undo, so
// its numbers stay its own: the undo refuses, and nothing goes into the new file.
TEST_F(UndoSaveTest, RefusesANewFileAtTheNameThatHoldsTheSavedBytes) {
    const auto temporary = folder / "slot.tmp";
    const auto renamedOver = [&] {
        WriteAll(temporary, ReadAll(path));
        std::filesystem::rename(temporary, path);
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a copy renamed over it twice",
         [&] {
             renamedOver();
             renamedOver();
         }},
        {"deleted, then written again",
         [&] {
             const Bytes bytes = ReadAll(path);
             std::filesystem::remove(path);
             WriteAll(path, bytes);
         }},
    };
    for (const auto& [label, replace] : cases) {
        SCOPED_TRACE(label);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        WriteAll(path, original);
        const SaveRecord record = Save(FullSaveValues());
        replace();
        ASSERT_TRUE(SameBytes(ReadAll(path), saved)) << "the new file differs from the saved one";

        ScriptedFileSystem calls;
        const auto error = FailedUndo(record, calls);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, Failure::Replaced);
        EXPECT_EQ(error->file, name);
        EXPECT_TRUE(error->written.empty());
        EXPECT_FALSE(error->partly.has_value());
        EXPECT_EQ(error->unwritten, kAllParts);
        EXPECT_EQ(calls.Count("open"), 0u) << "the new file was opened";
        EXPECT_EQ(calls.Count("write"), 0u);
        EXPECT_EQ(calls.OpenDescriptors(), 0u);
        EXPECT_TRUE(SameBytes(ReadAll(path), saved)) << "the undo wrote into the new file";
    }
}

// The undo acts on the file saved, whatever leads to it: what matters is that the name still
// leads to that file (its device and inode) and that the ranges hold what the save wrote.
TEST_F(UndoSaveTest, UndoesTheSavedFileWhicheverWayTheNameLeadsToIt) {
    SKIP_WITHOUT(HasHardLinks);
    const auto kept = folder / "kept.zst";
    const auto moved = folder / "moved.zst";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a symbolic link to the same file",
         [&] {
             std::filesystem::remove(path);
             std::filesystem::create_symlink(kept, path);
         }},
        {"another hard link to it put at the name",
         [&] {
             std::filesystem::remove(path);
             std::filesystem::create_hard_link(kept, path);
         }},
        {"renamed away and back",
         [&] {
             std::filesystem::rename(path, moved);
             std::filesystem::rename(moved, path);
         }},
        {"touched, its bytes the same",
         [&] {
             std::filesystem::last_write_time(
                 path, std::filesystem::last_write_time(path) + std::chrono::hours(1));
         }},
        {"a byte outside every range changed", [&] { Flip(path, 5000); }},
    };
    for (const auto& [label, change] : cases) {
        SCOPED_TRACE(label);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        WriteAll(path, original);
        std::filesystem::create_hard_link(path, kept);
        const SaveRecord record = Save(FullSaveValues());
        change();
        const Bytes changed = ReadAll(kept);
        static_cast<void>(Undo(record));
        EXPECT_TRUE(SameBytes(ReadAll(kept), WithRanges(changed, record, kAllParts, true)));
    }
}

// A record is only taken as a save made it: a range moved, widened or cut, or with before and
// after of different widths, is refused before the file is even looked at.
TEST_F(UndoSaveTest, RefusesARecordNoSaveMadeWithoutTouchingTheFile) {
    const SaveRecord record = Save(FullSaveValues());
    const std::vector<std::function<void(ReplacedRange&)>> damages = {
        [](ReplacedRange& range) { ++range.position; },
        [](ReplacedRange& range) { range.before.push_back(0); },
        [](ReplacedRange& range) { range.after.pop_back(); },
        [](ReplacedRange& range) {
            range.before.resize(200);
            range.after.resize(200);
        },
    };
    for (std::size_t part = 0; part < record.ranges.size(); ++part) {
        for (std::size_t damage = 0; damage < damages.size(); ++damage) {
            SCOPED_TRACE("part " + std::to_string(part) + ", damage " + std::to_string(damage));
            SaveRecord damaged = record;
            damages[damage](damaged.ranges[part]);
            ScriptedFileSystem files;
            EXPECT_THROW(static_cast<void>(Undo(damaged, files)), std::invalid_argument);
            EXPECT_TRUE(files.Calls().empty());
            EXPECT_TRUE(SameBytes(ReadAll(path), saved));
        }
    }
}

}  // namespace
}  // namespace Process::testing
