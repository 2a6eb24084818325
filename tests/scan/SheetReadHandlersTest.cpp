// "Read sheet..." in the window: the scan a source gives is read, the values the technician
// takes fill the panel's edits (and tick their boxes), a change to a stored position is added
// to the value the printer holds, and nothing reaches the printer until Input.

#include <gtest/gtest.h>

#include <cstdlib>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "app/TSheetReadHandlers.h"
#include "app/TSheetSource.h"
#include "console/handlers/TAdjustmentHandlers.h"
#include "platform/portsel/TPortConnector.h"
#include "scan/TSheetReader.h"
#include "tests/scan/TScannedSheets.h"

namespace {

class TScriptedSheetSource : public TSheetSource {
public:
    bool Acquire(const std::string& page, cv::Mat& out, std::string& error) override {
        asked.push_back(page);
        error = acquireError;
        out = scan;
        return !scan.empty();
    }
    bool Review(const cv::Mat&, const TSheetReading& reading) override {
        reviewed.push_back(reading);
        return take;
    }
    void Refused(const std::string& error) override { refusals.push_back(error); }

    cv::Mat scan;
    std::string acquireError;
    bool take = true;
    std::vector<std::string> asked;
    std::vector<TSheetReading> reviewed;
    std::vector<std::string> refusals;
};

class TListedRecord : public TServiceRecorder {
public:
    bool StartSession(const TSessionStart&) override { return true; }
    bool EndSession() override { return true; }
    bool Record(const TRecordEntry& entry) override {
        entries.push_back(entry);
        return true;
    }
    std::string LastError() const override { return {}; }
    std::vector<TRecordEntry> Readings() const {
        std::vector<TRecordEntry> readings;
        for (const TRecordEntry& e : entries) {
            if (e.kind == TRecordKind::Reading) {
                readings.push_back(e);
            }
        }
        return readings;
    }
    std::vector<TRecordEntry> entries;
};

class SheetReadButton : public TScannedSheets {
protected:
    // A Typ page of a board whose VSD1 Black is 3 steps right and ECO Color 2 left of stored.
    cv::Mat DriftedBidScan() {
        Drift("bid-typ-vsd1-black", Stored("bid-typ-vsd1-black") + 3);
        Drift("bid-typ-eco-color", Stored("bid-typ-eco-color") - 2);
        return Scan(PrintBid(true), TScanConditions::Random(51, 600, false));
    }
    const TBidItemRow& Row(const char* name) { return *TBidCatalogue::FindName(name); }

    TScriptedSheetSource source_;
    TListedRecord record_;
    TAdjustmentHandlers panels_{fe_, w_};
    TBidHandlers& bid_ = panels_.bid;
    TSheetReadHandlers read_{fe_, source_, record_, &panels_.margins};
};

TEST_F(SheetReadButton, TakenValuesFillTheEditsAndOnlyInputWritesThem) {
    source_.scan = DriftedBidScan();
    const int vsd1Before = Stored("bid-typ-vsd1-black");
    const int ecoBefore = Stored("bid-typ-eco-color");
    TSheetReading reading;
    ASSERT_TRUE(read_.ReadSheetBtnClick("bid", true, reading)) << reading.error;
    EXPECT_EQ(source_.asked, std::vector<std::string>{"bid"});
    ASSERT_EQ(source_.reviewed.size(), 1u);
    for (const TBidItemRow* row : w_.bid.Items(true)) {
        const std::string name = std::string("bid-typ-") + row->name;
        EXPECT_EQ(fe_.edits[row->edit], std::to_string(True(name))) << name;
        EXPECT_TRUE(fe_.IsChecked(row->inputBox)) << name;
    }
    EXPECT_EQ(fe_.edits[Row("vsd1-black").edit], std::to_string(vsd1Before + 3));
    EXPECT_EQ(fe_.edits[Row("eco-color").edit], std::to_string(ecoBefore - 2));
    // Filled, not written.
    EXPECT_EQ(Stored("bid-typ-vsd1-black"), vsd1Before);
    EXPECT_EQ(Stored("bid-typ-eco-color"), ecoBefore);

    ASSERT_EQ(bid_.BidInputOKBtnClick(true), ResultOk) << fe_.statusText;
    read_.BidInputOKBtnClick(true);
    EXPECT_EQ(Stored("bid-typ-vsd1-black"), vsd1Before + 3);
    EXPECT_EQ(Stored("bid-typ-eco-color"), ecoBefore - 2);

    // The record: what was proposed with its clarity, then that Input wrote it.
    const std::vector<TRecordEntry> readings = record_.Readings();
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings[0].item, "Bi-D sheet Typ");
    EXPECT_EQ(readings[0].value, "proposed");
    EXPECT_NE(
        readings[0].message.find("vsd1-black=" + std::to_string(vsd1Before + 3) + " (clarity "),
        std::string::npos)
        << readings[0].message;
    EXPECT_EQ(readings[1].value, "written as proposed");
    // A second Input is not the reading's any more.
    read_.BidInputOKBtnClick(true);
    EXPECT_EQ(record_.Readings().size(), 2u);
}

