// The shop's service record, measured on a PostgreSQL server of its own (initdb in a temporary
// folder, a Unix socket there).
//   BM_EightBenchesAtOnce: eight bench processes, each 1000 entries through its own queue;
//     counters: entries per second, and lost and doubled entries (both must be 0).
//   BM_HistoryOfOnePrinter / BM_ReportOfOnePrinter: a record of 1,000,000 entries over 10,000
//     printers (100,000 sessions); the time of history --printer's and a report's queries.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/time/TManualClock.h"
#include "record/TPgConnection.h"
#include "record/TPgRecord.h"
#include "record/TServiceReport.h"
#include "record/TShopRecord.h"
#include "tests/support/TPgServer.h"

namespace {

// One server for all benchmarks in this process, created on first use; callers check Ok() before
// relying on it.
TPgServer& Server() {
    static TPgServer server;
    return server;
}

// Returns the first column of the first row as a number, or -1 when the connection or query fails
// or no row comes back. The column must be numeric text, since stoll throws otherwise.
int64_t Count(const std::string& url, const std::string& sql) {
    TPgConnection db;
    std::vector<TPgConnection::TRow> rows;
    return db.Connect(url) && db.Exec(sql, {}, &rows) && !rows.empty()
               ? std::stoll(rows[0].values[0])
               : -1;
}

// Creates the database, then the record's tables in it. The name goes into the SQL unquoted, so it
// must be a plain lower-case identifier, and creation fails if it is already taken.
bool Shop(const std::string& db) {
    TPgServer& server = Server();
    std::string done;
    TPgRecord admin(server.Url(db));
    return server.Psql("postgres", "CREATE DATABASE " + db) && admin.Init(done);
}

void BM_EightBenchesAtOnce(benchmark::State& state) {
    constexpr int Benches = 8;
    constexpr int Entries = 1000;
    TPgServer& server = Server();
    if (!server.Ok()) {
        state.SkipWithError(server.Error().c_str());
        return;
    }
    int round = 0;
    double seconds = 0;
    int64_t lost = 0;
    int64_t doubled = 0;
    for (auto _ : state) {
        // Each iteration gets a new database, benches1 and then benches2, so the counts below see
        // one round only.
        const std::string db = "benches" + std::to_string(++round);
        if (!Shop(db)) {
            state.SkipWithError("no shop database");
            return;
        }
        const std::string folder = server.SocketDir() + "/" + db;
        // Starts after the database is made, so entries_per_s leaves that setup out.
        const auto start = std::chrono::steady_clock::now();
        std::vector<pid_t> children;
        for (int n = 0; n < Benches; ++n) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                // Clock and record are built after the fork, so each process has its own queue
                // file, such as benches1-bench0.db, and shares no record object with the others.
                TManualClock clock;
                TShopRecord bench(folder + "-bench" + std::to_string(n) + ".db", server.Url(db),
                                  clock);
                bench.SetBench("bench" + std::to_string(n), "bench");
                bench.SetRetry(std::chrono::milliseconds(0));
                bool ok = bench.StartSession({1, 1025, "", "", "Corvel Photo T500", "", ""});
                for (int i = 0; i < Entries && ok; ++i) {
                    TRecordEntry e;
                    e.kind = TRecordKind::Read;
                    e.item = "Item";
                    e.value = std::to_string(i);
                    ok = bench.Record(e);
                }
                // A child succeeds only if its queue is empty after the session ends. It leaves
                // through _exit, which skips static destructors, so it does not tear down the
                // server object it inherited.
                ok = ok && bench.EndSession() && bench.Local().QueuedEntries() == 0;
                ::_exit(ok ? 0 : 1);
            }
            children.push_back(pid);
        }
        // The clock stops only when the last child has ended, and the counts are taken after that.
        for (const pid_t pid : children) {
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const int64_t rows = Count(server.Url(db), "SELECT count(*) FROM entries");
        const int64_t unique = Count(server.Url(db), "SELECT count(DISTINCT uid) FROM entries");
        // With 8000 entries expected, 8003 rows holding 7999 different uids give 1 lost and 4
        // doubled. A failed count of -1 shows up as 8001 lost.
        lost += Benches * Entries - unique;
        doubled += rows - unique;
    }
    // Entries of all rounds over their summed time: two rounds make 16000 entries.
    state.counters["entries_per_s"] =
        benchmark::Counter(static_cast<double>(Benches * Entries * round) / seconds);
    state.counters["lost"] = static_cast<double>(lost);
    state.counters["doubled"] = static_cast<double>(doubled);
}
// Real time, because the work happens in child processes and the parent's own CPU time would miss
// it.
BENCHMARK(BM_EightBenchesAtOnce)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
// (history and report below; the eight benches above are measured first)

