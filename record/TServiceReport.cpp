/*
 * Collects the chosen sessions with their entries and sheets from a service record, then renders
 * them as one HTML page. Gather runs first and leaves the sessions oldest first, with an entry
 * list for each; Html depends on that order to tell the value found from the value written last.
 * Html sorts the entries into table rows and hands the finished tables to Fill, which puts them
 * into the template. Text from the record is escaped on its way into a cell or attribute, because
 * Fill inserts values as they are.
 */
#include "record/TServiceReport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "record/TReportTemplate.h"

namespace {

// How wide a sheet is shown, in pixels of the page (about 8 cm in the PDF): two sheets side by
// side and two rows of them fill an A4 page.
constexpr int PageImageWidth = 240;
// SheetsPerPage has to stay a multiple of SheetsPerRow: Html closes a table after SheetsPerPage
// sheets and would otherwise close it inside an open row.
constexpr size_t SheetsPerRow = 2;
constexpr size_t SheetsPerPage = 4;

// One adjustment item over all sessions. Only writes set final and when, so an empty when means
// the item was read but not written.
struct TValueRow {
    std::string found;
    std::string final;
    std::string when;
};

std::string Cell(const std::string& text, const char* cls = nullptr) {
    return std::string("<td") + (cls != nullptr ? std::string(" class=\"") + cls + "\"" : "") +
           ">" + TServiceReport::Escape(text) + "</td>";
}

// Rows are finished HTML and none is put in unescaped; only the heads are escaped here. Empty
// heads leave out the heading row, and without rows the text in none replaces the whole table.
std::string Table(const std::vector<std::string>& heads, const std::vector<std::string>& rows,
                  const char* none) {
    if (rows.empty()) {
        return std::string("<p>") + none + "</p>\n";
    }
    std::string html =
        "<table class=\"data\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"1\">\n";
    if (!heads.empty()) {
        html += "<tr>";
        for (const std::string& head : heads) {
            html += "<th>" + TServiceReport::Escape(head) + "</th>";
        }
        html += "</tr>\n";
    }
    for (const std::string& row : rows) {
        html += "<tr>" + row + "</tr>\n";
    }
    return html + "</table>\n";
}

// One pass over the template, so nothing a value brings along is taken for a placeholder.
std::string Fill(const std::string& page, const std::map<std::string, std::string>& values) {
    // In "a{{title}}b" open is 1 and close is 8, so the name is the 5 characters from 3 and the
    // search goes on at 10. A name without a value stays in the page as written, and a "{{" that
    // is not closed ends the loop, leaving the rest to the last line.
    std::string out;
    size_t at = 0;
    for (size_t open = page.find("{{"); open != std::string::npos; open = page.find("{{", at)) {
        const size_t close = page.find("}}", open);
        if (close == std::string::npos) {
            break;
        }
        out += page.substr(at, open - at);
        const auto value = values.find(page.substr(open + 2, close - open - 2));
        out += value != values.end() ? value->second : page.substr(open, close + 2 - open);
        at = close + 2;
    }
    return out + page.substr(at);
}

// Three bytes make a 24-bit number that is cut into four 6-bit indexes; missing bytes count as 0
// and show as "=". The single byte "M" (0x4D) gives indexes 19 and 16, hence "TQ==". The copy to
// uint8_t keeps bytes above 127 from turning negative.
std::string Base64(const std::string& raw) {
    const std::vector<uint8_t> bytes(raw.begin(), raw.end());
    static constexpr char Alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const uint32_t n = uint32_t{bytes[i]} << 16 |
                           (i + 1 < bytes.size() ? uint32_t{bytes[i + 1]} << 8 : 0) |
                           (i + 2 < bytes.size() ? uint32_t{bytes[i + 2]} : 0);
        text += Alphabet[(n >> 18) & 63];
        text += Alphabet[(n >> 12) & 63];
        text += i + 1 < bytes.size() ? Alphabet[(n >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? Alphabet[n & 63] : '=';
    }
    return text;
}

// The size a PNG's header gives.
bool PngSize(const std::string& png, int& width, int& height) {
    // A PNG starts with 8 signature bytes, then the first chunk's length and type, 4 bytes each,
    // so the width stands at 16 and the height at 20, high byte first. That takes 24 bytes.
    std::array<unsigned char, 24> head{};
    if (png.size() < head.size()) {
        return false;
    }
    std::copy_n(png.begin(), head.size(), head.begin());
    if (head[1] != 'P' || head[2] != 'N' || head[3] != 'G') {
        return false;
    }
    const auto word = [&](int at) {
        return static_cast<int>(uint32_t{head[at]} << 24 | uint32_t{head[at + 1]} << 16 |
                                uint32_t{head[at + 2]} << 8 | uint32_t{head[at + 3]});
    };
    width = word(16);
    height = word(20);
    // A size of 0x80000000 or more turns negative as an int and is refused together with 0, by
    // which Html would divide.
    return width > 0 && height > 0;
}

// What each sheet is: the print that made it, else its number and the kind its file name
// gives.
std::vector<std::string> Captions(const TReportContent& content) {
    // One caption for each page, in the same order, since Html looks them up by the page's index.
    std::vector<std::string> captions;
    for (const TReportPage& page : content.pages) {
        if (!page.caption.empty()) {
            captions.push_back(page.caption);
            continue;
        }
        // "0007-20261220-063512-page.png"
        const std::string kind = page.file.size() > 25 ? page.file.substr(21) : page.file;
        // Number, date and time take up 21 characters and ".png" the last 4, so the name above
        // becomes "Sheet 0007 (page)". A name of 25 characters or fewer is used whole, less its
        // last four.
        captions.push_back("Sheet " + page.file.substr(0, 4) + " (" +
                           kind.substr(0, kind.size() >= 4 ? kind.size() - 4 : 0) + ")");
    }
    return captions;
}

std::string SessionDates(const TRecordSession& s) {
    return s.started + " to " + (s.ended.empty() ? std::string("(not closed)") : s.ended);
}

}  // namespace

// Quotes are replaced as well because Html puts the result inside src and alt attributes. Building
// a new string in one pass keeps the "&" of an entity from being escaped again.
std::string TServiceReport::Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string TServiceReport::CodeText(int code) {
    char text[16];
    // The sign is printed apart from the size, so -1 reads "-0x0001" and not as its two's
    // complement; %04X pads to four digits and lets longer codes grow.
    std::snprintf(text, sizeof text, "%s0x%04X", code < 0 ? "-" : "",
                  static_cast<unsigned>(code < 0 ? -code : code));
    return text;
}

std::string TServiceReport::DataUri(const std::string& png) {
    return "data:image/png;base64," + Base64(png);
}

bool TServiceReport::Gather(TServiceRecord& record, const TReportSelection& selection,
                            const std::string& now, TReportContent& content, std::string& error) {
    // Nothing from an earlier report may stay in content. Its sessions are filled in last, so
    // after a failure it can hold entries and pages without them.
    content = {};
    content.generated = now;
    TSessionFilter filter;
    filter.sessionId = selection.sessionId;
    filter.usbId = selection.usbId;
    std::vector<TRecordSession> sessions;
    // Sessions has to be asked before Entries and Sheets: TShopRecord settles in this call whether
    // the later ones read the server or the bench's own file.
    if (!record.Sessions(filter, sessions)) {
        error = record.LastError();
        return false;
    }
    if (sessions.empty()) {
        error =
            selection.sessionId != 0 ? "there is no session " + std::to_string(selection.sessionId)
            : !selection.usbId.empty() ? "no session of a printer with USB ID " + selection.usbId
                                       : "the record holds no session yet";
        return false;
    }
    // Relies on Sessions listing the newest first, so this has to come before the reversal.
    if (selection.sessionId == 0 && selection.usbId.empty()) {
        sessions.resize(1);  // the newest
    }
    std::reverse(sessions.begin(), sessions.end());
    for (const TRecordSession& session : sessions) {
        std::vector<TRecordedEntry> entries;
        if (!record.Entries(session.id, entries)) {
            error = record.LastError();
            return false;
        }
        content.entries.push_back(std::move(entries));
        std::vector<TRecordSheet> sheets;
        if (!record.Sheets(session.id, sheets)) {
            error = record.LastError();
            return false;
        }
        for (TRecordSheet& sheet : sheets) {
            std::string caption;
            // The sheet takes its caption from the print entry that made it. With no matching
            // entry the caption stays empty and Captions builds one from the file name.
            for (const TRecordedEntry& e : content.entries.back()) {
                if (e.id == sheet.entryId) {
                    caption = e.item;
                }
            }
            content.pages.push_back({sheet.file, std::move(sheet.png), std::move(caption)});
        }
    }
    content.sessions = std::move(sessions);
    return true;
}

std::string TServiceReport::Html(const TReportContent& content) {
    return Html(content, [](size_t, const TReportPage& page) { return DataUri(page.png); });
}

std::string TServiceReport::Html(const TReportContent& content, const TImageSource& imageSource) {
    // content needs at least one session and an entry list for each, as Gather leaves it on
    // success; front, back and entries[s] would have nothing to read otherwise.
    const TRecordSession& first = content.sessions.front();
    const TRecordSession& last = content.sessions.back();

    // Adjustment values over all sessions in order; identities follow their writes.
    std::vector<std::string> order;
    // The map sorts by item name, so order keeps the items in the sequence they first turned up.
    std::map<std::string, TValueRow> values;
    std::vector<std::string> prints, maintenance, files, failures;
    std::string usbId = first.usbId;
    std::string headId = first.headId;
    for (size_t s = 0; s < content.sessions.size(); ++s) {
        for (const TRecordedEntry& e : content.entries[s]) {
            // Has to be asked before values[e.item] below, which creates the row.
            const bool isNew = !values.contains(e.item);
            switch (e.kind) {
                case TRecordKind::Read:
                case TRecordKind::Write: {
                    if (isNew) {
                        order.push_back(e.item);
                    }
                    TValueRow& row = values[e.item];
                    if (isNew) {
                        // Only an item's first entry sets the value found. Read 12, write 15,
                        // write 18 gives found 12 and final 18; when a write comes first, the
                        // value it replaced counts as found.
                        row.found = e.kind == TRecordKind::Read ? e.value : e.before;
                    }
                    if (e.kind == TRecordKind::Write) {
                        row.final = e.value;
                        row.when = e.at;
                        // A written identity replaces the one the first session began with, so the
                        // title and the printer table show the ID written last.
                        if (e.item == "USB ID") {
                            usbId = e.value;
                        } else if (e.item == "Head ID") {
                            headId = e.value;
                        }
                    }
                    break;
                }
                case TRecordKind::Print:
                    prints.push_back(Cell(e.at) + Cell(e.item));
                    break;
                // A sheet reading has a maintenance entry's shape: what, outcome, details.
                case TRecordKind::Maintenance:
                case TRecordKind::Reading:
                    maintenance.push_back(Cell(e.at) + Cell(e.item) + Cell(e.value) +
                                          Cell(e.message, "text"));
                    break;
                case TRecordKind::Backup:
                case TRecordKind::Restore:
                case TRecordKind::Dump:
                    files.push_back(Cell(e.at) + Cell(e.item) + Cell(e.path, "text") +
                                    Cell(e.digest, "text"));
                    break;
                case TRecordKind::Failure:
                    failures.push_back(Cell(e.at) + Cell(e.item) + Cell(CodeText(e.code)) +
                                       Cell(e.message, "text"));
                    break;
            }
        }
    }
    std::vector<std::string> adjustments;
    for (const std::string& item : order) {
        const TValueRow& row = values[item];
        // Judged by the time of writing and not by comparing values, so writing the same value
        // again also counts as written.
        const bool written = !row.when.empty();
        adjustments.push_back(Cell(item) + Cell(row.found.empty() ? "-" : row.found) +
                              (written ? Cell(row.final, "changed") : Cell("not changed")) +
                              Cell(row.when));
    }

    std::vector<std::string> printer = {
        Cell("Model") + Cell(last.model.empty() ? "-" : last.model),
        Cell("USB ID") + Cell(usbId.empty() ? "unidentified" : usbId),
        Cell("Head ID") + Cell(headId.empty() ? "-" : headId),
        Cell("Port") + Cell(last.WithoutPrinter()   ? TRecordSession::NoPrinter
                            : last.portName.empty() ? "code " + std::to_string(last.portCode)
                                                    : last.portName),
    };
    for (const TRecordSession& s : content.sessions) {
        printer.push_back(Cell("Session " + std::to_string(s.id)) + Cell(SessionDates(s)));
    }

    // The sheets two by two, four to a page, each under what it is.
    const std::vector<std::string> captions = Captions(content);
    std::string pages;
    // With five sheets, 0 opens a table and a row, 1 ends the row, 2 opens the next, 3 ends row
    // and table, and 4 opens a second table on a new page and, being the last, closes both.
    for (size_t i = 0; i < content.pages.size(); ++i) {
        const TReportPage& page = content.pages[i];
        if (i % SheetsPerPage == 0) {
            pages += std::string("<table class=\"sheets\"") +
                     (i > 0 ? " style=\"page-break-before: always\"" : "") +
                     " cellspacing=\"0\" cellpadding=\"6\" border=\"0\">\n";
        }
        if (i % SheetsPerRow == 0) {
            pages += "<tr>";
        }
        // Width and height given, so the text layout of the PDF keeps the sheet's shape.
        int width = 0;
        int height = 0;
        std::string size;
        if (PngSize(page.png, width, height) && width > 0) {
            // The height follows the picture's own proportions: 1200 by 1800 pixels are shown 240
            // by 360. The product is taken in 64 bits so a large height can't overflow it.
            size = " width=\"" + std::to_string(PageImageWidth) + "\" height=\"" +
                   std::to_string(static_cast<int64_t>(PageImageWidth) * height / width) + "\"";
        }
        // Caption, picture and file name each a paragraph of their own: an image beside text
        // in one paragraph would stand on the text's line.
        pages += "<td class=\"sheet\"><p class=\"caption\">" + Escape(captions[i]) +
                 "</p><p class=\"picture\"><img src=\"" + Escape(imageSource(i, page)) + "\"" +
                 size + " alt=\"" + Escape(captions[i]) + "\"></p><p class=\"file\">" +
                 Escape(page.file) + "</p></td>";
        const bool last = i + 1 == content.pages.size();
        if (i % SheetsPerRow == SheetsPerRow - 1 || last) {
            pages += "</tr>\n";
        }
        if (i % SheetsPerPage == SheetsPerPage - 1 || last) {
            pages += "</table>\n";
        }
    }
    if (pages.empty()) {
        pages = "<p>No sheets of a virtual printer.</p>\n";
    }

    // For the people who sign the report off: blank places, and what the record says.
    const std::string failed =
        failures.empty() ? std::string("No workflow failed.")
                         : std::to_string(failures.size()) +
                               (failures.size() == 1 ? " workflow failed" : " workflows failed") +
                               " (see Failures).";
    // The blank cells are written as raw HTML because Cell would escape the "&nbsp;" and show it
    // as text.
    std::vector<std::string> signOff = {
        Cell("Customer") + "<td class=\"blank\">&nbsp;</td>",
        Cell("Technician") + "<td class=\"blank\">&nbsp;</td>",
        Cell("Overall result") + "<td class=\"blank\">&nbsp;<br><span class=\"hint\">" +
            Escape(failed) + "</span></td>",
        Cell("Date and signature") + "<td class=\"blank\">&nbsp;</td>",
    };

    const std::string who = usbId.empty() ? "unidentified printer" : "USB ID " + usbId;
    const std::string title =
        last.WithoutPrinter()
            ? std::string("Service report: ") + TRecordSession::NoPrinter
            : "Service report: " + (last.model.empty() ? std::string("printer") : last.model) +
                  ", " + who;
    // Title and time are escaped here; the tables and pages are HTML already. The printer and
    // sign-off tables always have rows, so their empty replacement text is never used.
    return Fill(TReportTemplate::Html(),
                {
                    {"title", Escape(title)},
                    {"generated", Escape(content.generated)},
                    {"printer", Table({}, printer, "")},
                    {"adjustments", Table({"Item", "Found", "Final", "Written"}, adjustments,
                                          "No value was read or written.")},
                    {"prints", Table({"Time", "Page"}, prints, "No page was printed.")},
                    {"maintenance", Table({"Time", "Sequence", "Outcome", "Details"}, maintenance,
                                          "No maintenance was done.")},
                    {"files", Table({"Time", "File", "Path", "SHA-256"}, files,
                                    "No EEPROM file was written or read.")},
                    {"failures", Table({"Time", "Workflow", "Code", "Message"}, failures,
                                       "No workflow failed.")},
                    {"pages", pages},
                    {"signoff", Table({}, signOff, "")},
                });
}
