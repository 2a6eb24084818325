/*
 * Connects the Read sheet buttons of the adjustment panels with the edits they fill.
 * ReadSheetBtnClick acquires and reads a scan, has it reviewed, records the proposal and fills the
 * panel's edits. For the two margin panels the sheet gives a change and not a value, so Changes
 * first adds it to the current value from CurrentValue. What was filled is kept in taken_ by page
 * until InputBtnClick compares it with the edits and records whether the proposal was written.
 */
#include "app/TSheetReadHandlers.h"

#include "app/TReadingEntry.h"
#include "app/TSheetSource.h"
#include "catalogue/ResultCodes.h"
#include "catalogue/TBidCatalogue.h"
#include "catalogue/TComposedText.h"
#include "catalogue/TPwEdgeCatalogue.h"
#include "catalogue/TranslatableText.h"
#include "console/TPanelControls.h"
#include "console/handlers/TAdjustmentHandlers.h"
#include "patterns/DecimalInput.h"
#include "scan/TSheetReader.h"
#include "workflows/TServiceRecorder.h"

namespace {

bool BidTarget(const std::string& item, bool typ, TSheetReadHandlers::TTarget& target) {
    const TBidItemRow* row = TBidCatalogue::FindName(item);
    // Without typ an item needs a PG variant; one that lacks it has no edit to fill and is
    // skipped.
    if (row == nullptr || (!typ && !row->HasPg())) {
        return false;
    }
    target = {row->edit, row->inputBox};
    return true;
}

// Matches the item against the edge names; each edge has both an edit and a check box, and Fill
// sets the two together.
bool PwTarget(const std::string& item, bool, TSheetReadHandlers::TTarget& target) {
    for (const TPwEdgeRow& edge : TPwEdgeCatalogue::Rows()) {
        if (item == edge.name) {
            target = {edge.edit, edge.box};
            return true;
        }
    }
    return false;
}

bool HeadAngularTarget(const std::string& item, bool, TSheetReadHandlers::TTarget& target) {
    // The target is set even when the name does not match, so callers may use it only after a true
    // result.
    target = {TAdjustmentHandlers::HeadAngularEdit, ""};
    return item == "head-angular";
}

bool FirstDotTarget(const std::string& item, bool, TSheetReadHandlers::TTarget& target) {
    target = {TMarginHandlers::FirstDot().edit, ""};
    return item == "first-dot-change";
}

bool TopMarginTarget(const std::string& item, bool, TSheetReadHandlers::TTarget& target) {
    target = {TMarginHandlers::TopMargin().edit, ""};
    return item == "top-margin-change";
}

// For a panel whose reading is only reviewed and recorded: Fill finds no target and leaves the
// window as it is.
bool NoTarget(const std::string&, bool, TSheetReadHandlers::TTarget&) {
    return false;
}

}  // namespace

const std::vector<TSheetReadHandlers::TPanelRow>& TSheetReadHandlers::Panels() {
    // Each row holds the read button, the page, the Input button, the function that finds an
    // item's edit, and the bar. A bar marks a page whose items are changes to a stored value. The
    // list is static and constant, so the pointers FindPage returns stay valid.
    static const std::vector<TPanelRow> rows = {
        {"BidInputReadSheetBtn", "bid", "BidInputOKBtn", BidTarget, nullptr},
        {"NozzleCheckReadSheetBtn", "nozzle-check", "", NoTarget, nullptr},
        {"HeadAngularReadSheetBtn", "head-angular", "HeadAngularInputBtn", HeadAngularTarget,
         nullptr},
        {"PWSensorReadSheetBtn", "pw-sensor", "PWSensorInputBtn", PwTarget, nullptr},
        {"LandMarginReadSheetBtn", "first-dot", "LandMarginInputBtn", FirstDotTarget,
         TMarginHandlers::FirstDot},
        {"TopMarginReadSheetBtn", "top-margin", "TopMarginInputValueBtn", TopMarginTarget,
         TMarginHandlers::TopMargin},
    };
    return rows;
}

const TSheetReadHandlers::TPanelRow* TSheetReadHandlers::FindPage(const std::string& page) {
    for (const TPanelRow& row : Panels()) {
        if (page == row.page) {
            return &row;
        }
    }
    return nullptr;
}

TSheetReadHandlers::TSheetReadHandlers(TPanelControls& window, TSheetSource& source,
                                       TServiceRecorder& record, TMarginHandlers* margins)
    : window_(window), source_(source), record_(record), margins_(margins) {}

bool TSheetReadHandlers::HasReader(const std::string& page) {
    for (const TSheetReader::TPage& p : TSheetReader::Pages()) {
        if (page == p.name) {
            return true;
        }
    }
    return false;
}

