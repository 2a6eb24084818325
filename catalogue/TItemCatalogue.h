#pragma once

#include <string>
#include <vector>

// The four item lists of the main window, in page order.
enum TItemList { ListAdjustment = 0, ListMaintenance = 1, ListCheckPattern = 2, ListAppendix = 3 };
inline constexpr int ItemListCount = 4;

// Every item of the lists, by a name that stays when items are added or reordered: the frame
// dispatches on it, never on a position in a list.
enum class TItemId {
    MarketSetting,
    UsbIdInput,
    HeadIdInput,
    HeadAngular,
    Bid,
    PwSensor,
    FirstDot,
    TopMargin,
    CrOffset,
    HeadCleaning,
    InkCharge,
    Refurbishment,
    WasteInkCounter,
    EepromCopy,
    A4NormalPrint,
    A4PhotoQualityPrint,
    A4PhotoPaperPrint,
    CdrPrint,
    NozzleCheckPrint,
    EepromSave,
    ApgCheck,
};

struct TItem {
    TItemId id;
    const char* caption;
    const char* panel;    // the panel the item shows
    bool inPrinterError;  // still usable while the printer reports an error
};

struct TItemListInfo {
    const char* page;     // the tab page's caption
    const char* name;     // the radio list's objectName
    const char* caption;  // the radio list's caption
    std::vector<TItem> items;
};

// What the main window shows, by name: the item lists with the panel of each item, the panels
// of the panel area and the value panels of the adjusted-items summary. The frame logic, the Qt
// window and the tests all read the one table.
class TItemCatalogue {
public:
    static const TItemListInfo& List(TItemList list);
    // The position of an item in its list; -1 when the list does not hold it.
    static int IndexOf(TItemList list, TItemId id);
    // Every panel of the panel area that PreparePanels hides: one per item, and the second
    // pages some items switch to (print and input pages).
    static const std::vector<std::string>& PanelNames();
    // The Bi-D ones come from the Bi-D items' rows: black values at "Typ", colour values at
    // "Typ", then both at "PG-".
    static std::vector<std::string> SummaryPanelNames();
    // The three memos beside the item lists and their full item names.
    struct TMemo {
        const char* name;
        TItemList list;
        TItemId item;
        const char* text;
        const char* focus;  // the control focused after the memo's click
    };
    static const std::vector<TMemo>& Memos();
};
