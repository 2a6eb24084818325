// The head ID and USB ID symbol codes, written out here by hand and held against what the
// modules write to and read from the EEPROM. A round trip alone would pass any consistent
// reordering of an alphabet; these tables would not.

#include <string>
#include <vector>

#include "workflows/eeprom/TUsbIdCode.h"
#include "tests/workflows/eeprom/WorkflowFixture.h"

namespace {

using HeadIdCodes = WorkflowFixture;

struct TSymbol {
    char symbol;
    int code;
};

// Characters 7 to 12 ("I" and "O" are not used).
const std::vector<TSymbol> DigitCodes = {
    {'A', 0x20}, {'B', 0x21}, {'C', 0x22}, {'D', 0x23}, {'E', 0x24}, {'F', 0x25}, {'G', 0x26},
    {'H', 0x27}, {'J', 0x28}, {'K', 0x29}, {'L', 0x2A}, {'M', 0x2B}, {'N', 0x2C}, {'P', 0x2D},
    {'Q', 0x2E}, {'R', 0x2F}, {'S', 0x30}, {'T', 0x31}, {'U', 0x32}, {'V', 0x33}, {'W', 0x34},
    {'X', 0x35}, {'Y', 0x36}, {'Z', 0x37}, {'0', 0x38}, {'1', 0x39}, {'2', 0x3A}, {'3', 0x3B},
    {'4', 0x3C}, {'5', 0x3D}, {'6', 0x3E}, {'7', 0x3F}, {'8', 0x40}, {'9', 0x41}, {'%', 0x42},
    {'*', 0x43}, {'+', 0x44}, {'-', 0x45}, {'$', 0x46}, {':', 0x47}};

// Character 14.
const std::vector<TSymbol> Digit14Codes = {
    {'A', 0},  {'B', 1},  {'C', 2},  {'D', 3},  {'E', 4},  {'F', 5},  {'G', 6},
    {'H', 7},  {'J', 8},  {'K', 9},  {'L', 10}, {'M', 11}, {'N', 12}, {'P', 13},
    {'Q', 14}, {'R', 15}, {'S', 16}, {'T', 17}, {'U', 18}, {'V', 19}, {'W', 20}};

// Character 15, by check code 1..37.
const std::vector<TSymbol> CheckCodes = {
    {'A', 1},  {'B', 2},  {'C', 3},  {'D', 4},  {'E', 5},  {'F', 6},  {'G', 7},  {'H', 8},
    {'J', 9},  {'K', 10}, {'L', 11}, {'M', 12}, {'N', 13}, {'P', 14}, {'Q', 15}, {'R', 16},
    {'S', 17}, {'T', 18}, {'U', 19}, {'V', 20}, {'W', 21}, {'X', 22}, {'Y', 23}, {'Z', 24},
    {'0', 25}, {'1', 26}, {'2', 27}, {'3', 28}, {'4', 29}, {'5', 30}, {'6', 31}, {'7', 32},
    {'8', 33}, {'9', 34}, {'%', 35}, {'*', 36}, {'+', 37}};

// The EEPROM byte of each coded character (1-based), and the alphabet it is coded in.
struct TPosition {
    int character;
    int address;
    const std::vector<TSymbol>& codes;
};
const std::vector<TPosition> Positions = {
    {7, 0x4A, DigitCodes},  {8, 0x4B, DigitCodes},  {9, 0x4E, DigitCodes},   {10, 0x4C, DigitCodes},
    {11, 0x4F, DigitCodes}, {12, 0x4D, DigitCodes}, {14, 0x49, Digit14Codes}};

// 000000AAAAAAUA3 in the EEPROM: three zero pairs, "A" six times, "U", "A".
void StoreBase(TFakeLink& fake) {
    const std::vector<std::vector<int>> bytes = {
        {0x42, 0},    {0x43, 0},    {0x44, 0},    {0x49, 0},    {0x4A, 0x20}, {0x4B, 0x20},
        {0x4C, 0x20}, {0x4D, 0x20}, {0x4E, 0x20}, {0x4F, 0x20}, {0x50, 0x32}};
    for (const auto& b : bytes) {
        fake.eeprom[b[0]] = static_cast<uint8_t>(b[1]);
    }
}

TEST_F(HeadIdCodes, EverySymbolIsWrittenAsItsCodeAtItsCharactersAddress) {
    for (const TPosition& p : Positions) {
        for (const TSymbol& s : p.codes) {
            std::string text = "000000AAAAAAUA";
            text[static_cast<std::size_t>(p.character - 1)] = s.symbol;
            SCOPED_TRACE(text);
            // Exactly one check character fits; which one is the check table's business.
            int accepted = 0;
            for (const TSymbol& check : CheckCodes) {
                fake.Reset();
                if (w.headId.Write(text + check.symbol) == ResultOk) {
                    ++accepted;
                    EXPECT_EQ(fake.eeprom[p.address], s.code);
                }
            }
            EXPECT_EQ(accepted, 1);
        }
    }
}

TEST_F(HeadIdCodes, EveryStoredCodeIsReadAsItsSymbol) {
    for (const TPosition& p : Positions) {
        for (const TSymbol& s : p.codes) {
            SCOPED_TRACE(std::to_string(p.character) + " " + s.symbol);
            fake.Reset();
            StoreBase(fake);
            fake.eeprom[p.address] = static_cast<uint8_t>(s.code);
            std::string text;
            ASSERT_EQ(w.headId.Read(text), ResultOk);
            ASSERT_EQ(text.size(), 15u);
            EXPECT_EQ(text[static_cast<std::size_t>(p.character - 1)], s.symbol);
        }
    }
}

// 000000AAAAAAUA weighs S = 1748 (check code 28); a first pair of p adds p, so p = 0..36 meets
// every check code once.
TEST_F(HeadIdCodes, EveryCheckCodeHasItsSymbol) {
    for (int pair = 0; pair < 37; ++pair) {
        const int code = 37 - (1748 + pair) % 37;
        const char symbol = CheckCodes[static_cast<std::size_t>(code - 1)].symbol;
        ASSERT_EQ(CheckCodes[static_cast<std::size_t>(code - 1)].code, code);
        fake.Reset();
        StoreBase(fake);
        fake.eeprom[0x42] = static_cast<uint8_t>(pair);
        std::string text;
        ASSERT_EQ(w.headId.Read(text), ResultOk);
        EXPECT_EQ(text.back(), symbol) << pair;
        EXPECT_EQ(w.headId.Write(text), ResultOk) << text;
    }
}

// The USB ID's date and time characters, each field over all its values.
TEST(UsbIdCodes, EveryDateAndTimeValueHasItsCharacter) {
    const std::string years = "9012345678ABCDEFGHIJKLMNOPQRSTUVWXYZ";  // 1999..2034
    const std::string months = "123456789ABC";
    const std::string days = "123456789ABCDEFGHIJKLMNOPQRSTUV";
    const std::string hours = "0123456789ABCDEFGHIJKLMN";
    const std::string halfMinutes = "0123456789ABCDEFGHIJKLMNOPQRST";  // 0..29, and 30..59
    struct TField {
        const char* name;
        int first;
        const std::string& symbols;
        int TLocalTime::*member;
        std::size_t at;  // index in the time code
    };
    const TField fields[] = {
        {"year", 1999, years, &TLocalTime::year, 0},
        {"month", 1, months, &TLocalTime::month, 1},
        {"day", 1, days, &TLocalTime::day, 2},
        {"hour", 0, hours, &TLocalTime::hour, 3},
        {"minute", 0, halfMinutes, &TLocalTime::minute, 4},
        {"second", 0, halfMinutes, &TLocalTime::second, 5},
    };
    for (const TField& f : fields) {
        for (std::size_t i = 0; i < f.symbols.size(); ++i) {
            TLocalTime time{2004, 7, 3, 14, 15, 10};
            time.*f.member = f.first + static_cast<int>(i);
            const std::string code = TUsbIdCode::TimeCode(time);
            EXPECT_EQ(code[f.at], f.symbols[i]) << f.name << " " << time.*f.member;
            EXPECT_EQ(code.substr(6), "00") << f.name << " " << time.*f.member;
        }
    }
    // Minutes and seconds of 30 or more: the same characters, and the flag says which.
    struct TFlagCase {
        int minute;
        int second;
        const char* tail;  // characters 5 to 8
    };
    const TFlagCase flags[] = {{30, 0, "0020"},  {59, 0, "T020"},  {0, 30, "0010"},
                               {0, 59, "0T10"},  {30, 30, "0030"}, {59, 59, "TT30"},
                               {29, 29, "TT00"}, {45, 10, "FA20"}};
    for (const TFlagCase& c : flags) {
        const std::string code = TUsbIdCode::TimeCode({2004, 7, 3, 14, c.minute, c.second});
        EXPECT_EQ(code.substr(4), c.tail) << c.minute << ":" << c.second;
    }
}

}  // namespace
