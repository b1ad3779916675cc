// Drives each system call of a load and of a full save through the scripted seam: every call
// failing in turn, reads and writes that move a few bytes at a time, none at all, or are
// interrupted. A failure is always reported, never taken as success, and its facts match what is
// in the file.

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reported_failure.h"
#include "save_state_fixture.h"
#include "scripted_file_system.h"
#include "state/process.h"
#include "state/state_error.h"

namespace Process::testing {
namespace {

constexpr int kErrors[] = {EIO, ENOSPC, EACCES, EDQUOT};

// One range of a full save, with the bytes it must hold afterwards.
struct Part {
    SavePart part;
    std::size_t position;
    Bytes bytes;
};

// A full save of gold 12345 and hit points 300 and 65535 with every box ticked, in the order it
// is written: the Keys fill is the last item fill, so it is the one in the item list.
const std::vector<Part>& FullSave() {
    static const std::vector<Part> parts = [] {
        Bytes spells, keys;
        for (int id = 1; id <= 13; ++id) {
            spells.push_back(static_cast<std::uint8_t>(id));
        }
        for (const auto& [first, last] : {std::pair{1, 22}, {32, 46}, {51, 61}}) {
            for (int id = first; id <= last; ++id) {
                keys.insert(keys.end(), {static_cast<std::uint8_t>(id), 7});
            }
        }
        return std::vector<Part>{{SavePart::Gold, 3976, {0x39, 0x30, 0, 0}},
                                 {SavePart::SpellCount, 5349, {13}},
                                 {SavePart::SpellList, 5412, spells},
                                 {SavePart::ItemList, 5428, keys},
                                 {SavePart::LeftHitPoints, 5334, {0x2C, 0x01}},
                                 {SavePart::RightHitPoints, 5336, {0xFF, 0xFF}}};
    }();
    return parts;
}

EditorValues FullSaveValues() {
    EditorValues values{"12345", "300", "65535"};
    values.items.fill(true);
    values.spells = true;
    return values;
}

class FaultInjectionTest : public SaveStateTest {
protected:
    // The calls `run` makes when nothing is scripted.
    static std::vector<ScriptedFileSystem::Call> Recorded(
        const std::function<void(FileSystem&)>& run) {
        ScriptedFileSystem files;
        run(files);
        return files.Calls();
    }

    // Runs `run` and returns its failure, or nothing when it succeeded.
    static std::optional<StateError> Caught(const std::function<void(FileSystem&)>& run,
                                            FileSystem& files) {
        try {
            run(files);
        } catch (const StateError& error) {
            return error;
        }
        return std::nullopt;
    }

    void Load(FileSystem& files, EditorValues& values) const { ReadState(name, values, files); }
    void Save(FileSystem& files) const { WriteState(name, FullSaveValues(), {}, files); }

    // The file after the parts in `written` went in and no other.
    [[nodiscard]] Bytes With(const std::vector<SavePart>& written) const {
        Bytes expected = original;
        for (const Part& part : FullSave()) {
            if (std::find(written.begin(), written.end(), part.part) != written.end()) {
                std::copy(part.bytes.begin(), part.bytes.end(),
                          expected.begin() + static_cast<std::ptrdiff_t>(part.position - 1));
            }
        }
        return expected;
    }

