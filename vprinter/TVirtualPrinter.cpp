#include "vprinter/TVirtualPrinter.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/wire/TWireProtocol.h"
#include "vprinter/TCaptureWriter.h"
#include "vprinter/TPrinterExecution.h"
#include "vprinter/TPrinterStateFile.h"
#include "vprinter/interp/FormatText.h"

using TLock = std::lock_guard<std::recursive_mutex>;

TVirtualPrinter::TVirtualPrinter(TPrinterModel model, TClock& clock)
    : clock_(clock), model_(model) {
    modelName_ = PrinterModelName(model);
    eeprom_ = TFactoryImage::Eeprom(model);
    inks_ = TFactoryImage::Inks(model);
    mechanism_ = TMechanism::MatchingStored(eeprom_);
    execution_ = std::make_shared<TPrinterExecution>(*this);
    interpreter_ = execution_;
}

TVirtualPrinter::~TVirtualPrinter() = default;

TPrinterModel TVirtualPrinter::Model() const {
    TLock lock(mutex_);
    return model_;
}

std::string TVirtualPrinter::ModelName() const {
    TLock lock(mutex_);
    return modelName_;
}

namespace {

// ';' and ':' would break the device ID apart, control characters the line of the state file.
std::string CleanModelName(const std::string& name) {
    std::string clean;
    for (const char c : name.substr(0, 64)) {
        const auto u = static_cast<unsigned char>(c);
        clean.push_back(c == ';' || c == ':' || u < 0x20 || u == 0x7F ? ' ' : c);
    }
    return clean;
}

}  // namespace

void TVirtualPrinter::SetModelName(const std::string& name) {
    TLock lock(mutex_);
    modelName_ = CleanModelName(name);
    Changed();
}

std::string TVirtualPrinter::DeviceId() const {
    TLock lock(mutex_);
    return "MFG:Vantrel;MDL:" + modelName_ + ";CMD:VRAS,SVC1;CLS:PRINTER;";
}

void TVirtualPrinter::SetCommandCodePair(uint8_t first, uint8_t second) {
    TLock lock(mutex_);
    commandCode_ = {first, second};
}

std::array<uint8_t, 2> TVirtualPrinter::CommandCodePair() const {
    TLock lock(mutex_);
    return commandCode_;
}

void TVirtualPrinter::SetPower(bool on) {
    TLock lock(mutex_);
    if (on == power_) {
        return;
    }
    power_ = on;
    negotiated_ = false;
    Note(on ? "power switched on" : "power switched off");
    if (on) {
        StartActivity(StateBusy, PowerOnBusyMs);
    } else {
        activityEndMs_ = 0;
        if (interpreter_) {
            interpreter_->OnReset(*this);
        }
    }
    Changed();
}

bool TVirtualPrinter::PowerOn() const {
    TLock lock(mutex_);
    return power_;
}

void TVirtualPrinter::SetPaperLoaded(bool loaded) {
    TLock lock(mutex_);
    const bool changed = loaded != paper_;
    paper_ = loaded;
    if (changed) {
        Note(loaded ? "paper loaded (Paper button)" : "paper taken out");
    }
    if (loaded && error_ == 6) {
        error_ = -1;
    }
    if (changed && interpreter_) {
        interpreter_->OnPaperChanged(*this, loaded);
    }
    Changed();
}

bool TVirtualPrinter::PaperLoaded() const {
    TLock lock(mutex_);
    return paper_;
}

void TVirtualPrinter::RaiseError(uint8_t code) {
    TLock lock(mutex_);
    error_ = code;
    Note("error " + std::to_string(code) + " raised");
    Changed();
}

void TVirtualPrinter::RaiseErrorAfterActivity(uint8_t code) {
    TLock lock(mutex_);
    pendingError_ = code;
    pendingErrorAtMs_ = activityEndMs_;
    Note("error " + std::to_string(code) + " raised when the present activity ends");
}

