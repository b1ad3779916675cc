#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "state/numbers/decimal.h"
#include "state/numbers/radix_number.h"

namespace Process {

// Takes the pieces of a typed number off the front of a text, one step at a time. A step takes
// its piece only when the whole piece is there, and otherwise leaves the text as it was, so a
// reading is a sequence of steps followed by a look at what is left.
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : rest_(text) {}

    [[nodiscard]] std::string_view Rest() const { return rest_; }
    [[nodiscard]] bool AtEnd() const { return rest_.empty(); }

    // "+" or "-"; true after a minus.
    [[nodiscard]] bool Sign();

    // A run of ASCII digits (other scripts' digits are no numbers here).
    [[nodiscard]] std::string Digits();

    // A run of digits in which any of `separators` standing between two digits is passed over
    // and left out of the result, except where the text reads as `decimalMark` and that mark
    // begins with the separator; and whether each separator passed over stands where a group of
    // three digits begins: the first group one to three digits, every later one exactly three. A
    // run without separators counts as well grouped.
    struct Grouped {
        std::string digits;
        bool wellGrouped = true;
    };
    [[nodiscard]] Grouped GroupedDigits(std::span<const std::string> separators,
                                        std::string_view decimalMark);

    // `mark` and the digits after it (perhaps none); nothing when the text does not start with
    // the mark or the mark is empty.
    [[nodiscard]] std::optional<std::string> Fraction(std::string_view mark);

    // One of `letters`, an optional sign and at least one digit.
    [[nodiscard]] std::optional<DecimalExponent> Exponent(std::string_view letters);

    // "&H" or "&O" (either case) and at least one hexadecimal or octal digit.
    [[nodiscard]] std::optional<RadixDigits> Radix();

private:
    std::string_view rest_;
};

}  // namespace Process
