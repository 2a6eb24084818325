#pragma once

#include <array>
#include <cstdint>

#include "commands/ResultCode.h"

// Printer states of reply byte 0.
inline constexpr uint8_t PrinterStateError = 0;
inline constexpr uint8_t PrinterStateBusy = 2;
inline constexpr uint8_t PrinterStatePrinting = 3;
inline constexpr uint8_t PrinterStateReady = 4;
inline constexpr uint8_t PrinterStateCleaning = 7;
inline constexpr uint8_t PrinterStateBeforeInkCharge = 8;

// Error code of reply byte 1 that stands for a paper problem.
inline constexpr uint8_t PrinterErrorPaperOut = 6;

inline constexpr std::size_t StatusReplyBytes = 36;
inline constexpr std::size_t InkColours = 6;

// Ink levels in display order.
enum TInkColour { InkBlack, InkCyan, InkMagenta, InkYellow, InkLightCyan, InkLightMagenta };

// What the ink accessor hands out: the valid flag, the spare byte and the six levels in display
// order.
struct TStatusInk {
    uint8_t valid = 0;
    uint8_t spare = 0;
    std::array<int16_t, InkColours> levels{};
};

// The last status reply of the printer and the ink levels decoded from it. One record for the
// whole run; every query overwrites it, and a colour keeps its last valid level.
struct StatusReply {
    std::array<uint8_t, StatusReplyBytes> bytes{};
    uint8_t inkValid = 0;
    uint8_t spare = 0;
    std::array<int16_t, InkColours> inkLevels{};

    uint8_t State() const { return bytes[0]; }
    uint8_t ErrorCode() const { return bytes[1]; }
    TStatusInk InkLevels() const { return {inkValid, spare, inkLevels}; }

    // Takes the ink values of the reply bytes; a value that is one of the printer's "no level"
    // markers leaves that colour as it was and clears the valid flag.
    void DecodeInk();

    static bool IsInvalidInkValue(int16_t value);
};

// One LinkInquireStatus call; on success the reply is stored and its ink values decoded.
// On failure the record is left as it was and the link's code returned.
ResultCode QueryStatus(StatusReply& reply);

// A LinkInquireStatus call that stores the reply bytes on success without decoding the ink.
ResultCode InquireStatusBytes(StatusReply& reply);
