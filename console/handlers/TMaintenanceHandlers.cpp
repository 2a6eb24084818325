/*
 * Carries values between the maintenance panels and the maintenance workflow. The counter check
 * sends the limit found in the edit and writes back a different one if the workflow supplies it;
 * the reset zeroes the summary; the CR offset turns four check boxes into a set of flags. The
 * workflow's result code is returned unchanged.
 */
#include "console/handlers/TMaintenanceHandlers.h"

#include <cstdlib>
#include <string>

#include "console/TPanelControls.h"
#include "workflows/maintenance/TMaintenanceWorkflows.h"

namespace {

constexpr const char* CounterEdit = "ProCounterEdit";

// The limit the item shows, or 0 when it shows none (it could not be read when chosen).
int32_t ShownLimit(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number from 1 to 16777215: "12000" gives 12000, while "", "12x",
    // "0" and "-5" give 0. A number too large for long is held at its maximum by strtol and fails
    // the upper bound.
    return !text.empty() && *end == '\0' && value > 0 && value <= 0xFFFFFF
               ? static_cast<int32_t>(value)
               : 0;
}

}  // namespace

TMaintenanceHandlers::TMaintenanceHandlers(TPanelControls& window,
                                           TMaintenanceWorkflows& maintenance)
    : window_(window), maintenance_(maintenance) {}

ResultCode TMaintenanceHandlers::ProCounterCheckBtnClick() {
    const int32_t shown = ShownLimit(window_.EditText(CounterEdit));
    // Starts equal to shown, so a difference after the call can only come from the workflow.
    int32_t limit = shown;
    const ResultCode r = maintenance_.CounterCheck(shown, limit);
    if (limit != shown) {
        // The limit could not be read when the item was chosen; it could now.
        window_.SetEditText(CounterEdit, std::to_string(limit));
    }
    return r;
}

ResultCode TMaintenanceHandlers::ProCounterClearBtnClick() {
    const ResultCode r = maintenance_.ResetCounter();
    if (r == ResultOk) {
        window_.SetSummaryValue("ShowProCounterPnl", "0");
    }
    return r;
}

ResultCode TMaintenanceHandlers::CRHeatProtectOffsetOKBtnClick() {
    TMaintenanceWorkflows::TReplacedParts parts;
    parts.mainBoard = window_.IsChecked("ReplaceMainBoardCheckBox");
    parts.psBoard = window_.IsChecked("ReplacePSBoardCheckBox");
    parts.crMotor = window_.IsChecked("ReplaceCRMotorCheckBox");
    parts.crGuideShaft = window_.IsChecked("ReplaceCRMainShaftCheckBox");
    return maintenance_.CrHeatProtectOffset(parts);
}
