#pragma once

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

    ResultCode USBIDInputOKBtnClick();
    ResultCode USBIDReadOutBtnClick();
    ResultCode HeadIDInputOKBtnClick();
    ResultCode HeadIDReadBtnClick();
    void HeadCheckPrintShowBtnClick();
    void HeadIDInputShowBtnClick();
    ResultCode HeadCheckPaperFeedBtnClick();

private:
    TWorkflowFrontEnd& frontEnd_;
    TPUsbId& usbId_;
    TPHeadID& headId_;
    TPRaster& raster_;
};
