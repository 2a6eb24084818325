#pragma once

#include <cstdint>
#include <string>

#include "commands/ResultCode.h"

class TPFactory;

// The head angular value: one signed byte the printer keeps, -3, 0 or 3 in use (the up-down
// steps by 3), -3..3 accepted. One instance for the run.
class TPHeadAngular {
public:
    static constexpr int ValueMin = -3;
    static constexpr int ValueMax = 3;
    // What an entry that is not a number counts as: outside the range.
    static constexpr int NotANumber = 100;

    explicit TPHeadAngular(TPFactory& factory);

    // Sends SetHeadAngular; the handler follows it with FinishAdjustmentWrite. Out of range:
    // ResultHeadAngularInput with ErrorKind 1, and nothing sent.
    ResultCode HeadAngularWrite(const std::string& text);
    // The stored byte as signed decimal text.
    ResultCode HeadAngularRead(std::string& text);
    int16_t GetErrorKind() const { return errorKind_; }

private:
    TPFactory& factory_;
    int16_t errorKind_ = 0;
};
