#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "state/format/layout.h"

// The item list and the spell list entry by entry: what each slot holds, and the edits a player
// makes to them with the guard rails a game needs (no item no fill writes, never more entries
// than the list holds).
namespace Process {

using ItemList = std::array<std::uint8_t, kItemListWidth>;

// The kinds of item a pair's second byte names; the item boxes write kinds 0 to 7, two of them
// (Misc. items and Jades) from one box.
inline constexpr std::size_t kItemKinds = 8;

// One slot of the item list: its id, then its kind.
struct ItemPair {
    std::uint8_t id = 0;
    std::uint8_t kind = 0;

    [[nodiscard]] constexpr bool Free() const { return id == 0 && kind == 0; }
    bool operator==(const ItemPair&) const = default;
};

// The 48 slots of `list`, in slot order.
[[nodiscard]] std::array<ItemPair, kItemSlots> SlotsOf(const ItemList& list);
// The pairs of `list` that are not free slots, in slot order.
[[nodiscard]] std::vector<ItemPair> EntriesOf(const ItemList& list);
// `entries` from slot 0 on, then free slots: how a fill writes a list. At most kItemSlots.
[[nodiscard]] ItemList PackedList(std::span<const ItemPair> entries);
// No free slot comes before a pair.
[[nodiscard]] bool IsPacked(const ItemList& list);

// The item box whose fill writes `pair`; nothing for a pair no fill writes (an unknown pair).
[[nodiscard]] std::optional<std::size_t> BoxOf(ItemPair pair);
// The ids of `kind` that its box's fill writes, in the fill's order; none for a kind past 7.
[[nodiscard]] std::vector<std::uint8_t> IdsOf(std::uint8_t kind);

// The spell count byte and the 13 spell bytes.
struct SpellList {
    std::uint8_t count = 0;
    std::array<std::uint8_t, kSpellCount> ids{};

    bool operator==(const SpellList&) const = default;
};

// The spells `list` holds: its first `count` ids, as far as the list has room.
[[nodiscard]] std::vector<std::uint8_t> SpellsOf(const SpellList& list);
// `spells` as the spell fill writes a list: their count, the ids, then zeros. At most 13.
[[nodiscard]] SpellList PackedSpells(std::span<const std::uint8_t> spells);
// A spell a save may write: one of 1..13.
[[nodiscard]] constexpr bool IsSpell(std::uint8_t id) {
    return id >= 1 && id <= kSpellCount;
}

// Why an edit of a list, or a list a caller asks to write, is refused.
enum class EntryRefusal {
    ItemListFull,     // an item past the 48th slot
    NoSuchItem,       // a pair no fill writes, or a free slot as an entry
    NothingMissing,   // every item of the kind is in the list already
    SpellListFull,    // a spell past the 13th
    NoSuchSpell,      // an id outside 1..13
    SpellTwice,       // a spell the list holds already
    ItemFillTicked,   // a ticked item box replaces the whole list
    SpellFillTicked,  // the ticked spell box writes all 13 spells
    ListsNotKnown,    // the file's lists could not be read since the last command
};

// Lists refused as CheckLists() refuses them.
class EntryRefused : public std::runtime_error {
public:
    explicit EntryRefused(EntryRefusal refusal)
        : std::runtime_error("lists refused"), refusal_(refusal) {}
    [[nodiscard]] EntryRefusal Refusal() const { return refusal_; }

private:
    EntryRefusal refusal_;
};

// The first reason `items` and `spells` may not be written over a file whose lists are `now`:
// more entries than a list holds, a pair no fill writes or a free slot, a spell outside 1..13 or
// one held twice, each unless the file holds that pair, or that spell as often, now.
[[nodiscard]] std::optional<EntryRefusal> CheckLists(std::span<const ItemPair> items,
                                                     std::span<const std::uint8_t> spells,
                                                     const ItemList& itemsNow,
                                                     const SpellList& spellsNow);

}  // namespace Process
