/*
 * Turns one command line into one request to a running virtual printer, prints the reply and
 * returns the exit code. Run hands the words to Build, which picks the message type, checks the
 * arguments and packs the payload, with separate builders for mechanism and nozzles; only then is
 * the port looked up and the exchange made. Numbers wider than a byte are packed and unpacked low
 * byte first. A scan takes its own path through RunScan, which parses its options with CLI11 and
 * has the image put into a file. Wrong arguments give 2, an unserved port or a failed exchange 1.
 */
#include "vprinter/TControlClient.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "platform/ports/TPortDirectory.h"
#include "platform/wire/TFdStream.h"
#include "platform/wire/TWireCodec.h"
#include "platform/wire/TWireProtocol.h"
#include "vprinter/TControlConnection.h"
#include "vprinter/TMechanism.h"
#include "vprinter/TVirtualPrinter.h"
#include "vprinter/body/TNozzles.h"
#include "vprinter/scanner/TScanRequest.h"
#include "vprinter/scanner/TSheetScanClient.h"

#include <CLI/CLI.hpp>

namespace {

// Applies to the plain control exchanges; a scan uses the timeout of TSheetScanClient instead.
constexpr int ControlTimeoutMs = 3000;

// Base 0 lets strtol read 0x1F as 31, but also 010 as octal 8. errno is cleared first because
// strtol sets it only on failure, and *end must be the terminator, so "12x" is refused. Empty text
// needs its own test, as it too leaves end at the terminator. value is overwritten even when the
// result is false.
bool Number(const std::string& text, long lo, long hi, long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text.c_str(), &end, 0);
    return !text.empty() && errno == 0 && *end == '\0' && value >= lo && value <= hi;
}

// mechanism show | random [SEED] | set NAME|ADDRESS VALUE | match
bool BuildMechanism(const std::vector<std::string>& c, TMsgType& type,
                    std::vector<uint8_t>& payload, std::string& error) {
    type = TMsgType::Mechanism;
    const std::string what = c.size() > 1 ? c[1] : "";
    // With the verb alone this wraps to a huge number. That does no harm as long as what is tested
    // first: it is then empty, matches no branch, and the general message at the end is given.
    const size_t args = c.size() - 2;
    long v = 0;
    if (what == "show" || what == "match") {
        payload = {what == "show" ? TVirtualPrinter::MechanismShow
                                  : TVirtualPrinter::MechanismMatch};
        if (args != 0) {
            error = "\"mechanism " + what + "\" takes no more arguments.";
            return false;
        }
        return true;
    }
    if (what == "random") {
        // The upper limit needs a long of more than 32 bits. Testing args == 1 first keeps c[2]
        // from being read when no seed was given.
        if (args > 1 || (args == 1 && !Number(c[2], 0, 0xFFFFFFFFL, v))) {
            error = "\"mechanism random\" takes an optional SEED from 0 to 4294967295.";
            return false;
        }
        const uint32_t seed = args == 1 ? static_cast<uint32_t>(v) : std::random_device{}();
        // The seed goes out low byte first: 0x01020304 becomes 04 03 02 01 after the operation
        // code.
        payload = {TVirtualPrinter::MechanismDrift, static_cast<uint8_t>(seed),
                   static_cast<uint8_t>(seed >> 8), static_cast<uint8_t>(seed >> 16),
                   static_cast<uint8_t>(seed >> 24)};
        return true;
    }
    // The two CR loads share the word "set" but travel in another message type, so they are caught
    // before the general branch, which would take c[2] as a mechanism name or address.
    if (what == "set" && args == 2 && (c[2] == "cr-first" || c[2] == "cr-second")) {
        const bool first = c[2] == "cr-first";
        std::string reason;
        TCarriageLoad probe;
        // A throwaway load applies the range check of TCarriageLoad::Set on this side, so a bad
        // value is refused before any connection: cr-first takes 274 to 502. If Number already
        // fails, Set is not called and reason stays empty, which selects the first message below.
        if (!Number(c[3], 0, 0xFFFF, v) || !probe.Set(first ? 1 : 2, static_cast<int>(v), reason)) {
            error = reason.empty() ? "The CR load must be a number." : reason + ".";
            error[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(error[0])));
            return false;
        }
        type = TMsgType::MotionControl;
        // The load takes two bytes, low one first: 386 is 0x0182 and goes out as 82 01.
        payload = {TVirtualPrinter::MotionSetLoad, static_cast<uint8_t>(first ? 1 : 2),
                   static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8)};
        return true;
    }
    if (what == "set") {
        long address = 0;
        if (args == 2) {
            // A known name wins; only a word that is no name is read as a number.
            if (const TMechanism::TValue* named = TMechanism::Find(c[2])) {
                address = named->address;
            } else if (!Number(c[2], 0, 255, address)) {
                // Number has stored its result even though it refused it, so 300 would still stand
                // in address. The -1 makes the test below see the failure.
                address = -1;
            }
        }
        if (args != 2 || address < 0) {
            error =
                "\"mechanism set\" takes NAME (as \"mechanism show\" lists them) or ADDRESS "
                "(0x.. for hexadecimal) and VALUE.";
            return false;
        }
        if (!Number(c[3], -128, 127, v)) {
            error = "The value must be a number from -128 to 127.";
            return false;
        }
        // The mechanism's own rules decide whether this address can take this value, tried on a
        // temporary object so that nothing is sent for a refused one. Its message is then given a
        // capital and a full stop for the user.
        TMechanism probe;
        if (!probe.SetTrueValue(static_cast<uint8_t>(address), static_cast<int>(v), error)) {
            error[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(error[0])));
            error += ".";
            return false;
        }
        // A negative value travels as its two's complement byte: -3 becomes 0xFD.
        payload = {TVirtualPrinter::MechanismSet, static_cast<uint8_t>(address),
                   static_cast<uint8_t>(static_cast<int8_t>(v))};
        return true;
    }
    error = "\"mechanism\" takes show, random [SEED], set NAME VALUE or match.";
    return false;
}

