/*
 * Checks the conversion between a byte and its two uppercase hex characters in both directions.
 * The parameterized cases cover accepted and rejected pairs, the plain tests cover the buffer
 * limits, and the round trip feeds the output of one function to the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "hexconv/hexconv.h"

namespace {

struct TPairCase {
    const char* pair;
    uint8_t result;
    uint8_t value;  // expected output byte; the sentinel 0x5A when it must stay untouched
};

constexpr uint8_t Untouched = 0x5A;

class HexAsciiToBinaryTest : public testing::TestWithParam<TPairCase> {};

TEST_P(HexAsciiToBinaryTest, ConvertsOrLeavesByteAlone) {
    const TPairCase& c = GetParam();
    // None of the accepted pairs below yields 0x5A, so a write on a rejected pair can't go
    // unnoticed.
    uint8_t value = Untouched;
    EXPECT_EQ(HexAsciiToBinary(c.pair, &value), c.result);
    EXPECT_EQ(value, c.value);
}

// The rejected pairs include the ASCII neighbours of the valid ranges: ':' follows '9', '@'
// precedes 'A' and 'G' follows 'F'.
INSTANTIATE_TEST_SUITE_P(
    Pairs, HexAsciiToBinaryTest,
    testing::Values(TPairCase{"FF", 1, 255}, TPairCase{"00", 1, 0}, TPairCase{"7E", 1, 126},
                    TPairCase{"A0", 1, 0xA0}, TPairCase{"ff", 0, Untouched},
                    TPairCase{"0g", 0, Untouched}, TPairCase{" 1", 0, Untouched},
                    TPairCase{"G0", 0, Untouched}, TPairCase{"Z5", 0, Untouched},
                    TPairCase{"5:", 0, Untouched}, TPairCase{"@A", 0, Untouched}));

TEST(HexconvTest, ReadsOnlyTwoCharactersWithoutTerminator) {
    const char pair[2] = {'1', 'C'};
    uint8_t value = 0;
    EXPECT_EQ(HexAsciiToBinary(pair, &value), 1);
    EXPECT_EQ(value, 0x1C);
}

TEST(HexconvTest, BinaryToHexAsciiWritesPairAndTerminator) {
    struct {
        uint8_t value;
        const char* text;
    } const cases[] = {{10, "0A"}, {255, "FF"}, {0, "00"}, {0x9B, "9B"}};
    for (const auto& c : cases) {
        char text[4] = {'x', 'x', 'x', 'x'};
        EXPECT_EQ(BinaryToHexAscii(c.value, text), 1);
        EXPECT_EQ(std::string(text), c.text);
        EXPECT_EQ(text[2], '\0');
        EXPECT_EQ(text[3], 'x') << "wrote past the third character";
    }
}

TEST(HexconvTest, EveryByteRoundTrips) {
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int v = 0; v < 256; ++v) {
        char text[3];
        ASSERT_EQ(BinaryToHexAscii(static_cast<uint8_t>(v), text), 1);
        uint8_t back = 0;
        ASSERT_EQ(HexAsciiToBinary(text, &back), 1) << text;
        EXPECT_EQ(back, v);
    }
}

}  // namespace
