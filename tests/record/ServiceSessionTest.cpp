// What the workflows leave in the service record when they run on a virtual printer through
// the real link libraries: one repair session as the main window's frame keeps it, and the
// terminal's history and report commands over it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalogue/TBidCatalogue.h"
#include "catalogue/TModelCatalogue.h"
#include "catalogue/TPwEdgeCatalogue.h"
#include "cli/TCliProgram.h"
#include "cli/TCliView.h"
#include "console/TAdjustFrame.h"
#include "console/TConnectSequence.h"
#include "console/handlers/TAdjustmentHandlers.h"
#include "console/handlers/TIdentityHandlers.h"
#include "console/handlers/TMaintenanceHandlers.h"
#include "eepcopy/TFileDigest.h"
#include "eepcopy/TPEEPROMCopy.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "platform/wire/TWireProtocol.h"
#include "record/TSqliteRecord.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TInProcessPrinter.h"
#include "vprinter/TPageWriter.h"
#include "workflows/adjust/TAdjustmentWorkflows.h"
#include "workflows/eeprom/TEepromWorkflows.h"
#include "workflows/maintenance/TMaintenanceWorkflows.h"
#include "workflows/print/TPrintWorkflows.h"
#include "workflows/print/TStoredPageTexts.h"

namespace {

namespace fs = std::filesystem;
constexpr uint16_t Port = 1025;  // USB001

// Holds the parts of an entry that a test can predict. Times, messages and paths are left out, so
// that a whole list can be compared with ==; tests that need those read the raw entries.
struct TEntryView {
    std::string kind;
    std::string item;
    std::string value;
    std::string before;
    int code = 0;
    bool operator==(const TEntryView&) const = default;
};

// GoogleTest uses this to print entries in readable form when two lists differ.
std::ostream& operator<<(std::ostream& out, const TEntryView& e) {
    return out << e.kind << " " << e.item << " = " << e.value << " (before " << e.before
               << ", code " << e.code << ")";
}

// Runs the real workflows and handlers against a printer in the same process, with a recorder
// attached to the frame. A test starts a record session, works, ends the session and then compares
// the entries with what the printer's EEPROM holds.
class ServiceSessionTest : public testing::Test {
protected:
    void SetUp() override {
        printer_ = std::make_unique<TInProcessPrinter>(TPrinterModel::T500, clock_);
        // The printer must stand behind the port before the connect sequence below talks to it.
        printer_->AttachAsPort(Port);
        PortSetTimeouts(300, 300);
        clock_.Advance(10000);  // past the power-on busy time
        ASSERT_EQ(TConnectSequence::Run(0, Port).result, ResultOk);
        frame_.SetBootChoice([] { return TModelCatalogue::FindKey("t500")->index; },
                             [] { return Port; });
        frame_.SetRecorder(&record_);
        // The printer draws its sheets where the built-in USB001 keeps them.
        pages_ = std::make_unique<TPageWriter>(home_.Root() + "/state/svcadjust/pages/USB001",
                                               clock_, nullptr);
        pages_->Attach(Printer());
    }
    // Goes backwards through SetUp: the page writer lets go of the printer while the printer still
    // exists, and the port is closed before the printer is destroyed.
    void TearDown() override {
        pages_->Detach(Printer());
        pages_.reset();
        PortClose();
        printer_.reset();
        PortSetTimeouts(0, 0);
    }
    TVirtualPrinter& Printer() { return printer_->Printer(); }
    // Reads the ID straight from the virtual printer's memory and not over the link, so it checks
    // the workflows independently. 0x5C to 0x6D, both included, are 18 characters.
    std::string StoredUsbId() {
        std::string id;
        for (uint8_t a = 0x5C; a <= 0x6D; ++a) {
            id += static_cast<char>(Printer().Eeprom(a));
        }
        return id;
    }
    // Turns stored entries into the comparable form, in the order the record gives them. If
    // reading fails, the error is reported and the list stays empty.
    std::vector<TEntryView> Entries(int64_t session) {
        std::vector<TRecordedEntry> entries;
        EXPECT_TRUE(record_.Entries(session, entries)) << record_.LastError();
        std::vector<TEntryView> views;
        for (const TRecordedEntry& e : entries) {
            views.push_back({TServiceRecord::KindName(e.kind), e.item, e.value, e.before, e.code});
        }
        return views;
    }

