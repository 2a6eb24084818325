#include "workflows/eeprom/TEepromCopyWorkflow.h"

#include "workflows/TWorkflowFrontEnd.h"
#include "eepcopy/TFileDigest.h"
#include "eepcopy/TPEEPROMCopy.h"

TEepromCopyWorkflow::TEepromCopyWorkflow(TWorkflowFrontEnd& frontEnd, TPEEPROMCopy& copy)
    : frontEnd_(frontEnd), copy_(copy) {}

ResultCode TEepromCopyWorkflow::Run(const char* busyText, bool backUp) {
    const char* name = backUp ? "EEPROM data backup" : "EEPROM data restore";
    TRecordScope scope(frontEnd_.Recorder(), name);
    // A restore deletes the file: its digest is taken before.
    std::string digest;
    if (!backUp) {
        TFileDigest::OfFile(TPEEPROMCopy::BackupFilePath(), digest);
    }
    ResultCode r = frontEnd_.ShowStatus(StatusBusyAfterWait, busyText);
    if (r == ResultPrinterError) {
        r = frontEnd_.ShowStatus(StatusBusy, busyText);
    }
    const bool ready = r == ResultOk;
    if (ready) {
        r = backUp ? copy_.BackUpData() : copy_.LoadData(frontEnd_.ModelIndex());
    }
    if (r != ResultOk) {
        frontEnd_.HandleResultCode(r);
        // The file system's reason (no space, no permission, missing file) and the digest's
        // notice under the message; only this run's, never one left from an earlier copy.
        if (ready && !copy_.LastFileError().empty()) {
            frontEnd_.ShowStatus(StatusNewLine, copy_.LastFileError());
        }
        if (ready && !copy_.Notice().empty()) {
            frontEnd_.ShowStatus(StatusNewLine, copy_.Notice());
        }
        return r;
    }
    if (backUp) {
        TFileDigest::OfFile(TPEEPROMCopy::BackupFilePath(), digest);
    }
    frontEnd_.Recorder().File(backUp ? TRecordKind::Backup : TRecordKind::Restore, name,
                              TPEEPROMCopy::BackupFilePath(), digest);
    if (backUp) {
        frontEnd_.ShowStatus(StatusDone, "The specific EEPROM data has been read properly.");
        frontEnd_.ShowStatus(StatusNewLine, "Replace the defective main board with new one.");
    } else {
        frontEnd_.ShowStatus(StatusDone, "The specific EEPROM data has been written properly.");
        frontEnd_.ShowStatus(StatusNewLine,
                             "Perform A4 normal paper print and A4 photo quality ink jet paper "
                             "print.");
    }
    if (!copy_.Notice().empty()) {
        frontEnd_.ShowStatus(StatusNewLine, copy_.Notice());
    }
    return ResultOk;
}

ResultCode TEepromCopyWorkflow::EepDataCopyBackUpStartPnlClick() {
    return Run("Reading now...", true);
}

ResultCode TEepromCopyWorkflow::EepDataCopyLoadStartPnlClick() {
    return Run("Writing now...", false);
}
