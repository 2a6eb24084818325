#pragma once

#include <memory>
#include <string>

#include "platform/wire/TByteStream.h"

// A byte stream over a file descriptor it owns: Unix-domain sockets, socketpairs, or a
// character device. errno of the last failure is kept for the caller's error detail.
class TFdStream : public TByteStream {
public:
    explicit TFdStream(int fd);
    ~TFdStream() override;
    TFdStream(const TFdStream&) = delete;
    TFdStream& operator=(const TFdStream&) = delete;

    TStreamResult ReadExact(uint8_t* buffer, size_t count, int timeoutMs,
                            size_t* got = nullptr) override;
    TStreamResult WriteAll(const uint8_t* buffer, size_t count, int timeoutMs) override;
    size_t Pending() override;
    void Close() override;
    TStreamResult WriteAllPassing(const uint8_t* buffer, size_t count, int fd,
                                  int timeoutMs) override;
    int TakePassedFd() override;

    // Whether files passed by the peer are kept for TakePassedFd (off: the system closes them).
    // One is kept at a time; a later one replaces it.
    void SetTakesFiles(bool takes) { takesFiles_ = takes && isSocket_; }

    int Fd() const { return fd_; }
    int LastErrno() const { return lastErrno_; }

    // Connects to a Unix-domain stream socket without waiting; nullptr (errno set) when nobody
    // listens there, or EAGAIN when the listener is not taking connections now.
    static std::unique_ptr<TFdStream> ConnectUnix(const std::string& path);
    // Both ends of a fresh socketpair; false when the system refuses one.
    static bool Pair(std::unique_ptr<TFdStream>& first, std::unique_ptr<TFdStream>& second);

private:
    void CloseFd();  // not virtual: the destructor uses it
    ssize_t ReceiveSome(uint8_t* buffer, size_t count);
    void KeepPassed(int fd);

    int fd_;
    bool isSocket_ = false;
    bool takesFiles_ = false;
    int passedFd_ = -1;
    int lastErrno_ = 0;
};
