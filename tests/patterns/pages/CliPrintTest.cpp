// "svcadjust-cli print PAGE" in process, against a virtual T500 on port USB001: what the
// printer took and printed, and what the terminal says.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/TCliProgram.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TInProcessPrinter.h"
#include "vprinter/TPrinterExecution.h"

namespace {

// Runs the command line program in process against one virtual printer that lives for the whole
// test. Tests call Print with the words after "print", then check the exit code, the text in out
// and err, and what Execution and ReceivedData recorded. The printer's records add up from one
// Print call to the next, so a test with several cases has to clear them or compare with a count
// taken before.
class CliPrintTest : public testing::Test {
protected:
    void SetUp() override {
        printer = std::make_unique<TInProcessPrinter>(TPrinterModel::T500, clock);
        printer->AttachAsPort(1025);
        PortSetTimeouts(300, 300);
        clock.Advance(10000);
    }
    // The port is closed while the printer behind it still exists; destroying the printer first
    // would leave the port attached to a dead object. The timeouts are set through a free function
    // and not on a member, so they are put to 0 here and do not carry the 300 from SetUp into a
    // later test.
    void TearDown() override {
        PortClose();
        printer.reset();
        PortSetTimeouts(0, 0);
    }
    // Returns the program's exit code. Print({"bid", "--kind", "pg-"}) runs "--model t500 --port
    // USB001 print bid --kind pg-". Both streams are emptied first, so out and err hold the text
    // of the latest call alone, and every call gets a new TCliProgram while the printer stays the
    // same.
    int Print(const std::vector<std::string>& page) {
        std::vector<std::string> args = {"--model", "t500", "--port", "USB001", "print"};
        args.insert(args.end(), page.begin(), page.end());
        out.str("");
        err.str("");
        TCliProgram program(out, err, nullptr, clock);
        return program.Run(args);
    }
    TPrinterExecution& Execution() { return printer->Printer().Execution(); }
    // The Bi-D items the printer was given candidates for: mode code and side of each.
    std::set<std::pair<int, int>> BidItems() {
        // A set, because a page sends several candidate values for the same mode and side; here
        // they count as one item and their order does not matter.
        std::set<std::pair<int, int>> items;
        for (const auto& c : Execution().FactoryCommands()) {
            if (c.kind == TFactoryCommandKind::SetBidValue) {
                items.insert({c.args[0], c.args[1]});
            }
        }
        return items;
    }

    // Members are built in this order and destroyed in reverse, so home is in place before the
    // others exist, and the clock outlives the printer that is constructed with it.
    TScopedXdgHome home;
    TManualClock clock;
    std::unique_ptr<TInProcessPrinter> printer;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(CliPrintTest, EveryPagePrintsOneSheetAndSaysItsDoneMessage) {
    const std::vector<std::pair<std::string, std::string>> pages = {
        {"a4-normal", "The A4 normal paper print has been completed."},
        {"head-check", "The head check pattern print has completed."},
        {"a4-photo-quality", "The A4 photo quality ink jet paper print has been completed."},
        {"a4-photo-paper", "The A4 photo paper/glossy photo paper print has been completed."},
        {"cdr", "The CD-R print has been completed."},
        {"nozzle-check", "The nozzle check pattern print has been completed."},
        {"firmware-version", "The Firmware check print has been completed."},
        {"head-angular", "The head angular pattern print has been completed."},
        {"first-dot", "The first dot pattern print has been completed."},
        {"top-margin", "The top margin adjustment pattern print has been completed."},
        {"bid", "The Bi-D pattern print has been completed."},
        {"pw-sensor", "The PW sensor adjustment pattern print has been completed."},
    };
    for (const auto& [page, done] : pages) {
        SCOPED_TRACE(page);
        // The page counter runs on through the whole loop, so each case is measured from its own
        // starting count.
        const uint64_t before = Execution().PagesPrinted();
        ASSERT_EQ(Print({page}), 0) << err.str();
        // The done message is expected on the error stream, not on out.
        EXPECT_NE(err.str().find(done), std::string::npos) << err.str();
        EXPECT_EQ(Execution().PagesPrinted(), before + 1);
    }
    // Checked once after the loop: the count covers the jobs of all twelve pages.
    EXPECT_EQ(Execution().RefusalCount(), 0u);
}

TEST_F(CliPrintTest, BidTakesItsKindAndItemsAndDefaultsToAllOfTheKind) {
    struct TCase {
        std::vector<std::string> args;
        std::set<std::pair<int, int>> items;  // mode code, 1 black / 2 colour
    };
    // The last case puts --kind between two items, so the option may stand anywhere after the page
    // name. The first case gives no kind and expects the Typ codes.
    const std::vector<TCase> cases = {
        // Typ: ECO 0x00, VSD1 0x01, VSD2 0x02, VSD3 0x03.
        {{"bid"},
         {{0x00, 1}, {0x00, 2}, {0x01, 1}, {0x01, 2}, {0x02, 1}, {0x02, 2}, {0x03, 1}, {0x03, 2}}},
        // PG-: VSD1 0x11, VSD2 0x12, VSD3 0x13; no ECO.
        {{"bid", "--kind", "pg-"},
         {{0x11, 1}, {0x11, 2}, {0x12, 1}, {0x12, 2}, {0x13, 1}, {0x13, 2}}},
        {{"bid", "vsd2-color", "--kind", "typ", "eco-black"}, {{0x02, 2}, {0x00, 1}}},
    };
    for (const auto& c : cases) {
        // The argument counts 1, 3 and 5 differ, which is enough to tell the cases apart in a
        // failure message.
        SCOPED_TRACE(c.args.size());
        // Without this the candidates of the case before would still be in the records and
        // BidItems would return both sets together.
        Execution().ClearRecords();
        ASSERT_EQ(Print(c.args), 0) << err.str();
        EXPECT_EQ(BidItems(), c.items);
    }
}

TEST_F(CliPrintTest, WrongPagesKindsAndItemsAreUsageErrorsThatPrintNothing) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"poster"}, "unknown page poster"},
        {{"head-check", "extra"}, "takes no further arguments"},
        {{"bid", "--kind"}, "--kind needs typ or pg-"},
        {{"bid", "--kind", "narrow"}, "unknown Bi-D kind narrow"},
        {{"bid", "vsd4-black"}, "unknown Bi-D item vsd4-black"},
        {{"bid", "--kind", "pg-", "eco-color"}, "PG- has no ECO items"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(message);
        EXPECT_EQ(Print(args), 2);
        EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
    }
    // Nothing is cleared in the loop, so one check at the end shows that none of the six wrong
    // calls sent a byte.
    EXPECT_TRUE(printer->Printer().ReceivedData().empty());
    EXPECT_EQ(Execution().PagesPrinted(), 0u);
}

TEST_F(CliPrintTest, PaperFeedFeedsFifteenLinesAndSaysNothing) {
    printer->Printer().ClearReceivedData();
    ASSERT_EQ(Print({"paper-feed"}), 0) << err.str();
    const auto data = printer->Printer().ReceivedData();
    // Each line feed is one 0x0A byte, so the raw bytes are counted; the feed ejects no page that
    // could be checked instead.
    EXPECT_EQ(std::count(data.begin(), data.end(), uint8_t{0x0A}), 15);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(Execution().PagesPrinted(), 0u);
}

}  // namespace
