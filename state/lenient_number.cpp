/*
 * Reads a hit-point text the lenient way. Blanks are removed, then the scanner takes a radix
 * number if it finds one, or else a leading decimal with an optional fraction and exponent.
 * Whatever follows the number is not read.
 */
#include "state/lenient_number.h"

#include <string>

#include "state/decimal.h"
#include "state/number_scanner.h"
#include "state/radix_number.h"

namespace Process {
namespace {

[[nodiscard]] std::string WithoutBlanks(std::string_view typed) {
    std::string text;
    text.reserve(typed.size());
    for (const char c : typed) {
        // Only spaces, tabs and newlines are dropped, wherever they appear, so "1 2" reads as 12.
        if (c != ' ' && c != '\t' && c != '\n') {
            text += c;
        }
    }
    return text;
}

[[nodiscard]] double LeadingDecimal(NumberScanner& scan) {
    DecimalParts parts;
    parts.negative = scan.Sign();
    parts.whole = scan.Digits();
    parts.fraction = scan.Fraction(".").value_or("");
    // A text with no digits before or after the point, such as "abc" or "-", reads as 0.
    if (parts.whole.empty() && parts.fraction.empty()) {
        return 0.0;
    }
    parts.exponent = scan.Exponent("EeDd").value_or(DecimalExponent{});
    return NearestDouble(parts);
}

}  // namespace

double LenientReading(std::string_view typed) {
    const std::string text = WithoutBlanks(typed);
    NumberScanner scan(text);
    const auto radix = scan.Radix();
    const double value = radix ? RadixNearestDouble(*radix) : LeadingDecimal(scan);
    // -0 compares equal to 0, so "-0" reads as plain 0.0.
    return value == 0 ? 0.0 : value;  // no negative zero
}

}  // namespace Process
