#include "state/lenient_number.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace Process {
namespace {

struct LenientCase {
    std::string text;
    double value;
};

void PrintTo(const LenientCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class LenientValueTest : public ::testing::TestWithParam<LenientCase> {};

TEST_P(LenientValueTest, ReadsTheLeadingNumber) {
    const double value = LenientValue(GetParam().text);
    EXPECT_EQ(value, GetParam().value);
    EXPECT_FALSE(std::signbit(value) && value == 0) << "negative zero";
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Texts, LenientValueTest,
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

}  // namespace
}  // namespace Process
