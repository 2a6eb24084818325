// Close looks of a page: fine blocks that lie apart get a detail file each, top to bottom.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/vprinter/render/RenderFixture.h"
#include "vprinter/render/TPageDetail.h"
#include "vprinter/render/TPageDots.h"
#include "vprinter/render/TPageOutput.h"

namespace fs = std::filesystem;

namespace {

// Small blocks 3/2880 inch off the 1/360-inch grid, one below the other, spaced in 1/360 inch.
TPageModel FineBlocks(int count, uint16_t spacing) {
    TJobBytes job;
    job.Reset().Graphics().DotSize(0x10);
    for (int i = 0; i < count; ++i) {
        job.Unit2880().Position(3).Resolution().Raster(0, 30, 2);
        job.Z(30, 0xFF).Z(30, 0xFF);
        job.Unit(10).Advance(spacing);
    }
    return PrintPage(job);
}

bool Contains(const TPageRect& outer, const TPageRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y &&
           outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

}  // namespace

TEST(PageDetailTest, BlocksApartGetAViewEachTopToBottomAndAtMostSixteen) {
    struct TCase {
        int blocks;
        uint16_t spacing;  // 1/360 inch; the blocks are 6 tall
        size_t views;
    };
    const TCase cases[] = {
        {1, 150, 1},   // alone: the view Find gives
        {5, 10, 1},    // 1/90 inch apart: one group
        {3, 150, 3},   // 0.4 inch apart: a view each
        {20, 150, 16}  // more groups than files: neighbours share
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.blocks) + " blocks " + std::to_string(c.spacing) + " apart");
        const TPageModel page = FineBlocks(c.blocks, c.spacing);
        const TSheetLayout layout = TSheetLayout::For(page.Setup());
        const std::vector<TPageDetail::TView> views = TPageDetail::FindAll(page, layout, 360);
        ASSERT_EQ(views.size(), c.views);
        for (size_t i = 0; i < views.size(); ++i) {
            // Placed at 3/2880 inch on a 1/720 grid: whole pixels only at 2880 dpi.
            EXPECT_EQ(views[i].dpi, 2880);
            EXPECT_EQ(views[i].title, "black ink");
            if (i > 0) {
                EXPECT_LE(views[i - 1].window.y + views[i - 1].window.height, views[i].window.y);
            }
        }
        // Every fine block is in a view.
        for (const TPageBlock& block : page.Blocks()) {
            TPageRect ink = TPageDots::InkBounds(block);
            ink.x += layout.OriginX();
            ink.y += layout.OriginY();
            EXPECT_TRUE(std::any_of(views.begin(), views.end(), [&](const TPageDetail::TView& v) {
                return Contains(v.window, ink);
            }));
        }
        if (c.views == 1) {
            TPageRect window;
            int dpi = 0;
            ASSERT_TRUE(TPageDetail::Find(page, layout, 360, window, dpi));
            EXPECT_EQ(views[0].window, window);
            EXPECT_EQ(views[0].dpi, dpi);
        }
    }
}

TEST(PageDetailTest, SeveralViewsAreNumberedFilesUnderThePagesNumber) {
    std::string pattern = (fs::temp_directory_path() / "pagedetail-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern;
    const TLocalTime when{2026, 12, 20, 6, 35, 12};
    const TPageModel page = FineBlocks(3, 150);
    TPageOutput output(folder);
    std::vector<std::string> paths;
    std::string error;
    ASSERT_TRUE(output.WritePage(page, when, "page", paths, error)) << error;
    const std::string stem = folder + "/0001-20261220-063512-page";
    EXPECT_EQ(paths, (std::vector<std::string>{stem + ".png", stem + "-detail-1.png",
                                               stem + "-detail-2.png", stem + "-detail-3.png"}));
    for (const std::string& path : paths) {
        EXPECT_TRUE(fs::exists(path)) << path;
    }
    fs::remove_all(folder);
}
