#pragma once

#include <string>

// A printer's claim on a port name: the flock on the lock file (with the process id written
// into it), the listening socket of the link and the one of the control messages beside it
// (both 0600). Released, sockets removed, when the claim ends.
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
    int ControlFd() const { return controlFd_; }
    const std::string& ControlSocketPath() const { return controlPath_; }

private:
    static bool Listen(const std::string& path, int& fd, std::string& error);

    int lockFd_ = -1;
    int listenFd_ = -1;
    int controlFd_ = -1;
    std::string socketPath_;
    std::string controlPath_;
};
