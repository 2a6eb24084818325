// Outside text in the service record and its report: every character HTML gives a meaning
// escaped in every place a value lands (cells, the title, attributes, sheet file names), and
// text shaped like SQL kept as plain values by every filter and entry that reaches a statement.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/time/TManualClock.h"
#include "record/TPgRecord.h"
#include "record/TServiceRecord.h"
#include "record/TServiceReport.h"
#include "record/TShopRecord.h"
#include "record/TSqliteRecord.h"
#include "tests/support/TPgServer.h"
#include "tests/support/TScopedXdgHome.h"

namespace {

namespace fs = std::filesystem;

// Every character HTML gives a meaning, tagged with the place it goes to (no slash, so that
// a file may be named so).
std::string Hostile(const std::string& place) {
    return place + ":<a href='x' title=\"y\">&amp;<b>";
}
std::string Escaped(const std::string& place) {
    return place + ":&lt;a href=&#39;x&#39; title=&quot;y&quot;&gt;&amp;amp;&lt;b&gt;";
}

TRecordEntry Entry(TRecordKind kind, const std::string& item, const std::string& value = {}) {
    TRecordEntry e;
    e.kind = kind;
    e.item = item;
    e.value = value;
    return e;
}

// A session whose every text is outside text, through the record and into its report.
TEST(HostileText, ReportEscapesEveryValueWhereverItLands) {
    TScopedXdgHome home;
    TManualClock clock;
    TSqliteRecord record(home.Root() + "/data/svcadjust/service-record.db", clock);
    const fs::path folder = fs::path(home.Root()) / "pages";
    fs::create_directories(folder);
    ASSERT_TRUE(record.StartSession({1, 1025, Hostile("usb"), Hostile("head"), Hostile("model"),
                                     Hostile("port"), folder.string()}))
        << record.LastError();
    TRecordEntry write = Entry(TRecordKind::Write, Hostile("write item"), Hostile("written"));
    write.before = Hostile("before");
    TRecordEntry maintenance =
        Entry(TRecordKind::Maintenance, Hostile("sequence"), Hostile("outcome"));
    maintenance.message = Hostile("details");
    TRecordEntry dump = Entry(TRecordKind::Dump, Hostile("file item"));
    dump.path = Hostile("path");
    dump.digest = Hostile("digest");
    TRecordEntry failure = Entry(TRecordKind::Failure, Hostile("workflow"));
    failure.code = 0x2000;
    failure.message = Hostile("message");
    for (const TRecordEntry& e :
         {Entry(TRecordKind::Read, Hostile("read item"), Hostile("read value")), write, maintenance,
          dump, failure}) {
        ASSERT_TRUE(record.Record(e)) << record.LastError();
    }
    // The sheet the print leaves, its name carrying them too.
    const std::string sheet = "0002-20040703-144511-" + Hostile("sheet") + ".png";
    std::ofstream(folder / sheet) << "x";
    ASSERT_TRUE(record.Record(Entry(TRecordKind::Print, Hostile("page")))) << record.LastError();
    const int64_t id = record.CurrentSession();
    ASSERT_TRUE(record.EndSession());

    TReportContent content;
    std::string error;
    ASSERT_TRUE(TServiceReport::Gather(record, {id, ""}, Hostile("generated"), content, error))
        << error;
    ASSERT_EQ(content.pages.size(), 1u);

    const std::string html =
        TServiceReport::Html(content, [](size_t, const TReportPage&) { return Hostile("source"); });
    for (const char* place :
         {"model",   "port",   "usb",      "head",     "read item", "read value", "write item",
          "written", "before", "page",     "sequence", "outcome",   "details",    "file item",
          "path",    "digest", "workflow", "message",  "generated", "sheet",      "source"}) {
        EXPECT_NE(html.find(Escaped(place)), std::string::npos) << place;
        EXPECT_EQ(html.find(Hostile(place)), std::string::npos) << place;
    }
    // In the attributes as much as in the text.
    EXPECT_NE(html.find("<img src=\"" + Escaped("source") + "\""), std::string::npos);
    // The picture's text is what the sheet is: the print that made it.
    EXPECT_NE(html.find(" alt=\"" + Escaped("page") + "\">"), std::string::npos);
    EXPECT_NE(html.find("<p class=\"file\">" + Escaped("0002-20040703-144511-sheet") + ".png</p>"),
              std::string::npos);
    EXPECT_NE(html.find("<title>Service report: " + Escaped("model") + ", USB ID " +
                        Escaped("usb") + "</title>"),
              std::string::npos);
    // No tag, quote or entity of the values' own is left.
    EXPECT_EQ(html.find("<a "), std::string::npos);
    EXPECT_EQ(html.find("'x'"), std::string::npos);
    EXPECT_EQ(html.find("\"y\""), std::string::npos);
    EXPECT_EQ(html.find("&amp;<b>"), std::string::npos);
}

// A throwaway PostgreSQL server for the shop's record, started when a test first needs it.
TPgServer& Server() {
    static TPgServer server;
    return server;
}

// Each test on a bench's own file and on a shop's server, each time a fresh one.
class HostileRecord : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() != "shop") {
            return;
        }
        ASSERT_TRUE(Server().Ok()) << Server().Error();
        static int count = 0;
        db_ = "hostile" + std::to_string(++count);
        ASSERT_TRUE(Server().Psql("postgres", "CREATE DATABASE " + db_));
        std::string done;
        TPgRecord admin(Server().Url(db_));
        ASSERT_TRUE(admin.Init(done)) << admin.Error();
        ASSERT_TRUE(Server().Psql(db_,
                                  "DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE "
                                  "rolname = 'bench') THEN CREATE ROLE bench LOGIN IN ROLE "
                                  "svcadjust_bench; END IF; END $$"));
    }
    std::unique_ptr<TServiceRecord> Open() {
        const std::string file = home.Root() + "/data/svcadjust/service-record.db";
        if (GetParam() != "shop") {
            return std::make_unique<TSqliteRecord>(file, clock);
        }
        auto bench = std::make_unique<TShopRecord>(file, Server().Url(db_, "bench"), clock);
        bench->SetBench("bench-1", "technician");
        bench->SetRetry(std::chrono::milliseconds(0));
        return bench;
    }
    // names: the model's, the port's and the pages folder's.
    int64_t Session(TServiceRecord& record, const std::string& usbId, const std::string& headId,
                    const std::vector<TRecordEntry>& entries = {},
                    const std::string& names = "Corvel Photo T500") {
        EXPECT_TRUE(record.StartSession({1, 1025, usbId, headId, names, names, names}))
            << record.LastError();
        for (const TRecordEntry& e : entries) {
            EXPECT_TRUE(record.Record(e)) << record.LastError();
        }
        EXPECT_TRUE(record.EndSession());
        clock.Advance(1000);
        // The session as the record lists it (the shop's server numbers its own).
        std::vector<TRecordSession> sessions;
        EXPECT_TRUE(record.Sessions({}, sessions)) << record.LastError();
        return sessions.empty() ? 0 : sessions.front().id;
    }
    std::vector<int64_t> Ids(TServiceRecord& record, const TSessionFilter& filter) {
        std::vector<TRecordSession> sessions;
        EXPECT_TRUE(record.Sessions(filter, sessions)) << record.LastError();
        std::vector<int64_t> ids;
        for (const TRecordSession& s : sessions) {
            ids.push_back(s.id);
        }
        return ids;
    }
    // Every session and entry the record holds, to see that no query changed them.
    std::size_t Everything(TServiceRecord& record) {
        std::vector<TRecordSession> sessions;
        EXPECT_TRUE(record.Sessions({}, sessions)) << record.LastError();
        std::size_t n = sessions.size();
        for (const TRecordSession& s : sessions) {
            std::vector<TRecordedEntry> entries;
            EXPECT_TRUE(record.Entries(s.id, entries)) << record.LastError();
            n += entries.size();
        }
        return n;
    }

    TScopedXdgHome home;
    TManualClock clock;
    std::string db_;
};

