/*
 * Converts one byte to and from two upper-case hex digits, high digit first.
 */
#include "hexconv/hexconv.h"

namespace {

// -1 for anything that is not an upper-case hex digit.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        // 'A' is 65, giving 10; 'F' is 70, giving 15.
        return c - 55;
    }
    return -1;
}

// Expects a value below 16; 10 + 55 is 65, which is 'A'.
char DigitChar(unsigned nibble) {
    return static_cast<char>(nibble < 10 ? '0' + nibble : nibble + 55);
}

}  // namespace

extern "C" uint8_t HexAsciiToBinary(const char* pair, uint8_t* value) {
    if (pair == nullptr || value == nullptr) {
        return 0;
    }
    const char first = pair[0];
    // Read before the first digit is checked, so both characters must be readable.
    const char second = pair[1];
    const int high = DigitValue(first);
    if (high < 0) {
        return 0;
    }
    // "3F" gives 3 * 16 + 15 = 63.
    const int low = DigitValue(second);
    if (low < 0) {
        return 0;
    }
    *value = static_cast<uint8_t>(high * 16 + low);
    return 1;
}

extern "C" uint8_t BinaryToHexAscii(uint8_t value, char* text) {
    if (text == nullptr) {
        return 1;
    }
    text[0] = DigitChar(value / 16U);
    text[1] = DigitChar(value % 16U);
    text[2] = '\0';
    return 1;
}
