// The waste ink pad limit the printer works out from its three limit inputs.

#include <gtest/gtest.h>

#include "vprinter/TFactoryImage.h"
#include "vprinter/TWasteInkCounter.h"

namespace {

TEST(WasteInkCounter, LimitFollowsItsInputsWithinItsBounds) {
    struct TCase {
        uint8_t a, b, c;
        int32_t limit;
    } cases[] = {
        {0, 0, 0, 20000},   {0, 50, 0, 45000}, {0, 60, 0, 46750},  // 48750 before the clamp
        {100, 0, 0, 20000},                                        // -15000 before the clamp
        {10, 50, 5, 40500}, {2, 51, 3, 45650}, {0, 0, 255, 20000},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TWasteInkCounter::Limit(c.a, c.b, c.c), c.limit)
            << int(c.a) << " " << int(c.b) << " " << int(c.c);
    }
}

TEST(WasteInkCounter, FactoryPadIsFarFromFull) {
    for (TPrinterModel model : {TPrinterModel::T500, TPrinterModel::T510}) {
        const TEepromImage eeprom = TFactoryImage::Eeprom(model);
        EXPECT_EQ(TWasteInkCounter::Counter(eeprom), 150);
        EXPECT_EQ(TWasteInkCounter::Limit(eeprom), 40500);
        EXPECT_FALSE(TWasteInkCounter::Full(eeprom));
    }
}

}  // namespace
