#pragma once

#include <functional>
#include <string>

#include "commands/ResultCode.h"
#include "workflows/eeprom/TModuleErrorKind.h"
#include "workflows/maintenance/TPHeatProtect.h"
#include "workflows/maintenance/TPMaintenance.h"

class TClock;
class TWorkflowFrontEnd;
struct TPrinterModules;

// What the maintenance handlers need of their window beyond the front end: the liquid exchange
// lets the technician answer its boxes with the window enabled, and ends by closing the window.
// Either may be left empty (the terminal has no window).
struct TMaintenanceWindow {
    std::function<void()> enable;
    std::function<void()> close;
};

// The handlers of the "Maintenance" items (head cleaning, ink charge, the transportation
// liquid exchange, the waste ink pad counter), the APG check and the CR motor heat protection
// offset, free of widgets. Owns TPMaintenance and TPHeatProtect and registers the heat
// protection's ErrorKind, so it must be destroyed before the front end. Each handler reports its
// own failures and returns the code that ended it (ResultOk when it ran through).
class TMaintenanceWorkflows {
public:
    // A CR measurement that ran but whose samples were too far apart.
    static constexpr ResultCode ResultMeasureAgain = ResultNotDone;
    static constexpr int64_t PowerOffPollMs = 1000;
    static constexpr int64_t PowerDownSettleMs = 5000;
    static constexpr int CountdownFrom = 9;
    // What the panels tell the technician the sequences take ("It takes about 41 seconds ...").
    static constexpr int64_t HeadCleaningMs = 41000;
    static constexpr int64_t InkChargeMs = 70000;

    TMaintenanceWorkflows(TWorkflowFrontEnd& frontEnd, TPrinterModules& modules, TClock& clock,
                          TMaintenanceWindow window = {});
    ~TMaintenanceWorkflows();
    TMaintenanceWorkflows(const TMaintenanceWorkflows&) = delete;
    TMaintenanceWorkflows& operator=(const TMaintenanceWorkflows&) = delete;

    ResultCode CleaningOKBtnClick();
    ResultCode InkChargeOKBtnClick();
    ResultCode ExchangeSequence1PnlClick();
    ResultCode APGCheckBtnClick();
    // The counter check and the CR offset take values; the window's handlers
    // (console/handlers/TMaintenanceHandlers) read their controls.

    // The parts a technician has replaced, for the CR motor heat protection offset.
    struct TReplacedParts {
        bool mainBoard = false;
        bool psBoard = false;
        bool crMotor = false;
        bool crGuideShaft = false;
    };
    // The same work as values. The counter check takes the limit shown (0: not known yet, then
    // it is read again) and gives the limit it used.
    ResultCode CounterCheck(int32_t shownLimit, int32_t& limit);
    ResultCode CrHeatProtectOffset(const TReplacedParts& parts);
    // The counter and its limit inputs to 0.
    ResultCode ResetCounter();

    // What the "Waste ink pad counter" item shows when it is chosen.
    // The session's model's formula; a session without a model uses the first model's.
    ResultCode CounterLimit(int32_t& limit);

    TPMaintenance maintenance;
    TPHeatProtect heatProtect;

private:
    ResultCode Failed(ResultCode r);
    // beforeCharge: the sequence also starts on a printer before its initial ink charge.
    // expectedMs: how long it takes, for the time gone shown while its done message waits.
    ResultCode Sequence(const char* name, uint8_t sequence, const char* busy, const char* done,
                        int64_t expectedMs, bool beforeCharge = false);
    // Busy message that goes on in a printer error state; false when it failed (reported).
    bool StartBusyEvenInError(const char* text, ResultCode& r);
    ResultCode ExchangeSequence();
    ResultCode RunExchange();
    // The six samples and the offset of the last dispersion measurement, into the record.
    void RecordMeasurement();
    ResultCode PowerOffAndClose();
    ResultCode HeadParkCommands();

    TWorkflowFrontEnd& frontEnd_;
    TPrinterModules& modules_;
    TClock& clock_;
    TMaintenanceWindow window_;
    TModuleErrorKind<TPHeatProtect> heatKind_{heatProtect};
    // Where the liquid exchange is, for the record of how far it got.
    std::string exchangeStage_;
};
