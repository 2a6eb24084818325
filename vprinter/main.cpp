// vprinter: a virtual Corvel Photo T500/T510 served on a printer port of this machine.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/options/TCommandLine.h"
#include "platform/paths/TPaths.h"
#include "platform/ports/TPortClaim.h"
#include "platform/ports/TPortDirectory.h"
#include "platform/time/TClock.h"
#include "vprinter/TControlClient.h"
#if SVC_VPRINTER_PAGES
#include "vprinter/TPageWriter.h"
#include "vprinter/scanner/TSheetScanService.h"
#endif
#include "vprinter/TPrinterProcess.h"
#include "vprinter/TPrinterServer.h"
#include "vprinter/TVirtualPrinter.h"

namespace {

// Written by the signal handler, which may interrupt any statement; volatile sig_atomic_t is a
// type the language lets a handler set. The handler does nothing else, and main passes the flag to
// process.Run.
volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int /*signal*/) {
    stopRequested = 1;
}

const char* Description =
    "vprinter --model t500|t510 --port NAME --state FILE [OPTIONS] serves a printer;\n"
    "vprinter --port NAME --control COMMAND [ARGS] steers one that runs.\n"
    "\n"
    "The printer publishes itself as port NAME (for example USB003) and serves until SIGINT or\n"
    "SIGTERM, or until no program has been connected for the idle-exit time.";

}  // namespace

int main(int argc, char** argv) {
    std::string modelKey;
    std::string port;
    std::string statePath;
    std::string capturePath;
    std::string pagesFolder;
    std::string speedText;
    bool factoryReset = false;
    uint32_t speed = TPrinterClock::NormalSpeed;
    int idleExit = 0;

    TCommandLine line("vprinter", Description);
    CLI::App& app = line.App();
    app.add_option("--model", modelKey, "the printer model: t500 or t510")->type_name("MODEL");
    app.add_option("--port", port, "the port it serves, or the one to steer")->type_name("NAME");
    app.add_option("--state", statePath, "the file of its EEPROM, inks and switches")
        ->type_name("FILE");
    app.add_flag("--factory-reset", factoryReset, "begin again from the factory image");
    std::string idleText;
    app.add_option("--idle-exit", idleText,
                   "stop when no program has been connected\nfor SECONDS (0 to 604800)")
        ->type_name("SECONDS");
    app.add_option("--capture", capturePath,
                   "trace every link operation and data byte\ninto FILE (see vprinter-capture)")
        ->type_name("FILE");
    app.add_option("--pages", pagesFolder, "draw every sheet it ejects into a PNG\nfile in FOLDER")
        ->type_name("FOLDER");
    app.add_option("--speed", speedText,
                   "scale every duration (0.5: half as long;\n0.01 to 100, 1 by default); "
                   "at instant\nit finishes what it was given before it\nanswers the next "
                   "request")
        ->type_name("FACTOR");
    bool controlFlag = false;
    app.add_flag("--control", controlFlag,
                 "steer the printer serving --port: the\nrest of the line is COMMAND [ARGS]");
    app.footer(TControlClient::Usage());
    // What follows --control is the command's own (its values may begin with a minus sign).
    int parsed = argc;
    // parsed counts the arguments up to and including the first --control: for "vprinter --port
    // USB003 --control COMMAND 1" it is 4, and controlArgs gets "COMMAND" and "1". A "--" ends the
    // search, and with no --control found parsed stays argc, so controlArgs is empty.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            break;
        }
        if (std::strcmp(argv[i], "--control") == 0) {
            parsed = i + 1;
            break;
        }
    }
    const std::vector<std::string> controlArgs(argv + parsed, argv + argc);
    if (int status = 0; !line.Parse(parsed, argv, status)) {
        return status;
    }
    if (!app.remaining().empty()) {
        return line.Usage("unexpected argument \"" + app.remaining().front() + "\".");
    }
    if (!idleText.empty()) {
        char* end = nullptr;
        const long seconds = std::strtol(idleText.c_str(), &end, 10);
        // A character left at end rejects "10s" as well as text with no digits. A number too big
        // for long comes back as the largest or smallest long, so the range test catches it too.
        if (*end != '\0' || seconds < 0 || seconds > 7 * 24 * 3600) {
            return line.Usage("--idle-exit needs a number of seconds (0 to 604800).");
        }
        idleExit = static_cast<int>(seconds);
    }
    if (!speedText.empty() && !TPrinterClock::ParseSpeed(speedText, speed)) {
        return line.Usage("--speed needs a factor from 0.01 to 100, or instant.");
    }
    // The count tells an option given with an empty value from one that was not given; the string
    // is empty in both cases.
    if (app.count("--capture") > 0 && capturePath.empty()) {
        return line.Usage("--capture needs a file name.");
    }
    if (app.count("--pages") > 0 && pagesFolder.empty()) {
        return line.Usage("--pages needs a folder.");
    }
    if (port.empty()) {
        return line.Usage("--port is required.");
    }
    // Control mode leaves here, so it needs a port but neither --model nor --state, and it never
    // claims the port or makes a printer.
    if (controlFlag) {
        return TControlClient::Run(port, controlArgs);
    }
    TPrinterModel model{};
    if (!ParsePrinterModel(modelKey, model)) {
        return line.Usage("--model must be t500 or t510.");
    }
    if (statePath.empty()) {
        return line.Usage("--state is required.");
    }

    // Writing to a connection the other side has closed then fails with an error instead of ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    // sa_flags stays 0, so without SA_RESTART a blocking call can return early with EINTR when a
    // signal comes. The handlers are set before the claim, so from then on SIGINT and SIGTERM set
    // the flag rather than end the process with the port still claimed.
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    TPortClaim claim;
    std::string error;
    // The claim comes before the state file is opened, so a start that fails here leaves that file
    // alone.
    if (!claim.Claim(port, error)) {
        std::fprintf(stderr, "vprinter: %s\n", error.c_str());
        return 3;
    }
    // It serves all the same (control messages reach it), but no program would find it.
    if (const std::string unlisted = TPortDirectory::WhyUnlisted(port); !unlisted.empty()) {
        std::fprintf(stderr, "vprinter: warning: %s\n", unlisted.c_str());
    }
    const size_t slash = statePath.rfind('/');
    // "a/b/state" needs the folder "a/b". A bare file name has no folder to make, and for "/state"
    // the folder would be an empty string.
    if (slash != std::string::npos && slash > 0) {
        TPaths::EnsureDirectory(statePath.substr(0, slash), 0700);
    }
    TVirtualPrinter printer(model, TSystemClock::Default());
    printer.SetSpeed(speed);
    std::string message;
    // The result only picks the stream for the message; the printer goes on to serve when it is
    // false.
    const bool saving = printer.UseStateFile(statePath, factoryReset, message);
    if (!message.empty()) {
        std::fprintf(saving ? stdout : stderr, "vprinter: %s\n", message.c_str());
    }
    if (!capturePath.empty()) {
        if (!printer.StartCapture(capturePath, error)) {
            std::fprintf(stderr, "vprinter: %s\n", error.c_str());
            // The port is already claimed here, so each early return from now on releases it
            // first.
            claim.Release();
            return 4;
        }
        std::printf("vprinter: capturing the link to %s.\n", capturePath.c_str());
    }
    std::printf("vprinter: %s serving port %s at %s (state file %s).\n", PrinterModelName(model),
                port.c_str(), claim.SocketPath().c_str(), statePath.c_str());
    if (speed != TPrinterClock::NormalSpeed) {
        std::printf("vprinter: speed %s.\n", TPrinterClock::SpeedText(speed).c_str());
    }
    // Output to a pipe or file is buffered in full, so without this a program waiting for the
    // lines above might not see them while the printer serves.
    std::fflush(stdout);

