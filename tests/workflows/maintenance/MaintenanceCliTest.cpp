// The maintenance commands of svcadjust-cli on the real frame and terminal view, against an
// in-process virtual printer on a manual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <istream>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <string>

#include "catalogue/TModelCatalogue.h"
#include "cli/TCliCommand.h"
#include "cli/TCliProgram.h"
#include "cli/TCliView.h"
#include "cli/TMaintenanceCliCommands.h"
#include "console/TAdjustFrame.h"
#include "console/TConnectSequence.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TInProcessPrinter.h"
#include "vprinter/TPrinterExecution.h"

namespace {

// Maintenance commands are run here in two ways: straight through TMaintenanceCliCommands, with a
// context built from a view and a frame, and as whole command lines through TCliProgram, which
// adds the exit code and the history. Both ways talk to the one virtual printer attached at Port
// and share its manual clock and the two string streams. Results are judged by the text in those
// streams, the printer's EEPROM bytes and its execution report. A test that loops over cases
// therefore empties the streams before each run.
constexpr uint16_t Port = 1025;

// A technician at the terminal: before each answer (an Enter) does what the prompt asked at the
// printer.
class TTechnician : public std::streambuf {
public:
    explicit TTechnician(std::function<void()> act) : act_(std::move(act)) {}

protected:
    // The get area holds a single character, so once an Enter is consumed the next read comes back
    // here and act_ runs again before the next answer. End of input is never returned: this
    // terminal answers as often as it is asked.
    int_type underflow() override {
        act_();
        line_ = '\n';
        setg(&line_, &line_, &line_ + 1);
        return traits_type::to_int_type(line_);
    }

private:
    std::function<void()> act_;
    char line_ = '\n';
};

class MaintenanceCliTest : public ::testing::Test {
protected:
    // The printer has to be attached before the connect sequence can reach it through Port. A
    // failed connection is a fatal assertion, which makes the test framework skip the test body.
    void SetUp() override {
        printer_.AttachAsPort(Port);
        // The library's default reply bounds: a loaded machine may be slow to answer.
        PortSetTimeouts(0, 0);
        clock_.Advance(10000);
        ASSERT_EQ(TConnectSequence::Run(0, Port).result, ResultOk);
    }
    // The port and its reply bounds are set through free functions, not held by the fixture, so
    // they are put back here. Otherwise the short bound of the first test could reach the tests
    // after it.
    void TearDown() override {
        PortClose();
        PortSetTimeouts(0, 0);
    }
    TVirtualPrinter& Printer() { return printer_.Printer(); }
    // The prompt the terminal is waiting on.
    bool Asked(const std::string& text) const {
        // Only the end of standard error counts. The stream keeps all earlier prompts, and a
        // search through the whole text would find one that was answered long ago.
        const std::string tail = text + "\n[Enter] OK: ";
        const std::string err = err_.str();
        // The length is compared first because the subtraction below is unsigned: with less text
        // than the tail it would wrap to a huge position and compare would throw.
        return err.size() >= tail.size() &&
               err.compare(err.size() - tail.size(), tail.size(), tail) == 0;
    }

