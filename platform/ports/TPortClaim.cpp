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
    controlPath_ = TPortDirectory::ControlSocketPath(name);
    // The control socket first: a printer reachable on its link is then reachable on both.
    if (!Listen(controlPath_, controlFd_, error) || !Listen(socketPath_, listenFd_, error)) {
        Release();
        return false;
    }
    return true;
}

bool TPortClaim::Listen(const std::string& path, int& fd, std::string& error) {
    sockaddr_un addr{};
    if (path.size() >= sizeof(addr.sun_path)) {
        error = "The socket path " + path + " is too long.";
        return false;
    }
    ::unlink(path.c_str());  // left by a printer that died; we hold the lock now
    fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    // Linux gives the socket file the mode of the socket itself (less the umask): set before
    // bind, the file is 0600 from the moment it exists, with no window for a chmod to close.
    if (fd < 0 || ::fchmod(fd, 0600) != 0 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        error = "Cannot publish the socket " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || (st.st_mode & 077) != 0) {
        ::unlink(path.c_str());
        error = "Cannot publish the socket " + path + ": it was not made for this user alone.";
        return false;
    }
    if (::listen(fd, 4) != 0) {
        error = "Cannot publish the socket " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void TPortClaim::Release() {
    for (auto [fd, path] : {std::pair<int*, const std::string*>{&listenFd_, &socketPath_},
                            std::pair<int*, const std::string*>{&controlFd_, &controlPath_}}) {
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
            ::unlink(path->c_str());
        }
    }
    if (lockFd_ >= 0) {
        ::flock(lockFd_, LOCK_UN);
        ::close(lockFd_);
        lockFd_ = -1;
    }
}
