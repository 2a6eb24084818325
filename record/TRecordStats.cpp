/*
 * Reduces the service record to the figures a shop manager reads, then prints them as text or
 * JSON. Gather makes one pass over the sessions, counting as it goes and collecting printers,
 * visit days and drifts in temporary maps. Weekly counts, medians and repeat visits are worked out
 * from those maps afterwards, since they need the complete sets. Text and Json only read the
 * finished fields, so Gather has to succeed first.
 */
#include "record/TRecordStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <set>

namespace {

// "2026-W51" of a kept time.
std::string IsoWeek(const std::string& utc) {
    std::tm tm{};
    if (std::sscanf(utc.c_str(), "%d-%d-%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday) != 3) {
        return "?";
    }
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // The trip through timegm and gmtime_r fills in the weekday and day of the year, which the
    // week format needs. %G is the year the week belongs to, so 2027-01-01 falls in "2026-W53".
    const std::time_t t = timegm(&tm);
    std::tm day{};
    gmtime_r(&t, &day);
    char text[16];
    std::strftime(text, sizeof text, "%G-W%V", &day);
    return text;
}

// Whole days since 1970-01-01, with the time of day ignored, so two visits can be compared by
// subtraction. An unreadable date gives 0.
int64_t Days(const std::string& utc) {
    std::tm tm{};
    if (std::sscanf(utc.c_str(), "%d-%d-%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday) != 3) {
        return 0;
    }
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    return static_cast<int64_t>(timegm(&tm) / 86400);
}

bool Number(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The entire text has to be a number: "12" passes, "12 %" and "" do not.
    return !text.empty() && end != nullptr && *end == '\0';
}

}  // namespace

bool TRecordStats::Gather(TServiceRecord& record, const std::string& since, TRecordStats& stats,
                          std::string& error) {
    stats = {};
    TSessionFilter filter;
    filter.since = since;
    std::vector<TRecordSession> sessions;
    if (!record.Sessions(filter, sessions)) {
        error = record.LastError();
        return false;
    }
    std::map<std::string, std::set<std::string>> weekPrinters;
    std::map<std::string, std::vector<int64_t>> visits;
    std::map<std::string, std::vector<double>> drifts;
    // The repeat-visit test below needs each printer's days in ascending order; walking backwards
    // gives that from a list that starts with the newest session.
    for (auto s = sessions.rbegin(); s != sessions.rend(); ++s) {
        std::vector<TRecordedEntry> entries;
        if (!record.Entries(s->id, entries)) {
            error = record.LastError();
            return false;
        }
        ++stats.sessions;
        std::string printer = s->usbId;
        for (const TRecordedEntry& e : entries) {
            if (e.kind == TRecordKind::Write) {
                if (e.item == "USB ID") {
                    // A session that began without a USB ID counts the write as a new board, and
                    // takes its printer's identity from the first ID written.
                    stats.boardsReplaced += s->usbId.empty() ? 1 : 0;
                    printer = printer.empty() ? e.value : printer;
                }
                TItem& item = stats.adjustments[e.item];
                ++item.writes;
                double was = 0;
                double now = 0;
                // Each write is counted above, but only one with numbers on both sides adds a
                // drift. From 10 to 13 and from 13 to 10 both give 3.
                if (e.hasBefore && Number(e.before, was) && Number(e.value, now)) {
                    drifts[e.item].push_back(std::fabs(now - was));
                }
            } else if (e.kind == TRecordKind::Maintenance &&
                       e.item == "Waste ink pad counter reset") {
                ++stats.padsReset;
            }
        }
        // Printers are told apart by the first ten characters of the USB ID; a shorter ID is used
        // whole.
        const std::string key = printer.empty() ? "unidentified" : printer.substr(0, 10);
        // A session with no ID is entered under its own uid, so each such session counts as one
        // printer in its week. It cannot be matched to a later visit and is left out of visits.
        weekPrinters[IsoWeek(s->startedUtc)].insert(printer.empty() ? s->uid : key);
        if (!printer.empty()) {
            visits[key].push_back(Days(s->startedUtc));
        }
    }
    for (const auto& [week, printers] : weekPrinters) {
        stats.printersPerWeek[week] = static_cast<int64_t>(printers.size());
    }
    for (auto& [item, values] : drifts) {
        std::sort(values.begin(), values.end());
        TItem& row = stats.adjustments[item];
        row.drifts = static_cast<int64_t>(values.size());
        const size_t n = values.size();
        // The values are sorted, and a list exists only once a drift was added, so n is at least
        // 1. For 1, 2, 4 the median is 2; for 1, 2, 4, 6 it is 3.
        row.medianDrift = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
    for (const auto& [printer, days] : visits) {
        // In ascending order, comparing neighbours finds the shortest gap. Two sessions on one day
        // differ by 0 and count too. The break lists a printer once however often it returned.
        for (size_t i = 1; i < days.size(); ++i) {
            if (days[i] - days[i - 1] <= 90) {
                stats.repeatVisits.push_back(printer);
                break;
            }
        }
    }
    return true;
}

std::string TRecordStats::Text() const {
    std::string text = "Sessions: " + std::to_string(sessions) + "\nPrinters serviced per week:\n";
    for (const auto& [week, n] : printersPerWeek) {
        text += "  " + week + "  " + std::to_string(n) + "\n";
    }
    text += "Boards replaced: " + std::to_string(boardsReplaced) +
            "\nWaste ink pads reset: " + std::to_string(padsReset) + "\nAdjustments:\n";
    for (const auto& [item, row] : adjustments) {
        char drift[64] = "";
        // Without this test an item that has no numeric drift would show a 0 that was never
        // measured; Json writes null for the same case.
        if (row.drifts > 0) {
            std::snprintf(drift, sizeof drift, ", usual drift %g", row.medianDrift);
        }
        text += "  " + item + ": " + std::to_string(row.writes) + " written" + drift + "\n";
    }
    text += "Printers back within 90 days: " + std::to_string(repeatVisits.size()) + "\n";
    for (const std::string& printer : repeatVisits) {
        text += "  " + printer + "\n";
    }
    return text;
}

std::string TRecordStats::Json() const {
    nlohmann::ordered_json json;
    json["version"] = 1;
    json["sessions"] = sessions;
    json["printersPerWeek"] = printersPerWeek;
    json["boardsReplaced"] = boardsReplaced;
    json["padsReset"] = padsReset;
    nlohmann::ordered_json items = nlohmann::ordered_json::object();
    for (const auto& [item, row] : adjustments) {
        items[item] = {{"writes", row.writes},
                       {"medianDrift", row.drifts > 0 ? nlohmann::json(row.medianDrift)
                                                      : nlohmann::json(nullptr)}};
    }
    json["adjustments"] = items;
    json["repeatVisits"] = repeatVisits;
    // Item names and IDs come from the record, so bytes that are not UTF-8 are replaced where the
    // default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}