void TVirtualPrinter::ClearError() {
    TLock lock(mutex_);
    if (EffectiveError() >= 0) {
        Note("error " + std::to_string(EffectiveError()) + " cleared");
    }
    error_ = -1;
    pendingError_ = -1;
    Changed();
}

bool TVirtualPrinter::HasError() const {
    TLock lock(mutex_);
    return EffectiveError() >= 0;
}

int TVirtualPrinter::EffectiveError() const {
    if (error_ >= 0) {
        return error_;
    }
    if (pendingError_ >= 0 && clock_.NowMs() >= pendingErrorAtMs_) {
        return pendingError_;
    }
    return -1;
}

void TVirtualPrinter::SetInkLevels(const TInkLevels& levels) {
    TLock lock(mutex_);
    for (size_t i = 0; i < inks_.size(); ++i) {
        inks_[i] = std::clamp<int16_t>(levels[i], 0, 100);
    }
    // New cartridges end an ink out, as loading paper ends a paper out; one still empty
    // keeps it.
    const bool allInk = std::all_of(inks_.begin(), inks_.end(), [](int16_t v) { return v > 0; });
    if (allInk && (error_ == TPrinterExecution::ErrorInkOut ||
                   pendingError_ == TPrinterExecution::ErrorInkOut)) {
        Note("ink levels set: ink out cleared");
        if (error_ == TPrinterExecution::ErrorInkOut) {
            error_ = -1;
        }
        if (pendingError_ == TPrinterExecution::ErrorInkOut) {
            pendingError_ = -1;
        }
    }
    Changed();
}

TInkLevels TVirtualPrinter::InkLevels() const {
    TLock lock(mutex_);
    return inks_;
}

void TVirtualPrinter::SetBeforeInitialCharge(bool before) {
    TLock lock(mutex_);
    beforeCharge_ = before;
    Changed();
}

bool TVirtualPrinter::BeforeInitialCharge() const {
    TLock lock(mutex_);
    return beforeCharge_;
}

void TVirtualPrinter::StartActivity(uint8_t state, int64_t durationMs) {
    TLock lock(mutex_);
    activityState_ = state;
    activityEndMs_ = clock_.NowMs() + std::max<int64_t>(durationMs, 0);
}

int64_t TVirtualPrinter::ActivityEndsMs() const {
    TLock lock(mutex_);
    return activityEndMs_;
}

uint8_t TVirtualPrinter::State() const {
    TLock lock(mutex_);
    if (EffectiveError() >= 0) {
        return StateError;
    }
    const int64_t now = clock_.NowMs();
    if (now < activityEndMs_) {
        return activityState_;
    }
    if (execution_->Motion().Busy(now)) {
        return StateBusy;
    }
    if (interpreter_ && interpreter_->Printing(now)) {
        return StatePrinting;
    }
    return beforeCharge_ ? StateBeforeCharge : StateReady;
}

uint8_t TVirtualPrinter::ErrorCode() const {
    TLock lock(mutex_);
    const int error = EffectiveError();
    return error >= 0 ? static_cast<uint8_t>(error) : 0;
}

std::array<uint8_t, 36> TVirtualPrinter::StatusReply() const {
    TLock lock(mutex_);
    std::array<uint8_t, 36> reply{};
    reply[0] = State();
    reply[1] = ErrorCode();
    for (size_t i = 0; i < inks_.size(); ++i) {
        const auto v = static_cast<uint16_t>(inks_[i]);
        reply[14 + 2 * i] = static_cast<uint8_t>(v & 0xFF);
        reply[15 + 2 * i] = static_cast<uint8_t>(v >> 8);
    }
    return reply;
}

uint8_t TVirtualPrinter::Eeprom(uint8_t address) const {
    TLock lock(mutex_);
    return eeprom_[address];
}

void TVirtualPrinter::SetEeprom(uint8_t address, uint8_t value) {
    TLock lock(mutex_);
    eeprom_[address] = value;
    EepromChanged();
    Changed();
}

TEepromImage TVirtualPrinter::EepromImage() const {
    TLock lock(mutex_);
    return eeprom_;
}

