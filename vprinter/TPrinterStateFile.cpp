/*
 * Turns a printer snapshot into text with one field or row on a line, reads it back, and keeps it
 * on disk. Save formats the snapshot, writes it beside the target and renames it into place; Load
 * reads the file and hands its text to Parse. Format and Parse must agree on the order of the
 * lines, since Parse goes forward once and looks for each key where Format puts it. Parse fills a
 * local snapshot and copies it out at the very end, so a failure at any line leaves the caller's
 * as it was.
 */
#include "vprinter/TPrinterStateFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/paths/TRegularFile.h"

namespace {

// Version 2 adds the mechanism line; a version 1 file still loads, its true values then being
// the stored ones. Version 3 models every adjustment value, not only the Bi-D ones; in a
// version 2 file the others are missing and take their stored values as the true ones.
constexpr const char* Header = "svcadjust virtual printer state 3";
// Older headers are read but not written: an old file that was loaded comes out under Header at
// its next save.
constexpr const char* HeaderVersion2 = "svcadjust virtual printer state 2";
constexpr const char* HeaderVersion1 = "svcadjust virtual printer state 1";
// The sixteen eeprom lines that Format writes take 880 bytes together (55 each with the line end),
// far below this bound.
constexpr size_t MaxFileBytes = 64 * 1024;

// Accepts the next word just when all of it is a decimal number from lo to hi: "12x" leaves strtol
// at the x and fails. value may have changed even when the result is false.
bool ReadInt(std::istringstream& in, long lo, long hi, long& value) {
    std::string word;
    if (!(in >> word)) {
        return false;
    }
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older error would be
    // taken for one of this number.
    errno = 0;
    value = std::strtol(word.c_str(), &end, 10);
    return errno == 0 && end != word.c_str() && *end == '\0' && value >= lo && value <= hi;
}

bool AtEnd(std::istringstream& in) {
    std::string rest;
    return !(in >> rest);
}

// "AA:V" pairs, each a modelled address (hex) and its true value. An address left out keeps
// its stored value as the true one, so a later file that models more still loads here.
bool ParseMechanism(const std::string& text, const TEepromImage& eeprom,
                    std::optional<TMechanism>& mechanism, std::string& error) {
    // The defaults come from eeprom, so its lines have to be parsed before this one.
    TMechanism m = TMechanism::MatchingStored(eeprom);
    std::vector<bool> seen(256, false);
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        const size_t colon = word.find(':');
        // The digits live in their own string: end points into it below.
        const std::string digits = word.substr(0, 2);
        char* end = nullptr;
        // 256 marks a word whose first colon is not at index 2, such as "4:1". end is still null
        // then, so the next test must look at address first.
        const unsigned long address = colon == 2 ? std::strtoul(digits.c_str(), &end, 16) : 256;
        if (address > 255 || *end != '\0') {
            error = "\"" + word + "\" is not ADDRESS:VALUE (two hex digits, a colon, a number)";
            return false;
        }
        std::istringstream value(word.substr(colon + 1));
        long v = 0;
        std::string reason;
        // SetTrueValue runs only after the number was accepted, so an empty reason below means
        // that the number itself was refused.
        if (!ReadInt(value, -128, 127, v) || !AtEnd(value) ||
            !m.SetTrueValue(static_cast<uint8_t>(address), static_cast<int>(v), reason)) {
            error = "\"" + word + "\": " + (reason.empty() ? "the value is not a number" : reason);
            return false;
        }
        if (seen[address]) {
            error = "\"" + word + "\": the address is given twice";
            return false;
        }
        seen[address] = true;
    }
    mechanism = m;
    return true;
}

}  // namespace

