/*
 * Checks a scan request and turns it into a payload of fixed size and back. The option table
 * drives both: Valid() takes its ranges from it, and Encode() and Decode() walk it in the same
 * order, so a row's position is also its place in the payload. Decode() fills a request of its
 * own, runs Valid() on it and hands it out only if it passes, so a failure leaves the caller's
 * request as it was.
 */
#include "vprinter/scanner/TScanRequest.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

// These are the bits of payload byte 6. Decode() refuses a byte with other bits set, so a new flag
// must also join the mask there.
constexpr uint8_t FlagColour = 0x01;
constexpr uint8_t FlagHeadFirst = 0x02;

// The lowest byte goes first: 600 in two bytes becomes 0x58 0x02.
void Append(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// Reverses Append(). It does not check the bounds; Decode() compares the payload's whole size
// before it calls this.
uint64_t Take(const std::vector<uint8_t>& in, size_t at, int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value |= static_cast<uint64_t>(in[at + i]) << (8 * i);
    }
    return value;
}

std::string Number(double value) {
    char text[32];
    // %g drops trailing zeros, so a limit reads 0.3 in the message and not 0.300000.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

const std::vector<TScanRequest::TOption>& TScanRequest::Options() {
    // The glass is 240 x 330 mm: an offset this far puts the sheet partly off it, as a person
    // may lay it.
    static const std::vector<TOption> options = {
        {"skew", "DEGREES", &TScanConditions::skewDegrees, -10, 10,
         "the sheet turned on the glass, clockwise"},
        {"offset-x", "MM", &TScanConditions::offsetXMm, -100, 100,
         "the sheet's centre right of the glass's centre"},
        {"offset-y", "MM", &TScanConditions::offsetYMm, -150, 150,
         "the sheet's centre below the glass's centre"},
        {"blur", "MICRONS", &TScanConditions::blurMicrons, 0, 500, "the optics' blur on the glass"},
        {"noise", "LEVELS", &TScanConditions::noise, 0, 64, "sensor noise, in levels of 255"},
        {"light", "FRACTION", &TScanConditions::lightFalloff, 0, 0.9,
         "how much less light the darkest corner gets"},
        {"paper-white", "FRACTION", &TScanConditions::paperWhite, 0.3, 1,
         "the paper's brightness, 1 white"},
        {"warmth", "FRACTION", &TScanConditions::paperWarmth, 0, 0.5,
         "how much less blue than red the paper sends back"},
    };
    return options;
}

const std::vector<TScanRequest::TFileFormat>& TScanRequest::Formats() {
    // FormatRow() returns the first row of a format, so JPEG is encoded by .jpg and TIFF by .tif;
    // the .jpeg and .tiff rows only widen the names FormatOf() accepts.
    static const std::vector<TFileFormat> formats = {
        {TFormat::Png, ".png", 0},  {TFormat::Jpeg, ".jpg", 0},  {TFormat::Jpeg, ".jpeg", 0},
        {TFormat::Tiff, ".tif", 0}, {TFormat::Tiff, ".tiff", 0}, {TFormat::Pnm, ".pnm", 0},
        {TFormat::Pgm, ".pgm", 1},  {TFormat::Ppm, ".ppm", 3},
    };
    return formats;
}

const TScanRequest::TFileFormat& TScanRequest::FormatRow(TFormat format) {
    const auto& formats = Formats();
    const auto it = std::find_if(formats.begin(), formats.end(),
                                 [format](const TFileFormat& f) { return f.format == format; });
    // The table is static, so the reference stays valid; a format without a row gets the PNG one.
    return it != formats.end() ? *it : formats.front();
}

bool TScanRequest::FormatOf(const std::string& path, TFormat& format, std::string& error) {
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const TFileFormat& f : Formats()) {
        const std::string extension = f.extension;
        // The name must be longer than the extension: "a.PNG" passes, a bare ".png" does not. Only
        // the end counts, so "scan.png.tif" is a TIFF.
        if (lower.size() > extension.size() &&
            lower.compare(lower.size() - extension.size(), extension.size(), extension) == 0) {
            format = f.format;
            return true;
        }
    }
    error = "the file name " + path + " says no image format: name it .png, .jpg, .tif or .pnm";
    return false;
}

bool TScanRequest::Valid(std::string& error) const {
    if (sheet == 0) {
        error = "the sheets are numbered from 1";
        return false;
    }
    if (!TScanConditions::ValidDpi(conditions.dpi, error)) {
        return false;
    }
    for (const TOption& o : Options()) {
        const double v = conditions.*o.value;
        // A NaN is neither below low nor above high, so the range tests alone would let it
        // through; Decode() builds these doubles from raw bits and can meet one.
        if (!std::isfinite(v) || v < o.low || v > o.high) {
            error = std::string("--") + o.name + " must lie from " + Number(o.low) + " to " +
                    Number(o.high) + ", not " + Number(v);
            return false;
        }
    }
    if (conditions.jpegQuality < 0 || conditions.jpegQuality > MaxJpegQuality) {
        error = "--jpeg must be a quality from 1 to 100 (0: no JPEG step), not " +
                std::to_string(conditions.jpegQuality);
        return false;
    }
    return true;
}

// Nothing is checked here, and the casts narrow dpi to 16 bits and the quality to 8. Call Valid()
// first: its limits of 1200 and 100 fit.
std::vector<uint8_t> TScanRequest::Encode() const {
    std::vector<uint8_t> out;
    Append(out, sheet, 4);
    Append(out, static_cast<uint16_t>(conditions.dpi), 2);
    out.push_back(static_cast<uint8_t>((conditions.colour ? FlagColour : 0) |
                                       (conditions.upsideDown ? FlagHeadFirst : 0)));
    out.push_back(static_cast<uint8_t>(format));
    out.push_back(static_cast<uint8_t>(conditions.jpegQuality));
    Append(out, conditions.seed, 4);
    for (const TOption& o : Options()) {
        // The bit pattern is sent, so a value such as 0.06 arrives exactly as it was.
        Append(out, std::bit_cast<uint64_t>(conditions.*o.value), 8);
    }
    return out;
}

bool TScanRequest::Decode(const std::vector<uint8_t>& payload, TScanRequest& request,
                          std::string& error) {
    // TSheetScanService takes an empty text after a failure to mean a malformed payload, so text
    // left from before must go.
    error.clear();
    // The size test stands first because it guards the reads of bytes 6 and 7.
    if (payload.size() != PayloadSize() || (payload[6] & ~(FlagColour | FlagHeadFirst)) != 0 ||
        payload[7] < static_cast<uint8_t>(TFormat::Png) ||
        payload[7] > static_cast<uint8_t>(TFormat::Ppm)) {
        return false;
    }
    TScanRequest r;
    r.sheet = static_cast<uint32_t>(Take(payload, 0, 4));
    r.conditions.dpi = static_cast<int>(Take(payload, 4, 2));
    r.conditions.colour = (payload[6] & FlagColour) != 0;
    r.conditions.upsideDown = (payload[6] & FlagHeadFirst) != 0;
    r.format = static_cast<TFormat>(payload[7]);
    r.conditions.jpegQuality = payload[8];
    r.conditions.seed = static_cast<uint32_t>(Take(payload, 9, 4));
    // The fixed fields take 4 + 2 + 1 + 1 + 1 + 4 = 13 bytes, the same 13 as in PayloadSize().
    size_t at = 13;
    for (const TOption& o : Options()) {
        r.conditions.*o.value = std::bit_cast<double>(Take(payload, at, 8));
        at += 8;
    }
    if (!r.Valid(error)) {
        return false;
    }
    request = r;
    return true;
}
