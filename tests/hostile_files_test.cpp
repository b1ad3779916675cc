// Real files that are not what a save state should be, or that change between load and save.

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "state/process.h"
#include "state/state_error.h"

namespace Process::testing {
namespace {

using ::testing::HasSubstr;

class HostileFilesTest : public SaveStateTest {
protected:
    const EditorValues edit{"77", "88", "99", {true, false, false, false, false, false, false}};

    // Loads and then saves `fileName`, both expected to work.
    void LoadAndSave(const std::string& fileName) {
        EditorValues values;
        ReadState(fileName, values);
        WriteState(fileName, edit);
        ReadState(fileName, values);
        EXPECT_EQ(values.gold, "77");
        EXPECT_EQ(values.hitPointsLeft, "88");
        EXPECT_EQ(values.hitPointsRight, "99");
    }
};

// Every byte but the ones the edit writes is unchanged, whatever the file's size.
TEST_F(HostileFilesTest, EditsFilesOfAnyCompleteSizeInPlace) {
    for (const std::size_t size : {std::size_t{5523}, std::size_t{6000}, std::size_t{16} << 20}) {
        const Bytes contents = SeededBytes(size, static_cast<std::uint32_t>(size));
        WriteAll(path, contents);
        LoadAndSave(name);
        const Bytes after = ReadAll(path);
        ASSERT_EQ(after.size(), size);
        std::size_t changed = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t position = i + 1;
            const bool written = (position >= 3976 && position <= 3979) ||
                                 (position >= 5334 && position <= 5337) ||
                                 (position >= 5428 && position <= 5523);
            if (!written) {
                ASSERT_EQ(after[i], contents[i]) << "size " << size << ", position " << position;
            }
            changed += after[i] != contents[i] ? 1 : 0;
        }
        EXPECT_GT(changed, 0u);
    }
}

TEST_F(HostileFilesTest, RefusesIncompleteFilesOnLoadAndSave) {
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1}, std::size_t{3979}, std::size_t{5522}}) {
        const Bytes contents = SeededBytes(size, 1);
        WriteAll(path, contents);
        EditorValues values;
        EXPECT_THROW(ReadState(name, values), StateError) << size;
        try {
            WriteState(name, edit);
            ADD_FAILURE() << "saved a file of " << size << " bytes";
        } catch (const StateError& error) {
            EXPECT_THAT(error.what(), HasSubstr(std::to_string(size) + " bytes"));
        }
        EXPECT_EQ(ReadAll(path), contents) << size;
    }
}

TEST_F(HostileFilesTest, NamesWithSpacesAndNonAsciiCharacters) {
    const auto unusual = folder / "Sav\xC3\xA9 de l'\xC3\xA9t\xC3\xA9 #1 (copy).zs\xE2\x82\xAC";
    WriteAll(unusual, original);
    LoadAndSave(unusual.string());
}

TEST_F(HostileFilesTest, FollowsSymlinksButNotDanglingOnes) {
    const auto link = folder / "link.zst";
    std::filesystem::create_symlink(path, link);
    LoadAndSave(link.string());
    EXPECT_TRUE(std::filesystem::is_symlink(link));

    const auto dangling = folder / "dangling.zst";
    std::filesystem::create_symlink(folder / "gone.zst", dangling);
    EditorValues values;
    EXPECT_THROW(ReadState(dangling.string(), values), StateError);
    EXPECT_THROW(WriteState(dangling.string(), edit), StateError);
    EXPECT_FALSE(std::filesystem::exists(folder / "gone.zst")) << "a save created the target";
}

TEST_F(HostileFilesTest, AFileTruncatedOrReplacedAfterLoadingIsNotDamaged) {
    EditorValues values;
    ReadState(name, values);
    const Bytes truncated(original.begin(), original.begin() + 5000);
    WriteAll(path, truncated);
    EXPECT_THROW(WriteState(name, edit), StateError);
    EXPECT_EQ(ReadAll(path), truncated);

    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_THROW(WriteState(name, edit), StateError);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(HostileFilesTest, AFifoWithNoWriterIsRefusedWithoutWaiting) {
    const auto fifo = folder / "pipe.zst";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EditorValues values;
    EXPECT_THROW(ReadState(fifo.string(), values), StateError);
    EXPECT_THROW(WriteState(fifo.string(), edit), StateError);
}

// Runs `body` as an unprivileged user: in this process when it already is one, otherwise in a
// child that drops root first. Returns the message of the StateError `body` threw, "" when it
// threw none, or nothing when no unprivileged user could be had.
std::optional<std::string> ErrorAsUnprivilegedUser(const std::function<void()>& body) {
    const auto run = [&]() -> std::string {
        try {
            body();
        } catch (const StateError& error) {
            return error.what();
        }
        return "";
    };
    if (::geteuid() != 0) {
        return run();
    }
    int channel[2];
    if (::pipe(channel) != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        constexpr uid_t kNobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(3);
        }
        const std::string message = run();
        const bool sent = ::write(channel[1], message.data(), message.size()) ==
                          static_cast<ssize_t>(message.size());
        ::_exit(sent ? 0 : 4);
    }
    ::close(channel[1]);
    std::string message;
    char buffer[512];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        message.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return message;
}

TEST_F(HostileFilesTest, UnreadableAndReadOnlyFilesAreReportedNotDamaged) {
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    std::filesystem::permissions(path, std::filesystem::perms::none);
    const auto unreadable = ErrorAsUnprivilegedUser([&] {
        EditorValues values;
        ReadState(name, values);
    });
    if (!unreadable) {
        GTEST_SKIP() << "no unprivileged user to try permissions as";
    }
    EXPECT_THAT(*unreadable, HasSubstr("Permission denied"));
    EXPECT_THAT(*unreadable, HasSubstr(name));

    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    const auto readOnly = ErrorAsUnprivilegedUser([&] {
        EditorValues values;
        ReadState(name, values);
        if (values.gold.empty()) {
            throw StateError("loaded nothing");
        }
        WriteState(name, edit);
    });
    ASSERT_TRUE(readOnly.has_value());
    EXPECT_THAT(*readOnly, HasSubstr("Permission denied"));
    EXPECT_EQ(ReadAll(path), original);
}

}  // namespace
}  // namespace Process::testing
