#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "state/editor_values.h"
#include "state/layout.h"

namespace Process {

inline constexpr std::array<std::uint8_t, kSpellCount> kAllSpells = [] {
    std::array<std::uint8_t, kSpellCount> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ids[i] = static_cast<std::uint8_t>(i + 1);
    }
    return ids;
}();

// What the ticked boxes leave in the file, worked out in memory so that a save writes each range
// once: the item list after the last ticked item fill, and whether the spells are filled.
struct FillOutcome {
    std::optional<std::array<std::uint8_t, kItemListWidth>> itemList;
    bool spells = false;
};

[[nodiscard]] FillOutcome ApplyFills(const EditorValues& values);

}  // namespace Process
