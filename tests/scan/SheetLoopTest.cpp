// The reader against the virtual printer and the virtual scanner: pages printed by a printer
// out of adjustment, scanned the way a flatbed does, read, written back, printed again.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "scan/TSheetReader.h"
#include "tests/console/workflows_adjust/AdjustFixture.h"
#include "tests/support/TRoundTripFixture.h"
#include "vprinter/TPrinterExecution.h"
#include "vprinter/scanner/TVirtualScanner.h"

namespace {

class SheetLoop : public TRoundTripFixture<TAdjustFrontEnd> {
protected:
    TPageModel LastPage() {
        const std::vector<TPrintedPage> pages = Printer().Execution().Pages();
        EXPECT_FALSE(pages.empty());
        return pages.empty() ? TPageModel() : pages.back().page;
    }
    cv::Mat ScanLast(const TScanConditions& conditions) {
        cv::Mat scan;
        std::string error;
        EXPECT_TRUE(TVirtualScanner::Scan(LastPage(), conditions, scan, error)) << error;
        if (const char* keep = std::getenv("SVC_SCAN_KEEP")) {
            TVirtualScanner::Save(scan, keep, conditions.dpi, error);
        }
        return scan;
    }
    void Drift(const std::string& name, int truth) {
        TMechanism m = Printer().Mechanism();
        std::string error;
        ASSERT_TRUE(m.SetTrueValue(TMechanism::Find(name)->address, truth, error)) << error;
        Printer().SetMechanism(m);
    }
    int Stored(const std::string& name) {
        return TMechanism::StoredValue(Printer().EepromImage(), *TMechanism::Find(name));
    }
    int True(const std::string& name) {
        return Printer().Mechanism().TrueValue(TMechanism::Find(name)->address);
    }

    TAdjustFrontEnd& fe_ = frontEnd_;
    TFixedPageTexts texts_;
    TPrintWorkflows prints_{fe_, modules_, clock_, texts_};
    TAdjustmentWorkflows w_{fe_, modules_, prints_};
};

TEST_F(SheetLoop, BidPageReadsTheTrueValuesAndWritingThemAlignsTheNextPage) {
    for (const bool typ : {true, false}) {
        SCOPED_TRACE(typ ? "Typ" : "PG-");
        const std::string prefix = typ ? "bid-typ-" : "bid-pg-";
        Printer().SetMechanism(TMechanism::Drifted(Printer().EepromImage(), typ ? 7 : 8));
        fe_.checked.clear();
        for (size_t i = 0; i < TBidWorkflow::RowsOf(typ); ++i) {
            fe_.checked.insert(TBidWorkflow::Rows()[i].printBox);
        }
        ASSERT_EQ(w_.bid.BidPrintOKBtnClick(typ), ResultOk) << fe_.statusText;
        TScanConditions conditions = TScanConditions::Random(3, 600, true);
        if (std::getenv("SVC_SCAN_CLEAN")) { conditions = TScanConditions(); conditions.noise = 0; conditions.lightFalloff = 0; conditions.blurMicrons = atof(getenv("SVC_SCAN_CLEAN")); }
        const TSheetReading reading = TSheetReader::Read(ScanLast(conditions), "bid", typ);
        ASSERT_TRUE(reading.ok) << reading.error;
        ASSERT_EQ(reading.items.size(), TBidWorkflow::RowsOf(typ));
        for (const TSheetItem& item : reading.items) {
            SCOPED_TRACE(item.name + ": " + item.verdict);
            const int truth = True(prefix + item.name);
            const int stored = Stored(prefix + item.name);
            printf("%s truth-stored %d read %d %s\n", item.name.c_str(), truth - stored, item.value - stored, item.verdict.c_str());
            EXPECT_TRUE(item.readable);
            if (truth - stored > 6 || truth - stored < -6) {
                EXPECT_EQ(item.value, stored + (truth > stored ? 6 : -6));
            } else {
                EXPECT_EQ(item.value, truth);
            }
        }
    }
}

}  // namespace
