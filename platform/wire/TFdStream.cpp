/*
 * Moves whole buffers over a file descriptor within a time limit, and can send an open file along
 * with the bytes on a Unix-domain socket. Each transfer fixes one deadline at its start and loops
 * over partial reads or writes until the count is reached. Sockets are tried first with
 * non-blocking calls and polled only when that was not enough; other descriptors are polled before
 * each plain read or write. A file received with the bytes belongs to the stream until it is
 * taken, replaced by a later one or closed with the stream.
 */
#include "platform/wire/TFdStream.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

// Steady time, so a change of the system date neither stretches nor shortens a deadline.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Waits for the fd to become ready for events; 1 ready, 0 timeout, -1 failure.
int WaitFor(int fd, short events, int64_t deadline) {
    for (;;) {
        // Worked out anew on each turn, so signals that interrupt poll do not lengthen the wait. A
        // passed deadline becomes 0, which still looks at the descriptor once; a negative value
        // would make poll wait without end.
        int64_t left = deadline - NowMs();
        if (left < 0) {
            left = 0;
        }
        pollfd p{fd, events, 0};
        int rc = poll(&p, 1, static_cast<int>(left));
        if (rc > 0) {
            // Hang-ups and errors on the descriptor also end up here; the read or write that
            // follows finds out which it was.
            return 1;
        }
        if (rc == 0) {
            return 0;
        }
        if (errno != EINTR) {
            return -1;
        }
    }
}

// The errors that mean the peer is gone; the callers report other ones as Error.
bool IsClosedErrno(int e) {
    return e == EPIPE || e == ECONNRESET || e == ENOTCONN;
}

}  // namespace

TFdStream::TFdStream(int fd) : fd_(fd) {
    struct stat st {};
    // Settles for the life of the object whether socket calls or plain read and write are used. A
    // descriptor that fstat refuses counts as no socket.
    isSocket_ = fd >= 0 && fstat(fd, &st) == 0 && S_ISSOCK(st.st_mode);
    if (fd_ >= 0) {
        // Programs started through exec do not inherit the descriptor.
        fcntl(fd_, F_SETFD, FD_CLOEXEC);
    }
}

TFdStream::~TFdStream() {
    Close();
}

void TFdStream::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        // Makes a second Close, such as the destructor's, harmless: the system may have given the
        // same number to another file by then.
        fd_ = -1;
    }
    // A received file that nobody took would otherwise stay open.
    KeepPassed(-1);
}

void TFdStream::KeepPassed(int fd) {
    if (passedFd_ >= 0) {
        ::close(passedFd_);
    }
    passedFd_ = fd;
}

int TFdStream::TakePassedFd() {
    const int fd = passedFd_;
    // Forgotten here, so that a later Close does not close what the caller now owns.
    passedFd_ = -1;
    return fd;
}

ssize_t TFdStream::ReceiveSome(uint8_t* buffer, size_t count) {
    // Makes one attempt for up to count bytes and leaves the looping to ReadExact, which relies on
    // the system call's own result and errno: 0 at the end of the stream, negative on failure.
    if (!isSocket_) {
        return ::read(fd_, buffer, count);
    }
    if (!takesFiles_) {
        return ::recv(fd_, buffer, count, MSG_DONTWAIT);
    }
    iovec io{buffer, count};
    // Room for four descriptors in one message, aligned as the control headers need it.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 4)];
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    // Received files get close-on-exec as they arrive, which leaves no moment for another thread
    // to pass them on through exec.
    const ssize_t n = ::recvmsg(fd_, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
    if (n < 0) {
        return n;
    }
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) {
            continue;
        }
        // The data length behind the header gives the number of files: 8 bytes with 4-byte ints
        // make two.
        const size_t fds = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t i = 0; i < fds; ++i) {
            int passed = -1;
            std::memcpy(&passed, CMSG_DATA(c) + i * sizeof(int), sizeof passed);
            KeepPassed(passed);  // the last one counts; the others are closed
        }
    }
    return n;
}

TStreamResult TFdStream::ReadExact(uint8_t* buffer, size_t count, int timeoutMs, size_t* got) {
    size_t done = 0;
    if (got != nullptr) {
        *got = 0;
    }
    if (fd_ < 0) {
        lastErrno_ = EBADF;
        return TStreamResult::Closed;
    }
    // One deadline for the whole buffer: bytes that trickle in share timeoutMs and do not renew
    // it.
    const int64_t deadline = NowMs() + (timeoutMs < 0 ? 0 : timeoutMs);
    // A socket is read before any wait, without blocking: bytes that are already there cost
    // no poll. After a short read the rest is waited for as usual.
    bool tryFirst = isSocket_;
    while (done < count) {
        if (!tryFirst) {
            int ready = WaitFor(fd_, POLLIN, deadline);
            if (ready == 0) {
                if (got != nullptr) {
                    *got = done;
                }
                return TStreamResult::Timeout;
            }
            if (ready < 0) {
                lastErrno_ = errno;
                return TStreamResult::Error;
            }
        }
        // Only one attempt goes without a wait; otherwise an empty socket would keep this loop
        // spinning.
        tryFirst = false;
        ssize_t n = ReceiveSome(buffer + done, count - done);
        if (n == 0) {
            // The end of the stream is no system error, so an older errno must not be left as the
            // detail.
            lastErrno_ = 0;
            return TStreamResult::Closed;
        }
        if (n < 0) {
            if (errno == EINTR) {
                // A signal says nothing about whether bytes are there, so a socket is tried again
                // at once.
                tryFirst = isSocket_;
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                continue;
            }
            lastErrno_ = errno;
            return IsClosedErrno(errno) ? TStreamResult::Closed : TStreamResult::Error;
        }
        done += static_cast<size_t>(n);
        // Updated after each part, so got is also right when a later turn ends in Closed or Error.
        if (got != nullptr) {
            *got = done;
        }
    }
    return TStreamResult::Ok;
}

