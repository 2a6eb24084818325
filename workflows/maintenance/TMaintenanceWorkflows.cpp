/*
 * Carries out the maintenance items as sequences of status messages, technician prompts, printer
 * commands and service record entries. Sequence serves the head cleaning and the ink charge, while
 * the counter, the platen gap check and the CR heat protection offset have their own paths. The
 * liquid exchange runs the drives, resets the EEPROM, parks the head and ends in PowerOffAndClose.
 * Failed commands are reported through Failed; a failing done message is returned without a second
 * report. The exchange methods share exchangeStage_, so the record can tell where a run stopped.
 */
#include "workflows/maintenance/TMaintenanceWorkflows.h"

#include "catalogue/TranslatableText.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "commands/PrinterMessages.h"
#include "patterns/PatternSteps.h"
#include "patterns/TPrinterModules.h"
#include "platform/time/TClock.h"
#include "workflows/TWorkflowFrontEnd.h"

namespace {

// The 16-bit two's complement of -7 in an unsigned constant: 65536 - 7 = 65529 = 0xFFF9.
constexpr uint16_t MinusSeven = 0xFFF9;

// How the service record names the sequences and values.
constexpr const char* CounterRead = "Waste ink pad counter read";
constexpr const char* CounterReset = "Waste ink pad counter reset";
constexpr const char* Exchange = "Transportation liquid exchange";
constexpr const char* HeatProtect = "CR motor heat protection offset";
constexpr const char* HeatProtectOffset = "CR heat protection offset";

// One row of the liquid exchange: an optional prompt, which also brings the parking moves before
// it, and the numbers handed unchanged to RunExchangeStep.
struct TExchangeStep {
    std::optional<TPromptId> prompt;  // what the technician does at the printer first
    uint8_t unit;
    uint32_t amount;
    uint8_t value;
    uint16_t w1;
    uint16_t w2;
};

// Run from first to last. The index of a row is passed to RunExchangeStep as well, so moving a row
// changes both the order and the step number sent with it. The first two rows stop for the
// technician; the other three follow without a prompt.
constexpr TExchangeStep ExchangeSteps[] = {
    {TPromptId::CartridgesOut, 0x00, 0, 0, 0, 0}, {TPromptId::JigOn, 0x23, 60000, 0, 0, 0},
    {std::nullopt, 0x21, 400000, 50, 7000, 0},    {std::nullopt, 0x24, 40000, 30, 7000, 0},
    {std::nullopt, 0x22, 200000, 50, 7000, 0},
};

}  // namespace

TMaintenanceWorkflows::TMaintenanceWorkflows(TWorkflowFrontEnd& frontEnd, TPrinterModules& modules,
                                             TClock& clock, TMaintenanceWindow window)
    : heatProtect(modules.factory, modules.raster, modules.status, frontEnd, clock),
      frontEnd_(frontEnd),
      modules_(modules),
      clock_(clock),
      window_(std::move(window)) {
    // Pairs with the destructor, which registers nullptr for the same code: the address of
    // heatKind_ is good only while this object lives.
    frontEnd_.RegisterErrorKindSource(ResultHeatProtectInput, &heatKind_);
}

TMaintenanceWorkflows::~TMaintenanceWorkflows() {
    frontEnd_.RegisterErrorKindSource(ResultHeatProtectInput, nullptr);
}

// Reports r and hands it back, so an error path needs a single return statement. Use it once per
// failure, or the technician is told twice.
ResultCode TMaintenanceWorkflows::Failed(ResultCode r) {
    frontEnd_.HandleResultCode(r);
    return r;
}

// Shared run of a numbered printer sequence. An accepted start command does not mean the work is
// done; completion is known when the done message returns ResultOk, and only then is the completed
// entry made. The name serves both as the record scope and as the title of that entry.
ResultCode TMaintenanceWorkflows::Sequence(const char* name, uint8_t sequence, const char* busy,
                                           const char* done, int64_t expectedMs,
                                           bool beforeCharge) {
    TRecordScope scope(frontEnd_.Recorder(), name);
    ResultCode r = frontEnd_.ShowStatus(StatusBusyAfterWait, busy);
    // A printer before its initial ink charge is never ready: the charge is its one remedy, so
    // the charge starts without the wait.
    if (beforeCharge && r == ResultPrinterError &&
        modules_.status.State() == PrinterStateBeforeInkCharge) {
        r = frontEnd_.ShowStatus(StatusBusy, busy);
    }
    if (r == ResultOk) {
        r = modules_.factory.RunMaintenanceSequence(sequence);
    }
    if (r != ResultOk) {
        return Failed(r);
    }
    // The wait of the done message lasts until the printer has finished the sequence.
    {
        // The braces end the timed wait right after the message, before the record entry is made.
        TPStatus::TTimedWait timed(modules_.statusWait, clock_.NowMs(), expectedMs);
        r = frontEnd_.ShowStatus(StatusDoneAfterWait, done);
    }
    if (r == ResultOk) {
        frontEnd_.Recorder().Maintenance(name, "completed");
    }
    return r;
}

