#pragma once

#include <string_view>

namespace Process {

// A decimal number already split into its parts, each part ASCII digits only (any may be empty).
struct DecimalParts {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
    bool exponentNegative = false;
    std::string_view exponent;
};

// The double nearest to the number the parts spell; infinity when it is too large for a double
// and zero when it is too small. No digits at all in whole and fraction spell zero.
[[nodiscard]] double NearestDouble(const DecimalParts& parts);

}  // namespace Process
