/*
 * Keeps a shop's service record on a server, writing to the bench's own file first. StartSession,
 * EndSession and Record pass through Kept, which stores locally and then calls Flush to send the
 * local queue on. away_, nextTry_ and told_ carry the server's state from one flush to the next,
 * limiting reconnects and notices. Sessions flushes too, then settles on the server or the local
 * file, and Entries, Sheets and Where follow that choice.
 */
#include "record/TShopRecord.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int SendBatch = 200;

// One sender at a time for a bench's file (the window and a terminal command may share it),
// so the queue goes out in its order; a second one leaves the sending to the first.
class TSendLock {
public:
    explicit TSendLock(const std::string& path)
        : fd_(::open((path + ".send-lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        // LOCK_NB gives up at once instead of waiting for the other sender. Closing the descriptor
        // releases the lock; the lock file itself stays.
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~TSendLock() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    TSendLock(const TSendLock&) = delete;
    TSendLock& operator=(const TSendLock&) = delete;
    bool Held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};

}  // namespace

TShopRecord::TShopRecord(std::string localPath, std::string conninfo, TClock& clock)
    : local_(std::move(localPath), clock), server_(std::move(conninfo)) {
    local_.SetQueue(true);
}

TShopRecord::~TShopRecord() {
    if (local_.CurrentSession() != 0) {
        EndSession();
    }
}

void TShopRecord::SetBench(std::string bench, std::string technician) {
    local_.SetBench(std::move(bench), std::move(technician));
}

bool TShopRecord::ServerUsable() {
    if (server_.Connected()) {
        return true;
    }
    const auto now = std::chrono::steady_clock::now();
    // Once the server is known to be away, no connection is tried before nextTry_; Flush runs
    // after each recorded entry and would otherwise try every time.
    if (away_ && now < nextTry_) {
        return false;
    }
    if (server_.Connect()) {
        return true;
    }
    nextTry_ = now + retry_;
    return false;
}

bool TShopRecord::Flush() {
    const TSendLock lock(local_.Path());
    if (!lock.Held()) {
        return false;  // another program on this bench is sending the queue now
    }
    bool sent = ServerUsable();
    std::vector<TSqliteRecord::TQueued> items;
    while (sent && local_.Queued(items, SendBatch) && !items.empty()) {
        for (const TSqliteRecord::TQueued& item : items) {
            bool added = false;
            if (!server_.Send(local_, item, added)) {
                sent = false;
                break;
            }
            // Removed only after the server took it, so a stop in between leaves the item queued.
            // A failed removal ends the flush, or the same item could be fetched and sent over and
            // over.
            if (!local_.Unqueue(item.seq)) {
                error_ = local_.LastError();
                return false;
            }
        }
    }
    if (sent) {
        away_ = false;
        told_ = false;
        return true;
    }
    // The wait starts when the server is first found away, which also covers a connection lost
    // during sending.
    if (!away_) {
        nextTry_ = std::chrono::steady_clock::now() + retry_;
    }
    away_ = true;
    // One notice for each absence: told_ is cleared only by a flush that gets through.
    if (!told_) {
        told_ = true;
        const int64_t kept = local_.QueuedEntries();
        notice_ = "Service record: server not reachable, " + std::to_string(kept < 0 ? 0 : kept) +
                  " entries kept on this bench";
        if (!server_.Unreachable()) {
            notice_ += " (" + server_.Error() + ")";
        }
    }
    return false;
}

bool TShopRecord::Kept(bool ok) {
    if (!ok) {
        error_ = local_.LastError();
        return false;
    }
    // Flush's result doesn't count here: an entry kept on this bench is a success even while the
    // server is away.
    Flush();
    return true;
}

bool TShopRecord::StartSession(const TSessionStart& start) {
    return Kept(local_.StartSession(start));
}

bool TShopRecord::EndSession() {
    return Kept(local_.EndSession());
}

bool TShopRecord::Record(const TRecordEntry& entry) {
    return Kept(local_.Record(entry));
}

std::string TShopRecord::TakeNotice() {
    std::string notice = local_.TakeNotice();
    if (!notice_.empty()) {
        notice += (notice.empty() ? "" : "\n") + notice_;
        notice_.clear();
    }
    return notice;
}

bool TShopRecord::Sessions(const TSessionFilter& filter, std::vector<TRecordSession>& sessions) {
    // Sent first, so that the server's list can include this bench's latest entries.
    Flush();
    readLocal_ = away_;
    if (!readLocal_ && server_.Sessions(filter, sessions)) {
        return true;
    }
    // Also reached when the server fails the query. Entries and Sheets must then read the local
    // file too, since they are asked with session ids from this list.
    readLocal_ = true;
    if (!local_.Sessions(filter, sessions)) {
        error_ = local_.LastError();
        return false;
    }
    return true;
}

bool TShopRecord::Entries(int64_t sessionId, std::vector<TRecordedEntry>& entries) {
    const bool ok =
        readLocal_ ? local_.Entries(sessionId, entries) : server_.Entries(sessionId, entries);
    if (!ok) {
        error_ = readLocal_ ? local_.LastError() : server_.Error();
    }
    return ok;
}

bool TShopRecord::Sheets(int64_t sessionId, std::vector<TRecordSheet>& sheets) {
    const bool ok =
        readLocal_ ? local_.Sheets(sessionId, sheets) : server_.Sheets(sessionId, sheets);
    if (!ok) {
        error_ = readLocal_ ? local_.LastError() : server_.Error();
    }
    return ok;
}

std::string TShopRecord::Where() const {
    return readLocal_ ? "this bench's own service record (the shop's record on " + server_.Shown() +
                            " is not reachable)"
                      : "the shop's service record on " + server_.Shown();
}
