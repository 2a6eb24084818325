/*
 * Paints a window of the sheet as RGB rows, ink from the page's blocks and labels over the paper
 * the layout describes. DrawRows makes one band: DrawBlocks and DrawLabels pass coverage through
 * Ink into two shared buffers, Spread then moves density out of overlaps, and last the paper's
 * colour is shaded by the light that is left. Render checks a request and has RenderWhole join
 * such bands into an image; RenderSheet and RenderCrop just choose the window. Positions stay in
 * whole page units until a dot is fitted to the pixel grid. An object keeps its dot stamps from
 * band to band.
 */
#include "vprinter/render/TPageRenderer.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

#include "vprinter/render/TInkModel.h"
#include "vprinter/render/TPageDots.h"
#include "vprinter/render/TResidentFont.h"

namespace {

// A dot's centre is placed to 1/16 of a pixel: at 720 dpi that is 2.5 page units, well
// below the 10 units of 1/2880 inch.
constexpr int Phases = 16;
// Coverage is counted on 8 x 8 points in a pixel, so it comes in steps of 1/64.
constexpr int Subsamples = 8;
constexpr int BandRows = 256;

// Integer division in C++ cuts toward zero; this rounds down instead, so that places left of or
// above the window get the right pixel: -5 / 40 is 0, but FloorDiv(-5, 40) is -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

int64_t CeilDiv(int64_t a, int64_t b) {
    return -FloorDiv(-a, b);
}

// The 0.5 turns the cut of the cast into rounding. The clamp comes before the cast, because
// converting a float outside the range of uint8_t is undefined.
uint8_t Shade(uint8_t paper, float light) {
    const float value = static_cast<float>(paper) * light + 0.5f;
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

}  // namespace

bool TPageRenderer::ValidDpi(int dpi, std::string& error) {
    // Positions are integers, so a pixel has to be a whole number of page units: 360 dpi gives 80
    // units, 2880 dpi gives 10.
    if (dpi < MinDpi || dpi > MaxDpi || PageUnitsPerInch % dpi != 0) {
        error = "a resolution of " + std::to_string(dpi) +
                " dpi cannot be drawn: it must divide 28800 and lie within " +
                std::to_string(MinDpi) + " to " + std::to_string(MaxDpi);
        return false;
    }
    return true;
}

TPageRenderer::TPageRenderer(const TPageModel& page, const TSheetLayout& layout, int dpi,
                             const TPageRect& window)
    : page_(page), layout_(layout), window_(window) {
    std::string ignored;
    // A resolution that does not pass falls back to SheetDpi without an error; callers that want
    // the error call ValidDpi first, as Render does.
    unitsPerPixel_ = ValidDpi(dpi, ignored) ? PageUnitsPerInch / dpi : PageUnitsPerInch / SheetDpi;
    // Rounded up, so a window edge that falls inside a pixel still gets that pixel; a negative
    // size counts as empty. The limit below keeps the conversion to int in range.
    const int64_t width = std::max<int64_t>(0, CeilDiv(window.width, unitsPerPixel_));
    const int64_t height = std::max<int64_t>(0, CeilDiv(window.height, unitsPerPixel_));
    constexpr int64_t Limit = int64_t{1} << 30;
    width_ = static_cast<int>(std::min(width, Limit));
    height_ = static_cast<int>(std::min(height, Limit));

    // The spread's reach: every pixel a disc of SpreadRadius around a pixel's centre touches,
    // weighted by how much of it the disc covers. Below about a pixel nothing leaves its pixel.
    const double radius =
        static_cast<double>(TInkModel::SpreadRadius) / static_cast<double>(unitsPerPixel_);
    // The pixel k places to the side begins k - 0.5 pixels from the centre, so the disc reaches it
    // when k < radius + 0.5. A radius of 1.2 gives ceil(1.7) - 1 = 1, one of 1.6 gives 2, and one
    // of 0.5 gives 0.
    spreadReach_ = std::max(0, static_cast<int>(std::ceil(radius + 0.5)) - 1);
    if (spreadReach_ == 0) {
        return;
    }
    const int side = 2 * spreadReach_ + 1;
    spreadKernel_.assign(static_cast<size_t>(side) * side, 0.0f);
    double sum = 0.0;
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            int hits = 0;
            for (int sj = 0; sj < Subsamples; ++sj) {
                const double dy = j - spreadReach_ - 0.5 + (sj + 0.5) / Subsamples;
                for (int si = 0; si < Subsamples; ++si) {
                    const double dx = i - spreadReach_ - 0.5 + (si + 0.5) / Subsamples;
                    hits += dx * dx + dy * dy <= radius * radius ? 1 : 0;
                }
            }
            spreadKernel_[static_cast<size_t>(j) * side + i] = static_cast<float>(hits);
            sum += hits;
        }
    }
    // The weights are made to add up to 1, so that the kernel itself neither adds nor loses
    // density. The sum is above 0, since a reach of 1 or more means a radius above half a pixel.
    for (float& weight : spreadKernel_) {
        weight = static_cast<float>(weight / sum);
    }
}

