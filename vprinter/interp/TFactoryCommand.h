#pragma once

#include <array>
#include <cstdint>

enum class TFactoryCommandKind : uint8_t {
    SetEepromByte,
    SetLandMargin,
    SetBidValue,
    SetHeadAngular,
    RunMaintenanceSequence,
    CommandC5,
    CommandC4,
    MoveCarriageHome,
    FinishAdjustmentWrite,
    CommandF1,
    CommandF2,
    CommandCD,
    CommandCA,
    Command4C,
    Command40,
    SetPlatenGap,
};

// One factory packet that passed every check, as the printer took it.
struct TFactoryCommand {
    TFactoryCommandKind kind = TFactoryCommandKind::MoveCarriageHome;
    uint8_t code = 0;               // command byte C
    std::array<uint8_t, 6> args{};  // arguments from packet offset 10
    uint8_t argCount = 0;
    uint64_t streamOffset = 0;  // where the packet began in the received data

    // The 16-bit argument at argument index i, low byte first.
    uint16_t Word(int i) const { return static_cast<uint16_t>(args[i] | (args[i + 1] << 8)); }
};

// The command's name as the host calls it, for records and messages.
const char* FactoryCommandName(TFactoryCommandKind kind);
