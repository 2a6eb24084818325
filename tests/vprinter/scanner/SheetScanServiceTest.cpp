// The printer's side of a scan request, in process: the file it is given is the only place it
// writes, and only a regular file.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/time/TManualClock.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TPageWriter.h"
#include "vprinter/render/TPrinterPages.h"
#include "vprinter/scanner/TScanRequest.h"
#include "vprinter/scanner/TSheetScanService.h"

namespace {

// Calls the service directly, with no socket or second process. The members are built in the order
// they are declared: the page writer needs the home and the clock, and the service needs the page
// writer.
class SheetScanService : public ::testing::Test {
protected:
    // The sheet goes straight into the page writer under number 1, so every test starts with
    // exactly one sheet to scan.
    void SetUp() override {
        TPrintedPage sheet;
        sheet.number = 1;
        sheet.page = TPrinterPages::FirmwareVersionPage();
        pages_.Add(sheet);
    }
    std::vector<uint8_t> Request(uint32_t sheet) const {
        TScanRequest r;
        r.sheet = sheet;
        r.conditions.dpi = 75;
        r.conditions.colour = false;
        return r.Encode();
    }
    // Both results are reset first, so an answer left from an earlier call cannot satisfy a check.
    bool Scan(const std::vector<uint8_t>& payload, int fd) {
        message_.clear();
        badPayload_ = false;
        return service_.Scan(payload, fd, message_, badPayload_);
    }

    TScopedXdgHome home_;
    TManualClock clock_;
    TPageWriter pages_{home_.Root() + "/pages", clock_, {}};
    TSheetScanService service_{pages_};
    std::string message_;
    bool badPayload_ = false;
};

TEST_F(SheetScanService, TheScanGoesIntoTheRegularFileItWasGiven) {
    const std::string path = home_.Root() + "/scan.png";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(Scan(Request(1), fd)) << message_;
    ::close(fd);
    // 709 x 974 is 240 x 330 mm at 75 dpi: 708.7 and 974.4, rounded.
    EXPECT_EQ(message_, "75 dpi, grey, 709 x 974 pixels");
    std::ifstream in(path, std::ios::binary);
    // Eight bytes is the length of the PNG signature. Request sets no format, so PNG is also what
    // a request asks for by default.
    std::string head(8, '\0');
    in.read(head.data(), 8);
    EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");
}

TEST_F(SheetScanService, NoFileAPipeOrAMalformedRequestIsRefused) {
    EXPECT_FALSE(Scan(Request(1), -1));
    EXPECT_EQ(message_, "no file to write the scan into came with the request");
    // The payload was in order and only the file was lacking, so the two kinds of failure stay
    // apart.
    EXPECT_FALSE(badPayload_);

    // The write end of a pipe is open and writable, so only a check of the file's type can refuse
    // it.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    EXPECT_FALSE(Scan(Request(1), pipeFds[1]));
    EXPECT_EQ(message_, "the scan goes only into a regular file");
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);

    std::vector<uint8_t> shorter = Request(1);
    shorter.pop_back();
    // The file is missing here too, yet the call is marked as a bad payload.
    EXPECT_FALSE(Scan(shorter, -1));
    EXPECT_TRUE(badPayload_);

    const int fd = ::open((home_.Root() + "/x.png").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    // This time both payload and file are good, which leaves the sheet number as the only reason
    // to refuse.
    EXPECT_FALSE(Scan(Request(2), fd));
    EXPECT_EQ(message_, "there is no sheet 2: the last sheet the printer printed is sheet 1");
    ::close(fd);
}

}  // namespace
