// A scan request as the control channel carries it: what goes through unchanged, and every
// value the scanner does not take refused with a sentence that names it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "vprinter/scanner/TScanRequest.h"

namespace {

// Every value lies within the accepted range, so a test that spoils one of them sees the refusal
// of that one alone. The seed is above 2147483647, the largest signed 32-bit number, so a sign
// mix-up on the way would show.
TScanRequest Request() {
    TScanRequest r;
    r.sheet = 70001;
    r.format = TScanRequest::TFormat::Tiff;
    TScanConditions& c = r.conditions;
    c.dpi = 1200;
    c.colour = false;
    c.upsideDown = true;
    c.skewDegrees = -2.75;
    c.offsetXMm = 3.5;
    c.offsetYMm = -7.25;
    c.blurMicrons = 33;
    c.noise = 1.5;
    c.lightFalloff = 0.11;
    c.paperWhite = 0.9;
    c.paperWarmth = 0.05;
    c.jpegQuality = 85;
    c.seed = 4000000000u;
    return r;
}

TEST(ScanRequest, EveryValueCrossesTheWireUnchanged) {
    const std::vector<uint8_t> bytes = Request().Encode();
    // The layout is fixed: 13 leading bytes, then 64 bytes, which is 8 for each of the eight
    // conditions not among the first 13.
    ASSERT_EQ(bytes.size(), 77u);
    // Sheet, dpi (low byte first), grey and head first, TIFF, quality 85, seed.
    const std::vector<uint8_t> head = {0x71, 0x11, 0x01, 0x00, 0xB0, 0x04, 0x02,
                                       0x03, 85,   0x00, 0x28, 0x6B, 0xEE};
    // 70001 is 0x00011171, sent as 71 11 01 00, and 1200 is 0x04B0, sent as B0 04. The flag byte
    // is 2 because upside down is set and colour is not. The seed 4000000000 is 0xEE6B2800, again
    // low byte first.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 13), head);
    TScanRequest got;
    std::string error;
    ASSERT_TRUE(TScanRequest::Decode(bytes, got, error)) << error;
    EXPECT_EQ(got.sheet, 70001u);
    EXPECT_EQ(got.format, TScanRequest::TFormat::Tiff);
    const TScanConditions& c = got.conditions;
    EXPECT_EQ(c.dpi, 1200);
    EXPECT_FALSE(c.colour);
    EXPECT_TRUE(c.upsideDown);
    // The fractions are compared exactly, without a tolerance. Values such as 0.11 and 0.9 have no
    // exact binary form, so rounding on the wire would be noticed.
    EXPECT_EQ(c.skewDegrees, -2.75);
    EXPECT_EQ(c.offsetXMm, 3.5);
    EXPECT_EQ(c.offsetYMm, -7.25);
    EXPECT_EQ(c.blurMicrons, 33);
    EXPECT_EQ(c.noise, 1.5);
    EXPECT_EQ(c.lightFalloff, 0.11);
    EXPECT_EQ(c.paperWhite, 0.9);
    EXPECT_EQ(c.paperWarmth, 0.05);
    EXPECT_EQ(c.jpegQuality, 85);
    EXPECT_EQ(c.seed, 4000000000u);
}

TEST(ScanRequest, ValuesTheScannerDoesNotTakeAreNamed) {
    struct TCase {
        const char* what;
        // Spoils one value of a good request. The lambdas capture nothing, which is what lets them
        // convert to a plain function pointer.
        void (*change)(TScanRequest&);
        const char* error;
    };
    // The dpi cases fail for different reasons: 601 is in range but does not divide 28800, while
    // 50 and 2400 divide it and lie outside 75 to 1200. NaN needs its own case because every
    // ordered comparison with it is false, so a test for "too small or too large" alone would let
    // it through.
    const TCase cases[] = {
        {"sheet 0", [](TScanRequest& r) { r.sheet = 0; }, "the sheets are numbered from 1"},
        {"601 dpi", [](TScanRequest& r) { r.conditions.dpi = 601; },
         "the virtual scanner scans at 75 to 1200 dpi, at a resolution that divides 28800 "
         "(such as 150, 300, 600, 1200), not 601"},
        {"50 dpi", [](TScanRequest& r) { r.conditions.dpi = 50; }, "not 50"},
        {"2400 dpi", [](TScanRequest& r) { r.conditions.dpi = 2400; }, "not 2400"},
        {"skew", [](TScanRequest& r) { r.conditions.skewDegrees = 10.5; },
         "--skew must lie from -10 to 10, not 10.5"},
        {"skew NaN", [](TScanRequest& r) { r.conditions.skewDegrees = std::nan(""); },
         "--skew must lie from -10 to 10, not nan"},
        {"noise", [](TScanRequest& r) { r.conditions.noise = -1; },
         "--noise must lie from 0 to 64, not -1"},
        {"paper", [](TScanRequest& r) { r.conditions.paperWhite = 0.2; },
         "--paper-white must lie from 0.3 to 1, not 0.2"},
        {"offset", [](TScanRequest& r) { r.conditions.offsetYMm = 151; },
         "--offset-y must lie from -150 to 150, not 151"},
        {"jpeg", [](TScanRequest& r) { r.conditions.jpegQuality = 101; },
         "--jpeg must be a quality from 1 to 100 (0: no JPEG step), not 101"},
    };
    for (const TCase& c : cases) {
        // A fresh request for each case, so that the changes do not add up.
        TScanRequest r = Request();
        c.change(r);
        std::string error;
        EXPECT_FALSE(r.Valid(error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        // The printer's side refuses the same, with the same words.
        TScanRequest got;
        std::string decoded;
        // Encode has to carry even refused values, since Decode is what judges them here. Both
        // sides giving the same sentence means the user reads the same words wherever the request
        // is stopped.
        EXPECT_FALSE(TScanRequest::Decode(r.Encode(), got, decoded)) << c.what;
        EXPECT_EQ(decoded, error) << c.what;
    }
}

TEST(ScanRequest, APayloadOfAnotherShapeIsNoRequest) {
    std::vector<uint8_t> bytes = Request().Encode();
    TScanRequest got;
    // Starts non-empty to show that Decode clears it. False with an empty error means the payload
    // is malformed, while false with a sentence means a well-formed request holds a refused value.
    std::string error = "x";
    // No bytes at all and one byte short; the next one is one byte too long. The length has to
    // match exactly.
    std::vector<std::vector<uint8_t>> bad = {{},
                                             std::vector<uint8_t>(bytes.begin(), bytes.end() - 1)};
    bad.push_back(bytes);
    bad.back().push_back(0);
    bad.push_back(bytes);
    // Byte 6 follows four bytes of sheet and two of dpi and holds the flags; byte 7, changed
    // below, is the format.
    bad.back()[6] = 0x04;  // a flag nobody knows
    bad.push_back(bytes);
    bad.back()[7] = 0;  // no format
    bad.push_back(bytes);
    bad.back()[7] = 7;
    for (const auto& payload : bad) {
        EXPECT_FALSE(TScanRequest::Decode(payload, got, error)) << payload.size();
        EXPECT_EQ(error, "");
    }
}

TEST(ScanRequest, TheFileNameSaysTheFormat) {
    using F = TScanRequest::TFormat;
    struct TCase {
        const char* path;
        bool ok;
        F format;
    };
    // Letter case does not matter and only the last ending counts, so scan.png.txt is refused. A
    // dot with no name before it is not enough, nor is a name without a dot. The format in the
    // refused rows is never compared.
    const TCase cases[] = {
        {"/tmp/scan.png", true, F::Png}, {"SCAN.PNG", true, F::Png}, {"a.jpg", true, F::Jpeg},
        {"a.JPEG", true, F::Jpeg},       {"a.tif", true, F::Tiff},   {"a.tiff", true, F::Tiff},
        {"a.pnm", true, F::Pnm},         {"a.pgm", true, F::Pgm},    {"a.ppm", true, F::Ppm},
        {"a.bmp", false, F::Png},        {".png", false, F::Png},    {"/tmp/png", false, F::Png},
        {"scan.png.txt", false, F::Png},
    };
    for (const TCase& c : cases) {
        // Set anew for each case, so a format left by the row before cannot pass for this one.
        TScanRequest::TFormat format = F::Png;
        std::string error;
        EXPECT_EQ(TScanRequest::FormatOf(c.path, format, error), c.ok) << c.path;
        if (c.ok) {
            EXPECT_EQ(format, c.format) << c.path;
        } else {
            EXPECT_EQ(error, std::string("the file name ") + c.path +
                                 " says no image format: name it .png, .jpg, .tif or .pnm");
        }
    }
}

}  // namespace
