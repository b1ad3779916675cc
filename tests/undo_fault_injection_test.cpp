// An undo goes through the save's machinery: the same handles in the same order, each range read
// just before it is written, each handle flushed and checked. Every call of an undo failing in
// turn (looks, their fstat, the opens through them and the closes of both kinds included), moving
// nothing, some bytes and then failing, or a few bytes at a time, and another program changing a
// range while the undo runs: the report names exactly the parts put back, to the byte, and the
// file agrees.

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reported_failure.h"
#include "save_state_fixture.h"
#include "scripted_file_system.h"
#include "state/files/process.h"
#include "state/format/save_record.h"
#include "state/format/state_error.h"
#include "undo_save_fixture.h"

namespace Process::testing {
namespace {

constexpr int kErrors[] = {EIO, ENOSPC, EACCES, EDQUOT};

class UndoFaultInjectionTest : public UndoSaveTest {
protected:
    void SetUp() override {
        UndoSaveTest::SetUp();
        record = Save(FullSaveValues());
        static_cast<void>(Undo(record, undisturbed));
        WriteAll(path, saved);  // the same file again, as the save left it
    }

    // The file a failed undo must leave: `saved` with the parts it reports written put back, and
    // the first bytes of a part it reports partly put back.
    [[nodiscard]] Bytes PutBack(const StateFailure& failure) const {
        Bytes expected = WithRanges(saved, record, failure.written, true);
        for (const ReplacedRange& range : record.ranges) {
            if (failure.partly && failure.partly->part == range.part) {
                std::copy_n(range.before.begin(), failure.partly->bytes,
                            expected.begin() + (range.position - 1));
            }
        }
        return expected;
    }

    // Every part of the save is either written, partly written or unwritten, in the save's order.
    static void ExpectEveryPartAccountedFor(const StateFailure& failure) {
        std::vector<SavePart> parts = failure.written;
        if (failure.partly) {
            parts.push_back(failure.partly->part);
        }
        parts.insert(parts.end(), failure.unwritten.begin(), failure.unwritten.end());
        EXPECT_EQ(parts, kAllParts);
        EXPECT_LE(failure.flushed, failure.written.size());
    }

