// Drives each system call of a load and of a full save through the scripted seam: every call
// failing in turn (the looks, their fstat, the opens through them and the closes of both kinds
// included), reads and writes that move a few bytes at a time, some and then fail, none at all,
// or are interrupted. A failure is always reported, never taken as success, and its facts match
// what is in the file, to the byte.

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reported_failure.h"
#include "save_state_fixture.h"
#include "scripted_file_system.h"
#include "state/files/process.h"
#include "state/format/state_error.h"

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

    void Load(FileSystem& files, EditorValues& values) const {
        static_cast<void>(ReadState(name, values, files));
    }
    // Saves the full edit and returns the save's warning.
    [[nodiscard]] std::optional<StateFailure> Save(FileSystem& files) const {
        return SaveState(name, FullSaveValues(), {}, files).warning;
    }
    // Save() for a caller that looks only at the file and the failure.
    void SaveOnly(FileSystem& files) const { static_cast<void>(Save(files)); }

    // The file after the parts in `written` went in and no other, and the first bytes of
    // `partly`'s part.
    [[nodiscard]] Bytes With(const std::vector<SavePart>& written,
                             const std::optional<PartlyWritten>& partly = std::nullopt) const {
        Bytes expected = original;
        for (const Part& part : FullSave()) {
            const bool whole =
                std::find(written.begin(), written.end(), part.part) != written.end();
            const std::size_t count =
                whole ? part.bytes.size()
                      : (partly && partly->part == part.part ? partly->bytes : 0);
            std::copy_n(part.bytes.begin(), count,
                        expected.begin() + static_cast<std::ptrdiff_t>(part.position - 1));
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

// A failing close of the handle's descriptor is reported, since a load has nothing to lose by
// saying so; the look descriptor is closed after the values are read, and its close failing
// loses nothing.
TEST_F(FaultInjectionTest, EveryFailingCallOfALoadIsReportedAndChangesNothing) {
    EditorValues plain;
    const auto calls = Recorded([&](FileSystem& files) { Load(files, plain); });
    ASSERT_EQ(calls.size(), 7u);  // look, fstat, open, two reads, close, close of the look
    for (std::size_t k = 1; k <= calls.size(); ++k) {
        const std::string operation = calls[k - 1].Name();
        SCOPED_TRACE("call " + std::to_string(k) + ", " + operation);
        const int error = kErrors[k % std::size(kErrors)];
        ScriptedFileSystem files(k, error);
        EditorValues values{"g", "l", "r"};
        const auto failure = Caught([&](FileSystem& fs) { Load(fs, values); }, files);
        EXPECT_EQ(files.OpenDescriptors(), 0u);
        if (operation == "close(look)") {
            EXPECT_FALSE(failure.has_value()) << failure->what();
            EXPECT_EQ(values.gold, plain.gold);
            EXPECT_EQ(values.hitPointsLeft, plain.hitPointsLeft);
            EXPECT_EQ(values.hitPointsRight, plain.hitPointsRight);
            continue;
        }
        ASSERT_TRUE(failure.has_value()) << "the load succeeded";
        EXPECT_EQ(failure->kind, ReportedAs(operation));
        EXPECT_EQ(failure->code.value(), error);
        EXPECT_EQ(failure->file, name);
        EXPECT_FALSE(failure->saving);
        EXPECT_FALSE(failure->forWriting) << "a load opens for reading only";
        EXPECT_EQ(values.gold, "g");
        EXPECT_EQ(values.hitPointsLeft, "l");
        EXPECT_EQ(values.hitPointsRight, "r");
    }
    EXPECT_EQ(ReadAll(path), original);
}

// The parts a failed save reports as written are in the file and the others are not; what went
// through a handle whose flush failed is not claimed as flushed. A close that fails after its
// handle was flushed has lost nothing: the save goes on, and its warning says so. A look
// descriptor's close failing loses nothing either, and is not worth a word.
TEST_F(FaultInjectionTest, EveryFailingCallOfASaveIsReportedWithWhatWasWritten) {
    const auto calls = Recorded([&](FileSystem& files) { SaveOnly(files); });
    // Three handles of look, fstat, open, reads and writes, fsync, fstat and close, the last
    // reading every part back before its close; the later two close their looks at once, the
    // first at the save's end; then a look, fstat and close of the name.
    ASSERT_EQ(calls.size(), 42u);
    for (std::size_t k = 1; k <= calls.size(); ++k) {
        const std::string operation = calls[k - 1].Name();
        SCOPED_TRACE("call " + std::to_string(k) + ", " + operation);
        WriteAll(path, original);
        const int error = kErrors[k % std::size(kErrors)];
        ScriptedFileSystem files(k, error);
        std::optional<StateFailure> warning;
        const auto failure = Caught([&](FileSystem& fs) { warning = Save(fs); }, files);
        EXPECT_EQ(files.OpenDescriptors(), 0u);
        if (operation == "close" || operation == "close(look)") {
            ASSERT_FALSE(failure.has_value()) << failure->what();
            EXPECT_EQ(ReadAll(path), With(AllParts()));
            EXPECT_EQ(files.Count("flush"), 3u);
            ASSERT_EQ(warning.has_value(), operation == "close");
            if (warning) {
                EXPECT_EQ(warning->kind, Failure::Close);
                EXPECT_EQ(warning->code.value(), error);
                EXPECT_EQ(warning->file, name);
                EXPECT_TRUE(warning->saving);
                EXPECT_EQ(warning->written, AllParts());
                EXPECT_EQ(warning->flushed, AllParts().size());
                EXPECT_TRUE(warning->unwritten.empty());
                EXPECT_FALSE(warning->partly.has_value());
            }
            continue;
        }
        ASSERT_TRUE(failure.has_value()) << "the save succeeded";
        EXPECT_EQ(failure->kind, ReportedAs(operation));
        EXPECT_EQ(failure->code.value(), error);
        EXPECT_EQ(failure->file, name);
        EXPECT_TRUE(failure->saving);
        EXPECT_EQ(failure->forWriting, operation == "open") << "only the opens are for writing";
        EXPECT_FALSE(failure->partly.has_value()) << "a write that failed at once moved bytes";

        std::vector<SavePart> plan = failure->written;
        plan.insert(plan.end(), failure->unwritten.begin(), failure->unwritten.end());
        EXPECT_EQ(plan, AllParts());
        EXPECT_EQ(ReadAll(path), With(failure->written));
        ASSERT_LE(failure->flushed, failure->written.size());
        if (operation == "flush") {
            EXPECT_LT(failure->flushed, failure->written.size());
        }
    }
}

TEST_F(FaultInjectionTest, AFailedFirstFlushClaimsNothingFlushed) {
    ScriptedFileSystem recorded;
    SaveOnly(recorded);
    WriteAll(path, original);
    ScriptedFileSystem files(recorded.Numbers("flush").front(), EIO);
    const auto failure = Caught([&](FileSystem& fs) { SaveOnly(fs); }, files);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind, Failure::Flush);
    EXPECT_EQ(failure->written, (std::vector<SavePart>{SavePart::Gold, SavePart::SpellCount,
                                                       SavePart::SpellList, SavePart::ItemList}));
    EXPECT_EQ(failure->flushed, 0u);
    EXPECT_EQ(failure->unwritten,
              (std::vector<SavePart>{SavePart::LeftHitPoints, SavePart::RightHitPoints}));
    EXPECT_EQ(ReadAll(path), With(failure->written));
}

// Each handle's close comes after its flush and its size check: one that fails has lost nothing,
// so the later handles still write their parts and the save ends with a warning, not a failure.
TEST_F(FaultInjectionTest, AFailedCloseAfterAGoodFlushIsAWarningAndTheSaveGoesOn) {
    ScriptedFileSystem recorded;
    SaveOnly(recorded);
    const auto closes = recorded.Numbers("close");
    ASSERT_EQ(closes.size(), 3u);
    for (const std::size_t close : closes) {
        SCOPED_TRACE("call " + std::to_string(close));
        WriteAll(path, original);
        ScriptedFileSystem files(close, EIO);
        std::optional<StateFailure> warning;
        {
            const SavedState saved = SaveState(name, FullSaveValues(), {}, files);
            warning = saved.warning;
            EXPECT_EQ(files.OpenDescriptors(), 1u) << "the file saved is held while it lives";
        }
        EXPECT_EQ(files.OpenDescriptors(), 0u);
        ASSERT_TRUE(warning.has_value());
        EXPECT_EQ(warning->kind, Failure::Close);
        EXPECT_EQ(warning->code, std::errc::io_error);
        EXPECT_EQ(warning->written, AllParts());
        EXPECT_EQ(warning->flushed, AllParts().size());
        EXPECT_EQ(files.Count("flush"), 3u);
        EXPECT_EQ(files.Count("write"), 6u);
        EXPECT_EQ(ReadAll(path), With(AllParts()));
    }
}

// A write that moved part of its bytes and then failed is reported with exactly how many went in;
// that part is neither written nor unwritten.
TEST_F(FaultInjectionTest, AWriteThatMovesSomeBytesThenFailsIsPartlyWritten) {
    struct Case {
        std::size_t part;  // index in the full save's order
        std::size_t moved;
        int error;
    };
    const Case cases[] = {
        {0, 2, EFBIG}, {0, 3, ENOSPC}, {2, 1, EIO}, {3, 48, EFBIG}, {3, 95, EDQUOT}, {5, 1, EFBIG},
    };
    ScriptedFileSystem recorded;
    SaveOnly(recorded);
    const auto writes = recorded.Numbers("write");
    const auto parts = AllParts();
    for (const Case& c : cases) {
        const SavePart part = parts.at(c.part);
        SCOPED_TRACE(::testing::Message() << "part " << c.part << ", " << c.moved << " bytes");
        WriteAll(path, original);
        ScriptedFileSystem files;
        const std::size_t write = writes.at(c.part);
        files.LimitAt(write, c.moved).FailAt(write + 1, c.error);  // the retry of the rest
        const auto failure = Caught([&](FileSystem& fs) { SaveOnly(fs); }, files);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->kind, Failure::Write);
        EXPECT_EQ(failure->code.value(), c.error);
        ASSERT_TRUE(failure->partly.has_value());
        EXPECT_EQ(failure->partly->part, part);
        EXPECT_EQ(failure->partly->bytes, c.moved);
        const auto at = parts.begin() + static_cast<std::ptrdiff_t>(c.part);
        EXPECT_EQ(failure->written, std::vector<SavePart>(parts.begin(), at));
        EXPECT_EQ(failure->unwritten, std::vector<SavePart>(at + 1, parts.end()));
        EXPECT_EQ(failure->flushed, c.part < 4 ? 0u : c.part);
        EXPECT_TRUE(failure->ChangedTheFile());
        EXPECT_EQ(files.OpenDescriptors(), 0u);
        EXPECT_EQ(ReadAll(path), With(failure->written, failure->partly));
    }
}

