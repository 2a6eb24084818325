/*
 * Lists scanners and runs one scan through the SANE C API, reporting failures as a return value
 * plus a message in error. Both entry points start a TSaneSession; Scan then opens the device,
 * sets its options, and only after that calls sane_start, which settles the size and format of the
 * frame. The bytes gather in one buffer and become a cv::Mat once they are complete, so image
 * stays untouched unless the result is Ok.
 */
#include "scan/TSaneScanner.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <opencv2/imgproc.hpp>

namespace {

// sane_init and sane_exit around each use: nothing stays open between calls.
class TSaneSession {
public:
    TSaneSession() { status_ = sane_init(nullptr, nullptr); }
    ~TSaneSession() {
        if (status_ == SANE_STATUS_GOOD) {
            sane_exit();
        }
    }
    bool Ok(std::string& error) const {
        if (status_ != SANE_STATUS_GOOD) {
            error = std::string("SANE cannot be started: ") + sane_strstatus(status_);
        }
        return status_ == SANE_STATUS_GOOD;
    }

private:
    SANE_Status status_;
};

// Closes the opened device on each way out of Scan. It must be declared after the TSaneSession:
// locals are destroyed in reverse order, and the handle has to be closed before sane_exit runs.
class THandle {
public:
    explicit THandle(SANE_Handle h) : h_(h) {}
    ~THandle() {
        if (h_ != nullptr) {
            sane_close(h_);
        }
    }
    SANE_Handle Get() const { return h_; }

private:
    SANE_Handle h_;
};

// Finds an option's number by its name, since the numbers differ between backends. Option 0 holds
// the option count, so the search starts at 1. Inactive and read-only options count as absent. Use
// d only when the result is not -1: after a failed search it may point at the last option looked
// at.
int FindOption(SANE_Handle h, const std::string& name, const SANE_Option_Descriptor*& d) {
    SANE_Int count = 0;
    if (sane_control_option(h, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD) {
        return -1;
    }
    for (SANE_Int i = 1; i < count; ++i) {
        d = sane_get_option_descriptor(h, i);
        if (d != nullptr && d->name != nullptr && name == d->name &&
            SANE_OPTION_IS_ACTIVE(d->cap) && SANE_OPTION_IS_SETTABLE(d->cap)) {
            return i;
        }
    }
    return -1;
}

// The resolution the device offers nearest to the one asked for.
bool SetResolution(SANE_Handle h, int dpi, std::string& error) {
    const SANE_Option_Descriptor* d = nullptr;
    const int index = FindOption(h, SANE_NAME_SCAN_RESOLUTION, d);
    if (index < 0) {
        return true;  // a device without the option scans at its one resolution
    }
    double chosen = dpi;
    if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST) {
        const SANE_Word* list = d->constraint.word_list;
        double best = std::numeric_limits<double>::max();
        // Element 0 of a word list is the number of values after it. Asked for 400 with 150, 300
        // and 600 on offer, the distances are 250, 100 and 200, so 300 is chosen. On a tie the
        // earlier entry stays.
        for (SANE_Int k = 1; k <= list[0]; ++k) {
            const double v = d->type == SANE_TYPE_FIXED ? SANE_UNFIX(list[k]) : list[k];
            if (std::abs(v - dpi) < best) {
                best = std::abs(v - dpi);
                chosen = v;
            }
        }
    } else if (d->constraint_type == SANE_CONSTRAINT_RANGE) {
        const SANE_Range* r = d->constraint.range;
        const double lo = d->type == SANE_TYPE_FIXED ? SANE_UNFIX(r->min) : r->min;
        const double hi = d->type == SANE_TYPE_FIXED ? SANE_UNFIX(r->max) : r->max;
        chosen = std::clamp(static_cast<double>(dpi), lo, hi);
    }
    // A fixed-point word has 16 fraction bits, so 300 is sent as 300 * 65536 = 19660800 to such an
    // option and as plain 300 to an integer one.
    SANE_Word value =
        d->type == SANE_TYPE_FIXED ? SANE_FIX(chosen) : static_cast<SANE_Word>(std::lround(chosen));
    const SANE_Status s = sane_control_option(h, index, SANE_ACTION_SET_VALUE, &value, nullptr);
    if (s != SANE_STATUS_GOOD) {
        error = std::string("the scanner refused the resolution: ") + sane_strstatus(s);
        return false;
    }
    return true;
}

bool SetOption(SANE_Handle h, const std::string& name, const std::string& text,
               std::string& error) {
    const SANE_Option_Descriptor* d = nullptr;
    const int index = FindOption(h, name, d);
    if (index < 0) {
        error = "the scanner has no option " + name;
        return false;
    }
    // Stays INVAL when no branch can convert the text, so "300dpi" for a number or "on" for a
    // switch ends in the refusal message without reaching the device.
    SANE_Status s = SANE_STATUS_INVAL;
    if (d->type == SANE_TYPE_STRING) {
        // At least d->size bytes, because a backend may write the value it settled on back into
        // the buffer. With size 16, "Flatbed" fills 7 bytes and 9 zeros follow.
        std::vector<char> value(std::max<size_t>(static_cast<size_t>(d->size), text.size() + 1),
                                '\0');
        std::memcpy(value.data(), text.c_str(), text.size());
        s = sane_control_option(h, index, SANE_ACTION_SET_VALUE, value.data(), nullptr);
    } else if (d->type == SANE_TYPE_BOOL && (text == "yes" || text == "no")) {
        SANE_Bool value = text == "yes" ? SANE_TRUE : SANE_FALSE;
        s = sane_control_option(h, index, SANE_ACTION_SET_VALUE, &value, nullptr);
    } else if (d->type == SANE_TYPE_INT || d->type == SANE_TYPE_FIXED) {
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        if (end != text.c_str() && *end == '\0') {
            SANE_Word value =
                d->type == SANE_TYPE_FIXED ? SANE_FIX(v) : static_cast<SANE_Word>(std::lround(v));
            s = sane_control_option(h, index, SANE_ACTION_SET_VALUE, &value, nullptr);
        }
    }
    if (s != SANE_STATUS_GOOD) {
        error = "the scanner refused " + name + "=" + text + ": " + sane_strstatus(s);
        return false;
    }
    return true;
}

}  // namespace

