// Head cleaning and ink charge on the printer's clock: state, ink, the waste ink pad counter
// and the errors they lead to.

#include "tests/vprinter/execution/ExecutionFixture.h"
#include "vprinter/TWasteInkCounter.h"

namespace {

TJobBytes Sequence(uint8_t sequence) {
    return TJobBytes().Factory(0x84, {sequence});
}

TEST_F(ExecutionTest, SequencesCleanForTheirTimeUseInkAndFillThePad) {
    struct TCase {
        uint8_t sequence;
        int64_t ms;
        int16_t ink;
        uint16_t points;
    } cases[] = {{2, 41000, 7, TWasteInkCounter::CleaningPoints},
                 {7, 70000, 15, TWasteInkCounter::InkChargePoints}};
    for (const TCase& c : cases) {
        printer.FactoryReset();
        printer.SetBeforeInitialCharge(c.sequence == 7);
        const TInkLevels before = printer.InkLevels();
        const uint16_t counter = WasteCounter();
        ASSERT_TRUE(Taken(Send(Sequence(c.sequence))));
        EXPECT_EQ(printer.State(), TVirtualPrinter::StateCleaning);
        clock.Advance(c.ms - 1);
        EXPECT_EQ(printer.State(), TVirtualPrinter::StateCleaning);
        clock.Advance(1);
        // The ink charge is what a printer waiting for its first charge needs.
        EXPECT_EQ(printer.State(), TVirtualPrinter::StateReady) << int(c.sequence);
        const TInkLevels after = printer.InkLevels();
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i], before[i] - c.ink) << "ink " << i;
        }
        EXPECT_EQ(WasteCounter(), counter + c.points);
    }
    EXPECT_EQ(Execution().Cleanings(), 1u);
    EXPECT_EQ(Execution().InkCharges(), 1u);
}

TEST_F(ExecutionTest, PadFilledByACleaningStopsThePrinterUntilItsCounterIsReset) {
    const int32_t limit = TWasteInkCounter::Limit(printer.EepromImage());
    SetWasteCounter(static_cast<uint16_t>(limit - 100));
    ASSERT_TRUE(Taken(Send(Sequence(2))));
    // The cleaning itself runs to its end; then the maintenance error.
    clock.Advance(TPrinterExecution::CleaningMs - 1);
    EXPECT_EQ(printer.State(), TVirtualPrinter::StateCleaning);
    clock.Advance(1);
    EXPECT_EQ(printer.State(), TVirtualPrinter::StateError);
    EXPECT_EQ(printer.ErrorCode(), 16);

    // With the pad full, no sequence starts and no ink is used.
    const TInkLevels inks = printer.InkLevels();
    ASSERT_TRUE(Taken(Send(Sequence(7))));
    EXPECT_EQ(printer.InkLevels(), inks);
    EXPECT_EQ(printer.ErrorCode(), 16);

    // The counter reset of the waste ink pad panel: low byte, then high byte.
    ASSERT_TRUE(Taken(Link(TMsgType::EepromWrite, {0x0D, 0x00, 0x7C, 0x9A})));
    EXPECT_EQ(printer.State(), TVirtualPrinter::StateError);  // still above the limit
    ASSERT_TRUE(Taken(Link(TMsgType::EepromWrite, {0x0C, 0x00, 0x7C, 0x9A})));
    EXPECT_EQ(printer.State(), TVirtualPrinter::StateReady);
    ASSERT_TRUE(Taken(Send(Sequence(2))));
    EXPECT_EQ(printer.State(), TVirtualPrinter::StateCleaning);
}

TEST_F(ExecutionTest, FullPadRefusesTheSequenceAtOnce) {
    SetWasteCounter(static_cast<uint16_t>(TWasteInkCounter::Limit(printer.EepromImage())));
    const TInkLevels inks = printer.InkLevels();
    ASSERT_TRUE(Taken(Send(Sequence(2))));
    EXPECT_EQ(printer.State(), TVirtualPrinter::StateError);
    EXPECT_EQ(printer.ErrorCode(), 16);
    EXPECT_EQ(printer.InkLevels(), inks);
    EXPECT_EQ(Execution().Cleanings(), 0u);
}

TEST_F(ExecutionTest, CleaningEmptiesNoInkBelowZeroAndADryColourIsInkOut) {
    printer.SetInkLevels({5, 50, 50, 50, 50, 50});
    ASSERT_TRUE(Taken(Send(Sequence(2))));
    EXPECT_EQ(printer.InkLevels(), (TInkLevels{0, 43, 43, 43, 43, 43}));
    EXPECT_EQ(printer.State(), TVirtualPrinter::StateCleaning);
    clock.Advance(TPrinterExecution::CleaningMs);
    EXPECT_EQ(printer.State(), TVirtualPrinter::StateError);
    EXPECT_EQ(printer.ErrorCode(), 5);
}

TEST_F(ExecutionTest, NoSequenceStartsInAnErrorState) {
    printer.RaiseError(4);
    const uint16_t counter = WasteCounter();
    ASSERT_TRUE(Taken(Send(Sequence(2))));
    printer.ClearError();
    EXPECT_EQ(printer.State(), TVirtualPrinter::StateReady);
    EXPECT_EQ(WasteCounter(), counter);
}

}  // namespace
