/*
 * Passes the USB ID and head ID texts from their edits to the identity workflow, and copies a
 * value into the summary only when the write ends with ResultOk; two more handlers just switch
 * panels.
 */
#include "console/handlers/TIdentityHandlers.h"

#include <string>

#include "console/TPanelControls.h"
#include "workflows/eeprom/TIdentityWorkflow.h"

TIdentityHandlers::TIdentityHandlers(TPanelControls& window, TIdentityWorkflow& identity)
    : window_(window), identity_(identity) {}

ResultCode TIdentityHandlers::USBIDInputOKBtnClick() {
    std::string written;
    const ResultCode r = identity_.WriteUsbId(window_.EditText("USBIDInputEdit"), written);
    if (r == ResultOk) {
        // The summary takes the text the workflow handed back, not the edit's own.
        window_.SetSummaryValue("ShowUSBIDPnl", written);
    }
    return r;
}

ResultCode TIdentityHandlers::HeadIDInputOKBtnClick() {
    const std::string text = window_.EditText("HeadIDInputEdit");
    bool refused = false;
    const ResultCode r = identity_.WriteHeadId(text, refused);
    // A refused head ID returns the focus to its edit and leaves the summary as it was.
    if (refused) {
        window_.SetFocus("HeadIDInputEdit");
    } else if (r == ResultOk) {
        window_.SetSummaryValue("ShowHeadIDPnl", text);
    }
    return r;
}

void TIdentityHandlers::HeadCheckPrintShowBtnClick() {
    window_.ShowPanel("HeadCheckPrintPnl");
}

void TIdentityHandlers::HeadIDInputShowBtnClick() {
    window_.ShowPanel("HeadIDInputPnl");
}