bool TSaneScanner::Devices(std::vector<TDevice>& devices, std::string& error) {
    devices.clear();
    TSaneSession session;
    if (!session.Ok(error)) {
        return false;
    }
    const SANE_Device** list = nullptr;
    const SANE_Status s = sane_get_devices(&list, SANE_FALSE);
    if (s != SANE_STATUS_GOOD) {
        error = std::string("the scanners cannot be listed: ") + sane_strstatus(s);
        return false;
    }
    // The list and its strings belong to SANE and end with the session, so they are copied here; a
    // null field becomes an empty string.
    for (int i = 0; list != nullptr && list[i] != nullptr; ++i) {
        const SANE_Device* d = list[i];
        devices.push_back({d->name ? d->name : "", d->vendor ? d->vendor : "",
                           d->model ? d->model : "", d->type ? d->type : ""});
    }
    return true;
}

TSaneScanner::TResult TSaneScanner::Scan(const std::string& device, int dpi,
                                         const std::map<std::string, std::string>& options,
                                         const std::function<bool(double)>& progress,
                                         cv::Mat& image, std::string& error) {
    TSaneSession session;
    if (!session.Ok(error)) {
        return TResult::Failed;
    }
    SANE_Handle raw = nullptr;
    SANE_Status s = sane_open(device.c_str(), &raw);
    if (s != SANE_STATUS_GOOD) {
        error = "the scanner " + device + " cannot be opened: " + sane_strstatus(s);
        return TResult::Failed;
    }
    THandle handle(raw);
    const SANE_Handle h = handle.Get();
    // Colour where the device offers it: the nozzle check's yellow shows best in blue light.
    const SANE_Option_Descriptor* mode = nullptr;
    // Only a preference: a refusal is ignored and the scan goes on in the mode the device has. An
    // entry for this option in options is applied later and wins.
    if (FindOption(h, SANE_NAME_SCAN_MODE, mode) >= 0 && mode->type == SANE_TYPE_STRING) {
        std::string ignored;
        SetOption(h, SANE_NAME_SCAN_MODE, SANE_VALUE_SCAN_MODE_COLOR, ignored);
    }
    if (!SetResolution(h, dpi, error)) {
        return TResult::Failed;
    }
    // The map yields the options in name order, not in the order they were added. SetOption looks
    // each one up afresh, as setting one option can activate or disable others.
    for (const auto& [name, value] : options) {
        if (!SetOption(h, name, value, error)) {
            return TResult::Failed;
        }
    }
    s = sane_start(h);
    if (s != SANE_STATUS_GOOD) {
        error = std::string("the scan did not start: ") + sane_strstatus(s);
        return TResult::Failed;
    }
    SANE_Parameters p{};
    // Must follow sane_start, as the values before it are only estimates. lines is -1 when the
    // length is not known beforehand, and last_frame is false while further colour passes are to
    // come.
    s = sane_get_parameters(h, &p);
    if (s != SANE_STATUS_GOOD || p.depth != 8 || p.lines <= 0 || p.pixels_per_line <= 0 ||
        (p.format != SANE_FRAME_GRAY && p.format != SANE_FRAME_RGB) || !p.last_frame) {
        sane_cancel(h);
        error =
            "the scanner gives a kind of image this program does not read (8-bit grey or "
            "colour in one pass of known length is needed)";
        return TResult::Failed;
    }
    const int channels = p.format == SANE_FRAME_RGB ? 3 : 1;
    const size_t expected = static_cast<size_t>(p.bytes_per_line) * static_cast<size_t>(p.lines);
    std::vector<uint8_t> data;
    data.reserve(expected);
    std::vector<uint8_t> chunk(256 * 1024);
    bool cancelled = false;
    while (true) {
        SANE_Int got = 0;
        s = sane_read(h, chunk.data(), static_cast<SANE_Int>(chunk.size()), &got);
        if (s == SANE_STATUS_EOF) {
            break;
        }
        // After our own sane_cancel the loop reads on until the backend reports the end. The same
        // status without our request counts as a failure.
        if (s == SANE_STATUS_CANCELLED && cancelled) {
            break;
        }
        if (s != SANE_STATUS_GOOD) {
            sane_cancel(h);
            error = std::string("the scan broke off: ") + sane_strstatus(s) +
                    " (is the scanner still connected and switched on?)";
            return TResult::Failed;
        }
        data.insert(data.end(), chunk.begin(), chunk.begin() + got);
        if (!cancelled && progress &&
            !progress(std::min(1.0, static_cast<double>(data.size()) / expected))) {
            cancelled = true;
            sane_cancel(h);
        }
    }
    // SANE needs this after a complete read too, to end the scan.
    sane_cancel(h);
    if (cancelled) {
        error = "the scan was cancelled";
        return TResult::Cancelled;
    }
    if (data.size() < expected) {
        error = "the scan ended early: " + std::to_string(data.size()) + " of " +
                std::to_string(expected) + " bytes";
        return TResult::Failed;
    }
    cv::Mat rows(p.lines, p.pixels_per_line, channels == 3 ? CV_8UC3 : CV_8UC1);
    for (int y = 0; y < p.lines; ++y) {
        // Copied row by row because bytes_per_line may include padding: 2550 RGB pixels take 7650
        // bytes, so with 7652 bytes per line row 1 starts at byte 7652 and 2 bytes of each row are
        // skipped.
        std::memcpy(rows.ptr(y), data.data() + static_cast<size_t>(y) * p.bytes_per_line,
                    static_cast<size_t>(p.pixels_per_line) * channels);
    }
    if (channels == 3) {
        cv::Mat bgr;
        cv::cvtColor(rows, bgr, cv::COLOR_RGB2BGR);
        image = bgr;
    } else {
        image = rows;
    }
    return TResult::Ok;
}
