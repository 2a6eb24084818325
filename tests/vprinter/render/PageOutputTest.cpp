/*
 * Checks how page pictures get their names, numbers and contents on disk. Each fixture test works
 * in a temporary root of its own, where the page folder starts out absent, so creating it is part
 * of what is tested. The main test writes two pages, reads the PNG files back and compares them
 * with images rendered directly in memory. The last one blocks the folder or asks for a refused
 * resolution and expects a message and no paths.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/vprinter/render/RenderFixture.h"
#include "tests/vprinter/render/TPngCheck.h"
#include "vprinter/render/TPageDetail.h"
#include "vprinter/render/TPageOutput.h"
#include "vprinter/render/TPageRenderer.h"

namespace fs = std::filesystem;

namespace {

// A fixed time keeps the names predictable; each clock field is padded, so 6:35:12 appears as
// 063512.
constexpr TLocalTime When{2026, 12, 20, 6, 35, 12};

class PageOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pageout-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        folder = root + "/pages/T500";
    }
    void TearDown() override { fs::remove_all(root); }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no set order, so the names are sorted to compare with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
    void Touch(const std::string& name) const {
        fs::create_directories(folder);
        std::ofstream(folder + "/" + name) << "x";
    }

    std::string root;
    std::string folder;
};

TPageModel SomePage() {
    TJobBytes job;
    job.Text("Nozzle check pattern\r\n", true).Reset().Graphics().Unit(10).DotSize(0x10);
    job.Position(100).Resolution().Raster(2, 30, 20);
    for (int line = 0; line < 20; ++line) {
        job.Z(30, 0xFF);
    }
    return PrintPage(job);
}

}  // namespace

TEST(PageOutputNamesTest, NamesSayOrderTimeAndKindAndStayInTheirFolder) {
    EXPECT_EQ(TPageOutput::FileName(1, When, "page"), "0001-20261220-063512-page.png");
    // Four digits is a minimum width, not a limit: 12345 keeps all five. Space and slash each
    // become an underscore, so the kind cannot open a subfolder.
    EXPECT_EQ(TPageOutput::FileName(12345, When, "nozzle check/x"),
              "12345-20261220-063512-nozzle_check_x.png");
    EXPECT_EQ(TPageOutput::FileName(7, When, ""), "0007-20261220-063512-page.png");
    EXPECT_EQ(TPageOutput::DefaultFolder("/state", "T500"), "/state/pages/T500");
    // Dots inside a longer name may stay once the slashes are gone, but a name of just two dots
    // would mean the parent folder and is replaced.
    EXPECT_EQ(TPageOutput::DefaultFolder("/state", "usb 1/../x"), "/state/pages/usb_1_.._x");
    EXPECT_EQ(TPageOutput::SafeName(".."), "_");
    EXPECT_EQ(TPageOutput::SafeName(""), "_");
}

TEST_F(PageOutputTest, NumberingContinuesAfterThePageFilesAlreadyThere) {
    EXPECT_EQ(TPageOutput(folder).NextSequence(), 1u);  // no folder yet
    // The highest number counts, not the number of files or the latest one touched: 41 and 7 give
    // 42. The other names lack the start of digits and a dash, so 9999x does not push the sequence
    // to 10000.
    Touch("0041-20261219-235959-page.png");
    Touch("0007-20261201-101010-nozzle-check.png");
    Touch("notes.txt");
    Touch("9999x.png");
    Touch(".page-12-1.tmp");
    EXPECT_EQ(TPageOutput(folder).NextSequence(), 42u);
}

TEST_F(PageOutputTest, WritesEachPageAsAWholePngUnderTheNextNumber) {
    Touch("0041-20261219-235959-page.png");
    const TPageModel page = SomePage();
    TPageModel textOnly;
    // A page with a label but no raster blocks has nothing for a detail view, hence the single
    // path below.
    textOnly.AddText(0, 0, "Firmware version");
    // At 90 dpi the 1/360-inch dots are finer than a pixel, so the block gets a close look.
    TPageOutput output(folder, 90);
    std::vector<std::string> first;
    std::vector<std::string> second;
    std::string error;
    ASSERT_TRUE(output.WritePage(page, When, "page", first, error)) << error;
    ASSERT_TRUE(output.WritePage(textOnly, When, "firmware-version", second, error)) << error;
    EXPECT_EQ(first, (std::vector<std::string>{folder + "/0042-20261220-063512-page.png",
                                               folder + "/0042-20261220-063512-page-detail.png"}));
    EXPECT_EQ(second,
              (std::vector<std::string>{folder + "/0043-20261220-063512-firmware-version.png"}));
    // Nothing half-written is left beside them.
    EXPECT_EQ(Files(),
              (std::vector<std::string>{
                  "0041-20261219-235959-page.png", "0042-20261220-063512-page-detail.png",
                  "0042-20261220-063512-page.png", "0043-20261220-063512-firmware-version.png"}));

    // The files drawn band by band are the images drawn whole.
    const TSheetLayout layout = TSheetLayout::For(page.Setup());
    // The search must get the same 90 dpi as the writer, since the need for a close look depends
    // on the sheet's resolution.
    TPageRect window;
    int detailDpi = 0;
    ASSERT_TRUE(TPageDetail::Find(page, layout, 90, window, detailDpi));
    EXPECT_EQ(detailDpi, 360);
    TRenderedPage sheet;
    TRenderedPage detail;
    ASSERT_TRUE(TPageRenderer::RenderSheet(page, 90, sheet, error)) << error;
    ASSERT_TRUE(TPageRenderer::Render(page, layout, 360, window, detail, error)) << error;
    // Each carries the resolution it was drawn at, in pixels per metre: 90 and 360 dpi.
    for (const auto& [path, image, perMetre] :
         {std::tuple{first[0], &sheet, 3543u}, std::tuple{first[1], &detail, 14173u}}) {
        SCOPED_TRACE(path);
        TPngCheck check;
        ASSERT_TRUE(check.Read(ReadFileBytes(path), error)) << error;
        EXPECT_TRUE(check.physical);
        // 90 / 0.0254 is 3543.3 and 360 / 0.0254 is 14173.2, stored as whole numbers; unit 1 is
        // the metre in PNG.
        EXPECT_EQ(check.perUnitX, perMetre);
        EXPECT_EQ(check.perUnitY, perMetre);
        EXPECT_EQ(check.unit, 1);
        EXPECT_EQ(check.width, static_cast<uint32_t>(image->image.Width()));
        EXPECT_EQ(check.height, static_cast<uint32_t>(image->image.Height()));
        EXPECT_EQ(check.rgb, image->image.Pixels());
        // Two blank images would also match, so this makes sure that something was drawn.
        EXPECT_GT(image->InkedPixels(0, 0, image->image.Width(), image->image.Height()), 0u);
    }
}

TEST_F(PageOutputTest, FailuresSayWhatWentWrongAndWriteNothing) {
    fs::create_directories(root + "/pages");
    std::ofstream(folder) << "in the way";
    std::vector<std::string> path;
    std::string error;
    EXPECT_FALSE(TPageOutput(folder).WritePage(SomePage(), When, "page", path, error));
    EXPECT_NE(error.find("cannot create the page folder " + folder), std::string::npos) << error;
    EXPECT_TRUE(path.empty());

    const std::string other = root + "/other";
    EXPECT_FALSE(TPageOutput(other, 700).WritePage(SomePage(), When, "page", path, error));
    EXPECT_NE(error.find("700 dpi"), std::string::npos) << error;
    // The resolution is refused before the folder is created, so not even an empty one is left.
    EXPECT_FALSE(fs::exists(other));
}