// Draws the window's rows from first on into the top rows of out. A request past the last row is
// cut short; a bitmap of another width or with too few rows is left as it is.
void TPageRenderer::DrawRows(int first, int count, TRgbBitmap& out) {
    count = std::min(count, height_ - first);
    if (first < 0 || count <= 0 || out.Width() != width_ || out.Height() < count) {
        return;
    }
    // The rows the spread reaches from are drawn too, so that a band's edge changes nothing.
    const int reach = spreadReach_;
    const int drawn = count + 2 * reach;
    // light_ holds the part of the light that each channel lets through, 1 for bare paper, and
    // amount_ the layers of ink on a pixel. Both start anew for each band.
    light_.assign(static_cast<size_t>(width_) * drawn * 3, 1.0f);
    amount_.assign(static_cast<size_t>(width_) * drawn, 0.0f);
    DrawBlocks(first - reach, drawn);
    DrawLabels(first - reach, drawn);
    Spread(first - reach, drawn);
    const int64_t u = unitsPerPixel_;
    background_.resize(static_cast<size_t>(width_));
    for (int row = 0; row < count; ++row) {
        const int64_t sy = window_.y + (first + row) * u + u / 2;
        layout_.BackgroundRow(window_.x + u / 2, sy, u, width_, background_.data());
        uint8_t* pixel = out.Row(row);
        const float* light = &light_[static_cast<size_t>(row + reach) * width_ * 3];
        for (int px = 0; px < width_; ++px, pixel += 3, light += 3) {
            const TRgb paper = background_[static_cast<size_t>(px)];
            // A pixel that no ink touched still holds exactly 1.0f, so comparing floats for
            // equality works here and the paper's colour passes through unchanged.
            if (light[0] == 1.0f && light[1] == 1.0f && light[2] == 1.0f) {
                pixel[0] = paper.r;
                pixel[1] = paper.g;
                pixel[2] = paper.b;
                continue;
            }
            pixel[0] = Shade(paper.r, light[0]);
            pixel[1] = Shade(paper.g, light[1]);
            pixel[2] = Shade(paper.b, light[2]);
        }
    }
}

// Lays one piece of ink on a pixel; row counts from the top of the buffer, and first is the window
// row of that top. The pieces can come in any order, because light is multiplied and amounts are
// added.
void TPageRenderer::Ink(int px, int row, int first, int count, float coverage,
                        const float* filter) {
    if (px < 0 || px >= width_ || row < 0 || row >= count || coverage <= 0.0f) {
        return;
    }
    // Ink that misses the paper lands on the platen or tray, which is not drawn.
    const int64_t u = unitsPerPixel_;
    if (!layout_.OnPaper(window_.x + px * u + u / 2, window_.y + (first + row) * u + u / 2)) {
        return;
    }
    const size_t at = static_cast<size_t>(row) * width_ + px;
    float* light = &light_[at * 3];
    for (int channel = 0; channel < 3; ++channel) {
        // The covered part of the pixel filters, the rest lets the light by. Coverage 0.5 with a
        // filter of 0.2 gives the factor 1 - 0.5 * 0.8 = 0.6; a second such piece brings the light
        // to 0.36 and the amount to 1.
        light[channel] *= 1.0f - coverage * (1.0f - filter[channel]);
    }
    amount_[at] += coverage;
}

