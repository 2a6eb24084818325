#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/patterns/pages/TPageFixture.h"
#include "vprinter/interp/TPageUnits.h"

namespace {

namespace fs = std::filesystem;

// Blocks of the page with the given bytes per line, in print order.
std::vector<const TPageBlock*> BlocksOfWidth(const TPageModel& page, uint16_t width) {
    std::vector<const TPageBlock*> out;
    for (const auto& b : page.Blocks()) {
        if (b.width == width) {
            out.push_back(&b);
        }
    }
    return out;
}

std::vector<int> InkedLines(const TPageBlock& b) {
    std::vector<int> lines;
    for (int line = 0; line < b.lines; ++line) {
        for (int dot = 0; dot < b.DotsPerLine(); ++dot) {
            if (b.DotCode(line, dot) != 0) {
                lines.push_back(line);
                break;
            }
        }
    }
    return lines;
}

std::vector<int> InkedDots(const TPageBlock& b, int line) {
    std::vector<int> dots;
    for (int dot = 0; dot < b.DotsPerLine(); ++dot) {
        if (b.DotCode(line, dot) != 0) {
            dots.push_back(dot);
        }
    }
    return dots;
}

using CheckPageTest = TPageFixture;

struct TMarksCase {
    int8_t upperValue;  // EEPROM 0x71
    int8_t lowerValue;  // EEPROM 0x73
    int upperLine;      // the mark line within the 68 lines of the upper marks block
    int lowerLine;
};

TEST_F(CheckPageTest, MarksLinesStandWhereTheStoredValuesPutThem) {
    // v = value / 6 truncated toward zero; upper: 27 + v + 20, lower: 27 + 20 - v.
    const std::vector<TMarksCase> cases = {
        {-120, 120, 27, 27},  // v = -20 / 20: the mark line right after the 27 blank lines
        {120, -120, 67, 67},  // v = 20 / -20: the last line
        {-7, 7, 46, 46},      // -7 / 6 is -1, not -2
        {0, 0, 47, 47},
        {-128, 127, 27, 27},  // beyond what the line can show: drawn at its end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "0x71 = " << int(c.upperValue) << ", 0x73 = " << int(c.lowerValue));
        fake.Reset();
        fake.eeprom[0x71] = static_cast<uint8_t>(c.upperValue);
        fake.eeprom[0x73] = static_cast<uint8_t>(c.lowerValue);
        ASSERT_EQ(check.A4NormalPaperPrint(), ResultOk);
        const TPageCapture& printed = Parse();
        EXPECT_TRUE(printed.refusals.empty()) << printed.refusals.front().reason;
        ASSERT_EQ(printed.pages.size(), 1u);
        const auto marks = BlocksOfWidth(printed.pages[0], 727);
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_EQ(InkedLines(*marks[0]), std::vector<int>{c.upperLine});
        EXPECT_EQ(InkedLines(*marks[1]), std::vector<int>{c.lowerLine});
        // Upper marks start at the block's edge, lower ones five bytes in.
        EXPECT_EQ(InkedDots(*marks[0], c.upperLine).front(), 0);
        EXPECT_EQ(InkedDots(*marks[1], c.lowerLine).front(), 20);
    }
}

TEST_F(CheckPageTest, SingleDotColumnsFollowTheOtherTwoValues) {
    fake.eeprom[0x70] = static_cast<uint8_t>(-3);  // -3 / 4 is 0
    fake.eeprom[0x72] = 9;                         // 9 / 4 is 2
    ASSERT_EQ(check.A4NormalPaperPrint(), ResultOk);
    const auto columns = BlocksOfWidth(Parse().pages.at(0), 28);
    ASSERT_EQ(columns.size(), 2u);
    for (const auto* b : columns) {
        EXPECT_EQ(InkedLines(*b).size(), 50u);
        EXPECT_EQ(InkedLines(*b).front(), 40);
    }
    EXPECT_EQ(InkedDots(*columns[0], 40), std::vector<int>{71});
    EXPECT_EQ(InkedDots(*columns[1], 89), std::vector<int>{75});
}

TEST_F(CheckPageTest, TextBlockPrintsTheStoredTextsAndTheMarket) {
    const std::vector<std::pair<uint8_t, std::string>> markets = {
        {0, "North America/West Euro"},
        {4, "South America/East Euro/Asia"},
        {6, "Japan"},
        {5, "unknown"},
        {0xFF, "unknown"},
    };
    for (const auto& [code, name] : markets) {
        SCOPED_TRACE(int(code));
        fake.Reset();
        fake.eeprom[0x6E] = code;
        ASSERT_EQ(check.A4NormalPaperPrint(), ResultOk);
        const TPageModel& page = Parse().pages.at(0);
        EXPECT_NE(page.FindLabel("Market Destination is " + name), nullptr);
        EXPECT_NE(page.FindLabel("Waste Ink Pad counter value = 12345"), nullptr);
        EXPECT_NE(page.FindLabel("Head ID = 12345678ABCDUK4"), nullptr);
        EXPECT_NE(page.FindLabel("USB ID = AB12345678K7C4D2E0"), nullptr);
    }
}

TEST_F(CheckPageTest, InkLevelsArePrintedOnlyWhenTheReplyMarksThemValid) {
    // Reply order: black, cyan, light cyan, magenta, light magenta, yellow.
    fake.SetStatus(TFakeLink::StatusBytes(4, 0, {11, 22, 33, 44, 55, 66}));
    ASSERT_EQ(check.A4NormalPaperPrint(), ResultOk);
    const TPageModel valid = Parse().pages.at(0);
    EXPECT_NE(valid.FindLabel("Black = 11%        Cyan = 22%              Magenta = 44%"), nullptr);
    EXPECT_NE(valid.FindLabel("Yellow = 66%       Light Cyan = 33%        Light Magenta = 55%"),
              nullptr);

    fake.Reset();
    fake.SetStatus(TFakeLink::StatusBytes(4, 0, {11, 22, 0x4349, 44, 55, 66}));
    ASSERT_EQ(check.A4NormalPaperPrint(), ResultOk);
    const TPageCapture& printed = Parse();
    ASSERT_EQ(printed.pages.size(), 1u);
    const TPageModel& invalid = printed.pages[0];
    EXPECT_EQ(invalid.FindLabel("Black = "), nullptr);
    EXPECT_EQ(invalid.FindLabel("Yellow = "), nullptr);
    // The rest of the page still prints, the lower marks line included.
    EXPECT_NE(invalid.FindLabel("Market Destination is "), nullptr);
    EXPECT_EQ(BlocksOfWidth(invalid, 727).size(), 2u);
}

TEST_F(CheckPageTest, A4NormalPageSetsThePrinterBackAtItsEnd) {
    ASSERT_EQ(check.A4NormalPaperPrint(), ResultOk);
    const TPageCapture& printed = Parse();
    const auto cd = printed.Commands(TFactoryCommandKind::CommandCD);
    const auto f1 = printed.Commands(TFactoryCommandKind::CommandF1);
    ASSERT_FALSE(cd.empty());
    ASSERT_FALSE(f1.empty());
    EXPECT_EQ(cd.back().args[0], 1);
    EXPECT_EQ(cd.back().Word(2), 0x117);
    EXPECT_EQ(f1.back().Word(1), 10000);
    EXPECT_EQ(f1.back().Word(3), 0xD0);
    ASSERT_EQ(printed.remote.size(), 1u);
    EXPECT_EQ(printed.remote[0].name, "SN");
}

// SetBidValue arguments: mode code, 1 black / 2 colour, value low byte, sign.
int BidValue(const TFactoryCommand& c) {
    return static_cast<int8_t>(c.args[2]);
}

TEST_F(CheckPageTest, PhotoPaperPageHasNoEcoBlockAndNoHeadAngularCheck) {
    ASSERT_EQ(check.A4PhotoPaperPrint(), ResultOk);
    const TPageCapture& printed = Parse();
    EXPECT_TRUE(printed.refusals.empty());
    ASSERT_EQ(printed.pages.size(), 1u);
    const TPageModel& page = printed.pages[0];
    EXPECT_EQ(page.FindLabel("ECO"), nullptr);
    EXPECT_EQ(page.FindLabel("Head angular"), nullptr);
    EXPECT_TRUE(printed.Commands(TFactoryCommandKind::Command40).empty());
    EXPECT_NE(page.FindLabel("VSD3"), nullptr);
    EXPECT_NE(page.FindLabel("Accumulated pitch line"), nullptr);
    const auto bid = printed.Commands(TFactoryCommandKind::SetBidValue);
    ASSERT_EQ(bid.size(), 3u * 2u * 10u);  // three dot types, two sides, 9 candidates + restore
    for (const auto& c : bid) {
        EXPECT_TRUE(c.args[0] >= 0x11 && c.args[0] <= 0x13) << int(c.args[0]);
    }

    fake.Reset();
    ASSERT_EQ(check.A4PhotoQualityPrint(), ResultOk);
    const TPageCapture& quality = Parse();
    EXPECT_TRUE(quality.refusals.empty());
    ASSERT_EQ(quality.pages.size(), 1u);
    EXPECT_NE(quality.pages[0].FindLabel("ECO"), nullptr);
    EXPECT_NE(quality.pages[0].FindLabel("Head angular value = "), nullptr);
    EXPECT_EQ(quality.Commands(TFactoryCommandKind::Command40).size(), 1u);
    EXPECT_EQ(quality.Commands(TFactoryCommandKind::SetBidValue).size(), 4u * 2u * 10u);
}

TEST_F(CheckPageTest, HeadAngularCheckPlacesItsTestPassesByTheStoredValue) {
    // Reference passes from 6/2880 inch; the three test passes of each round at p, p+3, p-3.
    struct TCase {
        int8_t stored;  // EEPROM 0x75
        std::array<int64_t, 3> positions;
    };
    const std::vector<TCase> cases = {
        {-3, {3, 6, 0}},
        {0, {6, 9, 3}},
        {3, {9, 12, 6}},
        {1, {0, 3, 0}},  // p is 0: the X-3 pass starts at the margin, not 3/2880 inch left of it
    };
    constexpr int64_t Per2880 = PageUnitsPerInch / 2880;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.stored));
        fake.Reset();
        fake.eeprom[0x75] = static_cast<uint8_t>(c.stored);
        ASSERT_EQ(check.A4PhotoQualityPrint(), ResultOk);
        std::vector<int64_t> positions;
        for (const auto& b : Parse().pages.at(0).Blocks()) {
            if (b.lines == 85) {
                positions.push_back(b.x / Per2880);
            }
        }
        ASSERT_EQ(positions.size(), 12u);
        for (std::size_t i = 0; i < 12; ++i) {
            EXPECT_EQ(positions[i], i < 3 ? 6 : c.positions[(i - 3) % 3]) << "pass " << i;
        }
    }
}

