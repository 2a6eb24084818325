/*
 * Guards one printer with a lock and passes requests on to body_, which holds its condition, to
 * execution_, which has the service motion, and to interpreter_, which gets the print data.
 * Changes go to body_ first and the interpreter is told afterwards. Negotiation, received data,
 * injected failures and the capture are kept here. The lock is recursive because locked methods
 * call one another, as StatusReply calls State and UseStateFile calls Restore. UseStateFile loads
 * or resets the printer first and lets saving begin afterwards.
 */
#include "vprinter/TVirtualPrinter.h"

#include <unistd.h>

#include <cstdio>

#include "vprinter/TCaptureWriter.h"
#include "vprinter/TPrinterExecution.h"
#include "vprinter/TPrinterStateFile.h"

using TLock = std::lock_guard<std::recursive_mutex>;

TVirtualPrinter::TVirtualPrinter(TPrinterModel model, TClock& clock) : body_(model, clock) {
    // execution_ is also the first interpreter. SetInterpreter may replace it in that role, but
    // State, FinishWork, Settle and Measuring go on using execution_ itself.
    execution_ = std::make_shared<TPrinterExecution>(body_, mutex_);
    interpreter_ = execution_;
}

TVirtualPrinter::~TVirtualPrinter() = default;

TPrinterModel TVirtualPrinter::Model() const {
    TLock lock(mutex_);
    return body_.Model();
}

std::string TVirtualPrinter::ModelName() const {
    TLock lock(mutex_);
    return body_.ModelName();
}

void TVirtualPrinter::SetModelName(const std::string& name) {
    TLock lock(mutex_);
    body_.SetModelName(name);
}

std::string TVirtualPrinter::DeviceId() const {
    TLock lock(mutex_);
    return body_.DeviceId();
}

void TVirtualPrinter::SetCommandCodePair(uint8_t first, uint8_t second) {
    TLock lock(mutex_);
    body_.SetCommandCodePair(first, second);
}

std::array<uint8_t, 2> TVirtualPrinter::CommandCodePair() const {
    TLock lock(mutex_);
    return body_.CommandCodePair();
}

// When body_ answers false nothing else is done. Otherwise negotiation is lost in both directions,
// while the interpreter is reset just when the power goes off.
void TVirtualPrinter::SetPower(bool on) {
    TLock lock(mutex_);
    if (!body_.SetPower(on)) {
        return;
    }
    negotiated_ = false;
    if (!on && interpreter_) {
        interpreter_->OnReset(body_);
    }
}

bool TVirtualPrinter::PowerOn() const {
    TLock lock(mutex_);
    return body_.PowerOn();
}

void TVirtualPrinter::SetPaperLoaded(bool loaded) {
    TLock lock(mutex_);
    // body_ comes first in the condition because it must take the change even when there is no
    // interpreter to tell.
    if (body_.SetPaperLoaded(loaded) && interpreter_) {
        interpreter_->OnPaperChanged(body_, loaded);
    }
}

bool TVirtualPrinter::PaperLoaded() const {
    TLock lock(mutex_);
    return body_.PaperLoaded();
}

void TVirtualPrinter::RaiseError(uint8_t code) {
    TLock lock(mutex_);
    body_.RaiseError(code);
}

void TVirtualPrinter::RaiseErrorAfterActivity(uint8_t code) {
    TLock lock(mutex_);
    body_.RaiseErrorAfterActivity(code);
}

void TVirtualPrinter::ClearError() {
    TLock lock(mutex_);
    body_.ClearError();
}

bool TVirtualPrinter::HasError() const {
    TLock lock(mutex_);
    return body_.HasError();
}

void TVirtualPrinter::SetInkLevels(const TInkLevels& levels) {
    TLock lock(mutex_);
    body_.SetInkLevels(levels);
}

TInkLevels TVirtualPrinter::InkLevels() const {
    TLock lock(mutex_);
    return body_.InkLevels();
}

void TVirtualPrinter::SetBeforeInitialCharge(bool before) {
    TLock lock(mutex_);
    body_.SetBeforeInitialCharge(before);
}

bool TVirtualPrinter::BeforeInitialCharge() const {
    TLock lock(mutex_);
    return body_.BeforeInitialCharge();
}

void TVirtualPrinter::StartActivity(uint8_t state, int64_t durationMs) {
    TLock lock(mutex_);
    body_.StartActivity(state, durationMs);
}

int64_t TVirtualPrinter::ActivityEndsMs() const {
    TLock lock(mutex_);
    return body_.ActivityEndsMs();
}

