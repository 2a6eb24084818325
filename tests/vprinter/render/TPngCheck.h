#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads a PNG back the long way, checking each part on its own: signature, chunk order and
// CRCs (computed here, not by zlib), the IHDR fields, the zlib stream's Adler-32, and the
// row filter bytes. Only what the page writer produces is understood: 8-bit RGB, filter 0.
struct TPngCheck {
    uint32_t width = 0;
    uint32_t height = 0;
    int idatChunks = 0;
    // pHYs, when there is one before the image data: pixels per unit and the unit (1: metre).
    bool physical = false;
    uint32_t perUnitX = 0;
    uint32_t perUnitY = 0;
    int unit = -1;
    std::vector<uint8_t> rgb;  // width x height x 3

    bool Read(const std::vector<uint8_t>& png, std::string& why);

    static uint32_t Crc32(const uint8_t* data, size_t size);
    static uint32_t Adler32(const uint8_t* data, size_t size);
};

std::vector<uint8_t> ReadFileBytes(const std::string& path);
