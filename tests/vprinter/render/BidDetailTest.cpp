// A full Typ Bi-D page, drawn by the printer into its files: each item gets a detail of its
// own, and in it the column of the printer's true value is the one without seams.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/EepromMap.h"
#include "patterns/TPBid.h"
#include "tests/vprinter/execution/RoundTripFixture.h"
#include "tests/vprinter/render/TPngCheck.h"
#include "vprinter/TMechanism.h"
#include "vprinter/interp/TPrinterLayout.h"
#include "vprinter/render/TPageDetail.h"
#include "vprinter/render/TPageDots.h"
#include "vprinter/render/TPageOutput.h"
#include "vprinter/render/TPageRenderer.h"
#include "vprinter/render/TRenderedPage.h"

namespace fs = std::filesystem;

namespace {

constexpr int BlocksPerItem = 12;  // per row a reference pass and its tests: 1 + 1, 1 + 7, 1 + 1
constexpr int CandidatesPerItem = 13;  // one per pass, and the stored value put back
constexpr int MarkLine = 44;           // inside both the reference and the test marks

int FirstInked(const TPageBlock& block, int line, int from) {
    for (int dot = from; dot < block.DotsPerLine(); ++dot) {
        if (block.DotCode(line, dot) != 0) {
            return dot;
        }
    }
    return -1;
}

// A detail file read back, with the window and resolution it was drawn for.
struct TDetailImage {
    TPngCheck png;
    TPageDetail::TView view;