void TVirtualPrinter::SetEepromImage(const TEepromImage& image) {
    TLock lock(mutex_);
    eeprom_ = image;
    EepromChanged();
    Changed();
}

void TVirtualPrinter::EepromChanged() {
    if (interpreter_) {
        interpreter_->OnEepromChanged(*this);
    }
}

TMechanism TVirtualPrinter::Mechanism() const {
    TLock lock(mutex_);
    return mechanism_;
}

void TVirtualPrinter::SetMechanism(const TMechanism& mechanism) {
    TLock lock(mutex_);
    mechanism_ = mechanism;
    Changed();
}

TCarriageLoad TVirtualPrinter::CarriageLoad() const {
    TLock lock(mutex_);
    return carriageLoad_;
}

void TVirtualPrinter::SetCarriageLoad(const TCarriageLoad& load) {
    TLock lock(mutex_);
    carriageLoad_ = load;
    Changed();
}

void TVirtualPrinter::FactoryReset() {
    TLock lock(mutex_);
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
    if (interpreter_) {
        interpreter_->OnReset(*this);
    }
    Changed();
}

bool TVirtualPrinter::Negotiated() const {
    TLock lock(mutex_);
    return negotiated_;
}

void TVirtualPrinter::HostLeft() {
    TLock lock(mutex_);
    negotiated_ = false;
    if (interpreter_) {
        interpreter_->OnChannelClosed(*this);
    }
}

uint64_t TVirtualPrinter::ResetCount() const {
    TLock lock(mutex_);
    return resets_;
}

std::vector<uint8_t> TVirtualPrinter::ReceivedData() const {
    TLock lock(mutex_);
    return received_;
}

size_t TVirtualPrinter::ReceivedByteCount() const {
    TLock lock(mutex_);
    return receivedTotal_;
}

void TVirtualPrinter::ClearReceivedData() {
    TLock lock(mutex_);
    received_.clear();
}

void TVirtualPrinter::SetInterpreter(std::shared_ptr<TDataInterpreter> interpreter) {
    TLock lock(mutex_);
    interpreter_ = std::move(interpreter);
}

void TVirtualPrinter::SetObserver(std::shared_ptr<TLinkObserver> observer) {
    TLock lock(mutex_);
    observer_ = std::move(observer);
    capture_.reset();
}

bool TVirtualPrinter::StartCapture(const std::string& path, std::string& error) {
    TLock lock(mutex_);
    auto capture = std::make_shared<TCaptureWriter>();
    if (!capture->Open(path, model_, modelName_, clock_.NowMs(), error)) {
        return false;
    }
    observer_ = capture;
    capture_ = capture;
    return true;
}

void TVirtualPrinter::StopCapture() {
    TLock lock(mutex_);
    if (capture_) {
        capture_->Close();
        if (observer_ == capture_) {
            observer_.reset();
        }
    }
}

std::string TVirtualPrinter::CaptureError() const {
    TLock lock(mutex_);
    return capture_ ? capture_->Error() : std::string();
}

void TVirtualPrinter::Note(const std::string& what) {
    TLock lock(mutex_);
    Log(what);
    if (observer_) {
        observer_->OnNote(clock_.NowMs(), what);
    }
}

void TVirtualPrinter::Log(const std::string& text) {
    TLock lock(mutex_);
    if (log_.size() >= MaxLogEntries) {
        log_.pop_front();
    }
    log_.push_back(TLogEntry{++logNumber_, clock_.NowMs(), text});
}

std::vector<TVirtualPrinter::TLogEntry> TVirtualPrinter::LogFrom(uint64_t from) const {
    TLock lock(mutex_);
    std::vector<TLogEntry> entries;
    for (const TLogEntry& e : log_) {
        if (e.number >= from) {
            entries.push_back(e);
        }
    }
    return entries;
}

