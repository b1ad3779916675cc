// Another program acts on the save state at each system call of a save and of an undo in turn:
// it renames another file over it, deletes it and writes another at its name, swaps the name for
// a symlink to another file, deletes it, or truncates it. Whatever happens, each report must
// match the bytes: the parts it names as written are in the file the command opened first, the
// part it names as partly written has exactly that many new bytes, the rest hold what they held,
// and no byte goes into any other file.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "scripted_file_system.h"
#include "state/format/layout.h"
#include "state/session/save_session.h"
#include "state/format/state_error.h"
#include "system_features.h"
#include "undo_save_fixture.h"

namespace Process::testing {
namespace {

enum class Command { Save, Undo };
enum class Action { RenameOver, ReplaceByCopy, SymlinkSwap, Delete, TruncateTo5000, TruncateTo0 };

struct Race {
    Command command;
    Action action;
    const char* name;
};

// The bytes of a file that may no longer have a name, through a descriptor.
[[nodiscard]] Bytes ReadDescriptor(int fd) {
    struct stat info {};
    EXPECT_EQ(::fstat(fd, &info), 0);
    Bytes bytes(static_cast<std::size_t>(info.st_size));
    EXPECT_EQ(::pread(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    return bytes;
}

[[nodiscard]] bool Truncates(Action action) {
    return action == Action::TruncateTo5000 || action == Action::TruncateTo0;
}

class RaceTest : public SaveStateTest, public ::testing::WithParamInterface<Race> {
protected:
    RaceTest() : SaveStateTest(6000) {}

    void SetUp() override {
        SaveStateTest::SetUp();
        other = SeededBytes(6000, 99);
        otherPath = folder / "other.zst";
    }

    // The other program's action on the name.
    void Act(Action action) const {
        const std::string slot = path.string();
        switch (action) {
            case Action::RenameOver: {
                const auto temporary = folder / "game.zst.tmp";
                WriteAll(temporary, other);
                std::filesystem::rename(temporary, path);
                return;
            }
            case Action::ReplaceByCopy:
                std::filesystem::remove(path);
                std::filesystem::copy_file(otherPath, path);
                return;
            case Action::SymlinkSwap: {
                const auto link = folder / "game.zst.link";
                std::filesystem::create_symlink(otherPath, link);
                std::filesystem::rename(link, path);
                return;
            }
            case Action::Delete:
                std::filesystem::remove(path);
                return;
            case Action::TruncateTo5000:
                ASSERT_EQ(::truncate(slot.c_str(), 5000), 0);
                return;
            case Action::TruncateTo0:
                ASSERT_EQ(::truncate(slot.c_str(), 0), 0);
                return;
        }
    }

    // The calls a load, for an undo the save before it, and the command make; how many come
    // before the command's first; and the number of the command's last size check.
    struct Calls {
        std::size_t before = 0;
        std::size_t total = 0;
        std::size_t lastCheck = 0;
    };

    [[nodiscard]] Calls CountCalls(Command command) {
        ScriptedFileSystem dry;
        Calls calls;
        {
            SaveSession session(dry);
            static_cast<void>(session.Load(name));
            if (command == Command::Undo) {
                static_cast<void>(session.Save(FullSaveValues(), {}));
            }
            calls.before = dry.Calls().size();
            Run(session, command);
            calls.total = dry.Calls().size();
            calls.lastCheck = dry.Numbers("stat").back();
        }
        WriteAll(path, original);
        return calls;
    }

    static void Run(SaveSession& session, Command command) {
        if (command == Command::Save) {
            static_cast<void>(session.Save(FullSaveValues(), {}));
        } else {
            static_cast<void>(session.Undo());
        }
    }

    Bytes other;
    std::filesystem::path otherPath;
};

// The bytes `file` should hold, given `base` (what it held before the command) and what the
// report says went in: `to` is what the command writes, `from` what the ranges held.
[[nodiscard]] Bytes Expected(Bytes base, const SaveRecord& record, const StateFailure* failure,
                             bool undo) {
    const auto put = [&](const ReplacedRange& range, std::size_t count) {
        const Bytes& to = undo ? range.before : range.after;
        std::copy_n(to.begin(), count, base.begin() + (range.position - 1));
    };
    for (const ReplacedRange& range : record.ranges) {
        if (failure == nullptr || std::find(failure->written.begin(), failure->written.end(),
                                            range.part) != failure->written.end()) {
            put(range, range.after.size());
        } else if (failure->partly && failure->partly->part == range.part) {
            put(range, failure->partly->bytes);
        }
    }
    return base;
}

TEST_P(RaceTest, EveryReportMatchesTheBytes) {
    const Race race = GetParam();
    if (race.action == Action::Delete) {
        SKIP_WITHOUT(DescriptorsOutliveNames);
    }
    const Calls calls = CountCalls(race.command);
    ASSERT_GT(calls.total, calls.before);
    for (std::size_t call = calls.before + 1; call <= calls.total; ++call) {
        SCOPED_TRACE("the other program acts before call " + std::to_string(call));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        WriteAll(path, original);
        WriteAll(otherPath, other);

        ScriptedFileSystem files;
        std::optional<SaveRecord> record;
        Bytes base = original;
        SaveSession session(files);
        static_cast<void>(session.Load(name));
        if (race.command == Command::Undo) {
            static_cast<void>(session.Save(FullSaveValues(), {}));
            base = ReadAll(path);
        }
        // The file the command opens first, kept open to read it whatever happens to its name.
        const int first = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(first, 0);
        files.Before(call, [&] { Act(race.action); });

        std::optional<StateFailure> failure;
        try {
            Run(session, race.command);
            record = session.LastSave();
        } catch (const StateError& error) {
            failure = error;
        }
        if (race.command == Command::Undo || !record) {
            // What the command wrote or would have written: the save's ranges.
            ScriptedFileSystem quiet;
            SaveSession replay(quiet);
            WriteAll(folder / "replay.zst", original);
            static_cast<void>(replay.Load((folder / "replay.zst").string()));
            static_cast<void>(replay.Save(FullSaveValues(), {}));
            record = replay.LastSave();
        }
        const Bytes found = ReadDescriptor(first);
        ::close(first);

        EXPECT_EQ(ReadAll(otherPath), other) << "a byte went into another file";
        EXPECT_EQ(files.OpenDescriptors(), 1U) << "only the session's held file stays open";
        if (failure && failure->lengthenedBy) {
            const PartRange range = RangeOf(*failure->lengthenedBy);
            EXPECT_EQ(found.size(), range.position - 1 + range.width);
            EXPECT_EQ(failure->newSize, found.size());
        }
        if (Truncates(race.action)) {
            // A cut file's bytes are the other program's doing; what must hold is the claim:
            // success only when the cut came after the command's last look at the size.
            EXPECT_TRUE(failure.has_value() || call > calls.lastCheck)
                << "a save or undo of a file cut meanwhile was reported as done";
            continue;
        }
        EXPECT_EQ(found, Expected(base, *record, failure ? &*failure : nullptr,
                                  race.command == Command::Undo))
            << (failure ? "the report: " + std::string(StateError(*failure).what())
                        : std::string("reported as done"));
    }
}

// Names the case in the test's output.
void PrintTo(const Race& value, std::ostream* out) {
    *out << value.name;
}

const Race kRaces[] = {
    {Command::Save, Action::RenameOver, "SaveRenameOver"},
    {Command::Save, Action::ReplaceByCopy, "SaveReplaceByCopy"},
    {Command::Save, Action::SymlinkSwap, "SaveSymlinkSwap"},
    {Command::Save, Action::Delete, "SaveDelete"},
    {Command::Save, Action::TruncateTo5000, "SaveTruncateTo5000"},
    {Command::Save, Action::TruncateTo0, "SaveTruncateTo0"},
    {Command::Undo, Action::RenameOver, "UndoRenameOver"},
    {Command::Undo, Action::ReplaceByCopy, "UndoReplaceByCopy"},
    {Command::Undo, Action::SymlinkSwap, "UndoSymlinkSwap"},
    {Command::Undo, Action::Delete, "UndoDelete"},
    {Command::Undo, Action::TruncateTo5000, "UndoTruncateTo5000"},
    {Command::Undo, Action::TruncateTo0, "UndoTruncateTo0"},
};

INSTANTIATE_TEST_SUITE_P(EachCall, RaceTest, ::testing::ValuesIn(kRaces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Process::testing
