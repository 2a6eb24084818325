#include "eepcopy/TBackupSource.h"

#include <sstream>

namespace {

// One line per value: a value never holds a line break.
std::string Clean(const std::string& value) {
    std::string out;
    for (const char c : value) {
        out += c == '\n' || c == '\r' ? ' ' : c;
    }
    return out;
}

}  // namespace

std::string TBackupSource::Format() const {
    return "model=" + Clean(model) + "\nusb-id=" + Clean(usbId) + "\nhead-id=" + Clean(headId) +
           "\ntime=" + Clean(time) + "\nsha256=" + Clean(digest) + "\n";
}

bool TBackupSource::Parse(const std::string& text, TBackupSource& source) {
    source = {};
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "model") {
            source.model = value;
        } else if (key == "usb-id") {
            source.usbId = value;
        } else if (key == "head-id") {
            source.headId = value;
        } else if (key == "time") {
            source.time = value;
        } else if (key == "sha256") {
            source.digest = value;
        }
    }
    return !source.model.empty() && !source.digest.empty();
}

std::string TBackupSource::Describe() const {
    return model + ", " + (usbId.empty() ? "no valid USB ID" : "USB ID " + usbId) + ", " +
           (headId.empty() ? "no valid head ID" : "head ID " + headId) + ", backed up on " +
           (time.empty() ? "an unknown date" : time);
}
