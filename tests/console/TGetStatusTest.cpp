/*
 * Runs the frame's Get Status action against an in-process virtual printer and checks the result
 * code, the text and colour shown, and how many items stay usable. The fixture attaches the
 * printer to a port and connects; each test then puts the printer in a state, clicks, and reads
 * the outcome from the recording view. Printer and frame share one manual clock, so activities of
 * many seconds end when the test advances it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue/TModelCatalogue.h"
#include "console/TAdjustFrame.h"
#include "console/TConnectSequence.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "platform/wire/TWireProtocol.h"
#include "tests/console/TRecordingAdjustView.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TInProcessPrinter.h"

namespace {

constexpr uint16_t Port = 1025;

// Get Status of the main window against a virtual T500, connected the way the boot window
// connects.
class GetStatusTest : public testing::Test {
protected:
    // The printer has to be attached before the connect at the end can reach it. That connect is
    // an ASSERT because a fatal failure in SetUp keeps the test body from running without a link.
    void SetUp() override {
        printer = std::make_unique<TInProcessPrinter>(TPrinterModel::T500, clock);
        printer->AttachAsPort(Port);
        // The timeouts are set through a free function and not on the fixture, so TearDown has to
        // set them again for whatever runs next in the process.
        PortSetTimeouts(300, 300);
        clock.Advance(10000);  // past any power-on busy time
        frame.SetBootChoice([] { return TModelCatalogue::FindKey("t500")->index; },
                            [] { return Port; });
        ASSERT_EQ(TConnectSequence::Run(0, Port).result, ResultOk);
    }
    // Closes the port while the printer behind it still exists, and only then destroys the
    // printer.
    void TearDown() override {
        PortClose();
        printer.reset();
        PortSetTimeouts(0, 0);
    }
    TVirtualPrinter& Printer() { return printer->Printer(); }
    // Asks the view about each index of each catalogue list. The view counts an item nobody has
    // touched as usable, so 21 (9 + 5 + 5 + 2 items) means that nothing is disabled, not that the
    // frame enabled anything.
    int UsableCount() const {
        int usable = 0;
        for (int list = 0; list < ItemListCount; ++list) {
            const auto id = static_cast<TItemList>(list);
            for (size_t i = 0; i < TItemCatalogue::List(id).items.size(); ++i) {
                usable += view.ItemUsable(id, static_cast<int>(i)) ? 1 : 0;
            }
        }
        return usable;
    }

    // Members are built in this order and destroyed in reverse: home stands before the rest is
    // constructed, and frame, which is handed view and clock, goes before both.
    TScopedXdgHome home;
    TManualClock clock;
    std::unique_ptr<TInProcessPrinter> printer;
    TRecordingAdjustView view;
    TAdjustFrame frame{view, clock};
};

// The six levels all differ, so a mix-up of colours changes the text. The third level sent, 90, is
// light cyan and belongs on the second ink line, while the fourth, 60, is magenta and comes third
// on the first.
TEST_F(GetStatusTest, ReadyPrinterShowsTheFourInkLines) {
    // Reply order: black, cyan, light cyan, magenta, light magenta, yellow.
    Printer().SetInkLevels({80, 75, 90, 60, 85, 55});
    EXPECT_EQ(frame.GetStatusBtnClick(), ResultOk);
    EXPECT_EQ(view.statusText,
              "Printer is ready.\n"
              "Ink remaining amount;\n"
              " Black:80%, Cyan:75%, Magenta:60%, Yellow:55%\n"
              " Light Cyan:90%, Light Magenta:85%");
    EXPECT_EQ(view.colour, TStatusColour::Black);
    EXPECT_EQ(UsableCount(), 21);
}

TEST_F(GetStatusTest, BusyPrintingAndCleaningAreReportedAsInformation) {
    const std::vector<std::pair<uint8_t, std::string>> cases = {
        {PrinterStateBusy, "Printer is busy."},
        {PrinterStatePrinting, "Printer is printing."},
        {PrinterStateCleaning, "Printer is cleaning."},
    };
    for (const auto& [state, text] : cases) {
        SCOPED_TRACE(text);
        // Starts each round from the no-link availability, so that the 21 below must come from
        // this click and not from the round before.
        frame.SetItemAvailability(ItemsNoLink);
        Printer().StartActivity(state, 60000);
        EXPECT_EQ(frame.GetStatusBtnClick(), ResultOk);
        EXPECT_EQ(view.statusText, text);
        EXPECT_EQ(view.colour, TStatusColour::Black);
        EXPECT_EQ(UsableCount(), 21);
        // Steps past the 60000 ms activity, so the next case starts on an idle printer.
        clock.Advance(61000);
    }
}

TEST_F(GetStatusTest, EachErrorCodeWithItsHint) {
    const std::string hint = "\nClear the error and click the [Get Status] button.";
    const std::vector<std::pair<uint8_t, std::string>> cases = {
        {0, "Fatal error."},
        {1, "Communication error."},
        {2, "The CD/DVD Guide is open."},
        {4, "Paper jam error." + hint},
        {5, "Ink out error." + hint},
        {6, "Paper out error." + hint},
        {16, "Maintenance error."},
        {18, "Double feed error." + hint},
        {41, "The CD/DVD tray is not set correctly."},
        {3, ""},  // a code without a message writes nothing
    };
    for (const auto& [code, text] : cases) {
        // The cast makes the trace print a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(static_cast<int>(code));
        // Code 3 expects an empty text, so the message of code 41 before it must not be left
        // standing.
        view.statusText.clear();
        Printer().RaiseError(code);
        EXPECT_EQ(frame.GetStatusBtnClick(), ResultPrinterError);
        EXPECT_EQ(view.statusText, text);
        if (!text.empty()) {
            EXPECT_EQ(view.colour, TStatusColour::Red);
        }
        // With an error raised four items stay usable, also for code 3, which shows no message.
        EXPECT_EQ(UsableCount(), 4);
        Printer().ClearError();
    }
}

// Shares the result code and the red colour with the raised errors, but leaves all 21 items usable
// instead of four.
TEST_F(GetStatusTest, BeforeInitialInkChargeIsAnErrorInRed) {
    Printer().SetBeforeInitialCharge(true);
    EXPECT_EQ(frame.GetStatusBtnClick(), ResultPrinterError);
    EXPECT_EQ(view.statusText, "Printer is before initial ink charge.");
    EXPECT_EQ(view.colour, TStatusColour::Red);
    EXPECT_EQ(UsableCount(), 21);
}

TEST_F(GetStatusTest, FailingStatusQueryLeavesNothingUsable) {
    // Set up to hit a single status query: the first click fails, and the second gets through
    // without any further step.
    Printer().FailNext(static_cast<uint8_t>(TMsgType::Status), 1, 0x2000, 0x33);
    EXPECT_EQ(frame.GetStatusBtnClick(), ResultLinkError);
    EXPECT_EQ(view.statusText,
              "Communication error occurred.\nRestart the printer and click the [Get Status] "
              "button.");
    EXPECT_EQ(UsableCount(), 0);
    // Get Status is the way back once the printer answers again.
    EXPECT_EQ(frame.GetStatusBtnClick(), ResultOk);
    EXPECT_EQ(UsableCount(), 21);
}

TEST_F(GetStatusTest, AnotherPrinterModelFailsHereThoughTheBootWindowTakesIt) {
    Printer().SetModelName("Other Printer X1");
    // The same model name passes the boot connect and fails Get Status, so a successful connect
    // says nothing about the model.
    EXPECT_EQ(TConnectSequence::Run(0, Port).result, ResultOk);
    EXPECT_EQ(frame.GetStatusBtnClick(), ResultDeviceError);
    EXPECT_EQ(view.statusText,
              "Communication error occurred.\nCheck the I/F cable connection and power of "
              "printer.");
}

TEST_F(GetStatusTest, PrinterSwitchedOffIsACommunicationFailure) {
    Printer().SetPower(false);
    const ResultCode r = frame.GetStatusBtnClick();
    EXPECT_NE(r, ResultOk);
    EXPECT_EQ(view.statusText,
              "Communication error occurred.\nCheck the I/F cable connection and power of "
              "printer.");
    const TConnectSequence::TOutcome boot = TConnectSequence::Run(1, Port);
    EXPECT_NE(boot.result, ResultOk);
    // The connect was asked with 1 and reports 2, so the index in the outcome is not simply the
    // argument handed back.
    EXPECT_EQ(boot.modelIndex, 2);
    EXPECT_EQ(boot.errorText, TConnectSequence::NoPrinterText);
}

// The 3000 ms of cleaning are slept on the manual clock. The cleaning message shows only during
// the wait and is then replaced, so it is looked up in the log. The window is still disabled on
// return, which leaves enabling it to a later step.
TEST_F(GetStatusTest, BusyWaitOfAWorkflowKeepsTheWindowDisabledUntilReady) {
    Printer().StartActivity(PrinterStateCleaning, 3000);
    EXPECT_EQ(frame.ShowStatus(StatusBusyAfterWait, "Writing now..."), ResultOk);
    EXPECT_EQ(view.statusText, "Writing now...");
    EXPECT_FALSE(view.windowEnabled);
    EXPECT_NE(std::find(view.log.begin(), view.log.end(), "text:Printer is cleaning."),
              view.log.end());
    EXPECT_GE(clock.TotalSleptMs(), 3000);
}

}  // namespace
