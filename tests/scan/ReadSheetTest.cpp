// svcadjust-cli read-sheet and scanners: the scan from a file of each kind and from a SANE
// scanner (the pnm backend, fed with the virtual scanner's image), the lines it prints and its
// exit status, and the sheets it refuses.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <sstream>

#include "cli/TCliProgram.h"
#include "record/TRecordOpener.h"
#include "scan/TSaneScanner.h"
#include "scan/TSheetReader.h"
#include "tests/scan/TScannedSheets.h"

namespace {

namespace fs = std::filesystem;

// A PDF of one page holding the JPEG as its image, as a scanner's "save as PDF" makes it.
bool WritePdf(const cv::Mat& image, int dpi, const std::string& path) {
    // The file is built by hand as five objects: catalogue, page list, page, image and drawing
    // commands. The JPEG bytes go in as they are, since DCTDecode is PDF's name for JPEG data.
    std::vector<uint8_t> jpeg;
    cv::imencode(".jpg", image, jpeg, {cv::IMWRITE_JPEG_QUALITY, 95});
    // PDF measures in points, 72 to the inch, so the page gets the scan's real size: 4960 pixels
    // at 600 dpi become 595.2 points. A reader can work the resolution out from the pixel count
    // and this size.
    const double w = image.cols * 72.0 / dpi;
    const double h = image.rows * 72.0 / dpi;
    std::ostringstream content;
    // PDF draws an image into a unit square, and the cm matrix stretches that square over the
    // page.
    content << "q " << w << " 0 0 " << h << " 0 0 cm /Im0 Do Q";
    const std::string draw = content.str();
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    // An object's number is its place in the order of these calls, starting at 1. The references
    // such as "4 0 R" below are written out by hand, so moving or inserting a call means
    // renumbering them. The offset is taken before the text is added, since the table must point
    // at the object's first byte.
    const auto object = [&](const std::string& body) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(w) + " " +
           std::to_string(h) + "] /Resources << /XObject << /Im0 4 0 R >> >> /Contents 5 0 R >>");
    object("<< /Type /XObject /Subtype /Image /Width " + std::to_string(image.cols) + " /Height " +
           std::to_string(image.rows) + " /ColorSpace /" +
           (image.channels() == 3 ? "DeviceRGB" : "DeviceGray") +
           " /BitsPerComponent 8 /Filter /DCTDecode /Length " + std::to_string(jpeg.size()) +
           " >>\nstream\n" + std::string(jpeg.begin(), jpeg.end()) + "\nendstream");
    object("<< /Length " + std::to_string(draw.size()) + " >>\nstream\n" + draw + "\nendstream");
    // Taken before the table is appended, because startxref must give the byte where the word xref
    // begins.
    const size_t xref = pdf.size();
    // The table has one entry more than there are objects: entry 0 is the head of the free list,
    // so five objects make a count of 6.
    pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t o : offsets) {
        char line[32];
        // PDF fixes each table entry at 20 bytes, which is why a space stands before the line end:
        // 10 digits, a space, 5 digits, a space, the letter, a space and the newline.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", o);
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    // Binary mode keeps the bytes as counted; a changed line end would shift each offset after it.
    std::ofstream(path, std::ios::binary) << pdf;
    return true;
}

