/*
 * Turns printer events into text lines and pushes them through one file descriptor. The shared
 * state is fd_: -1 means closed, and WriteLine resets it itself when a write fails, so its callers
 * look at fd_ afterwards instead of at a return value. Open puts down the header lines, the
 * observer calls add one line each, and Close, which the destructor also runs, adds the closing
 * line. That line takes its time from lastMs_, the time of the latest event.
 */
#include "vprinter/TCaptureWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// An empty list becomes "-", so the blank-separated field never vanishes from its line; {0x1B,
// 0x40} gives 1B40.
std::string Hex(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) {
        return "-";
    }
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 0x0F]);
    }
    return text;
}

std::string HexNumber(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

}  // namespace

TCaptureWriter::~TCaptureWriter() {
    Close();
}

std::string TCaptureWriter::OneLine(const std::string& text) {
    std::string line = text;
    for (char& c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = ' ';
        }
    }
    return line;
}

bool TCaptureWriter::Open(const std::string& path, TPrinterModel model,
                          const std::string& modelName, int64_t nowMs, std::string& error) {
    // A capture still open gets its end line while path_ and lastMs_ are still its own. error_ is
    // cleared after that, so the old capture's failure does not pass to the new one.
    Close();
    error_.clear();
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = "cannot create the capture file " + path + ": " + std::strerror(errno);
        return false;
    }
    fd_ = fd;
    path_ = path;
    lastMs_ = nowMs;
    WriteLine(Magic);
    WriteLine(std::string("printer ") + PrinterModelKey(model) + " " + OneLine(modelName));
    WriteLine("start " + std::to_string(nowMs));
    if (fd_ < 0) {
        error = error_;
        return false;
    }
    return true;
}

void TCaptureWriter::Close() {
    if (fd_ < 0) {
        return;
    }
    WriteLine("end " + std::to_string(lastMs_));
    // Writing the end line may itself have failed and closed the descriptor, hence the second
    // test.
    if (fd_ >= 0 && ::close(fd_) != 0 && error_.empty()) {
        error_ = "closing the capture file " + path_ + " failed: " + std::strerror(errno);
    }
    fd_ = -1;
}

void TCaptureWriter::WriteLine(const std::string& line) {
    if (fd_ < 0) {
        return;
    }
    const std::string text = line + "\n";
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A result of 0 counts as failure too, or the loop could spin forever.
        if (n <= 0) {
            // The message is built before close, which may change errno.
            error_ = "writing the capture file " + path_ + " failed (" + std::strerror(errno) +
                     "); the capture stops here";
            ::close(fd_);
            fd_ = -1;
            return;
        }
        done += static_cast<size_t>(n);
    }
}

void TCaptureWriter::OnLinkEvent(const TLinkEvent& e) {
    lastMs_ = e.timeMs;
    // A hang-up outranks an answer.
    const char* outcome = e.hungUp ? "hangup" : e.answered ? "answered" : "silent";
    WriteLine("op " + std::to_string(e.timeMs) + " " + HexNumber(e.type, 2) + " " + outcome + " " +
              HexNumber(e.result, 4) + " " + HexNumber(e.linkError, 2) + " " + Hex(e.request) +
              " " + Hex(e.reply));
}

void TCaptureWriter::OnFault(int64_t timeMs, const std::string& what) {
    lastMs_ = timeMs;
    WriteLine("fault " + std::to_string(timeMs) + " " + OneLine(what));
}

void TCaptureWriter::OnNote(int64_t timeMs, const std::string& what) {
    lastMs_ = timeMs;
    WriteLine("note " + std::to_string(timeMs) + " " + OneLine(what));
}
