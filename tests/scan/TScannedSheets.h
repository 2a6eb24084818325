#pragma once

#include <opencv2/core.hpp>
#include <string>

#include "catalogue/TBidCatalogue.h"
#include "tests/support/TRoundTripFixture.h"
#include "tests/workflows/adjust/AdjustFixture.h"
#include "vprinter/TPrinterExecution.h"
#include "vprinter/scanner/TVirtualScanner.h"

// Pages printed by the in-process printer through the workflows and scanned by the virtual
// scanner, for the reader's tests.
class TScannedSheets : public TRoundTripFixture<TAdjustFrontEnd> {
protected:
    // The last sheet as it left the printer, with the printer's own prints on it.
    TPageModel LastPage() {
        const std::vector<TPrintedPage> pages = Printer().Execution().Pages();
        EXPECT_FALSE(pages.empty());
        return pages.empty() ? TPageModel() : TVirtualScanner::SheetOf(pages.back());
    }
    static cv::Mat Scan(const TPageModel& page, TScanConditions conditions) {
        cv::Mat scan;
        std::string error;
        EXPECT_TRUE(TVirtualScanner::Scan(page, conditions, scan, error)) << error;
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
    // The Bi-D page of every item of a kind.
    TPageModel PrintBid(bool typ) {
        std::vector<int> ids;
        for (const TBidItemRow* row : w_.bid.Items(typ)) {
            ids.push_back(row->id);
        }
        EXPECT_EQ(w_.bid.Print(typ, ids), ResultOk) << fe_.statusText;
        return LastPage();
    }

    TAdjustFrontEnd& fe_ = frontEnd_;
    TFixedPageTexts texts_;
    TPrintWorkflows prints_{fe_, modules_, clock_, texts_};
    TAdjustmentWorkflows w_{fe_, modules_, prints_};
};
