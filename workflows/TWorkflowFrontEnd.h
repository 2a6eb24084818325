#pragma once

#include <cstdint>
#include <string>

#include "commands/ResultCode.h"
#include "commands/TStatusFrontEnd.h"
#include "workflows/TServiceRecorder.h"

class TErrorKindSource;

// What the save dialog is asked for: its title, the filter ("EEPROM data (*.eep)"), the
// extension added to a bare name and the name proposed.
struct TSaveDialogRequest {
    std::string title;
    std::string filter;
    std::string defaultExtension;
    std::string initialName;
};

// Everything a workflow (one panel button) may ask of the window it runs in. The main window's
// frame implements it for the Qt window and for the terminal front end alike, and tests record
// it. It names no control: a workflow takes its inputs as values and gives its results as
// values; the window's handlers (console/handlers, over TPanelControls) read and fill controls.
//
// The pattern of a workflow:
//   if (ResultCode r = fe.ShowStatus(StatusBusyAfterWait, "Writing now..."); r != ResultOk)
//       return fe.HandleResultCode(r), r;
//   ... printer calls, stopping at the first result other than ResultOk ...
//   fe.ShowStatus(StatusDoneAfterWait, "...has been completed.");
// ShowStatus modes, message boxes, Repaint and SetItemAvailability come from TStatusFrontEnd.
class TWorkflowFrontEnd : public TStatusFrontEnd {
public:
    // Reports a failure: re-enables the window and its main controls, writes the code's
    // messages, moves the focus where the code's ErrorKind says and sets the item availability.
    virtual void HandleResultCode(ResultCode code) = 0;

    // Modules that report an input-checking code (ResultHeadIdInput, ResultBidInput,
    // ResultUsbIdInput, ResultHeadAngularInput, ResultHeatProtectInput, ResultPwSensorInput,
    // ResultEepromCopy) register once, at start, where their ErrorKind is read. The source must
    // outlive the front end; null unregisters.
    virtual void RegisterErrorKindSource(ResultCode code, const TErrorKindSource* source) = 0;

    // The save dialog. False when the technician cancelled; path is the chosen file otherwise.
    virtual bool AskSaveFileName(const TSaveDialogRequest& request, std::string& path) = 0;

    // The boot window's choice: the model row's index (TModelCatalogue), 255 for none; and the
    // port code the session was opened with.
    virtual uint8_t ModelIndex() const = 0;
    virtual uint16_t PortCode() const = 0;

    // The transportation liquid exchange ends with the printer switched off: the next close of
    // the window then neither terminates the link nor closes the port.
    virtual void SetPrinterOffFlag() = 0;

    // The service record of the repair session: every workflow that changes or checks the
    // printer tells it what happened. A front end without one keeps nothing.
    virtual TServiceRecorder& Recorder() { return TServiceRecorder::None(); }
};
