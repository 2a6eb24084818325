#include "cli/TMaintenanceCliCommands.h"

#include <array>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "cli/TCliCommand.h"
#include "cli/TCliView.h"
#include "console/TAdjustFrame.h"
#include "platform/pktlink/pktlink.h"
#include "platform/portsel/portsel.h"
#include "workflows/maintenance/TMaintenanceWorkflows.h"

namespace {

// The handlers for one command run, on the frame of the run; the terminal has no window to
// enable or close.
struct TRun {
    explicit TRun(TCliContext& context)
        : workflows(context.frame, context.frame.Modules(), context.frame.Clock()) {}
    TMaintenanceWorkflows workflows;
};

// The parts the terminal names, as the CR offset takes them.
using TParts = TMaintenanceWorkflows::TReplacedParts;
constexpr std::array<std::pair<const char*, bool TParts::*>, 4> Parts = {{
    {"main-board", &TParts::mainBoard},
    {"ps-board", &TParts::psBoard},
    {"cr-motor", &TParts::crMotor},
    {"cr-guide-shaft", &TParts::crGuideShaft},
}};

}  // namespace

std::vector<std::string> TMaintenanceCliCommands::PartNames() {
    std::vector<std::string> names;
    for (const auto& part : Parts) {
        names.emplace_back(part.first);
    }
    return names;
}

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
        // As choosing the item in the window: a fresh status area, the limit read and shown.
        context.view.ResetStatusArea();
        int32_t limit = 0;
        if (const ResultCode r = run.workflows.CounterLimit(limit); r != ResultOk) {
            frame.HandleResultCode(r);
            limit = 0;
        }
        context.view.Finish();
        context.out << "limit=" << (limit > 0 ? std::to_string(limit) : "unknown") << '\n';
        int32_t used = 0;
        return run.workflows.CounterCheck(limit, used);
    }
    if (context.args[0] == "reset") {
        return run.workflows.ResetCounter();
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
    TParts replaced;
    std::istringstream list(context.args[1]);
    std::string name;
    while (std::getline(list, name, ',')) {
        bool known = false;
        for (const auto& part : Parts) {
            if (name == part.first) {
                replaced.*part.second = true;
                known = true;
            }
        }
        if (!known) {
            return context.Usage("unknown part \"" + name +
                                 "\" (main-board, ps-board, cr-motor, cr-guide-shaft).");
        }
    }
    return TRun(context).workflows.CrHeatProtectOffset(replaced);
}