// Several conditions can hold at once and the first match is reported: an error hides an activity,
// which hides service motion, which hides printing. Before-charge shows just when the printer is
// otherwise idle.
uint8_t TVirtualPrinter::State() const {
    TLock lock(mutex_);
    if (body_.HasError()) {
        return StateError;
    }
    const int64_t now = body_.NowMs();
    if (now < body_.ActivityEndsMs()) {
        return body_.ActivityState();
    }
    if (execution_->Motion().Busy(now)) {
        return StateBusy;
    }
    if (interpreter_ && interpreter_->Printing(now)) {
        return StatePrinting;
    }
    return body_.BeforeInitialCharge() ? StateBeforeCharge : StateReady;
}

uint8_t TVirtualPrinter::ErrorCode() const {
    TLock lock(mutex_);
    return body_.ErrorCode();
}

// Ink levels follow from byte 14 on as 16-bit values, low byte first: level 100 of the third ink
// gives 0x64 in byte 18 and 0 in byte 19. Bytes not set here stay 0. The lock is held throughout,
// so no other thread changes the printer between the fields.
std::array<uint8_t, 36> TVirtualPrinter::StatusReply() const {
    TLock lock(mutex_);
    std::array<uint8_t, 36> reply{};
    reply[0] = State();
    reply[1] = ErrorCode();
    const TInkLevels inks = body_.InkLevels();
    for (size_t i = 0; i < inks.size(); ++i) {
        const auto v = static_cast<uint16_t>(inks[i]);
        reply[14 + 2 * i] = static_cast<uint8_t>(v & 0xFF);
        reply[15 + 2 * i] = static_cast<uint8_t>(v >> 8);
    }
    return reply;
}

uint8_t TVirtualPrinter::Eeprom(uint8_t address) const {
    TLock lock(mutex_);
    return body_.Eeprom(address);
}

void TVirtualPrinter::SetEeprom(uint8_t address, uint8_t value) {
    TLock lock(mutex_);
    body_.SetEeprom(address, value);
    EepromChanged();
}

TEepromImage TVirtualPrinter::EepromImage() const {
    TLock lock(mutex_);
    return body_.EepromImage();
}

void TVirtualPrinter::SetEepromImage(const TEepromImage& image) {
    TLock lock(mutex_);
    body_.SetEepromImage(image);
    EepromChanged();
}

// Takes no lock itself: SetEeprom, SetEepromImage and Restore call it with the lock held, after
// body_ has the new bytes.
void TVirtualPrinter::EepromChanged() {
    if (interpreter_) {
        interpreter_->OnEepromChanged(body_);
    }
}

TMechanism TVirtualPrinter::Mechanism() const {
    TLock lock(mutex_);
    return body_.Mechanism();
}

void TVirtualPrinter::SetMechanism(const TMechanism& mechanism) {
    TLock lock(mutex_);
    body_.SetMechanism(mechanism);
}

TCarriageLoad TVirtualPrinter::CarriageLoad() const {
    TLock lock(mutex_);
    return body_.CarriageLoad();
}

void TVirtualPrinter::SetCarriageLoad(const TCarriageLoad& load) {
    TLock lock(mutex_);
    body_.SetCarriageLoad(load);
}

TNozzles TVirtualPrinter::Nozzles() const {
    TLock lock(mutex_);
    return body_.Nozzles();
}

void TVirtualPrinter::SetNozzles(const TNozzles& nozzles) {
    TLock lock(mutex_);
    body_.SetNozzles(nozzles);
}

void TVirtualPrinter::FactoryReset() {
    TLock lock(mutex_);
    body_.FactoryReset();
    if (interpreter_) {
        interpreter_->OnReset(body_);
    }
}

bool TVirtualPrinter::Negotiated() const {
    TLock lock(mutex_);
    return negotiated_;
}

void TVirtualPrinter::HostLeft() {
    TLock lock(mutex_);
    CloseChannel();
}

void TVirtualPrinter::CloseChannel() {
    TLock lock(mutex_);
    negotiated_ = false;
    if (interpreter_) {
        interpreter_->OnChannelClosed(body_);
    }
}

uint64_t TVirtualPrinter::ResetCount() const {
    TLock lock(mutex_);
    return resets_;
}

// A copy made under the lock, so the caller can read it while more data arrives. It may be shorter
// than ReceivedByteCount, which also counts blocks that were not kept and is not set back by
// ClearReceivedData.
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

// May be given null: the uses of interpreter_ here test for it, and data is then still accepted
// and counted.
void TVirtualPrinter::SetInterpreter(std::shared_ptr<TDataInterpreter> interpreter) {
    TLock lock(mutex_);
    interpreter_ = std::move(interpreter);
}