// Runs the command line program inside the test process and catches its two output streams, with
// the scans saved as files in a temporary folder.
class ReadSheet : public TScannedSheets {
protected:
    void SetUp() override {
        TScannedSheets::SetUp();
        // The process number keeps test programs running side by side out of each other's folders.
        folder_ = fs::temp_directory_path() / ("svc-read-sheet-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        fs::remove_all(folder_);
        TScannedSheets::TearDown();
    }

    // The Typ Bi-D page of a printer with a new main board (the same every time), scanned once
    // for the whole suite, and what the mechanism says each item should read.
    const cv::Mat& BidScan() {
        // The first test to ask prints and scans the page on its own printer; later tests get the
        // same image while their own printers know nothing of that drift. The expected lines are
        // therefore worked out here, while the mechanism that made the sheet is at hand, and a
        // test must call BidScan before it uses bidExpected_.
        if (bidScan_.empty()) {
            Printer().SetMechanism(TMechanism::Drifted(Printer().EepromImage(), 7));
            bidScan_ = Scan(PrintBid(true), TScanConditions::Random(11, 600, false));
            for (const TBidItemRow* row : w_.bid.Items(true)) {
                const std::string name = std::string("bid-typ-") + row->name;
                const int stored = Stored(name);
                // An item further off than 6 steps is expected to read as 6 steps off. With 10
                // stored and 19 true, the expected value is 16.
                const int d = std::clamp(True(name) - stored, -6, 6);
                bidExpected_ += std::string(row->name) + "=" + std::to_string(stored + d) + "\n";
            }
        }
        return bidScan_;
    }
    std::string Save(const cv::Mat& image, const std::string& name) {
        const std::string path = (folder_ / name).string();
        std::string error;
        // The name's ending chooses the way of writing, and both ways are given 600 dpi whatever
        // the image's own resolution is.
        if (name.size() > 4 && name.substr(name.size() - 4) == ".pdf") {
            WritePdf(image, 600, path);
        } else {
            EXPECT_TRUE(TVirtualScanner::Save(image, path, 600, error)) << error;
        }
        return path;
    }
    int Cli(const std::vector<std::string>& args) {
        // The streams are emptied first, so a check after a run sees that run's output alone.
        out_.str("");
        err_.str("");
        TCliProgram program(out_, err_, nullptr, clock_);
        return program.Run(args);
    }

    // Static, so that the slow 600 dpi scan outlives the fixture object gtest makes for each test.
    // Tests must not draw on this image.
    static inline cv::Mat bidScan_;
    static inline std::string bidExpected_;
    fs::path folder_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(ReadSheet, EachFileKindGivesTheLinesTheBidWriteTakes) {
    const cv::Mat& scan = BidScan();
    for (const std::string name : {"sheet.png", "sheet.jpg", "sheet.tif", "sheet.pdf"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Cli({"read-sheet", "bid", "--kind", "typ", Save(scan, name)}), 0) << err_.str();
        // The whole text is compared, so the order of the items counts, and so would a stray line
        // on standard output.
        EXPECT_EQ(out_.str(), bidExpected_);
        // Each verdict on standard error, none on standard output.
        EXPECT_NE(err_.str().find("vsd1-black: "), std::string::npos) << err_.str();
    }
}

// Each reading at the terminal is kept: a session of its own, without a printer, with what was
// proposed and that read-sheet wrote nothing; a refused sheet is no reading.
TEST_F(ReadSheet, TheReadingIsKeptInTheServiceRecord) {
    // Opens the record afresh at each call and goes through its sessions, so it sees what the
    // program has saved, not something held in memory.
    const auto readings = [this] {
        std::vector<TRecordedEntry> found;
        const std::unique_ptr<TServiceRecord> record = TRecordOpener::Open(clock_);
        std::vector<TRecordSession> sessions;
        EXPECT_TRUE(record->Sessions({}, sessions)) << record->LastError();
        for (const TRecordSession& session : sessions) {
            std::vector<TRecordedEntry> entries;
            EXPECT_TRUE(record->Entries(session.id, entries)) << record->LastError();
            for (const TRecordedEntry& e : entries) {
                if (e.kind == TRecordKind::Reading) {
                    EXPECT_EQ(session.model, "");  // no printer
                    EXPECT_FALSE(session.ended.empty());
                    found.push_back(e);
                }
            }
        }
        return found;
    };
    // The test compares counts with this one, so readings already in the record do no harm.
    const size_t before = readings().size();
    ASSERT_EQ(Cli({"read-sheet", "bid", "--kind", "pg-", Save(BidScan(), "sheet.png")}), 1);
    EXPECT_EQ(readings().size(), before);  // a Typ sheet given as PG-: refused, nothing kept

    // Without --kind the program has to tell the kind from the sheet itself, which the entry's
    // "Bi-D sheet Typ" confirms.
    ASSERT_EQ(Cli({"read-sheet", "bid", Save(BidScan(), "sheet.png")}), 0) << err_.str();
    const std::vector<TRecordedEntry> kept = readings();
    ASSERT_EQ(kept.size(), before + 1);
    // The new reading is taken to be the last one, so this relies on the record giving its newest
    // entry at the end.
    const TRecordedEntry& entry = kept.back();
    EXPECT_EQ(entry.item, "Bi-D sheet Typ");
    EXPECT_EQ(entry.value, "proposed");
    const std::string first = bidExpected_.substr(0, bidExpected_.find('\n'));
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the first item's line.
    EXPECT_EQ(entry.message.rfind(first + " (clarity ", 0), 0u) << entry.message;
    EXPECT_NE(entry.message.find("; read at the terminal without a printer: read-sheet writes "
                                 "nothing"),
              std::string::npos)
        << entry.message;
}

TEST_F(ReadSheet, ThePwSensorPageGivesTheLinesThePwSensorWriteTakes) {
    // The map hands the edges over in alphabetical order, which does not matter for setting them.
    // The output below must still come as right, left, top, bottom.
    for (const auto& [name, truth] : std::map<std::string, int>{
             {"pw-right", 11}, {"pw-left", -4}, {"pw-top", 6}, {"pw-bottom", -2}}) {
        Drift(name, truth);
    }
    ASSERT_EQ(w_.pwSensor.Print(), ResultOk) << fe_.statusText;
    const cv::Mat scan = Scan(LastPage(), TScanConditions::Random(21, 600, true));
    EXPECT_EQ(Cli({"read-sheet", "pw-sensor", Save(scan, "pw.png")}), 0) << err_.str();
    EXPECT_EQ(out_.str(), "right=11\nleft=-4\ntop=6\nbottom=-2\n");
    EXPECT_NE(err_.str().find("right: 11 (clarity "), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("the row 11 stands 5 mm inside the right edge"), std::string::npos)
        << err_.str();
}

TEST_F(ReadSheet, JsonHasEveryItemWithItsVerdict) {
    ASSERT_EQ(Cli({"read-sheet", "bid", "--json", Save(BidScan(), "sheet.png")}), 0) << err_.str();
    const nlohmann::json j = nlohmann::json::parse(out_.str());
    EXPECT_EQ(j["page"], "bid");
    EXPECT_EQ(j["kind"], "typ");
    EXPECT_EQ(j["dpi"], 600);
    ASSERT_EQ(j["items"].size(), 8u);
    // The name=value lines are rebuilt from the JSON, so both output forms are held to the same
    // expected text.
    std::string lines;
    for (const auto& item : j["items"]) {
        EXPECT_TRUE(item["readable"].get<bool>());
        EXPECT_FALSE(item["verdict"].get<std::string>().empty());
        lines +=
            item["name"].get<std::string>() + "=" + std::to_string(item["value"].get<int>()) + "\n";
    }
    EXPECT_EQ(lines, bidExpected_);
}

TEST_F(ReadSheet, ASmudgedItemIsNotReadableAndItsLineIsLeftOut) {
    // Copying a cv::Mat shares its pixels, so without the clone the smudge would land on the scan
    // the other tests use.
    cv::Mat smudged = BidScan().clone();
    // A thumb print over the middle cells of the first item's black side.
    const TSheetReading clean = TSheetReader::Read(smudged, "bid", true);
    // The clean reading supplies the item's place on the sheet in millimetres; the steps below
    // carry that place over to scan pixels.
    ASSERT_TRUE(clean.ok);
    const TSheetItem& first = clean.items.front();
    const double pxPerMm = 600 / 25.4;
    // The glass centre holds the sheet's centre; the item's area from the sheet's.
    const cv::Point2d centre(smudged.cols / 2.0, smudged.rows / 2.0);
    // Must be the same arguments as in BidScan: the seed brings back the skew, shift and way up of
    // that scan, and with others the smudge would miss the item.
    const TScanConditions c = TScanConditions::Random(11, 600, false);
    const double a = c.skewDegrees * CV_PI / 180;
    // An A4 sheet is 210 by 297 mm, so taking off 105 and 148.5 measures from its centre, the
    // point the sheet is turned about.
    const cv::Point2d sheet((first.xMm + first.widthMm * 0.55 - 105) * pxPerMm,
                            (first.yMm + first.heightMm / 2 - 148.5) * pxPerMm);
    // Upside down is a half turn, which flips the sign of both coordinates.
    const double sign = c.upsideDown ? -1 : 1;
    // The point is turned by the skew first and then moved by the sheet's shift on the glass; the
    // shift itself is not turned.
    const cv::Point2d at = centre + cv::Point2d(c.offsetXMm, c.offsetYMm) * pxPerMm +
                           sign * cv::Point2d(sheet.x * std::cos(a) - sheet.y * std::sin(a),
                                              sheet.x * std::sin(a) + sheet.y * std::cos(a));
    cv::circle(smudged, at, static_cast<int>(6 * pxPerMm), cv::Scalar::all(90), cv::FILLED);
    // Exit status 3 stands for a sheet that was read but has an item left out, unlike 1 for a
    // refused sheet. The items that can be read are still printed.
    EXPECT_EQ(Cli({"read-sheet", "bid", Save(smudged, "smudged.png")}), 3) << err_.str();
    EXPECT_EQ(out_.str().find("vsd1-black="), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("vsd1-color="), std::string::npos) << out_.str();
    EXPECT_NE(err_.str().find("vsd1-black: not readable: look at the sheet"), std::string::npos)
        << err_.str();
}

TEST_F(ReadSheet, SheetsItMustNotReadAreRefusedWithNoValues) {
    const cv::Mat& bid = BidScan();
    ASSERT_EQ(w_.headAngular.Print(), ResultOk);
    const cv::Mat headAngular = Scan(LastPage(), TScanConditions::Random(12, 600, false));
    const cv::Mat pg = Scan(PrintBid(false), TScanConditions::Random(13, 600, false));
    // This image is saved as 600 dpi like the others, yet the message expected below says 300 dpi.
    const cv::Mat coarse = Scan(PrintBid(true), TScanConditions::Random(15, 300, false));
    const cv::Mat empty = TVirtualScanner::EmptyGlass(TScanConditions::Random(14, 300, false));
    cv::Mat half;
    // The upper half of the 600 dpi scan, shrunk by half to match the 300 dpi glass it is pasted
    // on next.
    cv::resize(bid(cv::Rect(0, 0, bid.cols, bid.rows / 2)).clone(), half, cv::Size(), 0.5, 0.5);
    cv::Mat cut = TVirtualScanner::EmptyGlass(TScanConditions::Random(14, 300, false));
    // The target is a view into cut with the source's size and type, so copyTo writes straight
    // into cut's pixels. Below the pasted strip the glass stays empty, as if the sheet ended
    // there.
    half(cv::Rect(0, 0, half.cols, half.rows / 2 + 300))
        .copyTo(cut(cv::Rect(0, 0, half.cols, half.rows / 2 + 300)));
    // A photo of something else: a grey gradient with a bright disc.
    cv::Mat photo(3000, 2400, CV_8UC3);
    for (int y = 0; y < photo.rows; ++y) {
        // Over the 3000 rows the first channel climbs from 40 to 189 and the third falls from 160
        // to 61, so neither leaves the range of a byte.
        photo.row(y).setTo(cv::Scalar(40 + y / 20, 90, 160 - y / 30));
    }
    cv::circle(photo, {1200, 1500}, 700, cv::Scalar(230, 230, 230), cv::FILLED);
    const struct {
        const char* name;
        cv::Mat image;
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {"head-angular.png", headAngular, {}, "not a Bi-D adjustment page"},
        {"pg.png", pg, {"--kind", "typ"}, "this is the PG- Bi-D page, not the Typ one"},
        {"typ.png", bid, {"--kind", "pg-"}, "this is the Typ Bi-D page, not the PG- one"},
        {"coarse.png",
         coarse,
         {},
         "the Bi-D page needs a scan at 600 dpi or more (this one is 300 dpi)"},
        {"empty.png", empty, {}, "no sheet found on the glass"},
        {"cut.png", cut, {}, "not a whole A4 sheet"},
        {"photo.jpg", photo, {}, "not a whole A4 sheet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"read-sheet", "bid"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back(Save(c.image, c.name));
        EXPECT_EQ(Cli(args), 1);
        // A refusal must leave standard output empty, so that a script taking the lines from it
        // gets no values.
        EXPECT_EQ(out_.str(), "");
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    }
    EXPECT_EQ(Cli({"read-sheet", "bid", (folder_ / "missing.png").string()}), 1);
    EXPECT_NE(err_.str().find("no such file"), std::string::npos) << err_.str();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // program opens the file.
    std::ofstream(folder_ / "text.png") << "not an image";
    EXPECT_EQ(Cli({"read-sheet", "bid", (folder_ / "text.png").string()}), 1);
    EXPECT_NE(err_.str().find("cannot read"), std::string::npos) << err_.str();
}

// The lines cover an unknown page, no source, two sources at once, a wrong kind, a resolution that
// is no number, a scanner setting given with a file, and an option without a name. x.png is never
// made: a missing file would end with status 1, so the usage status shows that the arguments are
// judged first.
TEST_F(ReadSheet, WrongCommandLinesAreUsageErrors) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"read-sheet", "nozzles", "x.png"},
             {"read-sheet", "bid"},
             {"read-sheet", "bid", "x.png", "--scanner", "pnm:0"},
             {"read-sheet", "bid", "--kind", "pg", "x.png"},
             {"read-sheet", "bid", "--scanner", "pnm:0", "--dpi", "ten"},
             {"read-sheet", "bid", "x.png", "--dpi", "600"},
             {"read-sheet", "bid", "--scanner", "pnm:0", "--option", "=1"},
         }) {
        SCOPED_TRACE(args.back());
        EXPECT_EQ(Cli(args), TCliProgram::ExitUsage) << err_.str();
    }
}