// Writes the optional lines too, with defaults where the snapshot has none, so a snapshot read
// back from this text has all three of those fields set.
std::string TPrinterStateFile::Format(const TPrinterSnapshot& s) {
    std::ostringstream out;
    out << Header << "\n";
    out << "model " << PrinterModelKey(s.model) << "\n";
    out << "model-name " << s.modelName << "\n";
    out << "power " << (s.power ? "on" : "off") << "\n";
    out << "paper " << (s.paper ? "loaded" : "out") << "\n";
    out << "error ";
    if (s.error < 0) {
        out << "none";
    } else {
        out << s.error;
    }
    out << "\n";
    out << "before-charge " << (s.beforeCharge ? "yes" : "no") << "\n";
    out << "ink";
    for (int16_t v : s.inks) {
        out << " " << v;
    }
    out << "\n";
    char hex[4];
    // Rows follow the addresses: 0x52 is in row 5, the sixth eeprom line, at column 2.
    for (size_t row = 0; row < 16; ++row) {
        out << "eeprom";
        for (size_t col = 0; col < 16; ++col) {
            std::snprintf(hex, sizeof(hex), "%02X", s.eeprom[row * 16 + col]);
            out << " " << hex;
        }
        out << "\n";
    }
    const TMechanism mechanism = s.mechanism.value_or(TMechanism::MatchingStored(s.eeprom));
    out << "mechanism";
    for (uint8_t address : TMechanism::Addresses()) {
        std::snprintf(hex, sizeof(hex), "%02X", address);
        out << " " << hex << ":" << mechanism.TrueValue(address);
    }
    out << "\n";
    out << s.carriageLoad.value_or(TCarriageLoad::Factory()).Format() << "\n";
    out << "nozzles " << s.nozzles.value_or(TNozzles()).Format() << "\n";
    out << "end\n";
    return out.str();
}