bool TSheetReadHandlers::ReadSheetBtnClick(const std::string& page, bool typ,
                                           TSheetReading& reading) {
    // Cleared first, so a cancelled or refused scan cannot leave the previous reading with the
    // caller.
    reading = TSheetReading();
    cv::Mat scan;
    std::string error;
    if (!source_.Acquire(page, scan, error)) {
        // No error text means the technician cancelled, which needs no message.
        if (!error.empty()) {
            source_.Refused(error);
        }
        return false;
    }
    reading = TSheetReader::Read(scan, page, typ);
    if (!reading.ok) {
        source_.Refused(reading.error);
        return false;
    }
    const TPanelRow* panel = FindPage(page);
    std::map<std::string, int> changed;
    // Separates the reader's own warnings from those Changes adds. With 2 from the reader and 1
    // added, the loop below starts at index 2 and puts just the added one into the record.
    const size_t warningsBefore = reading.warnings.size();
    if (panel != nullptr && panel->bar != nullptr) {
        // Done before the review, so the technician sees the sums as warnings and can still
        // decline. It may read the printer and so touch the edit even if the review is then
        // declined.
        Changes(*panel, reading, changed);
    }
    if (!source_.Review(scan, reading)) {
        return false;
    }
    TRecordEntry entry = TReadingEntry::Proposed(reading, typ);
    for (size_t i = warningsBefore; i < reading.warnings.size(); ++i) {
        entry.message += "; " + reading.warnings[i];
    }
    // Only an accepted reading is recorded; a declined review has already returned without an
    // entry or a filled edit.
    record_.Record(entry);
    if (panel != nullptr) {
        TTaken taken;
        taken.typ = typ;
        taken.filled = Fill(*panel, reading, typ, changed);
        // A panel without an Input button, such as nozzle-check, has no later step to compare
        // with, and neither has a reading that filled nothing.
        if (panel->input[0] != '\0' && !taken.filled.empty()) {
            taken_[page] = taken;
        }
    }
    return true;
}

bool TSheetReadHandlers::CurrentValue(const TMarginHandlers::TBar& bar, int& value,
                                      std::string& from) {
    constexpr int Unknown = TMarginWorkflow::NotANumber;
    // Saved before the read, which replaces the contents of the edit.
    const std::string before = window_.EditText(bar.edit);
    if (margins_ != nullptr) {
        ResultCode read = ResultNotDone;
        const auto readStored = [this, &bar, &read] { read = margins_->Read(bar); };
        // If a runner is set it carries out the read. It must have finished when it returns,
        // because the result is captured by reference and tested straight after.
        if (run_) {
            run_(readStored);
        } else {
            readStored();
        }
        if (read == ResultOk) {
            value = DecimalOr(window_.EditText(bar.edit), Unknown);
            from = TComposedText::Compose(SVC_TRANSLATE_NOOP("Dialogs", "the printer holds %1"),
                                          {std::to_string(value)});
            return value != Unknown;
        }
        // The failed read emptied the edit: what the technician had there stays.
        const int kept = DecimalOr(before, Unknown);
        // A number goes back through the margin handlers; anything else, including an empty edit,
        // is put back as plain text.
        if (kept == Unknown) {
            window_.SetEditText(bar.edit, before);
        } else {
            margins_->SetPosition(bar, kept);
        }
        from = SVC_TRANSLATE_NOOP("Dialogs",
                                  "the printer could not be read, so the value in the edit");
    } else {
        from = SVC_TRANSLATE_NOOP("Dialogs", "the value in the edit");
    }
    // Both fallbacks, a failed read and no margin handlers, use what the edit held on entry.
    value = DecimalOr(before, Unknown);
    if (value == Unknown) {
        from = TComposedText::Compose(
            SVC_TRANSLATE_NOOP("Dialogs",
                               "%1 is not known either: read the stored value, then enter it plus "
                               "the change"),
            {from});
        return false;
    }
    // Wraps the source into a longer phrase: with 5 in the edit and no margin handlers it reads
    // "the value in the edit, 5, is taken as the stored value (check it)". Changes puts this into
    // its warning.
    from = TComposedText::Compose(
        SVC_TRANSLATE_NOOP("Dialogs", "%1, %2, is taken as the stored value (check it)"),
        {from, std::to_string(value)});
    return true;
}

