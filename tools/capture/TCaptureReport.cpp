/*
 * Turns capture records into printable lines, one record at a time, carrying state from one to the
 * next. Add sends each record by its kind: a start record sets the zero of the clock, and an
 * operation is first described and then, if the printer accepted it, passed to decoder_. That
 * order matters, because the description and the hex dump show the decoder's offset from before
 * the new data. End collects what the decoder still holds once the records run out.
 */
#include "tools/capture/TCaptureReport.h"

#include "platform/wire/TWireProtocol.h"
#include "vprinter/interp/FormatText.h"

namespace {

// HexDump puts its middle gap after a fixed column, so another width here would move the gap off
// centre.
constexpr size_t DumpWidth = 16;
constexpr const char* Indent = "            ";

// An unlisted code gives "?"; nothing is lost, since Outcome prints the number beside the name.
const char* LinkErrorName(uint8_t code) {
    switch (code) {
        case LinkErrNotNegotiated:
            return "not negotiated";
        case LinkErrBadArgument:
            return "bad argument";
        case LinkErrNotNow:
            return "not now";
        case LinkErrCommandCode:
            return "wrong command code";
        case LinkErrVersion:
            return "no common version";
        case LinkErrRefused:
            return "refused";
        case LinkErrPortBusy:
            return "port busy";
        default:
            return "?";
    }
}

// Gives one character per byte, so a control byte cannot break the output line: 0x41 0x0A becomes
// "A.".
std::string Printable(const std::vector<uint8_t>& bytes) {
    std::string text;
    for (uint8_t b : bytes) {
        text.push_back(b >= 0x20 && b < 0x7F ? static_cast<char>(b) : '.');
    }
    return text;
}

// Low byte first, so 0xFE 0xFF reads as -2. The caller must make sure that p[i + 1] exists.
int16_t Signed16(const std::vector<uint8_t>& p, size_t i) {
    return static_cast<int16_t>(p[i] | (p[i + 1] << 8));
}

}  // namespace

const char* TCaptureReport::TypeName(uint8_t type) {
    switch (static_cast<TMsgType>(type)) {
        case TMsgType::DeviceId:
            return "DeviceId";
        case TMsgType::Negotiate:
            return "Negotiate";
        case TMsgType::Terminate:
            return "Terminate";
        case TMsgType::Data:
            return "Data";
        case TMsgType::EepromRead:
            return "EepromRead";
        case TMsgType::EepromWrite:
            return "EepromWrite";
        case TMsgType::Status:
            return "Status";
        case TMsgType::Reset:
            return "Reset";
        default:
            return "Unknown";
    }
}

// The result code counts only when the printer answered, so the two outcomes without an answer are
// dealt with first.
std::string TCaptureReport::Outcome(const TCaptureRecord& r) {
    if (r.outcome == TCaptureRecord::TOutcome::Silent) {
        return "no answer";
    }
    if (r.outcome == TCaptureRecord::TOutcome::HungUp) {
        return "connection dropped";
    }
    if (r.result == WireResultOk) {
        return "ok";
    }
    // The link error byte is shown with this result alone; other codes come out as bare hex.
    if (r.result == WireResultLinkError) {
        return FormatText("0x2000, link error 0x%02X (%s)", r.linkError,
                          LinkErrorName(r.linkError));
    }
    return FormatText("0x%04X", r.result);
}

// The offset is the position of the first byte in the whole data, not in this vector. Twenty bytes
// at offset 0x10 give rows 00000010 and 00000020, the second with four bytes; an empty vector
// gives no rows.
std::vector<std::string> TCaptureReport::HexDump(const std::vector<uint8_t>& bytes,
                                                 uint64_t offset) {
    std::vector<std::string> lines;
    for (size_t row = 0; row < bytes.size(); row += DumpWidth) {
        std::string hex;
        std::string text;
        for (size_t i = 0; i < DumpWidth; ++i) {
            if (row + i < bytes.size()) {
                const uint8_t b = bytes[row + i];
                hex += FormatText("%02X ", b);
                text.push_back(b >= 0x20 && b < 0x7F ? static_cast<char>(b) : '.');
            } else {
                // Blanks as wide as a printed byte keep the text column of a short last row in
                // line with the rows above.
                hex += "   ";
            }
            if (i == 7) {
                hex += " ";
            }
        }
        lines.push_back(FormatText("%s%08llX  %s |%s|", Indent,
                                   static_cast<unsigned long long>(offset + row), hex.c_str(),
                                   text.c_str()));
    }
    return lines;
}

// Time since the start record, or the plain clock value while startMs_ is still 0. With a start of
// 5000, a time of 6234 gives 1.234, padded on the left.
std::string TCaptureReport::Stamp(int64_t timeMs) const {
    const int64_t t = timeMs - startMs_;
    return FormatText("%7lld.%03lld", static_cast<long long>(t / 1000),
                      static_cast<long long>(t % 1000 < 0 ? -(t % 1000) : t % 1000));
}