    // Members are built from top to bottom, and later ones take references to earlier ones: the
    // workflows need the frame, the texts need the EEPROM workflows, the adjustments need the
    // prints. The scratch home comes first so that it is in place when the record's default path
    // is worked out.
    TScopedXdgHome home_;
    TManualClock clock_;
    std::unique_ptr<TInProcessPrinter> printer_;
    std::unique_ptr<TPageWriter> pages_;
    std::ostringstream out_;
    std::ostringstream err_;
    TCliView view_{out_, err_, nullptr, true};
    TSqliteRecord record_{TSqliteRecord::DefaultPath(), clock_};
    TAdjustFrame frame_{view_, clock_};
    TEepromWorkflows eeprom_{frame_, frame_.Modules().raster, clock_};
    TStoredPageTexts texts_{eeprom_.headId, eeprom_.usbId};
    TPrintWorkflows prints_{frame_, frame_.Modules(), clock_, texts_};
    TAdjustmentWorkflows adjust_{frame_, frame_.Modules(), prints_};
    TAdjustmentHandlers adjustHandlers_{frame_, adjust_};
    TMaintenanceWorkflows maintenance_{frame_, frame_.Modules(), clock_};
};

// Walks through a whole repair and compares the full list, so an entry too many fails the test
// just as a missing one does.
TEST_F(ServiceSessionTest, SessionLeavesExactlyItsEntries) {
    // The ID and the counter are taken now because the work below overwrites both.
    const std::string factoryUsbId = StoredUsbId();
    // The counter has its high byte first: bytes 27 and 228 would be 27 * 256 + 228 = 7140.
    const int counterBefore = Printer().Eeprom(0x0C) * 256 + Printer().Eeprom(0x0D);
    frame_.StartRecordSession(true);
    const int64_t session = record_.CurrentSession();
    ASSERT_NE(session, 0) << record_.LastError();

    ASSERT_EQ(eeprom_.market.DefaultSetOKBtnClick(), ResultOk);
    clock_.Advance(10000);  // the printer restarts
    frame_.SetEditText("USBIDInputEdit", "SVC0123456");
    ASSERT_EQ(TIdentityHandlers(frame_, eeprom_.identity).USBIDInputOKBtnClick(), ResultOk);
    const std::string written = StoredUsbId();
    ASSERT_EQ(prints_.A4NormalPaperPrint(), ResultOk);
    // The Bi-D input page reads the present values; then VSD1 black gets a new one.
    ASSERT_EQ(adjustHandlers_.bid.BidPrintShowInputBtnClick(true), ResultOk);
    // Copies what the input page shows before one field gets its new value. These are the values
    // that the read entries must carry.
    std::vector<std::string> bidFound;
    for (const TBidItemRow& row : TBidCatalogue::Rows()) {
        bidFound.push_back(frame_.EditText(row.edit));
    }
    frame_.SetEditText("BidVSD1BkInputEdit", "3");
    // The tick selects this one item. The expected list accordingly holds a single Bi-D write,
    // however many rows the page has.
    frame_.SetChecked("BidVSD1BkInputCheckBox", true);
    ASSERT_EQ(adjustHandlers_.bid.BidInputOKBtnClick(true), ResultOk);
    ASSERT_EQ(TMaintenanceHandlers(frame_, maintenance_).ProCounterClearBtnClick(), ResultOk);
    std::string headId;
    ASSERT_EQ(eeprom_.headId.Read(headId), ResultOk);  // not a workflow: no entry
    // Closing the window also ends the record session, as the end time checked further down shows.
    frame_.FormClose();

    // The USB ID has a value before its write because it was read at the start. The market was
    // never read in this session, so that write has none.
    std::vector<TEntryView> expected = {
        {"read", "USB ID", factoryUsbId, "", 0},
        {"read", "Head ID", headId, "", 0},
        {"write", "Market", "North America / West Euro", "", 0},
        {"write", "USB ID", written, factoryUsbId, 0},
        {"print", "A4 normal paper print", "", "", 0},
    };
    // Showing the input page leaves one read for each row of the catalogue, in the catalogue's
    // order.
    for (size_t i = 0; i < TBidCatalogue::Rows().size(); ++i) {
        expected.push_back({"read", TBidCatalogue::Rows()[i].RecordName(true), bidFound[i], "", 0});
    }
    // The value before comes from the reads just above: the first row is VSD1 Black.
    expected.push_back({"write", "Bi-D VSD1 Black Typ", "3", bidFound[0], 0});
    expected.push_back({"maintenance", "Waste ink pad counter reset", "0", "", 0});
    EXPECT_EQ(Entries(session), expected);
    std::vector<TRecordedEntry> raw;
    ASSERT_TRUE(record_.Entries(session, raw));
    // The old counter value is kept in the message, since the entry's own value is the new one, 0.
    EXPECT_EQ(raw.back().message, "value before: " + std::to_string(counterBefore));
    EXPECT_EQ(written.substr(0, 10), "SVC0123456");
    EXPECT_EQ(Printer().Eeprom(0x32 + 0), 3);  // what the record says is on the printer

    std::vector<TRecordSession> sessions;
    ASSERT_TRUE(record_.Sessions({}, sessions));
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].portName, "USB001");
    // The session keeps the ID it found at the start. The new ID appears only as a write entry.
    EXPECT_EQ(sessions[0].usbId, factoryUsbId);
    EXPECT_FALSE(sessions[0].ended.empty());
    EXPECT_EQ(sessions[0].pagesDir, home_.Root() + "/state/svcadjust/pages/USB001");
}

