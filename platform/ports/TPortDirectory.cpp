/*
 * Finds the printers of this machine through files in one runtime folder, and connects to them.
 * The state of a port's lock, not the presence of its socket, decides whether the port is live.
 * The port list joins the catalogue's built-in ports with the live names and keeps one name per
 * port code, so Connect can turn a code back into a single name. From there it either joins a
 * running printer or starts a built-in one and polls for its socket. PrepareFolder has to succeed
 * before the folder is scanned or a connection is tried.
 */
#include "platform/ports/TPortDirectory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>

#include "catalogue/TModelCatalogue.h"
#include "platform/ports/TPortCodes.h"
#include "platform/paths/TPaths.h"
#include "platform/wire/TFdStream.h"
#include "platform/wire/TWireProtocol.h"

namespace {

constexpr const char* SocketSuffix = ".sock";
constexpr const char* LockSuffix = ".lock";
constexpr const char* ControlSuffix = ".control";
// How long PortOpen waits for a printer it started to publish its socket.
constexpr int StartWaitMs = 5000;
// With 5000 ms to wait, a wait loop sleeps about 200 times. The loops count only these sleeps, so
// time spent inside a connection attempt comes on top.
constexpr int StartPollMs = 25;
// Kept as text because it goes straight into the argument list of vprinter.
constexpr const char* IdleExitSeconds = "900";

// The size test comes first: without it the subtraction would wrap for an s shorter than tail.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Built from the catalogue on first use and again whenever the number of rows differs from the
// cached one. A rebuild invalidates references and iterators into the table, so don't keep them
// across calls.
const std::vector<TPortDirectory::TBuiltIn>& TPortDirectory::BuiltIns() {
    static std::vector<TBuiltIn> builtIns;
    const auto& models = TModelCatalogue::Rows();
    if (builtIns.size() != models.size()) {
        builtIns.clear();
        for (const TModelRow& model : models) {
            builtIns.push_back({model.builtInPort, model.key, std::string("virtual ") + model.name});
        }
    }
    return builtIns;
}

// Does not check that the port exists: a name that is not built in gets the general wording.
std::string TPortDirectory::Describe(const std::string& name) {
    for (const TBuiltIn& b : BuiltIns()) {
        if (name == b.name) {
            return b.description;
        }
    }
    return "virtual printer";
}

bool TPortDirectory::PrepareFolder(std::string& error) {
    const std::string folder = TPaths::RuntimeDir();
    if (!TPaths::EnsureDirectory(folder, 0700)) {
        error = "Cannot create the folder " + folder + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    // lstat does not follow a link, so a symbolic link fails the directory test even when it
    // points to a good folder. Mode 0755 passes, 0775 does not.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        error = "The folder " + folder +
                " is not a folder of this user alone (it must be owned by you and writable by "
                "nobody else); no printer port is published or looked for there.";
        return false;
    }
    return true;
}

// The path functions join the name as it is. A name from outside must pass IsValidName first,
// since one with a '/' would lead out of the folder.
std::string TPortDirectory::SocketPath(const std::string& name) {
    return TPaths::RuntimeDir() + "/" + name + SocketSuffix;
}

std::string TPortDirectory::ControlSocketPath(const std::string& name) {
    return TPaths::RuntimeDir() + "/" + name + ControlSuffix;
}

std::string TPortDirectory::LockPath(const std::string& name) {
    return TPaths::RuntimeDir() + "/" + name + LockSuffix;
}

bool TPortDirectory::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > 32) {
        return false;
    }
    // The cast matters: isalnum is undefined for the negative values a plain char can hold.
    // Leaving out '.' and '/' keeps a name from being ".." or a path.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '_' || c == '-';
    });
}

bool TPortDirectory::PassesFilter(const std::string& name) {
    return TPortCodes::IsListedPortName(name);
}

// 0 usually means no code, but the 16-bit sum can also give it: "USB64512" is 64512 + 1024 =
// 65536, which wraps to 0.
uint16_t TPortDirectory::PortCode(const std::string& name) {
    uint16_t code = 0;
    return TPortCodes::CodeOf(name, code) ? code : 0;
}

