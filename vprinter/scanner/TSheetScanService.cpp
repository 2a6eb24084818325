/*
 * Answers a scan request by running the stored sheet through the virtual scanner and writing the
 * encoded image into the descriptor it was given. The cheap checks of payload and file come before
 * the sheet lookup and the scan. message carries the reason on failure and the scan's description
 * on success.
 */
#include "vprinter/scanner/TSheetScanService.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "vprinter/scanner/TScanRequest.h"
#include "vprinter/scanner/TVirtualScanner.h"

namespace {

bool WriteAll(int fd, const std::vector<uint8_t>& bytes, std::string& error) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write() may take only part of the bytes or be interrupted by a signal, so the loop goes
        // on from what was taken.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            error = std::string("the scan could not be written: ") +
                    (n < 0 ? std::strerror(errno) : "nothing was taken");
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool TSheetScanService::Scan(const std::vector<uint8_t>& payload, int fd, std::string& message,
                             bool& badPayload) {
    TScanRequest request;
    if (!TScanRequest::Decode(payload, request, message)) {
        // Decode() leaves the text empty only for a wrong shape; a value out of range has a
        // sentence and is not a bad payload.
        badPayload = message.empty();
        return false;
    }
    if (fd < 0) {
        message = "no file to write the scan into came with the request";
        return false;
    }
    // A pipe or socket could hold the printer's thread for as long as nobody reads it.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        message = "the scan goes only into a regular file";
        return false;
    }
    // A sheet that has just come out may still be being drawn.
    pages_.Flush();
    const std::shared_ptr<const TPageModel> sheet = pages_.Held().Find(request.sheet, message);
    if (!sheet) {
        return false;
    }
    std::vector<uint8_t> bytes;
    int width = 0;
    int height = 0;
    {
        // The lock covers the large image but not the write, so a slow disk holds up no other
        // scan. image is declared after the lock and is therefore freed before the next scan can
        // enter.
        std::lock_guard lock(scanning_);
        cv::Mat image;
        if (!TVirtualScanner::Scan(*sheet, request.conditions, image, message) ||
            !TVirtualScanner::Encode(image, request.format, request.conditions.dpi, bytes,
                                     message)) {
            return false;
        }
        width = image.cols;
        height = image.rows;
    }
    if (!WriteAll(fd, bytes, message)) {
        return false;
    }
    message = std::to_string(request.conditions.dpi) + " dpi, " +
              (request.conditions.colour ? "colour" : "grey") + ", " + std::to_string(width) +
              " x " + std::to_string(height) + " pixels";
    return true;
}
