#include "cli/TAdjustmentCliCommands.h"

#include <ostream>
#include <string>
#include <vector>

#include "cli/TCliCommand.h"
#include "cli/TCliView.h"
#include "console/TAdjustFrame.h"
#include "workflows/eeprom/TEepromWorkflows.h"
#include "workflows/adjust/TAdjustmentWorkflows.h"
#include "workflows/print/TPrintWorkflows.h"
#include "workflows/print/TStoredPageTexts.h"

namespace {

// The workflows for one command run, on the frame of the run.
struct TRun {
    explicit TRun(TCliContext& context)
        : eeprom(context.frame, context.frame.Modules().raster, context.frame.Clock()),
          texts(eeprom.headId, eeprom.usbId),
          prints(context.frame, context.frame.Modules(), context.frame.Clock(), texts),
          adjust(context.frame, context.frame.Modules(), prints) {}
    TEepromWorkflows eeprom;
    TStoredPageTexts texts;
    TPrintWorkflows prints;
    TAdjustmentWorkflows adjust;
};

// NAME=VALUE lines after the status lines of a read.
void PrintValue(TCliContext& context, const std::string& name, const std::string& value) {
    context.view.Finish();
    context.out << name << "=" << value << "\n";
}

// "VALUE" or "NAME=VALUE" of a single value's write.
std::string SingleValue(const std::string& arg, const std::string& name) {
    const std::string prefix = name + "=";
    return arg.rfind(prefix, 0) == 0 ? arg.substr(prefix.size()) : arg;
}

// Splits "NAME=VALUE"; false when there is no '='.
bool Assignment(const std::string& arg, std::string& name, std::string& value) {
    const std::size_t equals = arg.find('=');
    if (equals == std::string::npos || equals == 0) {
        return false;
    }
    name = arg.substr(0, equals);
    value = arg.substr(equals + 1);
    return true;
}

// The single-value commands: head-angular, first-dot, top-margin.
struct TSingle {
    const char* name;
    const char* edit;
    ResultCode (*read)(TAdjustmentWorkflows&);
    ResultCode (*write)(TAdjustmentWorkflows&);
};

ResultCode RunSingle(TCliContext& context, const TSingle& single) {
    const std::vector<std::string>& args = context.args;
    TRun run(context);
    if (args[0] == "read" && args.size() == 1) {
        const ResultCode r = single.read(run.adjust);
        if (r == ResultOk) {
            PrintValue(context, single.name, context.frame.EditText(single.edit));
        }
        return r;
    }
    if (args[0] == "write" && args.size() == 2) {
        context.frame.SetEditText(single.edit, SingleValue(args[1], single.name));
        return single.write(run.adjust);
    }
    return context.Usage(std::string(single.name) + " takes read or write VALUE.");
}

}  // namespace

ResultCode TAdjustmentCliCommands::HeadAngular(TCliContext& context) {
    return RunSingle(
        context,
        {"head-angular", "HeadAngularInputEdit",
         [](TAdjustmentWorkflows& w) { return w.headAngular.HeadAngularReadBtnClick(); },
         [](TAdjustmentWorkflows& w) { return w.headAngular.HeadAngularInputBtnClick(); }});
}

ResultCode TAdjustmentCliCommands::FirstDot(TCliContext& context) {
    return RunSingle(context,
                     {"first-dot", "LandMarginInputEdit",
                      [](TAdjustmentWorkflows& w) { return w.margins.LandMarginCheckBtnClick(); },
                      [](TAdjustmentWorkflows& w) { return w.margins.LandMarginInputBtnClick(); }});
}

ResultCode TAdjustmentCliCommands::TopMargin(TCliContext& context) {
    return RunSingle(
        context, {"top-margin", "TopMarginInputEdit",
                  [](TAdjustmentWorkflows& w) { return w.margins.TopMarginCheckValueBtnClick(); },
                  [](TAdjustmentWorkflows& w) { return w.margins.TopMarginInputValueBtnClick(); }});
}

