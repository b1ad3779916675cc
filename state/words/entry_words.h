#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "state/format/entries.h"
#include "state/words/phrase_book.h"

namespace Process {

// The item and spell lists entry by entry, in the user's language through `translate` (English
// without it): each entry's name, the kinds to add, and why an edit is refused.
class EntryWords {
public:
    explicit EntryWords(Translate translate = {});

    // A kind to choose when adding, "Weapons"; kinds 0 to 7.
    [[nodiscard]] std::string Kind(std::uint8_t kind) const;
    // What one slot holds: "Weapon 7", "Key 51", "Free slot", "Unknown (id 99, kind 12)".
    [[nodiscard]] std::string Item(ItemPair pair) const;
    // The same with the slot's number, 1 to 48, for a screen reader: "Slot 3: Weapon 7".
    [[nodiscard]] std::string Slot(std::size_t slot, ItemPair pair) const;
    // The choice that adds every item of a kind the list lacks.
    [[nodiscard]] std::string EveryMissing() const;
    // A spell of the list: "Spell 3", "Unknown spell (id 20)"; `again` for a spell held twice.
    [[nodiscard]] std::string Spell(std::uint8_t id, bool again = false) const;
    // The spell count past the list: "The count byte says 20; the list holds 13".
    [[nodiscard]] std::string SpellCountPast(std::uint8_t count) const;
    // A list the file holds with free slots between its items, shown as it is.
    [[nodiscard]] std::string HasGaps() const;
    // The status line after the first edit of such a list.
    [[nodiscard]] std::string PackedNow(const std::string& name) const;
    // While the item box `box` is ticked: its fill replaces the list shown.
    [[nodiscard]] std::string FillReplaces(std::size_t box) const;
    // While the spell box is ticked: the save writes all 13 spells.
    [[nodiscard]] std::string SpellFillWrites() const;
    // Why an edit is refused; `box` names the ticked item box for ItemFillTicked.
    [[nodiscard]] std::string Refused(EntryRefusal refusal, std::size_t box = 0) const;

private:
    PhraseBook book_;
};

}  // namespace Process
