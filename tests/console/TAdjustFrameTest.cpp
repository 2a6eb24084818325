/*
 * Tests TAdjustFrame, the logic behind the adjustment window, without a real window or printer.
 * The frame writes to a recording view and reaches the printer through TFakeLink, so a test seeds
 * the view, scripts link results, calls a handler and then compares view state and recorded calls.
 * The cases run from status messages through error reporting, item lists, showing and closing to
 * Get Status and the guard around handlers. Tests that loop over cases must put the view and the
 * link back themselves, because the fixture is built once per test and not once per row.
 */
#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/TItemCatalogue.h"
#include "catalogue/TModelCatalogue.h"
#include "console/TAdjustFrame.h"
#include "platform/time/TManualClock.h"
#include "tests/commands/fake/TFakeLink.h"
#include "tests/console/TRecordingAdjustView.h"
#include "workflows/TErrorKindSource.h"

namespace {

// Answers whatever kind the test last stored, so one registered stub can serve a whole table of
// cases.
class TStubErrorKind : public TErrorKindSource {
public:
    int16_t GetErrorKind() const override { return kind; }
    int16_t kind = 0;
};

// The frame against the recording link double: a ready printer unless a test scripts
// otherwise, model T500 on port code 1025.
class AdjustFrameTest : public testing::Test {
protected:
    // Also called by tests between table rows to empty the link's record and scripts. It leaves
    // the view alone, so those tests clear the view fields they check.
    void SetUp() override {
        fake.Reset();
        // Has to follow Reset, which detaches the clock.
        fake.SetClock(&clock);
        // The lambda reads model when the frame asks for it, so a test can still change the model
        // after SetUp and before FormShow.
        frame.SetBootChoice([this] { return model; }, [] { return uint16_t{1025}; });
    }
    // The state a workflow leaves behind in the middle of its busy stretch.
    void MakeBusy() {
        // Each value is the opposite of what recovery must leave behind, so a handler that forgets
        // one of them fails its test. Only the view is changed; the frame is not told of a running
        // handler.
        view.windowEnabled = false;
        view.busyCursor = true;
        view.colour = TStatusColour::Blue;
        view.timerRunning = false;
        for (const char* name :
             {"AdjustmentTab", "MainteRdoGrp", "AdjustQuitBtn", "GetStatusBtn"}) {
            view.controlEnabled[name] = false;
        }
    }
    size_t Count(TFakeOp op) const { return fake.CallsOf(op).size(); }
    // Collects captions rather than indexes, so expectations read as names and do not depend on
    // the order of the lists.
    std::set<std::string> UsableItems() const {
        std::set<std::string> usable;
        for (int list = 0; list < ItemListCount; ++list) {
            const auto& info = TItemCatalogue::List(static_cast<TItemList>(list));
            for (size_t i = 0; i < info.items.size(); ++i) {
                if (view.ItemUsable(static_cast<TItemList>(list), static_cast<int>(i))) {
                    usable.insert(info.items[i].caption);
                }
            }
        }
        return usable;
    }