bool TVirtualPrinter::SetSpeed(uint32_t speed) {
    TLock lock(mutex_);
    const uint32_t before = clock_.Speed();
    if (!clock_.SetSpeed(speed)) {
        return false;
    }
    if (speed != before) {
        Note("speed set to " + TPrinterClock::SpeedText(speed));
    }
    return true;
}

uint32_t TVirtualPrinter::Speed() const {
    return clock_.Speed();
}

void TVirtualPrinter::SetPagesFolder(const std::string& folder) {
    TLock lock(mutex_);
    pagesFolder_ = folder;
}

std::string TVirtualPrinter::PagesFolder() const {
    TLock lock(mutex_);
    return pagesFolder_;
}

void TVirtualPrinter::FinishWork() {
    // Each step ends one thing: the activity under way, the service motion queued, then the
    // print work after it (which may end in an eject). An error stops the print work, as it
    // stops the head.
    for (int step = 0; step < 8; ++step) {
        const int64_t now = clock_.NowMs();
        int64_t until = now;
        if (activityEndMs_ > now) {
            until = activityEndMs_;
        } else if (execution_->Motion().Busy(now)) {
            until = execution_->Motion().EndsMs();
        } else if (EffectiveError() < 0 && interpreter_) {
            until = now + interpreter_->WorkLeftMs(now);
        }
        if (until <= now) {
            return;
        }
        clock_.Skip(until - now);
    }
}

void TVirtualPrinter::FailNext(uint8_t type, uint16_t count, uint16_t code, uint8_t linkError) {
    TLock lock(mutex_);
    if (count == 0) {
        failures_.erase(type);
    } else {
        failures_[type] = TFailure{count, code, linkError};
    }
}

void TVirtualPrinter::RecordFault(const std::string& what) {
    TLock lock(mutex_);
    if (faults_.size() >= 1000) {
        faults_.erase(faults_.begin());  // a flood of garbage must not grow without end
    }
    faults_.push_back(what);
    Log("refused frame: " + what);
    if (observer_) {
        observer_->OnFault(clock_.NowMs(), what);
    }
}

std::vector<std::string> TVirtualPrinter::Faults() const {
    TLock lock(mutex_);
    return faults_;
}

void TVirtualPrinter::Notify(const TLinkEvent& event) {
    if (observer_) {
        observer_->OnLinkEvent(event);
    }
}

TLinkAnswer TVirtualPrinter::HandleLink(uint8_t type, const std::vector<uint8_t>& payload) {
    TLock lock(mutex_);
    if (clock_.Instant()) {
        FinishWork();
    }
    TLinkAnswer answer;
    if (!power_) {
        answer.answer = false;  // a printer that is off says nothing at all
    } else {
        auto failure = failures_.find(type);
        if (failure == failures_.end()) {
            failure = failures_.find(0);
        }
        if (failure != failures_.end()) {
            answer.result = failure->second.code;
            answer.linkError = failure->second.linkError;
            answer.answer = answer.result != WireResultTimeout;
            answer.hangUp = answer.result == WireResultPortError;
            if (--failure->second.count == 0) {
                failures_.erase(failure);
            }
        } else {
            answer = LinkOperation(type, payload);
        }
    }
    TLinkEvent event;
    event.timeMs = clock_.NowMs();
    event.type = type;
    event.request = payload;
    event.answered = answer.answer && !answer.hangUp;
    event.hungUp = answer.hangUp;
    event.result = answer.result;
    event.linkError = answer.linkError;
    event.reply = answer.data;
    Notify(event);
    return answer;
}

