// StrictReading, the gold conversion, against a regular expression of the texts it must accept and
// the C library's strtod for their values, in every locale format of number_formats.h.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "check.h"
#include "number_formats.h"
#include "state/numbers/strict_number.h"

namespace {

using Process::NumberFormat;

// std::regex matches by recursion, one level per character: longer texts would overflow the
// stack, so they get only the checks that need no reference.
constexpr std::size_t kLongestReferenceText = 128;

constexpr std::string_view kBlanks = " \t";

// A pattern that matches exactly the bytes of `text`.
[[nodiscard]] std::string Literal(std::string_view text) {
    std::string pattern = "(?:";
    for (const char c : text) {
        if (std::string_view(R"(\^$.|?*+()[]{})").find(c) != std::string_view::npos) {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern + ")";
}

// The group separator typed in place of the locale's where most keyboards lack it; empty when
// the locale's own is typed.
[[nodiscard]] std::string_view TypedStandIn(std::string_view group) {
    if (group == "\u00A0" || group == "\u202F") {
        return " ";
    }
    return group == "\u2019" ? "'" : "";
}

// A group separator, never where the decimal separator stands when that begins with it.
[[nodiscard]] std::string GroupPattern(std::string_view group, std::string_view point) {
    const std::string notPoint =
        !point.empty() && point.starts_with(group) ? "(?!" + Literal(point) + ")" : "";
    return notPoint + Literal(group);
}

// Every gold text written as one pattern: blanks, then a signed decimal number with optional
// group separators between whole digits, decimal separator and exponent, or a hexadecimal or
// octal number; then blanks. Where a separator could be read either way, it is the decimal one.
[[nodiscard]] std::regex GoldGrammar(const NumberFormat& format) {
    const std::string_view groupText = format.groupSeparator;
    const std::string_view pointText = format.decimalSeparator;
    const std::string point = pointText.empty() ? "" : Literal(pointText);
    const std::string_view standIn = TypedStandIn(groupText);
    const std::string group = groupText.empty() ? ""
                              : standIn.empty() ? "(?:" + GroupPattern(groupText, pointText) + ")?"
                                                : "(?:" + GroupPattern(groupText, pointText) + "|" +
                                                      GroupPattern(standIn, pointText) + ")?";
    const std::string whole = "[0-9](?:" + group + "[0-9])*";
    const std::string mantissa =
        point.empty() ? whole : "(?:" + whole + "(?:" + point + "[0-9]*)?|" + point + "[0-9]+)";
    const std::string decimal = "[+-]?" + mantissa + "(?:[eE][+-]?[0-9]+)?";
    const std::string radix = "&[hH][0-9A-Fa-f]+|&[oO][0-7]+";
    return std::regex("[ \t]*(?:" + decimal + "|" + radix + ")[ \t]*");
}

[[nodiscard]] const std::vector<std::regex>& GoldGrammars() {
    static const std::vector<std::regex> grammars = [] {
        std::vector<std::regex> all;
        all.reserve(kNumberFormats.size());
        for (const NumberFormat& format : kNumberFormats) {
            all.push_back(GoldGrammar(format));
        }
        return all;
    }();
    return grammars;
}

[[nodiscard]] std::string_view WithoutBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos
               ? std::string_view()
               : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

[[nodiscard]] std::optional<std::int32_t> Int32(double whole) {
    if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
          whole <= std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(whole);
}

// "&HFF" or "&O17", already known to match the grammar.
[[nodiscard]] std::optional<std::int32_t> RadixValue(std::string_view number) {
    const int base = number[1] == 'H' || number[1] == 'h' ? 16 : 8;
    std::uint64_t value = 0;
    const auto [end, error] =
        std::from_chars(number.data() + 2, number.data() + number.size(), value, base);
    if (error != std::errc{} || end != number.data() + number.size() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// A decimal number, already known to match the grammar, as the C locale's strtod reads it after
// dropping group separators and putting a full stop for the decimal separator.
[[nodiscard]] std::optional<std::int32_t> DecimalValue(std::string_view number,
                                                       const NumberFormat& format) {
    const std::string_view decimal = format.decimalSeparator;
    const std::string_view group = format.groupSeparator;
    const std::string_view standIn = TypedStandIn(group);
    std::string plain;
    for (std::size_t at = 0; at < number.size();) {
        const std::string_view rest = number.substr(at);
        if (!decimal.empty() && rest.starts_with(decimal)) {
            plain += '.';
            at += decimal.size();
        } else if (!group.empty() && rest.starts_with(group)) {
            at += group.size();
        } else if (!standIn.empty() && rest.starts_with(standIn)) {
            at += standIn.size();
        } else {
            plain += number[at++];
        }
    }
    char* end = nullptr;
    const double nearest = std::strtod(plain.c_str(), &end);
    CHECK(end == plain.c_str() + plain.size());
    return Int32(std::nearbyint(nearest));
}

[[nodiscard]] std::optional<std::int32_t> ExpectedGold(std::string_view text,
                                                       const NumberFormat& format,
                                                       const std::regex& grammar) {
    if (!std::regex_match(text.begin(), text.end(), grammar)) {
        return std::nullopt;
    }
    const std::string_view number = WithoutBlanks(text);
    return number.front() == '&' ? RadixValue(number) : DecimalValue(number, format);
}

// An accepted text holds no byte that no rule allows: a hexadecimal or octal number is its
// marker and digits; a decimal one only digits, signs, exponent letters and separators.
void CheckAcceptedBytes(std::string_view text, const NumberFormat& format, std::int32_t value) {
    const std::string_view number = WithoutBlanks(text);
    CHECK(!number.empty());
    if (number.front() == '&') {
        CHECK(number.size() >= 3);
        CHECK(value >= 0);
        const bool hex = number[1] == 'H' || number[1] == 'h';
        CHECK(hex || number[1] == 'O' || number[1] == 'o');
        const std::string_view digits = hex ? "0123456789ABCDEFabcdef" : "01234567";
        CHECK(number.find_first_not_of(digits, 2) == std::string_view::npos);
        return;
    }
    const std::string allowed = "0123456789+-eE" + format.decimalSeparator + format.groupSeparator +
                                std::string(TypedStandIn(format.groupSeparator));
    CHECK(number.find_first_not_of(allowed) == std::string_view::npos);
    CHECK(number.find_first_of("0123456789") != std::string_view::npos);
}

void CheckText(std::string_view text, const NumberFormat& format, const std::regex& grammar) {
    const std::optional<std::int32_t> gold = Process::StrictReading(text, format);
    if (gold) {
        CheckAcceptedBytes(text, format, *gold);
    }
    const std::string padded = " \t" + std::string(text) + "\t ";
    CHECK(Process::StrictReading(padded, format) == gold);
    if (text.size() <= kLongestReferenceText) {
        CHECK(gold == ExpectedGold(text, format, grammar));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::regex>& grammars = GoldGrammars();
    for (std::size_t i = 0; i < kNumberFormats.size(); ++i) {
        CheckText(text, kNumberFormats[i], grammars[i]);
    }
    return 0;
}
