/*
 * Runs a command line against an in-process printer, makes one chosen link request fail, and
 * reports what host and printer did. RunWithFault wires the parts together: the recorder logs each
 * request and arms the fault, the wrapped stream carries the host's reads, the watched texts
 * collect output, and the watched clock bounds the wait. The recorder and the stream share one
 * silence signal, which turns an unanswered request into an immediate timeout. The printer must be
 * prepared before the recorder is built, because building it takes the first EEPROM image and may
 * arm the fault.
 */
#include "tests/cli/TFaultRun.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <streambuf>

#include "cli/TCliProgram.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "platform/wire/TFdStream.h"
#include "platform/wire/TWireProtocol.h"
#include "vprinter/TInProcessPrinter.h"
#include "vprinter/TPrinterExecution.h"

namespace {

constexpr uint16_t Port = 1025;
constexpr uint8_t RefusedLinkError = 0x36;

// Tells the host's stream that the printer has decided to say nothing to the request it is
// waiting on, so the host need not sit out its bound in real time.
class TSilenceSignal {
public:
    TSilenceSignal() : fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    ~TSilenceSignal() { ::close(fd_); }
    TSilenceSignal(const TSilenceSignal&) = delete;
    TSilenceSignal& operator=(const TSilenceSignal&) = delete;
    void Raise() {
        const uint64_t one = 1;
        (void)!::write(fd_, &one, sizeof one);
    }
    bool Take() {
        // Reading an eventfd returns its count and resets it to zero, so several raises before one
        // Take count as one. With nothing raised, the non-blocking read fails and Take returns
        // false instead of waiting.
        uint64_t count = 0;
        return ::read(fd_, &count, sizeof count) == sizeof count;
    }
    int Fd() const { return fd_; }

private:
    int fd_;
};

// The host end of the connection: a read that would wait for an answer the printer will not
// send ends at once with the timeout the bound would have given, and nothing else changes.
class TSilenceCutStream : public TByteStream {
public:
    TSilenceCutStream(std::unique_ptr<TByteStream> inner, std::shared_ptr<TSilenceSignal> silence)
        : inner_(std::move(inner)), silence_(std::move(silence)) {}

    TStreamResult ReadExact(uint8_t* buffer, size_t count, int timeoutMs, size_t* got) override {
        // The wait needs a descriptor to poll, so any other kind of stream, a closed one or a
        // zero-length read goes straight to the inner stream.
        auto* fdStream = dynamic_cast<TFdStream*>(inner_.get());
        if (count > 0 && fdStream != nullptr && fdStream->Fd() >= 0) {
            pollfd fds[2] = {{fdStream->Fd(), POLLIN, 0}, {silence_->Fd(), POLLIN, 0}};
            // A negative timeout becomes 0 here, so poll only looks and does not block forever.
            const int ready = ::poll(fds, 2, timeoutMs < 0 ? 0 : timeoutMs);
            // Data takes precedence over the signal: if the port has any event, including a
            // hang-up or error that poll reports unasked, the inner stream handles it and the
            // signal stays raised. A timeout is returned only when poll ran out with nothing on
            // either descriptor, or when the signal alone was there to take. A failed poll also
            // falls through to the inner read.
            if (ready >= 0 && fds[0].revents == 0 && (ready == 0 || silence_->Take())) {
                if (got != nullptr) {
                    *got = 0;
                }
                return TStreamResult::Timeout;
            }
        }
        return inner_->ReadExact(buffer, count, timeoutMs, got);
    }
    TStreamResult WriteAll(const uint8_t* buffer, size_t count, int timeoutMs) override {
        silence_->Take();  // a signal still there belongs to a request the host gave up on
        return inner_->WriteAll(buffer, count, timeoutMs);
    }
    size_t Pending() override { return inner_->Pending(); }
    void Close() override { inner_->Close(); }

private:
    std::unique_ptr<TByteStream> inner_;
    std::shared_ptr<TSilenceSignal> silence_;
};

// Records every request with the EEPROM after it, and arms the fault just before its call.
class TCallRecorder : public TLinkObserver {
public:
    TCallRecorder(TVirtualPrinter& printer, const TFaultRunSetup& setup,
                  std::shared_ptr<TSilenceSignal> silence)
        : printer_(printer), setup_(setup), silence_(std::move(silence)) {
        // This image comes before any call, so eepromAfter_ stays one entry longer than calls_
        // once an event is handled, and index i matches the state after call i.
        eepromAfter_.push_back(printer.EepromImage());
        ArmIfNext();
    }

