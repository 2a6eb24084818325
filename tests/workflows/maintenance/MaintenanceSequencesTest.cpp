// The maintenance sequences over the recording fake, held to their tables: head cleaning and ink
// charge, the counter's limit from its three bytes, the usage rate, the busy message's failures,
// the delivery setting, the power-off wait with a printer that still answers, the APG check.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/handlers/TMaintenanceHandlers.h"
#include "tests/workflows/maintenance/TMaintenanceFakeFixture.h"

namespace {

class MaintenanceSequences : public TMaintenanceFakeFixture {
protected:
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& box : fe.boxes) {
            n += box.text == text ? 1 : 0;
        }
        return n;
    }
};

// B > 50: 46750 - 350 A - 200 C + 200 (B - 50); else 20000 + 500 B - 350 A - 200 C; then kept
// within 20000..46750. A = 0x3F, B = 0x2B, C = 0x3E, read in that order.
TEST_F(MaintenanceSequences, LimitComesFromItsThreeBytesReadInOrder) {
    struct TCase {
        int a, b, c;
        int32_t limit;
    };
    const TCase cases[] = {
        {0, 0, 0, 20000},   {0, 50, 0, 45000},      {0, 60, 0, 46750},  // 48750 before the clamp
        {100, 0, 0, 20000},                                             // -15000 before it
        {10, 50, 0, 41500}, {10, 51, 0, 43450},     {3, 20, 7, 27550}, {7, 80, 40, 42300},
        {5, 52, 1, 45200},  {0, 53, 0, 46750},      {0, 0, 1, 20000},  {0, 1, 0, 20500},
        {0, 49, 0, 44500},  {255, 255, 255, 20000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        fake.Reset();
        fake.eeprom[0x3F] = static_cast<uint8_t>(c.a);
        fake.eeprom[0x2B] = static_cast<uint8_t>(c.b);
        fake.eeprom[0x3E] = static_cast<uint8_t>(c.c);
        int32_t limit = 0;
        ASSERT_EQ(w.CounterLimit(limit), ResultOk);
        EXPECT_EQ(limit, c.limit);
        EXPECT_EQ(ReadAddresses(), (std::vector<int>{0x3F, 0x2B, 0x3E}));
    }
}

TEST_F(MaintenanceSequences, LimitReadThatFailsGivesItsCodeAndReadsNoFurther) {
    for (const uint16_t code : {0x1000, 0x1100, 0x2000}) {
        for (std::size_t failing = 0; failing < 3; ++failing) {
            SCOPED_TRACE(testing::Message() << std::hex << code << " read " << failing);
            fake.Reset();
            std::vector<uint16_t> results(failing, 1);
            results.push_back(code);
            fake.Script(TFakeOp::ReadEeprom, results);
            int32_t limit = 12345;
            EXPECT_EQ(w.CounterLimit(limit), static_cast<ResultCode>(code));
            EXPECT_EQ(ReadAddresses().size(), failing + 1);
        }
    }
}

// rate = counter x 100 / limit, rounded up when there is a remainder.
TEST_F(MaintenanceSequences, CounterReadShowsTheCounterAndItsRateRoundedUp) {
    struct TCase {
        uint8_t high, low;
        const char* limit;
        const char* counter;
        const char* rate;
    };
    const TCase cases[] = {
        {0x30, 0x39, "46750", "12345", "27%"},  {0x00, 0x00, "46750", "0", "0%"},
        {0x00, 0x01, "46750", "1", "1%"},       {0x24, 0x86, "46750", "9350", "20%"},
        {0x24, 0x87, "46750", "9351", "21%"},   {0x4E, 0x20, "20000", "20000", "100%"},
        {0xFF, 0xFF, "20000", "65535", "328%"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.counter);
        fake.Reset();
        fake.eeprom[0x0C] = c.high;
        fake.eeprom[0x0D] = c.low;
        fe.edits["ProCounterEdit"] = c.limit;
        fe.statusCalls.clear();
        ASSERT_EQ(TMaintenanceHandlers(fe, w).ProCounterCheckBtnClick(), ResultOk);
        EXPECT_EQ(ReadAddresses(), (std::vector<int>{0x0D, 0x0C}));  // low byte first
        EXPECT_EQ(fe.statusText, std::string("Waste ink pad counter value = ") + c.counter +
                                     "\nWaste ink pad usage rate: " + c.rate);
    }
    EXPECT_TRUE(fe.handled.empty());
}

// Only the printer's error state lets the counter's read and reset go on past their busy message.
TEST_F(MaintenanceSequences, CounterItemsStopAtABusyMessageFailingOtherwiseThanInErrorState) {
    using THandler = ResultCode (TMaintenanceHandlers::*)();
    struct TCase {
        const char* name;
        THandler handler;
        const char* busy;
    };
    const TCase handlers[] = {
        {"read", &TMaintenanceHandlers::ProCounterCheckBtnClick, "Reading now..."},
        {"reset", &TMaintenanceHandlers::ProCounterClearBtnClick, "Resetting now..."},
    };
    for (const TCase& h : handlers) {
        for (const ResultCode code : {ResultPortError, ResultDeviceError, ResultNoConnection,
                                      ResultLinkError, ResultCommunicationError}) {
            SCOPED_TRACE(testing::Message() << h.name << " " << std::hex << code);
            fake.Reset();
            fe.handled.clear();
            fe.statusCalls.clear();
            fe.edits["ProCounterEdit"] = "46750";
            fe.waitResults = {code};
            TMaintenanceHandlers window(fe, w);
            EXPECT_EQ((window.*h.handler)(), code);
            ASSERT_EQ(fe.handled.size(), 1u);
            EXPECT_EQ(fe.handled[0].code, code);
            EXPECT_TRUE(fake.Calls().empty());
            ASSERT_EQ(fe.statusCalls.size(), 1u);  // no busy message of mode 19 after it
        }
        fake.Reset();
        fe.handled.clear();
        fe.statusCalls.clear();
        fe.waitResults = {ResultPrinterError};
        TMaintenanceHandlers window(fe, w);
        EXPECT_EQ((window.*h.handler)(), ResultOk) << h.name;
        ASSERT_GE(fe.statusCalls.size(), 2u);
        EXPECT_EQ(fe.statusCalls[1].mode, StatusBusy);
        EXPECT_EQ(fe.statusCalls[1].text, h.busy);
        EXPECT_TRUE(fe.handled.empty());
    }
}

TEST_F(MaintenanceSequences, CounterResetWritesZeroToTheCounterAndTheLimitBytesInOrder) {
    fake.eeprom[0x0C] = 0x1B;
    fake.eeprom[0x0D] = 0xE4;
    fake.eeprom[0x2B] = 40;
    fake.eeprom[0x3E] = 2;
    fake.eeprom[0x3F] = 3;
    ASSERT_EQ(TMaintenanceHandlers(fe, w).ProCounterClearBtnClick(), ResultOk);
    EXPECT_EQ(Writes(), (std::vector<std::vector<int>>{
                            {0x0D, 0}, {0x0C, 0}, {0x2B, 0}, {0x3E, 0}, {0x3F, 0}}));
    EXPECT_EQ(fe.statusText, "The waste ink pad counter has been initialized properly.");
    EXPECT_EQ(fe.summary["ShowProCounterPnl"], "0");
    for (std::size_t failing = 0; failing < 5; ++failing) {
        fake.Reset();
        fe.handled.clear();
        fe.summary.clear();
        std::vector<uint16_t> results(failing, 1);
        results.push_back(0x2000);
        fake.Script(TFakeOp::WriteEeprom, results);
        EXPECT_EQ(TMaintenanceHandlers(fe, w).ProCounterClearBtnClick(), ResultLinkError);
        EXPECT_EQ(Writes().size(), failing + 1);
        ASSERT_EQ(fe.handled.size(), 1u);
        EXPECT_TRUE(fe.summary.empty());
    }
}

TEST_F(MaintenanceSequences, DeliveryResetWritesItsTableAndStopsAtTheFirstFailure) {
    const auto expected = DeliveryWrites();
    ASSERT_EQ(expected.size(), 53u);
    fake.eeprom.fill(0x77);
    ASSERT_EQ(w.maintenance.DeliveryReset(), ResultOk);
    EXPECT_EQ(Writes(), expected);
    // Not in the delivery setting: the counter and the limit bytes.
    for (const int kept : {0x0C, 0x0D, 0x2B, 0x3E, 0x3F}) {
        EXPECT_EQ(fake.eeprom[kept], 0x77) << kept;
    }
    for (const std::size_t failing : {std::size_t{0}, std::size_t{20}, std::size_t{52}}) {
        fake.Reset();
        fake.eeprom.fill(0x77);
        std::vector<uint16_t> results(failing, 1);
        results.push_back(0x1100);
        fake.Script(TFakeOp::WriteEeprom, results);
        EXPECT_EQ(w.maintenance.DeliveryReset(), ResultNoConnection);
        const auto writes = Writes();
        ASSERT_EQ(writes.size(), failing + 1);
        EXPECT_EQ(writes.back(), expected[failing]);
        // Written before it: kept; the failed one and after: untouched.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const int address = expected[i][0];
            EXPECT_EQ(fake.eeprom[address], i < failing ? expected[i][1] : 0x77) << address;
        }
    }
}

