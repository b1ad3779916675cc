// WordBytes, the two bytes a hit-point number is stored as, against a plain cast of the rounded
// number, for the double the input's bits spell and for the number its text spells.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "check.h"
#include "state/numbers/word.h"

namespace {

[[nodiscard]] std::optional<std::array<std::uint8_t, 2>> ExpectedBytes(double number) {
    const double rounded = std::nearbyint(number);
    if (!std::isfinite(rounded) || rounded < -32768 || rounded > 65535) {
        return std::nullopt;
    }
    const auto pattern = static_cast<std::uint16_t>(static_cast<std::int32_t>(rounded));
    return std::array{static_cast<std::uint8_t>(pattern & 0xFF),
                      static_cast<std::uint8_t>(pattern >> 8)};
}

void CheckNumber(double number) {
    CHECK(Process::WordBytes(number) == ExpectedBytes(number));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= sizeof(double)) {
        double bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        CheckNumber(bits);
    }
    // The C locale's strtod reads texts such as "65535.5" or "-0x8000" as a person would write
    // the number; whatever follows the number is ignored.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double number = std::strtod(text.c_str(), nullptr);
    CheckNumber(number);
    CheckNumber(std::nextafter(number, -HUGE_VAL));
    CheckNumber(std::nextafter(number, HUGE_VAL));
    return 0;
}
