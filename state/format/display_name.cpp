/*
 * Decides whether a file name's bytes are valid UTF-8. When they are not, builds a printable copy
 * that spells each invalid byte in hex and doubles each backslash. SequenceLength is the one check
 * both passes use, so the validity test and the escaping always agree.
 */
#include "state/format/display_name.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Process {
namespace {

// How many bytes the valid UTF-8 sequence at the start of `text` has, or 0 when it has none:
// no overlong forms, no surrogates, nothing beyond U+10FFFF.
[[nodiscard]] std::size_t SequenceLength(std::string_view text) {
    // The caller passes a non-empty view, because byte(0) is read before any size check.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead < 0x80) {
        return 1;
    }
    // Leads 0xC0 and 0xC1 are left out because every two-byte form they start is overlong.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After lead 0xE0 the second byte must be at least 0xA0, since lower values give overlong
        // forms. After lead 0xED it must be at most 0x9F, since higher values encode surrogates.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After lead 0xF0, a second byte of at least 0x90 rules out overlong forms. After lead
        // 0xF4, a second byte of at most 0x8F keeps the value at or below U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

[[nodiscard]] bool IsText(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t length = SequenceLength(bytes);
        if (length == 0) {
            return false;
        }
        bytes.remove_prefix(length);
    }
    return true;
}

}  // namespace

std::string DisplayName(std::string_view bytes) {
    if (IsText(bytes)) {
        return std::string(bytes);
    }
    static constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string shown;
    shown.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = SequenceLength(bytes);
        if (length == 0) {
            const auto byte = static_cast<std::uint8_t>(bytes.front());
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
            bytes.remove_prefix(1);
            continue;
        }
        // A backslash is doubled only in a name that is not valid UTF-8; a valid name keeps its
        // backslashes single.
        if (bytes.front() == '\\') {
            shown += '\\';
        }
        shown.append(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    return shown;
}

}  // namespace Process
