/*
 * Checks WordBytes, which turns a double into the two bytes of a 16-bit word, low byte first, or
 * refuses it. The cases show halves rounding to the even neighbour, negatives stored as two's
 * complement, and accepted values running from -32768 to 65535 after rounding.
 */
#include "state/numbers/word.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace Process {
namespace {

using Word = std::array<std::uint8_t, kWordBytes>;

struct WordCase {
    double number;
    Word bytes;  // low byte first
};

void PrintTo(const WordCase& c, std::ostream* out) {
    *out << c.number;
}

class WordBytesTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordBytesTest, SplitsIntoLowAndHighByte) {
    const auto bytes = WordBytes(GetParam().number);
    ASSERT_TRUE(bytes.has_value()) << GetParam().number;
    EXPECT_EQ(*bytes, GetParam().bytes) << GetParam().number;
}

// Worked examples: 300 is 0x012C, so 2C 01; -257 is 0xFEFF as sixteen bits, so FF FE; 3.5 rounds
// up to 4 but 2.5 down to 2.
INSTANTIATE_TEST_SUITE_P(
    Numbers, WordBytesTest,
    ::testing::Values(WordCase{300, {0x2C, 0x01}}, WordCase{0, {0x00, 0x00}},
                      WordCase{255, {0xFF, 0x00}}, WordCase{256, {0x00, 0x01}},
                      WordCase{9999, {0x0F, 0x27}}, WordCase{65535, {0xFF, 0xFF}},
                      WordCase{2.5, {0x02, 0x00}}, WordCase{3.5, {0x04, 0x00}},
                      WordCase{0.5, {0x00, 0x00}}, WordCase{-0.5, {0x00, 0x00}},
                      WordCase{65534.5, {0xFE, 0xFF}}, WordCase{-1, {0xFF, 0xFF}},
                      WordCase{-256, {0x00, 0xFF}}, WordCase{-257, {0xFF, 0xFE}},
                      WordCase{-32768, {0x00, 0x80}}, WordCase{-32768.5, {0x00, 0x80}}));

// 65535.5 and -32768.6 fail because rounding takes them to 65536 and -32769, while -32768.5 in the
// cases above rounds to -32768 and is kept.
TEST(WordBytesTest, RefusesNumbersWithNoWord) {
    for (const double number :
         {65535.5, 65536.0, 70000.0, 74565.0, -32768.6, -32769.0, 9e9, -9e8,
          std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(WordBytes(number).has_value()) << number;
    }
}

TEST(WordBytesTest, StoresEveryWholeNumberAsItsSixteenBits) {
    for (int number = -32768; number <= 65535; ++number) {
        const auto bits = static_cast<std::uint16_t>(number);
        const Word expected{static_cast<std::uint8_t>(bits & 0xFF),
                            static_cast<std::uint8_t>(bits >> 8)};
        ASSERT_EQ(WordBytes(number), expected) << number;
    }
}

}  // namespace
}  // namespace Process