ResultCode TMaintenanceWorkflows::CleaningOKBtnClick() {
    return Sequence("Head cleaning", 2, SVC_TRANSLATE_NOOP("Status", "Cleaning now..."),
                    SVC_TRANSLATE_NOOP("Status", "The head cleaning has completed."),
                    HeadCleaningMs);
}

// Passes beforeCharge as true, so a printer that has never been charged can still start; the head
// cleaning leaves that argument at its default.
ResultCode TMaintenanceWorkflows::InkChargeOKBtnClick() {
    return Sequence("Ink charge", 7, SVC_TRANSLATE_NOOP("Status", "Charging now..."),
                    SVC_TRANSLATE_NOOP("Status", "The ink charge has completed."), InkChargeMs,
                    true);
}

// False means the failure has been reported and r is the code to return; true means r is ResultOk
// and the counter may be used.
bool TMaintenanceWorkflows::StartBusyEvenInError(const char* text, ResultCode& r) {
    r = frontEnd_.ShowStatus(StatusBusyAfterWait, text);
    // A full waste ink pad puts the printer in an error state: the counter must still be usable.
    if (r == ResultPrinterError) {
        r = frontEnd_.ShowStatus(StatusBusy, text);
    }
    if (r != ResultOk) {
        Failed(r);
        return false;
    }
    return true;
}

// Uses the waste limit entry of the selected model, or that of the first catalogue row when the
// model is unknown. The fallback needs a catalogue with at least one row.
ResultCode TMaintenanceWorkflows::CounterLimit(int32_t& limit) {
    const TModelRow* model = TModelCatalogue::Find(frontEnd_.ModelIndex());
    return maintenance.CounterLimit(
        (model != nullptr ? *model : TModelCatalogue::Rows().front()).wasteLimit, limit);
}

// Shows the counter and its rate against the limit. A shownLimit above 0 is used as it is and
// saves fetching the limit; with 0 or less it is fetched here. A limit that cannot be had is no
// failure: the counter is still shown, the rate is called unknown and the result is ResultOk. The
// limit used goes back through limit.
ResultCode TMaintenanceWorkflows::CounterCheck(int32_t shownLimit, int32_t& limit) {
    TRecordScope scope(frontEnd_.Recorder(), CounterRead);
    limit = shownLimit;
    ResultCode r = ResultOk;
    if (!StartBusyEvenInError(SVC_TRANSLATE_NOOP("Status", "Reading now..."), r)) {
        return r;
    }
    std::string counter;
    if (r = maintenance.CounterRead(counter); r != ResultOk) {
        return Failed(r);
    }
    frontEnd_.ShowStatus(StatusDone,
                         SVC_TRANSLATE_NOOP("Status", "Waste ink pad counter value = "));
    frontEnd_.ShowStatus(StatusAppend, counter);
    frontEnd_.ShowStatus(StatusNewLine, SVC_TRANSLATE_NOOP("Status", "Waste ink pad usage rate: "));
    // A failed fetch may have changed limit, so the shown value is put back. It is 0 or less at
    // this point, which leads into the unknown branch.
    if (limit <= 0 && CounterLimit(limit) != ResultOk) {
        limit = shownLimit;
    }
    if (limit <= 0) {
        frontEnd_.ShowStatus(
            StatusAppend, SVC_TRANSLATE_NOOP("Status", "unknown (the upper limit cannot be read)"));
        frontEnd_.Recorder().Maintenance(CounterRead, counter, "usage rate unknown");
        return ResultOk;
    }
    // Reached only with a limit above 0, since the branch before has returned for the rest. A
    // counter text without a leading number counts as 0 in atoi.
    const std::string rate =
        std::to_string(TPMaintenance::UsageRate(std::atoi(counter.c_str()), limit));
    frontEnd_.ShowStatus(StatusAppend, rate);
    frontEnd_.ShowStatus(StatusAppend, "%");
    frontEnd_.Recorder().Maintenance(
        CounterRead, counter, "usage rate " + rate + "% of the limit " + std::to_string(limit));
    return ResultOk;
}

