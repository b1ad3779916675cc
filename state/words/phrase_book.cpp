#include "state/words/phrase_book.h"

#include <limits>

#include "state/words/text_template.h"

namespace Process {
namespace {

[[nodiscard]] const char* English(const PluralText& text, std::uint64_t count) {
    return count == 1 ? text.singular : text.plural;
}

// A lookup's count is an int, which Qt writes in place of %n. A count past that range is asked
// for by a stand-in that ends in the same nine digits, which every language's plural rule takes
// the same way; the stand-in's digits are then taken back out of the text.
constexpr std::uint64_t kStandInBase = 1'000'000'000;

[[nodiscard]] int LookupCount(std::uint64_t count) {
    if (count <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        return static_cast<int>(count);
    }
    return static_cast<int>(kStandInBase + count % kStandInBase);
}

}  // namespace

std::string PhraseBook::Say(const char* source,
                            std::initializer_list<std::string_view> args) const {
    return Filled(translate_ ? translate_(context_, source, -1) : source, args);
}

std::string PhraseBook::SayCounted(const PluralText& text, std::uint64_t count,
                                   std::initializer_list<std::string_view> args) const {
    return Filled(Form(text, count), args, count);
}

std::string PhraseBook::Form(const PluralText& text, std::uint64_t count) const {
    if (!translate_) {
        return English(text, count);
    }
    const int n = LookupCount(count);
    std::string found = translate_(context_, text.plural, n);
    if (static_cast<std::uint64_t>(n) != count) {
        if (const auto standIn = found.find(std::to_string(n)); standIn != std::string::npos) {
            found.replace(standIn, std::to_string(n).size(), "%n");
        }
    }
    // Untranslated, the source comes back, and English has its own singular.
    if (found == text.plural || found == Filled(text.plural, {}, count)) {
        return English(text, count);
    }
    return found;
}

}  // namespace Process
