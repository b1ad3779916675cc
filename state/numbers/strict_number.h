#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/numbers/number_format.h"

namespace Process {

// The whole number a gold text stands for, or nothing when the text is not one number.
//
// Accepted: spaces and tabs before and after; a sign before decimal digits; group separators
// (those of AcceptedGroupSeparators) between digits of the whole part, wherever they stand
// ("1,000" is 1000, and so is the misgrouped "10,00"); one decimal separator with digits before
// or after it; an exponent (E or e, a sign, digits). Also "&H" or "&O" (either case) with
// hexadecimal or octal digits, read unsigned. A decimal number is read as the nearest double and
// rounded half to even (2.5 is 2, 3.5 is 4). The result must fit in signed 32 bits.
[[nodiscard]] std::optional<std::int32_t> StrictReading(std::string_view text,
                                                        const NumberFormat& format = {});

// StrictReading, and what makes it another number than the text seems to say:
// `rounded`: the rounding dropped a fraction. "2.5" is 2, "1,000" where the comma is the decimal
// separator is 1, and "1e-999", too small for a double, is 0: all rounded.
// `misgrouped`: a group separator stands where no group of three digits begins, so that dropping
// it joins digits the user may have meant apart: "10,00" and "1234,567" are, "1,000,000" is not.
// A misgrouped text is read all the same; the first group may have one to three digits, every
// later one exactly three.
struct StrictNumber {
    std::int32_t value = 0;
    bool rounded = false;
    bool misgrouped = false;
};
[[nodiscard]] std::optional<StrictNumber> ReadStrictly(std::string_view text,
                                                       const NumberFormat& format = {});

// The group separators a gold text may hold: the locale's own first, then the one users type in
// its place where the locale's cannot be typed on most keyboards (an ordinary space for a
// no-break or narrow no-break space, "'" for a right single quotation mark). Empty when the
// locale groups no digits.
[[nodiscard]] std::vector<std::string> AcceptedGroupSeparators(const NumberFormat& format);

}  // namespace Process
