// A third model added to the catalogue alone, with one more Bi-D item and another waste ink
// limit: the terminal and the workflows offer it, and the models before it stay as they were.
// The recording fake of the link libraries holds the printer's side.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/TAdjustmentCliCommands.h"
#include "cli/TCliCommand.h"
#include "cli/TCliProgram.h"
#include "cli/TCliView.h"
#include "catalogue/TModelCatalogue.h"
#include "console/TAdjustFrame.h"
#include "platform/time/TManualClock.h"
#include "tests/catalogue/ThirdModel.h"
#include "tests/commands/fake/TFakeLink.h"
#include "workflows/eeprom/TMarketSettingWorkflow.h"
#include "workflows/maintenance/TMaintenanceWorkflows.h"

namespace {

// Adds a third model to the catalogue, drives it through terminal commands and workflows, and
// reads the outcome from the fake link's packets and EEPROM and from the printed text. The
// catalogue outlives a single test, so the static adds the row on the first call and later calls
// return the same one. SetUp calls this before each test, since t520 can be looked up only once
// its row is there, and then resets the shared fake link.
const TModelRow& Third() {
    static const TModelRow& row = AddThirdModel();
    return row;
}

class ThirdModel : public ::testing::Test {
protected:
    void SetUp() override {
        Third();
        fake.Reset();
    }

    // A terminal command on a session of the model with key.
    ResultCode Run(const char* key, ResultCode (*command)(TCliContext&),
                   std::vector<std::string> args) {
        // Clears the text of the run before, so that a search in out or err sees this run alone.
        out.str("");
        err.str("");
        TCliView view(out, err, nullptr, true);
        TAdjustFrame frame(view, clock);
        // The result of FindKey is used unchecked, so key must name a row of the catalogue.
        const uint8_t model = TModelCatalogue::FindKey(key)->index;
        frame.SetBootChoice([model] { return model; }, [] { return uint16_t{1025}; });
        TCliContext context{frame, view, args, out, err, {}};
        const ResultCode r = command(context);
        view.Finish();
        usage = context.usageError;
        return r;
    }

    // The factory packets sent: command byte and arguments.
    std::vector<std::vector<int>> FactoryPackets() const {
        std::vector<std::vector<int>> packets;
        for (const std::vector<uint8_t>& s : fake.Sends()) {
            // The size check comes first because it makes byte 7 and the start at byte 10 valid; a
            // send of exactly 10 bytes gives a command with no arguments.
            if (s.size() >= 10 && s[0] == 0x1B && s[1] == 0x7C) {
                std::vector<int> packet = {s[7]};
                packet.insert(packet.end(), s.begin() + 10, s.end());
                packets.push_back(packet);
            }
        }
        return packets;
    }

