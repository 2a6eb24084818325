// The head ID and USB ID codings, without a printer.

#include <gtest/gtest.h>

#include <string>

#include "workflows/eeprom/THeadIdCode.h"
#include "workflows/eeprom/TUsbIdCode.h"
#include "vprinter/TFactoryImage.h"

namespace {

// Exercises two text codings as pure functions, with no printer link. Check turns a 15-character
// head ID into eleven stored bytes or returns the number of the first mistake; IsValidStored
// judges such bytes, and Rebuild makes the text again with its check character. The USB ID tests
// cover the serial's form and the eight-character time code appended to it. Factory EEPROM images
// then tie the head ID coding to the addresses where a printer holds it.
TEST(HeadIdCode, WorkedExamplesAreAcceptedAndRebuildExactly) {
    for (const std::string id : {"000000AAAAAAUA3", "12345678ABCDUK4"}) {
        THeadIdCode::TStored stored{};
        ASSERT_EQ(THeadIdCode::Check(id, stored), 0) << id;
        EXPECT_TRUE(THeadIdCode::IsValidStored(stored));
        EXPECT_EQ(THeadIdCode::Rebuild(stored), id);
    }
}

// Every symbol of both alphabets, in every position, survives the trip to the stored bytes and
// back (a slip in the printer's character order would swap two of them); exactly one check
// character is accepted for each text.
TEST(HeadIdCode, EverySymbolInEveryPositionRoundTrips) {
    // Tries each possible check character on the same 14 characters. The eleven stored bytes hold
    // three pairs and characters 7 to 14 but no check character, so Rebuild has to work it out
    // again, and comparing the full text tests that too.
    auto roundTrip = [](const std::string& first14) {
        int accepted = 0;
        for (char check : THeadIdCode::CheckAlphabet) {
            THeadIdCode::TStored stored{};
            if (THeadIdCode::Check(first14 + check, stored) == 0) {
                ++accepted;
                EXPECT_EQ(THeadIdCode::Rebuild(stored), first14 + check);
            }
        }
        EXPECT_EQ(accepted, 1) << first14;
    };
    // Zero-based positions 6 to 11 are characters 7 to 12, which share one alphabet. The fixed
    // text around them ends its pairs with 83, the highest pair value accepted.
    for (std::size_t position = 6; position < 12; ++position) {
        for (char symbol : THeadIdCode::DigitAlphabet) {
            std::string text = "7F0A83ABCDEFUH";
            text[position] = symbol;
            roundTrip(text);
        }
    }
    // Character 14 has an alphabet of its own, so it is appended to 13 fixed characters instead of
    // joining the loop above.
    for (char symbol : THeadIdCode::Digit14Alphabet) {
        roundTrip(std::string("7F0A83ABCDEFU") + symbol);
    }
}

TEST(HeadIdCode, StoredBytesFollowThePrintersOrder) {
    // 12345678ABCDUK4: pairs 0x12 0x34 0x56; 7..12 = 7 8 A B C D; 13 U; 14 K.
    THeadIdCode::TStored stored{};
    // Literal bytes catch what a round trip cannot: an ordering mistake made alike in Check and
    // Rebuild. Note that K, character 14, is stored as 9 ahead of characters 7 to 12, and that A B
    // C D do not give four ascending codes.
    ASSERT_EQ(THeadIdCode::Check("12345678ABCDUK4", stored), 0);
    const THeadIdCode::TStored expected = {0x12, 0x34, 0x56, 9,    0x3F, 0x40,
                                           0x21, 0x23, 0x20, 0x22, 0x32};
    EXPECT_EQ(stored, expected);
    // The check code is computed from the stored bytes and is not one of them; 29 belongs to the
    // text ending in 4.
    EXPECT_EQ(THeadIdCode::CheckCode(stored), 29);
}

TEST(HeadIdCode, EveryMistakeHasItsKindInCheckOrder) {
    struct TCase {
        const char* text;
        int16_t kind;
    };
    // Kinds follow the text from left to right: 16 for length, 17, 19 and 21 for the three pairs,
    // 23 to 28 for characters 7 to 12, 29 and 30 for characters 13 and 14, 41 for the check
    // character. A pair must be hexadecimal and at most 83, so both 84 and 0G are refused.
    const TCase cases[] = {
        {"000000AAAAAAUA", 16},
        {"000000AAAAAAUA33", 16},
        {"", 16},
        {"840000AAAAAAUA3", 17},
        {"0G0000AAAAAAUA3", 17},
        {"a00000AAAAAAUA3", 17},
        {"008400AAAAAAUA3", 19},
        {"000084AAAAAAUA3", 21},
        {"00000 AAAAAAUA3", 21},
        {"000000IAAAAAUA3", 23},
        {"000000AOAAAAUA3", 24},
        {"000000AAIAAAUA3", 25},
        {"000000AAAOAAUA3", 26},
        {"000000AAAAIAUA3", 27},
        {"000000AAAAAOUA3", 28},
        {"000000AAAAAAVA3", 29},
        {"000000AAAAAAUX3", 30},
        {"000000AAAAAAUI3", 30},
        {"000000AAAAAAUA4", 41},
        {"000000AAAAAAUA$", 41},
        {"000000AAAAAAUAI", 41},
        // The first mistake wins: bad pair and bad check together report the pair.
        {"840000IAAAAAUA4", 17},
    };
    for (const TCase& c : cases) {
        THeadIdCode::TStored stored{};
        // No accepted pair can be 0xEE, so finding it in the first byte afterwards shows that the
        // refused text put no pair there.
        stored.fill(0xEE);
        EXPECT_EQ(THeadIdCode::Check(c.text, stored), c.kind) << c.text;
        EXPECT_EQ(stored[0], 0xEE) << "refused entry produced bytes: " << c.text;
    }
}

TEST(HeadIdCode, StoredValidityRule) {
    THeadIdCode::TStored good{};
    ASSERT_EQ(THeadIdCode::Check("000000AAAAAAUA3", good), 0);
    struct TCase {
        std::size_t index;
        uint8_t value;
        bool valid;
    };
    // Each case changes one byte of a valid set, so the verdict depends on that byte alone. The
    // limits are probed on both sides where possible: 0x83 against 0x84 for a pair, 20 against 21
    // for character 14, 0x47 against 0x48 for character 7.
    const TCase cases[] = {
        {0, 0x83, true},   {0, 0x84, false}, {2, 0xFF, false}, {3, 20, true},    {3, 21, false},
        {10, 0x33, false}, {4, 0x47, true},  {4, 0x48, false}, {9, 0x1F, false},
    };
    for (const TCase& c : cases) {
        THeadIdCode::TStored stored = good;
        stored[c.index] = c.value;
        EXPECT_EQ(THeadIdCode::IsValidStored(stored), c.valid) << c.index << " " << int(c.value);
    }
}

TEST(HeadIdCode, FactoryImagesHoldValidHeadIds) {
    for (TPrinterModel model : {TPrinterModel::T500, TPrinterModel::T510}) {
        const TEepromImage image = TFactoryImage::Eeprom(model);
        THeadIdCode::TStored stored{};
        // Addresses gives the EEPROM address of each stored byte, in the same order as the array.
        for (std::size_t i = 0; i < stored.size(); ++i) {
            stored[i] = image[THeadIdCode::Addresses[i]];
        }
        ASSERT_TRUE(THeadIdCode::IsValidStored(stored));
        const std::string text = THeadIdCode::Rebuild(stored);
        THeadIdCode::TStored again{};
        EXPECT_EQ(THeadIdCode::Check(text, again), 0) << text;
        EXPECT_EQ(again, stored);
    }
}

TEST(UsbIdCode, SerialChecks) {
    EXPECT_EQ(TUsbIdCode::CheckSerial("ABC1234567"), 0);
    EXPECT_EQ(TUsbIdCode::CheckSerial("ABC123456"), TUsbIdCode::KindLength);
    EXPECT_EQ(TUsbIdCode::CheckSerial("ABC12345678"), TUsbIdCode::KindLength);
    EXPECT_EQ(TUsbIdCode::CheckSerial("ABC-234567"), TUsbIdCode::KindCharacter);
    EXPECT_EQ(TUsbIdCode::CheckSerial("abc1234567"), TUsbIdCode::KindCharacter);
    EXPECT_EQ(TUsbIdCode::CheckSerial("ABC 234567"), TUsbIdCode::KindCharacter);
}

TEST(UsbIdCode, TimeCodes) {
    struct TCase {
        TLocalTime time;
        const char* code;
    };
    // Year, month, day and hour take one symbol each, with A for 10 up to V for 31. Minute and
    // second are reduced by 30 when they reach it, and the seventh symbol records that: 1 for the
    // second, 2 for the minute, 3 for both. So 14:45:10 gives E, F (45 - 30 = 15), A, 2 and a
    // closing 0.
    const TCase cases[] = {
        {{2004, 7, 3, 14, 45, 10}, "473EFA20"},  // the worked example
        {{1999, 1, 1, 0, 0, 0}, "91100000"},      {{2008, 9, 9, 9, 29, 29}, "8999TT00"},
        {{2009, 10, 10, 10, 30, 30}, "AAAA0030"}, {{2034, 12, 31, 23, 59, 59}, "ZCVNTT30"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TUsbIdCode::TimeCode(c.time), c.code);
    }
    // minute 15 second 45 -> flags 1; minute 45 second 15 -> 2.
    EXPECT_EQ(TUsbIdCode::TimeCode({2020, 2, 29, 12, 15, 45}).substr(4), "FF10");
    EXPECT_EQ(TUsbIdCode::TimeCode({2020, 2, 29, 12, 45, 15}).substr(4), "FF20");
}

TEST(UsbIdCode, YearsOutsideTheTableStayDigitsAndLetters) {
    // The codes repeat every 36 years, counted from 1999: 9, then 0 to 8 for 2000 to 2008, then A
    // to Z for 2009 to 2034. 2035 is 1999 + 36 and gives 9 again; 1998 is 2034 - 36 and gives Z.
    EXPECT_EQ(TUsbIdCode::YearCode(1999), '9');
    EXPECT_EQ(TUsbIdCode::YearCode(2000), '0');
    EXPECT_EQ(TUsbIdCode::YearCode(2008), '8');
    EXPECT_EQ(TUsbIdCode::YearCode(2009), 'A');
    EXPECT_EQ(TUsbIdCode::YearCode(2034), 'Z');
    EXPECT_EQ(TUsbIdCode::YearCode(2035), '9');
    EXPECT_EQ(TUsbIdCode::YearCode(2036), '0');
    EXPECT_EQ(TUsbIdCode::YearCode(1998), 'Z');
    // Starting well before 1999 matters because a plain C++ remainder of a negative difference is
    // negative and would index outside the symbols.
    for (int year = 1900; year <= 2200; ++year) {
        EXPECT_TRUE(TUsbIdCode::IsIdCharacter(TUsbIdCode::YearCode(year))) << year;
    }
}

}  // namespace
