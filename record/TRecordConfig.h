#pragma once

#include <string>

// Where this bench keeps its service record: record= and bench= in
// $XDG_CONFIG_HOME/svcadjust/svcadjust.conf (~/.config/... without the variable); the
// environment's SVCADJUST_RECORD wins over record=. Without either the record is the bench's
// own SQLite file. A shop's record is a libpq connection string or URL; its password belongs in
// libpq's password file or service file, never in ours.
struct TRecordConfig {
    std::string record;      // "" for the bench's own file
    std::string bench;       // the host name unless bench= says otherwise
    std::string technician;  // the login name
    std::string error;       // why the shop's record cannot be used, "" when it can
    std::string warning;     // a line of the file that says nothing known

    static std::string ConfigPath();
    static TRecordConfig Load();
    // "host=... dbname=..." or "postgresql://..." with any password taken out, for messages.
    static std::string Shown(const std::string& conninfo);
    // Whether a connection string carries a password of its own.
    static bool HasPassword(const std::string& conninfo);
};