TEST_F(SheetReadButton, AValueChangedBeforeInputIsRecordedAsNotWrittenAsProposed) {
    source_.scan = DriftedBidScan();
    TSheetReading reading;
    ASSERT_TRUE(read_.ReadSheetBtnClick("bid", true, reading)) << reading.error;
    fe_.edits[Row("vsd1-black").edit] = "0";
    fe_.checked.erase(Row("eco-color").inputBox);
    read_.BidInputOKBtnClick(true);
    const std::vector<TRecordEntry> readings = record_.Readings();
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings[1].value, "written in part");
    EXPECT_NE(readings[1].message.find("changed or unchecked: vsd1-black, eco-color"),
              std::string::npos)
        << readings[1].message;
}

TEST_F(SheetReadButton, AnUnreadableItemStaysEmptyAndUnticked) {
    cv::Mat scan = DriftedBidScan().clone();
    // A thumb print over the first item's area, placed through the sheet's frame as the
    // review dialog places its outlines.
    const TSheetReading clean = TSheetReader::Read(scan, "bid", true);
    ASSERT_TRUE(clean.ok) << clean.error;
    const TSheetItem& first = clean.items.front();
    ASSERT_EQ(first.name, "vsd1-black");
    TSheetFrame frame;
    std::string error;
    ASSERT_TRUE(TSheetReader::Locate(scan, frame, error)) << error;
    constexpr double UnitsPerMm = TSheetFrame::UnitsPerInch / 25.4;
    const cv::Point2d at = frame.ToScan((first.xMm + first.widthMm * 0.55) * UnitsPerMm,
                                        (first.yMm + first.heightMm / 2) * UnitsPerMm);
    cv::circle(scan, at, static_cast<int>(6 * 600 / 25.4), cv::Scalar::all(90), cv::FILLED);
    source_.scan = scan;
    fe_.edits[Row("vsd1-black").edit] = "5";  // an earlier value must not stay as if read
    fe_.checked.insert(Row("vsd1-black").inputBox);

    TSheetReading reading;
    ASSERT_TRUE(read_.ReadSheetBtnClick("bid", true, reading)) << reading.error;
    ASSERT_FALSE(reading.items.front().readable);
    EXPECT_EQ(fe_.edits[Row("vsd1-black").edit], "");
    EXPECT_FALSE(fe_.IsChecked(Row("vsd1-black").inputBox));
    EXPECT_TRUE(fe_.IsChecked(Row("vsd1-color").inputBox));
    EXPECT_FALSE(fe_.edits[Row("vsd1-color").edit].empty());
}

