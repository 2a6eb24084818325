#pragma once

#include <string>

#include "scan/TSheetReading.h"

class TPanelControls;
class TSheetSource;

// "Read sheet..." on a panel: the scan read for the panel's page and, when the technician
// takes them, the values put into the panel's edits with their boxes ticked. Nothing goes to
// the printer: the technician still presses Input.
class TSheetReadHandlers {
public:
    TSheetReadHandlers(TPanelControls& window, TSheetSource& source);

    // Whether the reader knows the page ("bid", "nozzle-check", ...): its button is usable.
    static bool HasReader(const std::string& page);
    // typ: the Bi-D page's PG selection. False when nothing was filled (cancelled, refused,
    // or the values not taken); reading holds what was read.
    bool ReadSheetBtnClick(const std::string& page, bool typ, TSheetReading& reading);

private:
    void Fill(const TSheetReading& reading, bool typ);

    TPanelControls& window_;
    TSheetSource& source_;
};
