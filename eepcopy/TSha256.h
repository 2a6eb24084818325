#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

// SHA-256 of a byte buffer (OpenSSL libcrypto), for the digest kept beside a backup file.
class TSha256 {
public:
    static std::array<uint8_t, 32> Digest(std::span<const uint8_t> bytes);
    // The digest as 64 lower-case hexadecimal digits, as sha256sum prints it.
    static std::string Hex(std::span<const uint8_t> bytes);
};
