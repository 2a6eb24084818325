// The maintenance handlers over the recording fake of the link libraries: the order of every
// EEPROM call and packet, the status messages and the prompts.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/TModelCatalogue.h"
#include "console/handlers/TMaintenanceHandlers.h"
#include "patterns/TPrinterModules.h"
#include "platform/time/TManualClock.h"
#include "tests/commands/fake/TFakeLink.h"
#include "tests/workflows/maintenance/TMaintenanceFakeFixture.h"
#include "workflows/maintenance/TMaintenanceWorkflows.h"

namespace {

// "C5 13 00 C8 00": bytes as two hexadecimal digits (an EEPROM write as "W" and its address
// and value).
std::string Hex(const std::vector<int>& bytes) {
    // A value from 0x100 up is a marker, not a byte, so it can't be mistaken for data: {0x100,
    // 0x0D, 0} becomes "W 0D 00". The blank goes before each item but the first, so an empty list
    // gives an empty text.
    std::string text;
    for (const int b : bytes) {
        char digits[8];
        std::snprintf(digits, sizeof digits, b >= 0x100 ? "W" : "%02X", b);
        text += (text.empty() ? "" : " ") + std::string(digits);
    }
    return text;
}

// Adds readers of the recorded traffic to the fixture, and a printer that answers the CR
// measurement. The fake link records what the workflows send, the front end what they show, and
// the clock is manual, so a test can compare whole sequences without waiting.
class MaintenanceWorkflowTest : public TMaintenanceFakeFixture {
protected:
    // Command bytes (offset 7) of the factory packets sent, in order.
    std::vector<int> PacketCommands() const {
        std::vector<int> commands;
        for (const auto& send : fake.Sends()) {
            // The length is tested first, because the tests after it read offsets 0, 1 and 7.
            // Sends that are too short or don't start with 1B 7C are passed over, so they never
            // count as commands.
            if (send.size() >= 10 && send[0] == 0x1B && send[1] == 0x7C) {
                commands.push_back(send[7]);
            }
        }
        return commands;
    }
    std::vector<std::string> Texts(int mode) const {
        std::vector<std::string> texts;
        for (const auto& call : fe.statusCalls) {
            if (call.mode == mode) {
                texts.push_back(call.text);
            }
        }
        return texts;
    }

