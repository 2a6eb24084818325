/*
 * Moves the four PW sensor edges between the panel's rows and the PW sensor workflow, with the
 * edge catalogue giving the control names of each row. A write collects the checked rows and then
 * updates the summary for the edges reported as written. A read clears the rows, fills the edits
 * from a callback and leaves the boxes unchecked. EditChange ties each box to whether its edit
 * holds text.
 */
#include "console/handlers/TPWSensorHandlers.h"

#include <algorithm>
#include <array>
#include <vector>

#include "catalogue/TPwEdgeCatalogue.h"
#include "console/TPanelControls.h"
#include "workflows/adjust/TPWSensorWorkflow.h"

namespace {

using E = TPwEdgeCatalogue;
// The summary shows top, bottom, right, left.
constexpr std::array<int, 4> SummaryOrder = {E::Top, E::Bottom, E::Right, E::Left};

}  // namespace

TPWSensorHandlers::TPWSensorHandlers(TPanelControls& window, TPWSensorWorkflow& pw)
    : window_(window), pw_(pw) {}

ResultCode TPWSensorHandlers::PWSensorInputBtnClick() {
    std::vector<TPwValue> values;
    for (const TPwEdgeRow& edge : E::Rows()) {
        if (window_.IsChecked(edge.box)) {
            values.push_back({edge.edge, window_.EditText(edge.edit)});
        }
    }
    std::vector<int> written;
    // With any result but ResultOk the summary is left alone, even if some edges were already
    // listed in written.
    if (const ResultCode r = pw_.Write(values, written); r != ResultOk) {
        return r;
    }
    for (int edge : SummaryOrder) {
        if (std::find(written.begin(), written.end(), edge) != written.end()) {
            // The result of Find is used without a test, so an edge listed in SummaryOrder needs a
            // row in the catalogue.
            const TPwEdgeRow& row = *E::Find(edge);
            window_.SetSummaryValue(row.summary, window_.EditText(row.edit));
        }
    }
    return ResultOk;
}

ResultCode TPWSensorHandlers::PWSensorCheckBtnClick() {
    for (const TPwEdgeRow& edge : E::Rows()) {
        window_.SetEditText(edge.edit, "");
        window_.SetChecked(edge.box, false);
    }
    std::vector<TPwValue> values;
    return pw_.Read(values, [this](const std::vector<TPwValue>& read) {
        for (const TPwValue& v : read) {
            window_.SetEditText(E::Find(v.edge)->edit, v.value);
        }
        // Values read are not yet values to write.
        for (const TPwEdgeRow& edge : E::Rows()) {
            // Must come after the edits are filled, because each text change runs EditChange,
            // which checks the box again.
            window_.SetChecked(edge.box, false);
        }
    });
}

ResultCode TPWSensorHandlers::PWSensorPrintBtnClick() {
    return pw_.Print();
}

void TPWSensorHandlers::EditChange(int edge) {
    // An edge number without a catalogue row is ignored.
    if (const TPwEdgeRow* row = E::Find(edge)) {
        window_.SetChecked(row->box, !window_.EditText(row->edit).empty());
    }
}
