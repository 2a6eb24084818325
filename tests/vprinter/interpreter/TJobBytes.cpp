/*
 * Assembles printer jobs as a byte vector. The builders append to one buffer and return the same
 * object, so chained calls go out in the order they are written. Two-byte values are split by
 * hand, low byte first. Lengths and counts are not checked, so the caller has to keep a header
 * consistent with the data that follows it.
 */
#include "tests/vprinter/interpreter/TJobBytes.h"

#include "commands/CommandCodePair.h"

TJobBytes& TJobBytes::Raw(std::initializer_list<uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes);
    return *this;
}

TJobBytes& TJobBytes::Append(const std::vector<uint8_t>& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

TJobBytes& TJobBytes::Text(const std::string& text, bool withZero) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    if (withZero) {
        bytes_.push_back(0x00);
    }
    return *this;
}

std::vector<uint8_t> TJobBytes::FactoryPacket(uint8_t code, std::initializer_list<uint8_t> args) {
    // Ten fixed bytes precede the arguments, and the length byte counts what follows the first
    // five: two arguments give a total of 12 and a length of 7. At most 250 arguments fit that one
    // byte. The last two fixed bytes are the code inverted and the code rotated right by one bit,
    // so 0x40 gives 0xBF and 0x20.
    const size_t total = 10 + args.size();
    std::vector<uint8_t> packet = {0x1B,
                                   0x7C,
                                   0x00,
                                   static_cast<uint8_t>(total - 5),
                                   0x00,
                                   CommandCodeFirst,
                                   CommandCodeSecond,
                                   code,
                                   static_cast<uint8_t>(~code),
                                   static_cast<uint8_t>((code >> 1) | (code << 7))};
    packet.insert(packet.end(), args);
    return packet;
}

TJobBytes& TJobBytes::Factory(uint8_t code, std::initializer_list<uint8_t> args) {
    return Append(FactoryPacket(code, args));
}

TJobBytes& TJobBytes::Advance(uint16_t n) {
    return Raw({0x1B, 0x28, 0x76, 0x02, 0x00, static_cast<uint8_t>(n & 0xFF),
                static_cast<uint8_t>(n >> 8), 0x0D});
}

// Writes the header alone. The width is in bytes of four dots, so 720 means 2880 dots, and the
// pairs that follow must expand to width times lines bytes.
TJobBytes& TJobBytes::Raster(uint8_t color, uint16_t width, uint16_t lines) {
    return Raw({0x1B, 0x69, color, 0x01, 0x02, static_cast<uint8_t>(width & 0xFF),
                static_cast<uint8_t>(width >> 8), static_cast<uint8_t>(lines & 0xFF),
                static_cast<uint8_t>(lines >> 8)});
}

TJobBytes& TJobBytes::R(int count, uint8_t value) {
    // A single byte goes out as a literal with counter 0; a run uses 1 - count as a signed byte,
    // so 120 gives 0x89 and 129 gives 0x80. The count must lie within 1 to 129, as 130 would wrap
    // to 0x7F, which is no longer a repeat.
    const uint8_t counter = count == 1 ? 0 : static_cast<uint8_t>((1 - count) & 0xFF);
    return Raw({counter, value});
}

TJobBytes& TJobBytes::Z(int count, uint8_t value) {
    // Stopping at 120 rather than 0 leaves 1 to 120 bytes for the last pair: 22319 becomes 185
    // runs of 120 and one of 119. The count must be at least 1.
    while (count > 120) {
        R(120, value);
        count -= 120;
    }
    return R(count, value);
}

TJobBytes& TJobBytes::LineFeeds(int n) {
    for (int i = 0; i < n; ++i) {
        Raw({0x0D, 0x0A});
    }
    return *this;
}

TJobBytes& TJobBytes::EnterRemote() {
    // The length 8 counts the last zero here and the seven letters of the name.
    Raw({0x1B, 0x28, 0x52, 0x08, 0x00, 0x00});
    return Text("REMOTE1");
}

TJobBytes& TJobBytes::Remote(const char* name, std::initializer_list<uint8_t> params) {
    Raw({static_cast<uint8_t>(name[0]), static_cast<uint8_t>(name[1]),
         static_cast<uint8_t>(params.size() & 0xFF), static_cast<uint8_t>(params.size() >> 8)});
    bytes_.insert(bytes_.end(), params);
    return *this;
}

TJobBytes& TJobBytes::ModeTable(const std::vector<uint8_t>& table, int sumDelta) {
    // The length is fixed at 0x50, or 80: the bytes 00 0C, a 76-byte table and the two sum bytes.
    // A table of another size would break the framing.
    Raw({'S', 'N', 0x50, 0x00, 0x00, 0x0C});
    unsigned sum = 0;
    for (uint8_t byte : table) {
        sum += byte;
    }
    // The mask keeps 16 bits, so a negative delta works too: 0x07D9 with -1 becomes 0x07D8.
    sum = (sum + sumDelta) & 0xFFFF;
    Append(table);
    return Raw({static_cast<uint8_t>(sum & 0xFF), static_cast<uint8_t>(sum >> 8)});
}

std::vector<uint8_t> ModeTableBlock2() {
    return {0x0B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x58,
            0x02, 0xA0, 0x04, 0x3D, 0x01, 0x3B, 0x02, 0x00, 0x00, 0x00, 0x00, 0x50, 0x08,
            0x84, 0x10, 0x18, 0x15, 0xC8, 0x19, 0xE0, 0x3D, 0xA0, 0x0F, 0x8C, 0x0A, 0x30,
            0x05, 0x8C, 0x00, 0x0A, 0x01, 0x2C, 0x01, 0x00, 0x00, 0x00, 0x00, 0x0F, 0x0F,
            0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x04, 0x0A, 0x04, 0x0F, 0x0F, 0x0F, 0x0F,
            0x0F, 0x06, 0x04, 0x0F, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02};
}

std::vector<uint8_t> ModeTableBlock6() {
    // Starts from block 2 so that just the differing offsets are spelled out; together they raise
    // the sum by 204.
    std::vector<uint8_t> table = ModeTableBlock2();
    table[0] = 0x17;
    const uint8_t middle[] = {0x96, 0x04, 0xF3, 0x00, 0x49, 0x02};
    for (int i = 0; i < 6; ++i) {
        table[14 + i] = middle[i];
    }
    table[58] = 0x09;
    table[70] = 0x00;
    table[71] = table[72] = table[73] = 0x01;
    table[75] = 0x01;
    return table;
}
