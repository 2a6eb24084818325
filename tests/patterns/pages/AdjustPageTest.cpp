/*
 * Prints the adjustment patterns through a fake printer, then parses the bytes it was sent and
 * checks the resulting raster blocks, labels, factory commands and EEPROM. Each test sets up the
 * fixture's fake first, runs one print call and only then calls Parse(). Blocks of an ejected page
 * are found in pages, those of a page still in the printer in unejected. Positions are compared in
 * page units, so expected distances are derived from PageUnitsPerInch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/patterns/pages/TPageFixture.h"
#include "vprinter/interp/TPageUnits.h"

namespace {

using AdjustPageTest = TPageFixture;

// One step of 1/2880 inch in page units; the division is an integer one, so the expected offsets
// are exact only while PageUnitsPerInch is a multiple of 2880.
constexpr int64_t Per2880 = PageUnitsPerInch / 2880;

// Where the first inked dot of the line stands, page units from the left margin.
int64_t FirstInkX(const TPageBlock& b, int line) {
    for (int dot = 0; dot < b.DotsPerLine(); ++dot) {
        if (b.DotCode(line, dot) != 0) {
            return b.DotX(dot);
        }
    }
    // A blank line gives -1, which keeps it apart from a line inked right at the margin, where the
    // result is 0.
    return -1;
}

TEST_F(AdjustPageTest, HeadAngularPrintsAtZeroAndWritesTheStoredByteBack) {
    // A stored value other than 0 lets the test tell the command that sets 0 for printing from the
    // one that restores the byte.
    fake.eeprom[0x75] = 0xFD;
    ASSERT_EQ(adjust.HeadAngularPatternPrint(), ResultOk);
    const TPageCapture& printed = Parse();
    EXPECT_TRUE(printed.refusals.empty());
    const auto angular = printed.Commands(TFactoryCommandKind::SetHeadAngular);
    ASSERT_EQ(angular.size(), 2u);
    EXPECT_EQ(angular[0].args[0], 0x00);
    EXPECT_EQ(angular[1].args[0], 0xFD);
    EXPECT_EQ(printed.Commands(TFactoryCommandKind::FinishAdjustmentWrite).size(), 2u);
    EXPECT_EQ(printed.eeprom[0x75], 0xFD);
    // Every raster block was printed while the printer held 0.
    ASSERT_FALSE(printed.factory.empty());
    EXPECT_LT(angular[0].streamOffset, printed.unejected.Blocks().front().streamOffset);
    EXPECT_GT(angular[1].streamOffset, printed.unejected.Blocks().back().streamOffset);
}

TEST_F(AdjustPageTest, HeadAngularBlocksCarryTheirEndDotsOnTheFirstLineOnly) {
    ASSERT_EQ(adjust.HeadAngularPatternPrint(), ResultOk);
    const TPageCapture& printed = Parse();
    const auto& blocks = printed.unejected.Blocks();
    // Three blocks come first, then three rounds of five test passes, so the test blocks start at
    // index 3.
    ASSERT_EQ(blocks.size(), 3u + 15u);
    for (const auto& b : blocks) {
        const int last = b.DotsPerLine() - 1;
        EXPECT_EQ(b.DotCode(0, 0), 1);
        EXPECT_EQ(b.DotCode(0, last), 1);
        for (int line = 1; line < b.lines; ++line) {
            ASSERT_EQ(b.DotCode(line, 0), 0) << line;
            ASSERT_EQ(b.DotCode(line, last), 0) << line;
        }
    }
    // On the wire they are literal runs: counter 00, then 40 right after each block header.
    const std::vector<uint8_t> bytes = fake.SentBytes();
    int headers = 0;
    // The bound keeps bytes[i + 10], the furthest byte read below, inside the stream.
    for (std::size_t i = 0; i + 10 < bytes.size(); ++i) {
        if (bytes[i] == 0x1B && bytes[i + 1] == 0x69 && bytes[i + 3] == 0x01) {
            ++headers;
            EXPECT_EQ(bytes[i + 9], 0x00);
            // Four dots share a byte, two bits each with the first dot on top, so 0x40 is code 1
            // in the first dot and three blank dots.
            EXPECT_EQ(bytes[i + 10], 0x40);
        }
    }
    EXPECT_EQ(headers, 18);
}

TEST_F(AdjustPageTest, EveryHeadAngularBlockOfBothPagesHasItsEndBytesOnItsFirstLineOnly) {
    // The adjustment page's blocks (90 lines) and the photo quality page's check (85 lines).
    struct TCase {
        const char* page;
        std::function<ResultCode()> print;
        uint16_t lines;
        std::size_t blocks;
    };
    const std::vector<TCase> cases = {
        {"head angular pattern", [&] { return adjust.HeadAngularPatternPrint(); }, 90, 18},
        {"photo quality page", [&] { return check.A4PhotoQualityPrint(); }, 85, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        fake.Reset();
        ASSERT_EQ(c.print(), ResultOk);
        const TPageCapture& printed = Parse();
        EXPECT_TRUE(printed.refusals.empty());
        // A print that ejected its page has its blocks in pages[0]; otherwise they are still on
        // the unejected page.
        const auto& blocks =
            printed.pages.empty() ? printed.unejected.Blocks() : printed.pages[0].Blocks();
        std::size_t found = 0;
        for (const auto& b : blocks) {
            // Blocks of another size on the same page are passed over.
            if (b.lines != c.lines || b.width != 720) {
                continue;
            }
            ++found;
            for (int line = 0; line < b.lines; ++line) {
                const uint8_t* bytes = &b.data[static_cast<std::size_t>(line) * b.width];
                // A lone 40 or 01 beside blank bytes can only have been sent as a literal.
                const uint8_t first = line == 0 ? 0x40 : 0x00;
                const uint8_t last = line == 0 ? 0x01 : 0x00;
                ASSERT_EQ(bytes[0], first) << "line " << line;
                ASSERT_EQ(bytes[1], 0x00) << "line " << line;
                ASSERT_EQ(bytes[b.width - 2], 0x00) << "line " << line;
                ASSERT_EQ(bytes[b.width - 1], last) << "line " << line;
            }
        }
        // Without this count a page with no block of the expected size would pass unchecked.
        EXPECT_EQ(found, c.blocks);
    }
}

TEST_F(AdjustPageTest, HeadAngularTestBlocksStandMinusSixToSixFromTheReference) {
    ASSERT_EQ(adjust.HeadAngularPatternPrint(), ResultOk);
    const auto& blocks = Parse().unejected.Blocks();
    ASSERT_EQ(blocks.size(), 18u);
    const TPageBlock& reference = blocks[0];
    // The five groups of the reference, 36 bytes (144 dots) apart.
    std::vector<int64_t> groups;
    for (int dot = 0; dot < reference.DotsPerLine(); ++dot) {
        if (reference.DotCode(1, dot) != 0 &&
            (groups.empty() ||
             reference.DotX(dot) - groups.back() > 144 * reference.dotPitch / 2)) {
            groups.push_back(reference.DotX(dot));
        }
    }
    ASSERT_EQ(groups.size(), 5u);
    const std::vector<int64_t> expected = {-6, -3, 0, 3, 6};
    for (int round = 0; round < 3; ++round) {
        for (int m = 0; m < 5; ++m) {
            // Round 1, pass 2 is block 3 + 5 + 2 = 10.
            const TPageBlock& test = blocks[static_cast<std::size_t>(3 + 5 * round + m)];
            // Pass m is measured against group m of the reference: pass 0 must start 6/2880 inch
            // to its left, pass 2 exactly on it and pass 4 6/2880 inch to its right.
            EXPECT_EQ(FirstInkX(test, 1) - groups[static_cast<std::size_t>(m)],
                      expected[static_cast<std::size_t>(m)] * Per2880)
                << "round " << round << ", pass " << m;
        }
    }
    const TPageLabel* legend = Parse().unejected.FindLabel("NG  -3   0   3  NG");
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->text.find("NG"), 29u);
}

TEST_F(AdjustPageTest, FirstDotLineStandsAtTheLeftEdgeAndThePageIsEjected) {
    ASSERT_EQ(adjust.FirstDotPatternPrint(), ResultOk);
    const TPageCapture& printed = Parse();
    EXPECT_TRUE(printed.refusals.empty());
    ASSERT_EQ(printed.pages.size(), 1u);
    const TPageModel& page = printed.pages[0];
    ASSERT_EQ(page.Blocks().size(), 1u);
    const TPageBlock& line = page.Blocks()[0];
    EXPECT_EQ(line.x, 0);
    for (int n = 0; n < 90; ++n) {
        EXPECT_EQ(FirstInkX(line, n), n < 29 ? 0 : -1) << n;
    }
    EXPECT_EQ(line.DotCode(0, 0), 3);
    EXPECT_EQ(page.Setup().topMargin, 42 * (PageUnitsPerInch / 360));
    EXPECT_NE(page.FindLabel("    First dot adjustment"), nullptr);
}

TEST_F(AdjustPageTest, TopMarginLineIsTheFirstNozzleAcrossTheBlock) {
    ASSERT_EQ(adjust.TopMarginPatternPrint(), ResultOk);
    const TPageCapture& printed = Parse();
    EXPECT_TRUE(printed.refusals.empty());
    EXPECT_TRUE(printed.pages.empty());  // the handler ejects
    const auto& blocks = printed.unejected.Blocks();
    ASSERT_EQ(blocks.size(), 1u);
    // 106 bytes of four dots make 424 dots, as many as one full line across the block, which makes
    // dot 423 the last.
    EXPECT_EQ(blocks[0].InkedDots(), 106u * 4u);
    EXPECT_EQ(blocks[0].DotCode(0, 423), 3);
    EXPECT_EQ(printed.unejected.Setup().pageLength, 4167 * (PageUnitsPerInch / 360));
    EXPECT_NE(printed.unejected.FindLabel("Top Margin Adjustment"), nullptr);
}

}  // namespace
