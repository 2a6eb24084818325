/*
 * Turns captured printer data into short lines of text by letting the printer's interpreter run
 * over it. Feed and Finish hand the data on, and the interpreter calls the other methods back
 * while it works; these add to lines_, which is then returned. StartMaintenance and SetPlatenGap
 * add no line but leave their text in effect_ for FactoryCommandAccepted to print.
 */
#include "tools/capture/TCaptureDecoder.h"

#include <utility>

#include "vprinter/interp/FormatText.h"

namespace {

constexpr size_t MaxLabelsShown = 20;

}  // namespace

std::vector<std::string> TCaptureDecoder::Feed(const std::vector<uint8_t>& bytes) {
    lines_.clear();
    interpreter_.Feed(bytes.data(), bytes.size());
    // Hands the lines over and leaves the list empty, so a line is returned once.
    return std::exchange(lines_, {});
}

std::vector<std::string> TCaptureDecoder::Finish() {
    lines_.clear();
    interpreter_.Finish();
    return std::exchange(lines_, {});
}

void TCaptureDecoder::StartMaintenance(uint8_t sequence) {
    // Sequence 7 is the ink charge; any other number is reported as head cleaning.
    effect_ = sequence == 7 ? "ink charge starts" : "head cleaning starts";
}

void TCaptureDecoder::SetPlatenGap(uint8_t position) {
    effect_ = FormatText("platen gap to position %u", position);
}

void TCaptureDecoder::FactoryCommandAccepted(const TFactoryCommand& command) {
    std::string line = FormatText("factory %s", FactoryCommandName(command.kind));
    for (size_t i = 0; i < command.argCount; ++i) {
        line += FormatText(" %02X", command.args[i]);
    }
    lines_.push_back(line);
    // The effect comes before the acceptance; its line reads better after the command's.
    if (!effect_.empty()) {
        // Taking the text also empties effect_, or the next factory command would show it again.
        lines_.push_back("  " + std::exchange(effect_, {}));
    }
}

void TCaptureDecoder::RemoteModeEntered() {
    lines_.push_back("remote mode entered");
}

void TCaptureDecoder::RemoteCommandAccepted(const TRemoteCommand& command) {
    lines_.push_back(FormatText("remote \"%s\" with %zu parameter byte(s)", command.name.c_str(),
                                command.params.size()));
}

void TCaptureDecoder::RemoteModeLeft() {
    lines_.push_back("remote mode left");
}

void TCaptureDecoder::BlockPrinted(const TPageBlock& block) {
    lines_.push_back(FormatText("raster block colour 0x%02X, %u x %u bytes at x %lld, y %lld",
                                block.color, block.width, block.lines,
                                static_cast<long long>(block.x), static_cast<long long>(block.y)));
}

void TCaptureDecoder::PageEjected(TPageModel page) {
    lines_.push_back(FormatText("page ejected: %zu raster block(s), %zu label(s)",
                                page.Blocks().size(), page.Labels().size()));
    size_t shown = 0;
    for (const TPageLabel& label : page.Labels()) {
        // Compares before it counts, so exactly 20 labels are all listed without a closing line.
        // With 25, twenty are listed and the closing line says 5 more.
        if (shown++ == MaxLabelsShown) {
            lines_.push_back(
                FormatText("  ... and %zu more label(s)", page.Labels().size() - MaxLabelsShown));
            break;
        }
        lines_.push_back(FormatText("  label \"%s\"", label.text.c_str()));
    }
}

void TCaptureDecoder::Refused(const TRefusal& refusal) {
    lines_.push_back(FormatText("refused (%s) at %llu: %s", RefusalKindName(refusal.kind),
                                static_cast<unsigned long long>(refusal.streamOffset),
                                refusal.reason.c_str()));
}
