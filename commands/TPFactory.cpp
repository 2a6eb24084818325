/*
 * Turns each factory command into a packet and hands it to the link. The command methods only
 * choose the command byte and lay out the arguments; Send builds the rest in the shared packet_,
 * so each command overwrites the one before. The exchange methods chain several commands in a
 * fixed order and give up at the first result that is not ResultOk. Packets already sent by then
 * are not undone.
 */
#include "commands/TPFactory.h"

#include "catalogue/TBidCatalogue.h"
#include "commands/CommandCodePair.h"
#include "commands/TCountingPass.h"
#include "platform/pktlink/pktlink.h"

namespace {

constexpr uint8_t Low(uint16_t w) {
    return static_cast<uint8_t>(w & 0xFF);
}
constexpr uint8_t High(uint16_t w) {
    return static_cast<uint8_t>(w >> 8);
}
constexpr uint8_t Byte(int8_t v) {
    return static_cast<uint8_t>(v);
}

// Longer drives are split into pieces of this size, because CommandC5 carries its amount in 16
// bits.
constexpr uint32_t DriveStep = 30000;

}  // namespace

// The code pair is the same in every packet, so it is set once here and Send leaves offsets 5 and
// 6 alone.
TPFactory::TPFactory() {
    packet_[5] = CommandCodeFirst;
    packet_[6] = CommandCodeSecond;
}

// The result 0xFF is a marker and not a selector, so a caller has to test for it before building a
// packet, as SetBidValue does.
uint8_t TPFactory::BidModeCode(uint8_t mode, uint8_t flag) {
    const TDotKindRow* kind = TBidCatalogue::FindDotKind(mode);
    if (kind == nullptr) {
        return 0xFF;
    }
    return flag != 0 ? kind->typSelector : kind->pgSelector;
}

ResultCode TPFactory::Send(uint8_t command, std::initializer_list<uint8_t> arguments) {
    // Ten header bytes come before the arguments. packet_ holds 16, so a command may pass six
    // arguments at most; CommandF1 uses all six.
    const std::size_t total = 10 + arguments.size();
    packet_[0] = 0x1B;
    packet_[1] = 0x7C;
    packet_[2] = 0x00;
    // Two arguments give a total of 12 and a length of 7, for offsets 5 to 11. The total never
    // needs more than one byte, so the high length byte stays 0.
    packet_[3] = static_cast<uint8_t>(total - 5);
    packet_[4] = 0x00;
    packet_[7] = command;
    // The complement and the rotation both derive from the command byte: 0x81 is followed by 0x7E
    // and 0xC0.
    packet_[8] = static_cast<uint8_t>(~command);
    packet_[9] = static_cast<uint8_t>((command >> 1) | (command << 7));
    std::size_t i = 10;
    for (uint8_t a : arguments) {
        packet_[i++] = a;
    }
    // Tested only after the packet is built, so Packet() shows the command during a counting pass
    // too.
    if (TCountingPass::Active()) {
        return ResultOk;  // not part of the job stream
    }
    uint8_t flag = 0;
    return FromLink(LinkSendData(packet_.data(), static_cast<uint16_t>(total), &flag));
}

ResultCode TPFactory::SetEepromByte(uint8_t address, uint8_t value) {
    return Send(0x42, {address, value});
}

ResultCode TPFactory::SetLandMargin(int8_t value) {
    return Send(0x06, {Byte(value)});
}

ResultCode TPFactory::SetBidValue(uint8_t head, uint8_t mode, int16_t value, uint8_t flag) {
    const uint8_t code = BidModeCode(mode, flag);
    if (code == 0xFF) {
        // An unknown dot kind would set some other Bi-D value in the printer.
        return ResultBadRequest;
    }
    // Only the low byte of the value and its sign go out: -5 becomes FB FF and 5 becomes 05 00. A
    // value outside -256 to 255 would arrive as a different number.
    return Send(0x00,
                {code, static_cast<uint8_t>(head == 1 ? 1 : 2), static_cast<uint8_t>(value & 0xFF),
                 static_cast<uint8_t>(value < 0 ? 0xFF : 0x00)});
}

ResultCode TPFactory::SetHeadAngular(int8_t value) {
    return Send(0x05, {Byte(value)});
}

ResultCode TPFactory::RunMaintenanceSequence(uint8_t sequence) {
    return Send(0x84, {sequence});
}

