/*
 * Holds the fixed tables of the adjustment window: the four item lists with the panel behind each
 * item, the summary panels and the memos. Each table is built on the first call that asks for it
 * and then shared, so the references handed out stay valid until the program exits. The item lists
 * are the base: PanelNames is gathered from them, and the memos point back into them by list and
 * position, so moving an item affects both.
 */
#include "console/TItemCatalogue.h"

const TItemListInfo& TItemCatalogue::List(TItemList list) {
    // The enum value is the array index, so the entries must stand in the order of TItemList's
    // values.
    static const TItemListInfo lists[ItemListCount] = {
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
    // Nothing checks the range here: the caller must pass a value from 0 to ItemListCount - 1.
    return lists[list];
}

const std::vector<std::string>& TItemCatalogue::PanelNames() {
    // The lambda runs once, giving 9 + 5 + 5 + 2 item panels in list order, then the two below: 23
    // names.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int list = 0; list < ItemListCount; ++list) {
            for (const TItem& item : List(static_cast<TItemList>(list)).items) {
                all.emplace_back(item.panel);
            }
        }
        // No list item names these two panels, so the loop can't find them.
        all.emplace_back("HeadCheckPrintPnl");
        all.emplace_back("BidInputPnl");
        return all;
    }();
    return names;
}

const std::vector<std::string>& TItemCatalogue::SummaryPanelNames() {
    // None of these names is in PanelNames; a caller that needs both sets must ask for both.
    static const std::vector<std::string> names = {
        "ShowHeadIDPnl",   "ShowUSBIDPnl",     "ShowProCounterPnl", "ShowHeadAngularAdjustValuePnl",
        "ShowFirstDotPnl", "ShowTopMarginPnl", "ShowPWHMYUPnl",     "ShowPWHMXDPnl",
        "ShowPWHMYDPnl",   "ShowPWHMXUPnl",    "ShowBid1BkPnl",     "ShowBid2BkPnl",
        "ShowBid3BkPnl",   "ShowBidECOBkPnl",  "ShowBid1ClPnl",     "ShowBid2ClPnl",
        "ShowBid3ClPnl",   "ShowBidECOClPnl",  "ShowBid1BkPGPnl",   "ShowBid2BkPGPnl",
        "ShowBid3BkPGPnl", "ShowBid1ClPGPnl",  "ShowBid2ClPGPnl",   "ShowBid3ClPGPnl"};
    return names;
}

const std::vector<TItemCatalogue::TMemo>& TItemCatalogue::Memos() {
    // The number is the item's position in its list, counted from 0: 8 in ListAdjustment is
    // "Offset input for CR". Inserting an item before it means raising the number here.
    static const std::vector<TMemo> memos = {
        {"Memo1", ListAdjustment, 8, "Offset input for CR motor calorific limitation",
         "CRHeatProtectOffsetOKBtn"},
        {"Memo2", ListCheckPattern, 1, "A4 photo quality ink jet paper print", "HowToCheckA4Pat"},
        {"Memo3", ListCheckPattern, 2, "A4 photo paper/glossy photo paper print",
         "HowToPhotoPaperPrint"},
    };
    return memos;
}
