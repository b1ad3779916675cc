#pragma once

#include <span>
#include <string>
#include <vector>

#include "state/format/inventory.h"
#include "state/words/phrase_book.h"

namespace Process {

// The inventory of a save state and what a save does to it, in the user's language through
// `translate` (English without it).
class InventoryWords {
public:
    explicit InventoryWords(Translate translate = {});

    // One short line for each kind of item, in the order of the item boxes, then the unknown
    // pairs, the free slots and the spells: "Weapons: 3", ..., "Spells: 7 of 13".
    [[nodiscard]] std::vector<std::string> Lines(const Inventory& inventory) const;

    // What the next save leaves: "After the save: 18 Weapons, 30 free slots; spells: 13 of 13".
    [[nodiscard]] std::string After(const Inventory& after) const;

    // What the next save replaces, "The save replaces 5 N. Items and 3 Weapons"; empty when it
    // replaces nothing.
    [[nodiscard]] std::string Replaces(const ItemCounts& replaced) const;

    // What a save replaced, to follow its status line: "replaced 5 N. Items and 3 Weapons; Undo
    // Save takes them back"; empty when it replaced nothing.
    [[nodiscard]] std::string Replaced(const ItemCounts& replaced) const;

    // What another program changed in the inventory, one part for each count that differs:
    // "1 Weapon more", "2 Keys fewer", "3 spells more"; empty when every count is the same.
    [[nodiscard]] std::vector<std::string> Changes(const Inventory& before,
                                                   const Inventory& after) const;

private:
    // The counted kinds of `counts` that are not zero, as "5 N. Items".
    [[nodiscard]] std::vector<std::string> Counted(const ItemCounts& counts) const;
    [[nodiscard]] std::string Joined(std::span<const std::string> parts) const;
    [[nodiscard]] std::string Listed(std::span<const std::string> parts) const;

    PhraseBook book_;
};

}  // namespace Process
