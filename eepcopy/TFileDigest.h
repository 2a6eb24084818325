#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// SHA-256 fingerprints of the files the program writes and reads (EEPROM dumps, backup files),
// so the service record can tell later whether a file is the one a repair used.
class TFileDigest {
public:
    // 64 lower-case hex digits.
    static std::string OfBytes(std::span<const uint8_t> bytes);
    // The files it is asked about are small (a backup, a dump); more than this is not one.
    static constexpr std::size_t MaxFileBytes = 1 << 20;
    // The digest of the file's contents; false (digest empty) when it cannot be read or is not
    // a regular file of at most MaxFileBytes.
    static bool OfFile(const std::string& path, std::string& digest);
};
