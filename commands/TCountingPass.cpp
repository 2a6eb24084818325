/*
 * Keeps the running passes of a thread as a chain, with bytes counted for the innermost one only.
 * Passes must end in the reverse order of their start, because each destructor puts back the pass
 * that was current before it.
 */
#include "commands/TCountingPass.h"

namespace {

thread_local TCountingPass* current = nullptr;

}  // namespace

TCountingPass::TCountingPass() : outer_(current) {
    current = this;
}

TCountingPass::~TCountingPass() {
    current = outer_;
}

bool TCountingPass::Active() {
    return current != nullptr;
}

void TCountingPass::Count(std::size_t bytes) {
    if (current != nullptr) {
        current->bytes_ += static_cast<int64_t>(bytes);
    }
}

int64_t TCountingPass::Bytes() const {
    return bytes_;
}
