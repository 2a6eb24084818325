#include "commands/StatusReply.h"

#include "commands/TCountingPass.h"
#include "platform/pktlink/pktlink.h"

static_assert(StatusReplyBytes == LinkStatusReplySize);

namespace {

// Reply order is black, cyan, light cyan, magenta, light magenta, yellow.
constexpr std::array<TInkColour, InkColours> ReplyToDisplay = {
    InkBlack, InkCyan, InkLightCyan, InkMagenta, InkLightMagenta, InkYellow};
constexpr std::size_t FirstInkByte = 14;

}  // namespace

bool StatusReply::IsInvalidInkValue(int16_t value) {
    return value == 0x4349 || value == 0x4E41 || value == 0x5245 || value == 0x5745;
}

void StatusReply::DecodeInk() {
    inkValid = 1;
    for (std::size_t i = 0; i < InkColours; ++i) {
        const std::size_t at = FirstInkByte + 2 * i;
        const auto value = static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8));
        if (IsInvalidInkValue(value)) {
            inkValid = 0;
        } else {
            inkLevels[ReplyToDisplay[i]] = value;
        }
    }
}

ResultCode InquireStatusBytes(StatusReply& reply) {
    if (TCountingPass::Active()) {
        return ResultOk;
    }
    // A failed call may leave anything in its area; only a fresh reply reaches the record.
    std::array<uint8_t, StatusReplyBytes> fresh{};
    uint8_t flag = 0;
    const ResultCode r = FromLink(LinkInquireStatus(fresh.data(), &flag));
    if (r == ResultOk) {
        reply.bytes = fresh;
    }
    return r;
}

ResultCode QueryStatus(StatusReply& reply) {
    const ResultCode r = InquireStatusBytes(reply);
    if (r == ResultOk) {
        reply.DecodeInk();
    }
    return r;
}
