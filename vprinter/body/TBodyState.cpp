/*
 * Holds the printer's lasting state and writes it to the state file as it changes: a setter alters
 * its fields, then calls Changed, which saves a whole snapshot once a path is set. Nothing here
 * runs on a timer. An activity and a pending error are kept as clock times, and a reader such as
 * EffectiveError compares them with the present time. Notes go to the numbered log first and then
 * to the observer, if there is one.
 */
#include "vprinter/body/TBodyState.h"

#include <algorithm>

#include "vprinter/TPrinterStateFile.h"

namespace {

// ';' and ':' would break the device ID apart, control characters the line of the state file.
std::string CleanModelName(const std::string& name) {
    // Cuts to 64 bytes first, then swaps bytes one for one, so "A;B" becomes "A B" and the length
    // stays.
    std::string clean;
    for (const char c : name.substr(0, 64)) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters without this cast.
        const auto u = static_cast<unsigned char>(c);
        clean.push_back(c == ';' || c == ':' || u < 0x20 || u == 0x7F ? ' ' : c);
    }
    return clean;
}

}  // namespace

TBodyState::TBodyState(TPrinterModel model, TClock& clock) : clock_(clock), model_(model) {
    modelName_ = PrinterModelName(model);
    eeprom_ = TFactoryImage::Eeprom(model);
    inks_ = TFactoryImage::Inks(model);
    // Must follow the EEPROM line, since the true values are derived from the stored adjustments.
    mechanism_ = TMechanism::MatchingStored(eeprom_);
}

void TBodyState::SetModelName(const std::string& name) {
    modelName_ = CleanModelName(name);
    Changed();
}

std::string TBodyState::DeviceId() const {
    return "MFG:Vantrel;MDL:" + modelName_ + ";CMD:VRAS,SVC1;CLS:PRINTER;";
}

bool TBodyState::SetPower(bool on) {
    if (on == power_) {
        return false;
    }
    power_ = on;
    Note(on ? "power switched on" : "power switched off");
    if (on) {
        StartActivity(StateBusy, PowerOnBusyMs);
    } else {
        // Back to the value a new body starts with, so the activity under way does not carry over
        // to the next power on.
        activityEndMs_ = 0;
    }
    Changed();
    return true;
}

bool TBodyState::SetPaperLoaded(bool loaded) {
    const bool changed = loaded != paper_;
    paper_ = loaded;
    if (changed) {
        Note(loaded ? "paper loaded (Paper button)" : "paper taken out");
    }
    // Tested apart from changed, so loading paper again when it is already in still clears code 6;
    // other errors stay.
    if (loaded && error_ == 6) {
        error_ = -1;
    }
    Changed();
    return changed;
}

void TBodyState::RaiseError(uint8_t code) {
    error_ = code;
    Note("error " + std::to_string(code) + " raised");
    Changed();
}

// The end time is copied here, so an activity started later does not move the error. With an end
// of 5000, EffectiveError gives -1 at 4999 and the code from 5000 on. A second call replaces the
// first.
void TBodyState::RaiseErrorAfterActivity(uint8_t code) {
    pendingError_ = code;
    pendingErrorAtMs_ = activityEndMs_;
    Note("error " + std::to_string(code) + " raised when the present activity ends");
}

void TBodyState::ClearError() {
    if (EffectiveError() >= 0) {
        Note("error " + std::to_string(EffectiveError()) + " cleared");
    }
    error_ = -1;
    pendingError_ = -1;
    Changed();
}

// A raised error hides a pending one. A pending error that has come due is only reported, never
// moved into error_, so whatever clears errors has to look at both fields.
int TBodyState::EffectiveError() const {
    if (error_ >= 0) {
        return error_;
    }
    if (pendingError_ >= 0 && clock_.NowMs() >= pendingErrorAtMs_) {
        return pendingError_;
    }
    return -1;
}

// 0 stands for no error here, so HasError is what tells whether there is one.
uint8_t TBodyState::ErrorCode() const {
    const int error = EffectiveError();
    return error >= 0 ? static_cast<uint8_t>(error) : 0;
}

void TBodyState::SetInkLevels(const TInkLevels& levels) {
    for (size_t i = 0; i < inks_.size(); ++i) {
        inks_[i] = std::clamp<int16_t>(levels[i], 0, 100);
    }
    // New cartridges end an ink out, as loading paper ends a paper out; one still empty
    // keeps it.
    constexpr int InkOut = 5;
    const bool allInk = std::all_of(inks_.begin(), inks_.end(), [](int16_t v) { return v > 0; });
    // The pending error counts too, or an ink out still waiting for its activity would appear
    // after the refill. A different code in either field is kept.
    if (allInk && (error_ == InkOut || pendingError_ == InkOut)) {
        Note("ink levels set: ink out cleared");
        error_ = error_ == InkOut ? -1 : error_;
        pendingError_ = pendingError_ == InkOut ? -1 : pendingError_;
    }
    Changed();
}

void TBodyState::SetBeforeInitialCharge(bool before) {
    beforeCharge_ = before;
    Changed();
}

