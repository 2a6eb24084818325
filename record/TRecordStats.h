#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "record/TServiceRecord.h"

// What a shop manager asks of the record: printers serviced per week, what was done how often
// (boards replaced, pads reset, adjustments by item with their usual drift), and printers back
// within 90 days of an earlier visit.
struct TRecordStats {
    struct TItem {
        int64_t writes = 0;
        double medianDrift = 0;  // the median of |written - before| over numeric writes
        int64_t drifts = 0;      // how many writes had a numeric value before
    };
    std::map<std::string, int64_t> printersPerWeek;  // "2026-W51" -> printers
    int64_t sessions = 0;
    int64_t boardsReplaced = 0;  // a USB ID written on a printer that had none
    int64_t padsReset = 0;
    std::map<std::string, TItem> adjustments;
    std::vector<std::string> repeatVisits;  // USB IDs back within 90 days

    // since: "" or a date as IsDate takes it.
    static bool Gather(TServiceRecord& record, const std::string& since, TRecordStats& stats,
                       std::string& error);
    std::string Text() const;
    std::string Json() const;
};
