#include "platform/ports/TPortClaim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/paths/TPaths.h"
#include "platform/ports/TPortDirectory.h"

TPortClaim::~TPortClaim() {
    Release();
}

bool TPortClaim::Claim(const std::string& name, std::string& error) {
    Release();
    if (!TPortDirectory::IsValidName(name)) {
        error = "Port name \"" + name +
                "\" is not usable: use 1 to 32 letters, digits, ':', '_' or '-'.";
        return false;
    }
    if (!TPortDirectory::PrepareFolder(error)) {
        return false;
    }
    const std::string lockPath = TPortDirectory::LockPath(name);
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0) {
        error = "Cannot open " + lockPath + ": " + std::strerror(errno);
        return false;
    }
    // A port list being read holds the lock shared for a moment; only a printer holds it long.
    bool locked = false;
    for (int attempt = 0; attempt < 20 && !locked; ++attempt) {
        locked = ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0;
        if (!locked) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    if (!locked) {
        const int owner = TPortDirectory::OwnerPid(name);
        error = "Port " + name + " is already claimed by another virtual printer" +
                (owner > 0 ? " (process " + std::to_string(owner) + ")" : std::string()) + ".";
        ::close(lockFd_);
        lockFd_ = -1;
        return false;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(lockFd_, 0) != 0 || ::write(lockFd_, pid.data(), pid.size()) < 0) {
        // The pid is a courtesy for people and tests; the lock is what counts.
    }

    socketPath_ = TPortDirectory::SocketPath(name);
    sockaddr_un addr{};
    if (socketPath_.size() >= sizeof(addr.sun_path)) {
        error = "The socket path " + socketPath_ + " is too long.";
        Release();
        return false;
    }
    ::unlink(socketPath_.c_str());  // left by a printer that died; we hold the lock now
    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, socketPath_.c_str(), socketPath_.size() + 1);
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        ::chmod(socketPath_.c_str(), 0600) != 0 || ::listen(listenFd_, 4) != 0) {
        error = "Cannot publish the socket " + socketPath_ + ": " + std::strerror(errno);
        Release();
        return false;
    }
    return true;
}

void TPortClaim::Release() {
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        ::unlink(socketPath_.c_str());
    }
    if (lockFd_ >= 0) {
        ::flock(lockFd_, LOCK_UN);
        ::close(lockFd_);
        lockFd_ = -1;
    }
}