    TScopedXdgHome home_;
    TManualClock clock_;
    // Constructed with clock_, so it has to stay declared after it; members are built in the order
    // of declaration and destroyed in reverse.
    TInProcessPrinter printer_{TPrinterModel::T500, clock_};
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(MaintenanceCliTest, ExchangeEndsWhenThePrinterIsSwitchedOffDuringThePowerOffWait) {
    // A marker that differs from the 0x03 expected at the end, so the last check cannot pass on a
    // byte that was left alone.
    Printer().SetEeprom(0x2A, 0x77);
    // The printer switched off answers nothing: a short bound to notice it soon.
    PortSetTimeouts(300, 300);
    // Runs each time the view reads an answer. Prompts other than these two just get their Enter.
    // The lock covers the changes to the printer's state, which the in-process printer uses as
    // well.
    TTechnician technician([&] {
        std::lock_guard lock(Printer().Mutex());
        if (Asked("Pull out the ink cartrige and continue!")) {
            Printer().Execution().Motion().SetCartridgesOut(true);
        }
        if (Asked("Trun off the printer. Don't disconnect AC cable.")) {
            Printer().SetPower(false);
        }
    });
    std::istream terminal(&technician);
    TCliView view(out_, err_, &terminal, false);
    TAdjustFrame frame(view, clock_);
    frame.SetBootChoice([] { return TModelCatalogue::FindKey("t500")->index; },
                        [] { return Port; });
    const std::vector<std::string> args;
    TCliContext context{frame, view, args, out_, err_, {}};
    // Read from the manual clock, so the difference taken later is simulated time. The bound it is
    // held against is the milliseconds that 700000 steps take: steps times 1000 divided by the
    // steps per second.
    const int64_t start = clock_.NowMs();

    EXPECT_EQ(TMaintenanceCliCommands::Exchange(context), ResultOk) << err_.str();
    view.Finish();
    EXPECT_FALSE(view.Stopped());
    EXPECT_FALSE(Printer().PowerOn());
    const std::string out = out_.str();
    // Each text is looked for together with its newline, so it has to end a line; a 9 or 0 in the
    // middle of some other output does not count.
    for (const char* line : {"The transportion liquid exchange function has completed.",
                             "The EEPROM data has been reset properly.", "9", "0"}) {
        EXPECT_NE(out.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << out;
    }
    EXPECT_NE(err_.str().find("Disconnect AC cable."), std::string::npos);
    // The drives took their time on the printer; none ran with the cartridges in.
    EXPECT_GT(clock_.NowMs() - start, 700000 * 1000 / TServiceMotion::DriveStepsPerSecond);
    const std::string report = Printer().Execution().Report();
    // The leading comma and space pin the count to exactly 0. Without them a report of 10 drives
    // with the cartridges installed would match too.
    EXPECT_NE(report.find(", 0 with the cartridges installed"), std::string::npos) << report;

    // The close lets go of nothing; switched on again, the printer has its delivery setting.
    EXPECT_TRUE(frame.PrinterOffFlag());
    // The flag is true before this close and false after it: one close uses it up. The EEPROM is
    // looked at only after the power is back on, which shows that the values outlast the switching
    // off.
    frame.FormClose();
    EXPECT_FALSE(frame.PrinterOffFlag());
    Printer().SetPower(true);
    EXPECT_EQ(Printer().Eeprom(0x2A), 0x03);
    EXPECT_EQ(Printer().Eeprom(0x02), 0x10);
}

TEST_F(MaintenanceCliTest, PowerOffPromptNobodyCanAnswerStopsTheExchange) {
    TCliView view(out_, err_, nullptr, true);
    TAdjustFrame frame(view, clock_);
    frame.SetBootChoice([] { return TModelCatalogue::FindKey("t500")->index; },
                        [] { return Port; });
    const std::vector<std::string> args;
    TCliContext context{frame, view, args, out_, err_, {}};
    // The returned code is not looked at. What counts is that the view says it stopped, the
    // printer still has power and the message is on standard error.
    TMaintenanceCliCommands::Exchange(context);
    view.Finish();
    EXPECT_TRUE(view.Stopped());
    EXPECT_TRUE(Printer().PowerOn());
    EXPECT_NE(err_.str().find("stopped waiting"), std::string::npos) << err_.str();
}

// Nobody to pull out the cartridges: the exchange stops before its next packet, and the printer
// neither drives with its cartridges in nor loses its EEPROM.
TEST_F(MaintenanceCliTest, ExchangeWithNobodyToActAtThePrinterStopsAtItsFirstPrompt) {
    struct TCase {
        const char* name;
        bool terminal;
    } cases[] = {{"no terminal", false}, {"terminal input ended", true}};
    // Both ways of having nobody there must end alike: no input stream at all, and a stream with
    // nothing left to read. The EEPROM marker is set anew for each, so the second case does not
    // lean on the first.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Printer().SetEeprom(0x2A, 0x77);
        out_.str("");
        err_.str("");
        std::istringstream ended("");
        TCliProgram program(out_, err_, c.terminal ? &ended : nullptr, clock_);
        EXPECT_EQ(program.Run({"--model", "t500", "--port", "USB001", "exchange"}),
                  TCliProgram::ExitFailed);
        const std::string err = err_.str();
        EXPECT_NE(err.find("Pull out the ink cartrige and continue!\n"), std::string::npos) << err;
        EXPECT_NE(err.find("error: nobody here can do this at the printer: \"Pull out the ink "
                           "cartrige and continue!\"; stopped before going on.\n"),
                  std::string::npos)
            << err;
        // This prompt belongs to the step after the cartridges, so its absence shows that the
        // exchange did not go on.
        EXPECT_EQ(err.find("Put on the Shipment Liquid jig"), std::string::npos) << err;
        EXPECT_EQ(err.find("-> OK"), std::string::npos) << err;  // nobody said it was done
        EXPECT_EQ(Printer().Eeprom(0x2A), 0x77);
        const std::string report = Printer().Execution().Report();
        // The space after the 0 closes the number, as the label before it opens it, so only a
        // count of exactly zero matches.
        EXPECT_NE(report.find("drives: 0 "), std::string::npos) << report;

        // The record says how far it got, not "completed".
        out_.str("");
        // The same program object runs a second command, with standard output emptied first so
        // that only the history's own text is searched.
        ASSERT_EQ(program.Run({"history"}), TCliProgram::ExitOk);
        EXPECT_NE(out_.str().find("failure      exchange: 0x0000 stopped at the prompt \"Pull out "
                                  "the ink cartrige and continue!\": nobody at the terminal "
                                  "could do it"),
                  std::string::npos)
            << out_.str();
        // Before the second step, which puts on the jig, had sent anything.
        EXPECT_NE(out_.str().find("stopped (stopped at: liquid exchange step 2 of 5)"),
                  std::string::npos)
            << out_.str();
        EXPECT_EQ(out_.str().find("completed"), std::string::npos) << out_.str();
        Printer().SetPower(true);
    }
}

TEST_F(MaintenanceCliTest, CrOffsetWithNobodyToSayOkWritesNothingAndFails) {
    // A marker: the same value at the end proves that the cancelled command left the offset byte
    // alone.
    Printer().SetEeprom(0x56, 0x11);
    TCliProgram program(out_, err_, nullptr, clock_);
    EXPECT_EQ(
        program.Run({"--model", "t500", "--port", "USB001", "cr-offset", "--replaced", "ps-board"}),
        TCliProgram::ExitFailed);
    EXPECT_NE(err_.str().find("-> Cancel (no terminal to ask"), std::string::npos) << err_.str();
    // The two streams are joined because the test does not fix which of them carries this line.
    EXPECT_NE((out_.str() + err_.str()).find("Cancelled: nothing was written."), std::string::npos)
        << out_.str() << err_.str();
    EXPECT_EQ(Printer().Eeprom(0x56), 0x11);
}

// The time gone of a head cleaning goes to standard error every 10 s when that is a terminal,
// and nowhere when it is a pipe; standard output carries none of it.
TEST_F(MaintenanceCliTest, HeadCleaningTellsTheTimeGoneOnATerminalOnly) {
    struct TCase {
        bool errorIsTerminal;
        std::string err;
    };
    // The cleaning is expected to take 41 s, so the lines run from 0 to 40 and the next one, at
    // 50, is never due. The clock already stands past 10000 ms after SetUp, so the 0 in the first
    // line shows that time is counted from the start of the cleaning.
    const TCase cases[] = {
        {true,
         "Cleaning now...\n  0 s of 41 s\n  10 s of 41 s\n  20 s of 41 s\n  30 s of 41 s\n"
         "  40 s of 41 s\nThe head cleaning has completed.\n"},
        {false, "Cleaning now...\nThe head cleaning has completed.\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.errorIsTerminal);
        out_.str("");
        err_.str("");
        TCliView view(out_, err_, nullptr, false);
        view.SetStreams(false, c.errorIsTerminal);
        TAdjustFrame frame(view, clock_);
        const std::vector<std::string> args;
        TCliContext context{frame, view, args, out_, err_, {}};
        EXPECT_EQ(TMaintenanceCliCommands::HeadCleaning(context), ResultOk);
        view.Finish();
        EXPECT_EQ(out_.str(), "");
        EXPECT_EQ(err_.str(), c.err);
    }
}

TEST_F(MaintenanceCliTest, WasteInkReadPrintsTheLimitThenTheCounterLines) {
    // The counter is two bytes, high byte first: 0x30 and 0x39 make 0x3039, which is 12345.
    // Against the limit of 46750 that is 26.4 percent, shown rounded up as 27.
    Printer().SetEeprom(0x0C, 0x30);
    Printer().SetEeprom(0x0D, 0x39);
    Printer().SetEeprom(0x2B, 60);
    Printer().SetEeprom(0x3E, 0);
    Printer().SetEeprom(0x3F, 0);
    TCliView view(out_, err_, nullptr, false);
    TAdjustFrame frame(view, clock_);
    const std::vector<std::string> args = {"read"};
    TCliContext context{frame, view, args, out_, err_, {}};
    EXPECT_EQ(TMaintenanceCliCommands::WasteInk(context), ResultOk);
    view.Finish();
    EXPECT_EQ(out_.str(),
              "limit=46750\nWaste ink pad counter value = 12345\nWaste ink pad usage rate: 27%\n");
    EXPECT_EQ(err_.str(), "Reading now...\n");
}

TEST_F(MaintenanceCliTest, CrOffsetExitsOneUnlessTheOffsetWasRegistered) {
    struct TCase {
        const char* parts;
        int outOfRange;  // CR samples the printer leaves out of range
        bool wide;       // samples too far apart
        int exit;
        const char* says;  // on standard error
    };
    // A sample out of range is measured once more, so it takes two bad ones in a row to fail with
    // a result code. Samples too far apart end without a code, hence the different wording, but
    // the exit is 1 as well.
    const TCase cases[] = {
        {"ps-board", 0, false, 0, ""},
        {"main-board,cr-guide-shaft", 0, false, 0, ""},
        {"cr-motor,cr-guide-shaft", 0, true, 1,
         "error: Perform the measurement again.\nsvcadjust-cli: cr-offset did not succeed (see "
         "above).\n"},
        {"cr-motor,cr-guide-shaft", 2, false, 1,
         "error: Ave_Ti value out of range.\nsvcadjust-cli: cr-offset failed (result code "
         "-0x2000).\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.parts);
        {
            // Both settings are written for each case so that nothing carries over from the one
            // before. The inner block releases the lock before the program starts talking to the
            // printer.
            std::lock_guard lock(Printer().Mutex());
            Printer().Execution().Motion().SetOutOfRangeSamples(c.outOfRange);
            Printer().Execution().Motion().SetWideSpread(c.wide);
        }
        out_.str("");
        err_.str("");
        TCliProgram program(out_, err_, nullptr, clock_);
        // There is no terminal here either; --yes stands in for the answers, where the cancelled
        // run above had neither.
        EXPECT_EQ(program.Run({"--model", "t500", "--port", "USB001", "--yes", "cr-offset",
                               "--replaced", c.parts}),
                  c.exit);
        const std::string err = err_.str();
        const std::string says = c.says;
        // Compares only the ending. The min keeps the start position from wrapping when standard
        // error is shorter than the expected text; the comparison then starts at 0 and fails as it
        // should.
        EXPECT_EQ(err.compare(err.size() - std::min(err.size(), says.size()), says.size(), says), 0)
            << err;
        // A success must also leave no line in the program's own name, which the comparison of the
        // ending does not show.
        if (c.exit == 0) {
            EXPECT_EQ(err.find("svcadjust-cli:"), std::string::npos) << err;
        }
    }
}

}  // namespace
