#pragma once

#include <optional>
#include <string>

#include "state/format/editor_values.h"
#include "state/format/inventory.h"
#include "state/words/inventory_words.h"
#include "state/words/phrase_book.h"

namespace Process {

// A file as far as the editor shows it: its three texts and its inventory.
struct DiskValues {
    EditorValues texts;
    Inventory inventory;
};

// What the editor says about another program's change to its file, in the user's language
// through `translate` (English without it). `file` is the file's name as the title shows it.
class DiskWords {
public:
    explicit DiskWords(Translate translate = {});

    // "slot1.zst changed on disk: gold 1500 → 2000; 1 Weapon more". `itemsDiffer` and
    // `spellsDiffer` name a list whose entries changed where no count did; with no value
    // changed (another file, another size), says so.
    // Without the values before or after, only that it changed.
    [[nodiscard]] std::string Changed(const std::string& file, const std::optional<DiskValues>& was,
                                      const std::optional<DiskValues>& is, bool itemsDiffer,
                                      bool spellsDiffer) const;
    [[nodiscard]] std::string Gone(const std::string& file) const;
    // Too short for a save state, or not readable: another program may be writing it.
    [[nodiscard]] std::string Unreadable(const std::string& file) const;
    [[nodiscard]] std::string ReloadQuestion(const std::string& file) const;
    // Reload of a file no other program changed.
    [[nodiscard]] std::string ReloadedUnchanged(const std::string& file) const;

private:
    PhraseBook book_;
    InventoryWords inventoryWords_;
};

}  // namespace Process
