/*
 * Builds a PNG file in a growing byte vector while zlib compresses the rows. Begin writes the
 * signature and header chunks and starts the compressor, AddRows passes each row through Deflate,
 * and Finish flushes the stream, adds the end chunk and hands the bytes over. Compressed output
 * waits in a pending buffer until it fills a chunk. AddRows and Finish are refused unless Begin
 * has succeeded, and an error in either ends the image, so the caller must start over with Begin.
 */
#include "vprinter/render/TPngWriter.h"

#include <zlib.h>

#include <cstring>

namespace {

constexpr uint8_t Signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr size_t ChunkData = 64 * 1024;
// Pages are mostly bare paper: a fast level compresses them nearly as well as the best.
constexpr int Level = 3;

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value >> 24));
    out.push_back(static_cast<uint8_t>(value >> 16));
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

}  // namespace

struct TPngWriter::TState {
    z_stream stream{};
    bool initialised = false;
    std::vector<uint8_t> pending;  // compressed bytes not yet in a chunk
    std::vector<uint8_t> row;      // filter byte and one row
};

TPngWriter::TPngWriter() : state_(std::make_unique<TState>()) {}

TPngWriter::~TPngWriter() {
    Fail();
}

// This is also the normal way to close a stream: Begin, Finish and the destructor call it too. The
// initialised flag keeps deflateEnd from running twice on one stream, and out_ is left alone
// because Finish still has to move it out afterwards.
void TPngWriter::Fail() {
    if (state_->initialised) {
        deflateEnd(&state_->stream);
        state_->initialised = false;
    }
    open_ = false;
}

void TPngWriter::Chunk(const char type[4], const uint8_t* data, size_t size) {
    Put32(out_, static_cast<uint32_t>(size));
    // The length field counts only the data, while the CRC covers type and data, so start is taken
    // after the length is written. IEND, without data, gets length 0 and a CRC over its four type
    // bytes.
    const size_t start = out_.size();
    out_.insert(out_.end(), type, type + 4);
    if (size > 0) {
        out_.insert(out_.end(), data, data + size);
    }
    const uLong crc = crc32(0L, out_.data() + start, static_cast<uInt>(size + 4));
    Put32(out_, static_cast<uint32_t>(crc));
}

bool TPngWriter::Begin(int width, int height, std::string& error) {
    Fail();
    out_.clear();
    rowsAdded_ = 0;
    // A row with its filter byte must fit in 31 bits: a width of 715827882 gives exactly
    // 0x7FFFFFFF bytes and passes, one more is refused.
    if (width <= 0 || height <= 0 || static_cast<int64_t>(width) * 3 + 1 > 0x7FFFFFFF) {
        error = "a PNG image of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels cannot be written";
        return false;
    }
    width_ = width;
    height_ = height;
    TState& s = *state_;
    s.stream = z_stream{};
    if (deflateInit(&s.stream, Level) != Z_OK) {
        error = "the PNG compressor could not start";
        return false;
    }
    s.initialised = true;
    s.pending.clear();
    s.row.assign(static_cast<size_t>(width) * 3 + 1, 0);

    out_.insert(out_.end(), Signature, Signature + sizeof Signature);
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height));
    header.push_back(8);  // bits per channel
    header.push_back(2);  // RGB
    header.push_back(0);  // deflate
    header.push_back(0);  // adaptive filtering (every row uses filter 0)
    header.push_back(0);  // not interlaced
    Chunk("IHDR", header.data(), header.size());
    // An inch is 0.0254 m, so the value is dpi x 10000 / 254, and adding 127 rounds it to the
    // nearest: 720 dpi gives 28346. A dpi of 0 leaves the chunk out.
    if (dpi_ > 0) {
        // Pixels per metre, rounded.
        const auto perMetre =
            static_cast<uint32_t>((static_cast<int64_t>(dpi_) * 10000 + 127) / 254);
        std::vector<uint8_t> phys;
        Put32(phys, perMetre);
        Put32(phys, perMetre);
        phys.push_back(1);  // the unit is the metre
        Chunk("pHYs", phys.data(), phys.size());
    }
    for (const auto& [key, value] : text_) {
        // A keyword is 1 to 79 characters; a value must not hold the separator.
        if (key.empty() || key.size() > 79 || value.find('\0') != std::string::npos) {
            // An unfit entry is dropped without an error, and the image is still written.
            continue;
        }
        std::vector<uint8_t> data(key.begin(), key.end());
        data.push_back(0);
        data.insert(data.end(), value.begin(), value.end());
        Chunk("tEXt", data.data(), data.size());
    }
    open_ = true;
    return true;
}

