/*
 * Converts a head ID between its 15-character text and the eleven bytes the printer stores. Check
 * parses and validates text into bytes, IsValidStored tests bytes already stored, and Rebuild
 * turns bytes back into text. The check character isn't stored; CheckCode works it out from the
 * bytes, for Check to compare and Rebuild to append. They share one index table, since the stored
 * order differs from the text order.
 */
#include "workflows/eeprom/THeadIdCode.h"

#include "hexconv/hexconv.h"

namespace {

// Position in the stored bytes of characters 7..13: the printer keeps 7, 8, 10, 12, 9, 11, 13.
constexpr std::array<std::size_t, 7> StoredIndexOfCharacter7To13 = {4, 5, 8, 6, 9, 7, 10};
constexpr std::size_t StoredIndexOfCharacter14 = 3;

int IndexIn(std::string_view alphabet, char c) {
    const std::size_t at = alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

char HexDigit(unsigned nibble) {
    return "0123456789ABCDEF"[nibble & 0x0F];
}

}  // namespace

// Gives 1 to 37 and not 0: a sum of 100 leaves 26 and gives 11, while a multiple of 37 gives 37.
// The character's index in CheckAlphabet is one less, 10 for a code of 11.
int THeadIdCode::CheckCode(const TStored& stored) {
    int sum = 0;
    for (std::size_t pair = 0; pair < 3; ++pair) {
        sum += stored[pair] * static_cast<int>(pair + 1);
    }
    // Characters 7..13 weigh 4..10, character 14 weighs 11.
    for (std::size_t c = 0; c < StoredIndexOfCharacter7To13.size(); ++c) {
        sum += stored[StoredIndexOfCharacter7To13[c]] * static_cast<int>(c + 4);
    }
    sum += stored[StoredIndexOfCharacter14] * 11;
    return 37 - sum % 37;
}

// Returns 0, or the kind of the first part that fails, going from left to right. The bytes are
// built aside, so stored changes on success alone.
int16_t THeadIdCode::Check(std::string_view text, TStored& stored) {
    if (text.size() != TextLength) {
        return KindLength;
    }
    TStored bytes{};
    constexpr std::array<int16_t, 3> pairKinds = {KindPair12, KindPair34, KindPair56};
    for (std::size_t pair = 0; pair < 3; ++pair) {
        uint8_t value = 0;
        if (HexAsciiToBinary(text.data() + 2 * pair, &value) != 1 || value > PairMax) {
            return pairKinds[pair];
        }
        bytes[pair] = value;
    }
    for (std::size_t c = 0; c < 6; ++c) {
        const int index = IndexIn(DigitAlphabet, text[6 + c]);
        if (index < 0) {
            // The kind follows from the position: a bad character 9 has c = 2 and gives KindDigit7
            // + 2.
            return static_cast<int16_t>(KindDigit7 + c);
        }
        bytes[StoredIndexOfCharacter7To13[c]] = static_cast<uint8_t>(DigitCodeBase + index);
    }
    if (text[12] != 'U') {
        return KindDigit13;
    }
    bytes[StoredIndexOfCharacter7To13[6]] = Digit13Code;
    const int code14 = IndexIn(Digit14Alphabet, text[13]);
    if (code14 < 0) {
        return KindDigit14;
    }
    bytes[StoredIndexOfCharacter14] = static_cast<uint8_t>(code14);
    const int check = IndexIn(CheckAlphabet, text[14]);
    // CheckCode reads all eleven bytes, so this test has to come after they are filled in.
    if (check < 0 || check + 1 != CheckCode(bytes)) {
        return KindCheck;
    }
    stored = bytes;
    return 0;
}

bool THeadIdCode::IsValidStored(const TStored& stored) {
    for (std::size_t pair = 0; pair < 3; ++pair) {
        if (stored[pair] > PairMax) {
            return false;
        }
    }
    if (stored[StoredIndexOfCharacter14] >= Digit14Alphabet.size()) {
        return false;
    }
    if (stored[StoredIndexOfCharacter7To13[6]] != Digit13Code) {
        return false;
    }
    for (std::size_t c = 0; c < 6; ++c) {
        const uint8_t code = stored[StoredIndexOfCharacter7To13[c]];
        if (code < DigitCodeBase || code >= DigitCodeBase + DigitAlphabet.size()) {
            return false;
        }
    }
    return true;
}

std::string THeadIdCode::Rebuild(const TStored& stored) {
    std::string text;
    text.reserve(TextLength);
    for (std::size_t pair = 0; pair < 3; ++pair) {
        text += HexDigit(stored[pair] >> 4);
        text += HexDigit(stored[pair]);
    }
    for (std::size_t index : StoredIndexOfCharacter7To13) {
        // A code below DigitCodeBase wraps to a huge unsigned value, so the one comparison below
        // catches codes on both sides of the range.
        const std::size_t code = static_cast<std::size_t>(stored[index] - DigitCodeBase);
        text += code < DigitAlphabet.size() ? DigitAlphabet[code] : '?';
    }
    const std::size_t code14 = stored[StoredIndexOfCharacter14];
    text += code14 < Digit14Alphabet.size() ? Digit14Alphabet[code14] : '?';
    text += CheckAlphabet[static_cast<std::size_t>(CheckCode(stored) - 1)];
    return text;
}