TEST_F(SheetReadButton, CancelledRefusedOrDeclinedReadingsFillNothing) {
    ASSERT_EQ(w_.headAngular.Print(), ResultOk);
    const cv::Mat headAngular = Scan(LastPage(), TScanConditions::Random(52, 600, false));
    const cv::Mat bid = DriftedBidScan();
    struct Case {
        const char* what;
        cv::Mat scan;
        std::string acquireError;
        bool take;
        size_t refusals;
        size_t reviews;
    };
    for (const Case& c :
         std::vector<Case>{{"cancelled", cv::Mat(), "", true, 0, 0},
                           {"file failed", cv::Mat(), "cannot open x.png", true, 1, 0},
                           {"wrong page", headAngular, "", true, 1, 0},
                           {"not taken", bid, "", false, 0, 1}}) {
        SCOPED_TRACE(c.what);
        fe_.edits.clear();
        fe_.checked.clear();
        source_ = TScriptedSheetSource();
        record_.entries.clear();
        source_.scan = c.scan;
        source_.acquireError = c.acquireError;
        source_.take = c.take;
        TSheetReading reading;
        EXPECT_FALSE(read_.ReadSheetBtnClick("bid", true, reading));
        EXPECT_EQ(source_.refusals.size(), c.refusals);
        EXPECT_EQ(source_.reviewed.size(), c.reviews);
        EXPECT_TRUE(fe_.checked.empty());
        EXPECT_TRUE(record_.Readings().empty());
        for (const auto& [edit, text] : fe_.edits) {
            EXPECT_EQ(text, "") << edit;
        }
    }
}

// The head angular, first dot and top margin panels: the sheet of a printer out of
// adjustment fills the edit with what brings it home, and their Input writes it.
TEST_F(SheetReadButton, EachPanelsSheetFillsItsEditAndItsInputWritesIt) {
    struct TCase {
        const char* page;
        int truth;  // the factory stores 0 (head angular), 12 (first dot), -6 (top margin)
        int steps;  // how near the edit must come to it
        const char* edit;
        const char* stored;  // what the dialog says the printer holds, "" for a value page
        ResultCode (*print)(TAdjustmentWorkflows&);
        ResultCode (*input)(TAdjustmentHandlers&);
    };
    const TCase cases[] = {
        {"head-angular", 3, 0, "HeadAngularInputEdit", "",
         [](TAdjustmentWorkflows& w) { return w.headAngular.Print(); },
         [](TAdjustmentHandlers& h) { return h.HeadAngularInputBtnClick(); }},
        {"first-dot", 12 - 37, 2, "LandMarginInputEdit", "the printer holds 12",
         [](TAdjustmentWorkflows& w) { return w.margins.FirstDotPrint(); },
         [](TAdjustmentHandlers& h) { return h.margins.LandMarginInputBtnClick(); }},
        {"top-margin", -6 + 27, 1, "TopMarginInputEdit", "the printer holds -6",
         [](TAdjustmentWorkflows& w) { return w.margins.TopMarginPrint(); },
         [](TAdjustmentHandlers& h) { return h.margins.TopMarginInputValueBtnClick(); }},
    };
    uint32_t seed = 70;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.page);
        record_.entries.clear();
        const int before = Stored(c.page);
        Drift(c.page, c.truth);
        ASSERT_EQ(c.print(w_), ResultOk) << fe_.statusText;
        source_.scan = Scan(LastPage(), TScanConditions::Random(seed++, 600, false));
        fe_.edits[c.edit] = "99";  // what the technician left there is no stored value
        TSheetReading reading;
        ASSERT_TRUE(read_.ReadSheetBtnClick(c.page, true, reading)) << reading.error;
        const int filled = std::atoi(fe_.edits[c.edit].c_str());
        EXPECT_LE(std::abs(filled - c.truth), c.steps) << fe_.edits[c.edit];
        EXPECT_EQ(Stored(c.page), before);  // filled, not written
        // The dialog says where the stored value came from and what goes into the edit.
        ASSERT_EQ(source_.reviewed.size(), 1u);
        const std::vector<std::string>& said = source_.reviewed[0].warnings;
        if (*c.stored != '\0') {
            ASSERT_EQ(said.size(), 1u);
            EXPECT_NE(said[0].find(c.stored), std::string::npos) << said[0];
            EXPECT_NE(said[0].find(" = " + fe_.edits[c.edit] + " goes into the edit"),
                      std::string::npos)
                << said[0];
        }
        source_ = TScriptedSheetSource();

        const ResultCode r = c.input(panels_);
        ASSERT_EQ(r, ResultOk) << fe_.statusText;
        read_.InputBtnClick(c.page, true, r);
        EXPECT_EQ(Stored(c.page), filled);
        const std::vector<TRecordEntry> readings = record_.Readings();
        ASSERT_EQ(readings.size(), 2u);
        EXPECT_EQ(readings[0].item, std::string(c.page) + " sheet");
        EXPECT_EQ(readings[0].value, "proposed");
        EXPECT_NE(readings[0].message.find(c.stored), std::string::npos) << readings[0].message;
        EXPECT_EQ(readings[1].value, "written as proposed");
    }
}

