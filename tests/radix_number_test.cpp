/*
 * Checks that RadixWhole reads a digit string in radix 8 or 16 as an exact 64-bit value, or gives
 * nothing past 64 bits, with each case run as its own parameterized test.
 */
#include "state/numbers/radix_number.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace Process {
namespace {

struct WholeCase {
    int radix;
    std::string digits;
    std::optional<std::uint64_t> value;  // nothing beyond 64 bits
};

// Lets a failing case show as its radix and digits in the test output.
void PrintTo(const WholeCase& c, std::ostream* out) {
    *out << c.radix << ": " << c.digits;
}

class RadixWholeTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(RadixWholeTest, IsExactUpToSixtyFourBits) {
    EXPECT_EQ(RadixWhole({GetParam().radix, GetParam().digits}), GetParam().value);
}

// Leading zeros add no size, so 100 zeros then "1" is 1. Octal "1" then 21 sevens is 1+63 bits,
// exactly 2^64−1, while "2" then 21 zeros, like hex "1" then 16 zeros, is 2^64.
INSTANTIATE_TEST_SUITE_P(
    Runs, RadixWholeTest,
    ::testing::Values(WholeCase{16, "FF", 255}, WholeCase{16, "ff", 255}, WholeCase{8, "17", 15},
                      WholeCase{16, std::string(100, '0') + "1", 1},
                      WholeCase{16, "FFFFFFFFFFFFFFFF", 18446744073709551615u},
                      WholeCase{8, "1777777777777777777777", 18446744073709551615u},
                      WholeCase{16, "10000000000000000", std::nullopt},
                      WholeCase{8, "2000000000000000000000", std::nullopt},
                      WholeCase{16, "1" + std::string(100, '0'), std::nullopt}));

}  // namespace
}  // namespace Process
