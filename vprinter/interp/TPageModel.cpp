/*
 * Collects a page's blocks and text with running byte totals. The add methods don't test the caps,
 * so the caller asks HasRoomForBlock or HasRoomForText first.
 */
#include "vprinter/interp/TPageModel.h"

#include <utility>

void TPageModel::AddBlock(TPageBlock block) {
    rasterBytes_ += block.data.size();
    blocks_.push_back(std::move(block));
}

void TPageModel::AddText(int64_t x, int64_t y, const std::string& text) {
    if (text.empty()) {
        return;
    }
    textBytes_ += text.size();
    // "AB" at x 0 ends at 5760; "C" there makes "ABC".
    if (!labels_.empty() && labels_.back().y == y && labels_.back().EndX() == x) {
        labels_.back().text += text;
        return;
    }
    labels_.push_back(TPageLabel{x, y, text});
}

const TPageLabel* TPageModel::FindLabel(const std::string& text) const {
    for (const TPageLabel& label : labels_) {
        if (label.text.find(text) != std::string::npos) {
            return &label;
        }
    }
    return nullptr;
}
