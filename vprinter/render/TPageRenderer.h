#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "vprinter/interp/TPageModel.h"
#include "vprinter/render/TRenderedPage.h"
#include "vprinter/render/TRgbBitmap.h"
#include "vprinter/render/TSheetLayout.h"

// Draws a page model as the printer put it on paper: the sheet (or the disc on its tray) and
// its surround, every dot as an anti-aliased disc of its dot size, inks composited as
// filters, ink beyond one layer spread onto the paper around it, labels in the resident font. Any
// part of the sheet at any resolution that divides 1/28800 inch; a large image can be drawn in
// bands of rows (DrawRows) so that only one band is in memory, which is how page files are written.
class TPageRenderer {
public:
    static constexpr int MinDpi = 36;
    static constexpr int MaxDpi = 5760;
    static constexpr int SheetDpi = 360;
    // In-memory images stop here (about 200 MB); an A4 sheet at 720 dpi is 50 million.
    static constexpr int64_t MaxPixels = int64_t{64} * 1024 * 1024;

    // Resolutions are whole divisors of 28800 in MinDpi..MaxDpi (72, 90, 180, 360, 720,
    // 1440, 2880, ...).
    static bool ValidDpi(int dpi, std::string& error);

    // window: the part of the sheet to draw, sheet coordinates. The page must outlive this;
    // a resolution that ValidDpi refuses draws at SheetDpi. One thread at a time.
    TPageRenderer(const TPageModel& page, const TSheetLayout& layout, int dpi,
                  const TPageRect& window);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int64_t UnitsPerPixel() const { return unitsPerPixel_; }
    // Draws image rows [first, first + count) into rows 0 .. count-1 of out, which must be
    // Width() wide and at least count tall.
    void DrawRows(int first, int count, TRgbBitmap& out);

    // Dots of the page whose centre misses the paper (or the disc).
    static size_t CountOffPaperDots(const TPageModel& page, const TSheetLayout& layout);

    // The whole sheet with its surround.
    static bool RenderSheet(const TPageModel& page, int dpi, TRenderedPage& out,
                            std::string& error);
    // A region given in page model coordinates (as blocks and labels give theirs), for a
    // close look where single dots matter.
    static bool RenderCrop(const TPageModel& page, const TPageRect& region, int dpi,
                           TRenderedPage& out, std::string& error);
    // Any window of the sheet with a layout of the caller's (for a printer that shifts it).
    static bool Render(const TPageModel& page, const TSheetLayout& layout, int dpi,
                       const TPageRect& window, TRenderedPage& out, std::string& error);

private:
    struct TStamp {
        int left = 0;  // pixel offsets of the stamp from the pixel holding the centre
        int top = 0;
        int size = 0;
        std::vector<float> coverage;  // size x size, 0..1
    };

    static bool RenderWhole(const TPageModel& page, const TSheetLayout& layout, int dpi,
                            const TPageRect& window, TRenderedPage& out, std::string& error);
    const TStamp& StampFor(int64_t diameter, int phaseX, int phaseY);
    void DrawBlocks(int first, int count);
    void DrawLabels(int first, int count);
    void Ink(int px, int row, int first, int count, float coverage, const float* filter);
    void Spread(int first, int count);

    const TPageModel& page_;
    TSheetLayout layout_;
    TPageRect window_;
    int64_t unitsPerPixel_ = 1;
    int width_ = 0;
    int height_ = 0;
    std::vector<float> light_;   // per band pixel and channel: fraction of light let through
    std::vector<float> amount_;  // per band pixel: layers of ink (sum of the dots' coverage)
    std::vector<float> delta_;   // per band pixel and channel: optical density the spread moves
    int spreadReach_ = 0;        // pixels either side the spread reaches; 0: within one pixel
    std::vector<float> spreadKernel_;  // (2 reach + 1)^2 weights that sum to 1
    std::vector<TRgb> background_;
    std::unordered_map<uint64_t, TStamp> stamps_;
};
