#include "cli/TMaintenanceCliCommands.h"

#include <array>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "cli/TCliCommand.h"
#include "cli/TCliView.h"
#include "console/TAdjustFrame.h"
#include "workflows/maintenance/TMaintenanceWorkflows.h"
#include "platform/pktlink/pktlink.h"
#include "platform/portsel/portsel.h"

namespace {

// The handlers for one command run, on the frame of the run; the terminal has no window to
// enable or close.
struct TRun {
    explicit TRun(TCliContext& context)
        : workflows(context.frame, context.frame.Modules(), context.frame.Clock()) {}
    TMaintenanceWorkflows workflows;
};

constexpr std::array<std::pair<const char*, const char*>, 4> Parts = {{
    {"main-board", "ReplaceMainBoardCheckBox"},
    {"ps-board", "ReplacePSBoardCheckBox"},
    {"cr-motor", "ReplaceCRMotorCheckBox"},
    {"cr-guide-shaft", "ReplaceCRMainShaftCheckBox"},
}};

}  // namespace

ResultCode TMaintenanceCliCommands::HeadCleaning(TCliContext& context) {
    return TRun(context).workflows.CleaningOKBtnClick();
}

ResultCode TMaintenanceCliCommands::InkCharge(TCliContext& context) {
    return TRun(context).workflows.InkChargeOKBtnClick();
}

ResultCode TMaintenanceCliCommands::WasteInk(TCliContext& context) {
    TRun run(context);
    TAdjustFrame& frame = context.frame;
    if (context.args[0] == "read") {
        // As choosing the item in the window: the limit is read first and shown.
        frame.SetCounterLimitSource(
            [&run](int32_t& limit) { return run.workflows.CounterLimit(limit); });
        context.view.SelectItem(ListMaintenance, 3);
        frame.MainteRdoGrpClick();
        frame.SetCounterLimitSource(nullptr);
        const std::string limit = frame.EditText("ProCounterEdit");
        context.view.Finish();
        context.out << "limit=" << (limit.empty() ? "unknown" : limit) << '\n';
        return run.workflows.ProCounterCheckBtnClick();
    }
    if (context.args[0] == "reset") {
        return run.workflows.ProCounterClearBtnClick();
    }
    return context.Usage("waste-ink takes read or reset.");
}

ResultCode TMaintenanceCliCommands::Exchange(TCliContext& context) {
    TRun run(context);
    // A power-off prompt nobody at the terminal can act on: letting go of the port makes the
    // next status query fail, so the wait ends (the view then reports the command unfinished).
    context.view.SetStopHandler([] {
        uint8_t flag = 0;
        LinkTerminate(&flag);
        PortClose();
    });
    return run.workflows.ExchangeSequence1PnlClick();
}

ResultCode TMaintenanceCliCommands::ApgCheck(TCliContext& context) {
    return TRun(context).workflows.APGCheckBtnClick();
}

ResultCode TMaintenanceCliCommands::CrOffset(TCliContext& context) {
    if (context.args.size() != 2 || context.args[0] != "--replaced") {
        return context.Usage("cr-offset takes --replaced PART[,PART...].");
    }
    for (const auto& part : Parts) {
        context.frame.SetChecked(part.second, false);
    }
    std::istringstream list(context.args[1]);
    std::string name;
    while (std::getline(list, name, ',')) {
        bool known = false;
        for (const auto& part : Parts) {
            if (name == part.first) {
                context.frame.SetChecked(part.second, true);
                known = true;
            }
        }
        if (!known) {
            return context.Usage("unknown part \"" + name +
                                 "\" (main-board, ps-board, cr-motor, cr-guide-shaft).");
        }
    }
    return TRun(context).workflows.CRHeatProtectOffsetOKBtnClick();
}
