// Files the program is handed are read only when they are regular files of a sane size: the
// other things a path can name neither block the reader nor fill its memory.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/paths/TRegularFile.h"
#include "tests/support/TScopedXdgHome.h"

namespace {

namespace fs = std::filesystem;

TEST(RegularFile, OnlyARegularFileOfAtMostTheSizeIsRead) {
    TScopedXdgHome home;
    const fs::path dir = home.Root();
    std::ofstream(dir / "ten") << "0123456789";
    std::ofstream(dir / "eleven") << "0123456789A";
    std::ofstream(dir / "empty");
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_symlink(dir / "ten", dir / "link-to-ten");
    struct TCase {
        const char* name;
        TFileReadResult result;
        std::string bytesOrWhy;  // the bytes read, or the end of the reason
    } cases[] = {
        {"ten", TFileReadResult::Ok, "0123456789"},
        {"link-to-ten", TFileReadResult::Ok, "0123456789"},
        {"empty", TFileReadResult::Ok, ""},
        {"eleven", TFileReadResult::Refused, "eleven is larger than 10 bytes"},
        {"folder", TFileReadResult::Refused, "folder is a folder, not a file"},
        {"pipe", TFileReadResult::Refused, "pipe is a pipe, not a file"},
        {"zero", TFileReadResult::Refused, "zero is a device, not a file"},
        {"missing", TFileReadResult::Missing, "missing: No such file or directory"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (dir / c.name).string();
        std::string text;
        std::string why;
        EXPECT_EQ(TRegularFile::ReadText(path, 10, text, why), c.result);
        EXPECT_EQ(TRegularFile::Check(path, 10, why), c.result);
        if (c.result == TFileReadResult::Ok) {
            EXPECT_EQ(text, c.bytesOrWhy);
            EXPECT_EQ(why, "");
        } else {
            EXPECT_EQ(text, "");
            EXPECT_EQ(why, (dir / c.bytesOrWhy).string());
        }
    }
}

}  // namespace
