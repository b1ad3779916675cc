#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>

#include "state/format/inventory.h"

namespace Process::testing {

// Kinds indexed like the item boxes.
enum Kind : std::size_t { NItems, Weapons, Helms, Armors, Shields, MiscAndJades, Keys };

// Item counts of the kinds given, and of unknown pairs.
[[nodiscard]] inline ItemCounts Counts(std::initializer_list<std::pair<Kind, std::size_t>> kinds,
                                       std::size_t unknown = 0) {
    ItemCounts counts;
    for (const auto& [kind, count] : kinds) {
        counts.kinds.at(kind) = count;
    }
    counts.unknown = unknown;
    return counts;
}

}  // namespace Process::testing
