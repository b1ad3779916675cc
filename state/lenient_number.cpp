#include "state/lenient_number.h"

#include <string>

#include "state/decimal.h"
#include "state/hex.h"
#include "state/number_text.h"

namespace Process {
namespace {

// The digits after "&H" or "&O"; no digits read 0, and so does "&" with any other letter.
[[nodiscard]] double RadixValue(std::string_view text) {
    const char marker = text.size() > 1 ? text[1] : '\0';
    const int radix = RadixAfterAmpersand(marker);
    double value = 0;
    if (radix == 0) {
        return value;
    }
    for (const char c : text.substr(2)) {
        const int digit = HexDigitValue(c);
        if (digit < 0 || digit >= radix) {
            break;
        }
        value = value * radix + digit;
    }
    return value;
}

[[nodiscard]] std::string_view Digits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && IsDecimalDigit(text[at])) {
        ++at;
    }
    return text.substr(start, at - start);
}

}  // namespace

double LenientValue(std::string_view typed) {
    std::string text;
    text.reserve(typed.size());
    for (const char c : typed) {
        if (c != ' ' && c != '\t' && c != '\n') {
            text += c;
        }
    }
    if (!text.empty() && text.front() == '&') {
        return RadixValue(text);
    }
    DecimalParts parts;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        parts.negative = text[at] == '-';
        ++at;
    }
    parts.whole = Digits(text, at);
    if (at < text.size() && text[at] == '.') {
        ++at;
        parts.fraction = Digits(text, at);
    }
    if (parts.whole.empty() && parts.fraction.empty()) {
        return 0.0;
    }
    if (at < text.size() &&
        (text[at] == 'E' || text[at] == 'e' || text[at] == 'D' || text[at] == 'd')) {
        std::size_t exponentAt = at + 1;
        const bool negative = exponentAt < text.size() && text[exponentAt] == '-';
        if (exponentAt < text.size() && (text[exponentAt] == '+' || negative)) {
            ++exponentAt;
        }
        const std::string_view exponent = Digits(text, exponentAt);
        if (!exponent.empty()) {
            parts.exponentNegative = negative;
            parts.exponent = exponent;
        }
    }
    const double value = NearestDouble(parts);
    return value == 0 ? 0.0 : value;  // no negative zero
}

}  // namespace Process
