#pragma once

#include <string>

#include "commands/TStatusFrontEnd.h"

// The status area text as the main window shows it after a message of the given mode: the
// plain modes replace it, append and new line add to it, the others leave it alone.
inline void KeepStatusText(std::string& area, int mode, const std::string& text) {
    switch (mode) {
        case StatusInfo:
        case StatusError:
        case StatusDone:
        case StatusBusy:
            area = text;
            break;
        case StatusAppend:
            area += text;
            break;
        case StatusNewLine:
            area += "\n" + text;
            break;
        default:
            break;
    }
}
