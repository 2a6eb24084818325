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

// Version 3: the shop's record. Every session and entry gets an id made on the bench (so a
// copy to the shop's server adds nothing twice), the bench and the technician; times are UTC
// with their zone ("2026-12-20 14:04:05+00"; earlier local times converted with this
// computer's zone); a session's end is a row of its own (the shop's record is append-only);
// the sheets a printed page's job produced, kept once each by digest; and the queue of what
// is still to be sent to the shop's server.
constexpr const char* Version3 = R"sql(
ALTER TABLE sessions ADD COLUMN uid TEXT;
ALTER TABLE sessions ADD COLUMN bench TEXT NOT NULL DEFAULT '';
ALTER TABLE sessions ADD COLUMN technician TEXT NOT NULL DEFAULT '';
ALTER TABLE entries ADD COLUMN uid TEXT;
UPDATE sessions SET uid = lower(hex(randomblob(16)));
UPDATE entries SET uid = lower(hex(randomblob(16)));
CREATE UNIQUE INDEX sessions_by_uid ON sessions(uid);
CREATE UNIQUE INDEX entries_by_uid ON entries(uid);
UPDATE sessions SET started = datetime(started, 'utc') || '+00';
UPDATE entries SET at = datetime(at, 'utc') || '+00';
CREATE TABLE session_ends (
    session_id INTEGER PRIMARY KEY REFERENCES sessions(id),
    ended TEXT NOT NULL
);
INSERT INTO session_ends SELECT id, datetime(ended, 'utc') || '+00' FROM sessions
    WHERE ended IS NOT NULL;
ALTER TABLE sessions DROP COLUMN ended;
CREATE TABLE sheets (
    digest TEXT PRIMARY KEY,
    png BLOB NOT NULL
);
CREATE TABLE entry_sheets (
    entry_id INTEGER NOT NULL REFERENCES entries(id),
    position INTEGER NOT NULL,
    file TEXT NOT NULL,
    digest TEXT NOT NULL REFERENCES sheets(digest),
    PRIMARY KEY (entry_id, position)
);
CREATE INDEX sessions_by_started ON sessions(started);
CREATE TABLE outbox (
    seq INTEGER PRIMARY KEY,
    kind TEXT NOT NULL,
    row_id INTEGER NOT NULL
);
)sql";

// The shop's server: the same tables at version 3, without the bench's queue. Times are
// timestamptz; the version stands in a table of its own.
constexpr const char* Server3 = R"sql(
CREATE TABLE schema_version (version INTEGER NOT NULL);
INSERT INTO schema_version VALUES (3);
CREATE TABLE sessions (
    id BIGSERIAL PRIMARY KEY,
    uid TEXT NOT NULL UNIQUE,
    bench TEXT NOT NULL,
    technician TEXT NOT NULL,
    model TEXT NOT NULL,
    port_code INTEGER NOT NULL,
    port_name TEXT NOT NULL DEFAULT '',
    usb_id TEXT,
    head_id TEXT,
    started TIMESTAMPTZ NOT NULL,
    pages_dir TEXT NOT NULL DEFAULT ''
);
CREATE TABLE entries (
    id BIGSERIAL PRIMARY KEY,
    uid TEXT NOT NULL UNIQUE,
    session_id BIGINT NOT NULL REFERENCES sessions(id),
    at TIMESTAMPTZ NOT NULL,
    kind TEXT NOT NULL,
    item TEXT NOT NULL,
    value TEXT NOT NULL DEFAULT '',
    before TEXT,
    code INTEGER,
    message TEXT NOT NULL DEFAULT '',
    path TEXT NOT NULL DEFAULT '',
    digest TEXT NOT NULL DEFAULT ''
);
CREATE TABLE session_ends (
    session_id BIGINT PRIMARY KEY REFERENCES sessions(id),
    ended TIMESTAMPTZ NOT NULL
);
CREATE TABLE sheets (
    digest TEXT PRIMARY KEY,
    png BYTEA NOT NULL
);
CREATE TABLE entry_sheets (
    entry_id BIGINT NOT NULL REFERENCES entries(id),
    position INTEGER NOT NULL,
    file TEXT NOT NULL,
    digest TEXT NOT NULL REFERENCES sheets(digest),
    PRIMARY KEY (entry_id, position)
);
CREATE INDEX sessions_by_usb_id ON sessions(usb_id text_pattern_ops);
CREATE INDEX sessions_by_started ON sessions(started);
CREATE INDEX sessions_by_bench ON sessions(bench);
CREATE INDEX entries_by_session ON entries(session_id, id);
CREATE INDEX entries_writing_usb_id ON entries(value text_pattern_ops)
    WHERE kind = 'write' AND item = 'USB ID';
)sql";

// What a bench may do on the server: add and read, never change or remove.
constexpr const char* ServerGrants = R"sql(
DO $$ BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'svcadjust_bench') THEN
        CREATE ROLE svcadjust_bench NOLOGIN;
    END IF;
END $$;
REVOKE ALL ON schema_version, sessions, entries, session_ends, sheets, entry_sheets FROM PUBLIC;
REVOKE UPDATE, DELETE, TRUNCATE ON schema_version, sessions, entries, session_ends, sheets,
    entry_sheets FROM svcadjust_bench;
GRANT SELECT ON schema_version TO svcadjust_bench;
GRANT SELECT, INSERT ON sessions, entries, session_ends, sheets, entry_sheets TO svcadjust_bench;
GRANT USAGE ON SEQUENCE sessions_id_seq, entries_id_seq TO svcadjust_bench;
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
        case 3:
            return Version3;
        default:
            return nullptr;
    }
}

const char* TRecordSchema::ServerStep(int version) {
    return version == 3 ? Server3 : nullptr;
}

const char* TRecordSchema::ServerPrivileges() {
    return ServerGrants;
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
