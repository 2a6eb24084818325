// The how-to pictures: each is made from the printed page, and shows what its labels claim,
// judged on the page model the printer laid down.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tools/howtopictures/THowToPictures.h"
#include "tools/howtopictures/TPictureSession.h"

namespace {

// The one column that lines up, or "" when none or several do.
std::string AlignedColumn(const std::vector<THowToColumn>& columns) {
    std::string aligned;
    int count = 0;
    for (const THowToColumn& c : columns) {
        if (c.aligned) {
            aligned = c.printed;
            ++count;
        }
    }
    return count == 1 ? aligned : "";
}

std::vector<std::string> Printed(const std::vector<THowToColumn>& columns) {
    std::vector<std::string> texts;
    for (const THowToColumn& c : columns) {
        texts.push_back(c.printed);
    }
    return texts;
}

class HowToPicturesTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(session.Open(error)) << error;
    }
    TPictureSession session;
};

TEST(HowToPicturesAll, EveryPictureIsMadeAndNotEmpty) {
    std::vector<THowToPicture> pictures;
    std::string error;
    ASSERT_TRUE(THowToPictures::MakeAll(pictures, error)) << error;
    std::vector<std::string> names;
    for (const THowToPicture& p : pictures) {
        names.push_back(p.name);
        EXPECT_GT(p.image.Width(), 20) << p.name;
        EXPECT_GT(p.image.Height(), 20) << p.name;
        // Something was printed in it: not every pixel is the same.
        const auto& px = p.image.Pixels();
        EXPECT_NE(std::adjacent_find(px.begin(), px.end(), std::not_equal_to<>()), px.end())
            << p.name;
    }
    EXPECT_EQ(names, THowToPictures::Names());
}

TEST_F(HowToPicturesTest, ColumnPicturesLineUpWhereTheirLabelsSay) {
    THowToPicture picture;
    std::vector<THowToColumn> columns;
    std::string error;

    // The Bi-D row: the page prints -6 ... 6 under its seven cells, as the window's scale
    // reads, and the 0 cell is the one whose return pass fills the reference's gaps.
    ASSERT_TRUE(THowToPictures::BidColumns(session, picture, columns, error)) << error;
    EXPECT_EQ(Printed(columns), (std::vector<std::string>{"-6", "-4", "-2", "0", "2", "4", "6"}));
    EXPECT_EQ(AlignedColumn(columns), "0");
    // Seven equal columns: a label over each.
    EXPECT_EQ(picture.image.Width() % 7, 0);

    // The head angular page: its legend NG -3 0 3 NG, the 0 block straight.
    ASSERT_TRUE(THowToPictures::HeadAngularColumns(session, picture, columns, error)) << error;
    EXPECT_EQ(Printed(columns), (std::vector<std::string>{"NG", "-3", "0", "3", "NG"}));
    EXPECT_EQ(AlignedColumn(columns), "0");

    // The A4 photo page: X is the best of the three in both checks.
    std::vector<THowToPicture> pictures;
    std::vector<THowToColumn> headAngular;
    ASSERT_TRUE(THowToPictures::A4PhotoPictures(session, pictures, columns, headAngular, error))
        << error;
    EXPECT_EQ(Printed(columns), (std::vector<std::string>{"X", "X+1", "X-1"}));
    EXPECT_EQ(AlignedColumn(columns), "X");
    EXPECT_EQ(Printed(headAngular), (std::vector<std::string>{"X", "X+3", "X-3"}));
    EXPECT_EQ(AlignedColumn(headAngular), "X");

    // Page 2's sheets: the photo paper page's pitch line (268.5 mm) below the photo quality
    // page's (254 mm), both below the top line.
    std::map<std::string, std::map<std::string, double>> places;
    for (const THowToPicture& p : pictures) {
        for (const auto& [key, fraction] : p.places) {
            places[p.name][key] = fraction;
        }
    }
    const auto& quality = places["a4photo-sheet"];
    const auto& paper = places["a4paper-sheet"];
    ASSERT_EQ(quality.size(), 2u);
    ASSERT_EQ(paper.size(), 2u);
    EXPECT_LT(quality.at("top"), quality.at("pitch"));
    EXPECT_LT(quality.at("pitch"), paper.at("pitch"));
    EXPECT_NEAR(paper.at("top"), quality.at("top"), 0.01);
}

