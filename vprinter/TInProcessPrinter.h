#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/time/TClock.h"
#include "platform/wire/TByteStream.h"
#include "vprinter/TPrinterModel.h"
#include "vprinter/TPrinterServer.h"
#include "vprinter/TVirtualPrinter.h"

// A factory-fresh virtual printer served on a thread of its own, reachable through the real
// link libraries: after AttachAsPort, PortOpen(portCode) connects to it over a socketpair.
// Only one in-process printer can be attached at a time (the last one wins).
class TInProcessPrinter {
public:
    TInProcessPrinter(TPrinterModel model, TClock& clock);
    ~TInProcessPrinter();  // detaches the connector and stops the thread
    TInProcessPrinter(const TInProcessPrinter&) = delete;
    TInProcessPrinter& operator=(const TInProcessPrinter&) = delete;

    void AttachAsPort(uint16_t portCode = 1025);
    // Restores the default connector; the present connection is dropped.
    void Detach();
    TVirtualPrinter& Printer() { return printer_; }
    TPrinterServer& Server() { return server_; }
    // The host end of a new connection, as PortOpen(portCode) gets it after AttachAsPort; null
    // for another port code or when detached. For a test that sets its own connector around it.
    std::unique_ptr<TByteStream> Connect(uint16_t portCode);

private:
    void Run();

    TVirtualPrinter printer_;
    TPrinterServer server_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::unique_ptr<TByteStream> pending_;
    bool dropCurrent_ = false;
    bool stop_ = false;
    bool attached_ = false;
    uint16_t portCode_ = 0;
    std::thread thread_;
};
