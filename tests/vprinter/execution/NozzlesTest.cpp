// Nozzles that print badly: a new main board's from its seed, set and cleared by control, kept
// in the state file, partly cleared by each head cleaning, and missing or broken on the nozzle
// check the printer prints.

#include <string>

#include "tests/vprinter/execution/ExecutionFixture.h"
#include "vprinter/TPrinterStateFile.h"
#include "vprinter/body/TNozzles.h"
#include "vprinter/protocol/TControlProtocol.h"
#include "vprinter/render/TPrinterPages.h"

namespace {

using TFault = TNozzles::TFault;

// Colour indices as the tests pass them to Set and in control payloads. Index 0 is listed as BK
// and 1 as C, and both also pick the colour's block on the drawn page.
constexpr int Bk = 0;
constexpr int C = 1;

TEST(Nozzles, ANewBoardsCloggedNozzlesAndEachCleaningFollowTheSeed) {
    int boardsWithClogs = 0;
    // The seeds are fixed, so the counts below come out the same on each run as long as Random
    // depends on nothing but its seed.
    for (uint32_t seed = 0; seed < 200; ++seed) {
        const TNozzles board = TNozzles::Random(seed);
        EXPECT_EQ(board, TNozzles::Random(seed)) << seed;
        EXPECT_LE(board.Count(), 4) << seed;
        boardsWithClogs += board.Count() > 0 ? 1 : 0;
    }
    // Most new boards have some, not every one.
    EXPECT_GT(boardsWithClogs, 100);
    EXPECT_LT(boardsWithClogs, 200);

    // Two heads of the same seed with the same clogs clear the same nozzles, cleaning by
    // cleaning; a whole colour clogged clears part by part.
    TNozzles a = TNozzles::Random(7);
    // Overwrites whatever Random(7) gave this colour: even nozzles become missing, odd ones
    // broken. The other colours keep the clogs from the seed.
    for (int n = 0; n < TNozzles::PerColor; ++n) {
        a.Set(Bk, n, n % 2 == 0 ? TFault::Missing : TFault::Broken);
    }
    // Copied before the first cleaning, so both heads start with equal state. b is cleaned just
    // once below and keeps its remaining clogs for the comparison with another seed.
    TNozzles b = a;
    const int first = a.Clean();
    EXPECT_EQ(b.Clean(), first);
    EXPECT_EQ(a, b);
    EXPECT_GT(first, 0);
    // Count() is read after the cleaning, so the sum is what was clogged before it. The check
    // holds just when at least one nozzle is still clogged.
    EXPECT_LT(first, a.Count() + first);
    // Starts at 1 because a was already cleaned once above. The limit of 40 ends the loop if the
    // clogs never clear.
    int cleanings = 1;
    while (a.Count() > 0 && cleanings < 40) {
        a.Clean();
        ++cleanings;
    }
    EXPECT_EQ(a.Count(), 0) << "after " << cleanings << " cleanings";
    EXPECT_GT(cleanings, 2);
    EXPECT_EQ(a.Cleanings(), static_cast<uint32_t>(cleanings));
    // Another seed clears others.
    TNozzles other = b;
    TNozzles reseeded = TNozzles::Random(8);
    // Gives the other seed the same clogs as b in this colour. The comparison below looks at this
    // colour alone, so clogs elsewhere don't matter.
    for (int n = 0; n < TNozzles::PerColor; ++n) {
        reseeded.Set(Bk, n, b.Fault(Bk, n));
    }
    other.Clean();
    reseeded.Clean();
    bool differ = false;
    for (int n = 0; n < TNozzles::PerColor; ++n) {
        differ = differ || other.Fault(Bk, n) != reseeded.Fault(Bk, n);
    }
    EXPECT_TRUE(differ);
}

TEST(Nozzles, StateFileKeepsThemAndAnOlderFileLoadsWithEveryNozzlePrinting) {
    TPrinterSnapshot s;
    s.eeprom = TFactoryImage::Eeprom(TPrinterModel::T500);
    s.modelName = "Corvel Photo T500";
    TNozzles nozzles = TNozzles::Random(99);
    // The first nozzle of the first colour and the last of the last one, 89 of colour 5, take both
    // ends of the range through the file.
    nozzles.Set(Bk, 0, TFault::Missing);
    nozzles.Set(5, 89, TFault::Broken);
    nozzles.Clean();
    s.nozzles = nozzles;
    const std::string text = TPrinterStateFile::Format(s);
    // The line holds the seed, 99, then the number of cleanings, 1 after the Clean above. The
    // leading newline makes sure the key starts a line.
    EXPECT_NE(text.find("\nnozzles 99 1 "), std::string::npos) << text;
    TPrinterSnapshot loaded;
    std::string error;
    ASSERT_TRUE(TPrinterStateFile::Parse(text, TPrinterModel::T500, loaded, error)) << error;
    ASSERT_TRUE(loaded.nozzles);
    EXPECT_EQ(*loaded.nozzles, nozzles);

    // A file from before the nozzles, with and without the carriage loads.
    const size_t at = text.find("nozzles ");
    // Cuts from the key to just past its newline, so the lines around it stay whole.
    std::string old = text.substr(0, at) + text.substr(text.find('\n', at) + 1);
    ASSERT_TRUE(TPrinterStateFile::Parse(old, TPrinterModel::T500, loaded, error)) << error;
    // loaded still held nozzles from the first Parse, so this also shows that a file without the
    // line resets them.
    EXPECT_FALSE(loaded.nozzles);
    const size_t load = old.find("cr-load ");
    old = old.substr(0, load) + old.substr(old.find('\n', load) + 1);
    ASSERT_TRUE(TPrinterStateFile::Parse(old, TPrinterModel::T500, loaded, error)) << error;
    EXPECT_FALSE(loaded.nozzles);
    EXPECT_FALSE(loaded.carriageLoad);

    // In order: no cleaning count, a nozzle past 89, an unknown colour, an unknown fault and a
    // seed that is not a number.
    for (const char* bad : {"nozzles 1", "nozzles 1 0 BK:90:missing", "nozzles 1 0 X:1:missing",
                            "nozzles 1 0 BK:1:dry", "nozzles x 0"}) {
        std::string damaged =
            text.substr(0, at) + bad + "\n" + text.substr(text.find('\n', at) + 1);
        EXPECT_FALSE(TPrinterStateFile::Parse(damaged, TPrinterModel::T500, loaded, error)) << bad;
        // The damaged line takes the place of the good one, so its number stays 27. A line added
        // to the format ahead of it moves this number.
        EXPECT_NE(error.find("line 27"), std::string::npos) << bad << ": " << error;
    }
}

class NozzleControl : public ExecutionTest {
protected:
    // Each call builds a new protocol object, so whatever lasts from one request to the next is
    // held by the printer.
    TLinkAnswer Nozzles(std::vector<uint8_t> payload) {
        return TControlProtocol(printer).Handle(static_cast<uint8_t>(TMsgType::Nozzles), payload);
    }
    static std::string Text(const TLinkAnswer& a) { return {a.data.begin(), a.data.end()}; }
};

TEST_F(NozzleControl, ClogAndClearAreShownAndMalformedRequestsRefused) {
    EXPECT_EQ(Text(Nozzles({TVirtualPrinter::NozzlesShow})), "nozzles: all print\n");
    // The payload is the command, the colour, the fault (1 missing, 2 broken) and then the
    // nozzles. They are sent as 5, 0 and listed in rising order.
    EXPECT_EQ(Text(Nozzles({TVirtualPrinter::NozzlesClog, Bk, 1, 5, 0})),
              "nozzle BK 0 missing\nnozzle BK 5 missing\n");
    // A clog adds to the earlier ones, and the answer lists the whole head, not just the change.
    EXPECT_EQ(Text(Nozzles({TVirtualPrinter::NozzlesClog, C, 2, 89})),
              "nozzle BK 0 missing\nnozzle BK 5 missing\nnozzle C 89 broken\n");
    // "mechanism show" lists them after the mechanism.
    const std::string mechanism = Text(TControlProtocol(printer).Handle(
        static_cast<uint8_t>(TMsgType::Mechanism), {TVirtualPrinter::MechanismShow}));
    EXPECT_NE(mechanism.find("cr-second true="), std::string::npos) << mechanism;
    EXPECT_NE(mechanism.find("\nnozzle BK 0 missing\nnozzle BK 5 missing\nnozzle C 89 broken\n"),
              std::string::npos)
        << mechanism;
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {9},
        {TVirtualPrinter::NozzlesShow, 0},
        {TVirtualPrinter::NozzlesClog, 6, 1, 0},    // no such colour
        {TVirtualPrinter::NozzlesClog, Bk, 1, 90},  // no such nozzle
        {TVirtualPrinter::NozzlesClog, Bk, 3, 1},   // no such fault
        {TVirtualPrinter::NozzlesClog, Bk, 1},      // no nozzle
        {TVirtualPrinter::NozzlesClear, 6},
        {TVirtualPrinter::NozzlesClear},
    };
    for (const auto& p : bad) {
        EXPECT_TRUE(Nozzles(p).badPayload) << p.size();
    }
    // Still BK 0, BK 5 and C 89: the refused requests changed nothing.
    EXPECT_EQ(printer.Nozzles().Count(), 3);
    EXPECT_EQ(Text(Nozzles({TVirtualPrinter::NozzlesClear, Bk})), "nozzle C 89 broken\n");
    // 0xFF in place of a colour clears all of them.
    EXPECT_EQ(Text(Nozzles({TVirtualPrinter::NozzlesClear, 0xFF})), "nozzles: all print\n");

