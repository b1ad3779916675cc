// Another program acts on the save state at each system call of a save and of an undo in turn,
// with and without fills: it renames another file over it, deletes it and writes another at its
// name, swaps the name for a symlink to another file, deletes it, renames it away, truncates it,
// rewrites all of it in place at the same size (and puts its old modification time back), or
// rewrites only the bytes of the parts the command writes. Each report is checked twice. Against
// the bytes: the parts it names as written and not written over are in the file the command opened
// first, the part it names as partly written has exactly that many new bytes, the rest hold what
// they held, a save's record names what each range held when it was written over, and no byte goes
// into any other file. Against the calls: a command may report done only when the other program
// acted after the command's last look at what it changed: for a name, the look at the name made
// while the last handle is open; for bytes, the read of the written parts through that handle,
// which comes after it. An action at or before that must be reported, as a failure that names
// what it did.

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
    RewriteKeepingTime,
    RewriteParts,
};

// An action, and the failures that say what it did.
struct ActionRow {
    Action action;
    const char* name;
    std::vector<Failure> reports;
};

const ActionRow kActions[] = {
    {Action::RenameOver, "RenameOver", {Failure::Replaced, Failure::Deleted}},
    {Action::ReplaceByCopy, "ReplaceByCopy", {Failure::Replaced, Failure::Deleted}},
    {Action::SymlinkSwap, "SymlinkSwap", {Failure::Replaced, Failure::Deleted}},
    {Action::Delete, "Delete", {Failure::Open, Failure::Deleted}},
    {Action::RenameAway, "RenameAway", {Failure::Open}},
    {Action::TruncateTo5000, "TruncateTo5000", {Failure::SizeChanged, Failure::EndedEarly}},
    {Action::TruncateTo0, "TruncateTo0", {Failure::SizeChanged, Failure::EndedEarly}},
    {Action::RewriteSameSize,
     "RewriteSameSize",
     {Failure::Overwritten, Failure::ChangedSinceSave, Failure::ChangedSinceLook}},
    {Action::RewriteKeepingTime,
     "RewriteKeepingTime",
     {Failure::Overwritten, Failure::ChangedSinceSave, Failure::ChangedSinceLook}},
    {Action::RewriteParts,
     "RewriteParts",
     {Failure::Overwritten, Failure::ChangedSinceSave, Failure::ChangedSinceLook}},
};

struct Race {
    Command command;
    const ActionRow* action;
    bool fills;  // every box ticked: the main handle writes four parts, not gold alone
    std::string name;
};

// Every action against a save and an undo, each with and without fills.
[[nodiscard]] std::vector<Race> AllRaces() {
    std::vector<Race> races;
    for (const Command command : {Command::Save, Command::Undo}) {
        for (const ActionRow& action : kActions) {
            for (const bool fills : {true, false}) {
                races.push_back({command, &action, fills,
                                 std::string(command == Command::Save ? "Save" : "Undo") +
                                     action.name + (fills ? "" : "WithoutFills")});
            }
        }
    }
    return races;
}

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

// Whether another file is at the name afterwards, which the command must leave alone.
[[nodiscard]] bool PutsAnotherFile(Action action) {
    return action == Action::RenameOver || action == Action::ReplaceByCopy;
}

[[nodiscard]] std::optional<std::size_t> CutTo(Action action) {
    if (action == Action::TruncateTo5000) {
        return 5000;
    }
    if (action == Action::TruncateTo0) {
        return 0;
    }
    return std::nullopt;
}

[[nodiscard]] bool Rewrites(Action action) {
    return action == Action::RewriteSameSize || action == Action::RewriteKeepingTime ||
           action == Action::RewriteParts;
}

