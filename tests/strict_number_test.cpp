/*
 * Checks how a whole number is read strictly from text in a locale's format: StrictReading gives
 * the value or nothing, and ReadStrictly also flags a text that was rounded or oddly grouped.
 * Accepted and refused texts run through one parameterized test, the flags through a table in a
 * loop, and AcceptedGroupSeparators through a suite named by locale. A NumberFormat is the decimal
 * separator, then the group separator; the empty default reads "." as the decimal point and ","
 * between groups, and some locales also take a plain character in place of their own separator.
 */
#include "state/numbers/strict_number.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Process {
namespace {

struct StrictCase {
    std::string text;
    std::optional<std::int32_t> value;  // nothing when refused
    NumberFormat format = {};
};

// Googletest prints a failing parameter through this overload, found by argument-dependent lookup;
// it shows the text and both separators so rows that differ only in format can be told apart.
void PrintTo(const StrictCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" with \"" << c.format.decimalSeparator << "\" and \""
         << c.format.groupSeparator << '"';
}

class StrictReadingTest : public ::testing::TestWithParam<StrictCase> {};

TEST_P(StrictReadingTest, ReadsOneWholeNumber) {
    EXPECT_EQ(StrictReading(GetParam().text, GetParam().format), GetParam().value);
}

const NumberFormat kGerman{",", "."};
const NumberFormat kFrench{",", "\u202F"};   // narrow no-break space groups digits
const NumberFormat kRussian{",", "\u00A0"};  // no-break space
const NumberFormat kSwiss{".", "\u2019"};    // right single quotation mark
const NumberFormat kPlainSpace{",", " "};

// Halves round to even: "2.5" gives 2, "3.5" gives 4, "-2.5" gives -2 and "2147483646.5" stays
// 2147483646, while "2.51" rounds up to 3. Under the default format a comma only groups, so "1,5"
// reads as 15; spaces and tabs may surround the number, and &H and &O read hexadecimal and octal
// in either case.
INSTANTIATE_TEST_SUITE_P(
    Accepted, StrictReadingTest,
    ::testing::Values(
        StrictCase{"9999", 9999}, StrictCase{"-1", -1}, StrictCase{"+7", 7}, StrictCase{" 42 ", 42},
        StrictCase{"\t42\t", 42}, StrictCase{"0", 0}, StrictCase{"2.5", 2}, StrictCase{"3.5", 4},
        StrictCase{"-2.5", -2}, StrictCase{"2.51", 3}, StrictCase{"5.", 5}, StrictCase{".5", 0},
        StrictCase{".51", 1}, StrictCase{"-.5", 0}, StrictCase{"1,000", 1000},
        StrictCase{"10,00", 1000}, StrictCase{"1,234,567.5", 1234568}, StrictCase{"1e3", 1000},
        StrictCase{"1E+3", 1000}, StrictCase{"15e-1", 2}, StrictCase{"5.e2", 500},
        StrictCase{"1e-999", 0}, StrictCase{"0e99999", 0}, StrictCase{"&HFF", 255},
        StrictCase{"&hff", 255}, StrictCase{"&O17", 15}, StrictCase{"&o17", 15},
        StrictCase{" &H7FFFFFFF ", 2147483647}, StrictCase{"&H0000000000FF", 255},
        StrictCase{"2147483647", 2147483647}, StrictCase{"-2147483648", -2147483648},
        StrictCase{"-2147483648.5", -2147483648}, StrictCase{"2147483646.5", 2147483646},
        StrictCase{"1,5", 15}, StrictCase{"000000000000000000001", 1},
        StrictCase{"2,5", 2, kGerman}, StrictCase{"1.000", 1000, kGerman},
        StrictCase{"1.5", 15, kGerman}, StrictCase{"1\u202F000,5", 1000, kFrench},
        // Where the locale's separator cannot be typed, its stand-in is taken in its place.
        StrictCase{"1 000,5", 1000, kFrench}, StrictCase{" 1 234 567 ", 1234567, kFrench},
        StrictCase{"1 000\u202F000", 1000000, kFrench}, StrictCase{"1 000", 1000, kRussian},
        StrictCase{"1\u00A0000", 1000, kRussian}, StrictCase{"1'000.5", 1000, kSwiss},
        StrictCase{"1\u2019000", 1000, kSwiss}, StrictCase{"1 000", 1000, kPlainSpace}));

// The range of int32_t is checked after rounding, so "2147483647.5" rounds to 2147483648 and is
// refused, and "&H80000000" does not wrap to a negative. Hexadecimal and octal take no sign, a
// trailing line break is not trimmed, and a character that is neither separator, such as "." under
// French, refuses the text.
INSTANTIATE_TEST_SUITE_P(
    Refused, StrictReadingTest,
    ::testing::Values(
        StrictCase{"", std::nullopt}, StrictCase{"   ", std::nullopt},
        StrictCase{"-", std::nullopt}, StrictCase{"+", std::nullopt}, StrictCase{".", std::nullopt},
        StrictCase{",", std::nullopt}, StrictCase{"abc", std::nullopt},
        StrictCase{"12ab", std::nullopt}, StrictCase{"$5", std::nullopt},
        StrictCase{"(5)", std::nullopt}, StrictCase{"1.2.3", std::nullopt},
        StrictCase{",100", std::nullopt}, StrictCase{"100,", std::nullopt},
        StrictCase{"1,,000", std::nullopt}, StrictCase{"1.5,0", std::nullopt},
        StrictCase{"1 000", std::nullopt}, StrictCase{"- 5", std::nullopt},
        StrictCase{"1e", std::nullopt}, StrictCase{"1e+", std::nullopt},
        StrictCase{"e3", std::nullopt}, StrictCase{"1d3", std::nullopt},
        StrictCase{"1e999", std::nullopt}, StrictCase{"2147483648", std::nullopt},
        StrictCase{"2147483647.5", std::nullopt}, StrictCase{"-2147483649", std::nullopt},
        StrictCase{"-2147483648.6", std::nullopt}, StrictCase{"&H80000000", std::nullopt},
        StrictCase{"&HFFFFFFFF", std::nullopt},
        // 2^64 and 2^64 + 1, which a 64-bit accumulator would wrap to 0 and 1.
        StrictCase{"&H10000000000000000", std::nullopt},
        StrictCase{"&H10000000000000001", std::nullopt},
        StrictCase{"&O2000000000000000000000", std::nullopt}, StrictCase{"-&H1", std::nullopt},
        StrictCase{"&H", std::nullopt}, StrictCase{"&", std::nullopt},
        StrictCase{"&HG", std::nullopt}, StrictCase{"&O8", std::nullopt},
        StrictCase{"& H1", std::nullopt}, StrictCase{"&B1", std::nullopt},
        StrictCase{"\u0661", std::nullopt},  // Arabic-Indic one
        StrictCase{"1\n", std::nullopt}, StrictCase{"2.5", std::nullopt, kFrench},
        StrictCase{"1,000.5.", std::nullopt},
        // A stand-in follows the rules of the separator it stands for, and stands for no other.
        StrictCase{"1  000", std::nullopt, kFrench}, StrictCase{"1 ,5", std::nullopt, kRussian},
        StrictCase{"1\t000", std::nullopt, kFrench}, StrictCase{"1 000", std::nullopt, kSwiss},
        StrictCase{"1'000", std::nullopt, kFrench}, StrictCase{"1'000", std::nullopt},
        StrictCase{"1 000", std::nullopt, kGerman}, StrictCase{"1,5 000", std::nullopt, kFrench},
        StrictCase{"'1000", std::nullopt, kSwiss}, StrictCase{"1000'", std::nullopt, kSwiss},
        StrictCase{"1\u2019000", std::nullopt, NumberFormat{".", "'"}}));

struct FlagsCase {
    std::string text;
    NumberFormat format;
    std::int32_t value;
    // Follows the text as well as the value: "0.0" counts as rounded, while "0e-999" and "-0" do
    // not.
    bool rounded;
    // Set when a group after a separator has other than three digits, or the first group has more
    // than three, as in "10,00" or "1234,567".
    bool misgrouped;
};

// What makes an accepted text another number than it seems to say. A misgrouped text is read
// all the same, its separators dropped.
TEST(ReadStrictlyTest, TellsRoundedAndMisgrouped) {
    // Mixing a locale's own separator with the plain one accepted in its place, as the French and
    // Swiss rows do, is not misgrouping in itself; only the group sizes decide.
    const FlagsCase cases[] = {
        {"42", {}, 42, false, false},
        {"1,000", {}, 1000, false, false},
        {"1,234,567", {}, 1234567, false, false},
        {"1234", {}, 1234, false, false},
        {"2.5", {}, 2, true, false},
        {"0.0", {}, 0, true, false},
        {"1e-3", {}, 0, true, false},
        {"1e-999", {}, 0, true, false},
        {"-1e-400", {}, 0, true, false},
        {"2e-324", {}, 0, true, false},
        {"0e-999", {}, 0, false, false},
        {"-0", {}, 0, false, false},
        {"&H0", {}, 0, false, false},
        {"10,00", {}, 1000, false, true},
        {"1,00", {}, 100, false, true},
        {"1234,567", {}, 1234567, false, true},
        {"1,000,0000", {}, 10000000, false, true},
        {"1,00.5", {}, 100, true, true},
        {"2.5", kGerman, 25, false, true},
        {"1.000", kGerman, 1000, false, false},
        {"1 00", kFrench, 100, false, true},
        {"1\u202F000 000", kFrench, 1000000, false, false},
        {"1\u2019000'00", kSwiss, 100000, false, true},
    };
    for (const FlagsCase& c : cases) {
        SCOPED_TRACE(c.text + " with the group separator " + c.format.groupSeparator);
        // ASSERT_TRUE returns from the whole test, so a refused text leaves every later row
        // unchecked; the trace above names the row that stopped it.
        const auto number = ReadStrictly(c.text, c.format);
        ASSERT_TRUE(number.has_value());
        EXPECT_EQ(number->value, c.value);
        EXPECT_EQ(number->rounded, c.rounded);
        EXPECT_EQ(number->misgrouped, c.misgrouped);
    }
}

struct SeparatorCase {
    std::string locale;
    std::string groupSeparator;
    std::vector<std::string> accepted;
};

void PrintTo(const SeparatorCase& c, std::ostream* out) {
    *out << c.locale;
}

class AcceptedGroupSeparatorsTest : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(AcceptedGroupSeparatorsTest, PutTheLocalesOwnFirst) {
    // The decimal separator is "," for every locale here, Swiss included, so each result depends
    // on the group separator alone.
    EXPECT_EQ(AcceptedGroupSeparators({",", GetParam().groupSeparator}), GetParam().accepted);
}

// Each test is named by its locale, so every locale string must be unique and made only of
// letters, digits or underscores, as googletest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(
    Locales, AcceptedGroupSeparatorsTest,
    ::testing::Values(SeparatorCase{"French", "\u202F", {"\u202F", " "}},
                      SeparatorCase{"Russian", "\u00A0", {"\u00A0", " "}},
                      SeparatorCase{"Swedish", "\u00A0", {"\u00A0", " "}},
                      SeparatorCase{"Polish", "\u00A0", {"\u00A0", " "}},
                      SeparatorCase{"Norwegian", "\u00A0", {"\u00A0", " "}},
                      SeparatorCase{"Swiss", "\u2019", {"\u2019", "'"}},
                      SeparatorCase{"SwissAscii", "'", {"'"}}, SeparatorCase{"English", ",", {","}},
                      SeparatorCase{"German", ".", {"."}}, SeparatorCase{"PlainSpace", " ", {" "}},
                      SeparatorCase{"NoGrouping", "", {}}),
    [](const ::testing::TestParamInfo<SeparatorCase>& info) { return info.param.locale; });

}  // namespace
}  // namespace Process
