/*
 * Turns a PNG held in memory into plain RGB bytes, stopping with a reason at the first check that
 * fails. One walk over the chunks fills the size and density fields and joins the IDAT data; the
 * joined stream is then inflated and its filter bytes are stripped row by row. Read needs a fresh
 * object for each file, because idatChunks and physical carry over between calls. After a failure
 * some fields may already be set.
 */
#include "tests/vprinter/render/TPngCheck.h"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Big-endian, as PNG and zlib store numbers: bytes 00 00 01 02 give 258.
uint32_t Get32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

}  // namespace

uint32_t TPngCheck::Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction gives all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return crc ^ 0xFFFFFFFFu;
}

uint32_t TPngCheck::Adler32(const uint8_t* data, size_t size) {
    uint32_t a = 1;
    uint32_t b = 0;
    for (size_t i = 0; i < size; ++i) {
        // Reducing at every byte keeps both sums below 65521, so they fit the two 16-bit halves of
        // the result.
        a = (a + data[i]) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

bool TPngCheck::Read(const std::vector<uint8_t>& png, std::string& why) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (png.size() < 8 || std::memcmp(png.data(), signature, 8) != 0) {
        why = "no PNG signature";
        return false;
    }
    std::vector<uint8_t> zdata;
    size_t at = 8;
    bool header = false;
    bool end = false;
    while (at < png.size() && !end) {
        // Length, type and CRC take 4 bytes each, so even an empty chunk needs 12.
        if (png.size() - at < 12) {
            why = "a chunk is cut short";
            return false;
        }
        const uint32_t length = Get32(&png[at]);
        // Compared by subtraction, which cannot wrap after the check above, whereas adding a huge
        // length could.
        if (length > png.size() - at - 12) {
            why = "a chunk runs past the file";
            return false;
        }
        const std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        const uint8_t* data = &png[at + 8];
        // The CRC covers the type and the data but not the length field.
        if (Crc32(&png[at + 4], length + 4) != Get32(data + length)) {
            why = "bad CRC in chunk " + type;
            return false;
        }
        if (!header && type != "IHDR") {
            why = "the first chunk is " + type;
            return false;
        }
        if (type == "IHDR") {
            if (length != 13 || data[8] != 8 || data[9] != 2 || data[10] != 0 || data[11] != 0 ||
                data[12] != 0) {
                why = "IHDR is not 8-bit RGB, deflate, no interlace";
                return false;
            }
            width = Get32(data);
            height = Get32(data + 4);
            header = true;
        } else if (type == "pHYs") {
            if (length != 9 || idatChunks > 0 || physical) {
                why = "pHYs is not one 9-byte chunk before the image data";
                return false;
            }
            perUnitX = Get32(data);
            perUnitY = Get32(data + 4);
            unit = data[8];
            physical = true;
        } else if (type == "IDAT") {
            zdata.insert(zdata.end(), data, data + length);
            ++idatChunks;
        } else if (type == "IEND") {
            end = true;
        }
        at += 12 + length;
    }
    // The walk stops at IEND, so bytes after it leave at short of the size.
    if (!end || at != png.size()) {
        why = "no IEND at the end of the file";
        return false;
    }
    // Each row carries a leading filter byte: a width of 2 gives 7 bytes.
    const size_t rowBytes = static_cast<size_t>(width) * 3 + 1;
    std::vector<uint8_t> raw(rowBytes * height + 1);  // one spare byte shows excess data
    uLongf rawSize = raw.size();
    const int result =
        uncompress(raw.data(), &rawSize, zdata.data(), static_cast<uLong>(zdata.size()));
    if (result != Z_OK) {
        why = "the zlib stream does not decode (" + std::to_string(result) + ")";
        return false;
    }
    if (rawSize != rowBytes * height) {
        why = "the image data holds " + std::to_string(rawSize) + " bytes, not " +
              std::to_string(rowBytes * height);
        return false;
    }
    if (zdata.size() < 6 || Adler32(raw.data(), rawSize) != Get32(&zdata[zdata.size() - 4])) {
        why = "the zlib stream's Adler-32 is wrong";
        return false;
    }
    rgb.clear();
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* row = &raw[y * rowBytes];
        if (row[0] != 0) {
            why = "row " + std::to_string(y) + " has filter " + std::to_string(row[0]);
            return false;
        }
        rgb.insert(rgb.end(), row + 1, row + rowBytes);
    }
    return true;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty vector, which Read reports as a missing
    // signature.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}
