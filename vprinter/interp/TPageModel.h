#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "vprinter/interp/TPageBlock.h"
#include "vprinter/interp/TPageLabel.h"
#include "vprinter/interp/TPageSetup.h"

// What one sheet received between two ejects: enough to draw it later.
class TPageModel {
public:
    // Caps that keep a runaway job from taking the machine's memory: an A4 sheet printed
    // edge to edge in every colour at the finest pitch stays well below both.
    static constexpr size_t MaxRasterBytes = 64u * 1024u * 1024u;
    static constexpr size_t MaxTextBytes = 1024u * 1024u;

    const TPageSetup& Setup() const { return setup_; }
    TPageSetup& Setup() { return setup_; }
    const std::vector<TPageBlock>& Blocks() const { return blocks_; }
    const std::vector<TPageLabel>& Labels() const { return labels_; }
    // Paper travel on this page so far, page units.
    int64_t PaperTravel() const { return paperTravel_; }

    bool Empty() const { return blocks_.empty() && labels_.empty(); }
    size_t RasterBytes() const { return rasterBytes_; }
    size_t TextBytes() const { return textBytes_; }
    bool HasRoomForBlock(size_t bytes) const { return bytes <= MaxRasterBytes - rasterBytes_; }
    bool HasRoomForText(size_t bytes) const { return bytes <= MaxTextBytes - textBytes_; }

    void AddBlock(TPageBlock block);
    // Prints text at (x, y); joins the last label when it ends exactly there.
    void AddText(int64_t x, int64_t y, const std::string& text);
    // Saturates: a runaway job must not wrap round to "the paper never moved".
    void AddPaperTravel(int64_t distance) {
        if (__builtin_add_overflow(paperTravel_, distance, &paperTravel_)) {
            paperTravel_ = distance < 0 ? INT64_MIN : INT64_MAX;
        }
    }

    // The label that contains the given text, or nullptr.
    const TPageLabel* FindLabel(const std::string& text) const;

private:
    TPageSetup setup_;
    std::vector<TPageBlock> blocks_;
    std::vector<TPageLabel> labels_;
    int64_t paperTravel_ = 0;
    size_t rasterBytes_ = 0;
    size_t textBytes_ = 0;
};