// nozzles show | clog COLOUR N[,N...] [broken] | clear [COLOUR]
bool BuildNozzles(const std::vector<std::string>& c, std::vector<uint8_t>& payload,
                  std::string& error) {
    const std::string what = c.size() > 1 ? c[1] : "";
    // Wraps for the verb alone, as in BuildMechanism; what is then empty, so the usage message
    // follows.
    const size_t args = c.size() - 2;
    int color = 0;
    if (what == "show" && args == 0) {
        payload = {TVirtualPrinter::NozzlesShow};
        return true;
    }
    if (what == "clear" && args <= 1) {
        if (args == 1 && !TNozzles::ParseColor(c[2], color)) {
            error = "The colour must be BK, C, LC, M, LM or Y.";
            return false;
        }
        // Without a colour the byte is 0xFF, which asks for all colours; color would still be 0
        // here and could be taken for a real one.
        payload = {TVirtualPrinter::NozzlesClear, static_cast<uint8_t>(args == 1 ? color : 0xFF)};
        return true;
    }
    if (what == "clog" && (args == 2 || (args == 3 && c[4] == "broken"))) {
        if (!TNozzles::ParseColor(c[2], color)) {
            error = "The colour must be BK, C, LC, M, LM or Y.";
            return false;
        }
        const auto fault = args == 3 ? TNozzles::TFault::Broken : TNozzles::TFault::Missing;
        payload = {TVirtualPrinter::NozzlesClog, static_cast<uint8_t>(color),
                   static_cast<uint8_t>(fault)};
        std::string list = c[3];
        // Running up to and including list.size() makes an empty last item visible. "3,17" gives 3
        // with at = 2, then find returns npos, min turns that into 4, 17 is read and at = 5 ends
        // the loop. "3," reaches at = 2 with nothing left, and Number refuses the empty text.
        for (size_t at = 0; at <= list.size();) {
            const size_t comma = std::min(list.find(',', at), list.size());
            long nozzle = 0;
            // Three bytes precede the nozzle numbers, so the size test admits at most PerColor of
            // them. Repeated numbers are not filtered out and count towards that limit.
            if (!Number(list.substr(at, comma - at), 0, TNozzles::PerColor - 1, nozzle) ||
                payload.size() >= 3 + static_cast<size_t>(TNozzles::PerColor)) {
                error = "Each nozzle must be a number from 0 to 89, separated by commas.";
                return false;
            }
            payload.push_back(static_cast<uint8_t>(nozzle));
            at = comma + 1;
        }
        return true;
    }
    error =
        "\"nozzles\" takes show, clog COLOUR N[,N...] [broken] or clear [COLOUR] (COLOUR: BK, "
        "C, LC, M, LM or Y).";
    return false;
}

