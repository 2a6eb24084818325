/*
 * Checks the operands of the head and position adjustments, hands the values to the workflows as
 * text and prints what comes back. A command builds one TRun on the frame of its context, calls
 * one workflow in it and returns that workflow's result code. The single-value commands share
 * RunSingle; Bid and PwSensor parse NAME=VALUE lists and turn the names into catalogue ids. Wrong
 * arguments leave through context.Usage, which returns ResultOk, so a caller must look at
 * usageError too. args[0] is read without a check and relies on the command rows asking for at
 * least one operand.
 */
#include "cli/TAdjustmentCliCommands.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/TBidCatalogue.h"
#include "catalogue/TPwEdgeCatalogue.h"
#include "cli/TCliCommand.h"
#include "cli/TCliView.h"
#include "console/TAdjustFrame.h"
#include "workflows/adjust/TAdjustmentWorkflows.h"
#include "workflows/eeprom/TEepromWorkflows.h"
#include "workflows/print/TPrintWorkflows.h"
#include "workflows/print/TStoredPageTexts.h"

namespace {

// The workflows for one command run, on the frame of the run.
struct TRun {
    // The members are built in the order of their declaration, and each feeds a later one: eeprom
    // gives its headId and usbId to texts, texts goes into prints, and prints into adjust.
    // Changing the declaration order would pass on an object that is not constructed yet.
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
    // The view is finished first, so that the value line follows the status lines instead of
    // mixing with them.
    context.view.Finish();
    context.out << name << "=" << value << "\n";
}

// "VALUE" or "NAME=VALUE" of a single value's write.
std::string SingleValue(const std::string& arg, const std::string& name) {
    const std::string prefix = name + "=";
    // rfind with position 0 only tests the start of the argument. For first-dot, "first-dot=12"
    // gives "12" and "12" stays as it is, while "top-margin=12" is passed on whole for the
    // workflow to judge.
    return arg.rfind(prefix, 0) == 0 ? arg.substr(prefix.size()) : arg;
}

// Splits "NAME=VALUE"; false when there is no '='.
bool Assignment(const std::string& arg, std::string& name, std::string& value) {
    const std::size_t equals = arg.find('=');
    // An empty name is refused like a missing '=', so "=5" gives false. An empty value is let
    // through: "right=" gives the name "right" and the value "".
    if (equals == std::string::npos || equals == 0) {
        return false;
    }
    name = arg.substr(0, equals);
    // The split is at the first '=', so any further one stays in the value.
    value = arg.substr(equals + 1);
    return true;
}

// After a write of several values that stopped part way: which were written and which not, so
// the technician knows what the printer holds now.
void SayWhatWasWritten(TCliContext& context, const std::vector<std::string>& written,
                       const std::vector<std::string>& notWritten) {
    // With nothing left unwritten there is nothing to explain, and the command's result code alone
    // reports the failure.
    if (notWritten.empty()) {
        return;
    }
    auto list = [](const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names) {
            text += (text.empty() ? "" : ", ") + name;
        }
        return text;
    };
    context.view.Finish();
    if (written.empty()) {
        context.err << "svcadjust-cli: nothing was written (" << list(notWritten) << ").\n";
    } else {
        // For example, "right=5" written and left and top not gives "written before the write
        // stopped: right=5; not written: left, top."
        context.err << "svcadjust-cli: written before the write stopped: " << list(written)
                    << "; not written: " << list(notWritten) << ".\n";
    }
}

// The value given last for an id, as the workflows take it.
template <typename TValue, typename TId>
std::string GivenValue(const std::vector<TValue>& values, TId id, int TValue::*field) {
    std::string value;
    for (const TValue& v : values) {
        if (v.*field == id) {
            // The loop runs on after a match, so a later duplicate replaces an earlier one: after
            // "right=3 right=5" the value is "5".
            value = v.value;
        }
    }
    return value;
}

// The single-value commands: head-angular, first-dot, top-margin.
struct TSingle {
    // The name serves three ends: the NAME printed by a read, the optional prefix a write accepts,
    // and the start of the usage message.
    const char* name;
    ResultCode (*read)(TAdjustmentWorkflows&, std::string& value);
    ResultCode (*write)(TAdjustmentWorkflows&, const std::string& value);
};

