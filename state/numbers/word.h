#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace Process {

inline constexpr double kLowestWord = -32768;
inline constexpr double kHighestWord = 65535;
inline constexpr std::size_t kWordBytes = 2;

// The low and high byte a hit-point number is stored as. The number is rounded half to even;
// 0..65535 are stored as they are and -32768..-1 as their 16-bit pattern (-1 is FF FF). Anything
// else, infinities and NaN included, has no word and gives nothing.
[[nodiscard]] std::optional<std::array<std::uint8_t, kWordBytes>> WordBytes(double number);

}  // namespace Process
