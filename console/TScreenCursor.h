#pragma once

// The one application-wide cursor: either the hourglass or the normal cursor. Unlike Qt's
// override-cursor stack it has no depth, so a handler that sets the hourglass and a nested
// one that restores the normal cursor leave no stale hourglass behind.
class TScreenCursor {
public:
    static void SetBusy();
    static void SetNormal();
    static bool IsBusy();

    // The normal cursor while a box or dialog waits for the technician, the hourglass again
    // afterwards if it was showing.
    class TNormalScope {
    public:
        TNormalScope() : wasBusy_(IsBusy()) { SetNormal(); }
        ~TNormalScope() {
            if (wasBusy_) {
                SetBusy();
            }
        }
        TNormalScope(const TNormalScope&) = delete;
        TNormalScope& operator=(const TNormalScope&) = delete;

    private:
        bool wasBusy_;
    };
};