INSTANTIATE_TEST_SUITE_P(Records, HostileRecord, testing::Values("bench", "shop"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

const char* const SqlShaped[] = {
    "' OR '1'='1",
    "'; DROP TABLE sessions; --",
    "\"; DELETE FROM entries; --",
    "x') UNION SELECT * FROM sessions --",
    "%",
    "_",
    "AAAA%",
    "AAAA11111_",
    "\\",
    "' || (SELECT usb_id FROM sessions) || '",
    "\x01\x7f",
};

TEST_P(HostileRecord, PrinterFilterTakesItsTextAsAValueNotAPatternOrStatement) {
    auto record = Open();
    Session(*record, "AAAA111111473EFA20", "000000AAAAAAUA3");
    Session(*record, "AAAA111112473EFA20", "000000AAAAAAUA3");
    const std::size_t held = Everything(*record);
    for (const char* text : SqlShaped) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Ids(*record, {text, "", 0}).empty());
        EXPECT_TRUE(Ids(*record, {"", "", 0, text}).empty());  // the bench
    }
    EXPECT_EQ(Ids(*record, {"AAAA111111", "", 0}).size(), 1u);
    EXPECT_EQ(Ids(*record, {"", "", 0}).size(), 2u);  // both still there
    EXPECT_EQ(Everything(*record), held);
}

