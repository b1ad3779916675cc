#pragma once

#include <string>

namespace Process {

// The exponent of a decimal number: "e-12" is negative with the digits "12".
struct DecimalExponent {
    bool negative = false;
    std::string digits;
};

// A decimal number split into its parts, each part ASCII digits only (any may be empty).
struct DecimalParts {
    bool negative = false;
    std::string whole;
    std::string fraction;
    DecimalExponent exponent;
};

// The double nearest to the number the parts spell, ties to even; infinity when it is too large
// for a double and zero when it is too small. No digits at all in whole and fraction spell zero.
[[nodiscard]] double NearestDouble(const DecimalParts& parts);

// Whether the parts spell a number other than zero that NearestDouble gives as zero, being too
// small for a double: "1e-999", but not "0e-999".
[[nodiscard]] bool LostToUnderflow(const DecimalParts& parts, double nearest);

}  // namespace Process
