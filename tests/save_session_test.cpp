#include "state/session/save_session.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "scripted_file_system.h"
#include "state/files/process.h"
#include "state/format/save_plan.h"
#include "state/format/state_error.h"
#include "system_features.h"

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

// What the file at the document's name should hold after a step.
enum class Content {
    Original,      // slot1.zst as the test made it: gold 1500, hit points 80 and 120
    SavedA,        // the original with ValuesA saved into it
    SavedAB,       // the original with ValuesA, then ValuesB saved into it
    Other,         // another program's file, untouched by the editor
    OtherA,        // another program's file with ValuesA saved into it
    Second,        // slot2.zst as the test made it: gold 300, hit points 10 and 20
    SecondFilled,  // slot2.zst with its own texts saved and the weapons filled
    None,          // nothing at the name
};

// Bytes another program or the editor put at a 1-based position, over the content.
struct Patch {
    std::size_t position;
    Bytes bytes;
};

enum class Action {
    Load,         // slot1.zst, the view's ticks kept
    LoadSecond,   // slot2.zst
    LoadMissing,  // a name with no file
    // The view: gold typed, the weapons box ticked or unticked.
    Type,
    Tick,
    Untick,
    // Save of what the view shows, or of ValuesA or ValuesB; each question is answered Save, or
    // Cancel with `cancel`.
    Save,
    SaveA,
    SaveB,
    Undo,
    // Another program:
    Touch,           // a new modification time, the same bytes
    RenameOver,      // writes its file beside the slot and renames it over the slot, twice
    CopyOver,        // renames a copy of the slot as it is now over the slot
    DeleteRecreate,  // deletes the slot and writes its file at the name
    Delete,
    Lengthen,         // appends a byte to the slot in place
    WriteBytes,       // writes 01 02 03 04 over gold in place
    WriteSpellCount,  // writes EE over the spell count in place and puts the old times back
    Nothing,          // no other program meanwhile
};

// One step and how everything is after it.
struct Row {
    Action action;
    std::string text{};  // for Type: the gold text
    // Another program's action while the step's first question is open.
    Action meanwhile = Action::Nothing;
    bool cancel = false;
    // After the step:
    std::optional<Failure> failure{};  // the document's LastFailure(), if any
    bool canUndo = false;
    bool modified = false;
    std::vector<std::string> questions{};
    std::optional<std::string> status{};  // nothing: as before the step
    std::string message{};  // what the command's end shows, with the test's folder as <folder>
    Content content = Content::Original;
    std::vector<Patch> patches{};
};

struct Scenario {
    const char* name;
    std::vector<Row> rows;
};

class SaveSessionTest : public SaveStateTest {
protected:
    SaveSessionTest() : SaveStateTest(6000, "slot1.zst") {}

