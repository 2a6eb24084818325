#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/time/TClock.h"

// The USB ID: the ten serial characters the technician types and eight characters that code the
// local date and time of the write.
class TUsbIdCode {
public:
    static constexpr std::size_t SerialLength = 10;
    static constexpr std::size_t TimeCodeLength = 8;
    static constexpr std::size_t IdLength = SerialLength + TimeCodeLength;

    // ErrorKinds; 0 is a good serial.
    static constexpr int16_t KindLength = 1;
    static constexpr int16_t KindCharacter = 2;
    static constexpr int16_t KindStored = 16;

    // "0"-"9" and "A"-"Z": the only characters a USB ID may hold.
    static bool IsIdCharacter(char c);
    static int16_t CheckSerial(std::string_view serial);

    // Year, month, day, hour, minute and second codes, the half-minute/half-hour flags, "0".
    static std::string TimeCode(const TLocalTime& time);

    // 1999 is "9", 2000..2008 "0".."8", 2009..2034 "A".."Z". Other years continue the same
    // 36-year cycle (2035 is "9" again, 1998 is "Z"), so the code is always a digit or an
    // upper-case letter.
    static char YearCode(int year);
};
