#pragma once

#include <cstdint>
#include <span>
#include <string>

// SHA-256 fingerprints of the files the program writes and reads (EEPROM dumps, backup files),
// so the service record can tell later whether a file is the one a repair used.
class TFileDigest {
public:
    // 64 lower-case hex digits.
    static std::string OfBytes(std::span<const uint8_t> bytes);
    // The digest of the file's contents; false (digest empty) when it cannot be read.
    static bool OfFile(const std::string& path, std::string& digest);
};