    // The printer leaves the sample of the series its last pause stood for: the CR
    // measurement's pause after its command names the series (2000 ms the first, 1500 ms the
    // second).
    void LeaveSamples(int first, int second) {
        // The clock calls this hook inside SleepMs, so the sample is in the fake EEPROM before the
        // workflow goes on to read it. The hook stays on the clock until another replaces it.
        clock.onPause = [this, first, second](int64_t ms) {
            // A pause of any other length gives -1 and leaves the last sample alone. The warm-up's
            // one-second pauses and the retry pauses therefore don't disturb it.
            const int v = ms == TPHeatProtect::FirstSettleMs    ? first
                          : ms == TPHeatProtect::SecondSettleMs ? second
                                                                : -1;
            if (v >= 0) {
                // The high byte goes to 0x52 and the low byte to 0x53: a sample of 300 is 0x012C,
                // so 0x01 and 0x2C.
                fake.eeprom[0x52] = static_cast<uint8_t>(v >> 8);
                fake.eeprom[0x53] = static_cast<uint8_t>(v & 0xFF);
            }
        };
    }
};

TEST(CounterLimitTest, LimitFollowsItsInputsWithinItsClamp) {
    struct TCase {
        uint8_t a, b, c;
        int32_t limit;
    };
    // The expected limits stay within 20000 and 46750, and two rows sit on a bound because their
    // raw value lies outside it. The row with all three inputs set comes to 43250, so it checks
    // the sum without help from the clamp.
    const TCase cases[] = {
        {0, 0, 0, 20000},
        {0, 50, 0, 45000},
        {0, 60, 0, 46750},   // 48750 before the clamp
        {100, 0, 0, 20000},  // -15000 before it
        {10, 55, 5, 46750 - 3500 - 1000 + 1000},
        {0, 30, 20, 31000},
    };
    // Both models of ours have the one formula.
    for (const char* key : {"t500", "t510"}) {
        for (const TCase& c : cases) {
            // The inputs are turned into int for the message, since a uint8_t would be printed as
            // a character.
            EXPECT_EQ(TModelCatalogue::FindKey(key)->wasteLimit.Compute(c.a, c.b, c.c), c.limit)
                << key << " " << int(c.a) << " " << int(c.b) << " " << int(c.c);
        }
    }
}

TEST_F(MaintenanceWorkflowTest, CounterReadShowsCounterAndRateRoundedUp) {
    struct TCase {
        uint8_t high, low;
        const char* limit;
        const char* shown;
    };
    // The counter is the byte at 0x0C times 256 plus the byte at 0x0D: 0x3039 is 12345. Against
    // 46750 that is 26.4%, shown as 27%. The last row, 0xB69E, equals the limit and must stay at
    // 100%, so an exact quotient isn't raised.
    const TCase cases[] = {
        {0x30, 0x39, "46750", "Waste ink pad counter value = 12345\nWaste ink pad usage rate: 27%"},
        {0x00, 0x00, "46750", "Waste ink pad counter value = 0\nWaste ink pad usage rate: 0%"},
        {0xB6, 0x9E, "46750",
         "Waste ink pad counter value = 46750\nWaste ink pad usage rate: 100%"},
    };
    for (const TCase& c : cases) {
        fake.eeprom[0x0C] = c.high;
        fake.eeprom[0x0D] = c.low;
        // With a limit in the edit field the rate is worked out from it. The next test covers the
        // field without one.
        fe.edits["ProCounterEdit"] = c.limit;
        fe.statusCalls.clear();
        EXPECT_EQ(TMaintenanceHandlers(fe, w).ProCounterCheckBtnClick(), ResultOk);
        EXPECT_EQ(fe.statusText, c.shown);
    }
    EXPECT_TRUE(fe.handled.empty());
}

TEST_F(MaintenanceWorkflowTest, CounterReadWithoutALimitReadsItAgainOrSaysTheRateIsUnknown) {
    fake.eeprom[0x0C] = 0x30;
    fake.eeprom[0x0D] = 0x39;
    // With the other inputs at zero, 50 gives the 45000 of the limit table above. 12345 of 45000
    // is 27.4%, hence 28% below, and the limit read is also put into the edit field.
    fake.eeprom[0x2B] = 50;  // limit 45000
    EXPECT_EQ(TMaintenanceHandlers(fe, w).ProCounterCheckBtnClick(), ResultOk);
    EXPECT_EQ(fe.edits["ProCounterEdit"], "45000");
    EXPECT_EQ(fe.statusText, "Waste ink pad counter value = 12345\nWaste ink pad usage rate: 28%");

    // The first call filled the field with 45000. It has to be emptied, or the handler would use
    // that limit and never come to the failing read.
    fe.edits["ProCounterEdit"] = "";
    // The counter reads, the limit's first byte does not.
    fake.Script(TFakeOp::ReadEeprom, {1, 1, 0x2000});
    // The handler still succeeds, because the counter itself was read. The failed limit costs the
    // user the rate, not the counter value.
    EXPECT_EQ(TMaintenanceHandlers(fe, w).ProCounterCheckBtnClick(), ResultOk);
    EXPECT_EQ(fe.statusText,
              "Waste ink pad counter value = 12345\nWaste ink pad usage rate: unknown (the upper "
              "limit cannot be read)");
}

TEST_F(MaintenanceWorkflowTest, CounterReadAndResetGoOnInAPrinterErrorState) {
    // One result for each of the two handlers below, so both meet the error state at their wait.
    fe.waitResults = {ResultPrinterError, ResultPrinterError};
    fe.edits["ProCounterEdit"] = "46750";
    EXPECT_EQ(TMaintenanceHandlers(fe, w).ProCounterCheckBtnClick(), ResultOk);
    // The second message of the read is the busy one, which shows that the handler went on to its
    // work after the wait had reported the error.
    EXPECT_EQ(fe.statusCalls[1].mode, StatusBusy);
    EXPECT_EQ(TMaintenanceHandlers(fe, w).ProCounterClearBtnClick(), ResultOk);
    EXPECT_EQ(fe.statusText, "The waste ink pad counter has been initialized properly.");
    EXPECT_EQ(fe.summary["ShowProCounterPnl"], "0");
    // The counter's low byte is cleared before its high byte, then the three further addresses
    // follow. The comparison is of the whole list, so an extra write or another order fails too.
    EXPECT_EQ(Writes(), (std::vector<std::vector<int>>{
                            {0x0D, 0}, {0x0C, 0}, {0x2B, 0}, {0x3E, 0}, {0x3F, 0}}));
    EXPECT_TRUE(fe.handled.empty());
}

TEST_F(MaintenanceWorkflowTest, CounterClearAndDeliveryResetStopAtTheFirstFailingWrite) {
    // Two writes succeed and the third fails. The fake records the failing call as well, so three
    // writes are seen and the two that would follow in a full reset are not tried.
    fake.Script(TFakeOp::WriteEeprom, {1, 1, 0x2000});
    EXPECT_EQ(w.maintenance.CounterClear(), 0x2000);
    EXPECT_EQ(Writes().size(), 3u);

    fake.Reset();
    EXPECT_EQ(w.maintenance.DeliveryReset(), ResultOk);
    std::vector<std::vector<int>> expected;
    // Spells out a range, both ends included, as one write for each address in rising order.
    auto add = [&](int first, int last, int value) {
        for (int a = first; a <= last; ++a) {
            expected.push_back({a, value});
        }
    };
    // The ranges leave a gap at 0x0C and 0x0D, so the delivery reset doesn't touch the waste ink
    // counter, and another at 0x2B, an input of its limit. The three single addresses at the end
    // come after all the larger ranges, out of address order, and the comparison holds the code to
    // that.
    add(0x02, 0x02, 0x10);
    add(0x03, 0x0B, 0);
    add(0x0E, 0x29, 0);
    add(0x3C, 0x3D, 0);
    add(0x40, 0x41, 0);
    add(0x52, 0x53, 0);
    add(0x78, 0x7D, 0);
    add(0x2A, 0x2A, 3);
    add(0x30, 0x30, 4);
    add(0x6F, 0x6F, 0);
    EXPECT_EQ(Writes(), expected);

    fake.Reset();
    // Twenty writes succeed and the next one fails, in the middle of the third range. Entry 20 is
    // address 0x18: one write for 0x02, nine for 0x03 to 0x0B, then the eleventh from 0x0E on.
    std::vector<uint16_t> results(20, 1);
    results.push_back(0x1100);
    fake.Script(TFakeOp::WriteEeprom, results);
    EXPECT_EQ(w.maintenance.DeliveryReset(), 0x1100);
    ASSERT_EQ(Writes().size(), 21u);
    EXPECT_EQ(Writes().back(), expected[20]);
}

TEST_F(MaintenanceWorkflowTest, ExchangeWhoseFirstCommandFailsLeavesTheFlagAndReportsIt) {
    // The very first packet fails, so the sequence must end there: no prompt is shown and no
    // second packet is sent. The failure is both returned and handed to the error handling, once,
    // while the flag set at the start stays on.
    fake.FailSends(1);
    EXPECT_EQ(w.ExchangeSequence1PnlClick(), 0x2000);
    EXPECT_TRUE(fe.printerOff);
    ASSERT_EQ(fe.handled.size(), 1u);
    EXPECT_EQ(fe.handled[0].code, 0x2000);
    EXPECT_TRUE(fe.boxes.empty());
    EXPECT_EQ(fake.Sends().size(), 1u);
}

TEST_F(MaintenanceWorkflowTest, ExchangeRunsItsPromptsResetsTheEepromAndCountsDown) {
    // Four status waits find the printer ready; the fifth query, after the power-off prompt,
    // gets no answer: the printer is off.
    fake.Script(TFakeOp::InquireStatus, {1, 1, 1, 1, 0x1100});
    EXPECT_EQ(w.ExchangeSequence1PnlClick(), ResultOk);
    EXPECT_TRUE(fe.printerOff);
    EXPECT_TRUE(fe.handled.empty());
    std::vector<std::string> boxes;
    for (const auto& box : fe.boxes) {
        EXPECT_EQ(box.caption, "Information");
        boxes.push_back(box.text);
    }
    EXPECT_EQ(boxes, (std::vector<std::string>{"Pull out the ink cartrige and continue!",
                                               "Put on the Shipment Liquid jig and continue!",
                                               "Pull out the Shipment Liquid jig and continue!",
                                               "Trun off the printer. Don't disconnect AC cable.",
                                               "Disconnect AC cable."}));
    // This is the full delivery setting: 1 + 9 + 28 + 2 + 2 + 2 + 6 + 1 + 1 + 1 writes.
    EXPECT_EQ(Writes().size(), 53u);
    // The drives: step 1 two full 30000 and the rest, step 2 thirteen and 10000.
    int drives = 0;
    for (const auto& send : fake.Sends()) {
        // A packet of 14 bytes is a header of ten and four arguments: unit, mode, low byte, high
        // byte. The unit at offset 10 isn't tested, so the full portions of all four drives are
        // counted together.
        if (send.size() == 14 && send[7] == 0xC5 && send[11] == 1 && send[12] == 0x30 &&
            send[13] == 0x75) {
            ++drives;  // 30000 = 0x7530
        }
    }
    // The full portions of 60000, 400000, 40000 and 200000. What is left over, such as the 10000
    // of the second, goes out in a packet with another amount and isn't counted here.
    EXPECT_EQ(drives, 2 + 13 + 1 + 6);

    // The countdown: 9 first, 0 last, one digit a second on the clock.
    std::vector<std::string> digits;
    std::vector<int64_t> at;
    // The front end notes the time just before it passes each message on, so times and statusCalls
    // run side by side and one index serves both. A test that clears one of them would have to
    // clear the other to use this.
    for (size_t i = 0; i < fe.statusCalls.size(); ++i) {
        const auto& call = fe.statusCalls[i];
        if (call.mode == StatusNewLine && call.text.size() == 1) {
            digits.push_back(call.text);
            at.push_back(fe.times[i]);
        }
    }
    // An assertion that ends the test, since the intervals checked below mean something only when
    // the ten digits are the ones expected.
    ASSERT_EQ(digits, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    for (size_t i = 1; i < at.size(); ++i) {
        EXPECT_EQ(at[i] - at[i - 1], 1000);
    }
    // The countdown leaves no text behind: the last message after the 0 is an empty one.
    EXPECT_EQ(fe.statusText, "");
}

TEST_F(MaintenanceWorkflowTest, ExchangeSendsEveryStepInOrder) {
    // What the printer saw, in order: factory packets as their command byte and argument bytes,
    // EEPROM writes, status queries and (between them) the boxes shown.
    std::vector<std::pair<size_t, std::string>> boxes;
    // Boxes don't pass through the fake link, so each is stored with the number of link calls made
    // before it. That number is its place in the merged list below.
    fe.onBox = [&](const std::string& text) { boxes.emplace_back(fake.Calls().size(), text); };
    fake.Script(TFakeOp::InquireStatus, {1, 1, 1, 1, 0x1100});
    ASSERT_EQ(w.ExchangeSequence1PnlClick(), ResultOk);
    std::vector<std::string> seen;
    const auto& calls = fake.Calls();
    size_t box = 0;
    // Runs one step past the last call, so that a box shown after all traffic, such as the one
    // about the AC cable, is still placed. A box stored with number i comes before call i.
    for (size_t i = 0; i <= calls.size(); ++i) {
        for (; box < boxes.size() && boxes[box].first == i; ++box) {
            seen.push_back("box " + boxes[box].second);
        }
        if (i == calls.size()) {
            break;
        }
        const TFakeCall& call = calls[i];
        if (call.op == TFakeOp::InquireStatus) {
            seen.push_back("status");
        } else if (call.op == TFakeOp::WriteEeprom) {
            seen.push_back(Hex({0x100, call.args[0], call.args[1]}));
        } else if (call.op == TFakeOp::SendData && call.data.size() >= 10 && call.data[0] == 0x1B &&
                   call.data[1] == 0x7C) {
            // Keeps the command byte at offset 7 and the arguments from offset 10 on, and drops
            // the rest of the header. Calls that fit none of the branches, such as EEPROM reads,
            // leave no entry.
            std::vector<int> packet = {call.data[7]};
            packet.insert(packet.end(), call.data.begin() + 10, call.data.end());
            seen.push_back(Hex(packet));
        }
    }

    // Words travel low byte first: 30000 is 0x7530 and gives 30 75. CD(20, 0xFFF9) below therefore
    // reads "CD 14 00 F9 FF".
    auto W = [](int w) { return std::vector<int>{w & 0xFF, (w >> 8) & 0xFF}; };
    auto C5 = [&](int unit, int mode, int w) { return Hex({0xC5, unit, mode, W(w)[0], W(w)[1]}); };
    auto CD = [&](int parameter, int w) { return Hex({0xCD, parameter, 0, W(w)[0], W(w)[1]}); };
    auto CA = [](int v) { return Hex({0xCA, v}); };
    std::vector<std::string> expected;
    auto add = [&](std::initializer_list<std::string> items) {
        expected.insert(expected.end(), items);
    };
    auto lift = [&] { add({C5(19, 0, 200), CD(20, 0xFFF9), C5(19, 0, 200), CD(20, 0)}); };
    auto park = [&] { add({C5(36, 0, 200), CD(20, 72), CD(16, 510), CD(16, 313)}); };
    // Splits an amount into portions of 30000 and a remainder. The remainder's packet is sent even
    // when it is zero: 60000 gives two full portions and one of 0, while 400000 gives thirteen and
    // one of 10000.
    auto drive = [&](int unit, int amount, int value) {
        add({C5(36, 0, 200), CD(20, 0xFFDF)});
        for (int n = 0; n < amount / 30000; ++n) {
            add({C5(unit, 1, 30000)});
        }
        add({C5(unit, 1, amount % 30000), CA(value), C5(36, 0, 200)});
    };
    // The second amount is 0 in each call below, and its packet is expected all the same.
    auto followUp = [&](int w1, int w2) {
        add({CD(20, 72), C5(34, 1, w1), C5(36, 0, 200), CA(5), CD(16, 367), CD(20, 466),
             CD(16, 510), C5(34, 1, w2), C5(36, 0, 200), CD(16, 118)});
    };
    lift();
    park();
    add({"status", "box Pull out the ink cartrige and continue!"});
    lift();
    park();
    add({"status", "box Put on the Shipment Liquid jig and continue!"});
    // The first drive has no follow-up, the other three do. The status query after the last
    // follow-up must come before the EEPROM is written.
    drive(0x23, 60000, 0);
    drive(0x21, 400000, 50);
    followUp(7000, 0);
    drive(0x24, 40000, 30);
    followUp(7000, 0);
    drive(0x22, 200000, 50);
    followUp(7000, 0);
    add({CD(16, 313), "status"});
    // The EEPROM is written only after the drives and the status wait that closes them, so a
    // failure in an earlier step leaves the delivery setting unwritten.
    for (const auto& write : DeliveryWrites()) {
        expected.push_back(Hex({0x100, write[0], write[1]}));
    }
    add({Hex({0x50}), "box Pull out the Shipment Liquid jig and continue!", "status"});
    lift();
    lift();
    park();
    add({Hex({0x81}), C5(34, 1, 120), CD(20, 0xFFF9), C5(19, 1, 200), CD(20, 0)});
    add({"box Trun off the printer. Don't disconnect AC cable.", "status",
         "box Disconnect AC cable."});
    EXPECT_EQ(seen, expected);
}

TEST_F(MaintenanceWorkflowTest, PowerOffWaitAsksAgainWhileThePrinterStaysReady) {
    // The first four answers serve the waits before the power-off prompt. The fifth and sixth find
    // the printer still on, and each brings the prompt again; the seventh gets no answer and ends
    // the wait. That makes three prompts, and the failed query counts as success here.
    fake.Script(TFakeOp::InquireStatus, {1, 1, 1, 1, 1, 1, 0x1100});
    EXPECT_EQ(w.ExchangeSequence1PnlClick(), ResultOk);
    int prompts = 0;
    for (const auto& box : fe.boxes) {
        prompts += box.text == "Trun off the printer. Don't disconnect AC cable." ? 1 : 0;
    }
    EXPECT_EQ(prompts, 3);
}

TEST_F(MaintenanceWorkflowTest, ApgCheckMovesTheGapAfterEachPrompt) {
    EXPECT_EQ(w.APGCheckBtnClick(), ResultOk);
    ASSERT_EQ(fe.boxes.size(), 4u);
    EXPECT_EQ(fe.boxes[0].caption, "confirm");
    EXPECT_EQ(fe.boxes[3].text, "Move to PG- (1.2mm)");
    std::vector<int> gaps;
    for (const auto& send : fake.Sends()) {
        // A packet of 11 bytes has a single argument, at offset 10, which is the position asked
        // for. The check goes down from 4 to 1, with one box for each position.
        if (send.size() == 11 && send[7] == 0xD5) {
            gaps.push_back(send[10]);
        }
    }
    EXPECT_EQ(gaps, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(fe.statusText, "APG check has completed.");

    fake.Reset();
    // Resetting the fake link leaves the front end as it was, so its list is cleared by hand
    // before the failure is counted.
    fe.handled.clear();
    // The first move succeeds and the second fails, so the check stops partway, returns the link's
    // code and reports it once.
    fake.Script(TFakeOp::SendData, {1, 0x1100});
    EXPECT_EQ(w.APGCheckBtnClick(), 0x1100);
    EXPECT_EQ(fe.handled.size(), 1u);
}

TEST(HeatProtectOffsetTest, OffsetFollowsTheSamplesWithItsClamps) {
    struct TCase {
        int t, u;
        int d, s, b;
    };
    // In each row b is half of s, cut toward zero and kept in one byte: 118 gives 59, which is
    // 0x3B, and 133 gives 66, which is 0x42. A negative s wraps: -51 gives -25, stored as 0xE7.
    const TCase cases[] = {
        {300, 600, 17, 118, 0x3B},
        {274, 870, -279, -51, 0xE7},
        {502, 546, 273, 160, 0x50},
        {386, 678, 25, 133, 0x42},
    };
    for (const TCase& c : cases) {
        TPHeatProtect::TResults r;
        // The three samples of a series are set equal, so a row depends on one value for each
        // series and not on their spread.
        r.t = {c.t, c.t, c.t};
        r.u = {c.u, c.u, c.u};
        TPHeatProtect::ComputeOffset(r);
        EXPECT_EQ(r.d, c.d) << c.t << " " << c.u;
        EXPECT_EQ(r.s, c.s) << c.t << " " << c.u;
        EXPECT_EQ(r.b, c.b) << c.t << " " << c.u;
    }
}

TEST_F(MaintenanceWorkflowTest, MeasurementSendsItsSequenceAndWritesTheDerivedOffset) {
    // The first series reads 300 and the second 600, the first row of the offset table, so the
    // offset must come out as 0x3B.
    LeaveSamples(300, 600);
    TPHeatProtect::TResults r;
    ASSERT_EQ(w.heatProtect.MeasureDispersion(r), ResultOk);
    EXPECT_EQ(r.t, (std::array<int32_t, 3>{300, 300, 300}));
    EXPECT_EQ(r.u, (std::array<int32_t, 3>{600, 600, 600}));
    EXPECT_EQ(r.b, 0x3B);

    auto C4 = [](int unit, int mode, int w) {
        return std::vector<int>{0xC4, unit, mode, w & 0xFF, w >> 8};
    };
    auto C5 = [](int unit, int mode, int w) {
        return std::vector<int>{0xC5, unit, mode, w & 0xFF, w >> 8};
    };
    auto CD = [](int parameter, int w) {
        return std::vector<int>{0xCD, parameter, 0, w & 0xFF, w >> 8};
    };
    std::vector<std::vector<int>> expected = {C4(20, 0, 2),   C5(19, 0, 200), C4(20, 1, 4),
                                              C5(19, 0, 200), C4(20, 0, 2),   CD(20, 193)};
    // The warm-up goes thirty times between 1993 and 193 and ends at 193, the position each sample
    // also returns to.
    for (int i = 0; i < 30; ++i) {
        expected.push_back(CD(0, 1993));
        expected.push_back(CD(0, 193));
    }
    // Three samples with unit 3 fill t, then three with unit 1 fill u. Each is a C4 packet
    // followed by the return to 193.
    for (int unit : {3, 3, 3, 1, 1, 1}) {
        expected.push_back(C4(unit, 0, 1800));
        expected.push_back(CD(0, 193));
    }
    // The first two packets carry address 0x56 and the derived offset, so they can be built only
    // after all six samples are in. The last three packets follow the 0x81 command and end the
    // sequence.
    for (const auto& closing : std::vector<std::vector<int>>{{0x42, 0x56, 0x3B},
                                                             {0x4C, 0x56, 0x3B},
                                                             {0x81},
                                                             C4(20, 1, 2),
                                                             C5(19, 1, 200),
                                                             C4(20, 0, 2)}) {
        expected.push_back(closing);
    }
    EXPECT_EQ(Packets(), expected);
    // The warm-up's 30 s pause, second by second (the window counts them), then each sample's
    // after its command.
    std::vector<int64_t> pauses(30, 1000);
    pauses.insert(pauses.end(), {2000, 2000, 2000, 1500, 1500, 1500});
    EXPECT_EQ(clock.pauses, pauses);
    // Low byte first, each sample.
    const auto reads = fake.CallsOf(TFakeOp::ReadEeprom);
    // Six samples of two bytes each, with no retry among them.
    ASSERT_EQ(reads.size(), 12u);
    EXPECT_EQ(reads[0].args[0], 0x53);
    EXPECT_EQ(reads[1].args[0], 0x52);
}

TEST_F(MaintenanceWorkflowTest, SampleReadIsRetriedElevenTimesAfterItsPause) {
    struct TCase {
        int failures;  // of the first sample's low byte read
        ResultCode result;
    };
    // Eleven failures are the most that still succeed, as the twelfth read gets through. One more
    // failure uses up the last retry, and the link's error is returned.
    for (const TCase& c : {TCase{11, ResultOk}, TCase{12, ResultLinkError}}) {
        fake.Reset();
        // The pauses belong to the clock, which the fake's reset doesn't touch. Without this the
        // second case would count the first one's pauses too.
        clock.pauses.clear();
        LeaveSamples(300, 600);
        fake.Script(TFakeOp::ReadEeprom, std::vector<uint16_t>(c.failures, ResultLinkError));
        TPHeatProtect::TResults r;
        EXPECT_EQ(w.heatProtect.MeasureDispersion(r), c.result) << c.failures;
        // One read, then a retry after each failure up to the eleventh.
        const size_t lowReads = static_cast<size_t>(std::min(c.failures + 1, 12));
        const auto reads = fake.CallsOf(TFakeOp::ReadEeprom);
        ASSERT_GE(reads.size(), lowReads);
        for (size_t i = 0; i < lowReads; ++i) {
            EXPECT_EQ(reads[i].args[0], 0x53) << c.failures;
        }
        EXPECT_EQ(
            std::count(clock.pauses.begin(), clock.pauses.end(), TPHeatProtect::ReadRetryPauseMs),
            11)
            << c.failures;
        // Each retry brings the carriage to rest first.
        const auto packets = Packets();
        const std::vector<int> rest = {0xCD, 0, 0, 193, 0};
        // Thirty of these come from the warm-up and eleven from the retries. The samples send the
        // same packet themselves, hence a lower bound and not an exact number.
        EXPECT_GE(std::count(packets.begin(), packets.end(), rest), 30 + 11);
        // The offset is written when the measurement succeeds and not otherwise, so an unfinished
        // measurement leaves the old value in place.
        const bool offsetWritten =
            std::count(packets.begin(), packets.end(), std::vector<int>{0x4C, 0x56, 0x3B}) == 1;
        EXPECT_EQ(offsetWritten, c.result == ResultOk) << c.failures;
    }
}

TEST_F(MaintenanceWorkflowTest, CrOffsetWithoutABoardOrMotorSendsNothing) {
    // A new shaft alone is no reason to set the offset. The handler explains this and ends with
    // success before it asks for confirmation.
    fe.checked = {"ReplaceCRMainShaftCheckBox"};
    EXPECT_EQ(TMaintenanceHandlers(fe, w).CRHeatProtectOffsetOKBtnClick(), ResultOk);
    EXPECT_EQ(fe.statusCalls.back().mode, StatusInfo);
    EXPECT_EQ(fe.statusText,
              "It's not necessary to execute this function in case when you've not replaced "
              "1.main board, 2.PS board, and 3.CR motor with new one.");
    EXPECT_TRUE(fe.boxes.empty());
    EXPECT_TRUE(fake.Sends().empty());
    EXPECT_TRUE(Writes().empty());
}

TEST_F(MaintenanceWorkflowTest, CrOffsetCancelledSendsNothingAndSaysSo) {
    for (const char* shaft : {"", "ReplaceCRMainShaftCheckBox"}) {
        fake.Reset();
        fe.checked = {"ReplacePSBoardCheckBox", shaft};
        // The answer is set again in each round, so both the path with a new shaft and the one
        // without it meet a cancelled prompt.
        fe.boxAnswers = {TMsgAnswer::Cancel};
        fe.statusCalls.clear();
        // Not a success: nothing was registered.
        EXPECT_EQ(TMaintenanceHandlers(fe, w).CRHeatProtectOffsetOKBtnClick(), ResultNotDone);
        EXPECT_EQ(fe.statusText, "Cancelled: nothing was written.");
        EXPECT_TRUE(fake.Sends().empty());
        EXPECT_TRUE(Writes().empty());
    }
}

TEST_F(MaintenanceWorkflowTest, CrOffsetWithoutANewShaftWritesTheFixedOffset) {
    fe.checked = {"ReplacePSBoardCheckBox"};
    EXPECT_EQ(TMaintenanceHandlers(fe, w).CRHeatProtectOffsetOKBtnClick(), ResultOk);
    ASSERT_EQ(fe.boxes.size(), 1u);
    EXPECT_EQ(fe.boxes[0].caption, "Confirm");
    // Without a new shaft nothing is measured: 0x42 is written straight to 0x56, the address the
    // measurement also uses for its offset.
    EXPECT_EQ(Writes(), (std::vector<std::vector<int>>{{0x56, 0x42}}));
    // The 0x50 command is the only factory packet, so neither the warm-up nor a sample was run.
    EXPECT_EQ(PacketCommands(), (std::vector<int>{0x50}));
    EXPECT_EQ(fe.statusText, "The offset for CR motor calorific limitation has completed.");
}

}  // namespace
