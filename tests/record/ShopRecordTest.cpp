// The shop's service record on a real PostgreSQL server that this test program starts itself.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/TCliProgram.h"
#include "platform/time/TManualClock.h"
#include "record/TPgConnection.h"
#include "record/TPgRecord.h"
#include "record/TServiceReport.h"
#include "record/TShopRecord.h"
#include "tests/support/TPgServer.h"
#include "tests/support/TScopedXdgHome.h"

namespace {

namespace fs = std::filesystem;

// Null except between PgEnvironment's SetUp and TearDown, so code that runs outside those two must
// not use it. ShopRecordTest::SetUp checks it before anything else.
TPgServer* server = nullptr;

// One server start serves the whole run, since starting PostgreSQL for each test would be slow.
// The tests are kept apart by separate databases on it instead. A failed start does not show here:
// the fixture asks Ok() and fails the test with the server's own error.
class PgEnvironment : public testing::Environment {
public:
    void SetUp() override { server = new TPgServer; }
    void TearDown() override {
        delete server;
        server = nullptr;
    }
};

// Registered while globals are initialised, so googletest knows of it before the tests run.
// Googletest takes ownership of the object, so it must not be deleted here; the variable exists
// only to get the call made at namespace scope.
const auto* const environment = testing::AddGlobalTestEnvironment(new PgEnvironment);

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// when this returns. The folder must already exist, an existing file is replaced, and a failed
// open is not reported.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TRecordEntry Entry(TRecordKind kind, const std::string& item, const std::string& value) {
    TRecordEntry e;
    e.kind = kind;
    e.item = item;
    e.value = value;
    return e;
}

class ShopRecordTest : public testing::Test {
protected:
    // A failed ASSERT here makes googletest skip the test body, so tests may count on the
    // database, its tables and the bench login being there.
    void SetUp() override {
        ASSERT_TRUE(server != nullptr && server->Ok()) << (server ? server->Error() : "");
        if (!server->Ok()) {
            return;
        }
        // Each test its own shop database, set up as a shop would.
        db_ = "shop" + std::to_string(++count_);
        // Sent through the postgres database because the shop's own one does not exist yet. The
        // first test gets shop1, the next shop2.
        ASSERT_TRUE(server->Psql("postgres", "CREATE DATABASE " + db_));
        std::string done;
        TPgRecord admin(server->Url(db_));
        ASSERT_TRUE(admin.Init(done)) << admin.Error();
        // Roles belong to the whole server, not to one database, so bench is still there from the
        // test before. PostgreSQL has no CREATE ROLE IF NOT EXISTS, hence the DO block. IN ROLE
        // needs svcadjust_bench to exist, so this must come after Init.
        ASSERT_TRUE(server->Psql(db_,
                                 "DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE "
                                 "rolname = 'bench') THEN CREATE ROLE bench LOGIN IN ROLE "
                                 "svcadjust_bench; END IF; END $$"));
    }
    // Logs in as bench, with a bench's limited rights. SetUp and Count use the address without a
    // role name, so they can set up and look at what a bench may not.
    std::string Url() const { return server->Url(db_, "bench"); }
    // A bench with its own file, on the shop's server.
    std::unique_ptr<TShopRecord> Bench(const std::string& name) {
        auto bench =
            std::make_unique<TShopRecord>(home_.Root() + "/" + name + "/record.db", Url(), clock_);
        bench->SetBench(name, "tech-" + name);
        // With no wait between attempts, the first call after a server restart can reach it at
        // once, and no test has to sleep.
        bench->SetRetry(std::chrono::milliseconds(0));
        return bench;
    }
    // Reads the first column of the first row over a fresh connection, apart from the record under
    // test. It uses EXPECT because ASSERT only works in functions returning void. Without rows it
    // gives -1, which no count(*) can equal, so the caller's comparison fails too.
    int64_t Count(const std::string& sql) {
        TPgConnection db;
        std::vector<TPgConnection::TRow> rows;
        EXPECT_TRUE(db.Connect(server->Url(db_)) && db.Exec(sql, {}, &rows)) << db.Error();
        return rows.empty() ? -1 : std::stoll(rows[0].values[0]);
    }

    // Static because googletest builds a new fixture object for each test. An ordinary member
    // would start at 0 again, and the second CREATE DATABASE shop1 would fail.
    static inline int count_ = 0;
    std::string db_;
    // The records made by Bench() are locals of the test body, so they are gone before this home
    // and the clock they were given.
    TScopedXdgHome home_;
    TManualClock clock_;
};

