/*
 * Hashes bytes in memory, or a file once it has been read whole; the digest is cleared first, so a
 * failed read leaves no earlier value behind.
 */
#include "eepcopy/TFileDigest.h"

#include <vector>

#include "eepcopy/TSha256.h"
#include "platform/paths/TRegularFile.h"

std::string TFileDigest::OfBytes(std::span<const uint8_t> bytes) {
    return TSha256::Hex(bytes);
}

bool TFileDigest::OfFile(const std::string& path, std::string& digest) {
    digest.clear();
    std::vector<uint8_t> bytes;
    std::string why;
    if (TRegularFile::Read(path, MaxFileBytes, bytes, why) != TFileReadResult::Ok) {
        return false;
    }
    digest = OfBytes(bytes);
    return true;
}
