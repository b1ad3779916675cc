#include "state/session/save_session.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
#include "state/format/state_error.h"

namespace Process::testing {
namespace {

// Gold, hit points and the weapons: one save.
[[nodiscard]] EditorValues ValuesA() {
    EditorValues values{"1000", "10", "20"};
    values.items[1] = true;
    return values;
}

// Other gold and hit points and every spell: another save.
[[nodiscard]] EditorValues ValuesB() {
    EditorValues values{"2000", "30", "40"};
    values.spells = true;
    return values;
}

// What the file at the name should hold after a step.
enum class Content {
    Original,  // as the test made it
    SavedA,    // the original with ValuesA saved into it
    SavedAB,   // the original with ValuesA, then ValuesB saved into it
    Other,     // another program's file, untouched by the editor
    OtherA,    // another program's file with ValuesA saved into it
    None,      // nothing at the name
};

enum class Action {
    Load,
    SaveA,
    SaveB,
    SaveAOverChange,  // Save(ValuesA) agreeing to write over the change ChangeOnDisk found
    Undo,
    LookOnDisk,  // ChangeOnDisk()
    // Another program:
    Touch,           // a new modification time, the same bytes
    RenameOver,      // writes its file beside the slot and renames it over the slot, twice
    DeleteRecreate,  // deletes the slot and writes its file at the name
    Delete,
    Lengthen,  // appends a byte to the slot in place
};

struct Step {
    Action action;
    std::optional<Failure> refused;  // the failure the step reports, if any
    bool canUndo;
    Content content;
    std::optional<DiskChange> change = std::nullopt;  // what LookOnDisk finds
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

class SaveSessionTest : public SaveStateTest {
protected:
    SaveSessionTest() : SaveStateTest(6000) {}

    void SetUp() override {
        SaveStateTest::SetUp();
        other = SeededBytes(6000, 7);
        savedA = Saved(original, ValuesA());
        savedAB = Saved(savedA, ValuesB());
        otherA = Saved(other, ValuesA());
    }

    // `bytes` with `values` saved into them, through a file of their own.
    [[nodiscard]] Bytes Saved(const Bytes& bytes, const EditorValues& values) const {
        const auto scratch = folder / "scratch.zst";
        WriteAll(scratch, bytes);
        static_cast<void>(WriteState(scratch.string(), values));
        Bytes saved = ReadAll(scratch);
        std::filesystem::remove(scratch);
        return saved;
    }

    // Another program writes its file beside the slot and renames it over the slot.
    void RenameOver() const {
        const auto temporary = folder / "game.zst.tmp";
        WriteAll(temporary, other);
        std::filesystem::rename(temporary, path);
    }

    void Run(const Step& step) {
        switch (step.action) {
            case Action::Load:
                static_cast<void>(session.Load(name));
                return;
            case Action::SaveA:
                static_cast<void>(session.Save(ValuesA(), {}));
                return;
            case Action::SaveB:
                static_cast<void>(session.Save(ValuesB(), {}));
                return;
            case Action::SaveAOverChange:
                static_cast<void>(session.Save(ValuesA(), {}, true));
                return;
            case Action::Undo:
                static_cast<void>(session.Undo());
                return;
            case Action::LookOnDisk:
                EXPECT_EQ(session.ChangeOnDisk(), step.change);
                return;
            case Action::Touch: {
                const timespec times[2] = {{0, UTIME_NOW}, {1, 0}};
                ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
                return;
            }
            case Action::RenameOver:
                RenameOver();
                RenameOver();
                return;
            case Action::DeleteRecreate:
                std::filesystem::remove(path);
                WriteAll(path, other);
                return;
            case Action::Delete:
                std::filesystem::remove(path);
                return;
            case Action::Lengthen: {
                Bytes longer = ReadAll(path);
                longer.push_back(0);
                ASSERT_EQ(::truncate(name.c_str(), static_cast<off_t>(longer.size())), 0);
                original.push_back(0);
                savedA.push_back(0);
                savedAB.push_back(0);
                return;
            }
        }
    }

