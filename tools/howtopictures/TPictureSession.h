#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "patterns/TPrinterModules.h"
#include "platform/time/TManualClock.h"
#include "tools/howtopictures/TQuietFrontEnd.h"
#include "vprinter/TInProcessPrinter.h"
#include "vprinter/interp/TPageModel.h"
#include "workflows/eeprom/TPHeadID.h"
#include "workflows/eeprom/TPUsbId.h"
#include "workflows/print/TPrintWorkflows.h"
#include "workflows/print/TStoredPageTexts.h"

// A factory-fresh virtual T500 in this process, connected through the real link libraries the
// way the program connects, with the program's print workflows: a pattern job is printed as the
// technician's button prints it, and the sheet comes back as the printer laid it on paper
// (passes where its mechanism put them). All on a manual clock, so waits cost no time.
class TPictureSession {
public:
    TPictureSession();
    ~TPictureSession();
    TPictureSession(const TPictureSession&) = delete;
    TPictureSession& operator=(const TPictureSession&) = delete;

    // False with the reason when the link could not be opened.
    bool Open(std::string& error);
    TVirtualPrinter& Printer() { return printer_.Printer(); }
    TPrintWorkflows& Prints() { return prints_; }

    // Sets a stored EEPROM value and the mechanism's true value for it (where the mechanism
    // models the address), so the page shows the error of stored - true.
    bool SetStoredAndTrue(uint8_t address, int stored, int trueValue, std::string& error);

    // Runs one print button and gives the last sheet it ejected. False with the reason when
    // the job failed or ejected nothing.
    bool Print(const std::function<ResultCode(TPrintWorkflows&)>& press, TPageModel& page,
               std::string& error);

private:
    TManualClock clock_;
    TInProcessPrinter printer_{TPrinterModel::T500, clock_};
    TQuietFrontEnd frontEnd_;
    TPrinterModules modules_{frontEnd_, clock_};
    TPHeadID headId_;
    TPUsbId usbId_{clock_};
    TStoredPageTexts texts_{headId_, usbId_};
    TPrintWorkflows prints_{frontEnd_, modules_, clock_, texts_};
    bool open_ = false;
};
