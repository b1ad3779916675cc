/*
 * Drives a Document through tables of scenarios in which another program changes the save file
 * between calls, and checks what the document reports after each call. Each Scenario is a list of
 * Rows. The fixture holds the file as optional bytes plus a FileStamp, applies the row's Disk
 * change, then makes the row's Do call and hands back its Step, or its Watch for Seen. After every
 * row the test compares the result, the status, the notice, the shown gold, Modified and CanUndo,
 * so each row states the document's whole state after its call. A separate test checks that a
 * document whose save goes out as a download watches nothing.
 */
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document_steps.h"
#include "state/document/document.h"
#include "state/format/layout.h"
#include "state/format/places.h"
#include "state/format/save_plan.h"

// Another program's changes to the open file, as a view's watch brings them to the document: the
// file's bytes and stamp are held in memory and changed between the calls as an emulator would.
namespace Process::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = Step::Kind;

// Passed to Loaded and to the plan of a Write. The expected texts name only slot1.zst, so the
// document reports just the last part of this name.
constexpr const char* kName = "saves/slot1.zst";
// Size of every new file: at fixture start, after Restore and after Recreate. Truncate cuts it to
// 100 bytes, which the scenarios treat as short of the places.
constexpr std::size_t kFileSize = 6000;

// What another program does to the file right before a row's call.
enum class Disk {
    // Change returns before Written for this case, so neither the bytes nor the stamp move.
    Same,
    Gold2000,    // writes gold 2000 in place
    AddWeapon,   // writes Weapon 7 into the first slot of the item list
    Touch,       // moves the file's times, no byte
    // Change flips every bit of byte 0. The scenario expects Nothing from Seen and gold still
    // 1500, although the stamp's time moved as well.
    Outside,     // rewrites a byte no place holds
    Truncate,    // cuts the file short of the places, as the first step of a rewrite
    Restore,     // writes the file whole again after Truncate, with gold 2000
    // Change returns before Written, so the stamp keeps its last values and LookNow gives nullopt
    // from then on.
    Delete,      // removes the name
    Recreate,    // a new file at the name, gold 2000
    // Only the inode and the time change; the bytes, and so the places, stay as they were loaded.
    RenameOver,  // a new file with the same bytes renamed over the name
};

// Which Document call a row makes. Call applies the row's Disk change first, so the call always
// sees the file as the other program left it.
enum class Do {
    Load,    // Loaded() with the file as it is; `values` is what the view shows
    Show,    // Show(`values`)
    Seen,    // Seen() with the file as it is
    Keep,    // KeepMyValues()
    Reload,  // StartReload()
    Answer,  // Answer(`yes`)
    Look,    // Looked() with the file as it is
    Save,    // StartSave(`values`)
    Write,   // the pending save into the file, then Written()
};

// One call and the state expected right after it. Designated initializers leave every unnamed
// field at its default. A row that names no notice therefore expects no bar, and one that names
// neither modified nor canUndo expects both false.
struct Row {
    Do what;
    Disk disk = Disk::Same;
    EditorValues values{};
    // Read only by Answer; the default true accepts the question.
    bool yes = true;
    // After the call:
    Watch watch = Watch::Nothing;         // for Seen
    // Compared for every row except Seen rows. Show and Keep get a default Step back from Call, so
    // their rows leave this default.
    Step step{};                          // for the others
    std::optional<std::string> status{};  // nothing: as before the call
    // Compared on every row, so a bar that stays up has to be repeated in each row until a call
    // clears it.
    std::optional<DiskNotice> notice{};
    std::optional<std::string> gold{};  // the gold the view is to show; nothing: not checked
    bool modified = false;
    bool canUndo = false;
};

// The name becomes the test's name through the instantiation's name generator, and appears in
// failure output through PrintTo.
struct Scenario {
    const char* name;
    std::vector<Row> rows;
};

// gtest finds this by argument-dependent lookup when it prints a parameter, so a failure shows the
// scenario's name and not the bytes of the struct.
void PrintTo(const Scenario& value, std::ostream* out) {
    *out << value.name;
}

// The fixture writes these into the file before any row, so the Load row reports gold 1500 and hit
// points 80 and 120.
[[nodiscard]] EditorValues Texts() {
    return {"1500", "80", "120"};
}

// Texts with gold changed to 9999: the user's edit in the scenarios.
[[nodiscard]] EditorValues Edited() {
    return {"9999", "80", "120"};
}

