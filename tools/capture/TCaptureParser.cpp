/*
 * Reads one line of a capture into a record, or says why it can't. ParseLine takes the first word
 * to choose the kind of record, then splits the rest as that kind needs and checks each field with
 * the small helpers above it. No state is kept between lines, so the order of records is left to
 * the caller.
 */
#include "tools/capture/TCaptureParser.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "vprinter/TCaptureWriter.h"

namespace {

bool Number(const std::string& text, int base, unsigned long long max, unsigned long long& value) {
    // The sign is refused here because strtoull accepts "-1" and turns it into a huge positive
    // number.
    if (text.empty() || text[0] == '-' || text[0] == '+') {
        return false;
    }
    char* end = nullptr;
    // strtoull sets errno on overflow but doesn't clear it on success, so an old error would fail
    // a good number.
    errno = 0;
    value = std::strtoull(text.c_str(), &end, base);
    return errno == 0 && *end == '\0' && value <= max;
}

bool Time(const std::string& text, int64_t& ms) {
    unsigned long long v = 0;
    // The bound keeps the cast below from giving a negative time.
    if (!Number(text, 10, static_cast<unsigned long long>(INT64_MAX), v)) {
        return false;
    }
    ms = static_cast<int64_t>(v);
    return true;
}

bool Hex(const std::string& text, std::vector<uint8_t>& bytes) {
    bytes.clear();
    // A lone "-" stands for no bytes, so that an op line keeps its seven fields. An empty text is
    // an error.
    if (text == "-") {
        return true;
    }
    if (text.empty() || text.size() % 2 != 0) {
        return false;
    }
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        return -1;
    };
    bytes.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = digit(text[i]);
        const int lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0) {
            // The bytes before the bad digit stay in the list, so the caller must not use it after
            // a failure.
            return false;
        }
        bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return true;
}

// The word after the first blank-separated field, and the rest of the line after it.
void Split(const std::string& line, std::string& first, std::string& rest) {
    const size_t blank = line.find(' ');
    // Without a blank the whole line is the first field and the rest is empty. The first field is
    // stored before the line is read again, so it must not be the same string as the line.
    first = line.substr(0, blank);
    rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
}

}  // namespace

bool TCaptureParser::ParseLine(const std::string& line, TCaptureRecord& r, std::string& error) {
    // Clears what an earlier line left in the record. After a failure it may be partly filled, and
    // error is set on failure alone.
    r = TCaptureRecord{};
    if (line == TCaptureWriter::Magic) {
        r.kind = TCaptureRecord::TKind::Magic;
        return true;
    }
    std::string word;
    std::string rest;
    Split(line, word, rest);
    if (word == "printer") {
        r.kind = TCaptureRecord::TKind::Printer;
        // The text after the model keeps its blanks and may be empty.
        Split(rest, r.model, r.text);
        if (r.model.empty()) {
            error = "a printer line without its model";
            return false;
        }
        return true;
    }
    if (word == "start" || word == "end") {
        r.kind = word == "start" ? TCaptureRecord::TKind::Start : TCaptureRecord::TKind::End;
        if (!Time(rest, r.timeMs)) {
            error = "a " + word + " line without its time";
            return false;
        }
        return true;
    }
    if (word == "fault" || word == "note") {
        r.kind = word == "fault" ? TCaptureRecord::TKind::Fault : TCaptureRecord::TKind::Note;
        std::string time;
        Split(rest, time, r.text);
        if (!Time(time, r.timeMs)) {
            error = "a " + word + " line without its time";
            return false;
        }
        return true;
    }
    if (word != "op") {
        error = "not a capture record (\"" + line.substr(0, 20) + "\")";
        return false;
    }
    std::istringstream in(rest);
    std::string time, type, outcome, result, linkError, request, reply, extra;
    in >> time >> type >> outcome >> result >> linkError >> request >> reply;
    // Fewer than seven fields make the stream fail, and an eighth is caught by reading once more.
    if (!in || (in >> extra)) {
        error = "an op line needs exactly 7 fields";
        return false;
    }
    unsigned long long v = 0;
    r.kind = TCaptureRecord::TKind::Op;
    if (!Time(time, r.timeMs)) {
        error = "an op line with a bad time";
        return false;
    }
    // The width is checked apart from the value, so "5" is refused where "05" is accepted.
    if (type.size() != 2 || !Number(type, 16, 0xFF, v)) {
        error = "an op line with a bad message type";
        return false;
    }
    r.type = static_cast<uint8_t>(v);
    if (outcome == "answered") {
        r.outcome = TCaptureRecord::TOutcome::Answered;
    } else if (outcome == "silent") {
        r.outcome = TCaptureRecord::TOutcome::Silent;
    } else if (outcome == "hangup") {
        r.outcome = TCaptureRecord::TOutcome::HungUp;
    } else {
        error = "an op line with the unknown outcome \"" + outcome + "\"";
        return false;
    }
    if (result.size() != 4 || !Number(result, 16, 0xFFFF, v)) {
        error = "an op line with a bad result";
        return false;
    }
    r.result = static_cast<uint16_t>(v);
    if (linkError.size() != 2 || !Number(linkError, 16, 0xFF, v)) {
        error = "an op line with a bad link error";
        return false;
    }
    r.linkError = static_cast<uint8_t>(v);
    if (!Hex(request, r.request) || !Hex(reply, r.reply)) {
        error = "an op line with bad hexadecimal data";
        return false;
    }
    return true;
}
