#include "workflows/adjust/TPWSensorWorkflow.h"

#include <string>

#include "workflows/TWorkflowFrontEnd.h"
#include "workflows/adjust/AdjustSteps.h"
#include "workflows/print/TPrintWorkflows.h"
#include "commands/TPFactory.h"
#include "patterns/DecimalInput.h"
#include "patterns/TPPWAdjust.h"

namespace {

constexpr std::array<int, 4> WriteOrder = {TPPWAdjust::Right, TPPWAdjust::Left, TPPWAdjust::Bottom,
                                           TPPWAdjust::Top};
constexpr std::array<int, 4> SummaryOrder = {TPPWAdjust::Top, TPPWAdjust::Bottom, TPPWAdjust::Right,
                                             TPPWAdjust::Left};

}  // namespace

const std::array<TPWSensorWorkflow::TEdge, 4>& TPWSensorWorkflow::Edges() {
    static const std::array<TEdge, 4> edges = {{
        {"right", "PWSensorHMXUEdit", "PWSensorHMXUCheckBox", "UpDown3", "ShowPWHMXUPnl"},
        {"left", "PWSensorHMXDEdit", "PWSensorHMXDCheckBox", "UpDown4", "ShowPWHMXDPnl"},
        {"top", "PWSensorHMYUEdit", "PWSensorHMYUCheckBox", "UpDown6", "ShowPWHMYUPnl"},
        {"bottom", "PWSensorHMYDEdit", "PWSensorHMYDCheckBox", "UpDown5", "ShowPWHMYDPnl"},
    }};
    return edges;
}

TPWSensorWorkflow::TPWSensorWorkflow(TWorkflowFrontEnd& frontEnd, TPPWAdjust& pw,
                                     TPFactory& factory, TPrintWorkflows& prints)
    : frontEnd_(frontEnd), pw_(pw), factory_(factory), prints_(prints) {}

ResultCode TPWSensorWorkflow::PWSensorInputBtnClick() {
    TRecordScope scope(frontEnd_.Recorder(), "PW sensor input");
    bool any = false;
    for (const TEdge& edge : Edges()) {
        any = any || frontEnd_.IsChecked(edge.box);
    }
    if (!any) {
        frontEnd_.ShowStatus(StatusError, "Please select item.");
        return ResultOk;
    }
    ResultCode r = frontEnd_.ShowStatus(StatusBusyAfterWait, "Writing now...");
    if (Reported(frontEnd_, r)) {
        return r;
    }
    for (int index : WriteOrder) {
        const TEdge& edge = Edges()[static_cast<std::size_t>(index)];
        if (!frontEnd_.IsChecked(edge.box)) {
            continue;
        }
        r = pw_.PWWrite(index, DecimalOr(frontEnd_.EditText(edge.edit), TPPWAdjust::NotANumber));
        if (Reported(frontEnd_, r)) {
            return r;
        }
        frontEnd_.Recorder().Written(std::string("PW sensor ") + edge.name,
                                     frontEnd_.EditText(edge.edit));
    }
    r = factory_.FinishAdjustmentWrite();
    if (Reported(frontEnd_, r)) {
        return r;
    }
    r = frontEnd_.ShowStatus(StatusDoneAfterWait,
                             "The PW sensor adjustment value has been written properly.");
    if (r != ResultOk) {
        return r;
    }
    for (int index : SummaryOrder) {
        const TEdge& edge = Edges()[static_cast<std::size_t>(index)];
        if (frontEnd_.IsChecked(edge.box)) {
            frontEnd_.SetSummaryValue(edge.summary, frontEnd_.EditText(edge.edit));
        }
    }
    return ResultOk;
}

ResultCode TPWSensorWorkflow::PWSensorCheckBtnClick() {
    TRecordScope scope(frontEnd_.Recorder(), "PW sensor read");
    for (const TEdge& edge : Edges()) {
        SetCheckedEdit(frontEnd_, edge.edit, edge.box, "");
    }
    ResultCode r = frontEnd_.ShowStatus(StatusBusyAfterWait, "Reading now...");
    if (Reported(frontEnd_, r)) {
        return r;
    }
    std::array<std::string, 4> texts;
    for (int index = 0; index < TPPWAdjust::EdgeCount; ++index) {
        r = pw_.PWRead(index, texts[static_cast<std::size_t>(index)]);
        if (Reported(frontEnd_, r)) {
            return r;
        }
    }
    for (std::size_t i = 0; i < Edges().size(); ++i) {
        frontEnd_.SetEditText(Edges()[i].edit, texts[i]);
        frontEnd_.Recorder().Read(std::string("PW sensor ") + Edges()[i].name, texts[i]);
    }
    // Values read are not yet values to write.
    for (const TEdge& edge : Edges()) {
        frontEnd_.SetChecked(edge.box, false);
    }
    return frontEnd_.ShowStatus(StatusDoneAfterWait,
                                "The PW sensor adjustment value has been read properly.");
}

ResultCode TPWSensorWorkflow::PWSensorPrintBtnClick() {
    return prints_.PwSensorPrint();
}

void TPWSensorWorkflow::EditChange(std::size_t edge) {
    if (edge < Edges().size()) {
        const TEdge& e = Edges()[edge];
        frontEnd_.SetChecked(e.box, !frontEnd_.EditText(e.edit).empty());
    }
}
