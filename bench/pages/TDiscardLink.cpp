// The packet-channel functions as a printer that takes everything at once and keeps nothing:
// a ready printer with full ink and an EEPROM of zeros. Generating a page against it measures
// the generator and the job buffer alone.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/pktlink/pktlink.h"

namespace {

uint64_t discarded = 0;
std::vector<uint8_t>* capture = nullptr;

}  // namespace

uint64_t DiscardedBytes() {
    return discarded;
}

void CaptureSends(std::vector<uint8_t>* into) {
    capture = into;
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
    discarded += count;
    if (capture != nullptr) {
        capture->insert(capture->end(), data, data + count);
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
        reply[14 + 2 * i] = 100;
    }
    return 1;
}

}  // extern "C"
