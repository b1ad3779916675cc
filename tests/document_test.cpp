/*
 * Drives one Document through scripted scenarios the way a view would, holding the save file as
 * 6000 bytes in memory and making up the stamps that each look or write reports. Each Scenario is
 * a list of Rows: a row names one call, the inputs that call needs, an optional byte another
 * program flips first, and what the document must show afterwards. Call turns a row into the
 * document call and first does the view's own part, such as writing a planned SaveRecord into the
 * bytes or putting the last save's bytes back. FollowsEveryStep then compares the returned Step
 * with the row, along with the title, status, modified and undo flags, pending save, last save's
 * stamp and shown values. The bytes persist across a scenario's rows, so every flip, write and
 * undo builds on the ones before it. A separate test checks how the document names a file whose
 * name holds a byte it shows escaped.
 */
#include "state/document/document.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "document_steps.h"
#include "state/format/layout.h"
#include "state/format/places.h"
#include "state/format/save_plan.h"

// The document alone, driven step by step as a view drives it, with the file's bytes held in
// memory and stamps the test makes up: the same table the page's binding walks through.
namespace Process::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = Step::Kind;

// The full path handed to Loaded and named in failure messages, while the title, status and
// questions use only its last component, slot1.zst.
constexpr const char* kName = "saves/slot1.zst";
// The title once slot1.zst is loaded; rows leave it as is, so it stays the same whether or not the
// values are modified.
constexpr const char* kTitle = "slot1.zst[*] — Tolvrane Save State Editor";
// The title before any file is loaded, which a cancelled first load leaves in place.
constexpr const char* kAppName = "Tolvrane Save State Editor";

// The file slot1.zst through its life: which file the name led to and when it was written. The
// times only tell the steps apart: whether the file changed is up to its bytes, which another
// program rewrites in the rows that say so.
constexpr FileStamp kAsLoaded{1, 10, 6000, 100, 0};
// These stamps differ from kAsLoaded only in their fourth value, so a new stamp alone never makes
// the document ask: in OnlyThePlacesBytesCount a look reporting kTouched over unchanged places
// goes straight to Write.
constexpr FileStamp kTouched{1, 10, 6000, 200, 0};
constexpr FileStamp kTouchedAgain{1, 10, 6000, 250, 0};
// The default stamp LoadAndSaveA's write reports, and so the stamp most scenarios expect the last
// save's record to carry.
constexpr FileStamp kAsSaved{1, 10, 6000, 300, 0};
constexpr FileStamp kSavedAgain{1, 10, 6000, 350, 0};
// The stamp that Undone rows report; the next save's look compares against it, and a change since
// then asks kChangedSinceUndone.
constexpr FileStamp kAsUndone{1, 10, 6000, 400, 0};
// Reported by failures that changed bytes; the next save's look with this same stamp goes straight
// to Write, since the document takes the file as holding its own partial write.
constexpr FileStamp kPartlyWritten{1, 10, 6000, 500, 0};
// Another program's file renamed over the name, and the saves into it.
constexpr FileStamp kOtherFile{1, 11, 6000, 150, 0};
// These differ from kOtherFile only in their fourth value: saves into the other file. In
// SaveChangingNoByte, the write over kOtherFile moves the last save's stamp to kOtherSaved, while
// a later write that changes nothing keeps it.
constexpr FileStamp kOtherSaved{1, 11, 6000, 600, 0};
constexpr FileStamp kOtherSavedAgain{1, 11, 6000, 650, 0};
constexpr FileStamp kOtherTouched{1, 11, 6000, 700, 0};
constexpr FileStamp kOtherSavedOverTouch{1, 11, 6000, 750, 0};

// The values the fixture writes into the file before every test, so Load rows read them back and
// kLoaded names them.
[[nodiscard]] EditorValues Texts() {
    return {"1500", "80", "120"};
}

// Works on a copy and returns it; at() throws std::out_of_range for an item past the end of items,
// so a bad index fails the test instead of writing out of bounds.
[[nodiscard]] EditorValues Ticked(EditorValues values, std::size_t item) {
    values.items.at(item) = true;
    return values;
}

// Gold, hit points and the weapons: one save.
[[nodiscard]] EditorValues ValuesA() {
    // Item 1 is the box the saved status reports as "filled: weapons".
    return Ticked({"1000", "10", "20"}, 1);
}

// Other gold and hit points and every spell: another save.
[[nodiscard]] EditorValues ValuesB() {
    // No item box is ticked here, only spells, so this save differs from ValuesA in every number
    // and in what it fills.
    EditorValues values{"2000", "30", "40"};
    values.spells = true;
    return values;
}

// Texts a save stores as other numbers.
[[nodiscard]] EditorValues HalfGold() {
    // As kHalfGoldQuestion spells out, "2.5" is stored as 2 and "80x" as 80, so StartSave asks
    // before looking; "120" reads as itself and is not listed.
    return {"2.5", "80x", "120"};
}

// The generic category makes message() the system's text for the errno, which the expected errors
// quote, for example "No such file or directory" for ENOENT.
[[nodiscard]] std::error_code Reason(int error) {
    return {error, std::generic_category()};
}

// A failed open of a different path: FailLoad rows pass it, and the document reports the error
// while keeping the file it already has, if any.
const StateFailure kMissing{
    .kind = Failure::Open, .file = "saves/missing.zst", .code = Reason(ENOENT)};

