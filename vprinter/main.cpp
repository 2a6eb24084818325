// vprinter: a virtual Corvel Photo T500/T510 served on a printer port of this machine.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/paths/TPaths.h"
#include "platform/ports/TPortClaim.h"
#include "platform/ports/TPortDirectory.h"
#include "platform/time/TClock.h"
#include "vprinter/TControlClient.h"
#if SVC_VPRINTER_PAGES
#include "vprinter/TPageWriter.h"
#endif
#include "vprinter/TPrinterProcess.h"
#include "vprinter/TPrinterServer.h"
#include "vprinter/TVirtualPrinter.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int /*signal*/) {
    stopRequested = 1;
}

const char* Usage =
    "Usage:\n"
    "  vprinter --model t500|t510 --port NAME --state FILE [--factory-reset] "
    "[--idle-exit SECONDS]\n"
    "           [--capture FILE] [--pages FOLDER] [--speed FACTOR|instant]\n"
    "  vprinter --port NAME --control COMMAND [ARGS]\n"
    "The printer publishes itself as port NAME (for example USB003) and serves until SIGINT or\n"
    "SIGTERM, or until no program has been connected for the idle-exit time. --capture writes\n"
    "a trace of every link operation and data byte to FILE (read it with vprinter-capture);\n"
    "--pages draws every sheet the printer ejects into a PNG file in FOLDER. --speed scales\n"
    "every duration of the printer (0.5: half as long; 0.01 to 100, 1 by default); at instant\n"
    "it finishes what it was given before it answers the next request.\n";

int Fail(const std::string& message) {
    std::fprintf(stderr, "vprinter: %s\n%s", message.c_str(), Usage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string modelKey;
    std::string port;
    std::string statePath;
    std::string capturePath;
    std::string pagesFolder;
    bool factoryReset = false;
    uint32_t speed = TPrinterClock::NormalSpeed;
    int idleExit = 0;
    bool control = false;
    std::vector<std::string> controlArgs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (control) {
            controlArgs.push_back(arg);
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            std::fputs(TControlClient::Usage(), stdout);
            return 0;
        } else if (arg == "--model") {
            if (!value(modelKey)) {
                return Fail("--model needs t500 or t510.");
            }
        } else if (arg == "--port") {
            if (!value(port)) {
                return Fail("--port needs a port name.");
            }
        } else if (arg == "--state") {
            if (!value(statePath)) {
                return Fail("--state needs a file name.");
            }
        } else if (arg == "--capture") {
            if (!value(capturePath) || capturePath.empty()) {
                return Fail("--capture needs a file name.");
            }
        } else if (arg == "--pages") {
            if (!value(pagesFolder) || pagesFolder.empty()) {
                return Fail("--pages needs a folder.");
            }
        } else if (arg == "--speed") {
            std::string text;
            if (!value(text) || !TPrinterClock::ParseSpeed(text, speed)) {
                return Fail("--speed needs a factor from 0.01 to 100, or instant.");
            }
        } else if (arg == "--factory-reset") {
            factoryReset = true;
        } else if (arg == "--idle-exit") {
            std::string seconds;
            char* end = nullptr;
            if (!value(seconds)) {
                return Fail("--idle-exit needs a number of seconds.");
            }
            const long v = std::strtol(seconds.c_str(), &end, 10);
            if (seconds.empty() || *end != '\0' || v < 0 || v > 7 * 24 * 3600) {
                return Fail("--idle-exit needs a number of seconds (0 to 604800).");
            }
            idleExit = static_cast<int>(v);
        } else if (arg == "--control") {
            control = true;
        } else {
            return Fail("unknown argument \"" + arg + "\".");
        }
    }
    if (port.empty()) {
        return Fail("--port is required.");
    }
    if (control) {
        return TControlClient::Run(port, controlArgs);
    }
    TPrinterModel model{};
    if (!ParsePrinterModel(modelKey, model)) {
        return Fail("--model must be t500 or t510.");
    }
    if (statePath.empty()) {
        return Fail("--state is required.");
    }

    std::signal(SIGPIPE, SIG_IGN);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    TPortClaim claim;
    std::string error;
    if (!claim.Claim(port, error)) {
        std::fprintf(stderr, "vprinter: %s\n", error.c_str());
        return 3;
    }
    // It serves all the same (control messages reach it), but no program would find it.
    if (const std::string unlisted = TPortDirectory::WhyUnlisted(port); !unlisted.empty()) {
        std::fprintf(stderr, "vprinter: warning: %s\n", unlisted.c_str());
    }
    const size_t slash = statePath.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        TPaths::EnsureDirectory(statePath.substr(0, slash), 0700);
    }
    TVirtualPrinter printer(model, TSystemClock::Default());
    printer.SetSpeed(speed);
    std::string message;
    const bool saving = printer.UseStateFile(statePath, factoryReset, message);
    if (!message.empty()) {
        std::fprintf(saving ? stdout : stderr, "vprinter: %s\n", message.c_str());
    }
    if (!capturePath.empty()) {
        if (!printer.StartCapture(capturePath, error)) {
            std::fprintf(stderr, "vprinter: %s\n", error.c_str());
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
    std::fflush(stdout);

#if SVC_VPRINTER_PAGES
    std::unique_ptr<TPageWriter> pages;
    if (!pagesFolder.empty()) {
        pages = std::make_unique<TPageWriter>(
            pagesFolder, TSystemClock::Default(), [](const std::string& text, bool failure) {
                std::fprintf(failure ? stderr : stdout, "vprinter: %s\n", text.c_str());
                std::fflush(failure ? stderr : stdout);
            });
        pages->Attach(printer);
        printer.SetPagesFolder(pagesFolder);
        std::printf("vprinter: sheets are drawn into %s.\n", pagesFolder.c_str());
    }
#else
    if (!pagesFolder.empty()) {
        claim.Release();
        return Fail("this build has no page renderer, so --pages cannot be used.");
    }
#endif

    TPrinterServer server(printer);
    TPrinterProcess process(server, claim.ListenFd(), claim.ControlFd());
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
