#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "vprinter/interp/TFactoryCommand.h"
#include "vprinter/interp/TPrinterLayout.h"

struct TFactoryDecodeResult {
    bool accepted = false;
    TFactoryCommand command;
    std::string reason;  // why it was refused
};

// Checks one complete factory packet: ESC '|' 0x00, length field, command code pair, command
// byte with its two check bytes, and the arguments.
class TFactoryPacketDecoder {
public:
    // Bytes up to the second check byte: enough to tell how long the packet really is.
    static constexpr size_t HeadBytes = 10;
    static constexpr size_t MaxPacketBytes = 16;

    // Total length of a packet with this command byte; 0 for a command the printer lacks.
    static size_t PacketLength(uint8_t code);
    static bool CheckBytesMatch(uint8_t code, uint8_t inverted, uint8_t rotated);
    // How many bytes the packet starting with these HeadBytes bytes spans: the command's own
    // length when the command byte is confirmed by its check bytes (a damaged length field
    // then costs only this packet), else the length field when it is plausible, else 0.
    static size_t Extent(std::span<const uint8_t> head);
    // codePair: what the printer expects in bytes 5 and 6.
    static TFactoryDecodeResult Decode(std::span<const uint8_t> packet, uint64_t streamOffset,
                                       std::array<uint8_t, 2> codePair = {
                                           PrinterLayout::CommandCodeFirst,
                                           PrinterLayout::CommandCodeSecond});

    // EEPROM address of a Bi-D value by the dot-kind selector and colour byte of
    // SetBidValue; -1 when there is none.
    static int BidAddress(uint8_t selector, uint8_t colour);
};
