#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A throwaway PostgreSQL server for one test program: initdb in a temporary folder, listening
// only on a Unix socket in that folder, stopped and removed at the end. When the tests run as
// root the server runs as the postgres user, which owns the folder.
class TPgServer {
public:
    TPgServer() {
        std::string pattern = (std::filesystem::temp_directory_path() / "svc-pg-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            error_ = "no temporary folder";
            return;
        }
        root_ = pattern;
        bin_ = BinDir();
        if (bin_.empty()) {
            error_ = "no PostgreSQL server programs (initdb) found";
            return;
        }
        if (::geteuid() == 0) {
            // The server refuses to run as root: its programs run as postgres.
            const passwd* user = ::getpwnam("postgres");
            if (user == nullptr) {
                error_ = "running as root and there is no postgres user to run the server";
                return;
            }
            uid_ = user->pw_uid;
            gid_ = user->pw_gid;
            if (::chown(root_.c_str(), uid_, gid_) != 0) {
                error_ = "cannot give " + root_ + " to the postgres user";
                return;
            }
        }
        ::chmod(root_.c_str(), 0755);
        // On a loaded machine (the suite's other tests, other builds) initdb or the first
        // start can fail for want of time or memory: once more before the tests fail on it.
        for (int attempt = 0; attempt < Attempts && !started_; ++attempt) {
            std::error_code ignored;
            std::filesystem::remove_all(root_ + "/data", ignored);
            if (!As({bin_ + "/initdb", "-D", root_ + "/data", "-U", "svcadmin", "--auth=trust",
                     "-E", "UTF8", "--no-sync"})) {
                error_ = "initdb failed: " + LogTail();
                continue;
            }
            if (!Start()) {
                error_ = "the server did not start: " + LogTail();
                Run({bin_ + "/pg_ctl", "-D", root_ + "/data", "-m", "immediate", "-w", "stop"},
                    true);
            }
        }
        if (started_) {
            error_.clear();
        }
    }
    ~TPgServer() {
        Stop();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TPgServer(const TPgServer&) = delete;
    TPgServer& operator=(const TPgServer&) = delete;

    bool Ok() const { return started_; }
    const std::string& Error() const { return error_; }
    const std::string& SocketDir() const { return root_; }
    // A connection string to a database of the server as a user.
    std::string Url(const std::string& db, const std::string& user = "svcadmin") const {
        return "host=" + root_ + " port=5432 dbname=" + db + " user=" + user;
    }
    // Runs SQL as the superuser through psql; false when it fails.
    bool Psql(const std::string& db, const std::string& sql) const {
        return Run({bin_ + "/psql", "-X", "-q", "-v", "ON_ERROR_STOP=1", "-d", Url(db), "-c", sql});
    }

    // Only the Unix socket in this server's own folder, no TCP: two test programs' servers,
    // or a system server on 5432, can never meet.
    bool Start() {
        return started_ =
                   As({bin_ + "/pg_ctl", "-D", root_ + "/data", "-l", root_ + "/log", "-w", "-t",
                       StartWaitSeconds, "-o",
                       "-k " + root_ + " -c listen_addresses= -p 5432 -c fsync=off", "start"});
    }
    bool Stop() {
        if (!started_) {
            return true;
        }
        started_ = false;
        // A server that does not end in time is ended at once: it must not outlive its folder.
        return As({bin_ + "/pg_ctl", "-D", root_ + "/data", "-m", "fast", "-w", "-t",
                   StartWaitSeconds, "stop"}) ||
               As({bin_ + "/pg_ctl", "-D", root_ + "/data", "-m", "immediate", "-w", "stop"});
    }

private:
    static constexpr int Attempts = 2;
    // pg_ctl's own default is 60 s; a start under load may take longer.
    static constexpr const char* StartWaitSeconds = "180";

    // The end of what the server's programs said, kept for the message (the folder goes).
    std::string LogTail() const {
        std::string text;
        for (const char* name : {"/initdb.log", "/log"}) {
            std::ifstream in(root_ + name);
            text +=
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
    }
    static std::string BinDir() {
        std::error_code error;
        for (const auto& version :
             std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
            if (std::filesystem::exists(version.path() / "bin/initdb")) {
                return (version.path() / "bin").string();
            }
        }
        return {};
    }
    // The server's own programs, as the postgres user when the tests run as root.
    bool As(const std::vector<std::string>& args) const { return Run(args, true); }
    bool Run(const std::vector<std::string>& args, bool server = false) const {
        const pid_t pid = ::fork();
        if (pid == 0) {
            const std::string log = root_ + "/initdb.log";
            std::FILE* out = std::fopen(log.c_str(), "a");
            if (out != nullptr) {
                ::dup2(::fileno(out), 1);
                ::dup2(::fileno(out), 2);
            }
            if (server && uid_ != 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(gid_) != 0 || ::setuid(uid_) != 0)) {
                ::_exit(126);
            }
            std::vector<char*> argv;
            for (const std::string& a : args) {
                argv.push_back(const_cast<char*>(a.c_str()));
            }
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        int status = 0;
        return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }

    std::string root_;
    std::string bin_;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
    std::string error_;
    bool started_ = false;
};
