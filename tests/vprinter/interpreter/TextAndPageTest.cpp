/*
 * Checks how text, carriage motion, page set-up and paper feed end up on the page model. Jobs are
 * fed as bytes, and the tests then compare labels, blocks and positions, either on the current
 * page or on the one a form feed handed to the recorder. Positions are in page units, 80 of which
 * make 1/360 inch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/vprinter/interpreter/InterpreterFixture.h"

namespace {

// The head angular line of the photo quality page: text, Command40 (0x75, 2), text.
TJobBytes HeadAngularLine() {
    TJobBytes job;
    // The title carries its own CR and a zero byte ahead of the CR LF; neither may show up in the
    // label or add a line.
    job.Reset().Text("Head angular adjustment\r", true).LineFeeds(1);
    job.Text("Head angular value = ", true);
    job.Factory(0x40, {0x75, 2});
    job.Text(" = X", true).LineFeeds(4);
    return job;
}

}  // namespace

TEST_F(InterpreterTest, Command40PrintsTheEepromValueInsideTheTextLine) {
    // The stored byte is shown as a signed number with its sign and three digits: 0xFD is 253 -
    // 256, hence -003. 0x7F and 0x80 are the two ends of the range.
    const std::vector<std::pair<uint8_t, std::string>> cases = {
        {0xFD, "-003"}, {0x00, "+000"}, {0x03, "+003"}, {0x7F, "+127"}, {0x80, "-128"}};
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(shown);
        TRecordingEffects fresh;
        // Set directly in the array, so the preset itself leaves no log line.
        fresh.eeprom[0x75] = stored;
        TJobInterpreter printer(fresh);
        printer.Feed(HeadAngularLine().Bytes());

        EXPECT_TRUE(fresh.refusals.empty());
        const auto& labels = printer.CurrentPage().Labels();
        // The second line arrives as text, value and text with zero bytes between, yet must form a
        // single label.
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0].text, "Head angular adjustment");
        EXPECT_EQ(labels[1].text, "Head angular value = " + shown + " = X");
        EXPECT_EQ(labels[1].x, 0);
        // One line feed precedes this label; the four after it must not shift it.
        EXPECT_EQ(labels[1].y, TextLineSpacing);
        // Printing the value reads the EEPROM, never writes it.
        EXPECT_EQ(fresh.eeprom[0x75], stored);
        EXPECT_FALSE(LoggedPrefix("eeprom"));
        ASSERT_EQ(fresh.factory.size(), 1u);
        EXPECT_EQ(fresh.factory[0].kind, TFactoryCommandKind::Command40);
    }
}

TEST_F(InterpreterTest, LabelsStandWhereTheTextPutsThem) {
    Feed(TJobBytes()
             .Text("AB", true)
             .Raw({0x0D, 0x0A})
             .Text("  C")
             .Raw({0x09})
             .Text("D")
             .Raw({0x0D})
             .Text("x"));
    const auto& labels = interpreter.CurrentPage().Labels();
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0], (TPageLabel{0, 0, "AB"}));
    // The leading blanks belong to the label, so it starts at column 0 and not under the C.
    EXPECT_EQ(labels[1], (TPageLabel{0, TextLineSpacing, "  C"}));
    // The text ends at column 3, and the tab carries the head to column 8 and starts a new label.
    EXPECT_EQ(labels[2], (TPageLabel{8 * TextCharPitch, TextLineSpacing, "D"}));
    // CR alone returns the head: the x stands over the first blank of the line.
    EXPECT_EQ(labels[3], (TPageLabel{0, TextLineSpacing, "x"}));
    // The CR set the head back to 0, and the x then moved it on by one character.
    EXPECT_EQ(interpreter.PositionX(), TextCharPitch);
}

// The photo page's set-up in 1/360 inch lands on the page; the form feed hands the sheet on.
TEST_F(InterpreterTest, FormFeedEjectsThePageWithItsSetUp) {
    Feed(TJobBytes()
             .Graphics()
             .Raw({0x1B, 0x28, 0x55, 0x05, 0x00, 0x01, 0x01, 0x01, 0x68, 0x01})
             .Raw({0x1B, 0x28, 0x53, 0x08, 0x00, 0xA0, 0x0B, 0x00, 0x00, 0x71, 0x10, 0x00, 0x00})
             .Raw({0x1B, 0x28, 0x63, 0x04, 0x00, 0x2A, 0x00, 0x47, 0x10})
             .Raw({0x1B, 0x28, 0x43, 0x04, 0x00, 0x1D, 0x10, 0x00, 0x00})
             .Resolution()
             .Raster(0, 720, 1)
             .Z(720, 0xFF)
             .Reset()
             .LineFeeds(3)
             .Text("Accumulated pitch line\r", true)
             .Eject());
    EXPECT_TRUE(effects.refusals.empty());
    ASSERT_EQ(effects.pages.size(), 1u);
    const TPageModel& page = effects.pages[0];
    // The parameters are low byte first: A0 0B is 0x0BA0, or 2976 units of 1/360 inch. The set-up
    // and the block must both outlast the reset sent before the text.
    EXPECT_EQ(page.Setup().paperWidth, 2976 * 80);
    EXPECT_EQ(page.Setup().paperLength, 4209 * 80);
    EXPECT_EQ(page.Setup().topMargin, 42 * 80);
    EXPECT_EQ(page.Setup().bottomMargin, 4167 * 80);
    EXPECT_EQ(page.Setup().pageLength, 4125 * 80);
    ASSERT_EQ(page.Blocks().size(), 1u);
    // 720 bytes of 0xFF hold four inked dots each, which gives 2880.
    EXPECT_EQ(page.Blocks()[0].InkedDots(), 2880u);
    ASSERT_EQ(page.Labels().size(), 1u);
    EXPECT_EQ(page.Labels()[0], (TPageLabel{0, 3 * TextLineSpacing, "Accumulated pitch line"}));
    // Just the three line feeds count as travel; the form feed adds nothing.
    EXPECT_EQ(page.PaperTravel(), 3 * TextLineSpacing);

    // The eject leaves a new, empty sheet with the vertical position back at its top.
    EXPECT_TRUE(interpreter.CurrentPage().Empty());
    EXPECT_EQ(interpreter.PositionY(), 0);
}

TEST_F(InterpreterTest, PaperFeedMovesByFine5760thUnits) {
    // PaperFeedSend (100): reset, graphics, units of 1/5760 inch, advance, reset.
    Feed(TJobBytes()
             .Reset()
             .Graphics()
             .Raw({0x1B, 0x28, 0x55, 0x05, 0x00, 0x01, 0x01, 0x01, 0x80, 0x16})
             .Advance(100)
             .Reset());
    EXPECT_TRUE(effects.refusals.empty());
    // 100 units of 1/5760 inch are 500 page units, and the closing reset must not take the move
    // back.
    EXPECT_EQ(interpreter.PositionY(), 100 * PageUnitsPerInch / 5760);
    EXPECT_TRUE(Logged("paper 500"));
}

TEST_F(InterpreterTest, RunawayPaperMovesSaturateInsteadOfWrapping) {
    // Units of a whole inch, then the longest forward move, far more often than a page has room.
    TJobBytes job;
    job.Raw({0x1B, 0x28, 0x55, 0x05, 0x00, 0xFF, 0xFF, 0xFF, 0x01, 0x00});
    // With 255 inches to the unit, one move is about 1.58e16 page units, so the total would pass
    // INT64_MAX near the 585th move. Far fewer rounds would not reach the limit.
    for (int i = 0; i < 1000; ++i) {
        job.Raw({0x1B, 0x28, 0x76, 0x04, 0x00, 0xFF, 0xFF, 0xFF, 0x7F});
    }
    Feed(job);
    EXPECT_TRUE(effects.refusals.empty());
    EXPECT_EQ(interpreter.CurrentPage().PaperTravel(), INT64_MAX);
    // A wrapped sum could have turned negative.
    EXPECT_GT(interpreter.PositionY(), 0);
}
