#pragma once

// Packet-channel library: negotiate, data, EEPROM, status, reset. Plain C exports, 16-bit
// results; 1 is success. Every call that talks to the printer takes the address of a one-byte
// flag as its last argument; callers clear it first and never read it.
// Where each other code comes from: docs/link-protocol.md.

#include <stdint.h>

#include "platform/SvcExport.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { LinkStatusReplySize = 36, LinkMaxSendBytes = 1000 };

SVC_EXPORT uint16_t LinkSetCommandCode(uint8_t first, uint8_t second);
SVC_EXPORT uint16_t LinkNegotiate(uint8_t* flag);
SVC_EXPORT uint16_t LinkTerminate(uint8_t* flag);
SVC_EXPORT uint16_t LinkSendData(const uint8_t* data, uint16_t count, uint8_t* flag);
SVC_EXPORT uint16_t GetLinkErrorCode(void);
SVC_EXPORT uint16_t LinkReadEeprom(uint8_t address, uint8_t* value, uint8_t* flag);
SVC_EXPORT uint16_t LinkWriteEeprom(uint8_t address, uint8_t value, uint8_t* flag);
SVC_EXPORT uint16_t LinkReset(uint8_t* flag);
// reply: at least LinkStatusReplySize bytes.
SVC_EXPORT uint16_t LinkInquireStatus(uint8_t* reply, uint8_t* flag);

#ifdef __cplusplus
}
#endif
