/*
 * Fills placeholders in the phrase book's texts and capitalises a text's first letter. Filled
 * copies the text byte by byte and takes a % together with the character after it only when there
 * is an argument or a count for it.
 */
#include "state/words/text_template.h"

#include <cstddef>

namespace Process {

std::string Filled(std::string_view text, std::initializer_list<std::string_view> args,
                   std::optional<std::uint64_t> count) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // For a byte below '1' this wraps to a huge index, but the test on next keeps it from
        // being used. At the last byte next is '\0', so a trailing % is copied as it is.
        const auto argument = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && argument < args.size()) {
            filled += args.begin()[argument];
            ++i;
        } else if (text[i] == '%' && next == 'n' && count) {
            filled += std::to_string(*count);
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

std::string Capitalised(std::string text) {
    constexpr char kLatin1Lead = '\xC3';  // the first byte of U+00C0..U+00FF in UTF-8
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    } else if (text.size() >= 2 && text[0] == kLatin1Lead) {
        // à..þ are À..Þ plus 0x20, except ÷ (0xF7), which is no letter; ÿ has no capital there.
        const auto second = static_cast<unsigned char>(text[1]);
        if (second >= 0xA0 && second <= 0xBE && second != 0xB7) {
            text[1] = static_cast<char>(second - 0x20);
        }
    }
    return text;
}

}  // namespace Process