// A read or write may move fewer bytes than asked; the rest must follow from where it stopped.
TEST_F(FaultInjectionTest, ShortTransfersGiveTheSameValuesAndBytes) {
    EditorValues plain;
    static_cast<void>(ReadState(name, plain));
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
        EXPECT_FALSE(Save(saving).has_value());
        EXPECT_EQ(ReadAll(path), With(AllParts()));
        EXPECT_GT(saving.Count("write"), 6u) << "the limit took no effect";
    }
}

// A read or write that moves no byte means the file ended there: it is reported with the
// position of the first byte not moved, and a write that had moved some of its part's bytes
// says how many.
TEST_F(FaultInjectionTest, ATransferThatMovesNothingEndsEarlyAtItsPosition) {
    struct Case {
        bool save;
        std::optional<std::size_t> every;  // each read or write moves at most this many
        std::size_t nothingAt;             // the n-th read or write moves nothing
        Position position;
        std::size_t written;  // parts written before
        std::size_t partly;   // bytes of the next part that went in
    };
    const Case cases[] = {
        {false, {}, 1, 3976, 0, 0}, {false, {}, 2, 3976, 0, 0}, {false, 3, 2, 3979, 0, 0},
        {false, 3, 3, 3982, 0, 0},  {false, 2, 4, 3982, 0, 0},  {true, {}, 1, 3976, 0, 0},
        {true, {}, 2, 5349, 1, 0},  {true, {}, 3, 5412, 2, 0},  {true, {}, 4, 5428, 3, 0},
        {true, {}, 5, 5334, 4, 0},  {true, {}, 6, 5336, 5, 0},  {true, 3, 2, 3979, 0, 3},
        {true, 3, 5, 5415, 2, 3},   {true, 1, 4, 3979, 0, 3},   {true, 2, 11, 5428, 3, 0},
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
        c.save ? SaveOnly(recorded) : Load(recorded, values);
        const auto transfers = recorded.Numbers(c.save ? "write" : "read");
        ASSERT_GE(transfers.size(), c.nothingAt);

        WriteAll(path, original);
        ScriptedFileSystem files;
        if (c.every) {
            files.LimitEvery(*c.every);
        }
        files.LimitAt(transfers[c.nothingAt - 1], 0);
        const auto failure =
            Caught([&](FileSystem& fs) { c.save ? SaveOnly(fs) : Load(fs, values); }, files);
        ASSERT_TRUE(failure.has_value()) << "succeeded";
        EXPECT_EQ(failure->kind, Failure::EndedEarly);
        EXPECT_EQ(failure->position, c.position);
        EXPECT_EQ(failure->written.size(), c.written);
        EXPECT_EQ(failure->partly.has_value() ? failure->partly->bytes : 0, c.partly);
        EXPECT_EQ(files.OpenDescriptors(), 0u);
        if (c.save) {
            EXPECT_EQ(ReadAll(path), With(failure->written, failure->partly));
        }
    }
}

TEST_F(FaultInjectionTest, InterruptedReadsAndWritesAreRetried) {
    for (const bool save : {false, true}) {
        EditorValues values;
        const auto calls =
            Recorded([&](FileSystem& files) { save ? SaveOnly(files) : Load(files, values); });
        for (std::size_t k = 1; k <= calls.size(); ++k) {
            if (calls[k - 1].operation != (save ? "write" : "read")) {
                continue;
            }
            SCOPED_TRACE("call " + std::to_string(k));
            WriteAll(path, original);
            ScriptedFileSystem files(k, EINTR);
            EditorValues loaded;
            EXPECT_NO_THROW(save ? SaveOnly(files) : Load(files, loaded));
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
