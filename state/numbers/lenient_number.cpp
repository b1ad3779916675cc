/*
 * Reads a hit-point text as a double. Blanks are stripped first; then a NumberScanner tries a "&H"
 * or "&O" number, and otherwise a decimal one. Whatever the scanner leaves unread decides
 * readWhole, and only the decimal path sets hasFraction and underflowed.
 */
#include "state/numbers/lenient_number.h"

#include <optional>
#include <string>

#include "state/numbers/decimal.h"
#include "state/numbers/number_scanner.h"
#include "state/numbers/radix_number.h"

namespace Process {
namespace {

// Blanks between digits vanish too, so "1 234" reads as 1234; a carriage return is kept and stops
// the reading.
[[nodiscard]] std::string WithoutBlanks(std::string_view typed) {
    std::string text;
    text.reserve(typed.size());
    for (const char c : typed) {
        if (c != ' ' && c != '\t' && c != '\n') {
            text += c;
        }
    }
    return text;
}

// The decimal number at the start of the scanner's text, or nothing when it starts with none.
[[nodiscard]] std::optional<double> LeadingDecimal(NumberScanner& scan, LenientNumber& read) {
    DecimalParts parts;
    parts.negative = scan.Sign();
    parts.whole = scan.Digits();
    parts.fraction = scan.Fraction(".").value_or("");
    // A lone sign or full stop is no number: "-" and "." give nothing, which ReadLeniently turns
    // into 0 not read whole.
    if (parts.whole.empty() && parts.fraction.empty()) {
        return std::nullopt;
    }
    // Set by the fraction's digits, not by the mark: "5." has none, "5.0" has one.
    read.hasFraction = !parts.fraction.empty();
    parts.exponent = scan.Exponent("EeDd").value_or(DecimalExponent{});
    const double number = NearestDouble(parts);
    read.underflowed = LostToUnderflow(parts, number);
    return number;
}

}  // namespace

LenientNumber ReadLeniently(std::string_view typed) {
    const std::string text = WithoutBlanks(typed);
    NumberScanner scan(text);
    const auto radix = scan.Radix();
    LenientNumber read;
    const std::optional<double> value =
        radix ? std::optional(RadixNearestDouble(*radix)) : LeadingDecimal(scan, read);
    // Also gives 0 when nothing was read, and turns "-0" into plain zero.
    read.value = value && *value != 0 ? *value : 0.0;  // no negative zero
    read.readWhole = value.has_value() && scan.AtEnd();
    return read;
}

double LenientReading(std::string_view typed) {
    return ReadLeniently(typed).value;
}

}  // namespace Process