void TPageRenderer::Spread(int first, int count) {
    if (spreadReach_ == 0) {
        return;
    }
    // The share of a pixel's density above its first layer moves out over the kernel; density
    // adds up, so what moves onto bare paper darkens it and leaves the overlap lighter, and the
    // ink stays what it was.
    const int reach = spreadReach_;
    const int side = 2 * reach + 1;
    // Changes are gathered apart and applied at the end, so densities are read before any ink has
    // moved and the order of the pixels does not matter.
    delta_.assign(static_cast<size_t>(width_) * count * 3, 0.0f);
    bool moved = false;
    for (int row = 0; row < count; ++row) {
        for (int px = 0; px < width_; ++px) {
            const size_t at = static_cast<size_t>(row) * width_ + px;
            const float amount = amount_[at];
            if (amount <= 1.0f) {
                continue;
            }
            // Of an amount of 2 one half lies above the first layer, of 3 two thirds; SpreadShare
            // scales that part.
            const float share = TInkModel::SpreadShare * (amount - 1.0f) / amount;
            float mobile[3];
            for (int channel = 0; channel < 3; ++channel) {
                // Density is the negative logarithm of the light. The floor of 1e-6 keeps a pixel
                // without light from giving an infinite one.
                mobile[channel] = -std::log(std::max(light_[at * 3 + channel], 1e-6f)) * share;
            }
            for (int j = 0; j < side; ++j) {
                const int target = row + j - reach;
                // What would land outside the buffer is dropped. The rows that DrawRows keeps lie
                // reach rows from its top and bottom, so they still get their share from above and
                // below.
                if (target < 0 || target >= count) {
                    continue;
                }
                for (int i = 0; i < side; ++i) {
                    const int column = px + i - reach;
                    if (column < 0 || column >= width_) {
                        continue;
                    }
                    const float weight = spreadKernel_[static_cast<size_t>(j) * side + i];
                    float* delta = &delta_[(static_cast<size_t>(target) * width_ + column) * 3];
                    for (int channel = 0; channel < 3; ++channel) {
                        delta[channel] += weight * mobile[channel];
                    }
                }
            }
            for (int channel = 0; channel < 3; ++channel) {
                // The whole moving part is taken away here; the kernel's middle weight has already
                // given back what stays on this pixel.
                delta_[at * 3 + channel] -= mobile[channel];
            }
            moved = true;
        }
    }
    if (!moved) {
        return;
    }
    const int64_t u = unitsPerPixel_;
    for (int row = 0; row < count; ++row) {
        for (int px = 0; px < width_; ++px) {
            const size_t at = (static_cast<size_t>(row) * width_ + px) * 3;
            if (delta_[at] == 0.0f && delta_[at + 1] == 0.0f && delta_[at + 2] == 0.0f) {
                continue;
            }
            // Ink does not wick off the paper onto the platen or tray.
            if (!layout_.OnPaper(window_.x + px * u + u / 2,
                                 window_.y + (first + row) * u + u / 2)) {
                continue;
            }
            for (int channel = 0; channel < 3; ++channel) {
                // Losing density means multiplying the light up: a pixel at 0.25 that loses a
                // density of 0.693 comes to 0.25 * e^0.693 = 0.5. The cap keeps rounding from
                // making it brighter than bare paper.
                light_[at + channel] =
                    std::min(1.0f, light_[at + channel] * std::exp(-delta_[at + channel]));
            }
        }
    }
}

