#pragma once

// Port library: opens the printer port and checks who answers. Plain C exports, 16-bit results;
// 1 is success. Where each other code comes from: docs/link-protocol.md.

#include <stdint.h>

#include "platform/SvcExport.h"

#ifdef __cplusplus
extern "C" {
#endif

SVC_EXPORT uint16_t PortOpen(uint16_t portCode);
SVC_EXPORT uint16_t PortClose(void);
SVC_EXPORT uint16_t PortCheckDeviceId(void);
SVC_EXPORT uint16_t PortGetIoErrorCode(int16_t* code);
// buffer: at least 30 bytes; receives the zero-terminated model name of the device ID.
SVC_EXPORT uint16_t PortGetModelName(char* buffer);

#ifdef __cplusplus
}
#endif