    TFakeLink& fake = TFakeLink::Instance();
    TManualClock clock;
    std::ostringstream out;
    std::ostringstream err;
    std::string usage;
};

TEST_F(ThirdModel, TheCatalogueGivesItTheNextIndexAndItsOwnItem) {
    EXPECT_EQ(Third().index, 3);
    EXPECT_EQ(TModelCatalogue::NameOf(3), "Corvel Photo T520");
    const auto typ = TModelCatalogue::BidItems(3, true);
    ASSERT_EQ(typ.size(), 9u);
    EXPECT_STREQ(typ.back()->name, "vsd4-black");
    // The VSD4 row has PG- address 0, as have the two ECO items, so 9 - 3 = 6 remain.
    EXPECT_EQ(TModelCatalogue::BidItems(3, false).size(), 6u);  // no PG- value
    EXPECT_EQ(TModelCatalogue::BidItems(1, true).size(), 8u);
    EXPECT_EQ(TModelCatalogue::BidItems(2, true).size(), 8u);
}

TEST_F(ThirdModel, TheTerminalOffersItsKey) {
    const std::string usage = TCliProgram::Usage();
    EXPECT_NE(usage.find("--model t500|t510|t520 --port NAME"), std::string::npos) << usage;
}

TEST_F(ThirdModel, TheTerminalWritesAndReadsItsBidItem) {
    // In 16 bits -5 is 0xFFFB, and it goes out low byte first, as 0xFB, 0xFF.
    ASSERT_EQ(Run("t520", TAdjustmentCliCommands::Bid, {"write", "vsd4-black=-5"}), ResultOk)
        << err.str();
    EXPECT_EQ(usage, "");
    // SetBidValue: VSD4's selector, black, -5 as signed 16 bits.
    EXPECT_EQ(FactoryPackets(), (std::vector<std::vector<int>>{{0x00, 0x04, 0x01, 0xFB, 0xFF}}));
    EXPECT_NE(out.str().find("The Bi-D adjustment value has been written properly."),
              std::string::npos);

    fake.Reset();
    // 0x3A is the Typ address in the VSD4 row, so this 7 must come back as vsd4-black.
    fake.eeprom[0x3A] = 0x07;
    ASSERT_EQ(Run("t520", TAdjustmentCliCommands::Bid, {"read"}), ResultOk) << err.str();
    EXPECT_NE(out.str().find("eco-color=0\nvsd4-black=7\n"), std::string::npos) << out.str();

    fake.Reset();
    EXPECT_EQ(Run("t520", TAdjustmentCliCommands::Bid, {"write", "vsd4-black=36"}),
              ResultBidInput);
    EXPECT_NE(err.str().find("error: VSD4 Black value is wrong."), std::string::npos)
        << err.str();
}

TEST_F(ThirdModel, ModelsBeforeItDoNotGetItsItem) {
    // An unknown item is reported through usage while the result stays ResultOk, so the code alone
    // does not show the refusal.
    EXPECT_EQ(Run("t500", TAdjustmentCliCommands::Bid, {"write", "vsd4-black=1"}), ResultOk);
    EXPECT_EQ(usage, "unknown Bi-D item vsd4-black (vsd1-black ... eco-color).");
    EXPECT_TRUE(fake.Sends().empty());
    fake.Reset();
    ASSERT_EQ(Run("t510", TAdjustmentCliCommands::Bid, {"read"}), ResultOk);
    EXPECT_EQ(out.str().find("vsd4-black"), std::string::npos) << out.str();
}

TEST_F(ThirdModel, WorkflowsUseItsWasteInkLimitAndItsMarket) {
    std::ostringstream sink;
    TCliView view(sink, sink, nullptr, true);
    TAdjustFrame frame(view, clock);
    uint8_t model = Third().index;
    // The model is captured by reference, so assigning it below switches the model for the same
    // frame and workflow.
    frame.SetBootChoice([&model] { return model; }, [] { return uint16_t{1025}; });

    // Limit inputs A 0, B 0, C 0: the floor of each model's formula.
    TMaintenanceWorkflows maintenance(frame, frame.Modules(), clock);
    int32_t limit = 0;
    ASSERT_EQ(maintenance.CounterLimit(limit), ResultOk);
    EXPECT_EQ(limit, 15000);
    fake.eeprom[0x2B] = 45;  // B above its split of 40: 30000 + 150 x 5, held at the ceiling
    ASSERT_EQ(maintenance.CounterLimit(limit), ResultOk);
    EXPECT_EQ(limit, 30000);
    // The EEPROM is not reset here, so B is still 45 and model 1 gives 20000 + 22500 = 42500,
    // above the third model's ceiling of 30000.
    model = 1;
    ASSERT_EQ(maintenance.CounterLimit(limit), ResultOk);
    EXPECT_EQ(limit, 20000 + 500 * 45);

    model = Third().index;
    fake.Reset();
    TMarketSettingWorkflow market(frame);
    ASSERT_EQ(market.DefaultSetOKBtnClick(), ResultOk);
    EXPECT_EQ(fake.eeprom[0x6E], 0x08);
    EXPECT_EQ(fake.eeprom[0x5B], 0xDA);
}

}  // namespace
