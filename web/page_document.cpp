/*
 * Exposes the library's editing document to the page, turning JavaScript values into library types
 * and each result back into plain objects, steps, strings or null. A save runs in stages the page
 * drives: StartSave, then Looked with the file's bytes, which keeps them in looked_, then
 * SaveRanges, which plans the write from those bytes into planned_, then Written with the bytes
 * read back, which checks and records it. Undo follows the same shape through StartUndo,
 * UndoRanges and Undone against the last recorded save. planned_ is dropped when a new save starts
 * and on each abandon, failure or not-written report.
 */
#include "web/page_document.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "state/format/entries.h"
#include "state/format/inventory.h"
#include "state/format/places.h"
#include "state/format/save_plan.h"
#include "state/format/state_error.h"
#include "state/words/failure_words.h"
#include "state/words/fill_words.h"
#include "state/words/window_words.h"
#include "web/js_values.h"
#include "web/page_words.h"

namespace {

using emscripten::val;

// The build gives the page the project's version, as it gives the window's.
constexpr const char* kVersion = TOLVRANE_VERSION;

// Undo writes each range's bytes from before the save, a save the bytes after; positions are
// passed as stored.
val RangesOf(const Process::SaveRecord& record, bool undo) {
    val ranges = val::array();
    for (const Process::ReplacedRange& range : record.ranges) {
        val part = val::object();
        part.set("position", range.position);
        part.set("bytes", JsValues::ArrayOf(undo ? range.before : range.after));
        ranges.call<void>("push", part);
    }
    return ranges;
}

// A row to select, or null for an edit the document refused.
val RowOrNull(const std::optional<std::size_t>& row) {
    return row ? val(*row) : val::null();
}

val TextOrNull(const std::optional<std::string>& text) {
    return text ? val(*text) : val::null();
}

// The page's numbers as a byte of the lists; one out of range is no id or kind the lists know.
std::uint8_t ByteOf(const int number) {
    // Refuses instead of letting the cast wrap, so 256 cannot become id 0.
    if (number < 0 || number > 0xff) {
        throw std::out_of_range("a list id or kind outside 0..255");
    }
    return static_cast<std::uint8_t>(number);
}

// Row numbers arrive as 32-bit unsigned values and are widened to size_t.
std::vector<std::size_t> RowsOf(const val& rows) {
    const std::vector<std::uint32_t> numbers =
        emscripten::convertJSArrayToNumberVector<std::uint32_t>(rows);
    return {numbers.begin(), numbers.end()};
}

// A look at the page's bytes: null, nothing there; undefined, a file the page could not read.
std::optional<Process::Look> LookAt(const val& bytes, std::vector<std::uint8_t>& file) {
    // Cleared first so a null or undefined look leaves no bytes from an earlier one behind.
    file.clear();
    if (bytes.isNull()) {
        return std::nullopt;
    }
    if (bytes.isUndefined()) {
        return Process::Look{};
    }
    file = JsValues::BytesOf(bytes);
    // A readable look records the byte count and the places found in the bytes.
    return Process::Look{{.size = file.size()}, Process::PlacesOf(file)};
}

const char* WatchName(const Process::Watch watch) {
    switch (watch) {
        case Process::Watch::Nothing:
            return "nothing";
        case Process::Watch::LookAgain:
            return "lookAgain";
        case Process::Watch::Notice:
            return "notice";
        case Process::Watch::Reloaded:
            return "reloaded";
    }
    return "";
}

// SaveRanges and UndoRanges return ranges on success, so a step is wrapped under its own key for
// the page to tell the two apart.
val WithStep(const Process::Step& step) {
    val result = val::object();
    result.set("step", JsValues::StepOf(step));
    return result;
}

}  // namespace

PageDocument::PageDocument(val lookup)
    : translate_(JsValues::TranslateThrough(std::move(lookup))), document_(translate_) {}

val PageDocument::Shown() const {
    return JsValues::ValuesOf(document_.Shown());
}

std::string PageDocument::Since() const {
    return JsValues::CommandName(document_.Since());
}

val PageDocument::BeforeEditsAreLost() const {
    return JsValues::StepOf(document_.BeforeEditsAreLost());
}

void PageDocument::Show(const val& values) {
    document_.Show(JsValues::ValuesFrom(values));
}

val PageDocument::InventoryLines() const {
    return JsValues::StringsOf(document_.InventoryLines());
}

val PageDocument::NextSaveLines() const {
    return JsValues::StringsOf(document_.NextSaveLines());
}

val PageDocument::ItemEditRefused() const {
    return TextOrNull(document_.ItemEditRefused());
}

val PageDocument::SpellEditRefused() const {
    return TextOrNull(document_.SpellEditRefused());
}

val PageDocument::ItemChoices(const int kind) const {
    const std::uint8_t byte = ByteOf(kind);
    const std::vector<std::uint8_t> ids = Process::IdsOf(byte);
    const std::vector<std::string> names = document_.ItemChoices(byte);
    val choices = val::array();
    // Ids and names are paired by index, stopping at the shorter list.
    for (std::size_t i = 0; i < ids.size() && i < names.size(); ++i) {
        val choice = val::object();
        choice.set("id", ids[i]);
        choice.set("name", names[i]);
        choices.call<void>("push", choice);
    }
    return choices;
}

