/*
 * Holds the printer models and answers from their rows: by index, key or name, for the waste ink
 * limit and for the Bi-D items. A model names its Bi-D items by id only, and BidItems resolves
 * those against the Bi-D catalogue at each call.
 */
#include "catalogue/TModelCatalogue.h"

#include <utility>

#include "catalogue/FirstRow.h"
#include "catalogue/TBidCatalogue.h"
#include "catalogue/TranslatableText.h"

int32_t TWasteLimit::Compute(uint8_t a, uint8_t b, uint8_t c) const {
    const int32_t A = a;
    const int32_t B = b;
    const int32_t C = c;
    // With the built-in numbers, A 10, B 40, C 5 gives 20000 + 20000 - 3500 - 1000 = 35500; B 60
    // takes the other branch: 46750 - 3500 - 1000 + 2000 = 44250.
    const int32_t limit = B > split ? ceiling - perA * A - perC * C + perBOver * (B - split)
                                    : floor + perBUnder * B - perA * A - perC * C;
    if (limit >= ceiling) {
        return ceiling;
    }
    if (limit <= floor) {
        return floor;
    }
    return limit;
}

namespace {

std::deque<TModelRow>& Table() {
    using B = TBidCatalogue;
    static const std::vector<int> allBid = {B::Vsd1Black, B::Vsd1Color, B::Vsd2Black, B::Vsd2Color,
                                            B::Vsd3Black, B::Vsd3Color, B::EcoBlack,  B::EcoColor};
    static const TWasteLimit limit{20000, 46750, 50, 350, 500, 200, 200};
    static std::deque<TModelRow> rows = {
        {1, "t500", "Corvel Photo T500", 0x00, 0xBA,
         SVC_TRANSLATE_NOOP("Catalogue", "North America / West Euro"), allBid, limit, "USB001"},
        {2, "t510", "Corvel Photo T510", 0x04, 0xFA,
         SVC_TRANSLATE_NOOP("Catalogue", "South America / East Euro / Asia"), allBid, limit,
         "USB002"},
    };
    return rows;
}

}  // namespace

const std::deque<TModelRow>& TModelCatalogue::Rows() {
    return Table();
}

const TModelRow* TModelCatalogue::Find(uint8_t index) {
    return FirstRow(Rows(), [&](const TModelRow& row) { return row.index == index; });
}

const TModelRow* TModelCatalogue::FindKey(const std::string& key) {
    return FirstRow(Rows(), [&](const TModelRow& row) { return key == row.key; });
}

const TModelRow* TModelCatalogue::FindName(const std::string& name) {
    return FirstRow(Rows(), [&](const TModelRow& row) { return name == row.name; });
}

std::string TModelCatalogue::NameOf(uint8_t index) {
    const TModelRow* row = Find(index);
    return row != nullptr ? row->name : "";
}

const TModelRow& TModelCatalogue::Add(TModelRow row) {
    // Any index the caller set is overwritten; after the built-in 1 and 2 the first added model
    // gets 3.
    row.index = static_cast<uint8_t>(Table().back().index + 1);
    Table().push_back(std::move(row));
    return Table().back();
}

// Walks the catalogue, not the model's id list, so the order is the catalogue's and an id without
// a row is skipped. A built-in model yields eight items at Typ and six at PG-.
std::vector<const TBidItemRow*> TModelCatalogue::BidItems(uint8_t modelIndex, bool typ) {
    const TModelRow* model = Find(modelIndex);
    std::vector<const TBidItemRow*> items;
    for (const TBidItemRow& row : TBidCatalogue::Rows()) {
        bool has = model == nullptr;
        if (model != nullptr) {
            for (int id : model->bidItems) {
                has = has || id == row.id;
            }
        }
        if (has && (typ || row.HasPg())) {
            items.push_back(&row);
        }
    }
    return items;
}
