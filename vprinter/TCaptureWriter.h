#pragma once

#include <cstdint>
#include <string>

#include "vprinter/TLinkObserver.h"
#include "vprinter/TPrinterModel.h"

// Writes the capture file: every link operation with its request, result and reply, every
// refused frame and every note, one line each, in the order they happened (format in
// docs/virtual-printer.md). Each line is written at once, so a capture survives a crash up to
// its last operation. A write that fails stops the capture; Error() tells why.
class TCaptureWriter : public TLinkObserver {
public:
    static constexpr const char* Magic = "svcadjust-capture 1";

    TCaptureWriter() = default;
    ~TCaptureWriter() override;
    TCaptureWriter(const TCaptureWriter&) = delete;
    TCaptureWriter& operator=(const TCaptureWriter&) = delete;

    // Creates (or empties) path, private to the user, and writes the header. A symbolic link
    // is not followed.
    bool Open(const std::string& path, TPrinterModel model, const std::string& modelName,
              int64_t nowMs, std::string& error);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    std::string Error() const { return error_; }

    void OnLinkEvent(const TLinkEvent& event) override;
    void OnFault(int64_t timeMs, const std::string& what) override;
    void OnNote(int64_t timeMs, const std::string& what) override;

    // One text field on one line: control characters become blanks.
    static std::string OneLine(const std::string& text);

private:
    void WriteLine(const std::string& line);

    int fd_ = -1;
    int64_t lastMs_ = 0;
    std::string path_;
    std::string error_;
};