// canReload defaults to true. The scenarios pass false for a deleted or unreadable file, where
// there is nothing to load.
[[nodiscard]] DiskNotice Bar(std::string words, bool canReload = true) {
    return {std::move(words), canReload};
}

const std::string kLoaded = "Loaded slot1.zst: gold 1500, hit points 80 and 120";
// The document names each change against the values at load, here 1500 → 2000.
const std::string kGold = "slot1.zst changed on disk: gold 1500 → 2000";
// Gold and the added item are reported in one status when both changes reach the document before
// it reloads.
const std::string kGoldAndWeapon = "slot1.zst changed on disk: gold 1500 → 2000; 1 Weapon more";
const std::string kGone = "slot1.zst was deleted or renamed on disk.";
const std::string kUnreadable =
    "slot1.zst cannot be read as a save state now; another program may be writing it.";
const std::string kReloadQuestion = "Drop your changes and load slot1.zst as it is on disk?";
const std::string kSavedEdited = "Saved gold 9999, hit points 80 and 120 into slot1.zst";

// First row of every scenario. Loaded with empty EditorValues returns Done, and the view shows the
// file's gold, 1500.
const Row kLoad{.what = Do::Load, .step = Done(), .status = kLoaded, .gold = "1500"};

// In NothingEditedShowsTheFileByItself, each change first yields LookAgain. Only a Seen with no
// change in between reloads, and it reports both changes in one status. In
// FileLeftShortIsANoticeWithoutReload, the short file is met twice before a Notice. That bar stays
// up through a Nothing and through the LookAgain after Restore, and the Reloaded that follows
// clears it. ReloadByItselfKeepsUndoWhileTheFileHoldsTheSave expects CanUndo to survive a reload
// that left the saved gold, and to go once gold is 2000.
const Scenario kScenarios[] = {
    {"NothingEditedShowsTheFileByItself",
     {kLoad,
      {.what = Do::Seen, .disk = Disk::Gold2000, .watch = Watch::LookAgain},
      {.what = Do::Seen, .disk = Disk::AddWeapon, .watch = Watch::LookAgain},
      {.what = Do::Seen, .watch = Watch::Reloaded, .status = kGoldAndWeapon, .gold = "2000"},
      {.what = Do::Seen, .watch = Watch::Nothing}}},
    {"TouchOrRewriteOutsideThePlacesIsNoNotice",
     {kLoad,
      {.what = Do::Seen, .disk = Disk::Touch, .watch = Watch::Nothing},
      {.what = Do::Seen, .disk = Disk::Outside, .watch = Watch::Nothing, .gold = "1500"}}},
    {"HalfWrittenFileWaitsUntilTwoLooksAgree",
     {kLoad,
      {.what = Do::Seen, .disk = Disk::Truncate, .watch = Watch::LookAgain},
      {.what = Do::Seen, .disk = Disk::Restore, .watch = Watch::LookAgain},
      {.what = Do::Seen, .watch = Watch::Reloaded, .status = kGold, .gold = "2000"}}},
    {"FileLeftShortIsANoticeWithoutReload",
     {kLoad,
      {.what = Do::Seen, .disk = Disk::Truncate, .watch = Watch::LookAgain},
      {.what = Do::Seen, .watch = Watch::Notice, .notice = Bar(kUnreadable, false), .gold = "1500"},
      {.what = Do::Seen, .watch = Watch::Nothing, .notice = Bar(kUnreadable, false)},
      {.what = Do::Seen,
       .disk = Disk::Restore,
       .watch = Watch::LookAgain,
       .notice = Bar(kUnreadable, false)},
      {.what = Do::Seen, .watch = Watch::Reloaded, .status = kGold, .gold = "2000"}}},
    {"EditsPendingKeepTheirValuesUnderOneBar",
     {kLoad,
      {.what = Do::Show, .values = Edited(), .modified = true},
      {.what = Do::Seen, .disk = Disk::Gold2000, .watch = Watch::LookAgain, .modified = true},
      {.what = Do::Seen,
       .watch = Watch::Notice,
       .notice = Bar(kGold),
       .gold = "9999",
       .modified = true},
      {.what = Do::Seen, .watch = Watch::Nothing, .notice = Bar(kGold), .modified = true},
      {.what = Do::Keep, .modified = true},
      {.what = Do::Seen, .watch = Watch::Nothing, .modified = true},
      // More changes come: one bar again, naming all of them since the load.
      {.what = Do::Seen, .disk = Disk::AddWeapon, .watch = Watch::LookAgain, .modified = true},
      {.what = Do::Seen,
       .watch = Watch::Notice,
       .notice = Bar(kGoldAndWeapon),
       .gold = "9999",
       .modified = true},
      // The save still asks about the change; its own write is no notice.
      {.what = Do::Save,
       .values = Edited(),
       .step = Look(),
       .notice = Bar(kGoldAndWeapon),
       .modified = true},
      {.what = Do::Look,
       .step = Ask("slot1.zst has changed on disk since it was loaded. Save your values over "
                   "it anyway?"),
       .notice = Bar(kGoldAndWeapon),
       .modified = true},
      {.what = Do::Seen,
       .watch = Watch::LookAgain,
       .notice = Bar(kGoldAndWeapon),
       .modified = true},
      {.what = Do::Answer, .step = Look(), .notice = Bar(kGoldAndWeapon), .modified = true},
      {.what = Do::Look, .step = Write(), .notice = Bar(kGoldAndWeapon), .modified = true},
      {.what = Do::Write, .step = Done(), .status = kSavedEdited, .gold = "9999", .canUndo = true},
      {.what = Do::Seen, .watch = Watch::Nothing, .canUndo = true}}},
    {"ReloadWithEditsAsksFirstAndDropsThemTicksIncluded",
     {kLoad,
      {.what = Do::Show, .values = {"9999", "80", "120", {false, true}, true}, .modified = true},
      {.what = Do::Reload,
       .disk = Disk::Gold2000,
       .step = Ask(kReloadQuestion, true),
       .modified = true},
      {.what = Do::Answer,
       .yes = false,
       .step = {Kind::Done},
       .status = "Nothing was loaded; slot1.zst is still open.",
       .gold = "9999",
       .modified = true},
      {.what = Do::Reload, .step = Ask(kReloadQuestion, true), .modified = true},
      {.what = Do::Answer, .step = Look(), .modified = true},
      {.what = Do::Look, .step = Done(), .status = kGold, .gold = "2000"},
      {.what = Do::Seen, .watch = Watch::Nothing}}},
    {"ReloadWithNothingEditedAsksNothing",
     {kLoad,
      {.what = Do::Reload, .step = Look()},
      {.what = Do::Look,
       .step = Done(),
       .status = "Reloaded slot1.zst; it had not changed on disk.",
       .gold = "1500"},
      {.what = Do::Reload, .disk = Disk::Delete, .step = Look()},
      {.what = Do::Look,
       .step = Error("slot1.zst no longer exists."),
       .status = "Nothing was loaded; slot1.zst is still open."}}},
    {"DeletedThenMadeAgain",
     {kLoad,
      {.what = Do::Seen, .disk = Disk::Delete, .watch = Watch::LookAgain},
      {.what = Do::Seen, .watch = Watch::Notice, .notice = Bar(kGone, false)},
      {.what = Do::Save, .values = Texts(), .step = Look(), .notice = Bar(kGone, false)},
      {.what = Do::Look,
       .step = Error("slot1.zst no longer exists."),
       .status = "Nothing was saved; slot1.zst no longer exists.",
       .notice = Bar(kGone, false)},
      {.what = Do::Seen,
       .disk = Disk::Recreate,
       .watch = Watch::LookAgain,
       .notice = Bar(kGone, false)},
      {.what = Do::Seen, .watch = Watch::Reloaded, .status = kGold, .gold = "2000"}}},
    {"MadeAgainUnderEditsOffersReload",
     {kLoad,
      {.what = Do::Show, .values = Edited(), .modified = true},
      {.what = Do::Seen, .disk = Disk::Delete, .watch = Watch::LookAgain, .modified = true},
      {.what = Do::Seen, .watch = Watch::Notice, .notice = Bar(kGone, false), .modified = true},
      {.what = Do::Seen,
       .disk = Disk::Recreate,
       .watch = Watch::LookAgain,
       .notice = Bar(kGone, false),
       .modified = true},
      {.what = Do::Seen,
       .watch = Watch::Notice,
       .notice = Bar(kGold),
       .gold = "9999",
       .modified = true}}},
    {"RenamedOverWithTheSameValues",
     {kLoad,
      {.what = Do::Seen, .disk = Disk::RenameOver, .watch = Watch::LookAgain},
      {.what = Do::Seen,
       .watch = Watch::Reloaded,
       .status = "slot1.zst changed on disk; the values shown are the same"},
      {.what = Do::Seen, .watch = Watch::Nothing}}},
    {"ReloadByItselfKeepsUndoWhileTheFileHoldsTheSave",
     {kLoad,
      {.what = Do::Save, .values = Edited(), .step = Look(), .modified = true},
      {.what = Do::Seen, .disk = Disk::Touch, .watch = Watch::LookAgain, .modified = true},
      {.what = Do::Look, .step = Write(), .modified = true},
      {.what = Do::Write, .step = Done(), .status = kSavedEdited, .canUndo = true},
      {.what = Do::Seen, .watch = Watch::Nothing, .canUndo = true},
      {.what = Do::Seen, .disk = Disk::AddWeapon, .watch = Watch::LookAgain, .canUndo = true},
      {.what = Do::Seen,
       .watch = Watch::Reloaded,
       .status = "slot1.zst changed on disk: 1 Weapon more",
       .gold = "9999",
       .canUndo = true},
      {.what = Do::Seen, .disk = Disk::Gold2000, .watch = Watch::LookAgain, .canUndo = true},
      {.what = Do::Seen,
       .watch = Watch::Reloaded,
       .status = "slot1.zst changed on disk: gold 9999 → 2000",
       .gold = "2000"}}},
};