// The new end replaces the old one even when it is earlier, and a negative duration ends at once.
// Neither value is part of the snapshot, so nothing is saved.
void TBodyState::StartActivity(uint8_t state, int64_t durationMs) {
    activityState_ = state;
    activityEndMs_ = clock_.NowMs() + std::max<int64_t>(durationMs, 0);
}

void TBodyState::SetEeprom(uint8_t address, uint8_t value) {
    eeprom_[address] = value;
    Changed();
}

void TBodyState::SetEepromImage(const TEepromImage& image) {
    eeprom_ = image;
    Changed();
}

void TBodyState::SetMechanism(const TMechanism& mechanism) {
    mechanism_ = mechanism;
    Changed();
}

void TBodyState::SetCarriageLoad(const TCarriageLoad& load) {
    carriageLoad_ = load;
    Changed();
}

void TBodyState::SetNozzles(const TNozzles& nozzles) {
    nozzles_ = nozzles;
    Changed();
}

// Carriage load, nozzles, command code pair, clock speed and log also stay as they are. The name
// returns to that of the real model, undoing SetModelName.
void TBodyState::FactoryReset() {
    modelName_ = PrinterModelName(model_);
    eeprom_ = TFactoryImage::Eeprom(model_);
    inks_ = TFactoryImage::Inks(model_);
    power_ = true;
    paper_ = true;
    error_ = -1;
    pendingError_ = -1;
    beforeCharge_ = false;
    activityEndMs_ = 0;
    Note("factory reset");
    Changed();
}

bool TBodyState::SetSpeed(uint32_t speed) {
    const uint32_t before = clock_.Speed();
    if (!clock_.SetSpeed(speed)) {
        return false;
    }
    if (speed != before) {
        Note("speed set to " + TPrinterClock::SpeedText(speed));
    }
    return true;
}

void TBodyState::Note(const std::string& what) {
    Log(what);
    if (observer_) {
        observer_->OnNote(clock_.NowMs(), what);
    }
}

// Numbers go on rising when old entries drop out: after 501 entries the log holds 2 to 501, and
// LogFrom(1) starts at 2.
void TBodyState::Log(const std::string& text) {
    if (log_.size() >= MaxLogEntries) {
        log_.pop_front();
    }
    log_.push_back(TLogEntry{++logNumber_, clock_.NowMs(), text});
}

std::vector<TBodyState::TLogEntry> TBodyState::LogFrom(uint64_t from) const {
    std::vector<TLogEntry> entries;
    for (const TLogEntry& e : log_) {
        if (e.number >= from) {
            entries.push_back(e);
        }
    }
    return entries;
}

void TBodyState::RecordFault(const std::string& what) {
    if (faults_.size() >= MaxFaults) {
        faults_.erase(faults_.begin());  // a flood of garbage must not grow without end
    }
    faults_.push_back(what);
    // Log and not Note, so that the observer hears of the frame once, through OnFault.
    Log("refused frame: " + what);
    if (observer_) {
        observer_->OnFault(clock_.NowMs(), what);
    }
}

void TBodyState::NotifyLink(const TLinkEvent& event) {
    if (observer_) {
        observer_->OnLinkEvent(event);
    }
}

TPrinterSnapshot TBodyState::Snapshot() const {
    TPrinterSnapshot s;
    s.model = model_;
    s.modelName = modelName_;
    s.power = power_;
    s.paper = paper_;
    s.error = error_;
    s.beforeCharge = beforeCharge_;
    s.inks = inks_;
    s.eeprom = eeprom_;
    s.mechanism = mechanism_;
    s.carriageLoad = carriageLoad_;
    s.nozzles = nozzles_;
    return s;
}

// The model stays the one given at construction. Values the snapshot lacks get defaults, the
// mechanism from the snapshot's own EEPROM so that its adjustments match.
void TBodyState::Restore(const TPrinterSnapshot& s) {
    modelName_ = CleanModelName(s.modelName);
    power_ = s.power;
    paper_ = s.paper;
    error_ = s.error;
    beforeCharge_ = s.beforeCharge;
    inks_ = s.inks;
    eeprom_ = s.eeprom;
    mechanism_ = s.mechanism ? *s.mechanism : TMechanism::MatchingStored(s.eeprom);
    carriageLoad_ = s.carriageLoad.value_or(TCarriageLoad::Factory());
    nozzles_ = s.nozzles.value_or(TNozzles());
    Changed();
}

// Each call writes the full state, so setting many EEPROM bytes singly saves as many times, while
// SetEepromImage saves once.
void TBodyState::Changed() {
    if (statePath_.empty()) {
        return;
    }
    std::string error;
    // Kept because the next line overwrites it, and only the comparison shows whether the outcome
    // is news.
    const std::string before = saveError_;
    saveError_ = TPrinterStateFile::Save(statePath_, Snapshot(), error) ? std::string() : error;
    // Said once when it starts (or its reason changes) and once when it ends, in the log the
    // panel shows: the host was told its values were written, and they now live only here.
    if (!saveError_.empty() && saveError_ != before) {
        Log("The state cannot be saved (" + saveError_ +
            "): what the printer holds now is lost when it stops.");
    } else if (saveError_.empty() && !before.empty()) {
        Log("The state is saved again.");
    }
}
