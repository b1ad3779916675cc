/*
 * Turns a decimal number given as separate digit strings into the nearest double by rebuilding its
 * text for std::from_chars, and settles out-of-range results itself. The number's decimal order
 * then chooses between infinity and zero; ExponentValue and DecimalOrder serve only that case.
 */
#include "state/decimal.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace Process {
namespace {

// The exponent's value, held at a bound far beyond any double when its text is longer.
[[nodiscard]] std::int64_t ExponentValue(const DecimalParts& parts) {
    // The bound keeps value * 10 + 9 inside int64 however many exponent digits arrive.
    constexpr std::int64_t kBound = 1'000'000'000;
    std::int64_t value = 0;
    for (const char digit : parts.exponent) {
        value = std::min(value * 10 + (digit - '0'), kBound);
    }
    return parts.exponentNegative ? -value : value;
}

// The decimal order of the number's first significant digit: 1 for 1..9.99, 0 for 0.1..0.999.
[[nodiscard]] std::int64_t DecimalOrder(const DecimalParts& parts) {
    const auto firstWhole = parts.whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        // Counts digits from the first nonzero whole digit: whole "0123" gives 4 - 1 = 3, plus the
        // exponent.
        return static_cast<std::int64_t>(parts.whole.size() - firstWhole) + ExponentValue(parts);
    }
    const auto firstFraction = parts.fraction.find_first_not_of('0');
    // Reached only when whole has no nonzero digit; NearestDouble's zero check means fraction then
    // has one, so this is never npos. Fraction "0012" gives -2.
    return -static_cast<std::int64_t>(firstFraction) + ExponentValue(parts);
}

}  // namespace

double NearestDouble(const DecimalParts& parts) {
    if (parts.whole.find_first_not_of('0') == std::string_view::npos &&
        parts.fraction.find_first_not_of('0') == std::string_view::npos) {
        return parts.negative ? -0.0 : 0.0;
    }
    std::string text;
    text.reserve(parts.whole.size() + parts.fraction.size() + parts.exponent.size() + 4);
    if (parts.negative) {
        text += '-';
    }
    // An empty whole, as in ".5", is written as 0 so from_chars sees a leading digit.
    text += parts.whole.empty() ? std::string_view("0") : parts.whole;
    if (!parts.fraction.empty()) {
        text += '.';
        text += parts.fraction;
    }
    if (!parts.exponent.empty()) {
        text += parts.exponentNegative ? "e-" : "e";
        text += parts.exponent;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On out of range, order decides: "1e400" has order 401 and gives infinity, "1e-400" has order
    // -399 and gives zero.
    if (error == std::errc::result_out_of_range) {
        const double magnitude =
            DecimalOrder(parts) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return parts.negative ? -magnitude : magnitude;
    }
    return value;
}

}  // namespace Process