// Checks what each maintenance job leaves besides its name, including a sequence that breaks off
// half-way.
TEST_F(ServiceSessionTest, MaintenanceEntriesCarryTheirData) {
    frame_.StartRecordSession(true);
    const int64_t session = record_.CurrentSession();
    ASSERT_EQ(TMaintenanceHandlers(frame_, maintenance_).ProCounterCheckBtnClick(), ResultOk);
    frame_.SetChecked("ReplaceMainBoardCheckBox", true);
    frame_.SetChecked("ReplaceCRMainShaftCheckBox", true);
    const ResultCode measured =
        TMaintenanceHandlers(frame_, maintenance_).CRHeatProtectOffsetOKBtnClick();
    // The measurement may ask to be repeated. Either result is accepted here, and the entries
    // expected below are the same for both.
    ASSERT_TRUE(measured == ResultOk || measured == TMaintenanceWorkflows::ResultMeasureAgain);
    ASSERT_EQ(maintenance_.APGCheckBtnClick(), ResultOk);
    // The exchange stops at its first step: the printer stops answering on the data channel.
    Printer().FailNext(static_cast<uint8_t>(TMsgType::Data), 1000, 0x2000, 0x33);
    EXPECT_NE(maintenance_.ExchangeSequence1PnlClick(), ResultOk);
    // Zeros take the failure away again, so that later traffic with the printer is not hit by what
    // is left of the 1000.
    Printer().FailNext(0, 0, 0, 0);
    frame_.EndRecordSession();

    std::vector<TRecordedEntry> entries;
    ASSERT_TRUE(record_.Entries(session, entries));
    std::vector<std::string> items;
    for (const TRecordedEntry& e : entries) {
        items.push_back(TServiceRecord::KindName(e.kind) + std::string(" ") + e.item);
    }
    // The broken exchange leaves two entries: a failure, and a maintenance entry that says where
    // it stopped.
    EXPECT_EQ(items, (std::vector<std::string>{
                         "read USB ID", "read Head ID", "maintenance Waste ink pad counter read",
                         "maintenance CR motor drive dispersion measurement",
                         "write CR heat protection offset", "maintenance APG check",
                         "failure Transportation liquid exchange",
                         "maintenance Transportation liquid exchange"}));
    const TPHeatProtect::TResults& m = maintenance_.heatProtect.LastResults();
    // Reading the counter leaves it as it is, so the value in the printer now must equal the one
    // recorded earlier.
    const std::string counter =
        std::to_string(Printer().Eeprom(0x0C) * 256 + Printer().Eeprom(0x0D));
    EXPECT_EQ(entries[2].value, counter);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the message and leaves the rate itself open.
    EXPECT_EQ(entries[2].message.rfind("usage rate ", 0), 0u) << entries[2].message;
    // The expected text is put together from the results the workflow still holds, so the measured
    // numbers need not be known in advance.
    EXPECT_EQ(entries[3].message,
              "samples t1-t3, u1-u3: " + std::to_string(m.t[0]) + ", " + std::to_string(m.t[1]) +
                  ", " + std::to_string(m.t[2]) + ", " + std::to_string(m.u[0]) + ", " +
                  std::to_string(m.u[1]) + ", " + std::to_string(m.u[2]) +
                  "; d = " + std::to_string(m.d) + ", s = " + std::to_string(m.s) + ", offset " +
                  std::to_string(m.b));
    // Ties the recorded offset to the byte the workflow really left in the EEPROM.
    EXPECT_EQ(entries[4].value, std::to_string(Printer().Eeprom(0x56)));
    EXPECT_EQ(entries[7].value, "stopped");
    EXPECT_EQ(entries[7].message, "stopped at: liquid exchange step 1 of 5");
}