// A date with SQL after it is a value: compared as one, or refused; never a statement. The
// terminal refuses anything that is not a date before it asks.
TEST_P(HostileRecord, DateAndSessionFiltersTakeTheirTextAndNumberAsValues) {
    auto record = Open();
    Session(*record, "AAAA111111473EFA20", "000000AAAAAAUA3");
    const std::size_t held = Everything(*record);
    for (const char* text : SqlShaped) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TServiceRecord::IsDate(text));
        std::vector<TRecordSession> sessions;
        if (record->Sessions({"", std::string("9999-12-31") + text, 0}, sessions)) {
            EXPECT_TRUE(sessions.empty());
        }
        if (record->Sessions({"", std::string("0000-01-01") + text, 0}, sessions)) {
            EXPECT_EQ(sessions.size(), 1u);
        }
    }
    for (const int64_t id : {int64_t{-1}, int64_t{999}, INT64_MAX, INT64_MIN}) {
        EXPECT_TRUE(Ids(*record, {"", "", id}).empty()) << id;
        std::vector<TRecordedEntry> entries;
        EXPECT_TRUE(record->Entries(id, entries));
        EXPECT_TRUE(entries.empty()) << id;
    }
    EXPECT_EQ(Everything(*record), held);
}

// What a workflow hands the record (the printer's own texts, paths, messages) comes back as it
// went in, and finds its session by that text only.
TEST_P(HostileRecord, EntriesAndIdentitiesKeepSqlShapedTextAsItIs) {
    auto record = Open();
    std::vector<TRecordEntry> entries;
    for (const char* text : SqlShaped) {
        TRecordEntry e;
        e.kind = TRecordKind::Backup;
        e.item = text;
        e.value = text;
        e.before = text;
        e.message = text;
        e.path = text;
        e.digest = text;
        entries.push_back(e);
    }
    const int64_t plain = Session(*record, "BBBB222222RCKF0000", "000000AAAAAAUA3");
    const int64_t hostile = Session(*record, SqlShaped[0], SqlShaped[1], entries, SqlShaped[2]);

    auto again = Open();
    if (auto* shop = dynamic_cast<TShopRecord*>(again.get())) {
        EXPECT_TRUE(shop->Flush()) << shop->LastError() << " / " << shop->TakeNotice();
    }
    std::vector<TRecordSession> sessions;
    ASSERT_TRUE(again->Sessions({}, sessions));
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0].usbId, SqlShaped[0]);
    EXPECT_EQ(sessions[0].headId, SqlShaped[1]);
    EXPECT_EQ(sessions[0].model, SqlShaped[2]);
    EXPECT_EQ(sessions[0].portName, SqlShaped[2]);
    EXPECT_EQ(sessions[0].pagesDir, SqlShaped[2]);
    EXPECT_EQ(Ids(*again, {SqlShaped[0], "", 0}), (std::vector<int64_t>{hostile}));
    EXPECT_EQ(Ids(*again, {"BBBB222222", "", 0}), (std::vector<int64_t>{plain}));

    // Each session keeps its own entries: the first one its two identity reads alone.
    std::vector<TRecordedEntry> kept;
    ASSERT_TRUE(again->Entries(plain, kept)) << again->LastError();
    EXPECT_EQ(kept.size(), 2u);
    ASSERT_TRUE(again->Entries(hostile, kept)) << again->LastError();
    std::vector<std::string> texts;
    for (const TRecordedEntry& e : kept) {
        if (e.kind != TRecordKind::Backup) {
            continue;  // the identities read at the start
        }
        EXPECT_EQ(e.value, e.item);
        EXPECT_EQ(e.message, e.item);
        EXPECT_EQ(e.path, e.item);
        EXPECT_EQ(e.digest, e.item);
        texts.push_back(e.item);
    }
    EXPECT_EQ(texts, std::vector<std::string>(std::begin(SqlShaped), std::end(SqlShaped)));
}

}  // namespace
