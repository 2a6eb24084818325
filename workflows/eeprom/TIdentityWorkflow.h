#pragma once

#include <string>

#include "commands/ResultCode.h"

class TPHeadID;
class TPRaster;
class TPUsbId;
class TWorkflowFrontEnd;

// The "USB ID input" and "Head ID input" items, with the head check print page. The USB ID needs
// a printer without an error state; the head ID is written and read in one too.
class TIdentityWorkflow {
public:
    static constexpr int PaperFeedLines = 20;

    TIdentityWorkflow(TWorkflowFrontEnd& frontEnd, TPUsbId& usbId, TPHeadID& headId,
                      TPRaster& raster);

    ResultCode USBIDReadOutBtnClick();
    ResultCode HeadIDReadBtnClick();
    ResultCode HeadCheckPaperFeedBtnClick();

    // The writes as values (the window's handlers, console/handlers/TIdentityHandlers, read
    // the edits): the serial (or head ID) as given. written is the USB ID as stored,
    // serial and time code; refused says the head ID write failed after its busy message (its
    // own check or the printer), when the window moves the focus to the entry.
    ResultCode WriteUsbId(const std::string& serial, std::string& written);
    ResultCode WriteHeadId(const std::string& id, bool& refused);

private:
    TWorkflowFrontEnd& frontEnd_;
    TPUsbId& usbId_;
    TPHeadID& headId_;
    TPRaster& raster_;
};
