#include "vprinter/render/TPageDetail.h"

#include <algorithm>
#include <limits>

#include "vprinter/interp/TPageUnits.h"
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

// The area with its margin, at four or two times the sheet resolution, whichever fits first.
bool ViewOf(const TBounds& b, const TSheetLayout& layout, int sheetDpi, TPageDetail::TView& view) {
    const TPageRect area{layout.OriginX() + b.left - Margin, layout.OriginY() + b.top - Margin,
                         b.right - b.left + 2 * Margin, b.bottom - b.top + 2 * Margin};
    std::string ignored;
    for (int factor : {4, 2}) {
        const int candidate = std::min(sheetDpi * factor, 2880);
        if (candidate <= sheetDpi || !TPageRenderer::ValidDpi(candidate, ignored)) {
            continue;
        }
        const int64_t u = PageUnitsPerInch / candidate;
        const int64_t columns = (area.width + u - 1) / u;
        const int64_t rows = (area.height + u - 1) / u;
        if (columns <= TPageDetail::MaxPixels && rows <= TPageDetail::MaxPixels &&
            columns * rows <= TPageDetail::MaxPixels) {
            view = {area, candidate};
            return true;
        }
    }
    return false;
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
    if (!ViewOf(all, layout, sheetDpi, view)) {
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
    // One group keeps the one close look of all the fine ink, lone dots included.
    if (groups.size() == 1) {
        for (const TBounds& block : FineBlocks(page, layout, pixel)) {
            groups[0].Add(block);
        }
    }
    for (const TBounds& group : groups) {
        TView view;
        if (ViewOf(group, layout, sheetDpi, view)) {
            views.push_back(view);
        }
    }
    return views;
}
