/*
 * Makes the picture a flatbed would give of a page, and encodes or saves it. Scan() renders the
 * bare paper, turns it if it lies head first, blurs it, places it on the glass, then adds light
 * and noise and, if asked, JPEG damage. Noise has to follow the blur, which would smooth it away.
 * Images are in OpenCV's blue, green, red order, while the renderer's bands are red first. Save()
 * takes the format from the file name and goes through Encode().
 */
#include "vprinter/scanner/TVirtualScanner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <new>
#include <numbers>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "vprinter/render/TPageRenderer.h"
#include "vprinter/render/TPrinterPages.h"
#include "vprinter/render/TSheetLayout.h"

namespace {

// Drawing in bands keeps the RGB copy small: at 1200 dpi an A4 row has about 9920 pixels, so a
// band takes some 7.6 MB where the whole sheet would take over 400.
constexpr int BandRows = 256;

int MmToPixels(double mm, int dpi) {
    // 240 mm at 600 dpi is 5669.3 and gives 5669 pixels.
    return static_cast<int>(std::lround(mm / 25.4 * dpi));
}

// The sheet alone at the scan's resolution, in the paper's own white.
bool RenderPaper(const TPageModel& page, const TScanConditions& c, cv::Mat& paper,
                 std::string& error) {
    const TSheetLayout layout = TSheetLayout::For(page.Setup());
    // The window is the paper without its surround, because Scan() fills the rest of the glass
    // with the lid's colour.
    const TPageRect window{0, 0, layout.PaperWidth(), layout.PaperLength()};
    TPageRenderer renderer(page, layout, c.dpi, window);
    try {
        paper.create(renderer.Height(), renderer.Width(), c.colour ? CV_8UC3 : CV_8UC1);
    } catch (const cv::Exception&) {
        error = "not enough memory for a scan at " + std::to_string(c.dpi) + " dpi";
        return false;
    }
    // Paper that is not white: each channel sends back a little less, blue the least.
    const float red = static_cast<float>(c.paperWhite);
    const float green = static_cast<float>(c.paperWhite * (1 - c.paperWarmth / 2));
    const float blue = static_cast<float>(c.paperWhite * (1 - c.paperWarmth));
    TRgbBitmap band;
    for (int first = 0; first < renderer.Height(); first += BandRows) {
        const int count = std::min(BandRows, renderer.Height() - first);
        // The band is allocated on the first pass and reused; a shorter last band fills and reads
        // only its first count rows.
        if (band.Empty() && !band.Allocate(renderer.Width(), BandRows, TRgb{}, error)) {
            return false;
        }
        renderer.DrawRows(first, count, band);
        for (int row = 0; row < count; ++row) {
            const uint8_t* in = band.Row(row);
            uint8_t* out = paper.ptr<uint8_t>(first + row);
            for (int x = 0; x < renderer.Width(); ++x, in += 3) {
                // With the default paper, 0.94 white and 0.03 warm, a white pixel of 255 becomes
                // 239, 236, 232 once the casts cut the fractions.
                const float r = in[0] * red;
                const float g = in[1] * green;
                const float b = in[2] * blue;
                if (c.colour) {
                    out[3 * x] = static_cast<uint8_t>(b);
                    out[3 * x + 1] = static_cast<uint8_t>(g);
                    out[3 * x + 2] = static_cast<uint8_t>(r);
                } else {
                    // The weights add up to 1, so grey paper keeps the brightness of the tinted
                    // colour.
                    out[x] = static_cast<uint8_t>(0.299f * r + 0.587f * g + 0.114f * b);
                }
            }
        }
    }
    return true;
}

// Light that falls off toward one corner, and the sensor's noise, row by row so that a
// 1200 dpi glass needs no second image.
void LightAndNoise(cv::Mat& glass, const TScanConditions& c) {
    // The generator is seeded from the conditions alone, so the same seed gives the same light
    // direction and noise for a glass of the same size.
    cv::RNG random(c.seed * 2654435761u + 17);
    const double angle = random.uniform(0.0, 2 * std::numbers::pi);
    const double ax = std::cos(angle);
    const double ay = std::sin(angle);
    const int channels = glass.channels();
    std::vector<float> noise(static_cast<size_t>(glass.cols) * channels);
    // This matrix wraps the vector's memory without copying it, so filling it fills noise; the
    // vector must not be resized while it is in use.
    cv::Mat noiseRow(1, static_cast<int>(noise.size()), CV_32F, noise.data());
    for (int y = 0; y < glass.rows; ++y) {
        const double v = ay * (static_cast<double>(y) / glass.rows - 0.5);
        // Without noise the vector keeps its initial zeros, and the sum below adds nothing.
        if (c.noise > 0) {
            random.fill(noiseRow, cv::RNG::NORMAL, 0.0, c.noise);
        }
        uint8_t* row = glass.ptr<uint8_t>(y);
        for (int x = 0; x < glass.cols; ++x) {
            const double u = ax * (static_cast<double>(x) / glass.cols - 0.5);
            // 0 at the brightest corner, 1 at the darkest.
            const double shade = (u + v) / (std::abs(ax) + std::abs(ay)) + 0.5;
            // At angle 0 shade is simply x / cols, so a falloff of 0.06 takes the light from 1 at
            // the left edge to about 0.94 at the right.
            const float light = static_cast<float>(1 - c.lightFalloff * shade);
            for (int k = 0; k < channels; ++k) {
                const size_t i = static_cast<size_t>(x) * channels + k;
                // saturate_cast rounds and clamps: 250 plus noise of 9 stays at 255, where a plain
                // cast to a byte would wrap to 3.
                row[i] = cv::saturate_cast<uint8_t>(row[i] * light + noise[i]);
            }
        }
    }
}

}  // namespace