TEST_F(MaintenanceSequences, ExchangeResetsTheEepromToTheDeliverySetting) {
    fake.Script(TFakeOp::InquireStatus, {1, 1, 1, 1, 0x1100});
    ASSERT_EQ(w.ExchangeSequence1PnlClick(), ResultOk);
    EXPECT_EQ(Writes(), DeliveryWrites());
}

// Nobody knows beforehand how long the exchange's drives take: their wait shows the time gone
// alone, once a second beside the sequence's text; the waits before are not timed.
TEST_F(MaintenanceSequences, TheDrivesWaitShowsTheTimeGoneAloneBesideTheSequencesText) {
    ResetFake();
    fe.progress.clear();
    // The two prompts' waits find it ready; the drives' wait finds it busy three times.
    fake.QueueStatus(TFakeLink::StatusBytes(PrinterStateReady));
    fake.QueueStatus(TFakeLink::StatusBytes(PrinterStateReady));
    for (int i = 0; i < 3; ++i) {
        fake.QueueStatus(TFakeLink::StatusBytes(PrinterStateBusy));
    }
    fe.onBox = [&](const std::string& text) {
        if (text == "Trun off the printer. Don't disconnect AC cable.") {
            fake.Script(TFakeOp::InquireStatus, {0x1100});
        }
    };
    ASSERT_EQ(w.ExchangeSequence1PnlClick(), ResultOk);
    fe.onBox = nullptr;
    std::vector<int64_t> gone;
    for (const auto& call : fe.progress) {
        if (call.total == ProgressTotalUnknown) {
            EXPECT_EQ(call.unit, TProgressUnit::Milliseconds);
            EXPECT_EQ(call.statusText, "Performing the transportion liquid exchange function now.");
            gone.push_back(call.done);
        }
    }
    EXPECT_EQ(gone, (std::vector<int64_t>{0, 1000, 2000}));
}