// SANE with only its pnm backend, which "scans" the file its filename option names.
class ReadSheetSane : public ReadSheet {
protected:
    // The base set-up has to run first, since it makes the folder that holds the SANE
    // configuration.
    void SetUp() override {
        ReadSheet::SetUp();
        const fs::path config = folder_ / "sane.d";
        fs::create_directories(config);
        // dll.conf names the backends SANE loads. With pnm alone, a real scanner on the machine
        // running the test cannot get into the list.
        std::ofstream(config / "dll.conf") << "pnm\n";
        ::setenv("SANE_CONFIG_DIR", config.c_str(), 1);
        pnm_ = Save(BidScan(), "glass.pnm");
    }
    // The variable is cleared before the base class removes the folder it points to, and later
    // tests do not inherit it.
    void TearDown() override {
        ::unsetenv("SANE_CONFIG_DIR");
        ReadSheet::TearDown();
    }
    std::string pnm_;
};

TEST_F(ReadSheetSane, ScannersListsTheDevicesAndAScanReadsLikeTheFile) {
    ASSERT_EQ(Cli({"scanners"}), 0) << err_.str();
    EXPECT_NE(out_.str().find("pnm:0"), std::string::npos) << out_.str();
    // The pnm device has no glass, so its filename option, passed through --option, tells it which
    // image to deliver. That is the scan the file tests use, so the same lines are expected.
    ASSERT_EQ(Cli({"read-sheet", "bid", "--scanner", "pnm:0", "--dpi", "600", "--option",
                   "filename=" + pnm_}),
              0)
        << err_.str();
    EXPECT_EQ(out_.str(), bidExpected_);
    // Progress goes to standard error, which keeps the values on standard output clean.
    EXPECT_NE(err_.str().find("100%"), std::string::npos) << err_.str();
}

