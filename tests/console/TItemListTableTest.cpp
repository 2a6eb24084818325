// The four item lists of the main window written out by hand: page, list, caption and the panel
// each item shows. The other window tests walk the catalogue; this one holds the catalogue and
// the frame to what the technician must find behind each item.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogue/TItemCatalogue.h"
#include "catalogue/TModelCatalogue.h"
#include "console/TAdjustFrame.h"
#include "platform/time/TManualClock.h"
#include "tests/commands/fake/TFakeLink.h"
#include "tests/console/TRecordingAdjustView.h"

namespace {

// One expected list; the position of an entry in items is the item index the frame works with.
struct TListRow {
    const char* page;
    const char* name;
    const char* caption;
    std::vector<std::pair<std::string, std::string>> items;  // caption, panel
};

// The order of the rows matters: the test casts a row's position to TItemList. Captions are
// compared exactly, including the trailing space of "A4 photo quality ink ".
const std::vector<TListRow> ItemLists = {
    {"Adjustment",
     "AdjustRdoGrp",
     "Adjustment items",
     {{"Market setting", "DefaultSetPnl"},
      {"USB ID input", "USBIDInputPnl"},
      {"Head ID input", "HeadIDInputPnl"},
      {"Head angular adjustment", "HeadAngAdjustPnl"},
      {"Bi-D adjustment", "BidPrintPnl"},
      {"PW sensor adjustment", "PWSensorAdjustPnl"},
      {"First dot adjustment", "LandMarginAdjustPnl"},
      {"Top margin adjustment", "TopMarginMainPnl"},
      {"Offset input for CR", "CRHeatProtectOffsetPnl"}}},
    {"Maintenance",
     "MainteRdoGrp",
     "Maintenance items",
     {{"Head cleaning", "CleaningPnl"},
      {"Ink charge", "InkChargePnl"},
      {"Refurbishment for DOA", "ExchangePnl1"},
      {"Waste ink pad counter", "ProCounterMaintePnl"},
      {"EEPROM data copy", "EepromDataCopyPnl"}}},
    {"Check pattern",
     "CheckPatternPrnRdoGrp",
     "Check pattern items",
     {{"A4 normal paper print", "G0SCheckPrintPnl"},
      {"A4 photo quality ink ", "A4CheckPrintPnl"},
      {"A4 photo paper/glossy", "A4PhotoCheckPrintPnl"},
      {"CD-R print", "CDRPrintPnl"},
      {"Nozzle check pattern print", "NozzleCheckPatternPrintPnl"}}},
    {"Appendix",
     "AppendixRdoGrp",
     "Appendix items",
     {{"Save all EEPROM data", "EepromReadOutPnl"}, {"APG check", "APGCheckPnl"}}},
};

// Plays the choice of every item in turn: it puts the index into the view's selection, tells the
// frame that the list changed, and compares the panels then visible.
TEST(ItemListTable, EachItemHasItsCaptionAndShowsItsPanel) {
    // The fake link is one shared instance, so state left by an earlier test is cleared first.
    TFakeLink& fake = TFakeLink::Instance();
    fake.Reset();
    TManualClock clock;
    TRecordingAdjustView view;
    TAdjustFrame frame{view, clock};
    frame.SetBootChoice([] { return TModelCatalogue::FindKey("t500")->index; },
                        [] { return uint16_t{1025}; });
    // Reports success with a limit of 0, so the frame has an answer whenever it asks for the
    // counter limit.
    frame.SetCounterLimitSource([](int32_t& limit) {
        limit = 0;
        return ResultOk;
    });

    // Stops the test on a mismatch, since the row number is used below as a list id and as an
    // index into the view's selection array.
    ASSERT_EQ(ItemLists.size(), static_cast<std::size_t>(ItemListCount));
    for (std::size_t list = 0; list < ItemLists.size(); ++list) {
        const TListRow& row = ItemLists[list];
        const auto id = static_cast<TItemList>(list);
        const TItemListInfo& info = TItemCatalogue::List(id);
        SCOPED_TRACE(row.page);
        // These fields are C strings; EXPECT_EQ would compare their addresses instead of the
        // characters.
        EXPECT_STREQ(info.page, row.page);
        EXPECT_STREQ(info.name, row.name);
        EXPECT_STREQ(info.caption, row.caption);
        // Fatal for the same reason as above: the inner loop indexes the catalogue's items by the
        // table's size.
        ASSERT_EQ(info.items.size(), row.items.size());
        for (std::size_t index = 0; index < row.items.size(); ++index) {
            const auto& [caption, panel] = row.items[index];
            SCOPED_TRACE(caption);
            EXPECT_EQ(info.items[index].caption, caption);
            // Clears the other lists too, so exactly one item is selected. For list 1 and index 2
            // the selection becomes {-1, 2, -1, -1}, and ExchangePnl1 is expected.
            view.selection = {-1, -1, -1, -1};
            view.selection[list] = static_cast<int>(index);
            // Storing a selection in the recording view notifies nobody, so the frame has to be
            // told directly.
            frame.ItemChosen(id);
            // Compares the whole set, so a panel left over from the item before fails as well as a
            // missing one. AdjustedItemsPnl is expected beside every item's panel.
            EXPECT_EQ(view.visiblePanels, (std::set<std::string>{panel, "AdjustedItemsPnl"}));
        }
    }
}

}  // namespace
