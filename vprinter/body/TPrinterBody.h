#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "vprinter/TCarriageLoad.h"
#include "vprinter/TFactoryImage.h"
#include "vprinter/TMechanism.h"
#include "vprinter/body/TNozzles.h"

// What the printer's execution and service motion may do to its body: read and write the
// EEPROM, use ink, raise and clear errors, run a timed activity, look at paper and mechanism,
// write the log. The body calls nothing back: whoever owns it (TVirtualPrinter) tells the
// execution what changed from outside. Called with the printer's lock held.
class TPrinterBody {
public:
    static constexpr uint8_t StateError = 0;
    static constexpr uint8_t StateBusy = 2;
    static constexpr uint8_t StatePrinting = 3;
    static constexpr uint8_t StateReady = 4;
    static constexpr uint8_t StateCleaning = 7;
    static constexpr uint8_t StateBeforeCharge = 8;

    virtual ~TPrinterBody() = default;

    // The printer's own clock (TPrinterClock).
    virtual int64_t NowMs() const = 0;
    virtual std::array<uint8_t, 2> CommandCodePair() const = 0;

    virtual uint8_t Eeprom(uint8_t address) const = 0;
    virtual void SetEeprom(uint8_t address, uint8_t value) = 0;
    virtual TEepromImage EepromImage() const = 0;

    virtual TInkLevels InkLevels() const = 0;
    virtual void SetInkLevels(const TInkLevels& levels) = 0;  // each clamped to 0..100
    virtual bool PaperLoaded() const = 0;
    virtual void SetBeforeInitialCharge(bool before) = 0;

    virtual bool HasError() const = 0;
    virtual uint8_t ErrorCode() const = 0;
    virtual void RaiseError(uint8_t code) = 0;
    // The error appears once the timed activity under way has ended (at once when none runs).
    virtual void RaiseErrorAfterActivity(uint8_t code) = 0;
    virtual void ClearError() = 0;

    // Reports state for durationMs of the printer's clock, then ready again.
    virtual void StartActivity(uint8_t state, int64_t durationMs) = 0;
    virtual int64_t ActivityEndsMs() const = 0;

    virtual TMechanism Mechanism() const = 0;
    virtual TCarriageLoad CarriageLoad() const = 0;
    // The head's nozzles that print badly; a cleaning changes them, the nozzle check shows them.
    virtual TNozzles Nozzles() const = 0;
    virtual void SetNozzles(const TNozzles& nozzles) = 0;

    // A note for the log and the observer (the capture); Log writes the log only.
    virtual void Note(const std::string& what) = 0;
    virtual void Log(const std::string& text) = 0;
};
