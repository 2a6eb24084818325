// The link as a ready printer with full ink that takes everything at once and keeps nothing.
// Generating a page against it measures the generator and the job buffer alone.
#include <cstdint>
#include <vector>

#include "tests/support/ReadyLink.h"

namespace {

uint64_t discarded = 0;
std::vector<uint8_t>* capture = nullptr;

void Discard(const uint8_t* data, uint16_t count) {
    discarded += count;
    if (capture != nullptr) {
        capture->insert(capture->end(), data, data + count);
    }
}

// Before main, so the first page a benchmark generates already goes here.
[[maybe_unused]] const bool installed = [] {
    SetReadyLinkSink(Discard);
    SetReadyLinkInk(100);
    return true;
}();

}  // namespace

uint64_t DiscardedBytes() {
    return discarded;
}

void CaptureSends(std::vector<uint8_t>* into) {
    capture = into;
}
