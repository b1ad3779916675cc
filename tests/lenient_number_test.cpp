/*
 * Checks how the leading number of a text is read: one parameterized test runs every text and
 * value pair through LenientReading, and two instantiations feed it, one of short texts and one of
 * long hexadecimal and octal runs that must round correctly. A separate test checks the underflow
 * flag that ReadLeniently returns beside its value. The PrintTo overload controls how GoogleTest
 * names each case when it fails.
 */
#include "state/numbers/lenient_number.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace Process {
namespace {

// One text and the exact double it must read as.
struct LenientCase {
    std::string text;
    double value;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the text in quotes when a
// case fails.
void PrintTo(const LenientCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class LenientReadingTest : public ::testing::TestWithParam<LenientCase> {};

TEST_P(LenientReadingTest, ReadsTheLeadingNumber) {
    const double value = LenientReading(GetParam().text);
    // The values are compared exactly; infinity equals infinity, so the overflow cases pass only
    // when the result is infinite.
    EXPECT_EQ(value, GetParam().value);
    // -0 == 0 holds, so EXPECT_EQ alone would let "-0" read as negative zero.
    EXPECT_FALSE(std::signbit(value) && value == 0) << "negative zero";
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The cases expect spaces, tabs and newlines to be skipped anywhere ("1 2" reads 12) but a
// carriage return to stop the number, D to act like E, an incomplete exponent to be dropped, and
// octal to stop at 8 or 9. A sign before "&", "&" without H or O, a comma and a non-ASCII digit
// give 0 or end the number.
INSTANTIATE_TEST_SUITE_P(
    Texts, LenientReadingTest,
    ::testing::Values(LenientCase{"9999", 9999}, LenientCase{"abc", 0}, LenientCase{"", 0},
                      LenientCase{"12ab", 12}, LenientCase{"1e3", 1000}, LenientCase{"1D3", 1000},
                      LenientCase{"1d-1", 0.1}, LenientCase{"&HFF", 255}, LenientCase{"&hff", 255},
                      LenientCase{"&O17", 15}, LenientCase{"&O19", 1}, LenientCase{"&H", 0},
                      LenientCase{"&HG", 0}, LenientCase{"&", 0}, LenientCase{"&12", 0},
                      LenientCase{"-&HFF", 0}, LenientCase{"1.2.3", 1.2}, LenientCase{"-", 0},
                      LenientCase{".", 0}, LenientCase{"-0", 0}, LenientCase{"5.", 5},
                      LenientCase{".5", 0.5}, LenientCase{"5.e2", 500}, LenientCase{"1e", 1},
                      LenientCase{"1e+", 1}, LenientCase{"1ex", 1}, LenientCase{"1e999", kInfinity},
                      LenientCase{"-1e999", -kInfinity}, LenientCase{"1e-999", 0},
                      LenientCase{" 1 2 ", 12}, LenientCase{"\t-\n3", -3}, LenientCase{"1\r2", 1},
                      LenientCase{"+7", 7}, LenientCase{"--7", 0}, LenientCase{"7e4", 70000},
                      LenientCase{"-9e8", -9e8}, LenientCase{"1,5", 1}, LenientCase{"\u0661", 0},
                      LenientCase{"65535.5", 65535.5}, LenientCase{"0.1", 0.1}));

// A number other than zero too small for a double reads as 0 and says so; zero itself does not.
TEST(ReadLenientlyTest, TellsANumberLostToUnderflow) {
    const struct {
        const char* text;
        bool underflowed;
    } cases[] = {
        {"1e-999", true}, {"-1D-400", true}, {"2e-324", true}, {"0.1e-999", true},
        {"1e-3", false},  {"0e-999", false}, {"0.0", false},   {"-0", false},
        {"5", false},     {"&H0", false},    {"abc", false},   {"1e-999x", true},
    };
    // Cases with true expect a value lost to underflow even with text after it ("1e-999x"). A zero
    // mantissa such as "0e-999" is not flagged.
    for (const auto& c : cases) {
        // Adds the case's text to the message of any failure inside this iteration.
        SCOPED_TRACE(c.text);
        const LenientNumber number = ReadLeniently(c.text);
        EXPECT_EQ(number.underflowed, c.underflowed);
        // An underflowed read must give exactly 0, which the EXPECT_EQ checks for positive zero as
        // well as negative.
        if (c.underflowed) {
            EXPECT_EQ(number.value, 0.0);
        }
    }
}

// Hexadecimal and octal runs longer than a double holds: the exact value rounded once, to the
// nearest double and ties to the even one. Expected values are written as hexadecimal floats.
INSTANTIATE_TEST_SUITE_P(
    LongRadixRuns, LenientReadingTest,
    ::testing::Values(
        LenientCase{"&H7d1e43DBf9dCEaB0", 9015718116111215616.0},
        LenientCase{"&H20000000000001", 0x1p53},                 // tie, down to even
        LenientCase{"&H20000000000002", 0x1.0000000000001p53},   // exact
        LenientCase{"&H20000000000003", 0x1.0000000000002p53},   // tie, up to even
        LenientCase{"&H200000000000011", 0x1.0000000000001p57},  // above the tie
        LenientCase{"&H1FFFFFFFFFFFFF7", 0x1.fffffffffffffp56},  // below the tie
        LenientCase{"&H1FFFFFFFFFFFFF8", 0x1p57},                // tie, carries a bit
        LenientCase{"&H20000000000001" + std::string(200, '0') + "1", 0x1.0000000000001p857},
        LenientCase{"&H" + std::string(300, '0') + "FF", 255},
        LenientCase{"&H" + std::string(255, 'F'), 0x1p1020},
        LenientCase{"&H" + std::string(256, 'F'), kInfinity},
        LenientCase{"&HFFFFFFFFFFFFF8" + std::string(242, '0'), 0x1.fffffffffffffp1023},
        LenientCase{"&HFFFFFFFFFFFFFBFF" + std::string(240, 'F'), 0x1.fffffffffffffp1023},
        LenientCase{"&HFFFFFFFFFFFFFC" + std::string(242, '0'), kInfinity},
        LenientCase{"&H" + std::string(2000, 'F') + "G1", kInfinity},
        LenientCase{"&O1000000000000000001", 0x1p54},                // below the tie
        LenientCase{"&O1000000000000000002", 0x1p54},                // tie, down to even
        LenientCase{"&O1000000000000000006", 0x1.0000000000002p54},  // tie, up to even
        LenientCase{"&o" + std::string(300, '7'), 0x1p900},
        LenientCase{"&O" + std::string(341, '7'), 0x1p1023},
        LenientCase{"&O" + std::string(342, '7'), kInfinity},
        LenientCase{"&O" + std::string(30, '7') + "8", 0x1p90}));

}  // namespace
}  // namespace Process