TEST_F(CheckPageTest, BidCheckBlocksTryXPlusAndMinusOneAndWriteXBack) {
    fake.eeprom[0xD6] = static_cast<uint8_t>(-5);  // PG- VSD2 black
    fake.eeprom[0xD7] = 35;                        // PG- VSD2 colour
    ASSERT_EQ(check.A4PhotoPaperPrint(), ResultOk);
    const TPageCapture& printed = Parse();
    std::vector<int> black;
    std::vector<int> colour;
    for (const auto& c : printed.Commands(TFactoryCommandKind::SetBidValue)) {
        if (c.args[0] == 0x12) {
            (c.args[1] == 1 ? black : colour).push_back(BidValue(c));
        }
    }
    EXPECT_EQ(black, (std::vector<int>{-5, -4, -6, -5, -4, -6, -5, -4, -6, -5}));
    EXPECT_EQ(colour, (std::vector<int>{35, 36, 34, 35, 36, 34, 35, 36, 34, 35}));
    EXPECT_EQ(printed.eeprom[0xD6], static_cast<uint8_t>(-5));
    EXPECT_EQ(printed.eeprom[0xD7], 35);
    EXPECT_NE(printed.pages.at(0).FindLabel(" Black = -5 = X"), nullptr);
    EXPECT_NE(printed.pages.at(0).FindLabel(" Color = 35 = X"), nullptr);
}

