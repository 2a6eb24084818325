#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/TBidCatalogue.h"
#include "catalogue/TModelCatalogue.h"
#include "commands/TCountingPass.h"
#include "patterns/TPrinterModules.h"
#include "platform/time/TManualClock.h"
#include "tests/commands/fake/TFakeLink.h"
#include "tests/patterns/pages/TPageCapture.h"
#include "tests/patterns/pages/TPageFixture.h"
#include "tests/patterns/pages/TRecordingWorkflowFrontEnd.h"
#include "workflows/print/TPrintWorkflows.h"

namespace {

class PrintWorkflowTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake.Reset();
        fake.SetClock(&clock);
        frontEnd.sendCounter = [this] { return fake.CallsOf(TFakeOp::SendData).size(); };
    }
    TPageCapture Parse() {
        TPageCapture capture(fake.eeprom);
        TJobInterpreter interpreter(capture);
        const auto bytes = fake.SentBytes();
        interpreter.Feed(bytes.data(), bytes.size());
        interpreter.Finish();
        capture.unejected = interpreter.CurrentPage();
        return capture;
    }
    // The mode table of an accepted "SN": its first byte tells the block apart.
    static std::vector<uint8_t> BlockMarks(const TPageCapture& printed) {
        std::vector<uint8_t> out;
        for (const auto& c : printed.remote) {
            if (c.name == "SN") {
                out.push_back(c.params[2]);
            }
        }
        return out;
    }

    TFakeLink& fake = TFakeLink::Instance();
    TManualClock clock;
    TRecordingWorkflowFrontEnd frontEnd;
    TPrinterModules modules{frontEnd, clock};
    TStubPageTexts texts;
    TPrintWorkflows prints{frontEnd, modules, clock, texts};
};

struct TPrintCase {
    std::string name;
    std::function<ResultCode(TPrintWorkflows&)> run;
    std::string done;
    std::vector<uint8_t> blocks;  // first mode-table byte of each remote-mode block sent
};

