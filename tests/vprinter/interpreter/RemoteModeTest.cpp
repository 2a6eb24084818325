/*
 * Feeds remote-mode blocks to the interpreter and checks what it records, what it refuses and
 * whether it has left remote mode afterwards. A block is an entry packet, then commands made of a
 * two-letter name, a 16-bit length and parameters, then an exit sequence. The refusal tests place
 * a good command or a letter after the bad bytes, because recording or printing it shows that the
 * interpreter has found its place again. The looping tests build a new recorder and interpreter
 * for each case, so nothing carries over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/vprinter/interpreter/InterpreterFixture.h"

TEST_F(InterpreterTest, ModeTableWithItsSumIsAccepted) {
    TJobBytes block2;
    block2.EnterRemote().ModeTable(ModeTableBlock2()).ExitRemote();
    // 13 bytes of entry, 4 of name and length, 80 of parameters and 4 of exit make 101.
    ASSERT_EQ(block2.Size(), 101u);
    TJobBytes block6;
    block6.EnterRemote().ModeTable(ModeTableBlock6()).ExitRemote();
    Feed(block2);
    Feed(block6);

    EXPECT_TRUE(effects.refusals.empty());
    ASSERT_EQ(effects.remote.size(), 2u);
    EXPECT_EQ(effects.remote[0].name, "SN");
    ASSERT_EQ(effects.remote[0].params.size(), 80u);
    // The last two parameters hold the table's sum, low byte first: block 2 adds up to 2009, or
    // 0x07D9, and block 6 to 2213, or 0x08A5.
    EXPECT_EQ(effects.remote[0].params[78], 0xD9);
    EXPECT_EQ(effects.remote[0].params[79], 0x07);
    EXPECT_EQ(effects.remote[1].params[78], 0xA5);
    EXPECT_EQ(effects.remote[1].params[79], 0x08);
    EXPECT_EQ(effects.log.front(), "remote on");
    EXPECT_EQ(effects.log.back(), "remote off");
    EXPECT_FALSE(interpreter.InRemoteMode());
}

TEST_F(InterpreterTest, ModeTableWithAWrongSumIsRefused) {
    // Adding 0x100 changes the high byte alone, from 0x07D9 to 0x08D9, so a check of just the low
    // byte would miss it.
    for (int delta : {1, -1, 0x100}) {
        SCOPED_TRACE(delta);
        TRecordingEffects fresh;
        TJobInterpreter printer(fresh);
        TJobBytes job;
        job.EnterRemote().ModeTable(ModeTableBlock2(), delta).Remote("LD", {}).ExitRemote();
        printer.Feed(job.Bytes());

        ASSERT_EQ(fresh.refusals.size(), 1u);
        EXPECT_EQ(fresh.refusals[0].kind, TRefusalKind::RemoteMode);
        // The refusal points at the S of SN, right behind the 13 entry bytes.
        EXPECT_EQ(fresh.refusals[0].streamOffset, 13u);
        ASSERT_EQ(fresh.remote.size(), 1u);
        EXPECT_EQ(fresh.remote[0].name, "LD");
        EXPECT_FALSE(printer.InRemoteMode());
    }
}

TEST_F(InterpreterTest, SettingsResetAndOwnPrintCommandsAreRecorded) {
    // The printer-settings reset block, then the nozzle check and firmware version commands.
    Feed(TJobBytes()
             .Raw({0x1B, 0x28, 0x52, 0x08, 0x00, 0x00, 'R',  'E',  'M',  'O',  'T',  'E',  '1',
                   0x4C, 0x44, 0x00, 0x00, 0x4A, 0x45, 0x01, 0x00, 0x00, 0x1B, 0x00, 0x00, 0x00})
             .EnterRemote()
             .Remote("NC", {0, 0})
             .ExitRemote()
             .EnterRemote()
             .Remote("VI", {0, 0})
             .ExitRemote());
    EXPECT_TRUE(effects.refusals.empty());
    // LD has no parameters, so its line ends in the blank that separates the name from the hex
    // digits.
    const std::vector<std::string> expected = {
        "remote on",      "remote LD ", "remote JE 00", "remote off",     "remote on",
        "remote NC 0000", "remote off", "remote on",    "remote VI 0000", "remote off"};
    EXPECT_EQ(effects.log, expected);
}

namespace {

struct TRemoteCase {
    const char* name;
    TJobBytes inside;  // between entry and the LD that must still be taken
};

}  // namespace

TEST_F(InterpreterTest, BadRemoteCommandIsRefusedAndTheNextOneTaken) {
    const std::vector<TRemoteCase> cases = {
        {"unknown name", TJobBytes().Remote("XX", {1, 2, 3})},
        {"LD with a parameter", TJobBytes().Remote("LD", {0})},
        {"NC with one byte", TJobBytes().Remote("NC", {0})},
        {"SN that does not begin 00 0C",
         [] {
             TJobBytes sn;
             sn.ModeTable(ModeTableBlock2());
             std::vector<uint8_t> bytes = sn.Bytes();
             // Byte 5 is the second parameter, behind two name bytes, two length bytes and the 00.
             // The sum covers the table alone and stays right, so it cannot be the cause of the
             // refusal.
             bytes[5] = 0x0D;
             return TJobBytes().Append(bytes);
         }()},
        {"lower-case name", TJobBytes().Raw({'l', 'd', 0, 0})},
        {"name cut short by the exit", TJobBytes().Raw({'S'})},
    };
    for (const TRemoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingEffects fresh;
        TJobInterpreter printer(fresh);
        TJobBytes job;
        // The LD sits in a second session, so a case that upsets the reading of the first exit
        // still has a whole entry packet to recover at.
        job.EnterRemote().Append(c.inside.Bytes()).ExitRemote().EnterRemote().Remote("LD", {});
        job.ExitRemote();
        printer.Feed(job.Bytes());

        ASSERT_FALSE(fresh.refusals.empty());
        EXPECT_EQ(fresh.refusals[0].kind, TRefusalKind::RemoteMode);
        // Leftovers of the bad command may add refusals of other kinds, but not a second one of
        // this kind.
        EXPECT_EQ(fresh.RefusalsOf(TRefusalKind::RemoteMode).size(), 1u);
        ASSERT_EQ(fresh.remote.size(), 1u);
        EXPECT_EQ(fresh.remote[0].name, "LD");
        EXPECT_FALSE(printer.InRemoteMode());
    }
}

// A job that forgets the exit sequence does not leave the printer deaf to commands.
TEST_F(InterpreterTest, CommandWithoutRemoteExitEndsRemoteMode) {
    // The reset's 0x1B arrives where a command name is due.
    Feed(TJobBytes().EnterRemote().Remote("LD", {}).Reset().Text("A"));
    ASSERT_EQ(effects.refusals.size(), 1u);
    EXPECT_EQ(effects.refusals[0].kind, TRefusalKind::RemoteMode);
    EXPECT_FALSE(interpreter.InRemoteMode());
    ASSERT_EQ(interpreter.CurrentPage().Labels().size(), 1u);
    EXPECT_EQ(interpreter.CurrentPage().Labels()[0].text, "A");
}

TEST_F(InterpreterTest, EntryWithoutItsNameIsRefused) {
    Feed(TJobBytes().Raw({0x1B, 0x28, 0x52, 0x08, 0x00, 0x00}).Text("REMOTE2").Text("A"));
    ASSERT_EQ(effects.refusals.size(), 1u);
    EXPECT_EQ(effects.refusals[0].kind, TRefusalKind::RemoteMode);
    EXPECT_FALSE(interpreter.InRemoteMode());
    // Had the seven letters REMOTE2 not been consumed with the packet, they would stand in this
    // label before the A.
    EXPECT_EQ(interpreter.CurrentPage().Labels()[0].text, "A");
}
