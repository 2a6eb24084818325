/*
 * Checks the layout of the 1024-byte EEPROM dump file, in which each of the 256 addresses takes
 * four bytes: a filler byte, the high nibble, the low nibble and one letter of a label. Build lays
 * the bytes out and masks each by its position, Unmask takes the mask off so the tests can look at
 * the plain layout, and Read checks a file and recovers the image. The filler generator is seeded,
 * so every run sees the same bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "eepcopy/TEepromDumpFile.h"
#include "eepcopy/TFillerGenerator.h"

namespace {

TEST(EepromDumpFile, AllZeroEepromStillCarriesTheLabelSixteenTimes) {
    TFillerGenerator filler(7);
    const TDumpBytes plain = TEepromDumpFile::Unmask(TEepromDumpFile::Build({}, filler));
    const std::string label = "EEPROM data file";
    // The label has 16 letters, so letter a % 16 repeats it 16 times over 256 addresses.
    for (std::size_t a = 0; a < 256; ++a) {
        EXPECT_EQ(plain[4 * a + 1], 0);
        EXPECT_EQ(plain[4 * a + 2], 0);
        EXPECT_EQ(plain[4 * a + 3], static_cast<uint8_t>(label[a % 16])) << a;
    }
    const std::string first(plain.begin(), plain.end());
    std::string spelled;
    for (std::size_t k = 3; k < 64; k += 4) {
        spelled += first[k];
    }
    EXPECT_EQ(spelled, label);
}

TEST(EepromDumpFile, NibblesOfEachByteGoToOffsetsOneAndTwo) {
    TEepromBytes eeprom{};
    eeprom[0] = 0xA7;
    eeprom[255] = 0xFF;
    eeprom[100] = 0x01;
    TFillerGenerator filler(1);
    const TDumpBytes plain = TEepromDumpFile::Unmask(TEepromDumpFile::Build(eeprom, filler));
    // The high nibble sits in the low half of its byte and the low nibble in the high half: 0xA7
    // becomes 0x0A and 0x70. Address a starts at byte 4 * a, so address 255 has its nibbles at
    // 1021 and 1022, and address 100 at 401 and 402.
    EXPECT_EQ(plain[1], 0x0A);
    EXPECT_EQ(plain[2], 0x70);
    EXPECT_EQ(plain[1021], 0x0F);
    EXPECT_EQ(plain[1022], 0xF0);
    EXPECT_EQ(plain[401], 0x00);
    EXPECT_EQ(plain[402], 0x10);
}

TEST(EepromDumpFile, EveryByteCarriesItsPositionMask) {
    TFillerGenerator filler(3);
    TEepromBytes eeprom{};
    const TDumpBytes file = TEepromDumpFile::Build(eeprom, filler);
    // The mask is cut to eight bits: k = 1 gives 0x100, so 0x00, and k = 5 gives 0x274, so 0x74.
    for (std::size_t k = 1; k < 1024; k += 4) {
        // Offset 1 of an all-zero EEPROM is 0 before masking, so the file shows the mask itself.
        EXPECT_EQ(file[k], static_cast<uint8_t>(k * 0x5D + 0xA3)) << k;
    }
}

TEST(EepromDumpFile, ReadRecoversEveryImageAndTwoSavesDifferOnlyInFiller) {
    TEepromBytes eeprom{};
    for (std::size_t a = 0; a < 256; ++a) {
        eeprom[a] = static_cast<uint8_t>(255 - a);
    }
    TFillerGenerator first(11);
    TFillerGenerator second(12);
    const TDumpBytes one = TEepromDumpFile::Build(eeprom, first);
    const TDumpBytes two = TEepromDumpFile::Build(eeprom, second);
    int fillerDifferences = 0;
    for (std::size_t k = 0; k < 1024; ++k) {
        if (k % 4 == 0) {
            fillerDifferences += one[k] != two[k];
        } else {
            EXPECT_EQ(one[k], two[k]) << k;
        }
    }
    // Two fillers can agree at a position by chance, so not all 256 are required to differ.
    EXPECT_GT(fillerDifferences, 200);
    TEepromBytes back{};
    std::string why;
    ASSERT_TRUE(TEepromDumpFile::Read(one, back, why)) << why;
    EXPECT_EQ(back, eeprom);
}

TEST(EepromDumpFile, ReadRefusesWhatIsNoDump) {
    TFillerGenerator filler(5);
    const TDumpBytes good = TEepromDumpFile::Build({}, filler);
    TEepromBytes out{};
    // A value no dump here contains, so the last check can tell that the refused reads left the
    // first byte of out alone.
    out.fill(0x55);
    std::string why;

    EXPECT_FALSE(TEepromDumpFile::Read(std::span(good).first(1023), out, why));
    EXPECT_NE(why.find("1024"), std::string::npos);

    TDumpBytes label = good;
    // Byte 71 is the label letter of address 17, in the second copy of the label, so checking the
    // first copy alone would miss it.
    label[4 * 17 + 3] ^= 0x01;
    EXPECT_FALSE(TEepromDumpFile::Read(label, out, why));
    EXPECT_NE(why.find("EEPROM data file"), std::string::npos);

    TDumpBytes nibble = good;
    nibble[4 * 9 + 2] = static_cast<uint8_t>(nibble[4 * 9 + 2] + 1);  // a stray low bit
    EXPECT_FALSE(TEepromDumpFile::Read(nibble, out, why));
    EXPECT_NE(why.find("address 9"), std::string::npos);

    // An unmasked file is no dump either.
    EXPECT_FALSE(TEepromDumpFile::Read(TEepromDumpFile::Unmask(good), out, why));
    EXPECT_EQ(out[0], 0x55);
}

}  // namespace
