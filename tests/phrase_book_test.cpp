// A phrase book finds each text through its lookup and falls back on the English, with the English
// singular for a count of one.

#include "state/words/phrase_book.h"

#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace Process {
namespace {

const PluralText kBytes{"it has %n bytes, not %1", "it has %n byte, not %1"};

// A lookup as Qt's translate() is: the source when there is no translation, the first form for
// a count of one, and the count written in place of %n.
[[nodiscard]] Translate LikeQt(std::map<std::string, std::pair<std::string, std::string>> forms) {
    return [forms = std::move(forms)](const char*, const char* source, int n) {
        const auto found = forms.find(source);
        std::string text = found == forms.end() ? source
                           : n == 1             ? found->second.first
                                                : found->second.second;
        for (auto at = text.find("%n"); n >= 0 && at != std::string::npos; at = text.find("%n")) {
            text.replace(at, 2, std::to_string(n));
        }
        return text;
    };
}

TEST(PhraseBookTest, ChoosesTheFormForTheCount) {
    const PhraseBook english("Test", {});
    const PhraseBook untranslated("Test", LikeQt({}));
    const PhraseBook german("Test",
                            LikeQt({{kBytes.plural, {"es hat %n Byte", "es hat %n Bytes"}}}));
    // A lookup that leaves %n for the phrase book to fill.
    const PhraseBook leavesN("Test", [](const char*, const char* source, int) {
        return std::string(source) == kBytes.plural ? "%n Bytes" : source;
    });
    struct Case {
        const PhraseBook& book;
        std::uint64_t count;
        std::string words;
    };
    const Case cases[] = {
        {english, 0, "it has 0 bytes, not %2"},
        {english, 1, "it has 1 byte, not %2"},
        {english, 2, "it has 2 bytes, not %2"},
        {untranslated, 1, "it has 1 byte, not %2"},
        {untranslated, 21, "it has 21 bytes, not %2"},
        {untranslated, 3'000'000'001, "it has 3000000001 bytes, not %2"},
        {german, 1, "es hat 1 Byte"},
        {german, 5999, "es hat 5999 Bytes"},
        {german, 3'000'000'001, "es hat 3000000001 Bytes"},
        {german, 18'446'744'073'709'551'615U, "es hat 18446744073709551615 Bytes"},
        {leavesN, 3'000'000'001, "3000000001 Bytes"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.book.SayCounted(kBytes, c.count, {"%2"}), c.words) << c.count;
    }
}

TEST(PhraseBookTest, FindsATextInItsContext) {
    const PhraseBook book("Test", [](const char* context, const char* source, int n) {
        return std::string(context) + ":" + source + ":" + std::to_string(n);
    });
    EXPECT_EQ(book.Say("%1 and %2", {"gold", "%1"}), "Test:gold and %1:-1");
    EXPECT_EQ(PhraseBook("Test", {}).Say("%1 and %2", {"gold", "%1"}), "gold and %1");
}

}  // namespace
}  // namespace Process
