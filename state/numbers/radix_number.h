#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Process {

// The digits of a number typed after "&H" (radix 16) or "&O" (radix 8), read unsigned.
struct RadixDigits {
    int radix = 16;
    std::string_view digits;
};

// The exact value, or nothing when it needs more than 64 bits. Leading zeros count for nothing.
[[nodiscard]] std::optional<std::uint64_t> RadixWhole(const RadixDigits& number);

// The double nearest to the exact value, ties to even, for any number of digits; infinity when
// the value rounds beyond the largest double.
[[nodiscard]] double RadixNearestDouble(const RadixDigits& number);

}  // namespace Process
