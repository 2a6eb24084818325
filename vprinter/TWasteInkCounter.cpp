/*
 * Reads the waste pad counter and its limit from whatever EEPROM image is passed and keeps no
 * state, so a changed byte counts at the next call.
 */
#include "vprinter/TWasteInkCounter.h"

uint16_t TWasteInkCounter::Counter(const TEepromImage& eeprom) {
    return static_cast<uint16_t>(eeprom[HighAddress] * 256 + eeprom[LowAddress]);
}

int32_t TWasteInkCounter::Limit(uint8_t a, uint8_t b, uint8_t c) {
    int32_t limit = 0;
    if (b > 50) {
        limit = 46750 - 350 * a - 200 * c + 200 * (b - 50);
    } else {
        // With a 10, b 50, c 5 this gives 40500.
        limit = 20000 + 500 * b - 350 * a - 200 * c;
    }
    // The terms can leave the range: a 255, b 0, c 255 gives -120250, returned as 20000.
    if (limit >= LimitMax) {
        return LimitMax;
    }
    if (limit <= LimitMin) {
        return LimitMin;
    }
    return limit;
}

int32_t TWasteInkCounter::Limit(const TEepromImage& eeprom) {
    return Limit(eeprom[LimitAAddress], eeprom[LimitBAddress], eeprom[LimitCAddress]);
}