ResultCode TMaintenanceWorkflows::ResetCounter() {
    TRecordScope scope(frontEnd_.Recorder(), CounterReset);
    ResultCode r = ResultOk;
    if (!StartBusyEvenInError(SVC_TRANSLATE_NOOP("Status", "Resetting now..."), r)) {
        return r;
    }
    // What the reset throws away, for the record: a warranty claim asks for it.
    std::string before;
    // A failed read is not shown to the technician and does not stop the reset; it appears in the
    // record alone.
    if (maintenance.CounterRead(before) != ResultOk) {
        before = "unknown (the counter cannot be read)";
    }
    if (r = maintenance.CounterClear(); r != ResultOk) {
        return Failed(r);
    }
    frontEnd_.Recorder().Maintenance(CounterReset, "0", "value before: " + before);
    frontEnd_.ShowStatus(
        StatusDone,
        SVC_TRANSLATE_NOOP("Status", "The waste ink pad counter has been initialized properly."));
    return ResultOk;
}

// Used before each exchange prompt and again after the jig removal. It holds no WaitUntilReady of
// its own, so a caller that needs the printer ready must wait afterwards, as ExchangeSequence does
// before it asks.
ResultCode TMaintenanceWorkflows::HeadParkCommands() {
    TPFactory& f = modules_.factory;
    SVC_TRY(f.CommandC5(36, 0, 200));
    SVC_TRY(f.CommandCD(20, 72));
    SVC_TRY(f.CommandCD(16, 510));
    return f.CommandCD(16, 313);
}

// Works through ExchangeSteps and then waits for the printer to be ready. A failure stops it where
// it is, with no moves to undo the earlier steps.
ResultCode TMaintenanceWorkflows::ExchangeSequence() {
    TPFactory& f = modules_.factory;
    int64_t startMs = clock_.NowMs();
    for (int step = 0; step < static_cast<int>(std::size(ExchangeSteps)); ++step) {
        const TExchangeStep& s = ExchangeSteps[step];
        // Set before the first command of the step, so a failure in the parking moves already
        // counts towards it: the second row gives "liquid exchange step 2 of 5".
        exchangeStage_ = "liquid exchange step " + std::to_string(step + 1) + " of " +
                         std::to_string(std::size(ExchangeSteps));
        if (s.prompt) {
            SVC_TRY(f.CommandC5(19, 0, 200));
            SVC_TRY(f.CommandCD(20, MinusSeven));
            SVC_TRY(f.CommandC5(19, 0, 200));
            SVC_TRY(f.CommandCD(20, 0));
            SVC_TRY(HeadParkCommands());
            // The prompt must not come up before the printer is ready again after the parking
            // moves.
            SVC_TRY(modules_.statusWait.WaitUntilReady(false, true));
            frontEnd_.Ask(*s.prompt);
            // Both prompts set this anew, so the time shown at the end counts from the second one
            // and covers steps 2 to 5.
            startMs = clock_.NowMs();  // the drives start once the technician is done
        }
        // The step is passed counting from 0, while the stage text counts from 1.
        SVC_TRY(f.RunExchangeStep(step, s.unit, s.amount, s.value, s.w1, s.w2));
    }
    SVC_TRY(f.CommandCD(16, 313));
    // Nobody knows in advance how long the drives take: the time gone alone.
    TPStatus::TTimedWait timed(modules_.statusWait, startMs, ProgressTotalUnknown);
    return modules_.statusWait.WaitUntilReady(false, true);
}

// Wraps RunExchange so that its many early returns lead to one stopped entry with the stage
// reached. The completed entry is made inside RunExchange, before the window closes.
ResultCode TMaintenanceWorkflows::ExchangeSequence1PnlClick() {
    TRecordScope scope(frontEnd_.Recorder(), Exchange);
    // Stays in the record if the first busy message fails, because ExchangeSequence names the
    // first step later. It also replaces the stage left by an earlier run.
    exchangeStage_ = "start";
    const ResultCode r = RunExchange();
    if (r != ResultOk) {
        // How far it got: a unit stopped part-way is neither new nor as it was.
        frontEnd_.Recorder().Maintenance(Exchange, "stopped", "stopped at: " + exchangeStage_);
    }
    return r;
}

