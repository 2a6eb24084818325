/*
 * Checks that a file is replaced as a whole or not at all. Each test starts with an old file in a
 * temporary folder, writes other bytes over it, then looks at the result code, the file's content
 * and the names in the folder, where a forgotten temporary file would show. Plain
 * TAtomicFileWriter covers success, permissions and links, while TFailingFileWriter makes a write
 * or the flush fail at a chosen point, with an unnamed as well as a named temporary file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/eepcopy/TFailingFileWriter.h"
#include "tests/support/TScopedXdgHome.h"

namespace {

namespace fs = std::filesystem;
using TBytes = std::vector<uint8_t>;

// Reads through stream buffer iterators, which skip no whitespace bytes. A file that cannot be
// opened gives an empty vector, not an error.
TBytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(in), {});
}

// The order of a directory listing is unspecified, so the result is only compared with lists of
// one name.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// The old and new contents differ in both length and value, 60 bytes of 0x11 against 1024 of 0x22,
// so a cut or mixed file equals neither. The members are initialised in the order they are
// declared, so home_ has to stay ahead of the paths built from it.
class AtomicFileWriterTest : public ::testing::Test {
protected:
    TScopedXdgHome home_;
    fs::path dir_ = fs::path(home_.Root()) / "files";
    fs::path file_ = dir_ / "out.eep";
    TBytes old_ = TBytes(60, 0x11);
    TBytes fresh_ = TBytes(1024, 0x22);

    void SetUp() override {
        fs::create_directories(dir_);
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before a test reads it.
        std::ofstream(file_, std::ios::binary)
            .write(reinterpret_cast<const char*>(old_.data()), static_cast<long>(old_.size()));
    }
};

TEST_F(AtomicFileWriterTest, ReplacesTheFileWhole) {
    TAtomicFileWriter writer;
    ASSERT_EQ(writer.Write(file_.string(), fresh_), TFileWriteResult::Ok);
    EXPECT_EQ(ReadAll(file_), fresh_);
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"out.eep"});
    EXPECT_TRUE(writer.LastError().empty());
}

TEST_F(AtomicFileWriterTest, APrivateFileIsTheOwnersAloneAndALinkIsFollowedOnlyWhenAllowed) {
    ::chmod(file_.c_str(), 0644);
    TFileWriteOptions privateFile;
    privateFile.privateFile = true;
    TAtomicFileWriter writer;
    ASSERT_EQ(writer.Write(file_.string(), fresh_, privateFile), TFileWriteResult::Ok);
    struct stat st {};
    ASSERT_EQ(::stat(file_.c_str(), &st), 0);
    // st_mode also holds the file type, so the mask keeps just the permission bits. The file began
    // as 0644, so 0600 shows that the option took away the read access of group and others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const fs::path link = dir_ / "link.html";
    fs::create_symlink(file_, link);
    TFileWriteOptions noLink;
    noLink.followLink = false;
    // The refusal must leave both ends alone: the target keeps the bytes of the earlier write, and
    // the link is still a link.
    EXPECT_EQ(writer.Write(link.string(), old_, noLink), TFileWriteResult::CannotOpen);
    EXPECT_EQ(writer.LastError(), link.string() + " is a symbolic link; it is not written through");
    EXPECT_EQ(ReadAll(file_), fresh_);
    EXPECT_TRUE(fs::is_symlink(link));
    // By default the file it names is replaced, as writing through the link would.
    ASSERT_EQ(writer.Write(link.string(), old_), TFileWriteResult::Ok);
    EXPECT_EQ(ReadAll(file_), old_);
}

// Whatever byte the disk fills up at, the old file stays as it was and nothing is left beside
// it; with an unnamed file and with the named temporary one.
TEST_F(AtomicFileWriterTest, AFailureAtAnyByteKeepsThePreviousFile) {
    for (const bool named : {false, true}) {
        // The three limits are no byte at all, one byte, and 1023 of the 1024, where just the last
        // byte is missing.
        for (std::size_t failAt : {std::size_t{0}, std::size_t{1}, std::size_t{1023}}) {
            TFailingFileWriter writer;
            writer.noUnnamedFiles = named;
            writer.failAfter = failAt;
            EXPECT_EQ(writer.Write(file_.string(), fresh_), TFileWriteResult::WriteFailed);
            EXPECT_NE(writer.LastError().find("No space left on device"), std::string::npos);
            EXPECT_EQ(ReadAll(file_), old_) << failAt;
            EXPECT_EQ(Names(dir_), std::vector<std::string>{"out.eep"}) << named << failAt;
        }
        // Here every byte is written and only the flush fails. The old file must still survive, so
        // the replacement may not happen before the flush has succeeded.
        TFailingFileWriter syncFails;
        syncFails.noUnnamedFiles = named;
        syncFails.failSync = true;
        EXPECT_EQ(syncFails.Write(file_.string(), fresh_), TFileWriteResult::WriteFailed);
        EXPECT_EQ(ReadAll(file_), old_);
        EXPECT_EQ(Names(dir_), std::vector<std::string>{"out.eep"}) << named;

        // The same path without a fault must succeed, which shows that the failures above come
        // from the injected errors.
        TFailingFileWriter works;
        works.noUnnamedFiles = named;
        ASSERT_EQ(works.Write(file_.string(), fresh_), TFileWriteResult::Ok);
        EXPECT_EQ(ReadAll(file_), fresh_);
        EXPECT_EQ(Names(dir_), std::vector<std::string>{"out.eep"}) << named;
        // Puts the old bytes back, because the second pass compares against them again.
        std::ofstream(file_, std::ios::binary)
            .write(reinterpret_cast<const char*>(old_.data()), static_cast<long>(old_.size()));
    }
}

TEST_F(AtomicFileWriterTest, AFailedFirstWriteLeavesNoFile) {
    TFailingFileWriter writer;
    // The write stops after 100 of 1024 bytes. There is no earlier file to keep, so the new name
    // must not appear at all.
    writer.failAfter = 100;
    const fs::path newFile = dir_ / "new.eep";
    EXPECT_EQ(writer.Write(newFile.string(), fresh_), TFileWriteResult::WriteFailed);
    EXPECT_FALSE(fs::exists(newFile));
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"out.eep"});
}

TEST_F(AtomicFileWriterTest, PlacesItCannotWriteAreRefusedBeforeAnyByte) {
    TAtomicFileWriter writer;
    // A missing parent folder is not created, and below a folder is refused as the target.
    EXPECT_EQ(writer.Write((dir_ / "missing" / "x.eep").string(), fresh_),
              TFileWriteResult::CannotOpen);
    EXPECT_EQ(writer.Write(dir_.string(), fresh_), TFileWriteResult::CannotOpen);
    // Replacing a file by renaming needs write permission on the folder, not on the file, so a
    // read-only file stays protected only if the writer checks for it.
    fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(writer.Write(file_.string(), fresh_), TFileWriteResult::CannotOpen);
    EXPECT_EQ(ReadAll(file_), old_);
    EXPECT_FALSE(writer.LastError().empty());
}

TEST_F(AtomicFileWriterTest, KeepsTheModeOfTheFileItReplacesAndWritesThroughALink) {
    // A replacement is a new file with its own mode, so the 0600 set here survives only if the
    // writer carries it over.
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path link = dir_ / "link.eep";
    fs::create_symlink(file_, link);
    TAtomicFileWriter writer;
    ASSERT_EQ(writer.Write(link.string(), fresh_), TFileWriteResult::Ok);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(file_), fresh_);
    EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