// After "Trun off the printer": no answer is a printer that is off; an answer other than ready
// is one switching off, waited for 5 s; ready asks again.
TEST_F(MaintenanceSequences, PowerOffWaitTellsAPrinterSwitchingOffFromOneStillOn) {
    constexpr int Off = -1;
    struct TCase {
        std::vector<int> states;  // the answers to the queries after the prompt; Off: none
        int prompts;
        bool settles;  // "Please wait..." and 5 s before the countdown
    };
    const TCase cases[] = {
        {{Off}, 1, false}, {{2}, 1, true},          {{0}, 1, true},    {{3}, 1, true},
        {{4, 2}, 2, true}, {{4, 4, Off}, 3, false}, {{4, 7}, 2, true},
    };
    const std::vector<int64_t> countdown(10, 1000);
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "prompts " << c.prompts << " settles " << c.settles);
        ResetFake();
        fe.boxes.clear();
        fe.statusCalls.clear();
        fe.progress.clear();
        clock.pauses.clear();
        // The exchange's four ready waits, then the power-off wait's queries.
        std::vector<uint16_t> results = {1, 1, 1, 1};
        for (int i = 0; i < 4; ++i) {
            fake.QueueStatus(TFakeLink::StatusBytes(4));
        }
        for (const int state : c.states) {
            results.push_back(state == Off ? 0x1100 : 1);
            if (state != Off) {
                fake.QueueStatus(TFakeLink::StatusBytes(static_cast<uint8_t>(state)));
            }
        }
        fake.Script(TFakeOp::InquireStatus, results);
        // A wait that would not end: the printer goes off after a few more prompts.
        int prompts = 0;
        fe.onBox = [&](const std::string& text) {
            if (text == "Trun off the printer. Don't disconnect AC cable." && ++prompts > 5) {
                fake.Script(TFakeOp::InquireStatus, {0x1100});
            }
        };
        ASSERT_EQ(w.ExchangeSequence1PnlClick(), ResultOk);
        fe.onBox = nullptr;
        EXPECT_EQ(fake.CallsOf(TFakeOp::InquireStatus).size(), 4 + c.states.size());
        EXPECT_EQ(Count("Trun off the printer. Don't disconnect AC cable."), c.prompts);
        EXPECT_EQ(fe.boxes.back().text, "Disconnect AC cable.");

        // The pauses from the first power-off prompt on.
        std::vector<int64_t> expected(static_cast<std::size_t>(c.prompts), 1000);
        if (c.settles) {
            expected.insert(expected.end(), {1000, 1000, 1000, 1000, 1000});
        }
        expected.insert(expected.end(), countdown.begin(), countdown.end());
        ASSERT_GE(clock.pauses.size(), expected.size());
        EXPECT_EQ(std::vector<int64_t>(clock.pauses.end() - static_cast<long>(expected.size()),
                                       clock.pauses.end()),
                  expected);
        int waits = 0;
        for (const auto& call : fe.statusCalls) {
            waits += call.text == "Please wait..." ? 1 : 0;
        }
        EXPECT_EQ(waits, 10 + (c.settles ? 1 : 0));
        // The time gone of the 15 s (5 s wait and 10 s countdown) or 10 s, second by second,
        // under the texts the countdown writes.
        std::vector<int64_t> gone;
        for (const auto& call : fe.progress) {
            EXPECT_EQ(call.total, c.settles ? 15000 : 10000);
            gone.push_back(call.done);
        }
        std::vector<int64_t> seconds;
        for (int64_t s = 0; s < (c.settles ? 15000 : 10000); s += 1000) {
            seconds.push_back(s);
        }
        EXPECT_EQ(gone, seconds);
        ASSERT_FALSE(fe.progress.empty());
        EXPECT_EQ(fe.progress.back().statusText, "Please wait...\nDon't disconnect AC cable.\n0");
    }
}

