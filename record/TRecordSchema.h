#pragma once

#include <string>

struct sqlite3;

// The tables of the service record and how a file of any earlier version is brought up to the
// present one. The version is SQLite's user_version; each step moves one version up, in a
// transaction of its own, so a file of any version (0 for a new file) reaches Version.
class TRecordSchema {
public:
    static constexpr int Version = 3;

    // The SQL of the step from version - 1 to version (1 ... Version), null for any other.
    static const char* Step(int version);

    // The shop's server has the same tables from version 3 on (a server is new with this
    // program): the SQL that makes them at that version, null for any other.
    static const char* ServerStep(int version);
    // The bench role svcadjust_bench and its rights: read and add, nothing else.
    static const char* ServerPrivileges();

    // The file's version; -1 when it cannot be read.
    static int FileVersion(sqlite3* db);
    // Runs the steps the file needs. False (error says why) when a step fails, or when the file
    // comes from a newer program, which is left as it is.
    static bool Migrate(sqlite3* db, std::string& error);
};
