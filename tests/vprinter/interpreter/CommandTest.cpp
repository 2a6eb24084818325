/*
 * Checks how the interpreter refuses commands that are unknown, malformed or cut short, and how it
 * finds its way back to good input. Streams are fed either to the fixture's interpreter or to a
 * fresh one per table entry, and the recorded refusals are compared by kind, offset and length.
 * The page labels and the paper position then show that refused bytes left no trace and that the
 * bytes after them were still read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/vprinter/interpreter/InterpreterFixture.h"

namespace {

struct TBadCommandCase {
    const char* name;
    TJobBytes bytes;
    TRefusalKind kind;
};

}  // namespace

// Unknown and malformed commands are refused and change nothing; reading goes on with the
// next command (the reset and the text after each case).
TEST_F(InterpreterTest, UnknownOrMalformedCommandIsRefused) {
    // The ESC ESC case holds a single ESC; the second is the first byte of the reset appended in
    // the loop. The 1/1000 inch case carries 0x03E8 = 1000 low byte first, and the backward move
    // has only the sign bit of its 32-bit distance set.
    const std::vector<TBadCommandCase> cases = {
        {"unknown ESC letter", TJobBytes().Raw({0x1B, 'Z', 0x01, 0x02}),
         TRefusalKind::UnknownCommand},
        {"unknown ESC ( letter", TJobBytes().Raw({0x1B, 0x28, 'Q', 0x02, 0x00, 0x41, 0x42}),
         TRefusalKind::UnknownCommand},
        {"ESC ESC", TJobBytes().Raw({0x1B}), TRefusalKind::UnknownCommand},
        {"unit with three bytes", TJobBytes().Raw({0x1B, 0x28, 0x55, 0x03, 0x00, 1, 2, 3}),
         TRefusalKind::BadParameter},
        {"unit zero", TJobBytes().Raw({0x1B, 0x28, 0x55, 0x01, 0x00, 0x00}),
         TRefusalKind::BadParameter},
        {"unit of 1/1000 inch",
         TJobBytes().Raw({0x1B, 0x28, 0x55, 0x05, 0x00, 1, 1, 1, 0xE8, 0x03}),
         TRefusalKind::BadParameter},
        {"colour mode 5", TJobBytes().ColorMode(5), TRefusalKind::BadParameter},
        {"direction 2", TJobBytes().Direction(2), TRefusalKind::BadParameter},
        {"graphics mode 0", TJobBytes().Raw({0x1B, 0x28, 0x47, 0x01, 0x00, 0x00}),
         TRefusalKind::BadParameter},
        {"backward paper move",
         TJobBytes().Raw({0x1B, 0x28, 0x76, 0x04, 0x00, 0x00, 0x00, 0x00, 0x80}),
         TRefusalKind::BadParameter},
        {"remote-mode exit outside remote mode", TJobBytes().ExitRemote(),
         TRefusalKind::UnknownCommand},
    };
    for (const TBadCommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new interpreter for each case makes stream offsets start at 0, so the first refusal
        // can be tied to the bad command itself.
        TRecordingEffects fresh;
        TJobInterpreter printer(fresh);
        TJobBytes job = c.bytes;
        job.Reset().Text("OK");
        printer.Feed(job.Bytes());
        printer.Finish();

        // More than one refusal is allowed: bytes thrown away after an unknown command are
        // recorded as a refusal of their own.
        ASSERT_FALSE(fresh.refusals.empty());
        EXPECT_EQ(fresh.refusals[0].kind, c.kind);
        EXPECT_EQ(fresh.refusals[0].streamOffset, 0u);
        EXPECT_EQ(printer.PositionY(), 0);
        ASSERT_EQ(printer.CurrentPage().Labels().size(), 1u);
        EXPECT_EQ(printer.CurrentPage().Labels()[0].text, "OK");
    }
}

// The framing of an ESC ( sequence tells its end, so nothing after it is lost.
TEST_F(InterpreterTest, UnknownSequenceWithLengthIsSkippedExactly) {
    // The three payload bytes are an ESC, a form feed and an 'A'. If they were read as input, a
    // page would be ejected or the label would gain a letter. The refusal covers 5 header bytes
    // plus 3 of payload, 8 in all.
    Feed(TJobBytes().Raw({0x1B, 0x28, 'Q', 0x03, 0x00, 0x1B, 0x0C, 0x41}).Text("AB"));
    ASSERT_EQ(effects.refusals.size(), 1u);
    EXPECT_EQ(effects.refusals[0].length, 8u);
    EXPECT_TRUE(effects.pages.empty());
    ASSERT_EQ(interpreter.CurrentPage().Labels().size(), 1u);
    EXPECT_EQ(interpreter.CurrentPage().Labels()[0].text, "AB");
}

TEST_F(InterpreterTest, BytesDiscardedAfterAnUnknownCommandAreRecorded) {
    // ESC Z carries no length, so the three bytes up to the next ESC are dropped. They get a
    // second refusal at offset 2, right behind the two bytes of the command.
    Feed(TJobBytes().Raw({0x1B, 'Z', 0x01, 0x02, 0x03}).Reset());
    ASSERT_EQ(effects.refusals.size(), 2u);
    EXPECT_EQ(effects.refusals[1].kind, TRefusalKind::SkippedBytes);
    EXPECT_EQ(effects.refusals[1].streamOffset, 2u);
    EXPECT_EQ(effects.refusals[1].length, 3u);
}

namespace {

struct TTruncatedCase {
    const char* name;
    TJobBytes bytes;
};

}  // namespace

TEST_F(InterpreterTest, CommandCutShortByTheEndOfDataIsRefused) {
    // Each stream stops inside a command. The paper move, for instance, announces two bytes and
    // brings one, and the remote command announces 0x50 and brings two.
    const std::vector<TTruncatedCase> cases = {
        {"lone ESC", TJobBytes().Raw({0x1B})},
        {"paper move", TJobBytes().Raw({0x1B, 0x28, 0x76, 0x02, 0x00, 0x05})},
        {"raster header", TJobBytes().Graphics().Raw({0x1B, 0x69, 0x00, 0x01, 0x02, 0xD0})},
        {"relative move", TJobBytes().Raw({0x1B, 0x5C, 0x32})},
        {"remote command", TJobBytes().EnterRemote().Raw({'S', 'N', 0x50, 0x00, 0x00, 0x0C})},
        {"remote exit", TJobBytes().EnterRemote().Raw({0x1B, 0x00})},
    };
    for (const TTruncatedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingEffects fresh;
        TJobInterpreter printer(fresh);
        printer.Feed(c.bytes.Bytes());
        // Only Finish can tell a cut command from one whose rest is still to come. It must also
        // leave remote mode, as the last two cases end inside it.
        printer.Finish();

        ASSERT_FALSE(fresh.refusals.empty());
        EXPECT_EQ(fresh.refusals[0].kind, TRefusalKind::TruncatedCommand);
        EXPECT_EQ(printer.PositionX(), 0);
        EXPECT_EQ(printer.PositionY(), 0);
        EXPECT_FALSE(printer.InRemoteMode());
        EXPECT_TRUE(printer.Idle());
    }
}

TEST_F(InterpreterTest, BytesOutsideAnyCommandAreRefusedAsOneRun) {
    Feed(TJobBytes().Text("A").Raw({0x80, 0x81, 0x07}).Text("B"));
    ASSERT_EQ(effects.refusals.size(), 1u);
    EXPECT_EQ(effects.refusals[0].kind, TRefusalKind::StrayBytes);
    EXPECT_EQ(effects.refusals[0].streamOffset, 1u);
    EXPECT_EQ(effects.refusals[0].length, 3u);
    // The refused run does not break the text around it: both letters end up in one label.
    ASSERT_EQ(interpreter.CurrentPage().Labels().size(), 1u);
    EXPECT_EQ(interpreter.CurrentPage().Labels()[0].text, "AB");
}

// ESC @ brings the settings back; the paper stays where it is.
TEST_F(InterpreterTest, ResetRestoresSettingsButNotThePaper) {
    Feed(TJobBytes().Graphics().Unit(30).DotSize(0x12).ColorMode(2).Direction(3).Advance(10));
    EXPECT_TRUE(interpreter.Settings().graphics);
    // The unit counts in 1/3600 inch, so 30 gives 1/120 inch. Ten such steps must still stand as
    // the paper position after the reset has dropped the unit.
    EXPECT_EQ(interpreter.Settings().verticalUnit, PageUnitsPerInch / 120);
    Feed(TJobBytes().Reset());
    EXPECT_EQ(interpreter.Settings(), TJobSettings{});
    EXPECT_EQ(interpreter.PositionY(), 10 * PageUnitsPerInch / 120);
}
