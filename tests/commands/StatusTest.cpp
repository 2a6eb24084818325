/*
 * Tests how a printer status reply is fetched, decoded, waited on and reported. Replies are queued
 * in the fake link, one for each inquiry; the query or the status object under test takes them and
 * updates a shared status record. Text, message boxes and item availability end up in a recording
 * front end, and the initialise commands of the wait in a recording job sink. Time is a manual
 * clock that moves when the code sleeps, so long waits finish at once and their length can be
 * checked exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/StatusReply.h"
#include "commands/TPStatus.h"
#include "platform/time/TManualClock.h"
#include "tests/commands/fake/TFakeLink.h"
#include "tests/commands/fake/TRecordingFrontEnd.h"
#include "tests/commands/fake/TRecordingSink.h"

namespace {

using TInk = std::array<int16_t, 6>;  // reply order: K, C, LC, M, LM, Y

// The status object comes last because it is handed the reply, sink, front end and clock declared
// above it, and members are initialised in declaration order.
class StatusTest : public ::testing::Test {
protected:
    // The fake outlives each test, so replies queued but not consumed would reach the next one. It
    // gets this test's clock to stamp recorded calls with the same time the wait sleeps on.
    void SetUp() override {
        fake.Reset();
        fake.SetClock(&clock);
    }
    // Adds the answer to one future inquiry. When the queue runs dry the fake answers state 4,
    // ready, which is why many waits below end without queueing a final reply.
    void Queue(uint8_t state, uint8_t error = 0, TInk ink = {100, 100, 100, 100, 100, 100}) {
        fake.QueueStatus(TFakeLink::StatusBytes(state, error, ink));
    }
    // Picks the texts written in one mode, in order, so that busy messages, errors and line
    // additions can be checked apart.
    std::vector<std::string> StatusTexts(int mode) const {
        std::vector<std::string> out;
        for (const auto& c : frontEnd.statusCalls) {
            if (c.mode == mode) {
                out.push_back(c.text);
            }
        }
        return out;
    }

    TFakeLink& fake = TFakeLink::Instance();
    TManualClock clock;
    StatusReply reply;
    TRecordingSink jobs;
    TRecordingFrontEnd frontEnd;
    TPStatus status{reply, jobs, frontEnd, clock};
};

TEST_F(StatusTest, QueryDecodesInkIntoDisplayOrder) {
    // Six different values make a swapped pair visible. The third, 30 for light cyan, must move to
    // fifth place, and the last, 60 for yellow, to fourth.
    Queue(4, 0, {10, 20, 30, 40, 50, 60});
    EXPECT_EQ(QueryStatus(reply), ResultOk);
    EXPECT_EQ(reply.State(), 4);
    const TStatusInk ink = reply.InkLevels();
    EXPECT_EQ(ink.valid, 1);
    // Display order: black, cyan, magenta, yellow, light cyan, light magenta.
    EXPECT_EQ(ink.levels, (std::array<int16_t, 6>{10, 20, 40, 60, 30, 50}));
    EXPECT_TRUE(fake.AllFlagsClear());
}

TEST_F(StatusTest, InvalidMarkerKeepsThePreviousLevelAndClearsValid) {
    // Gives the record real levels first, since the marker cases below need an earlier value to
    // fall back on.
    Queue(4, 0, {80, 75, 90, 60, 85, 55});
    ASSERT_EQ(QueryStatus(reply), ResultOk);
    for (int16_t marker : {0x4349, 0x4E41, 0x5245, 0x5745}) {
        SCOPED_TRACE(marker);
        Queue(4, 0, {marker, 74, 89, 59, 84, 54});
        ASSERT_EQ(QueryStatus(reply), ResultOk);
        // One valid flag covers the whole record: a marker for black alone clears it, although the
        // other five levels are updated as usual.
        EXPECT_EQ(reply.inkValid, 0);
        EXPECT_EQ(reply.inkLevels[InkBlack], 80);
        EXPECT_EQ(reply.inkLevels[InkCyan], 74);
        EXPECT_EQ(reply.inkLevels[InkYellow], 54);
    }
    // The report shows the mix: black still has its old 80 while cyan has the new 70.
    Queue(4, 0, {0x4E41, 70, 70, 70, 70, 70});
    status.ReportStatus();
    EXPECT_NE(frontEnd.statusText.find(" Black:80%, Cyan:70%"), std::string::npos);
    Queue(4, 0, {0x4E42, 70, 70, 70, 70, 70});  // one off a marker is a level
    ASSERT_EQ(QueryStatus(reply), ResultOk);
    EXPECT_EQ(reply.inkValid, 1);
    // No range check is applied to a level; only the exact marker values are singled out.
    EXPECT_EQ(reply.inkLevels[InkBlack], 0x4E42);
}

TEST_F(StatusTest, FailedQueryLeavesTheRecordAsItWas) {
    Queue(4, 0, {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(QueryStatus(reply), ResultOk);
    // A copy is needed because the failing query gets the same record that the successful one
    // filled.
    const StatusReply before = reply;
    fake.Script(TFakeOp::InquireStatus, {0x2000});
    EXPECT_EQ(QueryStatus(reply), ResultLinkError);
    EXPECT_EQ(reply.bytes, before.bytes);
    EXPECT_EQ(reply.inkLevels, before.inkLevels);
    EXPECT_EQ(reply.inkValid, before.inkValid);
}

TEST_F(StatusTest, ReadyPrinterPassesAtOnce) {
    // Nothing is queued, so the first inquiry already finds state 4. The initialise command, the
    // pause and the messages belong to rounds that find the printer not ready.
    EXPECT_EQ(status.WaitUntilReady(true, true), ResultOk);
    EXPECT_EQ(clock.TotalSleptMs(), 0);
    EXPECT_TRUE(jobs.data.empty());
    EXPECT_TRUE(frontEnd.statusCalls.empty());
}

TEST_F(StatusTest, BeforeInitialInkChargeFailsEveryWait) {
    // Neither flag may turn this state into a wait or a prompt, so all four combinations are
    // tried.
    for (bool showWaiting : {false, true}) {
        for (bool prompt : {false, true}) {
            Queue(8);
            EXPECT_EQ(status.WaitUntilReady(showWaiting, prompt), ResultPrinterError);
        }
    }
    EXPECT_EQ(clock.TotalSleptMs(), 0);
    EXPECT_TRUE(frontEnd.boxes.empty());
}

TEST_F(StatusTest, PaperOutUnderPatternPrintPromptsAndKeepsWaiting) {
    // State 0 is the error state and error 6 is paper out. Two such replies give two full rounds
    // before the ready one ends the wait.
    Queue(0, 6);
    Queue(0, 6);
    Queue(4);
    EXPECT_EQ(status.WaitUntilReady(false, true), ResultOk);
    ASSERT_EQ(frontEnd.boxes.size(), 2u);
    EXPECT_EQ(frontEnd.boxes[0].caption, "Error");
    EXPECT_EQ(frontEnd.boxes[0].text,
              "Paper not loaded correctly.\nReload the paper and press the Paper button on the "
              "printer.\nThen click the [OK] button on the screen.");
    EXPECT_EQ(frontEnd.boxes[0].icon, TMsgIcon::Error);
    EXPECT_EQ(frontEnd.boxes[0].buttons, TMsgButtons::Ok);
    // One pause of 1000 ms for each round.
    EXPECT_EQ(clock.TotalSleptMs(), 2000);
    // Each round ends with an initialise command pushed through the job buffer.
    EXPECT_EQ(jobs.data, (std::vector<uint8_t>{0x1B, 0x40, 0x1B, 0x40}));
    // The sizes at each flush show that every two-byte command was pushed out in its own round,
    // not collected until the end.
    EXPECT_EQ(jobs.flushedAt, (std::vector<std::size_t>{2, 4}));
    EXPECT_EQ(frontEnd.repaints, 2);
}

TEST_F(StatusTest, PaperOutWithoutPromptFailsAndReportsPaperOut) {
    Queue(0, 6);
    EXPECT_EQ(status.WaitUntilReady(false, false), ResultPrinterError);  // the done message's wait
    EXPECT_TRUE(frontEnd.boxes.empty());
    // The queue is empty by now, so a new inquiry would find a ready printer. The paper error can
    // only come from the record that the failed wait left behind.
    status.ReportPrinterError();  // what the result handler does with 0x4000
    EXPECT_EQ(frontEnd.statusText,
              "Paper out error.\nClear the error and click the [Get Status] button.");
    // The hint about clearing the error is absent here because it is written in a different mode
    // from the error line.
    EXPECT_EQ(StatusTexts(StatusError), (std::vector<std::string>{"Paper out error."}));
    EXPECT_EQ(frontEnd.availability, (std::vector<int>{ItemsPrinterError}));
}

TEST_F(StatusTest, OtherErrorsFailTheWaitEvenWithThePrompt) {
    // Error 4 is a paper jam. The prompt flag covers paper out only, so the wait fails without a
    // box.
    Queue(0, 4);
    EXPECT_EQ(status.WaitUntilReady(false, true), ResultPrinterError);
    EXPECT_TRUE(frontEnd.boxes.empty());
}

TEST_F(StatusTest, BusyStatesAreNamedOnlyWhenAsked) {
    // States 1, 5 and 9 are waited out like 2, 3 and 7 but have no text of their own.
    for (uint8_t s : {2, 3, 7, 1, 5, 9}) {
        Queue(s);
    }
    EXPECT_EQ(status.WaitUntilReady(true, false), ResultOk);
    EXPECT_EQ(StatusTexts(StatusBusy),
              (std::vector<std::string>{"Printer is busy.", "Printer is printing.",
                                        "Printer is cleaning."}));
    // The "Please wait.." line follows only the three named states.
    EXPECT_EQ(StatusTexts(StatusNewLine), std::vector<std::string>(3, "Please wait.."));
    // Named or not, each of the six rounds repaints once and sleeps one second.
    EXPECT_EQ(frontEnd.repaints, 6);
    EXPECT_EQ(clock.TotalSleptMs(), 6000);

    // The second half repeats busy states without asking for messages, so texts from the first
    // half must go first.
    frontEnd.statusCalls.clear();
    Queue(2);
    Queue(7);
    EXPECT_EQ(status.WaitUntilReady(false, true), ResultOk);
    EXPECT_TRUE(frontEnd.statusCalls.empty());
}

TEST_F(StatusTest, InkChargeOfSeventySecondsCostsNoRealTime) {
    for (int i = 0; i < 70; ++i) {
        Queue(7);
    }
    EXPECT_EQ(status.WaitUntilReady(false, true), ResultOk);
    EXPECT_EQ(clock.TotalSleptMs(), 70000);
    const auto polls = fake.CallsOf(TFakeOp::InquireStatus);
    // Seventy busy replies plus the final ready answer, which the fake gives by itself.
    ASSERT_EQ(polls.size(), 71u);
    EXPECT_EQ(polls[1].atMs - polls[0].atMs, 1000);
}

TEST_F(StatusTest, WaitReturnsLinkAndBufferFailures) {
    // The three parts fail the wait at its inquiry, at the flush and at the append. Each time the
    // code of the failing step comes back unchanged.
    fake.Script(TFakeOp::InquireStatus, {0x1100});
    EXPECT_EQ(status.WaitUntilReady(false, false), ResultNoConnection);

    Queue(3);
    jobs.flushResult = ResultLinkError;
    EXPECT_EQ(status.WaitUntilReady(false, false), ResultLinkError);
    // The flush comes before the pause, so its failure ends the round without sleeping.
    EXPECT_EQ(clock.TotalSleptMs(), 0);

    Queue(3);
    // Makes the very next append fail. The sink's flush result is still the link error from above,
    // so getting the printer error proves that the wait stops at the append.
    jobs.failAt = jobs.appends + 1;
    jobs.failCode = ResultPrinterError;
    EXPECT_EQ(status.WaitUntilReady(false, false), ResultPrinterError);
}

TEST_F(StatusTest, WaitDoesNotDecodeInk) {
    Queue(4, 0, {50, 50, 50, 50, 50, 50});
    ASSERT_EQ(QueryStatus(reply), ResultOk);
    // The wait reads this reply but leaves the ink levels alone, so a later report does not
    // mistake them for freshly decoded ones.
    Queue(4, 0, {10, 10, 10, 10, 10, 10});
    EXPECT_EQ(status.WaitUntilReady(false, false), ResultOk);
    EXPECT_EQ(reply.inkLevels[InkBlack], 50);
}

TEST_F(StatusTest, ReadyReportShowsTheFourLines) {
    // The values are in reply order; the display regroups them, so 85, the fifth, ends up last as
    // Light Magenta.
    Queue(4, 0, {80, 75, 90, 60, 85, 55});
    status.ReportStatus();
    EXPECT_EQ(frontEnd.statusText,
              "Printer is ready.\n"
              "Ink remaining amount;\n"
              " Black:80%, Cyan:75%, Magenta:60%, Yellow:55%\n"
              " Light Cyan:90%, Light Magenta:85%");
    EXPECT_EQ(frontEnd.statusCalls.front().mode, StatusInfo);
    EXPECT_EQ(frontEnd.availability, (std::vector<int>{ItemsAll}));
}

TEST_F(StatusTest, NegativeLevelsAreSignedDecimal) {
    // Levels are signed 16-bit numbers and are not clamped, so -1 is neither shown as 65535 nor
    // treated as an invalid marker.
    Queue(4, 0, {-1, 0, 0, 0, 0, 0});
    status.ReportStatus();
    EXPECT_NE(frontEnd.statusText.find(" Black:-1%,"), std::string::npos);
}

TEST_F(StatusTest, ReportByState) {
    struct TCase {
        uint8_t state;
        int mode;  // 0: nothing written
        std::string text;
    };
    const TCase cases[] = {
        {2, StatusInfo, "Printer is busy."},
        {3, StatusInfo, "Printer is printing."},
        {7, StatusInfo, "Printer is cleaning."},
        {8, StatusError, "Printer is before initial ink charge."},
        {1, 0, ""},
        {5, 0, ""},
        {9, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.state));
        // Assigning a new recorder clears the old calls but keeps the same object, the one the
        // status object writes to.
        frontEnd = TRecordingFrontEnd();
        Queue(c.state);
        status.ReportStatus();
        if (c.mode == 0) {
            EXPECT_TRUE(frontEnd.statusCalls.empty());
        } else {
            ASSERT_EQ(frontEnd.statusCalls.size(), 1u);
            EXPECT_EQ(frontEnd.statusCalls[0].mode, c.mode);
            EXPECT_EQ(frontEnd.statusCalls[0].text, c.text);
        }
        // Even state 8, which is written as an error, leaves all items available; so do the states
        // that write nothing.
        EXPECT_EQ(frontEnd.availability, (std::vector<int>{ItemsAll}));
    }
}

TEST_F(StatusTest, ReportOfAnErrorStateNamesTheError) {
    struct TCase {
        uint8_t code;
        std::string text;  // the status area afterwards
    };
    const std::string hint = "\nClear the error and click the [Get Status] button.";
    // Four errors carry the hint to clear them and query again. Codes 3 and 255 have no text,
    // which must leave the status area empty rather than show a wrong message.
    const TCase cases[] = {
        {0, "Fatal error."},
        {1, "Communication error."},
        {2, "The CD/DVD Guide is open."},
        {4, "Paper jam error." + hint},
        {5, "Ink out error." + hint},
        {6, "Paper out error." + hint},
        {16, "Maintenance error."},
        {18, "Double feed error." + hint},
        {41, "The CD/DVD tray is not set correctly."},
        {3, ""},
        {255, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.code));
        frontEnd = TRecordingFrontEnd();
        Queue(0, c.code);
        status.ReportStatus();
        EXPECT_EQ(frontEnd.statusText, c.text);
        // With no text there may be no call to look at, so the first entry is read only when one
        // is expected.
        if (!c.text.empty()) {
            EXPECT_EQ(frontEnd.statusCalls[0].mode, StatusError);
        }
        // Availability depends on the error state, not on whether the code has a text.
        EXPECT_EQ(frontEnd.availability, (std::vector<int>{ItemsPrinterError}));
    }
}

TEST_F(StatusTest, ReportWithoutAnAnswerIsACommunicationError) {
    // The inquiry itself fails, so there is no state to interpret: the items go to the no-link set
    // instead of the printer-error set.
    fake.Script(TFakeOp::InquireStatus, {0x1000});
    status.ReportStatus();
    ASSERT_EQ(frontEnd.statusCalls.size(), 1u);
    EXPECT_EQ(frontEnd.statusCalls[0].mode, StatusError);
    EXPECT_EQ(frontEnd.statusCalls[0].text, "Communication error occurred.");
    EXPECT_EQ(frontEnd.availability, (std::vector<int>{ItemsNoLink}));
}

}  // namespace
