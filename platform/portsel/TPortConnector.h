#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/SvcExport.h"
#include "platform/wire/TByteStream.h"

// Test seams of libportsel.

// Replaces how PortOpen reaches a printer: the connector gets the port code and returns a
// connected stream, or nullptr for "no such port". An empty function restores the default
// (the port list: sockets of running virtual printers, built-in printers started on demand).
SVC_EXPORT void PortSetConnector(
    std::function<std::unique_ptr<TByteStream>(uint16_t portCode)> connector);

// Bounds of one exchange in milliseconds: every reply, and the reply to a data block.
// 0 restores the default (5000 and 10000), so tests can make a silent printer fail fast.
SVC_EXPORT void PortSetTimeouts(int replyMs, int dataMs);
