// The factory image must pass every check the program makes when it reads it back.

#include <gtest/gtest.h>

#include <string>

#include "vprinter/TFactoryImage.h"

namespace {

// Checks the EEPROM image and ink levels that TFactoryImage gives each printer model. Each test
// fetches a new image for its parameter, so the tests share no state and can run in any order; the
// instantiation at the end runs them for T500 and T510. The small functions here turn stored bytes
// back into signed numbers and head ID symbols, for example 0xFA into -6.
int Signed(uint8_t b) {
    return static_cast<int8_t>(b);
}

// The head ID's check symbol from its stored bytes, the way the head ID read rebuilds it.
char HeadIdCheck(const TEepromImage& e) {
    // The numbers in the names are places in the printed ID. The bytes are not stored in that
    // order: place 9 is at 0x4E, 10 at 0x4C, and 14 comes before the rest, at 0x49.
    const int code7 = e[0x4A], code8 = e[0x4B], code10 = e[0x4C], code12 = e[0x4D];
    const int code9 = e[0x4E], code11 = e[0x4F], code13 = e[0x50], code14 = e[0x49];
    const int s = e[0x42] * 1 + e[0x43] * 2 + e[0x44] * 3 + code7 * 4 + code8 * 5 + code9 * 6 +
                  code10 * 7 + code11 * 8 + code12 * 9 + code13 * 10 + code14 * 11;
    // The result is 1 to 37, so the index below stays within the 37 symbols, and a remainder of 0
    // picks the last one. For 5A1C03KM7R2PUD the sum is 2643, the remainder 16 and the check 21,
    // which gives W.
    const int check = 37 - (s % 37);
    const std::string alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ0123456789%*+";
    return alphabet[check - 1];
}

// The 40 codes 0x20 to 0x47 match the 40 symbols one to one. '?' is not among them, so a bad code
// shows in the rebuilt text.
char DigitSymbol(int code) {
    const std::string alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ0123456789%*+-$:";
    return code >= 0x20 && code <= 0x47 ? alphabet[code - 0x20] : '?';
}

class FactoryImage : public ::testing::TestWithParam<TPrinterModel> {};

TEST_P(FactoryImage, MarketBytesAreTheModels) {
    const TEepromImage e = TFactoryImage::Eeprom(GetParam());
    const bool t500 = GetParam() == TPrinterModel::T500;
    EXPECT_EQ(e[0x30], 4);
    EXPECT_EQ(e[0x2A], 3);
    EXPECT_EQ(e[0x6F], 0);
    EXPECT_EQ(e[0x6E], t500 ? 0x00 : 0x04);
    // 0xBA is 186, the number the eepdump tests expect as the T500's market code.
    EXPECT_EQ(e[0x5B], t500 ? 0xBA : 0xFA);
}

TEST_P(FactoryImage, HeadIdIsValidAndRebuildsToItsText) {
    const TEepromImage e = TFactoryImage::Eeprom(GetParam());
    for (uint8_t a : {0x42, 0x43, 0x44}) {
        EXPECT_LE(e[a], 0x83);
    }
    EXPECT_LE(e[0x49], 20);
    EXPECT_EQ(e[0x50], 0x32);
    for (uint8_t a = 0x4A; a <= 0x4F; ++a) {
        EXPECT_GE(e[a], 0x20);
        EXPECT_LE(e[a], 0x47);
    }
    char hex[7];
    std::snprintf(hex, sizeof(hex), "%02X%02X%02X", e[0x42], e[0x43], e[0x44]);
    const std::string text = std::string(hex) + DigitSymbol(e[0x4A]) + DigitSymbol(e[0x4B]) +
                             DigitSymbol(e[0x4E]) + DigitSymbol(e[0x4C]) + DigitSymbol(e[0x4F]) +
                             DigitSymbol(e[0x4D]) + DigitSymbol(e[0x50]) +
                             "ABCDEFGHJKLMNPQRSTUVW"[e[0x49]] + HeadIdCheck(e);
    EXPECT_EQ(text, GetParam() == TPrinterModel::T500 ? "5A1C03KM7R2PUDW" : "7B2E11KM7R2PUDW");
}

TEST_P(FactoryImage, UsbIdIsTenSerialCharactersAndATimeCode) {
    const TEepromImage e = TFactoryImage::Eeprom(GetParam());
    for (uint8_t a = 0x5C; a <= 0x6D; ++a) {
        EXPECT_TRUE(std::isdigit(e[a]) || std::isupper(e[a])) << std::hex << int(a);
    }
    // The time code is the last eight characters, from 0x66 on. In T5C010734253E9CA10 the '1' is
    // at 0x6C and the '0' at 0x6D.
    EXPECT_EQ(e[0x6D], '0');
    EXPECT_TRUE(e[0x6C] >= '0' && e[0x6C] <= '3');
}

TEST_P(FactoryImage, WasteInkLimitAndAdjustmentsAreInRange) {
    const TEepromImage e = TFactoryImage::Eeprom(GetParam());
    const int a = e[0x3F], b = e[0x2B], c = e[0x3E];
    const int limit =
        b > 50 ? 46750 - 350 * a - 200 * c + 200 * (b - 50) : 20000 + 500 * b - 350 * a - 200 * c;
    EXPECT_GT(limit, 20000);
    EXPECT_LT(limit, 46750);
    // The counter is stored high byte first and must start below the limit.
    EXPECT_LT(e[0x0C] * 256 + e[0x0D], limit);
    for (int addr :
         {0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9}) {
        EXPECT_LE(std::abs(Signed(e[addr])), 35) << addr;
    }
    EXPECT_LE(std::abs(Signed(e[0x75])), 3);
    for (int addr : {0x70, 0x72}) {  // right, left: -8..19 stored x4
        // A remainder would mean a byte that is no whole step, and the divisions below would round
        // it away unseen.
        EXPECT_EQ(Signed(e[addr]) % 4, 0);
        EXPECT_GE(Signed(e[addr]) / 4, -8);
        EXPECT_LE(Signed(e[addr]) / 4, 19);
    }
    for (int addr : {0x71, 0x73}) {  // top, bottom: -10..10 stored x6
        EXPECT_EQ(Signed(e[addr]) % 6, 0);
        EXPECT_LE(std::abs(Signed(e[addr]) / 6), 10);
    }
    // The four sensor bytes at 0x70 to 0x73 have a second copy at 0xCE to 0xD1, and the two must
    // agree.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(e[0x70 + i], e[0xCE + i]);
    }
    EXPECT_LE(std::abs(Signed(e[0x59])), 56);
    EXPECT_EQ(e[0x02], 0x10);
    for (int16_t ink : TFactoryImage::Inks(GetParam())) {
        EXPECT_GE(ink, 0);
        EXPECT_LE(ink, 100);
    }
}

INSTANTIATE_TEST_SUITE_P(BothModels, FactoryImage,
                         ::testing::Values(TPrinterModel::T500, TPrinterModel::T510),
                         [](const auto& info) { return PrinterModelKey(info.param); });

}  // namespace
