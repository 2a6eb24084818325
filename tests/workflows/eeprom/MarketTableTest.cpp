// The market bytes of each model written out by hand: what OK writes, in order, and which
// stored bytes Check calls right.

#include <string>
#include <vector>

#include "tests/workflows/eeprom/WorkflowFixture.h"

namespace {

using MarketTable = WorkflowFixture;

// Model 255 has no market bytes: the four leading writes go out, 0x6E and 0x5B are left alone, and
// the printer is still reset once.
TEST_F(MarketTable, OkWritesTheMarketOfTheModelInOrder) {
    const struct {
        uint8_t model;
        std::vector<std::vector<int>> writes;
    } cases[] = {
        {1, {{0x30, 4}, {0x2A, 3}, {0x30, 4}, {0x6F, 0}, {0x6E, 0x00}, {0x5B, 0xBA}}},
        {2, {{0x30, 4}, {0x2A, 3}, {0x30, 4}, {0x6F, 0}, {0x6E, 0x04}, {0x5B, 0xFA}}},
        {255, {{0x30, 4}, {0x2A, 3}, {0x30, 4}, {0x6F, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.model));
        fake.Reset();
        fe.modelIndex = c.model;
        ASSERT_EQ(w.market.DefaultSetOKBtnClick(), ResultOk);
        EXPECT_EQ(Writes(), c.writes);
        EXPECT_EQ(fake.CallsOf(TFakeOp::Reset).size(), 1u);
    }
}

// Both bytes must match the model. The pair 0x04 and 0xFA is right for model 2 and wrong for model
// 1, and one matching byte out of two is not enough.
TEST_F(MarketTable, CheckCallsOnlyTheModelsOwnBytesRight) {
    const struct {
        uint8_t model;
        uint8_t destination;  // 0x6E
        uint8_t market;       // 0x5B
        bool right;
    } cases[] = {
        {1, 0x00, 0xBA, true},  {1, 0x04, 0xBA, false}, {1, 0x00, 0xFA, false},
        {1, 0x04, 0xFA, false}, {2, 0x04, 0xFA, true},  {2, 0x00, 0xFA, false},
        {2, 0x04, 0xBA, false}, {2, 0x00, 0xBA, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + " " + std::to_string(c.destination) + " " +
                     std::to_string(c.market));
        fake.Reset();
        fe.modelIndex = c.model;
        fake.eeprom[0x6E] = c.destination;
        fake.eeprom[0x5B] = c.market;
        ASSERT_EQ(w.market.DestCheckBtnClick(), ResultOk);
        EXPECT_EQ(w.market.MarketRight(), c.right);
        // rfind with position 0 tests for a prefix. The text for a wrong market begins with "The
        // present market", so it cannot pass for a right one.
        EXPECT_EQ(fe.statusText.rfind("The market is ", 0) == 0, c.right) << fe.statusText;
    }
}

}  // namespace
