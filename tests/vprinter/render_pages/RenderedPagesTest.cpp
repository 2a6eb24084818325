#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tests/patterns/pages/TPageFixture.h"
#include "tests/support/TScopedXdgHome.h"
#include "tests/vprinter/render/TPngCheck.h"
#include "vprinter/interp/TPageUnits.h"
#include "vprinter/render/TInkModel.h"
#include "vprinter/render/TPageDots.h"
#include "vprinter/render/TPageOutput.h"
#include "vprinter/render/TPageRenderer.h"
#include "vprinter/render/TRenderedPage.h"

namespace {

constexpr int64_t Dot360 = PageUnitsPerInch / 360;
constexpr int64_t Per2880 = PageUnitsPerInch / 2880;

// How much darker than the bare paper a pixel is, summed over its channels.
int Darkness(const TRenderedPage& page, int px, int py) {
    const int64_t u = page.UnitsPerPixel();
    const TRgb bare =
        page.layout.Background(page.window.x + px * u + u / 2, page.window.y + py * u + u / 2);
    const TRgb seen = page.image.At(px, py);
    return (bare.r - seen.r) + (bare.g - seen.g) + (bare.b - seen.b);
}

// Darkness-weighted mean column (pixel centres at +0.5) in columns [x0, x1), rows [y0, y1).
double InkCentroidX(const TRenderedPage& page, int64_t x0, int64_t x1, int64_t y0, int64_t y1) {
    double sum = 0;
    double weighted = 0;
    for (int64_t y = y0; y < y1; ++y) {
        for (int64_t x = x0; x < x1; ++x) {
            const int d = Darkness(page, static_cast<int>(x), static_cast<int>(y));
            sum += d;
            weighted += d * (static_cast<double>(x) + 0.5);
        }
    }
    return sum > 0 ? weighted / sum : -1.0;
}

// Where a page-model x falls in the image, in pixels (not rounded).
double PixelAt(const TRenderedPage& page, double modelX) {
    return (static_cast<double>(page.layout.OriginX() - page.window.x) + modelX) /
           static_cast<double>(page.UnitsPerPixel());
}

// Runs of inked dots on one line of a block, split where a gap is wider than maxGap dots:
// the ink of each run as its dots, left to right.
std::vector<std::vector<TInkDot>> DotGroups(const TPageModel& page, size_t blockIndex, int line,
                                            int maxGap) {
    const TPageBlock& block = page.Blocks()[blockIndex];
    std::vector<std::vector<TInkDot>> groups;
    int lastDot = -1;
    for (const TInkDot& dot : TPageDots::InRegion(
             page, {block.DotX(0), block.LineY(line), block.DotsPerLine() * block.dotPitch, 1})) {
        if (dot.block != blockIndex) {
            continue;
        }
        if (groups.empty() || dot.dot - lastDot > maxGap) {
            groups.emplace_back();
        }
        groups.back().push_back(dot);
        lastDot = dot.dot;
    }
    return groups;
}

// The generators' pages, parsed by the printer's interpreter and drawn by its renderer.
class RenderedPageTest : public TPageFixture {
protected:
    // The one page the stream ejected.
    const TPageModel& Ejected() {
        const TPageCapture& printed = Parse();
        for (const TRefusal& refusal : printed.refusals) {
            ADD_FAILURE() << "refused: " << refusal.reason;
        }
        EXPECT_EQ(printed.pages.size(), 1u);
        EXPECT_TRUE(printed.unejected.Empty());
        if (printed.pages.empty()) {
            static const TPageModel none;
            return none;
        }
        return printed.pages.front();
    }

    static TRenderedPage Sheet(const TPageModel& page, int dpi = 360) {
        TRenderedPage sheet;
        std::string error;
        EXPECT_TRUE(TPageRenderer::RenderSheet(page, dpi, sheet, error)) << error;
        EXPECT_TRUE(sheet.notes.empty()) << sheet.notes.front();
        EXPECT_EQ(sheet.offPaperDots, 0u);
        return sheet;
    }

    // Writes the page as the printer's page folder would and reads the sheet back: a valid
    // PNG showing exactly the sheet drawn in memory.
    void ExpectPageFile(const TPageModel& page, const TRenderedPage& sheet,
                        const std::string& kind) {
        ASSERT_EQ(sheet.dpi, TPageOutput::DefaultDpi);
        TPageOutput output(home.Root() + "/pages");
        std::vector<std::string> paths;
        std::string error;
        ASSERT_TRUE(output.WritePage(page, clock.LocalTime(), kind, paths, error)) << error;
        ASSERT_FALSE(paths.empty());
        EXPECT_NE(paths[0].find("-" + kind + ".png"), std::string::npos) << paths[0];
        for (const std::string& path : paths) {
            TPngCheck png;
            std::string why;
            ASSERT_TRUE(png.Read(ReadFileBytes(path), why)) << path << ": " << why;
            if (path == paths[0]) {
                ASSERT_EQ(png.width, static_cast<uint32_t>(sheet.image.Width()));
                ASSERT_EQ(png.height, static_cast<uint32_t>(sheet.image.Height()));
                EXPECT_TRUE(png.rgb == sheet.image.Pixels()) << "the file differs from the sheet";
            }
        }
    }

