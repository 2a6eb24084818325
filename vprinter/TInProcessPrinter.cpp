#include "vprinter/TInProcessPrinter.h"

#include "platform/portsel/TPortConnector.h"
#include "platform/wire/TFdStream.h"

namespace {

constexpr int PollMs = 20;

}  // namespace

TInProcessPrinter::TInProcessPrinter(TPrinterModel model, TClock& clock)
    : printer_(model, clock), server_(printer_) {
    thread_ = std::thread([this] { Run(); });
}

TInProcessPrinter::~TInProcessPrinter() {
    Detach();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void TInProcessPrinter::AttachAsPort(uint16_t portCode) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        portCode_ = portCode;
        attached_ = true;
    }
    PortSetConnector([this](uint16_t code) { return Connect(code); });
}

void TInProcessPrinter::Detach() {
    bool wasAttached = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wasAttached = attached_;
        attached_ = false;
        pending_.reset();
        dropCurrent_ = true;
    }
    if (wasAttached) {
        PortSetConnector({});
    }
    wake_.notify_all();
}

std::unique_ptr<TByteStream> TInProcessPrinter::Connect(uint16_t portCode) {
    std::unique_ptr<TFdStream> hostEnd;
    std::unique_ptr<TFdStream> printerEnd;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!attached_ || portCode != portCode_ || !TFdStream::Pair(hostEnd, printerEnd)) {
            return nullptr;
        }
        // The host closes its old connection before it opens a new one; the newest wins.
        pending_ = std::move(printerEnd);
        dropCurrent_ = true;
    }
    wake_.notify_all();
    return hostEnd;
}

void TInProcessPrinter::Run() {
    std::unique_ptr<TByteStream> current;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (!current && !pending_ && !stop_) {
                wake_.wait_for(lock, std::chrono::milliseconds(PollMs));
            }
            if (stop_) {
                return;
            }
            if (dropCurrent_) {
                if (current) {
                    printer_.HostLeft();
                }
                current.reset();
                dropCurrent_ = false;
            }
            if (pending_) {
                current = std::move(pending_);
            }
        }
        if (current && server_.ServeNext(*current, PollMs) == TServeStep::Closed) {
            current.reset();
            printer_.HostLeft();
        }
    }
}