void TVirtualPrinter::SetObserver(std::shared_ptr<TLinkObserver> observer) {
    TLock lock(mutex_);
    body_.SetObserver(std::move(observer));
    capture_.reset();
}

// The new writer is opened before anything is replaced, so a failed open leaves an earlier capture
// in place.
bool TVirtualPrinter::StartCapture(const std::string& path, std::string& error) {
    TLock lock(mutex_);
    auto capture = std::make_shared<TCaptureWriter>();
    if (!capture->Open(path, body_.Model(), body_.ModelName(), body_.NowMs(), error)) {
        return false;
    }
    body_.SetObserver(capture);
    capture_ = capture;
    return true;
}

void TVirtualPrinter::StopCapture() {
    TLock lock(mutex_);
    if (capture_) {
        // capture_ stays set after closing so that CaptureError can still give its error.
        capture_->Close();
        if (body_.Observer() == capture_) {
            body_.SetObserver(nullptr);
        }
    }
}

std::string TVirtualPrinter::CaptureError() const {
    TLock lock(mutex_);
    return capture_ ? capture_->Error() : std::string();
}

void TVirtualPrinter::Note(const std::string& what) {
    TLock lock(mutex_);
    body_.Note(what);
}

void TVirtualPrinter::Log(const std::string& text) {
    TLock lock(mutex_);
    body_.Log(text);
}

std::vector<TVirtualPrinter::TLogEntry> TVirtualPrinter::LogFrom(uint64_t from) const {
    TLock lock(mutex_);
    return body_.LogFrom(from);
}

bool TVirtualPrinter::SetSpeed(uint32_t speed) {
    TLock lock(mutex_);
    return body_.SetSpeed(speed);
}

uint32_t TVirtualPrinter::Speed() const {
    TLock lock(mutex_);
    return body_.Speed();
}

void TVirtualPrinter::SetPagesFolder(const std::string& folder) {
    TLock lock(mutex_);
    body_.SetPagesFolder(folder);
}

std::string TVirtualPrinter::PagesFolder() const {
    TLock lock(mutex_);
    return body_.PagesFolder();
}

// Moves the clock forward until nothing is left to wait for. With an activity until 1000, motion
// until 1500 and then 2000 ms of print work, a start at 0 skips 1000, 500 and 2000, and the fourth
// pass returns. It takes no lock itself; BeginRequest calls it with the lock held.
void TVirtualPrinter::FinishWork() {
    // Each step ends one thing: the activity under way, the service motion queued, then the
    // print work after it (which may end in an eject). An error stops the print work, as it
    // stops the head.
    TPrinterClock& clock = body_.Clock();
    // The bound ends the loop even if the interpreter keeps reporting work left.
    for (int step = 0; step < 8; ++step) {
        const int64_t now = clock.NowMs();
        int64_t until = now;
        if (body_.ActivityEndsMs() > now) {
            until = body_.ActivityEndsMs();
        } else if (execution_->Motion().Busy(now)) {
            until = execution_->Motion().EndsMs();
        } else if (!body_.HasError() && interpreter_) {
            until = now + interpreter_->WorkLeftMs(now);
        }
        if (until <= now) {
            return;
        }
        clock.Skip(until - now);
    }
}

// With an instant clock, earlier work is finished before a request is handled; with another clock
// the request meets the printer as busy as it is.
void TVirtualPrinter::BeginRequest() {
    TLock lock(mutex_);
    if (body_.Clock().Instant()) {
        FinishWork();
    }
}

void TVirtualPrinter::Settle() {
    TLock lock(mutex_);
    execution_->Settle(body_.NowMs());
}

// A failure set for this very type comes before the one under 0, which serves types without their
// own. With a count of 2, two calls use the entry and the second removes it.
bool TVirtualPrinter::TakeFailure(uint8_t type, TInjectedFailure& failure) {
    TLock lock(mutex_);
    auto it = failures_.find(type);
    if (it == failures_.end()) {
        it = failures_.find(0);
    }
    if (it == failures_.end()) {
        return false;
    }
    // Copied before the erase below, after which the entry is gone.
    failure.code = it->second.code;
    failure.linkError = it->second.linkError;
    if (--it->second.count == 0) {
        failures_.erase(it);
    }
    return true;
}

void TVirtualPrinter::SetNegotiated(bool negotiated) {
    TLock lock(mutex_);
    negotiated_ = negotiated;
}

