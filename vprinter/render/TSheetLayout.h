#pragma once

#include <cstdint>
#include <string>

#include "vprinter/interp/TPageSetup.h"
#include "vprinter/interp/TPageUnits.h"
#include "vprinter/render/TPageRect.h"
#include "vprinter/render/TRgbBitmap.h"

enum class TSheetKind { A4Sheet, CdTray };

// Where a page's print lands on what the printer printed on. Sheet coordinates are page
// units from the top left corner of the paper (for the CD tray: of the disc's print area);
// the page model's (0, 0), its left margin and its top margin, stands at (originX, originY).
//
// A page is a CD tray page when the job stated a paper size whose width and length both lie
// within 110 to 130 mm: the 12 cm disc is centred in that area, and the margins are 0 unless
// the job set a top margin. Every other page is printed on the loaded A4 sheet with its left
// margin 42/360 inch from the paper's left edge and the top margin the job set (42/360 inch
// when it set none); a stated paper size that is not A4 gives a note.
// Tenths of a millimetre in page units, rounded.
constexpr int64_t MmTenths(int64_t tenths) {
    return (tenths * PageUnitsPerInch + 127) / 254;
}

class TSheetLayout {
public:
    static constexpr int64_t A4Width = 2976 * (PageUnitsPerInch / 360);
    static constexpr int64_t A4Length = 4209 * (PageUnitsPerInch / 360);
    static constexpr int64_t DefaultMargin = 42 * (PageUnitsPerInch / 360);
    static constexpr int64_t DiscDiameter = MmTenths(1200);
    static constexpr int64_t HubHoleDiameter = MmTenths(150);
    // Clear plastic around the hole and at the rim; the printable surface lies between.
    static constexpr int64_t ClearRingDiameter = MmTenths(220);
    static constexpr int64_t PrintableDiameter = MmTenths(1180);
    static constexpr int64_t TrayAreaMin = MmTenths(1100);
    static constexpr int64_t TrayAreaMax = MmTenths(1300);

    static TSheetLayout For(const TPageSetup& setup);
    static bool IsCdTray(const TPageSetup& setup);

    TSheetKind Kind() const { return kind_; }
    int64_t PaperWidth() const { return paperWidth_; }
    int64_t PaperLength() const { return paperLength_; }
    int64_t OriginX() const { return originX_; }
    int64_t OriginY() const { return originY_; }
    // Moves where the model's origin lands (a mechanism adjustment the printer applies).
    void ShiftOrigin(int64_t dx, int64_t dy);
    // What the layout had to decide on its own, for the technician; empty when nothing.
    const std::string& Note() const { return note_; }

    // The whole sheet (or tray around the disc) with a margin of the surround.
    TPageRect FullWindow() const;
    // Whether ink that lands at this sheet point stays on the paper (or disc).
    bool OnPaper(int64_t sx, int64_t sy) const;
    // What shows at this sheet point without ink.
    TRgb Background(int64_t sx, int64_t sy) const;
    // Background() of count points step apart from (sx, sy) to the right.
    void BackgroundRow(int64_t sx, int64_t sy, int64_t step, int count, TRgb* out) const;

    int64_t DiscCenterX() const { return paperWidth_ / 2; }
    int64_t DiscCenterY() const { return paperLength_ / 2; }

private:
    TSheetKind kind_ = TSheetKind::A4Sheet;
    int64_t paperWidth_ = A4Width;
    int64_t paperLength_ = A4Length;
    int64_t originX_ = DefaultMargin;
    int64_t originY_ = DefaultMargin;
    std::string note_;
};