    int64_t Unit() const { return PageUnitsPerInch / view.dpi; }
    // Brightness (r + g + b) along a row of the sheet, from x for width page units.
    std::vector<int> Profile(int64_t x, int64_t y, int64_t width) const {
        std::vector<int> profile;
        const int64_t py = (y - view.window.y) / Unit();
        if (py < 0 || py >= png.height || x < view.window.x ||
            x + width > view.window.x + view.window.width) {
            ADD_FAILURE() << "outside the detail";
            return {-1};
        }
        for (int64_t px = (x - view.window.x) / Unit(); px < (x + width - view.window.x) / Unit();
             ++px) {
            const size_t at = (static_cast<size_t>(py) * png.width + static_cast<size_t>(px)) * 3;
            profile.push_back(png.rgb[at] + png.rgb[at + 1] + png.rgb[at + 2]);
        }
        return profile;
    }
};

// An aligned test mark continues the reference mark's dot grid, so the row repeats every dot;
// a misaligned one breaks the repeat at each run boundary.
int64_t BreaksInRepeat(const std::vector<int>& profile, int pixelsPerDot) {
    int64_t sum = 0;
    for (size_t i = 0; i + pixelsPerDot < profile.size(); ++i) {
        sum += std::abs(profile[i] - profile[i + pixelsPerDot]);
    }
    return sum;
}

class BidDetailTest : public ExecutionRoundTrip {
protected:
    void SetUp() override {
        ExecutionRoundTrip::SetUp();
        std::string pattern = (fs::temp_directory_path() / "biddetail-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        fs::remove_all(folder_);
        ExecutionRoundTrip::TearDown();
    }

    std::string folder_;
};

}  // namespace

TEST_F(BidDetailTest, EachItemGetsADetailWhereTheTrueValuesColumnIsTheOneWithoutSeams) {
    // Items in print order (VSD1 to ECO, black then colour), stored and true values: the true
    // value on row 1 (X-6 .. X+6 in steps of 2), each item's somewhere else, or on row 0
    // or row 2 (X+1).
    struct TItem {
        uint8_t dotKind;
        bool black;
        int stored;
        int d;
    };
    const TItem items[] = {
        {TBidCatalogue::DotKindVsd1, true, 3, 4},   {TBidCatalogue::DotKindVsd1, false, -2, -6},
        {TBidCatalogue::DotKindVsd2, true, 0, 1},   {TBidCatalogue::DotKindVsd2, false, 5, 2},
        {TBidCatalogue::DotKindVsd3, true, -7, -2}, {TBidCatalogue::DotKindVsd3, false, 1, 6},
        {TBidCatalogue::DotKindEco, true, 2, -4},   {TBidCatalogue::DotKindEco, false, -1, -1},
    };
    TMechanism mechanism = Printer().Mechanism();
    std::string error;
    for (const TItem& item : items) {
        const uint8_t address = PrinterLayout::BidAddress(item.dotKind, item.black, true);
        Printer().SetEeprom(address, static_cast<uint8_t>(static_cast<int8_t>(item.stored)));
        ASSERT_TRUE(mechanism.SetTrueValue(address, item.stored + item.d, error)) << error;
    }
    Printer().SetMechanism(mechanism);
    ASSERT_EQ(modules_.remote.RemoteModeBlock(2), ResultOk);
    ASSERT_EQ(modules_.raster.FlushSend(), ResultOk);
    Execution().ClearRecords();
    TPBid bid(modules_.raster, modules_.factory, modules_.statusWait);
    ASSERT_EQ(bid.BidPatternPrint(TPBid::KindTyp, 1, 1, 1, 1, 1, 1, 1, 1), ResultOk);
    const std::vector<TPrintedPage> pages = Execution().Pages();
    ASSERT_EQ(pages.size(), 1u);
    const TPageModel& page = pages.back().page;
    const auto& blocks = page.Blocks();
    ASSERT_EQ(blocks.size(), std::size(items) * BlocksPerItem);
    std::vector<int> candidates;
    for (const TFactoryCommand& c : Execution().FactoryCommands()) {
        if (c.kind == TFactoryCommandKind::SetBidValue) {
            candidates.push_back(static_cast<int8_t>(c.args[2]));
        }
    }
    ASSERT_EQ(candidates.size(), std::size(items) * CandidatesPerItem);

    // One close look at all of it would be too coarse for the steps: each item gets its own.
    const TSheetLayout layout = TSheetLayout::For(page.Setup());
    TPageRect window;
    int dpi = 0;
    if (TPageDetail::Find(page, layout, TPageOutput::DefaultDpi, window, dpi)) {
        EXPECT_LT(dpi, 2880);
    }

    TPageOutput output(folder_);
    std::vector<std::string> paths;
    ASSERT_TRUE(output.WritePage(page, {2026, 12, 20, 8, 0, 0}, "page", paths, error)) << error;
    const std::vector<TPageDetail::TView> views =
        TPageDetail::FindAll(page, layout, TPageOutput::DefaultDpi);
    ASSERT_EQ(views.size(), std::size(items));
    ASSERT_EQ(paths.size(), 1 + views.size());
    for (size_t k = 0; k < std::size(items); ++k) {
        const TItem& item = items[k];
        const int truth = item.stored + item.d;
        SCOPED_TRACE(
            TMechanism::AddressName(PrinterLayout::BidAddress(item.dotKind, item.black, true)) +
            " true " + std::to_string(truth));
        const std::string stem = folder_ + "/0001-20261220-080000-page";
        EXPECT_EQ(paths[k + 1], stem + "-detail-" + std::to_string(k + 1) + ".png");
        TDetailImage detail;
        detail.view = views[k];
        // Candidates one step apart land 1/2880 inch apart: one pixel each.
        EXPECT_EQ(detail.view.dpi, 2880);
        EXPECT_EQ(detail.view.title, std::string(k / 2 == 0   ? "VSD1"
                                                 : k / 2 == 1 ? "VSD2"
                                                 : k / 2 == 2 ? "VSD3"
                                                              : "ECO") +
                                         " Bi-D Black/Color, " +
                                         (item.black ? "black ink" : "magenta ink"));
        ASSERT_TRUE(detail.png.Read(ReadFileBytes(paths[k + 1]), error)) << error;
        EXPECT_LE(int64_t{detail.png.width} * detail.png.height, TPageDetail::MaxPixels);
        EXPECT_EQ(detail.png.width, (detail.view.window.width + detail.Unit() - 1) / detail.Unit());

        // The marks of all the item's passes are in its detail.
        const size_t first = k * BlocksPerItem;
        for (size_t b = first; b < first + BlocksPerItem; ++b) {
            const TPageBlock& block = blocks[b];
            int last = FirstInked(block, MarkLine, 0);
            for (int dot = last; dot >= 0; dot = FirstInked(block, MarkLine, dot + 1)) {
                last = dot;
            }
            const int64_t y = layout.OriginY() + block.LineY(MarkLine);
            EXPECT_LE(detail.view.window.x,
                      layout.OriginX() + block.DotX(FirstInked(block, MarkLine, 0)));
            EXPECT_GE(detail.view.window.x + detail.view.window.width,
                      layout.OriginX() + block.DotX(last) + block.dotPitch);
            EXPECT_LE(detail.view.window.y, y);
            EXPECT_GT(detail.view.window.y + detail.view.window.height, y);
        }

        // And the values printed beside them.
        for (const TPageLabel& label : page.Labels()) {
            const int64_t y = layout.OriginY() + label.y;
            const size_t from = label.text.find_first_not_of(' ');
            if (from == std::string::npos || y < detail.view.window.y ||
                y >= detail.view.window.y + detail.view.window.height) {
                continue;
            }
            const int64_t x = layout.OriginX() + label.x;
            EXPECT_LE(detail.view.window.x, x + static_cast<int64_t>(from) * TextCharPitch)
                << label.text;
            EXPECT_GE(
                detail.view.window.x + detail.view.window.width,
                x + static_cast<int64_t>(label.text.find_last_not_of(' ') + 1) * TextCharPitch)
                << label.text;
        }

        // Each row: its reference pass and test passes, each test mark one run (16 dots) into
        // the nearest reference cell. Only inside the mark, where every run boundary is: a
        // large dot spills into the blank beside it, and a label glyph may touch its edge
        // (where it overlaps the mark, its ink spreads half a dot further in).
        const std::vector<std::pair<size_t, std::vector<size_t>>> rows = {
            {0, {1}}, {2, {3, 4, 5, 6, 7, 8, 9}}, {10, {11}}};
        std::vector<int> clean;
        for (const auto& [ref, tests] : rows) {
            const TPageBlock& reference = blocks[first + ref];
            std::vector<int> cellStarts;
            for (int dot = FirstInked(reference, MarkLine, 0); dot >= 0;
                 dot = FirstInked(reference, MarkLine, dot + 80)) {
                cellStarts.push_back(dot);
            }
            ASSERT_EQ(cellStarts.size(), tests.size());
            const int pixelsPerDot = static_cast<int>(reference.dotPitch / detail.Unit());
            ASSERT_EQ(pixelsPerDot * detail.Unit(), reference.dotPitch);
            for (const size_t t : tests) {
                const int64_t mark =
                    blocks[first + t].DotX(FirstInked(blocks[first + t], MarkLine, 0));
                size_t cell = 0;
                for (size_t c = 1; c < cellStarts.size(); ++c) {
                    if (std::llabs(mark - reference.DotX(cellStarts[c] + 16)) <
                        std::llabs(mark - reference.DotX(cellStarts[cell] + 16))) {
                        cell = c;
                    }
                }
                const std::vector<int> profile =
                    detail.Profile(layout.OriginX() + reference.DotX(cellStarts[cell] + 3),
                                   layout.OriginY() + TPageDots::CenterY(reference, MarkLine),
                                   74 * reference.dotPitch);
                if (BreaksInRepeat(profile, pixelsPerDot) == 0) {
                    clean.push_back(candidates[k * CandidatesPerItem + t]);
                }
            }
        }
        EXPECT_EQ(clean, std::vector<int>{truth});
    }
}

// What a loupe shows on paper: where a return pass lands off, the ink along its run boundaries
// is heavier (an overlap, darker) on one side of each test run and thinner (a seam, lighter) on
// the other. The aligned cell's boundaries carry the ink of its runs; its neighbours one step
// (the single cells X-1 and X+1) and two steps (row 1) either side show both, in the strips a
// person sees when the viewer reduces the detail, and in the detail's own pixels.
TEST_F(BidDetailTest, TheAlignedCellsBoundariesCarryTheRunsDensityItsNeighboursDoNot) {
    const uint8_t address = PrinterLayout::BidAddress(PrinterLayout::DotVsd1, true, true);
    Printer().SetEeprom(address, 0);
    TMechanism mechanism = Printer().Mechanism();
    std::string error;
    ASSERT_TRUE(mechanism.SetTrueValue(address, 0, error)) << error;
    Printer().SetMechanism(mechanism);
    ASSERT_EQ(modules_.remote.RemoteModeBlock(2), ResultOk);
    ASSERT_EQ(modules_.raster.FlushSend(), ResultOk);
    Execution().ClearRecords();
    TPBid bid(modules_.raster, modules_.factory, modules_.statusWait);
    ASSERT_EQ(bid.BidPatternPrint(TPBid::KindTyp, 1, 0, 0, 0, 0, 0, 0, 0), ResultOk);
    const std::vector<TPrintedPage> pages = Execution().Pages();
    ASSERT_EQ(pages.size(), 1u);
    const TPageModel& page = pages.back().page;
    ASSERT_EQ(page.Blocks().size(), size_t{BlocksPerItem});
    const TSheetLayout layout = TSheetLayout::For(page.Setup());
    const std::vector<TPageDetail::TView> views =
        TPageDetail::FindAll(page, layout, TPageOutput::DefaultDpi);
    ASSERT_EQ(views.size(), 1u);
    const int dpi = views[0].dpi;
    ASSERT_EQ(dpi, 2880);

    // Each row's reference pass (blocks 0, 2, 10): cells of 80 dots, runs of 16 (inked,
    // blank, ...), the test runs in the blanks.
    constexpr int FirstMarkLine = 31;
    constexpr int MarkLines = 28;
    // Mean (or, darkest, the most) ink density (0 paper .. 1 opaque) of the reference mark's
    // lines from x for width page units, in an image drawn at the detail's resolution.
    auto density = [&](const TPageBlock& reference, int64_t x, int64_t width,
                       bool darkest = false) {
        const TPageRect strip{
            layout.OriginX() + x, layout.OriginY() + reference.LineY(FirstMarkLine), width,
            reference.LineY(FirstMarkLine + MarkLines) - reference.LineY(FirstMarkLine)};
        TRenderedPage image;
        std::string why;
        EXPECT_TRUE(TPageRenderer::Render(page, layout, dpi, strip, image, why)) << why;
        double sum = 0;
        double most = 0;
        int count = 0;
        for (int y = 0; y < image.image.Height(); ++y) {
            for (int px = 0; px < image.image.Width(); ++px) {
                const TRgb c = image.image.At(px, y);
                const double d = 1.0 - (c.r + c.g + c.b) / 765.0;
                sum += d;
                most = std::max(most, d);
                ++count;
            }
        }
        return count == 0 ? -1.0 : darkest ? most : sum / count;
    };
    struct TCell {
        const char* name;
        size_t reference;
        size_t cell;
        // How far the darkest and the lightest run boundary stray from inside the runs: in a
        // strip one dot (1/360 inch) wide, and in one pixel column (1/2880 inch).
        double darker = 0;
        double lighter = 0;
        double darkerColumn = 0;
        double lighterColumn = 0;
        // How much darker its darkest pixel is than one layer of ink: two layers.
        double doubled = 0;
    };
    std::vector<TCell> cells = {{"X-1", 0, 0}, {"X-6", 2, 0},         {"X-4", 2, 1},
                                {"X-2", 2, 2}, {"X (aligned)", 2, 3}, {"X+2", 2, 4},
                                {"X+4", 2, 5}, {"X+6", 2, 6},         {"X+1", 10, 0}};
    for (TCell& cell : cells) {
        const TPageBlock& reference = page.Blocks()[cell.reference];
        int start = FirstInked(reference, MarkLine, 0);
        for (size_t c = 0; c < cell.cell; ++c) {
            start = FirstInked(reference, MarkLine, start + 80);
        }
        ASSERT_GE(start, 0) << cell.name;
        const int64_t pitch = reference.dotPitch;
        const int64_t pixel = PageUnitsPerInch / dpi;
        const double inside = density(reference, reference.DotX(start + 8) - pitch / 2, pitch);
        const double layer = density(reference, reference.DotX(start + 8) - pitch / 2, pitch, true);
        for (int boundary : {16, 32, 48, 64}) {
            const int64_t x = reference.DotX(start + boundary);
            const double strip = density(reference, x - pitch / 2, pitch) - inside;
            cell.darker = std::max(cell.darker, strip);
            cell.lighter = std::max(cell.lighter, -strip);
            cell.doubled =
                std::max(cell.doubled, density(reference, x - pitch / 2, pitch, true) - layer);
            // The boundary's own pixel columns, where the seam or the overlap lies.
            for (int64_t k = -3; k <= 3; ++k) {
                const double d = density(reference, x + k * pixel, pixel) -
                                 density(reference, reference.DotX(start + 8) + k * pixel, pixel);
                cell.darkerColumn = std::max(cell.darkerColumn, d);
                cell.lighterColumn = std::max(cell.lighterColumn, -d);
            }
        }
    }
    // A step of 1/2880 inch moves an eighth of a dot's ink across each boundary: about 0.03 in
    // a dot-wide strip of these marks (lines 1/120 inch apart), twice that for two steps; in
    // the boundary's own pixel columns an overlap is a dark bar and a seam a white gap.
    struct TLeast {
        double strip;
        double darkerColumn;
        double lighterColumn;
        double doubled;
    };
    const TLeast oneStep{0.02, 0.05, 0.10, 0.08};
    const TLeast twoSteps{0.04, 0.09, 0.18, 0.09};
    for (const TCell& cell : cells) {
        SCOPED_TRACE(cell.name);
        const std::string name = cell.name;
        if (name == "X (aligned)") {
            EXPECT_LT(cell.darker, 0.005);
            EXPECT_LT(cell.lighter, 0.005);
            EXPECT_LT(cell.darkerColumn, 0.005);
            EXPECT_LT(cell.lighterColumn, 0.005);
            EXPECT_LT(cell.doubled, 0.005);
            continue;
        }
        const TLeast& least = name == "X-1" || name == "X+1" ? oneStep : twoSteps;
        EXPECT_GT(cell.darker, least.strip);
        EXPECT_GT(cell.lighter, least.strip);
        EXPECT_GT(cell.darkerColumn, least.darkerColumn);
        EXPECT_GT(cell.lighterColumn, least.lighterColumn);
        EXPECT_GT(cell.doubled, least.doubled);
    }
}