TLinkAnswer TVirtualPrinter::LinkOperation(uint8_t type, const std::vector<uint8_t>& payload) {
    TLinkAnswer a;
    execution_->Motion().Settle(clock_.NowMs());
    auto linkError = [&](uint8_t code) {
        a.result = WireResultLinkError;
        a.linkError = code;
        return a;
    };
    auto sized = [&](size_t n) {
        if (payload.size() != n) {
            a.badPayload = true;
            return false;
        }
        return true;
    };
    const auto t = static_cast<TMsgType>(type);
    if (t == TMsgType::DeviceId) {
        if (!sized(0)) {
            return a;
        }
        const std::string id = DeviceId();
        a.data.assign(id.begin(), id.end());
        return a;
    }
    if (t == TMsgType::Negotiate) {
        if (!sized(4)) {
            return a;
        }
        if (payload[0] > WireProtocolMax || payload[1] < WireProtocolMin ||
            payload[0] > payload[1]) {
            return linkError(LinkErrVersion);
        }
        negotiated_ = true;
        a.data.push_back(std::min<uint8_t>(payload[1], WireProtocolMax));
        return a;
    }
    if (!negotiated_) {
        if (t == TMsgType::Terminate || t == TMsgType::Data || t == TMsgType::EepromRead ||
            t == TMsgType::EepromWrite || t == TMsgType::Status || t == TMsgType::Reset) {
            return linkError(LinkErrNotNegotiated);
        }
    }
    switch (t) {
        case TMsgType::Terminate:
            if (sized(0)) {
                negotiated_ = false;
                if (interpreter_) {
                    interpreter_->OnChannelClosed(*this);
                }
            }
            return a;
        case TMsgType::Data: {
            if (payload.empty() || payload.size() > WireMaxData) {
                return linkError(LinkErrBadArgument);
            }
            if (EffectiveError() < 0 && clock_.NowMs() < activityEndMs_ &&
                activityState_ == StateBusy) {
                return linkError(LinkErrNotNow);  // still starting up after a reset
            }
            if (interpreter_ && !interpreter_->CanAccept(*this, payload.size())) {
                return linkError(LinkErrNotNow);
            }
            receivedTotal_ += payload.size();
            if (received_.size() + payload.size() <= MaxKeptDataBytes) {
                received_.insert(received_.end(), payload.begin(), payload.end());
            }
            if (interpreter_) {
                interpreter_->OnData(*this, payload.data(), payload.size());
            }
            return a;
        }
        case TMsgType::EepromRead:
            if (!sized(3)) {
                return a;
            }
            if (payload[1] != commandCode_[0] || payload[2] != commandCode_[1]) {
                return linkError(LinkErrCommandCode);
            }
            if (execution_->Motion().Measuring(clock_.NowMs())) {
                return linkError(LinkErrNotNow);  // the measurement's result is not there yet
            }
            a.data.push_back(eeprom_[payload[0]]);
            return a;
        case TMsgType::EepromWrite:
            if (!sized(4)) {
                return a;
            }
            if (payload[2] != commandCode_[0] || payload[3] != commandCode_[1]) {
                return linkError(LinkErrCommandCode);
            }
            eeprom_[payload[0]] = payload[1];
            EepromChanged();
            Changed();
            return a;
        case TMsgType::Status: {
            if (!sized(0)) {
                return a;
            }
            const auto reply = StatusReply();
            a.data.assign(reply.begin(), reply.end());
            return a;
        }
        case TMsgType::Reset:
            if (!sized(0)) {
                return a;
            }
            ++resets_;
            StartActivity(StateBusy, ResetBusyMs);
            if (interpreter_) {
                interpreter_->OnReset(*this);
            }
            return a;
        default:
            a.badPayload = true;
            return a;
    }
}

