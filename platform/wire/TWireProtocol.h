#pragma once

#include <cstddef>
#include <cstdint>

#include "catalogue/TranslatableText.h"

// The link protocol between the host libraries and a printer. Layout and meaning of every
// message: docs/link-protocol.md.

inline constexpr uint8_t WireMagic0 = 0x53;  // 'S'
inline constexpr uint8_t WireMagic1 = 0x56;  // 'V'
// Layout version of the frame itself; the printer refuses any other.
inline constexpr uint8_t WireFrameVersion = 1;
// Versions of the message set, agreed in the negotiate exchange.
inline constexpr uint8_t WireProtocolMin = 1;
inline constexpr uint8_t WireProtocolMax = 1;
inline constexpr size_t WireHeaderSize = 8;
inline constexpr size_t WireCrcSize = 2;
// Hard limit of a payload; a header that announces more is refused before anything is read.
inline constexpr size_t WireMaxPayload = 1100;
inline constexpr size_t WireMaxData = 1000;
inline constexpr size_t WireStatusSize = 36;

// Byte 0 of the status reply in words, for the tools that print a printer's answers (the
// printer panel shows them translated).
inline const char* WirePrinterStateName(uint8_t state) {
    switch (state) {
        case 0:
            return SVC_TRANSLATE_NOOP("TPrinterPanel", "error");
        case 2:
            return SVC_TRANSLATE_NOOP("TPrinterPanel", "busy");
        case 3:
            return SVC_TRANSLATE_NOOP("TPrinterPanel", "printing");
        case 4:
            return SVC_TRANSLATE_NOOP("TPrinterPanel", "ready");
        case 7:
            return SVC_TRANSLATE_NOOP("TPrinterPanel", "cleaning");
        case 8:
            return SVC_TRANSLATE_NOOP("TPrinterPanel", "before initial ink charge");
        default:
            return SVC_TRANSLATE_NOOP("TPrinterPanel", "other");
    }
}
// Byte 1 of the status reply in state 0: the error codes the host knows, in words.
inline constexpr uint8_t WireKnownPrinterErrors[] = {0, 1, 2, 4, 5, 6, 16, 18, 41};
inline const char* WirePrinterErrorName(uint8_t code) {
    switch (code) {
        case 0:
            return SVC_TRANSLATE_NOOP("TPrinterPanel", "fatal error");
        case 1:
            return SVC_TRANSLATE_NOOP("TPrinterPanel", "communication error");
        case 2:
            return SVC_TRANSLATE_NOOP("TPrinterPanel", "CD/DVD guide open");
        case 4:
            return SVC_TRANSLATE_NOOP("TPrinterPanel", "paper jam");
        case 5:
            return SVC_TRANSLATE_NOOP("TPrinterPanel", "ink out");
        case 6:
            return SVC_TRANSLATE_NOOP("TPrinterPanel", "paper out");
        case 16:
            return SVC_TRANSLATE_NOOP("TPrinterPanel", "maintenance (waste ink pad full)");
        case 18:
            return SVC_TRANSLATE_NOOP("TPrinterPanel", "double feed");
        case 41:
            return SVC_TRANSLATE_NOOP("TPrinterPanel", "CD/DVD tray not set");
        default:
            return SVC_TRANSLATE_NOOP("TPrinterPanel", "unknown");
    }
}
inline constexpr size_t WireEepromSize = 256;
// A response is the request type with this bit set.
inline constexpr uint8_t WireResponseBit = 0x80;

enum class TMsgType : uint8_t {
    // Link operations
    DeviceId = 0x01,
    Negotiate = 0x02,
    Terminate = 0x03,
    Data = 0x04,
    EepromRead = 0x05,
    EepromWrite = 0x06,
    Status = 0x07,
    Reset = 0x08,
    // Control of a virtual printer: its switches and buttons, and fault injection
    SetPower = 0x40,
    SetPaper = 0x41,
    RaiseError = 0x42,
    ClearError = 0x43,
    SetInk = 0x44,
    FailNext = 0x45,
    EepromDump = 0x46,
    EepromPoke = 0x47,
    FactoryReset = 0x48,
    GetInfo = 0x49,
    SetModelName = 0x4A,
    SetBeforeCharge = 0x4B,
    ExecutionReport = 0x4C,
    Mechanism = 0x4D,
    Speed = 0x4E,
    PrinterLog = 0x4F,
    // The service sequences' motion: CR loads, CR sample faults, cartridges in or out
    MotionControl = 0x60,
    // The print head's nozzles that print badly
    Nozzles = 0x61,
    // A sheet it printed, through the virtual scanner beside it, into a file the client opened
    // and passed with the request
    ScanSheet = 0x62,
    // Sent by the printer instead of a response when it cannot take a frame
    Refused = 0x7F,
};

// The reply data of a scan request: one of these, then what was done or why not, in words.
inline constexpr uint8_t WireScanDone = 0;
inline constexpr uint8_t WireScanFailed = 1;

inline constexpr bool IsControlType(uint8_t type) {
    return type >= 0x40 && type < 0x7F;
}
inline constexpr bool IsLinkType(uint8_t type) {
    return type >= 0x01 && type <= 0x08;
}

enum class TRefuseReason : uint8_t {
    BadFrame = 1,  // wrong magic or frame version
    BadCrc = 2,
    TooLong = 3,
    UnknownType = 4,
    BadPayload = 5,  // the message's payload has the wrong size or values
    PortBusy = 6,    // another host holds the link
};

// Link error codes (GetLinkErrorCode), with result 0x2000.
inline constexpr uint8_t LinkErrNone = 0x00;
inline constexpr uint8_t LinkErrNotNegotiated = 0x31;
inline constexpr uint8_t LinkErrBadArgument = 0x32;
inline constexpr uint8_t LinkErrNotNow = 0x33;
inline constexpr uint8_t LinkErrCommandCode = 0x34;
inline constexpr uint8_t LinkErrVersion = 0x35;
inline constexpr uint8_t LinkErrRefused = 0x36;
inline constexpr uint8_t LinkErrPortBusy = 0x37;

// Result codes of the C ABI.
inline constexpr uint16_t WireResultOk = 1;
inline constexpr uint16_t WireResultPortError = 0x1000;
inline constexpr uint16_t WireResultOtherPrinter = 0x1001;
inline constexpr uint16_t WireResultTimeout = 0x1100;
inline constexpr uint16_t WireResultLinkError = 0x2000;
inline constexpr uint16_t WireResultBadReply = 0x3000;

// I/O error details (PortGetIoErrorCode).
inline constexpr int16_t IoErrNone = 0;
inline constexpr int16_t IoErrNoSuchPort = -1;
inline constexpr int16_t IoErrNoListener = -2;
inline constexpr int16_t IoErrStartFailed = -3;
inline constexpr int16_t IoErrPeerClosed = -105;
inline constexpr int16_t IoErrWriteFailed = -104;
inline constexpr int16_t IoErrReadFailed = -103;
inline constexpr int16_t IoErrNotOpen = -82;
inline constexpr int16_t IoErrTimeout = -81;
