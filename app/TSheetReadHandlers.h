#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "commands/ResultCode.h"
#include "console/handlers/TMarginHandlers.h"
#include "scan/TSheetReading.h"

class TPanelControls;
class TServiceRecorder;
class TSheetSource;

// "Read sheet..." on a panel: the scan read for the panel's page and, when the technician
// takes them, the values put into the panel's edits with their boxes ticked. Nothing goes to
// the printer: the technician still presses Input.
class TSheetReadHandlers {
public:
    // Where one item of a page goes on its panel: the edit, and the check box that makes Input
    // write it ("" for a panel with one value and no boxes).
    struct TTarget {
        std::string edit;
        std::string box;
    };
    // One panel with a "Read sheet..." button: the page it reads, the panel's Input button
    // (after which the record says what was written; "" for a page without edits), and where
    // the page's items go.
    struct TPanelRow {
        const char* button;
        const char* page;
        const char* input;
        // False for an item the panel has no edit for (typ: the Bi-D page's PG selection).
        bool (*target)(const std::string& item, bool typ, TTarget& target);
        // The position bar whose stored value the page's item changes by its reading
        // ("first-dot-change"); null when the items are values to enter.
        const TMarginHandlers::TBar& (*bar)();
    };
    static const std::vector<TPanelRow>& Panels();
    static const TPanelRow* FindPage(const std::string& page);

    // The record keeps each reading taken, and whether Input then wrote those values. margins:
    // where a change to a stored position finds the current value (read from the printer, or
    // the edit's when that fails) and shows the new one; null takes the edit's.
    TSheetReadHandlers(TPanelControls& window, TSheetSource& source, TServiceRecorder& record,
                       TMarginHandlers* margins = nullptr);

    // Where the read of a stored value runs: the window's frame runs one handler at a time
    // (false: refused). Unset, it runs at once.
    void SetPrinterRun(std::function<bool(const std::function<void()>&)> run) {
        run_ = std::move(run);
    }

    // Whether the reader knows the page ("bid", "nozzle-check", ...): its button is usable.
    static bool HasReader(const std::string& page);
    // typ: the Bi-D page's PG selection. False when nothing was filled (cancelled, refused,
    // or the values not taken); reading holds what was read.
    bool ReadSheetBtnClick(const std::string& page, bool typ, TSheetReading& reading);
    // The panel's Input has run with result: which of the values taken were still in their
    // edits (and checked rows) as it was pressed, recorded once for the last reading of the
    // page. A failed Input wrote nothing.
    void InputBtnClick(const std::string& page, bool typ, ResultCode result);
    void BidInputOKBtnClick(bool typ) { InputBtnClick("bid", typ, ResultOk); }

private:
    // What was put into one edit.
    struct TFilled {
        std::string item;
        TTarget target;
        std::string value;
    };
    struct TTaken {
        bool typ = true;
        std::vector<TFilled> filled;
    };

    // For a page that gives changes: the value each readable change makes of the current one,
    // or why none can be filled; said in the reading's warnings, so the dialog shows it.
    void Changes(const TPanelRow& panel, TSheetReading& reading,
                 std::map<std::string, int>& values);
    bool CurrentValue(const TMarginHandlers::TBar& bar, int& value, std::string& from);
    std::vector<TFilled> Fill(const TPanelRow& panel, const TSheetReading& reading, bool typ,
                              const std::map<std::string, int>& changed);

    TPanelControls& window_;
    TSheetSource& source_;
    TServiceRecorder& record_;
    TMarginHandlers* margins_;
    std::function<bool(const std::function<void()>&)> run_;
    // The reading last taken on each page, until its Input is pressed.
    std::map<std::string, TTaken> taken_;
};