    void OnLinkEvent(const TLinkEvent& event) override {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back({event.type, event.request, event.result, event.answered});
        // Only a request left open needs the signal; an answer or a hang-up is left to the
        // connection itself.
        if (!event.answered && !event.hungUp) {
            silence_->Raise();
        }
        // Called under the printer's lock, after the request was carried out.
        eepromAfter_.push_back(printer_.EepromImage());
        // Must follow the push to calls_, since the size of that list decides which request is
        // next.
        ArmIfNext();
    }

    std::size_t CallCount() {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_.size();
    }

    void Take(TFaultRunOutcome& outcome) {
        std::lock_guard<std::mutex> lock(mutex_);
        outcome.calls = calls_;
        outcome.eepromAfter = eepromAfter_;
    }

private:
    void ArmIfNext() {
        // Calls are numbered from 1. With failAt 3, the fault is armed once two calls are recorded
        // (2 + 1 = 3); with failAt 1, the constructor arms it. A failAt of 0 never matches, so
        // nothing fails.
        if (setup_.kind == TFaultKind::None || calls_.size() + 1 != setup_.failAt) {
            return;
        }
        uint16_t code = WireResultLinkError;
        if (setup_.kind == TFaultKind::Silence) {
            code = WireResultTimeout;
        } else if (setup_.kind == TFaultKind::HangUp) {
            code = WireResultPortError;
        }
        printer_.FailNext(0, 1, code, setup_.kind == TFaultKind::LinkError ? RefusedLinkError : 0);
    }

    TVirtualPrinter& printer_;
    // Held by reference, so the caller's setup must outlive the recorder's use.
    const TFaultRunSetup& setup_;
    std::shared_ptr<TSilenceSignal> silence_;
    std::mutex mutex_;
    std::vector<TSeenCall> calls_;
    std::vector<TEepromImage> eepromAfter_;
};

// A terminal that keeps what is written to it and calls back when a text appears in it.
class TWatchedText : public std::streambuf {
public:
    // Called once for each appearance of text, as soon as it is complete.
    void Watch(std::string text, std::function<void()> then) {
        watches_.push_back({std::move(text), std::move(then), 0});
    }
    const std::string& Text() const { return text_; }

protected:
    // No put area is ever set, so characters reach text_ through here or xsputn at once, and a
    // watch can fire in the middle of a line.
    int overflow(int c) override {
        if (c != traits_type::eof()) {
            text_.push_back(static_cast<char>(c));
            Look();
        }
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        text_.append(s, static_cast<std::size_t>(n));
        Look();
        return n;
    }

private:
    struct TWatch {
        std::string text;
        std::function<void()> then;
        std::size_t from;
    };
    void Look() {
        for (TWatch& watch : watches_) {
            // Searches the whole collected text, so a match split over several writes is still
            // found. The start moves past the match before the callback runs: a 4-character text
            // found at 10 resumes at 14, and is not reported twice.
            for (std::size_t at; (at = text_.find(watch.text, watch.from)) != std::string::npos;) {
                watch.from = at + watch.text.size();
                watch.then();
            }
        }
    }

