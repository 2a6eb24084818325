#pragma once

#include <cstdint>

// Control messages of the virtual printer beyond those of platform/wire/TWireProtocol.h; they
// share its control range (0x40-0x7E) and its reply layout.
namespace ControlType {

// Payload 1 byte: 1 the printer waits for its initial ink charge (state 8), 0 it does not.
inline constexpr uint8_t SetBeforeCharge = 0x4B;
// No payload; the reply data is a text report of what the printer did with its data (lines
// "key: value", see docs/virtual-printer.md).
inline constexpr uint8_t ExecutionReport = 0x4C;

}  // namespace ControlType
