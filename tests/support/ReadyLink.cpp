/*
 * Answers the packet-link calls without a printer: sent blocks go to one settable callback, and
 * status replies carry one settable ink level. Both settings are shared by the whole process and
 * stay until set again.
 */
#include "tests/support/ReadyLink.h"

#include <cstring>

#include "platform/pktlink/pktlink.h"

namespace {

// Plain values, set before any other file's start-up code can call in.
TReadyLinkSink sink = nullptr;
uint8_t ink = 0;

}  // namespace

void SetReadyLinkSink(TReadyLinkSink to) {
    sink = to;
}

void SetReadyLinkInk(uint8_t percent) {
    ink = percent;
}

extern "C" {

uint16_t LinkSetCommandCode(uint8_t, uint8_t) {
    return 1;
}
uint16_t LinkNegotiate(uint8_t*) {
    return 1;
}
uint16_t LinkTerminate(uint8_t*) {
    return 1;
}
uint16_t LinkSendData(const uint8_t* data, uint16_t count, uint8_t*) {
    // Without a sink the block is dropped, yet the send still reports success.
    if (sink != nullptr) {
        sink(data, count);
    }
    return 1;
}
uint16_t GetLinkErrorCode(void) {
    return 0;
}
uint16_t LinkReadEeprom(uint8_t, uint8_t* value, uint8_t*) {
    *value = 0;
    return 1;
}
uint16_t LinkWriteEeprom(uint8_t, uint8_t, uint8_t*) {
    return 1;
}
uint16_t LinkReset(uint8_t*) {
    return 1;
}
uint16_t LinkInquireStatus(uint8_t* reply, uint8_t*) {
    std::memset(reply, 0, LinkStatusReplySize);
    reply[0] = 4;  // ready
    for (int i = 0; i < 6; ++i) {
        // The six levels sit at every second byte, offsets 14, 16 and so on to 24; the bytes
        // between stay zero.
        reply[14 + 2 * i] = ink;
    }
    return 1;
}

}  // extern "C"
