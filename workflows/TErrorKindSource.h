#pragma once

#include <cstdint>

// A module that checks the technician's input keeps the detail of its last refusal here; the
// result handler reads it to pick the message and the edit that gets the focus.
class TErrorKindSource {
public:
    virtual ~TErrorKindSource() = default;
    virtual int16_t GetErrorKind() const = 0;
};