    // One object serves the whole process, so calls from an earlier test would still be there
    // without the Reset in SetUp.
    TFakeLink& fake = TFakeLink::Instance();
    TManualClock clock;
    TRecordingAdjustView view;
    // Takes the view and the clock, which therefore have to be declared above it.
    TAdjustFrame frame{view, clock};
    uint8_t model = TModelCatalogue::FindKey("t500")->index;
};

// ---- ShowStatus --------------------------------------------------------------------------

struct TModeCase {
    // One message mode, the state it starts from and the view it must leave behind. The message is
    // "new" over an existing "old", so replacing, appending and starting a new line give three
    // different texts.
    int mode;
    bool fromBusy;  // start in the middle of a busy stretch rather than idle
    std::string text;
    TStatusColour colour;
    bool cursorBusy;
    bool windowEnabled;
    bool timerRunning;
};

TEST_F(AdjustFrameTest, EachModeSetsTextColourCursorWindowAndTimer) {
    // The last row is a mode the frame does not know: text, colour, cursor, window and timer stay
    // as MakeBusy set them, yet the call still repaints and returns ResultOk.
    const std::vector<TModeCase> cases = {
        {StatusInfo, true, "new", TStatusColour::Black, true, false, false},
        {StatusError, true, "new", TStatusColour::Red, false, true, false},
        {StatusAppend, true, "oldnew", TStatusColour::Blue, true, false, false},
        {StatusNewLine, true, "old\nnew", TStatusColour::Blue, true, false, false},
        {StatusDone, true, "new", TStatusColour::Black, false, false, true},
        // A busy message stops a done message's timer that is still pending.
        {StatusBusy, false, "new", TStatusColour::Blue, true, false, false},
        {7, true, "old", TStatusColour::Blue, true, false, false},
    };
    for (const TModeCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        if (c.fromBusy) {
            MakeBusy();
        } else {
            // Starts with red and a running timer, so the switch to blue and the stopped timer are
            // real changes and not leftovers.
            view.windowEnabled = true;
            view.busyCursor = false;
            view.colour = TStatusColour::Red;
            view.timerRunning = true;
        }
        view.statusText = "old";
        // The view's counter runs on over all rows, so each row compares with its value just
        // before the call.
        const int repaints = view.repaints;
        EXPECT_EQ(frame.ShowStatus(c.mode, "new"), ResultOk);
        EXPECT_EQ(view.statusText, c.text);
        EXPECT_EQ(view.colour, c.colour);
        EXPECT_EQ(view.busyCursor, c.cursorBusy);
        EXPECT_EQ(view.windowEnabled, c.windowEnabled);
        EXPECT_EQ(view.timerRunning, c.timerRunning);
        EXPECT_EQ(view.repaints, repaints + 1);
    }
}

TEST_F(AdjustFrameTest, DoneMessageReenablesTheWindowOnTheTimersTick) {
    frame.ShowStatus(StatusBusy, "Writing now...");
    frame.ShowStatus(StatusDone, "Done.");
    // A done message alone does not free the window: it restores the cursor and starts the timer,
    // and the tick then enables the window and stops the timer.
    EXPECT_FALSE(view.windowEnabled);
    frame.DisableTimerTimer();
    EXPECT_TRUE(view.windowEnabled);
    EXPECT_FALSE(view.timerRunning);
}

TEST_F(AdjustFrameTest, ModesTwoAndThreeWaitForAReadyPrinterFirst) {
    // The busy reply is queued for a single inquiry, after which the standing ready reply answers.
    // That makes two inquiries: one that finds the printer busy and one that ends the wait.
    fake.QueueStatus(TFakeLink::StatusBytes(PrinterStateBusy));
    EXPECT_EQ(frame.ShowStatus(StatusBusyAfterWait, "Writing now..."), ResultOk);
    // The wait named the busy printer and held the window disabled before the busy text.
    const std::vector<std::string> expected = {
        "cursor:busy", "window:off", "text:Printer is busy.", "line:Please wait..",
        "cursor:busy", "window:off", "text:Writing now..."};
    // Comparing the whole log proves the order, which the final view state could not show. The
    // cursor and window entries come twice because the wait and the busy message each set them.
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(Count(TFakeOp::InquireStatus), 2u);
    EXPECT_EQ(view.colour, TStatusColour::Blue);

    view.log.clear();
    EXPECT_EQ(frame.ShowStatus(StatusDoneAfterWait, "Completed."), ResultOk);
    EXPECT_EQ(view.statusText, "Completed.");
    EXPECT_TRUE(view.timerRunning);
    // The link's record was not cleared with the log, so this counts the two earlier inquiries
    // plus one for a printer that is ready at once.
    EXPECT_EQ(Count(TFakeOp::InquireStatus), 3u);
}

TEST_F(AdjustFrameTest, FailingWaitOfModeThreeReturnsItsCodeUnreported) {
    MakeBusy();
    view.statusText = "old";
    // The first inquiry of the wait fails, so the new text must not be written and the old one has
    // to survive.
    fake.Script(TFakeOp::InquireStatus, {0x2000});
    EXPECT_EQ(frame.ShowStatus(StatusBusyAfterWait, "Writing now..."), ResultLinkError);
    EXPECT_EQ(view.statusText, "old");
    EXPECT_TRUE(view.itemEnabled.empty());
    EXPECT_FALSE(view.windowEnabled);
    // HandleResultCode asks for the link error code when it gets ResultLinkError, so no such query
    // shows that the failure was handed back without being reported.
    EXPECT_TRUE(fake.CallsOf(TFakeOp::GetLinkErrorCode).empty());
}

TEST_F(AdjustFrameTest, FailingWaitOfModeTwoIsReportedAndReturned) {
    MakeBusy();
    // Set as the standing reply and not queued, so the paper-out state holds however often the
    // wait asks.
    fake.SetStatus(TFakeLink::StatusBytes(PrinterStateError, PrinterErrorPaperOut));
    EXPECT_EQ(frame.ShowStatus(StatusDoneAfterWait, "Completed."), ResultPrinterError);
    EXPECT_EQ(view.statusText,
              "Paper out error.\nClear the error and click the [Get Status] button.");
    EXPECT_EQ(view.colour, TStatusColour::Red);
    EXPECT_TRUE(view.windowEnabled);
    EXPECT_FALSE(view.busyCursor);
    // The printer-error level is in force: print items are off, while the maintenance item at
    // index 3 stays usable.
    EXPECT_FALSE(view.ItemUsable(ListCheckPattern, 0));
    EXPECT_TRUE(view.ItemUsable(ListMaintenance, 3));
    // The paper prompt belongs to the prints, not to the done message.
    EXPECT_TRUE(view.boxes.empty());
}

// ---- HandleResultCode --------------------------------------------------------------------

struct TCodeCase {
    // One result code with the message and item level it must produce. ioError matters to
    // ResultPortError alone, and an empty level means that item availability must not be touched.
    ResultCode code;
    int16_t ioError;
    std::string text;
    std::optional<int> level;  // the availability left behind, if the code sets one
};

TEST_F(AdjustFrameTest, ResultCodeTable) {
    // This line is not part of the messages themselves: setting ItemsNoLink adds it, which is why
    // the rows with that level end with it.
    const std::string restart = "\nRestart the printer and click the [Get Status] button.";
    const std::string comm = "Communication error occurred.";
    // The port error rows probe both sides of two ranges. I/O codes -105 to -103 and -82 to -81
    // give the shorter text, while their neighbours -106, -102, -83 and -80, and also 0, give the
    // general one. The last row is an unknown code, which leaves the text alone but still has to
    // free the window.
    const std::vector<TCodeCase> cases = {
        {ResultPortError, -105, "Communication error." + restart, ItemsNoLink},
        {ResultPortError, -104, "Communication error." + restart, ItemsNoLink},
        {ResultPortError, -103, "Communication error." + restart, ItemsNoLink},
        {ResultPortError, -82, "Communication error." + restart, ItemsNoLink},
        {ResultPortError, -81, "Communication error." + restart, ItemsNoLink},
        {ResultPortError, -102, comm + restart, ItemsNoLink},
        {ResultPortError, -83, comm + restart, ItemsNoLink},
        {ResultPortError, -80, comm + restart, ItemsNoLink},
        {ResultPortError, -106, comm + restart, ItemsNoLink},
        {ResultPortError, 0, comm + restart, ItemsNoLink},
        {ResultDeviceError, 0, comm + restart, ItemsNoLink},
        {ResultNoConnection, 0,
         comm + "\nCheck the I/F cable connection and power of printer." + restart, ItemsNoLink},
        {ResultLinkError, 0, comm + restart, ItemsNoLink},
        {ResultFileOpenError, 0, "Cannot file open.", std::nullopt},
        {ResultCommunicationError, 0, comm + restart, ItemsNoLink},
        {ResultPrinterError, 0,
         "Paper jam error.\nClear the error and click the [Get Status] button.", ItemsPrinterError},
        {ResultBadRequest, 0,
         "Print job error.\nThe program built a command the printer cannot take; nothing was sent.",
         std::nullopt},
        {ResultNoLibraries, 0, "Cannot found the DLL files.", std::nullopt},
        {ResultNoMemory, 0, "Quit one or more programs, and then try again.", std::nullopt},
        {0x1234, 0, "old", std::nullopt},
    };
    for (const TCodeCase& c : cases) {
        SCOPED_TRACE(c.code);
        // Empties the link's record, so the query counts at the end of the loop belong to this row
        // alone.
        SetUp();
        view.itemEnabled.clear();
        view.statusText = "old";
        MakeBusy();
        fake.ioError = c.ioError;
        // The printer error message is built from the status the modules already hold. The link
        // double would answer with a ready printer, so the jam can come from nowhere else.
        frame.Modules().status.bytes[0] = PrinterStateError;
        frame.Modules().status.bytes[1] = 4;  // paper jam

        frame.HandleResultCode(c.code);

        EXPECT_EQ(view.statusText, c.text);
        EXPECT_TRUE(view.windowEnabled);
        EXPECT_FALSE(view.busyCursor);
        for (const char* name :
             {"AdjustmentTab", "MainteRdoGrp", "AdjustQuitBtn", "GetStatusBtn"}) {
            EXPECT_TRUE(view.controlEnabled[name]) << name;
        }
        // The unknown code writes no message, so there is no colour to expect for it.
        if (c.text != "old") {
            EXPECT_EQ(view.colour, TStatusColour::Red);
        }
        if (!c.level) {
            EXPECT_TRUE(view.itemEnabled.empty());
        } else if (*c.level == ItemsNoLink) {
            EXPECT_TRUE(UsableItems().empty());
        } else {
            // Four items are what the printer-error level leaves usable; the availability test
            // below names them.
            EXPECT_EQ(UsableItems().size(), 4u);
        }
        // The detail code behind a failure is fetched once, and just for the result code it
        // belongs to.
        EXPECT_EQ(Count(TFakeOp::PortGetIoErrorCode), c.code == ResultPortError ? 1u : 0u);
        EXPECT_EQ(Count(TFakeOp::GetLinkErrorCode), c.code == ResultLinkError ? 1u : 0u);
    }
}

TEST_F(AdjustFrameTest, NoMemoryWritesBothErrorsInTurn) {
    // The second message replaces the first at once, so the final text would show one of them. The
    // log keeps both, in order.
    frame.HandleResultCode(ResultNoMemory);
    const std::vector<std::string> expected = {
        "text:There is not enough free memory to run this program.",
        "text:Quit one or more programs, and then try again."};
    std::vector<std::string> texts;
    for (const std::string& entry : view.log) {
        // With position 0, rfind can match at the start of the entry only, which makes this a test
        // for a prefix.
        if (entry.rfind("text:", 0) == 0) {
            texts.push_back(entry);
        }
    }
    EXPECT_EQ(texts, expected);
}

// The code picks the message table and the kind picks the row in it. Since one row expects an
// empty text to be written, a separate mark is needed for nothing being written.
struct TKindCase {
    ResultCode code;
    int16_t kind;
    std::string focus;  // empty: the focus is not moved
    std::string text;   // "-": nothing written
};

TEST_F(AdjustFrameTest, ErrorKindTables) {
    // Kinds without a message are probed too, such as 18 and 22 among the head ID rows. In the Bid
    // rows a colour kind is its black counterpart plus 5: 2 is VSD2 Black and 7 is VSD2 Color,
    // while 4 and 9 have no message.
    const std::vector<TKindCase> cases = {
        {ResultHeadIdInput, 1, "",
         "The read head ID is invalid.\nRestart the printer and try again."},
        {ResultHeadIdInput, 16, "", "The number of digit is wrong."},
        {ResultHeadIdInput, 17, "", "First and second digit are wrong."},
        {ResultHeadIdInput, 19, "", "Third and fourth digit are wrong."},
        {ResultHeadIdInput, 21, "", "Fifth and sixth digit are wrong."},
        {ResultHeadIdInput, 23, "", "Seventh digit is wrong."},
        {ResultHeadIdInput, 24, "", "Eighth digit is wrong."},
        {ResultHeadIdInput, 25, "", "Ninth digit is wrong."},
        {ResultHeadIdInput, 26, "", "Tenth digit is wrong."},
        {ResultHeadIdInput, 27, "", "11th digit is wrong."},
        {ResultHeadIdInput, 28, "", "12th digit is wrong."},
        {ResultHeadIdInput, 29, "", "13th digit is wrong."},
        {ResultHeadIdInput, 30, "", "14th digit is wrong."},
        {ResultHeadIdInput, 41, "", "Check ID is wrong."},
        {ResultHeadIdInput, 18, "", "-"},
        {ResultHeadIdInput, 22, "", "-"},
        {ResultHeadIdInput, 31, "", "-"},
        {ResultUsbIdInput, 1, "", "The number of digit is wrong."},
        {ResultUsbIdInput, 2, "", "Parameter is only number & alphabet."},
        {ResultUsbIdInput, 16, "", "The USB ID is wrong."},
        {ResultUsbIdInput, 3, "", ""},  // any other kind: an empty error text
        {ResultBidInput, 1, "BidVSD1BkInputEdit", "VSD1 Black value is wrong."},
        {ResultBidInput, 2, "BidVSD2BkInputEdit", "VSD2 Black value is wrong."},
        {ResultBidInput, 3, "BidVSD3BkInputEdit", "VSD3 Black value is wrong."},
        {ResultBidInput, 5, "BidECOBkInputEdit", "ECO Black value is wrong."},
        {ResultBidInput, 6, "BidVSD1CLInputEdit", "VSD1 Color value is wrong."},
        {ResultBidInput, 7, "BidVSD2CLInputEdit", "VSD2 Color value is wrong."},
        {ResultBidInput, 8, "BidVSD3CLInputEdit", "VSD3 Color value is wrong."},
        {ResultBidInput, 10, "BidECOCLInputEdit", "ECO Color value is wrong."},
        {ResultBidInput, 4, "", "-"},
        {ResultBidInput, 9, "", "-"},
        {ResultHeadAngularInput, 1, "HeadAngularInputEdit", "Head angular value is wrong."},
        {ResultHeadAngularInput, 2, "", "-"},
        {ResultHeatProtectInput, 1, "", "Ave_Ti value out of range."},
        {ResultPwSensorInput, 1, "PWSensorHMXUEdit", "A range of input value is -8 to 19."},
        {ResultPwSensorInput, 2, "PWSensorHMXDEdit", "A range of input value is -8 to 19."},
        {ResultPwSensorInput, 3, "PWSensorHMYUEdit", "A range of input value is -10 to 10."},
        {ResultPwSensorInput, 4, "PWSensorHMYDEdit", "A range of input value is -10 to 10."},
        {ResultEepromCopy, 2, "", "Cannot create file."},
        {ResultEepromCopy, 3, "", "Cannot read data from file."},
        {ResultEepromCopy, 1, "", "-"},
    };
    TStubErrorKind source;
    for (const TKindCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.kind));
        frame.RegisterErrorKindSource(c.code, &source);
        // Set after registering, since the frame asks for the kind when it handles the code and
        // not when the source is registered.
        source.kind = c.kind;
        view.statusText = "-";
        view.colour = TStatusColour::Black;
        // Emptied in each row, so an empty focus afterwards means that the frame did not move it.
        view.focus.clear();
        MakeBusy();
        frame.HandleResultCode(c.code);
        EXPECT_EQ(view.statusText, c.text);
        // Blue is what MakeBusy left, so it proves that no error message was shown.
        EXPECT_EQ(view.colour, c.text == "-" ? TStatusColour::Blue : TStatusColour::Red);
        EXPECT_EQ(view.focus, c.focus);
        // The window must come back even for a kind that has no message, or the user would be
        // locked out.
        EXPECT_TRUE(view.windowEnabled);
        // Wrong input says nothing about the printer, so the items keep their availability.
        EXPECT_TRUE(view.itemEnabled.empty());
        // Leaves the frame without a pointer to the local source once the test is over.
        frame.RegisterErrorKindSource(c.code, nullptr);
    }
}

