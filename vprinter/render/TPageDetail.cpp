#include "vprinter/render/TPageDetail.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <set>

#include "vprinter/interp/TPageUnits.h"
#include "vprinter/render/TInkModel.h"
#include "vprinter/render/TPageDots.h"
#include "vprinter/render/TPageRenderer.h"
#include "vprinter/render/TResidentFont.h"

namespace {

constexpr int64_t Margin = PageUnitsPerInch / 36;
constexpr int64_t CharWidth = TextCharPitch;
constexpr int64_t GlyphHeight = TResidentFont::Rows * TResidentFont::RowPitch;

// Model coordinates, right and bottom edges excluded.
struct TBounds {
    int64_t left = std::numeric_limits<int64_t>::max();
    int64_t top = std::numeric_limits<int64_t>::max();
    int64_t right = std::numeric_limits<int64_t>::min();
    int64_t bottom = std::numeric_limits<int64_t>::min();

    void Add(const TBounds& other) {
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
};

bool OffGrid(const TPageBlock& block, const TSheetLayout& layout, int64_t pixel) {
    return (layout.OriginX() + block.x) % pixel != 0 || block.dotPitch % pixel != 0;
}

// The inked areas of the blocks that do not sit on the sheet's pixel grid.
std::vector<TBounds> FineBlocks(const TPageModel& page, const TSheetLayout& layout, int64_t pixel) {
    std::vector<TBounds> fine;
    for (const TPageBlock& block : page.Blocks()) {
        if (!OffGrid(block, layout, pixel)) {
            continue;
        }
        const TPageRect ink = TPageDots::InkBounds(block);
        if (ink.width == 0) {
            continue;
        }
        fine.push_back({ink.x, ink.y, ink.x + ink.width + block.dotPitch,
                        ink.y + ink.height + block.linePitch});
    }
    return fine;
}

// The blocks split into runs of inked lines, top first; fine says whether off the grid. A run
// of a few lone dots (the dots that mark a raster block's corners) is left out: it would join
// marks far apart.
std::vector<TBounds> InkRuns(const TPageModel& page, const TSheetLayout& layout, int64_t pixel,
                             bool fine) {
    std::vector<TBounds> runs;
    for (const TPageBlock& block : page.Blocks()) {
        if (OffGrid(block, layout, pixel) != fine) {
            continue;
        }
        TBounds run;
        int64_t dots = 0;
        auto close = [&] {
            if (dots >= TPageDetail::MinRunDots) {
                runs.push_back(run);
            }
            run = {};
            dots = 0;
        };
        for (int line = 0; line < block.lines; ++line) {
            int first = -1;
            int last = -1;
            for (int byte = 0; byte < block.width; ++byte) {
                const size_t index = static_cast<size_t>(line) * block.width + byte;
                if (index >= block.data.size() || block.data[index] == 0) {
                    continue;
                }
                for (int dot = byte * 4; dot < byte * 4 + 4; ++dot) {
                    if (block.DotCode(line, dot) != 0) {
                        first = first < 0 ? dot : first;
                        last = dot;
                        ++dots;
                    }
                }
            }
            if (first < 0) {
                close();
                continue;
            }
            run.Add({block.DotX(first), block.LineY(line), block.DotX(last) + block.dotPitch,
                     block.LineY(line) + block.linePitch});
        }
        close();
    }
    std::sort(runs.begin(), runs.end(),
              [](const TBounds& a, const TBounds& b) { return a.top < b.top; });
    return runs;
}

// Areas (sorted by top) less than GroupGap apart vertically joined into one, top first.
std::vector<TBounds> Grouped(const std::vector<TBounds>& areas) {
    std::vector<TBounds> groups;
    for (const TBounds& b : areas) {
        if (!groups.empty() && b.top < groups.back().bottom + TPageDetail::GroupGap) {
            groups.back().Add(b);
        } else {
            groups.push_back(b);
        }
    }
    return groups;
}

bool Overlaps(const TBounds& a, const TBounds& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The finest horizontal step of the fine blocks in an area: the greatest common divisor of
// where they start on the sheet and of their dot pitches; 0 when none lies there.
int64_t FinestStep(const TPageModel& page, const TSheetLayout& layout, int64_t pixel,
                   const TBounds& area) {
    int64_t step = 0;
    for (const TPageBlock& block : page.Blocks()) {
        if (!OffGrid(block, layout, pixel)) {
            continue;
        }
        const TPageRect ink = TPageDots::InkBounds(block);
        if (ink.width == 0 || !Overlaps(area, {ink.x, ink.y, ink.x + ink.width + block.dotPitch,
                                               ink.y + ink.height + block.linePitch})) {
            continue;
        }
        const int64_t x = (layout.OriginX() + block.x) % PageUnitsPerInch;
        step = std::gcd(step, std::gcd(x < 0 ? -x : x, block.dotPitch));
    }
    return step;
}

// The resolution whose pixel is the step (or divides it), within the detail's bounds.
int StepDpi(int64_t step, int sheetDpi) {
    const int floor = std::min(sheetDpi * 4, TPageDetail::MaxDpi);
    if (step <= 0) {
        return floor;
    }
    std::string ignored;
    for (int dpi = floor; dpi <= TPageDetail::MaxDpi; ++dpi) {
        if (TPageRenderer::ValidDpi(dpi, ignored) && step % (PageUnitsPerInch / dpi) == 0) {
            return dpi;
        }
    }
    return TPageDetail::MaxDpi;
}

// The area with its margin, at the resolution its steps need, else at four or two times the
// sheet resolution, whichever fits first.
bool ViewOf(const TBounds& b, const TSheetLayout& layout, int sheetDpi, int stepDpi,
            TPageDetail::TView& view) {
    const TPageRect area{layout.OriginX() + b.left - Margin, layout.OriginY() + b.top - Margin,
                         b.right - b.left + 2 * Margin, b.bottom - b.top + 2 * Margin};
    std::string ignored;
    for (int candidate : {stepDpi, std::min(sheetDpi * 4, TPageDetail::MaxDpi),
                          std::min(sheetDpi * 2, TPageDetail::MaxDpi)}) {
        if (candidate <= sheetDpi || !TPageRenderer::ValidDpi(candidate, ignored)) {
            continue;
        }
        const int64_t u = PageUnitsPerInch / candidate;
        const int64_t columns = (area.width + u - 1) / u;
        const int64_t rows = (area.height + u - 1) / u;
        if (columns <= TPageDetail::MaxPixels && rows <= TPageDetail::MaxPixels &&
            columns * rows <= TPageDetail::MaxPixels) {
            view = {area, candidate, {}};
            return true;
        }
    }
    return false;
}

std::string InkName(uint8_t color) {
    switch (color) {
        case TInkModel::Black:
            return "black";
        case TInkModel::Cyan:
            return "cyan";
        case TInkModel::Magenta:
            return "magenta";
        case TInkModel::Yellow:
            return "yellow";
        case TInkModel::LightCyan:
            return "light cyan";
        case TInkModel::LightMagenta:
            return "light magenta";
        default:
            return "unknown";
    }
}

// The printed line nearest above the group that holds a word (not only numbers), within two
// inches, its labels joined left to right with runs of blanks made one; then the inks of the
// group's fine passes.
std::string TitleOf(const TPageModel& page, const TSheetLayout& layout, int64_t pixel,
                    const TBounds& group) {
    const auto word = [](const TPageLabel& label) {
        return std::any_of(label.text.begin(), label.text.end(),
                           [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
    };
    int64_t lineY = std::numeric_limits<int64_t>::min();
    for (const TPageLabel& label : page.Labels()) {
        if (word(label) && label.y + GlyphHeight <= group.top && label.y > lineY &&
            group.top - label.y <= 2 * PageUnitsPerInch) {
            lineY = label.y;
        }
    }
    // A value printed on the same line (the row below's, before a carriage return) is not
    // part of the heading.
    std::vector<const TPageLabel*> line;
    for (const TPageLabel& label : page.Labels()) {
        if (label.y == lineY && word(label)) {
            line.push_back(&label);
        }
    }
    std::sort(line.begin(), line.end(),
              [](const TPageLabel* a, const TPageLabel* b) { return a->x < b->x; });
    std::string title;
    for (const TPageLabel* label : line) {
        for (char c : label->text) {
            const bool blank = c == ' ' || static_cast<unsigned char>(c) < 0x20;
            if (blank) {
                if (!title.empty() && title.back() != ' ') {
                    title += ' ';
                }
            } else {
                title += c;
            }
        }
        if (!title.empty() && title.back() != ' ') {
            title += ' ';
        }
    }
    while (!title.empty() && title.back() == ' ') {
        title.pop_back();
    }
    // The inks of the fine lines inside the group (a raster block's lone corner dots reach
    // far beyond its marks and do not count).
    std::set<uint8_t> colors;
    for (const TPageBlock& block : page.Blocks()) {
        if (!OffGrid(block, layout, pixel)) {
            continue;
        }
        for (int line = 0; line < block.lines; ++line) {
            const int64_t y = block.LineY(line);
            if (y < group.top || y >= group.bottom) {
                continue;
            }
            int dots = 0;
            for (int dot = 0; dot < block.DotsPerLine() && dots < TPageDetail::MinRunDots; ++dot) {
                dots += block.DotCode(line, dot) != 0 ? 1 : 0;
            }
            if (dots >= TPageDetail::MinRunDots) {
                colors.insert(block.color);
                break;
            }
        }
    }
    std::string inks;
    for (uint8_t color : colors) {
        inks += (inks.empty() ? "" : ", ") + InkName(color);
    }
    if (!inks.empty()) {
        inks += colors.size() == 1 ? " ink" : " inks";
        title = title.empty() ? inks : title + ", " + inks;
    }
    return title;
}

}  // namespace

bool TPageDetail::Find(const TPageModel& page, const TSheetLayout& layout, int sheetDpi,
                       TPageRect& window, int& dpi) {
    std::string ignored;
    if (!TPageRenderer::ValidDpi(sheetDpi, ignored)) {
        return false;
    }
    const std::vector<TBounds> fine = FineBlocks(page, layout, PageUnitsPerInch / sheetDpi);
    if (fine.empty()) {
        return false;
    }
    TBounds all;
    for (const TBounds& b : fine) {
        all.Add(b);
    }
    TView view;
    const int64_t pixel = PageUnitsPerInch / sheetDpi;
    if (!ViewOf(all, layout, sheetDpi, StepDpi(FinestStep(page, layout, pixel, all), sheetDpi),
                view)) {
        return false;
    }
    window = view.window;
    dpi = view.dpi;
    return true;
}

std::vector<TPageDetail::TView> TPageDetail::FindAll(const TPageModel& page,
                                                     const TSheetLayout& layout, int sheetDpi) {
    std::vector<TView> views;
    std::string ignored;
    if (!TPageRenderer::ValidDpi(sheetDpi, ignored)) {
        return views;
    }
    const int64_t pixel = PageUnitsPerInch / sheetDpi;
    std::vector<TBounds> fine = Grouped(InkRuns(page, layout, pixel, true));
    if (fine.empty()) {
        return views;
    }
    // Ink on the grid beside the fine ink belongs in its view: the reference marks, and the
    // test pass that happens to line up (a whole Bi-D row of them, say).
    std::vector<TBounds> groups = fine;
    for (const TBounds& run : InkRuns(page, layout, pixel, false)) {
        for (size_t i = 0; i < fine.size(); ++i) {
            if (run.top < fine[i].bottom + GroupGap && run.bottom + GroupGap > fine[i].top) {
                groups[i].Add(run);
            }
        }
    }
    std::sort(groups.begin(), groups.end(),
              [](const TBounds& a, const TBounds& b) { return a.top < b.top; });
    groups = Grouped(groups);
    // Text beside a group widens it, so that the values printed by the marks can be read.
    for (const TPageLabel& label : page.Labels()) {
        const size_t first = label.text.find_first_not_of(' ');
        if (first == std::string::npos) {
            continue;
        }
        const size_t last = label.text.find_last_not_of(' ');
        const int64_t top = label.y;
        const int64_t bottom = label.y + GlyphHeight;
        for (TBounds& group : groups) {
            if (top < group.bottom && bottom > group.top) {
                group.left =
                    std::min(group.left, label.x + static_cast<int64_t>(first) * CharWidth);
                group.right =
                    std::max(group.right, label.x + static_cast<int64_t>(last + 1) * CharWidth);
            }
        }
    }
    // Groups stand one below the other; the nearest two are joined until few enough are left.
    while (groups.size() > MaxViews) {
        size_t closest = 0;
        for (size_t i = 1; i + 1 < groups.size(); ++i) {
            if (groups[i + 1].top - groups[i].bottom <
                groups[closest + 1].top - groups[closest].bottom) {
                closest = i;
            }
        }
        groups[closest].Add(groups[closest + 1]);
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(closest) + 1);
    }
    const auto viewOf = [&](const TBounds& group, TView& view) {
        if (!ViewOf(group, layout, sheetDpi,
                    StepDpi(FinestStep(page, layout, pixel, group), sheetDpi), view)) {
            return false;
        }
        view.title = TitleOf(page, layout, pixel, group);
        return true;
    };
    // One group keeps the one close look of all the fine ink, lone dots included, unless
    // they would cost it the resolution its steps need.
    if (groups.size() == 1) {
        TBounds all = groups[0];
        for (const TBounds& block : FineBlocks(page, layout, pixel)) {
            all.Add(block);
        }
        TView whole;
        TView marks;
        const bool fits = viewOf(all, whole);
        if (viewOf(groups[0], marks) && (!fits || marks.dpi > whole.dpi)) {
            views.push_back(marks);
        } else if (fits) {
            views.push_back(whole);
        }
        return views;
    }
    for (const TBounds& group : groups) {
        TView view;
        if (viewOf(group, view)) {
            views.push_back(view);
        }
    }
    return views;
}
