// The EEPROM commands of svcadjust-cli on the real frame and terminal view, against an
// in-process virtual printer: what the technician reads on the terminal and what the printer
// and the disk hold afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "catalogue/TModelCatalogue.h"
#include "cli/TCliCommand.h"
#include "cli/TCliView.h"
#include "cli/TEepromCliCommands.h"
#include "console/TAdjustFrame.h"
#include "console/TConnectSequence.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TInProcessPrinter.h"

namespace {

namespace fs = std::filesystem;
constexpr uint16_t Port = 1025;

// A test drives one printer through several commands. Run builds a new view and frame for each
// call, so what one command leaves for the next is in the printer, on the disk, in the open port
// and on the manual clock, much as between two starts of the program.
class EepromCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        printer_ = std::make_unique<TInProcessPrinter>(TPrinterModel::T500, clock_);
        printer_->AttachAsPort(Port);
        PortSetTimeouts(300, 300);
        clock_.Advance(10000);  // past the power-on busy time
        ASSERT_EQ(TConnectSequence::Run(0, Port).result, ResultOk);
    }
    void TearDown() override {
        // The port is closed first because it leads to the printer destroyed on the next line. The
        // timeouts are set through a free function, not on an object of this test, so they are put
        // back for the tests that follow.
        PortClose();
        printer_.reset();
        PortSetTimeouts(0, 0);
    }

    // One command as svcadjust-cli runs it; terminal: the technician's answers, if any.
    ResultCode Run(ResultCode (*command)(TCliContext&), std::vector<std::string> args,
                   bool yes = false, const char* terminal = nullptr) {
        out_.str("");
        err_.str("");
        std::istringstream answers(terminal != nullptr ? terminal : "");
        // Without terminal text the view gets a null input, meaning that nobody is there to
        // answer. That is a different case from an empty text, which would be a terminal that
        // gives no answer.
        TCliView view(out_, err_, terminal != nullptr ? &answers : nullptr, yes);
        view.SetStreams(true, errorIsTerminal_);
        TAdjustFrame frame(view, clock_);
        frame.SetBootChoice([] { return TModelCatalogue::FindKey("t500")->index; },
                            [] { return Port; });
        TCliContext context{frame, view, args, out_, err_, {}};
        const ResultCode r = command(context);
        view.Finish();
        // Copied out because the context ends with this call, while the tests look at the usage
        // error afterwards.
        usage_ = context.usageError;
        return r;
    }
    TVirtualPrinter& Printer() { return printer_->Printer(); }
    std::string Out() const { return out_.str(); }
    std::string Err() const { return err_.str(); }

    TScopedXdgHome home_;
    TManualClock clock_;
    std::unique_ptr<TInProcessPrinter> printer_;
    std::ostringstream out_;
    std::ostringstream err_;
    std::string usage_;
    bool errorIsTerminal_ = false;
};

// A head ID typed in lower case reads back in upper case. The refused one begins with 00, so the
// 12 at address 42 shows that the first ID was not overwritten. For the USB ID, ten characters
// with a hyphen fail on the character and nine good ones on the length. Reading checks too: a # or
// a zero byte put into a stored ID makes the read fail.
TEST_F(EepromCliTest, IdentitiesWriteAndReadWithTheWindowsMessages) {
    EXPECT_EQ(Run(TEepromCliCommands::HeadId, {"write", "12345678abcduk4"}), ResultOk);
    EXPECT_NE(Out().find("The head ID has been written properly."), std::string::npos) << Out();
    EXPECT_EQ(Run(TEepromCliCommands::HeadId, {"read"}), ResultOk);
    EXPECT_NE(Out().find("Head ID = 12345678ABCDUK4"), std::string::npos) << Out();

    EXPECT_EQ(Run(TEepromCliCommands::HeadId, {"write", "000000AAAAAAUA4"}), ResultHeadIdInput);
    EXPECT_NE(Err().find("Check ID is wrong."), std::string::npos) << Err();
    EXPECT_EQ(Printer().Eeprom(0x42), 0x12);  // the earlier head ID stays

    EXPECT_EQ(Run(TEepromCliCommands::UsbId, {"write", "ABC-234567"}), ResultUsbIdInput);
    EXPECT_NE(Err().find("Parameter is only number & alphabet."), std::string::npos) << Err();
    EXPECT_EQ(Run(TEepromCliCommands::UsbId, {"write", "abc123456"}), ResultUsbIdInput);
    EXPECT_NE(Err().find("The number of digit is wrong."), std::string::npos) << Err();

    Printer().SetEeprom(0x6A, '#');
    EXPECT_EQ(Run(TEepromCliCommands::UsbId, {"read"}), ResultUsbIdInput);
    EXPECT_NE(Err().find("The USB ID is wrong."), std::string::npos) << Err();

    Printer().SetEeprom(0x50, 0);
    EXPECT_EQ(Run(TEepromCliCommands::HeadId, {"read"}), ResultHeadIdInput);
    EXPECT_NE(Err().find("The read head ID is invalid."), std::string::npos) << Err();
    EXPECT_NE(Err().find("Restart the printer and try again."), std::string::npos) << Err();
}

