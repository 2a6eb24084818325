/*
 * Accepts connections on one polling thread and serves each on a thread of its own until its peer
 * leaves or stopping_ is set. The polling thread alone adds and removes connections. Among the
 * serving threads, owner_, under mutex_, decides whose link requests go through. A serving thread
 * ends by giving up the link, closing its stream and setting done; the polling loop then joins it
 * and frees the connection.
 */
#include "vprinter/TPrinterProcess.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int TickMs = 200;

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

TPrinterProcess::TPrinterProcess(TPrinterServer& server, int listenFd, int controlFd)
    : server_(server),
      control_(server.Printer(), TServerChannel::Control),
      listenFd_(listenFd),
      controlFd_(controlFd) {}

TPrinterProcess::~TPrinterProcess() {
    stopping_ = true;
    Reap(true);
}

bool TPrinterProcess::HoldLink(const TConnection& connection) {
    std::unique_lock lock(mutex_);
    if (owner_ != nullptr && owner_ != &connection) {
        // The holder closes its stream only after it gave the link up, under this lock.
        pollfd p{owner_->stream->Fd(), POLLRDHUP, 0};
        // The zero timeout makes this a mere look: while the holder's peer is still connected, the
        // newcomer is turned away at once.
        if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) {
            // Covers a holder stuck in a half-received frame plus two ticks. Of several waiters,
            // the first to find owner_ null takes the link; the others see it set again and wait
            // on until their bound, then get false.
            const auto bound = std::chrono::milliseconds(TPrinterServer::FrameRestMs + 2 * TickMs);
            released_.wait_for(lock, bound, [&] { return owner_ == nullptr || stopping_; });
        }
    }
    if (owner_ == nullptr) {
        owner_ = &connection;
    }
    return owner_ == &connection;
}

void TPrinterProcess::Serve(TConnection& connection) {
    TPrinterServer& server = connection.control ? control_ : server_;
    // ServeNext asks this for link requests on the link channel alone, so a control connection
    // never becomes owner_.
    const auto holdLink = [&](uint8_t /*type*/) { return HoldLink(connection); };
    while (!stopping_) {
        if (server.ServeNext(*connection.stream, TickMs, holdLink) == TServeStep::Closed) {
            break;
        }
    }
    {
        std::lock_guard lock(mutex_);
        if (owner_ == &connection) {
            // Before the link is free: the next host must find the channel closed.
            server_.Printer().HostLeft();
            owner_ = nullptr;
        }
    }
    released_.notify_all();
    connection.stream->Close();
    connection.done = true;
}

void TPrinterProcess::Accept(int listenFd, bool control) {
    const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
        return;
    }
    auto stream = std::make_unique<TFdStream>(fd);
    // A scan request comes with the client's file to write into.
    stream->SetTakesFiles(control);
    // Each socket has its own limit, so a crowd of link clients cannot shut out the control
    // channel. Connections that are done but not yet joined still count.
    const auto open = std::count_if(connections_.begin(), connections_.end(),
                                    [&](const auto& c) { return c->control == control; });
    if (open >= MaxConnections) {
        TPrinterServer::RefuseBusy(*stream);
        return;
    }
    auto connection = std::make_unique<TConnection>();
    connection->stream = std::move(stream);
    connection->control = control;
    // The thread keeps this reference; it stays valid because the object lives on the heap until
    // Reap has joined the thread.
    TConnection& c = *connection;
    connections_.push_back(std::move(connection));
    c.thread = std::thread([this, &c] { Serve(c); });
}

void TPrinterProcess::Reap(bool wait) {
    for (auto it = connections_.begin(); it != connections_.end();) {
        if (wait || (*it)->done) {
            (*it)->thread.join();
            it = connections_.erase(it);
        } else {
            ++it;
        }
    }
}

int TPrinterProcess::Run(const volatile std::sig_atomic_t& stop, int idleExitSeconds) {
    int64_t lastActivity = NowMs();
    int status = 0;
    while (stop == 0) {
        std::vector<pollfd> fds;
        fds.push_back({listenFd_, POLLIN, 0});
        if (controlFd_ >= 0) {
            fds.push_back({controlFd_, POLLIN, 0});
        }
        const int rc = ::poll(fds.data(), fds.size(), TickMs);
        if (rc < 0 && errno != EINTR) {
            std::perror("vprinter: poll");
            status = 1;
            break;
        }
        for (const pollfd& p : fds) {
            // After an interrupted poll rc is -1 and the loop simply goes round again, looking at
            // stop first.
            if (rc > 0 && (p.revents & POLLIN) != 0) {
                Accept(p.fd, p.fd == controlFd_);
                lastActivity = NowMs();
            }
        }
        Reap(false);
        if (!connections_.empty()) {
            lastActivity = NowMs();  // the idle time counts from the last host leaving
        }
        // With idleExitSeconds at 30 the loop ends once 30000 ms have passed without a connection,
        // noticed at the next wake-up, at most about 200 ms later.
        if (idleExitSeconds > 0 && connections_.empty() &&
            NowMs() - lastActivity >= int64_t{idleExitSeconds} * 1000) {
            std::printf("vprinter: no connection for %d s, ending.\n", idleExitSeconds);
            break;
        }
    }
    stopping_ = true;
    Reap(true);
    // Cleared only after every serving thread is joined, so that none misses the stop and Run can
    // be called again.
    stopping_ = false;
    return status;
}