// Gives a disc's coverage of the pixels around its centre, worked out once for a diameter and pair
// of phases and then kept in stamps_. Phases stay below 16, so each fits its 8 bits of the key.
const TPageRenderer::TStamp& TPageRenderer::StampFor(int64_t diameter, int phaseX, int phaseY) {
    const uint64_t key = (static_cast<uint64_t>(diameter) << 16) |
                         (static_cast<uint64_t>(phaseX) << 8) | static_cast<uint64_t>(phaseY);
    auto found = stamps_.find(key);
    if (found != stamps_.end()) {
        return found->second;
    }
    TStamp stamp;
    const double radius = static_cast<double>(diameter) / 2.0 / static_cast<double>(unitsPerPixel_);
    const double cx = (phaseX + 0.5) / Phases;
    const double cy = (phaseY + 0.5) / Phases;
    // The smaller centre coordinate sets the near edge and the larger one the far edge, so one
    // square holds the disc on both axes. Radius 1 with both phases 0 runs from floor(-0.97) = -1
    // to floor(1.03) = 1, three pixels a side.
    stamp.left = static_cast<int>(std::floor(std::min(cx, cy) - radius));
    const int right = static_cast<int>(std::floor(std::max(cx, cy) + radius));
    stamp.top = stamp.left;
    stamp.size = right - stamp.left + 1;
    stamp.coverage.assign(static_cast<size_t>(stamp.size) * stamp.size, 0.0f);
    double sum = 0.0;
    for (int j = 0; j < stamp.size; ++j) {
        for (int i = 0; i < stamp.size; ++i) {
            int hits = 0;
            for (int sj = 0; sj < Subsamples; ++sj) {
                const double dy = stamp.top + j + (sj + 0.5) / Subsamples - cy;
                for (int si = 0; si < Subsamples; ++si) {
                    const double dx = stamp.left + i + (si + 0.5) / Subsamples - cx;
                    hits += dx * dx + dy * dy <= radius * radius ? 1 : 0;
                }
            }
            const float coverage = static_cast<float>(hits) / (Subsamples * Subsamples);
            stamp.coverage[static_cast<size_t>(j) * stamp.size + i] = coverage;
            sum += coverage;
        }
    }
    // A dot much smaller than a pixel still leaves its amount of ink, no more, no less.
    const double area = std::numbers::pi * radius * radius;
    // The disc fell between the sample points, so its area goes to the pixel that holds its
    // centre. That pixel has the index -left, as cx and cy lie between 0 and 1.
    if (sum <= 0.0) {
        const int centre = static_cast<int>(std::floor(cx)) - stamp.left;
        stamp.coverage[static_cast<size_t>(centre) * stamp.size + centre] =
            static_cast<float>(std::min(area, 1.0));
    } else if (area < sum * 0.9 || area > sum * 1.1) {
        // With radius 0.05 and both phases 0, one point of 64 is hit, which counts as 0.0156
        // against a true area of 0.0079, so the coverage is about halved.
        for (float& coverage : stamp.coverage) {
            coverage = static_cast<float>(std::min(1.0, coverage * area / sum));
        }
    }
    return stamps_.emplace(key, std::move(stamp)).first->second;
}