// A check that runs but finds the wrong market returns CliNothingDone and not ResultOk, so the
// caller can tell the two apart without reading the text.
TEST_F(EepromCliTest, MarketCheckOfAWrongMarketFailsTheCommand) {
    Printer().SetEeprom(0x6E, 0x04);
    EXPECT_EQ(Run(TEepromCliCommands::Market, {"check"}), TEepromCliCommands::CliNothingDone);
    EXPECT_NE(Err().find("The present market setting value is wrong."), std::string::npos);
    EXPECT_NE((Out() + Err()).find("The present model name is Corvel Photo T500."),
              std::string::npos);
    EXPECT_EQ(Run(TEepromCliCommands::Market, {"write"}), ResultOk);
    EXPECT_EQ(Printer().Eeprom(0x6E), 0x00);
    // The market write is followed by a reset during which the printer is busy. Moving the manual
    // clock past ResetBusyMs lets the next check meet a ready printer without real waiting.
    clock_.Advance(TVirtualPrinter::ResetBusyMs + 1000);
    EXPECT_EQ(Run(TEepromCliCommands::Market, {"check"}), ResultOk);
    EXPECT_NE(Out().find("The market is North America / West Euro."), std::string::npos) << Out();
}

// A backup serves one restore: the second finds no data to read and fails. The true stands for
// --yes, since no terminal is given to confirm on.
TEST_F(EepromCliTest, BackupRestoreAndTheSecondRestore) {
    EXPECT_EQ(Run(TEepromCliCommands::Eeprom, {"backup"}), ResultOk);
    EXPECT_NE(Out().find("The specific EEPROM data has been read properly."), std::string::npos);
    EXPECT_EQ(Run(TEepromCliCommands::Eeprom, {"restore"}, true), ResultOk);
    EXPECT_EQ(Run(TEepromCliCommands::Eeprom, {"restore"}, true), ResultEepromCopy);
    EXPECT_NE(Err().find("Cannot read data from file."), std::string::npos) << Err();
}

TEST_F(EepromCliTest, SaveReplacesAnExistingFileOnlyAfterAYes) {
    const fs::path file = fs::path(home_.Root()) / "dump.eep";
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // command looks at the file.
    std::ofstream(file) << "keep me";
    auto content = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    // No terminal and no --yes: the safe answer keeps the file, and the command fails.
    EXPECT_EQ(Run(TEepromCliCommands::Eeprom, {"save", file.string()}),
              TEepromCliCommands::CliNothingDone);
    EXPECT_EQ(content(), "keep me");
    EXPECT_NE(Err().find("already exists"), std::string::npos) << Err();
    EXPECT_NE(Out().find("This function was aborted."), std::string::npos) << Out();

    // "n" at the prompt keeps it too; "y" replaces it.
    EXPECT_EQ(Run(TEepromCliCommands::Eeprom, {"save", file.string()}, false, "n\n"),
              TEepromCliCommands::CliNothingDone);
    EXPECT_EQ(content(), "keep me");
    errorIsTerminal_ = true;
    EXPECT_EQ(Run(TEepromCliCommands::Eeprom, {"save", file.string()}, false, "y\n"), ResultOk);
    EXPECT_EQ(content().size(), 1024u);
    EXPECT_NE(Out().find("Save all EEPROM data function has completed."), std::string::npos);
    // The terminal shows the progress in tens, not as 256 lines, on standard error.
    EXPECT_NE(Err().find("Reading now...\n0%\n10%\n20%"), std::string::npos) << Err();
    EXPECT_NE(Err().find("\n100%\n"), std::string::npos) << Err();
    EXPECT_EQ(Err().find("\n11%"), std::string::npos) << Err();
    // "0%" is also part of 10% and 100%, so its absence rules out the whole series of tens on
    // standard output, not just the first line.
    EXPECT_EQ(Out().find("0%"), std::string::npos) << Out();

    // Progress only when standard error is a terminal: none into a pipe.
    errorIsTerminal_ = false;
    EXPECT_EQ(Run(TEepromCliCommands::Eeprom, {"save", file.string()}, true), ResultOk);
    EXPECT_EQ(content().size(), 1024u);
    EXPECT_EQ(Out().find("0%"), std::string::npos) << Out();
    EXPECT_EQ(Err().find("0%"), std::string::npos) << Err();
}

// With --yes given, a command that asked again after a failed open would get the same answer each
// time and go round without end. It has to stop with CliNothingDone and leave no file behind.
TEST_F(EepromCliTest, SaveToAPlaceThatCannotTakeAFileEndsInsteadOfAskingForever) {
    const fs::path file = fs::path(home_.Root()) / "no-such-folder" / "dump.eep";
    EXPECT_EQ(Run(TEepromCliCommands::Eeprom, {"save", file.string()}, true),
              TEepromCliCommands::CliNothingDone);
    EXPECT_NE(Err().find("Cannot read data from file."), std::string::npos) << Err();
    EXPECT_FALSE(fs::exists(file));
}

// The cases have an unknown word, a missing value or one too many. The returned code is not looked
// at, but the usage text is. Run sets that text anew for each command, so one left by the case
// before cannot pass for this one's.
TEST_F(EepromCliTest, WrongSubCommandsAreUsageErrors) {
    const std::vector<std::pair<ResultCode (*)(TCliContext&), std::vector<std::string>>> cases = {
        {TEepromCliCommands::Market, {"reset"}},    {TEepromCliCommands::UsbId, {"write"}},
        {TEepromCliCommands::UsbId, {"read", "X"}}, {TEepromCliCommands::HeadId, {"erase"}},
        {TEepromCliCommands::Eeprom, {"save"}},     {TEepromCliCommands::Eeprom, {"dump", "x"}},
    };
    for (const auto& [command, args] : cases) {
        Run(command, args);
        EXPECT_FALSE(usage_.empty()) << args[0];
    }
    EXPECT_TRUE(Printer().Eeprom(0x5C) != 0);  // nothing was written by any of them
}

}  // namespace
