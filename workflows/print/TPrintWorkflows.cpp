/*
 * Sends the test and adjustment pages and reports how each one went. Every page goes through
 * Print, which shows the busy message, hands the page to SendWithProgress and ends with either the
 * done message or the failure. SendWithProgress calls the page twice, first only to count its
 * bytes and then to send it, so a page callback must be repeatable and give about the same job
 * both times. BidPrint sends a mode block ahead of Print, and PaperFeed bypasses Print altogether.
 */
#include "workflows/print/TPrintWorkflows.h"

#include "catalogue/TranslatableText.h"

#include <algorithm>

#include "catalogue/TBidCatalogue.h"
#include "catalogue/TModelCatalogue.h"

#include "commands/TCountingPass.h"
#include "patterns/PatternSteps.h"
#include "patterns/TPrinterModules.h"
#include "workflows/TWorkflowFrontEnd.h"

namespace {

constexpr const char* PrintingNow = SVC_TRANSLATE_NOOP("Status", "Printing now...");

}  // namespace

// The four page makers are built on the same raster that SendWithProgress observes through
// modules_.raster, which is how their bytes reach the progress display.
TPrintWorkflows::TPrintWorkflows(TWorkflowFrontEnd& frontEnd, TPrinterModules& modules,
                                 TClock& clock, TCheckPageTexts& texts)
    : frontEnd_(frontEnd),
      modules_(modules),
      check_(modules.raster, modules.factory, modules.remote, modules.statusWait, frontEnd, clock,
             texts),
      adjust_(modules.raster, modules.factory),
      bid_(modules.raster, modules.factory, modules.statusWait),
      pw_(modules.raster, modules.factory, modules.remote) {}

// Reports the code and hands it back unchanged, so a caller can report and return in one
// statement.
ResultCode TPrintWorkflows::Failed(ResultCode r) {
    frontEnd_.HandleResultCode(r);
    return r;
}

// Failures of the busy message and of the page are reported here, so a page callback only has to
// return its code. name is used for the record, done for the status line.
template <class TPage>
ResultCode TPrintWorkflows::Print(const char* name, const char* done, TPage page) {
    TRecordScope scope(frontEnd_.Recorder(), name);
    // Cleared before anything is sent, so a value left over from an earlier print is not shown as
    // belonging to this one.
    check_.ClearUnrestored();
    adjust_.ClearUnrestored();
    bid_.ClearUnrestored();
    ResultCode r = frontEnd_.ShowStatus(StatusBusyAfterWait, PrintingNow);
    if (r == ResultOk) {
        r = SendWithProgress(page);
    }
    if (r != ResultOk) {
        // The failure is reported first; the unrestored values then follow it on lines of their
        // own.
        Failed(r);
        // A test value the page could not take back out of the printer.
        for (const std::string* line :
             {&check_.UnrestoredValue(), &adjust_.UnrestoredValue(), &bid_.UnrestoredValue()}) {
            if (!line->empty()) {
                frontEnd_.ShowStatus(StatusNewLine, *line);
            }
        }
        return r;
    }
    // The sheet is out; the wait of the done message may still fail on its own.
    frontEnd_.Recorder().Printed(name);
    return frontEnd_.ShowStatus(StatusDoneAfterWait, done);
}

