#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/document/document.h"
#include "state/files/file_system.h"
#include "state/files/held_file.h"
#include "state/format/editor_values.h"
#include "state/format/state_error.h"
#include "state/numbers/number_format.h"

namespace Process {

// The document with the file it holds, reached through the file layer. The session holds the
// file it last loaded or saved open (a descriptor that can only name it), so that its device and
// inode numbers cannot pass to another file meanwhile: a save or an undo then reaches that very
// file or refuses. It answers the document's looks and writes itself; a command returns when it
// has a question for the user (Step::Kind::Ask, answered by Answer()) or is done.
class SaveSession {
public:
    explicit SaveSession(FileSystem& files = SystemFileSystem(), Translate translate = {});

    [[nodiscard]] const Document& Doc() const { return document_; }
    // The view now shows `values`.
    void Show(const EditorValues& values) { document_.Show(values); }

    // Reads the three texts of `fileName`, which from now on is the document's file; `shown` is
    // what the view shows now, whose ticks stay. Done, with `done` once it is loaded.
    [[nodiscard]] Step Load(const std::string& fileName, const EditorValues& shown);
    void LoadCancelled() { document_.LoadCancelled(); }

    // The lists' edits entry by entry, which touch no file: see Document.
    std::optional<std::size_t> AddItem(ItemPair pair) { return document_.AddItem(pair); }
    std::optional<std::size_t> AddMissing(std::uint8_t kind) { return document_.AddMissing(kind); }
    std::optional<std::size_t> RemoveItems(const std::vector<std::size_t>& rows) {
        return document_.RemoveItems(rows);
    }
    std::optional<std::size_t> MoveItem(std::size_t row, int by) {
        return document_.MoveItem(row, by);
    }
    std::optional<std::size_t> LearnSpell(std::uint8_t id) { return document_.LearnSpell(id); }
    std::optional<std::size_t> ForgetSpells(const std::vector<std::size_t>& rows) {
        return document_.ForgetSpells(rows);
    }

    // Looks at the name on the view's behalf (see Document::Seen); holds the file a reload by
    // itself took.
    [[nodiscard]] Watch LookAgain();
    void KeepMyValues() { document_.KeepMyValues(); }
    // Reload: a question when edits would be lost, then the file as it is at the name.
    [[nodiscard]] Step Reload();

    [[nodiscard]] Step Save(const EditorValues& values, const NumberFormat& format);
    [[nodiscard]] Step Answer(bool save);
    [[nodiscard]] Step Undo();

private:
    // Carries out the document's looks and writes until it asks or is done.
    [[nodiscard]] Step Run(Step step);
    // The file at the name now, held as seen_; nothing when nothing is there.
    [[nodiscard]] std::optional<Look> LookNow();
    void HoldSeen();
    [[nodiscard]] Step WriteSave();
    [[nodiscard]] Step WriteUndo();
    [[nodiscard]] Step Failed(const StateFailure& failure);

    FileSystem& files_;
    Document document_;
    std::optional<HeldFile> held_;  // the file as the last load, save or undo left it
    std::optional<HeldFile> seen_;  // the file the last look found at the name
    // Why the last look could not reach the file at the name, when it could not.
    std::optional<StateFailure> lookFailure_;
};

}  // namespace Process