TStreamResult TFdStream::WriteAll(const uint8_t* buffer, size_t count, int timeoutMs) {
    if (fd_ < 0) {
        lastErrno_ = EBADF;
        return TStreamResult::Closed;
    }
    const int64_t deadline = NowMs() + (timeoutMs < 0 ? 0 : timeoutMs);
    size_t done = 0;
    // A socket with room takes the bytes at once; poll only when it has none.
    bool tryFirst = isSocket_;
    while (done < count) {
        if (!tryFirst) {
            int ready = WaitFor(fd_, POLLOUT, deadline);
            if (ready == 0) {
                return TStreamResult::Timeout;
            }
            if (ready < 0) {
                lastErrno_ = errno;
                return TStreamResult::Error;
            }
        }
        tryFirst = false;
        // MSG_NOSIGNAL: a vanished peer must give EPIPE here, not kill the program.
        // MSG_DONTWAIT: poll only promised some room; a blocking send would wait for room for
        // all of it, past the bound, when the peer has stopped reading.
        ssize_t n = isSocket_
                        ? ::send(fd_, buffer + done, count - done, MSG_NOSIGNAL | MSG_DONTWAIT)
                        : ::write(fd_, buffer + done, count - done);
        if (n < 0) {
            if (errno == EINTR) {
                tryFirst = isSocket_;
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                continue;
            }
            lastErrno_ = errno;
            return IsClosedErrno(errno) ? TStreamResult::Closed : TStreamResult::Error;
        }
        // With 100 bytes to send and room for 60, the first send moves 60; the next turn polls,
        // then offers the other 40.
        done += static_cast<size_t>(n);
    }
    return TStreamResult::Ok;
}

TStreamResult TFdStream::WriteAllPassing(const uint8_t* buffer, size_t count, int fd,
                                         int timeoutMs) {
    if (fd_ < 0) {
        lastErrno_ = EBADF;
        return TStreamResult::Closed;
    }
    // A file needs a socket to carry it and at least one real byte to travel with, so an empty
    // buffer is refused.
    if (!isSocket_ || fd < 0 || count == 0) {
        lastErrno_ = EINVAL;
        return TStreamResult::Error;
    }
    const int64_t deadline = NowMs() + (timeoutMs < 0 ? 0 : timeoutMs);
    // The file goes with the first bytes that leave; the rest follows as any write does.
    for (;;) {
        iovec io{const_cast<uint8_t*>(buffer), count};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        msghdr message{};
        message.msg_iov = &io;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* c = CMSG_FIRSTHDR(&message);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        // The peer receives its own duplicate; the caller's fd stays open and remains the caller's
        // to close.
        std::memcpy(CMSG_DATA(c), &fd, sizeof fd);
        const ssize_t n = ::sendmsg(fd_, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            // The file has left with these bytes, and attaching it again would give the peer a
            // second copy. WriteAll therefore sends the rest as plain bytes, within what is left
            // of the deadline.
            const int64_t left = deadline - NowMs();
            return static_cast<size_t>(n) == count
                       ? TStreamResult::Ok
                       : WriteAll(buffer + n, count - static_cast<size_t>(n),
                                  static_cast<int>(left < 0 ? 0 : left));
        }
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
            lastErrno_ = n == 0 ? EIO : errno;
            return IsClosedErrno(errno) ? TStreamResult::Closed : TStreamResult::Error;
        }
        // After a signal the send is simply repeated; only a full socket is waited for.
        if (n < 0 && errno != EINTR) {
            const int ready = WaitFor(fd_, POLLOUT, deadline);
            if (ready == 0) {
                return TStreamResult::Timeout;
            }
            if (ready < 0) {
                lastErrno_ = errno;
                return TStreamResult::Error;
            }
        }
    }
}

size_t TFdStream::Pending() {
    int n = 0;
    if (fd_ < 0 || ioctl(fd_, FIONREAD, &n) != 0 || n < 0) {
        return 0;
    }
    return static_cast<size_t>(n);
}

std::unique_ptr<TFdStream> TFdStream::ConnectUnix(const std::string& path) {
    sockaddr_un addr{};
    // The path has to leave room for its final zero, which is copied along below.
    if (path.size() >= sizeof(addr.sun_path)) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    // Non-blocking: a printer that has stopped accepting (its queue full) gives EAGAIN at once
    // instead of holding the caller without a bound; callers retry within their own bounds.
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return nullptr;
    }
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        // close may change errno, and the caller reads it to learn why connecting failed.
        int saved = errno;
        ::close(fd);
        errno = saved;
        return nullptr;
    }
    // Reads and writes wait through poll with their own bounds.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        int saved = errno;
        ::close(fd);
        errno = saved;
        return nullptr;
    }
    return std::make_unique<TFdStream>(fd);
}

bool TFdStream::Pair(std::unique_ptr<TFdStream>& first, std::unique_ptr<TFdStream>& second) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        return false;
    }
    first = std::make_unique<TFdStream>(fds[0]);
    second = std::make_unique<TFdStream>(fds[1]);
    return true;
}
