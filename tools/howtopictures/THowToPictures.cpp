#include "tools/howtopictures/THowToPictures.h"
#include "catalogue/TBidCatalogue.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <map>
#include <sstream>

#include "tools/howtopictures/TPictureSession.h"
#include "vprinter/TMechanism.h"
#include "vprinter/TPrinterExecution.h"
#include "vprinter/interp/TPageUnits.h"
#include "vprinter/render/TPageDetail.h"
#include "vprinter/render/TPageDots.h"
#include "vprinter/render/TPageRenderer.h"
#include "vprinter/render/TRenderedPage.h"
#include "vprinter/render/TSheetLayout.h"

namespace {

constexpr uint8_t BidVsd1BlackTyp = 0x34;
constexpr uint8_t HeadAngularAddress = 0x75;
constexpr uint8_t FirstDotAddress = 0x59;
constexpr uint8_t TopMarginAddress = 0x57;
constexpr uint8_t PwRightAddress = 0x70;
constexpr uint8_t PwLeftAddress = 0x72;
constexpr uint8_t PwTopAddress = 0x71;
constexpr uint8_t PwBottomAddress = 0x73;
constexpr uint8_t DirectionReturn = 3;
// Pixels of paper between two columns of a column picture.
constexpr int ColumnGap = 10;

int64_t Mm(double mm) {
    return static_cast<int64_t>(std::llround(mm * PageUnitsPerInch / 25.4));
}

bool RenderWindow(const TPageModel& page, const TSheetLayout& layout, int dpi,
                  const TPageRect& window, TRgbBitmap& out, std::string& error) {
    TRenderedPage rendered;
    if (!TPageRenderer::Render(page, layout, dpi, window, rendered, error)) {
        return false;
    }
    out = std::move(rendered.image);
    return true;
}

// Crops of equal size side by side, half a gap of paper at either end, a gap between.
bool Columns(const TPageModel& page, const TSheetLayout& layout, int dpi,
             const std::vector<TPageRect>& windows, TRgbBitmap& out, std::string& error) {
    std::vector<TRgbBitmap> crops(windows.size());
    for (size_t i = 0; i < windows.size(); ++i) {
        if (!RenderWindow(page, layout, dpi, windows[i], crops[i], error)) {
            return false;
        }
    }
    if (crops.empty()) {
        error = "no columns";
        return false;
    }
    const int w = crops[0].Width();
    const int h = crops[0].Height();
    const TRgb paper = layout.Background(layout.PaperWidth() / 2, layout.PaperLength() / 2);
    if (!out.Allocate(static_cast<int>(crops.size()) * (w + ColumnGap), h, paper, error)) {
        return false;
    }
    for (size_t i = 0; i < crops.size(); ++i) {
        const int left = ColumnGap / 2 + static_cast<int>(i) * (w + ColumnGap);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w && x < crops[i].Width(); ++x) {
                out.Set(left + x, y, crops[i].At(x, y));
            }
        }
    }
    return true;
}

// Inked dot positions of one line of a block, in page model coordinates.
std::vector<int64_t> LineDots(const TPageBlock& block, int line) {
    std::vector<int64_t> xs;
    for (int dot = 0; dot < block.DotsPerLine(); ++dot) {
        if (block.DotCode(line, dot) != 0) {
            xs.push_back(block.DotX(dot));
        }
    }
    return xs;
}

// Runs of positions split where the gap exceeds maxGap.
std::vector<std::vector<int64_t>> Clusters(const std::vector<int64_t>& xs, int64_t maxGap) {
    std::vector<std::vector<int64_t>> out;
    for (const int64_t x : xs) {
        if (out.empty() || x - out.back().back() > maxGap) {
            out.emplace_back();
        }
        out.back().push_back(x);
    }
    return out;
}

// Whether the test dots fill the reference's gaps exactly: together one unbroken grid of the
// dot pitch, no seam and no overlap.
bool FillsGaps(std::vector<int64_t> reference, const std::vector<int64_t>& test, int64_t pitch) {
    if (test.empty()) {
        return false;
    }
    reference.insert(reference.end(), test.begin(), test.end());
    std::sort(reference.begin(), reference.end());
    for (size_t i = 1; i < reference.size(); ++i) {
        if (reference[i] - reference[i - 1] != pitch) {
            return false;
        }
    }
    return true;
}

