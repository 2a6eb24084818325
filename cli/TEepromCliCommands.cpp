/*
 * Maps the words after market, usbid, headid and eeprom to calls on the EEPROM workflows and hands
 * back their result code. Each command builds its own TRun, then tries its sub-commands in turn;
 * words that match none end in a usage message. In two cases a workflow's ResultOk is replaced by
 * CliNothingDone, because the wanted outcome is missing.
 */
#include "cli/TEepromCliCommands.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#include "catalogue/TModelCatalogue.h"
#include "cli/TCliCommand.h"
#include "cli/TCliEepromFrontEnd.h"
#include "console/TAdjustFrame.h"
#include "workflows/eeprom/TEepromWorkflows.h"

namespace {

// The edits take capitals only, as the main window's do.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The sub-command in args[0] and whether it has the one argument it needs (or none).
bool Is(const TCliContext& context, const char* name, bool withArgument) {
    // args[0] is read unchecked, so there must be at least one word. The count is exact: "read"
    // with an extra word does not match and ends in the usage message.
    return context.args[0] == name && context.args.size() == (withArgument ? 2u : 1u);
}

// The workflows for one command run, on the frame of the run.
struct TRun {
    explicit TRun(TCliContext& context)
        : frontEnd(context.frame, context.err),
          workflows(frontEnd, context.frame.Modules().raster, context.frame.Clock()) {}
    // Must stay declared before workflows: members are built in this order, and workflows is
    // constructed from frontEnd.
    TCliEepromFrontEnd frontEnd;
    TEepromWorkflows workflows;
};

}  // namespace

ResultCode TEepromCliCommands::Market(TCliContext& context) {
    TRun run(context);
    if (Is(context, "write", false)) {
        return run.workflows.market.DefaultSetOKBtnClick();
    }
    if (Is(context, "check", false)) {
        const ResultCode r = run.workflows.market.DestCheckBtnClick();
        const uint8_t model = context.frame.ModelIndex();
        // A wrong market counts as a failure only if the check itself succeeded and the model is
        // in the catalogue; otherwise the handler's own result is returned.
        if (r == ResultOk && TModelCatalogue::Find(model) != nullptr &&
            !run.workflows.market.MarketRight()) {
            return CliNothingDone;
        }
        return r;
    }
    return context.Usage("market takes write or check.");
}

ResultCode TEepromCliCommands::UsbId(TCliContext& context) {
    TRun run(context);
    if (Is(context, "write", true)) {
        std::string written;
        return run.workflows.identity.WriteUsbId(Upper(context.args[1]), written);
    }
    if (Is(context, "read", false)) {
        return run.workflows.identity.USBIDReadOutBtnClick();
    }
    return context.Usage("usbid takes write SERIAL or read.");
}

ResultCode TEepromCliCommands::HeadId(TCliContext& context) {
    TRun run(context);
    if (Is(context, "write", true)) {
        bool refused = false;
        return run.workflows.identity.WriteHeadId(Upper(context.args[1]), refused);
    }
    if (Is(context, "read", false)) {
        return run.workflows.identity.HeadIDReadBtnClick();
    }
    return context.Usage("headid takes write ID or read.");
}

ResultCode TEepromCliCommands::Eeprom(TCliContext& context) {
    TRun run(context);
    if (Is(context, "backup", false)) {
        return run.workflows.copy.EepDataCopyBackUpStartPnlClick();
    }
    if (Is(context, "restore", false)) {
        return run.workflows.copy.EepDataCopyLoadStartPnlClick();
    }
    if (Is(context, "save", true)) {
        // The path has to be in place before the handler runs, since the handler takes no file
        // name.
        run.frontEnd.SetSavePath(context.args[1]);
        const ResultCode r = run.workflows.save.EepromReadoutBtnClick();
        // ResultOk alone does not prove that a file was written; an empty SavedPath turns it into
        // a failure, while an error code passes through unchanged.
        if (r == ResultOk && run.workflows.save.SavedPath().empty()) {
            context.err << "svcadjust-cli: eeprom save: nothing was saved.\n";
            return CliNothingDone;
        }
        return r;
    }
    return context.Usage("eeprom takes backup, restore or save FILE.");
}
