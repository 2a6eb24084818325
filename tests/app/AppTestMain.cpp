#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/TApplication.h"

// One application object for all window tests, with a fresh home and runtime folder so no
// test sees the user's printers or leaves files behind.
int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "svcadjust-app-XXXXXX");
    const char* root = mkdtemp(pattern.data());
    if (root == nullptr) {
        return 2;
    }
    const std::filesystem::path home = root;
    for (const char* dir : {"runtime", "data", "state"}) {
        std::filesystem::create_directories(home / dir);
    }
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);

    int result = 0;
    {
        TApplication application(argc, argv);
        testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