// Takes the stages in order: drives, EEPROM reset, jig removal and parking, power-off. Each starts
// only after the one before has succeeded, so the EEPROM is not reset when the drives stop early.
ResultCode TMaintenanceWorkflows::RunExchange() {
    if (const ResultCode r = frontEnd_.ShowStatus(
            StatusBusyAfterWait,
            SVC_TRANSLATE_NOOP("Status",
                               "Performing the transportion liquid exchange function now."));
        r != ResultOk) {
        return Failed(r);
    }
    // From here on the sequence ends with the printer switched off, or stops part-way: the
    // next close must not talk to the printer either way.
    frontEnd_.SetPrinterOffFlag();
    if (const ResultCode r = ExchangeSequence(); r != ResultOk) {
        return Failed(r);
    }
    if (const ResultCode r = frontEnd_.ShowStatus(
            StatusDoneAfterWait,
            SVC_TRANSLATE_NOOP("Status",
                               "The transportion liquid exchange function has completed."));
        r != ResultOk) {
        return r;
    }
    exchangeStage_ = "EEPROM reset to the delivery setting";
    ResultCode r = frontEnd_.ShowStatus(
        StatusBusyAfterWait,
        SVC_TRANSLATE_NOOP("Status", "Resetting EEPROM data to delivery setting now."));
    if (r == ResultOk) {
        r = maintenance.DeliveryReset();
    }
    if (r == ResultOk) {
        r = modules_.factory.FinishAdjustmentWrite();
    }
    if (r != ResultOk) {
        return Failed(r);
    }
    // The window callbacks are optional and tested before use. This one runs ahead of the jig
    // prompt, while the head still has to be parked.
    if (window_.enable) {
        window_.enable();
    }
    exchangeStage_ = "jig removal and head parking (EEPROM already reset)";
    frontEnd_.Ask(TPromptId::JigRemoval);
    // The lambda lets the chain of commands break off at the first failure and still come back
    // here, where Failed reports it.
    r = [&]() -> ResultCode {
        TPFactory& f = modules_.factory;
        SVC_TRY(modules_.statusWait.WaitUntilReady(false, true));
        // Each pass goes to -7 and back to 0; ExchangeSequence sends the same four commands once
        // before a prompt.
        for (int i = 0; i < 2; ++i) {
            SVC_TRY(f.CommandC5(19, 0, 200));
            SVC_TRY(f.CommandCD(20, MinusSeven));
            SVC_TRY(f.CommandC5(19, 0, 200));
            SVC_TRY(f.CommandCD(20, 0));
        }
        SVC_TRY(HeadParkCommands());
        SVC_TRY(f.MoveCarriageHome());
        SVC_TRY(f.CommandC5(34, 1, 120));
        SVC_TRY(f.CommandCD(20, MinusSeven));
        SVC_TRY(f.CommandC5(19, 1, 200));
        return f.CommandCD(20, 0);
    }();
    if (r != ResultOk) {
        return Failed(r);
    }
    if (r = frontEnd_.ShowStatus(
            StatusDoneAfterWait,
            SVC_TRANSLATE_NOOP("Status", "The EEPROM data has been reset properly."));
        r != ResultOk) {
        return r;
    }
    // Recorded before the power-off, which ends by closing the window and with it the session.
    frontEnd_.Recorder().Maintenance(Exchange, "completed",
                                     "liquid exchanged, EEPROM reset to the delivery setting, "
                                     "printer to be switched off");
    return PowerOffAndClose();
}

