#include <fcntl.h>
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "scripted_file_system.h"
#include "state/process.h"
#include "state/state_error.h"

namespace Process::testing {
namespace {

using ::testing::HasSubstr;

class ReadStateTest : public SaveStateTest {
protected:
    EditorValues Loaded() {
        EditorValues values;
        ReadState(name, values);
        return values;
    }

    // The message of the StateError that loading `fileName` throws, after checking that the
    // editor values were left as they were.
    std::string LoadError(const std::string& fileName) {
        EditorValues values{"g", "l", "r"};
        values.items[3] = true;
        try {
            ReadState(fileName, values);
        } catch (const StateError& error) {
            EXPECT_EQ(values.gold, "g");
            EXPECT_EQ(values.hitPointsLeft, "l");
            EXPECT_EQ(values.hitPointsRight, "r");
            return error.what();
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
    ReadState(name, values, files);
    EXPECT_EQ(values.items, (std::array{true, false, true, false, true, false, true}));
    EXPECT_TRUE(values.spells);
    EXPECT_EQ(ReadAll(path), original);
    ASSERT_FALSE(files.Calls().empty());
    EXPECT_EQ(files.Calls().front().flags & O_ACCMODE, O_RDONLY);
    EXPECT_EQ(files.Count("open"), 1u);
    EXPECT_LE(files.Count("read"), 3u);
    EXPECT_EQ(files.Count("write"), 0u);
    EXPECT_EQ(files.Count("close"), 1u);
}

TEST_F(ReadStateTest, EmptyNameDoesNothing) {
    EditorValues values{"1", "2", "3"};
    ScriptedFileSystem files;
    ReadState("", values, files);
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
    const std::string message = LoadError(missing.string());
    EXPECT_THAT(message, HasSubstr(missing.string()));
    EXPECT_THAT(message, HasSubstr("No such file or directory"));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(ReadStateTest, RefusesAnIncompleteFileAndGivesItsSize) {
    WriteAll(path, Bytes(original.begin(), original.begin() + 5522));
    EXPECT_THAT(LoadError(name), HasSubstr("5522 bytes"));

    WriteAll(path, Bytes());
    EXPECT_THAT(LoadError(name), HasSubstr("0 bytes"));

    WriteAll(path, Bytes(original.begin(), original.begin() + 5523));
    EXPECT_NO_THROW(Loaded());
}

TEST_F(ReadStateTest, RefusesWhatIsNotARegularFile) {
    EXPECT_THAT(LoadError(folder.string()), HasSubstr("not a regular file"));

    const auto fifo = folder / "pipe.zst";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THAT(LoadError(fifo.string()), HasSubstr("not a regular file"));

    EXPECT_THAT(LoadError("/dev/null"), HasSubstr("not a regular file"));
}

}  // namespace
}  // namespace Process::testing
