#pragma once

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/wire/TFdStream.h"
#include "vprinter/TPrinterServer.h"

// The serving loop of the vprinter program: accepts connections on the claimed port's link
// socket and, when given, its control socket, and serves each connection on a thread of its
// own, so a client that stalls mid-frame holds up nobody but itself (its half frame times out
// for it alone). The first link connection that makes a link request holds the link until it
// leaves; the link requests of others are refused as "port busy". A holder whose host has
// hung up gives the link up once it has served what that host sent before it left, so a
// program that closes the port and opens it again at once finds the link free.
class TPrinterProcess {
public:
    static constexpr int MaxConnections = 8;  // of each socket

    TPrinterProcess(TPrinterServer& server, int listenFd, int controlFd = -1);
    ~TPrinterProcess();
    TPrinterProcess(const TPrinterProcess&) = delete;
    TPrinterProcess& operator=(const TPrinterProcess&) = delete;

    // Who scans sheets for the control channel's scan requests (none: they are answered that
    // there are no sheets to scan). Set before Run.
    void SetScanHandler(TScanHandler* handler) { control_.SetScanHandler(handler); }

    // Serves until stop becomes non-zero, or until no connection has been open for
    // idleExitSeconds (0: never). Returns the exit status.
    int Run(const volatile std::sig_atomic_t& stop, int idleExitSeconds);

private:
    struct TConnection {
        std::unique_ptr<TFdStream> stream;
        bool control = false;
        std::atomic<bool> done{false};
        std::thread thread;
    };

    void Accept(int listenFd, bool control);
    void Serve(TConnection& connection);
    bool HoldLink(const TConnection& connection);
    // Joins the threads of connections that have ended; all of them when wait is true.
    void Reap(bool wait);

    TPrinterServer& server_;
    TPrinterServer control_;
    int listenFd_;
    int controlFd_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable released_;
    const TConnection* owner_ = nullptr;                   // guarded by mutex_
    std::list<std::unique_ptr<TConnection>> connections_;  // the accepting thread's alone
};