// A write can fail because the input is refused or because the link breaks. Both must end in a
// failure entry with the code and message the user got, and no write entry may claim success.
TEST_F(ServiceSessionTest, FailingWriteLeavesAFailureAndNoWrite) {
    const struct {
        const char* name;
        const char* serial;
        bool linkFails;
        int code;
        const char* message;
    } cases[] = {
        {"entry refused", "SVC-123456", false, ResultUsbIdInput,
         "Parameter is only number & alphabet."},
        {"link fails", "SVC0123456", true, ResultLinkError,
         "Communication error occurred.\nRestart the printer and click the [Get Status] button."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Connects afresh for each case, so that neither depends on the state the one before it
        // left.
        ASSERT_EQ(TConnectSequence::Run(0, Port).result, ResultOk);
        frame_.StartRecordSession(true);
        const int64_t session = record_.CurrentSession();
        if (c.linkFails) {
            // Set only after the session has started, and only for EEPROM write messages. The
            // reads of the identities still get through.
            Printer().FailNext(static_cast<uint8_t>(TMsgType::EepromWrite), 100, 0x2000, 0x33);
        }
        frame_.SetEditText("USBIDInputEdit", c.serial);
        EXPECT_EQ(TIdentityHandlers(frame_, eeprom_.identity).USBIDInputOKBtnClick(), c.code);
        Printer().FailNext(0, 0, 0, 0);
        frame_.EndRecordSession();

        const std::vector<TEntryView> entries = Entries(session);
        // Calling back() on an empty list is undefined, so an empty result has to stop the test
        // first.
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.back(), (TEntryView{"failure", "USB ID write", "", "", c.code}));
        std::vector<TRecordedEntry> raw;
        record_.Entries(session, raw);
        EXPECT_EQ(raw.back().message, c.message);
        for (const TEntryView& e : entries) {
            EXPECT_NE(e.kind, "write") << e;
        }
    }
}

// 300 lies outside -56 to 56, so the workflow turns it down by itself. The third entry, after the
// two identities, records that refusal with the range in its message.
TEST_F(ServiceSessionTest, ValueTheWorkflowRefusesItselfIsAFailure) {
    frame_.StartRecordSession(true);
    const int64_t session = record_.CurrentSession();
    frame_.SetEditText("LandMarginInputEdit", "300");
    EXPECT_EQ(adjustHandlers_.margins.LandMarginInputBtnClick(), TMarginWorkflow::InputRefused);
    frame_.EndRecordSession();
    std::vector<TRecordedEntry> entries;
    ASSERT_TRUE(record_.Entries(session, entries));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2].kind, TRecordKind::Failure);
    EXPECT_EQ(entries[2].item, "First dot input");
    EXPECT_EQ(entries[2].message, "A range of input value is -56 to 56.");
}

