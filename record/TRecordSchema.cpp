#include "record/TRecordSchema.h"

#include <sqlite3.h>

#include "record/TSqlStatement.h"

namespace {

// Version 1: sessions and their entries.
constexpr const char* Version1 = R"sql(
CREATE TABLE sessions (
    id INTEGER PRIMARY KEY,
    model TEXT NOT NULL,
    port_code INTEGER NOT NULL,
    usb_id TEXT,
    head_id TEXT,
    started TEXT NOT NULL,
    ended TEXT
);
CREATE TABLE entries (
    id INTEGER PRIMARY KEY,
    session_id INTEGER NOT NULL REFERENCES sessions(id),
    at TEXT NOT NULL,
    kind TEXT NOT NULL,
    item TEXT NOT NULL,
    value TEXT NOT NULL DEFAULT '',
    before TEXT,
    code INTEGER,
    message TEXT NOT NULL DEFAULT ''
);
)sql";

// Version 2: the port's name and its printer's pages folder, the files of backups and dumps
// with their digests, and the indexes of the history's look-ups.
constexpr const char* Version2 = R"sql(
ALTER TABLE sessions ADD COLUMN port_name TEXT NOT NULL DEFAULT '';
ALTER TABLE sessions ADD COLUMN pages_dir TEXT NOT NULL DEFAULT '';
ALTER TABLE entries ADD COLUMN path TEXT NOT NULL DEFAULT '';
ALTER TABLE entries ADD COLUMN digest TEXT NOT NULL DEFAULT '';
CREATE INDEX sessions_by_usb_id ON sessions(usb_id);
CREATE INDEX entries_by_session ON entries(session_id, id);
)sql";

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        error = message != nullptr ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        return false;
    }
    return true;
}

}  // namespace

const char* TRecordSchema::Step(int version) {
    switch (version) {
        case 1:
            return Version1;
        case 2:
            return Version2;
        default:
            return nullptr;
    }
}

int TRecordSchema::FileVersion(sqlite3* db) {
    TSqlStatement version(db, "PRAGMA user_version");
    return version.Next() ? static_cast<int>(version.Int(0)) : -1;
}

bool TRecordSchema::Migrate(sqlite3* db, std::string& error) {
    int version = FileVersion(db);
    if (version < 0) {
        error = sqlite3_errmsg(db);
        return false;
    }
    if (version > Version) {
        error = "the record was written by a newer svcadjust (schema version " +
                std::to_string(version) + ", this one knows " + std::to_string(Version) + ")";
        return false;
    }
    for (++version; version <= Version; ++version) {
        // The version number cannot be a bound parameter of a PRAGMA; it is ours, not outside
        // input.
        const std::string step = std::string("BEGIN IMMEDIATE;") + Step(version) +
                                 "PRAGMA user_version = " + std::to_string(version) + ";COMMIT;";
        if (!Exec(db, step.c_str(), error)) {
            std::string ignored;
            Exec(db, "ROLLBACK", ignored);
            error = "schema step to version " + std::to_string(version) + ": " + error;
            return false;
        }
    }
    return true;
}
