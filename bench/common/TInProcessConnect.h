#pragma once

#include <cstdint>

#include "commands/CommandCodePair.h"
#include "platform/pktlink/pktlink.h"
#include "platform/portsel/portsel.h"

// Opens port 1025 to the in-process printer attached there and negotiates, as the boot
// window does; false when any step fails.
inline bool ConnectInProcess() {
    PortClose();
    uint8_t flag = 0;
    if (PortOpen(1025) != 1 || PortCheckDeviceId() != 1) {
        return false;
    }
    LinkSetCommandCode(CommandCodeFirst, CommandCodeSecond);
    return LinkNegotiate(&flag) == 1;
}