TEST_F(ServiceSessionTest, PrinterWithoutAValidUsbIdIsUnidentified) {
    // 0x60 is the fifth character of the USB ID, which starts at 0x5C. With a # in it the ID is
    // not accepted and the session is kept without one, though its head ID is still stored.
    Printer().SetEeprom(0x60, '#');
    frame_.StartRecordSession(true);
    frame_.EndRecordSession();
    frame_.StartRecordSession(false);  // a printer that did not answer is not asked
    frame_.EndRecordSession();
    std::vector<TRecordSession> sessions;
    ASSERT_TRUE(record_.Sessions({}, sessions));
    ASSERT_EQ(sessions.size(), 2u);
    // The later session is listed first, so index 1 is the one with the damaged ID and index 0 the
    // one where the printer was not asked.
    EXPECT_EQ(sessions[1].usbId, "");
    EXPECT_FALSE(sessions[1].headId.empty());
    EXPECT_EQ(sessions[0].headId, "");
    EXPECT_EQ(Entries(sessions[0].id).size(), 0u);
}

TEST_F(ServiceSessionTest, WindowOpenedOnAPrinterInErrorRecordsTheFailedGetStatus) {
    Printer().RaiseError(4);
    frame_.FormShow();
    // The number has to be fetched while the window is open, because FormClose ends the session.
    const int64_t session = record_.CurrentSession();
    frame_.FormClose();
    const std::vector<TEntryView> entries = Entries(session);
    ASSERT_EQ(entries.size(), 3u);  // the identities are still read in an error state
    // Opening the window asks for the status on its own. That this failed is kept as an entry,
    // although nobody pressed a button.
    EXPECT_EQ(entries[2], (TEntryView{"failure", "Get Status", "", "", ResultPrinterError}));
    std::vector<TRecordedEntry> raw;
    record_.Entries(session, raw);
    EXPECT_EQ(raw[2].message,
              "Paper jam error.\nClear the error and click the [Get Status] button.");
}

TEST_F(ServiceSessionTest, EepromFilesAreRecordedWithTheirDigests) {
    frame_.StartRecordSession(true);
    const int64_t session = record_.CurrentSession();
    ASSERT_EQ(eeprom_.copy.EepDataCopyBackUpStartPnlClick(), ResultOk);
    // The backup must be read now, since the restore below removes it and its digest could then no
    // longer be worked out.
    std::ifstream backup(TPEEPROMCopy::BackupFilePath(), std::ios::binary);
    // The extra parentheses are needed: without them the line would declare a function and not a
    // vector.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(backup)),
                                     std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 60u);
    ASSERT_EQ(eeprom_.copy.EepDataCopyLoadStartPnlClick(), ResultOk);  // deletes the file
    view_.SetSavePath(home_.Root() + "/all.eep");
    ASSERT_EQ(eeprom_.save.EepromReadoutBtnClick(), ResultOk);
    frame_.EndRecordSession();

    std::vector<TRecordedEntry> entries;
    ASSERT_TRUE(record_.Entries(session, entries));
    ASSERT_EQ(entries.size(), 5u);
    // One digest serves for two entries, because the restore reads the same file that the backup
    // wrote. The dump is still on disk, so its digest is taken from the file.
    const std::string backupDigest = TFileDigest::OfBytes(bytes);
    std::string dumpDigest;
    ASSERT_TRUE(TFileDigest::OfFile(home_.Root() + "/all.eep", dumpDigest));
    const struct {
        TRecordKind kind;
        const char* item;
        std::string path;
        std::string digest;
    } expected[] = {
        {TRecordKind::Backup, "EEPROM data backup", TPEEPROMCopy::BackupFilePath(), backupDigest},
        {TRecordKind::Restore, "EEPROM data restore", TPEEPROMCopy::BackupFilePath(), backupDigest},
        {TRecordKind::Dump, "Save all EEPROM data", home_.Root() + "/all.eep", dumpDigest},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        // The two identities come first, so the file entries start at index 2.
        const TRecordedEntry& e = entries[2 + i];
        EXPECT_EQ(e.kind, expected[i].kind) << i;
        EXPECT_EQ(e.item, expected[i].item) << i;
        EXPECT_EQ(e.path, expected[i].path) << i;
        EXPECT_EQ(e.digest, expected[i].digest) << i;
    }
}

