#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The head ID as the technician types it (15 characters printed on the head) and as the printer
// keeps it (eleven coded bytes; the check character is not stored but recomputed).
class THeadIdCode {
public:
    static constexpr std::size_t TextLength = 15;
    static constexpr std::size_t StoredBytes = 11;

    // Where the eleven bytes go, in the order they are written and read.
    static constexpr std::array<uint8_t, StoredBytes> Addresses = {
        0x42, 0x43, 0x44, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F, 0x50};
    using TStored = std::array<uint8_t, StoredBytes>;  // values for Addresses, same order

    // ErrorKinds of an entry check; 0 is a good entry.
    static constexpr int16_t KindInvalidStored = 1;
    static constexpr int16_t KindLength = 16;
    static constexpr int16_t KindPair12 = 17;
    static constexpr int16_t KindPair34 = 19;
    static constexpr int16_t KindPair56 = 21;
    static constexpr int16_t KindDigit7 = 23;  // 24..28 for characters 8..12
    static constexpr int16_t KindDigit13 = 29;
    static constexpr int16_t KindDigit14 = 30;
    static constexpr int16_t KindCheck = 41;

    // Characters 7 to 13: codes 0x20..0x47 ("I" and "O" are not used).
    static constexpr std::string_view DigitAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ0123456789%*+-$:";
    static constexpr uint8_t DigitCodeBase = 0x20;
    static constexpr uint8_t Digit13Code = 0x32;  // "U"
    // Character 14: codes 0..20.
    static constexpr std::string_view Digit14Alphabet = "ABCDEFGHJKLMNPQRSTUVW";
    // Character 15: check codes 1..37.
    static constexpr std::string_view CheckAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ0123456789%*+";
    static constexpr uint8_t PairMax = 0x83;

    // Checks the entry in the order the technician is told about mistakes (length, pairs,
    // characters 7 to 14, check character) and returns the ErrorKind of the first failure, or 0
    // and the bytes to store.
    static int16_t Check(std::string_view text, TStored& stored);

    // True when the stored bytes make a head ID: pairs at most 0x83, character 14 at most 20,
    // character 13 "U", and characters 7 to 12 inside the digit alphabet (a byte outside it has
    // no symbol to show).
    static bool IsValidStored(const TStored& stored);
    // The 15 characters rebuilt from valid stored bytes, check character included.
    static std::string Rebuild(const TStored& stored);

    // 37 - (S mod 37) of the weighted sum over the pairs and codes.
    static int CheckCode(const TStored& stored);
};
