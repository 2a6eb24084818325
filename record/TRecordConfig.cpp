/*
 * Builds the settings that decide where a bench keeps its service record, and turns connection
 * strings into text fit for messages. Load works in layers: the machine's host and login names
 * first, then the configuration file, then the environment, so a later source replaces an earlier
 * one. The password check runs last, on whichever record value won. Nothing here throws or stops
 * on a bad setting: problems travel to the caller in error and warning.
 */
#include "record/TRecordConfig.h"

#include <libpq-fe.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/paths/TPaths.h"
#include "platform/paths/TRegularFile.h"

namespace {

// The carriage return is in the set so that a file with CRLF line ends reads the same. A text of
// blanks alone gives "", since substr must not be called with npos.
std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    const size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::string HostName() {
    // One byte is held back from gethostname and stays zero, because a name that is cut short may
    // arrive without a terminator.
    char name[256] = {};
    return ::gethostname(name, sizeof name - 1) == 0 && name[0] != '\0' ? name : "bench";
}

std::string LoginName() {
    // The account comes from the effective user id; USER is asked only when the password database
    // has no name, and the bare id is the last resort.
    if (const passwd* user = ::getpwuid(::geteuid()); user != nullptr && user->pw_name != nullptr) {
        return user->pw_name;
    }
    const char* name = std::getenv("USER");
    return name != nullptr ? name : std::to_string(::geteuid());
}

}  // namespace

std::string TRecordConfig::ConfigPath() {
    // A relative XDG_CONFIG_HOME is passed over as if unset. Without HOME too, the path is
    // relative to the working directory.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::string base = config != nullptr && config[0] == '/' ? std::string(config)
                             : home != nullptr                     ? std::string(home) + "/.config"
                                                                   : std::string(".config");
    return base + "/svcadjust/svcadjust.conf";
}

namespace {

constexpr std::size_t MaxConfigBytes = std::size_t{1} << 20;

}  // namespace

TRecordConfig TRecordConfig::Load() {
    TRecordConfig config;
    config.bench = HostName();
    config.technician = LoginName();
    // A folder, a pipe or a device in its place is no configuration.
    std::string why;
    // A stream that was never opened fails the first getline, so a missing or refused file leaves
    // the defaults standing.
    std::ifstream in;
    if (TRegularFile::Check(ConfigPath(), MaxConfigBytes, why) == TFileReadResult::Ok) {
        in.open(ConfigPath());
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        line = Trim(line);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // Only the first equals sign splits the line: "record=host=db dbname=shop" gives the value
        // "host=db dbname=shop". A line without one is all key, with an empty value.
        const size_t equals = line.find('=');
        const std::string key = equals == std::string::npos ? line : Trim(line.substr(0, equals));
        const std::string value = equals == std::string::npos ? "" : Trim(line.substr(equals + 1));
        if (key == "record") {
            config.record = value;
        } else if (key == "bench") {
            // An empty bench= keeps the host name, whereas an empty record= is taken as it is and
            // means the bench's own file.
            if (!value.empty()) {
                config.bench = value;
            }
        } else if (config.warning.empty()) {
            config.warning = ConfigPath() + " line " + std::to_string(number) +
                             ": unknown setting (record= and bench= are known), left out";
        }
    }
    // Being set is enough: an empty SVCADJUST_RECORD overrides the file and selects the bench's
    // own record.
    if (const char* record = std::getenv("SVCADJUST_RECORD"); record != nullptr) {
        config.record = Trim(record);
    }
    if (HasPassword(config.record)) {
        config.error =
            "the service record's connection string holds a password; keep it in libpq's "
            "password file (~/.pgpass) or service file instead";
    }
    return config;
}

bool TRecordConfig::HasPassword(const std::string& conninfo) {
    if (conninfo.empty()) {
        return false;
    }
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &error);
    PQfreemem(error);
    if (options == nullptr) {
        return false;
    }
    bool found = false;
    for (PQconninfoOption* o = options; o->keyword != nullptr; ++o) {
        // The parser fills in no defaults, so only a password written in the string itself is
        // found, in key=value or URL form. An empty one does not count.
        if (std::string(o->keyword) == "password" && o->val != nullptr && o->val[0] != '\0') {
            found = true;
        }
    }
    PQconninfoFree(options);
    return found;
}

std::string TRecordConfig::Shown(const std::string& conninfo) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &error);
    PQfreemem(error);
    if (options == nullptr) {
        return "(a connection string that cannot be read)";
    }
    std::string host;
    std::string db;
    for (PQconninfoOption* o = options; o->keyword != nullptr; ++o) {
        const std::string key = o->keyword;
        if (o->val == nullptr) {
            continue;
        }
        // Only the keywords picked out here reach the result, which is what keeps a password out.
        // "host=db dbname=shop password=x" shows as "db/shop"; "service=shop" alone as "local
        // server/service shop".
        if (key == "host" || key == "hostaddr") {
            host = host.empty() ? o->val : host;
        } else if (key == "dbname") {
            db = o->val;
        } else if (key == "service" && db.empty()) {
            db = std::string("service ") + o->val;
        }
    }
    PQconninfoFree(options);
    return (host.empty() ? std::string("local server") : host) + (db.empty() ? "" : "/" + db);
}
