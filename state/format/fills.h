#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "state/format/editor_values.h"
#include "state/format/entries.h"
#include "state/format/layout.h"

namespace Process {

// What the ticked boxes leave in the file, worked out in memory so that a save writes each range
// once: the item list after the last ticked item fill, and whether the spells are filled.
struct FillOutcome {
    std::optional<ItemList> itemList;
    bool spells = false;
};

[[nodiscard]] FillOutcome ApplyFills(const EditorValues& values);

// The item box whose fill a save leaves in the file: the last ticked, since the boxes are indexed
// in the order a save fills from them and each fill replaces the whole list; nothing when no item
// box is ticked.
[[nodiscard]] std::optional<std::size_t> ItemFillLeft(const EditorValues& values);

}  // namespace Process
