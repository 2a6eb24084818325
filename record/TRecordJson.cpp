/*
 * Turns recorded sessions and their entries into one compact JSON object. History calls Session
 * for each pair, which calls Entry for each of its entries, and times pass through IsoTime on the
 * way. The ordered JSON type keeps keys in the order they are assigned, so the order of the
 * statements is the order in the output. Absent values are written as null, so a reader finds the
 * same keys in each object.
 */
#include "record/TRecordJson.h"

#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

namespace {

using TJson = nlohmann::ordered_json;

// The time, or null when the record holds none.
TJson Time(const std::string& local, const std::string& utc) {
    const std::string iso = TRecordJson::IsoTime(local, utc);
    return iso.empty() ? TJson(nullptr) : TJson(iso);
}

// Presence is passed apart from the text so that an empty earlier value ("") stays distinct from
// having none (null).
TJson TextOrNull(const std::string& text, bool present) {
    return present ? TJson(text) : TJson(nullptr);
}

TJson Entry(const TRecordedEntry& e) {
    TJson entry;
    entry["at"] = Time(e.at, e.atUtc);
    entry["kind"] = TServiceRecord::KindName(e.kind);
    entry["item"] = e.item;
    entry["value"] = e.value;
    entry["before"] = TextOrNull(e.before, e.hasBefore);
    // A code is meaningful only for a failure; for other kinds it is null, whatever number the
    // entry carries.
    entry["code"] = e.kind == TRecordKind::Failure ? TJson(e.code) : TJson(nullptr);
    entry["message"] = e.message;
    entry["path"] = e.path;
    entry["digest"] = e.digest;
    return entry;
}

TJson Session(const TRecordSession& s, const std::vector<TRecordedEntry>& entries) {
    TJson session;
    session["id"] = s.id;
    session["model"] = s.model;
    session["port"] = s.portName;
    session["portCode"] = s.portCode;
    session["usbId"] = TextOrNull(s.usbId, !s.usbId.empty());
    session["headId"] = TextOrNull(s.headId, !s.headId.empty());
    session["started"] = Time(s.started, s.startedUtc);
    session["ended"] = Time(s.ended, s.endedUtc);
    session["bench"] = s.bench;
    session["technician"] = s.technician;
    TJson list = TJson::array();
    for (const TRecordedEntry& e : entries) {
        list.push_back(Entry(e));
    }
    session["entries"] = std::move(list);
    return session;
}

}  // namespace

std::string TRecordJson::History(const std::vector<TSessionEntries>& sessions) {
    TJson history;
    history["version"] = 1;
    TJson list = TJson::array();
    for (const auto& [session, entries] : sessions) {
        list.push_back(Session(session, entries));
    }
    history["sessions"] = std::move(list);
    // A file name is bytes: what is not UTF-8 becomes U+FFFD rather than breaking the JSON.
    return history.dump(-1, ' ', false, TJson::error_handler_t::replace) + "\n";
}

namespace {

// Succeeds once all six numbers are read, then shifts them to what std::tm expects: 2026 becomes
// 126 and December becomes 11. Text after the seconds is not refused here, so IsoTime fixes the
// length beforehand.
bool ParseStamp(const std::string& text, std::tm& t) {
    t = std::tm{};
    char rest = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.tm_year, &t.tm_mon, &t.tm_mday,
                    &t.tm_hour, &t.tm_min, &t.tm_sec, &rest) < 6) {
        return false;
    }
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    return true;
}

}  // namespace

std::string TRecordJson::IsoTime(const std::string& local, const std::string& utc) {
    std::tm t{};
    // Nineteen characters is exactly "YYYY-MM-DD HH:MM:SS"; an empty time ends here as well.
    if (local.size() != 19 || !ParseStamp(local, t)) {
        return {};
    }
    long offset = 0;
    std::tm u{};
    // "2026-12-20 14:04:05+00": the moment itself, so the offset is the wall time's distance
    // from it, right even in the hour a summer-time change repeats.
    if (utc.size() >= 19 && ParseStamp(utc.substr(0, 19), u) && utc.substr(19) == "+00") {
        // Both times are read as if they were UTC, so their difference is the offset: 15:04:05
        // less 14:04:05 is 3600 seconds. The copy is there because timegm may normalise its
        // argument, and t is still to be printed.
        std::tm wall = t;
        offset = static_cast<long>(timegm(&wall) - timegm(&u));
    } else {
        std::tm wall = t;
        // With -1, mktime decides itself whether summer time applied on that date.
        wall.tm_isdst = -1;
        const std::time_t when = std::mktime(&wall);
        std::tm back{};
        if (when == static_cast<std::time_t>(-1) || localtime_r(&when, &back) == nullptr) {
            return {};
        }
        offset = back.tm_gmtoff;
    }
    // The sign is printed separately, so the division works on the magnitude: -12600 seconds is
    // 210 minutes and prints as "-03:30".
    const long minutes = (offset < 0 ? -offset : offset) / 60;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld", t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, offset < 0 ? '-' : '+',
                  minutes / 60, minutes % 60);
    return text;
}
