#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/TCliProgram.h"
#include "cli/TCliView.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "platform/wire/TWireProtocol.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TInProcessPrinter.h"

namespace {

// svcadjust-cli in process, against a virtual T500 on port USB001 (code 1025).
class CliProgramTest : public testing::Test {
protected:
    void SetUp() override {
        printer = std::make_unique<TInProcessPrinter>(TPrinterModel::T500, clock);
        printer->AttachAsPort(1025);
        PortSetTimeouts(300, 300);
        clock.Advance(10000);
    }
    void TearDown() override {
        PortClose();
        printer.reset();
        PortSetTimeouts(0, 0);
    }
    int Run(const std::vector<std::string>& args) {
        out.str("");
        err.str("");
        TCliProgram program(out, err, nullptr, clock);
        return program.Run(args);
    }
    TVirtualPrinter& Printer() { return printer->Printer(); }

    TScopedXdgHome home;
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
    EXPECT_NE(err.str().find("no connection to the printer on USB001 (result code 0x"),
              std::string::npos);
}

TEST_F(CliProgramTest, CommandLineMistakesAreUsageErrors) {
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
        SCOPED_TRACE(args.empty() ? "(none)" : args.back());
        EXPECT_EQ(Run(args), 2);
        EXPECT_NE(err.str().find("svcadjust-cli: "), std::string::npos);
        EXPECT_NE(err.str().find("--help"), std::string::npos);
    }
    EXPECT_TRUE(Printer().ReceivedData().empty());
}

TEST_F(CliProgramTest, HelpListsTheCommandsAndPortsTheCodes) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("\n  status "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\n  ports "), std::string::npos);
    EXPECT_EQ(Run({"ports"}), 0);
    EXPECT_NE(out.str().find("USB001\t1025\n"), std::string::npos) << out.str();
}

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
        TCliView view(out, err, c.typed != nullptr ? &typed : nullptr, c.yes);
        EXPECT_EQ(view.MessageBox("Confirm", "Write the data?", TMsgIcon::Confirmation, c.buttons),
                  c.answer);
        EXPECT_NE(err.str().find("[Confirm]"), std::string::npos);
        EXPECT_NE(err.str().find("Write the data?"), std::string::npos);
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
    for (int round = 0; round < 3; ++round) {
        view.SetStatusColour(TStatusColour::Blue);
        view.SetStatusText("Printer is cleaning.");
        view.AddStatusLine("Please wait..");
    }
    view.SetStatusText("Writing now...");
    view.SetStatusColour(TStatusColour::Black);
    view.SetStatusText("Done.");
    view.AppendStatusText(" 5");
    view.AppendStatusText("%");
    view.SetStatusColour(TStatusColour::Red);
    view.SetStatusText("Cannot file open.");
    view.Finish();
    EXPECT_EQ(out.str(), "Printer is cleaning.\nPlease wait..\nWriting now...\nDone. 5%\n");
    EXPECT_EQ(err.str(), "error: Cannot file open.\n");
}

}  // namespace
