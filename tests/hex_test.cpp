/*
 * Checks the hex helpers against fixed cases. HexValue parses text to a 32-bit value, and HexText
 * and PadToFour format one. UnsignedWord reads a 16-bit signed word as unsigned. The parse cases
 * are one parameterized suite, and the other helpers get plain tests.
 */
#include "state/numbers/hex.h"

#include <string>

#include <gtest/gtest.h>

namespace Process {
namespace {

struct HexCase {
    std::string text;
    std::uint32_t value;
};

// Quotes the text so that empty and space-padded cases are visible in test names and failures.
void PrintTo(const HexCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class HexValueTest : public ::testing::TestWithParam<HexCase> {};

// Per the cases, an optional &H or &h prefix is allowed and case is ignored. Only the last eight
// characters count: "123456789" gives 0x23456789, and "G12345678" gives 0x12345678 because the G
// falls outside them. A bad character within them, a sign, a space or a second prefix gives 0.
TEST_P(HexValueTest, ReadsTheLastEightDigits) {
    EXPECT_EQ(HexValue(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HexValueTest,
    ::testing::Values(HexCase{"&HFF", 255}, HexCase{"&hff", 255}, HexCase{"ff", 255},
                      HexCase{"FFFFFFFF", 4294967295u}, HexCase{"&HFFFFFFFF", 4294967295u},
                      HexCase{"123456789", 0x23456789}, HexCase{"G12345678", 0x12345678},
                      HexCase{"1CB", 459}, HexCase{"0", 0}, HexCase{"", 0}, HexCase{"&H", 0},
                      HexCase{"FG", 0}, HexCase{"-1", 0}, HexCase{" 1", 0}, HexCase{"1 ", 0},
                      HexCase{"&H&HFF", 0}, HexCase{"H12", 0},
                      HexCase{"\xC3\xA9"
                              "1",
                              0},
                      HexCase{"\xC3\xA9"
                              "12345678",
                              0x12345678}));

TEST(HexTextTest, FormatsUpperCaseWithoutLeadingZeros) {
    EXPECT_EQ(HexText(0), "0");
    EXPECT_EQ(HexText(10), "A");
    // 459 is 1*256 + 12*16 + 11, so "1CB".
    EXPECT_EQ(HexText(459), "1CB");
    EXPECT_EQ(HexText(0xFFFF), "FFFF");
    EXPECT_EQ(HexText(0xFFFFFFFF), "FFFFFFFF");
}

TEST(PadToFourTest, PadsShortTextsOnly) {
    // Short texts are padded with zeros on the left to four characters. Longer ones stay as they
    // are, and empty stays empty.
    EXPECT_EQ(PadToFour("A"), "000A");
    EXPECT_EQ(PadToFour("1C"), "001C");
    EXPECT_EQ(PadToFour("12C"), "012C");
    EXPECT_EQ(PadToFour("FFFF"), "FFFF");
    EXPECT_EQ(PadToFour("11170"), "11170");
    EXPECT_EQ(PadToFour(""), "");
}

TEST(UnsignedWordTest, ReadsTheSixteenBitsUnsigned) {
    EXPECT_EQ(UnsignedWord(0), 0u);
    EXPECT_EQ(UnsignedWord(1), 1u);
    EXPECT_EQ(UnsignedWord(-1), 65535u);
    EXPECT_EQ(UnsignedWord(-32767), 32769u);
    EXPECT_EQ(UnsignedWord(-32768), 32768u);
    // Tries all 65536 words against the two's-complement cast. ASSERT stops at the first mismatch
    // instead of flooding the output.
    for (int word = -32768; word <= 32767; ++word) {
        ASSERT_EQ(UnsignedWord(static_cast<std::int16_t>(word)), static_cast<std::uint16_t>(word))
            << word;
    }
}

}  // namespace
}  // namespace Process
