#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "commands/ResultCode.h"

// Builds the printer's factory command packets and sends each with one LinkSendData call.
// No reply is read: a command's result is the result of its send. One instance for the run.
//
// Packet: 1B 7C 00, length (bytes after offset 4, little-endian), the command code pair, the
// command byte C, ~C, C rotated right by one, then up to six argument bytes.
class TPFactory {
public:
    static constexpr std::size_t PacketCapacity = 16;

    TPFactory();

    ResultCode SetEepromByte(uint8_t address, uint8_t value);
    ResultCode SetLandMargin(int8_t value);
    // head 1 is black, anything else colour; mode 16..19 (VSD1, VSD2, VSD3, ECO); flag non-zero
    // for the normal platen gap ("Typ"), zero for the narrow one ("PG-").
    ResultCode SetBidValue(uint8_t head, uint8_t mode, int16_t value, uint8_t flag);
    ResultCode SetHeadAngular(int8_t value);
    // 2 head cleaning, 7 ink charge.
    ResultCode RunMaintenanceSequence(uint8_t sequence);
    ResultCode CommandC5(uint8_t unit, uint8_t mode, uint16_t w);
    ResultCode CommandC4(uint8_t unit, uint8_t mode, uint16_t w);
    ResultCode MoveCarriageHome();
    ResultCode FinishAdjustmentWrite();
    ResultCode CommandF1(uint8_t a, uint16_t w1, uint16_t w2, uint8_t b);
    ResultCode CommandF2(uint8_t s1, uint8_t s2);
    ResultCode CommandCD(uint8_t parameter, uint16_t w);
    ResultCode CommandCA(uint8_t value);
    ResultCode Command4C(uint8_t address, uint8_t value);
    ResultCode Command40(uint8_t address, uint8_t value);
    // 4 PG++, 3 PG+, 2 PG Typical, 1 PG-.
    ResultCode SetPlatenGap(uint8_t position);

    // The transportation liquid exchange drives; each stops at the first failing packet.
    ResultCode ExchangeDrive(uint8_t unit, uint32_t amount, uint8_t value);
    ResultCode ExchangeFollowUp(uint16_t w1, uint16_t w2);
    ResultCode RunExchangeStep(int step, uint8_t unit, uint32_t amount, uint8_t value, uint16_t w1,
                               uint16_t w2);

    // The last packet built, as far as it was written.
    const std::array<uint8_t, PacketCapacity>& Packet() const { return packet_; }

    // Byte 10 of SetBidValue (the dot kind's selector); 0xFF for a mode no dot kind has.
    static uint8_t BidModeCode(uint8_t mode, uint8_t flag);

private:
    ResultCode Send(uint8_t command, std::initializer_list<uint8_t> arguments);

    std::array<uint8_t, PacketCapacity> packet_{};
};
