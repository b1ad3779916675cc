#pragma once

#include <emscripten/val.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/document/document.h"
#include "state/format/save_record.h"
#include "state/words/phrase_book.h"
#include "web/js_values.h"

// The library's document for the page, in the page's language: the page answers its steps with
// the browser's file access. For the Write step the page brings the bytes it just read and gets
// the ranges to write; the record of that save stays here until the page says how it went.
class PageDocument {
public:
    using val = emscripten::val;

    // `lookup` is the page's (context, source, n) => text; undefined for English.
    explicit PageDocument(val lookup);

    // --- What the page shows.
    [[nodiscard]] bool HasFile() const { return document_.HasFile(); }
    [[nodiscard]] std::string Title() const { return document_.Title(); }
    [[nodiscard]] bool Modified() const { return document_.Modified(); }
    [[nodiscard]] std::string Status() const { return document_.Status(); }
    [[nodiscard]] val Shown() const;
    [[nodiscard]] bool CanSave() const { return document_.CanSave(); }
    [[nodiscard]] bool CanUndo() const { return document_.CanUndo(); }
    [[nodiscard]] std::string Since() const;
    [[nodiscard]] val BeforeEditsAreLost() const;
    void Show(const val& values);
    // What the file's item and spell lists hold, and what the next save leaves there: arrays of
    // lines, empty while the document knows nothing of them.
    [[nodiscard]] val InventoryLines() const;
    [[nodiscard]] val NextSaveLines() const;

    // --- The item and spell lists entry by entry: rows as the next save leaves them, the names a
    // screen reader reads, the notes under each list and why editing is refused (null when it is
    // not). Each edit returns the row to select afterwards, or null when refused, with the reason
    // in Status().
    [[nodiscard]] val ItemRows() const { return JsValues::StringsOf(document_.ItemRows()); }
    [[nodiscard]] val ItemRowNames() const { return JsValues::StringsOf(document_.ItemRowNames()); }
    [[nodiscard]] val SpellRows() const { return JsValues::StringsOf(document_.SpellRows()); }
    [[nodiscard]] std::string ItemsNote() const { return document_.ItemsNote(); }
    [[nodiscard]] std::string SpellsNote() const { return document_.SpellsNote(); }
    [[nodiscard]] val ItemEditRefused() const;
    [[nodiscard]] val SpellEditRefused() const;
    [[nodiscard]] val KindNames() const { return JsValues::StringsOf(document_.KindNames()); }
    // A kind's items to add, [{ id, name }], in the order its fill writes them.
    [[nodiscard]] val ItemChoices(int kind) const;
    [[nodiscard]] std::string EveryMissingChoice() const { return document_.EveryMissingChoice(); }
    // The spells the list lacks, [{ id, name }].
    [[nodiscard]] val SpellsToLearn() const;
    [[nodiscard]] val AddItem(int id, int kind);
    [[nodiscard]] val AddMissing(int kind);
    [[nodiscard]] val RemoveItems(const val& rows);
    [[nodiscard]] val MoveItem(int row, int by);
    [[nodiscard]] val LearnSpell(int id);
    [[nodiscard]] val ForgetSpells(const val& rows);

    // --- Load: the file's name, its whole bytes, what the page shows now, and whether the page
    // can write into the file (a file handle) or only offer a download.
    [[nodiscard]] val Load(const std::string& name, const val& bytes, const val& shown,
                           bool inPlace);
    void LoadCancelled() { document_.LoadCancelled(); }

    // --- Another program's change, seen as it happens. What a look the page took on its own (its
    // watch, its tab shown again) read, as for Looked(); returns what the document asks next:
    // 'nothing', 'lookAgain', 'notice' or 'reloaded'. The last look of a command stays as it was.
    [[nodiscard]] std::string Seen(const val& bytes);
    // The bar above the values, { words, canReload }; null when there is none.
    [[nodiscard]] val Notice() const;
    void KeepMyValues() { document_.KeepMyValues(); }
    [[nodiscard]] bool CanReload() const { return document_.CanReload(); }
    [[nodiscard]] val StartReload();
    // How long the file must be left alone before a look counts.
    [[nodiscard]] int QuietMilliseconds() const { return Process::kQuietMilliseconds; }

    // --- Save. The page has no inode or change time, and its times prove nothing: a look brings
    // the file's whole bytes, and the document compares the bytes of its places.
    [[nodiscard]] val StartSave(const val& values, const std::string& decimalSeparator,
                                const std::string& groupSeparator);
    [[nodiscard]] val Answer(bool save);
    // What a look at the handle read: the file's bytes; null when nothing is there any more,
    // undefined when the page could not read it (a change, to ask about).
    [[nodiscard]] val Looked(const val& bytes);
    // For the Write step of a save: { ranges: [{ position, bytes }] } to write into the file as
    // the last look read it, with `whole` also { file } (those bytes with the save in them); or
    // { step } when the save cannot go into them. Before the write is closed, the page reads the
    // file again and gives up the write when any byte differs from what the look read.
    [[nodiscard]] val SaveRanges(bool whole);
    // The page gave up the write before anything went in, since the file no longer held the
    // bytes the write was planned from: `bytes` is what it read, taken as a new look.
    [[nodiscard]] val NotWritten(const val& bytes);
    // The ranges are written: the file's bytes as the page read them right after the write. A
    // part whose range no longer holds what the save wrote stops the save as written over by
    // another program; null bytes, nothing at the handle, as the file deleted; undefined bytes, a
    // file the page could not read, leave the save unchecked and the next save asking.
    [[nodiscard]] val Written(const val& bytesAfter);

    // --- Undo Save: a look, then the write.
    [[nodiscard]] val StartUndo();
    // For the Write step of an undo: { ranges } to put back into the file as the last look read
    // it, or { step } when another program changed them since the save.
    [[nodiscard]] val UndoRanges();
    // As Written, for the bytes the undo put back.
    [[nodiscard]] val Undone(const val& bytesAfter);

    // A save or an undo the browser failed to read or write for: nothing was changed.
    [[nodiscard]] val Abandon(const std::string& message);
    // A save or an undo whose write the browser refused or failed, for `reason` in its words.
    [[nodiscard]] val WriteFailed(const std::string& reason);
    // The words for a file the browser could not open or read, for `reason` in its words.
    [[nodiscard]] std::string OpenFailed(const std::string& reason) const;
    [[nodiscard]] std::string ReadFailed(const std::string& name, const std::string& reason) const;

    // --- Words the page shows around the document.
    [[nodiscard]] std::string PageSaid(const std::string& key, const std::string& arg) const;
    [[nodiscard]] std::string ItemBoxTip(std::size_t index) const;
    [[nodiscard]] std::string SpellBoxTip() const;
    [[nodiscard]] std::string AboutTitle() const;
    [[nodiscard]] std::string AboutText() const;

private:
    [[nodiscard]] val Failed(const Process::StateFailure& failure);
    // The look the page's bytes make: their size as the stamp, the bytes of the places; kept as
    // the bytes a write is planned into.
    [[nodiscard]] std::optional<Process::Look> LookOf(const val& bytes);
    // What the read-back right after the write of `record` found wrong, if anything.
    [[nodiscard]] std::optional<Process::StateFailure> NotInFile(const Process::SaveRecord& record,
                                                                 const val& bytesAfter,
                                                                 bool undo) const;

    Process::Translate translate_;
    Process::Document document_;
    std::optional<Process::SaveRecord> planned_;
    std::vector<std::uint8_t> looked_;  // the file as the last look read it
};