TEST_F(ShopRecordTest, ASessionOnBenchAIsInBenchBsHistoryAndReportWithItsSheets) {
    const std::string pages = home_.Root() + "/pages";
    fs::create_directories(pages);
    auto a = Bench("bench-a");
    ASSERT_TRUE(
        a->StartSession({1, 1025, "ABCD1234564CKF0000", "", "Corvel Photo T500", "USB001", pages}));
    ASSERT_TRUE(a->Record(Entry(TRecordKind::Write, "First dot", "3")));
    ASSERT_TRUE(a->Record(Entry(TRecordKind::Print, "Nozzle check print", "")));
    // The sheet comes after its print entry went to the server; it follows on its own.
    WriteFile(pages + "/0001-20040703-144510-nozzle-check.png", "the nozzle check sheet");
    ASSERT_TRUE(a->EndSession());
    EXPECT_EQ(a->TakeNotice(), "");
    // With the folder gone, the sheet that bench B reports further down can only have come from
    // the server.
    fs::remove_all(pages);  // bench B has no such folder anyway

    auto b = Bench("bench-b");
    std::vector<TRecordSession> sessions;
    ASSERT_TRUE(b->Sessions({}, sessions)) << b->LastError();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].bench, "bench-a");
    EXPECT_EQ(sessions[0].technician, "tech-bench-a");
    // The manual clock's starting moment, the same one that the sheet's file name carries as
    // 20040703-144510.
    EXPECT_EQ(sessions[0].startedUtc, "2004-07-03 14:45:10+00");
    EXPECT_EQ(sessions[0].model, "Corvel Photo T500");
    EXPECT_NE(b->Where().find("the shop's service record on"), std::string::npos);
    TReportContent content;
    std::string error;
    // The first ten of the USB ID's eighteen characters are enough to find the session.
    ASSERT_TRUE(TServiceReport::Gather(*b, {0, "ABCD123456"}, "now", content, error)) << error;
    ASSERT_EQ(content.pages.size(), 1u);
    EXPECT_EQ(content.pages[0].png, "the nozzle check sheet");
    ASSERT_EQ(content.entries.size(), 1u);
    ASSERT_EQ(content.entries[0].size(), 3u);  // the USB ID read at the start, the write, the print
    EXPECT_EQ(content.entries[0][1].item, "First dot");

    TSessionFilter onlyB;
    onlyB.bench = "bench-b";
    // The vector still holds bench A's session from the call above, so an empty result also shows
    // that Sessions replaces what it is given.
    ASSERT_TRUE(b->Sessions(onlyB, sessions));
    EXPECT_TRUE(sessions.empty());
}

TEST_F(ShopRecordTest, EachSessionKeepsItsOwnEntriesOnTheBenchAndOnTheServer) {
    auto a = Bench("a");
    for (const char* value : {"1", "2", "3"}) {
        ASSERT_TRUE(
            a->StartSession({1, 1025, "ABCD1234564CKF0000", "", "Corvel Photo T500", "", ""}));
        ASSERT_TRUE(a->Record(Entry(TRecordKind::Write, "First dot", value)));
        ASSERT_TRUE(a->EndSession());
    }
    // The same checks run on the bench's own file and on the shop's record through their common
    // base. The casts give both list elements one type, without which the loop would not compile.
    for (TServiceRecord* record :
         {static_cast<TServiceRecord*>(&a->Local()), static_cast<TServiceRecord*>(a.get())}) {
        std::vector<TRecordSession> sessions;
        ASSERT_TRUE(record->Sessions({}, sessions));
        ASSERT_EQ(sessions.size(), 3u);
        for (size_t i = 0; i < sessions.size(); ++i) {
            std::vector<TRecordedEntry> entries;
            // The id is used on the record that gave it, so an entry filed under the wrong session
            // shows up on either side.
            ASSERT_TRUE(record->Entries(sessions[i].id, entries));
            ASSERT_EQ(entries.size(), 2u) << record->Where() << " session " << sessions[i].id;
            // Entry 0 is the USB ID read at the start, so the write is entry 1. Session 0 is the
            // last one made and holds 3 - 0 = "3"; session 2 holds 3 - 2 = "1".
            EXPECT_EQ(entries[1].value, std::to_string(3 - i));  // newest first
            EXPECT_FALSE(sessions[i].ended.empty());
        }
    }
}

