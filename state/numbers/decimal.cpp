#include "state/numbers/decimal.h"

#include <string>

#include <fast_float/fast_float.h>

namespace Process {

// fast_float rounds correctly for any number of digits and, unlike the C library, ignores the
// locale; it gives infinity for a number beyond the largest double and zero below the smallest.
double NearestDouble(const DecimalParts& parts) {
    std::string text;
    text.reserve(parts.whole.size() + parts.fraction.size() + parts.exponent.digits.size() + 5);
    if (parts.negative) {
        text += '-';
    }
    text += parts.whole.empty() ? "0" : parts.whole;
    if (!parts.fraction.empty()) {
        text += '.';
        text += parts.fraction;
    }
    if (!parts.exponent.digits.empty()) {
        text += parts.exponent.negative ? "e-" : "e";
        text += parts.exponent.digits;
    }
    double value = 0;
    fast_float::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool LostToUnderflow(const DecimalParts& parts, double nearest) {
    const auto nonZero = [](const std::string& digits) {
        return digits.find_first_not_of('0') != std::string::npos;
    };
    return nearest == 0 && (nonZero(parts.whole) || nonZero(parts.fraction));
}

}  // namespace Process