    SaveRecord record;
    ScriptedFileSystem undisturbed;  // the calls of an undo of `record` that nothing disturbs
};

// The main handle reads every range before it writes any, then each range again just before its
// write; a handle of its own for each hit-point word, as in the save, and while the last one is
// open one more look finds the file still at the name before it reads every range back. The first
// handle's look is held until the undo ends.
TEST_F(UndoFaultInjectionTest, StaysWithinItsCallBudget) {
    EXPECT_EQ(undisturbed.Trace(),
              "look stat open read 3975+4 read 5348+1 read 5411+13 read 5427+96 read 5333+2 "
              "read 5335+2 "
              "read 3975+4 write 3975+4 read 5348+1 write 5348+1 read 5411+13 write 5411+13 "
              "read 5427+96 write 5427+96 flush stat close "
              "look stat open read 5333+2 write 5333+2 flush stat close close(look) "
              "look stat open read 5335+2 write 5335+2 flush stat look stat close(look) "
              "read 3975+4 read 5348+1 read 5411+13 read 5427+96 read 5333+2 read 5335+2 "
              "close close(look) close(look)");
    EXPECT_EQ(undisturbed.Count("look"), 4u);
    EXPECT_EQ(undisturbed.Count("open"), 3u);
    EXPECT_EQ(undisturbed.Count("stat"), 7u);
    EXPECT_EQ(undisturbed.Count("read"), 18u);
    EXPECT_EQ(undisturbed.Count("write"), 6u);
    EXPECT_EQ(undisturbed.Count("flush"), 3u);
    EXPECT_EQ(undisturbed.Count("close"), 3u);
    EXPECT_EQ(undisturbed.Count("close(look)"), 4u);
    EXPECT_TRUE(undisturbed.EachHandleUsesItsOwnDescriptor());
    EXPECT_EQ(undisturbed.Calls().back().fd, undisturbed.Calls().front().fd);
    EXPECT_EQ(undisturbed.OpenDescriptors(), 0u);
    for (const auto& call : undisturbed.Calls()) {
        if (call.operation == "open") {
            EXPECT_EQ(call.flags & (O_CREAT | O_TRUNC | O_APPEND), 0);
        }
    }

    // Nothing ticked: gold and the two words.
    WriteAll(path, original);
    const SaveRecord small = Save(EditorValues{"1", "2", "3"});
    ScriptedFileSystem files;
    static_cast<void>(Undo(small, files));
    EXPECT_EQ(files.Trace(),
              "look stat open read 3975+4 read 5333+2 read 5335+2 read 3975+4 write 3975+4 "
              "flush stat close "
              "look stat open read 5333+2 write 5333+2 flush stat close close(look) "
              "look stat open read 5335+2 write 5335+2 flush stat look stat close(look) "
              "read 3975+4 read 5333+2 read 5335+2 close close(look) close(look)");
    EXPECT_TRUE(SameBytes(ReadAll(path), original));
}

// A failed flush does not claim the parts of its handle flushed; a failed close after a good
// flush has lost nothing, so the undo goes on and ends with a warning; a look's close failing
// loses nothing either. A failure before the first write puts nothing back.
TEST_F(UndoFaultInjectionTest, EveryFailingCallIsReportedWithThePartsPutBack) {
    const auto& calls = undisturbed.Calls();
    ASSERT_EQ(calls.size(), 48u);
    const std::size_t firstWrite = undisturbed.Numbers("write").front();
    for (std::size_t k = 1; k <= calls.size(); ++k) {
        const std::string operation = calls[k - 1].Name();
        SCOPED_TRACE("call " + std::to_string(k) + ", " + operation);
        WriteAll(path, saved);
        const int error = kErrors[k % std::size(kErrors)];
        ScriptedFileSystem files(k, error);
        if (operation == "close" || operation == "close(look)") {
            const UndoneState undone = Undo(record, files);
            EXPECT_EQ(undone.warning.has_value(), operation == "close");
            if (undone.warning) {
                EXPECT_EQ(undone.warning->kind, Failure::Close);
                EXPECT_EQ(undone.warning->code.value(), error);
                EXPECT_TRUE(undone.warning->undoing);
                EXPECT_EQ(undone.warning->written, kAllParts);
                EXPECT_EQ(undone.warning->flushed, kAllParts.size());
            }
            EXPECT_EQ(files.OpenDescriptors(), 0u);
            EXPECT_TRUE(SameBytes(ReadAll(path), original));
            continue;
        }
        const auto failure = FailedUndo(record, files);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->kind, ReportedAs(operation));
        EXPECT_EQ(failure->code.value(), error);
        EXPECT_EQ(failure->file, name);
        EXPECT_TRUE(failure->undoing);
        EXPECT_FALSE(failure->saving);
        EXPECT_EQ(files.OpenDescriptors(), 0u);
        ExpectEveryPartAccountedFor(*failure);
        EXPECT_TRUE(SameBytes(ReadAll(path), PutBack(*failure)));
        if (k <= firstWrite) {
            EXPECT_TRUE(failure->written.empty());
            EXPECT_EQ(files.Count("write"), k == firstWrite ? 1u : 0u);
        }
        EXPECT_FALSE(failure->partly.has_value()) << "a write that failed at once moved bytes";
        if (operation == "flush") {
            EXPECT_LT(failure->flushed, failure->written.size());
        }
    }
}

// A write of an undo that moved part of a range back and then failed says how many bytes of it
// went back, and the file holds exactly those.
TEST_F(UndoFaultInjectionTest, AWriteThatMovesSomeBytesThenFailsIsPartlyPutBack) {
    struct Case {
        std::size_t part;  // index in the save's order
        std::size_t moved;
        int error;
    };
    const Case cases[] = {{0, 2, EFBIG}, {2, 12, EIO}, {3, 48, EFBIG}, {4, 1, ENOSPC}};
    const auto writes = undisturbed.Numbers("write");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "part " << c.part << ", " << c.moved << " bytes");
        WriteAll(path, saved);
        ScriptedFileSystem files;
        const std::size_t write = writes.at(c.part);
        files.LimitAt(write, c.moved).FailAt(write + 1, c.error);
        const auto failure = FailedUndo(record, files);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->kind, Failure::Write);
        EXPECT_EQ(failure->code.value(), c.error);
        EXPECT_TRUE(failure->undoing);
        ASSERT_TRUE(failure->partly.has_value());
        EXPECT_EQ(failure->partly->part, kAllParts.at(c.part));
        EXPECT_EQ(failure->partly->bytes, c.moved);
        EXPECT_EQ(failure->written.size(), c.part);
        EXPECT_EQ(failure->flushed, c.part < 4 ? 0u : c.part);
        ExpectEveryPartAccountedFor(*failure);
        EXPECT_EQ(files.OpenDescriptors(), 0u);
        EXPECT_TRUE(SameBytes(ReadAll(path), PutBack(*failure)));
        EXPECT_FALSE(SameBytes(ReadAll(path), WithRanges(saved, record, failure->written, true)))
            << "the bytes moved did not reach the file";
    }
}

