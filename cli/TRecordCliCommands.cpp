/*
 * Puts the service record on the command line: the functions at the end supply the command table
 * entries, and each names a handler that parses context.args, works on a record and prints the
 * result. Results go to context.out, while notices, the record's location and failures go to
 * context.err, so redirected output holds only the result. Usage mistakes are reported before a
 * record is opened. history, report and stats work on the record that TRecordOpener returns;
 * record copy instead reads the local SQLite record and sends its rows to a PostgreSQL server.
 */
#include "cli/TRecordCliCommands.h"

#include <sys/stat.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "cli/TCliView.h"
#include "cli/TEepromCliCommands.h"
#include "commands/PrinterMessages.h"
#include "console/TAdjustFrame.h"
#include "platform/time/TClock.h"
#include "record/TPgRecord.h"
#include "record/TRecordConfig.h"
#include "record/TRecordJson.h"
#include "record/TRecordOpener.h"
#include "record/TRecordStats.h"
#include "record/TReportFile.h"
#include "record/TServiceReport.h"
#include "record/TSqliteRecord.h"

namespace {

// The record's own notice (a damaged file kept aside) and its failures go to standard error.
ResultCode RecordFailed(TCliContext& context, TServiceRecord& record) {
    context.err << "svcadjust-cli: the service record cannot be read: " << record.LastError()
                << ".\n";
    return TEepromCliCommands::CliNothingDone;
}

void Notice(TCliContext& context, TServiceRecord& record) {
    // The notice is taken, not just looked at, and an empty one prints nothing, so callers can
    // call this after a read without a test of their own.
    if (const std::string notice = record.TakeNotice(); !notice.empty()) {
        context.err << "svcadjust-cli: " << notice << "\n";
    }
}

// Builds the single line for an entry: time, kind and item in front, then a tail that depends on
// the kind.
std::string EntryLine(const TRecordedEntry& e) {
    std::string line = e.at + "  " + TServiceRecord::KindName(e.kind);
    // Pads to 34 characters so that the items line up, and by at least one space when the front is
    // already that long. A front of 25 characters gets 9 spaces; one of 36 grows to 37. The size +
    // 1 also means that resize never cuts anything off.
    line.resize(std::max<size_t>(line.size() + 1, 34), ' ');
    line += e.item;
    // There is no default case: a kind without one would end after its item, just as Print does.
    switch (e.kind) {
        case TRecordKind::Read:
            line += " = " + e.value;
            break;
        case TRecordKind::Write:
            line += " = " + e.value;
            // The flag decides, not an empty before, so a write without a recorded old value is
            // not shown as if the old value had been blank.
            if (e.hasBefore) {
                line += " (was " + e.before + ")";
            }
            break;
        case TRecordKind::Failure: {
            // Works on a copy because the entry is const. Newlines become spaces so that a failure
            // with several lines of text stays on its one line in the listing.
            std::string message = e.message;
            for (char& c : message) {
                c = c == '\n' ? ' ' : c;
            }
            line +=
                ": " + TServiceReport::CodeText(e.code) + (message.empty() ? "" : " " + message);
            break;
        }
        case TRecordKind::Print:
            break;
        case TRecordKind::Maintenance:
        case TRecordKind::Reading:
            line += ": " + e.value + (e.message.empty() ? "" : " (" + e.message + ")");
            break;
        case TRecordKind::Backup:
        case TRecordKind::Restore:
        case TRecordKind::Dump:
            line += ": " + e.path + (e.digest.empty() ? "" : " (SHA-256 " + e.digest + ")");
            break;
    }
    return line;
}

// Writes a heading line, a line with the start and end times, then the entries indented by two
// spaces. A missing model, port name or USB ID gets a substitute text, while a missing head ID,
// bench or technician is left out.
void SessionText(std::ostream& out, const TRecordSession& s,
                 const std::vector<TRecordedEntry>& entries) {
    out << "Session " << s.id << ": ";
    if (s.WithoutPrinter()) {
        out << TRecordSession::NoPrinter;
    } else {
        // Without a port name the number stands in for it: code 3 is shown as "port code 3".
        out << (s.model.empty() ? "no model" : s.model) << " on "
            << (s.portName.empty() ? "port code " + std::to_string(s.portCode) : s.portName) << ", "
            << (s.usbId.empty() ? "unidentified" : "USB ID " + s.usbId);
    }
    // Each optional part brings its own leading comma, so leaving one out leaves no stray
    // separator behind.
    out << (s.headId.empty() ? "" : ", head ID " + s.headId)
        << (s.bench.empty() ? "" : ", bench " + s.bench)
        << (s.technician.empty() ? "" : ", " + s.technician) << "\n  " << s.started << " to "
        << (s.ended.empty() ? "(not closed)" : s.ended) << "\n";
    for (const TRecordedEntry& e : entries) {
        out << "  " << EntryLine(e) << "\n";
    }
}

// The value after option i, or a usage error.
bool OptionValue(TCliContext& context, size_t& i, std::string& value) {
    // An empty argument counts as a missing one, so a filter or file name set through this
    // function is never blank.
    if (i + 1 >= context.args.size() || context.args[i + 1].empty()) {
        context.Usage(context.args[i] + " needs a value.");
        return false;
    }
    // Moves the caller's index onto the value, and the caller's own ++i then steps past it. With
    // the option at 0 and its value at 1, the loop goes on at 2.
    value = context.args[++i];
    return true;
}

// Parses the filter, reads the matching sessions and then fetches the entries of each session
// separately. Options may come in any order, and a repeated one keeps its last value.
ResultCode RunHistory(TCliContext& context) {
    TSessionFilter filter;
    bool json = false;
    for (size_t i = 0; i < context.args.size(); ++i) {
        const std::string& arg = context.args[i];
        if (arg == "--json") {
            json = true;
        } else if (arg == "--printer") {
            if (!OptionValue(context, i, filter.usbId)) {
                // ResultOk does not mean success here: OptionValue has already called Usage, and
                // the handler only has to stop. The same holds after each OptionValue call in the
                // other handlers.
                return ResultOk;
            }
        } else if (arg == "--since") {
            if (!OptionValue(context, i, filter.since)) {
                return ResultOk;
            }
            // Tested during parsing, so a malformed date is a usage error and never reaches the
            // record as a filter.
            if (!TServiceRecord::IsDate(filter.since)) {
                return context.Usage(
                    "--since takes a date as YYYY-MM-DD or \"YYYY-MM-DD HH:MM:SS\".");
            }
        } else if (arg == "--bench") {
            if (!OptionValue(context, i, filter.bench)) {
                return ResultOk;
            }
        } else {
            return context.Usage(
                "history takes --printer USBID, --bench NAME, --since DATE and --json.");
        }
    }
    // opened owns the record until the handler returns; record is only a shorter name for it and
    // must not outlive it.
    const std::unique_ptr<TServiceRecord> opened = TRecordOpener::Open(context.frame.Clock());
    TServiceRecord& record = *opened;
    std::vector<TRecordSession> sessions;
    // The outcome is held until the notice has been shown, so the user sees the notice whether or
    // not the read succeeded.
    const bool read = record.Sessions(filter, sessions);
    Notice(context, record);
    if (!read) {
        return RecordFailed(context, record);
    }
    // Goes to the error stream because a line like this on context.out would break the JSON for a
    // program that reads it.
    context.err << "svcadjust-cli: history from " << record.Where() << ".\n";
    // JSON is written whole or not at all, so a failed read never leaves half an object.
    std::vector<TRecordJson::TSessionEntries> listed;
    for (const TRecordSession& session : sessions) {
        std::vector<TRecordedEntry> entries;
        if (!record.Entries(session.id, entries)) {
            return RecordFailed(context, record);
        }
        if (json) {
            listed.emplace_back(session, std::move(entries));
        } else {
            // Text is printed session by session, so a read that fails later leaves the earlier
            // sessions on the output.
            SessionText(context.out, session, entries);
        }
    }
    // With --json an empty list also goes through History; the plain sentence below is for text
    // output only.
    if (json) {
        context.out << TRecordJson::History(listed);
    } else if (sessions.empty()) {
        context.out << "No repair session matches.\n";
    }
    return ResultOk;
}

// The report goes only where it was asked to: never through a symbolic link, and over an
// existing file only after a yes. False when it must not be written (the reason is shown).
bool MayWriteReport(TCliContext& context, const std::string& output) {
    struct stat st {};
    // lstat examines the link itself where stat would follow it, and the symbolic link test below
    // depends on that. A failure, normally because nothing has that name yet, counts as free to
    // write; other trouble with the path is left to Save.
    if (::lstat(output.c_str(), &st) != 0) {
        return true;
    }
    if (S_ISLNK(st.st_mode)) {
        context.err << "svcadjust-cli: no report: " << output
                    << " is a symbolic link; a report is never written through one.\n";
        return false;
    }
    // What is left after links are ruled out may still be a directory, a device or a pipe, and
    // none of these is offered for replacement.
    if (!S_ISREG(st.st_mode)) {
        context.err << "svcadjust-cli: no report: " << output << " exists and is not a file.\n";
        return false;
    }
    // Only an explicit Ok lets the file be replaced; every other answer counts as a no.
    if (context.view.MessageBox("Confirmation", output + " already exists.\nReplace it?",
                                TMsgIcon::Confirmation, TMsgButtons::OkCancel) != TMsgAnswer::Ok) {
        context.err << "svcadjust-cli: " << CancelledText << "\n";
        return false;
    }
    return true;
}

// Goes from the cheapest check to the most costly: the words, the output path, then the record.
// The question about replacing a file therefore comes before the sessions are gathered, and if
// gathering fails the handler returns before Save is called.
ResultCode RunReport(TCliContext& context) {
    TReportSelection selection;
    bool sessionGiven = false;
    std::string output;
    for (size_t i = 0; i < context.args.size(); ++i) {
        const std::string& arg = context.args[i];
        std::string value;
        if (arg == "--session") {
            if (!OptionValue(context, i, value)) {
                return ResultOk;
            }
            // Makes the conversion below unable to throw: OptionValue has ruled out an empty text,
            // this rules out signs and letters, and 15 digits stay far below the 64-bit limit of
            // about 9.2e18. Without the length test a 20-digit number would throw out_of_range.
            if (value.find_first_not_of("0123456789") != std::string::npos || value.size() > 15) {
                return context.Usage("--session takes a session number (see 'history').");
            }
            selection.sessionId = std::stoll(value);
            // The number alone cannot tell a typed 0 from no --session at all, so the flag records
            // that the option was given.
            sessionGiven = true;
        } else if (arg == "--printer") {
            if (!OptionValue(context, i, selection.usbId)) {
                return ResultOk;
            }
        } else if (arg == "--output") {
            if (!OptionValue(context, i, output)) {
                return ResultOk;
            }
        } else {
            return context.Usage("report takes --session N or --printer USBID, and --output FILE.");
        }
    }
    // A typed session 0 together with --printer passes this test, and the sessionGiven check
    // further down stops it.
    if (selection.sessionId != 0 && !selection.usbId.empty()) {
        return context.Usage("report takes --session or --printer, not both.");
    }
    if (output.empty()) {
        return context.Usage("report needs --output FILE.html or FILE.pdf.");
    }
    // The format follows from the file name, so an unsuitable name is refused before the file or
    // the record is touched.
    if (TReportFile::FormatOf(output) == TReportFile::TFormat::Unknown) {
        return context.Usage("the report file must end in .html or .pdf.");
    }
    // Sessions are numbered from 1; 0 would select the newest one.
    if (sessionGiven && selection.sessionId == 0) {
        context.err << "svcadjust-cli: no report: there is no repair session 0 (see 'history').\n";
        return TEepromCliCommands::CliNothingDone;
    }
    if (!MayWriteReport(context, output)) {
        return TEepromCliCommands::CliNothingDone;
    }
    const std::unique_ptr<TServiceRecord> opened = TRecordOpener::Open(context.frame.Clock());
    TServiceRecord& record = *opened;
    TReportContent content;
    std::string error;
    const bool gathered = TServiceReport::Gather(
        record, selection, TServiceRecord::Stamp(context.frame.Clock().LocalTime()), content,
        error);
    Notice(context, record);
    if (!gathered) {
        context.err << "svcadjust-cli: no report: " << error << ".\n";
        return TEepromCliCommands::CliNothingDone;
    }
    if (!TReportFile::Save(content, output, error)) {
        context.err << "svcadjust-cli: no report: " << error << ".\n";
        // Whatever made Save fail is returned as a file error, while the refusals above return
        // CliNothingDone.
        return ResultFileOpenError;
    }
    context.out << "The service report";
    // A single session is named by its number, which tells a user who gave no --session which one
    // was picked.
    if (content.sessions.size() == 1) {
        context.out << " of session " << content.sessions.front().id;
    } else {
        context.out << " of " << content.sessions.size() << " sessions";
    }
    context.out << " has been written to " << output << ".\n";
    return ResultOk;
}

// Gathers the figures once and then prints them as JSON or as text. Without --since the empty
// string is passed on as it is.
ResultCode RunStats(TCliContext& context) {
    std::string since;
    bool json = false;
    for (size_t i = 0; i < context.args.size(); ++i) {
        const std::string& arg = context.args[i];
        if (arg == "--json") {
            json = true;
        } else if (arg == "--since") {
            if (!OptionValue(context, i, since)) {
                return ResultOk;
            }
            if (!TServiceRecord::IsDate(since)) {
                return context.Usage(
                    "--since takes a date as YYYY-MM-DD or \"YYYY-MM-DD HH:MM:SS\".");
            }
        } else {
            return context.Usage("stats takes --since DATE and --json.");
        }
    }
    const std::unique_ptr<TServiceRecord> opened = TRecordOpener::Open(context.frame.Clock());
    TRecordStats stats;
    std::string error;
    const bool gathered = TRecordStats::Gather(*opened, since, stats, error);
    Notice(context, *opened);
    if (!gathered) {
        return RecordFailed(context, *opened);
    }
    context.err << "svcadjust-cli: statistics of " << opened->Where() << ".\n";
    context.out << (json ? stats.Json() : stats.Text());
    return ResultOk;
}

// Handles two forms, told apart by word count and position: init with a URL, or copy with --to and
// a URL. init works on the server alone, while copy reads the local record first and then contacts
// the server.
ResultCode RunRecord(TCliContext& context) {
    const std::vector<std::string>& args = context.args;
    const bool init = args.size() == 2 && args[0] == "init";
    const bool copy = args.size() == 3 && args[0] == "copy" && args[1] == "--to";
    if (!init && !copy) {
        return context.Usage("record takes 'init URL' or 'copy --to URL'.");
    }
    // Both accepted forms end in the URL, and the check above guarantees that args is not empty.
    const std::string& url = args.back();
    // Command lines end up in shell histories and process lists, so a URL with a password is
    // refused before any connection is tried.
    if (TRecordConfig::HasPassword(url)) {
        return context.Usage(
            "keep the password in libpq's password file (~/.pgpass) or service file, not in "
            "the connection string.");
    }
    TPgRecord server(url);
    if (init) {
        std::string done;
        if (!server.Init(done)) {
            context.err << "svcadjust-cli: " << server.Error() << ".\n";
            return TEepromCliCommands::CliNothingDone;
        }
        context.out << "The shop's service record on " << server.Shown() << ": " << done << ".\n";
        return ResultOk;
    }
    // Opened directly instead of through TRecordOpener, because Everything and Send need a
    // TSqliteRecord and not the general TServiceRecord.
    TSqliteRecord local(TSqliteRecord::DefaultPath(), context.frame.Clock());
    std::vector<TSqliteRecord::TQueued> items;
    // All rows are collected before the server is contacted, so an unreadable local record ends
    // the command without a connection.
    if (!local.Everything(items)) {
        return RecordFailed(context, local);
    }
    Notice(context, local);
    if (!server.Connect()) {
        context.err << "svcadjust-cli: " << server.Error() << ".\n";
        return TEepromCliCommands::CliNothingDone;
    }
    int64_t added = 0;
    int64_t there = 0;
    // Stops at the first row that fails. Rows already sent are not taken back, and a repeated run
    // counts them as already there.
    for (const TSqliteRecord::TQueued& item : items) {
        bool isNew = false;
        if (!server.Send(local, item, isNew)) {
            context.err << "svcadjust-cli: the copy stopped after " << added
                        << " new rows: " << server.Error() << ". Run it again to go on.\n";
            return TEepromCliCommands::CliNothingDone;
        }
        // The condition picks the counter to raise: of three rows with one already on the server,
        // added ends at 2 and there at 1.
        ++(isNew ? added : there);
    }
    context.out << "Copied " << local.Path() << " to " << server.Shown() << ": " << added
                << " sessions, entries and ends added, " << there << " already there.\n";
    return ResultOk;
}

std::vector<std::string> FileChoices() {
    return {FileChoice};
}

}  // namespace

