#pragma once

// Clicks and keys the technician gave while a handler held the thread. They wait in the event
// queue and would reach the window as soon as it takes input again, starting a second run of
// whatever he clicked twice.
class TPendingInput {
public:
    // Throws away the input queued so far; paint and timer events still run.
    static void Discard();
};
