/*
 * Keeps the dot kinds and the Bi-D items in two tables that refer to each other by the dotKind
 * number. Lookups and additions reach a table through the same accessor, so a row just added is
 * found by the next search. Searches run from the front and hand out pointers into the table
 * itself, null when no row matches.
 */
#include "catalogue/TBidCatalogue.h"

#include "catalogue/FirstRow.h"
#include "catalogue/TranslatableText.h"

// Shows typ as a suffix: VSD1 Black gives "Bi-D VSD1 Black Typ" or "Bi-D VSD1 Black PG-". HasPg is
// not consulted, so the caller must ask for the PG- name only for an item that has such a value.
std::string TBidItemRow::RecordName(bool typ) const {
    return std::string("Bi-D ") + label + (typ ? " Typ" : " PG-");
}

namespace {

std::deque<TDotKindRow>& DotKindTable() {
    using C = TBidCatalogue;
    // A deque, because push_back leaves references to its existing elements valid; a vector could
    // move the rows under pointers already handed out.
    static std::deque<TDotKindRow> rows = {
        {C::DotKindVsd1, "VSD1", 0x01, 0x11, 0xAA},
        {C::DotKindVsd2, "VSD2", 0x02, 0x12, 0xAA},
        {C::DotKindVsd3, "VSD3", 0x03, 0x13, 0xFF},
        {C::DotKindEco, "ECO", 0x00, 0x10, 0xFF},
    };
    return rows;
}

// The row order is the page order that Rows promises. An item without a PG- value needs both
// pgAddress 0 and a null summaryPg, as the ECO rows have: HasPg tests the first, the summary panel
// list tests the second.
std::deque<TBidItemRow>& ItemTable() {
    using C = TBidCatalogue;
    static std::deque<TBidItemRow> rows = {
        {C::Vsd1Black, "vsd1-black", SVC_TRANSLATE_NOOP("Catalogue", "VSD1 Black"), C::DotKindVsd1,
         true, 0x34, 0xD4, 1, SVC_TRANSLATE_NOOP("Status", "VSD1 Black value is wrong."),
         "BidVSD1BkInputCheckBox", "BidVSD1BkInputEdit", "BidVSD1BkInputUpDown",
         "BidVSD1BkPrnRequestCheckBox", "ShowBid1BkPnl", "ShowBid1BkPGPnl"},
        {C::Vsd1Color, "vsd1-color", SVC_TRANSLATE_NOOP("Catalogue", "VSD1 Color"), C::DotKindVsd1,
         false, 0x35, 0xD5, 6, SVC_TRANSLATE_NOOP("Status", "VSD1 Color value is wrong."),
         "BidVSD1CLInputCheckBox", "BidVSD1CLInputEdit", "BidVSD1CLInputUpDown",
         "BidVSD1CLPrnRequestCheckBox", "ShowBid1ClPnl", "ShowBid1ClPGPnl"},
        {C::Vsd2Black, "vsd2-black", SVC_TRANSLATE_NOOP("Catalogue", "VSD2 Black"), C::DotKindVsd2,
         true, 0x36, 0xD6, 2, SVC_TRANSLATE_NOOP("Status", "VSD2 Black value is wrong."),
         "BidVSD2BkInputCheckBox", "BidVSD2BkInputEdit", "BidVSD2BkInputUpDown",
         "BidVSD2BkPrnRequestCheckBox", "ShowBid2BkPnl", "ShowBid2BkPGPnl"},
        {C::Vsd2Color, "vsd2-color", SVC_TRANSLATE_NOOP("Catalogue", "VSD2 Color"), C::DotKindVsd2,
         false, 0x37, 0xD7, 7, SVC_TRANSLATE_NOOP("Status", "VSD2 Color value is wrong."),
         "BidVSD2CLInputCheckBox", "BidVSD2CLInputEdit", "BidVSD2CLInputUpDown",
         "BidVSD2CLPrnRequestCheckBox", "ShowBid2ClPnl", "ShowBid2ClPGPnl"},
        {C::Vsd3Black, "vsd3-black", SVC_TRANSLATE_NOOP("Catalogue", "VSD3 Black"), C::DotKindVsd3,
         true, 0x38, 0xD8, 3, SVC_TRANSLATE_NOOP("Status", "VSD3 Black value is wrong."),
         "BidVSD3BkInputCheckBox", "BidVSD3BkInputEdit", "BidVSD3BkInputUpDown",
         "BidVSD3BkPrnRequestCheckBox", "ShowBid3BkPnl", "ShowBid3BkPGPnl"},
        {C::Vsd3Color, "vsd3-color", SVC_TRANSLATE_NOOP("Catalogue", "VSD3 Color"), C::DotKindVsd3,
         false, 0x39, 0xD9, 8, SVC_TRANSLATE_NOOP("Status", "VSD3 Color value is wrong."),
         "BidVSD3CLInputCheckBox", "BidVSD3CLInputEdit", "BidVSD3CLInputUpDown",
         "BidVSD3CLPrnRequestCheckBox", "ShowBid3ClPnl", "ShowBid3ClPGPnl"},
        {C::EcoBlack, "eco-black", SVC_TRANSLATE_NOOP("Catalogue", "ECO Black"), C::DotKindEco,
         true, 0x32, 0, 5, SVC_TRANSLATE_NOOP("Status", "ECO Black value is wrong."),
         "BidECOBkInputCheckBox", "BidECOBkInputEdit", "BidECOBkInputUpDown",
         "BidECOBkPrnRequestCheckBox", "ShowBidECOBkPnl", nullptr},
        {C::EcoColor, "eco-color", SVC_TRANSLATE_NOOP("Catalogue", "ECO Color"), C::DotKindEco,
         false, 0x33, 0, 10, SVC_TRANSLATE_NOOP("Status", "ECO Color value is wrong."),
         "BidECOCLInputCheckBox", "BidECOCLInputEdit", "BidECOCLInputUpDown",
         "BidECOCLPrnRequestCheckBox", "ShowBidECOClPnl", nullptr},
    };
    return rows;
}

}  // namespace

