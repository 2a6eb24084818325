// The service record's file and the report built from it, without a printer.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/time/TManualClock.h"
#include "record/TRecordSchema.h"
#include "record/TRecordStats.h"
#include "record/TReportFile.h"
#include "record/TServiceReport.h"
#include "record/TSqliteRecord.h"
#include "tests/support/TScopedXdgHome.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, since callers compare whole databases and pictures. A
// file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The unnamed stream is closed at the end of the statement, so the bytes are on disk before the
// next line runs. Old content is replaced. A missing folder is not made, which is why callers
// create it first.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Keeps the record in a scratch home and drives it with a clock that the tests move by hand. A
// derived fixture's record holds on to this clock, and being a member of the derived class it is
// destroyed before the clock and the home are.
class ServiceRecordTest : public testing::Test {
protected:
    std::string Path() const { return home.Root() + "/data/svcadjust/service-record.db"; }
    // Each call makes a new object on the same file, which is how the tests look at a record the
    // way another run would.
    std::unique_ptr<TSqliteRecord> Open() { return std::make_unique<TSqliteRecord>(Path(), clock); }
    // A session of the T500 on USB001 with the entries given.
    int64_t Session(TServiceRecord& record, const std::vector<TRecordEntry>& entries,
                    const std::string& usbId = "ABCD1234564CKF0000") {
        // The record turns the USB ID and the head ID given here into the first two entries of the
        // session. The last value is the pages folder, left empty because these sessions have no
        // sheets.
        EXPECT_TRUE(record.StartSession(
            {1, 1025, usbId, "000000AAAAAAUA3", "Corvel Photo T500", "USB001", ""}))
            << record.LastError();
        const int64_t id = record.CurrentSession();
        for (const TRecordEntry& e : entries) {
            EXPECT_TRUE(record.Record(e)) << record.LastError();
            // One second passes for each entry, so a session ends as many seconds after its start
            // as it was given entries.
            clock.Advance(1000);
        }
        EXPECT_TRUE(record.EndSession());
        return id;
    }
    // Leaving out the value before hands the question to the record, which then looks for what the
    // session already knows about the item.
    static TRecordEntry Entry(TRecordKind kind, const std::string& item, const std::string& value,
                              const std::string& before = {}) {
        TRecordEntry e;
        e.kind = kind;
        e.item = item;
        e.value = value;
        e.before = before;
        return e;
    }

    TScopedXdgHome home;
    TManualClock clock;
};

// The value before a write is the latest one the session has for that item, whether it was read,
// written or found at the start. A value given with the entry is kept as given.
TEST_F(ServiceRecordTest, KeepsSessionsAndTakesTheValueBeforeAWriteFromTheSession) {
    {
        // The block ends this object before the file is opened again, so everything checked below
        // has come from the disk.
        auto record = Open();
        Session(*record, {Entry(TRecordKind::Read, "Market", "wrong (0x6E = 0x04, 0x5B = 0xBA)"),
                          Entry(TRecordKind::Write, "Market", "North America / West Euro"),
                          Entry(TRecordKind::Write, "Market", "North America / West Euro"),
                          Entry(TRecordKind::Write, "Head ID", "12345678ABCDUK4"),
                          Entry(TRecordKind::Write, "Top margin", "3", "1"),
                          Entry(TRecordKind::Write, "First dot", "2")});
    }
    auto record = Open();  // what a later run finds
    std::vector<TRecordSession> sessions;
    ASSERT_TRUE(record->Sessions({}, sessions));
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].model, "Corvel Photo T500");
    EXPECT_EQ(sessions[0].portCode, 1025);
    EXPECT_EQ(sessions[0].started, "2004-07-03 14:45:10");
    // Six entries were given and each moved the clock one second: 14:45:10 becomes 14:45:16.
    EXPECT_EQ(sessions[0].ended, "2004-07-03 14:45:16");

    std::vector<TRecordedEntry> entries;
    ASSERT_TRUE(record->Entries(sessions[0].id, entries));
    // The identities found at the start come first.
    struct {
        // The flag is checked apart from the text, because an empty value before and no known
        // value before look the same as strings.
        const char* item;
        bool hasBefore;
        const char* before;
    } expected[] = {{"USB ID", false, ""},
                    {"Head ID", false, ""},
                    {"Market", false, ""},
                    {"Market", true, "wrong (0x6E = 0x04, 0x5B = 0xBA)"},
                    {"Market", true, "North America / West Euro"},
                    {"Head ID", true, "000000AAAAAAUA3"},
                    {"Top margin", true, "1"},  // given by the workflow
                    {"First dot", false, ""}};  // nothing known before
    // Two identities and the six entries given make eight. A wrong count has to stop the test
    // here, as the loop uses the same index for both lists.
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].item, expected[i].item) << i;
        EXPECT_EQ(entries[i].hasBefore, expected[i].hasBefore) << i;
        EXPECT_EQ(entries[i].before, expected[i].before) << i;
    }
}