// A record that cannot be written must not stop a repair: the workflows still return ResultOk and
// show their values, and the user is told about the trouble one time only.
TEST_F(ServiceSessionTest, RecordTroubleIsReportedOnceAndTheWorkGoesOn) {
    // The record's folder cannot be made: a file stands where it should be.
    std::ofstream(home_.Root() + "/blocked") << "x";
    TSqliteRecord blocked(home_.Root() + "/blocked/svcadjust/service-record.db", clock_);
    frame_.SetRecorder(&blocked);
    frame_.StartRecordSession(true);
    // Two workflows run, so that there is more than one occasion on which the message could be
    // repeated.
    EXPECT_EQ(eeprom_.identity.USBIDReadOutBtnClick(), ResultOk);
    EXPECT_EQ(eeprom_.identity.HeadIDReadBtnClick(), ResultOk);
    frame_.FormClose();
    view_.Finish();
    // Both streams are searched together, so it does not matter which of them carries the message.
    const std::string shown = out_.str() + err_.str();
    const std::string line = "The service record cannot be kept (cannot make the folder";
    const size_t first = shown.find(line);
    ASSERT_NE(first, std::string::npos) << shown;
    // Searching again from one character past the first hit finds any second copy.
    EXPECT_EQ(shown.find(line, first + 1), std::string::npos) << shown;
    EXPECT_NE(shown.find("USB ID = "), std::string::npos) << shown;
    EXPECT_NE(shown.find("Head ID = "), std::string::npos) << shown;
}

// ---- The terminal's history and report ---------------------------------------------------------

class ServiceRecordCliTest : public ServiceSessionTest {
protected:
    // Empties both streams first, so that afterwards they hold the output of this command alone.
    // Each call builds a new program, which shares the clock and the files on disk with the
    // others, much like separate runs in a terminal.
    int Cli(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        TCliProgram program(out_, err_, nullptr, clock_);
        return program.Run(args);
    }
};

