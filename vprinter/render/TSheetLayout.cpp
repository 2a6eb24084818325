/*
 * Works out which surface a page was printed on and answers questions of geometry and colour about
 * it. For() settles the kind, tray or A4 sheet, from the page's setup, and the later queries
 * branch on it. OnPaper() and Background() test the same edges and have to agree on them, or ink
 * would show on the surround or be missing at the rim.
 */
#include "vprinter/render/TSheetLayout.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr TRgb Surround{150, 150, 150};
constexpr TRgb Paper{255, 255, 255};
constexpr TRgb Tray{62, 64, 68};
constexpr TRgb TrayHub{40, 41, 44};
constexpr TRgb ClearPlastic{206, 211, 216};
constexpr TRgb DiscSurface{248, 248, 244};

constexpr int64_t A4Surround = PageUnitsPerInch / 4;
constexpr int64_t TraySurround = MmTenths(100);
constexpr int64_t A4Tolerance = MmTenths(20);

bool InRange(int64_t value, int64_t low, int64_t high) {
    return value >= low && value <= high;
}

std::string Millimetres(int64_t units) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(units) * 25.4 / PageUnitsPerInch);
    return text;
}

// Points this far out are off any paper; below it squared distances cannot overflow.
constexpr int64_t FarOut = int64_t{1} << 30;

// Each coordinate is at most 2^30 once this is false, so two squares add up to about 2^61 even
// after the disc's centre is subtracted, which int64_t holds.
bool Far(int64_t sx, int64_t sy) {
    return std::llabs(sx) > FarOut || std::llabs(sy) > FarOut;
}

int64_t Square(int64_t v) {
    return v * v;
}

}  // namespace

bool TSheetLayout::IsCdTray(const TPageSetup& setup) {
    return setup.paperWidth && setup.paperLength &&
           InRange(*setup.paperWidth, TrayAreaMin, TrayAreaMax) &&
           InRange(*setup.paperLength, TrayAreaMin, TrayAreaMax);
}

TSheetLayout TSheetLayout::For(const TPageSetup& setup) {
    TSheetLayout layout;
    if (IsCdTray(setup)) {
        layout.kind_ = TSheetKind::CdTray;
        layout.paperWidth_ = *setup.paperWidth;
        layout.paperLength_ = *setup.paperLength;
        layout.originX_ = 0;
        layout.originY_ = setup.topMargin.value_or(0);
        return layout;
    }
    // Only the top margin comes from the job on this path; the kind, the paper size and the left
    // margin keep the class defaults, whatever size was stated.
    layout.originY_ = setup.topMargin.value_or(DefaultMargin);
    if (setup.paperWidth || setup.paperLength) {
        // A dimension the job left out counts as A4. US Letter, 215.9 x 279.4 mm, differs by about
        // 6 and 18 mm where 2 mm are tolerated, so it gets the note.
        const int64_t width = setup.paperWidth.value_or(A4Width);
        const int64_t length = setup.paperLength.value_or(A4Length);
        if (std::llabs(width - A4Width) > A4Tolerance ||
            std::llabs(length - A4Length) > A4Tolerance) {
            layout.note_ = "the job stated paper of " + Millimetres(width) + " x " +
                           Millimetres(length) + " mm; it was printed on the loaded A4 sheet";
        }
    }
    return layout;
}

// Shifts add up over repeated calls, and the paper's edges stay where they are.
void TSheetLayout::ShiftOrigin(int64_t dx, int64_t dy) {
    originX_ += dx;
    originY_ += dy;
}

TPageRect TSheetLayout::FullWindow() const {
    if (kind_ == TSheetKind::CdTray) {
        // Half the side is the disc's radius of 60 mm plus 10 mm, so the window is a square of
        // about 140 mm around the disc's centre.
        const int64_t half = DiscDiameter / 2 + TraySurround;
        return {DiscCenterX() - half, DiscCenterY() - half, 2 * half, 2 * half};
    }
    return {-A4Surround, -A4Surround, paperWidth_ + 2 * A4Surround, paperLength_ + 2 * A4Surround};
}

bool TSheetLayout::OnPaper(int64_t sx, int64_t sy) const {
    if (Far(sx, sy)) {
        return false;
    }
    if (kind_ == TSheetKind::CdTray) {
        const int64_t r2 = Square(sx - DiscCenterX()) + Square(sy - DiscCenterY());
        return r2 >= Square(HubHoleDiameter / 2) && r2 <= Square(DiscDiameter / 2);
    }
    return sx >= 0 && sy >= 0 && sx < paperWidth_ && sy < paperLength_;
}

TRgb TSheetLayout::Background(int64_t sx, int64_t sy) const {
    if (Far(sx, sy)) {
        return kind_ == TSheetKind::CdTray ? Tray : Surround;
    }
    if (kind_ == TSheetKind::CdTray) {
        const int64_t r2 = Square(sx - DiscCenterX()) + Square(sy - DiscCenterY());
        // The rings are tested by squared radius, which needs no root: hub below 7.5 mm, clear
        // plastic to 11 mm, printable surface to 59 mm, clear plastic again to 60 mm, tray beyond.
        if (r2 < Square(HubHoleDiameter / 2)) {
            return TrayHub;
        }
        if (r2 > Square(DiscDiameter / 2)) {
            return Tray;
        }
        if (r2 < Square(ClearRingDiameter / 2) || r2 > Square(PrintableDiameter / 2)) {
            return ClearPlastic;
        }
        return DiscSurface;
    }
    return OnPaper(sx, sy) ? Paper : Surround;
}

void TSheetLayout::BackgroundRow(int64_t sx, int64_t sy, int64_t step, int count, TRgb* out) const {
    // The tray needs a distance for each point, so it goes through Background(). The loop for
    // plain sheets squares nothing and needs no Far() test as it steps right.
    if (kind_ == TSheetKind::CdTray || Far(sx, sy) || step <= 0) {
        for (int i = 0; i < count; ++i) {
            out[i] = Background(sx + i * step, sy);
        }
        return;
    }
    // A sheet row is surround, paper, surround.
    const bool rowOnPaper = sy >= 0 && sy < paperLength_;
    for (int i = 0; i < count; ++i) {
        const int64_t x = sx + i * step;
        out[i] = rowOnPaper && x >= 0 && x < paperWidth_ ? Paper : Surround;
    }
}