// The words of a printed text line, left to right with the page x of their middle: every
// label at that y, taken together.
std::vector<std::pair<int64_t, std::string>> Words(const TPageModel& page, int64_t y) {
    std::vector<std::pair<int64_t, std::string>> words;
    for (const TPageLabel& label : page.Labels()) {
        if (label.y != y) {
            continue;
        }
        size_t i = 0;
        while (i < label.text.size()) {
            if (std::isgraph(static_cast<unsigned char>(label.text[i])) == 0) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < label.text.size() &&
                   std::isgraph(static_cast<unsigned char>(label.text[end])) != 0) {
                ++end;
            }
            const int64_t middle = label.x + static_cast<int64_t>(i + end) * TextCharPitch / 2;
            words.emplace_back(middle, label.text.substr(i, end - i));
            i = end;
        }
    }
    std::sort(words.begin(), words.end());
    return words;
}

bool IsNumber(const std::string& word) {
    size_t i = (word.size() > 1 && (word[0] == '-' || word[0] == '+')) ? 1 : 0;
    if (i == word.size()) {
        return false;
    }
    for (; i < word.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(word[i])) == 0) {
            return false;
        }
    }
    return true;
}

// The first text line below y whose words are all numbers (or "NG") and count of them:
// the printed scale of a column row.
std::vector<std::string> ScaleBelow(const TPageModel& page, int64_t y, size_t count) {
    std::map<int64_t, bool> ys;
    for (const TPageLabel& label : page.Labels()) {
        if (label.y > y) {
            ys[label.y] = true;
        }
    }
    for (const auto& [lineY, unused] : ys) {
        const auto words = Words(page, lineY);
        if (words.size() != count) {
            continue;
        }
        std::vector<std::string> texts;
        for (const auto& [x, word] : words) {
            if (!IsNumber(word) && word != "NG") {
                break;
            }
            texts.push_back(word);
        }
        if (texts.size() == count) {
            return texts;
        }
    }
    return {};
}

int64_t PixelsToUnits(int pixels, int dpi) {
    return static_cast<int64_t>(pixels) * (PageUnitsPerInch / dpi);
}

// The Bi-D columns of one reference pass and the test passes that landed in its cells:
// crops of the middle of each mark (where the runs meet) and whether each lines up.
// The crop of a cell: from firstDot of the mark, dots wide, lines tall around its middle.
struct TCellCrop {
    int firstDot;
    int dots;
    int lines;
    int dpi;
};

bool BidCells(const TPageModel& page, const TSheetLayout& layout, size_t referenceIndex,
              const std::vector<size_t>& testIndexes, const TCellCrop& crop, TRgbBitmap& image,
              std::vector<bool>& aligned, std::string& error) {
    const TPageBlock& reference = page.Blocks()[referenceIndex];
    constexpr int MarkLine = 45;  // inside the reference and the test marks
    const int64_t pitch = reference.dotPitch;
    const auto cells = Clusters(LineDots(reference, MarkLine), 20 * pitch);
    std::vector<TPageRect> windows;
    aligned.clear();
    for (const auto& cell : cells) {
        std::vector<int64_t> test;
        for (const size_t t : testIndexes) {
            const TPageBlock& block = page.Blocks()[t];
            const int line = static_cast<int>((reference.LineY(MarkLine) - block.y) /
                                              std::max<int64_t>(block.linePitch, 1));
            for (const int64_t x : LineDots(block, line)) {
                if (x >= cell.front() && x < cell.front() + 80 * pitch) {
                    test.push_back(x);
                }
            }
        }
        aligned.push_back(FillsGaps(cell, test, pitch));
        windows.push_back({layout.OriginX() + cell.front() + crop.firstDot * pitch,
                           layout.OriginY() + reference.LineY(MarkLine - crop.lines / 2),
                           crop.dots * pitch, crop.lines * reference.linePitch});
    }
    if (windows.empty()) {
        error = "the Bi-D pass has no marks";
        return false;
    }
    return Columns(page, layout, crop.dpi, windows, image, error);
}

// The passes of a page in print order: a pass the tilted head laid as several runs of nozzle
// lines is several blocks from one place in the stream.
std::vector<std::vector<size_t>> Passes(const TPageModel& page) {
    std::vector<std::vector<size_t>> passes;
    for (size_t i = 0; i < page.Blocks().size(); ++i) {
        if (passes.empty() ||
            page.Blocks()[passes.back().front()].streamOffset != page.Blocks()[i].streamOffset) {
            passes.emplace_back();
        }
        passes.back().push_back(i);
    }
    return passes;
}

