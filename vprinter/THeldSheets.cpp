#include "vprinter/THeldSheets.h"

#include <algorithm>

void THeldSheets::Hold(uint64_t number, TPageModel page) {
    auto held = std::make_shared<const TPageModel>(std::move(page));
    std::lock_guard lock(mutex_);
    if (first_ == 0) {
        first_ = number;
    }
    last_ = std::max(last_, number);
    rasterBytes_ += held->RasterBytes();
    sheets_.push_back(TSheet{number, std::move(held)});
    while (sheets_.size() > 1 && (sheets_.size() > MaxSheets || rasterBytes_ > maxRasterBytes_)) {
        rasterBytes_ -= sheets_.front().page->RasterBytes();
        sheets_.pop_front();
    }
}

std::shared_ptr<const TPageModel> THeldSheets::Find(uint64_t number, std::string& error) const {
    std::lock_guard lock(mutex_);
    const auto it = std::find_if(sheets_.begin(), sheets_.end(),
                                 [number](const TSheet& s) { return s.number == number; });
    if (it != sheets_.end()) {
        return it->page;
    }
    const std::string k = std::to_string(number);
    if (first_ == 0) {
        error = "there is no sheet " + k + ": the printer has printed no sheet since it started";
    } else if (number > last_) {
        error = "there is no sheet " + k + ": the last sheet the printer printed is sheet " +
                std::to_string(last_);
    } else if (number < first_) {
        error = "sheet " + k +
                " was printed before the printer last started, so it is not held; print it "
                "again";
    } else if (number < sheets_.front().number) {
        error = "sheet " + k + " is no longer held; print it again";
    } else {
        error = "there is no sheet " + k + " among the sheets the printer printed";
    }
    return nullptr;
}
