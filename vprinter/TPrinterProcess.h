#pragma once

#include <csignal>

#include "vprinter/TPrinterServer.h"

// The serving loop of the vprinter program: accepts connections on the claimed port's socket.
// The first connection that makes a link request holds the link until it leaves; others may
// still send control messages, and their link requests are refused as "port busy".
class TPrinterProcess {
public:
    static constexpr int MaxConnections = 8;

    TPrinterProcess(TPrinterServer& server, int listenFd) : server_(server), listenFd_(listenFd) {}

    // Serves until stop becomes non-zero, or until no connection has been open for
    // idleExitSeconds (0: never). Returns the exit status.
    int Run(const volatile std::sig_atomic_t& stop, int idleExitSeconds);

private:
    TPrinterServer& server_;
    int listenFd_;
};