// Exactly "read" or "write VALUE" is run. Anything else, such as "read 5", which the row's limit
// of two operands lets through, ends in the usage message.
ResultCode RunSingle(TCliContext& context, const TSingle& single) {
    const std::vector<std::string>& args = context.args;
    TRun run(context);
    if (args[0] == "read" && args.size() == 1) {
        std::string value;
        const ResultCode r = single.read(run.adjust, value);
        // The value is printed only after a successful read, since the read functions may have
        // filled it in a failed one too.
        if (r == ResultOk) {
            PrintValue(context, single.name, value);
        }
        return r;
    }
    if (args[0] == "write" && args.size() == 2) {
        return single.write(run.adjust, SingleValue(args[1], single.name));
    }
    return context.Usage(std::string(single.name) + " takes read or write VALUE.");
}

// A margin position read as the terminal prints it.
ResultCode ReadPosition(TMarginWorkflow& margins, TMarginWorkflow::TPosition position,
                        std::string& value) {
    int read = 0;
    const ResultCode r = margins.Read(position, read);
    // The text is set whatever the result is; the caller must look at the result code before using
    // it.
    value = std::to_string(read);
    return r;
}

// "first-name ... last-name" of the items a Bi-D kind offers.
std::string ItemRange(const std::vector<const TBidItemRow*>& items) {
    // The first and last names stand for the whole list, so the hint follows the order in which
    // the workflow returns its items.
    return items.empty() ? std::string()
                         : std::string(items.front()->name) + " ... " + items.back()->name;
}

}  // namespace

ResultCode TAdjustmentCliCommands::HeadAngular(TCliContext& context) {
    // TSingle holds plain function pointers, so these lambdas must not capture anything; the
    // workflows reach them as a parameter.
    return RunSingle(context, {"head-angular",
                               [](TAdjustmentWorkflows& w, std::string& value) {
                                   return w.headAngular.Read(value);
                               },
                               [](TAdjustmentWorkflows& w, const std::string& value) {
                                   return w.headAngular.Write(value);
                               }});
}

ResultCode TAdjustmentCliCommands::FirstDot(TCliContext& context) {
    using P = TMarginWorkflow::TPosition;
    return RunSingle(context, {"first-dot",
                               [](TAdjustmentWorkflows& w, std::string& value) {
                                   // The margin workflow reads a number where RunSingle wants
                                   // text, so the read goes through ReadPosition; the write takes
                                   // the text directly.
                                   return ReadPosition(w.margins, P::FirstDot, value);
                               },
                               [](TAdjustmentWorkflows& w, const std::string& value) {
                                   return w.margins.Write(P::FirstDot, value);
                               }});
}

ResultCode TAdjustmentCliCommands::TopMargin(TCliContext& context) {
    using P = TMarginWorkflow::TPosition;
    return RunSingle(context, {"top-margin",
                               [](TAdjustmentWorkflows& w, std::string& value) {
                                   return ReadPosition(w.margins, P::TopMargin, value);
                               },
                               [](TAdjustmentWorkflows& w, const std::string& value) {
                                   return w.margins.Write(P::TopMargin, value);
                               }});
}

