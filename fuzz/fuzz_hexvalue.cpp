// HexValue, HexText, PadToFour and UnsignedWord against std::from_chars and std::to_chars.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "check.h"
#include "state/numbers/hex.h"

namespace {

[[nodiscard]] bool StartsWithHexMarker(std::string_view text) {
    return text.starts_with("&H") || text.starts_with("&h");
}

// The value of the last eight characters after an optional marker, the way from_chars reads
// them; 0 when any of them is not a hexadecimal digit.
[[nodiscard]] std::uint32_t ExpectedHexValue(std::string_view text) {
    // The marker comes off before the cut to eight characters, so "&H" followed by nine digits
    // keeps the last eight digits and never a marker character.
    if (StartsWithHexMarker(text)) {
        text.remove_prefix(2);
    }
    if (text.size() > 8) {
        // Keeping only the last eight characters means the value always fits 32 bits. For example,
        // "123456789" is read as "23456789", which is 0x23456789, and from_chars never reports a
        // range error.
        text.remove_prefix(text.size() - 8);
    }
    if (text.empty()) {
        return 0;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // A partial read counts as no number. "1G" gives 0, not the 1 that from_chars stops at.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

void CheckHexValue(std::string_view text) {
    const std::uint32_t value = Process::HexValue(text);
    CHECK(value == ExpectedHexValue(text));
    // A text that is already marked is skipped, because prefixing "&H" to "&H1" would make a
    // different text.
    if (!StartsWithHexMarker(text)) {
        CHECK(Process::HexValue("&H" + std::string(text)) == value);
        CHECK(Process::HexValue("&h" + std::string(text)) == value);
    }
}

void CheckHexText(std::uint32_t value) {
    const std::string text = Process::HexText(value);
    char digits[8];
    // to_chars writes lowercase digits with no leading zeros. Eight characters hold any 32-bit
    // value, and 0 is written as "0".
    const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
    const std::string_view lower(digits, static_cast<std::size_t>(end - digits));
    CHECK(text.size() == lower.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char expected = lower[i] >= 'a' ? static_cast<char>(lower[i] - 'a' + 'A') : lower[i];
        CHECK(text[i] == expected);
    }
    CHECK(Process::HexValue(text) == value);

    const std::string padded = Process::PadToFour(text);
    CHECK(padded.size() == (text.size() < 4 ? 4 : text.size()));
    CHECK(padded.ends_with(text));
    // Padding may only add leading zeros. For the value 0, "0" pads to "0000", find_first_not_of
    // returns npos, and the check passes.
    CHECK(padded.find_first_not_of('0') >= padded.size() - text.size());
}

void CheckUnsignedWord(std::int16_t word) {
    CHECK(Process::UnsignedWord(word) == static_cast<std::uint16_t>(word));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckHexValue(text);

    std::uint32_t value = 0;
    // With fewer than four input bytes, the remaining bytes of `value` stay zero. The bytes land
    // in the machine's own byte order.
    std::memcpy(&value, data, size < sizeof value ? size : sizeof value);
    CheckHexText(value);
    // The low and high 16-bit halves are each checked as a signed word.
    CheckUnsignedWord(static_cast<std::int16_t>(value));
    CheckUnsignedWord(static_cast<std::int16_t>(value >> 16));
    return 0;
}