void TPageRenderer::DrawBlocks(int first, int count) {
    const int64_t u = unitsPerPixel_;
    const int64_t top = window_.y + first * u;
    const int64_t bottom = top + count * u;
    const int64_t left = window_.x;
    const int64_t right = left + static_cast<int64_t>(width_) * u;
    // A dot centred outside the band can still reach into it, so the ranges below are widened by
    // the largest radius and one pixel more.
    const int64_t reach = TInkModel::LargestDotDiameter() / 2 + u;

    for (const TPageBlock& block : page_.Blocks()) {
        const int64_t lp = block.linePitch;
        const int64_t dp = block.dotPitch;
        if (lp <= 0 || dp <= 0) {
            continue;
        }
        const int64_t baseY = layout_.OriginY() + TPageDots::CenterY(block, 0);
        const int64_t baseX = layout_.OriginX() + TPageDots::CenterX(block, 0);
        // The first line centred at or after the widened top edge: for an edge at 7900, a base of
        // 500 and a pitch of 400 it is ceil(7400 / 400) = 19, centred at 8100. The end index is
        // one past the last line within reach.
        const int64_t lineFirst = std::max<int64_t>(0, CeilDiv(top - reach - baseY, lp));
        const int64_t lineEnd =
            std::min<int64_t>(block.lines, FloorDiv(bottom + reach - baseY, lp) + 1);
        const int64_t dotFirst = std::max<int64_t>(0, CeilDiv(left - reach - baseX, dp));
        const int64_t dotEnd =
            std::min<int64_t>(block.DotsPerLine(), FloorDiv(right + reach - baseX, dp) + 1);
        if (lineFirst >= lineEnd || dotFirst >= dotEnd) {
            continue;
        }
        const std::array<float, 3> filter = TInkModel::Transmittance(block.color);
        const int64_t diameters[4] = {0, TInkModel::DotDiameter(block.dotSize, 1),
                                      TInkModel::DotDiameter(block.dotSize, 2),
                                      TInkModel::DotDiameter(block.dotSize, 3)};
        // No real key has all bits set, so the first inked dot of a block fetches its stamp. The
        // key can leave out the diameter, because within one block the code decides it.
        uint64_t lastKey = ~uint64_t{0};
        const TStamp* stamp = nullptr;

        for (int64_t line = lineFirst; line < lineEnd; ++line) {
            const int64_t cy = baseY + line * lp;
            const int64_t relY = cy - top;
            // The pixel row that holds the centre; the phase is how far into it the centre lies,
            // in sixteenths. With 40 units to a pixel, a centre 5 units above the band gives row
            // -1 and phase 35 * 16 / 40 = 14.
            const int64_t rowCentre = FloorDiv(relY, u);
            const int phaseY = static_cast<int>((relY - rowCentre * u) * Phases / u);
            const size_t rowStart = static_cast<size_t>(line) * block.width;
            for (int64_t dot = dotFirst; dot < dotEnd; ++dot) {
                const size_t index = rowStart + static_cast<size_t>(dot / 4);
                // The data may end before the last line does; index grows with dot, so the rest of
                // the line has no data either.
                if (index >= block.data.size()) {
                    break;
                }
                const uint8_t byte = block.data[index];
                if (byte == 0) {
                    // Moves to the byte's last dot, and the loop's ++dot goes on to the next byte:
                    // from 5 to 7, then 8.
                    dot |= 3;  // the whole byte is blank
                    continue;
                }
                // Two bits a dot, the leftmost dot in the highest bits: 0x1B holds the codes 0, 1,
                // 2 and 3.
                const uint8_t code = (byte >> (6 - 2 * (dot % 4))) & 0x03;
                if (code == 0) {
                    continue;
                }
                const int64_t cx = baseX + dot * dp;
                // The centre decides, by the same test as in CountOffPaperDots, so a dot counted
                // there as missed is not drawn here.
                if (!layout_.OnPaper(cx, cy)) {
                    continue;
                }
                const int64_t relX = cx - left;
                const int64_t columnCentre = FloorDiv(relX, u);
                const int phaseX = static_cast<int>((relX - columnCentre * u) * Phases / u);
                const uint64_t key = (static_cast<uint64_t>(code) << 16) |
                                     (static_cast<uint64_t>(phaseX) << 8) |
                                     static_cast<uint64_t>(phaseY);
                if (key != lastKey) {
                    stamp = &StampFor(diameters[code], phaseX, phaseY);
                    lastKey = key;
                }
                for (int j = 0; j < stamp->size; ++j) {
                    const int64_t row = rowCentre + stamp->top + j;
                    if (row < 0 || row >= count) {
                        continue;
                    }
                    for (int i = 0; i < stamp->size; ++i) {
                        const int64_t column = columnCentre + stamp->left + i;
                        if (column < 0 || column >= width_) {
                            continue;
                        }
                        Ink(static_cast<int>(column), static_cast<int>(row), first, count,
                            stamp->coverage[static_cast<size_t>(j) * stamp->size + i],
                            filter.data());
                    }
                }
            }
        }
    }
}

