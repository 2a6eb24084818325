#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/patterns/pages/TPageFixture.h"

namespace {

using BidPageTest = TPageFixture;

int BidValue(const TFactoryCommand& c) {
    return static_cast<int8_t>(c.args[2]);
}

// The column after the last character of each number in a label, in order.
std::vector<std::size_t> NumberEnds(const std::string& text) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        const bool next = i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9';
        if (digit && !next) {
            ends.push_back(i + 1);
        }
    }
    return ends;
}

TEST_F(BidPageTest, CandidatesAreSetInPrintOrderAndTheStoredValueComesBack) {
    fake.eeprom[0x36] = 3;  // Typ VSD2 black
    ASSERT_EQ(bid.BidPatternPrint(TPBid::KindTyp, 0, 0, 1, 0, 0, 0, 0, 0), ResultOk);
    const TPageCapture& printed = Parse();
    EXPECT_TRUE(printed.refusals.empty());
    std::vector<int> values;
    for (const auto& c : printed.Commands(TFactoryCommandKind::SetBidValue)) {
        EXPECT_EQ(c.args[0], 0x02);  // VSD2, normal platen gap
        EXPECT_EQ(c.args[1], 1);     // black
        values.push_back(BidValue(c));
    }
    // Row 0: X, X-1; row 1: X, then X+6 .. X-6 (test cell i under reference cell 6-i);
    // row 2: X, X+1; then X again.
    EXPECT_EQ(values, (std::vector<int>{3, 2, 3, 9, 7, 5, 3, 1, -1, -3, 3, 4, 3}));
    EXPECT_EQ(printed.eeprom[0x36], 3);
    ASSERT_EQ(printed.pages.size(), 1u);
}

TEST_F(BidPageTest, RowOneCellsShowXMinusSixToXPlusSixFromLeftToRight) {
    fake.eeprom[0x35] = static_cast<uint8_t>(-2);  // Typ VSD1 colour
    ASSERT_EQ(bid.BidPatternPrint(TPBid::KindTyp, 0, 1, 0, 0, 0, 0, 0, 0), ResultOk);
    const TPageCapture& printed = Parse();
    const auto& blocks = printed.pages.at(0).Blocks();
    // Per row: one reference block and its test blocks (1, 7, 1).
    ASSERT_EQ(blocks.size(), 2u + 8u + 2u);
    const TPageBlock& reference = blocks[2];
    // Reference marks of row 1: the first inked dot of each of the seven cells.
    std::vector<int> cellStarts;
    for (int dot = 0; dot < reference.DotsPerLine(); ++dot) {
        if (reference.DotCode(40, dot) != 0 &&
            (cellStarts.empty() || dot - cellStarts.back() > 80)) {
            cellStarts.push_back(dot);
        }
    }
    ASSERT_EQ(cellStarts.size(), 7u);
    std::vector<int> valueOfCell(7, 99);
    const auto candidates = printed.Commands(TFactoryCommandKind::SetBidValue);
    for (int pass = 0; pass < 7; ++pass) {
        const TPageBlock& test = blocks[static_cast<std::size_t>(3 + pass)];
        EXPECT_EQ(test.color, 1);  // magenta for the colour side
        int first = -1;
        for (int dot = 0; dot < test.DotsPerLine() && first < 0; ++dot) {
            if (test.DotCode(40, dot) != 0) {
                first = dot;
            }
        }
        for (std::size_t cell = 0; cell < 7; ++cell) {
            // The test mark starts one run (16 dots) into the reference mark's cell.
            if (first == cellStarts[cell] + 16) {
                valueOfCell[cell] = BidValue(candidates[static_cast<std::size_t>(3 + pass)]);
            }
        }
    }
    EXPECT_EQ(valueOfCell, (std::vector<int>{-8, -6, -4, -2, 0, 2, 4}));
}

TEST_F(BidPageTest, RowOneLabelsForXZeroUseTheirSlotPaddings) {
    fake.eeprom[0x34] = 0;
    ASSERT_EQ(bid.BidPatternPrint(TPBid::KindTyp, 1, 0, 0, 0, 0, 0, 0, 0), ResultOk);
    const TPageModel& page = Parse().pages.at(0);
    // Paddings for two, two, two, one, one, one, one characters: 12, 20, 3, 3, 4, 12, 4 blanks.
    const std::string row1 = std::string(12, ' ') + "-6" + std::string(20, ' ') + "-4" +
                             std::string(3, ' ') + "-2" + std::string(3, ' ') + "0" +
                             std::string(4, ' ') + "2" + std::string(12, ' ') + "4" +
                             std::string(4, ' ') + "6";
    const TPageLabel* label = page.FindLabel(row1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, row1);
    EXPECT_EQ(label->x, 0);
    // Rows 0 and 2 in slot 1: 43 blanks before two characters, 44 before one.
    EXPECT_NE(page.FindLabel(std::string(43, ' ') + "-1"), nullptr);
    EXPECT_NE(page.FindLabel(std::string(44, ' ') + "1"), nullptr);
}