TEST_F(AdjustFrameTest, EachCodeReadsTheErrorKindOfItsOwnModule) {
    TStubErrorKind bid;
    TStubErrorKind pw;
    // Both sources answer 7, which has a message in the Bid table and none in the PW sensor table.
    // The result therefore depends on the code leading to its own table as well as its own source.
    bid.kind = 7;
    pw.kind = 7;  // no PW sensor message has kind 7
    frame.RegisterErrorKindSource(ResultBidInput, &bid);
    frame.RegisterErrorKindSource(ResultPwSensorInput, &pw);
    frame.HandleResultCode(ResultBidInput);
    EXPECT_EQ(view.statusText, "VSD2 Color value is wrong.");
    view.statusText = "-";
    frame.HandleResultCode(ResultPwSensorInput);
    EXPECT_EQ(view.statusText, "-");
    // A module that has not registered has nothing to report.
    frame.HandleResultCode(ResultHeadIdInput);
    // With no source registered for the head ID code, the text set above has to stay.
    EXPECT_EQ(view.statusText, "-");
}

// ---- SetItemAvailability -----------------------------------------------------------------

TEST_F(AdjustFrameTest, AvailabilityLevels) {
    // The three levels are applied one after another to the same view, so each must undo or extend
    // the one before: 4 items usable, then 21, then none.
    frame.SetItemAvailability(ItemsPrinterError);
    EXPECT_EQ(UsableItems(), (std::set<std::string>{"Market setting", "Waste ink pad counter",
                                                    "EEPROM data copy", "Save all EEPROM data"}));
    EXPECT_FALSE(view.ControlUsable("CheckPatternPrnRdoGrp"));
    for (const char* memo : {"Memo1", "Memo2", "Memo3"}) {
        EXPECT_FALSE(view.ControlUsable(memo)) << memo;
    }
    // Unlike ItemsNoLink, this level adds nothing to the status text.
    EXPECT_EQ(view.statusText, "");

    frame.SetItemAvailability(ItemsAll);
    EXPECT_EQ(UsableItems().size(), 21u);
    EXPECT_TRUE(view.ControlUsable("CheckPatternPrnRdoGrp"));
    EXPECT_TRUE(view.ControlUsable("Memo2"));

    // Needs a text to start from, because ItemsNoLink appends its restart line to the message
    // already shown.
    view.statusText = "Communication error occurred.";
    frame.SetItemAvailability(ItemsNoLink);
    EXPECT_TRUE(UsableItems().empty());
    EXPECT_FALSE(view.ControlUsable("CheckPatternPrnRdoGrp"));
    EXPECT_FALSE(view.ControlUsable("Memo1"));
    EXPECT_EQ(view.statusText,
              "Communication error occurred.\nRestart the printer and click the [Get Status] "
              "button.");
}

