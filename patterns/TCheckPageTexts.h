#pragma once

#include <string>

#include "commands/ResultCode.h"

// The stored texts the A4 normal paper page prints, read as their own workflows read them.
// Each read returns its workflow's code; a failing read ends the page.
class TCheckPageTexts {
public:
    virtual ~TCheckPageTexts() = default;
    // The waste ink pad counter as decimal text, at most 5 characters.
    virtual ResultCode ReadCounterText(std::string& text) = 0;
    // The 15 characters of the head ID with their check character.
    virtual ResultCode ReadHeadIdText(std::string& text) = 0;
    // The 18 characters of the USB ID: serial and time code.
    virtual ResultCode ReadUsbIdText(std::string& text) = 0;
};
