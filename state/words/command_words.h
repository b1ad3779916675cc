#pragma once

#include <string>
#include <vector>

#include "state/format/editor_values.h"
#include "state/format/last_command.h"
#include "state/format/save_texts.h"
#include "state/words/phrase_book.h"

namespace Process {

// The words for what a save is about to do, asked before it writes, and for what each command
// did, said on the status line, in the user's language through `translate` (English without it).
// `file` is the file's name as the title shows it.
class CommandWords {
public:
    explicit CommandWords(Translate translate = {});

    // One sentence for each text a save stores as another number, then whether to save anyway.
    [[nodiscard]] std::string ReadAsOtherQuestion(const std::vector<ReadAsOther>& texts) const;
    // Whether to write over another program's change since the last load, save or undo.
    [[nodiscard]] std::string ChangedOnDiskQuestion(const std::string& file,
                                                    LastCommand since) const;

    // The three texts as the boxes now show them, and the fills the boxes still ticked will make.
    [[nodiscard]] std::string Loaded(const std::string& file, const EditorValues& shown) const;
    // `stored` holds the texts as now in the file and the ticks the save filled from.
    [[nodiscard]] std::string Saved(const std::string& file, const EditorValues& stored) const;
    // A saved status line and what the save replaced, one after the other.
    [[nodiscard]] std::string SavedAndReplaced(const std::string& saved,
                                               const std::string& replaced) const;
    [[nodiscard]] std::string Undone(const std::string& file) const;

    // `open` is the file still open, empty when there is none.
    [[nodiscard]] std::string NothingLoaded(const std::string& open) const;
    // A save the view could only offer as a download of the whole file.
    [[nodiscard]] std::string Downloaded(const std::string& file) const;
    [[nodiscard]] std::string NothingSaved(const std::string& file) const;
    [[nodiscard]] std::string NothingSavedGone(const std::string& file) const;
    [[nodiscard]] std::string NothingUndone(const std::string& file) const;
    // A save or an undo that changed bytes before it failed, whose message says what the file now
    // holds.
    [[nodiscard]] std::string SaveStopped(const std::string& file) const;
    [[nodiscard]] std::string UndoStopped(const std::string& file) const;

private:
    // What the ticks of `ticks` leave in the file: the last ticked item fill and the spells.
    [[nodiscard]] std::string Filled(const EditorValues& ticks) const;

    PhraseBook book_;
};

}  // namespace Process
