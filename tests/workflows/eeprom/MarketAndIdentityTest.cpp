// Market setting, USB ID and head ID workflows: the order and values of every EEPROM call.

#include <climits>
#include <string>

#include "commands/EepromMap.h"
#include "console/handlers/TIdentityHandlers.h"
#include "tests/workflows/eeprom/WorkflowFixture.h"

namespace {

using MarketSetting = WorkflowFixture;
using UsbIdWorkflow = WorkflowFixture;
using HeadIdWorkflow = WorkflowFixture;

// Writes and the reset share one list, the reset as {-1}, so that their order against each other
// is checked too.
TEST_F(MarketSetting, SecondModelWritesItsMarketThenRestarts) {
    fe.modelIndex = 2;
    ASSERT_EQ(w.market.DefaultSetOKBtnClick(), ResultOk);
    std::vector<std::vector<int>> order;
    for (const TFakeCall& call : fake.Calls()) {
        if (call.op == TFakeOp::WriteEeprom) {
            order.push_back(call.args);
        } else if (call.op == TFakeOp::Reset) {
            order.push_back({-1});
        }
    }
    // Model 2 ends with 4 at 0x6E and 250 (0xFA) at 0x5B, the pair that Check accepts for this
    // model, and the reset must follow all six writes.
    const std::vector<std::vector<int>> expected = {{0x30, 4}, {0x2A, 3},   {0x30, 4}, {0x6F, 0},
                                                    {0x6E, 4}, {0x5B, 250}, {-1}};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(fake.AllFlagsClear());
    ASSERT_EQ(fe.boxes.size(), 1u);
    EXPECT_EQ(fe.boxes[0].caption, "Information");
    EXPECT_EQ(fe.boxes[0].text, "Click the [OK] button to restart the printer.");
    EXPECT_EQ(fe.statusText,
              "The specific EEPROM data has been written properly.\n"
              "Click the [Check] button after printer initialization.");
    EXPECT_TRUE(fe.handled.empty());
}

TEST_F(MarketSetting, GoesOnInAPrinterErrorStateButNotOnALinkFailure) {
    fe.modelIndex = 1;
    // The single scripted result fails the first busy wait; OK then shows the message again as
    // plain StatusBusy and carries on. Later waits find the script empty and succeed.
    fe.waitResults = {ResultPrinterError};
    ASSERT_EQ(w.market.DefaultSetOKBtnClick(), ResultOk);
    EXPECT_EQ(fe.Modes()[0], StatusBusyAfterWait);
    EXPECT_EQ(fe.Modes()[1], StatusBusy);
    EXPECT_EQ(Writes().back(), (std::vector<int>{0x5B, 0xBA}));

    fake.Reset();
    fe.handled.clear();
    fe.waitResults = {ResultNoConnection};
    EXPECT_EQ(w.market.DestCheckBtnClick(), ResultNoConnection);
    ExpectHandled(ResultNoConnection, INT_MIN);
    EXPECT_TRUE(fake.Calls().empty());
}

// The stored bytes are model 2's own pair, so a right verdict shows that both were read after the
// failed wait.
TEST_F(MarketSetting, CheckGoesOnInAPrinterErrorState) {
    fe.modelIndex = 2;
    fake.eeprom[0x6E] = 0x04;
    fake.eeprom[0x5B] = 0xFA;
    fe.waitResults = {ResultPrinterError};
    ASSERT_EQ(w.market.DestCheckBtnClick(), ResultOk);
    EXPECT_EQ(fe.Modes()[1], StatusBusy);
    EXPECT_TRUE(w.market.MarketRight());
    EXPECT_TRUE(fe.handled.empty());
}

TEST_F(MarketSetting, AFailingWriteStopsBeforeTheReset) {
    // Two writes succeed and the third, the second 4 at 0x30, gets 0x2000, which comes back as
    // ResultLinkError. The failed call is recorded as well, hence three writes, and the market
    // bytes at 0x6E and 0x5B are not reached.
    fake.Script(TFakeOp::WriteEeprom, {1, 1, 0x2000});
    EXPECT_EQ(w.market.DefaultSetOKBtnClick(), ResultLinkError);
    ExpectHandled(ResultLinkError, INT_MIN);
    EXPECT_EQ(Writes().size(), 3u);
    EXPECT_TRUE(fake.CallsOf(TFakeOp::Reset).empty());
    EXPECT_TRUE(fe.boxes.empty());
}

TEST_F(MarketSetting, AFailingResetIsReported) {
    // The EEPROM writes are done when the reset fails, but the text that sends the user on to
    // [Check] must still not appear.
    fake.Script(TFakeOp::Reset, {0x1001});
    EXPECT_EQ(w.market.DefaultSetOKBtnClick(), ResultDeviceError);
    ExpectHandled(ResultDeviceError, INT_MIN);
    EXPECT_EQ(fe.statusText.find("Click the [Check]"), std::string::npos);
}

// Only 0x6E is wrong here: model 1 needs 0x00 there, while 0xBA at 0x5B is right. A wrong market
// is a finding, not a failure, so the click returns ResultOk, and both bytes are read although the
// first already settles the answer.
TEST_F(MarketSetting, CheckReportsAWrongMarketAndStillShowsTheModelName) {
    fe.modelIndex = 1;
    fake.eeprom[0x6E] = 0x04;
    fake.eeprom[0x5B] = 0xBA;
    fake.modelName = "Corvel Photo T510";
    ASSERT_EQ(w.market.DestCheckBtnClick(), ResultOk);
    EXPECT_FALSE(w.market.MarketRight());
    EXPECT_EQ(ReadAddresses(), (std::vector<int>{0x6E, 0x5B}));
    EXPECT_EQ(fe.statusText,
              "The present market setting value is wrong.\n"
              "Click the [OK] button to write the market setting value in EEPROM.\n"
              "The present model name is Corvel Photo T510.");
    EXPECT_NE(std::find(fe.Modes().begin(), fe.Modes().end(), StatusError), fe.Modes().end());
}

TEST_F(MarketSetting, CheckNamesTheRightMarket) {
    struct TCase {
        uint8_t model;
        uint8_t destination;
        uint8_t market;
        const char* line;
    };
    const TCase cases[] = {{1, 0x00, 0xBA, "The market is North America / West Euro."},
                           {2, 0x04, 0xFA, "The market is South America / East Euro / Asia."}};
    // The status text is not cleared between rows, so the exact match in the second row also shows
    // that a new check replaces the earlier text.
    for (const TCase& c : cases) {
        fake.Reset();
        fe.modelIndex = c.model;
        fake.eeprom[0x6E] = c.destination;
        fake.eeprom[0x5B] = c.market;
        ASSERT_EQ(w.market.DestCheckBtnClick(), ResultOk);
        EXPECT_TRUE(w.market.MarketRight());
        EXPECT_EQ(fe.statusText,
                  std::string(c.line) + "\nThe present model name is Corvel Photo T500.");
    }
}

TEST_F(MarketSetting, CheckWithoutAModelOnlyNamesTheModel) {
    // Model 255 has no market bytes to compare with, so the check skips both EEPROM reads and only
    // asks for the model name.
    fe.modelIndex = 255;
    ASSERT_EQ(w.market.DestCheckBtnClick(), ResultOk);
    EXPECT_TRUE(ReadAddresses().empty());
    EXPECT_EQ(fe.statusText, "The present model name is Corvel Photo T500.");
    // The busy state ends with a done message, or the window would stay locked.
    EXPECT_EQ(fe.Modes().back(), StatusAppend);
    EXPECT_EQ(fe.statusCalls[fe.statusCalls.size() - 2].mode, StatusDone);
}

TEST_F(MarketSetting, ModelNameFailureEndsTheCheck) {
    fake.Script(TFakeOp::PortGetModelName, {0x1000});
    EXPECT_EQ(w.market.DestCheckBtnClick(), ResultPortError);
    ExpectHandled(ResultPortError, INT_MIN);
    EXPECT_EQ(fe.statusText.find("model name"), std::string::npos);
}

TEST_F(UsbIdWorkflow, WritesTheSerialThenTheTimeCodeAndShowsBoth) {
    fe.edits["USBIDInputEdit"] = "ABC1234567";
    clock.SetLocalTime({2004, 7, 3, 14, 45, 10});
    ASSERT_EQ(TIdentityHandlers(fe, w.identity).USBIDInputOKBtnClick(), ResultOk);
    // The serial and the time code fill 0x5C to 0x6D. The clock time set above gives year 4, month
    // 7, day 3, E for hour 14, F for minute 45 (45 - 30 = 15) and A for second 10; then 2 marks a
    // minute of 30 or more, and 0 ends the code.
    const std::string expected = "ABC1234567473EFA20";
    std::vector<std::vector<int>> writes;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        writes.push_back({static_cast<int>(0x5C + i), expected[i]});
    }
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(fe.summary["ShowUSBIDPnl"], expected);
    EXPECT_EQ(fe.statusText, "The USB ID has been written in EEPROM properly.");
    EXPECT_EQ(fe.Modes().back(), StatusDoneAfterWait);
}

