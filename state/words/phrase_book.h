#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace Process {

// Finds the translation of one text: by `context` and the English `source` as marked for lupdate,
// and by `n`, the count that chooses among the plural forms of a text that has them (-1 for any
// other text). Returns `source` itself when there is no translation. %n may already hold n, as
// Qt's QCoreApplication::translate() leaves it.
using Translate = std::function<std::string(const char* context, const char* source, int n)>;

// A text with plural forms, as the English for a count of one and for any other count. The
// plural is the source a translation is found by.
struct PluralText {
    const char* plural;
    const char* singular;
};

// The texts of one context in the user's language, or in English without a translation, with
// their arguments filled in (see Filled()).
class PhraseBook {
public:
    PhraseBook(const char* context, Translate translate)
        : context_(context), translate_(std::move(translate)) {}

    [[nodiscard]] std::string Say(const char* source,
                                  std::initializer_list<std::string_view> args = {}) const;
    // The form of `text` for `count`, with `count` in place of %n.
    [[nodiscard]] std::string SayCounted(const PluralText& text, std::uint64_t count,
                                         std::initializer_list<std::string_view> args = {}) const;

private:
    [[nodiscard]] std::string Form(const PluralText& text, std::uint64_t count) const;

    const char* context_;
    Translate translate_;  // empty: English
};

}  // namespace Process