    std::string text_;
    std::vector<TWatch> watches_;
};

// The host's clock: the printer's manual clock, with a watchdog on how long the run waits.
class TWatchedClock : public TClock {
public:
    TWatchedClock(TManualClock& clock, TVirtualPrinter& printer, int64_t boundMs)
        : clock_(clock), printer_(printer), startMs_(clock.NowMs()), boundMs_(boundMs) {}
    int64_t NowMs() const override { return clock_.NowMs(); }
    void SleepMs(int64_t ms) override {
        // The elapsed time is checked before each sleep and must exceed the bound: with 600000, a
        // wait of exactly 600000 ms goes on and 600001 trips it. hung_ keeps the power from being
        // cut again on later sleeps.
        if (!hung_ && clock_.NowMs() - startMs_ > boundMs_) {
            hung_ = true;
            printer_.SetPower(false);  // every further request fails: the wait has to end
        }
        clock_.SleepMs(ms);
    }
    TLocalTime LocalTime() const override { return clock_.LocalTime(); }
    bool Hung() const { return hung_; }

private:
    TManualClock& clock_;
    TVirtualPrinter& printer_;
    int64_t startMs_;
    int64_t boundMs_;
    bool hung_ = false;
};

}  // namespace

const char* FaultKindName(TFaultKind kind) {
    switch (kind) {
        case TFaultKind::None:
            return "none";
        case TFaultKind::LinkError:
            return "link error";
        case TFaultKind::Silence:
            return "silence";
        case TFaultKind::HangUp:
            return "hang-up";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

TFaultRunOutcome RunWithFault(const TFaultRunSetup& setup) {
    TManualClock clock;
    auto printer = std::make_unique<TInProcessPrinter>(setup.model, clock);
    // Moves past the power-on busy time before anything talks to the printer; start is read later,
    // so clockMs leaves this out.
    clock.Advance(TVirtualPrinter::PowerOnBusyMs + 1000);
    if (setup.prepare) {
        setup.prepare(printer->Printer());
    }
    auto silence = std::make_shared<TSilenceSignal>();
    auto recorder = std::make_shared<TCallRecorder>(printer->Printer(), setup, silence);
    printer->Printer().SetObserver(recorder);
    printer->AttachAsPort(Port);
    TInProcessPrinter* reach = printer.get();
    if (setup.cutSilence) {
        PortSetConnector([reach, silence](uint16_t code) -> std::unique_ptr<TByteStream> {
            std::unique_ptr<TByteStream> inner = reach->Connect(code);
            // A failed connection is passed on as null, not wrapped.
            if (!inner) {
                return nullptr;
            }
            return std::make_unique<TSilenceCutStream>(std::move(inner), silence);
        });
    }

    TFaultRunOutcome outcome;
    TWatchedText outText;
    TWatchedText errText;
    // An empty text would match without moving the search forward, so it is not watched.
    if (!setup.doneText.empty()) {
        for (TWatchedText* text : {&outText, &errText}) {
            text->Watch(setup.doneText, [&] {
                // Both streams are watched and the initial value is the largest size_t, so the
                // earliest appearance wins: seen after 4 calls and again after 7, it stays 4.
                outcome.callsAtDone = std::min(outcome.callsAtDone, recorder->CallCount());
            });
        }
    }
    TVirtualPrinter& model = printer->Printer();
    for (const auto& [prompt, action] : setup.promptActions) {
        // Prompts are looked for on the error stream only. The action is captured by reference
        // into setup, which lasts for the whole call.
        errText.Watch(prompt, [&model, &action] { action(model); });
    }
    std::ostream out(&outText);
    std::ostream err(&errText);
    TWatchedClock hostClock(clock, printer->Printer(), setup.hangBoundMs);
    const int64_t start = clock.NowMs();
    {
        // The inner scope destroys the program before the port is closed and the results are
        // gathered.
        TCliProgram program(out, err, nullptr, hostClock);
        outcome.exitStatus = program.Run(setup.args);
    }
    PortClose();
    outcome.clockMs = clock.NowMs() - start;
    outcome.hung = hostClock.Hung();
    outcome.out = outText.Text();
    outcome.err = errText.Text();
    recorder->Take(outcome);
    // Read separately from the recorder's images, which are taken only at link requests and so
    // miss a later change.
    outcome.eepromAtEnd = printer->Printer().EepromImage();
    outcome.pagesPrinted = printer->Printer().Execution().PagesPrinted();
    printer->Printer().SetObserver(nullptr);
    return outcome;
}