// Asks for the power-off until the printer stops answering or leaves the ready state, then counts
// down and closes the window. It has no failure result, and a printer that stays ready is asked
// about again after each poll.
ResultCode TMaintenanceWorkflows::PowerOffAndClose() {
    // The time gone of the wait for the power-down (when the printer still answers) and the
    // countdown, counted from the first "Please wait...".
    int64_t startMs = -1;
    // One second for each digit shown, zero included: a countdown from 9 would take 10000 ms. The
    // settling time is added below only when the printer was caught shutting down.
    int64_t expectedMs = (CountdownFrom + 1) * 1000;
    for (;;) {
        frontEnd_.Ask(TPromptId::PowerOff);
        clock_.SleepMs(PowerOffPollMs);
        if (QueryStatus(modules_.status) != ResultOk) {
            break;  // no answer: the printer is off
        }
        // Each state other than ready is taken as shutting down here, an error state included.
        if (modules_.status.State() != PrinterStateReady) {
            // Shutting down: it still answers, but not for long.
            frontEnd_.ShowStatus(StatusInfo, SVC_TRANSLATE_NOOP("Status", "Please wait..."));
            frontEnd_.ShowStatus(StatusNewLine,
                                 SVC_TRANSLATE_NOOP("Status", "Don't disconnect AC cable."));
            frontEnd_.Repaint();
            startMs = clock_.NowMs();
            expectedMs += PowerDownSettleMs;
            // Pauses in slices of at most one second so that the progress keeps moving, with the
            // remainder last: 2500 ms would give 1000, 1000 and 500.
            for (int64_t paused = 0; paused < PowerDownSettleMs; paused += 1000) {
                frontEnd_.ShowProgress(TProgressUnit::Milliseconds, clock_.NowMs() - startMs,
                                       expectedMs);
                clock_.SleepMs(std::min<int64_t>(1000, PowerDownSettleMs - paused));
            }
            break;
        }
    }
    // Still -1 when the printer fell silent without being seen shutting down; time then counts
    // from the countdown. Otherwise it runs on from the settling pause, so the progress does not
    // jump back.
    if (startMs < 0) {
        startMs = clock_.NowMs();
    }
    for (int digit = CountdownFrom; digit >= 0; --digit) {
        frontEnd_.ShowStatus(StatusInfo, SVC_TRANSLATE_NOOP("Status", "Please wait..."));
        frontEnd_.ShowStatus(StatusNewLine,
                             SVC_TRANSLATE_NOOP("Status", "Don't disconnect AC cable."));
        frontEnd_.ShowStatus(StatusNewLine, std::to_string(digit));
        frontEnd_.ShowProgress(TProgressUnit::Milliseconds, clock_.NowMs() - startMs, expectedMs);
        frontEnd_.Repaint();
        clock_.SleepMs(1000);
    }
    frontEnd_.ShowStatus(StatusInfo, "");
    frontEnd_.Repaint();
    frontEnd_.Ask(TPromptId::DisconnectAc);
    if (window_.close) {
        window_.close();
    }
    return ResultOk;
}

ResultCode TMaintenanceWorkflows::APGCheckBtnClick() {
    TRecordScope scope(frontEnd_.Recorder(), "APG check");
    if (const ResultCode r = frontEnd_.ShowStatus(StatusBusyAfterWait,
                                                  SVC_TRANSLATE_NOOP("Status", "Checking now..."));
        r != ResultOk) {
        return Failed(r);
    }
    static constexpr std::pair<const char*, uint8_t> Moves[] = {
        {SVC_TRANSLATE_NOOP("Dialogs", "Move to PG++ (4.2mm)"), 4},
        {SVC_TRANSLATE_NOOP("Dialogs", "Move to PG+ (2.35mm)"), 3},
        {SVC_TRANSLATE_NOOP("Dialogs", "Move to PG Typical (1.7mm)"), 2},
        {SVC_TRANSLATE_NOOP("Dialogs", "Move to PG- (1.2mm)"), 1},
    };
    // Goes from position 4 down to 1, each move starting after its message is answered. The box
    // offers just OK, so the check cannot be cancelled between moves; a failed move ends it there.
    for (const auto& [text, position] : Moves) {
        frontEnd_.MessageBox(SVC_TRANSLATE_NOOP("Dialogs", "confirm"), text, TMsgIcon::Information,
                             TMsgButtons::Ok);
        if (const ResultCode r = modules_.factory.SetPlatenGap(position); r != ResultOk) {
            return Failed(r);
        }
    }
    // Recorded before the done message, unlike in Sequence, so the entry stands even if the wait
    // of that message fails.
    frontEnd_.Recorder().Maintenance("APG check", "completed",
                                     "PG++, PG+, PG Typical and PG- in turn");
    return frontEnd_.ShowStatus(StatusDoneAfterWait,
                                SVC_TRANSLATE_NOOP("Status", "APG check has completed."));
}

