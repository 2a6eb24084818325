#include "eepcopy/TFileDigest.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "eepcopy/TSha256.h"

std::string TFileDigest::OfBytes(std::span<const uint8_t> bytes) {
    return TSha256::Hex(bytes);
}

bool TFileDigest::OfFile(const std::string& path, std::string& digest) {
    digest.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (in.bad()) {
        return false;
    }
    digest = OfBytes(bytes);
    return true;
}
