#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "state/format/editor_values.h"
#include "state/format/layout.h"

namespace Process {

using ItemList = std::array<std::uint8_t, kItemListWidth>;

// What the ticked boxes leave in the file, worked out in memory so that a save writes each range
// once: the item list after the last ticked item fill, and whether the spells are filled.
struct FillOutcome {
    std::optional<ItemList> itemList;
    bool spells = false;
};

[[nodiscard]] FillOutcome ApplyFills(const EditorValues& values);

}  // namespace Process
