#pragma once

#include <cstdint>
#include <string>

#include "commands/ResultCode.h"
#include "platform/frontend/TMessageBoxes.h"

// Status area modes of ShowStatus.
inline constexpr int StatusInfo = 1;           // black text, replaces the status text
inline constexpr int StatusDoneAfterWait = 2;  // waits for the printer, then as StatusDone
inline constexpr int StatusBusyAfterWait = 3;  // waits for the printer, then as StatusBusy
inline constexpr int StatusError = 4;          // red text, replaces; window enabled again
inline constexpr int StatusAppend = 5;         // appended without a line break
inline constexpr int StatusNewLine = 6;        // added as a new line
inline constexpr int StatusDone = 18;          // black text, window enabled again shortly
inline constexpr int StatusBusy = 19;          // blue text, hourglass, window disabled

// Item availability levels of the main window.
inline constexpr int ItemsAll = 1;
inline constexpr int ItemsPrinterError = 2;  // only the items usable in a printer error state
inline constexpr int ItemsNoLink = 3;        // nothing until Get Status succeeds

// What a long wait's progress counts.
enum class TProgressUnit { Milliseconds, Bytes };
// The total of a progress that nobody knows in advance: only what is done so far is shown.
inline constexpr int64_t ProgressTotalUnknown = -1;

// What the printer modules need of the window a workflow runs in: the status area, message
// boxes, repaint and the item availability. The main window frame implements it, the terminal
// front end another way, and tests record it.
class TStatusFrontEnd : public TMessageBoxes {
public:
    // Writes text in the given mode. Modes 2 and 3 wait for the printer first and return the
    // wait's failure; every other mode returns ResultOk.
    virtual ResultCode ShowStatus(int mode, const std::string& text) = 0;
    // Redraws the window at once; called once a second while the status wait blocks.
    virtual void Repaint() = 0;
    // One of ItemsAll, ItemsPrinterError, ItemsNoLink.
    virtual void SetItemAvailability(int level) = 0;
    // A sign of life beside the status text of a long wait: done of total (the time gone of the
    // time expected, or what has gone to the printer of the job). The status text stays as it
    // is; the next text that replaces it ends the indication. A front end without one ignores it.
    // total ProgressTotalUnknown: done alone.
    virtual void ShowProgress(TProgressUnit unit, int64_t done, int64_t total) {
        static_cast<void>(unit);
        static_cast<void>(done);
        static_cast<void>(total);
    }
};
