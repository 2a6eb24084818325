/*
 * Feeds long random streams to the interpreter in random chunks and checks the state it ends in.
 * Each stream mixes pure noise with the pieces from Fragments, and after Finish the interpreter
 * must be idle, out of remote mode and within its raster limit, with a reason given for each
 * refusal.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "tests/vprinter/interpreter/InterpreterFixture.h"

namespace {

// Pieces of real commands, so that random streams reach deep into every state.
std::vector<std::vector<uint8_t>> Fragments() {
    // Several pieces are left open on purpose: a raster block without its data, a remote-mode
    // entry without its exit, bare command prefixes. What follows them is then read in the middle
    // of a command.
    return {
        TJobBytes().Reset().Graphics().Unit(10).Resolution().Bytes(),
        TJobBytes().Raster(0, 720, 90).Bytes(),
        TJobBytes().Raster(2, 40, 3).Z(120).Bytes(),
        TJobBytes().Z(500, 0x55).Bytes(),
        TJobBytes().Factory(0x00, {0x01, 0x01, 0xFF, 0xFF}).Bytes(),
        TJobBytes().Factory(0x40, {0x75, 2}).Bytes(),
        TJobBytes().EnterRemote().Bytes(),
        TJobBytes().ModeTable(ModeTableBlock2()).Bytes(),
        TJobBytes().ExitRemote().Bytes(),
        TJobBytes().Text("Label text\r\n", true).Bytes(),
        TJobBytes().Advance(300).Eject().Bytes(),
        {0x1B},
        {0x1B, 0x28},
        {0x1B, 0x7C, 0x00},
        {0xFF, 0x80, 0x7F},
    };
}

}  // namespace

// Whatever arrives, the printer neither crashes nor reads past its buffers (the sanitizer
// build checks that), and it ends every stream idle with bounded pages.
TEST(GarbageInputTest, RandomStreamsNeverBreakTheInterpreter) {
    const std::vector<std::vector<uint8_t>> fragments = Fragments();
    // The fixed seed gives the same streams on each run, so a failing round number can be
    // reproduced.
    std::mt19937 random(20041);
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> stream;
        while (stream.size() < 4000) {
            if (random() % 3 == 0) {
                for (int i = 0; i < 20; ++i) {
                    stream.push_back(static_cast<uint8_t>(random()));
                }
            } else {
                const auto& piece = fragments[random() % fragments.size()];
                stream.insert(stream.end(), piece.begin(), piece.end());
            }
        }
        TRecordingEffects effects;
        TJobInterpreter printer(effects);
        size_t from = 0;
        while (from < stream.size()) {
            // Chunks are 1 to 1000 bytes long and never empty, so the loop always moves on.
            const size_t n = std::min<size_t>(stream.size() - from, 1 + random() % 1000);
            printer.Feed(std::span(stream.data() + from, n));
            from += n;
        }
        printer.Finish();
        ASSERT_TRUE(printer.Idle()) << "round " << round;
        ASSERT_FALSE(printer.InRemoteMode());
        ASSERT_LE(printer.CurrentPage().RasterBytes(), TPageModel::MaxRasterBytes);
        for (const TRefusal& refusal : effects.refusals) {
            ASSERT_FALSE(refusal.reason.empty());
        }
    }
}