// Labels go into the same buffers as the dots, so text over printed dots counts as a further layer
// when Spread runs.
void TPageRenderer::DrawLabels(int first, int count) {
    const int64_t u = unitsPerPixel_;
    const int64_t top = window_.y + first * u;
    const int64_t bottom = top + count * u;
    const int64_t left = window_.x;
    const int64_t right = left + static_cast<int64_t>(width_) * u;
    const int64_t glyphHeight = TResidentFont::Rows * TResidentFont::RowPitch;
    const std::array<float, 3> filter = TInkModel::Transmittance(TInkModel::Black);

    // One matrix place of a glyph, covered exactly by area.
    auto place = [&](int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
        // x1 and y1 are exclusive, hence the - 1. With 40 units to a pixel and left at 0, a place
        // from 0 to 40 fills column 0 alone, and one from 30 to 70 covers a quarter of column 0
        // and three quarters of column 1.
        const int64_t firstColumn = std::max<int64_t>(0, FloorDiv(x0 - left, u));
        const int64_t endColumn = std::min<int64_t>(width_, FloorDiv(x1 - 1 - left, u) + 1);
        const int64_t firstRow = std::max<int64_t>(0, FloorDiv(y0 - top, u));
        const int64_t endRow = std::min<int64_t>(count, FloorDiv(y1 - 1 - top, u) + 1);
        for (int64_t row = firstRow; row < endRow; ++row) {
            const int64_t py0 = top + row * u;
            const int64_t coverY = std::min(y1, py0 + u) - std::max(y0, py0);
            for (int64_t column = firstColumn; column < endColumn; ++column) {
                const int64_t px0 = left + column * u;
                const int64_t coverX = std::min(x1, px0 + u) - std::max(x0, px0);
                Ink(static_cast<int>(column), static_cast<int>(row), first, count,
                    static_cast<float>(coverX * coverY) / static_cast<float>(u * u), filter.data());
            }
        }
    };

    for (const TPageLabel& label : page_.Labels()) {
        const int64_t sy = layout_.OriginY() + label.y;
        if (sy + glyphHeight <= top || sy >= bottom) {
            continue;
        }
        const int64_t sx = layout_.OriginX() + label.x;
        for (size_t k = 0; k < label.text.size(); ++k) {
            const int64_t cellX = sx + static_cast<int64_t>(k) * TextCharPitch;
            // Cells run left to right, so the rest of the text lies past the right edge too.
            if (cellX >= right) {
                break;
            }
            if (cellX + TextCharPitch <= left) {
                continue;
            }
            const char c = label.text[k];
            for (int row = 0; row < TResidentFont::Rows; ++row) {
                const int64_t y0 = sy + row * TResidentFont::RowPitch;
                if (y0 + TResidentFont::RowPitch <= top || y0 >= bottom) {
                    continue;
                }
                for (int column = 0; column < TResidentFont::Columns; ++column) {
                    if (TResidentFont::Dot(c, column, row)) {
                        const int64_t x0 = cellX + column * TResidentFont::ColumnPitch;
                        place(x0, y0, x0 + TResidentFont::ColumnPitch,
                              y0 + TResidentFont::RowPitch);
                    }
                }
            }
        }
    }
}

