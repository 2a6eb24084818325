#pragma once

#include <cstdint>

// The two bytes every factory and EEPROM command packet carries; the same for both models.
// Handed to LinkSetCommandCode at connection and stored in bytes 5 and 6 of every packet.
inline constexpr uint8_t CommandCodeFirst = 0x7C;
inline constexpr uint8_t CommandCodeSecond = 0x9A;