// The PW sensor panel: each edge's edit filled and its box ticked, Input writes the four.
TEST_F(SheetReadButton, ThePwSensorSheetFillsAndTicksEachEdge) {
    struct TEdge {
        const char* mechanism;
        int truth;
        const char* edit;
        const char* box;
    };
    const TEdge edges[] = {{"pw-right", 11, "PWSensorHMXUEdit", "PWSensorHMXUCheckBox"},
                           {"pw-left", -4, "PWSensorHMXDEdit", "PWSensorHMXDCheckBox"},
                           {"pw-top", 6, "PWSensorHMYUEdit", "PWSensorHMYUCheckBox"},
                           {"pw-bottom", -2, "PWSensorHMYDEdit", "PWSensorHMYDCheckBox"}};
    for (const TEdge& e : edges) {
        Drift(e.mechanism, e.truth);
    }
    ASSERT_EQ(w_.pwSensor.Print(), ResultOk) << fe_.statusText;
    source_.scan = Scan(LastPage(), TScanConditions::Random(83, 600, true));
    TSheetReading reading;
    ASSERT_TRUE(read_.ReadSheetBtnClick("pw-sensor", true, reading)) << reading.error;
    for (const TEdge& e : edges) {
        SCOPED_TRACE(e.mechanism);
        EXPECT_EQ(fe_.edits[e.edit], std::to_string(e.truth));
        EXPECT_TRUE(fe_.IsChecked(e.box));
    }
    const ResultCode r = panels_.pwSensor.PWSensorInputBtnClick();
    ASSERT_EQ(r, ResultOk) << fe_.statusText;
    read_.InputBtnClick("pw-sensor", true, r);
    for (const TEdge& e : edges) {
        EXPECT_EQ(Stored(e.mechanism), e.truth) << e.mechanism;
    }
    const std::vector<TRecordEntry> readings = record_.Readings();
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings[0].item, "pw-sensor sheet");
    EXPECT_EQ(readings[1].value, "written as proposed");
}

// Without the printer's value the edit's is taken, said so; without either, or beyond the
// range, nothing is filled and Input has no reading to record.
TEST_F(SheetReadButton, AChangeWithoutTheStoredValueFillsOnlyFromANumberInTheEdit) {
    Drift("first-dot", 12 - 37);
    ASSERT_EQ(w_.margins.FirstDotPrint(), ResultOk) << fe_.statusText;
    const cv::Mat scan = Scan(LastPage(), TScanConditions::Random(80, 600, false));
    TSheetReadHandlers offline(fe_, source_, record_);
    struct TCase {
        const char* edit;
        int filled;  // -1000: left empty
        const char* said;
    };
    for (const TCase& c : {TCase{"", -1000, "is not known either"},
                           TCase{"20", 20 - 37, "the value in the edit, 20, is taken"},
                           TCase{"-100", -1000, "lies outside -128 to 127"}}) {
        SCOPED_TRACE(c.edit);
        source_ = TScriptedSheetSource();
        source_.scan = scan;
        record_.entries.clear();
        fe_.edits["LandMarginInputEdit"] = c.edit;
        TSheetReading reading;
        ASSERT_TRUE(offline.ReadSheetBtnClick("first-dot", true, reading)) << reading.error;
        ASSERT_EQ(source_.reviewed.size(), 1u);
        ASSERT_EQ(source_.reviewed[0].warnings.size(), 1u);
        EXPECT_NE(source_.reviewed[0].warnings[0].find(c.said), std::string::npos)
            << source_.reviewed[0].warnings[0];
        if (c.filled == -1000) {
            EXPECT_EQ(fe_.edits["LandMarginInputEdit"], "");
        } else {
            EXPECT_LE(std::abs(std::atoi(fe_.edits["LandMarginInputEdit"].c_str()) - c.filled), 2)
                << fe_.edits["LandMarginInputEdit"];
        }
        offline.InputBtnClick("first-dot", true, ResultOk);
        EXPECT_EQ(record_.Readings().size(), c.filled == -1000 ? 1u : 2u);
    }
}