// Three sessions are made and then looked for by USB ID, by date and by number. The same filters
// carry SQL text, which must be compared as plain characters and find nothing.
TEST_F(ServiceRecordTest, FindsSessionsByPrinterAndDateWithOutsideTextOnlyAsValues) {
    auto record = Open();
    Session(*record, {}, "AAAA111111473EFA20");
    // The second session starts at 09:00:00 and its single entry takes a second, so the third
    // starts at 09:00:01. The date cases below depend on that second.
    clock.SetLocalTime({2026, 12, 20, 9, 0, 0});
    // A new board: unidentified at the start, its USB ID written in the session.
    Session(*record, {Entry(TRecordKind::Write, "USB ID", "BBBB222222RCKF0000")}, "");
    Session(*record, {}, "AAAA111111RCKF1000");
    // The start of a USB ID is enough: AAAA111111 finds sessions 3 and 1, the full ID finds only
    // 1. The time given is included, so 09:00:01 still finds session 3 and 09:00:02 finds none. A
    // percent sign is no wildcard here. Results run from the highest session number down.
    const struct {
        TSessionFilter filter;
        std::vector<int64_t> ids;
    } cases[] = {
        {{}, {3, 2, 1}},
        {{"AAAA111111", "", 0}, {3, 1}},
        {{"AAAA111111473EFA20", "", 0}, {1}},
        {{"BBBB222222", "", 0}, {2}},
        {{"", "2026-12-20", 0}, {3, 2}},
        {{"", "2026-12-20 09:00:01", 0}, {3}},
        {{"", "2026-12-20 09:00:02", 0}, {}},
        {{"", "", 2}, {2}},
        {{"' OR '1'='1", "", 0}, {}},
        {{"%", "", 0}, {}},
        {{"AAAA'; DROP TABLE sessions; --", "", 0}, {}},
    };
    for (const auto& c : cases) {
        std::vector<TRecordSession> sessions;
        // A filter holding SQL must still be a query that succeeds with no rows. An error from the
        // database would fail here.
        ASSERT_TRUE(record->Sessions(c.filter, sessions)) << record->LastError();
        std::vector<int64_t> ids;
        for (const TRecordSession& s : sessions) {
            ids.push_back(s.id);
        }
        EXPECT_EQ(ids, c.ids) << "usb '" << c.filter.usbId << "' since '" << c.filter.since << "'";
    }
    // Asked again after the filter with DROP TABLE, so three rows also show that the table is
    // still there and whole.
    std::vector<TRecordSession> all;
    ASSERT_TRUE(record->Sessions({}, all));
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].usbId, "");  // unidentified stays so; the write is an entry
}

