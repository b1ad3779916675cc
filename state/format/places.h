#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "state/format/inventory.h"
#include "state/format/layout.h"
#include "state/format/save_record.h"

namespace Process {

// The bytes of every place the editor shows and writes: gold, both hit-point words, the spell
// count, the spell list and the item list. Another program's change to any of them is a change
// the editor must ask about before a save; a change anywhere else is not, since no save writes
// there and so overwrites nobody's work.
struct Places {
    std::array<std::uint8_t, kGoldWidth> gold{};
    std::array<std::uint8_t, kWordWidth> left{};
    std::array<std::uint8_t, kWordWidth> right{};
    std::array<std::uint8_t, 1> spellCount{};
    std::array<std::uint8_t, kSpellCount> spellList{};
    std::array<std::uint8_t, kItemListWidth> itemList{};

    bool operator==(const Places&) const = default;
};

// The bytes of `part` within `places`.
[[nodiscard]] std::span<std::uint8_t> BytesOf(Places& places, SavePart part);
[[nodiscard]] std::span<const std::uint8_t> BytesOf(const Places& places, SavePart part);

// The places of `bytes`, whose first byte is the one at position `first`; nothing when they do
// not reach the last place.
[[nodiscard]] std::optional<Places> PlacesOf(std::span<const std::uint8_t> bytes,
                                             Position first = 1);

// The places once `record` is in the file, or with `undo` once it is taken back.
void Apply(const SaveRecord& record, Places& places, bool undo = false);

// The bytes an inventory is counted from.
[[nodiscard]] InventoryBytes InventoryBytesOf(const Places& places);

}  // namespace Process