// The pictures follow the printer: behind a stored 0, the column that lines up is the one
// labelled with the true value, as the technician reads it off the page.
TEST_F(HowToPicturesTest, TheAlignedColumnIsTheTrueValue) {
    THowToPicture picture;
    std::vector<THowToColumn> columns;
    std::string error;
    for (const int bid : {-4, 2, 6}) {
        ASSERT_TRUE(THowToPictures::BidColumns(session, picture, columns, error, bid)) << error;
        EXPECT_EQ(AlignedColumn(columns), std::to_string(bid));
    }
    for (const int tilt : {-3, 3}) {
        ASSERT_TRUE(THowToPictures::HeadAngularColumns(session, picture, columns, error, tilt))
            << error;
        EXPECT_EQ(AlignedColumn(columns), std::to_string(tilt));
    }
}

TEST_F(HowToPicturesTest, EdgeExamplesLieInsideAndOutsideTheStandard) {
    std::vector<THowToPicture> pictures;
    std::vector<int64_t> firstDot;
    std::vector<int64_t> topMargin;
    std::string error;
    ASSERT_TRUE(THowToPictures::FirstDotPictures(session, pictures, firstDot, error)) << error;
    ASSERT_TRUE(THowToPictures::TopMarginPictures(session, pictures, topMargin, error)) << error;
    ASSERT_EQ(pictures.size(), 6u);
    // 3 +- 1.0 mm from the edge is good ("o"); the two "x" lie too close and too far.
    for (const auto& distances : {firstDot, topMargin}) {
        ASSERT_EQ(distances.size(), 3u);
        EXPECT_GE(distances[0], 20);
        EXPECT_LE(distances[0], 40);
        EXPECT_LT(distances[1], 20);
        EXPECT_GT(distances[2], 40);
    }
}

TEST_F(HowToPicturesTest, TheBadCdrExampleRunsIntoTheHoleAndTheGoodOneDoesNot) {
    std::vector<THowToPicture> pictures;
    std::string error;
    ASSERT_TRUE(THowToPictures::CdrPictures(session, pictures, error)) << error;
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].name, "cdr-good");
    EXPECT_EQ(pictures[0].offPaperDots, 0u);
    EXPECT_EQ(pictures[1].name, "cdr-bad");
    EXPECT_GT(pictures[1].offPaperDots, 0u);
}

}  // namespace

// The Bi-D item as the page has it: X-1 over the middle row, X+1 under it; and the PW edge
// close-up, whose 5 mm line meets the line of the row the window reads.
TEST_F(HowToPicturesTest, TheItemShowsXMinusAndPlusOneAroundTheMiddleRowAndPwMarksItsFiveMm) {
    THowToPicture item;
    std::string error;
    ASSERT_TRUE(THowToPictures::BidItem(session, item, error)) << error;
    ASSERT_EQ(item.places.size(), 3u);
    EXPECT_EQ(item.places[0].first, "above");
    EXPECT_EQ(item.places[1].first, "middle");
    EXPECT_EQ(item.places[2].first, "below");
    EXPECT_LT(item.places[0].second, item.places[1].second);
    EXPECT_LT(item.places[1].second, item.places[2].second);
    EXPECT_GT(item.image.Width(), 3 * item.image.Height());  // the whole row, not a strip

    THowToPicture edge;
    int row = 99;
    ASSERT_TRUE(THowToPictures::PwLeftEdge(session, edge, row, error)) << error;
    EXPECT_EQ(row, 0);  // "Left : 0"
    ASSERT_EQ(edge.places.size(), 1u);
    EXPECT_NEAR(edge.places[0].second, 0.5, 0.1);
    // The red line is drawn 5 mm in: 1.5 mm of platen, then 5 mm of paper at 600 dpi.
    const int x = static_cast<int>(6.5 / 25.4 * 600);
    bool red = false;
    for (int dx = -2; dx <= 2; ++dx) {
        const TRgb c = edge.image.At(x + dx, 0);
        red = red || (c.r > 200 && c.g < 40 && c.b < 40);
    }
    EXPECT_TRUE(red);
}
