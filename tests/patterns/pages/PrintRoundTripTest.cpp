// Pages through the real link libraries against an in-process virtual printer: what the
// printer received, read by its interpreter.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "catalogue/TBidCatalogue.h"
#include "commands/EepromAccess.h"
#include "tests/patterns/pages/TPageCapture.h"
#include "tests/patterns/pages/TPageFixture.h"
#include "tests/patterns/pages/TRecordingWorkflowFrontEnd.h"
#include "tests/support/TRoundTripFixture.h"
#include "workflows/print/TPrintWorkflows.h"

namespace {

class PrintRoundTripTest : public TRoundTripFixture<TRecordingWorkflowFrontEnd> {
protected:
    // The interpreter over everything the printer received, from the EEPROM it reads back.
    TPageCapture Parse() {
        // The capture starts from the EEPROM as it stands when Parse is called, after the pages
        // have printed, and not from its state before them.
        std::array<uint8_t, 256> eeprom{};
        // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would
        // never end.
        for (int a = 0; a < 256; ++a) {
            Eeprom::ReadByte(static_cast<uint8_t>(a), eeprom[static_cast<std::size_t>(a)]);
        }
        TPageCapture capture(eeprom);
        TJobInterpreter interpreter(capture);
        const std::vector<uint8_t> bytes = printer_.Printer().ReceivedData();
        interpreter.Feed(bytes.data(), bytes.size());
        interpreter.Finish();
        return capture;
    }

    // Declared before prints_, whose initializer takes it; the other three arguments come from the
    // base class and exist by then.
    TStubPageTexts texts_;
    TPrintWorkflows prints_{frontEnd_, modules_, clock_, texts_};
};

// Compares two independent records of the same values: the commands in the received stream and the
// bytes read back from the printer's EEPROM.
TEST_F(PrintRoundTripTest, PhotoQualityPageArrivesWholeAndBidValuesAreWrittenBack) {
    ASSERT_EQ(prints_.A4PhotoQualityPrint(), ResultOk);
    EXPECT_TRUE(frontEnd_.handled.empty());
    const TPageCapture printed = Parse();
    for (const auto& r : printed.refusals) {
        ADD_FAILURE() << RefusalKindName(r.kind) << ": " << r.reason;
    }
    ASSERT_EQ(printed.pages.size(), 1u);
    // The last Bi-D value sent for each of the eight Typ values is the one the printer stores.
    for (uint8_t address = 0x32; address <= 0x39; ++address) {
        // Lies outside the int8_t range, so an address for which no command was sent cannot match
        // the stored byte by chance.
        int last = -1000;
        for (const auto& c : printed.Commands(TFactoryCommandKind::SetBidValue)) {
            const int side = c.args[1] == 1 ? 0 : 1;
            // Each mode has two neighbouring addresses, black then colour. Mode 0x00 starts at
            // 0x32, modes 1 to 3 at 0x34, 0x36 and 0x38; mode 2 colour gives 0x34 + 2 * 1 + 1 =
            // 0x37. Later commands overwrite earlier ones, so the value left is the one sent after
            // the last candidate.
            const int base = c.args[0] == 0x00 ? 0x32 : 0x34 + 2 * (c.args[0] - 1);
            if (base + side == address) {
                last = static_cast<int8_t>(c.args[2]);
            }
        }
        uint8_t stored = 0;
        ASSERT_EQ(Eeprom::ReadByte(address, stored), ResultOk);
        EXPECT_EQ(last, static_cast<int8_t>(stored)) << int(address);
    }
}

// All seven pages go to the same printer and are parsed as one stream, so a page that leaves
// settings or unfinished data behind can spoil the one after it.
TEST_F(PrintRoundTripTest, EveryButtonPrintsItsPageThroughTheLink) {
    const std::vector<std::function<ResultCode()>> buttons = {
        [&] { return prints_.A4NormalPaperPrint(); },
        [&] { return prints_.HeadCheckPrint(); },
        [&] { return prints_.NozzleCheckPrint(); },
        [&] { return prints_.HeadAngularPrint(); },
        [&] {
            return prints_.BidPrint(false,
                                    TBidItems{TBidCatalogue::Vsd1Black, TBidCatalogue::Vsd1Color,
                                              TBidCatalogue::Vsd2Black, TBidCatalogue::Vsd2Color,
                                              TBidCatalogue::Vsd3Black, TBidCatalogue::Vsd3Color});
        },
        [&] { return prints_.PwSensorPrint(); },
        [&] { return prints_.TopMarginPrint(); },
    };
    for (const auto& press : buttons) {
        ASSERT_EQ(press(), ResultOk);
    }
    EXPECT_TRUE(frontEnd_.handled.empty());
    const TPageCapture printed = Parse();
    for (const auto& r : printed.refusals) {
        ADD_FAILURE() << RefusalKindName(r.kind) << ": " << r.reason;
    }
    // One ejected page per button. The head angular and top margin generators eject none
    // themselves, as JobFailureTest expects, so here the workflow around them has to do it; a
    // sheet left in would make the count too low.
    EXPECT_EQ(printed.pages.size(), buttons.size());
}

}  // namespace
