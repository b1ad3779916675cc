/*
 * Checks two text helpers: Filled puts arguments in for %1 and %2 and a number for %n in one pass,
 * so a placeholder inside an argument stays text; Capitalised upper-cases a leading ASCII or
 * Latin-1 letter.
 */
#include "state/words/text_template.h"

#include <string>

#include <gtest/gtest.h>

namespace Process {
namespace {

TEST(TextTemplateTest, FillsEachPlaceOnceAndNeverWhatAnArgumentBrings) {
    struct Case {
        std::string text;
        std::string filled;
    };
    // %3, %0, %x and a bare % are copied unchanged.
    const Case cases[] = {
        {"Could not open \"%1\": %2.", "Could not open \"%2 of %1\": 100%."},
        {"%2 before %1", "100% before %2 of %1"},
        {"%1%n%2", "%2 of %17100%"},
        {"%n of %1", "7 of %2 of %1"},
        {"%3, %0, %x and %", "%3, %0, %x and %"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Filled(c.text, {"%2 of %1", "100%"}, 7), c.filled) << c.text;
    }
    // With no number given, %n stays as written.
    EXPECT_EQ(Filled("%n of %1", {"%n"}), "%n of %n");
}

TEST(TextTemplateTest, CapitalisesAnAsciiOrLatin1Letter) {
    struct Case {
        std::string text;
        std::string capitalised;
    };
    // ÿ is kept because its capital lies outside Latin-1.
    const Case cases[] = {
        {"gold had been written.", "Gold had been written."},
        {"écrit", "Écrit"},
        {"über", "Über"},
        {"Écrit", "Écrit"},
        {"«x»", "«x»"},
        {"÷", "÷"},
        {"ÿ", "ÿ"},
        {"1 byte", "1 byte"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Capitalised(c.text), c.capitalised) << c.text;
    }
}

}  // namespace
}  // namespace Process