[[nodiscard]] bool Holds(const std::vector<SavePart>& parts, SavePart part) {
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

[[nodiscard]] Bytes RangeIn(const Bytes& bytes, const ReplacedRange& range) {
    const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(range.position - 1);
    return {start, start + static_cast<std::ptrdiff_t>(range.after.size())};
}

class RaceTest : public SaveStateTest, public ::testing::WithParamInterface<Race> {
protected:
    RaceTest() : SaveStateTest(6000) {}

    void SetUp() override {
        SaveStateTest::SetUp();
        other = SeededBytes(6000, 99);
        otherPath = folder / "other.zst";
    }

    void RewriteWhole(const std::string& slot) const {
        // The same file, cut to nothing and written again whole: only its bytes tell.
        const int fd = ::open(slot.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, other.data(), other.size()), static_cast<ssize_t>(other.size()));
        ::close(fd);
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
            case Action::RewriteSameSize:
                RewriteWhole(slot);
                return;
            case Action::RewriteKeepingTime: {
                // Times tell nothing: another program can put them back (where the file system
                // keeps what it is told: Emscripten's leaves the rewrite's own).
                struct stat before {};
                ASSERT_EQ(::stat(slot.c_str(), &before), 0);
                RewriteWhole(slot);
                const timespec times[2] = {before.st_atim, before.st_mtim};
                ASSERT_EQ(::utimensat(AT_FDCWD, slot.c_str(), times, 0), 0);
                return;
            }
            case Action::RewriteParts: {
                // Only the bytes the command writes, each range in one write, the rest untouched.
                const int fd = ::open(slot.c_str(), O_WRONLY | O_CLOEXEC);
                ASSERT_GE(fd, 0);
                for (const ReplacedRange& range : ranges) {
                    const auto offset = static_cast<off_t>(range.position - 1);
                    ASSERT_EQ(::pwrite(fd, other.data() + offset, range.after.size(), offset),
                              static_cast<ssize_t>(range.after.size()));
                }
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

    // What a rewrite leaves in the file that held `base`.
    [[nodiscard]] Bytes Rewritten(Action action, Bytes base) const {
        if (action != Action::RewriteParts) {
            return other;
        }
        for (const ReplacedRange& range : ranges) {
            const auto offset = static_cast<std::ptrdiff_t>(range.position - 1);
            std::copy_n(other.begin() + offset, range.after.size(), base.begin() + offset);
        }
        return base;
    }

    // The calls a load, for an undo the save before it, and the command make, by number: how
    // many come before the command's first; its first read; the write of each range; its last
    // look at the name, made while the last handle is open; and its last read, the last part
    // read back through that handle.
    struct Calls {
        std::size_t before = 0;
        std::size_t total = 0;
        std::size_t firstRead = 0;
        std::vector<std::size_t> writes;
        std::size_t lastLook = 0;
        std::size_t lastRead = 0;
    };

    // Counts the command's calls with no other program about, keeps the ranges it writes, and
    // makes the other program's bytes differ from both what they replace and what replaces them
    // in every byte of those ranges, so that a rewrite is always there to be seen.
    [[nodiscard]] Calls CountCalls(const Race& race) {
        ScriptedFileSystem dry;
        Calls calls;
        {
            Commander commander(dry, name, race);
            calls.before = dry.Calls().size();
            EXPECT_FALSE(commander.Run().has_value());
            calls.total = dry.Calls().size();
            ranges = commander.Record()->ranges;
        }
        const std::vector<std::size_t> reads = dry.Numbers("read");
        const auto own = std::upper_bound(reads.begin(), reads.end(), calls.before);
        EXPECT_NE(own, reads.end());
        calls.firstRead = *own;
        for (const std::size_t write : dry.Numbers("write")) {
            if (write > calls.before) {
                calls.writes.push_back(write);
            }
        }
        EXPECT_EQ(calls.writes.size(), ranges.size());
        calls.lastLook = dry.Numbers("look").back();
        calls.lastRead = reads.back();
        // The read-back: every part, in order, through the last handle, after the last look.
        std::vector<off_t> readBack;
        for (const std::size_t read : reads) {
            if (read > calls.lastLook) {
                readBack.push_back(dry.Calls()[read - 1].offset);
            }
        }
        std::vector<off_t> positions;
        for (const ReplacedRange& range : ranges) {
            positions.push_back(static_cast<off_t>(range.position - 1));
            for (std::size_t i = 0; i < range.after.size(); ++i) {
                std::uint8_t& byte = other[range.position - 1 + i];
                while (byte == original[range.position - 1 + i] || byte == range.after[i]) {
                    ++byte;
                }
            }
        }
        EXPECT_EQ(readBack, positions);
        EXPECT_GT(calls.lastRead, calls.writes.back());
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
                             ExpectedFile{loaded_.file, loaded_.file.Stamp().size, loaded_.places});
        }

        FileSystem& files_;
        std::string name_;
        Race race_;
        LoadedState loaded_;
        std::optional<SavedState> saved_;
    };

    Bytes other;
    std::filesystem::path otherPath;
    std::vector<ReplacedRange> ranges;  // what the command writes, in order
};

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