ResultCode TAdjustmentCliCommands::Bid(TCliContext& context) {
    const std::vector<std::string>& args = context.args;
    const bool read = args[0] == "read";
    if (!read && args[0] != "write") {
        return context.Usage("bid takes read or write ITEM=VALUE ...");
    }
    bool typ = true;
    std::vector<std::string> assignments;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--kind") {
            if (i + 1 >= args.size() || (args[i + 1] != "typ" && args[i + 1] != "pg-")) {
                return context.Usage("--kind needs typ or pg-.");
            }
            typ = args[++i] == "typ";
        } else {
            assignments.push_back(args[i]);
        }
    }
    if (read != assignments.empty()) {
        return context.Usage(read ? "bid read takes only --kind."
                                  : "bid write needs at least one ITEM=VALUE.");
    }
    TRun run(context);
    TBidWorkflow& bid = run.adjust.bid;
    const auto& rows = TBidWorkflow::Rows();
    const std::size_t count = TBidWorkflow::RowsOf(typ);
    if (read) {
        const ResultCode r = bid.PGSelectInputRadioGrpClick(typ);
        if (r == ResultOk) {
            for (std::size_t i = 0; i < count; ++i) {
                PrintValue(context, rows[i].name, context.frame.EditText(rows[i].edit));
            }
        }
        return r;
    }
    for (const TBidWorkflow::TRow& row : rows) {
        context.frame.SetChecked(row.inputBox, false);
    }
    for (const std::string& arg : assignments) {
        std::string name;
        std::string value;
        if (!Assignment(arg, name, value)) {
            return context.Usage("bid write takes ITEM=VALUE, not " + arg + ".");
        }
        std::size_t found = count;
        for (std::size_t i = 0; i < count; ++i) {
            if (name == rows[i].name) {
                found = i;
            }
        }
        if (found == count) {
            return context.Usage("unknown Bi-D item " + name +
                                 (typ ? " (vsd1-black ... eco-color)."
                                      : " (vsd1-black ... vsd3-color; PG- has no ECO)."));
        }
        context.frame.SetEditText(rows[found].edit, value);
        context.frame.SetChecked(rows[found].inputBox, true);
    }
    return bid.BidInputOKBtnClick(typ);
}

ResultCode TAdjustmentCliCommands::PwSensor(TCliContext& context) {
    const std::vector<std::string>& args = context.args;
    TRun run(context);
    TPWSensorWorkflow& pw = run.adjust.pwSensor;
    const auto& edges = TPWSensorWorkflow::Edges();
    if (args[0] == "read" && args.size() == 1) {
        const ResultCode r = pw.PWSensorCheckBtnClick();
        if (r == ResultOk) {
            for (const TPWSensorWorkflow::TEdge& edge : edges) {
                PrintValue(context, edge.name, context.frame.EditText(edge.edit));
            }
        }
        return r;
    }
    if (args[0] != "write" || args.size() < 2) {
        return context.Usage("pw-sensor takes read or write EDGE=VALUE ...");
    }
    for (const TPWSensorWorkflow::TEdge& edge : edges) {
        context.frame.SetChecked(edge.box, false);
    }
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string name;
        std::string value;
        const TPWSensorWorkflow::TEdge* found = nullptr;
        if (Assignment(args[i], name, value)) {
            for (const TPWSensorWorkflow::TEdge& edge : edges) {
                if (name == edge.name) {
                    found = &edge;
                }
            }
        }
        if (found == nullptr) {
            return context.Usage(
                "pw-sensor write takes EDGE=VALUE with EDGE right, left, top or "
                "bottom, not " +
                args[i] + ".");
        }
        context.frame.SetEditText(found->edit, value);
        context.frame.SetChecked(found->box, true);
    }
    return pw.PWSensorInputBtnClick();
}
