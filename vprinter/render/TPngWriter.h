#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vprinter/render/TRgbBitmap.h"

// Writes 8-bit RGB images as PNG, row by row, so that an image far larger than memory can
// hold at once (a page drawn in bands) is compressed as it is drawn. Rows go unfiltered into
// one zlib stream, cut into IDAT chunks of at most 64 KB.
class TPngWriter {
public:
    TPngWriter();
    ~TPngWriter();
    TPngWriter(const TPngWriter&) = delete;
    TPngWriter& operator=(const TPngWriter&) = delete;

    // Text (tEXt, Latin-1 keys and values) and the resolution (pHYs) go into the header of
    // the next image begun; a reader learns from them what the image shows and where.
    void SetText(std::vector<std::pair<std::string, std::string>> text) { text_ = std::move(text); }
    void SetDpi(int dpi) { dpi_ = dpi; }
    bool Begin(int width, int height, std::string& error);
    // rows whole rows of width x 3 bytes each; together exactly height rows before Finish.
    bool AddRows(const uint8_t* rgb, int rows, std::string& error);
    // The finished file; false when rows are missing or compression failed.
    bool Finish(std::vector<uint8_t>& png, std::string& error);

    static bool Encode(const TRgbBitmap& image, std::vector<uint8_t>& png, std::string& error);

private:
    struct TState;
    bool Deflate(const uint8_t* data, size_t size, bool last, std::string& error);
    void Chunk(const char type[4], const uint8_t* data, size_t size);
    void Fail();

    std::unique_ptr<TState> state_;
    std::vector<uint8_t> out_;
    int width_ = 0;
    int height_ = 0;
    int rowsAdded_ = 0;
    bool open_ = false;
    std::vector<std::pair<std::string, std::string>> text_;
    int dpi_ = 0;
};