    void SetUp() override {
        SaveStateTest::SetUp();
        Poke(kGoldPosition, {0xdc, 0x05, 0x00, 0x00});
        Poke(kHitPointsLeftPosition, {0x50, 0x00, 0x78, 0x00});
        // Empty item lists: a fill replaces nothing, and the status lines say no more.
        Poke(kItemListPosition, Bytes(kItemListWidth, 0));
        Backdate(path);
        other = SeededBytes(6000, 7);
        std::fill_n(other.begin() + (kItemListPosition - 1), kItemListWidth, 0);
        second = SeededBytes(6000, 8);
        std::fill_n(second.begin() + (kItemListPosition - 1), kItemListWidth, 0);
        std::copy_n(Bytes{0x2c, 0x01, 0x00, 0x00}.begin(), 4, second.begin() + (kGoldPosition - 1));
        std::copy_n(Bytes{0x0a, 0x00, 0x14, 0x00}.begin(), 4,
                    second.begin() + (kHitPointsLeftPosition - 1));
        secondPath = folder / "slot2.zst";
        WriteAll(secondPath, second);
        Backdate(secondPath);
        savedA = Saved(original, ValuesA());
        savedAB = Saved(savedA, ValuesB());
        otherA = Saved(other, ValuesA());
        EditorValues weapons{"300", "10", "20"};
        weapons.items[1] = true;
        secondFilled = Saved(second, weapons);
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

    // Another program writes `bytes` beside the slot and renames them over the slot.
    void RenameOver(const Bytes& bytes) const {
        const auto temporary = folder / "slot1.zst.tmp";
        WriteAll(temporary, bytes);
        std::filesystem::rename(temporary, path);
    }

    // Another program writes 01 02 03 04 over gold in place, a moment after the editor's last
    // write: where the clock is coarser than that moment (a millisecond under node), the file's
    // time is moved on as the later write would have left it.
    void WriteOverGold() const {
        struct stat before {};
        ASSERT_EQ(::stat(name.c_str(), &before), 0);
        {
            std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
            out.seekp(kGoldPosition - 1);
            out.write("\x01\x02\x03\x04", 4);
            ASSERT_TRUE(out.good());
        }
        struct stat after {};
        ASSERT_EQ(::stat(name.c_str(), &after), 0);
        if (after.st_mtim.tv_sec == before.st_mtim.tv_sec &&
            after.st_mtim.tv_nsec == before.st_mtim.tv_nsec) {
            const timespec later{before.st_mtim.tv_sec + 1, before.st_mtim.tv_nsec};
            const timespec times[2] = {later, later};
            ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
        }
    }

    // Another program writes `bytes` at `position` in place and puts the file's old times back.
    void WriteKeepingTimes(Position position, const Bytes& bytes) const {
        struct stat before {};
        ASSERT_EQ(::stat(name.c_str(), &before), 0);
        {
            std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
            out.seekp(static_cast<std::streamoff>(position - 1));
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            ASSERT_TRUE(out.good());
        }
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
    }

    void Another(Action action) {
        switch (action) {
            case Action::WriteSpellCount:
                return WriteKeepingTimes(kSpellCountPosition, {0xee});
            case Action::Touch: {
                const timespec times[2] = {{0, UTIME_NOW}, {1, 0}};
                ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
                return;
            }
            case Action::RenameOver:
                RenameOver(other);
                RenameOver(other);
                return;
            case Action::CopyOver:
                RenameOver(ReadAll(path));
                return;
            case Action::DeleteRecreate:
                std::filesystem::remove(path);
                WriteAll(path, other);
                return;
            case Action::Delete:
                std::filesystem::remove(path);
                return;
            case Action::Lengthen: {
                const auto size = std::filesystem::file_size(path);
                ASSERT_EQ(::truncate(name.c_str(), static_cast<off_t>(size + 1)), 0);
                for (Bytes* bytes : {&original, &savedA, &savedAB}) {
                    bytes->push_back(0);
                }
                return;
            }
            case Action::WriteBytes:
                return WriteOverGold();
            default:
                return;
        }
    }

    // Runs a command to its end, answering its questions as the row says.
    void Command(Process::Step step, const Row& row) {
        while (step.kind == Process::Step::Kind::Ask && asked.size() < 4) {
            asked.push_back(step.words);
            if (asked.size() == 1) {
                Another(row.meanwhile);
            }
            step = session.Answer(!row.cancel);
        }
        EXPECT_EQ(step.kind, Process::Step::Kind::Done);
        shown = step.words;
    }

    void Run(const Row& row) {
        asked.clear();
        shown.clear();
        EditorValues view = session.Doc().Shown();
        switch (row.action) {
            case Action::Load:
                return Command(session.Load(name, view), row);
            case Action::LoadSecond:
                return Command(session.Load(secondPath.string(), view), row);
            case Action::LoadMissing:
                return Command(session.Load((folder / "missing.zst").string(), view), row);
            case Action::Type:
                view.gold = row.text;
                return session.Show(view);
            case Action::Tick:
            case Action::Untick:
                view.items[1] = row.action == Action::Tick;
                return session.Show(view);
            case Action::Save:
                return Command(session.Save(view, {}), row);
            case Action::SaveA:
                return Command(session.Save(ValuesA(), {}), row);
            case Action::SaveB:
                return Command(session.Save(ValuesB(), {}), row);
            case Action::Undo:
                return Command(session.Undo(), row);
            default:
                return Another(row.action);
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
            case Content::Second:
                return &second;
            case Content::SecondFilled:
                return &secondFilled;
            case Content::None:
                return nullptr;
        }
        return nullptr;
    }

    // `text` with the test's folder written as <folder>.
    [[nodiscard]] std::string Foldered(std::string text) const {
        const std::string own = folder.string();
        for (auto at = text.find(own); at != std::string::npos; at = text.find(own, at)) {
            text.replace(at, own.size(), "<folder>");
        }
        return text;
    }

    std::filesystem::path secondPath;
    Bytes other;
    Bytes second;
    Bytes savedA;
    Bytes savedAB;
    Bytes otherA;
    Bytes secondFilled;
    SaveSession session;
    std::vector<std::string> asked;  // the questions of the last step
    std::string shown;               // the message its end showed
};

// Names the case in the test's output.
void PrintTo(const Scenario& value, std::ostream* out) {
    *out << value.name;
}

constexpr const char* kLoaded = "Loaded slot1.zst: gold 1500, hit points 80 and 120";
// A save or an undo that is in the file, with nothing to show first.
const Process::Step kDone{Process::Step::Kind::Done, {}, Process::Step::Message::None, true};
constexpr const char* kSavedA =
    "Saved gold 1000, hit points 10 and 20 into slot1.zst; filled: weapons";
constexpr const char* kSavedB =
    "Saved gold 2000, hit points 30 and 40 into slot1.zst; filled: spells";
constexpr const char* kUndone = "Undid the last save of slot1.zst";
constexpr const char* kNothingSaved = "Nothing was saved; slot1.zst is unchanged.";
constexpr const char* kNothingUndone =
    "The save of slot1.zst was not undone; the file is unchanged.";
constexpr const char* kChangedSinceLoaded =
    "slot1.zst has changed on disk since it was loaded. Save your values over it anyway?";
constexpr const char* kChangedSinceSaved =
    "slot1.zst has changed on disk since it was saved. Save your values over it anyway?";
constexpr const char* kChangedSinceUndone =
    "slot1.zst has changed on disk since the save was undone. Save your values over it anyway?";

const Scenario kScenarios[] = {
    {"LoadSaveUndo",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::SaveA, .canUndo = true, .status = kSavedA, .content = Content::SavedA},
      {.action = Action::Undo, .modified = true, .status = kUndone},
      // The undo left the file as the editor knows it: nothing to ask.
      {.action = Action::SaveA, .canUndo = true, .status = kSavedA, .content = Content::SavedA}}},
    // Ctrl+S twice: the second save changes no byte and must not take the first one's undo.
    {"SaveTwiceThenUndo",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::SaveA, .canUndo = true, .status = kSavedA, .content = Content::SavedA},
      {.action = Action::SaveA, .canUndo = true, .status = kSavedA, .content = Content::SavedA},
      {.action = Action::Undo, .modified = true, .status = kUndone}}},
    {"UndoTakesBackOnlyTheLastSave",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::SaveA, .canUndo = true, .status = kSavedA, .content = Content::SavedA},
      {.action = Action::SaveB, .canUndo = true, .status = kSavedB, .content = Content::SavedAB},
      {.action = Action::Undo, .modified = true, .status = kUndone, .content = Content::SavedA}}},
    // The weapons box is still ticked after the load, so the next save fills again.
    {"LoadDropsTheUndo",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::SaveA, .canUndo = true, .status = kSavedA, .content = Content::SavedA},
      {.action = Action::Load,
       .modified = true,
       .status = "Loaded slot1.zst: gold 1000, hit points 10 and 20; the boxes still ticked make "
                 "the next save fill: weapons",
       .content = Content::SavedA}}},
    {"FailedLoadKeepsTheFileLoaded",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::SaveA, .canUndo = true, .status = kSavedA, .content = Content::SavedA},
      {.action = Action::LoadMissing,
       .failure = Failure::Open,
       .canUndo = true,
       .status = "Nothing was loaded; slot1.zst is still open.",
       .message = "Could not open \"<folder>/missing.zst\": No such file or directory.",
       .content = Content::SavedA},
      {.action = Action::Undo, .modified = true, .status = kUndone}}},
    {"RefusedTextKeepsTheUndo",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::SaveA, .canUndo = true, .status = kSavedA, .content = Content::SavedA},
      {.action = Action::Type,
       .text = "lots",
       .canUndo = true,
       .modified = true,
       .content = Content::SavedA},
      {.action = Action::Save,
       .failure = Failure::GoldRefused,
       .canUndo = true,
       .modified = true,
       .status = kNothingSaved,
       .message = "Gold must be a number from -2,147,483,648 to 2,147,483,647 (a fraction is "
                  "rounded to a whole number), and \"lots\" is not one. Use \".\" before a "
                  "fraction and \",\" between groups of digits.",
       .content = Content::SavedA},
      {.action = Action::Undo, .modified = true, .status = kUndone}}},
    // A refused text is refused before the file is looked at: the file being gone does not
    // matter yet.
    {"RefusedTextBeforeTheFileIsLookedAt",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::Delete, .content = Content::None},
      {.action = Action::Type, .text = "abc", .modified = true, .content = Content::None},
      {.action = Action::Save,
       .failure = Failure::GoldRefused,
       .modified = true,
       .status = kNothingSaved,
       .message = "Gold must be a number from -2,147,483,648 to 2,147,483,647 (a fraction is "
                  "rounded to a whole number), and \"abc\" is not one. Use \".\" before a "
                  "fraction and \",\" between groups of digits.",
       .content = Content::None}}},
    // A touch changes no byte the editor shows or writes: nothing to ask.
    {"TouchIsNoChange",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::Touch},
      {.action = Action::SaveA, .canUndo = true, .status = kSavedA, .content = Content::SavedA},
      {.action = Action::SaveB, .canUndo = true, .status = kSavedB, .content = Content::SavedAB}}},
    // The emulator saves the slot twice by renaming a new file over it: the second new file may
    // get the inode number the first freed.
    {"CancelKeepsAFileRenamedOver",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::RenameOver, .content = Content::Other},
      {.action = Action::SaveA,
       .cancel = true,
       .modified = true,
       .questions = {kChangedSinceLoaded},
       .status = kNothingSaved,
       .content = Content::Other}}},
    {"SaveOverARenamedFileOnceAgreed",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::RenameOver, .content = Content::Other},
      {.action = Action::SaveA,
       .canUndo = true,
       .questions = {kChangedSinceLoaded},
       .status = kSavedA,
       .content = Content::OtherA},
      {.action = Action::Undo, .modified = true, .status = kUndone, .content = Content::Other}}},
    // Agreeing to write over one change is not agreeing to the next.
    {"AgreementCoversOnlyTheFileSeen",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::WriteBytes, .patches = {{kGoldPosition, {0x01, 0x02, 0x03, 0x04}}}},
      {.action = Action::SaveA,
       .meanwhile = Action::RenameOver,
       .canUndo = true,
       .questions = {kChangedSinceLoaded, kChangedSinceLoaded},
       .status = kSavedA,
       .content = Content::OtherA},
      {.action = Action::Undo, .modified = true, .status = kUndone, .content = Content::Other}}},
    {"UndoRefusesAFileRenamedOver",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::SaveA, .canUndo = true, .status = kSavedA, .content = Content::SavedA},
      {.action = Action::RenameOver, .canUndo = true, .content = Content::Other},
      {.action = Action::Undo,
       .failure = Failure::Replaced,
       .canUndo = true,
       .status = kNothingUndone,
       .message = "\"<folder>/slot1.zst\" is no longer the file that was saved: another file has "
                  "been put at that name since. Nothing was put back.",
       .content = Content::Other}}},
    {"UndoRefusesAFileDeletedAndRecreated",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::SaveA, .canUndo = true, .status = kSavedA, .content = Content::SavedA},
      {.action = Action::DeleteRecreate, .canUndo = true, .content = Content::Other},
      {.action = Action::Undo,
       .failure = Failure::Replaced,
       .canUndo = true,
       .status = kNothingUndone,
       .message = "\"<folder>/slot1.zst\" is no longer the file that was saved: another file has "
                  "been put at that name since. Nothing was put back.",
       .content = Content::Other},
      {.action = Action::SaveB,
       .cancel = true,
       .canUndo = true,
       .modified = true,
       .questions = {kChangedSinceSaved},
       .status = kNothingSaved,
       .content = Content::Other}}},
    {"UndoRefusesAResizedFile",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::SaveA, .canUndo = true, .status = kSavedA, .content = Content::SavedA},
      {.action = Action::Lengthen, .canUndo = true, .content = Content::SavedA},
      {.action = Action::Undo,
       .failure = Failure::SizeChanged,
       .canUndo = true,
       .status = kNothingUndone,
       .message = "The size of \"<folder>/slot1.zst\" changed from 6000 to 6001 bytes since it "
                  "was saved: another program is writing it. Nothing was put back.",
       .content = Content::SavedA}}},
    {"DeletedFileIsGone",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::SaveA, .canUndo = true, .status = kSavedA, .content = Content::SavedA},
      {.action = Action::Delete, .canUndo = true, .content = Content::None},
      {.action = Action::SaveB,
       .canUndo = true,
       .modified = true,
       .status = "Nothing was saved; slot1.zst no longer exists.",
       .message = "slot1.zst no longer exists.",
       .content = Content::None},
      {.action = Action::Undo,
       .canUndo = true,
       .modified = true,
       .status = kNothingUndone,
       .message = "slot1.zst no longer exists.",
       .content = Content::None}}},
    // Another program puts a file that already holds the save's bytes at the name: the save over
    // it changes no byte, yet its undo is its own, and must not put the first file's bytes into
    // the new one.
    {"SaveChangingNoByteOfAnotherFileTakesItsOwnUndo",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::SaveA, .canUndo = true, .status = kSavedA, .content = Content::SavedA},
      {.action = Action::CopyOver, .canUndo = true, .content = Content::SavedA},
      {.action = Action::SaveA,
       .canUndo = true,
       .questions = {kChangedSinceSaved},
       .status = kSavedA,
       .content = Content::SavedA},
      {.action = Action::Undo, .modified = true, .status = kUndone, .content = Content::SavedA}}},
    // The same for the same file, once the user agreed to write over another program's change.
    {"SaveChangingNoByteOverAChangeTakesItsOwnUndo",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::SaveA, .canUndo = true, .status = kSavedA, .content = Content::SavedA},
      {.action = Action::WriteSpellCount,
       .canUndo = true,
       .content = Content::SavedA,
       .patches = {{kSpellCountPosition, {0xee}}}},
      {.action = Action::SaveA,
       .canUndo = true,
       .questions = {kChangedSinceSaved},
       .status = kSavedA,
       .content = Content::SavedA,
       .patches = {{kSpellCountPosition, {0xee}}}},
      {.action = Action::Undo,
       .modified = true,
       .status = kUndone,
       .content = Content::SavedA,
       .patches = {{kSpellCountPosition, {0xee}}}}}},
    // The last look before the write finds what another program did while a question was open;
    // the undo then puts back what that program wrote.
    {"ChangeWhileTheReadAsOtherQuestionIsOpen",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::Type, .text = "2.5", .modified = true},
      {.action = Action::Save,
       .meanwhile = Action::WriteBytes,
       .canUndo = true,
       .questions = {"The gold \"2.5\" will be saved as 2.\nSave anyway?", kChangedSinceLoaded},
       .status = "Saved gold 2, hit points 80 and 120 into slot1.zst",
       .patches = {{kGoldPosition, {0x02, 0x00, 0x00, 0x00}}}},
      {.action = Action::Undo,
       .modified = true,
       .status = kUndone,
       .patches = {{kGoldPosition, {0x01, 0x02, 0x03, 0x04}}}}}},
    {"ChangeWhileTheReadAsOtherQuestionIsOpenThenCancel",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::Type, .text = "2.5", .modified = true},
      {.action = Action::Save,
       .meanwhile = Action::WriteBytes,
       .cancel = true,
       .modified = true,
       .questions = {"The gold \"2.5\" will be saved as 2.\nSave anyway?"},
       .status = kNothingSaved,
       .patches = {{kGoldPosition, {0x01, 0x02, 0x03, 0x04}}}}}},
    {"ChangeAfterAnUndoIsAskedAbout",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::SaveA, .canUndo = true, .status = kSavedA, .content = Content::SavedA},
      {.action = Action::Undo, .modified = true, .status = kUndone},
      {.action = Action::WriteBytes,
       .modified = true,
       .patches = {{kGoldPosition, {0x01, 0x02, 0x03, 0x04}}}},
      {.action = Action::SaveA,
       .cancel = true,
       .modified = true,
       .questions = {kChangedSinceUndone},
       .status = kNothingSaved,
       .patches = {{kGoldPosition, {0x01, 0x02, 0x03, 0x04}}}}}},
    // A box ticked before a load is a fill the next save makes, so it is an unsaved change; once
    // saved, the ticks are what the file holds. Typing a value back or unticking clears the marker.
    {"TicksBeforeALoadAreUnsavedChanges",
     {{.action = Action::Load, .status = kLoaded},
      {.action = Action::Tick, .modified = true},
      {.action = Action::Untick},
      {.action = Action::Type, .text = "1501", .modified = true},
      {.action = Action::Type, .text = "1500"},
      {.action = Action::Tick, .modified = true},
      {.action = Action::LoadSecond,
       .modified = true,
       .status = "Loaded slot2.zst: gold 300, hit points 10 and 20; the boxes still ticked make "
                 "the next save fill: weapons",
       .content = Content::Second},
      {.action = Action::Save,
       .canUndo = true,
       .status = "Saved gold 300, hit points 10 and 20 into slot2.zst; filled: weapons",
       .content = Content::SecondFilled},
      {.action = Action::Untick,
       .canUndo = true,
       .modified = true,
       .content = Content::SecondFilled},
      {.action = Action::Tick, .canUndo = true, .content = Content::SecondFilled},
      {.action = Action::Type,
       .text = "301",
       .canUndo = true,
       .modified = true,
       .content = Content::SecondFilled},
      {.action = Action::Type, .text = "300", .canUndo = true, .content = Content::SecondFilled}}},
};

