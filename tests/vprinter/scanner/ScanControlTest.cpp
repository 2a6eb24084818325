// "vprinter --control scan": a sheet the standalone printer printed, scanned by the virtual
// scanner into a file the command makes, read back by the sheet reader; and every way it can
// fail said, with no file made or changed.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "platform/ports/TPortDirectory.h"
#include "scan/TScanImage.h"
#include "scan/TSheetReader.h"
#include "tests/support/TChildProcess.h"
#include "tests/support/TScopedXdgHome.h"

namespace {

// Every child process of a test is started with this port name, and Start waits for its socket, so
// the printer and the commands meet here.
constexpr const char* Port = "USB008";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The printer runs as a child process for the length of a test, while each Print or Control is a
// further child run to its end. The two sides share no memory with the test: it sees only exit
// statuses, logs and files below home_.
class ScanControl : public ::testing::Test {
protected:
    // The scans folder is made for every test, because Files lists it and a directory_iterator
    // throws on a folder that does not exist.
    void SetUp() override { std::filesystem::create_directories(Scans()); }
    std::string Pages() const { return home_.Root() + "/pages"; }
    std::string Scans() const { return home_.Root() + "/scans"; }
    // Starts the printer and returns once it can take control commands. A test that seeds the
    // pages folder has to do so before this call. With withPages false the printer gets no --pages
    // at all, not an empty folder.
    void Start(bool withPages = true) {
        std::vector<std::string> args = {SVC_VPRINTER_PATH, "--model", "t500",    "--port", Port,
                                         "--state",         State(),   "--speed", "instant"};
        if (withPages) {
            args.insert(args.end(), {"--pages", Pages()});
        }
        ASSERT_TRUE(printer_.Start(args, home_.Root() + "/printer.log"));
        struct stat st {};
        // Waits for both signs of readiness, the live port and its control socket; a command sent
        // earlier could find nobody listening. 2000 turns of 10 ms give up after about 20 seconds.
        for (int i = 0;
             i < 2000 && !(TPortDirectory::IsLive(Port) &&
                           ::stat(TPortDirectory::ControlSocketPath(Port).c_str(), &st) == 0);
             ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The loop ends in the same way on success and on time-out, so the socket is looked up
        // once more to tell the two apart.
        ASSERT_EQ(::stat(TPortDirectory::ControlSocketPath(Port).c_str(), &st), 0);
    }
    std::string State() const { return home_.Root() + "/printer.state"; }
    // A program to its end: its exit status, what it said in output_.
    int Run(std::vector<std::string> args, int timeoutMs) {
        TChildProcess child;
        const std::string log = home_.Root() + "/run.log";
        EXPECT_TRUE(child.Start(args, log));
        // The log is read only after the wait, when the program has said all it will. Tests
        // compare output_ whole after several commands, which relies on each run beginning run.log
        // anew.
        const int status = child.Wait(timeoutMs);
        output_ = ReadFile(log);
        return status;
    }
    // The words of the command follow --control as separate arguments, so no shell quoting is
    // involved. The exit status comes back and the text stays in output_ until the next Run.
    int Control(const std::vector<std::string>& command) {
        std::vector<std::string> args = {SVC_VPRINTER_PATH, "--port", Port, "--control"};
        args.insert(args.end(), command.begin(), command.end());
        return Run(args, 120000);
    }
    int Print(const std::string& page) {
        return Run({SVC_CLI_PATH, "--model", "t500", "--port", Port, "--yes", "print", page},
                   60000);
    }
    // Bare names of files and folders alike, one level deep. A set makes the comparison
    // independent of the order in which the directory lists them.
    std::set<std::string> Files(const std::string& folder) const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // Members are destroyed in reverse order, so the printer's process object goes before the home
    // that holds its log, state and pages.
    TScopedXdgHome home_;
    TChildProcess printer_;
    std::string output_;
};

TEST_F(ScanControl, TheScanOfAPrintedSheetIsWhatTheReaderReads) {
    // The folder's numbering goes on from an earlier run's last sheet.
    std::filesystem::create_directories(Pages());
    // Only the number in the name matters, as the content is no image. With 0041 present the next
    // print is expected as sheet 42, and 41 becomes a number the printer knows but holds no page
    // for.
    std::ofstream(Pages() + "/0041-20261220-080000-page.png") << "an earlier sheet";
    Start();
    // A head tilted by 3 where the board holds -3: the page's block 3 meets the band straight.
    ASSERT_EQ(Control({"mechanism", "set", "head-angular", "3"}), 0) << output_;
    ASSERT_EQ(Print("head-angular"), 0) << output_;

    const std::string file = Scans() + "/head-angular.png";
    ASSERT_EQ(Control({"scan", "42", "--dpi", "600", "--grey", "--skew", "1.5", "--noise", "3",
                       "--out", file}),
              0)
        << output_;
    // The size corresponds to an area of 240 x 330 mm: 240 / 25.4 * 600 = 5669.3 and 330 / 25.4 *
    // 600 = 7795.3, rounded to whole pixels.
    EXPECT_EQ(output_, "vprinter: sheet 42 scanned into " + file +
                           " (600 dpi, grey, 5669 x 7795 pixels).\n");
    // The printer names the sheet by that number too.
    EXPECT_NE(ReadFile(home_.Root() + "/printer.log")
                  .find("vprinter: sheet 42 written to " + Pages() + "/0042-"),
              std::string::npos);
    cv::Mat image;
    std::string error;
    ASSERT_TRUE(TScanImage::Load(file, image, error)) << error;
    EXPECT_EQ(image.channels(), 1);
    // This closes the circle: the 3 set on the mechanism before printing has to come back as the
    // value read, through a scan turned by 1.5 degrees with noise added.
    const TSheetReading reading = TSheetReader::Read(image, "head-angular", true);
    ASSERT_TRUE(reading.ok) << reading.error;
    ASSERT_EQ(reading.items.size(), 1u);
    EXPECT_TRUE(reading.items[0].readable) << reading.items[0].verdict;
    EXPECT_EQ(reading.items[0].value, 3);

    EXPECT_EQ(Control({"scan", "41", "--out", Scans() + "/earlier.png"}), 1);
    EXPECT_EQ(output_,
              "vprinter: sheet 41 was printed before the printer last started, so it is not "
              "held; print it again.\n");
    // The refused scan of sheet 41 must not leave an empty earlier.png behind.
    EXPECT_EQ(Files(Scans()), std::set<std::string>{"head-angular.png"});
}

TEST_F(ScanControl, WhatCannotBeScannedIsSaidAndNoFileIsMadeOrChanged) {
    Start();
    const std::string old = Scans() + "/old.png";
    std::ofstream(old) << "the scan of yesterday";
    std::filesystem::create_directories(Scans() + "/folder.png");
    struct TCase {
        std::vector<std::string> command;
        int status;
        std::string said;
    };
    // Status 2 answers a command that is wrong in itself, status 1 a proper one that could not be
    // carried out. Nothing is printed in this test, yet the missing folder and folder.png are
    // reported instead of the missing sheet, so the output path is tried before the sheet is
    // looked for.
    const TCase cases[] = {
        {{"scan", "1", "--out", old},
         1,
         "vprinter: there is no sheet 1: the printer has printed no sheet since it started.\n"},
        {{"scan", "1", "--dpi", "601", "--out", old},
         2,
         "vprinter: scan: the virtual scanner scans at 75 to 1200 dpi, at a resolution that "
         "divides 28800 (such as 150, 300, 600, 1200), not 601.\n"},
        {{"scan", "1", "--skew", "20", "--out", old},
         2,
         "vprinter: scan: --skew must lie from -10 to 10, not 20.\n"},
        {{"scan", "1", "--out", Scans() + "/scan.bmp"},
         2,
         "vprinter: scan: the file name " + Scans() +
             "/scan.bmp says no image format: name it .png, .jpg, .tif or .pnm.\n"},
        {{"scan", "1", "--out", home_.Root() + "/missing/scan.png"},
         1,
         "vprinter: cannot write " + home_.Root() +
             "/missing/scan.png: No such file or directory.\n"},
        {{"scan", "1", "--out", Scans() + "/folder.png"},
         1,
         "vprinter: cannot write " + Scans() + "/folder.png: it names a folder, not a file.\n"},
        {{"scan", "1", "--dpi", "600"}, 2, "vprinter: scan: --out is required\n"},
        {{"scan", "one", "--out", old}, 2, "vprinter: scan: "},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Control(c.command), c.status) << c.command[1] << " " << c.command.back();
        // Only the start of the output is compared, as long as the expected text. For the sheet
        // named "one" that leaves the wording after "scan: " open.
        EXPECT_EQ(output_.substr(0, c.said.size()), c.said);
    }
    // Four of the cases name old.png, among them one that fails only because there is no such
    // sheet, so an existing file must not be emptied before the scan has succeeded.
    EXPECT_EQ(ReadFile(old), "the scan of yesterday");
    EXPECT_EQ(Files(Scans()), (std::set<std::string>{"old.png", "folder.png"}));
}

TEST_F(ScanControl, OnlyTheNewestSheetsAreHeld) {
    Start();
    // Nine prints make sheets 1 to 9. Eight stay held, 2 to 9, so sheet 1 has just gone and sheet
    // 2 is the oldest left; the scans below check both sides of that edge.
    for (int i = 0; i < 9; ++i) {
        ASSERT_EQ(Print("firmware-version"), 0) << output_;
    }
    EXPECT_EQ(Control({"scan", "1", "--dpi", "75", "--out", Scans() + "/first.png"}), 1);
    EXPECT_EQ(output_, "vprinter: sheet 1 is no longer held; print it again.\n");
    const std::string file = Scans() + "/second.pnm";
    EXPECT_EQ(Control({"scan", "2", "--dpi", "75", "--grey", "--out", file}), 0) << output_;
    // The first 14 characters are the whole header up to the largest grey value. P5 marks a binary
    // grey map, which is what .pnm becomes with --grey.
    EXPECT_EQ(ReadFile(file).substr(0, 14), "P5\n709 974\n255");
}

TEST_F(ScanControl, APrinterThatDrawsNoSheetsHasNoneToScan) {
    // The print below still succeeds without a pages folder; it is only the scan that has nothing
    // to work on, and it says so instead of calling sheet 1 unknown.
    Start(false);
    ASSERT_EQ(Print("firmware-version"), 0) << output_;
    EXPECT_EQ(Control({"scan", "1", "--out", Scans() + "/scan.png"}), 1);
    EXPECT_EQ(output_,
              "vprinter: this printer keeps no sheets to scan: it was started without --pages.\n");
    EXPECT_TRUE(Files(Scans()).empty());
}

}  // namespace
