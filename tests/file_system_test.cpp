// The contract every FileSystem keeps, run against the real system calls and against the
// scripted one the other tests use, so that what those tests show holds for the real thing.

#include "state/files/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "scripted_file_system.h"
#include "system_features.h"

namespace Process::testing {
namespace {

// One parameter of the contract suite: a label for test names and a factory that each test calls
// once to get its FileSystem.
struct Implementation {
    const char* label;
    std::function<std::shared_ptr<FileSystem>()> make;
};

// Found by gtest through argument-dependent lookup, so failure messages show the label instead of
// the struct's bytes.
void PrintTo(const Implementation& implementation, std::ostream* out) {
    *out << implementation.label;
}

// Each TEST_P below runs once per Implementation, so both file systems must pass the same
// expectations.
class FileSystemContractTest : public SaveStateTest,
                               public ::testing::WithParamInterface<Implementation> {
protected:
    // A look at `fileName` that the test must get, and its status.
    [[nodiscard]] static int Looked(FileSystem& files, const char* fileName,
                                    FileSystem::Status& status) {
        // Uses EXPECT rather than ASSERT because ASSERT cannot return a value. Callers ASSERT on
        // the returned descriptor themselves.
        const int fd = files.Look(fileName);
        EXPECT_GE(fd, 0) << fileName;
        // The stat is tried only on a good descriptor. A failed look compares -1 with 0, which
        // records a second failure without passing a bad descriptor to Stat.
        EXPECT_EQ(fd >= 0 ? files.Stat(fd, status) : -1, 0) << fileName;
        return fd;
    }
};

// A positioned write inside the file leaves its size alone. Writing 3 bytes at offset 100 of a
// kShortestSaveState-byte file still leaves kShortestSaveState bytes.
TEST_P(FileSystemContractTest, ReadsAndWritesAtOffsetsWithoutMovingTheEnd) {
    const auto files = GetParam().make();
    FileSystem::Status looked;
    const int look = Looked(*files, name.c_str(), looked);
    ASSERT_GE(look, 0);
    const int fd = files->Reopen(look, O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    FileSystem::Status status;
    ASSERT_EQ(files->Stat(fd, status), 0);
    EXPECT_TRUE(status.regular);
    EXPECT_FALSE(status.folder);
    EXPECT_EQ(status.stamp.size, kShortestSaveState);

    const std::uint8_t written[3] = {0xAB, 0xCD, 0xEF};
    EXPECT_EQ(files->WriteAt(fd, written, sizeof written, 100), 3);
    std::uint8_t read[3] = {};
    EXPECT_EQ(files->ReadAt(fd, read, sizeof read, 100), 3);
    EXPECT_EQ(Bytes(read, read + 3), Bytes(written, written + 3));
    // Reading exactly at the end returns 0, not -1: end of file is not an error.
    EXPECT_EQ(files->ReadAt(fd, read, sizeof read, kShortestSaveState), 0) << "read past the end";
    EXPECT_EQ(files->Flush(fd), 0);
    // The opened descriptor is closed before its look, the order the handle check further down
    // accepts.
    EXPECT_EQ(files->Close(fd), 0);
    EXPECT_EQ(files->Close(look), 0);
    EXPECT_EQ(ReadAll(path).size(), kShortestSaveState);
}

// A look and a stat of what it returned describe what the name stands for, through symbolic
// links; the descriptor opened through the look stands for the same file.
TEST_P(FileSystemContractTest, LooksAtWhatANameStandsFor) {
    const auto files = GetParam().make();
    const auto link = folder / "link.zst";
    // The link sits in the same folder and points at the save state, so a look through it must
    // land on the same file.
    std::filesystem::create_symlink(path, link);
    FileSystem::Status byName, byLink, folderStatus, opened;
    const int look = Looked(*files, name.c_str(), byName);
    const int linkLook = Looked(*files, link.c_str(), byLink);
    const int folderLook = Looked(*files, folder.c_str(), folderStatus);
    EXPECT_TRUE(byName.regular);
    EXPECT_FALSE(byName.folder);
    EXPECT_EQ(byName.stamp.size, kShortestSaveState);
    EXPECT_TRUE(byLink.regular);
    // Equal stamps show that the look follows the link instead of describing the link itself.
    EXPECT_EQ(byLink.stamp, byName.stamp);
    EXPECT_FALSE(folderStatus.regular);
    EXPECT_TRUE(folderStatus.folder);
    // A different inode for the folder shows that stamps tell distinct files apart.
    EXPECT_NE(folderStatus.stamp.inode, byName.stamp.inode);

    const int fd = files->Reopen(look, O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(files->Stat(fd, opened), 0);
    EXPECT_EQ(opened.stamp, byName.stamp);
    for (const int open : {fd, look, linkLook, folderLook}) {
        EXPECT_EQ(files->Close(open), 0);
    }

    // errno is cleared first so that ENOENT must come from this Look, not from an earlier call.
    errno = 0;
    EXPECT_EQ(files->Look((folder / "missing").c_str()), -1);
    EXPECT_EQ(errno, ENOENT);
}

// What a look found is what the reopen opens, even when the name leads elsewhere by then.
TEST_P(FileSystemContractTest, ReopensTheFileLookedAtWhateverTheNameLeadsToNow) {
    SKIP_WITHOUT(HasHardLinks);
    const auto files = GetParam().make();
    const auto kept = folder / "kept.zst";
    const auto other = folder / "other.zst";
    // The hard link keeps the looked-at inode reachable after the rename takes its name, so the
    // write through it can still be read back.
    std::filesystem::create_hard_link(path, kept);
    // The other file has the same size as the original, so only its inode and contents set it
    // apart.
    const Bytes otherBytes = SeededBytes(original.size(), 7);
    WriteAll(other, otherBytes);
    FileSystem::Status looked;
    const int look = Looked(*files, name.c_str(), looked);
    ASSERT_GE(look, 0);
    // After the look, the name is replaced, so it now names a different inode from the one looked
    // at.
    std::filesystem::rename(other, path);

    const int fd = files->Reopen(look, O_RDWR);
    ASSERT_GE(fd, 0);
    FileSystem::Status opened;
    ASSERT_EQ(files->Stat(fd, opened), 0);
    EXPECT_EQ(opened.stamp.inode, looked.stamp.inode);
    const std::uint8_t byte = 0x5A;
    EXPECT_EQ(files->WriteAt(fd, &byte, 1, 0), 1);
    EXPECT_EQ(files->Close(fd), 0);
    EXPECT_EQ(files->Close(look), 0);
    // The byte reached the inode that was looked at, and the file now under the name is untouched.
    EXPECT_EQ(ReadAll(kept).front(), 0x5A);
    EXPECT_EQ(ReadAll(path), otherBytes);
}

// A look only names a file: nothing is read or written through it, and a FIFO with no writer
// does not make it wait.
TEST_P(FileSystemContractTest, ALookCanNeitherReadNorWrite) {
    SKIP_WITHOUT(HasLookOnlyDescriptors);
    const auto files = GetParam().make();
    const auto fifo = folder / "pipe.zst";
    // Opening a FIFO with no writer for reading blocks, so a look that opened it that way would
    // hang this test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& looked : {path, fifo}) {
        SCOPED_TRACE(looked.filename().string());
        FileSystem::Status status;
        const int look = Looked(*files, looked.c_str(), status);
        ASSERT_GE(look, 0);
        std::uint8_t byte = 1;
        errno = 0;
        EXPECT_EQ(files->ReadAt(look, &byte, 1, 0), -1);
        EXPECT_EQ(errno, EBADF);
        errno = 0;
        EXPECT_EQ(files->WriteAt(look, &byte, 1, 0), -1);
        EXPECT_EQ(errno, EBADF);
        EXPECT_EQ(files->Close(look), 0);
    }
    // The bytes are unchanged, so the refused write through the look really wrote nothing.
    EXPECT_EQ(ReadAll(path), original);
}

TEST_P(FileSystemContractTest, ReportsFailuresInErrno) {
    const auto files = GetParam().make();
    const auto missing = folder / "missing";
    errno = 0;
    EXPECT_EQ(files->Look(missing.c_str()), -1);
    EXPECT_EQ(errno, ENOENT);
    // A failed look must not create the name.
    EXPECT_FALSE(std::filesystem::exists(missing));

    FileSystem::Status status;
    const int look = Looked(*files, name.c_str(), status);
    ASSERT_GE(look, 0);
    const int fd = files->Reopen(look, O_RDONLY);
    ASSERT_GE(fd, 0);
    const std::uint8_t byte = 1;
    errno = 0;
    // A descriptor reopened with O_RDONLY refuses writes with EBADF and leaves the file as it was.
    EXPECT_EQ(files->WriteAt(fd, &byte, 1, 0), -1) << "wrote through a read-only handle";
    EXPECT_EQ(errno, EBADF);
    EXPECT_EQ(files->Close(fd), 0);
    EXPECT_EQ(files->Close(look), 0);
    errno = 0;
    // Once the look is closed, reopening through its number fails with ENOENT in both
    // implementations and yields no descriptor.
    EXPECT_EQ(files->Reopen(look, O_RDONLY), -1) << "reopened through a closed look";
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(ReadAll(path), original);
}

// The label doubles as the test-name suffix, so it must be a valid gtest name.
INSTANTIATE_TEST_SUITE_P(
    Implementations, FileSystemContractTest,
    ::testing::Values(Implementation{"System",
                                     [] {
                                         // The real calls live for the whole process; nothing to
                                         // delete.
                                         return std::shared_ptr<FileSystem>(&SystemFileSystem(),
                                                                            [](auto*) {});
                                     }},
                      Implementation{"Scripted",
                                     [] { return std::make_shared<ScriptedFileSystem>(); }}),
    [](const auto& info) { return std::string(info.param.label); });

// The other tests lean on the script doing what it says: a short count that moved every byte
// anyway would let a broken retry loop pass.
class ScriptedFileSystemTest : public SaveStateTest {};

TEST_F(ScriptedFileSystemTest, FailsTheChosenCallWithoutReachingTheSystem) {
    // Call 1 is made to fail with EACCES. OpenDescriptors staying 0 shows that the failing call
    // opened nothing.
    ScriptedFileSystem files(1, EACCES);
    errno = 0;
    EXPECT_EQ(files.Look(name.c_str()), -1);
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(files.OpenDescriptors(), 0u);
    const int fd = files.Look(name.c_str());
    EXPECT_GE(fd, 0) << "only the chosen call fails";
    EXPECT_EQ(files.OpenDescriptors(), 1u);
    EXPECT_EQ(files.Close(fd), 0);
    EXPECT_EQ(files.OpenDescriptors(), 0u);
}

TEST_F(ScriptedFileSystemTest, MovesNoMoreBytesThanItsLimit) {
    ScriptedFileSystem files;
    // Calls are numbered from 1, counting the look and the reopen. Every call may move at most 3
    // bytes, call 4 none and call 5 at most 5, so a call's own limit replaces the general one.
    files.LimitEvery(3).LimitAt(4, 0).LimitAt(5, 5);
    const int look = files.Look(name.c_str());  // call 1
    ASSERT_GE(look, 0);
    const int fd = files.Reopen(look, O_RDWR);  // call 2
    ASSERT_GE(fd, 0);
    const std::uint8_t written[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(files.WriteAt(fd, written, sizeof written, 0), 3);  // call 3: every call's limit
    EXPECT_EQ(files.WriteAt(fd, written, sizeof written, 0), 0);  // call 4: none
    // Peek shows bytes 1 to 3 written and bytes 4 to 8 still the original. A short count must
    // leave the rest unwritten.
    EXPECT_EQ(Peek(1, 8),
              (Bytes{1, 2, 3, original[3], original[4], original[5], original[6], original[7]}));
    std::uint8_t read[8] = {};
    EXPECT_EQ(files.ReadAt(fd, read, sizeof read, 0), 5);  // call 5: its own limit
    // The limit caps the count and never raises it: 2 asked under a limit of 3 gives 2.
    EXPECT_EQ(files.ReadAt(fd, read, 2, 0), 2);            // call 6: fewer than the limit asked
    EXPECT_EQ(files.Close(fd), 0);
    EXPECT_EQ(files.Close(look), 0);
}

TEST_F(ScriptedFileSystemTest, RunsAnActionJustBeforeItsCall) {
    ScriptedFileSystem files;
    // Call 3 is the second Stat: the look is 1 and the first Stat is 2. The file is cut to 10
    // bytes between the two stats.
    files.Before(3, [&] { std::filesystem::resize_file(path, 10); });
    const int look = files.Look(name.c_str());
    ASSERT_GE(look, 0);
    FileSystem::Status before, after;
    ASSERT_EQ(files.Stat(look, before), 0);
    ASSERT_EQ(files.Stat(look, after), 0);
    EXPECT_EQ(before.stamp.size, kShortestSaveState);
    EXPECT_EQ(after.stamp.size, 10u);
    EXPECT_EQ(files.Close(look), 0);
}

// Each descriptor's kind is found by the real calls, and a close says whether it ended a look.
TEST_F(ScriptedFileSystemTest, RecordsWhatEachDescriptorStandsFor) {
    ScriptedFileSystem files;
    const int folderLook = files.Look(folder.c_str());
    const int look = files.Look(name.c_str());
    const int fd = files.Reopen(look, O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(files.Close(fd), 0);
    EXPECT_EQ(files.Close(look), 0);
    EXPECT_EQ(files.Close(folderLook), 0);
    // The six calls are two looks, the reopen and three closes. Each entry records the kind of
    // file and whether the descriptor was look-only.
    const auto& calls = files.Calls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].type, S_IFDIR);
    // Where the system has no look-only descriptors, a look is recorded as an ordinary open.
    EXPECT_EQ(calls[0].pathOnly, HasLookOnlyDescriptors());
    EXPECT_EQ(calls[1].type, S_IFREG);
    EXPECT_EQ(calls[1].pathOnly, HasLookOnlyDescriptors());
    EXPECT_EQ(calls[2].type, S_IFREG);
    EXPECT_FALSE(calls[2].pathOnly);
    // The reopen records the look it went through.
    EXPECT_EQ(calls[2].via, look);
    EXPECT_EQ(files.Trace(), "look look open close close(look) close(look)");
    // Count matches names exactly, so the two close(look) entries are not counted as close.
    EXPECT_EQ(files.Count("close"), 1u);
    // Call numbers are 1-based: the closes of the looks are the fifth and sixth calls.
    EXPECT_EQ(files.Numbers("close(look)"), (std::vector<std::size_t>{5, 6}));
}

// The check the save and undo tests lean on: a handle is a look, a stat of it, an open through
// it, calls through the opened descriptor, its close, then the look's close.
TEST_F(ScriptedFileSystemTest, TellsAHandleThatKeptToItsDescriptorsFromOneThatDidNot) {
    using Step = std::function<void(ScriptedFileSystem&, std::vector<int>&)>;
    // look is a step by itself. The other helpers take an index into fds, counted in the order
    // descriptors were returned, and fds.at throws on an index not yet returned.
    const auto look = [&](ScriptedFileSystem& files, std::vector<int>& fds) {
        fds.push_back(files.Look(name.c_str()));
    };
    const auto statOf = [](std::size_t which) {
        return [which](ScriptedFileSystem& files, std::vector<int>& fds) {
            FileSystem::Status status;
            static_cast<void>(files.Stat(fds.at(which), status));
        };
    };
    const auto openThrough = [](std::size_t which) {
        return [which](ScriptedFileSystem& files, std::vector<int>& fds) {
            fds.push_back(files.Reopen(fds.at(which), O_RDONLY));
        };
    };
    const auto readThrough = [](std::size_t which) {
        return [which](ScriptedFileSystem& files, std::vector<int>& fds) {
            std::uint8_t byte = 0;
            static_cast<void>(files.ReadAt(fds.at(which), &byte, 1, 0));
        };
    };
    const auto close = [](std::size_t which) {
        return [which](ScriptedFileSystem& files, std::vector<int>& fds) {
            static_cast<void>(files.Close(fds.at(which)));
        };
    };
    struct Case {
        const char* label;
        std::vector<Step> steps;  // descriptors numbered in the order they were returned
        bool kept;
    };
    // A case is kept when each handle is look, stat, open through that look, its calls, then
    // closes of the opened descriptor and the look, with no handle overlapping another.
    const Case cases[] = {
        {"a handle, its look closed after it",
         {look, statOf(0), openThrough(0), readThrough(1), close(1), close(0)},
         true},
        {"a first look held over a second handle",
         {look, statOf(0), openThrough(0), close(1), look, statOf(2), openThrough(2), close(3),
          close(2), close(0)},
         true},
        {"opened through an earlier look",
         {look, statOf(0), look, statOf(1), openThrough(0), close(2), close(1), close(0)},
         false},
        {"a read through the look", {look, statOf(0), readThrough(0), close(0)}, false},
        {"the look closed while its handle is open",
         {look, statOf(0), openThrough(0), close(0), close(1)},
         false},
        {"a second handle opened before the first was closed",
         {look, statOf(0), openThrough(0), look, statOf(2), openThrough(2), close(3), close(1),
          close(2), close(0)},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedFileSystem files;
        std::vector<int> fds;
        for (const Step& step : c.steps) {
            step(files, fds);
        }
        // The trace is printed on failure to show which calls the check saw.
        EXPECT_EQ(files.EachHandleUsesItsOwnDescriptor(), c.kept) << files.Trace();
        // Every case closes all it opened, so a leak in a case's steps cannot hide behind the
        // verdict.
        EXPECT_EQ(files.OpenDescriptors(), 0u) << "the case left a descriptor open";
    }
}

}  // namespace
}  // namespace Process::testing