TEST_F(ShopRecordTest, TheBenchRoleAddsAndReadsButCannotChangeOrRemove) {
    auto a = Bench("a");
    ASSERT_TRUE(a->StartSession({1, 1025, "ABCD1234564CKF0000", "", "Corvel Photo T500", "", ""}));
    ASSERT_TRUE(a->EndSession());
    TPgConnection bench;
    ASSERT_TRUE(bench.Connect(Url())) << bench.Error();
    for (const char* sql :
         {"UPDATE sessions SET usb_id = 'X'", "DELETE FROM entries", "DELETE FROM session_ends",
          "TRUNCATE sheets", "UPDATE schema_version SET version = 9", "DROP TABLE entries"}) {
        EXPECT_FALSE(bench.Exec(sql)) << sql;
        // SQLSTATE 42501 is insufficient_privilege and 42P01 is undefined_table. Checking the
        // state keeps a lost connection or a syntax error from passing as a refusal.
        EXPECT_TRUE(bench.State() == "42501" || bench.State() == "42P01") << sql << bench.Error();
    }
    // Counted with the other login: the session still has its first USB ID and its end is still
    // there, so the refused statements left no trace.
    EXPECT_EQ(Count("SELECT count(*) FROM sessions WHERE usb_id = 'ABCD1234564CKF0000'"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM session_ends"), 1);
}

TEST_F(ShopRecordTest, HostileFilterTextIsOnlyEverAValue) {
    auto a = Bench("a");
    for (const char* usb : {"AAAA111111473EFA20", "BBBB222222RCKF0000"}) {
        ASSERT_TRUE(a->StartSession({1, 1025, usb, "", "Corvel Photo T500", "", ""}));
        ASSERT_TRUE(a->EndSession());
    }
    // In LIKE, % would match both sessions, _AAA would match the first, and the backslash is the
    // escape character; as plain text they match none. The quoted texts would widen the search or
    // drop the table if they became part of the SQL. The last two rows show that ordinary filters
    // still find 1 and 2 sessions, so the zeros do not come from a search that finds nothing at
    // all.
    const struct {
        TSessionFilter filter;
        size_t found;
    } cases[] = {
        {{"%", "", 0, ""}, 0},
        {{"_AAA", "", 0, ""}, 0},
        {{"A%", "", 0, ""}, 0},
        {{"' OR '1'='1", "", 0, ""}, 0},
        {{"AAAA111111", "", 0, "a' OR 'x'='x"}, 0},
        {{"", "", 0, "a'; DROP TABLE sessions; --"}, 0},
        {{"\\", "", 0, ""}, 0},
        {{"AAAA111111", "", 0, "a"}, 1},
        {{"", "", 0, ""}, 2},
    };
    for (const auto& c : cases) {
        std::vector<TRecordSession> sessions;
        ASSERT_TRUE(a->Sessions(c.filter, sessions)) << a->LastError();
        EXPECT_EQ(sessions.size(), c.found) << c.filter.usbId << " / " << c.filter.bench;
    }
    EXPECT_EQ(Count("SELECT count(*) FROM sessions"), 2);
}

TEST_F(ShopRecordTest, ServerStoppedInASessionGetsEveryEntryOnceInOrderWhenItIsBack) {
    auto a = Bench("a");
    ASSERT_TRUE(a->StartSession({1, 1025, "", "", "Corvel Photo T500", "USB001", ""}));
    ASSERT_TRUE(a->Record(Entry(TRecordKind::Write, "Top margin", "1")));
    ASSERT_TRUE(server->Stop());
    for (int i = 2; i <= 4; ++i) {
        // Record still succeeds with the server down, because an entry kept on the bench counts as
        // recorded.
        ASSERT_TRUE(a->Record(Entry(TRecordKind::Write, "Top margin", std::to_string(i))));
    }
    // Three entries were made while the server was down, yet the notice says 1: it gives the count
    // at the first failure and is not brought up to date by later ones.
    EXPECT_EQ(a->TakeNotice(),
              "Service record: server not reachable, 1 entries kept on this bench");
    EXPECT_EQ(a->TakeNotice(), "");  // once
    std::vector<TRecordSession> shown;
    ASSERT_TRUE(a->Sessions({}, shown));  // what the bench has meanwhile
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(a->Where().find("this bench's own service record"), std::string::npos);
    ASSERT_TRUE(server->Start());
    // This call has to send the waiting 2, 3 and 4 before its own 5, or the order checked below
    // breaks.
    ASSERT_TRUE(a->Record(Entry(TRecordKind::Write, "Top margin", "5")));
    ASSERT_TRUE(a->EndSession());
    EXPECT_EQ(a->Local().QueuedEntries(), 0);
    TPgConnection db;
    std::vector<TPgConnection::TRow> rows;
    ASSERT_TRUE(db.Connect(server->Url(db_)));
    // Ordering by the server's id gives the order of arrival. An entry sent twice or out of turn
    // would then differ from the plain list 1 to 5.
    ASSERT_TRUE(
        db.Exec("SELECT value FROM entries WHERE item = 'Top margin' ORDER BY id", {}, &rows));
    std::vector<std::string> values;
    for (const auto& row : rows) {
        values.push_back(row.values[0]);
    }
    EXPECT_EQ(values, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Count("SELECT count(*) FROM session_ends"), 1);
}

TEST_F(ShopRecordTest, RefusedLoginOrOlderSchemaIsSaidAndTheBenchKeepsItsQueue) {
    const struct {
        const char* name;
        std::string url;
        const char* said;
    } cases[] = {
        {"login refused", server->Url(db_, "nobody"), "role \"nobody\" does not exist"},
        {"older schema", "", "has schema version 2, this svcadjust needs version 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string url = c.url;
        if (url.empty()) {
            const std::string old = db_ + "old";
            ASSERT_TRUE(server->Psql("postgres", "CREATE DATABASE " + old));
            // The database holds nothing but a version number, so the refusal has to come from the
            // version check and not from a missing table.
            ASSERT_TRUE(server->Psql(old,
                                     "CREATE TABLE schema_version (version INTEGER); "
                                     "INSERT INTO schema_version VALUES (2)"));
            url = server->Url(old);
        }
        TShopRecord bench(home_.Root() + "/" + c.name + ".db", url, clock_);
        bench.SetRetry(std::chrono::milliseconds(0));
        ASSERT_TRUE(bench.StartSession({1, 1025, "", "", "Corvel Photo T500", "", ""}));
        ASSERT_TRUE(bench.Record(Entry(TRecordKind::Write, "First dot", "2")));
        const std::string notice = bench.TakeNotice();
        // rfind with position 0 tests that the notice starts with this text. What follows the
        // bracket is the reason, checked next.
        EXPECT_EQ(notice.rfind("Service record: server not reachable, 1 entries kept on this "
                               "bench (",
                               0),
                  0u)
            << notice;
        EXPECT_NE(notice.find(c.said), std::string::npos) << notice;
        // The notice says 1 and the queue holds 2, because the notice dates from the failed start
        // and the write joined the queue after it.
        EXPECT_EQ(bench.Local().QueuedEntries(), 2);  // the start and the write
    }
}

TEST_F(ShopRecordTest, EightBenchesAtOnceLoseNothingAndDoubleNothing) {
    constexpr int Benches = 8;
    constexpr int Entries = 40;
    std::vector<std::thread> threads;
    // Failures are counted and checked once after the join, since an ASSERT inside a thread would
    // only leave that thread's function. Atomic because all eight threads add to it.
    std::atomic<int> failures{0};
    for (int n = 0; n < Benches; ++n) {
        // n is copied because the loop changes it while threads are starting. The rest is taken by
        // reference, which holds because the threads are joined before those variables go. Clock
        // and record are made inside, so no two threads share one.
        threads.emplace_back([&, n] {
            TManualClock clock;
            TShopRecord bench(home_.Root() + "/bench" + std::to_string(n) + ".db", Url(), clock);
            bench.SetBench("bench" + std::to_string(n), "tech");
            bench.SetRetry(std::chrono::milliseconds(0));
            failures += bench.StartSession({1, 1025, "", "", "Corvel Photo T500", "", ""}) ? 0 : 1;
            // The values run from 0 to 39, which lets the last query compare each with the one
            // before it. A session's first row has no predecessor, so lag gives null and it is
            // left out.
            for (int i = 0; i < Entries; ++i) {
                failures +=
                    bench.Record(Entry(TRecordKind::Read, "Item", std::to_string(i))) ? 0 : 1;
            }
            failures += bench.EndSession() ? 0 : 1;
            // Record also succeeds when an entry is only kept on the bench, so an empty queue is
            // what shows that everything was sent.
            failures += bench.Local().QueuedEntries() == 0 ? 0 : 1;
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Count("SELECT count(*) FROM entries"), Benches * Entries);
    // The total of 8 * 40 = 320 shows that nothing is lost; 320 different uids show that none of
    // those rows is a second copy.
    EXPECT_EQ(Count("SELECT count(DISTINCT uid) FROM entries"), Benches * Entries);
    // Each bench's entries arrived in the order it made them.
    EXPECT_EQ(Count("SELECT count(*) FROM (SELECT session_id, value::int AS v, "
                    "lag(value::int) OVER (PARTITION BY session_id ORDER BY id) AS p "
                    "FROM entries) o WHERE p IS NOT NULL AND v <> p + 1"),
              0);
}

TEST_F(ShopRecordTest, CopyingABenchsRecordTwiceAddsNothingTheSecondTime) {
    {
        // The inner block closes this record before the copy command runs on the bench's file.
        TSqliteRecord local(TSqliteRecord::DefaultPath(), clock_);
        local.SetBench("old-bench", "tech");
        ASSERT_TRUE(local.StartSession(
            {1, 1025, "ABCD1234564CKF0000", "", "Corvel Photo T500", "USB001", ""}));
        ASSERT_TRUE(local.Record(Entry(TRecordKind::Write, "First dot", "2")));
        ASSERT_TRUE(local.EndSession());
    }
    std::ostringstream out;
    std::ostringstream err;
    // The 4 are one session, two entries (the USB ID read and the write) and one end. The second
    // run must find the same 4 already there.
    for (const char* added : {": 4 sessions, entries and ends added, 0 already there.",
                              ": 0 sessions, entries and ends added, 4 already there."}) {
        // Clears the first run's output, so the search below cannot match old text.
        out.str("");
        TCliProgram program(out, err, nullptr, clock_);
        ASSERT_EQ(program.Run({"record", "copy", "--to", Url()}), 0) << err.str();
        EXPECT_NE(out.str().find(added), std::string::npos) << out.str();
    }
    EXPECT_EQ(Count("SELECT count(*) FROM entries"), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM sessions WHERE bench = 'old-bench'"), 1);
}

TEST_F(ShopRecordTest, TheTerminalUsesTheShopRecordItIsPointedAt) {
    auto a = Bench("a");
    ASSERT_TRUE(a->StartSession({1, 1025, "ABCD1234564CKF0000", "", "Corvel Photo T500", "", ""}));
    ASSERT_TRUE(a->EndSession());
    std::ostringstream out;
    std::ostringstream err;
    fs::create_directories(home_.Root() + "/config/svcadjust");
    WriteFile(home_.Root() + "/config/svcadjust/svcadjust.conf",
              "# the shop\nrecord=" + Url() + "\nbench=bench-c\ncolour=blue\n");
    TCliProgram program(out, err, nullptr, clock_);
    ASSERT_EQ(program.Run({"history", "--bench", "a"}), 0) << err.str();
    EXPECT_NE(out.str().find("USB ID ABCD1234564CKF0000, bench a, tech-a"), std::string::npos)
        << out.str();
    EXPECT_NE(err.str().find("history from the shop's service record on"), std::string::npos);
    EXPECT_NE(err.str().find("svcadjust.conf line 4: unknown setting (record= and bench= are "
                             "known), left out."),
              std::string::npos)
        << err.str();
    // A password in our file is refused: the bench keeps its own record and says why.
    WriteFile(home_.Root() + "/config/svcadjust/svcadjust.conf",
              "record=" + Url() + " password=secret\n");
    out.str("");
    err.str("");
    TCliProgram again(out, err, nullptr, clock_);
    // The refused setting does not stop the command; it still ends with 0.
    ASSERT_EQ(again.Run({"history"}), 0) << err.str();
    EXPECT_NE(err.str().find("holds a password"), std::string::npos) << err.str();
    // The message may say that there is a password but must not repeat it.
    EXPECT_EQ(err.str().find("secret"), std::string::npos);
    // The server does hold bench a's session, so finding none shows that the shop's record was not
    // used.
    EXPECT_NE(out.str().find("No repair session matches."), std::string::npos);
}

}  // namespace
