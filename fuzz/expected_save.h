#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "state/format/editor_values.h"

// What a save must leave in a save state, worked out from the file format as the README gives
// it, without the library's own layout tables.
namespace ExpectedSave {

using Bytes = std::vector<std::uint8_t>;

// The last 1-based position a save writes: a shorter file is no save state.
inline constexpr std::size_t kShortestSaveState = 5523;

// Whether a save may write the byte at the 1-based `position`.
[[nodiscard]] bool MayWrite(std::size_t position);

// `before` with the gold, both words and the fills of the ticked boxes put in.
[[nodiscard]] Bytes SavedFile(Bytes before, std::int32_t gold,
                              const std::array<std::uint8_t, 2>& leftWord,
                              const std::array<std::uint8_t, 2>& rightWord,
                              const Process::EditorValues& ticks);

}  // namespace ExpectedSave
