// Ejected sheets drawn into the page folder, on the writer's own thread.

#include <fstream>
#include <string>

#include "tests/support/TScopedXdgHome.h"
#include "tests/vprinter/execution/ExecutionFixture.h"
#include "vprinter/TPageWriter.h"

namespace {

// Compares the first eight bytes with the PNG signature. A file that is missing or shorter leaves
// the stream failed, so the answer is false. Binary mode keeps the line-end bytes as they are.
bool IsPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[8] = {};
    in.read(head, 8);
    return in && std::string(head, 8) == "\x89PNG\r\n\x1A\n";
}

class PageWriterTest : public ExecutionTest {
protected:
    // Declared ahead of writer_, which needs the folder path when it is built. Members are
    // destroyed in reverse order, so the writer goes before the list its callback fills.
    TScopedXdgHome home_;
    std::vector<std::string> failures_;
    TPageWriter writer_{home_.Root() + "/pages", clock,
                        [this](const std::string& text, bool failure) {
                            if (failure) {
                                failures_.push_back(text);
                            }
                        }};
};

TEST_F(PageWriterTest, EverySheetBecomesAFileNamedForItsKind) {
    writer_.Attach(printer);
    TJobBytes job;
    job.Text("Nozzle check").Raw({0x0D, 0x0A}).EnterRemote().Remote("NC", {0, 0}).ExitRemote();
    job.LineFeeds(2).Eject();
    // The raster is 10 bytes by 2 lines, so Z supplies 20 bytes. With no nozzle check on it, this
    // sheet gets the plain page name.
    job.Reset().Graphics().Unit(10).Resolution().Raster(0x00, 10, 2).Z(20, 0xFF).Eject();
    ASSERT_TRUE(Taken(Send(job)));
    // Waits for the writer's thread, as Written() is read right after.
    writer_.Flush();
    writer_.Detach(printer);

    const auto written = writer_.Written();
    ASSERT_EQ(written.size(), 2u) << (failures_.empty() ? "" : failures_[0]);
    EXPECT_NE(written[0].find("0001-"), std::string::npos) << written[0];
    EXPECT_NE(written[0].find("-nozzle-check.png"), std::string::npos) << written[0];
    EXPECT_NE(written[1].find("0002-"), std::string::npos) << written[1];
    EXPECT_NE(written[1].find("-page.png"), std::string::npos) << written[1];
    for (const std::string& path : written) {
        EXPECT_TRUE(IsPng(path)) << path;
    }
    EXPECT_TRUE(failures_.empty());
}

TEST_F(PageWriterTest, FolderThatCannotBeMadeIsReportedAndTheNextSheetStillTried) {
    // The temporary stream closes at the end of the statement, leaving an ordinary file where the
    // writer needs a folder.
    std::ofstream(home_.Root() + "/blocked") << "a file where the folder should be";
    std::vector<std::string> failures;
    // A writer of its own, since the fixture's points at a usable folder. It is declared after
    // failures, which its callback holds by reference.
    TPageWriter writer(home_.Root() + "/blocked", clock,
                       [&](const std::string& text, bool failure) {
                           if (failure) {
                               failures.push_back(text);
                           }
                       });
    writer.Attach(printer);
    ASSERT_TRUE(Taken(Send(TJobBytes().Text("one").Eject().Text("two").Eject())));
    writer.Flush();
    writer.Detach(printer);
    // Two failures for two sheets: the first did not stop the second from being tried.
    EXPECT_EQ(writer.Failures(), 2u);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("sheet 1: cannot create the page folder"), std::string::npos)
        << failures[0];
}

}  // namespace
