/*
 * Checks that NearestDouble turns decimal parts (sign, whole digits, fraction digits and a signed
 * exponent digit string) into the nearest double, with ties going to the even one, overflow going
 * to infinity, underflow going to zero and the sign of zero kept.
 */
#include "state/numbers/decimal.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace Process {
namespace {

// One parameter holds the decimal parts and the exact double they must round to.
struct DecimalCase {
    DecimalParts parts;
    double value;
};

// Lets gtest print a failing case as sign, whole digits, point, fraction, e and signed exponent,
// instead of as raw struct bytes.
void PrintTo(const DecimalCase& c, std::ostream* out) {
    *out << (c.parts.negative ? "-" : "") << c.parts.whole << '.' << c.parts.fraction << 'e'
         << (c.parts.exponent.negative ? "-" : "") << c.parts.exponent.digits;
}

class NearestDoubleTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(NearestDoubleTest, RoundsOnceToNearestTiesToEven) {
    const double value = NearestDouble(GetParam().parts);
    EXPECT_EQ(value, GetParam().value);
    // EXPECT_EQ treats -0.0 and 0 as equal, so the sign bit is compared on its own to catch a
    // minus lost on zero.
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
}

// Expected for exponents beyond any double, such as 1e309 or an exponent of twenty nines, with the
// sign taken from the parts.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// With exponent 401, a fraction of these 400 zeros then a 1 is exactly 1; as leading whole digits
// or trailing fraction zeros they must not change the value.
const std::string kHundredsOfZeros(400, '0');

// Halfway cases need every digit: 2^53 + 1 lies halfway between two doubles, and a 1 hundreds of
// digits further on tips it up.
INSTANTIATE_TEST_SUITE_P(
    Parts, NearestDoubleTest,
    ::testing::Values(
        DecimalCase{{false, "9007199254740993", "", {}}, 0x1p53},
        DecimalCase{{false, "9007199254740993", kHundredsOfZeros + "1", {}}, 0x1.0000000000001p53},
        DecimalCase{{false, "9007199254740995", "", {}}, 0x1.0000000000002p53},
        DecimalCase{{false, "", "1", {}}, 0.1}, DecimalCase{{false, "1", "", {true, "1"}}, 0.1},
        DecimalCase{{true, "25", "", {true, "1"}}, -2.5},
        DecimalCase{{false, kHundredsOfZeros + "1", kHundredsOfZeros, {}}, 1},
        DecimalCase{{false, "", kHundredsOfZeros + "1", {false, "401"}}, 1},
        DecimalCase{{false, "1", "", {false, "308"}}, 1e308},
        DecimalCase{{false, "1", "", {false, "309"}}, kInfinity},
        DecimalCase{{true, "1", "", {false, "99999999999999999999"}}, -kInfinity},
        DecimalCase{{false, "4", "9406564584124654", {true, "324"}}, 0x1p-1074},
        DecimalCase{{false, "2", "4703282292062327", {true, "324"}}, 0},  // below half of it
        DecimalCase{{false, "2", "4703282292062328", {true, "324"}}, 0x1p-1074},
        DecimalCase{{false, "1", "", {true, "99999999999999999999"}}, 0},
        DecimalCase{{true, "0", "", {}}, -0.0}, DecimalCase{{false, "", "", {}}, 0}));

}  // namespace
}  // namespace Process