// ---- Item lists --------------------------------------------------------------------------

TEST_F(AdjustFrameTest, EachItemShowsItsPanelAndClearsTheOtherLists) {
    // Goes through the catalogue itself, so an item added there is covered without a change here.
    for (int list = 0; list < ItemListCount; ++list) {
        const auto id = static_cast<TItemList>(list);
        const auto& items = TItemCatalogue::List(id).items;
        for (size_t index = 0; index < items.size(); ++index) {
            SCOPED_TRACE(items[index].caption);
            // Every list starts with a selection, and three panels start out visible, so clearing
            // and hiding can be seen. The chosen index is then put in the view before the call, as
            // the radio group would have it.
            view.selection = {1, 1, 1, 1};
            view.visiblePanels = {"CanvasPnl", "BidInputPnl", "HeadCheckPrintPnl"};
            view.statusText = "old";
            view.selection[list] = static_cast<int>(index);
            frame.ItemChosen(id);
            EXPECT_EQ(view.visiblePanels,
                      (std::set<std::string>{items[index].panel, "AdjustedItemsPnl"}));
            EXPECT_EQ(view.statusText, "");
            for (int other = 0; other < ItemListCount; ++other) {
                // The list that was clicked keeps its choice and the other lists drop to -1, which
                // stands for no selection.
                EXPECT_EQ(view.selection[other], other == list ? static_cast<int>(index) : -1);
            }
        }
    }
}