// The options listed here and the parsing in RunStats are separate. A new option has to be added
// to both, since RunStats refuses words it does not know.
TCliCommand TRecordCliCommands::Stats() {
    return {"stats",
            "[--since DATE] [--json]",
            "what the service record says a shop manager asks: printers per week, boards "
            "replaced, pads reset, adjustments and their drift, repeat visits",
            0,
            0,
            false,
            RunStats,
            {{"--since", "DATE", "only what was done from DATE on (YYYY-MM-DD)"},
             {"--json", nullptr, "as JSON"}}};
}

// The words in FirstWordOf repeat the ones RunRecord compares with, so a new form has to be added
// in both places and in the usage text.
TCliCommand TRecordCliCommands::Record() {
    return {"record",
            "init URL | copy --to URL",
            "set up the shop's service record on a PostgreSQL server, or copy this bench's "
            "record into it (again: nothing twice)",
            1,
            2,
            false,
            RunRecord,
            {{"--to", "URL", "copy: the shop's server (a libpq connection string)"}},
            FirstWordOf("init copy")};
}

TCliCommand TRecordCliCommands::History() {
    return {"history",
            "[--printer USBID] [--bench NAME] [--since DATE] [--json]",
            "the service record: repair sessions (newest first) and their entries",
            0,
            0,
            false,
            RunHistory,
            {{"--printer", "USBID", "only the sessions of the printer with this USB ID"},
             {"--bench", "NAME", "only the sessions of this bench"},
             {"--since", "DATE", "only the sessions from DATE on (YYYY-MM-DD)"},
             {"--json", nullptr, "as JSON"}}};
}

// Neither --session nor --printer is required: with both left out the selection stays as
// constructed, which stands for the newest session. --output is required, and RunReport enforces
// that itself.
TCliCommand TRecordCliCommands::Report() {
    return {"report",
            "[--session N | --printer USBID] --output FILE",
            "write the service report (FILE.html or FILE.pdf) of a session, a printer's "
            "sessions, or the newest session",
            0,
            0,
            false,
            RunReport,
            {{"--session", "N", "the session numbered N (see history)"},
             {"--printer", "USBID", "the sessions of the printer with this USB ID"},
             {"--output", "FILE", "the report file, FILE.html or FILE.pdf", FileChoices}}};
}