TEST_F(CheckPageTest, HeadCheckBlocksStandWhereTheirColumnsAre) {
    ASSERT_EQ(check.HeadCheckPrint(), ResultOk);
    const TPageCapture& printed = Parse();
    ASSERT_EQ(printed.pages.size(), 1u);
    const TPageModel& page = printed.pages[0];
    constexpr int64_t Dot = PageUnitsPerInch / 360;
    constexpr std::array<uint8_t, 6> colours = {0, 2, 0x12, 1, 0x11, 4};

    // Bend line: two groups of three passes of both dot types, six colours each, one column
    // of 160/360 inch per colour and dot type.
    const auto bend = BlocksOfWidth(page, 80);
    ASSERT_EQ(bend.size(), 2u * 3u * 2u * 6u);
    for (std::size_t i = 0; i < bend.size(); ++i) {
        const std::size_t s = (i / 6) % 2;
        const std::size_t c = i % 6;
        EXPECT_EQ(bend[i]->x, static_cast<int64_t>((6 * s + c) * 160) * Dot) << i;
        EXPECT_EQ(bend[i]->color, colours[c]) << i;
        EXPECT_EQ(bend[i]->dotSize, s == 0 ? 0x10 : 0x11) << i;
    }

    // Nozzle column shift: five black blocks in a row, each 50/360 inch after the one before;
    // then the five colours under them in the same columns, in the lower half of the nozzles.
    const auto shift = BlocksOfWidth(page, 110);
    ASSERT_EQ(shift.size(), 3u * 10u);
    for (std::size_t i = 0; i < shift.size(); ++i) {
        const std::size_t column = i % 5;
        const bool black = (i / 5) % 2 == 0;
        EXPECT_EQ(shift[i]->x, static_cast<int64_t>(column * (440 + 50)) * Dot) << i;
        EXPECT_EQ(shift[i]->color, black ? 0 : colours[column + 1]) << i;
        EXPECT_EQ(shift[i]->DotCode(black ? 0 : 45, 0), 1) << i;
        EXPECT_EQ(shift[i]->DotCode(black ? 45 : 0, 0), 0) << i;
    }
    EXPECT_NE(page.FindLabel("VSD2"), nullptr);
    EXPECT_NE(page.FindLabel("Nozzle Column Shift"), nullptr);
}