TEST_F(MaintenanceSequences, ExchangeStoppedByAFailedCommandLeavesTheFlagAndWritesNothing) {
    for (const uint16_t code : {0x1000, 0x1100, 0x2000}) {
        for (const int failAt : {1, 8, 9, 20}) {
            SCOPED_TRACE(testing::Message() << std::hex << code << std::dec << " send " << failAt);
            fake.Reset();
            fe.handled.clear();
            fe.boxes.clear();
            fe.printerOff = false;
            std::vector<uint16_t> results(static_cast<std::size_t>(failAt - 1), 1);
            results.push_back(code);
            fake.Script(TFakeOp::SendData, results);
            EXPECT_EQ(w.ExchangeSequence1PnlClick(), static_cast<ResultCode>(code));
            EXPECT_TRUE(fe.printerOff);
            ASSERT_EQ(fe.handled.size(), 1u);
            EXPECT_EQ(fe.handled[0].code, code);
            EXPECT_EQ(fake.Sends().size(), static_cast<std::size_t>(failAt));
            EXPECT_TRUE(Writes().empty());
            // Each of the two prompts comes after eight commands and a ready wait.
            EXPECT_EQ(fe.boxes.size(), failAt <= 8 ? 0u : failAt <= 16 ? 1u : 2u);
        }
    }
}

