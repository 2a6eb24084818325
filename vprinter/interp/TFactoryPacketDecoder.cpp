/*
 * Checks factory packets against one table of commands and turns sound ones into a
 * TFactoryCommand. A caller gathers ten bytes, asks Extent how long the packet is, collects the
 * rest and hands the whole to Decode. Decode tests the frame, check bytes, command, length, code
 * pair and arguments in that order and stops at the first failure with a reason. Extent and Decode
 * take the length from the same table, and no state is kept between calls.
 */
#include "vprinter/interp/TFactoryPacketDecoder.h"

#include "vprinter/interp/FormatText.h"

namespace {

struct TCommandInfo {
    uint8_t code;
    TFactoryCommandKind kind;
    // Whole packet including the 10 head bytes, so the arguments are length - 10. It must stay
    // within 10 to 16, since TFactoryCommand holds six argument bytes.
    uint8_t length;
};

// Codes must be unique, because Find returns the first match. A new row also needs a case in
// CheckArguments if its arguments are restricted.
constexpr TCommandInfo Commands[] = {
    {0x42, TFactoryCommandKind::SetEepromByte, 12},
    {0x06, TFactoryCommandKind::SetLandMargin, 11},
    {0x00, TFactoryCommandKind::SetBidValue, 14},
    {0x05, TFactoryCommandKind::SetHeadAngular, 11},
    {0x84, TFactoryCommandKind::RunMaintenanceSequence, 11},
    {0xC5, TFactoryCommandKind::CommandC5, 14},
    {0xC4, TFactoryCommandKind::CommandC4, 14},
    {0x81, TFactoryCommandKind::MoveCarriageHome, 10},
    {0x50, TFactoryCommandKind::FinishAdjustmentWrite, 10},
    {0xF1, TFactoryCommandKind::CommandF1, 16},
    {0xF2, TFactoryCommandKind::CommandF2, 12},
    {0xCD, TFactoryCommandKind::CommandCD, 14},
    {0xCA, TFactoryCommandKind::CommandCA, 11},
    {0x4C, TFactoryCommandKind::Command4C, 12},
    {0x40, TFactoryCommandKind::Command40, 12},
    {0xD5, TFactoryCommandKind::SetPlatenGap, 11},
};

const TCommandInfo* Find(uint8_t code) {
    for (const TCommandInfo& info : Commands) {
        if (info.code == code) {
            return &info;
        }
    }
    return nullptr;
}

// Reason for refusing the arguments of an otherwise sound packet, or empty.
std::string CheckArguments(const TFactoryCommand& command) {
    const auto& a = command.args;
    switch (command.kind) {
        case TFactoryCommandKind::SetBidValue: {
            // Tested before BidAddress, which answers -1 for a bad colour too; after this a -1 can
            // only mean the selector.
            if (a[1] != 1 && a[1] != 2) {
                return FormatText(
                    "SetBidValue: colour byte 0x%02X is neither 1 (black) nor 2 (colour)", a[1]);
            }
            if (TFactoryPacketDecoder::BidAddress(a[0], a[1]) < 0) {
                return FormatText("SetBidValue: no Bi-D value has the dot-kind selector 0x%02X",
                                  a[0]);
            }
            // The value is 16 bits, low byte first, and its high byte must be the sign extension
            // of the low one. FB FF is -5 and passes; C8 00 is 200 and is refused, as C8 alone
            // would read as -56.
            const uint8_t sign = (a[2] & 0x80) ? 0xFF : 0x00;
            if (a[3] != sign) {
                return FormatText("SetBidValue: value 0x%02X%02X does not fit a signed byte", a[3],
                                  a[2]);
            }
            return {};
        }
        case TFactoryCommandKind::RunMaintenanceSequence:
            if (a[0] != 2 && a[0] != 7) {
                return FormatText(
                    "RunMaintenanceSequence: there is no sequence %u (2 cleaning, 7 ink "
                    "charge)",
                    a[0]);
            }
            return {};
        case TFactoryCommandKind::SetPlatenGap:
            if (a[0] < 1 || a[0] > 4) {
                return FormatText("SetPlatenGap: there is no position %u (1 to 4)", a[0]);
            }
            return {};
        case TFactoryCommandKind::CommandF2:
            if (a[0] > 1 || a[1] > 1) {
                return FormatText("CommandF2: switches %u, %u are not 0 or 1", a[0], a[1]);
            }
            return {};
        case TFactoryCommandKind::CommandCD:
            if (a[1] != 0) {
                return FormatText("CommandCD: byte 11 is 0x%02X, not 0x00", a[1]);
            }
            return {};
        case TFactoryCommandKind::Command40:
            if (a[1] != 2) {
                return FormatText(
                    "Command40: there is no print format %u (2: sign and three digits)", a[1]);
            }
            return {};
        // The other kinds take any argument values; only their length is checked.
        default:
            return {};
    }
}

}  // namespace

size_t TFactoryPacketDecoder::PacketLength(uint8_t code) {
    const TCommandInfo* info = Find(code);
    return info ? info->length : 0;
}