TEST_F(PrintWorkflowTest, EachPrintIsBusyThePageOneEjectAndItsDoneMessage) {
    // Blocks 2, 3, 4 begin 0B; block 5 0D; block 6 17.
    const std::vector<TPrintCase> cases = {
        {"A4 normal",
         [](TPrintWorkflows& p) { return p.A4NormalPaperPrint(); },
         "The A4 normal paper print has been completed.",
         {0x0B}},
        {"A4 photo quality",
         [](TPrintWorkflows& p) { return p.A4PhotoQualityPrint(); },
         "The A4 photo quality ink jet paper print has been completed.",
         {0x0D}},
        {"A4 photo paper",
         [](TPrintWorkflows& p) { return p.A4PhotoPaperPrint(); },
         "The A4 photo paper/glossy photo paper print has been completed.",
         {0x17}},
        {"head check",
         [](TPrintWorkflows& p) { return p.HeadCheckPrint(); },
         "The head check pattern print has completed.",
         {}},
        {"nozzle check",
         [](TPrintWorkflows& p) { return p.NozzleCheckPrint(); },
         "The nozzle check pattern print has been completed.",
         {}},
        {"firmware",
         [](TPrintWorkflows& p) { return p.FirmwareVersionPrint(); },
         "The Firmware check print has been completed.",
         {}},
        {"head angular",
         [](TPrintWorkflows& p) { return p.HeadAngularPrint(); },
         "The head angular pattern print has been completed.",
         {0x0B}},
        {"first dot",
         [](TPrintWorkflows& p) { return p.FirstDotPrint(); },
         "The first dot pattern print has been completed.",
         {}},
        {"top margin",
         [](TPrintWorkflows& p) { return p.TopMarginPrint(); },
         "The top margin adjustment pattern print has been completed.",
         {0x0B}},
        {"PW sensor",
         [](TPrintWorkflows& p) { return p.PwSensorPrint(); },
         "The PW sensor adjustment pattern print has been completed.",
         {0x0B}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.Reset();
        frontEnd.statusCalls.clear();
        ASSERT_EQ(c.run(prints), ResultOk);
        ASSERT_EQ(frontEnd.statusCalls.size(), 2u);
        EXPECT_EQ(frontEnd.statusCalls[0].mode, StatusBusyAfterWait);
        EXPECT_EQ(frontEnd.statusCalls[0].text, "Printing now...");
        EXPECT_EQ(frontEnd.statusCalls[0].sendsBefore, 0u);  // nothing before the wait
        EXPECT_EQ(frontEnd.statusCalls[1].mode, StatusDoneAfterWait);
        EXPECT_EQ(frontEnd.statusCalls[1].text, c.done);
        const TPageCapture printed = Parse();
        EXPECT_TRUE(printed.refusals.empty());
        EXPECT_EQ(printed.pages.size(), 1u);  // exactly one eject, by the page or the button
        EXPECT_TRUE(printed.unejected.Empty());
        EXPECT_EQ(BlockMarks(printed), c.blocks);
        EXPECT_TRUE(frontEnd.handled.empty());
    }
}

TEST_F(PrintWorkflowTest, BusyFailureIsReportedAndNothingIsSent) {
    frontEnd.busyResult = ResultPrinterError;
    EXPECT_EQ(prints.HeadAngularPrint(), ResultPrinterError);
    EXPECT_EQ(frontEnd.handled, std::vector<ResultCode>{ResultPrinterError});
    EXPECT_TRUE(fake.Sends().empty());
    EXPECT_EQ(modules.raster.Count(), 0);
}

TEST_F(PrintWorkflowTest, FailingPageGoesToTheResultHandlerWithoutDoneMessage) {
    fake.Script(TFakeOp::SendData, {1, ResultNoConnection});
    EXPECT_EQ(prints.A4PhotoQualityPrint(), ResultNoConnection);
    EXPECT_EQ(frontEnd.handled, std::vector<ResultCode>{ResultNoConnection});
    ASSERT_EQ(frontEnd.statusCalls.size(), 1u);
}

TEST_F(PrintWorkflowTest, BidSendsItsBlockFirstAndChecksTheSelectionAfter) {
    using C = TBidCatalogue;
    TBidItems items = {C::EcoBlack, C::EcoColor};  // ECO only: nothing to print in PG-
    EXPECT_EQ(prints.BidPrint(false, items), ResultOk);
    ASSERT_EQ(frontEnd.statusCalls.size(), 1u);
    EXPECT_EQ(frontEnd.statusCalls[0].mode, StatusError);
    EXPECT_EQ(frontEnd.statusCalls[0].text, "Please select item.");
    TPageCapture printed = Parse();
    ASSERT_EQ(printed.remote.size(), 1u);
    EXPECT_EQ(printed.remote[0].params.at(2 + 75), 0x01);  // block 3: table offset 75 is 01
    EXPECT_TRUE(printed.pages.empty());

    fake.Reset();
    frontEnd.statusCalls.clear();
    items = {C::Vsd2Color, C::EcoBlack};  // ECO black: printed in Typ
    ASSERT_EQ(prints.BidPrint(true, items), ResultOk);
    ASSERT_EQ(frontEnd.statusCalls.size(), 2u);
    EXPECT_EQ(frontEnd.statusCalls[0].sendsBefore, 1u);  // block 2 flushed before the wait
    EXPECT_EQ(frontEnd.statusCalls[1].text, "The Bi-D pattern print has been completed.");
    printed = Parse();
    ASSERT_EQ(printed.pages.size(), 1u);
    EXPECT_NE(printed.pages[0].FindLabel("VSD2 Bi-D Color "), nullptr);
    EXPECT_NE(printed.pages[0].FindLabel("ECO  Bi-D Black "), nullptr);
}

TEST_F(PrintWorkflowTest, PaperFeedSendsItsLinesAndNoMessage) {
    ASSERT_EQ(prints.PaperFeed(TPrintWorkflows::BidFeedLines), ResultOk);
    EXPECT_TRUE(frontEnd.statusCalls.empty());
    const auto sends = fake.Sends();
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].size(), 24u);

    fake.Script(TFakeOp::SendData, {ResultNoConnection});
    EXPECT_EQ(prints.PaperFeed(5), ResultNoConnection);
    EXPECT_EQ(frontEnd.handled, std::vector<ResultCode>{ResultNoConnection});
}

}  // namespace

