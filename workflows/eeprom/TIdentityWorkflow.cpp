/*
 * Runs the USB ID and head ID writes and reads as screen sequences: a busy message, the module
 * call, a service record entry, then the result line. A failure before the result line goes
 * through HandleResultCode and is also returned, so callers must not report it a second time. The
 * head ID paths go on in a printer error state, while the USB ID paths stop there.
 */
#include "workflows/eeprom/TIdentityWorkflow.h"

#include "catalogue/TranslatableText.h"

#include <string>

#include "commands/TPRaster.h"
#include "workflows/TWorkflowFrontEnd.h"
#include "workflows/eeprom/TPHeadID.h"
#include "workflows/eeprom/TPUsbId.h"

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
    // Just ResultPrinterError gets the second try; another failure of the wait goes back unchanged
    // for the caller to report.
    if (r == ResultPrinterError) {
        r = frontEnd.ShowStatus(StatusBusy, text);
    }
    return r;
}

}  // namespace

TIdentityWorkflow::TIdentityWorkflow(TWorkflowFrontEnd& frontEnd, TPUsbId& usbId, TPHeadID& headId,
                                     TPRaster& raster)
    : frontEnd_(frontEnd), usbId_(usbId), headId_(headId), raster_(raster) {}

ResultCode TIdentityWorkflow::WriteUsbId(const std::string& serial, std::string& written) {
    TRecordScope scope(frontEnd_.Recorder(), "USB ID write");
    // Cleared first, so written stays empty when the write fails; a failing done message leaves it
    // filled, because the ID is stored by then.
    written.clear();
    ResultCode r =
        frontEnd_.ShowStatus(StatusBusyAfterWait, SVC_TRANSLATE_NOOP("Status", "Writing now..."));
    if (Fails(frontEnd_, r)) {
        return r;
    }
    std::string timeCode;
    r = usbId_.Write(serial, timeCode);
    if (Fails(frontEnd_, r)) {
        return r;
    }
    // Ten serial characters and eight of time code make the 18 that USBIDReadOutBtnClick reads
    // back.
    written = serial + timeCode;
    frontEnd_.Recorder().Written("USB ID", written);
    // Mode 2 reports its own failure.
    return frontEnd_.ShowStatus(
        StatusDoneAfterWait,
        SVC_TRANSLATE_NOOP("Status", "The USB ID has been written in EEPROM properly."));
}

ResultCode TIdentityWorkflow::USBIDReadOutBtnClick() {
    TRecordScope scope(frontEnd_.Recorder(), "USB ID read");
    ResultCode r =
        frontEnd_.ShowStatus(StatusBusyAfterWait, SVC_TRANSLATE_NOOP("Status", "Reading now..."));
    if (Fails(frontEnd_, r)) {
        return r;
    }
    std::string id;
    r = usbId_.Read(id);
    if (Fails(frontEnd_, r)) {
        return r;
    }
    frontEnd_.Recorder().Read("USB ID", id);
    r = frontEnd_.ShowStatus(StatusDoneAfterWait, SVC_TRANSLATE_NOOP("Status", "USB ID = "));
    // The ID continues the line just shown, so it is left out when that line did not come up.
    if (r == ResultOk) {
        frontEnd_.ShowStatus(StatusAppend, id);
    }
    return r;
}

ResultCode TIdentityWorkflow::WriteHeadId(const std::string& id, bool& refused) {
    TRecordScope scope(frontEnd_.Recorder(), "Head ID write");
    refused = false;
    ResultCode r =
        BusyEvenInPrinterError(frontEnd_, SVC_TRANSLATE_NOOP("Status", "Writing now..."));
    if (Fails(frontEnd_, r)) {
        return r;
    }
    r = headId_.Write(id);
    // A failed busy message has already returned with refused still false, so the flag singles out
    // failures of the write itself.
    if (Fails(frontEnd_, r)) {
        refused = true;
        return r;
    }
    frontEnd_.Recorder().Written("Head ID", id);
    // The result of this message is dropped: the bytes are stored, and the method reports that.
    frontEnd_.ShowStatus(StatusDone,
                         SVC_TRANSLATE_NOOP("Status", "The head ID has been written properly."));
    return ResultOk;
}

ResultCode TIdentityWorkflow::HeadIDReadBtnClick() {
    TRecordScope scope(frontEnd_.Recorder(), "Head ID read");
    ResultCode r =
        BusyEvenInPrinterError(frontEnd_, SVC_TRANSLATE_NOOP("Status", "Reading now..."));
    if (Fails(frontEnd_, r)) {
        return r;
    }
    std::string text;
    r = headId_.Read(text);
    if (Fails(frontEnd_, r)) {
        return r;
    }
    frontEnd_.Recorder().Read("Head ID", text);
    frontEnd_.ShowStatus(StatusDone, SVC_TRANSLATE_NOOP("Status", "Head ID = "));
    frontEnd_.ShowStatus(StatusAppend, text);
    return ResultOk;
}

ResultCode TIdentityWorkflow::HeadCheckPaperFeedBtnClick() {
    TRecordScope scope(frontEnd_.Recorder(), "Paper feed");
    ResultCode r = raster_.LineFeedSend(PaperFeedLines);
    // The flush follows only a line feed that went out. Fails reports whichever of the two failed,
    // and its answer is not needed because r is returned either way.
    if (r == ResultOk) {
        r = raster_.FlushSend();
    }
    Fails(frontEnd_, r);
    return r;
}