// Builds "arguments -> outcome, answer". Request and reply lengths are checked before their bytes
// are read, so a record of an odd length still gets its line, just without those details.
std::string TCaptureReport::Describe(const TCaptureRecord& r) const {
    const auto& q = r.request;
    const auto& a = r.reply;
    const bool ok = r.outcome == TCaptureRecord::TOutcome::Answered && r.result == WireResultOk;
    std::string what = TypeName(r.type);
    std::string answer;
    switch (static_cast<TMsgType>(r.type)) {
        case TMsgType::DeviceId:
            if (ok) {
                answer = " \"" + Printable(a) + "\"";
            }
            break;
        case TMsgType::Negotiate:
            if (q.size() == 4) {
                what += FormatText(" versions %u to %u", q[0], q[1]);
            }
            if (ok && a.size() == 1) {
                answer = FormatText(", version %u", a[0]);
            }
            break;
        case TMsgType::Data:
            what += FormatText(" %zu byte(s)", q.size());
            if (ok) {
                // Add calls this before it feeds the decoder, so the offset is where this data
                // begins. Data that was not taken has no position, as it never reaches the
                // decoder.
                what += FormatText(" at %llu", static_cast<unsigned long long>(decoder_.Offset()));
            } else {
                answer = ", not taken";
            }
            break;
        case TMsgType::EepromRead:
            if (q.size() == 3) {
                what += FormatText(" 0x%02X", q[0]);
            }
            if (ok && a.size() == 1) {
                answer = FormatText(", value 0x%02X", a[0]);
            }
            break;
        case TMsgType::EepromWrite:
            if (q.size() == 4) {
                what += FormatText(" 0x%02X = 0x%02X", q[0], q[1]);
            }
            break;
        case TMsgType::Status:
            // The last signed pair read is a[24] and a[25], hence at least 26 bytes.
            if (ok && a.size() >= 26) {
                answer =
                    FormatText(", state %u (%s), error %u, ink %d %d %d %d %d %d", a[0],
                               WirePrinterStateName(a[0]), a[1], Signed16(a, 14), Signed16(a, 16),
                               Signed16(a, 18), Signed16(a, 20), Signed16(a, 22), Signed16(a, 24));
            }
            break;
        case TMsgType::Terminate:
        case TMsgType::Reset:
            break;
        default:
            // Replaces the name, which would only say "Unknown", with the number.
            what = FormatText("message type 0x%02X, %zu byte(s)", r.type, q.size());
            break;
    }
    return what + " -> " + Outcome(r) + answer;
}

// Records must come in the order of the capture, because startMs_ and decoder_ depend on the
// earlier ones. Only an operation gets past this switch; the other kinds return from it.
std::vector<std::string> TCaptureReport::Add(const TCaptureRecord& r) {
    std::vector<std::string> lines;
    switch (r.kind) {
        case TCaptureRecord::TKind::Magic:
            return lines;
        case TCaptureRecord::TKind::Printer:
            lines.push_back("printer: " + r.text + " (" + r.model + ")");
            return lines;
        case TCaptureRecord::TKind::Start:
            startMs_ = r.timeMs;
            lines.push_back(FormatText("capture started at %lld ms of the printer's clock",
                                       static_cast<long long>(r.timeMs)));
            return lines;
        case TCaptureRecord::TKind::End:
            lines.push_back(Stamp(r.timeMs) + "  capture ended");
            return lines;
        case TCaptureRecord::TKind::Fault:
            lines.push_back(Stamp(r.timeMs) + "  refused frame: " + r.text);
            return lines;
        case TCaptureRecord::TKind::Note:
            lines.push_back(Stamp(r.timeMs) + "  -- " + r.text);
            // Whole texts are compared, so if the wording of these notes changes, it must change
            // here too, or the decoder keeps its old state.
            if (r.text == "power switched off" || r.text == "factory reset") {
                decoder_.Reset();
            }
            return lines;
        case TCaptureRecord::TKind::Op:
            break;
    }
    lines.push_back(Stamp(r.timeMs) + "  " + Describe(r));
    const bool ok = r.outcome == TCaptureRecord::TOutcome::Answered && r.result == WireResultOk;
    // An operation that failed or got no answer must not touch the decoder.
    if (!ok) {
        return lines;
    }
    auto decoded = [&](const std::vector<std::string>& found) {
        for (const std::string& line : found) {
            lines.push_back(Indent + std::string("= ") + line);
        }
    };
    switch (static_cast<TMsgType>(r.type)) {
        case TMsgType::Data:
            if (withData_) {
                // Taken before Feed, so the first row starts at the same offset as the operation's
                // line gives.
                const auto dump = HexDump(r.request, decoder_.Offset());
                lines.insert(lines.end(), dump.begin(), dump.end());
            }
            decoded(decoder_.Feed(r.request));
            break;
        case TMsgType::EepromRead:
            // The address comes from the request and the value from the reply; for a write, below,
            // both come from the request.
            if (r.request.size() == 3 && r.reply.size() == 1) {
                decoder_.SawEeprom(r.request[0], r.reply[0]);
            }
            break;
        case TMsgType::EepromWrite:
            if (r.request.size() == 4) {
                decoder_.SawEeprom(r.request[0], r.request[1]);
            }
            break;
        case TMsgType::Terminate:
            // Terminate prints what the decoder was still holding, while Reset below produces no
            // lines.
            decoded(decoder_.Finish());
            break;
        case TMsgType::Reset:
            decoder_.Reset();
            break;
        default:
            break;
    }
    return lines;
}

// The end record does not do this: Add only prints a line for it. The caller has to call End after
// the last record, even when the capture stops without one.
std::vector<std::string> TCaptureReport::End() {
    std::vector<std::string> lines;
    for (const std::string& line : decoder_.Finish()) {
        lines.push_back(Indent + std::string("= ") + line);
    }
    return lines;
}
