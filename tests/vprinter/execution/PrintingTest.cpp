// Printing through the input buffer: back-pressure, paper out, ink by the dot.

#include <string>

#include "tests/vprinter/execution/ExecutionFixture.h"
#include "vprinter/TPrintEngine.h"

namespace {

// Page data of exactly n bytes: text on the page.
TJobBytes Text(size_t n) {
    return TJobBytes().Text(std::string(n, 'x'));
}

TJobBytes PageStart() {
    return TJobBytes().Reset().Graphics().Text("page");
}

TEST_F(ExecutionTest, FullInputBufferSaysNotNowUntilThePrintingMakesRoom) {
    ASSERT_TRUE(Taken(Send(PageStart())));
    size_t taken = 0;
    while (Taken(Send(Text(1000)))) {
        ++taken;
        ASSERT_LE(taken, 100u);
    }
    EXPECT_EQ(taken, TPrintEngine::InputBufferBytes / 1000);
    EXPECT_EQ(printer.State(), TVirtualPrinter::StatePrinting);
    // Nothing of a refused block is kept.
    EXPECT_EQ(printer.ReceivedByteCount(), PageStart().Size() + taken * 1000);
    // A factory packet still goes through: the host sends those without a retry.
    ASSERT_TRUE(Taken(Send(TJobBytes().Factory(0x42, {0x57, 0x05}))));
    EXPECT_EQ(printer.Eeprom(0x57), 0x05);

    // Half a second of printing makes room for four more blocks.
    clock.Advance(500);
    size_t more = 0;
    while (Taken(Send(Text(1000)))) {
        ++more;
    }
    EXPECT_EQ(more, 4u);
    clock.Advance(Execution().PrintWorkLeftMs());
    EXPECT_EQ(printer.State(), TVirtualPrinter::StateReady);
    EXPECT_EQ(Execution().InputBufferFill(), 0u);
}

TEST_F(ExecutionTest, EjectedPageKeepsThePrinterPrintingWhileTheSheetLeaves) {
    ASSERT_TRUE(Taken(Send(PageStart().Eject())));
    EXPECT_EQ(Execution().PagesPrinted(), 1u);
    EXPECT_EQ(printer.State(), TVirtualPrinter::StatePrinting);
    clock.Advance(TPrintEngine::EjectMs + 10);
    EXPECT_EQ(printer.State(), TVirtualPrinter::StateReady);
    // A form feed with nothing on the page moves no sheet.
    ASSERT_TRUE(Taken(Send(TJobBytes().Reset().Eject())));
    EXPECT_EQ(Execution().PagesPrinted(), 1u);
}

TEST_F(ExecutionTest, PageWithoutPaperWaitsWholeForThePaperButton) {
    printer.SetPaperLoaded(false);
    EXPECT_EQ(printer.State(), TVirtualPrinter::StateReady);  // no page, no need for paper
    ASSERT_TRUE(Taken(Send(PageStart())));
    EXPECT_EQ(printer.State(), TVirtualPrinter::StateError);
    EXPECT_EQ(printer.ErrorCode(), 6);
    // The rest of the page is not taken until the paper is back...
    EXPECT_TRUE(NotNow(Send(Text(1000))));
    // ...but a page ended with a few bytes is kept, not lost.
    ASSERT_TRUE(Taken(Send(TJobBytes().Text(" end").Eject())));
    EXPECT_EQ(Execution().PagesPrinted(), 0u);
    EXPECT_EQ(Execution().PagesWaitingForPaper(), 1u);

    printer.SetPaperLoaded(true);
    EXPECT_NE(printer.State(), TVirtualPrinter::StateError);
    ASSERT_EQ(Execution().PagesPrinted(), 1u);
    const auto pages = Execution().Pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].page.FindLabel("page end"), nullptr);
}

TEST_F(ExecutionTest, NothingIsPrintedWhileThePrinterWaitsForPaper) {
    ASSERT_TRUE(Taken(Send(PageStart())));
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(Taken(Send(Text(1000))));
    }
    const size_t fill = Execution().InputBufferFill();
    printer.SetPaperLoaded(false);
    clock.Advance(60000);
    EXPECT_EQ(printer.ErrorCode(), 6);
    printer.SetPaperLoaded(true);
    EXPECT_EQ(Execution().InputBufferFill(), fill);
    EXPECT_EQ(printer.State(), TVirtualPrinter::StatePrinting);
    clock.Advance(Execution().PrintWorkLeftMs());
    EXPECT_EQ(printer.State(), TVirtualPrinter::StateReady);
}

TEST_F(ExecutionTest, PaperTakenOutMidPageStopsTheJobThere) {
    ASSERT_TRUE(Taken(Send(PageStart())));
    printer.SetPaperLoaded(false);
    EXPECT_EQ(printer.ErrorCode(), 6);
    EXPECT_TRUE(NotNow(Send(Text(1000))));
    // A reset (or switching off) ends the page; the note says it was dropped.
    ASSERT_TRUE(Taken(Send(TJobBytes().Eject())));
    ASSERT_TRUE(Taken(Link(TMsgType::Reset, {})));
    EXPECT_EQ(Execution().PagesWaitingForPaper(), 0u);
    EXPECT_EQ(Execution().Notes().back(), "1 page(s) waiting for paper were dropped by the reset");
}

// One block of the given colour with every dot inked: 90 lines of 2778 bytes, 1000080 dots.
TJobBytes SolidBlock(uint8_t color) {
    return TJobBytes().Raster(color, 2778, 90).Z(2778 * 90, 0xFF);
}

TEST_F(ExecutionTest, PrintingUsesInkByTheDotAndAnEmptyColourIsInkOut) {
    ASSERT_TRUE(Taken(Send(TJobBytes().Reset().Graphics())));
    const TJobBytes block = SolidBlock(0x02);  // cyan
    std::vector<uint8_t> bytes = block.Bytes();
    const TInkLevels before = printer.InkLevels();
    for (size_t at = 0; at < bytes.size(); at += 1000) {
        const std::vector<uint8_t> chunk(bytes.begin() + at,
                                         bytes.begin() + std::min(bytes.size(), at + 1000));
        ASSERT_TRUE(Taken(Link(TMsgType::Data, chunk)));
    }
    EXPECT_EQ(printer.InkLevels()[1], before[1] - 1);
    EXPECT_EQ(printer.InkLevels()[0], before[0]);

    TInkLevels inks = printer.InkLevels();
    inks[5] = 0;  // yellow
    printer.SetInkLevels(inks);
    ASSERT_TRUE(Taken(Send(TJobBytes().Raster(0x04, 1, 1).R(1, 0x40))));
    EXPECT_EQ(printer.ErrorCode(), 5);
    EXPECT_EQ(printer.InkLevels()[5], 0);
}

}  // namespace
