#pragma once

#include <cstdint>
#include <string>

#include "commands/ResultCode.h"

// Writes and reads the head ID in its eleven coded EEPROM bytes. One instance for the run.
class TPHeadID {
public:
    // Checks the 15 characters (ResultHeadIdInput with the ErrorKind of the first mistake,
    // nothing written) and writes the eleven bytes in their order.
    ResultCode Write(const std::string& text);
    // Reads the eleven bytes and rebuilds the text with its check character; stored bytes that
    // make no head ID give ResultHeadIdInput with ErrorKind 1.
    ResultCode Read(std::string& text);

    int16_t GetErrorKind() const { return ErrorKind; }

private:
    int16_t ErrorKind = 0;
};
