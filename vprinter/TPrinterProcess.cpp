#include "vprinter/TPrinterProcess.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/wire/TFdStream.h"

namespace {

constexpr int TickMs = 200;

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int TPrinterProcess::Run(const volatile std::sig_atomic_t& stop, int idleExitSeconds) {
    std::vector<std::unique_ptr<TFdStream>> connections;
    TFdStream* owner = nullptr;
    int64_t lastActivity = NowMs();
    while (stop == 0) {
        std::vector<pollfd> fds;
        fds.push_back({listenFd_, POLLIN, 0});
        for (const auto& c : connections) {
            fds.push_back({c->Fd(), POLLIN, 0});
        }
        const int rc = ::poll(fds.data(), fds.size(), TickMs);
        if (rc < 0 && errno != EINTR) {
            std::perror("vprinter: poll");
            return 1;
        }
        if (rc > 0 && (fds[0].revents & POLLIN) != 0) {
            const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                auto stream = std::make_unique<TFdStream>(fd);
                if (connections.size() >= MaxConnections) {
                    TPrinterServer::RefuseBusy(*stream);
                } else {
                    connections.push_back(std::move(stream));
                }
                lastActivity = NowMs();
            }
        }
        // Serve whoever has something to say; one frame each round keeps everyone moving.
        for (size_t i = 1; rc > 0 && i < fds.size(); ++i) {
            if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                continue;
            }
            TFdStream* stream = connections[i - 1].get();
            uint8_t type = 0;
            const bool mayLink = owner == nullptr || owner == stream;
            const TServeStep step = server_.ServeNext(*stream, 0, mayLink, &type);
            if (type != 0 && owner == nullptr) {
                owner = stream;
            }
            if (step == TServeStep::Closed) {
                if (owner == stream) {
                    owner = nullptr;
                    server_.Printer().HostLeft();
                }
                stream->Close();
            }
            lastActivity = NowMs();
        }
        std::erase_if(connections, [](const auto& c) { return c->Fd() < 0; });
        if (!connections.empty()) {
            lastActivity = NowMs();  // the idle time counts from the last host leaving
        }
        if (idleExitSeconds > 0 && connections.empty() &&
            NowMs() - lastActivity >= int64_t{idleExitSeconds} * 1000) {
            std::printf("vprinter: no connection for %d s, ending.\n", idleExitSeconds);
            return 0;
        }
    }
    return 0;
}