// A new fixture is made for each scenario. The file starts as kFileSize zero bytes, into which
// Texts() is written by the same save plan that Write uses. The stamp starts at the value given
// below.
class DocumentWatchTest : public ::testing::TestWithParam<Scenario> {
protected:
    // Writes the starting values before any row runs, so that kLoad finds gold 1500.
    DocumentWatchTest() : file(Bytes(kFileSize)) { SetTexts(Texts()); }

    // Plans a save of the texts into the current bytes and applies it to them. The file must hold
    // bytes here, so every caller runs while a file is at the name.
    void SetTexts(const EditorValues& texts) { ApplyRecord(PlanSaveInto(*file, texts, {}), *file); }

    // Moves only the modification seconds, by one. Each change other than Same and Delete ends
    // here, and so does each Write, so two looks on either side of any of them never carry the
    // same stamp.
    void Written() { ++stamp.modifiedSeconds; }

    // Changes the bytes and stamp in place as another program would. Most cases break to the
    // shared Written call at the end; Same and Delete return early.
    void Change(Disk disk) {
        switch (disk) {
            case Disk::Same:
                return;
            case Disk::Gold2000:
                SetTexts({"2000", "80", "120"});
                break;
            case Disk::AddWeapon:
                // Two bytes next to the item list change and the stamp's size stays. The scenarios
                // expect the status to report this as 1 Weapon more.
                file->at(kItemListPosition - 1) = 7;
                file->at(kItemListPosition) = 1;
                break;
            case Disk::Touch:
                break;
            case Disk::Outside:
                file->at(0) ^= 0xFF;
                break;
            case Disk::Truncate:
                // Bytes and stamp shrink together, so a look at the short file differs from the
                // one before the cut and from the one after Restore.
                file->resize(100);
                stamp.size = file->size();
                break;
            case Disk::Restore:
                file->resize(kFileSize);
                stamp.size = kFileSize;
                SetTexts({"2000", "80", "120"});
                break;
            case Disk::Delete:
                // No file remains to stamp, and Seen and Looked now get nullopt through LookNow.
                file.reset();
                return;
            case Disk::Recreate:
                // Fresh zero bytes hold only what SetTexts writes. The new inode marks this as
                // another file at the same name.
                file = Bytes(kFileSize);
                SetTexts({"2000", "80", "120"});
                ++stamp.inode;
                break;
            case Disk::RenameOver:
                // The bytes are unchanged and only the inode and time move.
                // RenamedOverWithTheSameValues expects a reload whose status says the values shown
                // are the same.
                ++stamp.inode;
                break;
        }
        Written();
    }

