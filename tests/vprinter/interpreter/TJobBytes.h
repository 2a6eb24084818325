#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Builds printer data by hand, byte for byte as the host writes it.
class TJobBytes {
public:
    TJobBytes& Raw(std::initializer_list<uint8_t> bytes);
    TJobBytes& Append(const std::vector<uint8_t>& bytes);
    // Text; withZero adds the terminating zero byte the labels carry.
    TJobBytes& Text(const std::string& text, bool withZero = false);

    // A factory packet with correct framing, code pair and check bytes.
    TJobBytes& Factory(uint8_t code, std::initializer_list<uint8_t> args);
    static std::vector<uint8_t> FactoryPacket(uint8_t code, std::initializer_list<uint8_t> args);

    TJobBytes& Reset() { return Raw({0x1B, 0x40}); }
    TJobBytes& Graphics() { return Raw({0x1B, 0x28, 0x47, 0x01, 0x00, 0x01}); }
    TJobBytes& Unit(uint8_t u) { return Raw({0x1B, 0x28, 0x55, 0x01, 0x00, u}); }
    TJobBytes& Unit2880() {
        return Raw({0x1B, 0x28, 0x55, 0x05, 0x00, 0x01, 0x01, 0x01, 0x40, 0x0B});
    }
    TJobBytes& Direction(uint8_t n) { return Raw({0x1B, 0x55, n}); }
    TJobBytes& DotSize(uint8_t d) { return Raw({0x1B, 0x28, 0x65, 0x02, 0x00, 0x00, d}); }
    TJobBytes& ColorMode(uint8_t m) { return Raw({0x1B, 0x28, 0x4B, 0x02, 0x00, 0x00, m}); }
    TJobBytes& Advance(uint16_t n);
    TJobBytes& Position(uint8_t x) { return Raw({0x1B, 0x28, 0x24, 0x04, 0x00, x, 0, 0, 0}); }
    TJobBytes& Resolution() { return Raw({0x1B, 0x28, 0x44, 0x04, 0x00, 0x68, 0x01, 3, 1}); }
    TJobBytes& Raster(uint8_t color, uint16_t width, uint16_t lines);
    // RepeatSend: one run-length pair.
    TJobBytes& R(int count, uint8_t value);
    // LongRepeatSend (count, 0): runs of at most 120.
    TJobBytes& Z(int count, uint8_t value = 0);
    TJobBytes& LineFeeds(int n);
    TJobBytes& Eject() { return Raw({0x0C}); }

    TJobBytes& EnterRemote();
    TJobBytes& ExitRemote() { return Raw({0x1B, 0x00, 0x00, 0x00}); }
    TJobBytes& Remote(const char* name, std::initializer_list<uint8_t> params);
    // "SN" carrying a 76-byte mode table; sumDelta spoils the sum.
    TJobBytes& ModeTable(const std::vector<uint8_t>& table, int sumDelta = 0);

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    size_t Size() const { return bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
};

// The mode table of remote-mode block 2, and of block 6 (which differs at a few offsets).
std::vector<uint8_t> ModeTableBlock2();
std::vector<uint8_t> ModeTableBlock6();