template <class TPage>
ResultCode TPrintWorkflows::SendWithProgress(TPage& page) {
    // The pages are made as they are sent, so the job's size comes of making it once unsent.
    int64_t total = ProgressTotalUnknown;
    {
        // The pass must end before the real send, hence the inner block. A page that fails here,
        // or counts no bytes, is not reported: the total stays unknown and the real send below
        // decides the result.
        TCountingPass pass;
        if (page() == ResultOk && pass.Bytes() > 0) {
            total = pass.Bytes();
        }
    }
    TPRaster& raster = modules_.raster;
    // SentBytes keeps running from one job to the next, so progress is measured from its value at
    // the start of this one.
    const int64_t start = raster.SentBytes();
    int64_t shownStep = -1;
    int64_t shownDone = -1;
    // For a 50000 byte job, 12345 bytes sent is step 24, and nothing more is shown until step 25
    // at 12500. With an unknown size, 25000 bytes is step 2. The last report sets a known job to
    // its full total, so the display ends at 100 even when the count was slightly off.
    const auto report = [&](int64_t sent, bool last) {
        int64_t done = sent - start;
        if (total > 0) {
            // Labels the pass filled with zeros may make the job a few bytes longer or shorter.
            done = last ? total : std::min(done, total);
        }
        // Each hundredth of a known job, or each 10 kB of one of unknown size.
        const int64_t step = total > 0 ? done * 100 / total : done / 10000;
        // Starting both shown values at -1 lets the first report through at 0 bytes. On the last
        // report a changed byte count is enough, so the final figure appears even within the same
        // step.
        if (step != shownStep || (last && done != shownDone)) {
            shownStep = step;
            shownDone = done;
            frontEnd_.ShowProgress(TProgressUnit::Bytes, done, total);
        }
    };
    report(start, false);
    raster.SetSentObserver([&](int64_t sent) { report(sent, false); });
    const ResultCode r = page();
    // The observer refers to locals of this method, so it has to be removed before returning. That
    // is why the page's code is kept in r and looked at only afterwards.
    raster.SetSentObserver(nullptr);
    if (r == ResultOk) {
        report(raster.SentBytes(), true);
    }
    return r;
}

ResultCode TPrintWorkflows::A4NormalPaperPrint() {
    return Print("A4 normal paper print",
                 SVC_TRANSLATE_NOOP("Status", "The A4 normal paper print has been completed."),
                 [&] { return check_.A4NormalPaperPrint(); });
}

ResultCode TPrintWorkflows::A4PhotoQualityPrint() {
    return Print("A4 photo quality ink jet paper print",
                 SVC_TRANSLATE_NOOP("Status",
                                    "The A4 photo quality ink jet paper print has been completed."),
                 [&] {
                     // The mode block and its flush belong to the callback, so they are counted in
                     // the job's size and their failures are reported by Print like those of the
                     // page.
                     SVC_TRY(modules_.remote.RemoteModeBlock(5));
                     SVC_TRY(modules_.raster.FlushSend());
                     return check_.A4PhotoQualityPrint();
                 });
}

ResultCode TPrintWorkflows::A4PhotoPaperPrint() {
    return Print("A4 photo paper/glossy photo paper print",
                 SVC_TRANSLATE_NOOP(
                     "Status", "The A4 photo paper/glossy photo paper print has been completed."),
                 [&] {
                     SVC_TRY(modules_.remote.RemoteModeBlock(6));
                     SVC_TRY(modules_.raster.FlushSend());
                     return check_.A4PhotoPaperPrint();
                 });
}

ResultCode TPrintWorkflows::CdrPrint() {
    return Print("CD-R print", SVC_TRANSLATE_NOOP("Status", "The CD-R print has been completed."),
                 [&] { return check_.CdrPrint(); });
}

ResultCode TPrintWorkflows::NozzleCheckPrint() {
    return Print("Nozzle check pattern print",
                 SVC_TRANSLATE_NOOP("Status", "The nozzle check pattern print has been completed."),
                 [&] {
                     // The pattern command does not end the job here; EjectSend follows it, and
                     // only when the command succeeded.
                     SVC_TRY(modules_.remote.NozzleCheckPrint());
                     return modules_.raster.EjectSend();
                 });
}

ResultCode TPrintWorkflows::HeadCheckPrint() {
    return Print("Head check pattern print",
                 SVC_TRANSLATE_NOOP("Status", "The head check pattern print has completed."),
                 [&] { return check_.HeadCheckPrint(); });
}

ResultCode TPrintWorkflows::HeadAngularPrint() {
    return Print("Head angular pattern print",
                 SVC_TRANSLATE_NOOP("Status", "The head angular pattern print has been completed."),
                 [&] {
                     SVC_TRY(modules_.remote.RemoteModeBlock(2));
                     SVC_TRY(adjust_.HeadAngularPatternPrint());
                     return modules_.raster.EjectSend();
                 });
}

