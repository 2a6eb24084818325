#include "workflows/eeprom/TUsbIdCode.h"

namespace {

// 0..9 as "0".."9", 10..35 as "A".."Z"; anything out of range is clamped so the code stays
// printable even for a clock that reports nonsense.
char Base36(int value) {
    if (value < 0) {
        value = 0;
    } else if (value > 35) {
        value = 35;
    }
    return static_cast<char>(value < 10 ? '0' + value : 'A' + value - 10);
}

}  // namespace

bool TUsbIdCode::IsIdCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}

int16_t TUsbIdCode::CheckSerial(std::string_view serial) {
    if (serial.size() != SerialLength) {
        return KindLength;
    }
    for (char c : serial) {
        if (!IsIdCharacter(c)) {
            return KindCharacter;
        }
    }
    return 0;
}

char TUsbIdCode::YearCode(int year) {
    // Symbols in year order from 1999: "9", "0".."8", "A".."Z".
    static constexpr std::string_view cycle = "9012345678ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const int offset = ((year - 1999) % 36 + 36) % 36;
    return cycle[static_cast<std::size_t>(offset)];
}

std::string TUsbIdCode::TimeCode(const TLocalTime& time) {
    const int minute = time.minute % 30;
    const int second = time.second % 30;
    const int flags = (time.minute >= 30 ? 2 : 0) + (time.second >= 30 ? 1 : 0);
    std::string code;
    code += YearCode(time.year);
    code += Base36(time.month);
    code += Base36(time.day);
    code += Base36(time.hour);
    code += Base36(minute);
    code += Base36(second);
    code += static_cast<char>('0' + flags);
    code += '0';
    return code;
}
