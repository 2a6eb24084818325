#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/patterns/pages/TPageFixture.h"

namespace {

struct TGenerator {
    std::string name;
    std::function<ResultCode(TPageFixture&)> run;
    std::size_t pages;  // ejected by the generator itself
};

class JobFailureTest : public TPageFixture {
protected:
    std::vector<TGenerator> Generators() {
        return {
            {"A4NormalPaperPrint", [this](TPageFixture&) { return check.A4NormalPaperPrint(); }, 1},
            {"HeadCheckPrint", [this](TPageFixture&) { return check.HeadCheckPrint(); }, 1},
            {"A4PhotoQualityPrint", [this](TPageFixture&) { return check.A4PhotoQualityPrint(); },
             1},
            {"A4PhotoPaperPrint", [this](TPageFixture&) { return check.A4PhotoPaperPrint(); }, 1},
            {"HeadAngularPatternPrint",
             [this](TPageFixture&) { return adjust.HeadAngularPatternPrint(); }, 0},
            {"FirstDotPatternPrint",
             [this](TPageFixture&) { return adjust.FirstDotPatternPrint(); }, 1},
            {"TopMarginPatternPrint",
             [this](TPageFixture&) { return adjust.TopMarginPatternPrint(); }, 0},
            {"BidPatternPrint Typ",
             [this](TPageFixture&) { return bid.BidPatternPrint(1, 1, 1, 1, 1, 1, 1, 1, 1); }, 1},
            {"BidPatternPrint PG-",
             [this](TPageFixture&) { return bid.BidPatternPrint(0, 1, 1, 1, 1, 1, 1, 1, 1); }, 1},
            {"PwSensorPatternPrint", [this](TPageFixture&) { return pw.PwSensorPatternPrint(); },
             1},
        };
    }
};

TEST_F(JobFailureTest, EveryPageParsesWithoutARefusal) {
    for (const auto& g : Generators()) {
        SCOPED_TRACE(g.name);
        fake.Reset();
        fake.eeprom[0x34] = static_cast<uint8_t>(-35);
        fake.eeprom[0x39] = 35;
        ASSERT_EQ(g.run(*this), ResultOk);
        const TPageCapture& printed = Parse();
        for (const auto& r : printed.refusals) {
            ADD_FAILURE() << RefusalKindName(r.kind) << " at " << r.streamOffset << ": "
                          << r.reason;
        }
        EXPECT_EQ(printed.pages.size(), g.pages);
        EXPECT_TRUE(frontEnd.boxes.empty());  // no "RepeatSend() error": no run was out of range
        // Every factory packet went out on its own, never inside the job bytes of a send.
        for (const auto& s : fake.Sends()) {
            if (s.size() >= 2 && s[0] == 0x1B && s[1] == 0x7C) {
                EXPECT_LE(s.size(), 16u);
            }
        }
    }
}

TEST_F(JobFailureTest, FirstFailingSendEndsTheJobWithItsCode) {
    for (const auto& g : Generators()) {
        fake.Reset();
        ASSERT_EQ(g.run(*this), ResultOk);
        const std::size_t total = SendCount();
        for (std::size_t failAt : {std::size_t{1}, std::size_t{3}, total / 2, total}) {
            if (failAt < 1 || failAt > total) {
                continue;
            }
            SCOPED_TRACE(g.name + " failing send " + std::to_string(failAt) + " of " +
                         std::to_string(total));
            fake.Reset();
            std::vector<uint16_t> results(failAt - 1, 1);
            results.push_back(ResultNoConnection);
            fake.Script(TFakeOp::SendData, results);
            EXPECT_EQ(g.run(*this), ResultNoConnection);
            // Only the write-back of a value the page had changed may follow the failure: one
            // factory packet, or the head angular value and its finish.
            const auto sends = fake.Sends();
            ASSERT_GE(sends.size(), failAt);
            EXPECT_LE(sends.size() - failAt, 2u);
            for (std::size_t i = failAt; i < sends.size(); ++i) {
                ASSERT_GE(sends[i].size(), 2u);
                EXPECT_EQ(sends[i][0], 0x1B);
                EXPECT_EQ(sends[i][1], 0x7C);
            }
            // What the failed send held stays buffered; send it so the next case starts empty.
            EXPECT_EQ(modules.raster.FlushSend(), ResultOk);
        }
    }
}

TEST_F(JobFailureTest, FailingReadEndsTheJobBeforeItPrints) {
    fake.Script(TFakeOp::ReadEeprom, {ResultNoConnection});
    EXPECT_EQ(check.A4NormalPaperPrint(), ResultNoConnection);
    EXPECT_TRUE(fake.Sends().empty());

    fake.Reset();
    texts.headIdResult = ResultHeadIdInput;
    EXPECT_EQ(check.A4NormalPaperPrint(), ResultHeadIdInput);
    // The counter line was appended before the failing read; nothing after it was.
    ASSERT_EQ(modules.raster.FlushSend(), ResultOk);
    const TPageCapture& printed = Parse();
    EXPECT_NE(printed.unejected.FindLabel("Waste Ink Pad counter value = 12345"), nullptr);
    EXPECT_EQ(printed.unejected.FindLabel("Head ID"), nullptr);
    EXPECT_TRUE(printed.pages.empty());
}

}  // namespace
