#include "catalogue/TItemCatalogue.h"

#include "catalogue/TBidCatalogue.h"
#include "catalogue/TPwEdgeCatalogue.h"

const TItemListInfo& TItemCatalogue::List(TItemList list) {
    using I = TItemId;
    static const TItemListInfo lists[ItemListCount] = {
        {"Adjustment",
         "AdjustRdoGrp",
         "Adjustment items",
         {{I::MarketSetting, "Market setting", "DefaultSetPnl", true},
          {I::UsbIdInput, "USB ID input", "USBIDInputPnl", false},
          {I::HeadIdInput, "Head ID input", "HeadIDInputPnl", false},
          {I::HeadAngular, "Head angular adjustment", "HeadAngAdjustPnl", false},
          {I::Bid, "Bi-D adjustment", "BidPrintPnl", false},
          {I::PwSensor, "PW sensor adjustment", "PWSensorAdjustPnl", false},
          {I::FirstDot, "First dot adjustment", "LandMarginAdjustPnl", false},
          {I::TopMargin, "Top margin adjustment", "TopMarginMainPnl", false},
          {I::CrOffset, "Offset input for CR", "CRHeatProtectOffsetPnl", false}}},
        {"Maintenance",
         "MainteRdoGrp",
         "Maintenance items",
         {{I::HeadCleaning, "Head cleaning", "CleaningPnl", false},
          {I::InkCharge, "Ink charge", "InkChargePnl", false},
          {I::Refurbishment, "Refurbishment for DOA", "ExchangePnl1", false},
          {I::WasteInkCounter, "Waste ink pad counter", "ProCounterMaintePnl", true},
          {I::EepromCopy, "EEPROM data copy", "EepromDataCopyPnl", true}}},
        {"Check pattern",
         "CheckPatternPrnRdoGrp",
         "Check pattern items",
         {{I::A4NormalPrint, "A4 normal paper print", "G0SCheckPrintPnl", false},
          {I::A4PhotoQualityPrint, "A4 photo quality ink ", "A4CheckPrintPnl", false},
          {I::A4PhotoPaperPrint, "A4 photo paper/glossy", "A4PhotoCheckPrintPnl", false},
          {I::CdrPrint, "CD-R print", "CDRPrintPnl", false},
          {I::NozzleCheckPrint, "Nozzle check pattern print", "NozzleCheckPatternPrintPnl",
           false}}},
        {"Appendix",
         "AppendixRdoGrp",
         "Appendix items",
         {{I::EepromSave, "Save all EEPROM data", "EepromReadOutPnl", true},
          {I::ApgCheck, "APG check", "APGCheckPnl", false}}},
    };
    return lists[list];
}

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
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int list = 0; list < ItemListCount; ++list) {
            for (const TItem& item : List(static_cast<TItemList>(list)).items) {
                all.emplace_back(item.panel);
            }
        }
        all.emplace_back("HeadCheckPrintPnl");
        all.emplace_back("BidInputPnl");
        return all;
    }();
    return names;
}

std::vector<std::string> TItemCatalogue::SummaryPanelNames() {
    std::vector<std::string> names = {
        "ShowHeadIDPnl",   "ShowUSBIDPnl",     "ShowProCounterPnl", "ShowHeadAngularAdjustValuePnl",
        "ShowFirstDotPnl", "ShowTopMarginPnl", "ShowPWHMYUPnl",     "ShowPWHMXDPnl",
        "ShowPWHMYDPnl",   "ShowPWHMXUPnl"};
    for (bool typ : {true, false}) {
        for (bool black : {true, false}) {
            for (const TBidItemRow& row : TBidCatalogue::Rows()) {
                const char* panel = typ ? row.summaryTyp : row.summaryPg;
                if (row.black == black && panel != nullptr) {
                    names.emplace_back(panel);
                }
            }
        }
    }
    return names;
}

const std::vector<TItemCatalogue::TMemo>& TItemCatalogue::Memos() {
    static const std::vector<TMemo> memos = {
        {"Memo1", ListAdjustment, TItemId::CrOffset,
         "Offset input for CR motor calorific limitation", "CRHeatProtectOffsetOKBtn"},
        {"Memo2", ListCheckPattern, TItemId::A4PhotoQualityPrint,
         "A4 photo quality ink jet paper print", "HowToCheckA4Pat"},
        {"Memo3", ListCheckPattern, TItemId::A4PhotoPaperPrint,
         "A4 photo paper/glossy photo paper print", "HowToPhotoPaperPrint"},
    };
    return memos;
}
