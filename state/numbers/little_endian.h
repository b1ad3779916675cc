/*
 * Converts 32- and 16-bit signed integers to and from little-endian bytes, low byte first:
 * 0x12345678 is 78 56 34 12, and -1 is FF FF FF FF.
 */
#pragma once

#include <array>
#include <cstdint>

namespace Process {

[[nodiscard]] constexpr std::array<std::uint8_t, 4> LittleEndian(std::int32_t value) {
    // Between integers of one width, a conversion keeps the bits (C++20).
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

[[nodiscard]] constexpr std::int32_t Int32FromLittleEndian(const std::uint8_t* bytes) {
    // The top byte is widened to 32 unsigned bits before its shift, so a byte of 0x80 or more
    // never shifts into an int's sign bit.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(
        bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24));
}

[[nodiscard]] constexpr std::int16_t Int16FromLittleEndian(const std::uint8_t* bytes) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8));
}

}  // namespace Process
