/*
 * Converts between the 256 bytes of an EEPROM and the masked 1024-byte dump. Build lays out the
 * plain groups and then masks the whole file; Read goes the other way, removing the mask before it
 * checks and joins the nibbles.
 */
#include "eepcopy/TEepromDumpFile.h"

#include <algorithm>

#include "eepcopy/TFillerGenerator.h"

uint8_t TEepromDumpFile::MaskAt(std::size_t offset) {
    // Offset 0 gives 0xA3, offset 1 gives 0x100 cut to 0x00, and offset 2 gives 0x15D cut to 0x5D.
    return static_cast<uint8_t>((offset * MaskMultiplier + MaskAddend) & 0xFF);
}

TDumpBytes TEepromDumpFile::Build(const TEepromBytes& eeprom, TFillerGenerator& filler) {
    TDumpBytes file{};
    for (std::size_t a = 0; a < eeprom.size(); ++a) {
        // 0xAB becomes 0x0AB0, stored as 0x0A and 0xB0.
        const uint16_t shifted = static_cast<uint16_t>(eeprom[a] << 4);
        file[4 * a] = filler.Next();
        file[4 * a + 1] = static_cast<uint8_t>(shifted >> 8);
        file[4 * a + 2] = static_cast<uint8_t>(shifted & 0xFF);
        file[4 * a + 3] = static_cast<uint8_t>(Label[a % Label.size()]);
    }
    for (std::size_t k = 0; k < file.size(); ++k) {
        // The sum wraps at 256, and the subtraction in Unmask wraps back, so no byte value is
        // lost.
        file[k] = static_cast<uint8_t>(file[k] + MaskAt(k));
    }
    return file;
}

TDumpBytes TEepromDumpFile::Unmask(const TDumpBytes& file) {
    TDumpBytes plain{};
    for (std::size_t k = 0; k < file.size(); ++k) {
        plain[k] = static_cast<uint8_t>(file[k] - MaskAt(k));
    }
    return plain;
}

bool TEepromDumpFile::Read(std::span<const uint8_t> file, TEepromBytes& eeprom, std::string& why) {
    if (file.size() != Size) {
        why = "an EEPROM dump has " + std::to_string(Size) + " bytes, this file has " +
              std::to_string(file.size());
        return false;
    }
    TDumpBytes masked{};
    std::copy(file.begin(), file.end(), masked.begin());
    const TDumpBytes plain = Unmask(masked);
    // Decoded into a local array, so a refused file leaves the caller's eeprom untouched.
    TEepromBytes bytes{};
    for (std::size_t a = 0; a < bytes.size(); ++a) {
        // The filler byte at 4 * a is not checked, as it may hold anything.
        if (plain[4 * a + 3] != static_cast<uint8_t>(Label[a % Label.size()])) {
            why = "the label bytes do not spell \"EEPROM data file\" (first mismatch at offset " +
                  std::to_string(4 * a + 3) + "): not an EEPROM dump, or a damaged one";
            return false;
        }
        const uint8_t high = plain[4 * a + 1];
        const uint8_t low = plain[4 * a + 2];
        if ((high & 0xF0) != 0 || (low & 0x0F) != 0) {
            why = "the bytes of EEPROM address " + std::to_string(a) + " (offsets " +
                  std::to_string(4 * a + 1) + " and " + std::to_string(4 * a + 2) + ") are damaged";
            return false;
        }
        // 0x0A and 0xB0 join to 0xAB again.
        bytes[a] = static_cast<uint8_t>((high << 4) | (low >> 4));
    }
    eeprom = bytes;
    return true;
}