// Builds the control request of a command line; false with a message when it makes no sense.
bool Build(const std::vector<std::string>& c, TMsgType& type, std::vector<uint8_t>& payload,
           std::string& error) {
    // Needs at least the verb; Run has turned away an empty command before.
    const std::string& verb = c[0];
    const size_t args = c.size() - 1;
    long v = 0;
    // Checks the exact argument count and sets the message itself, so a caller only has to return
    // false.
    auto want = [&](size_t n) {
        if (args != n) {
            error = "\"" + verb + "\" takes " + std::to_string(n) + " argument(s).";
            return false;
        }
        return true;
    };
    // Type and payload may already be filled when the count turns out wrong. That is harmless
    // because Run drops both when Build returns false; other branches check first because they
    // read c[1].
    if (verb == "power-on" || verb == "power-off") {
        type = TMsgType::SetPower;
        payload = {static_cast<uint8_t>(verb == "power-on" ? 1 : 0)};
        return want(0);
    }
    if (verb == "paper-in" || verb == "paper-out") {
        type = TMsgType::SetPaper;
        payload = {static_cast<uint8_t>(verb == "paper-in" ? 1 : 0)};
        return want(0);
    }
    if (verb == "error") {
        if (!want(1)) {
            return false;
        }
        if (!Number(c[1], 0, 255, v)) {
            error = "The error code must be a number from 0 to 255.";
            return false;
        }
        type = TMsgType::RaiseError;
        payload = {static_cast<uint8_t>(v)};
        return true;
    }
    if (verb == "before-charge") {
        if (!want(1)) {
            return false;
        }
        if (c[1] != "on" && c[1] != "off") {
            error = "\"before-charge\" takes on or off.";
            return false;
        }
        type = TMsgType::SetBeforeCharge;
        payload = {static_cast<uint8_t>(c[1] == "on" ? 1 : 0)};
        return true;
    }
    if (verb == "report") {
        type = TMsgType::ExecutionReport;
        return want(0);
    }
    if (verb == "clear-error" || verb == "factory-reset" || verb == "info" || verb == "eeprom") {
        type = verb == "clear-error"     ? TMsgType::ClearError
               : verb == "factory-reset" ? TMsgType::FactoryReset
               : verb == "info"          ? TMsgType::GetInfo
                                         : TMsgType::EepromDump;
        return want(0);
    }
    if (verb == "ink") {
        if (!want(6)) {
            return false;
        }
        type = TMsgType::SetInk;
        // Bytes are appended in the order typed, BK C LC M LM Y, the same order in which the info
        // reply prints them.
        for (size_t i = 1; i <= 6; ++i) {
            if (!Number(c[i], 0, 100, v)) {
                error = "Each ink level must be a number from 0 to 100.";
                return false;
            }
            payload.push_back(static_cast<uint8_t>(v));
        }
        return true;
    }
    if (verb == "fail") {
        if (args != 3 && args != 4) {
            error = "\"fail\" takes TYPE COUNT CODE [LINK-ERROR].";
            return false;
        }
        long t = 0;
        long n = 0;
        long code = 0;
        long linkError = 0;
        // linkError keeps its 0 when the fourth argument is left out, so the payload has six bytes
        // either way.
        if (!Number(c[1], 0, 255, t) || !Number(c[2], 0, 65535, n) ||
            !Number(c[3], 0, 65535, code) || (args == 4 && !Number(c[4], 0, 255, linkError))) {
            error =
                "\"fail\" wants numbers: TYPE 0-255, COUNT 0-65535, CODE 0-65535, LINK-ERROR "
                "0-255.";
            return false;
        }
        type = TMsgType::FailNext;
        // "fail 0 2 0x1100" becomes 00 02 00 00 11 00: type, count low and high, code low and
        // high, link error.
        payload = {static_cast<uint8_t>(t),         static_cast<uint8_t>(n & 0xFF),
                   static_cast<uint8_t>(n >> 8),    static_cast<uint8_t>(code & 0xFF),
                   static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(linkError)};
        return true;
    }
    if (verb == "poke") {
        // At most 257 arguments: the address and the 256 bytes of a whole EEPROM.
        if (args < 2 || args > 257) {
            error = "\"poke\" takes ADDRESS and one or more BYTE values.";
            return false;
        }
        long address = 0;
        // args - 1 is the number of bytes. From address 240, 16 bytes end exactly at 256 and pass,
        // 17 would run over the end and are refused.
        if (!Number(c[1], 0, 255, address) || address + static_cast<long>(args - 1) > 256) {
            error = "The address must be 0 to 255 and the bytes must fit below 256.";
            return false;
        }
        type = TMsgType::EepromPoke;
        payload = {static_cast<uint8_t>(address), static_cast<uint8_t>(args - 1)};
        for (size_t i = 2; i < c.size(); ++i) {
            if (!Number(c[i], 0, 255, v)) {
                error = "Each byte must be a number from 0 to 255 (0x.. for hexadecimal).";
                return false;
            }
            payload.push_back(static_cast<uint8_t>(v));
        }
        return true;
    }
    if (verb == "model-name") {
        if (!want(1)) {
            return false;
        }
        // size() counts bytes, so a name with UTF-8 letters outside ASCII reaches the limit in
        // fewer than 64 characters.
        if (c[1].empty() || c[1].size() > 64) {
            error = "The model name must have 1 to 64 characters.";
            return false;
        }
        type = TMsgType::SetModelName;
        // The name is sent without a terminator; its length is that of the payload.
        payload.assign(c[1].begin(), c[1].end());
        return true;
    }
    if (verb == "mechanism") {
        return BuildMechanism(c, type, payload, error);
    }
    if (verb == "nozzles") {
        type = TMsgType::Nozzles;
        return BuildNozzles(c, payload, error);
    }
    if (verb == "speed") {
        type = TMsgType::Speed;
        if (args > 1) {
            error = "\"speed\" takes an optional FACTOR (0.01 to 100) or instant.";
            return false;
        }
        uint32_t speed = 0;
        // Without a factor the payload stays empty, which only asks for the speed; Run prints the
        // speed from the reply in both cases.
        if (args == 1) {
            if (!TPrinterClock::ParseSpeed(c[1], speed)) {
                error = "The speed must be a factor from 0.01 to 100, or instant.";
                return false;
            }
            // Four bytes, low one first, the order in which Run puts the reply together again.
            for (int shift = 0; shift < 32; shift += 8) {
                payload.push_back(static_cast<uint8_t>(speed >> shift));
            }
        }
        return true;
    }
    if (verb == "log") {
        type = TMsgType::PrinterLog;
        payload = {1, 0, 0, 0};
        return want(0);
    }
    if (verb == "cr-fault" || verb == "cartridges") {
        type = TMsgType::MotionControl;
        // Each accepted form returns from its own test. Whatever fits none, including a wrong
        // count or a number out of range, falls through to the message for its verb.
        const std::string what = args >= 1 ? c[1] : "";
        if (verb == "cartridges" && args == 1 && (what == "in" || what == "out")) {
            payload = {TVirtualPrinter::MotionCartridges, static_cast<uint8_t>(what == "out")};
            return true;
        }
        // The order of the tests matters: args == 2 has to hold before c[2] may be read.
        if (verb == "cr-fault" && args == 2 && what == "out-of-range" && Number(c[2], 0, 255, v)) {
            payload = {TVirtualPrinter::MotionOutOfRange, static_cast<uint8_t>(v)};
            return true;
        }
        if (verb == "cr-fault" && args == 2 && what == "spread" &&
            (c[2] == "wide" || c[2] == "normal")) {
            payload = {TVirtualPrinter::MotionSpread, static_cast<uint8_t>(c[2] == "wide")};
            return true;
        }
        error = verb == "cartridges"
                    ? "\"cartridges\" takes in or out."
                    : "\"cr-fault\" takes out-of-range N (0 to 255) or spread wide|normal.";
        return false;
    }
    error = "Unknown control command \"" + verb + "\".";
    return false;
}

