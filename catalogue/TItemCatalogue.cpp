/*
 * Describes the main window's lists, panels and memos as data. The item lists are the base:
 * positions and the panel names are derived from them, while the Bi-D part of the summary comes
 * from the Bi-D catalogue. A new item with its panel therefore needs only its row in a list to
 * appear in these results.
 */
#include "catalogue/TItemCatalogue.h"

#include "catalogue/TBidCatalogue.h"
#include "catalogue/TPwEdgeCatalogue.h"
#include "catalogue/TranslatableText.h"

// The list value is used directly as the array index without a range check, so it must be one of
// the four enumerators.
const TItemListInfo& TItemCatalogue::List(TItemList list) {
    using I = TItemId;
    // The entries must stand in the order of TItemList: Adjustment at 0, Maintenance at 1, Check
    // pattern at 2, Appendix at 3. Swapping two would give callers the wrong page without a
    // compile error.
    static const TItemListInfo lists[ItemListCount] = {
        {SVC_TRANSLATE_NOOP("Catalogue", "Adjustment"),
         "AdjustRdoGrp",
         SVC_TRANSLATE_NOOP("Catalogue", "Adjustment items"),
         {{I::MarketSetting, SVC_TRANSLATE_NOOP("Catalogue", "Market setting"), "DefaultSetPnl",
           true},
          {I::UsbIdInput, SVC_TRANSLATE_NOOP("Catalogue", "USB ID input"), "USBIDInputPnl", false},
          {I::HeadIdInput, SVC_TRANSLATE_NOOP("Catalogue", "Head ID input"), "HeadIDInputPnl",
           false},
          {I::HeadAngular, SVC_TRANSLATE_NOOP("Catalogue", "Head angular adjustment"),
           "HeadAngAdjustPnl", false},
          {I::Bid, SVC_TRANSLATE_NOOP("Catalogue", "Bi-D adjustment"), "BidPrintPnl", false},
          {I::PwSensor, SVC_TRANSLATE_NOOP("Catalogue", "PW sensor adjustment"),
           "PWSensorAdjustPnl", false},
          {I::FirstDot, SVC_TRANSLATE_NOOP("Catalogue", "First dot adjustment"),
           "LandMarginAdjustPnl", false},
          {I::TopMargin, SVC_TRANSLATE_NOOP("Catalogue", "Top margin adjustment"),
           "TopMarginMainPnl", false},
          {I::CrOffset, SVC_TRANSLATE_NOOP("Catalogue", "Offset input for CR"),
           "CRHeatProtectOffsetPnl", false}}},
        {SVC_TRANSLATE_NOOP("Catalogue", "Maintenance"),
         "MainteRdoGrp",
         SVC_TRANSLATE_NOOP("Catalogue", "Maintenance items"),
         {{I::HeadCleaning, SVC_TRANSLATE_NOOP("Catalogue", "Head cleaning"), "CleaningPnl", false},
          {I::InkCharge, SVC_TRANSLATE_NOOP("Catalogue", "Ink charge"), "InkChargePnl", false},
          {I::Refurbishment, SVC_TRANSLATE_NOOP("Catalogue", "Refurbishment for DOA"),
           "ExchangePnl1", false},
          {I::WasteInkCounter, SVC_TRANSLATE_NOOP("Catalogue", "Waste ink pad counter"),
           "ProCounterMaintePnl", true},
          {I::EepromCopy, SVC_TRANSLATE_NOOP("Catalogue", "EEPROM data copy"), "EepromDataCopyPnl",
           true}}},
        {SVC_TRANSLATE_NOOP("Catalogue", "Check pattern"),
         "CheckPatternPrnRdoGrp",
         SVC_TRANSLATE_NOOP("Catalogue", "Check pattern items"),
         {{I::A4NormalPrint, SVC_TRANSLATE_NOOP("Catalogue", "A4 normal paper print"),
           "G0SCheckPrintPnl", false},
          {I::A4PhotoQualityPrint, SVC_TRANSLATE_NOOP("Catalogue", "A4 photo quality ink "),
           "A4CheckPrintPnl", false},
          {I::A4PhotoPaperPrint, SVC_TRANSLATE_NOOP("Catalogue", "A4 photo paper/glossy"),
           "A4PhotoCheckPrintPnl", false},
          {I::CdrPrint, SVC_TRANSLATE_NOOP("Catalogue", "CD-R print"), "CDRPrintPnl", false},
          {I::NozzleCheckPrint, SVC_TRANSLATE_NOOP("Catalogue", "Nozzle check pattern print"),
           "NozzleCheckPatternPrintPnl", false}}},
        {SVC_TRANSLATE_NOOP("Catalogue", "Appendix"),
         "AppendixRdoGrp",
         SVC_TRANSLATE_NOOP("Catalogue", "Appendix items"),
         {{I::EepromSave, SVC_TRANSLATE_NOOP("Catalogue", "Save all EEPROM data"),
           "EepromReadOutPnl", true},
          {I::ApgCheck, SVC_TRANSLATE_NOOP("Catalogue", "APG check"), "APGCheckPnl", false}}},
    };
    return lists[list];
}