ResultCode TPFactory::CommandC5(uint8_t unit, uint8_t mode, uint16_t w) {
    return Send(0xC5, {unit, mode, Low(w), High(w)});
}

ResultCode TPFactory::CommandC4(uint8_t unit, uint8_t mode, uint16_t w) {
    return Send(0xC4, {unit, mode, Low(w), High(w)});
}

ResultCode TPFactory::MoveCarriageHome() {
    return Send(0x81, {});
}

ResultCode TPFactory::FinishAdjustmentWrite() {
    return Send(0x50, {});
}

ResultCode TPFactory::CommandF1(uint8_t a, uint16_t w1, uint16_t w2, uint8_t b) {
    return Send(0xF1, {a, Low(w1), High(w1), Low(w2), High(w2), b});
}

ResultCode TPFactory::CommandF2(uint8_t s1, uint8_t s2) {
    // Any value other than 1 is sent as 0.
    return Send(0xF2,
                {static_cast<uint8_t>(s1 == 1 ? 1 : 0), static_cast<uint8_t>(s2 == 1 ? 1 : 0)});
}

ResultCode TPFactory::CommandCD(uint8_t parameter, uint16_t w) {
    return Send(0xCD, {parameter, 0x00, Low(w), High(w)});
}

ResultCode TPFactory::CommandCA(uint8_t value) {
    return Send(0xCA, {value});
}

ResultCode TPFactory::Command4C(uint8_t address, uint8_t value) {
    return Send(0x4C, {address, value});
}

ResultCode TPFactory::Command40(uint8_t address, uint8_t value) {
    return Send(0x40, {address, value});
}

ResultCode TPFactory::SetPlatenGap(uint8_t position) {
    return Send(0xD5, {position});
}

// The drive itself is framed by two identical CommandC5 packets for unit 36. A failure in between
// returns at once, so the closing packet is then not sent.
ResultCode TPFactory::ExchangeDrive(uint8_t unit, uint32_t amount, uint8_t value) {
    ResultCode r = CommandC5(36, 0, 200);
    if (r != ResultOk) {
        return r;
    }
    r = CommandCD(20, 0xFFDF);  // -33
    if (r != ResultOk) {
        return r;
    }
    // An amount of 70000 goes out as 30000, 30000 and 10000. An exact multiple such as 60000 ends
    // with a packet of amount 0, while 30000 itself takes the other branch as a single packet.
    if (amount > DriveStep) {
        for (uint32_t i = 0; i < amount / DriveStep; ++i) {
            r = CommandC5(unit, 1, DriveStep);
            if (r != ResultOk) {
                return r;
            }
        }
        r = CommandC5(unit, 1, static_cast<uint16_t>(amount % DriveStep));
    } else {
        r = CommandC5(unit, 1, static_cast<uint16_t>(amount));
    }
    if (r != ResultOk) {
        return r;
    }
    r = CommandCA(value);
    if (r != ResultOk) {
        return r;
    }
    return CommandC5(36, 0, 200);
}

ResultCode TPFactory::ExchangeFollowUp(uint16_t w1, uint16_t w2) {
    ResultCode r = ResultOk;
    // Once r holds a failure, the remaining calls are skipped and that first code is returned.
    auto run = [&r](auto&& send) {
        if (r == ResultOk) {
            r = send();
        }
    };
    run([&] { return CommandCD(20, 72); });
    run([&] { return CommandC5(34, 1, w1); });
    run([&] { return CommandC5(36, 0, 200); });
    run([&] { return CommandCA(5); });
    run([&] { return CommandCD(16, 367); });
    run([&] { return CommandCD(20, 466); });
    run([&] { return CommandCD(16, 510); });
    run([&] { return CommandC5(34, 1, w2); });
    run([&] { return CommandC5(36, 0, 200); });
    run([&] { return CommandCD(16, 118); });
    return r;
}

// Step 1 is the drive alone and ignores w1 and w2; steps 2 to 5 add the follow-up once the drive
// has succeeded. Any other step sends nothing and answers ResultOk.
ResultCode TPFactory::RunExchangeStep(int step, uint8_t unit, uint32_t amount, uint8_t value,
                                      uint16_t w1, uint16_t w2) {
    if (step == 1) {
        return ExchangeDrive(unit, amount, value);
    }
    if (step >= 2 && step <= 5) {
        const ResultCode r = ExchangeDrive(unit, amount, value);
        if (r != ResultOk) {
            return r;
        }
        return ExchangeFollowUp(w1, w2);
    }
    return ResultOk;
}
