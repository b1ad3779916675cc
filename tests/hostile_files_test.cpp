// Real files that are not what a save state should be, or that change between load and save.

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "state/files/process.h"
#include "state/format/state_error.h"

namespace Process::testing {
namespace {

class HostileFilesTest : public SaveStateTest {
protected:
    const EditorValues edit{"77", "88", "99", {true, false, false, false, false, false, false}};

    // Loads and then saves `fileName`, both expected to work.
    void LoadAndSave(const std::string& fileName) {
        EditorValues values;
        ReadState(fileName, values);
        static_cast<void>(WriteState(fileName, edit));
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

TEST_F(HostileFilesTest, NamesWithSpacesAndNonAsciiCharacters) {
    const auto unusual = folder / "Sav\xC3\xA9 de l'\xC3\xA9t\xC3\xA9 #1 (copy).zs\xE2\x82\xAC";
    WriteAll(unusual, original);
    LoadAndSave(unusual.string());
}

TEST_F(HostileFilesTest, FollowsSymlinks) {
    const auto link = folder / "link.zst";
    std::filesystem::create_symlink(path, link);
    LoadAndSave(link.string());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// What a failure running as an unprivileged user was, sent back from a child process.
struct Refusal {
    Failure kind;
    int code;
    bool saving;
};

// Runs `body` as an unprivileged user: in this process when it already is one, otherwise in a
// child that drops root first. Returns the failure `body` threw, or nothing when it threw none
// or no unprivileged user could be had.
std::optional<Refusal> RefusalAsUnprivilegedUser(const std::function<void()>& body) {
    const auto run = [&]() -> std::optional<Refusal> {
        try {
            body();
        } catch (const StateError& error) {
            return Refusal{error.kind, error.code.value(), error.saving};
        }
        return std::nullopt;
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
        const std::optional<Refusal> refusal = run();
        if (!refusal) {
            ::_exit(5);
        }
        const bool sent = ::write(channel[1], &*refusal, sizeof *refusal) == sizeof *refusal;
        ::_exit(sent ? 0 : 4);
    }
    ::close(channel[1]);
    Refusal refusal{};
    const bool received = ::read(channel[0], &refusal, sizeof refusal) == sizeof refusal;
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return refusal;
}

TEST_F(HostileFilesTest, UnreadableAndReadOnlyFilesAreReportedNotDamaged) {
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    std::filesystem::permissions(path, std::filesystem::perms::none);
    if (::geteuid() == 0 && !RefusalAsUnprivilegedUser([] { throw StateError({}); })) {
        GTEST_SKIP() << "no unprivileged user to try permissions as";
    }
    const auto unreadable = RefusalAsUnprivilegedUser([&] {
        EditorValues values;
        ReadState(name, values);
    });
    ASSERT_TRUE(unreadable.has_value()) << "loaded a file with no read permission";
    EXPECT_EQ(unreadable->kind, Failure::Open);
    EXPECT_EQ(unreadable->code, EACCES);

    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    const auto readOnly = RefusalAsUnprivilegedUser([&] {
        EditorValues values;
        ReadState(name, values);
        static_cast<void>(WriteState(name, edit));
    });
    ASSERT_TRUE(readOnly.has_value()) << "saved a read-only file";
    EXPECT_TRUE(readOnly->saving) << "the load of a read-only file failed";
    EXPECT_EQ(readOnly->kind, Failure::Open);
    EXPECT_EQ(readOnly->code, EACCES);
    EXPECT_EQ(ReadAll(path), original);
}

}  // namespace
}  // namespace Process::testing
