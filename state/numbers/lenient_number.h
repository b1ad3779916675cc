#pragma once

#include <string_view>

namespace Process {

// The number at the start of a hit-point text; 0 when it starts with none.
//
// Spaces, tabs and line feeds anywhere are removed first. Then: an optional sign, digits, a full
// stop and more digits, an exponent (E, e, D or d, a sign, digits); or "&H" / "&O" (either case)
// and hexadecimal / octal digits read unsigned. Reading stops at the first character that cannot
// continue the number, so "12ab" is 12, "1.2.3" is 1.2 and "1e" is 1. The decimal mark is always
// the full stop. The result is the double nearest to the number read, ties to even.
[[nodiscard]] double LenientReading(std::string_view typed);

// LenientReading, and whether it took the whole text: false when characters after the number were
// left unread, or when there was no number at all and the text reads as 0.
// `hasFraction`: digits after the full stop, which a word's rounding drops even when they are
// zeros. `underflowed`: a number other than zero too small for a double, read as 0 ("1e-999").
struct LenientNumber {
    double value = 0;
    bool readWhole = false;
    bool hasFraction = false;
    bool underflowed = false;
};
[[nodiscard]] LenientNumber ReadLeniently(std::string_view typed);

}  // namespace Process
