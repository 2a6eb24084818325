#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vprinter/scanner/TScanConditions.h"

// One scan of a printed sheet as the control channel carries it (TMsgType::ScanSheet): the
// sheet's number in the printer's pages folder, the scan's conditions, and the file format of
// the file the client passes with it. The conditions a person sets, with their ranges, and the
// file formats are one table each.
struct TScanRequest {
    enum class TFormat : uint8_t { Png = 1, Jpeg, Tiff, Pnm, Pgm, Ppm };

    // A condition given as a number: its option name, unit, member and range.
    struct TOption {
        const char* name;  // "skew": the command's --skew, the panel's field
        const char* unit;  // "DEGREES"
        double TScanConditions::*value;
        double low;
        double high;
        const char* help;
    };
    struct TFileFormat {
        TFormat format;
        const char* extension;  // ".png", lower case, as OpenCV encodes it
        int channels;           // 1 grey, 3 colour, 0 whichever the scan has
    };

    static constexpr uint32_t MaxSheet = 0xFFFFFFFFu;
    static constexpr int MaxJpegQuality = 100;

    uint32_t sheet = 0;  // from 1
    TScanConditions conditions;
    TFormat format = TFormat::Png;

    static const std::vector<TOption>& Options();
    // Sheet, dpi, flags, format, JPEG quality, seed, then each option as a double.
    static size_t PayloadSize() { return 13 + 8 * Options().size(); }
    static const std::vector<TFileFormat>& Formats();
    // The format a file name asks for by its extension (any case); false with a sentence.
    static bool FormatOf(const std::string& path, TFormat& format, std::string& error);
    static const TFileFormat& FormatRow(TFormat format);

    // Every value within its range; false with a sentence that names the one that is not.
    bool Valid(std::string& error) const;
    std::vector<uint8_t> Encode() const;
    // False when the payload is not a scan request's shape (then error is empty) or a value
    // lies outside its range (error says which).
    static bool Decode(const std::vector<uint8_t>& payload, TScanRequest& request,
                       std::string& error);
};
