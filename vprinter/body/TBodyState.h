#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/time/TClock.h"
#include "vprinter/TLinkEvent.h"
#include "vprinter/TLinkObserver.h"
#include "vprinter/TPrinterClock.h"
#include "vprinter/TPrinterModel.h"
#include "vprinter/TPrinterSnapshot.h"
#include "vprinter/body/TPrinterBody.h"

// The printer's body as it stands: identity, EEPROM, inks, switches, errors, the timed
// activity, the mechanism, the log and the refused frames, and the state file it is saved to
// after every change. It knows nothing of the link, the control messages or the execution;
// its owner's lock guards it (it takes none of its own).
class TBodyState : public TPrinterBody {
public:
    static constexpr size_t MaxLogEntries = 500;
    static constexpr size_t MaxFaults = 1000;
    static constexpr int64_t PowerOnBusyMs = 2000;
    static constexpr uint8_t DefaultCommandFirst = 0x7C;
    static constexpr uint8_t DefaultCommandSecond = 0x9A;

    struct TLogEntry {
        uint64_t number = 0;
        int64_t timeMs = 0;
        std::string text;
    };

    TBodyState(TPrinterModel model, TClock& clock);

    TPrinterClock& Clock() { return clock_; }
    const TPrinterClock& Clock() const { return clock_; }

    // Identity
    TPrinterModel Model() const { return model_; }
    const std::string& ModelName() const { return modelName_; }
    void SetModelName(const std::string& name);
    std::string DeviceId() const;
    void SetCommandCodePair(uint8_t first, uint8_t second) { commandCode_ = {first, second}; }

    // Switches; each answers whether anything changed.
    bool SetPower(bool on);
    bool PowerOn() const { return power_; }
    bool SetPaperLoaded(bool loaded);
    bool BeforeInitialCharge() const { return beforeCharge_; }
    // The raised error, or one whose activity has ended; -1 for none.
    int EffectiveError() const;
    uint8_t ActivityState() const { return activityState_; }

    void SetEepromImage(const TEepromImage& image);
    void SetMechanism(const TMechanism& mechanism);
    void SetCarriageLoad(const TCarriageLoad& load);
    // EEPROM, inks and switches as they left the factory; the mechanism stays.
    void FactoryReset();

    bool SetSpeed(uint32_t speed);
    uint32_t Speed() const { return clock_.Speed(); }
    void SetPagesFolder(const std::string& folder) { pagesFolder_ = folder; }
    const std::string& PagesFolder() const { return pagesFolder_; }

    std::vector<TLogEntry> LogFrom(uint64_t from) const;
    void RecordFault(const std::string& what);
    const std::vector<std::string>& Faults() const { return faults_; }
    void SetObserver(std::shared_ptr<TLinkObserver> observer) { observer_ = std::move(observer); }
    const std::shared_ptr<TLinkObserver>& Observer() const { return observer_; }
    void NotifyLink(const TLinkEvent& event);

    // Persistence: after every change the state is written to the file (when one is set).
    TPrinterSnapshot Snapshot() const;
    void Restore(const TPrinterSnapshot& snapshot);
    void SetStatePath(const std::string& path) { statePath_ = path; }
    const std::string& SaveError() const { return saveError_; }
    void Changed();

    // TPrinterBody
    int64_t NowMs() const override { return clock_.NowMs(); }
    std::array<uint8_t, 2> CommandCodePair() const override { return commandCode_; }
    uint8_t Eeprom(uint8_t address) const override { return eeprom_[address]; }
    void SetEeprom(uint8_t address, uint8_t value) override;
    TEepromImage EepromImage() const override { return eeprom_; }
    TInkLevels InkLevels() const override { return inks_; }
    void SetInkLevels(const TInkLevels& levels) override;
    bool PaperLoaded() const override { return paper_; }
    void SetBeforeInitialCharge(bool before) override;
    bool HasError() const override { return EffectiveError() >= 0; }
    uint8_t ErrorCode() const override;
    void RaiseError(uint8_t code) override;
    void RaiseErrorAfterActivity(uint8_t code) override;
    void ClearError() override;
    void StartActivity(uint8_t state, int64_t durationMs) override;
    int64_t ActivityEndsMs() const override { return activityEndMs_; }
    TMechanism Mechanism() const override { return mechanism_; }
    TCarriageLoad CarriageLoad() const override { return carriageLoad_; }
    TNozzles Nozzles() const override { return nozzles_; }
    void SetNozzles(const TNozzles& nozzles) override;
    void Note(const std::string& what) override;
    void Log(const std::string& text) override;

private:
    TPrinterClock clock_;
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
    TNozzles nozzles_;
    uint8_t activityState_ = StateReady;
    int64_t activityEndMs_ = 0;
    std::string pagesFolder_;
    std::deque<TLogEntry> log_;
    uint64_t logNumber_ = 0;
    std::vector<std::string> faults_;
    std::shared_ptr<TLinkObserver> observer_;
    std::string statePath_;
    std::string saveError_;
};
