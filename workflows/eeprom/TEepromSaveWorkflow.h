#pragma once

#include <string>

#include "commands/ResultCode.h"

class TAtomicFileWriter;
class TClock;
class TWorkflowFrontEnd;

// "Save all EEPROM data": reads the 256 EEPROM bytes and saves them as a masked dump file that
// the technician names. Goes on while the printer reports an error state.
class TEepromSaveWorkflow {
public:
    static constexpr int SettleMs = 200;

    TEepromSaveWorkflow(TWorkflowFrontEnd& frontEnd, TClock& clock, TAtomicFileWriter& writer);

    // ResultOk after a save and after the technician aborted (SavedPath tells which); a failed
    // read, or a file that could not be written whole (ResultFileOpenError, no file left), is
    // reported and returned.
    ResultCode EepromReadoutBtnClick();
    // The file of the last successful save; empty when nothing was saved.
    const std::string& SavedPath() const { return savedPath_; }

private:
    TWorkflowFrontEnd& frontEnd_;
    TClock& clock_;
    TAtomicFileWriter& writer_;
    std::string savedPath_;
};