TEST_F(ReadSheetSane, AScannerThatStopsMidScanOrIsCancelledGivesNoValues) {
    // The backend fails its reads as a scanner unplugged during the scan does.
    EXPECT_EQ(Cli({"read-sheet", "bid", "--scanner", "pnm:0", "--option", "filename=" + pnm_,
                   "--option", "status-ioerror=yes"}),
              1);
    EXPECT_EQ(out_.str(), "");
    EXPECT_NE(err_.str().find("the scan broke off"), std::string::npos) << err_.str();
    // A device that cannot be opened ends with the same status 1 as a scan that breaks off; the
    // message tells them apart.
    EXPECT_EQ(Cli({"read-sheet", "bid", "--scanner", "nosuch:0"}), 1);
    EXPECT_NE(err_.str().find("cannot be opened"), std::string::npos) << err_.str();

    // Cancel once a third has come in: no image, and the device is free for the next scan.
    cv::Mat image;
    std::string error;
    std::vector<double> seen;
    const TSaneScanner::TResult r = TSaneScanner::Scan(
        "pnm:0", 600, {{"filename", pnm_}},
        [&seen](double done) {
            // The callback gets the share done so far and returns whether to go on, so the first
            // report of 0.33 or more cancels the scan.
            seen.push_back(done);
            return done < 0.33;
        },
        image, error);
    EXPECT_EQ(r, TSaneScanner::TResult::Cancelled);
    EXPECT_TRUE(image.empty());
    EXPECT_EQ(error, "the scan was cancelled");
    ASSERT_FALSE(seen.empty());
    // The last report must come soon after the third: a scan that ignored the cancel would go on
    // reporting up to the end.
    EXPECT_LT(seen.back(), 0.5);
    // The same device is opened again at once, which would fail if the cancelled scan still held
    // it. It also shows that a scan may run without a progress callback.
    EXPECT_EQ(TSaneScanner::Scan("pnm:0", 600, {{"filename", pnm_}}, nullptr, image, error),
              TSaneScanner::TResult::Ok)
        << error;
    EXPECT_EQ(image.size(), BidScan().size());
}

}  // namespace
