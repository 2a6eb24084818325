/*
 * Turns a sheet reading into one record entry, with its items joined into a single message
 * separated by semicolons.
 */
#include "app/TReadingEntry.h"

#include <cstdio>

std::string TReadingEntry::Item(const std::string& page, bool typ) {
    if (page == "bid") {
        return std::string("Bi-D sheet ") + (typ ? "Typ" : "PG-");
    }
    return page + " sheet";
}

TRecordEntry TReadingEntry::Proposed(const TSheetReading& reading, bool typ) {
    TRecordEntry entry;
    entry.kind = TRecordKind::Reading;
    entry.item = Item(reading.page, typ);
    entry.value = "proposed";
    for (const TSheetItem& item : reading.items) {
        entry.message += entry.message.empty() ? "" : "; ";
        // An unreadable item is still named, but without value or clarity, so the record shows
        // that it was looked for.
        if (!item.readable) {
            entry.message += item.name + " not readable";
            continue;
        }
        char clarity[16];
        std::snprintf(clarity, sizeof clarity, "%.2f", item.clarity);
        // The item's own text is preferred; the number stands in when that is empty.
        entry.message += item.name + "=" +
                         (item.text.empty() ? std::to_string(item.value) : item.text) +
                         " (clarity " + clarity + ")";
    }
    return entry;
}