// Two kinds of damage are tried, and for both the record must set the file aside, say so and go on
// with an empty one. Starting a session is enough to trigger this; the caller does no repair.
TEST_F(ServiceRecordTest, DamagedFileIsKeptAsideAndANewRecordWorks) {
    // A database that was good, cut short: its pages are gone.
    {
        auto record = Open();
        // Forty sessions with a value of 300 characters make the file larger than two pages of
        // 4096 bytes, which the check on its size confirms before it is cut.
        for (int i = 0; i < 40; ++i) {
            Session(*record,
                    {Entry(TRecordKind::Write, "Bi-D VSD1 Black Typ", std::string(300, 'x'))});
        }
    }
    // The test copies the main file alone. The side files may be gone already, in which case
    // fs::remove just returns false.
    fs::remove(Path() + "-wal");
    fs::remove(Path() + "-shm");
    const std::string good = ReadFile(Path());
    ASSERT_GT(good.size(), 8192u);
    // The first case has no database header at all. The second keeps the good first 4096 bytes,
    // header included, and has zeros after them, so looking at the header alone does not reveal
    // the damage.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"not a database", std::string(3000, 'Z')},
        {"cut short", good.substr(0, 4096) + std::string(4096, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty folder. The files kept aside by the first would otherwise hold
        // the names that the second expects to be given.
        fs::remove_all(fs::path(Path()).parent_path());
        fs::create_directories(fs::path(Path()).parent_path());
        WriteFile(Path(), c.bytes);
        // The name for the damaged file is already taken. The older file has to survive too, and
        // the checks below find it moved on to .bad.1.
        WriteFile(Path() + ".bad", "an older damaged record");
        auto record = Open();
        ASSERT_TRUE(record->StartSession({2, 1026, "", "", "Corvel Photo T510", "USB002", ""}))
            << record->LastError();
        EXPECT_TRUE(record->Record(Entry(TRecordKind::Print, "CD-R print", "")));
        // The session and the entry both succeeded, so the notice is the way a caller learns that
        // the old history is no longer in use.
        EXPECT_NE(record->TakeNotice().find("kept as " + Path() + ".bad"), std::string::npos);
        EXPECT_EQ(record->TakeNotice(), "");  // once
        // Comparing inside EXPECT_TRUE prints the short message on a mismatch and not thousands of
        // raw bytes.
        EXPECT_TRUE(ReadFile(Path() + ".bad") == c.bytes) << "the damaged file was not kept";
        EXPECT_EQ(ReadFile(Path() + ".bad.1"), "an older damaged record");
        std::vector<TRecordSession> sessions;
        ASSERT_TRUE(record->Sessions({}, sessions));
        // Only the session just started is there: the new record takes nothing over from the
        // damaged file.
        ASSERT_EQ(sessions.size(), 1u);
        EXPECT_EQ(sessions[0].model, "Corvel Photo T510");
    }
}

// Builds a file as schema step 1 leaves it, with one session and one entry, and lets the record
// bring it up to date. Old rows must keep their values and gain the fields that came later.
TEST_F(ServiceRecordTest, FileOfTheFirstVersionIsMigratedWithItsSessions) {
    fs::create_directories(fs::path(Path()).parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
    // SQLite leaves user_version to the application. Set to 1 here, it marks the file as one that
    // has had the first step only.
    const std::string first = std::string(TRecordSchema::Step(1)) +
                              "PRAGMA user_version = 1;"
                              "INSERT INTO sessions (model, port_code, usb_id, started, ended) "
                              "VALUES ('Corvel Photo T510', 1026, 'OLD1234567473EFA20', "
                              "'2025-01-02 10:00:00', '2025-01-02 10:30:00');"
                              "INSERT INTO entries (session_id, at, kind, item, value, before) "
                              "VALUES (1, '2025-01-02 10:10:00', 'write', 'Top margin', '4', '2');";
    ASSERT_EQ(sqlite3_exec(db, first.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    // Its local times were kept one hour east of UTC.
    const char* oldZone = std::getenv("TZ");
    // The text is copied because the setenv below may overwrite it. After that oldZone is only
    // compared with null, to tell an unset TZ from an empty one.
    const std::string savedZone = oldZone != nullptr ? oldZone : "";
    // POSIX counts the offset westward, so CET-1 is one hour ahead of UTC, and no summer rule is
    // given. The zone must be in place before the record is opened, because the migration uses it
    // to turn the old local times into UTC.
    setenv("TZ", "CET-1", 1);
    tzset();
    auto record = Open();
    ASSERT_TRUE(record->Open()) << record->LastError();
    // Entry() fills neither path nor digest, so this entry is built by a lambda that is called on
    // the spot.
    Session(*record, {[] {
        TRecordEntry e;
        e.kind = TRecordKind::Dump;
        e.item = "Save all EEPROM data";
        e.path = "/tmp/t510.eep";
        e.digest = "ab12";
        return e;
    }()});
    std::vector<TRecordSession> sessions;
    ASSERT_TRUE(record->Sessions({}, sessions));
    ASSERT_EQ(sessions.size(), 2u);
    // The migrated session comes second although it began in 2025 and the clock of this test
    // stands in 2004. The list goes by session number, not by start time.
    EXPECT_EQ(sessions[1].usbId, "OLD1234567473EFA20");
    EXPECT_EQ(sessions[1].portName, "");
    // Ten o'clock at one hour ahead of UTC is 09:00, and the end at 10:30 becomes 09:30.
    EXPECT_EQ(sessions[1].startedUtc, "2025-01-02 09:00:00+00");
    EXPECT_EQ(sessions[1].endedUtc, "2025-01-02 09:30:00+00");
    EXPECT_EQ(sessions[1].started, "2025-01-02 10:00:00");  // shown as this computer's time
    EXPECT_EQ(sessions[1].ended, "2025-01-02 10:30:00");
    // The row inserted above named no uid, so the migration has to supply one, and it must differ
    // from that of a new session.
    EXPECT_EQ(sessions[1].uid.size(), 32u);
    EXPECT_NE(sessions[1].uid, sessions[0].uid);
    std::vector<TRecordedEntry> old, now;
    ASSERT_TRUE(record->Entries(sessions[1].id, old));
    ASSERT_EQ(old.size(), 1u);
    EXPECT_EQ(old[0].before, "2");
    ASSERT_TRUE(record->Entries(sessions[0].id, now));
    // The identities found at the start come before the dump, which is therefore the last entry.
    EXPECT_EQ(now.back().path, "/tmp/t510.eep");
    EXPECT_EQ(now.back().digest, "ab12");

    // A connection of the test's own reads the version from the file, so the check does not rest
    // on what the record says about itself.
    ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* version = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &version, nullptr);
    ASSERT_EQ(sqlite3_step(version), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(version, 0), TRecordSchema::Version);
    sqlite3_finalize(version);
    sqlite3_close(db);
    // Restores an unset TZ as unset, since an empty TZ is a setting of its own.
    oldZone != nullptr ? setenv("TZ", savedZone.c_str(), 1) : unsetenv("TZ");
    tzset();
}

// A version higher than the program knows is not damage. The record must refuse to start a
// session, give the reason, and neither move the file aside nor alter a byte of it.
TEST_F(ServiceRecordTest, RecordOfANewerProgramIsLeftAlone) {
    fs::create_directories(fs::path(Path()).parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE future (x); PRAGMA user_version = 9;", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    const std::string before = ReadFile(Path());

    auto record = Open();
    EXPECT_FALSE(record->StartSession({1, 1025, "", "", "", "", ""}));
    EXPECT_NE(record->LastError().find("newer svcadjust"), std::string::npos);
    EXPECT_FALSE(fs::exists(Path() + ".bad"));
    // The record is closed before the comparison, so that a change made while closing would be
    // noticed as well.
    record.reset();
    EXPECT_TRUE(ReadFile(Path()) == before) << "the newer record was changed";
}

// Record does not open a session by itself. It returns false, and LastError says why.
TEST_F(ServiceRecordTest, EntryOutsideASessionIsRefused) {
    auto record = Open();
    EXPECT_FALSE(record->Record(Entry(TRecordKind::Print, "CD-R print", "")));
    EXPECT_EQ(record->LastError(), "no repair session is open");
}

TEST_F(ServiceRecordTest, AFailedEntryGivesTheReasonOfTheFailureNotOfTheRollback) {
    // The disk is made to fail by the file itself: a trigger that fails every new entry the way
    // a full disk does (SQLite has rolled back) and the way a refused write does (it has not).
    struct TCase {
        // RAISE(ROLLBACK) has already ended the transaction, so a further ROLLBACK fails with an
        // error of its own, which must not replace the first. RAISE(ABORT) undoes only the
        // statement and leaves the transaction open, so the record has to roll back itself.
        const char* trigger;
        const char* error;
    } cases[] = {
        {"RAISE(ROLLBACK, 'database or disk is full')",
         "cannot keep the entry: database or disk is full"},
        {"RAISE(ABORT, 'attempt to write a readonly database')",
         "cannot keep the entry: attempt to write a readonly database"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.trigger);
        fs::remove(Path());
        auto record = Open();
        // The session is started before the trigger exists, because its USB ID is an entry too and
        // would be refused.
        ASSERT_TRUE(record->StartSession({1, 1025, "ABCD1234564CKF0000", ""}))
            << record->LastError();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
        // The first case becomes SELECT RAISE(ROLLBACK, 'database or disk is full'). The trigger
        // lives in the file, so the record's own connection meets it at its next insert.
        const std::string sql = std::string(
                                    "CREATE TRIGGER fail BEFORE INSERT ON entries BEGIN "
                                    "SELECT ") +
                                c.trigger + "; END";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);

        EXPECT_FALSE(record->Record(Entry(TRecordKind::Print, "CD-R print", "")));
        EXPECT_EQ(record->LastError(), c.error);
        // And the record goes on once the disk does.
        ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
        // Dropping the trigger needs the write lock. A transaction left open by the failed entry
        // would keep this second connection out.
        ASSERT_EQ(sqlite3_exec(db, "DROP TRIGGER fail", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        EXPECT_TRUE(record->Record(Entry(TRecordKind::Print, "CD-R print", "")))
            << record->LastError();
    }
}

TEST_F(ServiceRecordTest, DatesAreCheckedForTheirShape) {
    for (const char* good : {"2026-12-20", "2026-01-31 23:59:59"}) {
        EXPECT_TRUE(TServiceRecord::IsDate(good)) << good;
    }
    // The last one has the right length and would pass a number reader that accepts a sign. Others
    // lack the leading zeros or the seconds, or have a month, a day or an hour out of range.
    for (const char* bad : {"", "2026-13-01", "2026-12-00", "20-12-2026", "2026-12-20 24:00:00",
                            "2026-12-20T10:00:00", "2026-1-2", "2026-12-20 10:00", "+026-12-20"}) {
        EXPECT_FALSE(TServiceRecord::IsDate(bad)) << bad;
    }
}

// ---- The report ------------------------------------------------------------------------------

class ServiceReportTest : public ServiceRecordTest {
protected:
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
    // failure the caller gets whatever was gathered so far.
    TReportContent Content(int64_t session) {
        TReportContent content;
        std::string error;
        EXPECT_TRUE(
            TServiceReport::Gather(*record, {session, ""}, "2004-07-03 15:00:00", content, error))
            << error;
        return content;
    }
    // Open() may be called here because the base class, with its home and clock, is complete
    // before this member is made.
    std::unique_ptr<TSqliteRecord> record = Open();
};

// The session starts with one USB ID and writes another, so the report has to show both: the found
// one in the table, the final one in its title.
TEST_F(ServiceReportTest, HtmlHoldsTheValuesWrittenAgainstTheValuesFoundAndEscapesThem) {
    TRecordEntry failure;
    failure.kind = TRecordKind::Failure;
    failure.item = "USB ID write";
    failure.code = -0x8000;
    failure.message = "Parameter is only number & alphabet.";
    TRecordEntry counter = Entry(TRecordKind::Maintenance, "Waste ink pad counter reset", "0");
    counter.message = "value before: 7140";
    const int64_t id = Session(
        *record, {Entry(TRecordKind::Write, "USB ID", "QWE76543214CKF2000"),
                  Entry(TRecordKind::Read, "Bi-D VSD1 Black Typ", "-3"),
                  Entry(TRecordKind::Write, "Bi-D VSD1 Black Typ", "2"),
                  Entry(TRecordKind::Print, "<script>alert(1)</script>", ""), failure, counter});
    const std::string html = TServiceReport::Html(Content(id));

    // A row gives the item, the value found and the value written. For VSD1 Black the read gives
    // -3 and the write 2; the head ID was only found, so it says not changed. Text from entries
    // appears with its markup characters escaped.
    for (const char* text :
         {"Service report: Corvel Photo T500, USB ID QWE76543214CKF2000",  // the final USB ID
          "<td>USB ID</td><td>ABCD1234564CKF0000</td><td class=\"changed\">QWE76543214CKF2000</td>",
          "<td>Bi-D VSD1 Black Typ</td><td>-3</td><td class=\"changed\">2</td>",
          "<td>Head ID</td><td>000000AAAAAAUA3</td><td>not changed</td>",
          "&lt;script&gt;alert(1)&lt;/script&gt;",
          "<td>USB ID write</td><td>-0x8000</td><td class=\"text\">Parameter is only number "
          "&amp; alphabet.</td>",
          "<td>Waste ink pad counter reset</td><td>0</td><td class=\"text\">value before: "
          "7140</td>",
          "No EEPROM file was written or read."}) {
        EXPECT_NE(html.find(text), std::string::npos) << text;
    }
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_EQ(html.find("{{"), std::string::npos);
}

// Six sessions share the folder and the second, so a sheet can be matched to its print only by
// what was new in the folder, not by the time in its name.
TEST_F(ServiceReportTest, EachPrintKeepsTheSheetsItsJobProducedWhateverTheirTimes) {
    const std::string folder = home.Root() + "/pages";
    fs::create_directories(folder);
    // This sheet lies there before the first session starts, and no session may claim it.
    WriteFile(folder + "/0001-20040703-144510-page.png", "an earlier session's sheet");
    // Six sessions in one second on the port, each printing once: the times in the names are
    // all the same, the sheets are not.
    std::vector<int64_t> ids;
    for (int n = 2; n <= 7; ++n) {
        ASSERT_TRUE(record->StartSession({1, 1025, "", "", "Corvel Photo T500", "USB001", folder}));
        char name[64];
        std::snprintf(name, sizeof name, "/%04d-20040703-144510-nozzle-check.png", n);
        WriteFile(folder + name, "sheet " + std::to_string(n));
        // The name ends in .png like that of a real sheet, yet each session must come out with one
        // sheet only.
        WriteFile(folder + name + std::string("-detail.png"), "a close-up, not a sheet");
        ASSERT_TRUE(record->Record(Entry(TRecordKind::Print, "Nozzle check print", "")));
        ids.push_back(record->CurrentSession());
        ASSERT_TRUE(record->EndSession());
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        std::vector<TRecordSheet> sheets;
        ASSERT_TRUE(record->Sheets(ids[i], sheets)) << record->LastError();
        ASSERT_EQ(sheets.size(), 1u) << i;
        // The numbering began at 2, so session ids[0] holds sheet 2 and ids[3] holds sheet 5.
        EXPECT_EQ(sheets[0].png, "sheet " + std::to_string(i + 2));
        EXPECT_EQ(sheets[0].file.substr(0, 4), "000" + std::to_string(i + 2));
    }
    // The report shows them from the record, with the pages folder gone.
    fs::remove_all(folder);
    TReportContent content;
    std::string error;
    ASSERT_TRUE(
        TServiceReport::Gather(*record, {ids[3], ""}, "2004-07-03 15:00:00", content, error))
        << error;
    ASSERT_EQ(content.pages.size(), 1u);
    EXPECT_EQ(content.pages[0].png, "sheet 5");
}

// Sheets may reach the folder only after their print is recorded. The record has to pick them up
// later in the session, and without handing a failed job's sheet to the next print.
TEST_F(ServiceReportTest, ASheetWrittenAfterItsPrintWasRecordedStillGoesToThatPrint) {
    const std::string folder = home.Root() + "/pages";
    fs::create_directories(folder);
    ASSERT_TRUE(record->StartSession({1, 1025, "", "", "Corvel Photo T500", "USB001", folder}));
    WriteFile(folder + "/0001-20040703-144510-page.png", "a job that failed half-way");
    // The sheet of the failed job is on disk by now. It appears in neither of the two results
    // below.
    ASSERT_TRUE(record->Record(Entry(TRecordKind::Failure, "A4 normal paper print", "")));
    ASSERT_TRUE(record->Record(Entry(TRecordKind::Print, "A4 normal paper print", "")));
    WriteFile(folder + "/0002-20040703-144510-page.png", "first job");
    // Sheet 0002 is already there when this print is recorded, but it must stay with an earlier
    // entry than sheet 0003.
    ASSERT_TRUE(record->Record(Entry(TRecordKind::Print, "CD-R print", "")));
    WriteFile(folder + "/0003-20040703-144510-page.png", "second job");
    const int64_t id = record->CurrentSession();
    ASSERT_TRUE(record->EndSession());  // the second job's sheet is in by then
    // The session has ended, so this sheet is left out: four files in the folder, two in the
    // record.
    WriteFile(folder + "/0004-20040703-144510-page.png", "after the session");
    std::vector<TRecordSheet> sheets;
    ASSERT_TRUE(record->Sheets(id, sheets));
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].png, "first job");
    EXPECT_EQ(sheets[1].png, "second job");
    EXPECT_LT(sheets[0].entryId, sheets[1].entryId);
}

// The same picture under two names is stored once, while both prints keep their own link to it.
TEST_F(ServiceReportTest, SheetsAreKeptOnceByTheirDigest) {
    const std::string folder = home.Root() + "/pages";
    fs::create_directories(folder);
    ASSERT_TRUE(record->StartSession({1, 1025, "", "", "Corvel Photo T500", "USB001", folder}));
    for (const char* name : {"/0001-20040703-144510-page.png", "/0002-20040703-144511-page.png"}) {
        WriteFile(folder + name, "the same picture");
        ASSERT_TRUE(record->Record(Entry(TRecordKind::Print, "A4 normal paper print", "")));
    }
    const int64_t id = record->CurrentSession();
    ASSERT_TRUE(record->EndSession());
    std::vector<TRecordSheet> sheets;
    ASSERT_TRUE(record->Sheets(id, sheets));
    ASSERT_EQ(sheets.size(), 2u);
    // sha256sum of "the same picture"
    EXPECT_EQ(sheets[0].digest, sheets[1].digest);
    EXPECT_NE(sheets[0].entryId, sheets[1].entryId);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    // Counts the stored pictures themselves. Sheets() returned two results, one for each print,
    // but they rest on a single row.
    sqlite3_prepare_v2(db, "SELECT count(*) FROM sheets", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 1);
    sqlite3_finalize(count);
    sqlite3_close(db);
}

TEST_F(ServiceReportTest, PdfIsAPdfWithThePrintersUsbIdInItsText) {
    const int64_t id =
        Session(*record, {Entry(TRecordKind::Write, "USB ID", "PDF1234567RCKF0000")});
    const std::string path = home.Root() + "/report.pdf";
    std::string error;
    ASSERT_TRUE(TReportFile::Save(Content(id), path, error)) << error;
    // Every PDF file begins with these five characters.
    EXPECT_EQ(ReadFile(path).substr(0, 5), "%PDF-");

    const std::string text = home.Root() + "/report.txt";
    const std::string command = "pdftotext '" + path + "' '" + text + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << "pdftotext (poppler-utils) is needed";
    // The words are found only if the PDF holds them as text. A page drawn as one picture would
    // give pdftotext nothing to extract.
    const std::string words = ReadFile(text);
    EXPECT_NE(words.find("PDF1234567RCKF0000"), std::string::npos) << words;
    EXPECT_NE(words.find("Corvel Photo T500"), std::string::npos);
}

// The ending of the name chooses the format, and an unknown one is refused before any file is
// made. A missing folder is an error too, not something to create.
TEST_F(ServiceReportTest, ReportGoesOnlyToAFileNamedForItsFormat) {
    const int64_t id = Session(*record, {});
    const TReportContent content = Content(id);
    std::string error;
    EXPECT_FALSE(TReportFile::Save(content, home.Root() + "/report.txt", error));
    EXPECT_EQ(error, "the report file must end in .html or .pdf");
    EXPECT_FALSE(fs::exists(home.Root() + "/report.txt"));
    EXPECT_FALSE(TReportFile::Save(content, home.Root() + "/no/such/folder/r.html", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    // The capitals show that the ending is compared without regard to case.
    ASSERT_TRUE(TReportFile::Save(content, home.Root() + "/Report.HTML", error)) << error;

    TReportContent none;
    EXPECT_FALSE(TServiceReport::Gather(*record, {99, ""}, "", none, error));
    EXPECT_EQ(error, "there is no session 99");
}

}  // namespace

// PDF pages, counted in the file: each page object is "/Type /Page" (the tree is "/Pages").
int PdfPages(const std::string& pdf) {
    int pages = 0;
    // The shorter text is also the start of "/Type /Pages", so each hit is compared over 12
    // characters and the tree's own object is dropped. One tree with two pages gives three hits
    // and a count of 2. Page objects inside compressed streams would not be seen.
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1)) {
        pages += pdf.compare(at, 12, "/Type /Pages") != 0 ? 1 : 0;
    }
    return pages;
}

TEST_F(ServiceReportTest, SheetsAreCaptionedByWhatTheyAreFourToAPageWithPlacesToSignOff) {
    const std::string folder = home.Root() + "/pages";
    fs::create_directories(folder);
    const std::vector<std::string> prints = {
        "Bi-D pattern print (Typ)", "PW sensor adjustment pattern print",
        "Nozzle check pattern print", "Head angular pattern print", "A4 normal paper print"};
    // Each job's sheet comes out after its print is recorded, as the window records them.
    const std::vector<std::string> files = {
        "0001-20040703-144510-page.png", "0002-20040703-144511-page.png",
        "0003-20040703-144512-nozzle-check.png", "0004-20040703-144513-page.png",
        "0005-20040703-144514-page.png"};
    QImage sheet(316, 439, QImage::Format_RGB32);  // an A4 sheet's shape
    sheet.fill(Qt::white);
    ASSERT_TRUE(record->StartSession(
        {1, 1025, "ABCD1234564CKF0000", "000000AAAAAAUA3", "Corvel Photo T500", "USB001", folder}))
        << record->LastError();
    const int64_t id = record->CurrentSession();
    for (size_t i = 0; i < prints.size(); ++i) {
        // Each sheet is saved after its print is recorded, so a later call has to collect it. For
        // the fifth print that is left to EndSession.
        ASSERT_TRUE(record->Record(Entry(TRecordKind::Print, prints[i], "")))
            << record->LastError();
        ASSERT_TRUE(sheet.save(QString::fromStdString(folder + "/" + files[i])));
        clock.Advance(1000);
    }
    ASSERT_TRUE(record->EndSession());
    const TReportContent content = Content(id);
    ASSERT_EQ(content.pages.size(), 5u);

    const std::string html = TServiceReport::Html(content);
    size_t at = 0;
    for (const std::string& print : prints) {
        // The search goes on from the last caption found, so the captions must also stand in the
        // order of the prints. Once one is missing, the later searches fail as well.
        at = html.find("<p class=\"caption\">" + print + "</p>", at);
        EXPECT_NE(at, std::string::npos) << print;
    }
    for (const char* place :
         {"<td>Customer</td>", "<td>Technician</td>", "<td>Overall result</td>"}) {
        EXPECT_NE(html.find(place), std::string::npos) << place;
    }

    // Five sheets fill two pages, four and one; without sheets one page says there are none.
    TReportContent without = content;
    without.pages.clear();
    std::string error;
    const std::string with = home.Root() + "/with.pdf";
    const std::string none = home.Root() + "/none.pdf";
    ASSERT_TRUE(TReportFile::Save(content, with, error)) << error;
    ASSERT_TRUE(TReportFile::Save(without, none, error)) << error;
    // Taking the difference leaves out the text pages, whose number does not matter: two pages of
    // sheets against the one page that says there are none.
    EXPECT_EQ(PdfPages(ReadFile(with)) - PdfPages(ReadFile(none)), 1);
    EXPECT_LE(PdfPages(ReadFile(none)), 3);
}

TEST(RecordStatsTest, PrintersPerWeekWhatWasDoneAndWhoCameBackWithin90Days) {
    TScopedXdgHome home;
    TManualClock clock;
    TSqliteRecord record(home.Root() + "/record.db", clock);
    // Sets the clock to the given date and records one whole session. An ASSERT that fails in here
    // leaves only the lambda, not the test.
    const auto session = [&](const TLocalTime& at, const std::string& usbId,
                             const std::vector<TRecordEntry>& entries) {
        clock.SetLocalTime(at);
        ASSERT_TRUE(record.StartSession({1, 1025, usbId, "", "Corvel Photo T500", "USB001", ""}));
        for (const TRecordEntry& e : entries) {
            ASSERT_TRUE(record.Record(e)) << record.LastError();
        }
        ASSERT_TRUE(record.EndSession());
    };
    // The drift of a write is its value less the value before: 2 - 0 = 2 here and 3 - 2 = 1 in the
    // next, which gives the median 1.5 checked below.
    TRecordEntry firstDot{TRecordKind::Write, "First dot", "2", "0"};
    TRecordEntry firstDotAgain{TRecordKind::Write, "First dot", "3", "2"};
    TRecordEntry padReset{TRecordKind::Maintenance, "Waste ink pad counter reset", "0"};
    TRecordEntry newUsbId{TRecordKind::Write, "USB ID", "BBBB222222RCKF0000"};
    TRecordEntry topMargin{TRecordKind::Write, "Top margin", "x", "y"};
    session({2026, 1, 5, 10, 0, 0}, "AAAA111111473EFA20", {firstDot});
    session({2026, 2, 10, 10, 0, 0}, "AAAA111111473EFA20", {firstDotAgain, padReset});
    session({2026, 6, 1, 10, 0, 0}, "", {newUsbId, topMargin});  // a new board
    session({2026, 12, 1, 10, 0, 0}, "AAAA111111473EFA20", {});

    TRecordStats stats;
    std::string error;
    ASSERT_TRUE(TRecordStats::Gather(record, "", stats, error)) << error;
    EXPECT_EQ(stats.sessions, 4);
    // These are ISO weeks, which begin on Monday. 5 January 2026 is the Monday of week 2, and 10
    // February falls in week 7.
    EXPECT_EQ(stats.printersPerWeek,
              (std::map<std::string, int64_t>{
                  {"2026-W02", 1}, {"2026-W07", 1}, {"2026-W23", 1}, {"2026-W49", 1}}));
    EXPECT_EQ(stats.boardsReplaced, 1);
    EXPECT_EQ(stats.padsReset, 1);
    ASSERT_EQ(stats.adjustments.size(), 3u);
    EXPECT_EQ(stats.adjustments["First dot"].writes, 2);
    EXPECT_EQ(stats.adjustments["First dot"].medianDrift, 1.5);
    // The write from y to x yields no drift, because neither value is a number.
    EXPECT_EQ(stats.adjustments["Top margin"].drifts, 0);  // not numbers
    // From 5 January to 10 February is 36 days, inside the 90. The visit in December comes 294
    // days after that and would not count by itself. Printers are listed by the first ten
    // characters of the USB ID.
    EXPECT_EQ(stats.repeatVisits, (std::vector<std::string>{"AAAA111111"}));
    EXPECT_NE(stats.Text().find("  First dot: 2 written, usual drift 1.5\n"), std::string::npos)
        << stats.Text();
    EXPECT_NE(stats.Json().find("\"padsReset\":1"), std::string::npos) << stats.Json();

    // The same object is filled again and must start from nothing: 2 sessions, not 4 + 2. The
    // first of June itself is included, and the January and February visits are not.
    ASSERT_TRUE(TRecordStats::Gather(record, "2026-06-01", stats, error));
    EXPECT_EQ(stats.sessions, 2);
    EXPECT_TRUE(stats.repeatVisits.empty());
}
