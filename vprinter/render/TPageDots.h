#pragma once

#include <cstdint>
#include <vector>

#include "vprinter/interp/TPageBlock.h"
#include "vprinter/interp/TPageModel.h"
#include "vprinter/render/TInkDot.h"
#include "vprinter/render/TSheetLayout.h"

// The exact form of a printed page: its dots where the job put them, to check to the page
// unit what an image shows to the pixel.
class TPageDots {
public:
    // Every inked dot whose position lies in the region (page model coordinates), block by
    // block in print order, line by line, left to right.
    static std::vector<TInkDot> InRegion(const TPageModel& page, const TPageRect& region);
    // The smallest rectangle holding the positions of all inked dots of the page; empty
    // (width 0) when it has none.
    static TPageRect InkBounds(const TPageModel& page);
    static TPageRect InkBounds(const TPageBlock& block);

    // Where the renderer centres a dot: a dot fills the cell to the right of and below its
    // position, one dot pitch wide and one dot pitch (at most one line pitch) tall.
    static int64_t CenterX(const TPageBlock& block, int dot) {
        return block.DotX(dot) + block.dotPitch / 2;
    }
    static int64_t CenterY(const TPageBlock& block, int line) {
        return block.LineY(line) + CellHeight(block) / 2;
    }
    static int64_t CellHeight(const TPageBlock& block) {
        return block.linePitch < block.dotPitch ? block.linePitch : block.dotPitch;
    }
};