bool TFactoryPacketDecoder::CheckBytesMatch(uint8_t code, uint8_t inverted, uint8_t rotated) {
    // The code rotated right by one bit, the cast dropping what the left shift pushes above bit 7.
    // Command byte 0x05 needs FA and 82 after it.
    const uint8_t expectedRotated = static_cast<uint8_t>((code >> 1) | (code << 7));
    return inverted == static_cast<uint8_t>(~code) && rotated == expectedRotated;
}

size_t TFactoryPacketDecoder::Extent(std::span<const uint8_t> head) {
    if (head.size() < HeadBytes) {
        return 0;
    }
    // The length field counts the bytes after itself, and five come before: an 11-byte packet
    // carries 6.
    const size_t byLength = 5 + static_cast<size_t>(head[3] | (head[4] << 8));
    // Here the length field is ignored even when it disagrees. Decode will refuse such a packet,
    // but the caller consumes exactly its bytes and finds the next command in place.
    if (CheckBytesMatch(head[7], head[8], head[9]) && PacketLength(head[7]) != 0) {
        return PacketLength(head[7]);
    }
    // Without a confirmed, known command byte only field values 5 to 11 are believed, which give
    // 10 to 16 bytes.
    if (byLength >= HeadBytes && byLength <= MaxPacketBytes) {
        return byLength;
    }
    return 0;
}

TFactoryDecodeResult TFactoryPacketDecoder::Decode(std::span<const uint8_t> packet,
                                                   uint64_t streamOffset,
                                                   std::array<uint8_t, 2> codePair) {
    TFactoryDecodeResult result;
    // Must come first: the checks below read bytes 0 to 9 without looking at the size again.
    if (packet.size() < HeadBytes || packet.size() > MaxPacketBytes) {
        result.reason = FormatText("factory packet of %zu bytes (10 to 16)", packet.size());
        return result;
    }
    if (packet[0] != 0x1B || packet[1] != 0x7C || packet[2] != 0x00) {
        result.reason = FormatText("factory packet starts %02X %02X %02X, not 1B 7C 00", packet[0],
                                   packet[1], packet[2]);
        return result;
    }
    const uint8_t code = packet[7];
    // Checked before the table lookup, so a damaged command byte is reported as damaged and not as
    // an unknown command.
    if (!CheckBytesMatch(code, packet[8], packet[9])) {
        result.reason = FormatText(
            "factory packet: check bytes %02X %02X do not belong to command "
            "byte 0x%02X",
            packet[8], packet[9], code);
        return result;
    }
    const TCommandInfo* info = Find(code);
    if (!info) {
        result.reason = FormatText("factory packet: unknown command 0x%02X", code);
        return result;
    }
    const unsigned lengthField = packet[3] | (packet[4] << 8);
    // Both are compared because Extent may have sized the packet from the table while the length
    // field says something else.
    if (lengthField + 5 != info->length || packet.size() != info->length) {
        result.reason = FormatText("factory packet: length field %u, but %s has %u bytes after it",
                                   lengthField, FactoryCommandName(info->kind), info->length - 5u);
        return result;
    }
    if (packet[5] != codePair[0] || packet[6] != codePair[1]) {
        result.reason = FormatText(
            "factory packet: command code pair %02X %02X is not the printer's "
            "(%02X %02X)",
            packet[5], packet[6], codePair[0], codePair[1]);
        return result;
    }

    TFactoryCommand& command = result.command;
    command.kind = info->kind;
    command.code = code;
    command.argCount = static_cast<uint8_t>(info->length - HeadBytes);
    command.streamOffset = streamOffset;
    // Argument bytes beyond argCount keep their zero.
    for (size_t i = 0; i < command.argCount; ++i) {
        command.args[i] = packet[HeadBytes + i];
    }
    // The command is filled in before its arguments are judged, so a refused result may carry one
    // too; accepted is what tells.
    result.reason = CheckArguments(command);
    result.accepted = result.reason.empty();
    return result;
}

// CheckArguments uses the -1 to refuse a packet, which is why the address can later be narrowed to
// a byte when the value is written.
int TFactoryPacketDecoder::BidAddress(uint8_t selector, uint8_t colour) {
    if (colour != 1 && colour != 2) {
        return -1;
    }
    // Selector 0x12 with colour 2 gives 0xD6 + 1 = 0xD7.
    const int side = colour == 1 ? 0 : 1;  // black at the even address, colour at the odd one
    switch (selector) {
        case 0x01:
            return 0x34 + side;  // Typ VSD1
        case 0x02:
            return 0x36 + side;  // Typ VSD2
        case 0x03:
            return 0x38 + side;  // Typ VSD3
        case 0x00:
            return 0x32 + side;  // Typ ECO
        case 0x11:
            return 0xD4 + side;  // PG- VSD1
        case 0x12:
            return 0xD6 + side;  // PG- VSD2
        case 0x13:
            return 0xD8 + side;  // PG- VSD3
        default:
            return -1;  // PG- has no ECO value (0x10)
    }
}