// Works on a copy, so the printed page stays as it was. The printer's own prints are added to it:
// "NC" brings the nozzle check, every other command the firmware version. bottom is an output both
// calls need and is not used here.
TPageModel TVirtualScanner::SheetOf(const TPrintedPage& printed) {
    TPageModel page = printed.page;
    for (const TPrintedPage::TOwnPrint& own : printed.ownPrints) {
        int64_t bottom = 0;
        if (own.command == "NC") {
            TPrinterPages::AddNozzleCheck(page, own.y, own.nozzles, bottom);
        } else {
            TPrinterPages::AddFirmwareVersion(page, own.y, TPrinterPages::DefaultFirmwareVersion,
                                              bottom);
        }
    }
    return page;
}

// Gives the lid alone, under the same light and noise as a scan. The dpi is not checked here, so
// it should have passed ValidDpi().
cv::Mat TVirtualScanner::EmptyGlass(const TScanConditions& c) {
    cv::Mat glass(MmToPixels(GlassLengthMm, c.dpi), MmToPixels(GlassWidthMm, c.dpi),
                  c.colour ? CV_8UC3 : CV_8UC1, cv::Scalar::all(Lid));
    LightAndNoise(glass, c);
    return glass;
}

bool TVirtualScanner::Scan(const TPageModel& page, const TScanConditions& c, cv::Mat& out,
                           std::string& error) {
    if (!TScanConditions::ValidDpi(c.dpi, error)) {
        return false;
    }
    cv::Mat paper;
    if (!RenderPaper(page, c, paper, error)) {
        return false;
    }
    if (c.upsideDown) {
        // The half turn comes before the placement, so skew and offsets keep their directions on
        // the glass.
        cv::rotate(paper, paper, cv::ROTATE_180);
    }
    // The optics blur the sheet before the sensor samples it.
    const double sigma = c.blurMicrons / 25400.0 * c.dpi;
    if (sigma > 0.05) {
        cv::GaussianBlur(paper, paper, cv::Size(0, 0), sigma);
    }
    const cv::Size glassSize(MmToPixels(GlassWidthMm, c.dpi), MmToPixels(GlassLengthMm, c.dpi));
    // Turn the sheet about its centre and set that centre where the conditions say.
    const cv::Point2f sheetCentre(paper.cols / 2.0f, paper.rows / 2.0f);
    // OpenCV counts angles counter-clockwise and skewDegrees clockwise, hence the minus. The
    // matrix leaves the sheet's centre in place; the two additions then move it to the glass's
    // centre plus the offset, where 4 mm at 600 dpi is about 94.5 pixels.
    cv::Mat placement = cv::getRotationMatrix2D(sheetCentre, -c.skewDegrees, 1.0);
    placement.at<double>(0, 2) +=
        glassSize.width / 2.0 - sheetCentre.x + c.offsetXMm / 25.4 * c.dpi;
    placement.at<double>(1, 2) +=
        glassSize.height / 2.0 - sheetCentre.y + c.offsetYMm / 25.4 * c.dpi;
    try {
        cv::warpAffine(paper, out, placement, glassSize, cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                       cv::Scalar::all(Lid));
        // The sheet is no longer needed, and letting it go here lowers the peak memory of the
        // steps that follow.
        paper.release();
        LightAndNoise(out, c);
        if (c.jpegQuality > 0) {
            std::vector<uint8_t> jpeg;
            // Packing and unpacking leaves JPEG's losses in the pixels themselves, so they show
            // even when the scan is later saved as PNG.
            cv::imencode(".jpg", out, jpeg, {cv::IMWRITE_JPEG_QUALITY, c.jpegQuality});
            out = cv::imdecode(jpeg, c.colour ? cv::IMREAD_COLOR : cv::IMREAD_GRAYSCALE);
        }
    } catch (const cv::Exception& e) {
        error = std::string("the scan could not be made: ") + e.what();
        return false;
    }
    return true;
}

