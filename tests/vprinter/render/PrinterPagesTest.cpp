/*
 * Checks the nozzle check and firmware version content that is added straight to a page model,
 * without a print job. Each adding call takes the height to start at and hands back the bottom it
 * reached. The nozzle test also renders the sheet, to see that the dashes found among the dots are
 * really drawn apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "vprinter/render/TInkModel.h"
#include "vprinter/render/TPageDots.h"
#include "vprinter/render/TPageRenderer.h"
#include "vprinter/render/TPrinterPages.h"

TEST(PrinterPagesTest, NozzleCheckFiresEveryNozzleOfEveryColourInItsOwnDash) {
    TPageModel page;
    page.AddText(0, 0, "Nozzle check pattern");
    const int64_t top = 2 * TextLineSpacing;
    int64_t bottom = 0;
    ASSERT_TRUE(TPrinterPages::AddNozzleCheck(page, top, bottom));
    ASSERT_EQ(page.Blocks().size(), 6u);
    EXPECT_EQ(bottom, top + TextLineSpacing + 90 * (PageUnitsPerInch / 120));

    TRenderedPage sheet;
    std::string error;
    ASSERT_TRUE(TPageRenderer::RenderSheet(page, 360, sheet, error)) << error;
    for (size_t i = 0; i < 6; ++i) {
        const TPageBlock& block = page.Blocks()[i];
        const std::string name = TInkModel::ShortName(block.color);
        SCOPED_TRACE(name);
        EXPECT_EQ(block.color, TInkModel::Colors[i]);
        EXPECT_EQ(block.lines, TPrinterPages::NozzlesPerColor);
        const TPageLabel* label = page.FindLabel(name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->x, block.x);
        EXPECT_LT(label->y, block.y);
        for (int nozzle = 0; nozzle < block.lines; ++nozzle) {
            // The dashes step right through nine places and start again. Nozzle 13 has step 4, so
            // its dash is dots 48 to 59 and dot 54 is looked at; the place checked for bare paper
            // is step 8, dot 102.
            const int step = nozzle % 9;
            // A region one unit tall catches the dots of this nozzle's line alone.
            const std::vector<TInkDot> dots = TPageDots::InRegion(
                page, {block.x, block.LineY(nozzle), block.DotsPerLine() * block.dotPitch, 1});
            ASSERT_EQ(dots.size(), 12u) << "nozzle " << nozzle;
            EXPECT_EQ(dots.front().dot, 12 * step);
            EXPECT_EQ(dots.front().code, 3);
            // Its dash shows on the sheet, and nothing of it where the other steps stand.
            const int row = static_cast<int>(sheet.PixelY(TPageDots::CenterY(block, nozzle)));
            const int dash = static_cast<int>(sheet.PixelX(block.DotX(12 * step + 6)));
            const int elsewhere =
                static_cast<int>(sheet.PixelX(block.DotX(12 * ((step + 4) % 9) + 6)));
            EXPECT_TRUE(sheet.Inked(dash, row)) << "nozzle " << nozzle;
            EXPECT_FALSE(sheet.Inked(elsewhere, row)) << "nozzle " << nozzle;
        }
    }
}

TEST(PrinterPagesTest, FirmwareVersionPrintsItsLineWhereThePaperStands) {
    TPageModel page;
    int64_t bottom = 0;
    ASSERT_TRUE(
        TPrinterPages::AddFirmwareVersion(page, TextLineSpacing, "XY12 2001.01.01", bottom));
    ASSERT_EQ(page.Labels().size(), 1u);
    EXPECT_EQ(page.Labels()[0],
              (TPageLabel{0, TextLineSpacing, "Firmware version XY12 2001.01.01"}));
    // The line takes up one text spacing, so bottom is where a following line could start.
    EXPECT_EQ(bottom, 2 * TextLineSpacing);
    EXPECT_NE(TPrinterPages::FirmwareVersionPage().FindLabel("Firmware version CP51A3 2004.07.03"),
              nullptr);
}