#if SVC_VPRINTER_PAGES
    // Locals are destroyed in reverse order: declared here, the scanner goes before the page
    // writer it was given, and both go before the printer but after the server and the process.
    std::unique_ptr<TPageWriter> pages;
    std::unique_ptr<TSheetScanService> scanner;
    if (!pagesFolder.empty()) {
        pages = std::make_unique<TPageWriter>(
            pagesFolder, TSystemClock::Default(), [](const std::string& text, bool failure) {
                std::fprintf(failure ? stderr : stdout, "vprinter: %s\n", text.c_str());
                std::fflush(failure ? stderr : stdout);
            });
        pages->Attach(printer);
        scanner = std::make_unique<TSheetScanService>(*pages);
        printer.SetPagesFolder(pagesFolder);
        std::printf("vprinter: sheets are drawn into %s.\n", pagesFolder.c_str());
    }
#else
    if (!pagesFolder.empty()) {
        claim.Release();
        return line.Usage("this build has no page renderer, so --pages cannot be used.");
    }
#endif

    TPrinterServer server(printer);
    TPrinterProcess process(server, claim.ListenFd(), claim.ControlFd());
#if SVC_VPRINTER_PAGES
    // Null when --pages was not given.
    process.SetScanHandler(scanner.get());
#endif
    // Everything after this call is closing down, and it runs whatever status Run returns.
    const int status = process.Run(stopRequested, idleExit);
    claim.Release();
#if SVC_VPRINTER_PAGES
    if (pages) {
        pages->Detach(printer);
        pages->Flush();
    }
#endif
    if (!capturePath.empty()) {
        printer.StopCapture();
        // Asked after StopCapture, so that an error met while stopping is not missed. Like the
        // save error below, it is printed but leaves the exit status as Run gave it.
        if (!printer.CaptureError().empty()) {
            std::fprintf(stderr, "vprinter: %s\n", printer.CaptureError().c_str());
        }
    }
    if (!printer.LastSaveError().empty()) {
        std::fprintf(stderr, "vprinter: the last state could not be saved: %s\n",
                     printer.LastSaveError().c_str());
    }
    std::printf("vprinter: port %s closed.\n", port.c_str());
    return status;
}
