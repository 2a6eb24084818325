#pragma once

#include <cstdint>
#include <string>

#include "commands/ResultCode.h"

class TClock;

// Writes and reads the USB ID: the ten serial characters at 0x5C..0x65 and the time code of the
// write at 0x66..0x6D. One instance for the run.
class TPUsbId {
public:
    explicit TPUsbId(TClock& clock);

    // Checks the serial (ResultUsbIdInput with ErrorKind 1 or 2, nothing written), writes it,
    // then the time code of the present local time, which it also hands back.
    ResultCode Write(const std::string& serial, std::string& timeCode);
    // The 18 characters; a stored byte that is not a digit or upper-case letter ends the read
    // with ResultUsbIdInput and ErrorKind 16.
    ResultCode Read(std::string& id);

    int16_t GetErrorKind() const { return ErrorKind; }

private:
    ResultCode Refuse(int16_t kind);

    TClock& clock_;
    int16_t ErrorKind = 0;
};