// False means that the block was neither counted, kept nor interpreted, so offering it again does
// not double it.
bool TVirtualPrinter::TakeData(const std::vector<uint8_t>& block) {
    TLock lock(mutex_);
    // Just a busy activity refuses data here. During another activity, or with an error raised,
    // the interpreter's own check decides.
    if (!body_.HasError() && body_.NowMs() < body_.ActivityEndsMs() &&
        body_.ActivityState() == StateBusy) {
        return false;  // still starting up after a reset
    }
    if (interpreter_ && !interpreter_->CanAccept(body_, block.size())) {
        return false;
    }
    receivedTotal_ += block.size();
    // A block is kept whole or not at all; the interpreter below gets it either way.
    if (received_.size() + block.size() <= MaxKeptDataBytes) {
        received_.insert(received_.end(), block.begin(), block.end());
    }
    if (interpreter_) {
        interpreter_->OnData(body_, block.data(), block.size());
    }
    return true;
}

// For ResetBusyMs afterwards the printer reports busy and TakeData refuses blocks, unless an error
// is raised.
void TVirtualPrinter::Reset() {
    TLock lock(mutex_);
    ++resets_;
    body_.StartActivity(StateBusy, ResetBusyMs);
    if (interpreter_) {
        interpreter_->OnReset(body_);
    }
}

// Narrower than busy: other service motion, or a measurement whose time is up, gives false.
bool TVirtualPrinter::Measuring() const {
    TLock lock(mutex_);
    return execution_->Motion().Measuring(body_.NowMs());
}

void TVirtualPrinter::NotifyLink(const TLinkEvent& event) {
    TLock lock(mutex_);
    body_.NotifyLink(event);
}

// Replaces an earlier entry for the type. A count of 0 removes it instead of being stored, because
// TakeFailure counts down before it tests for zero.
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
    body_.RecordFault(what);
}

std::vector<std::string> TVirtualPrinter::Faults() const {
    TLock lock(mutex_);
    return body_.Faults();
}

TPrinterSnapshot TVirtualPrinter::Snapshot() const {
    TLock lock(mutex_);
    return body_.Snapshot();
}

void TVirtualPrinter::Restore(const TPrinterSnapshot& s) {
    TLock lock(mutex_);
    body_.Restore(s);
    EepromChanged();
}

namespace {

// A file kept aside earlier (say, the state of the other model) moves to the first free
// "<kept>.<n>", so the newest is always <kept> and none is overwritten.
bool MoveOlderKeptFile(const std::string& kept) {
    // Nothing to move counts as success. With state.bad and state.bad.1 present, state.bad becomes
    // state.bad.2. The result is false when all 999 names are taken or the rename fails.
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

// True when the printer has a state file it could save to, even if it started from the factory
// image; false when saving is off or the first save failed. message can be filled in both cases
// and is empty after a plain load.
bool TVirtualPrinter::UseStateFile(const std::string& path, bool factoryReset,
                                   std::string& message) {
    TLock lock(mutex_);
    // With no path set, the changes made below are not saved, so they cannot overwrite a file
    // before it has been read or moved aside.
    body_.SetStatePath({});
    message.clear();
    if (factoryReset) {
        FactoryReset();
        message = "Starting from the factory image, as asked.";
    } else {
        TPrinterSnapshot s;
        std::string error;
        // Load also fails for a file of the other model, so that one is kept aside as well.
        if (TPrinterStateFile::Load(path, body_.Model(), s, error)) {
            Restore(s);
        } else if (::access(path.c_str(), F_OK) == 0) {
            // Unreadable counts as damaged: kept aside, never silently overwritten.
            const std::string kept = path + ".bad";
            // Older kept files move first, since this rename would replace the one at kept. If
            // either step fails, the early return leaves the state path empty, which is why
            // nothing is saved then.
            if (!MoveOlderKeptFile(kept) || std::rename(path.c_str(), kept.c_str()) != 0) {
                // Not even kept aside: then it must not be overwritten either.
                message = "The state file is damaged (" + error + ") and cannot be moved to " +
                          kept + "; the printer starts from the factory image and saves nothing.";
                FactoryReset();
                body_.Log(message);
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
    // What happened to the state is the first line of the printer's log, where the panel shows
    // it (a built-in printer's output goes only to a file nobody reads).
    if (!message.empty()) {
        body_.Log(message);
    }
    body_.SetStatePath(path);
    // Coming after the path is set, this brings a save problem to light now and not at some later
    // change.
    body_.Changed();
    if (!body_.SaveError().empty()) {
        message += (message.empty() ? "" : " ") + std::string("The state cannot be saved: ") +
                   body_.SaveError();
        return false;
    }
    return true;
}

std::string TVirtualPrinter::LastSaveError() const {
    TLock lock(mutex_);
    return body_.SaveError();
}