// Messages from other classes may come with or without a full stop; this gives them just one, and
// turns empty text into a lone full stop.
std::string Sentence(const std::string& text) {
    return !text.empty() && text.back() == '.' ? text : text + ".";
}

// Formats for the help text, while the other overload parses; the arguments tell them apart. %g
// drops needless zeros, so 0.50 shows as 0.5 and 1200 as 1200.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// scan SHEET --out FILE [--dpi N] [conditions]: the scan goes into a file this side makes.
int RunScan(const std::string& port, const std::vector<std::string>& command) {
    CLI::App app(
        "Scans sheet SHEET of the printer's pages folder (the number its file name begins\n"
        "with) through the virtual scanner, from the sheet's page model, into FILE: PNG, JPEG,\n"
        "TIFF or PNM by its extension. Without options the scan is clean, the sheet laid\n"
        "square in the middle of the glass; --random SEED gives a day's spread of skew,\n"
        "placement, blur, noise, light, JPEG and paper, which the options given beside it\n"
        "override. The file is made by this command, with your rights, and appears whole.",
        "vprinter --port NAME --control scan");
    app.set_help_flag("-h,--help", "show this help on standard output and exit");
    const TScanConditions defaults;
    uint32_t sheet = 0;
    std::string out;
    int dpi = defaults.dpi;
    bool grey = false;
    bool headFirst = false;
    int jpeg = 0;
    uint32_t seed = 0;
    uint32_t randomSeed = 0;
    app.add_option("SHEET", sheet, "the sheet's number in the pages folder")->required();
    app.add_option("--out", out, "the image file to write")->required()->type_name("FILE");
    app.add_option("--dpi", dpi, "the resolution, 75 to 1200 (a divisor of 28800)")
        ->type_name("N")
        ->default_str(std::to_string(defaults.dpi));
    app.add_flag("--grey", grey, "scan in grey instead of colour");
    app.add_flag("--head-first", headFirst, "the sheet laid head first (upside down)");
    app.add_option("--jpeg", jpeg, "JPEG artefacts of this quality, 1 to 100 (0: none)")
        ->type_name("QUALITY");
    app.add_option("--seed", seed, "the seed of the noise and the light")->type_name("N");
    app.add_option("--random", randomSeed, "random scan conditions from SEED")->type_name("SEED");
    // CLI11 keeps a reference to each element, so the vector must have its full size before the
    // loop and must not grow afterwards. The index i ties values[i] to the same entry of Options()
    // here and in the merge below.
    std::vector<double> values(TScanRequest::Options().size());
    for (size_t i = 0; i < values.size(); ++i) {
        const TScanRequest::TOption& o = TScanRequest::Options()[i];
        app.add_option(std::string("--") + o.name, values[i],
                       std::string(o.help) + ", " + Number(o.low) + " to " + Number(o.high))
            ->type_name(o.unit)
            ->default_str(Number(defaults.*o.value));
    }
    // CLI11 takes a vector of arguments in reverse order. Ending one short of rend() leaves out
    // command[0], the word "scan".
    std::vector<std::string> args(command.rbegin(), command.rend() - 1);
    try {
        app.parse(args);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as a ParseError, with exit code 0; app.exit prints the
        // help text and returns that code.
        if (e.get_exit_code() == 0) {
            return app.exit(e);
        }
        std::fprintf(stderr,
                     "vprinter: scan: %s\nvprinter --port NAME --control scan --help tells "
                     "the options.\n",
                     e.what());
        return 2;
    }
    TScanRequest request;
    request.sheet = sheet;
    TScanConditions& c = request.conditions;
    // The random conditions replace the whole set, so this has to come before the single options,
    // which then override parts of it.
    if (app.count("--random") > 0) {
        c = TScanConditions::Random(randomSeed, dpi, !grey);
    }
    // These two are set in any case: without --random nothing else would bring --dpi and --grey
    // into the request.
    c.dpi = dpi;
    c.colour = !grey;
    // The flag can only add: a sheet that the random conditions have turned stays turned without
    // --head-first.
    c.upsideDown = c.upsideDown || headFirst;
    for (size_t i = 0; i < values.size(); ++i) {
        const TScanRequest::TOption& o = TScanRequest::Options()[i];
        // An option not given has left 0 in values[i], so only those counted on the command line
        // are copied; the others keep the default or random condition.
        if (app.count(std::string("--") + o.name) > 0) {
            c.*o.value = values[i];
        }
    }
    // Tested by count because jpeg is 0 when the option is absent, and copying that would wipe out
    // a quality chosen by --random. The seed below follows the same rule.
    if (app.count("--jpeg") > 0) {
        c.jpegQuality = jpeg;
    }
    if (app.count("--seed") > 0) {
        c.seed = seed;
    }
    std::string error;
    // FormatOf also fills in request.format from the name of the output file, so it must run
    // before the request is sent.
    if (!request.Valid(error) || !TScanRequest::FormatOf(out, request.format, error)) {
        std::fprintf(stderr, "vprinter: scan: %s\n", Sentence(error).c_str());
        return 2;
    }
    // The name is checked first, so IsLive is only asked about a valid one.
    if (!TPortDirectory::IsValidName(port) || !TPortDirectory::IsLive(port)) {
        std::fprintf(stderr, "vprinter: no virtual printer is serving port %s.\n", port.c_str());
        return 1;
    }
    TControlConnection connection(port, TSheetScanClient::TimeoutMs);
    std::string summary;
    if (!TSheetScanClient::ScanInto(connection, request, out, summary, error)) {
        std::fprintf(stderr, "vprinter: %s\n", Sentence(error).c_str());
        return 1;
    }
    std::printf("vprinter: sheet %u scanned into %s (%s).\n", sheet, out.c_str(), summary.c_str());
    return 0;
}

}  // namespace