// Goes over the whole page and takes no window, so the note on a crop also counts dots missed
// elsewhere on the page.
size_t TPageRenderer::CountOffPaperDots(const TPageModel& page, const TSheetLayout& layout) {
    size_t count = 0;
    for (const TPageBlock& block : page.Blocks()) {
        for (int line = 0; line < block.lines; ++line) {
            const int64_t cy = layout.OriginY() + TPageDots::CenterY(block, line);
            for (int byte = 0; byte < block.width; ++byte) {
                const size_t index = static_cast<size_t>(line) * block.width + byte;
                if (index >= block.data.size() || block.data[index] == 0) {
                    continue;
                }
                for (int dot = byte * 4; dot < byte * 4 + 4; ++dot) {
                    if (block.DotCode(line, dot) != 0 &&
                        !layout.OnPaper(layout.OriginX() + TPageDots::CenterX(block, dot), cy)) {
                        ++count;
                    }
                }
            }
        }
    }
    return count;
}

bool TPageRenderer::Render(const TPageModel& page, const TSheetLayout& layout, int dpi,
                           const TPageRect& window, TRenderedPage& out, std::string& error) {
    out = TRenderedPage{};
    if (!ValidDpi(dpi, error)) {
        return false;
    }
    if (window.width <= 0 || window.height <= 0) {
        error = "the region to draw is empty";
        return false;
    }
    const int64_t u = PageUnitsPerInch / dpi;
    const int64_t width = CeilDiv(window.width, u);
    const int64_t height = CeilDiv(window.height, u);
    // The sides are checked before the product, so two huge sides are not multiplied and cannot
    // overflow.
    if (width > MaxPixels || height > MaxPixels || width * height > MaxPixels) {
        error = "an image of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels is too large to hold in memory; draw a smaller region or a lower "
                "resolution";
        return false;
    }
    try {
        return RenderWhole(page, layout, dpi, window, out, error);
    } catch (const std::bad_alloc&) {
        // Drops an image that may be allocated but only partly drawn.
        out = TRenderedPage{};
        error = "not enough memory to draw the page";
        return false;
    }
}

bool TPageRenderer::RenderWhole(const TPageModel& page, const TSheetLayout& layout, int dpi,
                                const TPageRect& window, TRenderedPage& out, std::string& error) {
    TPageRenderer renderer(page, layout, dpi, window);
    if (!out.image.Allocate(renderer.Width(), renderer.Height(), TRgb{}, error)) {
        return false;
    }
    // DrawRows fills a bitmap from its top row, so a band is drawn apart and then copied to its
    // place in the image.
    TRgbBitmap band;
    const int bandRows = std::min(BandRows, renderer.Height());
    if (!band.Allocate(renderer.Width(), bandRows, TRgb{}, error)) {
        out.image = TRgbBitmap{};
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(renderer.Width()) * 3;
    for (int first = 0; first < renderer.Height(); first += bandRows) {
        const int rows = std::min(bandRows, renderer.Height() - first);
        renderer.DrawRows(first, rows, band);
        for (int row = 0; row < rows; ++row) {
            std::copy(band.Row(row), band.Row(row) + rowBytes, out.image.Row(first + row));
        }
    }
    out.dpi = dpi;
    out.layout = layout;
    out.window = window;
    out.offPaperDots = CountOffPaperDots(page, layout);
    if (!layout.Note().empty()) {
        out.notes.push_back(layout.Note());
    }
    if (out.offPaperDots > 0) {
        out.notes.push_back(std::to_string(out.offPaperDots) +
                            " dot(s) missed the paper and are not drawn");
    }
    return true;
}

bool TPageRenderer::RenderSheet(const TPageModel& page, int dpi, TRenderedPage& out,
                                std::string& error) {
    const TSheetLayout layout = TSheetLayout::For(page.Setup());
    return Render(page, layout, dpi, layout.FullWindow(), out, error);
}

bool TPageRenderer::RenderCrop(const TPageModel& page, const TPageRect& region, int dpi,
                               TRenderedPage& out, std::string& error) {
    const TSheetLayout layout = TSheetLayout::For(page.Setup());
    // The region comes in page model coordinates and Render takes sheet coordinates; the two
    // differ by the layout's origin.
    const TPageRect window{layout.OriginX() + region.x, layout.OriginY() + region.y, region.width,
                           region.height};
    return Render(page, layout, dpi, window, out, error);
}