// Each value is handled by exactly one case of DocumentTest::Call, which reads the Row fields
// named in its comment.
enum class Do {
    Load,        // Loaded() with the texts of the test's bytes; `values` is what the view shows
    FailLoad,    // LoadFailed(`failure`)
    CancelLoad,  // LoadCancelled()
    Show,        // Show(`values`)
    Save,        // StartSave(`values`)
    Answer,      // Answer(`yes`)
    Look,   // Looked(`stamp` and the places of the test's bytes), nothing when the file is gone
    Write,  // the pending save into the test's bytes, then Written() with `stamp`, a warning
            // when `failure` is given
    Fail,   // Failed(`failure`, `stamp` and the places of the test's bytes)
    NotWritten,  // NotWritten(`stamp` and the places of the test's bytes)
    Undo,        // StartUndo()
    Undone,      // the last save's bytes put back, then Undone() with `stamp`, a warning as Write
    Abandon,     // Abandon(`text`)
};

// Where a save is headed once the document agreed to it.
struct Target {
    // The stamp the document took for the file at its last look; Target{} leaves it
    // value-initialized, which rows use for a save that has been agreed but not yet looked at.
    FileStamp stamp;
    // Set once the user has agreed to write over a change, as after the Answer in
    // ChangedOnDiskSinceEachCommand, where the pending target becomes {kTouched, true}.
    bool overChange = false;

    // The defaulted comparison lets FollowsEveryStep compare optional<Target> values directly with
    // EXPECT_EQ.
    bool operator==(const Target&) const = default;
};

// One call to the document and the state expected right after it. The inputs above the divider are
// read only by the Call case for `what`; the fields below are checked after every row.
struct Row {
    Do what;
    // Before the call, another program rewrites the byte at this position of the test's bytes.
    std::optional<Position> otherWrite{};
    bool download = false;  // for Load: the view can only offer a save as a download
    // For Show and Save, the values the view holds; for Load, the view's values before the load,
    // whose ticks the load keeps.
    EditorValues values{};
    // For Load, Write and Undone, the stamp passed; for Look, Fail and NotWritten, leaving it
    // empty makes LookOf report no look, that is, the file is gone.
    std::optional<FileStamp> stamp{};
    // Read only by Answer rows, so an Answer agrees unless the row sets this to false.
    bool yes = true;
    // For FailLoad and Fail, the failure passed; for Write and Undone, a failure given makes the
    // command end in a warning instead of plain success.
    std::optional<StateFailure> failure{};
    // Only Abandon reads this, and its expected error repeats the text word for word.
    std::string text{};
    // After the call:
    Step step{};
    std::optional<std::string> title{};   // nothing: as before the call
    std::optional<std::string> status{};  // nothing: as before the call
    // Both flags default to false, so every row that expects unsaved values or an undo must set
    // them.
    bool modified = false;
    bool canUndo = false;
    // Empty means no save is pending; Target{} means a save agreed to but not yet looked at.
    std::optional<Target> pending{};
    std::optional<FileStamp> lastSave{};  // the stamp the last save's record has, if any
    std::optional<EditorValues> shown{};  // nothing: not checked
};

// The name becomes the test's name and its printed form in failures.
struct Scenario {
    const char* name;
    std::vector<Row> rows;
};

// Lets gtest print a failing parameter as its scenario name instead of as raw bytes.
void PrintTo(const Scenario& value, std::ostream* out) {
    *out << value.name;
}

// The status after loading the fixture's bytes, naming the three numbers read from them.
const std::string kLoaded = "Loaded slot1.zst: gold 1500, hit points 80 and 120";
// Names the numbers ValuesA stores, and lists "weapons" as the fill from its ticked item 1.
const std::string kSavedA = "Saved gold 1000, hit points 10 and 20 into slot1.zst; filled: weapons";
const std::string kUndone = "Undid the last save of slot1.zst";
// The status after any save ends without writing: a refused text, an answer of no, or an abandoned
// command.
const std::string kNothingSaved = "Nothing was saved; slot1.zst is unchanged.";
// The undo counterpart of kNothingSaved, shown when an undo fails before writing or is abandoned.
const std::string kNothingUndone = "The save of slot1.zst was not undone; the file is unchanged.";
// Questions asked at a save's look when the places' bytes differ; the three differ only in which
// command last left the file as the editor knows it.
const std::string kChangedSinceLoaded =
    "slot1.zst has changed on disk since it was loaded. Save your values over it anyway?";
const std::string kChangedSinceSaved =
    "slot1.zst has changed on disk since it was saved. Save your values over it anyway?";
const std::string kChangedSinceUndone =
    "slot1.zst has changed on disk since the save was undone. Save your values over it anyway?";
// Lists each text that will be stored as another number, one per line, then asks; the right hit
// points are missing because "120" reads as itself.
const std::string kHalfGoldQuestion =
    "The gold \"2.5\" will be saved as 2.\nThe left hit points \"80x\" will be saved as 80.\nSave "
    "anyway?";

// The rows that load slot1.zst and save ValuesA into it, stamped `saved`.
[[nodiscard]] std::vector<Row> LoadAndSaveA(const FileStamp& saved = kAsSaved) {
    // Load shows the file; Save answers Look with a pending Target{}; Look reporting kAsLoaded
    // over unchanged bytes answers Write and pins the target to kAsLoaded; Write leaves the
    // document unmodified with an undo whose record carries `saved`. The first three rows are ones
    // most scenarios also spell out.
    return {
        {.what = Do::Load, .stamp = kAsLoaded, .title = kTitle, .status = kLoaded},
        {.what = Do::Save,
         .values = ValuesA(),
         .step = Look(),
         .modified = true,
         .pending = Target{}},
        {.what = Do::Look,
         .stamp = kAsLoaded,
         .step = Write(),
         .modified = true,
         .pending = Target{kAsLoaded}},
        {.what = Do::Write, .stamp = saved, .status = kSavedA, .canUndo = true, .lastSave = saved}};
}

