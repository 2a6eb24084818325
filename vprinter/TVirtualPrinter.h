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
#include "vprinter/body/TBodyState.h"

class TCaptureWriter;
class TPrinterExecution;

// One printer: its body (vprinter/body/TBodyState.h), the execution of what it receives
// (TPrinterExecution, which acts on the body alone) and its data channel. It tells the
// execution what changed from outside and works out the state from both. The link protocol
// (vprinter/protocol/TLinkProtocol.h) and the control protocol (TControlProtocol.h) act on it
// from above. Every method is safe from any thread: one lock inside, which a protocol holds
// for the whole of a request; time-driven state is worked out from the clock whenever it is
// asked for.
class TVirtualPrinter {
public:
    static constexpr uint8_t StateError = TPrinterBody::StateError;
    static constexpr uint8_t StateBusy = TPrinterBody::StateBusy;
    static constexpr uint8_t StatePrinting = TPrinterBody::StatePrinting;
    static constexpr uint8_t StateReady = TPrinterBody::StateReady;
    static constexpr uint8_t StateCleaning = TPrinterBody::StateCleaning;
    static constexpr uint8_t StateBeforeCharge = TPrinterBody::StateBeforeCharge;
    static constexpr int64_t ResetBusyMs = 3000;
    static constexpr int64_t PowerOnBusyMs = TBodyState::PowerOnBusyMs;
    static constexpr size_t MaxKeptDataBytes = 64u * 1024u * 1024u;
    // The pair the firmware expects in its EEPROM and factory command packets.
    static constexpr uint8_t DefaultCommandFirst = TBodyState::DefaultCommandFirst;
    static constexpr uint8_t DefaultCommandSecond = TBodyState::DefaultCommandSecond;
    // Operations of the mechanism control message (TMsgType::Mechanism); see TControlProtocol.
    static constexpr uint8_t MechanismShow = 0;
    static constexpr uint8_t MechanismDrift = 1;
    static constexpr uint8_t MechanismSet = 2;
    static constexpr uint8_t MechanismMatch = 3;
    // Operations of the service motion control message (TMsgType::MotionControl).
    static constexpr uint8_t MotionSetLoad = 0;
    static constexpr uint8_t MotionOutOfRange = 1;
    static constexpr uint8_t MotionSpread = 2;
    static constexpr uint8_t MotionCartridges = 3;
    // Operations of the nozzles control message (TMsgType::Nozzles).
    static constexpr uint8_t NozzlesShow = 0;
    static constexpr uint8_t NozzlesClog = 1;
    static constexpr uint8_t NozzlesClear = 2;

    // clock is the time the printer's own clock runs on (the system's, a test's manual one).
    TVirtualPrinter(TPrinterModel model, TClock& clock);
    ~TVirtualPrinter();
    TVirtualPrinter(const TVirtualPrinter&) = delete;
    TVirtualPrinter& operator=(const TVirtualPrinter&) = delete;

    // The printer's own time (TPrinterClock): every duration of the printer runs on it.
    TPrinterClock& Clock() { return body_.Clock(); }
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
    // The head's nozzles that print badly (vprinter/body/TNozzles.h); a new printer's all print.
    TNozzles Nozzles() const;
    void SetNozzles(const TNozzles& nozzles);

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
    using TLogEntry = TBodyState::TLogEntry;
    static constexpr size_t MaxLogEntries = TBodyState::MaxLogEntries;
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

    // What the protocols do with the printer before and within a request (vprinter/protocol/).
    // Before each request: at instant speed the work given so far ends.
    void BeginRequest();
    // A CR measurement that has ended is written into the EEPROM.
    void Settle();
    // The failure FailNext set for a request of this type, counted down; false when none.
    struct TInjectedFailure {
        uint16_t code = 0;
        uint8_t linkError = 0;
    };
    bool TakeFailure(uint8_t type, TInjectedFailure& failure);
    void SetNegotiated(bool negotiated);
    // The host ended the channel (terminate).
    void CloseChannel();
    // Offers a block of the data channel: false ("not now") when the printer cannot take it
    // yet (still starting up, or the interpreter is full); else it is kept and interpreted.
    bool TakeData(const std::vector<uint8_t>& block);
    // The link's reset: busy for ResetBusyMs, half-received commands gone.
    void Reset();
    // A CR measurement whose result is not in the EEPROM yet.
    bool Measuring() const;
    void NotifyLink(const TLinkEvent& event);

    // Persistence: after every change the state is written to the file (when one is set).
    TPrinterSnapshot Snapshot() const;
    void Restore(const TPrinterSnapshot& snapshot);
    // Starts from the file; when it is missing or damaged, from the factory image (then
    // message says what happened and a damaged file is kept as <file>.bad). Saves at once;
    // false when the state will not be saved (message says why).
    bool UseStateFile(const std::string& path, bool factoryReset, std::string& message);
    std::string LastSaveError() const;

private:
    void EepromChanged();
    void FinishWork();

    mutable std::recursive_mutex mutex_;
    TBodyState body_;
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
    std::shared_ptr<TDataInterpreter> interpreter_;
    std::shared_ptr<TPrinterExecution> execution_;
    std::shared_ptr<TCaptureWriter> capture_;
};