TPageRect PassInk(const TPageModel& page, const std::vector<size_t>& pass) {
    int64_t x0 = INT64_MAX;
    int64_t y0 = INT64_MAX;
    int64_t x1 = INT64_MIN;
    int64_t y1 = INT64_MIN;
    for (const size_t b : pass) {
        const TPageRect ink = TPageDots::InkBounds(page.Blocks()[b]);
        if (ink.width == 0) {
            continue;
        }
        x0 = std::min(x0, ink.x);
        y0 = std::min(y0, ink.y);
        x1 = std::max(x1, ink.x + ink.width);
        y1 = std::max(y1, ink.y + ink.height);
    }
    return x0 > x1 ? TPageRect{} : TPageRect{x0, y0, x1 - x0, y1 - y0};
}

// Inked dot positions of a pass on the nozzle line that lies at y.
std::vector<int64_t> DotsAtY(const TPageModel& page, const std::vector<size_t>& pass, int64_t y) {
    std::vector<int64_t> xs;
    for (const size_t b : pass) {
        const TPageBlock& block = page.Blocks()[b];
        for (int line = 0; line < block.lines; ++line) {
            if (block.LineY(line) == y) {
                const auto dots = LineDots(block, line);
                xs.insert(xs.end(), dots.begin(), dots.end());
            }
        }
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

// The last inked line of the passes (their bottom end) and the pass it belongs to.
std::pair<int64_t, size_t> BottomLine(const TPageModel& page,
                                      const std::vector<std::vector<size_t>>& passes) {
    std::pair<int64_t, size_t> bottom{INT64_MIN, 0};
    for (size_t p = 0; p < passes.size(); ++p) {
        for (const size_t b : passes[p]) {
            const TPageBlock& block = page.Blocks()[b];
            for (int line = 0; line < block.lines; ++line) {
                if (!LineDots(block, line).empty() && block.LineY(line) > bottom.first) {
                    bottom = {block.LineY(line), p};
                }
            }
        }
    }
    return bottom;
}

// Where a band of reference passes ends and the test passes begin, one column per test pass:
// around the reference group the test pass repeats (the groups of the reference's bottom line,
// split where they lie more than groupGap dots apart). A column lines up when the test pass's
// first line repeats the reference's last line dot for dot: the line runs on straight.
bool JunctionColumns(const TPageModel& page, const std::vector<std::vector<size_t>>& references,
                     const std::vector<std::vector<size_t>>& tests, int groupGap, TRgbBitmap& image,
                     std::vector<THowToColumn>& columns, std::string& error) {
    const TSheetLayout layout = TSheetLayout::For(page.Setup());
    const auto [bottomY, bottomPass] = BottomLine(page, references);
    const std::vector<int64_t> bottomDots = DotsAtY(page, references[bottomPass], bottomY);
    if (bottomDots.empty()) {
        error = "the reference band has no ink";
        return false;
    }
    const int64_t pitch = page.Blocks()[references[bottomPass].front()].dotPitch;
    const auto groups = Clusters(bottomDots, groupGap * pitch);
    std::vector<TPageRect> windows;
    columns.clear();
    for (size_t m = 0; m < tests.size() && m < groups.size(); ++m) {
        const TPageRect ink = PassInk(page, tests[m]);
        const int64_t x0 = groups[m].front() - 6 * pitch;
        const int64_t x1 = groups[m].front() + 14 * pitch;
        std::vector<int64_t> top;
        for (const int64_t x : DotsAtY(page, tests[m], ink.y)) {
            if (x >= x0 && x < x1) {
                top.push_back(x);
            }
        }
        std::vector<int64_t> under;
        for (const int64_t x : groups[m]) {
            if (x >= x0 && x < x1) {
                under.push_back(x);
            }
        }
        columns.push_back({"", !top.empty() && top == under});
        windows.push_back({layout.OriginX() + x0,
                           layout.OriginY() + ink.y - PixelsToUnits(60, 1440), x1 - x0,
                           PixelsToUnits(120, 1440)});
    }
    if (windows.empty()) {
        error = "no test passes under the reference band";
        return false;
    }
    return Columns(page, layout, 1440, windows, image, error);
}

TSheetLayout LayoutOf(const TPageModel& page) {
    return TSheetLayout::For(page.Setup());
}

// The line of the first dot / top margin page: its ink bounds in sheet coordinates.
TPageRect SheetInk(const TPageModel& page, const TSheetLayout& layout) {
    TPageRect ink = TPageDots::InkBounds(page);
    ink.x += layout.OriginX();
    ink.y += layout.OriginY();
    return ink;
}

bool WholeSheet(const TPageModel& page, int dpi, THowToPicture& picture, std::string& error) {
    const TSheetLayout layout = LayoutOf(page);
    return RenderWindow(page, layout, dpi, layout.FullWindow(), picture.image, error);
}

double FractionOf(const TSheetLayout& layout, int64_t modelY) {
    const TPageRect window = layout.FullWindow();
    return static_cast<double>(layout.OriginY() + modelY - window.y) /
           static_cast<double>(window.height);
}

}  // namespace

const std::vector<std::string>& THowToPictures::Names() {
    static const std::vector<std::string> names = {
        "bid-columns",    "headang-columns", "a4photo-bid",   "a4photo-headang", "a4photo-corner",
        "a4photo-sheet",  "a4paper-sheet",   "firstdot-good", "firstdot-near",   "firstdot-far",
        "topmargin-good", "topmargin-near",  "topmargin-far", "cdr-good",        "cdr-bad",
        "pw-sheet",       "a4normal-sheet",  "bid-item",      "pw-left"};
    return names;
}

const std::vector<THowToPictures::TEdgeExample>& THowToPictures::EdgeExamples() {
    // The standard is 3 +- 1.0 mm; the bad ones lie well outside it.
    static const std::vector<TEdgeExample> examples = {{"good", 30}, {"near", 15}, {"far", 45}};
    return examples;
}

bool THowToPictures::BidColumns(TPictureSession& session, THowToPicture& picture,
                                std::vector<THowToColumn>& columns, std::string& error,
                                int trueValue) {
    // Stored 0 and true 0: the 0 column is the one that lines up.
    if (!session.SetStoredAndTrue(BidVsd1BlackTyp, 0, trueValue, error)) {
        return false;
    }
    TPageModel page;
    const TBidItems items{TBidCatalogue::Vsd1Black};
    if (!session.Print([&](TPrintWorkflows& p) { return p.BidPrint(true, items); }, page, error)) {
        return false;
    }
    // Rows 0, 1, 2 each have a reference pass; row 1 (seven candidates) is the middle one.
    std::vector<size_t> references;
    for (size_t i = 0; i < page.Blocks().size(); ++i) {
        if (page.Blocks()[i].direction != DirectionReturn) {
            references.push_back(i);
        }
    }
    if (references.size() != 3) {
        error = "the Bi-D item has no three rows";
        return false;
    }
    const size_t reference = references[1];
    std::vector<size_t> tests;
    for (size_t i = reference + 1; i < references[2]; ++i) {
        tests.push_back(i);
    }
    std::vector<bool> aligned;
    picture.name = "bid-columns";
    // Two run boundaries of each mark, where a seam or an overlap shows: a step of the Bi-D
    // page's row is two candidates, two pixels at 960 dpi.
    if (!BidCells(page, LayoutOf(page), reference, tests, {10, 28, 16, 960}, picture.image, aligned,
                  error)) {
        return false;
    }
    // The values of row 1 are printed after row 2: the first line of seven numbers below.
    const auto printed = ScaleBelow(page, page.Blocks()[reference].y, aligned.size());
    columns.clear();
    for (size_t i = 0; i < aligned.size(); ++i) {
        columns.push_back({i < printed.size() ? printed[i] : std::string(), aligned[i]});
    }
    return true;
}

bool THowToPictures::HeadAngularColumns(TPictureSession& session, THowToPicture& picture,
                                        std::vector<THowToColumn>& columns, std::string& error,
                                        int trueValue) {
    // The head's true tilt 0 and the value stored 0: "adjustment value is 0 in this case".
    if (!session.SetStoredAndTrue(HeadAngularAddress, 0, trueValue, error)) {
        return false;
    }
    TPageModel page;
    if (!session.Print([](TPrintWorkflows& p) { return p.HeadAngularPrint(); }, page, error)) {
        return false;
    }
    // Three reference passes, then three rounds of five test passes.
    const auto passes = Passes(page);
    if (passes.size() < 3 + 5) {
        error = "the head angular page has too few passes";
        return false;
    }
    if (!JunctionColumns(page, {passes.begin(), passes.begin() + 3},
                         {passes.begin() + 3, passes.begin() + 8}, 8, picture.image, columns,
                         error)) {
        return false;
    }
    const auto printed = ScaleBelow(page, PassInk(page, passes[3]).y, columns.size());
    for (size_t i = 0; i < columns.size() && i < printed.size(); ++i) {
        columns[i].printed = printed[i];
    }
    picture.name = "headang-columns";
    // A head set true again, for the pages that follow.
    return session.SetStoredAndTrue(HeadAngularAddress, 0, 0, error);
}

bool THowToPictures::A4PhotoPictures(TPictureSession& session, std::vector<THowToPicture>& pictures,
                                     std::vector<THowToColumn>& bidColumns,
                                     std::vector<THowToColumn>& headAngularColumns,
                                     std::string& error) {
    // X is the best value of the three: stored and true agree. The head angular value is 0:
    // the check's base position follows the stored value while the printer already
    // straightens its passes by it, so with a stored -3 or 3 the X+3 or X-3 column would be
    // the straight one.
    if (!session.SetStoredAndTrue(BidVsd1BlackTyp, 0, 0, error) ||
        !session.SetStoredAndTrue(HeadAngularAddress, 0, 0, error)) {
        return false;
    }
    TPageModel page;
    if (!session.Print([](TPrintWorkflows& p) { return p.A4PhotoQualityPrint(); }, page, error)) {
        return false;
    }
    const TSheetLayout layout = LayoutOf(page);
    const auto& blocks = page.Blocks();

    // Bi-D: the first return passes are VSD1 black's X, X+1 and X-1, after their reference.
    size_t firstTest = 0;
    while (firstTest < blocks.size() && blocks[firstTest].direction != DirectionReturn) {
        ++firstTest;
    }
    if (firstTest == 0 || firstTest + 3 > blocks.size()) {
        error = "the A4 photo page has no Bi-D check";
        return false;
    }
    THowToPicture bid;
    bid.name = "a4photo-bid";
    std::vector<bool> aligned;
    // One run boundary of each mark, close up: the candidates are one step apart, one pixel
    // at 2880 dpi.
    if (!BidCells(page, layout, firstTest - 1, {firstTest, firstTest + 1, firstTest + 2},
                  {11, 10, 5, 2880}, bid.image, aligned, error)) {
        return false;
    }
    bidColumns.clear();
    const char* names[] = {"X", "X+1", "X-1"};
    for (size_t i = 0; i < aligned.size() && i < 3; ++i) {
        bidColumns.push_back({names[i], aligned[i]});
    }
    pictures.push_back(std::move(bid));

    // Head angular: after the frame, three reference passes, then rounds of three tests.
    const auto passes = Passes(page);
    if (passes.size() < 1 + 3 + 3) {
        error = "the A4 photo page has no head angular check";
        return false;
    }
    THowToPicture headAngular;
    headAngular.name = "a4photo-headang";
    if (!JunctionColumns(page, {passes.begin() + 1, passes.begin() + 4},
                         {passes.begin() + 4, passes.begin() + 7}, 100, headAngular.image,
                         headAngularColumns, error)) {
        return false;
    }
    const char* headNames[] = {"X", "X+3", "X-3"};
    for (size_t k = 0; k < headAngularColumns.size() && k < 3; ++k) {
        headAngularColumns[k].printed = headNames[k];
    }
    pictures.push_back(std::move(headAngular));

    // Page 2: the top left corner with the frame's two lines, and the whole sheet.
    THowToPicture corner;
    corner.name = "a4photo-corner";
    if (!RenderWindow(page, layout, 360, {-Mm(1.5), -Mm(1.5), Mm(12), Mm(12)}, corner.image,
                      error)) {
        return false;
    }
    pictures.push_back(std::move(corner));
    THowToPicture sheet;
    sheet.name = "a4photo-sheet";
    if (!WholeSheet(page, 36, sheet, error)) {
        return false;
    }
    sheet.places.emplace_back("top", FractionOf(layout, TPageDots::InkBounds(blocks[0]).y));
    const TPageRect pitchLine = TPageDots::InkBounds(blocks.back());
    sheet.places.emplace_back("pitch", FractionOf(layout, pitchLine.y));
    pictures.push_back(std::move(sheet));

    // The photo paper page has its pitch line further down.
    TPageModel paper;
    if (!session.Print([](TPrintWorkflows& p) { return p.A4PhotoPaperPrint(); }, paper, error)) {
        return false;
    }
    const TSheetLayout paperLayout = LayoutOf(paper);
    THowToPicture paperSheet;
    paperSheet.name = "a4paper-sheet";
    if (!WholeSheet(paper, 36, paperSheet, error)) {
        return false;
    }
    paperSheet.places.emplace_back(
        "top", FractionOf(paperLayout, TPageDots::InkBounds(paper.Blocks().front()).y));
    paperSheet.places.emplace_back(
        "pitch", FractionOf(paperLayout, TPageDots::InkBounds(paper.Blocks().back()).y));
    pictures.push_back(std::move(paperSheet));
    return true;
}

namespace {

bool EdgePictures(TPictureSession& session, bool horizontal, uint8_t address, int64_t unit,
                  const char* prefix, const std::function<ResultCode(TPrintWorkflows&)>& press,
                  std::vector<THowToPicture>& pictures, std::vector<int64_t>& distances,
                  std::string& error) {
    distances.clear();
    for (const auto& example : THowToPictures::EdgeExamples()) {
        // Stored 0; the true value puts the line the example's distance from the edge: the
        // page's line stands (stored - true) units off the margin, which lies 42/360 inch in.
        const int64_t margin = TSheetLayout::DefaultMargin;
        const int64_t off = MmTenths(example.tenthsOfMm) - margin;
        const int trueValue =
            static_cast<int>(-(off >= 0 ? off + unit / 2 : off - unit / 2) / unit);
        if (!session.SetStoredAndTrue(address, 0, trueValue, error)) {
            return false;
        }
        TPageModel page;
        if (!session.Print(press, page, error)) {
            return false;
        }
        const TSheetLayout layout = LayoutOf(page);
        const TPageRect ink = SheetInk(page, layout);
        distances.push_back(((horizontal ? ink.x : ink.y) * 254 + PageUnitsPerInch / 2) /
                            PageUnitsPerInch);
        // The paper's edge with a little of the surround, and where the line begins.
        const TPageRect window =
            horizontal ? TPageRect{-Mm(1.5), ink.y - Mm(1.5), Mm(8), ink.height + Mm(3)}
                       : TPageRect{ink.x - Mm(4.5), -Mm(1.5), Mm(11), Mm(8)};
        THowToPicture picture;
        picture.name = std::string(prefix) + "-" + example.suffix;
        if (!RenderWindow(page, layout, 360, window, picture.image, error)) {
            return false;
        }
        pictures.push_back(std::move(picture));
    }
    // Adjusted again, for the pages that follow.
    return session.SetStoredAndTrue(address, 0, 0, error);
}

}  // namespace

bool THowToPictures::FirstDotPictures(TPictureSession& session,
                                      std::vector<THowToPicture>& pictures,
                                      std::vector<int64_t>& distances, std::string& error) {
    return EdgePictures(
        session, true, FirstDotAddress, TMechanism::FirstDotUnit, "firstdot",
        [](TPrintWorkflows& p) { return p.FirstDotPrint(); }, pictures, distances, error);
}

bool THowToPictures::TopMarginPictures(TPictureSession& session,
                                       std::vector<THowToPicture>& pictures,
                                       std::vector<int64_t>& distances, std::string& error) {
    return EdgePictures(
        session, false, TopMarginAddress, TMechanism::TopMarginUnit, "topmargin",
        [](TPrintWorkflows& p) { return p.TopMarginPrint(); }, pictures, distances, error);
}

bool THowToPictures::CdrPictures(TPictureSession& session, std::vector<THowToPicture>& pictures,
                                 std::string& error) {
    TPageModel page;
    if (!session.Print([](TPrintWorkflows& p) { return p.CdrPrint(); }, page, error)) {
        return false;
    }
    TSheetLayout layout = LayoutOf(page);
    const int64_t half = Mm(11);
    const TPageRect window{layout.DiscCenterX() - half, layout.DiscCenterY() - half, 2 * half,
                           2 * half};
    THowToPicture good;
    good.name = "cdr-good";
    if (!RenderWindow(page, layout, 180, window, good.image, error)) {
        return false;
    }
    good.offPaperDots = TPageRenderer::CountOffPaperDots(page, layout);
    pictures.push_back(std::move(good));
    // The disc set off its guide by 1.2 mm: the circle runs into the hole on one side.
    layout.ShiftOrigin(MmTenths(12), 0);
    THowToPicture bad;
    bad.name = "cdr-bad";
    if (!RenderWindow(page, layout, 180, window, bad.image, error)) {
        return false;
    }
    bad.offPaperDots = TPageRenderer::CountOffPaperDots(page, layout);
    pictures.push_back(std::move(bad));
    return true;
}

bool THowToPictures::PwSheet(TPictureSession& session, THowToPicture& picture, std::string& error) {
    // The sensor's true values as the window reads them: Top 0, Bottom 2, Left 0, Right 5.
    if (!session.SetStoredAndTrue(PwLeftAddress, 0, 0, error) ||
        !session.SetStoredAndTrue(PwRightAddress, 0, 5, error) ||
        !session.SetStoredAndTrue(PwTopAddress, 0, 0, error) ||
        !session.SetStoredAndTrue(PwBottomAddress, 0, 2, error)) {
        return false;
    }
    TPageModel page;
    if (!session.Print([](TPrintWorkflows& p) { return p.PwSensorPrint(); }, page, error)) {
        return false;
    }
    picture.name = "pw-sheet";
    return WholeSheet(page, 45, picture, error) &&
           session.SetStoredAndTrue(PwRightAddress, 0, 0, error) &&
           session.SetStoredAndTrue(PwBottomAddress, 0, 0, error);
}

bool THowToPictures::BidItem(TPictureSession& session, THowToPicture& picture, std::string& error) {
    if (!session.SetStoredAndTrue(BidVsd1BlackTyp, 0, 0, error)) {
        return false;
    }
    TPageModel page;
    const TBidItems items{true, false, false, false, false, false, false, false};
    if (!session.Print([&](TPrintWorkflows& p) { return p.BidPrint(true, items); }, page, error)) {
        return false;
    }
    // The item's own close look, as the printer's detail file has it: its three rows and the
    // values printed by them.
    const TSheetLayout layout = LayoutOf(page);
    const std::vector<TPageDetail::TView> views =
        TPageDetail::FindAll(page, layout, TPageRenderer::SheetDpi);
    if (views.size() != 1) {
        error = "the Bi-D item has no single close look";
        return false;
    }
    picture.name = "bid-item";
    constexpr int Dpi = 120;
    if (!RenderWindow(page, layout, Dpi, views[0].window, picture.image, error)) {
        return false;
    }
    std::vector<int64_t> rows;
    for (const TPageBlock& block : page.Blocks()) {
        if (block.direction != DirectionReturn) {
            const TPageRect ink = TPageDots::InkBounds(block);
            rows.push_back(layout.OriginY() + ink.y + ink.height / 2);
        }
    }
    if (rows.size() != 3) {
        error = "the Bi-D item has no three rows";
        return false;
    }
    const char* keys[3] = {"above", "middle", "below"};
    for (size_t i = 0; i < rows.size(); ++i) {
        picture.places.emplace_back(keys[i], static_cast<double>(rows[i] - views[0].window.y) /
                                                 static_cast<double>(views[0].window.height));
    }
    return true;
}

bool THowToPictures::PwLeftEdge(TPictureSession& session, THowToPicture& picture, int& row,
                                std::string& error) {
    if (!session.SetStoredAndTrue(PwLeftAddress, 0, 0, error)) {
        return false;
    }
    TPageModel page;
    if (!session.Print([](TPrintWorkflows& p) { return p.PwSensorPrint(); }, page, error)) {
        return false;
    }
    const TSheetLayout layout = LayoutOf(page);
    // The row marks: black blocks 29 bytes wide, four rows each, 21 lines a row.
    struct TMark {
        int64_t x;  // sheet coordinates of the mark's left side and its middle line
        int64_t y;
    };
    // The lines of the row marks at the left edge, top to bottom.
    std::vector<std::pair<int64_t, int64_t>> lines;  // y, x of the line's middle
    int64_t pitch = 0;
    for (const TPageBlock& block : page.Blocks()) {
        if (block.color != 0 || block.width != 29) {
            continue;
        }
        pitch = block.linePitch;
        for (int line = 0; line < block.lines; ++line) {
            const std::vector<int64_t> xs = LineDots(block, line);
            // A line's distance from the left edge is its left side's.
            const int64_t x = xs.empty() ? 0 : layout.OriginX() + xs.front();
            // The left edge's marks; the other setting prints the right edge's.
            if (!xs.empty() && x < layout.PaperWidth() / 2) {
                lines.emplace_back(layout.OriginY() + block.LineY(line), x);
            }
        }
    }
    std::sort(lines.begin(), lines.end());
    std::vector<TMark> marks;
    for (size_t i = 0; i < lines.size();) {
        size_t end = i + 1;
        while (end < lines.size() && 2 * (lines[end].first - lines[end - 1].first) <= 3 * pitch) {
            ++end;
        }
        marks.push_back({lines[i].second, (lines[i].first + lines[end - 1].first) / 2});
        i = end;
    }
    if (marks.size() != 28) {
        error = "the PW sensor page has " + std::to_string(marks.size()) + " row marks, not 28";
        return false;
    }
    const int64_t line = Mm(5);
    size_t nearest = 0;
    for (size_t i = 1; i < marks.size(); ++i) {
        if (std::llabs(marks[i].x - line) < std::llabs(marks[nearest].x - line)) {
            nearest = i;
        }
    }
    row = static_cast<int>(nearest) - 8;  // the rows are -8 to 19 from the top
    // From the paper's edge (with a little of the platen) across the marks and the row
    // values printed beside them, two rows either side of the one at 5 mm.
    const int64_t top = marks[std::max<size_t>(nearest, 2) - 2].y - Mm(1.2);
    const int64_t bottom = marks[std::min<size_t>(nearest + 2, marks.size() - 1)].y + Mm(1.2);
    const TPageRect window{-Mm(1.5), top, Mm(21.5), bottom - top};
    constexpr int Dpi = 600;
    picture.name = "pw-left";
    if (!RenderWindow(page, layout, Dpi, window, picture.image, error)) {
        return false;
    }
    // The 5 mm place: a red dashed line down the picture.
    const int x = static_cast<int>((line - window.x) / (PageUnitsPerInch / Dpi));
    for (int y = 0; y < picture.image.Height(); ++y) {
        if ((y / 6) % 3 != 2) {
            for (int dx = -1; dx <= 1; ++dx) {
                picture.image.Set(x + dx, y, TRgb{220, 0, 0});
            }
        }
    }
    picture.places.emplace_back("row", static_cast<double>(marks[nearest].y - window.y) /
                                           static_cast<double>(window.height));
    return true;
}

bool THowToPictures::A4NormalSheet(TPictureSession& session, THowToPicture& picture,
                                   std::string& error) {
    TPageModel page;
    if (!session.Print([](TPrintWorkflows& p) { return p.A4NormalPaperPrint(); }, page, error)) {
        return false;
    }
    picture.name = "a4normal-sheet";
    if (!WholeSheet(page, 45, picture, error)) {
        return false;
    }
    const TSheetLayout layout = LayoutOf(page);
    const auto y = [&page](const char* text) -> const TPageLabel* { return page.FindLabel(text); };
    const TPageLabel* beta = y("BETA(");
    const TPageLabel* dot = y("VSD1(L)");
    const TPageLabel* counter = y("Waste Ink Pad counter value");
    const std::vector<std::pair<std::string, const TPageLabel*>> lines = {
        {"counter", counter},
        {"headid", y("Head ID = ")},
        {"usbid", y("USB ID = ")},
        {"market", y("Market Destination is ")},
        {"ink", y("Black = ")}};
    if (beta == nullptr || dot == nullptr || counter == nullptr) {
        error = "the A4 normal page lacks its sections";
        return false;
    }
    // The bar sections: their middle, between their heading and the next one.
    picture.places.emplace_back("beta", FractionOf(layout, (beta->y + dot->y) / 2));
    picture.places.emplace_back("dot", FractionOf(layout, (dot->y + counter->y) / 2));
    for (const auto& [key, label] : lines) {
        if (label != nullptr) {
            picture.places.emplace_back(key, FractionOf(layout, label->y + TextLineSpacing / 2));
        }
    }
    return true;
}

bool THowToPictures::MakeAll(std::vector<THowToPicture>& pictures, std::string& error) {
    TPictureSession session;
    if (!session.Open(error)) {
        return false;
    }
    pictures.clear();
    std::vector<THowToColumn> columns;
    std::vector<THowToColumn> more;
    std::vector<int64_t> distances;
    THowToPicture one;
    if (!BidColumns(session, one, columns, error)) {
        return false;
    }
    pictures.push_back(std::move(one));
    one = {};
    if (!HeadAngularColumns(session, one, columns, error)) {
        return false;
    }
    pictures.push_back(std::move(one));
    if (!A4PhotoPictures(session, pictures, columns, more, error) ||
        !FirstDotPictures(session, pictures, distances, error) ||
        !TopMarginPictures(session, pictures, distances, error) ||
        !CdrPictures(session, pictures, error)) {
        return false;
    }
    one = {};
    if (!PwSheet(session, one, error)) {
        return false;
    }
    pictures.push_back(std::move(one));
    one = {};
    if (!A4NormalSheet(session, one, error)) {
        return false;
    }
    pictures.push_back(std::move(one));
    one = {};
    if (!BidItem(session, one, error)) {
        return false;
    }
    pictures.push_back(std::move(one));
    one = {};
    int row = 0;
    if (!PwLeftEdge(session, one, row, error)) {
        return false;
    }
    pictures.push_back(std::move(one));
    return true;
}
