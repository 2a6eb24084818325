#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/time/TClock.h"
#include "vprinter/TCarriageLoad.h"
#include "vprinter/TDataInterpreter.h"
#include "vprinter/TFactoryImage.h"
#include "vprinter/TLinkEvent.h"
#include "vprinter/TLinkObserver.h"
#include "vprinter/TMechanism.h"
#include "vprinter/TPrinterClock.h"
#include "vprinter/TPrinterSnapshot.h"

class TCaptureWriter;
class TPrinterExecution;

// What the printer answers to one link request.
struct TLinkAnswer {
    bool answer = true;       // false: say nothing (the printer is off, or was told to keep silent)
    bool hangUp = false;      // drop the connection instead of answering
    bool badPayload = false;  // the request's payload was malformed: refuse the frame
    uint16_t result = 1;
    uint8_t linkError = 0;
    std::vector<uint8_t> data;
};

// The model of one printer: identity, EEPROM, state, inks, switches, the packet channel and
// the bytes it received. Every method is safe from any thread (one recursive lock inside);
// time-driven state is worked out from the clock whenever it is asked for.
class TVirtualPrinter {
public:
    static constexpr uint8_t StateError = 0;
    static constexpr uint8_t StateBusy = 2;
    static constexpr uint8_t StatePrinting = 3;
    static constexpr uint8_t StateReady = 4;
    static constexpr uint8_t StateCleaning = 7;
    static constexpr uint8_t StateBeforeCharge = 8;
    static constexpr int64_t ResetBusyMs = 3000;
    static constexpr int64_t PowerOnBusyMs = 2000;
    static constexpr size_t MaxKeptDataBytes = 64u * 1024u * 1024u;
    // The pair the firmware expects in its EEPROM and factory command packets.
    static constexpr uint8_t DefaultCommandFirst = 0x7C;
    static constexpr uint8_t DefaultCommandSecond = 0x9A;
    // Operations of the mechanism control message (TMsgType::Mechanism); see HandleControl.
    static constexpr uint8_t MechanismShow = 0;
    static constexpr uint8_t MechanismDrift = 1;
    static constexpr uint8_t MechanismSet = 2;
    static constexpr uint8_t MechanismMatch = 3;
    // Operations of the service motion control message (TMsgType::MotionControl).
    static constexpr uint8_t MotionSetLoad = 0;
    static constexpr uint8_t MotionOutOfRange = 1;
    static constexpr uint8_t MotionSpread = 2;
    static constexpr uint8_t MotionCartridges = 3;

    // clock is the time the printer's own clock runs on (the system's, a test's manual one).
    TVirtualPrinter(TPrinterModel model, TClock& clock);
    ~TVirtualPrinter();
    TVirtualPrinter(const TVirtualPrinter&) = delete;
    TVirtualPrinter& operator=(const TVirtualPrinter&) = delete;

    // The printer's own time (TPrinterClock): every duration of the printer runs on it.
    TPrinterClock& Clock() { return clock_; }
    std::recursive_mutex& Mutex() { return mutex_; }

    // Identity
    TPrinterModel Model() const;
    std::string ModelName() const;
    // Lets a test pose as another printer: the device ID then names this model.
    void SetModelName(const std::string& name);
    std::string DeviceId() const;
    void SetCommandCodePair(uint8_t first, uint8_t second);
    std::array<uint8_t, 2> CommandCodePair() const;

    // Switches, buttons and the panel
    void SetPower(bool on);
    bool PowerOn() const;
    // Loading paper also clears a paper out error (code 6).
    void SetPaperLoaded(bool loaded);
    bool PaperLoaded() const;
    void RaiseError(uint8_t code);
    // The error appears once the timed activity under way has ended (at once when none runs):
    // a cleaning that fills the waste ink pad finishes first.
    void RaiseErrorAfterActivity(uint8_t code);
    // Clears a raised error and one still waiting for its activity to end.
    void ClearError();
    bool HasError() const;
    void SetInkLevels(const TInkLevels& levels);  // each clamped to 0..100
    TInkLevels InkLevels() const;
    void SetBeforeInitialCharge(bool before);
    bool BeforeInitialCharge() const;
    // Reports state for durationMs of the printer's clock, then ready again (reset, cleaning,
    // printing).
    void StartActivity(uint8_t state, int64_t durationMs);
    int64_t ActivityEndsMs() const;
    uint8_t State() const;
    uint8_t ErrorCode() const;
    std::array<uint8_t, 36> StatusReply() const;

    // EEPROM
    uint8_t Eeprom(uint8_t address) const;
    void SetEeprom(uint8_t address, uint8_t value);
    TEepromImage EepromImage() const;
    void SetEepromImage(const TEepromImage& image);
    // EEPROM, inks and switches as they left the factory. The mechanism stays: a printer whose
    // true values were moved then needs adjusting, as one with a new main board does.
    void FactoryReset();

    // The true values behind the stored adjustments (vprinter/TMechanism.h). A new printer's
    // match its factory image.
    TMechanism Mechanism() const;
    void SetMechanism(const TMechanism& mechanism);
    // The carriage motor's loads, the mechanics behind its drive dispersion measurement.
    TCarriageLoad CarriageLoad() const;
    void SetCarriageLoad(const TCarriageLoad& load);