    // A new main board brings the seed's nozzles.
    TControlProtocol(printer).Handle(static_cast<uint8_t>(TMsgType::Mechanism),
                                     {TVirtualPrinter::MechanismDrift, 42, 0, 0, 0});
    // The four bytes after the drift command are the seed, low byte first: 42, 0, 0, 0 is 42. The
    // head cleared above is replaced as a whole.
    EXPECT_EQ(printer.Nozzles(), TNozzles::Random(42));
}

TEST_F(NozzleControl, CleaningClearsSomeAndTheNozzleCheckShowsWhatIsLeft) {
    // Ten nozzles here and one of the next colour give the cleaning enough to clear some and leave
    // some.
    Nozzles({TVirtualPrinter::NozzlesClog, Bk, 1, 0, 5, 17, 40, 41, 42, 43, 44, 45, 46});
    Nozzles({TVirtualPrinter::NozzlesClog, C, 2, 3});
    const TNozzles before = printer.Nozzles();
    ASSERT_TRUE(Taken(Send(TJobBytes().Factory(0x84, {2}))));  // head cleaning
    clock.Advance(41000);
    const TNozzles after = printer.Nozzles();
    EXPECT_LT(after.Count(), before.Count());
    EXPECT_GT(after.Count(), 0);
    // Replays the cleaning on the copy taken before the job. TNozzles carries its seed and
    // cleaning count, so one Clean() must give the same head as the printer's.
    TNozzles expected = before;
    expected.Clean();
    EXPECT_EQ(after, expected);
    EXPECT_EQ(printer.LogFrom(0).size() > 0, true);
    bool noted = false;
    for (const auto& e : printer.LogFrom(0)) {
        noted = noted || e.text.find("head cleaning cleared ") == 0;
    }
    EXPECT_TRUE(noted);

    // The nozzle check printed now carries the head as it is, and draws it.
    Nozzles({TVirtualPrinter::NozzlesClear, 0xFF});
    Nozzles({TVirtualPrinter::NozzlesClog, Bk, 1, 0, 5});
    Nozzles({TVirtualPrinter::NozzlesClog, C, 2, 3});
    ASSERT_TRUE(Taken(Send(TJobBytes().EnterRemote().Remote("NC", {0, 0}).ExitRemote().Eject())));
    clock.Advance(60000);
    const auto pages = Execution().Pages();
    ASSERT_FALSE(pages.empty());
    ASSERT_EQ(pages.back().ownPrints.size(), 1u);
    const TNozzles printed = pages.back().ownPrints[0].nozzles;
    EXPECT_EQ(printed, printer.Nozzles());

    TPageModel page;
    int64_t bottom = 0;
    ASSERT_TRUE(TPrinterPages::AddNozzleCheck(page, 0, printed, bottom));
    const TPageBlock& black = page.Blocks()[Bk];
    const TPageBlock& cyan = page.Blocks()[C];
    // One nozzle's row of the block. Rows follow each other, width bytes apart, so nozzle 3 starts
    // at byte 3 * width.
    auto line = [](const TPageBlock& b, int nozzle) {
        return std::vector<uint8_t>(b.data.begin() + nozzle * b.width,
                                    b.data.begin() + (nozzle + 1) * b.width);
    };
    auto inked = [](const std::vector<uint8_t>& bytes) {
        int dots = 0;
        for (uint8_t byte : bytes) {
            // A dot takes two bits, four to a byte, and any value but 0 counts as ink: 0xFF adds 4
            // dots.
            for (int shift = 0; shift < 8; shift += 2) {
                dots += ((byte >> shift) & 3) != 0 ? 1 : 0;
            }
        }
        return dots;
    };
    // Missing: no dot; broken: 8 of the dash's 12 dots, its middle four missing; else 12.
    EXPECT_EQ(inked(line(black, 0)), 0);
    EXPECT_EQ(inked(line(black, 5)), 0);
    EXPECT_EQ(inked(line(black, 1)), 12);
    EXPECT_EQ(inked(line(cyan, 3)), 8);
    EXPECT_EQ(inked(line(cyan, 4)), 12);
    // Nozzle 3's dash spans dots 36 to 47: bytes 9, 10, 11; the middle byte is the gap.
    const auto broken = line(cyan, 3);
    // With four dots to a byte, dot 36 is the first of byte 9.
    EXPECT_EQ(broken[9], 0xFF);
    EXPECT_EQ(broken[10], 0x00);
    EXPECT_EQ(broken[11], 0xFF);
}

}  // namespace