TEST_F(BidPageTest, ValuesOfASlotEndInTheSameColumnWhateverTheirWidth) {
    std::vector<std::vector<std::size_t>> ends;
    for (int8_t x : {0, -4, -35, 10, 35}) {
        SCOPED_TRACE(int(x));
        fake.Reset();
        fake.eeprom[0x34] = static_cast<uint8_t>(x);
        ASSERT_EQ(bid.BidPatternPrint(TPBid::KindTyp, 1, 0, 0, 0, 0, 0, 0, 0), ResultOk);
        const TPageModel& page = Parse().pages.at(0);
        std::vector<std::size_t> these;
        for (const auto& label : page.Labels()) {
            const auto e = NumberEnds(label.text);
            if (label.text.find("VSD") == std::string::npos && !e.empty()) {
                these.insert(these.end(), e.begin(), e.end());
            }
        }
        ASSERT_EQ(these.size(), 9u);
        ends.push_back(these);
    }
    for (const auto& e : ends) {
        EXPECT_EQ(e, ends.front());
    }
}

TEST_F(BidPageTest, PgIgnoresTheEcoFlags) {
    ASSERT_EQ(bid.BidPatternPrint(TPBid::KindPg, 0, 0, 0, 0, 0, 0, 1, 1), ResultOk);
    EXPECT_TRUE(fake.Sends().empty());
    EXPECT_TRUE(fake.CallsOf(TFakeOp::ReadEeprom).empty());

    ASSERT_EQ(bid.BidPatternPrint(TPBid::KindPg, 0, 0, 0, 0, 0, 1, 1, 1), ResultOk);
    const TPageCapture& printed = Parse();
    ASSERT_EQ(printed.pages.size(), 1u);
    EXPECT_EQ(printed.pages[0].FindLabel("ECO"), nullptr);
    EXPECT_NE(printed.pages[0].FindLabel("VSD3 Bi-D Color PG-"), nullptr);
    for (const auto& c : printed.Commands(TFactoryCommandKind::SetBidValue)) {
        EXPECT_EQ(c.args[0], 0x13);  // VSD3, narrow platen gap
        EXPECT_EQ(c.args[1], 2);     // colour
    }
    // Six stored values of PG- are read, none of ECO.
    std::vector<int> reads;
    for (const auto& c : fake.CallsOf(TFakeOp::ReadEeprom)) {
        reads.push_back(c.args[0]);
    }
    EXPECT_EQ(reads, (std::vector<int>{0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9}));
}

TEST_F(BidPageTest, PrinterErrorInASideBlockEndsThePageAndPutsTheStoredValueBack) {
    // Ready for the reference pass and the start of the first test pass, then a paper jam when
    // the test pass waits for the printer again.
    fake.eeprom[0x34] = 3;  // Typ VSD1 black
    for (int i = 0; i < 3; ++i) {
        fake.QueueStatus(TFakeLink::StatusBytes(4));
    }
    fake.QueueStatus(TFakeLink::StatusBytes(0, 4));
    EXPECT_EQ(bid.BidPatternPrint(TPBid::KindTyp, 1, 0, 0, 0, 0, 0, 0, 0), ResultPrinterError);
    const TPageCapture& printed = Parse();
    std::vector<int> values;
    for (const auto& c : printed.Commands(TFactoryCommandKind::SetBidValue)) {
        values.push_back(BidValue(c));
    }
    // Nothing of the page after the failing wait, and the candidate X-1 gives way to X again.
    EXPECT_EQ(values, (std::vector<int>{3, 2, 3}));
    EXPECT_EQ(printed.eeprom[0x34], 3);
    EXPECT_FALSE(bid.WriteBackFailed());
    EXPECT_TRUE(printed.pages.empty());
    EXPECT_TRUE(frontEnd.boxes.empty());
}

TEST_F(BidPageTest, OnlyTheRequestedSideIsPrintedUnderItsHeading) {
    ASSERT_EQ(bid.BidPatternPrint(TPBid::KindTyp, 0, 0, 0, 1, 0, 0, 0, 0), ResultOk);
    const TPageCapture& printed = Parse();
    ASSERT_EQ(printed.pages.size(), 1u);
    const TPageModel& page = printed.pages[0];
    EXPECT_NE(page.FindLabel("Bi-D adjustment"), nullptr);
    EXPECT_NE(page.FindLabel("VSD2 Bi-D Color "), nullptr);
    EXPECT_EQ(page.FindLabel("Black"), nullptr);
    for (const auto& b : page.Blocks()) {
        EXPECT_EQ(b.color, 1);
    }
    EXPECT_EQ(page.Blocks().size(), 12u);
}

}  // namespace
