/*
 * Runs the command-line program as a child process against a second child process that plays the
 * printer, and judges it by its exit status and what it wrote. SetUp starts the printer and waits
 * for its port. A test then uses Control to change the running printer's state and Cli to run the
 * program once. The order matters, because each Cli run replaces the output that the checks read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/ports/TPortDirectory.h"
#include "tests/support/TChildProcess.h"
#include "tests/support/TScopedXdgHome.h"

namespace {

// A file that cannot be opened gives an empty string, so a run that wrote nothing shows up as a
// text mismatch.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// svcadjust-cli as a program, against a virtual printer process of its own.
class CliEndToEndTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(printer.Start({SVC_VPRINTER_PATH, "--model", "t500", "--port", "USB003",
                                   "--state", home.Root() + "/printer.state"}));
        // Start can return before the port is announced, so this polls for up to 200 * 10 ms = 2
        // s; the assertion after it tells a timeout from success.
        for (int i = 0; i < 200 && !TPortDirectory::IsLive("USB003"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(TPortDirectory::IsLive("USB003"));
    }
    // Runs the program to its end; its exit status, output in output_.
    int Cli(const std::vector<std::string>& args) {
        TChildProcess cli;
        std::vector<std::string> argv = {SVC_CLI_PATH};
        argv.insert(argv.end(), args.begin(), args.end());
        const std::string path = home.Root() + "/cli.out";
        EXPECT_TRUE(cli.Start(argv, path));
        const int status = cli.Wait(20000);
        // Read only after Wait, when the program has had its time to finish writing.
        output = ReadFile(path);
        return status;
    }
    int Control(const std::vector<std::string>& command) {
        TChildProcess control;
        std::vector<std::string> argv = {SVC_VPRINTER_PATH, "--port", "USB003", "--control"};
        argv.insert(argv.end(), command.begin(), command.end());
        EXPECT_TRUE(control.Start(argv));
        return control.Wait(5000);
    }

    // Members are destroyed in reverse order, so printer goes before home, the directory that
    // holds its state file.
    TScopedXdgHome home;
    TChildProcess printer;
    std::string output;
};

TEST_F(CliEndToEndTest, StatusOfTheStandalonePrinter) {
    // The levels are not in printed order: the third value, 90, is light cyan and the fourth, 60,
    // is magenta.
    ASSERT_EQ(Control({"ink", "80", "75", "90", "60", "85", "55"}), 0);
    EXPECT_EQ(Cli({"--model", "t500", "--port", "USB003", "status"}), 0) << output;
    EXPECT_EQ(output,
              "Printer is ready.\n"
              "Ink remaining amount;\n"
              " Black:80%, Cyan:75%, Magenta:60%, Yellow:55%\n"
              " Light Cyan:90%, Light Magenta:85%\n");

    EXPECT_EQ(Cli({"ports"}), 0);
    EXPECT_NE(output.find("USB003  1027  virtual printer\n"), std::string::npos) << output;
}

TEST_F(CliEndToEndTest, PrinterErrorGivesItsMessageAndANonZeroExit) {
    ASSERT_EQ(Control({"error", "5"}), 0);
    EXPECT_EQ(Cli({"--model", "t510", "--port", "USB003", "status"}), 1);
    EXPECT_EQ(output,
              "error: Ink out error.\n"
              "error: Clear the error and click the [Get Status] button.\n"
              "svcadjust-cli: status failed (result code 0x4000).\n");
}

// A switched-off printer does not answer; the connect sequence gives up after its reply bound.
TEST_F(CliEndToEndTest, PrinterThatIsOffGivesTheCommunicationErrorAndANonZeroExit) {
    ASSERT_EQ(Control({"power-off"}), 0);
    EXPECT_EQ(Cli({"--model", "t500", "--port", "USB003", "status"}), 1);
    EXPECT_NE(output.find("Communication error occurred."), std::string::npos) << output;
    EXPECT_NE(output.find("result code 0x1100"), std::string::npos) << output;
}

}  // namespace