TLinkAnswer TVirtualPrinter::HandleControl(uint8_t type, const std::vector<uint8_t>& p) {
    TLock lock(mutex_);
    if (clock_.Instant()) {
        FinishWork();
    }
    TLinkAnswer a;
    execution_->Motion().Settle(clock_.NowMs());
    auto bad = [&]() {
        a.badPayload = true;
        return a;
    };
    switch (static_cast<TMsgType>(type)) {
        case TMsgType::SetPower:
            if (p.size() != 1 || p[0] > 1) {
                return bad();
            }
            SetPower(p[0] == 1);
            return a;
        case TMsgType::SetPaper:
            if (p.size() != 1 || p[0] > 1) {
                return bad();
            }
            SetPaperLoaded(p[0] == 1);
            return a;
        case TMsgType::RaiseError:
            if (p.size() != 1) {
                return bad();
            }
            RaiseError(p[0]);
            return a;
        case TMsgType::ClearError:
            if (!p.empty()) {
                return bad();
            }
            ClearError();
            return a;
        case TMsgType::SetInk: {
            if (p.size() != 6 ||
                std::any_of(p.begin(), p.end(), [](uint8_t v) { return v > 100; })) {
                return bad();
            }
            TInkLevels levels{};
            for (size_t i = 0; i < 6; ++i) {
                levels[i] = p[i];
            }
            SetInkLevels(levels);
            return a;
        }
        case TMsgType::FailNext:
            if (p.size() != 6) {
                return bad();
            }
            FailNext(p[0], static_cast<uint16_t>(p[1] | (p[2] << 8)),
                     static_cast<uint16_t>(p[3] | (p[4] << 8)), p[5]);
            return a;
        case TMsgType::EepromDump:
            if (!p.empty()) {
                return bad();
            }
            a.data.assign(eeprom_.begin(), eeprom_.end());
            return a;
        case TMsgType::EepromPoke:
            if (p.size() < 3 || p.size() != 2u + p[1] || p[0] + p[1] > 256) {
                return bad();
            }
            for (size_t i = 0; i < p[1]; ++i) {
                eeprom_[p[0] + i] = p[2 + i];
            }
            EepromChanged();
            Changed();
            return a;
        case TMsgType::FactoryReset:
            if (!p.empty()) {
                return bad();
            }
            FactoryReset();
            return a;
        case TMsgType::GetInfo: {
            if (!p.empty()) {
                return bad();
            }
            a.data = {static_cast<uint8_t>(power_ ? 1 : 0),
                      static_cast<uint8_t>(paper_ ? 1 : 0),
                      State(),
                      ErrorCode(),
                      static_cast<uint8_t>(negotiated_ ? 1 : 0),
                      static_cast<uint8_t>(model_ == TPrinterModel::T500 ? 0 : 1)};
            for (int16_t v : inks_) {
                a.data.push_back(static_cast<uint8_t>(v));
            }
            const auto total = static_cast<uint32_t>(receivedTotal_);
            for (int shift = 0; shift < 32; shift += 8) {
                a.data.push_back(static_cast<uint8_t>(total >> shift));
            }
            a.data.insert(a.data.end(), modelName_.begin(), modelName_.end());
            return a;
        }
        case TMsgType::SetModelName:
            if (p.empty() || p.size() > 64) {
                return bad();
            }
            SetModelName(std::string(p.begin(), p.end()));
            return a;
        default:
            break;
    }
    if (type == static_cast<uint8_t>(TMsgType::SetBeforeCharge)) {
        if (p.size() != 1 || p[0] > 1) {
            return bad();
        }
        SetBeforeInitialCharge(p[0] == 1);
        return a;
    }
    if (type == static_cast<uint8_t>(TMsgType::Mechanism)) {
        // Show, drift (seed, four bytes low first), set (address, signed value), match; every
        // answer is the mechanism as it now stands.
        if (p.empty()) {
            return bad();
        }
        std::string text;
        switch (p[0]) {
            case MechanismShow:
                if (p.size() != 1) {
                    return bad();
                }
                break;
            case MechanismDrift: {
                if (p.size() != 5) {
                    return bad();
                }
                const uint32_t seed =
                    p[1] | (p[2] << 8) | (p[3] << 16) | (static_cast<uint32_t>(p[4]) << 24);
                SetMechanism(TMechanism::Drifted(eeprom_, seed));
                SetCarriageLoad(TCarriageLoad::Drifted(seed));
                text = FormatText("drifted with seed %u\n", seed);
                Note(FormatText("mechanism drifted with seed %u", seed));
                break;
            }
            case MechanismSet: {
                std::string error;
                TMechanism m = mechanism_;
                if (p.size() != 3 || !m.SetTrueValue(p[1], static_cast<int8_t>(p[2]), error)) {
                    return bad();
                }
                SetMechanism(m);
                Note(FormatText("mechanism: true %s set to %d",
                                TMechanism::AddressName(p[1]).c_str(), static_cast<int8_t>(p[2])));
                break;
            }
            case MechanismMatch:
                if (p.size() != 1) {
                    return bad();
                }
                SetMechanism(TMechanism::MatchingStored(eeprom_));
                SetCarriageLoad(TCarriageLoad::Factory());
                Note("mechanism: true values set to the stored ones");
                break;
            default:
                return bad();
        }
        text += mechanism_.Describe(eeprom_);
        text += carriageLoad_.Describe();
        a.data.assign(text.begin(), text.end());
        return a;
    }
    if (type == static_cast<uint8_t>(TMsgType::MotionControl)) {
        // Set a CR load (drive 1 or 2, value low first), the next samples out of range (count),
        // wide spread (0/1), cartridges out (0/1).
        if (p.empty()) {
            return bad();
        }
        TServiceMotion& motion = execution_->Motion();
        std::string text;
        std::string error;
        TCarriageLoad load = carriageLoad_;
        switch (p[0]) {
            case MotionSetLoad:
                if (p.size() != 4 || !load.Set(p[1], p[2] | (p[3] << 8), error)) {
                    return bad();
                }
                SetCarriageLoad(load);
                Note(FormatText("mechanism: CR load of drive %u set to %d", p[1],
                                p[2] | (p[3] << 8)));
                text = mechanism_.Describe(eeprom_) + carriageLoad_.Describe();
                break;
            case MotionOutOfRange:
            case MotionSpread:
            case MotionCartridges:
                if (p.size() != 2 || (p[0] != MotionOutOfRange && p[1] > 1)) {
                    return bad();
                }
                if (p[0] == MotionOutOfRange) {
                    motion.SetOutOfRangeSamples(p[1]);
                } else if (p[0] == MotionSpread) {
                    motion.SetWideSpread(p[1] == 1);
                } else {
                    motion.SetCartridgesOut(p[1] == 1);
                }
                text = motion.Report(clock_.NowMs());
                break;
            default:
                return bad();
        }
        a.data.assign(text.begin(), text.end());
        return a;
    }
    if (type == static_cast<uint8_t>(TMsgType::Speed)) {
        // Empty asks; four bytes (thousandths, low byte first, 0 instant) set. The answer is
        // the speed in force.
        if (p.size() == 4) {
            const uint32_t speed =
                p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
            if (!SetSpeed(speed)) {
                return bad();
            }
        } else if (!p.empty()) {
            return bad();
        }
        const uint32_t speed = clock_.Speed();
        for (int shift = 0; shift < 32; shift += 8) {
            a.data.push_back(static_cast<uint8_t>(speed >> shift));
        }
        return a;
    }
    if (type == static_cast<uint8_t>(TMsgType::PrinterLog)) {
        // Four bytes: the first entry wanted. The answer: the number to ask for next, then
        // one entry a line, as many whole lines as one reply holds.
        if (p.size() != 4) {
            return bad();
        }
        const uint32_t from =
            p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
        uint64_t next = from;
        std::string lines;
        const size_t room = WireMaxPayload - 8 - 4;
        for (const TLogEntry& e : LogFrom(from)) {
            const std::string line = TCaptureWriter::OneLine(e.text.substr(0, 240)) + "\n";
            if (lines.size() + line.size() > room) {
                break;
            }
            lines += line;
            next = e.number + 1;
        }
        const auto n = static_cast<uint32_t>(next);
        for (int shift = 0; shift < 32; shift += 8) {
            a.data.push_back(static_cast<uint8_t>(n >> shift));
        }
        a.data.insert(a.data.end(), lines.begin(), lines.end());
        return a;
    }
    if (type == static_cast<uint8_t>(TMsgType::ExecutionReport)) {
        if (!p.empty()) {
            return bad();
        }
        // The printer's own lines first, so a report cut to fit keeps them.
        std::string report = "speed: " + TPrinterClock::SpeedText(clock_.Speed()) + "\n";
        report +=
            std::string("before initial ink charge: ") + (beforeCharge_ ? "yes" : "no") + "\n";
        report +=
            "pages folder: " + (pagesFolder_.empty() ? std::string("none") : pagesFolder_) + "\n";
        report += execution_->Report();
        a.data.assign(report.begin(), report.end());
        // A reply carries at most the largest payload; the report ends in whole lines.
        const size_t room = WireMaxPayload - 8;
        if (a.data.size() > room) {
            a.data.resize(room);
            while (!a.data.empty() && a.data.back() != '\n') {
                a.data.pop_back();
            }
        }
        return a;
    }
    return bad();
}