TEST_F(UsbIdWorkflow, BadSerialsAreRefusedWithTheirKindAndNothingWritten) {
    struct TCase {
        const char* serial;
        int kind;
    };
    // Kind 1 stands for a wrong length, as with nine characters or none, and kind 2 for a
    // character other than a digit or capital letter, as with the hyphen and the lower-case abc.
    for (const TCase& c :
         {TCase{"ABC123456", 1}, TCase{"ABC-234567", 2}, TCase{"", 1}, TCase{"abc1234567", 2}}) {
        fe.handled.clear();
        fe.edits["USBIDInputEdit"] = c.serial;
        EXPECT_EQ(TIdentityHandlers(fe, w.identity).USBIDInputOKBtnClick(), ResultUsbIdInput);
        ExpectHandled(ResultUsbIdInput, c.kind);
    }
    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(fe.summary.empty());
}

TEST_F(UsbIdWorkflow, NeedsAPrinterWithoutErrorState) {
    fe.edits["USBIDInputEdit"] = "ABC1234567";
    // The wait result that the market items pass over ends this click: it is reported and returned
    // before the first write.
    fe.waitResults = {ResultPrinterError};
    EXPECT_EQ(TIdentityHandlers(fe, w.identity).USBIDInputOKBtnClick(), ResultPrinterError);
    ExpectHandled(ResultPrinterError, INT_MIN);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(UsbIdWorkflow, AFailedDoneWaitLeavesTheSummaryAlone) {
    fe.edits["USBIDInputEdit"] = "ABC1234567";
    // The first result answers the wait of the busy message, the second that of the done message,
    // which comes after the writes. The summary value may be set only once the done message has
    // succeeded.
    fe.waitResults = {ResultOk, ResultPrinterError};
    EXPECT_EQ(TIdentityHandlers(fe, w.identity).USBIDInputOKBtnClick(), ResultPrinterError);
    EXPECT_TRUE(fe.summary.empty());
    ExpectHandled(ResultPrinterError, INT_MIN);  // reported once, by the done message
}

// A link failure part-way: what went in stays in (a new serial beside the old time code), and
// nothing is claimed.
TEST_F(UsbIdWorkflow, AFailingWriteKeepsWhatWentInAndClaimsNothing) {
    // Old contents of Q make each byte that was not written visible afterwards.
    for (int a = 0x5C; a <= 0x6D; ++a) {
        fake.eeprom[a] = 'Q';
    }
    fe.edits["USBIDInputEdit"] = "ABC1234567";
    clock.SetLocalTime({2004, 7, 3, 14, 45, 10});
    // Ten serial characters and the year character 4 go in; the twelfth write, the month at 0x67,
    // gets 0x2000. That leaves 11 new characters and seven Q.
    std::vector<uint16_t> results(11, 1);
    results.push_back(0x2000);
    fake.Script(TFakeOp::WriteEeprom, results);
    EXPECT_EQ(TIdentityHandlers(fe, w.identity).USBIDInputOKBtnClick(), ResultLinkError);
    ExpectHandled(ResultLinkError, INT_MIN);
    EXPECT_EQ(Writes().size(), 12u);
    std::string stored;
    for (int a = 0x5C; a <= 0x6D; ++a) {
        stored += static_cast<char>(fake.eeprom[a]);
    }
    EXPECT_EQ(stored, "ABC12345674QQQQQQQ");
    EXPECT_TRUE(fe.summary.empty());
    EXPECT_EQ(fe.statusText.find("properly"), std::string::npos);
}

TEST_F(UsbIdWorkflow, ReadShowsTheEighteenCharacters) {
    const std::string id =
        "T5C0107342"
        "53E9CA10";
    for (std::size_t i = 0; i < id.size(); ++i) {
        fake.eeprom[0x5C + i] = static_cast<uint8_t>(id[i]);
    }
    ASSERT_EQ(w.identity.USBIDReadOutBtnClick(), ResultOk);
    EXPECT_EQ(fe.statusText, "USB ID = " + id);
    EXPECT_EQ(ReadAddresses().size(), 18u);
}

TEST_F(UsbIdWorkflow, ReadStopsAtAStoredByteThatIsNoDigitOrLetter) {
    for (int a = 0x5C; a <= 0x6D; ++a) {
        fake.eeprom[a] = 'A';
    }
    // 0x60 holds the fifth character, so the read ends after five of the 18 bytes. A bad stored
    // character is kind 16, not the 2 that a hyphen gets when typed.
    fake.eeprom[0x60] = '-';
    EXPECT_EQ(w.identity.USBIDReadOutBtnClick(), ResultUsbIdInput);
    ExpectHandled(ResultUsbIdInput, 16);
    EXPECT_EQ(ReadAddresses(), (std::vector<int>{0x5C, 0x5D, 0x5E, 0x5F, 0x60}));
}

TEST_F(HeadIdWorkflow, WritesTheElevenBytesInTheirOrder) {
    fe.edits["HeadIDInputEdit"] = "12345678ABCDUK4";
    ASSERT_EQ(TIdentityHandlers(fe, w.identity).HeadIDInputOKBtnClick(), ResultOk);
    // The pair 12 becomes the byte 0x12, and so on. Characters 7 to 12 are 7, 8, A, B, C and D,
    // but their addresses do not rise in step: A goes to 0x4E, B to 0x4C, C to 0x4F and D to 0x4D.
    // K is 9 at 0x49, U is 0x32 at 0x50, and the check character 4 is not stored.
    const std::vector<std::vector<int>> expected = {
        {0x42, 0x12}, {0x43, 0x34}, {0x44, 0x56}, {0x49, 9},    {0x4A, 0x3F}, {0x4B, 0x40},
        {0x4C, 0x21}, {0x4D, 0x23}, {0x4E, 0x20}, {0x4F, 0x22}, {0x50, 0x32}};
    EXPECT_EQ(Writes(), expected);
    EXPECT_EQ(fe.statusText, "The head ID has been written properly.");
    EXPECT_EQ(fe.summary["ShowHeadIDPnl"], "12345678ABCDUK4");
}

TEST_F(HeadIdWorkflow, EachBadEntryHasItsKindAndNothingIsWritten) {
    struct TCase {
        const char* text;
        int kind;
    };
    const TCase cases[] = {{"000000AAAAAAUA4", 41}, {"840000AAAAAAUA3", 17},
                           {"000000AAAAAAXA3", 29}, {"000000IAAAAAUA3", 23},
                           {"000000AAAAAOUA3", 28}, {"000000AAAAAAUA", 16}};
    for (const TCase& c : cases) {
        fe.handled.clear();
        fe.focus.clear();
        fe.edits["HeadIDInputEdit"] = c.text;
        EXPECT_EQ(TIdentityHandlers(fe, w.identity).HeadIDInputOKBtnClick(), ResultHeadIdInput)
            << c.text;
        ExpectHandled(ResultHeadIdInput, c.kind);
        EXPECT_EQ(fe.focus, std::vector<std::string>{"HeadIDInputEdit"});
    }
    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(fe.summary.empty());
}

TEST_F(HeadIdWorkflow, AFailingWriteIsReportedAndTheEditGetsTheFocus) {
    fe.edits["HeadIDInputEdit"] = "12345678ABCDUK4";
    // Three writes pass and the fourth, at 0x49, fails as ResultNoConnection. The edit gets the
    // focus here just as it does for a bad entry.
    fake.Script(TFakeOp::WriteEeprom, {1, 1, 1, 0x1100});
    EXPECT_EQ(TIdentityHandlers(fe, w.identity).HeadIDInputOKBtnClick(), ResultNoConnection);
    ExpectHandled(ResultNoConnection, INT_MIN);
    EXPECT_EQ(Writes().size(), 4u);
    EXPECT_EQ(fe.focus, std::vector<std::string>{"HeadIDInputEdit"});
    EXPECT_TRUE(fe.summary.empty());
}

TEST_F(HeadIdWorkflow, WriteAndReadGoOnInAPrinterErrorState) {
    fe.edits["HeadIDInputEdit"] = "000000AAAAAAUA3";
    fe.waitResults = {ResultPrinterError};
    ASSERT_EQ(TIdentityHandlers(fe, w.identity).HeadIDInputOKBtnClick(), ResultOk);
    EXPECT_EQ(Writes().size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        fake.eeprom[Writes()[i][0]] = static_cast<uint8_t>(Writes()[i][1]);
    }
    fe.waitResults = {ResultPrinterError};
    ASSERT_EQ(w.identity.HeadIDReadBtnClick(), ResultOk);
    // The eleven bytes give 14 characters; the check character is worked out on reading. 1748 mod
    // 37 is 9, and 37 - 9 = 28 is the code of 3.
    EXPECT_EQ(fe.statusText, "Head ID = 000000AAAAAAUA3");
    EXPECT_EQ(ReadAddresses(),
              (std::vector<int>{0x42, 0x43, 0x44, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F, 0x50}));
}

TEST_F(HeadIdWorkflow, AnInvalidStoredHeadIdIsReported) {
    fake.eeprom[0x50] = 0x32;
    fake.eeprom[0x42] = 0x84;
    // A stored ID that does not hold up is reported as kind 1, while the pair 84 gives 17 when
    // typed.
    EXPECT_EQ(w.identity.HeadIDReadBtnClick(), ResultHeadIdInput);
    ExpectHandled(ResultHeadIdInput, 1);
    // Cleared bytes (a new board) hold no head ID either: 0x50 must be 0x32.
    fake.Reset();
    fe.handled.clear();
    EXPECT_EQ(w.identity.HeadIDReadBtnClick(), ResultHeadIdInput);
    ExpectHandled(ResultHeadIdInput, 1);
    EXPECT_EQ(fe.statusText.find("Head ID ="), std::string::npos);
}

TEST_F(HeadIdWorkflow, PrintPageSwitchesAndPaperFeed) {
    TIdentityHandlers(fe, w.identity).HeadCheckPrintShowBtnClick();
    TIdentityHandlers(fe, w.identity).HeadIDInputShowBtnClick();
    EXPECT_EQ(fe.panels, (std::vector<std::string>{"HeadCheckPrintPnl", "HeadIDInputPnl"}));

    ASSERT_EQ(w.identity.HeadCheckPaperFeedBtnClick(), ResultOk);
    std::vector<uint8_t> feed;
    for (int i = 0; i < 20; ++i) {
        feed.push_back('\r');
        feed.push_back('\n');
    }
    EXPECT_EQ(fake.SentBytes(), feed);
    // The feed shows no message and so makes no wait either; a failed send is still reported
    // through HandleResultCode.
    EXPECT_TRUE(fe.statusCalls.empty());

    fake.FailSends(1, 0x2000, 0x01);
    EXPECT_EQ(w.identity.HeadCheckPaperFeedBtnClick(), ResultLinkError);
    ExpectHandled(ResultLinkError, INT_MIN);
}

}  // namespace
