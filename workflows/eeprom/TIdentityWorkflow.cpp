#include "workflows/eeprom/TIdentityWorkflow.h"

#include <string>

#include "workflows/TWorkflowFrontEnd.h"
#include "workflows/eeprom/TPHeadID.h"
#include "workflows/eeprom/TPUsbId.h"
#include "commands/TPRaster.h"

namespace {

// True for a failure, which it has then reported.
bool Fails(TWorkflowFrontEnd& frontEnd, ResultCode r) {
    if (r != ResultOk) {
        frontEnd.HandleResultCode(r);
        return true;
    }
    return false;
}

// The busy message; a printer error state shows it without the wait and goes on.
ResultCode BusyEvenInPrinterError(TWorkflowFrontEnd& frontEnd, const char* text) {
    ResultCode r = frontEnd.ShowStatus(StatusBusyAfterWait, text);
    if (r == ResultPrinterError) {
        r = frontEnd.ShowStatus(StatusBusy, text);
    }
    return r;
}

}  // namespace

TIdentityWorkflow::TIdentityWorkflow(TWorkflowFrontEnd& frontEnd, TPUsbId& usbId, TPHeadID& headId,
                                     TPRaster& raster)
    : frontEnd_(frontEnd), usbId_(usbId), headId_(headId), raster_(raster) {}

ResultCode TIdentityWorkflow::USBIDInputOKBtnClick() {
    TRecordScope scope(frontEnd_.Recorder(), "USB ID write");
    ResultCode r = frontEnd_.ShowStatus(StatusBusyAfterWait, "Writing now...");
    if (Fails(frontEnd_, r)) {
        return r;
    }
    const std::string serial = frontEnd_.EditText("USBIDInputEdit");
    std::string timeCode;
    r = usbId_.Write(serial, timeCode);
    if (Fails(frontEnd_, r)) {
        return r;
    }
    frontEnd_.Recorder().Written("USB ID", serial + timeCode);
    // Mode 2 reports its own failure.
    r = frontEnd_.ShowStatus(StatusDoneAfterWait,
                             "The USB ID has been written in EEPROM properly.");
    if (r == ResultOk) {
        frontEnd_.SetSummaryValue("ShowUSBIDPnl", serial + timeCode);
    }
    return r;
}

ResultCode TIdentityWorkflow::USBIDReadOutBtnClick() {
    TRecordScope scope(frontEnd_.Recorder(), "USB ID read");
    ResultCode r = frontEnd_.ShowStatus(StatusBusyAfterWait, "Reading now...");
    if (Fails(frontEnd_, r)) {
        return r;
    }
    std::string id;
    r = usbId_.Read(id);
    if (Fails(frontEnd_, r)) {
        return r;
    }
    frontEnd_.Recorder().Read("USB ID", id);
    r = frontEnd_.ShowStatus(StatusDoneAfterWait, "USB ID = ");
    if (r == ResultOk) {
        frontEnd_.ShowStatus(StatusAppend, id);
    }
    return r;
}

ResultCode TIdentityWorkflow::HeadIDInputOKBtnClick() {
    TRecordScope scope(frontEnd_.Recorder(), "Head ID write");
    ResultCode r = BusyEvenInPrinterError(frontEnd_, "Writing now...");
    if (Fails(frontEnd_, r)) {
        return r;
    }
    const std::string text = frontEnd_.EditText("HeadIDInputEdit");
    r = headId_.Write(text);
    if (Fails(frontEnd_, r)) {
        frontEnd_.SetFocus("HeadIDInputEdit");
        return r;
    }
    frontEnd_.Recorder().Written("Head ID", text);
    frontEnd_.ShowStatus(StatusDone, "The head ID has been written properly.");
    frontEnd_.SetSummaryValue("ShowHeadIDPnl", text);
    return ResultOk;
}

ResultCode TIdentityWorkflow::HeadIDReadBtnClick() {
    TRecordScope scope(frontEnd_.Recorder(), "Head ID read");
    ResultCode r = BusyEvenInPrinterError(frontEnd_, "Reading now...");
    if (Fails(frontEnd_, r)) {
        return r;
    }
    std::string text;
    r = headId_.Read(text);
    if (Fails(frontEnd_, r)) {
        return r;
    }
    frontEnd_.Recorder().Read("Head ID", text);
    frontEnd_.ShowStatus(StatusDone, "Head ID = ");
    frontEnd_.ShowStatus(StatusAppend, text);
    return ResultOk;
}

void TIdentityWorkflow::HeadCheckPrintShowBtnClick() {
    frontEnd_.ShowPanel("HeadCheckPrintPnl");
}

void TIdentityWorkflow::HeadIDInputShowBtnClick() {
    frontEnd_.ShowPanel("HeadIDInputPnl");
}

ResultCode TIdentityWorkflow::HeadCheckPaperFeedBtnClick() {
    TRecordScope scope(frontEnd_.Recorder(), "Paper feed");
    ResultCode r = raster_.LineFeedSend(PaperFeedLines);
    if (r == ResultOk) {
        r = raster_.FlushSend();
    }
    Fails(frontEnd_, r);
    return r;
}
