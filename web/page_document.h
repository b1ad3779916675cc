#pragma once

#include <emscripten/val.h>

#include <cstddef>
#include <optional>
#include <string>

#include "state/document/document.h"
#include "state/format/save_record.h"
#include "state/words/phrase_book.h"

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
    [[nodiscard]] std::string SaveChangesQuestion() const {
        return document_.SaveChangesQuestion();
    }
    void Show(const val& values);
    // What the file's item and spell lists hold, and what the next save leaves there: arrays of
    // lines, empty while the document knows nothing of them.
    [[nodiscard]] val InventoryLines() const;
    [[nodiscard]] val NextSaveLines() const;

    // --- Load: the file's name, its whole bytes and stamp, and what the page shows now.
    [[nodiscard]] val Load(const std::string& name, const val& bytes, const val& stamp,
                           const val& shown);
    void LoadCancelled() { document_.LoadCancelled(); }

    // --- Save.
    [[nodiscard]] val StartSave(const val& values, const std::string& decimalSeparator,
                                const std::string& groupSeparator);
    [[nodiscard]] val Answer(bool save);
    [[nodiscard]] val Looked(const val& stamp);
    // For the Write step of a save: { ranges: [{ position, bytes }] } to write into the file whose
    // bytes the page just read, with `whole` also { file } (those bytes with the save in them);
    // or { step } when the save cannot go into them.
    [[nodiscard]] val SaveRanges(const val& bytes, bool whole);
    // The ranges are written: the file's stamp and bytes as the page read them right after the
    // write. A part whose range no longer holds what the save wrote stops the save as written
    // over by another program; null bytes, nothing at the handle, as the file deleted; undefined
    // bytes, a file the page could not read, leave the save unchecked.
    [[nodiscard]] val Written(const val& stampAfter, const val& bytesAfter);

    // --- Undo Save.
    [[nodiscard]] val StartUndo();
    // For the Write step of an undo: { ranges } to put back into the file whose bytes the page
    // just read, or { step } when another program changed them since the save.
    [[nodiscard]] val UndoRanges(const val& bytes);
    // As Written, for the bytes the undo put back.
    [[nodiscard]] val Undone(const val& stampAfter, const val& bytesAfter);

    // A save or an undo the browser failed to read or write for: nothing was changed.
    [[nodiscard]] val Abandon(const std::string& message);

    // --- Words the page shows around the document.
    [[nodiscard]] std::string PageSaid(const std::string& key, const std::string& arg) const;
    [[nodiscard]] std::string ItemBoxTip(std::size_t index) const;
    [[nodiscard]] std::string SpellBoxTip() const;
    [[nodiscard]] std::string AboutTitle() const;
    [[nodiscard]] std::string AboutText() const;
    // The file gone from its name, for an undo that finds nothing to put its bytes back into.
    [[nodiscard]] std::string NoLongerExists() const;

private:
    [[nodiscard]] val Failed(const Process::StateFailure& failure);
    // What the read-back right after the write of `record` found wrong, if anything.
    [[nodiscard]] std::optional<Process::StateFailure> NotInFile(const Process::SaveRecord& record,
                                                                 const val& bytesAfter,
                                                                 bool undo) const;

    Process::Translate translate_;
    Process::Document document_;
    std::optional<Process::SaveRecord> planned_;
};