    [[nodiscard]] static std::vector<SavePart> AllParts() {
        std::vector<SavePart> parts;
        for (const Part& part : FullSave()) {
            parts.push_back(part.part);
        }
        return parts;
    }
};

TEST_F(FaultInjectionTest, EveryFailingCallOfALoadIsReportedAndChangesNothing) {
    const auto calls = Recorded([&](FileSystem& files) {
        EditorValues values;
        Load(files, values);
    });
    ASSERT_EQ(calls.size(), 6u);  // look, open, stat, two reads, close
    for (std::size_t k = 1; k <= calls.size(); ++k) {
        SCOPED_TRACE("call " + std::to_string(k) + ", " + calls[k - 1].operation);
        const int error = kErrors[k % std::size(kErrors)];
        ScriptedFileSystem files(k, error);
        EditorValues values{"g", "l", "r"};
        const auto failure = Caught([&](FileSystem& fs) { Load(fs, values); }, files);
        ASSERT_TRUE(failure.has_value()) << "the load succeeded";
        EXPECT_EQ(failure->kind, ReportedAs(calls[k - 1].operation));
        EXPECT_EQ(failure->code.value(), error);
        EXPECT_EQ(failure->file, name);
        EXPECT_FALSE(failure->saving);
        EXPECT_EQ(values.gold, "g");
        EXPECT_EQ(values.hitPointsLeft, "l");
        EXPECT_EQ(values.hitPointsRight, "r");
        EXPECT_EQ(files.OpenDescriptors(), 0u);
    }
    EXPECT_EQ(ReadAll(path), original);
}

// The parts a failed save reports as written are in the file and the others are not; what went
// through a handle whose flush failed is not claimed as flushed, and a close that failed after a
// good flush has lost nothing.
TEST_F(FaultInjectionTest, EveryFailingCallOfASaveIsReportedWithWhatWasWritten) {
    const auto calls = Recorded([&](FileSystem& files) { Save(files); });
    ASSERT_GE(calls.size(), 21u);  // three handles: look, open, stat, writes, flush, stat, close
    for (std::size_t k = 1; k <= calls.size(); ++k) {
        const std::string& operation = calls[k - 1].operation;
        SCOPED_TRACE("call " + std::to_string(k) + ", " + operation);
        WriteAll(path, original);
        const int error = kErrors[k % std::size(kErrors)];
        ScriptedFileSystem files(k, error);
        const auto failure = Caught([&](FileSystem& fs) { Save(fs); }, files);
        ASSERT_TRUE(failure.has_value()) << "the save succeeded";
        EXPECT_EQ(failure->kind, ReportedAs(operation));
        EXPECT_EQ(failure->code.value(), error);
        EXPECT_EQ(failure->file, name);
        EXPECT_TRUE(failure->saving);
        EXPECT_EQ(files.OpenDescriptors(), 0u);

        std::vector<SavePart> plan = failure->written;
        plan.insert(plan.end(), failure->unwritten.begin(), failure->unwritten.end());
        EXPECT_EQ(plan, AllParts());
        EXPECT_EQ(ReadAll(path), With(failure->written));
        ASSERT_LE(failure->flushed, failure->written.size());
        if (operation == "flush") {
            EXPECT_LT(failure->flushed, failure->written.size());
        } else if (operation == "close") {
            EXPECT_EQ(failure->flushed, failure->written.size());
        }
    }
}

TEST_F(FaultInjectionTest, AFailedFirstFlushClaimsNothingFlushed) {
    ScriptedFileSystem recorded;
    Save(recorded);
    WriteAll(path, original);
    ScriptedFileSystem files(recorded.Numbers("flush").front(), EIO);
    const auto failure = Caught([&](FileSystem& fs) { Save(fs); }, files);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind, Failure::Flush);
    EXPECT_EQ(failure->written, (std::vector<SavePart>{SavePart::Gold, SavePart::SpellCount,
                                                       SavePart::SpellList, SavePart::ItemList}));
    EXPECT_EQ(failure->flushed, 0u);
    EXPECT_EQ(failure->unwritten,
              (std::vector<SavePart>{SavePart::LeftHitPoints, SavePart::RightHitPoints}));
}

TEST_F(FaultInjectionTest, AFailedCloseAfterAGoodFlushClaimsEveryWrittenPartFlushed) {
    ScriptedFileSystem recorded;
    Save(recorded);
    for (const std::size_t close : recorded.Numbers("close")) {
        WriteAll(path, original);
        ScriptedFileSystem files(close, EIO);
        const auto failure = Caught([&](FileSystem& fs) { Save(fs); }, files);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->kind, Failure::Close);
        EXPECT_FALSE(failure->written.empty());
        EXPECT_EQ(failure->flushed, failure->written.size()) << "close " << close;
    }
}

