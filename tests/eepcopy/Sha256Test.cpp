/*
 * Checks the hex digest of TSha256 against fixed values for inputs that need one or two blocks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eepcopy/TSha256.h"

namespace {

std::string HexOf(const std::string& text) {
    // Passes a view of the string's own bytes, which stay valid for the length of the call.
    return TSha256::Hex({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

TEST(Sha256Test, KnownDigestsAcrossTheBlockBoundaries) {
    // 0, 3, 56 (the length no longer fits the first block) and 60 bytes (a backup's size).
    EXPECT_EQ(HexOf(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(HexOf("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(HexOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // With the padding byte and the 8-byte length, 60 bytes come to 69, more than one 64-byte
    // block. The values all differ, so swapped bytes would change the digest.
    std::vector<uint8_t> counting(60);
    for (std::size_t i = 0; i < counting.size(); ++i) {
        counting[i] = static_cast<uint8_t>(i);
    }
    EXPECT_EQ(TSha256::Hex(counting),
              "0ddde28e40838ef6f9853e887f597d6adb5f40eb35d5763c52e1e64d8ba3bfff");
}

}  // namespace
