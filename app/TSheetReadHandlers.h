#pragma once

#include <string>

#include "scan/TSheetReading.h"

class TPanelControls;
class TServiceRecorder;
class TSheetSource;

// "Read sheet..." on a panel: the scan read for the panel's page and, when the technician
// takes them, the values put into the panel's edits with their boxes ticked. Nothing goes to
// the printer: the technician still presses Input.
class TSheetReadHandlers {
public:
    // The record keeps each reading taken, and whether Input then wrote those values.
    TSheetReadHandlers(TPanelControls& window, TSheetSource& source, TServiceRecorder& record);

    // Whether the reader knows the page ("bid", "nozzle-check", ...): its button is usable.
    static bool HasReader(const std::string& page);
    // typ: the Bi-D page's PG selection. False when nothing was filled (cancelled, refused,
    // or the values not taken); reading holds what was read.
    bool ReadSheetBtnClick(const std::string& page, bool typ, TSheetReading& reading);
    // Input on the Bi-D page: which of the values taken were still in checked rows as it was
    // pressed, recorded once for the last reading of that kind.
    void BidInputOKBtnClick(bool typ);

private:
    void Fill(const TSheetReading& reading, bool typ);

    static std::string RecordItem(const std::string& page, bool typ);

    TPanelControls& window_;
    TSheetSource& source_;
    TServiceRecorder& record_;
    // The Bi-D reading last taken and its kind, until Input is pressed.
    TSheetReading taken_;
    bool takenTyp_ = true;
};