// A read or write that moves no byte ends the undo there, at the first position not moved.
TEST_F(UndoFaultInjectionTest, ATransferThatMovesNothingEndsEarlyAtItsPosition) {
    const auto& calls = undisturbed.Calls();
    for (std::size_t k = 1; k <= calls.size(); ++k) {
        const auto& call = calls[k - 1];
        if (call.operation != "read" && call.operation != "write") {
            continue;
        }
        SCOPED_TRACE("call " + std::to_string(k) + ", " + call.operation);
        WriteAll(path, saved);
        ScriptedFileSystem files;
        files.LimitAt(k, 0);
        const auto failure = FailedUndo(record, files);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->kind, Failure::EndedEarly);
        EXPECT_EQ(failure->position, static_cast<Position>(call.offset + 1));
        EXPECT_EQ(files.OpenDescriptors(), 0u);
        ExpectEveryPartAccountedFor(*failure);
        EXPECT_TRUE(SameBytes(ReadAll(path), PutBack(*failure)));
        // The parts before this one's own read went in; a write that moved nothing is not one.
        std::size_t before = 0;
        for (std::size_t i = 1; i < k; ++i) {
            before += calls[i - 1].operation == "write" ? 1 : 0;
        }
        EXPECT_EQ(failure->written.size(), before);
    }
}

TEST_F(UndoFaultInjectionTest, ShortTransfersPutBackTheSameBytes) {
    for (const std::size_t most : {1u, 2u, 3u}) {
        SCOPED_TRACE(std::to_string(most) + " bytes a call");
        WriteAll(path, saved);
        ScriptedFileSystem files;
        files.LimitEvery(most);
        static_cast<void>(Undo(record, files));
        EXPECT_TRUE(SameBytes(ReadAll(path), original));
        EXPECT_GT(files.Count("write"), 6u) << "the limit took no effect";
    }
}

// Another program writes a range after the undo checked them all, just before that range's own
// read: the undo stops there, having put back only the parts before it.
TEST_F(UndoFaultInjectionTest, ARangeChangedDuringTheUndoStopsItThere) {
    const auto reads = undisturbed.Numbers("read");
    // Six to check them all, one before each write, then six to read them back.
    ASSERT_EQ(reads.size(), 18u);
    for (std::size_t part = 0; part < kAllParts.size(); ++part) {
        const ReplacedRange& range = record.ranges.at(part);
        SCOPED_TRACE(::testing::Message() << "part " << part + 1);
        WriteAll(path, saved);
        Bytes changed = saved;
        changed.at(range.position - 1) = static_cast<std::uint8_t>(~range.after.front());
        ScriptedFileSystem files;
        files.Before(reads.at(6 + part), [&] {
            Bytes now = ReadAll(path);
            now.at(range.position - 1) = changed.at(range.position - 1);
            WriteAll(path, now);
        });
        const auto failure = FailedUndo(record, files);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->kind, Failure::ChangedSinceSave);
        EXPECT_EQ(failure->part, range.part);
        EXPECT_EQ(failure->position, range.position);
        EXPECT_EQ(failure->written,
                  std::vector<SavePart>(kAllParts.begin(),
                                        kAllParts.begin() + static_cast<std::ptrdiff_t>(part)));
        // Parts through the main handle are flushed only when it is finished.
        EXPECT_EQ(failure->flushed, part < 4 ? 0u : part);
        EXPECT_TRUE(failure->overwritten.empty()) << "the parts put back are still there";
        EXPECT_EQ(files.OpenDescriptors(), 0u);
        EXPECT_TRUE(SameBytes(ReadAll(path), WithRanges(changed, record, failure->written, true)));
    }
}

}  // namespace
}  // namespace Process::testing