// Probes by asking for a shared lock without waiting, which a printer's exclusive lock refuses.
// Shared, so that two probes at once don't take each other for a printer. It also has a side
// effect: sockets of a port found dead are deleted.
bool TPortDirectory::IsLive(const std::string& name) {
    if (!IsValidName(name)) {
        return false;
    }
    // Opened without O_CREAT, so asking about a port never leaves a lock file behind.
    const int fd = ::open(LockPath(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool live = false;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        // Only a lock held elsewhere counts as live; another flock failure reads as not live.
        live = errno == EWOULDBLOCK;
    } else {
        // Nobody holds it: a socket left there belongs to a printer that died. Removing it
        // under our shared lock is safe, since a new printer needs the lock before it binds.
        ::unlink(SocketPath(name).c_str());
        ::unlink(ControlSocketPath(name).c_str());
        ::flock(fd, LOCK_UN);
    }
    ::close(fd);
    return live;
}

std::vector<std::string> TPortDirectory::LiveNames() {
    std::vector<std::string> names;
    std::string error;
    if (!PrepareFolder(error)) {
        return names;
    }
    DIR* dir = ::opendir(TPaths::RuntimeDir().c_str());
    if (dir == nullptr) {
        return names;
    }
    // A printer holds its lock before it binds its socket: one that is still starting has only
    // the lock, and PortOpen must still find its name (it then waits for the socket).
    std::vector<std::string> candidates;
    while (dirent* entry = ::readdir(dir)) {
        const std::string file = entry->d_name;
        // A port can appear here twice, as "USB3.sock" and "USB3.lock". A file called just ".lock"
        // gives an empty name, which IsLive turns down.
        for (const std::string& suffix : {std::string(SocketSuffix), std::string(LockSuffix)}) {
            if (EndsWith(file, suffix)) {
                candidates.push_back(file.substr(0, file.size() - suffix.size()));
            }
        }
    }
    ::closedir(dir);
    // unique drops only neighbouring duplicates, so the sort must come first; it also gives the
    // callers their order by name.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (const std::string& name : candidates) {
        if (IsLive(name)) {
            names.push_back(name);
        }
    }
    return names;
}

// Order decides who keeps a code: built-in ports go in first, so a printer started by hand cannot
// push one out of the list.
std::vector<std::string> TPortDirectory::Ports() {
    std::vector<std::string> all;
    for (const TBuiltIn& b : BuiltIns()) {
        all.emplace_back(b.name);
    }
    for (const std::string& name : LiveNames()) {
        // A running built-in port is in both lists and must not be added twice.
        if (std::find(all.begin(), all.end(), name) == all.end()) {
            all.push_back(name);
        }
    }
    std::vector<std::string> ports;
    std::set<uint16_t> codes;
    for (const std::string& name : all) {
        if (!PassesFilter(name)) {
            continue;
        }
        // "USB3" and "QXUSB3" both give 3 + 1024 = 1027, and "USB127" gives 1151 just as "LPT0"
        // does.
        if (!codes.insert(PortCode(name)).second) {
            continue;  // PortOpen with this code would reach the earlier name's printer
        }
        ports.push_back(name);
    }
    return ports;
}

std::string TPortDirectory::WhyUnlisted(const std::string& name) {
    if (!PassesFilter(name)) {
        return "port " + name +
               " is not offered in the port list: only names beginning with \"USB\", "
               "\"QXUSB\" or \"LPT\" are.";
    }
    const uint16_t code = PortCode(name);
    for (const std::string& listed : Ports()) {
        // A name that is itself listed falls through to the empty answer, because no two listed
        // names share a code.
        if (listed != name && PortCode(listed) == code) {
            return "port " + name + " is not offered in the port list: its port code " +
                   std::to_string(code) + " is that of port " + listed +
                   ", so choose another number.";
        }
    }
    return {};
}

// Sets ioError only when it returns nullptr; on success the caller's value stays.
std::unique_ptr<TByteStream> TPortDirectory::Connect(uint16_t portCode, int16_t& ioError) {
    std::string name;
    for (const std::string& candidate : Ports()) {
        if (PortCode(candidate) == portCode) {
            name = candidate;
            break;
        }
    }
    if (name.empty()) {
        ioError = IoErrNoSuchPort;
        return nullptr;
    }
    std::string unsafe;
    // Needed although Ports has looked at the folder already: a folder that fails there only
    // yields no live names, and the built-in ports are still listed.
    if (!PrepareFolder(unsafe)) {
        ioError = IoErrNoListener;
        return nullptr;
    }
    if (IsLive(name)) {
        // Its printer runs (or is just starting): give it the start bound to take the call.
        auto stream = ConnectLive(name, StartWaitMs);
        if (!stream) {
            ioError = IoErrNoListener;
        }
        return stream;
    }
    const bool builtIn = std::any_of(BuiltIns().begin(), BuiltIns().end(),
                                     [&](const TBuiltIn& b) { return name == b.name; });
    // A port that was live when listed but has ended since cannot be started again from here
    // unless it is built in.
    if (!builtIn) {
        ioError = IoErrNoListener;
        return nullptr;
    }
    // Should another program start the same printer at this moment, one of the two refuses
    // the claimed name and ends; both programs reach the one that won.
    if (!StartBuiltIn(name)) {
        ioError = IoErrStartFailed;
        return nullptr;
    }
    // Tries the socket directly instead of calling ConnectLive: the new process may not hold its
    // lock yet, and ConnectLive would give up at once.
    for (int waited = 0; waited <= StartWaitMs; waited += StartPollMs) {
        if (auto stream = TFdStream::ConnectUnix(SocketPath(name))) {
            return stream;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(StartPollMs));
    }
    ioError = IoErrStartFailed;
    return nullptr;
}