bool TPngWriter::Deflate(const uint8_t* data, size_t size, bool last, std::string& error) {
    TState& s = *state_;
    uint8_t buffer[16 * 1024];
    s.stream.next_in = const_cast<Bytef*>(data);
    s.stream.avail_in = static_cast<uInt>(size);
    int result = Z_OK;
    // A full output buffer means zlib may hold more, so the loop goes on even when all input is
    // taken. With last set it runs until Z_STREAM_END, or the tail of the stream would be lost.
    do {
        s.stream.next_out = buffer;
        s.stream.avail_out = sizeof buffer;
        result = deflate(&s.stream, last ? Z_FINISH : Z_NO_FLUSH);
        // Z_BUF_ERROR is let through: it only says that a call could make no progress, as can
        // happen after output that filled the buffer exactly.
        if (result == Z_STREAM_ERROR) {
            error = "the PNG compressor failed";
            return false;
        }
        s.pending.insert(s.pending.end(), buffer, buffer + (sizeof buffer - s.stream.avail_out));
        while (s.pending.size() >= ChunkData) {
            Chunk("IDAT", s.pending.data(), ChunkData);
            s.pending.erase(s.pending.begin(), s.pending.begin() + ChunkData);
        }
    } while (s.stream.avail_in > 0 || s.stream.avail_out == 0 || (last && result != Z_STREAM_END));
    return true;
}

bool TPngWriter::AddRows(const uint8_t* rgb, int rows, std::string& error) {
    if (!open_) {
        error = "the PNG image was not begun";
        return false;
    }
    // Comparing with the rows still due avoids the overflow that rowsAdded_ + rows could have.
    if (rows < 0 || rows > height_ - rowsAdded_) {
        error = "more rows than the PNG image has";
        Fail();
        return false;
    }
    TState& s = *state_;
    const size_t rowBytes = static_cast<size_t>(width_) * 3;
    for (int r = 0; r < rows; ++r) {
        s.row[0] = 0;
        std::memcpy(s.row.data() + 1, rgb + static_cast<size_t>(r) * rowBytes, rowBytes);
        if (!Deflate(s.row.data(), s.row.size(), false, error)) {
            Fail();
            return false;
        }
    }
    rowsAdded_ += rows;
    return true;
}

bool TPngWriter::Finish(std::vector<uint8_t>& png, std::string& error) {
    if (!open_) {
        error = "the PNG image was not begun";
        return false;
    }
    if (rowsAdded_ != height_) {
        error = "the PNG image got " + std::to_string(rowsAdded_) + " of its " +
                std::to_string(height_) + " rows";
        Fail();
        return false;
    }
    if (!Deflate(nullptr, 0, true, error)) {
        Fail();
        return false;
    }
    TState& s = *state_;
    if (!s.pending.empty()) {
        Chunk("IDAT", s.pending.data(), s.pending.size());
        s.pending.clear();
    }
    Chunk("IEND", nullptr, 0);
    Fail();
    png = std::move(out_);
    out_.clear();
    return true;
}

bool TPngWriter::Encode(const TRgbBitmap& image, std::vector<uint8_t>& png, std::string& error) {
    // This writer has no text or dpi set, so the file carries neither tEXt nor pHYs.
    TPngWriter writer;
    if (!writer.Begin(image.Width(), image.Height(), error)) {
        return false;
    }
    if (!writer.AddRows(image.Pixels().data(), image.Height(), error)) {
        return false;
    }
    return writer.Finish(png, error);
}