// Takes `first` by value, so the shared prefix from LoadAndSaveA is copied and the scenarios
// appending to it do not affect one another.
[[nodiscard]] std::vector<Row> Then(std::vector<Row> first, const std::vector<Row>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Every scenario starts from a fresh Document and fresh file bytes; its rows run in order, each
// row's expectations describing the state after that row's call.
const Scenario kScenarios[] = {
    {"LoadAndEdit",
     {{.what = Do::CancelLoad, .title = kAppName, .status = "Nothing was loaded."},
      {.what = Do::FailLoad,
       .failure = kMissing,
       .step = Error("Could not open \"saves/missing.zst\": No such file or directory."),
       .status = "Nothing was loaded."},
      {.what = Do::Load, .stamp = kAsLoaded, .title = kTitle, .status = kLoaded, .shown = Texts()},
      {.what = Do::Show, .values = {"15001", "80", "120"}, .modified = true},
      {.what = Do::Show, .values = Texts()},
      {.what = Do::Show, .values = Ticked(Texts(), 1), .modified = true},
      {.what = Do::Show, .values = Texts()},
      {.what = Do::CancelLoad, .status = "Nothing was loaded; slot1.zst is still open."},
      {.what = Do::Show, .values = {"1500", "81", "120"}, .modified = true},
      {.what = Do::FailLoad,
       .failure = kMissing,
       .step = Error("Could not open \"saves/missing.zst\": No such file or directory."),
       .modified = true}}},
    // The view's ticks stay through a load and are fills the next save makes: unsaved changes.
    // Of the item boxes, the last ticked is the fill that stays in the file.
    {"LoadKeepsTheViewsTicks",
     {{.what = Do::Load,
       .values =
           [] {
               // The view ticks items 0 and 6 and spells, with texts that the load replaces; the
               // load's status names only keys among the items, the fill for item 6, the last box
               // ticked.
               EditorValues view = Ticked(Ticked({"9", "9", "9"}, 0), 6);
               view.spells = true;
               return view;
           }(),
       .stamp = kAsLoaded,
       .title = kTitle,
       .status = "Loaded slot1.zst: gold 1500, hit points 80 and 120; the boxes still ticked "
                 "make the next save fill: keys and spells",
       .modified = true,
       .shown =
           [] {
               // What the document shows after the load: the texts come from the file, while the
               // ticks come from the view.
               EditorValues shown = Ticked(Ticked(Texts(), 0), 6);
               shown.spells = true;
               return shown;
           }()},
      {.what = Do::Show, .values = Texts()}}},
    {"SaveAndUndo",
     Then(LoadAndSaveA(),
          {{.what = Do::Undo, .step = Look(), .lastSave = kAsSaved},
           {.what = Do::Look, .stamp = kAsSaved, .step = Write(), .lastSave = kAsSaved},
           {.what = Do::Undone, .stamp = kAsUndone, .status = kUndone, .modified = true},
           // The undo left the file as the editor knows it: nothing to ask.
           {.what = Do::Save,
            .values = ValuesA(),
            .step = Look(),
            .modified = true,
            .pending = Target{}},
           {.what = Do::Look,
            .stamp = kAsUndone,
            .step = Write(),
            .modified = true,
            .pending = Target{kAsUndone}},
           {.what = Do::Write,
            .stamp = kSavedAgain,
            .status = kSavedA,
            .canUndo = true,
            .lastSave = kSavedAgain}})},
    // A text the save refuses is refused before the file is looked at: the file being gone
    // cannot matter yet. Gold is refused first.
    {"RefusedTextBeforeTheLook",
     {{.what = Do::Load, .stamp = kAsLoaded, .title = kTitle, .status = kLoaded},
      {.what = Do::Save,
       .values = {"abc", "70000", "120"},
       .step = Error("Gold must be a number from -2,147,483,648 to 2,147,483,647 (a fraction is "
                     "rounded to a whole number), and \"abc\" is not one. Use \".\" before a "
                     "fraction and \",\" between groups of digits."),
       .status = kNothingSaved,
       .modified = true},
      {.what = Do::Save,
       .values = {"1500", "70000", "120"},
       .step = Error("Left hit points must be a number from -32768 to 65535, and \"70000\" is "
                     "not."),
       .status = kNothingSaved,
       .modified = true},
      {.what = Do::Save,
       .values = ValuesA(),
       .step = Look(),
       .modified = true,
       .pending = Target{}},
      {.what = Do::Look,
       .step = Error("slot1.zst no longer exists."),
       .status = "Nothing was saved; slot1.zst no longer exists.",
       .modified = true}}},
    {"ReadAsOtherQuestion",
     {{.what = Do::Load, .stamp = kAsLoaded, .title = kTitle, .status = kLoaded},
      {.what = Do::Save,
       .values = HalfGold(),
       .step = Ask(kHalfGoldQuestion),
       .modified = true,
       .pending = Target{}},
      {.what = Do::Answer, .yes = false, .status = kNothingSaved, .modified = true},
      {.what = Do::Save,
       .values = HalfGold(),
       .step = Ask(kHalfGoldQuestion),
       .modified = true,
       .pending = Target{}},
      {.what = Do::Answer, .step = Look(), .modified = true, .pending = Target{}},
      {.what = Do::Look,
       .stamp = kAsLoaded,
       .step = Write(),
       .modified = true,
       .pending = Target{kAsLoaded}},
      {.what = Do::Write,
       .stamp = kAsSaved,
       .status = "Saved gold 2, hit points 80 and 120 into slot1.zst",
       .canUndo = true,
       .lastSave = kAsSaved,
       .shown = EditorValues{"2", "80", "120"}}}},
    {"FileGone", Then(LoadAndSaveA(), {{.what = Do::Save,
                                        .values = ValuesB(),
                                        .step = Look(),
                                        .modified = true,
                                        .pending = Target{},
                                        .lastSave = kAsSaved},
                                       {.what = Do::Look,
                                        .step = Error("slot1.zst no longer exists."),
                                        .status = "Nothing was saved; slot1.zst no longer exists.",
                                        .modified = true,
                                        .canUndo = true,
                                        .lastSave = kAsSaved}})},
    // The question names the last command that left the file as the editor knows it.
    {"ChangedOnDiskSinceEachCommand",
     {{.what = Do::Load, .stamp = kAsLoaded, .title = kTitle, .status = kLoaded},
      {.what = Do::Save,
       .values = ValuesA(),
       .step = Look(),
       .modified = true,
       .pending = Target{}},
      {.what = Do::Look,
       .otherWrite = kGoldPosition,
       .stamp = kTouched,
       .step = Ask(kChangedSinceLoaded),
       .modified = true,
       .pending = Target{}},
      {.what = Do::Answer, .step = Look(), .modified = true, .pending = Target{}},
      {.what = Do::Look,
       .stamp = kTouched,
       .step = Write(),
       .modified = true,
       .pending = Target{kTouched, true}},
      {.what = Do::Write,
       .stamp = kAsSaved,
       .status = kSavedA,
       .canUndo = true,
       .lastSave = kAsSaved},
      {.what = Do::Save,
       .values = ValuesB(),
       .step = Look(),
       .modified = true,
       .pending = Target{},
       .lastSave = kAsSaved},
      {.what = Do::Look,
       .stamp = kOtherFile,
       .step = Ask(kChangedSinceSaved),
       .modified = true,
       .pending = Target{},
       .lastSave = kAsSaved},
      {.what = Do::Answer,
       .yes = false,
       .status = kNothingSaved,
       .modified = true,
       .canUndo = true,
       .lastSave = kAsSaved},
      {.what = Do::Undo, .step = Look(), .modified = true, .lastSave = kAsSaved},
      {.what = Do::Look,
       .stamp = kAsSaved,
       .step = Write(),
       .modified = true,
       .lastSave = kAsSaved},
      {.what = Do::Undone, .stamp = kAsUndone, .status = kUndone, .modified = true},
      {.what = Do::Save,
       .values = ValuesB(),
       .step = Look(),
       .modified = true,
       .pending = Target{}},
      {.what = Do::Look,
       .otherWrite = kHitPointsRightPosition + 1,
       .stamp = kTouchedAgain,
       .step = Ask(kChangedSinceUndone),
       .modified = true,
       .pending = Target{}},
      {.what = Do::Answer, .yes = false, .status = kNothingSaved, .modified = true}}},
    // Every answer is followed by a look: a change made while a question was open is asked
    // about, and agreeing to one change is not agreeing to the next.
    {"LastLookAfterEveryAnswer",
     {{.what = Do::Load, .stamp = kAsLoaded, .title = kTitle, .status = kLoaded},
      {.what = Do::Save,
       .values = HalfGold(),
       .step = Ask(kHalfGoldQuestion),
       .modified = true,
       .pending = Target{}},
      {.what = Do::Answer, .step = Look(), .modified = true, .pending = Target{}},
      {.what = Do::Look,
       .otherWrite = kSpellCountPosition,
       .stamp = kTouched,
       .step = Ask(kChangedSinceLoaded),
       .modified = true,
       .pending = Target{}},
      {.what = Do::Answer, .step = Look(), .modified = true, .pending = Target{}},
      {.what = Do::Look,
       .otherWrite = kItemListPosition + 95,
       .stamp = kTouchedAgain,
       .step = Ask(kChangedSinceLoaded),
       .modified = true,
       .pending = Target{}},
      {.what = Do::Answer, .step = Look(), .modified = true, .pending = Target{}},
      {.what = Do::Look,
       .stamp = kTouchedAgain,
       .step = Write(),
       .modified = true,
       .pending = Target{kTouchedAgain, true}},
      {.what = Do::Write,
       .stamp = kAsSaved,
       .status = "Saved gold 2, hit points 80 and 120 into slot1.zst",
       .canUndo = true,
       .lastSave = kAsSaved}}},
    // A save that changed no byte keeps the last save's undo only for the same file, and only
    // when it did not write over another program's change.
    {"SaveChangingNoByte",
     Then(LoadAndSaveA(),
          {{.what = Do::Save,
            .values = ValuesA(),
            .step = Look(),
            .pending = Target{},
            .lastSave = kAsSaved},
           {.what = Do::Look,
            .stamp = kAsSaved,
            .step = Write(),
            .pending = Target{kAsSaved},
            .lastSave = kAsSaved},
           {.what = Do::Write, .stamp = kSavedAgain, .canUndo = true, .lastSave = kAsSaved},
           {.what = Do::Save,
            .values = ValuesA(),
            .step = Look(),
            .pending = Target{},
            .lastSave = kAsSaved},
           {.what = Do::Look,
            .stamp = kOtherFile,
            .step = Ask(kChangedSinceSaved),
            .pending = Target{},
            .lastSave = kAsSaved},
           {.what = Do::Answer, .step = Look(), .pending = Target{}, .lastSave = kAsSaved},
           {.what = Do::Look,
            .stamp = kOtherFile,
            .step = Write(),
            .pending = Target{kOtherFile, true},
            .lastSave = kAsSaved},
           {.what = Do::Write, .stamp = kOtherSaved, .canUndo = true, .lastSave = kOtherSaved},
           {.what = Do::Save,
            .values = ValuesA(),
            .step = Look(),
            .pending = Target{},
            .lastSave = kOtherSaved},
           {.what = Do::Look,
            .stamp = kOtherSaved,
            .step = Write(),
            .pending = Target{kOtherSaved},
            .lastSave = kOtherSaved},
           {.what = Do::Write, .stamp = kOtherSavedAgain, .canUndo = true, .lastSave = kOtherSaved},
           {.what = Do::Save,
            .values = ValuesA(),
            .step = Look(),
            .pending = Target{},
            .lastSave = kOtherSaved},
           {.what = Do::Look,
            .otherWrite = kSpellListPosition + 12,
            .stamp = kOtherTouched,
            .step = Ask(kChangedSinceSaved),
            .pending = Target{},
            .lastSave = kOtherSaved},
           {.what = Do::Answer, .step = Look(), .pending = Target{}, .lastSave = kOtherSaved},
           {.what = Do::Look,
            .stamp = kOtherTouched,
            .step = Write(),
            .pending = Target{kOtherTouched, true},
            .lastSave = kOtherSaved},
           {.what = Do::Write,
            .stamp = kOtherSavedOverTouch,
            .canUndo = true,
            .lastSave = kOtherSavedOverTouch}})},
    // A failure that changed bytes uses up the undo; the file then holds the editor's own
    // writes, unless another program replaced it, which the next save asks about.
    {"SaveFailuresThatChangedTheFile",
     Then(LoadAndSaveA(),
          {{.what = Do::Save,
            .values = ValuesB(),
            .step = Look(),
            .modified = true,
            .pending = Target{},
            .lastSave = kAsSaved},
           {.what = Do::Look,
            .stamp = kAsSaved,
            .step = Write(),
            .modified = true,
            .pending = Target{kAsSaved},
            .lastSave = kAsSaved},
           {.what = Do::Fail,
            .stamp = kPartlyWritten,
            .failure =
                StateFailure{.kind = Failure::Write,
                             .file = kName,
                             .code = Reason(EFBIG),
                             .saving = true,
                             .partly = PartlyWritten{SavePart::Gold, 2},
                             .unwritten = {SavePart::SpellCount, SavePart::SpellList,
                                           SavePart::LeftHitPoints, SavePart::RightHitPoints}},
            .step = Error("Could not write \"saves/slot1.zst\": File too large. Gold was partly "
                          "written: 2 of its 4 bytes. The spell count, the spell list, the left "
                          "hit points and the right hit points had not been written."),
            .status = "The save into slot1.zst stopped part-way; the message box says what the "
                      "file now holds.",
            .modified = true},
           {.what = Do::Save,
            .values = ValuesB(),
            .step = Look(),
            .modified = true,
            .pending = Target{}},
           {.what = Do::Look,
            .stamp = kPartlyWritten,
            .step = Write(),
            .modified = true,
            .pending = Target{kPartlyWritten}},
           {.what = Do::Fail,
            .stamp = kOtherFile,
            .failure =
                StateFailure{.kind = Failure::Replaced,
                             .file = kName,
                             .saving = true,
                             .written = {SavePart::Gold},
                             .flushed = 1,
                             .unwritten = {SavePart::SpellCount, SavePart::SpellList,
                                           SavePart::LeftHitPoints, SavePart::RightHitPoints}},
            .step = Error("\"saves/slot1.zst\" was replaced by another file while it was being "
                          "saved. Gold had been written and flushed to disk, into the file that "
                          "was at that name before. The spell count, the spell list, the left "
                          "hit points and the right hit points had not been written."),
            .status = "The save into slot1.zst stopped part-way; the message box says what the "
                      "file now holds.",
            .modified = true},
           {.what = Do::Save,
            .values = ValuesB(),
            .step = Look(),
            .modified = true,
            .pending = Target{}},
           {.what = Do::Look,
            .stamp = kOtherFile,
            .step = Ask(kChangedSinceSaved),
            .modified = true,
            .pending = Target{}}})},
    {"UndoFailures",
     Then(LoadAndSaveA(),
          {{.what = Do::Undo, .step = Look(), .lastSave = kAsSaved},
           {.what = Do::Look, .stamp = kAsSaved, .step = Write(), .lastSave = kAsSaved},
           {.what = Do::Fail,
            .stamp = kTouched,
            .failure =
                StateFailure{.kind = Failure::ChangedSinceSave,
                             .file = kName,
                             .part = SavePart::Gold,
                             .undoing = true,
                             .unwritten = {SavePart::Gold, SavePart::ItemList,
                                           SavePart::LeftHitPoints, SavePart::RightHitPoints}},
            .step = Error("Could not undo the save of \"saves/slot1.zst\": the file has changed "
                          "since the save, by another program: undoing would overwrite that "
                          "change. The save's bytes for gold are no longer there. Nothing was "
                          "put back."),
            .status = kNothingUndone,
            .canUndo = true,
            .lastSave = kAsSaved},
           {.what = Do::Undo, .step = Look(), .lastSave = kAsSaved},
           {.what = Do::Look, .stamp = kAsSaved, .step = Write(), .lastSave = kAsSaved},
           {.what = Do::Fail,
            .stamp = kPartlyWritten,
            .failure =
                StateFailure{.kind = Failure::Write,
                             .file = kName,
                             .code = Reason(EFBIG),
                             .undoing = true,
                             .written = {SavePart::Gold},
                             .flushed = 1,
                             .partly = PartlyWritten{SavePart::ItemList, 10},
                             .unwritten = {SavePart::LeftHitPoints, SavePart::RightHitPoints}},
            .step = Error("Could not write \"saves/slot1.zst\": File too large. Gold had been put "
                          "back and flushed to disk. The item list was partly put back: 10 of "
                          "its 96 bytes. The left hit points and the right hit points had not "
                          "been put back."),
            .status = "Undoing the last save of slot1.zst stopped part-way; the message box "
                      "says what the file now holds.",
            .modified = true},
           {.what = Do::Save,
            .values = ValuesA(),
            .step = Look(),
            .modified = true,
            .pending = Target{}},
           {.what = Do::Look,
            .otherWrite = kHitPointsLeftPosition,
            .stamp = kTouchedAgain,
            .step = Ask(kChangedSinceUndone),
            .modified = true,
            .pending = Target{}}})},
    // A close that failed after every part was written and flushed: the command stands, and the
    // view shows a warning.
    {"WarningAfterAFailedClose",
     {{.what = Do::Load, .stamp = kAsLoaded, .title = kTitle, .status = kLoaded},
      {.what = Do::Save,
       .values = ValuesA(),
       .step = Look(),
       .modified = true,
       .pending = Target{}},
      {.what = Do::Look,
       .stamp = kAsLoaded,
       .step = Write(),
       .modified = true,
       .pending = Target{kAsLoaded}},
      {.what = Do::Write,
       .stamp = kAsSaved,
       .failure = StateFailure{.kind = Failure::Close,
                               .file = kName,
                               .code = Reason(ENOSPC),
                               .saving = true,
                               .written = {SavePart::Gold, SavePart::ItemList,
                                           SavePart::LeftHitPoints, SavePart::RightHitPoints},
                               .flushed = 4},
       .step = Warning("\"saves/slot1.zst\" is saved: every part was written and flushed to "
                       "disk, but closing it afterwards failed: No space left on device."),
       .status = kSavedA,
       .canUndo = true,
       .lastSave = kAsSaved},
      {.what = Do::Undo, .step = Look(), .lastSave = kAsSaved},
      {.what = Do::Look, .stamp = kAsSaved, .step = Write(), .lastSave = kAsSaved},
      {.what = Do::Undone,
       .stamp = kAsUndone,
       .failure = StateFailure{.kind = Failure::Close,
                               .file = kName,
                               .code = Reason(ENOSPC),
                               .undoing = true,
                               .written = {SavePart::Gold, SavePart::ItemList,
                                           SavePart::LeftHitPoints, SavePart::RightHitPoints},
                               .flushed = 4},
       .step = Warning("The save of \"saves/slot1.zst\" is undone: every part was put back and "
                       "flushed to disk, but closing the file afterwards failed: No space left "
                       "on device."),
       .status = kUndone,
       .modified = true}}},
    // While a command runs, no other starts; a command the view ends on its own saved or undid
    // nothing.
    {"OneCommandAtATime",
     {{.what = Do::Load, .stamp = kAsLoaded, .title = kTitle, .status = kLoaded},
      {.what = Do::Save,
       .values = HalfGold(),
       .step = Ask(kHalfGoldQuestion),
       .modified = true,
       .pending = Target{}},
      {.what = Do::Save, .values = ValuesA(), .modified = true, .pending = Target{}},
      {.what = Do::Answer, .step = Look(), .modified = true, .pending = Target{}},
      {.what = Do::Look,
       .stamp = kAsLoaded,
       .step = Write(),
       .modified = true,
       .pending = Target{kAsLoaded}},
      {.what = Do::Abandon,
       .text = "The file could not be written.",
       .step = Error("The file could not be written."),
       .status = kNothingSaved,
       .modified = true},
      {.what = Do::Save,
       .values = ValuesA(),
       .step = Look(),
       .modified = true,
       .pending = Target{}},
      {.what = Do::Look,
       .stamp = kAsLoaded,
       .step = Write(),
       .modified = true,
       .pending = Target{kAsLoaded}},
      {.what = Do::Write,
       .stamp = kAsSaved,
       .status = kSavedA,
       .canUndo = true,
       .lastSave = kAsSaved},
      {.what = Do::Undo, .step = Look(), .lastSave = kAsSaved},
      {.what = Do::Look, .stamp = kAsSaved, .step = Write(), .lastSave = kAsSaved},
      {.what = Do::Undo, .lastSave = kAsSaved},
      {.what = Do::Save, .values = ValuesB(), .lastSave = kAsSaved},
      {.what = Do::Abandon,
       .text = "The file could not be written.",
       .step = Error("The file could not be written."),
       .status = kNothingUndone,
       .canUndo = true,
       .lastSave = kAsSaved}}},
    // A write the view gave up, since the file changed under it, is a new look: asked about
    // again, and after the third the file is being written.
    {"WritesGivenUp",
     {{.what = Do::Load, .stamp = kAsLoaded, .title = kTitle, .status = kLoaded},
      {.what = Do::Save,
       .values = ValuesA(),
       .step = Look(),
       .modified = true,
       .pending = Target{}},
      {.what = Do::Look,
       .stamp = kAsLoaded,
       .step = Write(),
       .modified = true,
       .pending = Target{kAsLoaded}},
      {.what = Do::NotWritten,
       .otherWrite = kGoldPosition,
       .stamp = kAsLoaded,
       .step = Ask(kChangedSinceLoaded),
       .modified = true,
       .pending = Target{kAsLoaded}},
      {.what = Do::Answer, .step = Look(), .modified = true, .pending = Target{kAsLoaded}},
      {.what = Do::Look,
       .stamp = kAsLoaded,
       .step = Write(),
       .modified = true,
       .pending = Target{kAsLoaded, true}},
      // Changed back: the file holds what the editor loaded, nothing to ask.
      {.what = Do::NotWritten,
       .otherWrite = kGoldPosition,
       .stamp = kAsLoaded,
       .step = Write(),
       .modified = true,
       .pending = Target{kAsLoaded}},
      {.what = Do::NotWritten,
       .otherWrite = kItemListPosition,
       .stamp = kAsLoaded,
       .step = Error("\"saves/slot1.zst\" is being written by another program: it held other "
                     "values at each of three reads. Try again once it is done."),
       .status = kNothingSaved,
       .modified = true},
      {.what = Do::Save,
       .values = ValuesA(),
       .step = Look(),
       .modified = true,
       .pending = Target{}},
      {.what = Do::Look,
       .stamp = kAsLoaded,
       .step = Ask(kChangedSinceLoaded),
       .modified = true,
       .pending = Target{}}}},
    // A view that cannot write into the file offers the save as a download: the status says
    // where the values are, and no Undo Save can take it back.
    {"SaveAsADownload",
     {{.what = Do::Load, .download = true, .stamp = kAsLoaded, .title = kTitle, .status = kLoaded},
      {.what = Do::Save,
       .values = ValuesA(),
       .step = Look(),
       .modified = true,
       .pending = Target{}},
      {.what = Do::Look,
       .stamp = kAsLoaded,
       .step = Write(),
       .modified = true,
       .pending = Target{kAsLoaded}},
      {.what = Do::Write,
       .stamp = kAsSaved,
       .status = "Your values are in the downloaded copy of slot1.zst. Replace the original with "
                 "it to keep them."},
      {.what = Do::Undo}}},
    // Times never decide: a touch, a rewrite outside the places and a byte changed and changed
    // back are no change; a place rewritten under the same stamp, times and all, is one.
    {"OnlyThePlacesBytesCount",
     Then(LoadAndSaveA(),
          {{.what = Do::Save,
            .values = ValuesA(),
            .step = Look(),
            .pending = Target{},
            .lastSave = kAsSaved},
           {.what = Do::Look,
            .stamp = kTouched,
            .step = Write(),
            .pending = Target{kTouched},
            .lastSave = kAsSaved},
           {.what = Do::Write, .stamp = kSavedAgain, .canUndo = true, .lastSave = kAsSaved},
           {.what = Do::Save,
            .values = ValuesA(),
            .step = Look(),
            .pending = Target{},
            .lastSave = kAsSaved},
           {.what = Do::Look,
            .otherWrite = 100,
            .stamp = kSavedAgain,
            .step = Write(),
            .pending = Target{kSavedAgain},
            .lastSave = kAsSaved},
           {.what = Do::Write, .stamp = kSavedAgain, .canUndo = true, .lastSave = kAsSaved},
           {.what = Do::Save,
            .values = ValuesA(),
            .step = Look(),
            .pending = Target{},
            .lastSave = kAsSaved},
           {.what = Do::Look,
            .otherWrite = kGoldPosition + 3,
            .stamp = kSavedAgain,
            .step = Ask(kChangedSinceSaved),
            .pending = Target{},
            .lastSave = kAsSaved},
           {.what = Do::Answer,
            .otherWrite = kGoldPosition + 3,
            .step = Look(),
            .pending = Target{},
            .lastSave = kAsSaved},
           // Changed back while the question was open: the file holds what the editor left.
           {.what = Do::Look,
            .stamp = kTouchedAgain,
            .step = Write(),
            .pending = Target{kTouchedAgain},
            .lastSave = kAsSaved}})},
};

// One fixture per scenario: the Document under test and the bytes the view would read and write,
// which rows change between calls.
class DocumentTest : public ::testing::TestWithParam<Scenario> {
protected:
    // 6000 bytes of zeros with the texts of Texts().
    DocumentTest() : file(6000) { ApplyRecord(PlanSaveInto(file, Texts(), {}), file); }

    // Places are read from the current bytes, so a byte flipped by the row shows up in the look;
    // without a stamp the result is std::nullopt, which the document takes as the file being gone.
    [[nodiscard]] std::optional<Process::Look> LookOf(const Row& row) const {
        return row.stamp ? std::optional(Process::Look{*row.stamp, PlacesOf(file)}) : std::nullopt;
    }

    // Runs one row against the document and returns the Step it answers with; CancelLoad and Show
    // return no step, so their rows expect the default Step.
    [[nodiscard]] Step Call(const Row& row) {
        // The flip happens before the call, so the document's call sees the other program's
        // change. XOR with 0xFF changes every bit, and a second flip at the same position restores
        // the byte: OnlyThePlacesBytesCount flips gold's byte at the look and again at the answer,
        // leaving the file as the editor left it.
        if (row.otherWrite) {
            // The row's position is taken one past the index, and at() throws for an index outside
            // the 6000 bytes.
            file.at(*row.otherWrite - 1) ^= 0xFF;
        }
        switch (row.what) {
            case Do::Load:
                // Values read from the bytes are what the document shows; row.values are the
                // view's values, whose ticks the load keeps; download rows make the save go out as
                // a download.
                return document.Loaded(kName, ValuesOf(file), *row.stamp, row.values,
                                       PlacesOf(file),
                                       row.download ? SaveGoes::AsDownload : SaveGoes::InPlace);
            case Do::FailLoad:
                return document.LoadFailed(*row.failure);
            case Do::CancelLoad:
                document.LoadCancelled();
                return {};
            case Do::Show:
                document.Show(row.values);
                return {};
            case Do::Save:
                return document.StartSave(row.values, {});
            case Do::Answer:
                return document.Answer(row.yes);
            case Do::Look:
                return document.Looked(LookOf(row));
            // The view's part of a save: plan a record from the pending values and format into the
            // current bytes, apply it, then report it.
            case Do::Write: {
                const std::optional<PendingSave>& pending = document.Pending();
                // A Write row placed where the document has no pending save fails the test and
                // expects nothing more from this row.
                if (!pending) {
                    ADD_FAILURE() << "a write without a pending save";
                    return {};
                }
                SaveRecord record =
                    PlanSaveInto(file, pending->values, pending->format, document.FileName());
                // The test makes up stamps, so the record carries the row's stamp instead of
                // anything the planner put there; the document then keeps it as the last save's
                // stamp.
                record.stamp = *row.stamp;
                ApplyRecord(record, file);
                // A failure passed here is one after the write went through, which the scenarios
                // expect to come back as a warning.
                return document.Written(record, row.failure);
            }
            case Do::Fail:
                return document.Failed(*row.failure, LookOf(row));
            case Do::NotWritten:
                return document.NotWritten(LookOf(row));
            case Do::Undo:
                return document.StartUndo();
            case Do::Undone:
                // Puts the last save's bytes back, as the view does before reporting an undo; rows
                // place Undone only after an undo has been started and looked at, so a last save
                // exists.
                ApplyRecord(*document.LastSave(), file, true);
                return document.Undone(*row.stamp, row.failure);
            case Do::Abandon:
                return document.Abandon(row.text);
        }
        // Reached only for a value outside Do's enumerators; the switch handles every one of them.
        return {};
    }

    // Default-constructed per test, so each scenario starts with nothing loaded.
    Document document;
    // Starts as the 6000 bytes the constructor writes and changes with each row's flip, write and
    // undo.
    Bytes file;  // the file's bytes as the view would read and write them
};

// Walks a scenario's rows in order, checking the whole visible state of the document after each
// call, not only the Step it returned.
TEST_P(DocumentTest, FollowsEveryStep) {
    const std::vector<Row>& rows = GetParam().rows;
    // Seeded from the fresh document, so a row that leaves the title or status empty compares with
    // what was there before, down to the first row.
    std::string title = document.Title();
    std::string status = document.Status();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // Numbers failures from 1, matching the position of the row in the scenario's list.
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const Step step = Call(row);
        EXPECT_EQ(step.kind, row.step.kind);
        EXPECT_EQ(step.words, row.step.words);
        EXPECT_EQ(step.message, row.step.message);
        // Carried forward: a row gives a title or status only where it changes, and later rows
        // expect the last one given.
        title = row.title.value_or(title);
        status = row.status.value_or(status);
        EXPECT_EQ(document.Title(), title);
        EXPECT_EQ(document.Status(), status);
        EXPECT_EQ(document.Modified(), row.modified);
        EXPECT_EQ(document.CanUndo(), row.canUndo);
        const std::optional<PendingSave>& pending = document.Pending();
        // Reduces the pending save to its target and over-change flag, the only parts a Row
        // states.
        EXPECT_EQ(
            pending ? std::optional(Target{pending->target, pending->overChange}) : std::nullopt,
            row.pending);
        const std::optional<SaveRecord>& record = document.LastSave();
        // Only the record's stamp is compared; Write rows choose it, so it shows which save the
        // undo would take back.
        EXPECT_EQ(record ? std::optional(record->stamp) : std::nullopt, row.lastSave);
        // Shown values are compared only where a row gives them; elsewhere they are left
        // unchecked.
        if (row.shown) {
            EXPECT_EQ(document.Shown(), *row.shown);
        }
    }
}

