// The adjustment commands of svcadjust-cli on the real frame and terminal view, against an
// in-process virtual printer: what the technician reads and what the printer holds afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "catalogue/TModelCatalogue.h"
#include "cli/TAdjustmentCliCommands.h"
#include "cli/TCliCommand.h"
#include "cli/TCliView.h"
#include "console/TAdjustFrame.h"
#include "console/TConnectSequence.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TInProcessPrinter.h"

namespace {

// Used for attaching the printer, for connecting and as the frame's port choice; the three have to
// agree.
constexpr uint16_t Port = 1025;
using TCommand = ResultCode (*)(TCliContext&);

// SetUp opens one connection that lasts for the whole test, while every Run builds its own view
// and frame. What one command leaves for the next is therefore held by the printer, and its EEPROM
// is what the tests check.
class AdjustmentCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        printer_ = std::make_unique<TInProcessPrinter>(TPrinterModel::T500, clock_);
        // The printer has to be on the port before the connect sequence below talks to it.
        printer_->AttachAsPort(Port);
        PortSetTimeouts(300, 300);
        clock_.Advance(10000);
        ASSERT_EQ(TConnectSequence::Run(0, Port).result, ResultOk);
    }
    void TearDown() override {
        // The port is closed while the printer behind it still exists; only then is the printer
        // destroyed.
        PortClose();
        printer_.reset();
        PortSetTimeouts(0, 0);
    }
    // Runs one command as the command line would and leaves its texts in out_ and err_. A usage
    // error is not in the returned code but in usage_, so a test has to look at both.
    ResultCode Run(TCommand command, std::vector<std::string> args) {
        // Emptied first, so that the texts hold the output of this command alone.
        out_.str("");
        err_.str("");
        TCliView view(out_, err_, nullptr, false);
        TAdjustFrame frame(view, clock_);
        frame.SetBootChoice([] { return TModelCatalogue::FindKey("t500")->index; },
                            [] { return Port; });
        TCliContext context{frame, view, args, out_, err_, {}};
        const ResultCode r = command(context);
        view.Finish();
        usage_ = context.usageError;
        return r;
    }
    TVirtualPrinter& Printer() { return printer_->Printer(); }

    TScopedXdgHome home_;
    TManualClock clock_;
    // Declared after clock_, which it is built with, so it is also destroyed before it.
    std::unique_ptr<TInProcessPrinter> printer_;
    std::ostringstream out_;
    std::ostringstream err_;
    std::string usage_;
};

TEST_F(AdjustmentCliTest, ReadsPrintValuesThatTheirWriteTakesBack) {
    // One round trip: `printed` is what the read must end with, and `stored` is the byte at
    // `address` after the write.
    struct Case {
        TCommand command;
        std::vector<std::string> read;
        std::string printed;
        std::vector<std::string> write;
        uint8_t address;
        uint8_t stored;
    };
    for (uint8_t a : {0x70, 0x71, 0x72, 0x73, 0xD4, 0xD5, 0xD6, 0xD7, 0xD9}) {
        Printer().SetEeprom(a, 0);
    }
    // Negative values are stored as signed bytes: -7 is 256 - 7 = 249 = 0xF9. In the same way 0xFA
    // is -6, 0xFD is -3 and 0xEC is -20.
    Printer().SetEeprom(0xD8, 0xF9);  // PG- VSD3 black -7
    Printer().SetEeprom(0x75, 3);
    Printer().SetEeprom(0x59, 12);
    Printer().SetEeprom(0x57, 0xFA);
    const std::vector<Case> cases = {
        {TAdjustmentCliCommands::HeadAngular,
         {"read"},
         "head-angular=3\n",
         {"write", "head-angular=-3"},
         0x75,
         0xFD},
        {TAdjustmentCliCommands::Bid,
         {"read", "--kind", "pg-"},
         "vsd1-black=0\nvsd1-color=0\nvsd2-black=0\nvsd2-color=0\nvsd3-black=-7\nvsd3-color=0\n",
         {"write", "--kind", "pg-", "vsd3-black=-6", "vsd1-color=2"},
         0xD8,
         0xFA},
        {TAdjustmentCliCommands::PwSensor,
         {"read"},
         "right=0\nleft=0\ntop=0\nbottom=0\n",
         {"write", "top=-10", "right=19"},
         0xCF,
         0xC4},
        {TAdjustmentCliCommands::FirstDot,
         {"read"},
         "first-dot=12\n",
         {"write", "-20"},
         0x59,
         0xEC},
        {TAdjustmentCliCommands::TopMargin,
         {"read"},
         "top-margin=-6\n",
         {"write", "top-margin=9"},
         0x57,
         9},
    };
    // Each read comes before its own write and expects the values set above, so no case may write
    // to an address that a later one reads.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        ASSERT_EQ(Run(c.command, c.read), ResultOk) << err_.str();
        const std::string out = out_.str();
        // Without this the subtraction below would wrap around on short output, and substr would
        // throw.
        ASSERT_GE(out.size(), c.printed.size());
        // Progress messages come first in the output, so the values are compared with its end.
        EXPECT_EQ(out.substr(out.size() - c.printed.size()), c.printed) << out;
        EXPECT_NE(out.find("has been read properly."), std::string::npos) << out;
        ASSERT_EQ(Run(c.command, c.write), ResultOk) << err_.str();
        EXPECT_TRUE(usage_.empty()) << usage_;
        EXPECT_EQ(Printer().Eeprom(c.address), c.stored);
        EXPECT_NE(out_.str().find("has been written properly."), std::string::npos) << out_.str();
    }
    EXPECT_EQ(Printer().Eeprom(0xD5), 2);
    // 0x4C is 76, four times the 19 written for right. The 0xC4 expected at 0xCF is -60 as a
    // signed byte, six times the -10 written for top. So the sensor values are not stored as they
    // are typed.
    EXPECT_EQ(Printer().Eeprom(0x70), 0x4C);
}

