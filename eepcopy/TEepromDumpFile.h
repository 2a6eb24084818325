#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TFillerGenerator;

using TEepromBytes = std::array<uint8_t, 256>;
using TDumpBytes = std::array<uint8_t, 1024>;

// The "Save all EEPROM data" file: 1024 bytes, four per EEPROM address. Before masking, group a
// holds a filler byte, the high nibble of EEPROM byte a (low four bits), its low nibble (high four
// bits) and character a mod 16 of the label. Every byte k is then raised by (k * MaskMultiplier +
// MaskAddend) mod 256. The format is written down in docs/eeprom-files.md; the dump reader in
// tools/ uses this class too.
class TEepromDumpFile {
public:
    static constexpr std::size_t Size = 1024;
    static constexpr std::string_view Label = "EEPROM data file";
    static constexpr uint8_t MaskMultiplier = 0x5D;
    static constexpr uint8_t MaskAddend = 0xA3;

    static uint8_t MaskAt(std::size_t offset);

    // The masked file image of an EEPROM.
    static TDumpBytes Build(const TEepromBytes& eeprom, TFillerGenerator& filler);

    // Unmasks a dump and takes the EEPROM back out of it. Refuses (false, why) a file of another
    // size, a label that does not spell "EEPROM data file", or nibble bytes with stray bits.
    static bool Read(std::span<const uint8_t> file, TEepromBytes& eeprom, std::string& why);

    // Removes the mask, nothing more.
    static TDumpBytes Unmask(const TDumpBytes& file);
};
