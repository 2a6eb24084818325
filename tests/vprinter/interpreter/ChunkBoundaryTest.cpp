/*
 * Checks that the interpreter's result does not depend on how its input is cut into chunks.
 * MixedStream builds one job of good and bad commands, and Interpret feeds it in pieces and
 * returns what the printer did plus the labels left on its page. The result of the uncut stream is
 * the reference for every two-piece split and for feeding single bytes.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "tests/vprinter/interpreter/InterpreterFixture.h"

namespace {

// A little of everything, good and bad: a packet, remote mode, text with the EEPROM value, a
// block whose runs straddle its lines, refused input, an eject.
std::vector<uint8_t> MixedStream() {
    TJobBytes job;
    job.Factory(0x05, {0xFD});
    job.EnterRemote().ModeTable(ModeTableBlock2()).Remote("LD", {}).ExitRemote();
    job.Reset().Text("Head angular value = ", true).Factory(0x40, {0x75, 2}).Text(" = X", true);
    job.LineFeeds(1).Graphics().Unit(10).Resolution().Unit2880().Position(6);
    // The block holds 40 * 3 = 120 bytes, made up of 1 + 118 + 1, so the long run crosses both
    // line ends.
    job.Raster(0, 40, 3).R(1, 0x40).Z(118).R(1, 0x01).Unit(10).Advance(1);
    job.Raster(1, 40, 3).R(1, 0x40).Z(118).Advance(0);  // one byte short
    job.Factory(0x42, {0x57, 0x05}).Raw({0x1B, 'Z', 0x01}).Reset();
    // A complete packet with a spoiled check byte. It must be refused, which is why only two
    // EEPROM writes are counted below.
    job.Raw({0x1B, 0x7C, 0x00, 0x07, 0x00, 0x7C, 0x9A, 0x42, 0xBD, 0x22, 0x57, 0x06});
    job.Raw({0x90, 0x91}).Text("end").Eject().Text("next");
    return job.Bytes();
}

// The cuts must be in ascending order and within the stream, as the piece length cut - from is
// unsigned.
std::vector<std::string> Interpret(const std::vector<uint8_t>& stream,
                                   const std::vector<size_t>& cuts) {
    TRecordingEffects effects;
    TJobInterpreter printer(effects);
    size_t from = 0;
    for (size_t cut : cuts) {
        printer.Feed(std::span(stream.data() + from, cut - from));
        from = cut;
    }
    printer.Feed(std::span(stream.data() + from, stream.size() - from));
    printer.Finish();
    std::vector<std::string> log = effects.log;
    // Text after the last eject is not in the log yet, so the open page's labels are added to be
    // compared too.
    for (const TPageLabel& label : printer.CurrentPage().Labels()) {
        log.push_back("label " + label.text);
    }
    return log;
}

}  // namespace

TEST(ChunkBoundaryTest, SplittingTheStreamAnywhereChangesNothing) {
    const std::vector<uint8_t> stream = MixedStream();
    const std::vector<std::string> whole = Interpret(stream, {});

    // The stream exercises what it should: both outcomes of everything.
    auto count = [&](const std::string& prefix) {
        size_t n = 0;
        for (const std::string& line : whole) {
            n += line.rfind(prefix, 0) == 0;
        }
        return n;
    };
    EXPECT_EQ(count("eeprom"), 2u);
    EXPECT_EQ(count("block"), 1u);
    EXPECT_EQ(count("remote SN"), 1u);
    EXPECT_EQ(count("refused raster block"), 1u);
    EXPECT_EQ(count("refused factory packet"), 1u);
    EXPECT_EQ(count("refused unknown command"), 1u);
    EXPECT_EQ(count("refused stray bytes"), 1u);
    // The first packet stored 0xFD, which is -3 as a signed byte, and the second prints it between
    // the two texts.
    EXPECT_EQ(count("eject [0,0 Head angular value = -003 = X]"), 1u);
    EXPECT_EQ(whole.back(), "label next");

    for (size_t cut = 1; cut < stream.size(); ++cut) {
        ASSERT_EQ(Interpret(stream, {cut}), whole) << "split at " << cut;
    }
    std::vector<size_t> everyByte;
    for (size_t cut = 1; cut < stream.size(); ++cut) {
        everyByte.push_back(cut);
    }
    EXPECT_EQ(Interpret(stream, everyByte), whole);
}