// Looks only at the rows the current model has for this kind, so a selected id that belongs to the
// other kind or to another model does not count as a selection.
bool TPrintWorkflows::AnyBidItem(bool typ, const TBidItems& items) const {
    for (const TBidItemRow* row : TModelCatalogue::BidItems(frontEnd_.ModelIndex(), typ)) {
        if (std::find(items.begin(), items.end(), row->id) != items.end()) {
            return true;
        }
    }
    return false;
}

// typ selects the mode block, the model's rows and the pattern kind, and the three must agree. The
// block goes out before Print, so it is not part of the progress total and its failure is reported
// here. An empty selection shows a message but returns ResultOk, with no page sent.
ResultCode TPrintWorkflows::BidPrint(bool typ, const TBidItems& items) {
    TRecordScope scope(frontEnd_.Recorder(), "Bi-D pattern print");
    // The mode's block goes out before the selection is checked, as the button always did.
    ResultCode r = modules_.remote.RemoteModeBlock(typ ? 2 : 3);
    if (r == ResultOk) {
        r = modules_.raster.FlushSend();
    }
    if (r != ResultOk) {
        return Failed(r);
    }
    if (!AnyBidItem(typ, items)) {
        frontEnd_.ShowStatus(StatusError, SVC_TRANSLATE_NOOP("Status", "Please select item."));
        return ResultOk;
    }
    return Print(typ ? "Bi-D pattern print (Typ)" : "Bi-D pattern print (PG-)",
                 SVC_TRANSLATE_NOOP("Status", "The Bi-D pattern print has been completed."), [&] {
                     return bid_.PatternPrint(
                         typ ? TPBid::KindTyp : TPBid::KindPg,
                         TModelCatalogue::BidItems(frontEnd_.ModelIndex(), typ), items);
                 });
}

ResultCode TPrintWorkflows::PwSensorPrint() {
    return Print(
        "PW sensor adjustment pattern print",
        SVC_TRANSLATE_NOOP("Status", "The PW sensor adjustment pattern print has been completed."),
        [&] { return pw_.PwSensorPatternPrint(); });
}

ResultCode TPrintWorkflows::FirstDotPrint() {
    return Print("First dot pattern print",
                 SVC_TRANSLATE_NOOP("Status", "The first dot pattern print has been completed."),
                 [&] { return adjust_.FirstDotPatternPrint(); });
}

ResultCode TPrintWorkflows::TopMarginPrint() {
    return Print(
        "Top margin adjustment pattern print",
        SVC_TRANSLATE_NOOP("Status", "The top margin adjustment pattern print has been completed."),
        [&] {
            // Order matters: the mode block precedes the pattern, and the eject comes last. A
            // failure at one step skips the rest, including the eject.
            SVC_TRY(modules_.remote.RemoteModeBlock(4));
            SVC_TRY(adjust_.TopMarginPatternPrint());
            return modules_.raster.EjectSend();
        });
}

ResultCode TPrintWorkflows::FirmwareVersionPrint() {
    return Print("Firmware version print",
                 SVC_TRANSLATE_NOOP("Status", "The Firmware check print has been completed."), [&] {
                     SVC_TRY(modules_.remote.FirmwareVersionPrint());
                     return modules_.raster.EjectSend();
                 });
}

// Shows no busy, progress or done message; only a failure reaches the front end. The flush is
// tried only after the line feed was accepted, and lines is passed on without a range check.
ResultCode TPrintWorkflows::PaperFeed(int lines) {
    TRecordScope scope(frontEnd_.Recorder(), "Paper feed");
    ResultCode r = modules_.raster.LineFeedSend(lines);
    if (r == ResultOk) {
        r = modules_.raster.FlushSend();
    }
    if (r != ResultOk) {
        return Failed(r);
    }
    return ResultOk;
}
