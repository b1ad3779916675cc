#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "state/format/editor_values.h"
#include "state/format/layout.h"

namespace Process {

// Pairs of the item list by kind. `kinds` is indexed like the item boxes: N. Items, Weapons,
// Helms, Armors, Shields, Misc. & Jades, Keys. A pair is of a kind when its fill writes it; any
// other pair that is not a free slot is unknown.
struct ItemCounts {
    std::array<std::size_t, kItemBoxCount> kinds{};
    std::size_t unknown = 0;

    [[nodiscard]] std::size_t Total() const;
    bool operator==(const ItemCounts&) const = default;
};

// What a save state holds: the item list's pairs by kind, its free slots, and the spell count.
struct Inventory {
    ItemCounts items;
    std::size_t freeSlots = 0;
    std::uint8_t spellCount = 0;

    // The count byte says more spells than the spell list has room for.
    [[nodiscard]] bool SpellCountPastList() const { return spellCount > kSpellCount; }
    bool operator==(const Inventory&) const = default;
};

// The bytes of a save state that its inventory is counted from: the spell count and the item
// list.
struct InventoryBytes {
    std::uint8_t spellCount = 0;
    std::array<std::uint8_t, kItemListWidth> itemList{};

    bool operator==(const InventoryBytes&) const = default;
};

// Those bytes of a whole file; throws StateError (TooShort) for a file shorter than
// kMinimumSize, naming `fileName`.
[[nodiscard]] InventoryBytes InventoryBytesOf(std::span<const std::uint8_t> file,
                                              const std::string& fileName = {});

[[nodiscard]] Inventory InventoryOf(const InventoryBytes& bytes);
// The inventory of a whole file; throws as InventoryBytesOf().
[[nodiscard]] Inventory InventoryOf(std::span<const std::uint8_t> file,
                                    const std::string& fileName = {});

// The inventory a save with the boxes of `ticks` leaves: the last ticked item fill's list in place
// of the whole item list, and with the spell box a count of 13.
[[nodiscard]] Inventory InventoryAfter(const Inventory& now, const EditorValues& ticks);

// The pairs of the item list that a save with `ticks` does not keep: none without an item fill;
// with one, every pair the fill's list does not hold as well (a pair held twice and written once
// loses one copy).
[[nodiscard]] ItemCounts ReplacedBy(const InventoryBytes& bytes, const EditorValues& ticks);
// The same for a whole file; throws as InventoryBytesOf().
[[nodiscard]] ItemCounts ReplacedBy(std::span<const std::uint8_t> file, const EditorValues& ticks,
                                    const std::string& fileName = {});

}  // namespace Process
