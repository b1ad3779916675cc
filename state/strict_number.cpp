/*
 * Reads a number text strictly as a signed 32-bit integer. Spaces and tabs at both ends are
 * dropped; then, when the scanner finds a radix, a whole number in that radix is read, and
 * otherwise a decimal with sign, group separators, fraction and exponent, rounded to a whole
 * number. Text the scanner has not used by the end makes the whole reading fail.
 * AcceptedGroupSeparators adds a plain lookalike to some of the format's group separators.
 */
#include "state/strict_number.h"

#include <cmath>
#include <limits>

#include "state/decimal.h"
#include "state/number_scanner.h"
#include "state/radix_number.h"

namespace Process {
namespace {

[[nodiscard]] std::string_view WithoutBlanksAround(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // An empty or all-blank text becomes empty here.
    if (first == std::string_view::npos) {
        return {};
    }
    // The length runs from the first through the last non-blank: "  12 " has first 2 and last 3,
    // giving substr(2, 2), "12".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

[[nodiscard]] std::optional<std::int32_t> Int32(std::optional<std::uint64_t> value) {
    // An unsigned value cannot be below the range, so only the top is checked; no value in means
    // no value out.
    if (!value || *value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

[[nodiscard]] std::optional<std::int32_t> Int32(double whole) {
    // The negated test also turns away NaN, which fails every comparison, and infinities; checking
    // before the cast keeps an out-of-range double from being converted to int.
    if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
          whole <= std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(whole);
}

[[nodiscard]] std::optional<std::int32_t> StrictDecimal(NumberScanner& scan,
                                                        const NumberFormat& format) {
    DecimalParts parts;
    parts.negative = scan.Sign();
    parts.whole = scan.Digits(AcceptedGroupSeparators(format), format.decimalSeparator);
    parts.fraction = scan.Fraction(format.decimalSeparator).value_or("");
    // A sign or separators with no digit on either side of the decimal separator is not a number.
    if (parts.whole.empty() && parts.fraction.empty()) {
        return std::nullopt;
    }
    parts.exponent = scan.Exponent("Ee").value_or(DecimalExponent{});
    // Examples: 2.5 reads as 2 and 3.5 as 4.
    return Int32(std::nearbyint(NearestDouble(parts)));  // ties to even
}

}  // namespace

std::optional<std::int32_t> StrictReading(std::string_view text, const NumberFormat& format) {
    NumberScanner scan(WithoutBlanksAround(text));
    const auto radix = scan.Radix();
    // With a radix, no sign, group separator, fraction or exponent is read.
    const auto value = radix ? Int32(RadixWhole(*radix)) : StrictDecimal(scan, format);
    // A valid start with anything after it, as in "12x", gives nothing.
    return scan.AtEnd() ? value : std::nullopt;
}

std::vector<std::string> AcceptedGroupSeparators(const NumberFormat& format) {
    const std::string& own = format.groupSeparator;
    if (own.empty()) {
        return {};
    }
    // A no-break or narrow no-break space separator also accepts a plain space, and a right single
    // quotation mark also accepts an apostrophe; an empty separator accepts none, so digits cannot
    // be grouped.
    if (own == "\u00A0" || own == "\u202F") {
        return {own, " "};
    }
    if (own == "\u2019") {
        return {own, "'"};
    }
    return {own};
}

}  // namespace Process