// A printer that does not answer the read of its stored value: the technician's number in the
// edit stays and is taken, said so.
TEST_F(SheetReadButton, APrinterThatCannotBeReadLeavesTheEditsNumberAsTheStoredOne) {
    Drift("top-margin", -6 + 27);
    ASSERT_EQ(w_.margins.TopMarginPrint(), ResultOk) << fe_.statusText;
    source_.scan = Scan(LastPage(), TScanConditions::Random(81, 600, false));
    fe_.edits["TopMarginInputEdit"] = "-6";
    Printer().SetPower(false);
    // A printer switched off keeps silent: no need to wait long to know.
    PortSetTimeouts(300, 300);
    struct TDefaultTimeouts {
        ~TDefaultTimeouts() { PortSetTimeouts(0, 0); }
    } restore;
    TSheetReading reading;
    // Not taken: the technician's number is still there.
    source_.take = false;
    EXPECT_FALSE(read_.ReadSheetBtnClick("top-margin", true, reading));
    EXPECT_EQ(fe_.edits["TopMarginInputEdit"], "-6");
    source_.reviewed.clear();
    source_.take = true;
    ASSERT_TRUE(read_.ReadSheetBtnClick("top-margin", true, reading)) << reading.error;
    ASSERT_EQ(source_.reviewed.size(), 1u);
    ASSERT_EQ(source_.reviewed[0].warnings.size(), 1u);
    EXPECT_NE(source_.reviewed[0].warnings[0].find(
                  "the printer could not be read, so the value in the edit, -6, is taken"),
              std::string::npos)
        << source_.reviewed[0].warnings[0];
    EXPECT_LE(std::abs(std::atoi(fe_.edits["TopMarginInputEdit"].c_str()) - 21), 1)
        << fe_.edits["TopMarginInputEdit"];
}

// An Input that failed wrote nothing: the record says so, and the Input that then succeeds
// is the one that wrote the reading.
TEST_F(SheetReadButton, AFailedInputIsRecordedAsNotWrittenAndTheNextOneCounts) {
    Drift("head-angular", -3);
    ASSERT_EQ(w_.headAngular.Print(), ResultOk) << fe_.statusText;
    source_.scan = Scan(LastPage(), TScanConditions::Random(82, 600, true));
    TSheetReading reading;
    ASSERT_TRUE(read_.ReadSheetBtnClick("head-angular", true, reading)) << reading.error;
    EXPECT_EQ(fe_.edits["HeadAngularInputEdit"], "-3");
    read_.InputBtnClick("head-angular", true, ResultNotDone);
    read_.InputBtnClick("head-angular", true, ResultOk);
    read_.InputBtnClick("head-angular", true, ResultOk);
    const std::vector<TRecordEntry> readings = record_.Readings();
    ASSERT_EQ(readings.size(), 3u);
    EXPECT_EQ(readings[1].value, "not written");
    EXPECT_EQ(readings[1].message, "Input did not succeed");
    EXPECT_EQ(readings[2].value, "written as proposed");
}

}  // namespace
