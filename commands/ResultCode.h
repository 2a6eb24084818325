#pragma once

#include <cstdint>

#include "catalogue/ResultCodes.h"
#include "platform/wire/TWireProtocol.h"

// The program's own result codes stand in the catalogue; the link's are the link libraries'
// (the C ABI answers them in unsigned 16 bits, the program carries the same bits signed).
constexpr ResultCode FromLink(uint16_t result) {
    return static_cast<ResultCode>(result);
}

// Port and communication failures.
inline constexpr ResultCode ResultPortError = FromLink(WireResultPortError);
inline constexpr ResultCode ResultDeviceError = FromLink(WireResultOtherPrinter);
inline constexpr ResultCode ResultNoConnection = FromLink(WireResultTimeout);
// Packet-link failure; GetLinkErrorCode tells why.
inline constexpr ResultCode ResultLinkError = FromLink(WireResultLinkError);
inline constexpr ResultCode ResultCommunicationError = FromLink(WireResultBadReply);

static_assert(ResultOk == FromLink(WireResultOk));