TEST_P(RaceTest, EveryReportMatchesTheBytesAndTheCalls) {
    const Race race = GetParam();
    const Action action = race.action->action;
    if (action == Action::Delete || action == Action::RenameAway) {
        SKIP_WITHOUT(DescriptorsOutliveNames);  // the test reads the file through a descriptor
    }
    const bool undo = race.command == Command::Undo;
    const Calls calls = CountCalls(race);
    ASSERT_GT(calls.total, calls.before);
    EXPECT_LT(calls.lastLook, calls.lastRead) << "the bytes are what is looked at last";
    for (std::size_t call = calls.before + 1; call <= calls.total; ++call) {
        SCOPED_TRACE("the other program acts before call " + std::to_string(call) +
                     " (the last look is call " + std::to_string(calls.lastLook) +
                     ", the last read call " + std::to_string(calls.lastRead) + ")");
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
            files.Before(call, [&] { Act(action); });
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

        // Done only when the other program came after the last look at what it changed, and a
        // failure that says what it did otherwise. A name is looked at last by the look made
        // while the last handle is open; bytes by the read-back that follows it. A rewrite
        // before the save reads a range is found by comparing it with the load's bytes; between
        // the first range's read and its write no file system can tell, since there is no
        // compare-and-write, so that one call is left out.
        const bool changesBytes = Rewrites(action) || CutTo(action).has_value();
        const std::size_t lastSeen = changesBytes ? calls.lastRead : calls.lastLook;
        const bool unseeable = !undo && Rewrites(action) && call == calls.writes.front();
        if (call <= lastSeen && !unseeable) {
            EXPECT_TRUE(failure.has_value())
                << "the other program acted at or before the command's last look at what it "
                   "changed, yet the command was reported as done";
        }
        if (failure) {
            const std::vector<Failure>& reports = race.action->reports;
            EXPECT_NE(std::find(reports.begin(), reports.end(), failure->kind), reports.end())
                << report;
        }

        EXPECT_EQ(ReadAll(otherPath), other) << "a byte went into another file";
        if (PutsAnotherFile(action)) {
            EXPECT_EQ(ReadAll(path), other) << "a byte went into the file now at the name";
        }
        if (failure && failure->lengthenedBy) {
            const PartRange range = RangeOf(*failure->lengthenedBy);
            EXPECT_EQ(found.size(), range.position - 1 + range.width);
            EXPECT_EQ(failure->newSize, found.size());
        }
        if (failure && failure->ChangedTheFile()) {
            // No name leads to the file written any more: nothing is claimed saved; only then.
            // Without link counts, such a file may only be known to be another than the one at
            // the name, which claims no more; a file with a name is never said to be deleted.
            if (CountsLinks()) {
                EXPECT_EQ(failure->kind == Failure::Deleted, Unlinks(action)) << report;
            } else if (failure->kind == Failure::Deleted) {
                EXPECT_TRUE(Unlinks(action)) << report;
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

        // What each range held just before the command wrote over it, which a save's record
        // must name.
        if (!failure && !undo && !unseeable) {
            for (std::size_t i = 0; i < record->ranges.size(); ++i) {
                const bool rewrittenFirst = Rewrites(action) && call <= calls.writes.at(i);
                EXPECT_EQ(
                    record->ranges[i].before,
                    RangeIn(rewrittenFirst ? Rewritten(action, base) : base, record->ranges[i]))
                    << "the record of the save names other bytes than those it replaced in "
                       "range "
                    << i + 1;
            }
        }

        if (const std::optional<std::size_t> cut = CutTo(action)) {
            // Beyond the cut the bytes are the other program's doing; before it, the report's.
            const Bytes expected = Expected(base, *record, failure ? &*failure : nullptr, undo);
            const std::size_t kept = std::min(*cut, found.size());
            EXPECT_TRUE(SameBytes(Bytes(found.begin(), found.begin() + kept),
                                  Bytes(expected.begin(), expected.begin() + kept)))
                << report;
            continue;
        }
        if (Rewrites(action)) {
            const Bytes rewritten = Rewritten(action, base);
            // After the last read the command writes nothing more.
            EXPECT_TRUE(SameBytes(
                found, call > calls.lastRead
                           ? rewritten
                           : Expected(rewritten, *record, failure ? &*failure : nullptr, undo)))
                << report;
            continue;
        }
        EXPECT_TRUE(SameBytes(found, Expected(base, *record, failure ? &*failure : nullptr, undo)))
            << report;
    }
}

// Names the case in the test's output.
void PrintTo(const Race& value, std::ostream* out) {
    *out << value.name;
}

INSTANTIATE_TEST_SUITE_P(EachCall, RaceTest, ::testing::ValuesIn(AllRaces()),
                         [](const auto& info) { return info.param.name; });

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
