// Makes each system call of a load and of a full save fail in turn, and checks that the failure
// is reported, never taken as success, and that the message tells the truth about the file.

#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "scripted_file_system.h"
#include "state/process.h"
#include "state/state_error.h"

namespace Process::testing {
namespace {

using ::testing::HasSubstr;

constexpr int kErrors[] = {EIO, ENOSPC, EACCES, EDQUOT};

class FaultInjectionTest : public SaveStateTest {
protected:
    // The calls `run` makes when none fails.
    static std::vector<ScriptedFileSystem::Call> Recorded(
        const std::function<void(FileSystem&)>& run) {
        ScriptedFileSystem files;
        run(files);
        return files.Calls();
    }
};

TEST_F(FaultInjectionTest, EveryFailingCallOfALoadIsReportedAndChangesNothing) {
    const std::size_t calls = Recorded([&](FileSystem& files) {
                                  EditorValues values;
                                  ReadState(name, values, files);
                              }).size();
    ASSERT_GE(calls, 5u);  // open, stat, two reads, close
    for (std::size_t k = 1; k <= calls; ++k) {
        const int error = kErrors[k % std::size(kErrors)];
        ScriptedFileSystem files(k, error);
        EditorValues values{"g", "l", "r"};
        try {
            ReadState(name, values, files);
            ADD_FAILURE() << "a load whose call " << k << " failed succeeded";
        } catch (const StateError& failure) {
            EXPECT_THAT(failure.what(), HasSubstr(name));
            EXPECT_THAT(failure.what(), HasSubstr(std::strerror(error)));
        }
        EXPECT_EQ(values.gold, "g") << "call " << k;
        EXPECT_EQ(values.hitPointsLeft, "l") << "call " << k;
        EXPECT_EQ(values.hitPointsRight, "r") << "call " << k;
    }
    EXPECT_EQ(ReadAll(path), original);
}

// Each part of a full save, by the name its failure message gives it.
struct Part {
    std::size_t position;
    Bytes bytes;
};

std::map<std::string, Part> FullSaveParts() {
    Bytes spells, keys;
    for (int id = 1; id <= 13; ++id) {
        spells.push_back(static_cast<std::uint8_t>(id));
    }
    for (const auto& [first, last] : {std::pair{1, 22}, {32, 46}, {51, 61}}) {
        for (int id = first; id <= last; ++id) {
            keys.insert(keys.end(), {static_cast<std::uint8_t>(id), 7});
        }
    }
    return {{"gold", {3976, {0x39, 0x30, 0, 0}}},
            {"the spell count", {5349, {13}}},
            {"the spell list", {5412, spells}},
            {"the item list", {5428, keys}},
            {"the left hit points", {5334, {0x2C, 0x01}}},
            {"the right hit points", {5336, {0xFF, 0xFF}}}};
}

TEST_F(FaultInjectionTest, EveryFailingCallOfASaveIsReportedWithWhatWasWritten) {
    EditorValues values{"12345", "300", "65535"};
    values.items.fill(true);
    values.spells = true;
    const std::size_t calls =
        Recorded([&](FileSystem& files) { WriteState(name, values, {}, files); }).size();
    ASSERT_GE(calls, 15u);  // three handles: open, stat, writes, flush, close
    const auto parts = FullSaveParts();

    for (std::size_t k = 1; k <= calls; ++k) {
        WriteAll(path, original);
        const int error = kErrors[k % std::size(kErrors)];
        ScriptedFileSystem files(k, error);
        std::string message;
        try {
            WriteState(name, values, {}, files);
            ADD_FAILURE() << "a save whose call " << k << " failed succeeded";
            continue;
        } catch (const StateError& failure) {
            message = failure.what();
        }
        EXPECT_THAT(message, HasSubstr(name));
        EXPECT_THAT(message, HasSubstr(std::strerror(error)));

        const Bytes after = ReadAll(path);
        ASSERT_EQ(after.size(), original.size());
        if (message.find("Nothing was written") != std::string::npos) {
            EXPECT_EQ(after, original) << "call " << k << ": " << message;
            continue;
        }
        // The last sentence says what had been written; the file name comes before it.
        const bool everything =
            message.find("Every part of this save had been written") != std::string::npos;
        std::string written;
        if (!everything) {
            const auto only = message.rfind("Only ");
            ASSERT_NE(only, std::string::npos) << "call " << k << ": " << message;
            written = message.substr(only, message.find(" had been written", only) - only);
        }
        for (const auto& [label, part] : parts) {
            const auto first = after.begin() + static_cast<std::ptrdiff_t>(part.position - 1);
            const Bytes actual(first, first + static_cast<std::ptrdiff_t>(part.bytes.size()));
            const auto was = original.begin() + static_cast<std::ptrdiff_t>(part.position - 1);
            const Bytes before(was, was + static_cast<std::ptrdiff_t>(part.bytes.size()));
            const bool said = everything || written.find(label) != std::string::npos;
            EXPECT_EQ(actual, said ? part.bytes : before)
                << "call " << k << ", " << label << ": " << message;
        }
    }
}

TEST_F(FaultInjectionTest, InterruptedReadsAndWritesAreRetried) {
    EditorValues values{"1", "2", "3"};
    values.items[0] = true;
    const auto calls = Recorded([&](FileSystem& files) { WriteState(name, values, {}, files); });
    for (std::size_t k = 1; k <= calls.size(); ++k) {
        const std::string& operation = calls[k - 1].operation;
        if (operation != "write") {
            continue;
        }
        WriteAll(path, original);
        ScriptedFileSystem files(k, EINTR);
        EXPECT_NO_THROW(WriteState(name, values, {}, files)) << "call " << k;
        EXPECT_EQ(Peek(3976, 4), (Bytes{1, 0, 0, 0}));
        EXPECT_EQ(Peek(5334, 4), (Bytes{2, 0, 3, 0}));
        EXPECT_EQ(Peek(5428, 2), (Bytes{1, 0}));
    }
    ScriptedFileSystem files(4, EINTR);  // open, stat, read the gold: interrupted
    EditorValues loaded;
    EXPECT_NO_THROW(ReadState(name, loaded, files));
    EXPECT_EQ(loaded.gold, "1");
}

}  // namespace
}  // namespace Process::testing