TEST_F(AdjustFrameTest, ItemExtraActions) {
    // Choosing an item can do more than show its panel. In the adjustment list, items 1 and 2 move
    // the focus to their input, items 3 and 5 empty old input, and items 5 and 8 clear check
    // boxes.
    view.selection[ListAdjustment] = 1;
    frame.AdjustRdoGrpClick();
    EXPECT_EQ(view.focus, "USBIDInputEdit");
    view.selection[ListAdjustment] = 2;
    frame.AdjustRdoGrpClick();
    EXPECT_EQ(view.focus, "HeadIDInputEdit");

    view.edits["HeadAngularInputEdit"] = "3";
    view.selection[ListAdjustment] = 3;
    frame.AdjustRdoGrpClick();
    EXPECT_EQ(view.edits["HeadAngularInputEdit"], "");

    for (const char* edit :
         {"PWSensorHMXUEdit", "PWSensorHMXDEdit", "PWSensorHMYUEdit", "PWSensorHMYDEdit"}) {
        view.edits[edit] = "5";
    }
    // Eight boxes are ticked. Item 5 has to leave four of them, and item 8, chosen next with no
    // new ticks, has to clear those that remain.
    view.checks = {"PWSensorHMXUCheckBox",   "PWSensorHMXDCheckBox",      "PWSensorHMYUCheckBox",
                   "PWSensorHMYDCheckBox",   "ReplaceMainBoardCheckBox",  "ReplaceCRMotorCheckBox",
                   "ReplacePSBoardCheckBox", "ReplaceCRMainShaftCheckBox"};
    view.selection[ListAdjustment] = 5;
    frame.AdjustRdoGrpClick();
    for (const char* edit :
         {"PWSensorHMXUEdit", "PWSensorHMXDEdit", "PWSensorHMYUEdit", "PWSensorHMYDEdit"}) {
        EXPECT_EQ(view.edits[edit], "") << edit;
    }
    EXPECT_EQ(view.checks.size(), 4u);

    view.selection[ListAdjustment] = 8;
    frame.AdjustRdoGrpClick();
    EXPECT_TRUE(view.checks.empty());
}