    // A look is the current stamp together with the places read from the current bytes; nullopt
    // when no file is at the name.
    [[nodiscard]] std::optional<Process::Look> LookNow() const {
        return file ? std::optional(Process::Look{stamp, PlacesOf(*file)}) : std::nullopt;
    }

    // Returns the step of a command, or a Done step for the calls that have none.
    [[nodiscard]] Step Call(const Row& row, Watch& watch) {
        // Runs before the switch, so each call, Load included, sees the disk as the row sets it.
        Change(row.disk);
        switch (row.what) {
            case Do::Load:
                // The file must exist here. The document receives the values and the places read
                // from the same bytes, together with the stamp they carry.
                return document.Loaded(kName, ValuesOf(*file), stamp, row.values, PlacesOf(*file));
            case Do::Show:
                document.Show(row.values);
                return {};
            case Do::Seen:
                // Seen is the only call whose answer is a Watch. It goes out through the
                // reference, and the returned Step stays default and is not compared.
                watch = document.Seen(LookNow());
                return {};
            case Do::Keep:
                document.KeepMyValues();
                return {};
            case Do::Reload:
                return document.StartReload();
            case Do::Answer:
                return document.Answer(row.yes);
            case Do::Look:
                return document.Looked(LookNow());
            case Do::Save:
                return document.StartSave(row.values, {});
            case Do::Write: {
                // Plans the pending save into the current bytes under kName, as the document's own
                // write would. Pending must be set; in every scenario the row before a Write is a
                // Look that returned Write().
                SaveRecord record = PlanSaveInto(*file, document.Pending()->values,
                                                 document.Pending()->format, kName);
                ApplyRecord(record, *file);
                // The stamp moves before it is copied into the record. The document therefore
                // learns the stamp its own write left, and the next Seen with no change gives
                // Nothing rather than LookAgain.
                Written();
                record.stamp = stamp;
                return document.Written(record);
            }
        }
        // Reached only when row.what holds a value outside the enum.
        return {};
    }

