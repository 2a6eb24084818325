#pragma once

#include <string>

// A printer's claim on a port name: the flock on the lock file (with the process id written
// into it) and the listening socket. Released, socket removed, when the claim ends.
class TPortClaim {
public:
    TPortClaim() = default;
    ~TPortClaim();
    TPortClaim(const TPortClaim&) = delete;
    TPortClaim& operator=(const TPortClaim&) = delete;

    // False with a message when the name is invalid, already claimed, or the socket cannot be
    // made.
    bool Claim(const std::string& name, std::string& error);
    void Release();
    int ListenFd() const { return listenFd_; }
    const std::string& SocketPath() const { return socketPath_; }

private:
    int lockFd_ = -1;
    int listenFd_ = -1;
    std::string socketPath_;
};