TEST_F(ServiceRecordCliTest, EachCommandOnAPrinterIsASessionThatHistoryAndReportShow) {
    // The fixture still has the port open from SetUp, and the commands connect for themselves.
    PortClose();
    ASSERT_EQ(Cli({"--model", "t500", "--port", "USB001", "--yes", "usbid", "write", "cli0000001"}),
              0)
        << err_.str();
    // The serial is refused, so the command exits with 1. It still makes a session, number 2,
    // which holds the failure.
    ASSERT_EQ(Cli({"--model", "t500", "--port", "USB001", "usbid", "write", "cli-1"}), 1);
    ASSERT_EQ(Cli({"--model", "t500", "--port", "USB001", "print", "nozzle-check"}), 0);
    const std::string usbId = StoredUsbId();

    // The serial was typed in small letters and is looked up in capitals, the way it was stored.
    // Session 1 is found through the write inside it, though its own line still shows the ID the
    // printer came with, beginning T5C.
    ASSERT_EQ(Cli({"history", "--printer", "CLI0000001"}), 0) << err_.str();
    const std::string text = out_.str();
    for (const std::string& line :
         {std::string("Session 1: Corvel Photo T500 on USB001, USB ID T5C"),  // written in it
          "Session 3: Corvel Photo T500 on USB001, USB ID " + usbId,
          std::string("failure      USB ID write: -0x8000 The number of digit is wrong."),
          std::string("print        Nozzle check pattern print")}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    ASSERT_EQ(Cli({"history", "--json", "--since", "2004-07-03"}), 0);
    const nlohmann::json history = nlohmann::json::parse(out_.str(), nullptr, false);
    ASSERT_FALSE(history.is_discarded()) << out_.str();
    // The newest session stands first in the JSON as well: three commands, so number 3.
    EXPECT_EQ(history["sessions"][0]["id"], 3) << out_.str();
    // Looks through all sessions for the one entry that wrote the new ID, so the check does not
    // depend on its place in the list.
    bool written = false;
    for (const nlohmann::json& session : history["sessions"]) {
        for (const nlohmann::json& entry : session["entries"]) {
            written = written || (entry["kind"] == "write" && entry["item"] == "USB ID" &&
                                  entry["value"] == usbId);
        }
    }
    EXPECT_TRUE(written) << out_.str();

    // The sheet the nozzle check's job produced, kept in the record.
    TSqliteRecord record(TSqliteRecord::DefaultPath(), clock_);
    std::vector<TRecordSheet> sheets;
    ASSERT_TRUE(record.Sheets(3, sheets)) << record.LastError();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_TRUE(sheets[0].file.ends_with("-nozzle-check.png")) << sheets[0].file;
    // A PNG file has the letters PNG in its second to fourth bytes, hence the start at 1.
    EXPECT_EQ(sheets[0].png.substr(1, 3), "PNG");
    // Session 1 wrote an ID and printed nothing, so no sheet may be attached to it.
    ASSERT_TRUE(record.Sheets(1, sheets));
    EXPECT_TRUE(sheets.empty());

    const std::string html = home_.Root() + "/report.html";
    ASSERT_EQ(Cli({"report", "--session", "1", "--output", html}), 0) << err_.str();
    EXPECT_EQ(out_.str(), "The service report of session 1 has been written to " + html + ".\n");
    std::ifstream in(html);
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(page.find("<td class=\"changed\">" + usbId + "</td>"), std::string::npos);

    // A sheet read at the terminal: a session with no printer, said so in place of its port.
    ASSERT_TRUE(record.StartSession(TSessionStart())) << record.LastError();
    ASSERT_TRUE(record.Record({TRecordKind::Reading, "Bi-D sheet Typ", "proposed"}));
    ASSERT_TRUE(record.EndSession());
    ASSERT_EQ(Cli({"history"}), 0) << err_.str();
    const std::string all = out_.str();
    for (const std::string& line :
         {std::string("Session 1: Corvel Photo T500 on USB001, USB ID T5C"),
          std::string("Session 4: read at the terminal, no printer\n"),
          std::string("reading      Bi-D sheet Typ: proposed\n")}) {
        EXPECT_NE(all.find(line), std::string::npos) << line << "\n" << all;
    }
    // Port code 0 belongs to no printer here, and the text for an unnamed model must not slip into
    // the history.
    EXPECT_EQ(all.find("no model on port code 0"), std::string::npos) << all;
    const std::string readAlone = home_.Root() + "/reading.html";
    ASSERT_EQ(Cli({"report", "--session", "4", "--output", readAlone}), 0) << err_.str();
    std::ifstream readIn(readAlone);
    const std::string readPage((std::istreambuf_iterator<char>(readIn)),
                               std::istreambuf_iterator<char>());
    // The < at the end makes sure that the title stops there, with no USB ID or port added behind
    // it.
    EXPECT_NE(readPage.find("Service report: read at the terminal, no printer<"), std::string::npos)
        << readPage;
}

// Bad arguments end with the usage exit code and a message that names the option. Well-formed
// arguments that cannot be carried out end with a different code.
TEST_F(ServiceRecordCliTest, WrongArgumentsAreUsageErrors) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"history", "--since", "20/12/2026"}, "--since takes a date"},
        {{"history", "--printer"}, "--printer needs a value."},
        // Without its value an option does not take the next option's name as one.
        {{"history", "--printer", "--json"}, "--printer needs a value."},
        {{"history", "--json", "--printer"}, "--printer needs a value."},
        {{"report", "--printer", "--output", "r.pdf"}, "--printer needs a value."},
        {{"history", "--printer", "--bench"}, "--printer needs USBID."},
        {{"history", "--verbose"},
         "unknown option --verbose for history.\nTry 'svcadjust-cli history --help'."},
        {{"report", "--session", "x1", "--output", "r.pdf"}, "--session takes a session number"},
        {{"report", "--session", "1", "--printer", "AB", "--output", "r.pdf"}, "not both"},
        {{"report", "--session", "1"}, "report needs --output FILE.html or FILE.pdf."},
        {{"report", "--output", "r.doc"}, "the report file must end in .html or .pdf."},
    };
    for (const auto& c : cases) {
        // Part of the message is enough for a match, because the program may print more around it.
        EXPECT_EQ(Cli(c.args), TCliProgram::ExitUsage) << c.args[0];
        EXPECT_NE(err_.str().find(c.error), std::string::npos) << err_.str();
    }
    // The arguments are right this time, but the record has no session, so the command fails while
    // running. It must not leave an empty report file behind.
    EXPECT_EQ(Cli({"report", "--output", home_.Root() + "/r.html"}), TCliProgram::ExitFailed);
    EXPECT_NE(err_.str().find("no report: the record holds no session yet."), std::string::npos)
        << err_.str();
    EXPECT_FALSE(fs::exists(home_.Root() + "/r.html"));
}

}  // namespace
