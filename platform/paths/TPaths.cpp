/*
 * Works out paths from environment variables, the password database and the location of the
 * running executable. The data and state folders fall back to places under the home directory,
 * while shipped files are sought from ProgramDir outwards. Nothing is cached, so a call sees the
 * environment as it is at that moment; only EnsureDirectory changes the file system.
 */
#include "platform/paths/TPaths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// An empty HOME counts as unset; the password entry of the real user id comes next, then /tmp.
std::string HomeDir() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return home;
    }
    const passwd* pw = getpwuid(getuid());
    return pw != nullptr && pw->pw_dir != nullptr ? std::string(pw->pw_dir) : std::string("/tmp");
}

// XDG says relative values are invalid and must be ignored.
std::string XdgDir(const char* variable, const std::string& fallback) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/') {
        return value;
    }
    return fallback;
}

}  // namespace

std::string TPaths::UserDataDir() {
    return XdgDir("XDG_DATA_HOME", HomeDir() + "/.local/share");
}

std::string TPaths::StateDir() {
    return XdgDir("XDG_STATE_HOME", HomeDir() + "/.local/state") + "/svcadjust";
}

std::string TPaths::RuntimeDir() {
    const char* value = std::getenv("XDG_RUNTIME_DIR");
    if (value != nullptr && value[0] == '/') {
        return std::string(value) + "/svcadjust";
    }
    // The uid keeps the folders of different users apart in the shared /tmp.
    return "/tmp/svcadjust-" + std::to_string(getuid());
}

std::string TPaths::ProgramDir() {
    std::vector<char> buffer(4096);
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) {
        return ".";
    }
    // readlink adds no terminating zero, so the length it returned bounds the string.
    std::string path(buffer.data(), static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string TPaths::DataFile(const std::string& name) {
    const std::string program = ProgramDir();
    const std::string beside = program + "/" + name;
    if (::access(beside.c_str(), F_OK) == 0) {
        return beside;
    }
    const size_t slash = program.rfind('/');
    // For a program in /usr/bin the prefix is /usr.
    const std::string prefix =
        slash == std::string::npos ? std::string("..") : program.substr(0, slash);
    const std::string folder = prefix + "/" + SVC_INSTALL_DATADIR;
    struct stat st {};
    if (stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        return folder + "/" + name;
    }
    return beside;
}

bool TPaths::EnsureDirectory(const std::string& path, unsigned mode) {
    if (path.empty()) {
        return false;
    }
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) {
        return S_ISDIR(st.st_mode);
    }
    size_t slash = path.rfind('/');
    // Missing parents are made first, by recursion and with 0755; mode applies to the last folder
    // only. For "/a" the slash is at 0, which ends the recursion at the root.
    if (slash != std::string::npos && slash > 0 && !EnsureDirectory(path.substr(0, slash), 0755)) {
        return false;
    }
    // Another process may create the folder between the stat above and this call, so EEXIST is no
    // failure; the last stat settles whether it is a folder.
    if (mkdir(path.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) {
        return false;
    }
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