// Nothing ties this text to the parsing code: a verb or range changed in Build, its helpers or
// RunScan must be changed here by hand as well.
const char* TControlClient::Usage() {
    return "Control commands (vprinter --port NAME --control COMMAND [ARGS]):\n"
           "  power-on | power-off        switch the printer on or off (off: it answers nothing)\n"
           "  paper-in | paper-out        load paper (clears a paper out error) or take it out\n"
           "  error CODE | clear-error    raise an error state with CODE (e.g. 4 jam, 6 paper "
           "out)\n"
           "  ink BK C LC M LM Y          set the six ink levels, 0 to 100\n"
           "  before-charge on|off        wait for the initial ink charge (state 8) or not\n"
           "  fail TYPE COUNT CODE [LE]   fail the next COUNT requests of message TYPE (0: any)\n"
           "                              with CODE and link error LE; 0x1100 keeps silent,\n"
           "                              0x1000 drops the connection\n"
           "  poke ADDRESS BYTE...        write EEPROM bytes directly\n"
           "  eeprom                      show the 256 EEPROM bytes\n"
           "  model-name NAME             answer with another model name in the device ID\n"
           "  factory-reset               EEPROM, inks and switches as from the factory\n"
           "  info                        show power, paper, state, error and ink levels\n"
           "  report                      show what the printer did with its data: platen gap,\n"
           "                              input buffer, pages, waste ink pad, refusals\n"
           "  mechanism show              every adjustment value: NAME stored=S true=T\n"
           "  mechanism random [SEED]     a new main board: true values drift from the stored\n"
           "                              ones, so the printer needs adjusting\n"
           "  mechanism set NAME VALUE    the true value of one adjustment (a name of \"show\",\n"
           "                              or a Bi-D address)\n"
           "  mechanism match             true values = stored ones (adjusted at the factory)\n"
           "  speed [FACTOR|instant]      show or set the speed: durations scaled by FACTOR\n"
           "                              (0.01 to 100); instant finishes all work at once\n"
           "  log                         the printer's log: notes, commands, refusals\n"
           "  mechanism set cr-first|cr-second LOAD\n"
           "                              the CR motor's true load of a measuring drive\n"
           "  cr-fault out-of-range N     the next N CR samples fall just below their range\n"
           "  cr-fault spread wide|normal CR samples spread too far apart, or normally\n"
           "  cartridges in|out           the ink cartridges installed or pulled out\n"
           "  nozzles show                the nozzles that print badly (also in \"mechanism "
           "show\")\n"
           "  nozzles clog COLOUR N[,N...] [broken]\n"
           "                              nozzles N (0 to 89) of COLOUR (BK C LC M LM Y) print\n"
           "                              nothing, or a broken line; a head cleaning may clear\n"
           "                              them\n"
           "  nozzles clear [COLOUR]      every nozzle (of COLOUR) prints again\n"
           "  scan SHEET --out FILE [--dpi N] [OPTIONS]\n"
           "                              sheet SHEET of the pages folder through the virtual\n"
           "                              scanner into FILE (.png .jpg .tif .pnm), 75 to 1200\n"
           "                              dpi (600); --grey, --head-first, --skew, --noise,\n"
           "                              --blur, --light, --offset-x/-y, --jpeg, --paper-white,\n"
           "                              --seed, --random SEED (\"scan --help\" tells them)\n";
}

