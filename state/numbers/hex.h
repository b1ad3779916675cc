#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Process {

// The value of one hexadecimal digit (either case), or -1 for any other character.
[[nodiscard]] int HexDigitValue(char c);

// Upper-case hexadecimal digits without leading zeros: 10 is "A", 459 is "1CB", 0 is "0".
[[nodiscard]] std::string HexText(std::uint32_t value);

// Puts zeros in front of a text of one, two or three characters to make it four long; longer
// texts are returned as they are.
[[nodiscard]] std::string PadToFour(std::string text);

// The value of up to eight hexadecimal digits, optionally after "&H" or "&h". A longer text
// counts only its last eight characters; the empty text and any text with a character that is
// not a hexadecimal digit give 0.
[[nodiscard]] std::uint32_t HexValue(std::string_view text);

// The 16 bits of a stored word read as an unsigned number: -1 gives 65535.
[[nodiscard]] std::uint32_t UnsignedWord(std::int16_t word);

}  // namespace Process
