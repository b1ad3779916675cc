// Another program acts on the save state at each system call of a save and of an undo in turn:
// it renames another file over it, deletes it and writes another at its name, swaps the name for
// a symlink to another file, deletes it, renames it away, truncates it, or rewrites all of it in
// place at the same size. Whatever happens, each report must match the bytes: the parts it names
// as written and not written over are in the file the command opened first, the part it names as
// partly written has exactly that many new bytes, the rest hold what they held, and no byte goes
// into any other file. A command reports done only when the other program acted after its last
// look at the file.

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
#include "state/files/process.h"
#include "state/format/layout.h"
#include "state/format/state_error.h"
#include "state/words/failure_words.h"
#include "system_features.h"
#include "undo_save_fixture.h"

namespace Process::testing {
namespace {

enum class Command { Save, Undo };
enum class Action {
    RenameOver,
    ReplaceByCopy,
    SymlinkSwap,
    Delete,
    RenameAway,
    TruncateTo5000,
    TruncateTo0,
    RewriteSameSize,
};

struct Race {
    Command command;
    Action action;
    const char* name;
    bool fills = true;  // every box ticked: the main handle writes four parts, not gold alone
};

[[nodiscard]] EditorValues ValuesOf(const Race& race) {
    return race.fills ? FullSaveValues() : EditorValues{"12345", "300", "65535"};
}

// The bytes of a file that may no longer have a name, through a descriptor.
[[nodiscard]] Bytes ReadDescriptor(int fd) {
    struct stat info {};
    EXPECT_EQ(::fstat(fd, &info), 0);
    Bytes bytes(static_cast<std::size_t>(info.st_size));
    EXPECT_EQ(::pread(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    return bytes;
}

// Whether the action takes the file's last name away from it.
[[nodiscard]] bool Unlinks(Action action) {
    return action == Action::RenameOver || action == Action::ReplaceByCopy ||
           action == Action::SymlinkSwap || action == Action::Delete;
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
            case Action::RenameAway:
                std::filesystem::rename(path, folder / "moved.zst");
                return;
            case Action::RewriteSameSize: {
                // The same file, cut to nothing and written again whole: only its bytes tell.
                const int fd = ::open(slot.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
                ASSERT_GE(fd, 0);
                ASSERT_EQ(::write(fd, other.data(), other.size()),
                          static_cast<ssize_t>(other.size()));
                ::close(fd);
                return;
            }
            case Action::TruncateTo5000:
                ASSERT_EQ(::truncate(slot.c_str(), 5000), 0);
                return;
            case Action::TruncateTo0:
                ASSERT_EQ(::truncate(slot.c_str(), 0), 0);
                return;
        }
    }

    // The calls a load, for an undo the save before it, and the command make; how many come
    // before the command's first; the number of the command's last look at the name (once every
    // part is in) and of its last read (the last part read back).
    struct Calls {
        std::size_t before = 0;
        std::size_t total = 0;
        std::size_t lastCheck = 0;
        std::size_t lastRead = 0;
    };

    [[nodiscard]] Calls CountCalls(const Race& race) {
        ScriptedFileSystem dry;
        Calls calls;
        {
            Commander commander(dry, name, race);
            calls.before = dry.Calls().size();
            static_cast<void>(commander.Run());
            calls.total = dry.Calls().size();
            calls.lastCheck = dry.Numbers("look").back();
            calls.lastRead = dry.Numbers("read").back();
        }
        WriteAll(path, original);
        return calls;
    }

    // Loads the file and, for an undo, saves it first; then runs the command on its own.
    class Commander {
    public:
        Commander(FileSystem& files, std::string name, const Race& race)
            : files_(files), name_(std::move(name)), race_(race), loaded_(LoadState(name_, files)) {
            if (race.command == Command::Undo) {
                saved_.emplace(Save());
            }
        }

        // Nothing when the command was done, or its failure.
        [[nodiscard]] std::optional<StateFailure> Run() {
            try {
                if (race_.command == Command::Save) {
                    saved_.emplace(Save());
                } else {
                    static_cast<void>(UndoSave(saved_->record, saved_->file, files_));
                }
            } catch (const StateError& error) {
                return error;
            }
            return std::nullopt;
        }

        // The record of the save done, or for an undo the one it took back.
        [[nodiscard]] std::optional<SaveRecord> Record() const {
            return saved_ ? std::optional(saved_->record) : std::nullopt;
        }

    private:
        [[nodiscard]] SavedState Save() {
            return SaveState(name_, ValuesOf(race_), {}, files_,
                             ExpectedFile{loaded_.file, loaded_.file.Stamp().size});
        }

        FileSystem& files_;
        std::string name_;
        Race race_;
        LoadedState loaded_;
        std::optional<SavedState> saved_;
    };

    Bytes other;
    std::filesystem::path otherPath;
};

[[nodiscard]] bool Holds(const std::vector<SavePart>& parts, SavePart part) {
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

// The bytes `file` should hold, given `base` (what it held before the command, or what another
// program wrote over all of it) and what the report says went in and stayed: `to` is what the
// command writes, `from` what the ranges held.
[[nodiscard]] Bytes Expected(Bytes base, const SaveRecord& record, const StateFailure* failure,
                             bool undo) {
    const auto put = [&](const ReplacedRange& range, std::size_t count) {
        const Bytes& to = undo ? range.before : range.after;
        std::copy_n(to.begin(), count, base.begin() + (range.position - 1));
    };
    for (const ReplacedRange& range : record.ranges) {
        if (failure == nullptr ||
            (Holds(failure->written, range.part) && !Holds(failure->overwritten, range.part))) {
            put(range, range.after.size());
        } else if (failure->partly && failure->partly->part == range.part) {
            put(range, failure->partly->bytes);
        }
    }
    return base;
}

TEST_P(RaceTest, EveryReportMatchesTheBytes) {
    const Race race = GetParam();
    if (race.action == Action::Delete || race.action == Action::RenameAway) {
        SKIP_WITHOUT(DescriptorsOutliveNames);  // the test reads the file through a descriptor
    }
    const bool undo = race.command == Command::Undo;
    const Calls calls = CountCalls(race);
    ASSERT_GT(calls.total, calls.before);
    for (std::size_t call = calls.before + 1; call <= calls.total; ++call) {
        SCOPED_TRACE("the other program acts before call " + std::to_string(call));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        WriteAll(path, original);
        WriteAll(otherPath, other);

        ScriptedFileSystem files;
        Bytes base = original;
        std::optional<StateFailure> failure;
        std::optional<SaveRecord> record;
        int first = -1;
        {
            Commander commander(files, name, race);
            if (undo) {
                base = ReadAll(path);
            }
            // The file the command opens first, kept open to read it whatever happens to its
            // name.
            first = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(first, 0);
            files.Before(call, [&] { Act(race.action); });
            failure = commander.Run();
            record = commander.Record();
            EXPECT_EQ(files.OpenDescriptors(), record ? 2U : 1U)
                << "only the load's and the save's held files stay open";
        }
        if (!record) {
            // What the save would have written: its ranges, from a save of the original.
            WriteAll(folder / "replay.zst", original);
            record = WriteState((folder / "replay.zst").string(), ValuesOf(race));
        }
        const Bytes found = ReadDescriptor(first);
        ::close(first);
        const std::string report =
            failure ? "the report: " + FailureWords(*failure) : std::string("reported as done");

        EXPECT_EQ(ReadAll(otherPath), other) << "a byte went into another file";
        if (failure && failure->lengthenedBy) {
            const PartRange range = RangeOf(*failure->lengthenedBy);
            EXPECT_EQ(found.size(), range.position - 1 + range.width);
            EXPECT_EQ(failure->newSize, found.size());
        }
        // Done means in the file at the name: the other program can only have come after the
        // command's last look at the name, or for a cut, after its last read-back. (A rewrite in
        // place is judged by the bytes alone: one before the writes leaves them all in.)
        if (race.action != Action::RewriteSameSize) {
            const std::size_t lastProof = Truncates(race.action) ? calls.lastRead : calls.lastCheck;
            EXPECT_TRUE(failure.has_value() || call > lastProof)
                << "a command the other program undid meanwhile was reported as done";
        }
        if (failure && failure->ChangedTheFile()) {
            // No name leads to the file written any more: nothing is claimed saved; only then.
            // Without link counts, such a file may only be known to be another than the one at
            // the name, which claims no more; a file with a name is never said to be deleted.
            if (CountsLinks()) {
                EXPECT_EQ(failure->kind == Failure::Deleted, Unlinks(race.action)) << report;
            } else if (failure->kind == Failure::Deleted) {
                EXPECT_TRUE(Unlinks(race.action)) << report;
            }
        }
        if (failure && failure->kind == Failure::Deleted) {
            EXPECT_EQ(FailureWords(*failure),
                      '"' + name +
                          (undo ? "\" was deleted while the save was being undone. Nothing of the "
                                  "undo is in a file: what had been put back went into the "
                                  "deleted file."
                                : "\" was deleted while it was being saved. Nothing of this save "
                                  "is in a file: what had been written went into the deleted "
                                  "file."));
        }
        if (Truncates(race.action)) {
            continue;  // a cut file's bytes are the other program's doing
        }
        if (race.action == Action::RewriteSameSize) {
            if (call <= calls.lastRead) {
                EXPECT_EQ(found, Expected(other, *record, failure ? &*failure : nullptr, undo))
                    << report;
            }
            continue;
        }
        EXPECT_EQ(found, Expected(base, *record, failure ? &*failure : nullptr, undo)) << report;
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
    {Command::Save, Action::RenameAway, "SaveRenameAway"},
    {Command::Save, Action::TruncateTo5000, "SaveTruncateTo5000"},
    {Command::Save, Action::TruncateTo0, "SaveTruncateTo0"},
    {Command::Save, Action::RewriteSameSize, "SaveRewriteSameSize"},
    {Command::Save, Action::RewriteSameSize, "SaveRewriteSameSizeWithoutFills", false},
    {Command::Undo, Action::RenameOver, "UndoRenameOver"},
    {Command::Undo, Action::ReplaceByCopy, "UndoReplaceByCopy"},
    {Command::Undo, Action::SymlinkSwap, "UndoSymlinkSwap"},
    {Command::Undo, Action::Delete, "UndoDelete"},
    {Command::Undo, Action::RenameAway, "UndoRenameAway"},
    {Command::Undo, Action::TruncateTo5000, "UndoTruncateTo5000"},
    {Command::Undo, Action::TruncateTo0, "UndoTruncateTo0"},
    {Command::Undo, Action::RewriteSameSize, "UndoRewriteSameSize"},
    {Command::Undo, Action::RewriteSameSize, "UndoRewriteSameSizeWithoutFills", false},
};

INSTANTIATE_TEST_SUITE_P(EachCall, RaceTest, ::testing::ValuesIn(kRaces),
                         [](const auto& info) { return std::string(info.param.name); });

class RewriteWordsTest : public SaveStateTest {
protected:
    RewriteWordsTest() : SaveStateTest(6000) {}
};

// Another program rewrites the whole file in place, at the same size, just before the look of a
// later handle: the report names the parts it wrote over, one or several, and those still in.
TEST_F(RewriteWordsTest, TheWordsNameThePartsWrittenOver) {
    struct Case {
        Command command;
        bool fills;
        std::size_t handle;  // the rewrite comes before this handle's look
        std::string words;   // after the file's name in quotes
    };
    const Case cases[] = {
        {Command::Save, true, 2,
         " while it was being saved. The left hit points and the right hit points had been "
         "written and flushed to disk. Gold, the spell count, the spell list and the item list "
         "were written, but another program has since written over them."},
        {Command::Save, false, 2,
         " while it was being saved. The left hit points and the right hit points had been "
         "written and flushed to disk. Gold was written, but another program has since written "
         "over it."},
        {Command::Save, false, 3,
         " while it was being saved. The right hit points had been written and flushed to disk. "
         "Gold and the left hit points were written, but another program has since written over "
         "them."},
        {Command::Undo, false, 2,
         ": the file has changed since the save, by another program: undoing would overwrite that "
         "change. The save's bytes for the left hit points are no longer there. Gold was put "
         "back, but another program has since written over it. The left hit points and the "
         "right hit points had not been put back."},
    };
    const Bytes other = SeededBytes(original.size(), 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command == Command::Save ? "save" : "undo") + ", handle " +
                     std::to_string(c.handle) + (c.fills ? ", fills" : ""));
        const EditorValues values =
            c.fills ? FullSaveValues() : EditorValues{"12345", "300", "65535"};
        // The command alone, through its own calls: a save, or the undo of one.
        const auto run = [&](FileSystem& files) -> std::optional<StateFailure> {
            std::optional<SavedState> saved;
            if (c.command == Command::Undo) {
                saved.emplace(SaveState(name, values));
            }
            try {
                if (c.command == Command::Save) {
                    static_cast<void>(SaveState(name, values, {}, files));
                } else {
                    static_cast<void>(UndoSave(saved->record, saved->file, files));
                }
            } catch (const StateError& error) {
                return error;
            }
            return std::nullopt;
        };
        WriteAll(path, original);
        ScriptedFileSystem dry;
        ASSERT_FALSE(run(dry).has_value());

        WriteAll(path, original);
        ScriptedFileSystem files;
        files.Before(dry.Numbers("look").at(c.handle - 1), [&] {
            const int fd = ::open(name.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, other.data(), other.size()), static_cast<ssize_t>(other.size()));
            ::close(fd);
        });
        const std::optional<StateFailure> failure = run(files);
        ASSERT_TRUE(failure.has_value());
        const std::string start = c.command == Command::Save
                                      ? "Another program wrote into \"" + name + '"'
                                      : "Could not undo the save of \"" + name + '"';
        EXPECT_EQ(FailureWords(*failure), start + c.words);
    }
}

}  // namespace
}  // namespace Process::testing
