#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "vprinter/interp/TPageModel.h"

// The sheets a printer drew into its pages folder since it started, by the folder's numbers,
// as page models (every dot where it landed, and what the printer printed of its own), so the
// virtual scanner can scan them. Memory stays bounded: the newest MaxSheets are kept, and no
// more print data than MaxRasterBytes (the newest sheet always); an older one is said to be
// gone.
// Thread-safe.
class THeldSheets {
public:
    static constexpr size_t MaxSheets = 8;
    static constexpr size_t MaxRasterBytes = 128u * 1024u * 1024u;

    explicit THeldSheets(size_t maxRasterBytes = MaxRasterBytes)
        : maxRasterBytes_(maxRasterBytes) {}

    // The sheet the folder got under number (numbers only grow).
    void Hold(uint64_t number, TPageModel page);
    // The sheet with that number; nullptr with the reason for the person.
    std::shared_ptr<const TPageModel> Find(uint64_t number, std::string& error) const;

private:
    struct TSheet {
        uint64_t number = 0;
        std::shared_ptr<const TPageModel> page;
    };

    size_t maxRasterBytes_;
    mutable std::mutex mutex_;
    std::deque<TSheet> sheets_;  // oldest first
    uint64_t first_ = 0;         // the first number held since the start; 0: none yet
    uint64_t last_ = 0;
    size_t rasterBytes_ = 0;
};
