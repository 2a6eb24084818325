// The history as JSON: whatever the record holds, a strict JSON parser takes it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include <nlohmann/json.hpp>

#include "record/TRecordJson.h"

namespace {

// A zone with summer time, written as a POSIX rule so it needs no time zone files.
class RecordJsonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy matters because a later setenv may overwrite what getenv points to, and the
        // flag tells an unset TZ from one set to nothing.
        if (const char* tz = std::getenv("TZ")) {
            saved_ = tz;
            hadTz_ = true;
        }
        ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        ::tzset();
    }
    // Puts the zone back for whatever runs next in this process. tzset has to follow the change,
    // or the C library may go on with the rule from SetUp.
    void TearDown() override {
        if (hadTz_) {
            ::setenv("TZ", saved_.c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::string saved_;
    bool hadTz_ = false;
};

TEST_F(RecordJsonTest, TimesCarryTheOffsetOfTheirMoment) {
    EXPECT_EQ(TRecordJson::IsoTime("2026-12-20 15:04:05"), "2026-12-20T15:04:05+01:00");
    EXPECT_EQ(TRecordJson::IsoTime("2026-07-01 08:00:00"), "2026-07-01T08:00:00+02:00");
    // Text that is empty, lacks the time or runs on past the seconds gives an empty string and no
    // half-built time.
    EXPECT_EQ(TRecordJson::IsoTime(""), "");
    EXPECT_EQ(TRecordJson::IsoTime("2026-12-20"), "");
    EXPECT_EQ(TRecordJson::IsoTime("2026-12-20 15:04:05x"), "");
    // The hour summer time repeats: the moment kept in UTC tells the two apart.
    EXPECT_EQ(TRecordJson::IsoTime("2026-10-25 02:30:00", "2026-10-25 00:30:00+00"),
              "2026-10-25T02:30:00+02:00");
    EXPECT_EQ(TRecordJson::IsoTime("2026-10-25 02:30:00", "2026-10-25 01:30:00+00"),
              "2026-10-25T02:30:00+01:00");
    // The offset comes from the two times and not from the zone set above: 09:00 less 14:00 is
    // five hours behind UTC.
    EXPECT_EQ(TRecordJson::IsoTime("2026-12-20 09:00:00", "2026-12-20 14:00:00+00"),
              "2026-12-20T09:00:00-05:00");
}

TEST_F(RecordJsonTest, AFileNameThatIsNoUtf8StillGivesJson) {
    TRecordSession session;
    session.id = 7;
    session.model = "Corvel Photo T500";
    session.portCode = 0x100;
    session.portName = "USB001";
    session.started = "2026-12-20 15:04:05";
    session.bench = "bench-2";
    session.technician = "tech";
    TRecordedEntry backup;
    backup.at = "2026-12-20 15:05:00";
    backup.kind = TRecordKind::Dump;
    // Neither \xe9 before a space nor \xff before a dot is valid UTF-8. A hex escape takes in
    // every hex digit after it, so an e right behind \xff would change the byte.
    backup.path = "/home/tech/saves/caf\xe9 \"1\"\n\xff.eep";  // Latin-1, a quote, a newline
    backup.digest = std::string(64, 'a');
    TRecordedEntry write;
    write.kind = TRecordKind::Write;
    write.at = "2026-12-20 15:06:00";
    write.item = "First dot";
    write.value = "20";
    write.before = "18";
    write.hasBefore = true;
    TRecordedEntry failure;
    failure.kind = TRecordKind::Failure;
    failure.at = "2026-12-20 15:07:00";
    failure.code = -32768;

    const std::string text = TRecordJson::History({{session, {backup, write, failure}}});
    // With exceptions turned off a parse error yields a discarded value, so the check below can
    // show the text that failed.
    const nlohmann::json history = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(history.is_discarded()) << text;
    EXPECT_EQ(history["version"], 1);
    const nlohmann::json& s = history["sessions"][0];
    EXPECT_EQ(s["id"], 7);
    EXPECT_EQ(s["portCode"], 256);
    EXPECT_EQ(s["started"], "2026-12-20T15:04:05+01:00");
    EXPECT_TRUE(s["ended"].is_null());
    EXPECT_TRUE(s["usbId"].is_null());
    EXPECT_EQ(s["bench"], "bench-2");
    EXPECT_EQ(s["technician"], "tech");
    EXPECT_EQ(s["entries"][0]["kind"], "dump");
    // Each bad byte has become U+FFFD, in bytes EF BF BD, while the quote and the newline come
    // back unchanged from their escapes.
    EXPECT_EQ(s["entries"][0]["path"], "/home/tech/saves/caf\xef\xbf\xbd \"1\"\n\xef\xbf\xbd.eep");
    EXPECT_EQ(s["entries"][0]["at"], "2026-12-20T15:05:00+01:00");
    EXPECT_TRUE(s["entries"][0]["code"].is_null());
    EXPECT_EQ(s["entries"][1]["before"], "18");
    EXPECT_EQ(s["entries"][2]["code"], -32768);
    EXPECT_TRUE(s["entries"][2]["before"].is_null());
}

}  // namespace
