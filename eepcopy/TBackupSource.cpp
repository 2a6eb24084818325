/*
 * Turns the description of a backup into "key=value" lines and back, and into a sentence for the
 * technician. Format replaces line breaks inside values by blanks, since Parse reads one value per
 * line and would otherwise lose the rest of it.
 */
#include "eepcopy/TBackupSource.h"

#include <sstream>

#include "catalogue/TComposedText.h"
#include "catalogue/TranslatableText.h"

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
    // Fields left from an earlier use are dropped; a key the text lacks stays empty.
    source = {};
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Only the first equals sign splits, so "model=A=B" gives the value "A=B". Lines without
        // one and unknown keys are skipped, and a repeated key keeps its last value.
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
    // The identity phrases are composed first and then passed as arguments of the outer sentence.
    return TComposedText::Compose(
        SVC_TRANSLATE_NOOP("Dialogs", "%1, %2, %3, backed up on %4"),
        {model,
         usbId.empty()
             ? SVC_TRANSLATE_NOOP("Dialogs", "no valid USB ID")
             : TComposedText::Compose(SVC_TRANSLATE_NOOP("Dialogs", "USB ID %1"), {usbId}),
         headId.empty()
             ? SVC_TRANSLATE_NOOP("Dialogs", "no valid head ID")
             : TComposedText::Compose(SVC_TRANSLATE_NOOP("Dialogs", "head ID %1"), {headId}),
         time.empty() ? SVC_TRANSLATE_NOOP("Dialogs", "an unknown date") : time});
}
