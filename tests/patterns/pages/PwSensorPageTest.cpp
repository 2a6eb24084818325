/*
 * Prints the PW sensor adjustment page over the fake link and judges it by what the printer's
 * interpreter makes of the bytes sent. SetUp seeds the eight correction bytes, the generator
 * prints, and Parse replays the stream into a capture holding pages, commands and EEPROM. The
 * cases check the row marks, the clearing of the corrections, a write that fails half-way and the
 * row labels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/patterns/pages/TPageFixture.h"

namespace {

class PwSensorPageTest : public TPageFixture {
protected:
    // The base SetUp comes first because it resets the link. The nonzero seed makes clearing
    // visible: a correction nobody wrote still reads 5.
    void SetUp() override {
        TPageFixture::SetUp();
        for (uint8_t a : PwBytes) {
            fake.eeprom[a] = 5;
        }
    }
    static constexpr std::array<uint8_t, 8> PwBytes = {0x70, 0x71, 0x72, 0x73,
                                                       0xCE, 0xCF, 0xD0, 0xD1};
};

TEST_F(PwSensorPageTest, EachRowMarkStandsTwoDotsRightOfTheOneAbove) {
    ASSERT_EQ(pw.PwSensorPatternPrint(), ResultOk);
    const TPageCapture& printed = Parse();
    // The streamed reason is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(printed.refusals.empty()) << printed.refusals.front().reason;
    ASSERT_EQ(printed.pages.size(), 1u);
    std::vector<const TPageBlock*> marks;
    for (const auto& b : printed.pages[0].Blocks()) {
        // Width 29 alone tells the row marks from the page's other blocks, so another block of
        // that width would upset the count of 14.
        if (b.width == 29) {
            marks.push_back(&b);
        }
    }
    ASSERT_EQ(marks.size(), 14u);  // seven groups of four rows, under each sensor setting
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const int group = static_cast<int>(i / 2);
        for (int j = 0; j < 4; ++j) {
            const int row = 4 * group + j;
            const int line = 1 + 22 * j;
            std::vector<int> dots;
            for (int dot = 0; dot < marks[i]->DotsPerLine(); ++dot) {
                if (marks[i]->DotCode(line + 10, dot) == 3) {
                    dots.push_back(dot);
                }
            }
            EXPECT_EQ(dots, (std::vector<int>{55 + 2 * row, 56 + 2 * row})) << "row " << row;
        }
    }
    EXPECT_EQ(marks.front()->DotCode(1, 55), 3);   // row 0
    EXPECT_EQ(marks.back()->DotCode(67, 109), 3);  // row 27
    EXPECT_EQ(marks.back()->DotCode(67, 110), 3);
}

TEST_F(PwSensorPageTest, PrintingClearsTheEightCorrections) {
    ASSERT_EQ(pw.PwSensorPatternPrint(), ResultOk);
    const TPageCapture& printed = Parse();
    for (uint8_t a : PwBytes) {
        EXPECT_EQ(printed.eeprom[a], 0) << int(a);
    }
    std::vector<int> order;
    // The order matters as well as the values: the failing-write case below relies on 0x70 to 0x73
    // being cleared before 0xCE.
    for (const auto& c : printed.Commands(TFactoryCommandKind::SetEepromByte)) {
        order.push_back(c.args[0]);
    }
    EXPECT_EQ(order, (std::vector<int>{0x70, 0x71, 0x72, 0x73, 0xCE, 0xCF, 0xD0, 0xD1}));
    ASSERT_GE(printed.remote.size(), 3u);
    EXPECT_EQ(printed.remote[0].name, "LD");
    EXPECT_EQ(printed.remote[1].name, "JE");
    EXPECT_EQ(printed.remote[2].name, "SN");
}

TEST_F(PwSensorPageTest, FailingWriteOfCeLeavesTheFirstFourCleared) {
    // Which send carries SetEepromByte 0xCE: from a full run.
    ASSERT_EQ(pw.PwSensorPatternPrint(), ResultOk);
    const auto sends = fake.Sends();
    // One past the end means not found, which the assertion after the loop catches.
    std::size_t index = sends.size();
    for (std::size_t i = 0; i < sends.size(); ++i) {
        const auto& s = sends[i];
        if (s.size() == 12 && s[0] == 0x1B && s[1] == 0x7C && s[7] == 0x42 && s[10] == 0xCE) {
            index = i;
        }
    }
    ASSERT_LT(index, sends.size());

    fake.Reset();
    for (uint8_t a : PwBytes) {
        fake.eeprom[a] = 5;
    }
    // Send number index, counted from 0, is the one that fails. An index of 4 would script four
    // successes and then the failure, so five sends in all; a sixth would mean that printing went
    // on after the error.
    std::vector<uint16_t> results(index, 1);
    results.push_back(ResultNoConnection);
    fake.Script(TFakeOp::SendData, results);
    EXPECT_EQ(pw.PwSensorPatternPrint(), ResultNoConnection);
    EXPECT_EQ(SendCount(), index + 1);
    const TPageCapture& printed = Parse();
    for (uint8_t a : {0x70, 0x71, 0x72, 0x73}) {
        EXPECT_EQ(printed.eeprom[a], 0) << int(a);
    }
    for (uint8_t a : {0xCE, 0xCF, 0xD0, 0xD1}) {
        EXPECT_EQ(printed.eeprom[a], 5) << int(a);
    }
}

TEST_F(PwSensorPageTest, RowLabelsKeepThreeColumnFields) {
    // Each number is right-aligned in three columns on both sides of 70 spaces, so the label is 76
    // characters wide whatever the sign or digits. The values -8 to 19 span 28, as many as the
    // page has rows.
    EXPECT_EQ(TPPWAdjust::RowLabelText(-8), " -8" + std::string(70, ' ') + " -8");
    EXPECT_EQ(TPPWAdjust::RowLabelText(0), "  0" + std::string(70, ' ') + "  0");
    EXPECT_EQ(TPPWAdjust::RowLabelText(19), " 19" + std::string(70, ' ') + " 19");
}

}  // namespace