// A read or write may move fewer bytes than asked; the rest must follow from where it stopped.
TEST_F(FaultInjectionTest, ShortTransfersGiveTheSameValuesAndBytes) {
    EditorValues plain;
    ReadState(name, plain);
    for (const std::size_t most : {1u, 2u, 3u}) {
        SCOPED_TRACE(std::to_string(most) + " bytes a call");
        WriteAll(path, original);
        ScriptedFileSystem loading;
        loading.LimitEvery(most);
        EditorValues values;
        Load(loading, values);
        EXPECT_EQ(values.gold, plain.gold);
        EXPECT_EQ(values.hitPointsLeft, plain.hitPointsLeft);
        EXPECT_EQ(values.hitPointsRight, plain.hitPointsRight);
        EXPECT_GT(loading.Count("read"), 2u) << "the limit took no effect";

        WriteAll(path, original);
        ScriptedFileSystem saving;
        saving.LimitEvery(most);
        Save(saving);
        EXPECT_EQ(ReadAll(path), With(AllParts()));
        EXPECT_GT(saving.Count("write"), 6u) << "the limit took no effect";
    }
}

// A read or write that moves no byte means the file ended there: it is reported with the
// position of the first byte not moved.
TEST_F(FaultInjectionTest, ATransferThatMovesNothingEndsEarlyAtItsPosition) {
    struct Case {
        bool save;
        std::optional<std::size_t> every;  // each read or write moves at most this many
        std::size_t nothingAt;             // the n-th read or write moves nothing
        Position position;
        std::size_t written;  // parts written before
    };
    const Case cases[] = {
        {false, {}, 1, 3976, 0}, {false, {}, 2, 5334, 0}, {false, 3, 2, 3979, 0},
        {false, 3, 3, 5334, 0},  {false, 2, 4, 5336, 0},  {true, {}, 1, 3976, 0},
        {true, {}, 2, 5349, 1},  {true, {}, 3, 5412, 2},  {true, {}, 4, 5428, 3},
        {true, {}, 5, 5334, 4},  {true, {}, 6, 5336, 5},  {true, 3, 2, 3979, 0},
        {true, 3, 5, 5415, 2},   {true, 1, 4, 3979, 0},   {true, 2, 11, 5428, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.save ? "save" : "load") + ", transfer " +
                     std::to_string(c.nothingAt));
        WriteAll(path, original);
        ScriptedFileSystem recorded;
        if (c.every) {
            recorded.LimitEvery(*c.every);
        }
        EditorValues values;
        c.save ? Save(recorded) : Load(recorded, values);
        const auto transfers = recorded.Numbers(c.save ? "write" : "read");
        ASSERT_GE(transfers.size(), c.nothingAt);

        WriteAll(path, original);
        ScriptedFileSystem files;
        if (c.every) {
            files.LimitEvery(*c.every);
        }
        files.LimitAt(transfers[c.nothingAt - 1], 0);
        const auto failure =
            Caught([&](FileSystem& fs) { c.save ? Save(fs) : Load(fs, values); }, files);
        ASSERT_TRUE(failure.has_value()) << "succeeded";
        EXPECT_EQ(failure->kind, Failure::EndedEarly);
        EXPECT_EQ(failure->position, c.position);
        EXPECT_EQ(failure->written.size(), c.written);
        EXPECT_EQ(files.OpenDescriptors(), 0u);
    }
}

TEST_F(FaultInjectionTest, InterruptedReadsAndWritesAreRetried) {
    for (const bool save : {false, true}) {
        EditorValues values;
        const auto calls =
            Recorded([&](FileSystem& files) { save ? Save(files) : Load(files, values); });
        for (std::size_t k = 1; k <= calls.size(); ++k) {
            if (calls[k - 1].operation != (save ? "write" : "read")) {
                continue;
            }
            SCOPED_TRACE("call " + std::to_string(k));
            WriteAll(path, original);
            ScriptedFileSystem files(k, EINTR);
            EditorValues loaded;
            EXPECT_NO_THROW(save ? Save(files) : Load(files, loaded));
            if (save) {
                EXPECT_EQ(ReadAll(path), With(AllParts()));
            } else {
                EXPECT_EQ(loaded.gold, values.gold);
                EXPECT_EQ(loaded.hitPointsRight, values.hitPointsRight);
            }
        }
    }
}

}  // namespace
}  // namespace Process::testing
