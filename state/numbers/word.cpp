#include "state/numbers/word.h"

#include <cmath>
#include <string>

#include "state/numbers/hex.h"

namespace Process {

// The number goes by way of its hexadecimal text, padded to four digits: the first two digits
// are the high byte and the last two the low byte.
std::optional<std::array<std::uint8_t, kWordBytes>> WordBytes(double number) {
    const double rounded = std::nearbyint(number);  // ties to even
    if (!(rounded >= kLowestWord && rounded <= kHighestWord)) {
        return std::nullopt;
    }
    const auto pattern = rounded < 0
                             ? static_cast<std::uint16_t>(static_cast<std::int16_t>(rounded))
                             : static_cast<std::uint16_t>(rounded);
    const std::string hex = PadToFour(HexText(pattern));
    return std::array{static_cast<std::uint8_t>(HexValue(hex.substr(2, 2))),
                      static_cast<std::uint8_t>(HexValue(hex.substr(0, 2)))};
}

}  // namespace Process
