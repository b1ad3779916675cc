#include "state/numbers/hex.h"

#include <charconv>

namespace Process {

std::string HexText(std::uint32_t value) {
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
    std::string text(digits, end);
    for (char& c : text) {
        if (c >= 'a' && c <= 'f') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// Texts of one to three characters only; the empty text stays empty.
std::string PadToFour(std::string text) {
    if (text.empty() || text.size() >= 4) {
        return text;
    }
    std::string padded(4 - text.size(), '0');
    padded += text;
    return padded;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Works on the UTF-8 bytes of the text. Keeping the last eight bytes instead of the last eight
// characters gives the same result: a text whose last eight characters are not all ASCII has a
// non-ASCII byte among its last eight bytes, and that gives 0 either way.
std::uint32_t HexValue(std::string_view text) {
    if (text.size() >= 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h')) {
        text.remove_prefix(2);
    }
    // The empty text stays seven zeros, which reads 0 like any other zeros.
    const std::string padded = "0000000" + std::string(text);
    const std::string_view digits =
        std::string_view(padded).substr(padded.size() >= 8 ? padded.size() - 8 : 0);
    std::uint32_t value = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            return 0;
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

std::uint32_t UnsignedWord(std::int16_t word) {
    return HexValue(PadToFour(HexText(static_cast<std::uint16_t>(word))));
}

}  // namespace Process