// Each instance is named after its scenario, so the names must stay valid gtest test names:
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Steps, DocumentTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// Before any load the title is the bare program name and nothing can be saved; after a load with a
// byte that is not printable, FileName keeps the raw bytes while the title, status and question
// show it as \xFF.
TEST(DocumentWordsTest, NamesTheFileByItsLastComponent) {
    Document document;
    EXPECT_EQ(document.Title(), "Tolvrane Save State Editor");
    EXPECT_FALSE(document.CanSave());
    // With no file loaded, a save is refused without any step at all.
    EXPECT_EQ(document.StartSave({"1", "2", "3"}, {}), Step{});
    // No view values and no places are passed; the texts given become the shown values.
    document.Loaded("saves/slot\xff.zst", {"1", "2", "3"}, kAsLoaded, {}, std::nullopt);
    EXPECT_TRUE(document.CanSave());
    EXPECT_EQ(document.FileName(), "saves/slot\xff.zst");
    EXPECT_EQ(document.Title(), "slot\\xFF.zst[*] — Tolvrane Save State Editor");
    // Unmodified values lose nothing, so the document answers with no step.
    EXPECT_EQ(document.BeforeEditsAreLost(), Step{});
    // The right hit points change from 3 to 4, making the document modified.
    document.Show({"1", "2", "4"});
    // Asking before losing edits sets discard, a step flag that FollowsEveryStep never compares.
    Step question{Kind::Ask, "Save changes to slot\\xFF.zst?"};
    question.discard = true;
    EXPECT_EQ(document.BeforeEditsAreLost(), question);
    EXPECT_EQ(document.Status(), "Loaded slot\\xFF.zst: gold 1, hit points 2 and 3");
}

}  // namespace
}  // namespace Process::testing