const std::deque<TDotKindRow>& TBidCatalogue::DotKinds() {
    return DotKindTable();
}

const TDotKindRow* TBidCatalogue::FindDotKind(uint8_t kind) {
    return FirstRow(DotKinds(), [&](const TDotKindRow& row) { return row.kind == kind; });
}

const std::deque<TBidItemRow>& TBidCatalogue::Rows() {
    return ItemTable();
}

const TBidItemRow* TBidCatalogue::Find(int id) {
    return FirstRow(Rows(), [&](const TBidItemRow& row) { return row.id == id; });
}

const TBidItemRow* TBidCatalogue::FindName(const std::string& name) {
    return FirstRow(Rows(), [&](const TBidItemRow& row) { return name == row.name; });
}

// The error kind is a numbering of its own, not the id: 5 finds ECO Black here, while id 5 is VSD3
// Black. Kinds 4 and 9 belong to no built-in row and give null.
const TBidItemRow* TBidCatalogue::FindErrorKind(int16_t errorKind) {
    return FirstRow(Rows(), [&](const TBidItemRow& row) { return row.errorKind == errorKind; });
}

// The pair identifies one built-in item: 18 with black false gives VSD3 Color.
const TBidItemRow* TBidCatalogue::Find(uint8_t dotKind, bool black) {
    return FirstRow(Rows(), [&](const TBidItemRow& row) {
        return row.dotKind == dotKind && row.black == black;
    });
}

// Duplicates are not refused: a second row with a kind already present is stored, but FindDotKind
// keeps returning the earlier one. The result refers to the stored copy, not to the argument.
const TDotKindRow& TBidCatalogue::AddDotKind(const TDotKindRow& row) {
    DotKindTable().push_back(row);
    return DotKindTable().back();
}

// The row is copied but its texts are held as pointers, so they must outlive the table. Use an
// unused id, name, error kind and dot kind/head pair, or the searches stop at the earlier row. A
// catalogued model shows the item only if its bidItems lists the id.
const TBidItemRow& TBidCatalogue::Add(const TBidItemRow& row) {
    ItemTable().push_back(row);
    return ItemTable().back();
}
