// The contract every FileSystem keeps, run against the real system calls and against the
// scripted one the other tests use, so that what those tests show holds for the real thing.

#include "state/file_system.h"

#include <fcntl.h>

#include <cerrno>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "scripted_file_system.h"

namespace Process::testing {
namespace {

struct Implementation {
    const char* label;
    std::function<std::shared_ptr<FileSystem>()> make;
};

class FileSystemContractTest : public SaveStateTest,
                               public ::testing::WithParamInterface<Implementation> {};

TEST_P(FileSystemContractTest, ReadsAndWritesAtOffsetsWithoutMovingTheEnd) {
    const auto files = GetParam().make();
    const int fd = files->Open(name.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    FileSystem::Status status;
    ASSERT_EQ(files->Stat(fd, status), 0);
    EXPECT_TRUE(status.regular);
    EXPECT_EQ(status.stamp.size, kShortestSaveState);

    const std::uint8_t written[3] = {0xAB, 0xCD, 0xEF};
    EXPECT_EQ(files->WriteAt(fd, written, sizeof written, 100), 3);
    std::uint8_t read[3] = {};
    EXPECT_EQ(files->ReadAt(fd, read, sizeof read, 100), 3);
    EXPECT_EQ(Bytes(read, read + 3), Bytes(written, written + 3));
    EXPECT_EQ(files->ReadAt(fd, read, sizeof read, kShortestSaveState), 0) << "read past the end";
    EXPECT_EQ(files->Flush(fd), 0);
    EXPECT_EQ(files->Close(fd), 0);
    EXPECT_EQ(ReadAll(path).size(), kShortestSaveState);
}

// A look at the name and a stat of the open descriptor describe the same file: what the name
// stands for, through symbolic links.
TEST_P(FileSystemContractTest, LooksAtWhatANameStandsFor) {
    const auto files = GetParam().make();
    const auto link = folder / "link.zst";
    std::filesystem::create_symlink(path, link);
    FileSystem::Status byName, byLink, folderStatus, opened;
    ASSERT_EQ(files->Look(name.c_str(), byName), 0);
    ASSERT_EQ(files->Look(link.c_str(), byLink), 0);
    ASSERT_EQ(files->Look(folder.c_str(), folderStatus), 0);
    EXPECT_TRUE(byName.regular);
    EXPECT_EQ(byName.stamp.size, kShortestSaveState);
    EXPECT_TRUE(byLink.regular);
    EXPECT_EQ(byLink.stamp, byName.stamp);
    EXPECT_FALSE(folderStatus.regular);
    EXPECT_NE(folderStatus.stamp.inode, byName.stamp.inode);

    const int fd = files->Open(name.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(files->Stat(fd, opened), 0);
    EXPECT_EQ(opened.stamp, byName.stamp);
    EXPECT_EQ(files->Close(fd), 0);

    errno = 0;
    FileSystem::Status missing;
    EXPECT_EQ(files->Look((folder / "missing").c_str(), missing), -1);
    EXPECT_EQ(errno, ENOENT);
}

TEST_P(FileSystemContractTest, ReportsFailuresInErrno) {
    const auto files = GetParam().make();
    const auto missing = folder / "missing";
    errno = 0;
    EXPECT_EQ(files->Open(missing.c_str(), O_RDONLY), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(std::filesystem::exists(missing));

    const int fd = files->Open(name.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    const std::uint8_t byte = 1;
    errno = 0;
    EXPECT_EQ(files->WriteAt(fd, &byte, 1, 0), -1) << "wrote through a read-only handle";
    EXPECT_EQ(errno, EBADF);
    EXPECT_EQ(files->Close(fd), 0);
    EXPECT_EQ(ReadAll(path), original);
}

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
    ScriptedFileSystem files(1, EACCES);
    errno = 0;
    EXPECT_EQ(files.Open(name.c_str(), O_RDONLY), -1);
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(files.OpenDescriptors(), 0u);
    const int fd = files.Open(name.c_str(), O_RDONLY);
    EXPECT_GE(fd, 0) << "only the chosen call fails";
    EXPECT_EQ(files.OpenDescriptors(), 1u);
    EXPECT_EQ(files.Close(fd), 0);
    EXPECT_EQ(files.OpenDescriptors(), 0u);
}

TEST_F(ScriptedFileSystemTest, MovesNoMoreBytesThanItsLimit) {
    ScriptedFileSystem files;
    files.LimitEvery(3).LimitAt(3, 0).LimitAt(4, 5);
    const int fd = files.Open(name.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    const std::uint8_t written[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(files.WriteAt(fd, written, sizeof written, 0), 3);  // call 2: every call's limit
    EXPECT_EQ(files.WriteAt(fd, written, sizeof written, 0), 0);  // call 3: none
    EXPECT_EQ(Peek(1, 8),
              (Bytes{1, 2, 3, original[3], original[4], original[5], original[6], original[7]}));
    std::uint8_t read[8] = {};
    EXPECT_EQ(files.ReadAt(fd, read, sizeof read, 0), 5);  // call 4: its own limit
    EXPECT_EQ(files.ReadAt(fd, read, 2, 0), 2);            // call 5: fewer than the limit asked
    EXPECT_EQ(files.Close(fd), 0);
}

TEST_F(ScriptedFileSystemTest, RunsAnActionJustBeforeItsCall) {
    ScriptedFileSystem files;
    files.Before(2, [&] { std::filesystem::resize_file(path, 10); });
    FileSystem::Status before, after;
    ASSERT_EQ(files.Look(name.c_str(), before), 0);
    ASSERT_EQ(files.Look(name.c_str(), after), 0);
    EXPECT_EQ(before.stamp.size, kShortestSaveState);
    EXPECT_EQ(after.stamp.size, 10u);
}

}  // namespace
}  // namespace Process::testing