class SessionScenarioTest : public SaveSessionTest,
                            public ::testing::WithParamInterface<Scenario> {};

TEST_P(SessionScenarioTest, FollowsEveryStep) {
    const std::vector<Row>& rows = GetParam().rows;
    std::string status;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        Run(row);
        const Document& document = session.Doc();
        const std::optional<Failure> failure =
            document.LastFailure() ? std::optional(document.LastFailure()->kind) : std::nullopt;
        EXPECT_EQ(failure, row.failure);
        EXPECT_EQ(document.CanUndo(), row.canUndo);
        EXPECT_EQ(document.Modified(), row.modified);
        EXPECT_EQ(asked, row.questions);
        status = row.status.value_or(status);
        EXPECT_EQ(document.Status(), status);
        EXPECT_EQ(Foldered(shown), row.message);
        const std::filesystem::path at = document.FileName();
        if (const Bytes* const expected = Expected(row.content)) {
            Bytes bytes = *expected;
            for (const Patch& patch : row.patches) {
                std::copy(patch.bytes.begin(), patch.bytes.end(),
                          bytes.begin() + static_cast<std::ptrdiff_t>(patch.position - 1));
            }
            EXPECT_TRUE(SameBytes(ReadAll(at), bytes));
        } else {
            EXPECT_FALSE(std::filesystem::exists(at));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, SessionScenarioTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// What another program did to the file between the load and the save, and whether the save asks:
// only another file at the name, another size or a byte of a place the editor shows and writes
// is a change, whatever the file's times say.
TEST_F(SaveSessionTest, OnlyTheBytesOfThePlacesDecideWhatChangedOnDisk) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool asked;
    };
    const auto flip = [this](Position position) {
        return [this, position] {
            WriteKeepingTimes(position, {static_cast<std::uint8_t>(~ReadAll(path)[position - 1])});
        };
    };
    const std::vector<Case> cases{
        {"touch", [this] { Another(Action::Touch); }, false},
        {"rewrite before the places",
         [&] {
             WriteKeepingTimes(100, {1, 2, 3, 4});
         },
         false},
        {"rewrite between the places", [&] { WriteKeepingTimes(kSpellCountPosition + 1, {9}); },
         false},
        {"rewrite after the places", [&] { WriteKeepingTimes(kLastPosition + 1, {9}); }, false},
        {"the same bytes written again", [&] { WriteKeepingTimes(kGoldPosition, {0xdc}); }, false},
        {"first byte of gold", flip(kGoldPosition), true},
        {"last byte of gold", flip(kGoldPosition + kGoldWidth - 1), true},
        {"left hit points", flip(kHitPointsLeftPosition), true},
        {"right hit points", flip(kHitPointsRightPosition + 1), true},
        {"spell count", flip(kSpellCountPosition), true},
        {"first spell", flip(kSpellListPosition), true},
        {"last spell", flip(kSpellListPosition + kSpellCount - 1), true},
        {"first item", flip(kItemListPosition), true},
        {"last item's kind", flip(kLastPosition), true},
        {"rename over", [this] { Another(Action::RenameOver); }, true},
        {"copy renamed over", [this] { Another(Action::CopyOver); }, true},
        {"lengthened", [this] { Another(Action::Lengthen); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(path, original);
        Backdate(path);
        SaveSession fresh;
        ASSERT_TRUE(fresh.Load(name, {}).done);
        c.change();
        const Process::Step step = fresh.Save(ValuesA(), {});
        if (c.asked) {
            EXPECT_EQ(step.kind, Process::Step::Kind::Ask);
            EXPECT_EQ(step.words, kChangedSinceLoaded);
            EXPECT_EQ(fresh.Answer(false).kind, Process::Step::Kind::Done);
        } else {
            EXPECT_EQ(step, kDone);
            EXPECT_EQ(fresh.Doc().Status(), kSavedA);
        }
    }
}

// Lists edited entry by entry go into the real file through the session's save, are read back
// as the rest is, and Undo Save puts every byte back; a list not edited is not written.
TEST_F(SaveSessionTest, EditedListsAreSavedAndUndoneByteForByte) {
    Poke(kItemListPosition, {7, 1, 51, 7, 2, 6});
    Poke(kSpellCountPosition, {2});
    Poke(kSpellListPosition, {5, 9, 0xee});  // a byte past the count, which a save clears
    const Bytes before = ReadAll(path);
    SaveSession session;
    ASSERT_TRUE(session.Load(name, {}).done);
    EXPECT_EQ(session.RemoveItems({0}), 0U);
    EXPECT_EQ(session.AddItem({3, 4}), 2U);
    EXPECT_EQ(session.LearnSpell(1), 2U);
    EXPECT_TRUE(session.Doc().Modified());
    ASSERT_TRUE(session.Save(session.Doc().Shown(), {}).done);
    Bytes expected = before;
    const Bytes items{51, 7, 2, 6, 3, 4};
    std::fill_n(expected.begin() + (kItemListPosition - 1), kItemListWidth, 0);
    std::copy(items.begin(), items.end(), expected.begin() + (kItemListPosition - 1));
    expected[kSpellCountPosition - 1] = 3;
    const Bytes spells{5, 9, 1};
    std::fill_n(expected.begin() + (kSpellListPosition - 1), kSpellCount, 0);
    std::copy(spells.begin(), spells.end(), expected.begin() + (kSpellListPosition - 1));
    EXPECT_TRUE(SameBytes(ReadAll(path), expected));
    EXPECT_FALSE(session.Doc().Modified());

    ASSERT_TRUE(session.Undo().done);
    EXPECT_TRUE(SameBytes(ReadAll(path), before));

    // Saved again with no list edited (the view keeps showing what the save wrote, as it keeps
    // its texts, so a save after the undo writes the lists again).
    ASSERT_TRUE(session.Save(session.Doc().Shown(), {}).done);
    EXPECT_TRUE(SameBytes(ReadAll(path), expected));
    SaveSession reloaded;
    ASSERT_TRUE(reloaded.Load(name, {}).done);
    ASSERT_TRUE(reloaded.Save(reloaded.Doc().Shown(), {}).done);
    EXPECT_TRUE(SameBytes(ReadAll(path), expected));
}

// The real file calls, except that a look at `refused`, once set, fails as a folder made
// unreadable makes it fail.
class UnreadableFolder final : public FileSystem {
public:
    std::string refused;

    int Look(const char* path) override {
        if (path == refused) {
            errno = EACCES;
            return -1;
        }
        return SystemFileSystem().Look(path);
    }
    int Reopen(int lookFd, int flags) override { return SystemFileSystem().Reopen(lookFd, flags); }
    int Stat(int fd, Status& status) override { return SystemFileSystem().Stat(fd, status); }
    ssize_t ReadAt(int fd, void* buffer, std::size_t count, off_t offset) override {
        return SystemFileSystem().ReadAt(fd, buffer, count, offset);
    }
    ssize_t WriteAt(int fd, const void* buffer, std::size_t count, off_t offset) override {
        return SystemFileSystem().WriteAt(fd, buffer, count, offset);
    }
    int Flush(int fd) override { return SystemFileSystem().Flush(fd); }
    int Close(int fd) override { return SystemFileSystem().Close(fd); }
};

// A name that cannot be looked at counts as changed: the user is asked, and a save agreed to then
// reports why it cannot reach the file, as a failure, and ends.
TEST_F(SaveSessionTest, SaveToANameThatCannotBeLookedAtSaysWhy) {
    UnreadableFolder files;
    SaveSession session(files);
    static_cast<void>(session.Load(name, {}));
    files.refused = name;
    EXPECT_EQ(session.Save(ValuesA(), {}),
              (Process::Step{Process::Step::Kind::Ask, kChangedSinceLoaded}));
    Process::Step step;
    ASSERT_NO_THROW(step = session.Answer(true));
    EXPECT_EQ(step.kind, Process::Step::Kind::Done);
    EXPECT_EQ(step.message, Process::Step::Message::Error);
    EXPECT_EQ(
        Foldered(step.words).rfind("Could not open \"<folder>/slot1.zst\": Permission denied.", 0),
        0U)
        << step.words;
    ASSERT_TRUE(session.Doc().LastFailure());
    EXPECT_EQ(session.Doc().LastFailure()->kind, Failure::Open);
    EXPECT_EQ(session.Doc().LastFailure()->code, std::errc::permission_denied);
    EXPECT_EQ(session.Doc().Status(), kNothingSaved);
    EXPECT_TRUE(session.Doc().CanSave());
    EXPECT_EQ(ReadAll(path), original);
}

// A session on a scripted file system whose calls are numbered from its first load; `Script`
// sets up the failure, knowing the numbers of a dry run's calls.
class ScriptedSessionTest : public SaveSessionTest {
protected:
    // The system's reason for EIO, which C libraries word differently.
    const std::string kEio = std::generic_category().message(EIO);

    // The record of the calls that a load then `steps` make.
    [[nodiscard]] ScriptedFileSystem DryRun(const std::function<void(SaveSession&)>& steps) {
        const Bytes before = ReadAll(path);
        ScriptedFileSystem dry;
        {
            SaveSession session(dry);
            static_cast<void>(session.Load(name, {}));
            steps(session);
        }
        WriteAll(path, before);
        Backdate(path);
        return dry;
    }
};

// Another program writes over gold after the look right before the save and before the save
// reads gold's range: the save writes nothing, looks again and asks; agreed to, the save goes in
// and Undo Save gives back the other program's gold.
TEST_F(ScriptedSessionTest, AChangeAfterTheLastLookIsAskedAbout) {
    const ScriptedFileSystem dry =
        DryRun([](SaveSession& s) { static_cast<void>(s.Save(ValuesA(), {})); });
    const auto writes = dry.Numbers("write");
    ASSERT_FALSE(writes.empty());
    const auto reads = dry.Numbers("read");
    // The read of gold's range right before its write.
    const auto goldRead = std::find_if(reads.rbegin(), reads.rend(),
                                       [&](std::size_t read) { return read < writes.front(); });
    ASSERT_NE(goldRead, reads.rend());
    ScriptedFileSystem files;
    files.Before(*goldRead, [&] { WriteKeepingTimes(kGoldPosition, {1, 2, 3, 4}); });
    SaveSession scripted(files);
    static_cast<void>(scripted.Load(name, {}));
    const Process::Step asked = scripted.Save(ValuesA(), {});
    EXPECT_EQ(asked.kind, Process::Step::Kind::Ask);
    EXPECT_EQ(asked.words, kChangedSinceLoaded);
    Bytes changed = original;
    std::copy_n(Bytes{1, 2, 3, 4}.begin(), 4, changed.begin() + (kGoldPosition - 1));
    EXPECT_TRUE(SameBytes(ReadAll(path), changed)) << "nothing written before the answer";
    EXPECT_EQ(scripted.Answer(true), kDone);
    EXPECT_TRUE(SameBytes(ReadAll(path), savedA));
    EXPECT_EQ(scripted.Undo(), kDone);
    EXPECT_TRUE(SameBytes(ReadAll(path), changed));
}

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
    static_cast<void>(session.Load(name, {}));
    static_cast<void>(session.Save(ValuesA(), {}));
    const Process::Step stopped = session.Save(ValuesB(), {});
    EXPECT_EQ(stopped.kind, Process::Step::Kind::Done);
    EXPECT_EQ(Foldered(stopped.words),
              "Could not write \"<folder>/slot1.zst\": File too large. Gold was partly written: 2 "
              "of its 4 bytes. The spell count, the spell list, the left hit points and the right "
              "hit points had not been written.");
    EXPECT_EQ(session.Doc().Status(),
              "The save into slot1.zst stopped part-way; the message box says what the file now "
              "holds.");
    ASSERT_TRUE(session.Doc().LastFailure());
    const StateFailure& failure = *session.Doc().LastFailure();
    EXPECT_EQ(failure.kind, Failure::Write);
    EXPECT_TRUE(failure.written.empty());
    ASSERT_TRUE(failure.partly);
    EXPECT_EQ(failure.partly->part, SavePart::Gold);
    EXPECT_EQ(failure.partly->bytes, 2U);
    EXPECT_FALSE(session.Doc().CanUndo());
    EXPECT_TRUE(session.Doc().Modified());
    Bytes expected = savedA;
    std::copy_n(savedAB.begin() + (kGoldPosition - 1), 2, expected.begin() + (kGoldPosition - 1));
    EXPECT_EQ(ReadAll(path), expected);
    // The next save asks nothing: the file holds the session's own writes.
    EXPECT_EQ(session.Save(ValuesB(), {}), kDone);
    EXPECT_EQ(ReadAll(path), savedAB);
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
    static_cast<void>(session.Load(name, {}));
    static_cast<void>(session.Save(ValuesA(), {}));
    const Process::Step stopped = session.Undo();
    EXPECT_EQ(
        Foldered(stopped.words),
        "Could not write \"<folder>/slot1.zst\": " + kEio +
            ". Gold was partly put "
            "back: 2 of its 4 bytes. The item list, the left hit points and the right hit points "
            "had not been put back.");
    EXPECT_EQ(session.Doc().Status(),
              "Undoing the last save of slot1.zst stopped part-way; the message box says what the "
              "file now holds.");
    ASSERT_TRUE(session.Doc().LastFailure());
    const StateFailure& failure = *session.Doc().LastFailure();
    ASSERT_TRUE(failure.partly);
    EXPECT_EQ(failure.partly->part, SavePart::Gold);
    EXPECT_EQ(failure.partly->bytes, 2U);
    EXPECT_TRUE(failure.ChangedTheFile());
    EXPECT_FALSE(session.Doc().CanUndo());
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
    const std::size_t loadAndSave =
        DryRun([](SaveSession& s) { static_cast<void>(s.Save(ValuesA(), {})); })
            .Numbers("read")
            .size();
    ScriptedFileSystem files;
    files.FailAt(reads.at(loadAndSave + 1), EIO);  // the undo's first check, after its look's
    SaveSession session(files);
    static_cast<void>(session.Load(name, {}));
    static_cast<void>(session.Save(ValuesA(), {}));
    const Process::Step refused = session.Undo();
    EXPECT_EQ(Foldered(refused.words),
              "Could not read \"<folder>/slot1.zst\": " + kEio + ". Nothing was put back.");
    EXPECT_EQ(session.Doc().Status(),
              "The save of slot1.zst was not undone; the file is unchanged.");
    EXPECT_TRUE(session.Doc().CanUndo());
    EXPECT_EQ(ReadAll(path), savedA);
    EXPECT_EQ(session.Undo(), kDone);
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
    static_cast<void>(session.Load(name, {}));
    const Process::Step saved = session.Save(ValuesA(), {});
    EXPECT_EQ(saved.kind, Process::Step::Kind::Done);
    EXPECT_EQ(saved.message, Process::Step::Message::Warning);
    EXPECT_EQ(Foldered(saved.words),
              "\"<folder>/slot1.zst\" is saved: every part was written and flushed to disk, but "
              "closing it afterwards failed: " +
                  kEio + ".");
    EXPECT_EQ(session.Doc().Status(), kSavedA);
    EXPECT_FALSE(session.Doc().LastFailure());
    EXPECT_TRUE(session.Doc().CanUndo());
    EXPECT_EQ(ReadAll(path), savedA);
    // The file is as the save left it: the next save asks nothing.
    EXPECT_EQ(session.Save(ValuesB(), {}), kDone);
    EXPECT_EQ(ReadAll(path), savedAB);
}

// A file another program renamed over the name, seen by a watch while nothing was edited, is the
// one the view shows from then on and the one the next save reaches, with no question; the file
// it replaced is never written. The session's own save is no notice, and Reload asks before it
// drops edits.
TEST_F(SaveSessionTest, AFileAWatchReloadedIsTheOneSavesReach) {
    SKIP_WITHOUT(HasHardLinks);
    SaveSession session;
    ASSERT_TRUE(session.Load(name, {}).done);
    const std::filesystem::path replaced = folder / "replaced.zst";
    std::filesystem::create_hard_link(path, replaced);
    Another(Action::RenameOver);
    EXPECT_EQ(session.LookAgain(), Watch::LookAgain);
    EXPECT_EQ(session.LookAgain(), Watch::Reloaded);
    EXPECT_EQ(session.Doc().Shown(), ValuesOf(other));
    EXPECT_FALSE(session.Doc().Modified());

    EXPECT_EQ(session.Save(ValuesA(), {}), kDone);
    EXPECT_TRUE(SameBytes(ReadAll(path), otherA));
    EXPECT_TRUE(SameBytes(ReadAll(replaced), original));
    EXPECT_EQ(session.LookAgain(), Watch::Nothing);

    session.Show({"1", "2", "3"});
    Process::Step question{Process::Step::Kind::Ask,
                           "Drop your changes and load slot1.zst as it is on disk?"};
    question.reload = true;
    EXPECT_EQ(session.Reload(), question);
    EXPECT_EQ(session.Answer(true), kDone);
    EXPECT_EQ(session.Doc().Status(), "Reloaded slot1.zst; it had not changed on disk.");
    EXPECT_EQ(session.Doc().Shown(), ValuesOf(otherA));
    EXPECT_TRUE(session.Doc().CanUndo());
    EXPECT_TRUE(SameBytes(ReadAll(path), otherA));
}

}  // namespace
}  // namespace Process::testing
