/*
 * Opens a path, checks type and size on the open descriptor, and reads the content whole under a
 * byte limit. Open does the checks for both Check and Read, and ReadText copies what Read delivers
 * into a string. After Ok the descriptor belongs to Open's caller, which must close it; after a
 * failure it is already closed or was never opened, and why holds the message.
 */
#include "platform/paths/TRegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

// Opens the file for reading once it has been seen to be a regular file of at most maxBytes;
// fd is -1 otherwise.
TFileReadResult Open(const std::string& path, std::size_t maxBytes, int& fd, off_t& size,
                     std::string& why) {
    why.clear();
    // Non-blocking, so that opening a FIFO with no writer returns at once.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, because building the message may change errno.
        const int error = errno;
        why = path + ": " + std::strerror(error);
        return error == ENOENT ? TFileReadResult::Missing : TFileReadResult::Refused;
    }
    struct stat st {};
    // fstat asks about the descriptor, not the path, so type and size belong to the very file that
    // is read, even if the name has since come to mean another.
    if (::fstat(fd, &st) != 0) {
        why = path + ": " + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        why = path + " is " + KindOf(st.st_mode) + ", not a file";
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        why = path + " is larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        size = st.st_size;
        return TFileReadResult::Ok;
    }
    ::close(fd);
    fd = -1;
    return TFileReadResult::Refused;
}

}  // namespace

TFileReadResult TRegularFile::Check(const std::string& path, std::size_t maxBytes,
                                    std::string& why) {
    int fd = -1;
    off_t size = 0;
    const TFileReadResult result = Open(path, maxBytes, fd, size, why);
    if (fd >= 0) {
        ::close(fd);
    }
    return result;
}

TFileReadResult TRegularFile::Read(const std::string& path, std::size_t maxBytes,
                                   std::vector<uint8_t>& bytes, std::string& why) {
    bytes.clear();
    int fd = -1;
    off_t size = 0;
    if (const TFileReadResult opened = Open(path, maxBytes, fd, size, why);
        opened != TFileReadResult::Ok) {
        return opened;
    }
    // Up to one byte more than it may hold: a file that grew since fstat is refused as well.
    bytes.resize(static_cast<std::size_t>(size) + 1);
    std::size_t got = 0;
    for (;;) {
        // With maxBytes 100 and a 10-byte file the buffer starts at 11; 10 bytes arrive, the next
        // read returns 0 and the loop ends. If the file keeps growing, the buffer goes 11, 22, 44,
        // 88, 101, and with 101 bytes read the loop stops as too large. Each resize gains at least
        // one byte, so read is not called with a length of 0, which would look like the end of the
        // file.
        if (got == bytes.size()) {
            if (got > maxBytes) {
                break;
            }
            bytes.resize(std::min(maxBytes + 1, got * 2));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        // A signal arrived before any data did; nothing is lost, so the read is repeated.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            why = path + ": " + std::strerror(errno);
            ::close(fd);
            bytes.clear();
            return TFileReadResult::Refused;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got > maxBytes) {
        why = path + " is larger than " + std::to_string(maxBytes) + " bytes";
        bytes.clear();
        return TFileReadResult::Refused;
    }
    // Cuts off the spare room kept for detecting growth.
    bytes.resize(got);
    return TFileReadResult::Ok;
}

TFileReadResult TRegularFile::ReadText(const std::string& path, std::size_t maxBytes,
                                       std::string& text, std::string& why) {
    std::vector<uint8_t> bytes;
    const TFileReadResult result = Read(path, maxBytes, bytes, why);
    // Done after a failure too: Read then leaves bytes empty, so text is emptied instead of
    // keeping its old content.
    text.assign(bytes.begin(), bytes.end());
    return result;
}