bool TVirtualScanner::Encode(const cv::Mat& image, TScanRequest::TFormat format, int dpi,
                             std::vector<uint8_t>& bytes, std::string& error) {
    const TScanRequest::TFileFormat& row = TScanRequest::FormatRow(format);
    std::vector<int> params;
    // This quality is separate from the one in the conditions, which Scan() has already applied.
    // Only the TIFF branch passes the dpi on.
    if (format == TScanRequest::TFormat::Jpeg) {
        params = {cv::IMWRITE_JPEG_QUALITY, SavedJpegQuality};
    } else if (format == TScanRequest::TFormat::Tiff) {
        params = {cv::IMWRITE_TIFF_XDPI, dpi, cv::IMWRITE_TIFF_YDPI, dpi};
    }
    try {
        // A grey-only or colour-only format gets the scan in its kind.
        cv::Mat converted;
        // The pointer lets an image that needs no conversion go to the encoder without a copy.
        const cv::Mat* out = &image;
        if (row.channels == 1 && image.channels() == 3) {
            cv::cvtColor(image, converted, cv::COLOR_BGR2GRAY);
            out = &converted;
        } else if (row.channels == 3 && image.channels() == 1) {
            cv::cvtColor(image, converted, cv::COLOR_GRAY2BGR);
            out = &converted;
        }
        if (!cv::imencode(row.extension, *out, bytes, params)) {
            // The + 1 skips the dot, so the message says "png".
            error = std::string("the scan could not be encoded as ") + (row.extension + 1);
            return false;
        }
    } catch (const cv::Exception& e) {
        error = std::string("the scan could not be encoded: ") + e.what();
        return false;
    } catch (const std::bad_alloc&) {
        error = "not enough memory to encode the scan";
        return false;
    }
    return true;
}

bool TVirtualScanner::Save(const cv::Mat& image, const std::string& path, int dpi,
                           std::string& error) {
    TScanRequest::TFormat format{};
    std::vector<uint8_t> bytes;
    // FormatOf() runs first and sets the format Encode() reads. Both finish before the file is
    // opened, so a failure here leaves an existing file alone.
    if (!TScanRequest::FormatOf(path, format, error) || !Encode(image, format, dpi, bytes, error)) {
        error = "cannot write " + path + ": " + error;
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the test after it also catches a write that fails only then,
    // as well as a failed open.
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
