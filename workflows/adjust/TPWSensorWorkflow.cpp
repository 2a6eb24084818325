/*
 * Writes and reads the PW sensor corrections edge by edge through TPPWAdjust and records the
 * values. A write walks a fixed edge order and looks each edge up in the caller's list, so the
 * list's own order has no effect, and one closing call follows the last edge. A read goes through
 * the catalogue's rows and hands the values over together. In both, the first failure ends the run
 * with its code.
 */
#include "workflows/adjust/TPWSensorWorkflow.h"

#include "catalogue/TranslatableText.h"

#include <algorithm>
#include <array>

#include "catalogue/TPwEdgeCatalogue.h"
#include "commands/TPFactory.h"
#include "patterns/DecimalInput.h"
#include "patterns/TPPWAdjust.h"
#include "workflows/TWorkflowFrontEnd.h"
#include "workflows/adjust/AdjustSteps.h"
#include "workflows/print/TPrintWorkflows.h"

namespace {

using E = TPwEdgeCatalogue;
// Write visits these edges alone; an entry for an edge missing here is passed over.
constexpr std::array<int, 4> WriteOrder = {E::Right, E::Left, E::Bottom, E::Top};

}  // namespace

TPWSensorWorkflow::TPWSensorWorkflow(TWorkflowFrontEnd& frontEnd, TPPWAdjust& pw,
                                     TPFactory& factory, TPrintWorkflows& prints)
    : frontEnd_(frontEnd), pw_(pw), factory_(factory), prints_(prints) {}

ResultCode TPWSensorWorkflow::Write(const std::vector<TPwValue>& values,
                                    std::vector<int>& written) {
    TRecordScope scope(frontEnd_.Recorder(), "PW sensor input");
    written.clear();
    if (values.empty()) {
        frontEnd_.ShowStatus(StatusError, SVC_TRANSLATE_NOOP("Status", "Please select item."));
        return ResultOk;
    }
    ResultCode r =
        frontEnd_.ShowStatus(StatusBusyAfterWait, SVC_TRANSLATE_NOOP("Status", "Writing now..."));
    if (Reported(frontEnd_, r)) {
        return r;
    }
    for (int edge : WriteOrder) {
        // Searching from the back makes the last entry win when an edge is given twice: with Left
        // 3 and then Left 5, 5 is written.
        const auto given = std::find_if(values.rbegin(), values.rend(),
                                        [edge](const TPwValue& v) { return v.edge == edge; });
        if (given == values.rend()) {
            continue;
        }
        // There is no range check here: text that is no number goes on as TPPWAdjust::NotANumber,
        // and PWWrite's result decides.
        r = pw_.PWWrite(edge, DecimalOr(given->value, TPPWAdjust::NotANumber));
        if (Reported(frontEnd_, r)) {
            return r;
        }
        written.push_back(edge);
        frontEnd_.Recorder().Written(std::string("PW sensor ") + E::Find(edge)->name, given->value);
    }
    // A failed edge has returned earlier, so the closing call is not made after a partial write.
    r = factory_.FinishAdjustmentWrite();
    if (Reported(frontEnd_, r)) {
        return r;
    }
    return frontEnd_.ShowStatus(
        StatusDoneAfterWait,
        SVC_TRANSLATE_NOOP("Status", "The PW sensor adjustment value has been written properly."));
}

ResultCode TPWSensorWorkflow::Read(std::vector<TPwValue>& values,
                                   const std::function<void(const std::vector<TPwValue>&)>& shown) {
    TRecordScope scope(frontEnd_.Recorder(), "PW sensor read");
    values.clear();
    ResultCode r =
        frontEnd_.ShowStatus(StatusBusyAfterWait, SVC_TRANSLATE_NOOP("Status", "Reading now..."));
    if (Reported(frontEnd_, r)) {
        return r;
    }
    // Collected aside so that a failure part way leaves values empty instead of holding some of
    // the edges.
    std::vector<TPwValue> read;
    for (const TPwEdgeRow& edge : E::Rows()) {
        std::string text;
        r = pw_.PWRead(edge.edge, text);
        if (Reported(frontEnd_, r)) {
            return r;
        }
        read.push_back({edge.edge, text});
    }
    values = read;
    if (shown) {
        shown(values);
    }
    for (const TPwValue& v : values) {
        frontEnd_.Recorder().Read(std::string("PW sensor ") + E::Find(v.edge)->name, v.value);
    }
    return frontEnd_.ShowStatus(
        StatusDoneAfterWait,
        SVC_TRANSLATE_NOOP("Status", "The PW sensor adjustment value has been read properly."));
}

ResultCode TPWSensorWorkflow::Print() {
    return prints_.PwSensorPrint();
}
