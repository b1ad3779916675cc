// LenientReading, the hit-point reading, against std::from_chars on the number at the start of
// the text and, for hexadecimal and octal numbers, against the C library's strtod.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include "check.h"
#include "state/numbers/lenient_number.h"

namespace {

[[nodiscard]] std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            kept += c;
        }
    }
    return kept;
}

// Octal digits as hexadecimal ones of the same value: their bits regrouped by four.
[[nodiscard]] std::string OctalAsHex(std::string_view octal) {
    std::string bits((4 - octal.size() * 3 % 4) % 4, '0');
    for (const char digit : octal) {
        const int value = digit - '0';
        for (int bit = 2; bit >= 0; --bit) {
            bits += (value >> bit & 1) != 0 ? '1' : '0';
        }
    }
    std::string hex;
    for (std::size_t at = 0; at < bits.size(); at += 4) {
        int value = 0;
        for (std::size_t i = at; i < at + 4; ++i) {
            value = value * 2 + (bits[i] - '0');
        }
        hex += "0123456789ABCDEF"[value];
    }
    return hex;
}

// "&H..." or "&O...": the digits up to the first that does not belong, read by the C library's
// strtod as a hexadecimal floating-point text, which it rounds correctly however long it is.
void CheckRadix(std::string_view text, double value) {
    const char marker = text.size() > 1 ? text[1] : '\0';
    const bool hex = marker == 'H' || marker == 'h';
    if (!hex && marker != 'O' && marker != 'o') {
        CHECK(value == 0);
        return;
    }
    const std::string_view digitSet = hex ? "0123456789ABCDEFabcdef" : "01234567";
    std::string_view digits = text.substr(2);
    digits = digits.substr(0, digits.find_first_not_of(digitSet));
    if (digits.empty()) {
        CHECK(value == 0);
        return;
    }
    const std::string reference = "0x" + (hex ? std::string(digits) : OctalAsHex(digits));
    char* end = nullptr;
    const double expected = std::strtod(reference.c_str(), &end);
    CHECK(end == reference.c_str() + reference.size());
    CHECK(value == expected);
}

// A decimal number at the start: from_chars reads the same grammar but for a leading plus and
// the exponent letters D and d, which are put as E here. When the number is too large or too
// small for a double from_chars gives no value, and the C library's strtod gives infinity or 0.
[[nodiscard]] double ExpectedDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would also read "inf" and "nan", which are no numbers here.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) {
        return 0.0;
    }
    std::string number(text);
    for (char& c : number) {
        if (c == 'D' || c == 'd') {
            c = 'E';
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::invalid_argument) {
        return 0.0;
    }
    if (error == std::errc::result_out_of_range) {
        value = std::strtod(number.substr(0, static_cast<std::size_t>(end - number.data())).c_str(),
                            nullptr);
    }
    if (negative) {
        value = -value;
    }
    return value == 0 ? 0.0 : value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = Process::LenientReading(text);
    CHECK(!std::isnan(value));
    CHECK(!(value == 0 && std::signbit(value)));

    const std::string kept = WithoutBlanks(text);
    if (!kept.empty() && kept.front() == '&') {
        CheckRadix(kept, value);
    } else {
        const double expected = ExpectedDecimal(kept);
        CHECK(value == expected);
        CHECK(std::signbit(value) == std::signbit(expected));
    }
    return 0;
}
