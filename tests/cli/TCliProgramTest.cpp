/*
 * Drives the command-line program and its terminal view inside the test process, on string streams
 * in place of a real terminal. The program tests send whole argument lists through Run to a
 * virtual printer, then check the exit status, both output streams and what the printer received
 * or now holds. The view tests leave the printer out and call the view directly, to pin down its
 * answers, its line output and when it stops. Printer and program share one manual clock, so waits
 * are measured in simulated time. Two helpers stand in for the outside world: one records the
 * link's message types, the other plays a person pressing Enter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/TCliProgram.h"
#include "cli/TCliView.h"
#include "commands/PrinterMessages.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "platform/wire/TWireProtocol.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TInProcessPrinter.h"
#include "vprinter/TPrinterExecution.h"

namespace {

// svcadjust-cli in process, against a virtual T500 on port USB001 (code 1025).
class CliProgramTest : public testing::Test {
protected:
    // Also called by hand in the table tests, to give each case a fresh printer on the same port.
    // The clock is not reset by that and keeps running across cases.
    void SetUp() override {
        printer = std::make_unique<TInProcessPrinter>(TPrinterModel::T500, clock);
        printer->AttachAsPort(1025);
        PortSetTimeouts(300, 300);
        clock.Advance(10000);
    }
    // The port is closed while the printer behind it still exists. Tests that call this by hand
    // get it once more from gtest, with printer already null, which reset() accepts.
    void TearDown() override {
        PortClose();
        printer.reset();
        PortSetTimeouts(0, 0);
    }
    // Each call builds a new program and empties both streams, so the checks after it see this run
    // alone. A null terminal means there is nobody to ask; the return value is the exit status.
    int Run(const std::vector<std::string>& args, std::istream* terminal = nullptr) {
        out.str("");
        err.str("");
        TCliProgram program(out, err, terminal, clock);
        return program.Run(args);
    }
    TVirtualPrinter& Printer() { return printer->Printer(); }

    TScopedXdgHome home;
    // Declared before printer, which is built on it, so that it is destroyed after printer.
    TManualClock clock;
    std::unique_ptr<TInProcessPrinter> printer;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(CliProgramTest, StatusOfAReadyPrinter) {
    Printer().SetInkLevels({80, 75, 90, 60, 85, 55});
    EXPECT_EQ(Run({"--model", "t500", "--port", "USB001", "status"}), 0) << err.str();
    EXPECT_EQ(out.str(),
              "Printer is ready.\n"
              "Ink remaining amount;\n"
              " Black:80%, Cyan:75%, Magenta:60%, Yellow:55%\n"
              " Light Cyan:90%, Light Magenta:85%\n");
    EXPECT_EQ(err.str(), "");
    // Done: the channel is ended, as when the main window closes.
    EXPECT_FALSE(Printer().Negotiated());
}

TEST_F(CliProgramTest, FailuresGoToStandardErrorWithTheirCode) {
    // Each row prepares one fault and gives the whole text expected on standard error. Its last
    // line carries the result code, which tells apart rows that share the message "Communication
    // error occurred."
    struct {
        const char* name;
        std::function<void(TVirtualPrinter&)> fault;
        std::string err;
    } cases[] = {
        {"paper jam", [](TVirtualPrinter& p) { p.RaiseError(4); },
         "error: Paper jam error.\n"
         "error: Clear the error and click the [Get Status] button.\n"
         "svcadjust-cli: status failed (result code 0x4000).\n"},
        {"status query fails",
         [](TVirtualPrinter& p) {
             // Fails one Status message with 0x2000, the same code that the program's last error
             // line then reports.
             p.FailNext(static_cast<uint8_t>(TMsgType::Status), 1, 0x2000, 0x33);
         },
         "error: Communication error occurred.\n"
         "error: Restart the printer and click the [Get Status] button.\n"
         "svcadjust-cli: status failed (result code 0x2000).\n"},
        {"another model", [](TVirtualPrinter& p) { p.SetModelName("Vantrel Stylus Q9"); },
         "error: Communication error occurred.\n"
         "error: Check the I/F cable connection and power of printer.\n"
         "svcadjust-cli: status failed (result code 0x1001).\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp once; running it again replaces the printer, so a jam or a
        // changed model name from one row cannot reach the next.
        SetUp();
        c.fault(Printer());
        EXPECT_EQ(Run({"--model", "t510", "--port", "USB001", "status"}), 1);
        EXPECT_EQ(err.str(), c.err);
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(CliProgramTest, PrinterSwitchedOffIsACommunicationError) {
    Printer().SetPower(false);
    EXPECT_EQ(Run({"--model", "t500", "--port", "USB001", "status"}), 1);
    EXPECT_NE(err.str().find("Communication error occurred.\nPlease confirm the power for "
                             "printer and I/F cable connection."),
              std::string::npos)
        << err.str();
    // The match ends at "0x", so the test holds the program to naming the port and giving some
    // code, not to a particular one.
    EXPECT_NE(err.str().find("no connection to the printer on USB001 (result code 0x"),
              std::string::npos);
}

TEST_F(CliProgramTest, CommandLineMistakesAreUsageErrors) {
    // These cover no words at all, a missing or unknown command, a missing or unknown model, a
    // missing or unknown port, an operand too many, an unknown option and an option without its
    // value. Exit status 2 separates them from a failed command, which gives 1.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--model", "t500", "--port", "USB001"},
        {"--model", "t500", "--port", "USB001", "frobnicate"},
        {"--port", "USB001", "status"},
        {"--model", "t600", "--port", "USB001", "status"},
        {"--model", "t500", "status"},
        {"--model", "t500", "--port", "USB999", "status"},
        {"--model", "t500", "--port", "USB001", "status", "extra"},
        {"--colour", "status"},
        {"--model"},
    };
    for (const auto& args : cases) {
        // back() on an empty vector is undefined, and the first row is empty.
        SCOPED_TRACE(args.empty() ? "(none)" : args.back());
        EXPECT_EQ(Run(args), 2);
        EXPECT_NE(err.str().find("svcadjust-cli: "), std::string::npos);
        EXPECT_NE(err.str().find("--help"), std::string::npos);
    }
    // A refused command line must not get as far as the printer, even where its model and port
    // were valid.
    EXPECT_TRUE(Printer().ReceivedData().empty());
}

// A subcommand's own words through the parser: its --help, --opt=value, "--" before an
// operand that starts with a dash, and a word it does not take.
TEST_F(CliProgramTest, SubcommandWordsGoThroughTheParser) {
    // Zeroes the neighbours of 0xD8, so that the value set there is the only non-zero one in the
    // six lines that bid read prints.
    for (uint8_t a : {0xD4, 0xD5, 0xD6, 0xD7, 0xD9}) {
        Printer().SetEeprom(a, 0);
    }
    // The byte is read as a signed value: 0xF9 is 249, and 249 - 256 = -7, the number expected for
    // vsd3-black.
    Printer().SetEeprom(0xD8, 0xF9);  // PG- VSD3 black -7
    const struct {
        std::vector<std::string> args;
        int exit;
        std::string out;  // what standard output starts with
        std::string err;  // what standard error holds
    } cases[] = {
        {{"bid", "--help"},
         0,
         "Usage: svcadjust-cli --model MODEL --port NAME [--yes] bid read|write [--kind typ|pg-] "
         "[ITEM=VALUE ...]\nread the Bi-D values of a kind (default typ), or write ITEM=VALUE "
         "(-35 to 35)\n",
         ""},
        {{"history", "-h"}, 0, "Usage: svcadjust-cli history [--printer USBID] [--bench NAME]", ""},
        {{"--model", "t500", "--port", "USB001", "bid", "read", "--kind=pg-"},
         0,
         "vsd1-black=0\nvsd1-color=0\nvsd2-black=0\nvsd2-color=0\nvsd3-black=-7\nvsd3-color=0\n",
         "Reading now...\n"},
        {{"--model", "t500", "--port", "USB001", "--yes", "head-angular", "write", "--", "-3"},
         0,
         "",
         ""},
        {{"status", "--verbose"},
         2,
         "",
         "svcadjust-cli: unknown option --verbose for status.\n"
         "Try 'svcadjust-cli status --help'.\n"},
        {{"history", "--json", "--", "--since"},
         2,
         "",
         "svcadjust-cli: wrong number of arguments for history.\n"
         "Try 'svcadjust-cli history --help'.\n"},
        // Refused before the printer is connected: no session for a command that cannot run.
        {{"--model", "t500", "--port", "USB001", "cr-offset", "--", "--replaced"},
         2,
         "",
         "svcadjust-cli: cr-offset needs --replaced PART[,PART...].\n"
         "Try 'svcadjust-cli cr-offset --help'.\n"},
        {{"history", "--printer=", "T5C0107342"},
         2,
         "",
         "svcadjust-cli: wrong number of arguments for history.\n"},
        {{"record", "init"},
         2,
         "",
         "svcadjust-cli: record takes 'init URL' or 'copy --to URL'.\n"
         "Try 'svcadjust-cli record --help'.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(Run(c.args), c.exit) << err.str();
        // Compares only the beginning, since help goes on after its usage line. An empty
        // expectation therefore matches anything, which is why the next check asks for silence
        // from refused commands.
        EXPECT_EQ(out.str().substr(0, c.out.size()), c.out) << out.str();
        if (c.out.empty() && c.exit != 0) {
            EXPECT_EQ(out.str(), "");
        }
        if (!c.err.empty()) {
            EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
        }
    }
    // Left by the head-angular row: -3 is stored as 256 - 3 = 253 = 0xFD. It shows that the
    // operand after "--" was taken as a number and written, not read as an option.
    EXPECT_EQ(Printer().Eeprom(0x75), 0xFD);
}

// What the shell's completion is offered after the words typed so far (the last one is being
// typed); "@file": file names fit there too.
TEST_F(CliProgramTest, CompletionOffersTheWordsThatFitWhereTheCursorIs) {
    // An empty last word means that the cursor stands after a space, so everything that fits there
    // is offered. Offers replace the whole word being typed: "--model=t5" gives "--model=t500",
    // and "main-board,cr-" keeps its finished part and completes only what follows the comma.
    const struct {
        std::vector<std::string> words;
        std::string offered;
    } cases[] = {
        {{"he"}, "headid\nhead-angular\nhead-cleaning\n"},
        {{"--m"}, "--model\n"},
        {{"--model", ""}, "t500\nt510\n"},
        {{"--model=t5"}, "--model=t500\n--model=t510\n"},
        {{"--model", "t500", "--port", "USB00"}, "USB001\nUSB002\n"},
        {{"--model", "t500", "--port=USB001", "first"}, "first-dot\n"},
        {{"--model", "t500", "--port", "USB001", "--yes", "eeprom", "r"}, "restore\n"},
        {{"-y", "--model", ""}, "t500\nt510\n"},
        {{"--model", "t500", "bid", "write", "vsd1-b"}, "vsd1-black=\n"},
        {{"bid", "read", "--kind", ""}, "typ\npg-\n"},
        {{"bid", "write", "--"}, "--kind\n--help\n"},
        {{"print", "--kind=p"}, "--kind=pg-\n"},
        {{"print", "bid", "--kind", "pg-", "eco"}, "eco-black\neco-color\n"},
        {{"pw-sensor", "write", "top=1", "b"}, "bottom=\n"},
        {{"cr-offset", "--replaced", "main-board,cr-"},
         "main-board,cr-motor\nmain-board,cr-guide-shaft\n"},
        {{"history", "--"}, "--printer\n--bench\n--since\n--json\n--help\n"},
        {{"eeprom", "s"}, "save\n"},
        {{"eeprom", "save", ""}, "@file\n"},
        {{"report", "--output", "r"}, "@file\n"},
        {{"status", ""}, ""},
        {{"frobnicate", ""}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.back());
        // The "--" keeps the typed words, such as "--m" or "--model", from being taken as options
        // of this run itself.
        std::vector<std::string> args = {"--complete", "--"};
        args.insert(args.end(), c.words.begin(), c.words.end());
        EXPECT_EQ(Run(args), 0);
        EXPECT_EQ(out.str(), c.offered);
        EXPECT_EQ(err.str(), "");
    }
    // Completion runs while the user is still typing, so it must send the printer nothing, even
    // when the words already name a model and a port.
    EXPECT_TRUE(Printer().ReceivedData().empty());
}

TEST_F(CliProgramTest, HelpListsTheCommandsAndPortsTheCodes) {
    EXPECT_EQ(Run({"--help"}), 0);
    // The line break and two spaces tie the match to an entry in the command list; the bare word
    // "status" could also occur inside other help text.
    EXPECT_NE(out.str().find("\n  status "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\n  ports "), std::string::npos);
    // Only save takes a FILE.
    EXPECT_NE(out.str().find("\n  eeprom backup | restore | save FILE "), std::string::npos);
    EXPECT_EQ(Run({"ports"}), 0);
    EXPECT_NE(out.str().find("USB001  1025  virtual Corvel Photo T500\n"), std::string::npos)
        << out.str();
    // The fixture attaches only code 1025, yet USB002 is listed too: the list does not depend on
    // what this test attached.
    EXPECT_NE(out.str().find("USB002  1026  virtual Corvel Photo T510\n"), std::string::npos)
        << out.str();
}

// Negative codes are written as a sign and a magnitude, not in two's complement, with upper-case
// digits padded to four: 0x0FF0 keeps its leading zero.
TEST(CliCodeTextTest, SignedHex) {
    EXPECT_EQ(TCliProgram::CodeText(0x1100), "0x1100");
    EXPECT_EQ(TCliProgram::CodeText(ResultUsbIdInput), "-0x8000");
    EXPECT_EQ(TCliProgram::CodeText(ResultPwSensorInput), "-0x0FF0");
}

// ---- The terminal view ---------------------------------------------------------------------

struct TBoxCase {
    TMsgButtons buttons;
    bool yes;
    const char* typed;  // null: no terminal
    TMsgAnswer answer;
};

TEST(CliViewTest, MessageBoxAnswers) {
    // With --yes a box gets its agreeing answer. With nobody to ask it gets the refusing one,
    // except that a box with OK alone has no other answer than Ok. Typed answers ignore case and
    // surrounding spaces, and an unknown word is passed over: "maybe" is skipped and " Y " counts
    // as Yes.
    const TBoxCase cases[] = {
        {TMsgButtons::OkCancel, true, nullptr, TMsgAnswer::Ok},
        {TMsgButtons::YesNo, true, nullptr, TMsgAnswer::Yes},
        {TMsgButtons::YesNoCancel, true, nullptr, TMsgAnswer::Yes},
        {TMsgButtons::OkCancel, false, nullptr, TMsgAnswer::Cancel},
        {TMsgButtons::YesNo, false, nullptr, TMsgAnswer::No},
        {TMsgButtons::YesNoCancel, false, nullptr, TMsgAnswer::Cancel},
        {TMsgButtons::Ok, false, nullptr, TMsgAnswer::Ok},
        {TMsgButtons::YesNo, false, "maybe\n Y \n", TMsgAnswer::Yes},
        {TMsgButtons::YesNo, false, "no\n", TMsgAnswer::No},
        {TMsgButtons::OkCancel, false, "c\n", TMsgAnswer::Cancel},
        {TMsgButtons::OkCancel, false, "", TMsgAnswer::Cancel},  // end of input: the safe choice
        {TMsgButtons::Ok, false, "\n", TMsgAnswer::Ok},
    };
    for (const TBoxCase& c : cases) {
        SCOPED_TRACE(std::string(c.typed != nullptr ? c.typed : "(no terminal)"));
        std::ostringstream out;
        std::ostringstream err;
        std::istringstream typed(c.typed != nullptr ? c.typed : "");
        // A null pointer and an empty stream are different cases: the first is no terminal at all,
        // the second a terminal whose input has ended.
        TCliView view(out, err, c.typed != nullptr ? &typed : nullptr, c.yes);
        EXPECT_EQ(view.MessageBox("Confirm", "Write the data?", TMsgIcon::Confirmation, c.buttons),
                  c.answer);
        EXPECT_NE(err.str().find("[Confirm]"), std::string::npos);
        EXPECT_NE(err.str().find("Write the data?"), std::string::npos);
        // The remark is expected only where the view refused on the user's behalf; --yes and a
        // lone OK button decide nothing against them.
        if (c.typed == nullptr && !c.yes && c.buttons != TMsgButtons::Ok) {
            EXPECT_NE(err.str().find("no terminal"), std::string::npos);
        }
        EXPECT_EQ(out.str(), "");
    }
}

TEST(CliViewTest, AWaitThatRepeatsItsLinesPrintsThemOnce) {
    std::ostringstream out;
    std::ostringstream err;
    TCliView view(out, err, nullptr, false);
    // The same two lines are set three times, as a polling loop would do, and may reach the output
    // once.
    for (int round = 0; round < 3; ++round) {
        view.SetStatusColour(TStatusColour::Blue);
        view.SetStatusText("Printer is cleaning.");
        view.AddStatusLine("Please wait..");
    }
    view.SetStatusText("Writing now...");
    view.SetStatusColour(TStatusColour::Black);
    view.SetStatusText("Done.");
    // Appended parts join the line already shown, so "Done.", " 5" and "%" must come out as "Done.
    // 5%" with one line break after them.
    view.AppendStatusText(" 5");
    view.AppendStatusText("%");
    // Red turns the text that follows into an error: it gets the "error: " prefix and goes to
    // standard error.
    view.SetStatusColour(TStatusColour::Red);
    view.SetStatusText("Cannot file open.");
    view.Finish();
    // What the printer says goes to standard output; its busy line to standard error.
    EXPECT_EQ(out.str(), "Printer is cleaning.\nPlease wait..\nDone. 5%\n");
    EXPECT_EQ(err.str(), "Writing now...\nerror: Cannot file open.\n");
}

// ---- A prompt only someone at the printer can answer ----------------------------------------

// The link operations the printer saw, by type. A host that keeps asking long after any bound
// is cut off, so a wait that never ends fails the test instead of hanging it.
class TLinkTypes : public TLinkObserver {
public:
    explicit TLinkTypes(TVirtualPrinter& printer) : printer_(printer) {}
    void OnLinkEvent(const TLinkEvent& event) override {
        std::lock_guard<std::mutex> lock(mutex_);
        types_.push_back(event.type);
        // Compares for equality, so the failures are set up once, at the 5000th event, and not
        // again for each event after it.
        if (types_.size() == CutOff) {
            printer_.FailNext(0, 60000, 0x1000, 0);
        }
    }
    // Returns a copy made under the lock, so the caller can go through it while further events may
    // still arrive.
    std::vector<uint8_t> Types() {
        std::lock_guard<std::mutex> lock(mutex_);
        return types_;
    }
    // A run that reaches this count was cut off and did not end by itself; the test checks that it
    // stayed below.
    static constexpr size_t CutOff = 5000;

private:
    TVirtualPrinter& printer_;
    std::mutex mutex_;
    std::vector<uint8_t> types_;
};

// A technician at the terminal: presses Enter at each prompt and, before the reloadAt-th,
// reloads the paper; after that the terminal's input ends.
class TPersonAtTerminal : public std::streambuf {
public:
    // The reload callback runs once, at press number reloadAt, and that press is also the last
    // one.
    TPersonAtTerminal(int reloadAt, std::function<void()> reload)
        : reloadAt_(reloadAt), reload_(std::move(reload)) {}
    int Enters() const { return enters_; }

protected:
    // The stream calls this when it has no character left. Each refill holds a single newline, so
    // nothing is read ahead and enters_ equals the number of prompts answered.
    int_type underflow() override {
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        if (enters_ >= reloadAt_) {
            return traits_type::eof();
        }
        // The paper goes in before the newline is handed over, so the printer is ready by the time
        // the program acts on this Enter.
        if (++enters_ == reloadAt_) {
            reload_();
        }
        setg(&enter_, &enter_, &enter_ + 1);
        return traits_type::to_int_type(enter_);
    }

private:
    int reloadAt_;
    std::function<void()> reload_;
    int enters_ = 0;
    char enter_ = '\n';
};

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// The complete box as the view writes it, with title, icon and text, so that counting it counts
// prompts shown and not other mentions of paper.
constexpr const char* PaperPrompt =
    "[Error] (error)\nPaper not loaded correctly.\nReload the paper and press the Paper "
    "button on the printer.\nThen click the [OK] button on the screen.\n";

TEST_F(CliProgramTest, PaperPromptNobodyCanAnswerStopsThePrintAndLetsGoOfThePrinter) {
    // Nobody at the terminal: the first prompt stops it. --yes says the paper was reloaded,
    // and the printer saying otherwise three times in a row stops it.
    const std::string atOnce =
        "error: nobody here can do this at the printer: \"Paper not loaded correctly.\"; "
        "stopped before going on.\n"
        "svcadjust-cli: print did not finish: nobody at the terminal could do what the prompt "
        "asks at the printer";
    // The number in this text is TCliView::UnattendedPromptLimit, which is also the prompt count
    // expected for the --yes row.
    const std::string repeated =
        "error: the printer still has no paper; stopped waiting.\n"
        "svcadjust-cli: print did not finish: the same prompt came 3 times and nobody at a "
        "terminal can act on it";
    struct TCase {
        const char* name;
        bool terminal;
        std::vector<std::string> args;
        size_t prompts;
        std::string says;
    } cases[] = {
        {"no terminal",
         false,
         {"--model", "t500", "--port", "USB001", "print", "a4-normal"},
         1,
         atOnce},
        {"--yes at a terminal",
         true,
         {"--model", "t500", "--port", "USB001", "--yes", "print", "a4-normal"},
         size_t{TCliView::UnattendedPromptLimit},
         repeated},
        {"terminal input ended",
         true,
         {"--model", "t500", "--port", "USB001", "print", "bid", "vsd1-black"},
         1,
         atOnce},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto links = std::make_shared<TLinkTypes>(Printer());
        Printer().SetObserver(links);
        Printer().SetPaperLoaded(false);
        // Input that is at its end from the start. With --yes it makes no difference, as the box
        // is answered without it; without --yes it is the same as having nobody there.
        std::istringstream ended("");
        // The clock runs on from case to case, so only the difference belongs to this run.
        const int64_t sleptBefore = clock.TotalSleptMs();
        EXPECT_EQ(Run(c.args, c.terminal ? &ended : nullptr), TCliProgram::ExitFailed);

        EXPECT_EQ(Count(err.str(), PaperPrompt), c.prompts) << err.str();
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        // Letting go of the printer is not reported as the communication error it causes.
        EXPECT_EQ(err.str().find("Communication error"), std::string::npos) << err.str();
        // A print's messages are no result: nothing on standard output.
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find("Printing now...\n"), std::string::npos) << err.str();

        // The channel was ended after the last status request, and nothing came after it.
        const std::vector<uint8_t> types = links->Types();
        // Must hold before the remaining checks mean anything: at the cut-off the printer starts
        // failing requests, and the program would have ended for that reason.
        ASSERT_LT(types.size(), TLinkTypes::CutOff);
        ASSERT_FALSE(types.empty());
        EXPECT_EQ(types.back(), static_cast<uint8_t>(TMsgType::Terminate));
        // Together with the check on the last element this shows that the channel was ended once,
        // with no second attempt during cleanup.
        EXPECT_EQ(std::count(types.begin(), types.end(), static_cast<uint8_t>(TMsgType::Terminate)),
                  1);
        EXPECT_FALSE(Printer().Negotiated());
        // A few polls of a second each, on the printer's clock.
        EXPECT_LT(clock.TotalSleptMs() - sleptBefore, 60000);
        // Closes the port and drops this case's printer before the next SetUp attaches a new one
        // to the same code.
        TearDown();
    }
}

TEST_F(CliProgramTest, PaperPromptAtATerminalWaitsUntilThePersonHasReloaded) {
    Printer().SetPaperLoaded(false);
    // Three more than the limit, that is 6 prompts where 3 would stop an unattended run: answers
    // from a person must not count towards it.
    constexpr int Enters = TCliView::UnattendedPromptLimit + 3;
    TPersonAtTerminal person(Enters, [this] { Printer().SetPaperLoaded(true); });
    std::istream terminal(&person);
    EXPECT_EQ(Run({"--model", "t500", "--port", "USB001", "print", "a4-normal"}, &terminal),
              TCliProgram::ExitOk)
        << err.str();
    EXPECT_EQ(person.Enters(), Enters);
    // One prompt for each Enter: the sixth press comes with the paper loaded, and the print then
    // goes on without asking again.
    EXPECT_EQ(Count(err.str(), PaperPrompt), size_t{Enters}) << err.str();
    EXPECT_EQ(err.str().find("stopped waiting"), std::string::npos);
    EXPECT_NE(err.str().find("The A4 normal paper print has been completed."), std::string::npos)
        << err.str();
    EXPECT_EQ(Printer().Execution().PagesPrinted(), 1u);
}

TEST(CliViewTest, OnlyTheSameUnattendedOkBoxInARowStops) {
    struct TCase {
        const char* name;
        std::function<void(TCliView&)> between;  // what comes between two paper prompts
        bool stops;
    } cases[] = {
        {"nothing", [](TCliView&) {}, true},
        {"repeated status lines",
         [](TCliView& v) {
             v.SetStatusText("Printer is printing.");
             v.AddStatusLine("Please wait..");
         },
         true},
        {"another OK box",
         [](TCliView& v) {
             v.MessageBox("Error", "RepeatSend() error", TMsgIcon::Error, TMsgButtons::Ok);
         },
         false},
        {"a question",
         [](TCliView& v) {
             v.MessageBox("Confirm", "Go on?", TMsgIcon::Confirmation, TMsgButtons::YesNo);
         },
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out;
        std::ostringstream err;
        // --yes: each round is answered as though the paper had been reloaded.
        TCliView view(out, err, nullptr, true);
        int stops = 0;
        view.SetStopHandler([&stops] { ++stops; });
        // The status lines repeat from the first round on, so only the first shows them.
        c.between(view);
        // Runs exactly to the limit. The view must not have stopped before any of these prompts,
        // and even the last one is still answered Ok; the stop shows only afterwards.
        for (int round = 0; round < TCliView::UnattendedPromptLimit; ++round) {
            EXPECT_FALSE(view.Stopped());
            EXPECT_EQ(view.Ask(TPromptId::PaperReload), TMsgAnswer::Ok);
            c.between(view);
        }
        EXPECT_EQ(view.Stopped(), c.stops);
        EXPECT_EQ(stops, c.stops ? 1 : 0);
        if (!c.stops) {
            continue;
        }
        // Stopped: nothing more is shown, and every box gets its safe answer.
        const std::string shown = out.str() + err.str();
        view.SetStatusColour(TStatusColour::Red);
        view.SetStatusText("Communication error occurred.");
        EXPECT_EQ(
            view.MessageBox("Confirm", "Go on?", TMsgIcon::Confirmation, TMsgButtons::OkCancel),
            TMsgAnswer::Cancel);
        view.Ask(TPromptId::PaperReload);
        view.Finish();
        EXPECT_EQ(out.str() + err.str(), shown);
        // The handler reports the stop once; a further prompt after it must not call it again.
        EXPECT_EQ(stops, 1);
    }
}

TEST(CliViewTest, OkBoxesWithoutAStopHandlerOrWithAPersonNeverStop) {
    std::ostringstream out;
    std::ostringstream err;
    // Has no stop handler, so ten identical prompts in a row, well past the limit, leave it
    // running.
    TCliView unattended(out, err, nullptr, true);
    std::istringstream enters(std::string(10, '\n'));
    TCliView attended(out, err, &enters, false);
    int stops = 0;
    attended.SetStopHandler([&stops] { ++stops; });
    for (int round = 0; round < 10; ++round) {
        unattended.Ask(TPromptId::PaperReload);
        attended.Ask(TPromptId::PaperReload);
    }
    EXPECT_FALSE(unattended.Stopped());
    EXPECT_FALSE(attended.Stopped());
    // One newline was read for each of the ten prompts. The end of input has not been met yet
    // either, as tellg() would then give -1.
    EXPECT_EQ(enters.tellg(), 10);
    // Once the input has ended nobody is there any more.
    for (int round = 0; round < TCliView::UnattendedPromptLimit; ++round) {
        // These prompts find no input, so they count as unattended and the view stops. The handler
        // still runs only once, although the loop may go on asking after the stop.
        attended.Ask(TPromptId::PaperReload);
    }
    EXPECT_TRUE(attended.Stopped());
    EXPECT_EQ(stops, 1);
}

}  // namespace

namespace {

// A job's progress on the terminal: a line each tenth, the last one the whole job; a job of
// unknown size each 100 kB. Into a pipe nothing.
TEST(CliViewProgress, AJobsLinesComeEachTenthOnATerminalAndNeverIntoAPipe) {
    struct TCase {
        bool terminal;
        int64_t total;
        std::vector<int64_t> done;
        std::string err;
    };
    // In the first row a tenth is 17701.1 bytes: 17000 is short of it and prints nothing, 17702
    // passes it, and 30000 is still in the same tenth. A kB is 1000 bytes, rounded up, so 177011
    // shows as 178. With the size unknown, 99999 prints nothing, 100000 does, and 250000 gives one
    // line although it passes 200000 as well.
    const TCase cases[] = {
        {true,
         177011,
         {0, 17000, 17702, 30000, 88506, 177011},
         "Printing now...\n  0 kB of 178 kB\n  18 kB of 178 kB\n  89 kB of 178 kB\n"
         "  178 kB of 178 kB\n"},
        {true,
         ProgressTotalUnknown,
         {0, 99999, 100000, 250000},
         "Printing now...\n  0 kB sent so far\n  100 kB sent so far\n  250 kB sent so far\n"},
        {false, 177011, {0, 88506, 177011}, "Printing now...\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.err);
        std::ostringstream out;
        std::ostringstream err;
        TCliView view(out, err, nullptr, false);
        // Only the second flag differs between the rows. With it false the progress lines vanish,
        // but "Printing now..." is still written.
        view.SetStreams(true, c.terminal);
        view.SetStatusText("Printing now...");
        for (const int64_t done : c.done) {
            view.SetStatusProgress(TProgressUnit::Bytes, done, c.total);
        }
        view.Finish();
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), c.err);
    }
}

}  // namespace
