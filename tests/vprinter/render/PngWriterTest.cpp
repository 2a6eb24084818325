/*
 * Encodes generated images and reads them back with the tests' own PNG reader, pixel for pixel.
 * The same kind of image is then fed in bands to a writer through Begin, AddRows and Finish, in
 * that order, and must give the same bytes as encoding it at once. Row counts that disagree with
 * Begin have to end in an error instead of a file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/vprinter/render/TPngCheck.h"
#include "vprinter/render/TPngWriter.h"
#include "vprinter/render/TRgbBitmap.h"

namespace {

// Builds the same image on each run, as the seed is fixed. Without noise, every third diagonal
// holds its own x and y as red and green, so swapped or shifted rows show up; pixel (2, 1), for
// example, becomes (2, 1, 64).
TRgbBitmap Pattern(int width, int height, bool noise) {
    TRgbBitmap image;
    std::string error;
    EXPECT_TRUE(image.Allocate(width, height, TRgb{255, 255, 255}, error)) << error;
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (noise) {
                image.Set(x, y,
                          TRgb{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                               static_cast<uint8_t>(random())});
            } else if ((x + y) % 3 == 0) {
                image.Set(x, y, TRgb{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0x40});
            }
        }
    }
    return image;
}

}  // namespace

// Small and odd sizes, and noise that cannot compress so the data spans several IDAT chunks.
TEST(PngWriterTest, WritesValidPngThatDecodesToTheSamePixels) {
    struct TCase {
        int width;
        int height;
        bool noise;
    };
    for (const TCase& c : {TCase{1, 1, false}, TCase{7, 3, false}, TCase{300, 200, true}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const TRgbBitmap image = Pattern(c.width, c.height, c.noise);
        std::vector<uint8_t> png;
        std::string error;
        ASSERT_TRUE(TPngWriter::Encode(image, png, error)) << error;
        TPngCheck check;
        ASSERT_TRUE(check.Read(png, error)) << error;
        EXPECT_EQ(check.width, static_cast<uint32_t>(c.width));
        EXPECT_EQ(check.height, static_cast<uint32_t>(c.height));
        EXPECT_EQ(check.rgb, image.Pixels());
        if (c.noise) {
            EXPECT_GT(check.idatChunks, 1);
        }
    }
}

TEST(PngWriterTest, RowsAddedInBandsMakeTheSameFile) {
    const TRgbBitmap image = Pattern(40, 25, false);
    std::vector<uint8_t> whole;
    std::string error;
    ASSERT_TRUE(TPngWriter::Encode(image, whole, error)) << error;

    TPngWriter writer;
    ASSERT_TRUE(writer.Begin(40, 25, error)) << error;
    for (int first = 0; first < 25; first += 10) {
        // Bands start at rows 0, 10 and 20; the last is cut to 5 rows so that no more than the
        // declared 25 are added.
        const int rows = std::min(10, 25 - first);
        ASSERT_TRUE(writer.AddRows(image.Row(first), rows, error)) << error;
    }
    std::vector<uint8_t> banded;
    ASSERT_TRUE(writer.Finish(banded, error)) << error;
    EXPECT_EQ(banded, whole);
}

TEST(PngWriterTest, WrongRowCountsFailWithAMessage) {
    const TRgbBitmap image = Pattern(4, 4, false);
    std::string error;
    std::vector<uint8_t> png;

    TPngWriter short_;
    ASSERT_TRUE(short_.Begin(4, 4, error));
    ASSERT_TRUE(short_.AddRows(image.Row(0), 3, error));
    EXPECT_FALSE(short_.Finish(png, error));
    EXPECT_NE(error.find("3 of its 4 rows"), std::string::npos) << error;
    EXPECT_TRUE(png.empty());

    TPngWriter over;
    ASSERT_TRUE(over.Begin(4, 2, error));
    // Only 2 rows were declared, so a band of 3 is refused, and Finish has to fail afterwards as
    // well.
    EXPECT_FALSE(over.AddRows(image.Row(0), 3, error));
    EXPECT_FALSE(over.Finish(png, error));

    TPngWriter none;
    EXPECT_FALSE(none.Begin(0, 5, error));
    EXPECT_FALSE(none.AddRows(image.Row(0), 1, error));
}