    // Speed of the printer's clock (TPrinterClock: 1000 its real pace, 0 instant); false for
    // a speed out of range. At instant the printer finishes what it was given (timed
    // activities, the print work) before it answers the next request.
    bool SetSpeed(uint32_t speed);
    uint32_t Speed() const;
    // Where the program draws this printer's sheets (empty: nowhere), for the panel.
    void SetPagesFolder(const std::string& folder);
    std::string PagesFolder() const;

    // What happened, for the panel's log: every note, refused frame and factory or remote
    // command, numbered from 1, the last MaxLogEntries kept.
    struct TLogEntry {
        uint64_t number = 0;
        int64_t timeMs = 0;
        std::string text;
    };
    static constexpr size_t MaxLogEntries = 500;
    void Log(const std::string& text);
    // The kept entries numbered from (or, when those are gone, from the oldest kept) on.
    std::vector<TLogEntry> LogFrom(uint64_t from) const;

    // Link and data channel
    bool Negotiated() const;
    // The host's connection ended: its channel ends with it.
    void HostLeft();
    uint64_t ResetCount() const;
    std::vector<uint8_t> ReceivedData() const;
    size_t ReceivedByteCount() const;  // including any bytes no longer kept
    void ClearReceivedData();
    // Every printer starts with its execution (vprinter/TPrinterExecution.h) as interpreter;
    // SetInterpreter puts another in its place (tests), which the execution then no longer sees.
    void SetInterpreter(std::shared_ptr<TDataInterpreter> interpreter);
    TPrinterExecution& Execution() { return *execution_; }
    void SetObserver(std::shared_ptr<TLinkObserver> observer);
    // Traces every link operation, refused frame and note into path (format in
    // docs/virtual-printer.md), in place of any observer; false with the reason when the file
    // cannot be made. StopCapture closes it; CaptureError tells why a capture stopped early.
    bool StartCapture(const std::string& path, std::string& error);
    void StopCapture();
    std::string CaptureError() const;
    // Hands a note to the observer (the capture shows it in its place among the operations).
    void Note(const std::string& what);
    // The next count link requests of the given type (TMsgType; 0 for any) fail with code
    // and linkError. 0x1100 keeps silent instead of answering, 0x1000 drops the connection.
    void FailNext(uint8_t type, uint16_t count, uint16_t code, uint8_t linkError);
    // A request frame the printer could not take (bad CRC, unknown type, ...).
    void RecordFault(const std::string& what);
    std::vector<std::string> Faults() const;

    // The server's entry points: one request each, already unframed.
    TLinkAnswer HandleLink(uint8_t type, const std::vector<uint8_t>& payload);
    TLinkAnswer HandleControl(uint8_t type, const std::vector<uint8_t>& payload);

    // Persistence: after every change the state is written to the file (when one is set).
    TPrinterSnapshot Snapshot() const;
    void Restore(const TPrinterSnapshot& snapshot);
    // Starts from the file; when it is missing or damaged, from the factory image (then
    // message says what happened and a damaged file is kept as <file>.bad). Saves at once;
    // false when the state will not be saved (message says why).
    bool UseStateFile(const std::string& path, bool factoryReset, std::string& message);
    std::string LastSaveError() const;

private:
    TLinkAnswer LinkOperation(uint8_t type, const std::vector<uint8_t>& payload);
    void Changed();
    void Notify(const TLinkEvent& event);
    int EffectiveError() const;
    void EepromChanged();
    void FinishWork();

    mutable std::recursive_mutex mutex_;
    TPrinterClock clock_;
    std::string pagesFolder_;
    std::deque<TLogEntry> log_;
    uint64_t logNumber_ = 0;
    TPrinterModel model_;
    std::string modelName_;
    std::array<uint8_t, 2> commandCode_{DefaultCommandFirst, DefaultCommandSecond};
    bool power_ = true;
    bool paper_ = true;
    int error_ = -1;
    int pendingError_ = -1;
    int64_t pendingErrorAtMs_ = 0;
    bool beforeCharge_ = false;
    TInkLevels inks_{};
    TEepromImage eeprom_{};
    TMechanism mechanism_;
    TCarriageLoad carriageLoad_;
    uint8_t activityState_ = StateReady;
    int64_t activityEndMs_ = 0;
    bool negotiated_ = false;
    uint64_t resets_ = 0;
    std::vector<uint8_t> received_;
    size_t receivedTotal_ = 0;
    struct TFailure {
        uint16_t count;
        uint16_t code;
        uint8_t linkError;
    };
    std::map<uint8_t, TFailure> failures_;
    std::vector<std::string> faults_;
    std::shared_ptr<TDataInterpreter> interpreter_;
    std::shared_ptr<TPrinterExecution> execution_;
    std::shared_ptr<TLinkObserver> observer_;
    std::shared_ptr<TCaptureWriter> capture_;
    std::string statePath_;
    std::string saveError_;
};
