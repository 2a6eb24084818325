#pragma once

#include <string>

#include "patterns/TCheckPageTexts.h"

class TPHeadID;
class TPUsbId;

// The stored texts of the A4 normal paper page, read the way the identity and waste ink pad
// counter items read them.
class TStoredPageTexts : public TCheckPageTexts {
public:
    TStoredPageTexts(TPHeadID& headId, TPUsbId& usbId) : headId_(headId), usbId_(usbId) {}

    // Low byte (0x0D) first, then the high byte (0x0C); decimal text.
    ResultCode ReadCounterText(std::string& text) override;
    ResultCode ReadHeadIdText(std::string& text) override;
    ResultCode ReadUsbIdText(std::string& text) override;

private:
    TPHeadID& headId_;
    TPUsbId& usbId_;
};
