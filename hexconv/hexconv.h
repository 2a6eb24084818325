#pragma once

// Byte <-> two upper-case hexadecimal digits. Stateless; safe from any thread.

#include <stdint.h>

#include "platform/SvcExport.h"

#ifdef __cplusplus
extern "C" {
#endif

// pair: two characters, no terminator needed. 1 and *value set when both are "0"-"9"/"A"-"F";
// otherwise 0 and *value untouched.
SVC_EXPORT uint8_t HexAsciiToBinary(const char* pair, uint8_t* value);
// text: at least three characters; receives the pair and a terminating zero. Always 1.
SVC_EXPORT uint8_t BinaryToHexAscii(uint8_t value, char* text);

#ifdef __cplusplus
}
#endif