int TControlClient::Run(const std::string& port, const std::vector<std::string>& command) {
    if (command.empty()) {
        std::fputs(Usage(), stderr);
        return 2;
    }
    // Build does not know this verb and would call it unknown, so it has to branch off here.
    if (command[0] == "scan") {
        return RunScan(port, command);
    }
    TMsgType type{};
    std::vector<uint8_t> payload;
    std::string error;
    // A refused command prints its own message followed by the whole usage text.
    if (!Build(command, type, payload, error)) {
        std::fprintf(stderr, "vprinter: %s\n%s", error.c_str(), Usage());
        return 2;
    }
    if (!TPortDirectory::IsValidName(port) || !TPortDirectory::IsLive(port)) {
        std::fprintf(stderr, "vprinter: no virtual printer is serving port %s.\n", port.c_str());
        return 1;
    }
    TControlConnection connection(port, ControlTimeoutMs);
    std::vector<uint8_t> data;
    if (!connection.Exchange(type, payload, data, error)) {
        std::fprintf(stderr, "vprinter: %s\n", error.c_str());
        return 1;
    }
    // The reply has 16 fixed bytes, then the model name without a terminator up to the end of the
    // data; exactly 16 bytes mean an empty name. The size test protects the indexes below.
    if (type == TMsgType::GetInfo && data.size() >= 16) {
        std::printf("model name: %s\n", std::string(data.begin() + 16, data.end()).c_str());
        std::printf("power: %s\npaper: %s\nstate: %u (%s)\nerror code: %u\nchannel: %s\n",
                    data[0] != 0 ? "on" : "off", data[1] != 0 ? "loaded" : "out", data[2],
                    WirePrinterStateName(data[2]), data[3], data[4] != 0 ? "negotiated" : "closed");
        std::printf("ink (Bk C LC M LM Y): %u %u %u %u %u %u\n", data[6], data[7], data[8], data[9],
                    data[10], data[11]);
        // Bytes are promoted to int before shifting, so the top one is cast first: 0x80 shifted by
        // 24 does not fit a signed int. Bytes 00 01 00 00 give 256.
        const uint32_t total =
            data[12] | (data[13] << 8) | (data[14] << 16) | (static_cast<uint32_t>(data[15]) << 24);
        std::printf("data bytes received: %u\n", total);
    } else if (type == TMsgType::Speed && data.size() == 4) {
        const uint32_t speed =
            data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<uint32_t>(data[3]) << 24);
        std::printf("speed: %s\n", TPrinterClock::SpeedText(speed).c_str());
    } else if (type == TMsgType::PrinterLog && data.size() >= 4) {
        // The text begins after the first four bytes; the size test keeps the subtraction from
        // wrapping.
        std::fwrite(data.data() + 4, 1, data.size() - 4, stdout);
    } else if (type == TMsgType::ExecutionReport || type == TMsgType::Mechanism ||
               type == TMsgType::MotionControl || type == TMsgType::Nozzles) {
        // These replies are ready-made text, written by length because a vector has no terminating
        // zero for printf to stop at.
        std::fwrite(data.data(), 1, data.size(), stdout);
    } else if (type == TMsgType::EepromDump && data.size() == 256) {
        // Sixteen rows of sixteen bytes, each led by the address of its first byte, 00 to F0.
        for (size_t row = 0; row < 16; ++row) {
            std::printf("%02zX:", row * 16);
            for (size_t col = 0; col < 16; ++col) {
                std::printf(" %02X", data[row * 16 + col]);
            }
            std::printf("\n");
        }
    } else {
        // Besides commands whose reply carries nothing to show, this also catches an info, speed,
        // log or eeprom reply whose length does not fit its branch above.
        std::printf("vprinter: %s done on port %s.\n", command[0].c_str(), port.c_str());
    }
    return 0;
}