    TScopedXdgHome home;
};

TEST_F(RenderedPageTest, HeadAngularTestBlocksStandSixThreeZeroThreeSixFromTheReference) {
    ASSERT_EQ(adjust.HeadAngularPatternPrint(), ResultOk);
    ASSERT_EQ(modules.raster.EjectSend(), ResultOk);  // as its Print button does
    const TPageModel& page = Ejected();
    ASSERT_EQ(page.Blocks().size(), 3u + 15u);

    const TPageRect ink = TPageDots::InkBounds(page);
    TRenderedPage crop;
    std::string error;
    ASSERT_TRUE(TPageRenderer::RenderCrop(
        page,
        {ink.x - 4 * Dot360, ink.y - 4 * Dot360, ink.width + 8 * Dot360, ink.height + 8 * Dot360},
        720, crop, error))
        << error;
    // Ink of one group on the crop, over every line of its block but the first (which carries
    // the block's end dots).
    auto seen = [&](size_t blockIndex, const std::vector<TInkDot>& group) {
        const TPageBlock& block = page.Blocks()[blockIndex];
        const int64_t x0 = crop.PixelX(group.front().x - 2 * Dot360);
        const int64_t x1 = crop.PixelX(group.back().x + 3 * Dot360);
        return InkCentroidX(crop, x0, x1, crop.PixelY(block.LineY(1)),
                            crop.PixelY(block.LineY(block.lines - 1)));
    };

    const TPageLabel* legend = page.FindLabel("NG  -3   0   3  NG");
    ASSERT_NE(legend, nullptr);
    // The legend's words and their columns, left to right.
    std::vector<std::pair<size_t, std::string>> words;
    for (size_t c = 0; c < legend->text.size(); ++c) {
        if (legend->text[c] != ' ' && (c == 0 || legend->text[c - 1] == ' ')) {
            words.emplace_back(c, std::string());
        }
        if (legend->text[c] != ' ') {
            words.back().second += legend->text[c];
        }
    }
    ASSERT_EQ(words.size(), 5u);
    const std::vector<std::string> names = {"NG", "-3", "0", "3", "NG"};
    const std::vector<int64_t> offsets = {-6, -3, 0, 3, 6};
    for (size_t pass = 0; pass < 3; ++pass) {
        const auto reference = DotGroups(page, pass, 1, 8);
        ASSERT_EQ(reference.size(), 5u) << "reference pass " << pass;
        for (size_t round = 0; round < 3; ++round) {
            for (size_t m = 0; m < 5; ++m) {
                SCOPED_TRACE("reference pass " + std::to_string(pass) + ", round " +
                             std::to_string(round) + ", test pass " + std::to_string(m));
                const size_t testIndex = 3 + 5 * round + m;
                const auto test = DotGroups(page, testIndex, 1, 8);
                ASSERT_EQ(test.size(), 1u);
                ASSERT_EQ(test[0].size(), 8u);
                ASSERT_EQ(reference[m].size(), 8u);
                // Exact in the model: every dot of the group moved by the same offset.
                for (size_t i = 0; i < 8; ++i) {
                    EXPECT_EQ(test[0][i].x - reference[m][i].x, offsets[m] * Per2880) << i;
                    EXPECT_EQ(test[0][i].dot, reference[m][i].dot);
                }
                // Seen at 720 dpi, where 3/2880 inch is 0.75 pixel: the group's ink stands
                // where its dots are and that far from the reference's.
                const double centre =
                    (TPageDots::CenterX(page.Blocks()[testIndex], test[0].front().dot) +
                     TPageDots::CenterX(page.Blocks()[testIndex], test[0].back().dot)) /
                    2.0;
                EXPECT_NEAR(seen(testIndex, test[0]), PixelAt(crop, centre), 0.15);
                EXPECT_NEAR(seen(testIndex, test[0]) - seen(pass, reference[m]),
                            static_cast<double>(offsets[m] * Per2880) /
                                static_cast<double>(crop.UnitsPerPixel()),
                            0.15);
                // The legend names the block right under it.
                const auto& [column, name] = words[m];
                EXPECT_EQ(name, names[m]);
                const int64_t left = legend->x + static_cast<int64_t>(column) * TextCharPitch;
                const int64_t right = left + static_cast<int64_t>(names[m].size()) * TextCharPitch;
                EXPECT_GE(static_cast<int64_t>(centre), left);
                EXPECT_LT(static_cast<int64_t>(centre), right);
                EXPECT_GT(legend->y, page.Blocks()[testIndex].LineY(89));
            }
        }
    }

    const TRenderedPage sheet = Sheet(page);
    EXPECT_GT(sheet.InkedPixels(static_cast<int>(sheet.PixelX(legend->x)),
                                static_cast<int>(sheet.PixelY(legend->y)),
                                static_cast<int>(sheet.PixelX(legend->EndX())),
                                static_cast<int>(sheet.PixelY(legend->y + TextLineSpacing))),
              0u);
    ExpectPageFile(page, sheet, "head-angular");
}

TEST_F(RenderedPageTest, FirstDotLineStandsAtTheLeftEdgeOfThePrintableArea) {
    ASSERT_EQ(adjust.FirstDotPatternPrint(), ResultOk);
    const TPageModel& page = Ejected();
    ASSERT_EQ(page.Blocks().size(), 1u);
    const TPageBlock& block = page.Blocks()[0];

    // Exact: every dot of the page stands at the left margin, on the first 29 nozzles.
    EXPECT_EQ(TPageDots::InkBounds(page), (TPageRect{0, 0, 1, block.LineY(28) + 1}));
    EXPECT_EQ(block.InkedDots(), 29u);

    // Seen: the printable area's edge stands 42/360 inch inside the paper's, and the line's
    // ink starts there and nowhere further left.
    const TRenderedPage sheet = Sheet(page);
    const int64_t edge = sheet.PixelX(0);
    const int64_t paperLeft = -sheet.window.x / sheet.UnitsPerPixel();
    EXPECT_EQ(edge, paperLeft + 42);
    const int row = static_cast<int>(sheet.PixelY(block.LineY(14)));
    EXPECT_NE(sheet.image.At(static_cast<int>(paperLeft) - 1, row),
              sheet.image.At(static_cast<int>(paperLeft), row));
    EXPECT_NEAR(InkCentroidX(sheet, edge - 3, edge + 4, row, row + 1),
                static_cast<double>(edge) + 0.5, 0.1);
    EXPECT_EQ(sheet.InkedPixels(0, 0, static_cast<int>(edge) - 1, sheet.image.Height()), 0u);
    // From the top margin down the first 29 nozzles, then nothing.
    EXPECT_EQ(sheet.PixelY(0), (42 * Dot360 - sheet.window.y) / sheet.UnitsPerPixel());
    for (int line = 0; line < 29; ++line) {
        EXPECT_TRUE(sheet.Inked(static_cast<int>(edge),
                                static_cast<int>(sheet.PixelY(TPageDots::CenterY(block, line)))))
            << line;
    }
    const int below = static_cast<int>(sheet.PixelY(block.LineY(30)));
    const TPageLabel* label = page.FindLabel("First dot adjustment");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(
        sheet.InkedPixels(0, below, sheet.image.Width(), static_cast<int>(sheet.PixelY(label->y))),
        0u);
    ExpectPageFile(page, sheet, "first-dot");
}

// The PW sensor page's digit font: five elements a character, top to bottom; element 0
// blank, 1 bar, 2 both strokes, 3 left stroke, 4 right stroke.
constexpr const char* DigitElements[11] = {"12221", "44444", "14131", "14141", "22144", "13141",
                                           "13121", "14444", "12121", "12141", "00100"};

// Reads the character that starts at dot firstDot of a label text off the image: the bar,
// left stroke and right stroke of each of its five element rows. '?' when it is no digit,
// minus or blank.
char ReadDigit(const TRenderedPage& sheet, const TPageBlock& block, int text, int firstDot) {
    // Element rows 1 to 5 of a text start at lines 4, 5, 10, 11, 16; these lines lie inside.
    constexpr int RowLine[5] = {4, 7, 10, 13, 16};
    std::string elements;
    for (int row = 0; row < 5; ++row) {
        const int py =
            static_cast<int>(sheet.PixelY(TPageDots::CenterY(block, 22 * text + RowLine[row])));
        auto inked = [&](int dot) {
            return sheet.Inked(
                static_cast<int>(sheet.PixelX(TPageDots::CenterX(block, firstDot + dot))), py);
        };
        const bool bar = inked(12);
        const bool left = inked(1);
        const bool right = inked(22);
        elements += bar ? '1' : left && right ? '2' : left ? '3' : right ? '4' : '0';
    }
    if (elements == "00000") {
        return ' ';
    }
    for (int digit = 0; digit < 11; ++digit) {
        if (elements == DigitElements[digit]) {
            return digit < 10 ? static_cast<char>('0' + digit) : '-';
        }
    }
    return '?';
}

TEST_F(RenderedPageTest, PwSensorRowDigitsReadAsTheRowValuesBesideTheirMarks) {
    ASSERT_EQ(pw.PwSensorPatternPrint(), ResultOk);
    const TPageModel& page = Ejected();
    const TRenderedPage sheet = Sheet(page);

    std::vector<const TPageBlock*> labels;
    std::vector<const TPageBlock*> marks;
    for (const TPageBlock& block : page.Blocks()) {
        if (block.color == TInkModel::Cyan && block.width == 9 * 76) {
            labels.push_back(&block);
        } else if (block.width == 29) {
            marks.push_back(&block);
        }
    }
    ASSERT_EQ(labels.size(), 7u);
    ASSERT_EQ(marks.size(), 14u);
    // ESC @ returns the head to the left margin and a raster block leaves it at its right end:
    // each label block starts where its group's second mark block (29 bytes) ends, so the
    // last three columns reach 36 x 76 + 116 dots in, 5.9 mm inside the right paper edge,
    // where the right sensor's marks stand (5 mm in).
    for (size_t group = 0; group < labels.size(); ++group) {
        const TPageBlock& second = *marks[2 * group + 1];
        EXPECT_EQ(second.x, 0);
        EXPECT_EQ(labels[group]->x, second.x + 116 * Dot360) << "group " << group;
    }

    for (int row = 0; row < 28; ++row) {
        const int value = row - 8;
        SCOPED_TRACE("row value " + std::to_string(value));
        char expected[8];
        std::snprintf(expected, sizeof expected, "%3d", value);
        const TPageBlock& label = *labels[static_cast<size_t>(row / 4)];
        const int text = row % 4;
        // The value is printed twice, in the first three and the last three columns.
        for (int field : {0, 73}) {
            std::string read;
            for (int k = 0; k < 3; ++k) {
                read += ReadDigit(sheet, label, text, 36 * (field + k));
            }
            EXPECT_EQ(read, expected) << "columns from " << field;
        }
        // At the height of the digits' middle bar the ink of the marks stands at this row's
        // two dots, 55 + 2 row and the one right of it, under either sensor setting.
        const int py = static_cast<int>(sheet.PixelY(TPageDots::CenterY(label, 22 * text + 10)));
        for (int setting = 0; setting < 2; ++setting) {
            const TPageBlock& mark = *marks[static_cast<size_t>(2 * (row / 4) + setting)];
            const double seen =
                InkCentroidX(sheet, sheet.PixelX(mark.DotX(0)),
                             sheet.PixelX(mark.DotX(mark.DotsPerLine())), py, py + 1);
            EXPECT_NEAR(seen, PixelAt(sheet, static_cast<double>(mark.DotX(56 + 2 * row))), 0.5)
                << "setting " << setting;
        }
    }
    ExpectPageFile(page, sheet, "pw-sensor");
}

// The DOT section's label comes right after the BETA bars' last advance, with no line feed:
// the resident font prints a glyph from the print position down (the first label of a page
// stands inside its printable area, the Bi-D values beside their cells), so the label's
// first glyph row starts where the bars' last line of dots ends, and none of it lies under them.
TEST_F(RenderedPageTest, TheA4NormalDotLabelStartsRightBelowTheBetaBars) {
    ASSERT_EQ(check.A4NormalPaperPrint(), ResultOk);
    const TPageModel& page = Ejected();
    const TPageLabel* dot = nullptr;
    for (const TPageLabel& label : page.Labels()) {
        if (label.text.rfind("DOT(BK-C-LC-M-LM-Y) VSD1(L)-VSD3(S)", 0) == 0) {
            dot = &label;
        }
    }
    ASSERT_NE(dot, nullptr);
    int64_t barsEnd = 0;
    for (const TPageBlock& block : page.Blocks()) {
        if (block.y < dot->y && block.width == 720 && block.lines == 90) {
            barsEnd =
                std::max(barsEnd, block.LineY(block.lines - 1) + TPageDots::CellHeight(block));
        }
    }
    // Three passes 1/360 inch apart, each followed by 1/360, then 89/120: the label stands
    // 3/360 + 89/120 below the first pass, 1/360 below the last pass's last line, at the
    // foot of that line's dots.
    EXPECT_EQ(dot->y, barsEnd);
    const TRenderedPage sheet = Sheet(page);
    const int top = static_cast<int>(sheet.PixelY(dot->y));
    const int left = static_cast<int>(sheet.PixelX(dot->x));
    const int right = static_cast<int>(sheet.PixelX(dot->EndX()));
    EXPECT_GT(sheet.InkedPixels(left, top - 2, right, top), 0u) << "the bars end above it";
    EXPECT_GT(sheet.InkedPixels(left, top, right, top + 2), 0u) << "its first glyph row";
}

}  // namespace