TEST_F(MaintenanceSequences, CleaningAndInkChargeRunTheirSequenceBetweenTheirMessages) {
    using THandler = ResultCode (TMaintenanceWorkflows::*)();
    struct TCase {
        THandler handler;
        int sequence;
        const char* busy;
        const char* done;
    };
    const TCase cases[] = {
        {&TMaintenanceWorkflows::CleaningOKBtnClick, 2, "Cleaning now...",
         "The head cleaning has completed."},
        {&TMaintenanceWorkflows::InkChargeOKBtnClick, 7, "Charging now...",
         "The ink charge has completed."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.busy);
        fake.Reset();
        fe.statusCalls.clear();
        fe.handled.clear();
        EXPECT_EQ((w.*c.handler)(), ResultOk);
        EXPECT_EQ(Packets(), (std::vector<std::vector<int>>{{0x84, c.sequence}}));
        ASSERT_EQ(fe.statusCalls.size(), 2u);
        EXPECT_EQ(fe.statusCalls[0].mode, StatusBusyAfterWait);
        EXPECT_EQ(fe.statusCalls[0].text, c.busy);
        EXPECT_EQ(fe.statusCalls[1].mode, StatusDoneAfterWait);
        EXPECT_EQ(fe.statusCalls[1].text, c.done);

        // A printer in an error state: reported, and no sequence started.
        for (const ResultCode code : {ResultPrinterError, ResultNoConnection}) {
            fake.Reset();
            fe.handled.clear();
            fe.waitResults = {code};
            EXPECT_EQ((w.*c.handler)(), code);
            ASSERT_EQ(fe.handled.size(), 1u);
            EXPECT_EQ(fe.handled[0].code, code);
            EXPECT_TRUE(fake.Sends().empty());
        }
        // The sequence refused: no done message.
        fake.Reset();
        fe.handled.clear();
        fe.statusCalls.clear();
        fake.Script(TFakeOp::SendData, {0x2000});
        EXPECT_EQ((w.*c.handler)(), ResultLinkError);
        ASSERT_EQ(fe.handled.size(), 1u);
        EXPECT_EQ(fe.statusCalls.size(), 1u);
    }
}

// PG++ (4), PG+ (3), PG Typical (2), PG- (1), each after its box; a failed move ends the check.
TEST_F(MaintenanceSequences, ApgCheckMovesThroughTheFourGapsAndStopsAtAFailedMove) {
    const std::vector<std::string> prompts = {"Move to PG++ (4.2mm)", "Move to PG+ (2.35mm)",
                                              "Move to PG Typical (1.7mm)", "Move to PG- (1.2mm)"};
    const std::vector<std::vector<int>> moves = {{0xD5, 4}, {0xD5, 3}, {0xD5, 2}, {0xD5, 1}};
    ASSERT_EQ(w.APGCheckBtnClick(), ResultOk);
    EXPECT_EQ(Packets(), moves);
    ASSERT_EQ(fe.boxes.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(fe.boxes[i].caption, "confirm");
        EXPECT_EQ(fe.boxes[i].text, prompts[i]);
    }
    EXPECT_EQ(fe.statusText, "APG check has completed.");
    for (std::size_t failing = 0; failing < 4; ++failing) {
        SCOPED_TRACE(failing);
        fake.Reset();
        fe.boxes.clear();
        fe.handled.clear();
        fe.statusCalls.clear();
        std::vector<uint16_t> results(failing, 1);
        results.push_back(0x1100);
        fake.Script(TFakeOp::SendData, results);
        EXPECT_EQ(w.APGCheckBtnClick(), ResultNoConnection);
        EXPECT_EQ(Packets().size(), failing + 1);
        EXPECT_EQ(fe.boxes.size(), failing + 1);
        ASSERT_EQ(fe.handled.size(), 1u);
        EXPECT_EQ(fe.statusCalls.size(), 1u);  // the busy message only
    }
}

}  // namespace