TPrinterSnapshot TVirtualPrinter::Snapshot() const {
    TLock lock(mutex_);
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
    return s;
}

void TVirtualPrinter::Restore(const TPrinterSnapshot& s) {
    TLock lock(mutex_);
    modelName_ = CleanModelName(s.modelName);
    power_ = s.power;
    paper_ = s.paper;
    error_ = s.error;
    beforeCharge_ = s.beforeCharge;
    inks_ = s.inks;
    eeprom_ = s.eeprom;
    mechanism_ = s.mechanism ? *s.mechanism : TMechanism::MatchingStored(s.eeprom);
    carriageLoad_ = s.carriageLoad.value_or(TCarriageLoad::Factory());
    EepromChanged();
    Changed();
}

namespace {

// A file kept aside earlier (say, the state of the other model) moves to the first free
// "<kept>.<n>", so the newest is always <kept> and none is overwritten.
bool MoveOlderKeptFile(const std::string& kept) {
    if (::access(kept.c_str(), F_OK) != 0) {
        return true;
    }
    for (int n = 1; n <= 999; ++n) {
        const std::string older = kept + "." + std::to_string(n);
        if (::access(older.c_str(), F_OK) != 0) {
            return std::rename(kept.c_str(), older.c_str()) == 0;
        }
    }
    return false;
}

}  // namespace

