#include "eepcopy/TSha256.h"

#include <openssl/evp.h>

std::array<uint8_t, 32> TSha256::Digest(std::span<const uint8_t> bytes) {
    std::array<uint8_t, 32> out{};
    unsigned int size = 0;
    // One-shot EVP digest: no context to leak on any path. It fails only when libcrypto cannot
    // allocate, and a zero digest then never matches a stored one.
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &size, EVP_sha256(), nullptr) != 1 ||
        size != out.size()) {
        out.fill(0);
    }
    return out;
}

std::string TSha256::Hex(std::span<const uint8_t> bytes) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (uint8_t b : Digest(bytes)) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 0x0F]);
    }
    return text;
}
