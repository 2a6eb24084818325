/*
 * Gives each factory command kind a fixed name for records and refusal messages.
 */
#include "vprinter/interp/TFactoryCommand.h"

// The names are string literals, so a caller may keep the pointer and has nothing to free. The
// switch has no default label, which lets a compiler that checks enum switches point out a kind
// added without a name.
const char* FactoryCommandName(TFactoryCommandKind kind) {
    switch (kind) {
        case TFactoryCommandKind::SetEepromByte:
            return "SetEepromByte";
        case TFactoryCommandKind::SetLandMargin:
            return "SetLandMargin";
        case TFactoryCommandKind::SetBidValue:
            return "SetBidValue";
        case TFactoryCommandKind::SetHeadAngular:
            return "SetHeadAngular";
        case TFactoryCommandKind::RunMaintenanceSequence:
            return "RunMaintenanceSequence";
        case TFactoryCommandKind::CommandC5:
            return "CommandC5";
        case TFactoryCommandKind::CommandC4:
            return "CommandC4";
        case TFactoryCommandKind::MoveCarriageHome:
            return "MoveCarriageHome";
        case TFactoryCommandKind::FinishAdjustmentWrite:
            return "FinishAdjustmentWrite";
        case TFactoryCommandKind::CommandF1:
            return "CommandF1";
        case TFactoryCommandKind::CommandF2:
            return "CommandF2";
        case TFactoryCommandKind::CommandCD:
            return "CommandCD";
        case TFactoryCommandKind::CommandCA:
            return "CommandCA";
        case TFactoryCommandKind::Command4C:
            return "Command4C";
        case TFactoryCommandKind::Command40:
            return "Command40";
        case TFactoryCommandKind::SetPlatenGap:
            return "SetPlatenGap";
    }
    // Reached only by a value that is no enumerator, such as one cast from a raw number; the
    // result can still be printed with %s.
    return "?";
}
