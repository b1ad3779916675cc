#pragma once

namespace Process {

// An ASCII decimal digit; other scripts' digits are not numbers here.
[[nodiscard]] constexpr bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// The radix that the letter after "&" selects: H for hexadecimal, O for octal, either case;
// 0 for any other character.
[[nodiscard]] constexpr int RadixAfterAmpersand(char letter) {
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

}  // namespace Process
