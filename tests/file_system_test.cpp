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
    EXPECT_EQ(status.size, kSaveStateSize);

    const std::uint8_t written[3] = {0xAB, 0xCD, 0xEF};
    EXPECT_EQ(files->WriteAt(fd, written, sizeof written, 100), 3);
    std::uint8_t read[3] = {};
    EXPECT_EQ(files->ReadAt(fd, read, sizeof read, 100), 3);
    EXPECT_EQ(Bytes(read, read + 3), Bytes(written, written + 3));
    EXPECT_EQ(files->ReadAt(fd, read, sizeof read, kSaveStateSize), 0) << "read past the end";
    EXPECT_EQ(files->Flush(fd), 0);
    EXPECT_EQ(files->Close(fd), 0);
    EXPECT_EQ(ReadAll(path).size(), kSaveStateSize);
}

TEST_P(FileSystemContractTest, ReportsFailuresInErrno) {
    const auto files = GetParam().make();
    const auto missing = folder / "missing";
    errno = 0;
    EXPECT_EQ(files->Open(missing.c_str(), O_RDONLY), -1);
    EXPECT_EQ(errno, ENOENT);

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

TEST(ScriptedFileSystemTest, FailsTheChosenCallWithoutReachingTheSystem) {
    ScriptedFileSystem files(1, EACCES);
    errno = 0;
    EXPECT_EQ(files.Open("/", O_RDONLY), -1);
    EXPECT_EQ(errno, EACCES);
    const int fd = files.Open("/", O_RDONLY);
    EXPECT_GE(fd, 0) << "only the chosen call fails";
    EXPECT_EQ(files.Close(fd), 0);
}

}  // namespace
}  // namespace Process::testing