TEST_F(AdjustmentCliTest, AnInvalidValueFailsWithTheMessageAfterTheValuesBeforeIt) {
    // Taken before any write, so the checks below show that a refused value left the old byte in
    // place.
    const uint8_t vsd2Black = Printer().Eeprom(0x36);
    const uint8_t headAngular = Printer().Eeprom(0x75);
    // vsd2-black is named first, yet vsd1-black=10 gets written: the values go out in the
    // command's own order, not in that of the arguments, and the write stops at the first wrong
    // one.
    EXPECT_EQ(Run(TAdjustmentCliCommands::Bid, {"write", "vsd2-black=50", "vsd1-black=10"}),
              ResultBidInput);
    EXPECT_NE(err_.str().find("VSD2 Black value is wrong."), std::string::npos) << err_.str();
    EXPECT_EQ(Printer().Eeprom(0x34), 10);
    EXPECT_EQ(Printer().Eeprom(0x36), vsd2Black);
    // What the printer holds now, in so many words.
    EXPECT_NE(err_.str().find("svcadjust-cli: written before the write stopped: vsd1-black=10; "
                              "not written: vsd2-black.\n"),
              std::string::npos)
        << err_.str();
    // Now the first value in that order is wrong, so the good vsd2-black=1 is not reached either.
    EXPECT_EQ(Run(TAdjustmentCliCommands::Bid, {"write", "vsd1-black=99", "vsd2-black=1"}),
              ResultBidInput);
    EXPECT_NE(err_.str().find("svcadjust-cli: nothing was written (vsd1-black, vsd2-black).\n"),
              std::string::npos)
        << err_.str();
    // right=2 goes out although top is named before it; the message lists top along with the wrong
    // bottom as not written.
    EXPECT_NE(Run(TAdjustmentCliCommands::PwSensor, {"write", "top=1", "right=2", "bottom=99"}),
              ResultOk);
    EXPECT_NE(err_.str().find("svcadjust-cli: written before the write stopped: right=2; not "
                              "written: top, bottom.\n"),
              std::string::npos)
        << err_.str();

    // A bare word is taken as the value itself, so "abc" fails as a wrong value with the range
    // named, not as a usage error.
    EXPECT_NE(Run(TAdjustmentCliCommands::FirstDot, {"write", "abc"}), ResultOk);
    EXPECT_NE(err_.str().find("A range of input value is -56 to 56."), std::string::npos);
    EXPECT_NE(Run(TAdjustmentCliCommands::HeadAngular, {"write", "5"}), ResultOk);
    EXPECT_NE(err_.str().find("Head angular value is wrong."), std::string::npos);
    EXPECT_EQ(Printer().Eeprom(0x75), headAngular);

    struct Usage {
        TCommand command;
        std::vector<std::string> args;
    };
    // The mistakes in turn: a name that kind pg- does not have, a name without a value, a value
    // given to a read, an unknown side, and a verb that is neither read nor write.
    for (const Usage& u : std::vector<Usage>{
             {TAdjustmentCliCommands::Bid, {"write", "--kind", "pg-", "eco-black=1"}},
             {TAdjustmentCliCommands::Bid, {"write", "vsd1-black"}},
             {TAdjustmentCliCommands::Bid, {"read", "vsd1-black=1"}},
             {TAdjustmentCliCommands::PwSensor, {"write", "middle=1"}},
             {TAdjustmentCliCommands::TopMargin, {"set", "1"}}}) {
        // The code is ResultOk even though the command was not understood, so a caller that looks
        // only at the result would miss the error.
        EXPECT_EQ(Run(u.command, u.args), ResultOk);
        EXPECT_FALSE(usage_.empty()) << u.args[0];
    }
}

}  // namespace
