#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

// Points HOME and the XDG folders at a fresh temporary folder for the life of the object, so a
// test never sees or leaves sockets, state files or backups of the person running it.
class TScopedXdgHome {
public:
    TScopedXdgHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "svc-test-XXXXXX").string();
        root_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_STATE_HOME",
                                 "XDG_CONFIG_HOME", "SVCADJUST_RECORD"}) {
            const char* old = std::getenv(name);
            saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        }
        std::filesystem::create_directories(root_ + "/run");
        std::filesystem::create_directories(root_ + "/data");
        std::filesystem::create_directories(root_ + "/state");
        std::filesystem::create_directories(root_ + "/config");
        setenv("HOME", root_.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (root_ + "/run").c_str(), 1);
        setenv("XDG_DATA_HOME", (root_ + "/data").c_str(), 1);
        setenv("XDG_STATE_HOME", (root_ + "/state").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
        // The bench's own record unless a test points it at a shop's.
        unsetenv("SVCADJUST_RECORD");
    }
    ~TScopedXdgHome() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TScopedXdgHome(const TScopedXdgHome&) = delete;
    TScopedXdgHome& operator=(const TScopedXdgHome&) = delete;

    const std::string& Root() const { return root_; }

private:
    std::string root_;
    std::map<std::string, std::optional<std::string>> saved_;
};
