#pragma once

#include <cstdint>

// The signed 16-bit result of every printer operation, workflow step and module method.
// 1 is success; every other value names a failure that the main window's result handler reports.
// These are the program's own codes; the link's (port, device, connection, link, reply) stand
// beside the link in commands/ResultCode.h, which every caller includes.
using ResultCode = int16_t;

inline constexpr ResultCode ResultOk = 1;
// Not a success, but reported already: the handler ended with its own error message and has
// no code to add (a CR measurement whose samples lay too far apart).
inline constexpr ResultCode ResultNotDone = 0;

inline constexpr ResultCode ResultFileOpenError = 0x2001;
// The printer reports an error state (or is before its initial ink charge).
inline constexpr ResultCode ResultPrinterError = 0x4000;
// A print job or packet that the program built wrongly (a run count, a byte count or an argument
// out of its range). It is refused whole: nothing of it is sent or appended.
inline constexpr ResultCode ResultBadRequest = 0x6000;

// Input-checking modules; each keeps an ErrorKind with the detail (TErrorKindTable).
inline constexpr ResultCode ResultHeadIdInput = 0x5000;
inline constexpr ResultCode ResultBidInput = 0x7000;
inline constexpr ResultCode ResultUsbIdInput = -0x8000;
inline constexpr ResultCode ResultHeadAngularInput = -0x3000;
inline constexpr ResultCode ResultHeatProtectInput = -0x2000;
inline constexpr ResultCode ResultPwSensorInput = -4080;
inline constexpr ResultCode ResultEepromCopy = -4032;

inline constexpr ResultCode ResultNoLibraries = -0x5000;
inline constexpr ResultCode ResultNoMemory = -0x4000;
