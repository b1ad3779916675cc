#include <fcntl.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "scripted_file_system.h"
#include "state/files/process.h"
#include "state/format/inventory.h"
#include "state/format/layout.h"
#include "state/format/state_error.h"
#include "system_features.h"

namespace Process::testing {
namespace {

class ReadStateTest : public SaveStateTest {
protected:
    EditorValues Loaded() {
        EditorValues values;
        static_cast<void>(ReadState(name, values));
        return values;
    }

    // The facts of the StateError that loading `fileName` throws, after checking that the
    // editor values were left as they were.
    StateFailure LoadError(const std::string& fileName) {
        EditorValues values{"g", "l", "r"};
        values.items[3] = true;
        try {
            static_cast<void>(ReadState(fileName, values));
        } catch (const StateError& error) {
            EXPECT_EQ(values.gold, "g");
            EXPECT_EQ(values.hitPointsLeft, "l");
            EXPECT_EQ(values.hitPointsRight, "r");
            return error;
        }
        ADD_FAILURE() << "loading " << fileName << " succeeded";
        return {};
    }
};

TEST_F(ReadStateTest, ShowsGoldSignedAndHitPointsUnsigned) {
    struct Case {
        Bytes gold, words;
        std::string goldText, left, right;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}, "0", "0", "0"},
        {{0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0x01, 0x80}, "-1", "65535", "32769"},
        {{0x2C, 0x01, 0, 0}, {0x50, 0, 0x78, 0}, "300", "80", "120"},
        {{0, 0, 0, 0x80}, {0x10, 0x27, 0xFF, 0x7F}, "-2147483648", "10000", "32767"},
        {{0xFF, 0xFF, 0xFF, 0x7F}, {0x00, 0x80, 0x01, 0x00}, "2147483647", "32768", "1"},
    };
    for (const Case& c : cases) {
        Poke(3976, c.gold);
        Poke(5334, c.words);
        const EditorValues values = Loaded();
        EXPECT_EQ(values.gold, c.goldText);
        EXPECT_EQ(values.hitPointsLeft, c.left);
        EXPECT_EQ(values.hitPointsRight, c.right);
    }
}

TEST_F(ReadStateTest, SetsTheTextsOnlyAndNeverWrites) {
    EditorValues values{"1", "2", "3", {true, false, true, false, true, false, true}, true};
    ScriptedFileSystem files;
    static_cast<void>(ReadState(name, values, files));
    EXPECT_EQ(values.items, (std::array{true, false, true, false, true, false, true}));
    EXPECT_TRUE(values.spells);
    EXPECT_EQ(ReadAll(path), original);
    ASSERT_EQ(files.Count("open"), 1u);
    EXPECT_EQ(files.Calls().at(files.Numbers("open").front() - 1).flags & O_ACCMODE, O_RDONLY);
    EXPECT_LE(files.Count("read"), 3u);
    EXPECT_EQ(files.Count("write"), 0u);
    EXPECT_EQ(files.Count("close"), 1u);
    EXPECT_EQ(files.Count("close(look)"), 1u);
    EXPECT_EQ(files.OpenDescriptors(), 0u);
}

// Another program writing the file while it loads: the load shows values the file held at one
// moment, from two reads that agree, and after three reads that disagree with the one before it
// says the file is being written and loads nothing.
TEST_F(ReadStateTest, TakesOnlyTwoReadsThatAgree) {
    struct Case {
        std::size_t writes;  // another program writes gold before this many of the reads
        std::optional<std::string> gold;
    };
    const Case cases[] = {
        {0, "-8"},  // as the file is: F8 FF FF FF
        {1, "1"},   // changed once, then still: the later value
        {2, "2"},
        {3, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.writes) + " writes");
        WriteAll(path, original);
        Poke(kGoldPosition, {0xf8, 0xff, 0xff, 0xff});
        ScriptedFileSystem files;
        {
            ScriptedFileSystem dry;
            static_cast<void>(LoadState(name, dry));
            const std::vector<std::size_t> reads = dry.Numbers("read");
            ASSERT_EQ(reads.size(), 2U);
            // Before the second read and every read after it that the script reaches.
            for (std::size_t i = 0; i < c.writes; ++i) {
                const std::size_t read = reads[1] + i;
                const auto gold = static_cast<std::uint8_t>(i + 1);
                files.Before(read, [this, gold] { Poke(kGoldPosition, {gold, 0, 0, 0}); });
            }
        }
        try {
            const LoadedState loaded = LoadState(name, files);
            ASSERT_TRUE(c.gold.has_value()) << "loaded though the reads kept disagreeing";
            EXPECT_EQ(loaded.values.gold, *c.gold);
            EXPECT_EQ(files.Count("read"), c.writes + 2);
        } catch (const StateError& error) {
            EXPECT_FALSE(c.gold.has_value()) << error.what();
            EXPECT_EQ(error.kind, Failure::BeingWritten);
            EXPECT_EQ(files.Count("read"), 4U);
        }
    }
}

// A load looks at the name, examines what it found, opens that file read-only, reads the span of
// the places twice, and keeps the look as the file loaded for as long as the result lives.
TEST_F(ReadStateTest, HoldsTheFileLoadedWhileTheResultLives) {
    SKIP_WITHOUT(DescriptorsOutliveNames);
    ScriptedFileSystem files;
    {
        const LoadedState loaded = LoadState(name, files);
        EXPECT_EQ(files.OpenDescriptors(), 1u);
        const FileStamp stamp = loaded.file.Stamp();
        EXPECT_EQ(stamp.size, original.size());
        EXPECT_EQ(loaded.file.Now(), stamp);
        EXPECT_EQ(loaded.places, PlacesOf(original)) << "every place read too";
        std::filesystem::remove(path);
        EXPECT_EQ(loaded.file.Now().value_or(FileStamp{}).inode, stamp.inode)
            << "the file loaded is still there to examine";
    }
    EXPECT_EQ(files.OpenDescriptors(), 0u);
    EXPECT_EQ(files.Trace(),
              "look stat open read 3975+1548 read 3975+1548 close stat stat close(look)");
    EXPECT_TRUE(files.Calls().front().pathOnly);
}

TEST_F(ReadStateTest, EmptyNameDoesNothing) {
    EditorValues values{"1", "2", "3"};
    ScriptedFileSystem files;
    static_cast<void>(ReadState("", values, files));
    EXPECT_EQ(values.gold, "1");
    EXPECT_EQ(values.hitPointsLeft, "2");
    EXPECT_EQ(values.hitPointsRight, "3");
    EXPECT_TRUE(files.Calls().empty());
}

TEST_F(ReadStateTest, LoadsAReadOnlyFile) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_NO_THROW(Loaded());
}

TEST_F(ReadStateTest, MissingFileIsAnErrorAndIsNotCreated) {
    const auto missing = folder / "missing.zst";
    const StateFailure error = LoadError(missing.string());
    EXPECT_EQ(error.kind, Failure::Open);
    EXPECT_EQ(error.file, missing.string());
    EXPECT_EQ(error.code, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(error.saving);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace Process::testing