// The replaced parts decide between three outcomes. Without a new main board, PS board or CR motor
// nothing is done, even if crGuideShaft is set. Otherwise crGuideShaft selects the measurement,
// and without it the default offset is written: mainBoard alone writes the default, mainBoard with
// crGuideShaft measures.
ResultCode TMaintenanceWorkflows::CrHeatProtectOffset(const TReplacedParts& parts) {
    TRecordScope scope(frontEnd_.Recorder(), HeatProtect);
    frontEnd_.ShowStatus(StatusInfo, "");
    const bool shaft = parts.crGuideShaft;
    if (!parts.mainBoard && !parts.crMotor && !parts.psBoard) {
        clock_.SleepMs(100);
        frontEnd_.ShowStatus(
            StatusInfo, SVC_TRANSLATE_NOOP(
                            "Status",
                            "It's not necessary to execute this function in case when you've not "
                            "replaced 1.main board, 2.PS board, and 3.CR motor with new one."));
        return ResultOk;
    }
    const char* question =
        shaft ? SVC_TRANSLATE_NOOP(
                    "Dialogs",
                    "Once you select OK button, the CR motor drive dispersion measurement sequence "
                    "will be run.")
              : SVC_TRANSLATE_NOOP(
                    "Dialogs",
                    "Once you select OK button, the offset for CR motor calorific limitation will "
                    "automatically be registered.");
    // An answer other than Ok cancels before any command has been sent. ResultNotDone does not go
    // through Failed, so the technician sees the cancelled text and no error.
    if (frontEnd_.MessageBox(SVC_TRANSLATE_NOOP("Dialogs", "Confirm"), question,
                             TMsgIcon::Confirmation, TMsgButtons::OkCancel) != TMsgAnswer::Ok) {
        frontEnd_.ShowStatus(StatusInfo, CancelledText);
        return ResultNotDone;
    }
    if (shaft) {
        ResultCode r = frontEnd_.ShowStatus(
            StatusBusyAfterWait,
            SVC_TRANSLATE_NOOP("Status",
                               "Now, CR motor drive dispersion measurement sequence is running."));
        if (r == ResultOk) {
            r = heatProtect.RegisterDispersion();
        }
        if (r != ResultOk) {
            return Failed(r);
        }
        // Comes before the spread is judged, so a measurement that has to be repeated is on record
        // too.
        RecordMeasurement();
        if (heatProtect.SpreadTooWide()) {
            // The offset is written, but from samples too far apart to trust.
            frontEnd_.ShowStatus(
                StatusError,
                SVC_TRANSLATE_NOOP("Status",
                                   "The CR motor drive dispersion measurement has not succeeded: "
                                   "the measured values are too far apart."));
            frontEnd_.ShowStatus(StatusNewLine,
                                 SVC_TRANSLATE_NOOP("Status", "Perform the measurement again."));
            // Returned without Failed, because the two lines before have already told the
            // technician what to do.
            return ResultMeasureAgain;
        }
        return frontEnd_.ShowStatus(
            StatusDoneAfterWait,
            SVC_TRANSLATE_NOOP(
                "Status",
                "A value for the CR motor drive dispersion has successfully registered."));
    }
    ResultCode r =
        frontEnd_.ShowStatus(StatusBusyAfterWait, SVC_TRANSLATE_NOOP("Status", "Writing now..."));
    // Each call runs only while r is still ResultOk, so the one check at the end sees the first
    // failure.
    if (r == ResultOk) {
        r = heatProtect.WriteDefaultOffset();
    }
    if (r == ResultOk) {
        r = modules_.factory.FinishAdjustmentWrite();
    }
    if (r != ResultOk) {
        return Failed(r);
    }
    frontEnd_.Recorder().Written(HeatProtectOffset, std::to_string(TPHeatProtect::DefaultOffset));
    return frontEnd_.ShowStatus(
        StatusDoneAfterWait,
        SVC_TRANSLATE_NOOP("Status",
                           "The offset for CR motor calorific limitation has completed."));
}

// Enters the last measurement twice: the samples with the figures derived from them as a
// maintenance entry, and the offset alone as a written value. Call it only after
// RegisterDispersion has succeeded, since it takes its numbers from LastResults.
void TMaintenanceWorkflows::RecordMeasurement() {
    const TPHeatProtect::TResults& m = heatProtect.LastResults();
    std::string samples;
    for (int32_t t : m.t) {
        samples += (samples.empty() ? "" : ", ") + std::to_string(t);
    }
    // Needs no test for an empty text, because the t samples already stand in front: 10, 11, 12
    // and a first u of 20 give "10, 11, 12, 20".
    for (int32_t u : m.u) {
        samples += ", " + std::to_string(u);
    }
    const std::string details = "samples t1-t3, u1-u3: " + samples +
                                "; d = " + std::to_string(m.d) + ", s = " + std::to_string(m.s) +
                                ", offset " + std::to_string(m.b);
    frontEnd_.Recorder().Maintenance(
        "CR motor drive dispersion measurement",
        heatProtect.SpreadTooWide() ? "samples too far apart" : "offset registered", details);
    // Entered for samples too far apart as well, because the offset has been written in that case
    // too.
    frontEnd_.Recorder().Written(HeatProtectOffset, std::to_string(m.b));
}