TEST_F(AdjustFrameTest, WasteInkCounterShowsTheLimitOrReportsAndKeepsTheOtherSelections) {
    int32_t limitToGive = 46750;
    ResultCode resultToGive = ResultLinkError;
    // Captures by reference, so changing resultToGive later turns the same source from failing to
    // working. The limit is filled in even on failure, which lets the test show that the frame
    // does not display it then.
    frame.SetCounterLimitSource([&](int32_t& limit) {
        limit = limitToGive;
        return resultToGive;
    });
    view.selection = {2, 3, 1, 0};
    // An old value in the edit has to vanish when the limit cannot be read, so that it is not
    // taken for the printer's.
    view.edits["ProCounterEdit"] = "20000";
    frame.MainteRdoGrpClick();
    EXPECT_EQ(view.edits["ProCounterEdit"], "");
    // On failure the handler stops before the other lists are cleared, so all four selections stay
    // as they were.
    EXPECT_EQ(view.selection, (std::array<int, 4>{2, 3, 1, 0}));
    EXPECT_EQ(view.statusText,
              "Communication error occurred.\nRestart the printer and click the [Get Status] "
              "button.");
    EXPECT_TRUE(UsableItems().empty());

    resultToGive = ResultOk;
    frame.MainteRdoGrpClick();
    EXPECT_EQ(view.edits["ProCounterEdit"], "46750");
    // Once the limit is read, the usual clearing follows and just the clicked list, at position 1,
    // keeps its choice of 3.
    EXPECT_EQ(view.selection, (std::array<int, 4>{-1, 3, -1, -1}));
}

