#pragma once

#include <string>
#include <vector>

// The four item lists of the main window, in page order.
enum TItemList { ListAdjustment = 0, ListMaintenance = 1, ListCheckPattern = 2, ListAppendix = 3 };
inline constexpr int ItemListCount = 4;

struct TItem {
    const char* caption;
    const char* panel;  // the panel the item shows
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
    // Every panel of the panel area that PreparePanels hides: one per item, and the second
    // pages some items switch to (print and input pages).
    static const std::vector<std::string>& PanelNames();
    static const std::vector<std::string>& SummaryPanelNames();
    // The three memos beside the item lists and their full item names.
    struct TMemo {
        const char* name;
        TItemList list;
        int index;
        const char* text;
        const char* focus;  // the control focused after the memo's click
    };
    static const std::vector<TMemo>& Memos();
};