class CdrPrintTest : public TPageFixture {
protected:
    void SetUp() override {
        TPageFixture::SetUp();
        folder = fs::temp_directory_path() /
                 ("svc-cdr-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        check.SetDataFolder(folder.string());
    }
    void TearDown() override { fs::remove_all(folder); }
    std::vector<uint8_t> WriteJob(std::size_t size) {
        std::vector<uint8_t> bytes(size);
        for (std::size_t i = 0; i < size; ++i) {
            bytes[i] = static_cast<uint8_t>(i * 7 + 3);
        }
        std::ofstream(folder / "CD-R2.prn", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }
    fs::path folder;
};

TEST_F(CdrPrintTest, SendsTheFileUnchangedInPiecesOfAThousand) {
    const std::vector<std::pair<std::size_t, std::vector<std::size_t>>> cases = {
        {2000, {1000, 1000}},  // the third read gets 0 bytes and ends the loop: no empty send
        {2500, {1000, 1000, 500}},
        {999, {999}},
        {0, {}},
    };
    for (const auto& [size, pieces] : cases) {
        SCOPED_TRACE(size);
        fake.Reset();
        const auto job = WriteJob(size);
        ASSERT_EQ(check.CdrPrint(), ResultOk);
        std::vector<std::size_t> sizes;
        for (const auto& s : fake.Sends()) {
            sizes.push_back(s.size());
        }
        EXPECT_EQ(sizes, pieces);
        EXPECT_EQ(fake.SentBytes(), job);
    }
}

TEST_F(CdrPrintTest, MissingFileGivesCannotOpenAndSendsNothing) {
    EXPECT_EQ(check.CdrPrint(), ResultFileOpenError);
    EXPECT_TRUE(fake.Sends().empty());
}

TEST_F(CdrPrintTest, PieceThePrinterDidNotTakeIsOfferedAgainAfterARepaint) {
    const auto job = WriteJob(1500);
    fake.FailSends(2);  // "not now" twice
    ASSERT_EQ(check.CdrPrint(), ResultOk);
    const auto sends = fake.Sends();
    ASSERT_EQ(sends.size(), 4u);
    EXPECT_EQ(sends[0], sends[1]);
    EXPECT_EQ(sends[1], sends[2]);
    EXPECT_EQ(fake.SentBytes(), job);
    EXPECT_EQ(frontEnd.repaints, 2);

    // A link failure that is not "not now" ends the print with its code.
    fake.Reset();
    fake.Script(TFakeOp::SendData, {1, 0x1100});
    EXPECT_EQ(check.CdrPrint(), 0x1100);
    EXPECT_EQ(fake.Sends().size(), 2u);
}

TEST_F(CdrPrintTest, BuiltJobIsInstalledBesideTheProgramAndParsesAsOnePage) {
    // The build installs the job in the folder of the executables, this test's included.
    const fs::path built = fs::path(TPaths::ProgramDir()) / "CD-R2.prn";
    if (!fs::exists(built)) {
        GTEST_SKIP() << "no CD-R job in " << built;
    }
    check.SetDataFolder(TPaths::ProgramDir());
    ASSERT_EQ(check.CdrPrint(), ResultOk);
    const TPageCapture& printed = Parse();
    EXPECT_TRUE(printed.refusals.empty()) << printed.refusals.front().reason;
    ASSERT_EQ(printed.pages.size(), 1u);
    const TPageModel& page = printed.pages[0];
    EXPECT_FALSE(page.Blocks().empty());
    EXPECT_NE(page.FindLabel("CD-R"), nullptr);
    // A thin ring about 0.5 mm outside the 15 mm hub hole, around the middle of the disc's
    // 120 mm square.
    ASSERT_TRUE(page.Setup().paperWidth.has_value());
    const double perMm = PageUnitsPerInch / 25.4;
    EXPECT_NEAR(*page.Setup().paperWidth / perMm, 120.0, 0.1);
    const double centre = *page.Setup().paperWidth / 2.0;
    double nearest = 1e9;
    double farthest = 0;
    std::size_t dots = 0;
    for (const auto& b : page.Blocks()) {
        for (int line = 0; line < b.lines; ++line) {
            for (int dot = 0; dot < b.DotsPerLine(); ++dot) {
                if (b.DotCode(line, dot) == 0) {
                    continue;
                }
                // Dot centres: half a dot right of and half a line pitch below their corner.
                const double x = b.DotX(dot) + b.dotPitch / 2.0 - centre;
                const double y = b.LineY(line) + PageUnitsPerInch / 720.0 - centre;
                const double r = std::hypot(x, y) / perMm;
                nearest = std::min(nearest, r);
                farthest = std::max(farthest, r);
                ++dots;
            }
        }
    }
    EXPECT_GT(dots, 300u);
    EXPECT_GT(nearest, 7.8);
    EXPECT_LT(farthest, 8.2);
}

}  // namespace