// The arguments are sorted into kind and assignments first, then the names are resolved against
// the items of that kind, and only then is the workflow asked to write.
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
            // The command line parser puts a --kind without its value last, so for "read --kind" i
            // + 1 equals args.size() and the message appears.
            if (i + 1 >= args.size() || (args[i + 1] != "typ" && args[i + 1] != "pg-")) {
                return context.Usage("--kind needs typ or pg-.");
            }
            // The increment also steps over the option's value, which would otherwise count as an
            // assignment. If --kind is repeated, the last one counts.
            typ = args[++i] == "typ";
        } else {
            assignments.push_back(args[i]);
        }
    }
    // Both sides are equal exactly when the form is right: a read without assignments gives true
    // and true, a write with some gives false and false.
    if (read != assignments.empty()) {
        return context.Usage(read ? "bid read takes only --kind."
                                  : "bid write needs at least one ITEM=VALUE.");
    }
    TRun run(context);
    TBidWorkflow& bid = run.adjust.bid;
    // Only the items of the chosen kind are searched below, so a name that belongs to the other
    // kind alone is reported as unknown.
    const std::vector<const TBidItemRow*> items = bid.Items(typ);
    if (read) {
        std::vector<TBidValue> values;
        const ResultCode r = bid.Read(typ, values);
        if (r == ResultOk) {
            for (const TBidValue& v : values) {
                PrintValue(context, TBidCatalogue::Find(v.item)->name, v.value);
            }
        }
        return r;
    }
    std::vector<TBidValue> values;
    // The whole list is parsed before bid.Write is called, so a misspelt last item stops the
    // command before the first value is written.
    for (const std::string& arg : assignments) {
        std::string name;
        std::string value;
        if (!Assignment(arg, name, value)) {
            return context.Usage("bid write takes ITEM=VALUE, not " + arg + ".");
        }
        const auto found =
            std::find_if(items.begin(), items.end(),
                         [&name](const TBidItemRow* row) { return name == row->name; });
        if (found == items.end()) {
            return context.Usage("unknown Bi-D item " + name + " (" + ItemRange(items) +
                                 (typ ? ")." : "; PG- has no ECO)."));
        }
        values.push_back({(*found)->id, value});
    }
    std::vector<TBidWritten> written;
    const ResultCode r = bid.Write(typ, values, written);
    if (r != ResultOk) {
        std::vector<std::string> done;
        std::vector<std::string> notDone;
        for (const TBidWritten& w : written) {
            const std::string name = TBidCatalogue::Find(w.item)->name;
            // Any outcome other than Written counts as not written. The written ones are shown
            // with their value, the others by name only.
            if (w.outcome == TWriteOutcome::Written) {
                done.push_back(name + "=" + GivenValue(values, w.item, &TBidValue::item));
            } else {
                notDone.push_back(name);
            }
        }
        SayWhatWasWritten(context, done, notDone);
    }
    return r;
}

ResultCode TAdjustmentCliCommands::PwSensor(TCliContext& context) {
    const std::vector<std::string>& args = context.args;
    TRun run(context);
    TPWSensorWorkflow& pw = run.adjust.pwSensor;
    if (args[0] == "read" && args.size() == 1) {
        std::vector<TPwValue> values;
        const ResultCode r = pw.Read(values);
        if (r == ResultOk) {
            for (const TPwValue& v : values) {
                // Find returns null outside 0..3, so this relies on the workflow reporting valid
                // edge numbers.
                PrintValue(context, TPwEdgeCatalogue::Find(v.edge)->name, v.value);
            }
        }
        return r;
    }
    if (args[0] != "write" || args.size() < 2) {
        return context.Usage("pw-sensor takes read or write EDGE=VALUE ...");
    }
    std::vector<TPwValue> values;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string name;
        std::string value;
        const TPwEdgeRow* found = nullptr;
        if (Assignment(args[i], name, value)) {
            for (const TPwEdgeRow& edge : TPwEdgeCatalogue::Rows()) {
                if (name == edge.name) {
                    found = &edge;
                }
            }
        }
        // A missing '=', an empty name and an unknown edge all leave found null and share this
        // message. The value itself is not checked here; that is left to the workflow.
        if (found == nullptr) {
            return context.Usage(
                "pw-sensor write takes EDGE=VALUE with EDGE right, left, top or "
                "bottom, not " +
                args[i] + ".");
        }
        values.push_back({found->edge, value});
    }
    std::vector<int> written;
    const ResultCode r = pw.Write(values, written);
    if (r != ResultOk) {
        std::vector<std::string> done;
        std::vector<std::string> notDone;
        // Going through the catalogue rather than the arguments names an edge once even if it was
        // given twice, in the order right, left, top, bottom.
        for (const TPwEdgeRow& edge : TPwEdgeCatalogue::Rows()) {
            const bool given =
                std::any_of(values.begin(), values.end(),
                            [&edge](const TPwValue& v) { return v.edge == edge.edge; });
            // Edges the technician did not ask for are left out, or they would be listed as not
            // written.
            if (!given) {
                continue;
            }
            // written holds edge numbers. If "top=3 right=2" stops with only 2 in it, top=3 is
            // listed as written and right as not written.
            if (std::find(written.begin(), written.end(), edge.edge) != written.end()) {
                done.push_back(std::string(edge.name) + "=" +
                               GivenValue(values, edge.edge, &TPwValue::edge));
            } else {
                notDone.push_back(edge.name);
            }
        }
        SayWhatWasWritten(context, done, notDone);
    }
    return r;
}
