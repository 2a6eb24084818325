#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "commands/ResultCode.h"

// EEPROM reads and writes as every workflow makes them: one link call per byte, each with its
// own cleared flag, in the order given; the first failing call ends the operation with its code.
// Nothing is rolled back and nothing is read back; a byte is filled only when its read succeeded.
namespace Eeprom {

ResultCode ReadByte(uint8_t address, uint8_t& value);
ResultCode WriteByte(uint8_t address, uint8_t value);

ResultCode ReadSigned(uint8_t address, int8_t& value);
ResultCode WriteSigned(uint8_t address, int8_t value);

// A 16-bit value over two addresses, high byte first.
ResultCode ReadWord(uint8_t highAddress, uint8_t lowAddress, uint16_t& value);
ResultCode WriteWord(uint8_t highAddress, uint8_t lowAddress, uint16_t value);

// values[i] belongs to addresses[i]; the two must have the same size.
ResultCode ReadBytes(std::span<const uint8_t> addresses, std::span<uint8_t> values);
ResultCode WriteBytes(std::span<const uint8_t> addresses, std::span<const uint8_t> values);

// A run of consecutive addresses from first.
ResultCode ReadRun(uint8_t first, std::span<uint8_t> values);
ResultCode WriteRun(uint8_t first, std::span<const uint8_t> values);

}  // namespace Eeprom