val PageDocument::SpellsToLearn() const {
    val choices = val::array();
    for (const std::uint8_t id : document_.SpellsToLearn()) {
        val choice = val::object();
        choice.set("id", id);
        choice.set("name", document_.SpellName(id));
        choices.call<void>("push", choice);
    }
    return choices;
}

val PageDocument::AddItem(const int id, const int kind) {
    return RowOrNull(document_.AddItem({.id = ByteOf(id), .kind = ByteOf(kind)}));
}

val PageDocument::AddMissing(const int kind) {
    return RowOrNull(document_.AddMissing(ByteOf(kind)));
}

val PageDocument::RemoveItems(const val& rows) {
    return RowOrNull(document_.RemoveItems(RowsOf(rows)));
}

val PageDocument::MoveItem(const int row, const int by) {
    // A negative row is refused before the cast to size_t could turn it into a huge index.
    if (row < 0) {
        throw std::out_of_range("no row to move");
    }
    // Any negative step moves by -1 and any other, zero included, by +1.
    return RowOrNull(document_.MoveItem(static_cast<std::size_t>(row), by < 0 ? -1 : 1));
}

val PageDocument::LearnSpell(const int id) {
    return RowOrNull(document_.LearnSpell(ByteOf(id)));
}

val PageDocument::ForgetSpells(const val& rows) {
    return RowOrNull(document_.ForgetSpells(RowsOf(rows)));
}

val PageDocument::Load(const std::string& name, const val& bytes, const val& shown, bool inPlace) {
    try {
        const std::vector<std::uint8_t> file = JsValues::BytesOf(bytes);
        // Reading the values can throw StateError; the catch turns it into the document's
        // load-failure step instead of an exception for the page.
        const Process::EditorValues texts = Process::ValuesOf(file, name);
        return JsValues::StepOf(
            document_.Loaded(name, texts, {.size = file.size()}, JsValues::ValuesFrom(shown),
                             Process::PlacesOf(file),
                             inPlace ? Process::SaveGoes::InPlace : Process::SaveGoes::AsDownload));
    } catch (const Process::StateError& error) {
        return JsValues::StepOf(document_.LoadFailed(error));
    }
}

val PageDocument::StartSave(const val& values, const std::string& decimalSeparator,
                            const std::string& groupSeparator) {
    // A plan left from an earlier save must not be written for this one.
    planned_.reset();
    return JsValues::StepOf(
        document_.StartSave(JsValues::ValuesFrom(values), {decimalSeparator, groupSeparator}));
}

val PageDocument::Answer(bool save) {
    return JsValues::StepOf(document_.Answer(save));
}

std::optional<Process::Look> PageDocument::LookOf(const val& bytes) {
    // Kept in looked_ because SaveRanges and UndoRanges plan against the bytes of the latest look.
    return LookAt(bytes, looked_);
}

// A look of the watch may come while a save waits for its write: the bytes that write is planned
// into stay.
std::string PageDocument::Seen(const val& bytes) {
    std::vector<std::uint8_t> file;
    return WatchName(document_.Seen(LookAt(bytes, file)));
}

val PageDocument::Notice() const {
    // No notice gives null; otherwise its words and whether a reload is offered.
    const auto& notice = document_.Notice();
    if (!notice) {
        return val::null();
    }
    val result = val::object();
    result.set("words", notice->words);
    result.set("canReload", notice->canReload);
    return result;
}

val PageDocument::StartReload() {
    return JsValues::StepOf(document_.StartReload());
}

val PageDocument::Looked(const val& bytes) {
    return JsValues::StepOf(document_.Looked(LookOf(bytes)));
}

val PageDocument::NotWritten(const val& bytes) {
    planned_.reset();
    return JsValues::StepOf(document_.NotWritten(LookOf(bytes)));
}

// The look right before found the file at the size the document agreed to; a file the look
// could not read cannot be planned for.
val PageDocument::SaveRanges(bool whole) {
    // Planning needs a save the document is waiting to write; calling without one is a page error,
    // so it throws.
    const auto& pending = document_.Pending();
    if (!pending) {
        throw std::logic_error("PageDocument::SaveRanges without a save to write");
    }
    // Planning changes the copy, leaving looked_ intact to be returned as plannedFrom.
    std::vector<std::uint8_t> file = looked_;
    try {
        planned_ =
            Process::PlanSaveInto(file, pending->values, pending->format, document_.FileName());
    } catch (const Process::StateError& error) {
        // A refused plan becomes a failure step, and planned_ stays empty.
        return Failed(error);
    }
    val result = val::object();
    result.set("ranges", RangesOf(*planned_, false));
    result.set("plannedFrom", JsValues::ArrayOf(looked_));
    // With whole, the planned ranges are also applied to the copy and the entire resulting file is
    // returned.
    if (whole) {
        Process::ApplyRecord(*planned_, file);
        result.set("file", JsValues::ArrayOf(file));
    }
    return result;
}

