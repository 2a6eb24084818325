#include "scan/TPrintedText.h"

#include <array>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace {

// The printer's digits, minus, and the letters its Bi-D headings are told apart by: seven rows of
// five places, '#' inked.
struct TGlyph {
    char c;
    const char* rows;
};
constexpr std::array<TGlyph, 14> Glyphs = {{
    {'-', "..... ..... ..... ##### ..... ..... ....."},
    {'/', "..... ....# ...#. ..#.. .#... #.... ....."},
    {'B', "####. #...# #...# ####. #...# #...# ####."},
    {'C', ".###. #...# #.... #.... #.... #...# .###."},
    {'0', ".###. #...# #..## #.#.# ##..# #...# .###."},
    {'1', "..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###."},
    {'2', ".###. #...# ....# ...#. ..#.. .#... #####"},
    {'3', "##### ...#. ..#.. ...#. ....# #...# .###."},
    {'4', "...#. ..##. .#.#. #..#. ##### ...#. ...#."},
    {'5', "##### #.... ####. ....# ....# #...# .###."},
    {'6', "..##. .#... #.... ####. #...# #...# .###."},
    {'7', "##### ....# ...#. ..#.. .#... .#... .#..."},
    {'8', ".###. #...# #...# .###. #...# #...# .###."},
    {'9', ".###. #...# #...# .#### ....# ...#. .##.."},
}};

constexpr int Columns = 5;
constexpr int Rows = 7;

bool Inked(const TGlyph& g, int column, int row) {
    return g.rows[row * (Columns + 1) + column] == '#';
}

}  // namespace

std::string TPrintedText::ReadCells(const TSheetFrame& frame, int64_t x, int64_t y, int first,
                                    int count) {
    // Sample each matrix place at about 8 x 8 pixels, whatever the scan's resolution.
    const double upp = PlaceWidth / 8.0;
    const int64_t left = x + first * CharPitch;
    const TSheetFrame::TInk ink = frame.Ink(left - CharPitch / 2, y - PlaceHeight,
                                            (count + 1) * CharPitch, 10 * PlaceHeight, upp);
    const cv::Mat& dark = ink.darkest;
    std::string text;
    for (int i = 0; i < count; ++i) {
        // Mean ink of the middle of each place.
        std::array<double, Columns * Rows> places{};
        double total = 0;
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) {
                const double px = (CharPitch / 2 + i * CharPitch + column * PlaceWidth) / upp;
                const double py = (PlaceHeight + row * PlaceHeight) / upp;
                const cv::Rect r(static_cast<int>(px + 2), static_cast<int>(py + 2), 4, 4);
                const double v = cv::mean(dark(r & cv::Rect(0, 0, dark.cols, dark.rows)))[0];
                places[static_cast<size_t>(row * Columns + column)] = v;
                total += v;
            }
        }
        double peak = 0;
        for (double v : places) {
            peak = std::max(peak, v);
        }
        if (peak < 0.25) {
            text += ' ';
            continue;
        }
        // Each glyph's distance: places that should be inked and are not, and the reverse,
        // against the darkest place's level.
        double best = 1e9;
        double second = 1e9;
        char found = '?';
        for (const TGlyph& g : Glyphs) {
            double d = 0;
            for (int row = 0; row < Rows; ++row) {
                for (int column = 0; column < Columns; ++column) {
                    const double v = places[static_cast<size_t>(row * Columns + column)] / peak;
                    d += Inked(g, column, row) ? std::max(0.0, 0.75 - v) : std::max(0.0, v - 0.25);
                }
            }
            if (d < best) {
                second = best;
                best = d;
                found = g.c;
            } else if (d < second) {
                second = d;
            }
        }
        // A clear match leaves every place on its side, and no other glyph nearly as good.
        text += best < 2.0 && second - best > 2.0 ? found : '?';
    }
    return text;
}

std::optional<int> TPrintedText::ReadNumber(const TSheetFrame& frame, int64_t x, int64_t y,
                                            int first, int count) {
    // The number ends on the last cell; what stands before it (a blank, or a mark printed
    // close by) ends it on the left.
    const std::string text = ReadCells(frame, x, y, first, count);
    size_t begin = text.size();
    while (begin > 0 && std::string("-0123456789").find(text[begin - 1]) != std::string::npos) {
        --begin;
    }
    const std::string number = text.substr(begin);
    const bool negative = !number.empty() && number[0] == '-';
    const std::string digits = negative ? number.substr(1) : number;
    if (digits.empty() || digits.size() > 3 || digits.find('-') != std::string::npos) {
        return std::nullopt;
    }
    const int value = std::stoi(digits);
    return negative ? -value : value;
}