namespace {

TEST_F(PrintWorkflowTest, PhotoPagesSendTheirRemoteBlockOnItsOwnBeforeThePage) {
    const std::vector<std::pair<std::string, std::function<ResultCode(TPrintWorkflows&)>>> cases = {
        {"A4 photo quality", [](TPrintWorkflows& p) { return p.A4PhotoQualityPrint(); }},
        {"A4 photo paper", [](TPrintWorkflows& p) { return p.A4PhotoPaperPrint(); }},
    };
    const std::vector<uint8_t> exit = {0x1B, 0x00, 0x00, 0x00};
    for (const auto& [name, run] : cases) {
        SCOPED_TRACE(name);
        fake.Reset();
        ASSERT_EQ(run(prints), ResultOk);
        // The block is flushed before the page begins: the first send ends with the exit from
        // remote mode.
        const auto sends = fake.Sends();
        ASSERT_FALSE(sends.empty());
        const std::vector<uint8_t>& first = sends[0];
        ASSERT_GE(first.size(), exit.size());
        EXPECT_TRUE(std::equal(exit.begin(), exit.end(), first.end() - 4));
        const std::vector<uint8_t> sn = {'S', 'N', 0x50};
        EXPECT_NE(std::search(first.begin(), first.end(), sn.begin(), sn.end()), first.end());
    }
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// What the printer has received of the job: every send but the factory packets (1B 7C 00),
// which go beside the job stream.
int64_t JobBytes(const TFakeLink& fake) {
    int64_t bytes = 0;
    for (const TFakeCall& c : fake.CallsOf(TFakeOp::SendData)) {
        const bool factory =
            c.data.size() >= 3 && c.data[0] == 0x1B && c.data[1] == 0x7C && c.data[2] == 0x00;
        if (c.result == 1 && !factory) {
            bytes += static_cast<int64_t>(c.data.size());
        }
    }
    return bytes;
}

class PrintProgressTest : public PrintWorkflowTest {
protected:
    void SetUp() override {
        PrintWorkflowTest::SetUp();
        frontEnd.jobBytes = [this] { return JobBytes(fake); };
        folder =
            fs::temp_directory_path() /
            ("svc-progress-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::create_directories(folder);
        std::vector<char> job(2500, 0x0A);
        std::ofstream(folder / "CD-R2.prn", std::ios::binary).write(job.data(), 2500);
        prints.CheckPattern().SetDataFolder(folder.string());
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

// "Printing now..." keeps its text; beside it stands how much of the job has gone to the
// printer, from nothing to the whole job, which the page's counting pass knew before it began
// (and sent nothing of: the job went out once).
TEST_F(PrintProgressTest, EachPrintShowsWhatOfItsJobHasGoneToThePrinter) {
    using C = TBidCatalogue;
    const TBidItems allBid = {C::Vsd1Black, C::Vsd1Color, C::Vsd2Black, C::Vsd2Color,
                              C::Vsd3Black, C::Vsd3Color, C::EcoBlack,  C::EcoColor};
    const std::vector<std::pair<std::string, std::function<ResultCode(TPrintWorkflows&)>>> cases = {
        {"A4 normal", [](TPrintWorkflows& p) { return p.A4NormalPaperPrint(); }},
        {"A4 photo quality", [](TPrintWorkflows& p) { return p.A4PhotoQualityPrint(); }},
        {"head check", [](TPrintWorkflows& p) { return p.HeadCheckPrint(); }},
        {"nozzle check", [](TPrintWorkflows& p) { return p.NozzleCheckPrint(); }},
        {"head angular", [](TPrintWorkflows& p) { return p.HeadAngularPrint(); }},
        {"Bi-D Typ", [&](TPrintWorkflows& p) { return p.BidPrint(true, allBid); }},
        {"Bi-D PG-", [&](TPrintWorkflows& p) { return p.BidPrint(false, allBid); }},
        {"PW sensor", [](TPrintWorkflows& p) { return p.PwSensorPrint(); }},
        {"top margin", [](TPrintWorkflows& p) { return p.TopMarginPrint(); }},
        {"CD-R", [](TPrintWorkflows& p) { return p.CdrPrint(); }},
    };
    for (const auto& [name, run] : cases) {
        SCOPED_TRACE(name);
        fake.Reset();
        frontEnd.progress.clear();
        // A Bi-D print's remote-mode block goes before "Printing now...", the first message.
        int64_t before = -1;
        frontEnd.sendCounter = [&] {
            before = before < 0 ? JobBytes(fake) : before;
            return fake.CallsOf(TFakeOp::SendData).size();
        };
        ASSERT_EQ(run(prints), ResultOk);
        const auto& p = frontEnd.progress;
        ASSERT_GE(p.size(), 2u);
        const int64_t job = JobBytes(fake) - before;
        EXPECT_EQ(p.front().done, 0);
        EXPECT_EQ(p.back().done, job);
        for (std::size_t i = 0; i < p.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(p[i].unit, TProgressUnit::Bytes);
            EXPECT_EQ(p[i].total, job);  // known from the first report on
            EXPECT_EQ(p[i].done, p[i].jobBytes - before);
            if (i > 0) {
                EXPECT_GT(p[i].done, p[i - 1].done);
            }
        }
        // Each hundredth once: the window is not redrawn for every kilobyte. A job of 100 kB or
        // more goes in sends of at most 1 kB, so none of its hundredths is passed over.
        EXPECT_LE(p.size(), 101u);
        if (job >= 100000) {
            EXPECT_EQ(p.size(), 101u);
        }
    }
    EXPECT_EQ(frontEnd.progress.back().total, 2500);  // the CD-R job file
}

// A counting pass makes no link call at all (no job byte, factory packet, EEPROM read or status
// inquiry) and counts the bytes the same page then sends for real.
TEST_F(PrintProgressTest, ACountingPassCallsNothingOfTheLinkAndCountsWhatThePageSends) {
    using C = TBidCatalogue;
    const std::vector<int> items = {C::Vsd1Black, C::Vsd2Color, C::EcoBlack};
    const std::vector<std::pair<std::string, std::function<ResultCode()>>> pages = {
        {"A4 normal", [&] { return prints.CheckPattern().A4NormalPaperPrint(); }},
        {"Bi-D",
         [&] {
             return prints.Bid().PatternPrint(TPBid::KindTyp, TModelCatalogue::BidItems(1, true),
                                              items);
         }},
        {"PW sensor", [&] { return prints.PwAdjust().PwSensorPatternPrint(); }},
        {"CD-R", [&] { return prints.CheckPattern().CdrPrint(); }},
    };
    for (const auto& [name, page] : pages) {
        SCOPED_TRACE(name);
        fake.Reset();
        int64_t counted = 0;
        {
            TCountingPass pass;
            ASSERT_EQ(page(), ResultOk);
            counted = pass.Bytes();
        }
        EXPECT_TRUE(fake.Calls().empty());
        ASSERT_EQ(page(), ResultOk);
        EXPECT_EQ(counted, JobBytes(fake));
    }
}

// Values read from the printer fill the labels the counting pass filled with zeros: the job may
// come out a few bytes longer or shorter, and the indication still ends at the whole job,
// never beyond it.
TEST_F(PrintProgressTest, ValuesTheCountingPassDidNotReadStillEndAtTheWholeJob) {
    using C = TBidCatalogue;
    for (int id : {C::Vsd1Black, C::Vsd1Color, C::Vsd2Black, C::Vsd2Color, C::Vsd3Black,
                   C::Vsd3Color, C::EcoBlack, C::EcoColor}) {
        fake.eeprom[C::Find(id)->typAddress] = static_cast<uint8_t>(-30);
    }
    int64_t before = -1;
    frontEnd.sendCounter = [&] {
        before = before < 0 ? JobBytes(fake) : before;
        return fake.CallsOf(TFakeOp::SendData).size();
    };
    ASSERT_EQ(prints.BidPrint(true, {C::Vsd1Black, C::Vsd1Color, C::Vsd3Black, C::EcoColor}),
              ResultOk);
    const auto& p = frontEnd.progress;
    ASSERT_GE(p.size(), 2u);
    const int64_t job = JobBytes(fake) - before;
    EXPECT_NE(p.front().total, job);  // the labels of "-30" are wider than those of "0"
    for (const auto& call : p) {
        EXPECT_LE(call.done, call.total);
        EXPECT_EQ(call.total, p.front().total);
    }
    EXPECT_EQ(p.back().done, p.back().total);
}

// A job that stops part-way leaves its indication where the printer stopped taking it; the
// error message that follows takes it away.
TEST_F(PrintProgressTest, AJobThatStopsPartWayShowsNoMoreThanWentToThePrinter) {
    fake.Script(TFakeOp::SendData, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, ResultNoConnection});
    EXPECT_EQ(prints.PwSensorPrint(), ResultNoConnection);
    const auto& p = frontEnd.progress;
    ASSERT_FALSE(p.empty());
    EXPECT_LT(p.back().done, p.back().total);
    EXPECT_EQ(p.back().done, p.back().jobBytes);
}

}  // namespace
