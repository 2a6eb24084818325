// The nozzle check read from a scan: the clogged nozzles of a head, found exactly, and none
// once cleanings have cleared them.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "scan/TSheetReader.h"
#include "tests/scan/TScannedSheets.h"
#include "vprinter/body/TNozzles.h"

namespace {

using NozzleCheckReading = TScannedSheets;

// What the reader says of each colour: "ok" or the failing nozzles.
std::map<std::string, std::string> Read(const cv::Mat& scan) {
    const TSheetReading reading = TSheetReader::Read(scan, "nozzle-check", true);
    EXPECT_TRUE(reading.ok) << reading.error;
    std::map<std::string, std::string> found;
    for (const TSheetItem& item : reading.items) {
        EXPECT_TRUE(item.readable) << item.name << ": " << item.verdict;
        found[item.name] = item.text;
    }
    return found;
}

TEST_F(NozzleCheckReading, FindsEveryFailingNozzleAndNoneOnceTheyAreCleared) {
    TNozzles nozzles;
    // Missing and broken, at either end of a staircase and in its middle, in light and dark
    // colours, yellow among them.
    nozzles.Set(0, 0, TNozzles::TFault::Missing);
    nozzles.Set(0, 44, TNozzles::TFault::Broken);
    nozzles.Set(2, 89, TNozzles::TFault::Missing);
    nozzles.Set(4, 9, TNozzles::TFault::Broken);
    nozzles.Set(5, 17, TNozzles::TFault::Missing);
    nozzles.Set(5, 18, TNozzles::TFault::Broken);
    Printer().SetNozzles(nozzles);
    ASSERT_EQ(prints_.NozzleCheckPrint(), ResultOk) << fe_.statusText;
    const TPageModel sheet = LastPage();
    const std::map<std::string, std::string> expected = {
        {"BK", "0,44"}, {"C", "ok"}, {"LC", "89"}, {"M", "ok"}, {"LM", "9"}, {"Y", "17,18"}};
    for (const auto& [seed, dpi, colour] : std::vector<std::tuple<int, int, bool>>{
             {21, 600, true}, {22, 300, true}, {23, 600, false}}) {
        SCOPED_TRACE(std::to_string(dpi) + (colour ? " dpi colour" : " dpi grey"));
        EXPECT_EQ(Read(Scan(sheet, TScanConditions::Random(seed, dpi, colour))), expected);
    }

    // Cleanings clear the nozzles, each with its chance; the check then reads clean.
    for (int cleaning = 0; cleaning < 20 && nozzles.Count() > 0; ++cleaning) {
        nozzles.Clean();
    }
    ASSERT_EQ(nozzles.Count(), 0);
    Printer().SetNozzles(nozzles);
    ASSERT_EQ(prints_.NozzleCheckPrint(), ResultOk) << fe_.statusText;
    const std::map<std::string, std::string> clean = {{"BK", "ok"}, {"C", "ok"},  {"LC", "ok"},
                                                      {"M", "ok"},  {"LM", "ok"}, {"Y", "ok"}};
    EXPECT_EQ(Read(Scan(LastPage(), TScanConditions::Random(24, 300, true))), clean);
}

TEST_F(NozzleCheckReading, ADashNeitherWholeNorBrokenLeavesItsColourUnread) {
    ASSERT_EQ(prints_.NozzleCheckPrint(), ResultOk) << fe_.statusText;
    TPageModel sheet = LastPage();
    // Cyan nozzle 30 prints the middle of its dash with the smallest dots: some ink, as a dash
    // that is faint or smudged there. That is neither a print nor a fault to report.
    std::vector<TPageBlock> blocks = sheet.Blocks();
    TPageModel faint;
    faint.Setup() = sheet.Setup();
    for (const TPageLabel& label : sheet.Labels()) {
        faint.AddText(label.x, label.y, label.text);
    }
    for (TPageBlock& block : blocks) {
        if (block.color == 2 && block.lines == 90) {
            const int start = (30 % 9) * 12;
            for (int dot = start + 4; dot < start + 8; ++dot) {
                uint8_t& byte = block.data[static_cast<size_t>(30) * block.width + dot / 4];
                byte = static_cast<uint8_t>((byte & ~(3 << (6 - 2 * (dot % 4)))) |
                                            (1 << (6 - 2 * (dot % 4))));
            }
        }
        faint.AddBlock(block);
    }
    const TSheetReading reading = TSheetReader::Read(
        Scan(faint, TScanConditions::Random(26, 600, true)), "nozzle-check", true);
    ASSERT_TRUE(reading.ok) << reading.error;
    for (const TSheetItem& item : reading.items) {
        SCOPED_TRACE(item.name + ": " + item.verdict);
        EXPECT_EQ(item.readable, item.name != "C");
    }
}

TEST_F(NozzleCheckReading, ABiDSheetIsNotANozzleCheck) {
    const TSheetReading reading = TSheetReader::Read(
        Scan(PrintBid(true), TScanConditions::Random(25, 300, false)), "nozzle-check", true);
    EXPECT_FALSE(reading.ok);
    EXPECT_NE(reading.error.find("not a nozzle check"), std::string::npos) << reading.error;
    EXPECT_TRUE(reading.items.empty());
}

}  // namespace
