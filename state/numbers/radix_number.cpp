#include "state/numbers/radix_number.h"

#include <bit>
#include <cmath>
#include <limits>

#include "state/numbers/hex.h"

namespace Process {
namespace {

constexpr int kDoubleDigits = std::numeric_limits<double>::digits;  // 53 significant bits

[[nodiscard]] int BitsPerDigit(int radix) {
    return radix == 16 ? 4 : 3;
}

[[nodiscard]] std::string_view Significant(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

}  // namespace

std::optional<std::uint64_t> RadixWhole(const RadixDigits& number) {
    const auto radix = static_cast<std::uint64_t>(number.radix);
    std::uint64_t value = 0;
    for (const char c : Significant(number.digits)) {
        const auto digit = static_cast<std::uint64_t>(HexDigitValue(c));
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / radix) {
            return std::nullopt;
        }
        value = value * radix + digit;
    }
    return value;
}

// Both radixes are powers of two, so the value is its digits' bits: the leading ones are
// gathered (at least 60 of them, more than the 53 a double keeps and the one that decides the
// rounding), and the rest count only as how many they are and whether any of them is set.
double RadixNearestDouble(const RadixDigits& number) {
    const int bitsPerDigit = BitsPerDigit(number.radix);
    std::uint64_t leading = 0;
    std::int64_t droppedBits = 0;
    bool droppedAnySet = false;
    for (const char c : Significant(number.digits)) {
        const auto digit = static_cast<std::uint64_t>(HexDigitValue(c));
        if (leading >> (64 - bitsPerDigit) == 0) {
            leading = leading << bitsPerDigit | digit;
        } else {
            droppedBits += bitsPerDigit;
            droppedAnySet = droppedAnySet || digit != 0;
        }
    }
    const auto width = static_cast<int>(std::bit_width(leading));
    if (width > kDoubleDigits) {
        const int cut = width - kDoubleDigits;
        const std::uint64_t rest = leading & ((std::uint64_t{1} << cut) - 1);
        const std::uint64_t half = std::uint64_t{1} << (cut - 1);
        leading >>= cut;
        droppedBits += cut;
        // Up when above halfway; exactly halfway (nothing set further on) only to an even result.
        if (rest > half || (rest == half && (droppedAnySet || (leading & 1) != 0))) {
            ++leading;  // may carry to 2^53, which a double still holds exactly
        }
    }
    // Far beyond the largest double's exponent; keeps the scale within an int.
    constexpr std::int64_t kScaleBound = 4096;
    const auto scale = static_cast<int>(droppedBits < kScaleBound ? droppedBits : kScaleBound);
    return std::ldexp(static_cast<double>(leading), scale);
}

}  // namespace Process