void TSheetReadHandlers::Changes(const TPanelRow& panel, TSheetReading& reading,
                                 std::map<std::string, int>& values) {
    const TMarginHandlers::TBar& bar = panel.bar();
    const std::string what = TMarginWorkflow::RecordItem(bar.position);
    for (const TSheetItem& item : reading.items) {
        TTarget target;
        // The margin target functions ignore the typ argument, so the fixed true has no effect on
        // them.
        if (!item.readable || !panel.target(item.name, true, target)) {
            continue;
        }
        int current = 0;
        std::string from;
        const std::string change = std::to_string(item.value);
        if (!CurrentValue(bar, current, from)) {
            reading.warnings.push_back(TComposedText::Compose(
                SVC_TRANSLATE_NOOP(
                    "Dialogs", "%1: the sheet asks for a change of %2 to the stored value; %3."),
                {what, change, from}));
            // With no entry in values, Fill later empties the edit instead of entering the bare
            // change as if it were the value.
            continue;
        }
        // The sheet's value is relative: a current 5 and a change of -3 give 2, and only that sum
        // may go into the edit. Both limits themselves are allowed.
        const int next = current + item.value;
        const bool outside =
            next < TMarginHandlers::PositionMin || next > TMarginHandlers::PositionMax;
        // Sign and amount are passed separately, so the same example reads "5 - 3 = 2" and not "5
        // + -3 = 2". The last two arguments, the limits, are used only by the text for a sum
        // outside them.
        reading.warnings.push_back(TComposedText::Compose(
            outside ? SVC_TRANSLATE_NOOP("Dialogs",
                                         "%1: the sheet asks for a change of %2 to the stored "
                                         "value; %3: %4 %5 %6 = %7 lies outside %8 to %9: nothing "
                                         "goes into the edit; check how the sheet was printed and "
                                         "fed.")
                    : SVC_TRANSLATE_NOOP("Dialogs",
                                         "%1: the sheet asks for a change of %2 to the stored "
                                         "value; %3: %4 %5 %6 = %7 goes into the edit."),
            {what, change, from, std::to_string(current), item.value < 0 ? "-" : "+",
             std::to_string(item.value < 0 ? -item.value : item.value), std::to_string(next),
             std::to_string(TMarginHandlers::PositionMin),
             std::to_string(TMarginHandlers::PositionMax)}));
        // A sum outside the limits is not clamped but left out, so Fill treats the item as having
        // no value.
        if (!outside) {
            values[item.name] = next;
        }
    }
}

std::vector<TSheetReadHandlers::TFilled> TSheetReadHandlers::Fill(
    const TPanelRow& panel, const TSheetReading& reading, bool typ,
    const std::map<std::string, int>& changed) {
    std::vector<TFilled> filled;
    for (const TSheetItem& item : reading.items) {
        TTarget target;
        if (!panel.target(item.name, typ, target)) {
            continue;
        }
        bool have = item.readable;
        int value = item.value;
        // On a margin panel the item's own value is a change, so only a sum worked out by Changes
        // counts, even if the item was readable.
        if (panel.bar != nullptr) {
            const auto found = changed.find(item.name);
            have = found != changed.end();
            value = have ? found->second : 0;
        }
        if (!have) {
            // Left empty and unticked, so Input cannot write a guess or an old value.
            window_.SetEditText(target.edit, "");
            if (!target.box.empty()) {
                window_.SetChecked(target.box, false);
            }
            continue;
        }
        // A margin value is set through its handlers when there are any; other values go straight
        // into the edit.
        if (panel.bar != nullptr && margins_ != nullptr) {
            margins_->SetPosition(panel.bar(), value);
        } else {
            window_.SetEditText(target.edit, std::to_string(value));
        }
        if (!target.box.empty()) {
            window_.SetChecked(target.box, true);
        }
        // The text is kept as it was entered, since InputBtnClick compares it with the edit later.
        filled.push_back({item.name, target, std::to_string(value)});
    }
    return filled;
}

void TSheetReadHandlers::InputBtnClick(const std::string& page, bool typ, ResultCode result) {
    const auto found = taken_.find(page);
    // Nothing to record if no reading was taken for the page. On the Bi-D page a reading made for
    // Typ says nothing about an Input for PG-, and the other way round, so it stays waiting for
    // its own.
    if (found == taken_.end() || (page == "bid" && typ != found->second.typ)) {
        return;
    }
    TRecordEntry entry;
    entry.kind = TRecordKind::Reading;
    entry.item = TReadingEntry::Item(page, found->second.typ);
    if (result != ResultOk) {
        // Kept for the Input that follows once the printer takes it.
        entry.value = "not written";
        entry.message = "Input did not succeed";
        record_.Record(entry);
        return;
    }
    std::string kept, changed;
    for (const TFilled& f : found->second.filled) {
        // An item counts as written only if its edit still holds exactly the filled text and its
        // box, if it has one, is still ticked. A filled "8" retyped as "08" counts as changed.
        const bool asFilled = window_.EditText(f.target.edit) == f.value &&
                              (f.target.box.empty() || window_.IsChecked(f.target.box));
        std::string& list = asFilled ? kept : changed;
        list += (list.empty() ? "" : ", ") + f.item;
    }
    // If A and B were filled and B was then edited, the value is "written in part" and the message
    // "written: A; changed or unchecked: B". Here "not written" means that no proposal went in
    // unchanged, although Input itself succeeded.
    entry.value = changed.empty() ? "written as proposed"
                  : kept.empty()  ? "not written"
                                  : "written in part";
    entry.message = (kept.empty() ? "" : "written: " + kept) +
                    (kept.empty() || changed.empty() ? "" : "; ") +
                    (changed.empty() ? "" : "changed or unchecked: " + changed);
    record_.Record(entry);
    // Dropped after a successful Input, so that a later one with values typed by hand is not
    // credited to this reading.
    taken_.erase(found);
}