std::unique_ptr<TByteStream> TPortDirectory::ConnectLive(const std::string& name, int waitMs) {
    // Liveness is asked again each round, so the wait ends early when the printer dies. The bound
    // is tested after the attempt, so a waitMs of 0 still gives one try.
    for (int waited = 0; IsLive(name); waited += StartPollMs) {
        if (auto stream = TFdStream::ConnectUnix(SocketPath(name))) {
            return stream;
        }
        if (waited >= waitMs) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(StartPollMs));
    }
    return nullptr;
}

std::string TPortDirectory::PagesFolder(const std::string& name) {
    return TPaths::StateDir() + "/pages/" + name;
}

bool TPortDirectory::IsBuiltIn(const std::string& name) {
    return std::any_of(BuiltIns().begin(), BuiltIns().end(),
                       [&](const TBuiltIn& b) { return name == b.name; });
}

// True means that the process was forked, not that the printer runs: a failed execv shows only in
// the socket never appearing, which Connect finds out by polling.
bool TPortDirectory::StartBuiltIn(const std::string& name) {
    const auto it = std::find_if(BuiltIns().begin(), BuiltIns().end(),
                                 [&](const TBuiltIn& b) { return name == b.name; });
    if (it == BuiltIns().end()) {
        return false;
    }
    const std::string program = TPaths::ProgramDir() + "/vprinter";
    if (::access(program.c_str(), X_OK) != 0) {
        return false;
    }
    const std::string stateDir = TPaths::StateDir();
    std::string error;
    if (!TPaths::EnsureDirectory(stateDir, 0700) || !PrepareFolder(error)) {
        return false;
    }
    const std::string state = stateDir + "/" + name + ".state";
    const std::string log = stateDir + "/" + name + ".log";
    // The sheets it prints go beside its state, one folder per port.
    const std::string pages = PagesFolder(name);
    std::vector<std::string> args = {
        program, "--model",     it->model,       "--port",  name, "--state",
        state,   "--idle-exit", IdleExitSeconds, "--pages", pages};
    // The speed a person chose for the built-in printers (README); the printer checks it.
    if (const char* speed = std::getenv("SVCADJUST_VPRINTER_SPEED"); speed && *speed) {
        args.insert(args.end(), {"--speed", speed});
    }
    // Points into the strings of args, which must not change from here on. All of it is built
    // before the fork, because the child of a threaded program may not safely allocate memory.
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    // Twice forked and in a session of its own: the printer outlives this program, is never
    // its zombie, and gets no signal from its terminal.
    const pid_t child = ::fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        ::setsid();
        const pid_t grandchild = ::fork();
        // The middle process ends at once and tells by its exit status whether the second fork
        // worked. _exit skips the exit handlers and stdio buffers copied from the parent.
        if (grandchild != 0) {
            ::_exit(grandchild < 0 ? 1 : 0);
        }
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        // If either file cannot be opened, the printer keeps the inherited descriptor and starts
        // all the same.
        if (in >= 0) {
            ::dup2(in, 0);
        }
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    // Waits only for the short-lived middle process, and again if a signal interrupts the wait.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The number stays in the file after a printer ends, so it names an owner only while the port is
// live.
int TPortDirectory::OwnerPid(const std::string& name) {
    if (!IsValidName(name)) {
        return 0;
    }
    const int fd = ::open(LockPath(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    char buffer[32] = {};
    // One byte less than the zeroed buffer, so the text stays terminated for atoi.
    const ssize_t n = ::read(fd, buffer, sizeof(buffer) - 1);
    ::close(fd);
    return n > 0 ? std::atoi(buffer) : 0;
}
