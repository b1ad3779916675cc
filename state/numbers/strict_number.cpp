/*
 * Reads a gold text as a signed 32-bit whole number, with blanks trimmed off its ends. A "&H" or
 * "&O" number is read exactly as a whole; a decimal one is read as the nearest double and rounded,
 * with flags for a dropped fraction or misplaced groups. Any character the scanner leaves unread
 * refuses the whole reading.
 */
#include "state/numbers/strict_number.h"

#include <cmath>
#include <limits>

#include "state/numbers/decimal.h"
#include "state/numbers/number_scanner.h"
#include "state/numbers/radix_number.h"

namespace Process {
namespace {

[[nodiscard]] std::string_view WithoutBlanksAround(std::string_view text) {
    // Only spaces and tabs are trimmed, and only at the ends; inside the number a blank stops the
    // reading unless it is a group separator.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

[[nodiscard]] std::optional<StrictNumber> Int32(std::optional<std::uint64_t> value) {
    // Also nothing when the value needs more than 64 bits. "&HFFFFFFFF" is 4294967295 and is
    // refused, not read as -1.
    if (!value || *value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return StrictNumber{static_cast<std::int32_t>(*value), false, false};
}

// `dropsFraction`: digits after the decimal separator, which the rounding drops even when they
// are zeros ("1,000" where the comma is the decimal separator is 1), or a number other than zero
// too small for a double.
[[nodiscard]] std::optional<StrictNumber> Rounded(double number, bool dropsFraction,
                                                  bool misgrouped) {
    const double whole = std::nearbyint(number);  // ties to even
    // Written as a negation so that infinity, as from "1e999", and NaN both fall outside the
    // range.
    if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
          whole <= std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    // Fraction digits spelled as zeros count too: "2.5" and "1.0" are rounded, "10" is not.
    return StrictNumber{static_cast<std::int32_t>(whole), dropsFraction || whole != number,
                        misgrouped};
}

[[nodiscard]] std::optional<StrictNumber> StrictDecimal(NumberScanner& scan,
                                                        const NumberFormat& format) {
    DecimalParts parts;
    parts.negative = scan.Sign();
    const NumberScanner::Grouped whole =
        scan.GroupedDigits(AcceptedGroupSeparators(format), format.decimalSeparator);
    parts.whole = whole.digits;
    parts.fraction = scan.Fraction(format.decimalSeparator).value_or("");
    if (parts.whole.empty() && parts.fraction.empty()) {
        return std::nullopt;
    }
    // Only E or e is accepted, so a D after the digits stays unread and the text is refused.
    parts.exponent = scan.Exponent("Ee").value_or(DecimalExponent{});
    const double number = NearestDouble(parts);
    return Rounded(number, !parts.fraction.empty() || LostToUnderflow(parts, number),
                   !whole.wellGrouped);
}

}  // namespace

std::optional<StrictNumber> ReadStrictly(std::string_view text, const NumberFormat& format) {
    NumberScanner scan(WithoutBlanksAround(text));
    const auto radix = scan.Radix();
    const auto value = radix ? Int32(RadixWhole(*radix)) : StrictDecimal(scan, format);
    // Leftover characters refuse the text: "12ab" gives nothing here, where the lenient reading
    // gives 12.
    return scan.AtEnd() ? value : std::nullopt;
}

std::optional<std::int32_t> StrictReading(std::string_view text, const NumberFormat& format) {
    const auto number = ReadStrictly(text, format);
    return number ? std::optional(number->value) : std::nullopt;
}

std::vector<std::string> AcceptedGroupSeparators(const NumberFormat& format) {
    const std::string& own = format.groupSeparator;
    // With no separators, GroupedDigits takes only plain digits.
    if (own.empty()) {
        return {};
    }
    if (own == "\u00A0" || own == "\u202F") {
        return {own, " "};
    }
    if (own == "\u2019") {
        return {own, "'"};
    }
    return {own};
}

}  // namespace Process