    Document document;
    // Held by value. Change swaps in new bytes on Recreate and resets this on Delete.
    std::optional<Bytes> file;  // nothing while no file is at the name
    // Of its fields, the fixture changes only modifiedSeconds, size and inode.
    FileStamp stamp{1, 10, kFileSize, 100, 0};
};

// Runs the rows in order on one fixture. The expected status starts as the document's status
// before any load, and a row that names none keeps the previous one.
TEST_P(DocumentWatchTest, AnswersEveryLook) {
    const std::vector<Row>& rows = GetParam().rows;
    std::string status = document.Status();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // Failure output carries the row's 1-based number.
        SCOPED_TRACE("step " + std::to_string(i + 1));
        Watch watch = Watch::Nothing;
        const Step step = Call(row, watch);
        // Seen rows are judged by their Watch, all other rows by their Step.
        if (row.what == Do::Seen) {
            EXPECT_EQ(watch, row.watch);
        } else {
            EXPECT_EQ(step, row.step);
        }
        status = row.status.value_or(status);
        EXPECT_EQ(document.Status(), status);
        EXPECT_EQ(document.Notice(), row.notice);
        // Gold is compared only when the row names it; the other fields are compared on every row.
        if (row.gold) {
            EXPECT_EQ(document.Shown().gold, *row.gold);
        }
        EXPECT_EQ(document.Modified(), row.modified);
        EXPECT_EQ(document.CanUndo(), row.canUndo);
    }
}

// Each scenario runs as its own test, named by its name. gtest accepts only letters, digits and
// underscores in such names.
INSTANTIATE_TEST_SUITE_P(Looks, DocumentWatchTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// A view that can only offer a save as a download cannot read the file again: nothing is
// watched and there is nothing to reload.
TEST(DocumentWatchDownloadTest, WatchesNothingWithoutTheFile) {
    Document document;
    Bytes file(kFileSize);
    ApplyRecord(PlanSaveInto(file, Texts(), {}), file);
    const FileStamp stamp{1, 10, kFileSize, 100, 0};
    // Before any load there is nothing to watch.
    EXPECT_EQ(document.Seen(std::nullopt), Watch::Nothing);
    // Here the save goes out as a download. The document keeps no file it can read again, so
    // CanReload is false and StartReload gives an empty Step.
    document.Loaded(kName, ValuesOf(file), stamp, {}, PlacesOf(file), SaveGoes::AsDownload);
    EXPECT_FALSE(document.CanReload());
    EXPECT_EQ(document.StartReload(), Step{});
    // Two nullopt looks in a row give Nothing and raise no bar. In DeletedThenMadeAgain the same
    // missing file leads to LookAgain and then a notice.
    EXPECT_EQ(document.Seen(std::nullopt), Watch::Nothing);
    EXPECT_EQ(document.Seen(std::nullopt), Watch::Nothing);
    EXPECT_EQ(document.Notice(), std::nullopt);
}

}  // namespace
}  // namespace Process::testing