    [[nodiscard]] const Bytes* Expected(Content content) const {
        switch (content) {
            case Content::Original:
                return &original;
            case Content::SavedA:
                return &savedA;
            case Content::SavedAB:
                return &savedAB;
            case Content::Other:
                return &other;
            case Content::OtherA:
                return &otherA;
            case Content::None:
                return nullptr;
        }
        return nullptr;
    }

    Bytes other;
    Bytes savedA;
    Bytes savedAB;
    Bytes otherA;
    SaveSession session;
};

// Names the case in the test's output.
void PrintTo(const Scenario& value, std::ostream* out) {
    *out << value.name;
}

const Scenario kScenarios[] = {
    {"LoadSaveUndo",
     {{Action::Load, {}, false, Content::Original, DiskChange::None},
      {Action::SaveA, {}, true, Content::SavedA},
      {Action::LookOnDisk, {}, true, Content::SavedA, DiskChange::None},
      {Action::Undo, {}, false, Content::Original},
      {Action::LookOnDisk, {}, false, Content::Original, DiskChange::None}}},
    // Ctrl+S twice: the second save changes no byte and must not take the first one's undo.
    {"SaveTwiceThenUndo",
     {{Action::Load, {}, false, Content::Original},
      {Action::SaveA, {}, true, Content::SavedA},
      {Action::SaveA, {}, true, Content::SavedA},
      {Action::Undo, {}, false, Content::Original}}},
    {"UndoTakesBackOnlyTheLastSave",
     {{Action::Load, {}, false, Content::Original},
      {Action::SaveA, {}, true, Content::SavedA},
      {Action::SaveB, {}, true, Content::SavedAB},
      {Action::Undo, {}, false, Content::SavedA}}},
    {"LoadDropsTheUndo",
     {{Action::Load, {}, false, Content::Original},
      {Action::SaveA, {}, true, Content::SavedA},
      {Action::Load, {}, false, Content::SavedA}}},
    {"TouchedFileIsChangedButTheSameFile",
     {{Action::Load, {}, false, Content::Original},
      {Action::Touch, {}, false, Content::Original},
      {Action::LookOnDisk, {}, false, Content::Original, DiskChange::Changed},
      {Action::SaveAOverChange, {}, true, Content::SavedA},
      {Action::LookOnDisk, {}, true, Content::SavedA, DiskChange::None}}},
    // The emulator saves the slot twice by renaming a new file over it: the second new file may
    // get the inode number the first freed.
    {"SaveRefusesAFileRenamedOver",
     {{Action::Load, {}, false, Content::Original},
      {Action::RenameOver, {}, false, Content::Other},
      {Action::SaveA, Failure::Replaced, false, Content::Other}}},
    {"SaveOverARenamedFileOnceAgreed",
     {{Action::Load, {}, false, Content::Original},
      {Action::RenameOver, {}, false, Content::Other},
      {Action::LookOnDisk, {}, false, Content::Other, DiskChange::Changed},
      {Action::SaveAOverChange, {}, true, Content::OtherA},
      {Action::Undo, {}, false, Content::Other}}},
    // Agreeing to write over one change is not agreeing to the next.
    {"AgreementCoversOnlyTheFileSeen",
     {{Action::Load, {}, false, Content::Original},
      {Action::Touch, {}, false, Content::Original},
      {Action::LookOnDisk, {}, false, Content::Original, DiskChange::Changed},
      {Action::RenameOver, {}, false, Content::Other},
      {Action::SaveAOverChange, Failure::Replaced, false, Content::Other}}},
    {"UndoRefusesAFileRenamedOver",
     {{Action::Load, {}, false, Content::Original},
      {Action::SaveA, {}, true, Content::SavedA},
      {Action::RenameOver, {}, true, Content::Other},
      {Action::Undo, Failure::Replaced, true, Content::Other}}},
    {"UndoRefusesAFileDeletedAndRecreated",
     {{Action::Load, {}, false, Content::Original},
      {Action::SaveA, {}, true, Content::SavedA},
      {Action::DeleteRecreate, {}, true, Content::Other},
      {Action::LookOnDisk, {}, true, Content::Other, DiskChange::Changed},
      {Action::Undo, Failure::Replaced, true, Content::Other}}},
    {"UndoRefusesAResizedFile",
     {{Action::Load, {}, false, Content::Original},
      {Action::SaveA, {}, true, Content::SavedA},
      {Action::Lengthen, {}, true, Content::SavedA},
      {Action::Undo, Failure::SizeChanged, true, Content::SavedA}}},
    {"DeletedFileIsGone",
     {{Action::Load, {}, false, Content::Original},
      {Action::SaveA, {}, true, Content::SavedA},
      {Action::Delete, {}, true, Content::None},
      {Action::LookOnDisk, {}, true, Content::None, DiskChange::Gone},
      {Action::SaveB, Failure::Open, true, Content::None},
      {Action::Undo, Failure::Open, true, Content::None}}},
};

class SessionScenarioTest : public SaveSessionTest,
                            public ::testing::WithParamInterface<Scenario> {};

TEST_P(SessionScenarioTest, FollowsEveryStep) {
    const std::vector<Step>& steps = GetParam().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        std::optional<Failure> refused;
        try {
            Run(step);
        } catch (const StateError& error) {
            refused = error.kind;
        }
        EXPECT_EQ(refused, step.refused);
        EXPECT_EQ(session.CanUndo(), step.canUndo);
        if (const Bytes* const expected = Expected(step.content)) {
            EXPECT_EQ(ReadAll(path), *expected);
        } else {
            EXPECT_FALSE(std::filesystem::exists(path));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, SessionScenarioTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveSessionTest, FailedLoadKeepsTheFileLoaded) {
    static_cast<void>(session.Load(name));
    static_cast<void>(session.Save(ValuesA(), {}));
    EXPECT_THROW(static_cast<void>(session.Load((folder / "missing.zst").string())), StateError);
    EXPECT_EQ(session.FileName(), name);
    ASSERT_TRUE(session.CanUndo());
    static_cast<void>(session.Undo());
    EXPECT_EQ(ReadAll(path), original);
}

TEST_F(SaveSessionTest, RefusedTextKeepsTheUndo) {
    static_cast<void>(session.Load(name));
    static_cast<void>(session.Save(ValuesA(), {}));
    EditorValues refused = ValuesB();
    refused.gold = "lots";
    EXPECT_THROW(static_cast<void>(session.Save(refused, {})), StateError);
    EXPECT_TRUE(session.CanUndo());
    EXPECT_EQ(ReadAll(path), savedA);
}

// A session on a scripted file system whose calls are numbered from its first load; `Script`
// sets up the failure, knowing the numbers of a dry run's calls.
class ScriptedSessionTest : public SaveSessionTest {
protected:
    // The record of the calls that a load then `steps` make.
    [[nodiscard]] ScriptedFileSystem DryRun(const std::function<void(SaveSession&)>& steps) {
        const Bytes before = ReadAll(path);
        ScriptedFileSystem dry;
        {
            SaveSession session(dry);
            static_cast<void>(session.Load(name));
            steps(session);
        }
        WriteAll(path, before);
        return dry;
    }
};

// A write that moves some bytes and then fails changed the file: the undo is used up, and the
// file holds the session's own writes, so the next save does not ask about changes on disk.
TEST_F(ScriptedSessionTest, PartlyWrittenSaveDropsTheUndo) {
    const auto writes = DryRun([](SaveSession& s) {
                            static_cast<void>(s.Save(ValuesA(), {}));
                            static_cast<void>(s.Save(ValuesB(), {}));
                        }).Numbers("write");
    // Gold, the item list and the two words; then gold, the spell count and list, the words.
    ASSERT_EQ(writes.size(), 9U);
    const std::size_t secondGold = writes[4];
    ScriptedFileSystem files;
    files.LimitAt(secondGold, 2).FailAt(secondGold + 1, EFBIG);
    SaveSession session(files);
    static_cast<void>(session.Load(name));
    static_cast<void>(session.Save(ValuesA(), {}));
    try {
        static_cast<void>(session.Save(ValuesB(), {}));
        FAIL() << "the save went through";
    } catch (const StateError& error) {
        EXPECT_EQ(error.kind, Failure::Write);
        EXPECT_TRUE(error.written.empty());
        ASSERT_TRUE(error.partly);
        EXPECT_EQ(error.partly->part, SavePart::Gold);
        EXPECT_EQ(error.partly->bytes, 2U);
    }
    EXPECT_FALSE(session.CanUndo());
    EXPECT_EQ(session.ChangeOnDisk(), DiskChange::None);
    Bytes expected = savedA;
    std::copy_n(savedAB.begin() + (kGoldPosition - 1), 2, expected.begin() + (kGoldPosition - 1));
    EXPECT_EQ(ReadAll(path), expected);
}

TEST_F(ScriptedSessionTest, PartlyPutBackUndoDropsTheRecord) {
    const auto writes = DryRun([](SaveSession& s) {
                            static_cast<void>(s.Save(ValuesA(), {}));
                            static_cast<void>(s.Undo());
                        }).Numbers("write");
    const std::size_t undoGold = writes[4];
    ScriptedFileSystem files;
    files.LimitAt(undoGold, 2).FailAt(undoGold + 1, EIO);
    SaveSession session(files);
    static_cast<void>(session.Load(name));
    static_cast<void>(session.Save(ValuesA(), {}));
    try {
        static_cast<void>(session.Undo());
        FAIL() << "the undo went through";
    } catch (const StateError& error) {
        ASSERT_TRUE(error.partly);
        EXPECT_EQ(error.partly->part, SavePart::Gold);
        EXPECT_EQ(error.partly->bytes, 2U);
        EXPECT_TRUE(error.ChangedTheFile());
    }
    EXPECT_FALSE(session.CanUndo());
    Bytes expected = savedA;
    std::copy_n(original.begin() + (kGoldPosition - 1), 2, expected.begin() + (kGoldPosition - 1));
    EXPECT_EQ(ReadAll(path), expected);
}

// The undo is refused before anything is written: it can be tried again.
TEST_F(ScriptedSessionTest, UndoFailingBeforeAnyWriteKeepsTheRecord) {
    const auto reads = DryRun([](SaveSession& s) {
                           static_cast<void>(s.Save(ValuesA(), {}));
                           static_cast<void>(s.Undo());
                       }).Numbers("read");
    ScriptedFileSystem files;
    files.FailAt(reads[6], EIO);  // the load's 2, the save's 4, then the undo's first check
    SaveSession session(files);
    static_cast<void>(session.Load(name));
    static_cast<void>(session.Save(ValuesA(), {}));
    EXPECT_THROW(static_cast<void>(session.Undo()), StateError);
    EXPECT_TRUE(session.CanUndo());
    static_cast<void>(session.Undo());
    EXPECT_EQ(ReadAll(path), original);
}

// A close that fails once every part is written and flushed has lost nothing: the save stands,
// with a warning.
TEST_F(ScriptedSessionTest, CloseFailingAfterTheFlushIsAWarning) {
    const ScriptedFileSystem dry =
        DryRun([](SaveSession& s) { static_cast<void>(s.Save(ValuesA(), {})); });
    const auto& calls = dry.Calls();
    // The close of the last descriptor opened for writing: the right hit points' handle.
    const auto opens = dry.Numbers("open");
    const int lastHandle = calls[opens.back() - 1].fd;
    std::size_t lastHandleClose = 0;
    for (std::size_t i = opens.back(); i < calls.size() && lastHandleClose == 0; ++i) {
        if (calls[i].operation == "close" && calls[i].fd == lastHandle) {
            lastHandleClose = i + 1;
        }
    }
    ASSERT_NE(lastHandleClose, 0U);
    ScriptedFileSystem files;
    files.FailAt(lastHandleClose, EIO);
    SaveSession session(files);
    static_cast<void>(session.Load(name));
    const SaveOutcome outcome = session.Save(ValuesA(), {});
    ASSERT_TRUE(outcome.warning);
    EXPECT_EQ(outcome.warning->kind, Failure::Close);
    EXPECT_TRUE(outcome.warning->unwritten.empty());
    EXPECT_EQ(outcome.warning->flushed, outcome.warning->written.size());
    EXPECT_TRUE(session.CanUndo());
    EXPECT_EQ(session.ChangeOnDisk(), DiskChange::None);
    EXPECT_EQ(ReadAll(path), savedA);
}

}  // namespace
}  // namespace Process::testing
