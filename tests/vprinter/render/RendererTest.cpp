/*
 * Prints small jobs through the interpreter into page models, draws these and checks the picture
 * against the model. Many tests work out a position in page units, turn it into a pixel with
 * PixelX and PixelY, and look at the ink or colour there; where a fraction of a pixel matters,
 * they take the centre of the darkness instead. Others stay with dot lists, paper layouts and
 * refusals. Page units are 28800 to the inch, so 1/2880 inch is 10 units and a 360 dpi pixel is
 * 80.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/vprinter/render/RenderFixture.h"
#include "vprinter/interp/TPageUnits.h"
#include "vprinter/render/TInkModel.h"
#include "vprinter/render/TPageDetail.h"
#include "vprinter/render/TPageDots.h"
#include "vprinter/render/TPageRenderer.h"
#include "vprinter/render/TResidentFont.h"
#include "vprinter/render/TSheetLayout.h"

namespace {

constexpr int64_t Dot360 = PageUnitsPerInch / 360;

// r(1, FF) r(1, 0F) r(1, F0) r(33, 0): eight large dots, 4 on, 2 off, 4 on.
void Group(TJobBytes& job) {
    // Each byte holds four dots of two bits, the first dot in the top bits. The group fills 3
    // bytes and the 33 blank ones bring it to 36, so neighbouring groups start 144 dots apart.
    job.R(1, 0xFF).R(1, 0x0F).R(1, 0xF0).R(33, 0);
}

// The head angular page as the host builds it: a reference band of five groups printed from
// 6/2880 inch, then three rounds of five test passes, pass m repeating group m from 3m/2880.
TJobBytes HeadAngularJob() {
    TJobBytes job;
    job.Text("Head angular adjustment\r\n", true);
    job.Reset().Graphics().Unit(20).Direction(1).DotSize(0x10).ColorMode(1).Advance(90);
    // Lines within a pass are 1/120 inch apart. Moving the paper 1/360 inch after each of the
    // three passes puts their lines into the gaps and closes the band.
    for (int pass = 0; pass < 3; ++pass) {
        job.Unit2880().Position(6).Resolution().Raster(0, 720, 90);
        for (int line = 0; line < 90; ++line) {
            line == 0 ? job.R(1, 0x40).Z(269) : job.Z(270);
            for (int g = 0; g < 5; ++g) {
                Group(job);
            }
            line == 0 ? job.Z(269).R(1, 0x01) : job.Z(270);
        }
        job.Unit(10).Advance(1);
    }
    // The three passes already moved the paper 3/360 inch, which is 1/120, so 89/120 more makes
    // 90/120 inch: the test band starts right below the 90 lines of the reference band.
    job.Unit(30).Advance(89);
    for (int round = 0; round < 3; ++round) {
        for (int m = 0; m < 5; ++m) {
            job.Unit2880().Position(static_cast<uint8_t>(3 * m)).Resolution().Raster(0, 720, 90);
            for (int line = 0; line < 90; ++line) {
                // The blanks before and after group m trade places as m grows, so the line stays
                // at 720 bytes; for m = 2 they are 342 + 36 + 342.
                line == 0 ? job.R(1, 0x40).Z(269 + 36 * m) : job.Z(270 + 36 * m);
                Group(job);
                line == 0 ? job.Z(413 - 36 * m).R(1, 0x01) : job.Z(414 - 36 * m);
            }
            // No paper movement between the five passes, so they share the same rows and differ
            // only sideways. The 1/360 inch step comes after the whole round.
            job.Unit(10).Advance(0);
        }
        job.Unit(10).Advance(1);
    }
    job.Unit(30).Advance(100).Reset();
    job.Text(std::string(29, ' ') + "NG  -3   0   3  NG", true);
    return job;
}

// Exact centre of the inked dots of a block's line 1 between two dot indexes, page units.
double DotCentre(const TPageBlock& block, int firstDot, int endDot) {
    // Each inked dot counts once, whatever its size code. In a group the dots 0 to 3 and 6 to 9
    // are on, so the centre lies 4.5 dots after the centre of the first. Without any inked dot the
    // result is -1.
    double sum = 0;
    int count = 0;
    for (int dot = firstDot; dot < endDot; ++dot) {
        if (block.DotCode(1, dot) != 0) {
            sum += static_cast<double>(TPageDots::CenterX(block, dot));
            ++count;
        }
    }
    return count > 0 ? sum / count : -1.0;
}

TRenderedPage Sheet(const TPageModel& page, int dpi = 360) {
    TRenderedPage rendered;
    std::string error;
    // An ASSERT cannot be used in a function that returns a value, so a failed drawing is reported
    // here and the caller goes on with whatever was filled in.
    EXPECT_TRUE(TPageRenderer::RenderSheet(page, dpi, rendered, error)) << error;
    return rendered;
}

// A block of one colour: lines x bytes of value, at the current position.
TJobBytes& Solid(TJobBytes& job, uint8_t color, int bytes, int lines, uint8_t value) {
    // The announced size and the data that follows have to agree, here lines times bytes. The
    // closing carriage return goes back to the start of the line without moving the paper, which
    // lets a caller put another block over the same rows.
    job.Resolution().Raster(color, static_cast<uint16_t>(bytes), static_cast<uint16_t>(lines));
    for (int line = 0; line < lines; ++line) {
        job.Z(bytes, value);
    }
    return job.Raw({0x0D});
}

}  // namespace

TEST(HeadAngularRenderTest, TestBlocksStandAtTheirOffsetsInTheModelAndInA720DpiCrop) {
    const TPageModel page = PrintPage(HeadAngularJob());
    // Three reference passes come first, then the fifteen test passes in print order, which is why
    // the test block is found at 3 + 5 * round + m.
    ASSERT_EQ(page.Blocks().size(), 18u);
    const TPageRect bounds = TPageDots::InkBounds(page);
    TRenderedPage crop;
    std::string error;
    ASSERT_TRUE(TPageRenderer::RenderCrop(page,
                                          {bounds.x - Dot360 * 4, bounds.y - Dot360 * 4,
                                           bounds.width + Dot360 * 8, bounds.height + Dot360 * 8},
                                          720, crop, error))
        << error;

    const TPageBlock& reference = page.Blocks()[0];
    for (int round = 0; round < 3; ++round) {
        for (int m = 0; m < 5; ++m) {
            SCOPED_TRACE("round " + std::to_string(round) + " pass " + std::to_string(m));
            const TPageBlock& test = page.Blocks()[3 + 5 * round + m];
            // Group m starts 270 + 36 * m bytes into the line, four dots to a byte: for m = 2 that
            // is dot 342 * 4 = 1368. Its pattern spans 12 dots, 8 of them inked.
            const int firstDot = (270 + 36 * m) * 4;
            const int endDot = firstDot + 12;
            const int64_t offset = 10 * (3 * m - 6);  // -6, -3, 0, +3, +6 of 1/2880 inch

            // Exact: the test group's dots stand offset from the reference group's.
            const std::vector<TInkDot> refDots = TPageDots::InRegion(
                page, {reference.DotX(firstDot), reference.LineY(1), 12 * Dot360, 1});
            const std::vector<TInkDot> testDots =
                TPageDots::InRegion(page, {test.DotX(firstDot), test.LineY(1), 12 * Dot360, 1});
            ASSERT_EQ(refDots.size(), 8u);
            ASSERT_EQ(testDots.size(), 8u);
            for (size_t i = 0; i < 8; ++i) {
                EXPECT_EQ(testDots[i].x - refDots[i].x, offset);
            }

            // Seen: the ink of each group is centred where its dots are, to a fraction of the
            // 0.75-pixel step between neighbouring passes.
            auto measured = [&](const TPageBlock& block) {
                // Two dots of margin on both sides, 4 pixels at 720 dpi, take in ink that spreads
                // past the dots. Cutting it off on one side would pull the measured centre over.
                const int x0 = static_cast<int>(crop.PixelX(block.DotX(firstDot) - 2 * Dot360));
                const int x1 = static_cast<int>(crop.PixelX(block.DotX(endDot) + 2 * Dot360));
                const int y0 = static_cast<int>(crop.PixelY(block.LineY(1)));
                const int y1 = static_cast<int>(crop.PixelY(block.LineY(block.lines - 1)));
                return InkCentroidX(crop, x0, x1, y0, y1);
            };
            auto expected = [&](const TPageBlock& block) {
                // Moves the model position into the crop window and divides by the 40 units of a
                // pixel. The result stays a fraction, because rounding to whole pixels would
                // swallow offsets such as 60 units, which is 1.5 pixels.
                return (static_cast<double>(crop.layout.OriginX() - crop.window.x) +
                        DotCentre(block, firstDot, endDot)) /
                       static_cast<double>(crop.UnitsPerPixel());
            };
            EXPECT_NEAR(measured(test), expected(test), 0.15);
            // Comparing the two measurements cancels an error that shifts both groups alike, which
            // leaves the distance a reader of the printed page would judge.
            EXPECT_NEAR(measured(test) - measured(reference),
                        static_cast<double>(offset) / crop.UnitsPerPixel(), 0.15);
        }
    }
}

TEST(HeadAngularRenderTest, DetailCoversTheFinePassesAtFourTimesTheSheetResolution) {
    const TPageModel page = PrintPage(HeadAngularJob());
    const TSheetLayout layout = TSheetLayout::For(page.Setup());
    TPageRect window;
    int dpi = 0;
    ASSERT_TRUE(TPageDetail::Find(page, layout, 360, window, dpi));
    EXPECT_EQ(dpi, 1440);
    const TPageRect ink = TPageDots::InkBounds(page);
    // Ink bounds are in model coordinates and the window in sheet coordinates, so the layout's
    // origin is added before they are compared.
    EXPECT_LE(window.x, layout.OriginX() + ink.x);
    EXPECT_LE(window.y, layout.OriginY() + ink.y);
    EXPECT_GE(window.x + window.width, layout.OriginX() + ink.x + ink.width);
    EXPECT_GE(window.y + window.height, layout.OriginY() + ink.y + ink.height);

    // Blocks on the sheet's pixel grid need no closer look.
    TJobBytes coarse;
    // 4/360 inch is 320 units, exactly four pixels of the 360 dpi sheet, so the block's dots fall
    // on whole pixels.
    coarse.Reset().Graphics().Unit(10).Position(4);
    Solid(coarse, TInkModel::Black, 10, 10, 0xFF);
    EXPECT_FALSE(TPageDetail::Find(PrintPage(coarse), layout, 360, window, dpi));
}

TEST(LabelRenderTest, EachGlyphPlaceIsInkedExactlyWhereTheFontHasADot) {
    TJobBytes job;
    // The line feeds push the text down, so that there are empty rows above it in which stray ink
    // would be noticed.
    job.LineFeeds(3).Text("    Head ID = AZ09gy-%", true);
    const TPageModel page = PrintPage(job);
    ASSERT_EQ(page.Labels().size(), 1u);
    const TPageLabel& label = page.Labels()[0];
    const TRenderedPage sheet = Sheet(page);

    for (size_t k = 0; k < label.text.size(); ++k) {
        const char c = label.text[k];
        for (int row = 0; row < TResidentFont::Rows; ++row) {
            // One column more than the glyph has is probed as well, so ink running into the gap
            // before the next character is caught.
            for (int column = 0; column < TResidentFont::Columns + 1; ++column) {
                // Half a pitch is added to aim at the middle of a dot's place; at its edge,
                // rounding could pick the neighbouring pixel.
                const int64_t x = label.x + static_cast<int64_t>(k) * TextCharPitch +
                                  column * TResidentFont::ColumnPitch +
                                  TResidentFont::ColumnPitch / 2;
                const int64_t y =
                    label.y + row * TResidentFont::RowPitch + TResidentFont::RowPitch / 2;
                EXPECT_EQ(sheet.Inked(static_cast<int>(sheet.PixelX(x)),
                                      static_cast<int>(sheet.PixelY(y))),
                          TResidentFont::Dot(c, column, row))
                    << "'" << c << "' column " << column << " row " << row;
            }
        }
    }
    // Nothing above the print line or below the glyphs' descender row.
    const int left = static_cast<int>(sheet.PixelX(label.x));
    const int right = static_cast<int>(sheet.PixelX(label.EndX()));
    const int top = static_cast<int>(sheet.PixelY(label.y));
    const int bottom =
        static_cast<int>(sheet.PixelY(label.y + TResidentFont::Rows * TResidentFont::RowPitch));
    EXPECT_EQ(sheet.InkedPixels(0, 0, sheet.image.Width(), top), 0u);
    EXPECT_EQ(sheet.InkedPixels(0, bottom, sheet.image.Width(), sheet.image.Height()), 0u);
    // The two checks for emptiness would pass on a blank sheet too, so ink between them is
    // required.
    EXPECT_GT(sheet.InkedPixels(left, top, right, bottom), 0u);
}

TEST(SheetRenderTest, FirstDotLineStandsAtTheLeftEdgeOfThePrintableArea) {
    // The first dot pattern: one large dot at the start of the first 29 lines.
    TJobBytes job;
    job.Reset().Graphics().Unit(10).Direction(1).DotSize(0x10).ColorMode(1);
    job.Raw({0x1B, 0x28, 0x53, 0x08, 0x00, 0xA0, 0x0B, 0x00, 0x00, 0x70, 0x10, 0x00, 0x00});
    job.Raw({0x1B, 0x28, 0x63, 0x04, 0x00, 42, 0x00, 0x47, 0x10});
    job.Resolution().Raster(0, 720, 90);
    for (int line = 0; line < 29; ++line) {
        // The top two bits of 0xC0 make the first dot a large one and leave the other three of the
        // byte blank.
        job.R(1, 0xC0).Z(719);
    }
    // The raster announced 90 lines and 29 have been sent; the other 61 are blank, 61 * 720 =
    // 43920 bytes.
    job.Z(43920);
    const TPageModel page = PrintPage(job);
    const TRenderedPage sheet = Sheet(page);
    EXPECT_TRUE(sheet.notes.empty());
    EXPECT_EQ(sheet.layout.Kind(), TSheetKind::A4Sheet);

    // The paper's edge shows against the surround, and the printable edge stands 42/360
    // inch inside it.
    const int paperLeft = static_cast<int>((0 - sheet.window.x) / sheet.UnitsPerPixel());
    const int row = static_cast<int>(sheet.PixelY(page.Blocks()[0].LineY(10)));
    EXPECT_NE(sheet.image.At(paperLeft - 1, row), sheet.image.At(paperLeft, row));
    EXPECT_EQ(sheet.image.At(paperLeft, row), (TRgb{255, 255, 255}));
    EXPECT_EQ(sheet.PixelX(0), paperLeft + 42);

    // The dot's ink is centred half a dot right of the edge and stays within a pixel of it.
    const int edge = static_cast<int>(sheet.PixelX(0));
    // The pixel is as wide as the dot pitch, so the dot's centre falls in the middle of column
    // edge, and pixel centres are counted at + 0.5.
    EXPECT_NEAR(InkCentroidX(sheet, edge - 3, edge + 4, row, row + 1), edge + 0.5, 0.1);
    EXPECT_EQ(sheet.InkedPixels(0, 0, edge - 1, sheet.image.Height()), 0u);
    // 29 nozzles 1/120 inch apart: a short line from the top margin down.
    const int top = static_cast<int>(sheet.PixelY(0));
    EXPECT_EQ(top, static_cast<int>((42 * Dot360 - sheet.window.y) / sheet.UnitsPerPixel()));
    EXPECT_TRUE(sheet.Inked(edge, top));
    // Index 28 is the last of the 29 lines. The blank line tested next is two lines on, 480 units
    // or 6 pixels lower, well clear of the last dot.
    EXPECT_TRUE(sheet.Inked(edge, static_cast<int>(sheet.PixelY(page.Blocks()[0].LineY(28)))));
    EXPECT_FALSE(sheet.Inked(edge, static_cast<int>(sheet.PixelY(page.Blocks()[0].LineY(30)))));
}

TEST(SheetRenderTest, InksDarkenWhereTheyOverlapInAnyOrder) {
    // Cyan, then yellow over its right half, then black twice over one spot.
    auto job = [](bool yellowFirst) {
        TJobBytes j;
        j.Reset().Graphics().Unit(10).DotSize(0x10);
        for (int pass = 0; pass < 2; ++pass) {
            // With yellowFirst false, pass 0 gives true == false and prints cyan, and pass 1
            // prints yellow; with true it is the other way round.
            const bool yellow = (pass == 0) == yellowFirst;
            // Both blocks are 80 dots wide: cyan covers dots 0 to 79 and yellow 40 to 119. The
            // samples at 20, 60 and 100 therefore hit cyan alone, both inks and yellow alone.
            j.Position(yellow ? 40 : 0);
            Solid(j, yellow ? TInkModel::Yellow : TInkModel::Cyan, 20, 30, 0xFF);
        }
        for (int pass = 0; pass < 2; ++pass) {
            j.Position(200);
            // The second black pass has size code 1 in every dot, since 0x55 is 01 four times
            // over, so even the smallest dots must darken the large ones below.
            Solid(j, TInkModel::Black, 5, 30, pass == 0 ? 0xFF : 0x55);
        }
        return j;
    };
    const TPageModel page = PrintPage(job(false));
    const TRenderedPage sheet = Sheet(page);
    const int row = static_cast<int>(sheet.PixelY(10 * 240 + Dot360 / 2));
    auto at = [&](int64_t modelX) {
        return sheet.image.At(static_cast<int>(sheet.PixelX(modelX)), row);
    };
    const TRgb cyan = at(20 * Dot360);
    const TRgb green = at(60 * Dot360);
    const TRgb yellow = at(100 * Dot360);
    EXPECT_LT(cyan.r, 100);
    EXPECT_GT(cyan.b, 180);
    EXPECT_LT(yellow.b, 100);
    EXPECT_GT(yellow.r, 200);
    // Cyan under yellow: green, darker than either ink alone.
    EXPECT_GT(green.g, green.r + 50);
    EXPECT_GT(green.g, green.b + 50);
    EXPECT_LT(green.r + green.g + green.b, cyan.r + cyan.g + cyan.b);
    EXPECT_LT(green.r + green.g + green.b, yellow.r + yellow.g + yellow.b);

    // The order the passes came in does not change the colours.
    const TRenderedPage swapped = Sheet(PrintPage(job(true)));
    // Equal sizes are a condition for the loop, which uses one index for both pixel arrays.
    ASSERT_EQ(swapped.image.Pixels().size(), sheet.image.Pixels().size());
    int worst = 0;
    for (size_t i = 0; i < sheet.image.Pixels().size(); ++i) {
        worst = std::max(worst, std::abs(sheet.image.Pixels()[i] - swapped.image.Pixels()[i]));
    }
    // One step per channel is allowed, which leaves room for rounding when the inks are combined
    // in another order.
    EXPECT_LE(worst, 1);

    // A second black pass over the first darkens it further.
    TJobBytes once;
    once.Reset().Graphics().Unit(10).DotSize(0x10).Position(200);
    Solid(once, TInkModel::Black, 5, 30, 0xFF);
    const TRenderedPage single = Sheet(PrintPage(once));
    // Dot 208 lies inside the black block, which covers dots 200 to 219. The pixel worked out for
    // one sheet serves the other too, as both have the same layout and resolution.
    const int blackX = static_cast<int>(sheet.PixelX(200 * Dot360 + 8 * Dot360));
    EXPECT_LT(sheet.image.At(blackX, row).g, single.image.At(blackX, row).g);
}

TEST(SheetRenderTest, InkSpreadAcrossBandEdgesDrawsTheSameWhereverTheBandsFall) {
    // Two black passes 3/2880 inch apart: ink over ink everywhere, which spreads.
    TJobBytes job;
    job.Reset().Graphics().Unit(10).DotSize(0x10);
    for (uint8_t x : {0, 3}) {
        job.Unit2880().Position(x);
        Solid(job, TInkModel::Black, 10, 40, 0xFF);
    }
    const TPageModel page = PrintPage(job);
    const TSheetLayout layout = TSheetLayout::For(page.Setup());
    constexpr int Dpi = 1440;
    constexpr int64_t U = PageUnitsPerInch / Dpi;
    constexpr int Shift = 37;  // rows: the bands of 256 fall elsewhere
    const TPageRect ink = TPageDots::InkBounds(page);
    // The margin of 20 pixels on each side keeps the spreading ink away from the window's borders,
    // so that only band edges can make a difference.
    const TPageRect window{layout.OriginX() + ink.x - 20 * U, layout.OriginY() + ink.y - 20 * U,
                           ink.width + 40 * U, ink.height + 40 * U};
    TRenderedPage whole;
    TRenderedPage shifted;
    std::string error;
    ASSERT_TRUE(TPageRenderer::Render(page, layout, Dpi, window, whole, error)) << error;
    ASSERT_TRUE(TPageRenderer::Render(
        page, layout, Dpi,
        {window.x, window.y + Shift * U, window.width, window.height - Shift * U}, shifted, error))
        << error;
    // This height makes sure both images cross a band edge: the first at its row 256, the shifted
    // one at its own row 256, which is row 293 of the first.
    ASSERT_GT(whole.image.Height(), 256 + Shift);
    ASSERT_EQ(shifted.image.Height(), whole.image.Height() - Shift);
    int differing = 0;
    for (int y = 0; y < shifted.image.Height(); ++y) {
        for (int x = 0; x < whole.image.Width(); ++x) {
            // Row y of the shifted image shows the same strip of paper as row y + 37 of the whole
            // one.
            differing += whole.image.At(x, y + Shift) == shifted.image.At(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(SheetRenderTest, DotSizesFollowTheDotCodeAndTheDotSizeTable) {
    // One dot per byte, far apart, so each dot's ink is counted on its own.
    auto ink = [](uint8_t table, uint8_t code) {
        TJobBytes job;
        job.Reset().Graphics().Unit(10).DotSize(table);
        job.Resolution().Raster(0, 40, 1);
        for (int i = 0; i < 10; ++i) {
            // The shift puts the code into the first dot of the byte, so code 3 becomes 0xC0. With
            // three blank bytes after it there is one dot in 16, and ten such steps fill the 40
            // bytes of the line.
            job.R(1, static_cast<uint8_t>(code << 6)).R(3, 0);
        }
        TRenderedPage sheet;
        std::string error;
        EXPECT_TRUE(TPageRenderer::RenderCrop(PrintPage(job),
                                              {-8 * Dot360, -8 * Dot360, 176 * Dot360, 16 * Dot360},
                                              720, sheet, error))
            << error;
        // Bare pixels have a darkness of 0, so the sum over the window is the ink of the ten dots
        // and can be compared between runs.
        long total = 0;
        for (int y = 0; y < sheet.image.Height(); ++y) {
            for (int x = 0; x < sheet.image.Width(); ++x) {
                total += Darkness(sheet, x, y);
            }
        }
        return total;
    };
    EXPECT_LT(ink(0x10, 1), ink(0x10, 2));
    EXPECT_LT(ink(0x10, 2), ink(0x10, 3));
    EXPECT_LT(ink(0x12, 3), ink(0x11, 3));
    EXPECT_LT(ink(0x11, 3), ink(0x10, 3));
}

TEST(SheetLayoutTest, OnlyAStatedPaperOfAboutTwelveCentimetresIsTheCdTray) {
    struct TCase {
        int64_t width;
        int64_t length;
        bool tray;
    };
    const int64_t mm = MmTenths(10);
    // Both sides must lie between 110.0 and 130.0 mm, limits included. A single unit below the
    // width limit or above the length limit is enough to lose the tray.
    for (const TCase& c :
         {TCase{120 * mm, 120 * mm, true}, TCase{MmTenths(1100), MmTenths(1300), true},
          TCase{MmTenths(1100) - 1, 120 * mm, false}, TCase{120 * mm, MmTenths(1300) + 1, false},
          TCase{TSheetLayout::A4Width, TSheetLayout::A4Length, false}}) {
        TPageSetup setup;
        setup.paperWidth = c.width;
        setup.paperLength = c.length;
        EXPECT_EQ(TSheetLayout::IsCdTray(setup), c.tray) << c.width << " x " << c.length;
    }
    EXPECT_FALSE(TSheetLayout::IsCdTray(TPageSetup{}));

    TPageSetup letter;
    // Multiplying before dividing keeps the half inch of 8.5, which 17 / 2 in whole numbers would
    // drop.
    letter.paperWidth = PageUnitsPerInch * 17 / 2;
    letter.paperLength = PageUnitsPerInch * 11;
    const TSheetLayout layout = TSheetLayout::For(letter);
    EXPECT_EQ(layout.Kind(), TSheetKind::A4Sheet);
    EXPECT_EQ(layout.PaperWidth(), TSheetLayout::A4Width);
    // A stated paper of another size is still laid out as A4, and the note reports what was asked
    // for: 8.5 and 11 inches are 215.9 and 279.4 mm.
    EXPECT_NE(layout.Note().find("215.9 x 279.4 mm"), std::string::npos) << layout.Note();
}

TEST(SheetRenderTest, CdTrayPageShowsTheDiscAndKeepsInkOffTheHubHoleAndTray) {
    // A line of large dots through the disc's centre, 8 inches long.
    TJobBytes job;
    job.Reset().Graphics().Unit(10).DotSize(0x10);
    job.Raw({0x1B, 0x28, 0x53, 0x08, 0x00, 0xA5, 0x06, 0x00, 0x00, 0xA5, 0x06, 0x00, 0x00});
    job.Raw({0x1B, 0x28, 0x76, 0x02, 0x00, 0x52, 0x03});  // 850/360 inch down
    Solid(job, TInkModel::Black, 720, 1, 0xFF);
    const TPageModel page = PrintPage(job);
    const TRenderedPage sheet = Sheet(page);
    ASSERT_EQ(sheet.layout.Kind(), TSheetKind::CdTray);

    // Dots on the disc: 120 mm of dots 1/360 inch apart, less the 15 mm hole.
    const double onDisc = (120.0 - 15.0) / 25.4 * 360;
    EXPECT_NEAR(static_cast<double>(sheet.offPaperDots), 2880 - onDisc, 3.0);
    ASSERT_EQ(sheet.notes.size(), 1u);

    const int64_t cx = sheet.layout.DiscCenterX();
    const int64_t cy = sheet.layout.DiscCenterY();
    const int64_t mm = MmTenths(10);
    // Takes sheet coordinates, as the disc's centre is given in them, and so subtracts the window
    // directly instead of going through PixelX.
    auto pixel = [&](int64_t sx, int64_t sy) {
        return sheet.image.At(static_cast<int>((sx - sheet.window.x) / sheet.UnitsPerPixel()),
                              static_cast<int>((sy - sheet.window.y) / sheet.UnitsPerPixel()));
    };
    const TRgb hole = pixel(cx, cy);
    // The disc's radius is 60 mm and the hole's 7.5 mm. So 64 mm is on the tray, while 30 mm is on
    // the disc, once on the inked line and once 10 mm below it.
    const TRgb tray = pixel(cx + 64 * mm, cy);
    const TRgb inkedDisc = pixel(cx + 30 * mm, cy);
    const TRgb bareDisc = pixel(cx + 30 * mm, cy + 10 * mm);
    // Dots were fired at this spot, so finding the plain background colour means that they were
    // left out of the picture.
    EXPECT_EQ(hole, sheet.layout.Background(cx, cy));
    EXPECT_EQ(tray, sheet.layout.Background(cx + 64 * mm, cy));
    EXPECT_LT(inkedDisc.g, 100);
    EXPECT_GT(bareDisc.g, 240);
    EXPECT_NE(hole, bareDisc);
    EXPECT_NE(tray, bareDisc);
}

TEST(PageDotsTest, ListsEachDotWithItsExactPositionAndCode) {
    TJobBytes job;
    job.Reset().Graphics().Unit2880().DotSize(0x11).Position(3);
    job.Resolution().Raster(TInkModel::LightCyan, 2, 2);
    job.R(1, 0xC1).R(1, 0x00).R(1, 0x00).R(1, 0x02);  // dots 0 (code 3), 3 (1); 7 (2)
    const TPageModel page = PrintPage(job);
    const std::vector<TInkDot> dots = TPageDots::InRegion(page, {0, 0, PageUnitsPerInch, 1000});
    const int64_t x0 = 30;
    const std::vector<TInkDot> expected = {
        {x0, 0, TInkModel::LightCyan, 3, 0x11, 0, 0, 0},
        {x0 + 3 * Dot360, 0, TInkModel::LightCyan, 1, 0x11, 0, 0, 3},
        {x0 + 7 * Dot360, 240, TInkModel::LightCyan, 2, 0x11, 0, 1, 7},
    };
    EXPECT_EQ(dots, expected);
    // A region stops exactly at its edges.
    EXPECT_EQ(TPageDots::InRegion(page, {x0 + 1, 0, 3 * Dot360 - 1, 241}).size(), 0u);
    EXPECT_EQ(TPageDots::InRegion(page, {x0 + 1, 0, 3 * Dot360, 240}).size(), 1u);
    // Bounds take dots as points, so the size is the distance from the first to the last plus one
    // unit.
    EXPECT_EQ(TPageDots::InkBounds(page), (TPageRect{x0, 0, 7 * Dot360 + 1, 241}));
}

TEST(PageRendererTest, RefusesResolutionsAndSizesItCannotDraw) {
    const TPageModel page;
    TRenderedPage out;
    std::string error;
    EXPECT_FALSE(TPageRenderer::RenderSheet(page, 700, out, error));
    EXPECT_NE(error.find("700 dpi"), std::string::npos) << error;
    EXPECT_FALSE(TPageRenderer::RenderSheet(page, 2880, out, error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
    EXPECT_FALSE(TPageRenderer::RenderCrop(page, {0, 0, 0, 100}, 720, out, error));
    // None of the three refused calls may leave an image behind in out.
    EXPECT_TRUE(out.image.Empty());
    // An empty page is bare paper on its surround.
    ASSERT_TRUE(TPageRenderer::RenderSheet(page, 90, out, error)) << error;
    EXPECT_EQ(out.InkedPixels(0, 0, out.image.Width(), out.image.Height()), 0u);
    EXPECT_EQ(out.image.At(0, 0), (TRgb{150, 150, 150}));
}

namespace {

// The PW sensor page's digit font: five elements a character, top to bottom; element 0
// blank, 1 bar, 2 both strokes, 3 left stroke, 4 right stroke.
constexpr const char* DigitElements[11] = {"12221", "44444", "14131", "14141", "22144", "13141",
                                           "13121", "14444", "12121", "12141", "00100"};

// Characters outside the digits and the minus sign, such as the leading spaces, become five blank
// elements and still take up their full width.
std::string ElementsOf(char c) {
    if (c >= '0' && c <= '9') {
        return DigitElements[c - '0'];
    }
    return c == '-' ? DigitElements[10] : "00000";
}

void Element(TJobBytes& job, char element) {
    // Each case sends 9 bytes, so characters keep a pitch of 36 dots. A bar inks dots 0 to 23, the
    // left stroke 0 to 3 and the right stroke 20 to 23.
    switch (element) {
        case '1':
            job.R(6, 0xFF).R(3, 0);
            break;
        case '2':
            job.R(1, 0xFF).R(4, 0).R(1, 0xFF).R(3, 0);
            break;
        case '3':
            job.R(1, 0xFF).R(4, 0).R(1, 0).R(3, 0);
            break;
        case '4':
            job.R(1, 0).R(4, 0).R(1, 0xFF).R(3, 0);
            break;
        default:
            job.R(9, 0);
            break;
    }
}

}  // namespace

TEST(PwSensorRenderTest, RowDigitsReadBackAsTheRowValues) {
    const std::vector<std::string> texts = {" -8", "  0", "  7", " 19"};
    TJobBytes job;
    job.Reset().Graphics().Unit(10).DotSize(0x11);
    // Three characters of 9 bytes make a line, and four texts of 22 lines make the 88.
    job.Resolution().Raster(TInkModel::Cyan, 9 * 3, 88);
    // 4 blank lines, the top bar, 5 stroke lines, the middle bar, 5, the bottom bar, 5 blank.
    const int rowLines[5] = {1, 5, 1, 5, 1};
    for (const std::string& text : texts) {
        auto line = [&](int row) {
            for (char c : text) {
                // A negative row stands for a blank line and is handled before the element string
                // is indexed.
                Element(job, row < 0 ? '0' : ElementsOf(c)[row]);
            }
        };
        for (int i = 0; i < 4; ++i) {
            line(-1);
        }
        for (int row = 0; row < 5; ++row) {
            for (int i = 0; i < rowLines[row]; ++i) {
                line(row);
            }
        }
        for (int i = 0; i < 5; ++i) {
            line(-1);
        }
    }
    const TPageModel page = PrintPage(job);
    const TRenderedPage sheet = Sheet(page);
    const TPageBlock& block = page.Blocks().at(0);

    // Read each character off the image: bar, left stroke and right stroke of its five rows.
    const int rowMiddle[5] = {4, 7, 10, 13, 16};
    for (size_t t = 0; t < texts.size(); ++t) {
        std::string read;
        for (size_t k = 0; k < 3; ++k) {
            std::string elements;
            for (int row = 0; row < 5; ++row) {
                const int line = static_cast<int>(22 * t) + rowMiddle[row];
                const int py = static_cast<int>(sheet.PixelY(TPageDots::CenterY(block, line)));
                auto inked = [&](int dot) {
                    const int d = static_cast<int>(36 * k) + dot;
                    return sheet.Inked(static_cast<int>(sheet.PixelX(TPageDots::CenterX(block, d))),
                                       py);
                };
                // Dot 12 lies between the strokes, so ink there can only be a bar. The bar is
                // asked about first because it covers the places of both strokes as well.
                const bool bar = inked(12);
                const bool leftStroke = inked(1);
                const bool rightStroke = inked(22);
                elements += bar                         ? '1'
                            : leftStroke && rightStroke ? '2'
                            : leftStroke                ? '3'
                            : rightStroke               ? '4'
                                                        : '0';
            }
            // Five blank elements match no entry, so a space stays a space. A misread character
            // ends up as one too and then fails the comparison where a digit was expected.
            char c = ' ';
            for (int digit = 0; digit < 11; ++digit) {
                if (elements == DigitElements[digit]) {
                    c = digit < 10 ? static_cast<char>('0' + digit) : '-';
                }
            }
            read += c;
        }
        EXPECT_EQ(read, texts[t]);
    }
}