bool TVirtualPrinter::UseStateFile(const std::string& path, bool factoryReset,
                                   std::string& message) {
    TLock lock(mutex_);
    statePath_.clear();
    message.clear();
    bool fromFile = false;
    if (factoryReset) {
        FactoryReset();
        message = "Starting from the factory image, as asked.";
    } else {
        TPrinterSnapshot s;
        std::string error;
        if (TPrinterStateFile::Load(path, model_, s, error)) {
            Restore(s);
            fromFile = true;
        } else if (::access(path.c_str(), F_OK) == 0) {
            // Unreadable counts as damaged: kept aside, never silently overwritten.
            const std::string kept = path + ".bad";
            if (!MoveOlderKeptFile(kept) || std::rename(path.c_str(), kept.c_str()) != 0) {
                // Not even kept aside: then it must not be overwritten either.
                message = "The state file is damaged (" + error + ") and cannot be moved to " +
                          kept + "; the printer starts from the factory image and saves nothing.";
                FactoryReset();
                return false;
            }
            FactoryReset();
            message = "The state file is damaged (" + error + "); it was kept as " + kept +
                      " and the printer starts from the factory image.";
        } else {
            FactoryReset();
            message = "No state file yet; the printer starts from the factory image.";
        }
    }
    statePath_ = path;
    Changed();
    if (!saveError_.empty()) {
        message +=
            (message.empty() ? "" : " ") + std::string("The state cannot be saved: ") + saveError_;
        return false;
    }
    (void)fromFile;
    return true;
}

std::string TVirtualPrinter::LastSaveError() const {
    TLock lock(mutex_);
    return saveError_;
}

void TVirtualPrinter::Changed() {
    if (statePath_.empty()) {
        return;
    }
    std::string error;
    saveError_ = TPrinterStateFile::Save(statePath_, Snapshot(), error) ? std::string() : error;
}