// 10,000 printers with 10 sessions each, 10 entries a session: 1,000,000 entries.
const std::string& BigShop() {
    // Filled once however often the benchmarks are entered. A failure is kept too, as an empty
    // URL, which callers test for.
    static const std::string url = [] {
        TPgServer& server = Server();
        if (!server.Ok() || !Shop("big")) {
            return std::string();
        }
        // Printer 7 gets sessions 7, 10007 and so on up to 90007, under an id starting P000000007.
        // Entries 3, 6 and 9 of a session are writes and carry a previous value: entry 3 has value
        // 3 and before 4. ANALYZE gives the planner statistics for the new rows before anything is
        // timed.
        const bool filled = server.Psql(
            "big",
            "INSERT INTO sessions (uid, bench, technician, model, port_code, usb_id, started) "
            "SELECT 's' || n, 'bench' || (n % 8), 'tech', 'Corvel Photo T500', 1025, "
            "'P' || lpad((n % 10000)::text, 9, '0') || '4CKF0000', "
            "timestamptz '2026-01-01 00:00:00+00' + n * interval '5 minutes' "
            "FROM generate_series(1, 100000) n;"
            "INSERT INTO entries (uid, session_id, at, kind, item, value, before) "
            "SELECT 'e' || s.id || '-' || k, s.id, s.started + k * interval '1 second', "
            "CASE WHEN k % 3 = 0 THEN 'write' ELSE 'read' END, 'Bi-D VSD1 Black Typ', "
            "(k % 7)::text, CASE WHEN k % 3 = 0 THEN ((k + 1) % 7)::text END "
            "FROM sessions s, generate_series(1, 10) k;"
            "INSERT INTO session_ends SELECT id, started + interval '20 minutes' FROM sessions;"
            "ANALYZE;");
        return filled ? server.Url("big") : std::string();
    }();
    return url;
}

// Times one session query plus one entries query for each of the ten sessions found. The filling
// happens before the loop and is not timed.
void BM_HistoryOfOnePrinter(benchmark::State& state) {
    if (BigShop().empty()) {
        state.SkipWithError("no record of a million entries");
        return;
    }
    TPgRecord record(BigShop());
    int printer = 0;
    size_t entries = 0;
    for (auto _ : state) {
        TSessionFilter filter;
        // Adding 1000000000 and dropping the first digit pads to nine digits: the second pass
        // gives P000007919. As 7919 shares no factor with 10000, 10,000 passes in a row visit each
        // printer once. The filter holds just the start of the stored id, so it has to match on
        // part of it.
        filter.usbId = "P" + std::to_string(1000000000 + (printer++ * 7919) % 10000).substr(1);
        std::vector<TRecordSession> sessions;
        // The fill gives each printer exactly ten sessions, so another number means the filter or
        // the data is off and the timing would mislead.
        if (!record.Sessions(filter, sessions) || sessions.size() != 10) {
            state.SkipWithError(("history: " + record.Error()).c_str());
            return;
        }
        for (const TRecordSession& s : sessions) {
            std::vector<TRecordedEntry> found;
            record.Entries(s.id, found);
            entries += found.size();
        }
    }
    // Ten sessions of ten entries should make this 100.
    state.counters["entries_per_history"] =
        static_cast<double>(entries) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HistoryOfOnePrinter)->Unit(benchmark::kMillisecond)->UseRealTime();

// Times gathering a report's content through TShopRecord, which has a local file beside the shop's
// database; opening it is outside the timed loop.
void BM_ReportOfOnePrinter(benchmark::State& state) {
    if (BigShop().empty()) {
        state.SkipWithError("no record of a million entries");
        return;
    }
    TManualClock clock;
    TShopRecord record(Server().SocketDir() + "/report-bench.db", BigShop(), clock);
    int printer = 0;
    for (auto _ : state) {
        // The same padding with another step: the first pass asks for printer 0, the second for
        // 4729, the remainder of 104729.
        const std::string usb =
            "P" + std::to_string(1000000000 + (printer++ * 104729) % 10000).substr(1);
        TReportContent content;
        std::string error;
        if (!TServiceReport::Gather(record, {0, usb}, "now", content, error) ||
            content.sessions.size() != 10) {
            state.SkipWithError(("report: " + error).c_str());
            return;
        }
        // Keeps the compiler from discarding the gathered content, which nothing else reads after
        // the check.
        benchmark::DoNotOptimize(content);
    }
}
BENCHMARK(BM_ReportOfOnePrinter)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