val PageDocument::Written(const val& bytesAfter) {
    if (!planned_) {
        throw std::logic_error("PageDocument::Written without a planned save");
    }
    // Taking the record and clearing planned_ first means a repeated Written throws instead of
    // recording the same save twice.
    Process::SaveRecord record = std::move(*planned_);
    planned_.reset();
    // A read-back showing the file deleted or written over reports the failure together with that
    // look.
    if (const auto failure = NotInFile(record, bytesAfter, false)) {
        return JsValues::StepOf(document_.Failed(*failure, LookOf(bytesAfter)));
    }
    // Bytes the page could not read back leave the file unknown: the next save asks.
    const std::optional<Process::Look> after = LookOf(bytesAfter);
    record.stamp = after ? after->stamp : Process::FileStamp{};
    return JsValues::StepOf(document_.Written(record));
}

val PageDocument::StartUndo() {
    return JsValues::StepOf(document_.StartUndo());
}

val PageDocument::UndoRanges() {
    const auto& record = document_.LastSave();
    if (!record) {
        throw std::logic_error("PageDocument::UndoRanges without a save to undo");
    }
    try {
        // Undo is checked against the latest look, and a check that throws becomes a failure step
        // as with saving.
        Process::CheckUndo(*record, looked_);
    } catch (const Process::StateError& error) {
        return Failed(error);
    }
    val result = val::object();
    result.set("ranges", RangesOf(*record, true));
    result.set("plannedFrom", JsValues::ArrayOf(looked_));
    return result;
}

val PageDocument::Undone(const val& bytesAfter) {
    const auto& record = document_.LastSave();
    if (!record) {
        throw std::logic_error("PageDocument::Undone without a save to undo");
    }
    // The flag tells the check that the undo's bytes, not the save's, were written.
    if (const auto failure = NotInFile(*record, bytesAfter, true)) {
        return JsValues::StepOf(document_.Failed(*failure, LookOf(bytesAfter)));
    }
    const std::optional<Process::Look> after = LookOf(bytesAfter);
    return JsValues::StepOf(document_.Undone(after ? after->stamp : Process::FileStamp{}));
}

val PageDocument::Abandon(const std::string& message) {
    planned_.reset();
    return JsValues::StepOf(document_.Abandon(message));
}

val PageDocument::WriteFailed(const std::string& reason) {
    planned_.reset();
    // A write the page could not make goes through Abandon with a Write failure carrying the
    // page's reason; the plan is dropped first.
    return JsValues::StepOf(document_.Abandon(
        Process::StateFailure{.kind = Process::Failure::Write, .reason = reason}));
}

std::string PageDocument::OpenFailed(const std::string& reason) const {
    // Only words: the document's state is not touched.
    return Process::FailureWords({.kind = Process::Failure::Open, .reason = reason}, translate_);
}

std::string PageDocument::ReadFailed(const std::string& name, const std::string& reason) const {
    return Process::FailureWords({.kind = Process::Failure::Read, .file = name, .reason = reason},
                                 translate_);
}

// The page refuses before it writes, so the file is as the page read it.
val PageDocument::Failed(const Process::StateFailure& failure) {
    planned_.reset();
    // Wrapped by WithStep, as SaveRanges and UndoRanges return this in place of ranges.
    return WithStep(document_.Failed(failure, std::nullopt));
}

// The browser swaps the written copy in on close, so every part went in and was flushed together;
// the read-back then says which of them another program has written over since, if any.
std::optional<Process::StateFailure> PageDocument::NotInFile(const Process::SaveRecord& record,
                                                             const val& bytesAfter,
                                                             bool undo) const {
    // Undefined means the page could not read the file back; that is no failure here, and Written
    // then stamps the record as unknown.
    if (bytesAfter.isUndefined()) {
        return std::nullopt;
    }
    Process::StateFailure failure{.file = document_.FileName(),
                                  .saving = !undo,
                                  .undoing = undo,
                                  .written = Process::PartsOf(record.ranges)};
    // Every part counts as written and flushed, the browser having committed them together.
    failure.flushed = failure.written.size();
    // Null means nothing was at the name afterwards.
    if (bytesAfter.isNull()) {
        failure.kind = Process::Failure::Deleted;
        return failure;
    }
    // Only parts whose bytes no longer match are named; none means the save or undo held.
    failure.overwritten = Process::PartsNotHeld(record, JsValues::BytesOf(bytesAfter), undo);
    if (failure.overwritten.empty()) {
        return std::nullopt;
    }
    failure.kind = Process::Failure::Overwritten;
    return failure;
}

std::string PageDocument::PageSaid(const std::string& key, const std::string& arg) const {
    return PageWords::Say(key, arg, translate_);
}

std::string PageDocument::ItemBoxTip(std::size_t index) const {
    return Process::FillWords(translate_).ItemBox(index);
}

std::string PageDocument::SpellBoxTip() const {
    return Process::FillWords(translate_).SpellBox();
}

std::string PageDocument::AboutTitle() const {
    return Process::WindowWords(translate_).AboutTitle();
}

std::string PageDocument::AboutText() const {
    return Process::WindowWords(translate_).AboutText(kVersion);
}
