/*
 * Each NumberScanner step looks at the front of rest_, a view into the caller's text, and removes
 * only what it accepts. Exponent looks ahead through a second scanner and commits only once digits
 * follow. Radix returns its digits as a view into the same text, so that text must outlive the
 * result.
 */
#include "state/numbers/number_scanner.h"

#include <algorithm>

#include "state/numbers/hex.h"

namespace Process {
namespace {

[[nodiscard]] bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

[[nodiscard]] std::string_view LeadingDigits(std::string_view text) {
    const auto end = std::find_if_not(text.begin(), text.end(), IsDecimalDigit);
    return text.substr(0, static_cast<std::size_t>(end - text.begin()));
}

// The radix that the letter after "&" selects: H for hexadecimal, O for octal, either case;
// 0 for any other character.
[[nodiscard]] int RadixAfterAmpersand(char letter) {
    switch (letter) {
        case 'H':
        case 'h':
            return 16;
        case 'O':
        case 'o':
            return 8;
        default:
            return 0;
    }
}

}  // namespace

bool NumberScanner::Sign() {
    // A plus sign and no sign both give false, but a plus sign is still taken off.
    if (rest_.empty() || (rest_.front() != '+' && rest_.front() != '-')) {
        return false;
    }
    const bool negative = rest_.front() == '-';
    rest_.remove_prefix(1);
    return negative;
}

std::string NumberScanner::Digits() {
    std::string digits(LeadingDigits(rest_));
    rest_.remove_prefix(digits.size());
    return digits;
}

NumberScanner::Grouped NumberScanner::GroupedDigits(std::span<const std::string> separators,
                                                    std::string_view decimalMark) {
    // The length of a separator that stands at the front of `text` and has a digit after it.
    const auto separatorAt = [&](std::string_view text) -> std::size_t {
        for (const std::string& separator : separators) {
            // A separator counts only with a digit right after it, so "1," leaves the comma
            // unread. Where the decimal mark begins with the separator and the text holds the mark
            // here, the mark is left for Fraction: with both as ",", "1,5" stops at the comma.
            if (!separator.empty() && text.starts_with(separator) &&
                !(decimalMark.starts_with(separator) && text.starts_with(decimalMark)) &&
                separator.size() < text.size() && IsDecimalDigit(text[separator.size()])) {
                return separator.size();
            }
        }
        return 0;
    };
    constexpr std::size_t kGroup = 3;
    Grouped run{Digits(), true};
    const std::size_t firstGroup = run.digits.size();
    bool separated = false;
    bool threesAfter = true;
    // A run with no leading digits takes no separators.
    while (!run.digits.empty()) {
        const std::size_t separator = separatorAt(rest_);
        if (separator == 0) {
            break;
        }
        const std::string_view more = LeadingDigits(rest_.substr(separator));
        separated = true;
        threesAfter = threesAfter && more.size() == kGroup;
        run.digits += more;
        rest_.remove_prefix(separator + more.size());
    }
    // "10,00" has a first group of 2 and a later one of 2, so it is misgrouped yet reads 1000.
    // "1,000,000" has groups of 1, 3 and 3 and is well grouped. "1234,567" fails on its four-digit
    // first group.
    run.wellGrouped = !separated || (firstGroup <= kGroup && threesAfter);
    return run;
}

std::optional<std::string> NumberScanner::Fraction(std::string_view mark) {
    // An empty mark would match every text, so it gives nothing.
    if (mark.empty() || !rest_.starts_with(mark)) {
        return std::nullopt;
    }
    rest_.remove_prefix(mark.size());
    return Digits();
}

std::optional<DecimalExponent> NumberScanner::Exponent(std::string_view letters) {
    if (rest_.empty() || letters.find(rest_.front()) == std::string_view::npos) {
        return std::nullopt;
    }
    NumberScanner after(rest_.substr(1));
    DecimalExponent exponent;
    exponent.negative = after.Sign();
    exponent.digits = after.Digits();
    // Without digits the text stays as it was, sign included, so "e+" is left unread.
    if (exponent.digits.empty()) {
        return std::nullopt;
    }
    rest_ = after.rest_;
    return exponent;
}

std::optional<RadixDigits> NumberScanner::Radix() {
    if (rest_.size() < 3 || rest_.front() != '&') {
        return std::nullopt;
    }
    // Any other letter selects 0, which stops the loop at once, so "&X1" is no radix number.
    const int radix = RadixAfterAmpersand(rest_[1]);
    std::size_t end = 2;
    // A digit must be below the radix: "&O78" takes "7" and leaves "8".
    while (radix != 0 && end < rest_.size() && HexDigitValue(rest_[end]) >= 0 &&
           HexDigitValue(rest_[end]) < radix) {
        ++end;
    }
    if (end == 2) {
        return std::nullopt;
    }
    const RadixDigits number{radix, rest_.substr(2, end - 2)};
    rest_.remove_prefix(end);
    return number;
}

}  // namespace Process