// The position counts from 0 within the one list: EepromCopy is 4 in ListMaintenance, and -1 in
// ListAdjustment, which does not hold it. Callers must check for -1 before using the result as an
// index.
int TItemCatalogue::IndexOf(TItemList list, TItemId id) {
    const auto& items = List(list).items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const std::vector<std::string>& TItemCatalogue::PanelNames() {
    // The lambda runs once, on the first call, and later calls return the same vector. That suits
    // the item lists, which are fixed after construction.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int list = 0; list < ItemListCount; ++list) {
            for (const TItem& item : List(static_cast<TItemList>(list)).items) {
                all.emplace_back(item.panel);
            }
        }
        // These two panels belong to no item row, so the loop above cannot find them. With the 21
        // items they make 23 names.
        all.emplace_back("HeadCheckPrintPnl");
        all.emplace_back("BidInputPnl");
        return all;
    }();
    return names;
}

// Built anew on each call, unlike PanelNames, because rows can be added to the Bi-D catalogue
// while the program runs.
std::vector<std::string> TItemCatalogue::SummaryPanelNames() {
    std::vector<std::string> names = {
        "ShowHeadIDPnl",   "ShowUSBIDPnl",     "ShowProCounterPnl", "ShowHeadAngularAdjustValuePnl",
        "ShowFirstDotPnl", "ShowTopMarginPnl", "ShowPWHMYUPnl",     "ShowPWHMXDPnl",
        "ShowPWHMYDPnl",   "ShowPWHMXUPnl"};
    // The nesting sets the order: the gap changes slowest, then the head, then the catalogue's row
    // order. The built-in rows give four black and four colour panels at Typ, then three and three
    // at PG-, after the ten fixed names.
    for (bool typ : {true, false}) {
        for (bool black : {true, false}) {
            for (const TBidItemRow& row : TBidCatalogue::Rows()) {
                const char* panel = typ ? row.summaryTyp : row.summaryPg;
                // The null test leaves out the ECO items at PG-; a std::string must not be built
                // from a null pointer.
                if (row.black == black && panel != nullptr) {
                    names.emplace_back(panel);
                }
            }
        }
    }
    return names;
}

// Each memo's list and item must agree with the item lists, since IndexOf gives -1 for an item
// sought in the wrong list. The texts are separate from the list captions, which can be shorter:
// "A4 photo quality ink " there is "A4 photo quality ink jet paper print" here.
const std::vector<TItemCatalogue::TMemo>& TItemCatalogue::Memos() {
    static const std::vector<TMemo> memos = {
        {"Memo1", ListAdjustment, TItemId::CrOffset,
         SVC_TRANSLATE_NOOP("Catalogue", "Offset input for CR motor calorific limitation"),
         "CRHeatProtectOffsetOKBtn"},
        {"Memo2", ListCheckPattern, TItemId::A4PhotoQualityPrint,
         SVC_TRANSLATE_NOOP("Catalogue", "A4 photo quality ink jet paper print"),
         "HowToCheckA4Pat"},
        {"Memo3", ListCheckPattern, TItemId::A4PhotoPaperPrint,
         SVC_TRANSLATE_NOOP("Catalogue", "A4 photo paper/glossy photo paper print"),
         "HowToPhotoPaperPrint"},
    };
    return memos;
}
