/*
 * Turns the record's times, entry kinds and ids into the text the record keeps, and back. Times
 * pass through Parse and Format: local text becomes a time_t by mktime and UTC text by timegm, and
 * the result is written out in the other zone. Text that Parse can't read gives an empty string.
 * No state is kept between calls.
 */
#include "record/TServiceRecord.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>
#include <string_view>

#include "platform/time/TClock.h"

namespace {

// Both directions of the kind mapping search this table, so a new TRecordKind needs a row here and
// a larger array size; without a row KindName would answer "read" for it.
constexpr std::array<std::pair<TRecordKind, const char*>, 9> KindNames = {{
    {TRecordKind::Read, "read"},
    {TRecordKind::Write, "write"},
    {TRecordKind::Failure, "failure"},
    {TRecordKind::Print, "print"},
    {TRecordKind::Maintenance, "maintenance"},
    {TRecordKind::Backup, "backup"},
    {TRecordKind::Restore, "restore"},
    {TRecordKind::Dump, "dump"},
    {TRecordKind::Reading, "reading"},
}};

}  // namespace

std::string TServiceRecord::Stamp(const TLocalTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

const char* TServiceRecord::KindName(TRecordKind kind) {
    for (const auto& [k, name] : KindNames) {
        if (k == kind) {
            return name;
        }
    }
    return "read";
}

bool TServiceRecord::KindFromName(const std::string& name, TRecordKind& kind) {
    for (const auto& [k, n] : KindNames) {
        if (name == n) {
            kind = k;
            return true;
        }
    }
    return false;
}

bool TServiceRecord::IsDate(const std::string& text) {
    static constexpr std::string_view Day = "dddd-dd-dd";
    static constexpr std::string_view Time = "dddd-dd-dd dd:dd:dd";
    // Any length other than 10 is held against the longer shape, so only texts of 10 or 19
    // characters get past the size check.
    const std::string_view shape = text.size() == Day.size() ? Day : Time;
    if (text.size() != shape.size()) {
        return false;
    }
    for (size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == 'd' ? !digit : text[i] != shape[i]) {
            return false;
        }
    }
    // stoi can't throw here: the loop above has proved that these places hold digits.
    const auto number = [&](size_t at, size_t n) { return std::stoi(text.substr(at, n)); };
    const int month = number(5, 2);
    const int day = number(8, 2);
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        return false;
    }
    return shape == Day || (number(11, 2) <= 23 && number(14, 2) <= 59 && number(17, 2) <= 59);
}

namespace {

bool Parse(const std::string& text, std::tm& tm) {
    tm = {};
    const int n = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &tm.tm_year, &tm.tm_mon,
                              &tm.tm_mday, &tm.tm_hour, &tm.tm_min, &tm.tm_sec);
    // Three fields are a date alone, whose time stays at midnight from the zeroed tm; six are a
    // date with a time. A trailing "+00" is left unread, so kept UTC times parse too.
    if (n != 3 && n != 6) {
        return false;
    }
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // -1 lets mktime work out whether daylight saving time held on that date; 0 would shift summer
    // times by an hour.
    tm.tm_isdst = -1;
    return true;
}

std::string Format(const std::tm& tm, const char* zone) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d%s", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, zone);
    return text;
}

}  // namespace

std::string TServiceRecord::UtcFromLocal(const std::string& local) {
    std::tm tm{};
    if (!Parse(local, tm)) {
        return {};
    }
    const std::time_t t = std::mktime(&tm);
    std::tm utc{};
    gmtime_r(&t, &utc);
    return Format(utc, "+00");
}

std::string TServiceRecord::UtcStamp(const TLocalTime& local) {
    return UtcFromLocal(Stamp(local));
}

std::string TServiceRecord::LocalFromUtc(const std::string& utc) {
    std::tm tm{};
    if (utc.empty() || !Parse(utc, tm)) {
        return {};
    }
    const std::time_t t = timegm(&tm);
    std::tm local{};
    localtime_r(&t, &local);
    return Format(local, "");
}

std::string TServiceRecord::NewUid() {
    std::array<unsigned char, 16> bytes{};
    std::ifstream random("/dev/urandom", std::ios::binary);
    if (!random.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) {
        std::random_device device;
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(device());
        }
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string uid;
    // High half first: 0xa7 gives "a7", and 16 bytes give 32 digits.
    for (const unsigned char b : bytes) {
        uid += Hex[b >> 4];
        uid += Hex[b & 15];
    }
    return uid;
}