bool TPrinterStateFile::Parse(const std::string& text, TPrinterModel expected,
                              TPrinterSnapshot& snapshot, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    size_t number = 0;
    TPrinterSnapshot s;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return false;
    };
    // Reads a line and leaves in rest what follows the key and one space. The space is part of the
    // match, so "model-name X" is not taken for "model". A bare key gives an empty rest for the
    // caller to judge. At the end of the text number still rises, so the error names the line that
    // should have been there.
    auto next = [&](const std::string& key, std::string& rest) {
        if (!std::getline(lines, line)) {
            ++number;
            return false;
        }
        ++number;
        if (line.rfind(key + " ", 0) != 0 && line != key) {
            return false;
        }
        rest = line.size() > key.size() ? line.substr(key.size() + 1) : std::string();
        return true;
    };
    std::string rest;
    if (!std::getline(lines, line) ||
        (line != Header && line != HeaderVersion2 && line != HeaderVersion1)) {
        number = 1;
        return fail("not a virtual printer state file of this version");
    }
    const bool version1 = line == HeaderVersion1;
    number = 1;
    if (!next("model", rest) || !ParsePrinterModel(rest, s.model)) {
        return fail("expected \"model t500\" or \"model t510\"");
    }
    if (s.model != expected) {
        return fail("the file belongs to a " + std::string(PrinterModelName(s.model)));
    }
    if (!next("model-name", rest) || rest.empty() || rest.size() > 64) {
        return fail("expected \"model-name\" and a name of 1 to 64 characters");
    }
    s.modelName = rest;
    if (!next("power", rest) || (rest != "on" && rest != "off")) {
        return fail("expected \"power on\" or \"power off\"");
    }
    s.power = rest == "on";
    if (!next("paper", rest) || (rest != "loaded" && rest != "out")) {
        return fail("expected \"paper loaded\" or \"paper out\"");
    }
    s.paper = rest == "loaded";
    if (!next("error", rest)) {
        return fail("expected \"error none\" or \"error <code>\"");
    }
    if (rest == "none") {
        s.error = -1;
    } else {
        std::istringstream in(rest);
        long v = 0;
        // AtEnd refuses a second word, so "error 5 6" fails instead of being read as 5.
        if (!ReadInt(in, 0, 255, v) || !AtEnd(in)) {
            return fail("the error code must be none or 0 to 255");
        }
        s.error = static_cast<int>(v);
    }
    if (!next("before-charge", rest) || (rest != "yes" && rest != "no")) {
        return fail("expected \"before-charge yes\" or \"before-charge no\"");
    }
    s.beforeCharge = rest == "yes";
    if (!next("ink", rest)) {
        return fail("expected \"ink\" and six levels");
    }
    {
        std::istringstream in(rest);
        for (int16_t& v : s.inks) {
            long level = 0;
            if (!ReadInt(in, 0, 100, level)) {
                return fail("six ink levels of 0 to 100 expected");
            }
            v = static_cast<int16_t>(level);
        }
        if (!AtEnd(in)) {
            return fail("six ink levels of 0 to 100 expected");
        }
    }
    for (size_t row = 0; row < 16; ++row) {
        if (!next("eeprom", rest)) {
            return fail("expected \"eeprom\" and 16 bytes (16 such lines)");
        }
        std::istringstream in(rest);
        for (size_t col = 0; col < 16; ++col) {
            std::string byte;
            char* end = nullptr;
            // "5" and "052" are refused here, although strtoul would take both.
            if (!(in >> byte) || byte.size() != 2) {
                return fail("16 two-digit hexadecimal bytes expected");
            }
            const unsigned long v = std::strtoul(byte.c_str(), &end, 16);
            if (*end != '\0') {
                return fail("16 two-digit hexadecimal bytes expected");
            }
            s.eeprom[row * 16 + col] = static_cast<uint8_t>(v);
        }
        if (!AtEnd(in)) {
            return fail("16 two-digit hexadecimal bytes expected");
        }
    }
    // Version 1 leaves s.mechanism empty, and a mechanism line in such a file fails at the "end"
    // check. Versions 2 and 3 share this path because ParseMechanism fills in the addresses left
    // out.
    if (!version1) {
        if (!next("mechanism", rest)) {
            return fail("expected \"mechanism\" and its true values");
        }
        std::string reason;
        if (!ParseMechanism(rest, s.eeprom, s.mechanism, reason)) {
            return fail(reason);
        }
    }
    // The carriage loads' and the nozzles' lines may be missing (a file from before them): the
    // factory loads, every nozzle printing.
    auto readLine = [&] {
        ++number;
        if (!std::getline(lines, line)) {
            line.clear();
            return false;
        }
        return true;
    };
    // Tests the line already read, unlike next: when an optional line is absent, the current line
    // must remain for the following test.
    auto keyed = [&](const std::string& key) {
        if (line != key && line.rfind(key + " ", 0) != 0) {
            return false;
        }
        rest = line.size() > key.size() ? line.substr(key.size() + 1) : std::string();
        return true;
    };
    // One line is held ahead: if it is not cr-load it is tried as nozzles, then as "end". The
    // order is fixed, so nozzles before cr-load fails.
    bool more = readLine();
    if (more && keyed("cr-load")) {
        TCarriageLoad load;
        std::string reason;
        if (!TCarriageLoad::Parse(rest, load, reason)) {
            return fail(reason);
        }
        s.carriageLoad = load;
        more = readLine();
    }
    if (more && keyed("nozzles")) {
        TNozzles nozzles;
        std::string reason;
        if (!TNozzles::Parse(rest, nozzles, reason)) {
            return fail(reason);
        }
        s.nozzles = nozzles;
        more = readLine();
    }
    if (!more || line != "end") {
        return fail("expected \"end\"");
    }
    // Even a blank line after "end" is refused; the line break that closes "end" does not count as
    // one.
    if (std::getline(lines, line)) {
        ++number;
        return fail("nothing may follow \"end\"");
    }
    snapshot = s;
    return true;
}

// path keeps its former content until the rename, so a failure before that leaves the last saved
// state in place. The temporary file lies in the same folder because rename does not work across
// file systems.
bool TPrinterStateFile::Save(const std::string& path, const TPrinterSnapshot& snapshot,
                             std::string& error) {
    const std::string text = Format(snapshot);
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot write " + temp + ": " + std::strerror(errno);
        return false;
    }
    // A short write counts as failed too, since a cut-off text must not be renamed into place.
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // close may set errno anew, so the value left by write is kept first.
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temp.c_str());
        error = "cannot write " + temp + ": " + std::strerror(written ? errno : savedErrno);
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool TPrinterStateFile::Load(const std::string& path, TPrinterModel expected,
                             TPrinterSnapshot& snapshot, std::string& error) {
    // A folder, a pipe or a device in its place is refused before it is read.
    std::string text;
    std::string why;
    if (TRegularFile::ReadText(path, MaxFileBytes, text, why) != TFileReadResult::Ok) {
        error = "cannot read " + why;
        return false;
    }
    std::string reason;
    if (!Parse(text, expected, snapshot, reason)) {
        error = path + ", " + reason;
        return false;
    }
    return true;
}
