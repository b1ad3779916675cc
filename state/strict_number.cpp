#include "state/strict_number.h"

#include <cmath>
#include <string>

#include "state/decimal.h"
#include "state/hex.h"
#include "state/number_text.h"

namespace Process {
namespace {

constexpr std::int64_t kLowest = -2147483648LL;
constexpr std::int64_t kHighest = 2147483647LL;

[[nodiscard]] std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "&H1F" or "&O17" and nothing else; digits read unsigned.
[[nodiscard]] std::optional<std::int32_t> RadixNumber(std::string_view text) {
    if (text.size() < 3) {
        return std::nullopt;
    }
    const char marker = text[1];
    const int radix = RadixAfterAmpersand(marker);
    if (radix == 0) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : text.substr(2)) {
        const int digit = HexDigitValue(c);
        if (digit < 0 || digit >= radix) {
            return std::nullopt;
        }
        value = value * radix + digit;
        if (value > kHighest) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::int32_t> StrictLong(std::string_view text, const NumberFormat& format) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '&') {
        return RadixNumber(text);
    }
    const std::string_view decimal = format.decimalSeparator;
    const std::string_view group = format.groupSeparator;

    DecimalParts parts;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        parts.negative = text[at] == '-';
        ++at;
    }
    std::string whole;
    // A group separator counts only between two digits of the whole part, and never where the
    // decimal separator stands.
    const auto groupSeparatorAt = [&](std::size_t i) {
        const std::string_view rest = text.substr(i);
        return !whole.empty() && !group.empty() && rest.starts_with(group) &&
               !(decimal.starts_with(group) && rest.starts_with(decimal)) &&
               group.size() < rest.size() && IsDecimalDigit(rest[group.size()]);
    };
    while (at < text.size()) {
        if (IsDecimalDigit(text[at])) {
            whole += text[at++];
        } else if (groupSeparatorAt(at)) {
            at += group.size();
        } else {
            break;
        }
    }
    if (!decimal.empty() && text.substr(at).starts_with(decimal)) {
        at += decimal.size();
        const std::size_t fractionStart = at;
        while (at < text.size() && IsDecimalDigit(text[at])) {
            ++at;
        }
        parts.fraction = text.substr(fractionStart, at - fractionStart);
    }
    if (whole.empty() && parts.fraction.empty()) {
        return std::nullopt;
    }
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            parts.exponentNegative = text[at] == '-';
            ++at;
        }
        const std::size_t exponentStart = at;
        while (at < text.size() && IsDecimalDigit(text[at])) {
            ++at;
        }
        parts.exponent = text.substr(exponentStart, at - exponentStart);
        if (parts.exponent.empty()) {
            return std::nullopt;
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    parts.whole = whole;
    const double rounded = std::nearbyint(NearestDouble(parts));  // ties to even
    if (!(rounded >= kLowest && rounded <= kHighest)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace Process