TEST_F(AdjustFrameTest, MemoClicksChooseTheirItemAndFocusItsButton) {
    // A memo click acts like choosing an item: it sets the selection itself, shows the item's
    // panel and then focuses the button named here.
    struct {
        void (TAdjustFrame::*click)();
        TItemList list;
        int index;
        const char* panel;
        const char* focus;
    } cases[] = {
        {&TAdjustFrame::Memo1Click, ListAdjustment, 8, "CRHeatProtectOffsetPnl",
         "CRHeatProtectOffsetOKBtn"},
        {&TAdjustFrame::Memo2Click, ListCheckPattern, 1, "A4CheckPrintPnl", "HowToCheckA4Pat"},
        {&TAdjustFrame::Memo3Click, ListCheckPattern, 2, "A4PhotoCheckPrintPnl",
         "HowToPhotoPaperPrint"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        // None of the expected indexes is 0, so a click that fails to set the selection is
        // noticed.
        view.selection = {0, 0, 0, 0};
        view.checks = {"ReplaceCRMotorCheckBox"};
        (frame.*c.click)();
        EXPECT_EQ(view.selection[c.list], c.index);
        for (int other = 0; other < ItemListCount; ++other) {
            if (other != c.list) {
                EXPECT_EQ(view.selection[other], -1);
            }
        }
        EXPECT_TRUE(view.visiblePanels.count(c.panel));
        EXPECT_EQ(view.focus, c.focus);
        // Only the CR item clears the replaced-parts boxes.
        EXPECT_EQ(view.checks.empty(), c.list == ListAdjustment);
    }
}

TEST_F(AdjustFrameTest, TabChangeShowsTheEmptyCanvas) {
    // All four lists, the visible panel and the status text start out filled, because changing the
    // tab has to reset each of them.
    view.selection = {1, 2, 3, 1};
    view.visiblePanels = {"BidPrintPnl"};
    view.statusText = "Printer is ready.";
    frame.AdjustmentTabChange();
    EXPECT_EQ(view.visiblePanels, (std::set<std::string>{"CanvasPnl", "AdjustedItemsPnl"}));
    EXPECT_EQ(view.selection, (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(view.statusText, "");
}

// ---- Show and close ----------------------------------------------------------------------

TEST_F(AdjustFrameTest, CloseAfterTheLiquidExchangeSkipsTheLinkOnce) {
    // The flag tells the next close that there is no printer to say goodbye to: neither Terminate
    // nor PortClose may be called. Closing uses the flag up, so the close after it goes over the
    // link again.
    frame.SetPrinterOffFlag();
    view.summary["ShowHeadIDPnl"] = "ABC";
    view.selection = {1, 2, 3, 1};
    view.activePage = 2;
    frame.FormClose();
    EXPECT_EQ(Count(TFakeOp::Terminate), 0u);
    EXPECT_EQ(Count(TFakeOp::PortClose), 0u);
    EXPECT_FALSE(frame.PrinterOffFlag());
    EXPECT_EQ(view.quitFormShown, 1);
    EXPECT_EQ(view.summary["ShowHeadIDPnl"], "");
    // Each summary panel must have been written, not just the one that held text, so the map has
    // as many entries as there are panel names.
    EXPECT_EQ(view.summary.size(), TItemCatalogue::SummaryPanelNames().size());
    // Closing clears the first three lists and keeps the fourth, whereas a tab change clears all
    // four.
    EXPECT_EQ(view.selection, (std::array<int, 4>{-1, -1, -1, 1}));
    EXPECT_EQ(view.activePage, 0);
    EXPECT_TRUE(view.visiblePanels.count("CanvasPnl"));
    EXPECT_FALSE(view.busyCursor);

    frame.FormClose();
    // Two calls in all also confirms that the first close made none. Being an ASSERT, it keeps the
    // indexing below in range.
    ASSERT_EQ(fake.Calls().size(), 2u);
    // The session has to end while the port is still open, so Terminate comes before PortClose.
    EXPECT_EQ(fake.Calls()[0].op, TFakeOp::Terminate);
    EXPECT_EQ(fake.Calls()[1].op, TFakeOp::PortClose);
    EXPECT_TRUE(fake.AllFlagsClear());
    EXPECT_EQ(view.quitFormShown, 2);
}

TEST_F(AdjustFrameTest, ShowWithoutAModelComplainsAndStillGetsTheStatus) {
    model = TAdjustFrame::NoModel;
    // Runs at the moment the view logs an entry, so it can check that the box appears before the
    // port is opened. The comparison of boxes below makes sure that there was a box to check.
    view.onLog = [this](const std::string& entry) {
        if (entry.rfind("box:", 0) == 0) {
            EXPECT_TRUE(fake.CallsOf(TFakeOp::PortOpen).empty()) << "box after Get Status";
        }
    };
    frame.FormShow();
    EXPECT_EQ(view.boxes, (std::vector<std::string>{"Error|program miss!!|2"}));
    EXPECT_EQ(view.modelName, "");
    EXPECT_EQ(view.activePage, 0);
    EXPECT_EQ(view.memoText["Memo1"], "Offset input for CR motor calorific limitation");
    EXPECT_EQ(view.memoText["Memo2"], "A4 photo quality ink jet paper print");
    EXPECT_EQ(view.memoText["Memo3"], "A4 photo paper/glossy photo paper print");
    EXPECT_EQ(Count(TFakeOp::PortOpen), 1u);
    EXPECT_EQ(Count(TFakeOp::InquireStatus), 1u);
    // Only the start is compared, so text that follows the ready message does not matter here.
    EXPECT_EQ(view.statusText.rfind("Printer is ready.", 0), 0u);
}

TEST_F(AdjustFrameTest, ShowNamesTheModel) {
    // Replaces the fixture's t500, so the name shown must come from the chosen model and not from
    // a fixed default.
    model = TModelCatalogue::FindKey("t510")->index;
    frame.FormShow();
    EXPECT_EQ(view.modelName, "Corvel Photo T510");
    EXPECT_TRUE(view.boxes.empty());
}

// ---- Get Status --------------------------------------------------------------------------

TEST_F(AdjustFrameTest, GetStatusReopensThePortAndNegotiates) {
    // The port is closed first even though this test never opened it; opening, the device ID
    // check, negotiation and a status inquiry follow in that order.
    EXPECT_EQ(frame.GetStatusBtnClick(), ResultOk);
    std::vector<TFakeOp> ops;
    for (const TFakeCall& call : fake.Calls()) {
        ops.push_back(call.op);
    }
    EXPECT_EQ(ops, (std::vector<TFakeOp>{TFakeOp::PortClose, TFakeOp::PortOpen,
                                         TFakeOp::PortCheckDeviceId, TFakeOp::Negotiate,
                                         TFakeOp::InquireStatus}));
    // The number is the port code from the second lambda in SetUp.
    EXPECT_EQ(fake.CallsOf(TFakeOp::PortOpen)[0].args, std::vector<int>{1025});
    // The double leaves a non-zero flag after each call that takes one, so this fails if the frame
    // reuses a flag without clearing it.
    EXPECT_TRUE(fake.AllFlagsClear());
}

TEST_F(AdjustFrameTest, GetStatusRefusesWhatTheBootWindowAccepts) {
    // Each row makes one step of the sequence fail. The first three point the user to the cable
    // and leave items usable; failed negotiation switches all items off and adds the restart line.
    struct {
        TFakeOp op;
        uint16_t result;
        bool noLink;  // level 3 and its line
    } cases[] = {
        {TFakeOp::PortOpen, 0x1000, false},
        {TFakeOp::PortCheckDeviceId, 0x1001, false},
        {TFakeOp::PortCheckDeviceId, 0x1100, false},
        {TFakeOp::Negotiate, 0x2000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // Drops the calls of the previous row, so the check for a missing status inquiry looks at
        // this row alone.
        SetUp();
        view.itemEnabled.clear();
        fake.Script(c.op, {c.result});
        // The refusal is returned as the converted link result as well as shown, so a caller can
        // tell the steps apart.
        EXPECT_EQ(frame.GetStatusBtnClick(), FromLink(c.result));
        EXPECT_EQ(view.statusText,
                  c.noLink ? "Communication error occurred.\nRestart the printer and click the "
                             "[Get Status] button."
                           : "Communication error occurred.\nCheck the I/F cable connection and "
                             "power of printer.");
        EXPECT_EQ(view.colour, TStatusColour::Red);
        EXPECT_EQ(UsableItems().empty(), c.noLink);
        EXPECT_TRUE(fake.CallsOf(TFakeOp::InquireStatus).empty());
    }
}

TEST_F(AdjustFrameTest, ASecondHandlerCannotStartWhileOneRuns) {
    int inner = 0;
    bool refused = false;
    // The inner call is made while the outer handler still runs, so it has to return false without
    // running its function. The outer one still counts as run and returns true.
    EXPECT_TRUE(frame.RunHandler([&] { refused = !frame.RunHandler([&] { ++inner; }); }));
    EXPECT_TRUE(refused);
    EXPECT_EQ(inner, 0);
    // The guard must open again when the outer handler ends, or the window would accept no further
    // clicks.
    EXPECT_TRUE(frame.RunHandler([&] { ++inner; }));
    EXPECT_EQ(inner, 1);
}

TEST_F(AdjustFrameTest, AHandlerThatThrowsLeavesTheWindowUsable) {
    EXPECT_THROW(frame.RunHandler([&] {
        // Disables the window and shows the busy cursor before the throw, so there is something
        // for RunHandler to put back.
        frame.ShowStatus(StatusBusy, "Writing now...");
        throw std::bad_alloc();
    }),
                 std::bad_alloc);
    // The exception reaches the caller, but the running mark, the window and the cursor are
    // restored on the way. If the mark stayed set, the call below would be refused.
    EXPECT_FALSE(frame.HandlerRunning());
    EXPECT_TRUE(view.windowEnabled);
    EXPECT_FALSE(view.busyCursor);
    bool ran = false;
    EXPECT_TRUE(frame.RunHandler([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

}  // namespace
