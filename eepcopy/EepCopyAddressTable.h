#pragma once

#include <array>
#include <cstdint>

// The printer-specific EEPROM bytes carried from an old main board to a new one: identities,
// adjustment values and counters. The order is the order of reading, of writing and of the bytes
// in the backup file; it is not ascending (13 before 12, 212..217 between 57 and 62).
inline constexpr std::array<uint8_t, 60> EepCopyAddressTable = {
    13,  12,  14,  15,  16,  17,  43,  50,  51,  52,  53,  54,  55,  56,  57,
    212, 213, 214, 215, 216, 217, 62,  63,  66,  67,  68,  73,  74,  75,  76,
    77,  78,  79,  80,  86,  89,  92,  93,  94,  95,  96,  97,  98,  99,  100,
    101, 102, 103, 104, 105, 106, 107, 108, 109, 112, 113, 114, 115, 116, 117};

inline constexpr std::size_t BackupFileBytes = EepCopyAddressTable.size();
