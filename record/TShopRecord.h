#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "record/TPgRecord.h"
#include "record/TServiceRecord.h"
#include "record/TSqliteRecord.h"

// A bench of a shop: everything goes first into the bench's own file and its queue, then to
// the shop's server in the order made; what the server cannot take yet stays queued (none lost,
// none twice: the server takes each by the id the bench made). The history read is the shop's
// while the server answers and the bench's own while it does not. When the server cannot be
// used, the status area is told once: "Service record: server not reachable, N entries kept on
// this bench".
class TShopRecord : public TServiceRecord {
public:
    TShopRecord(std::string localPath, std::string conninfo, TClock& clock);
    // A session still open ends here, and its end goes out with the rest.
    ~TShopRecord() override;
    TShopRecord(const TShopRecord&) = delete;
    TShopRecord& operator=(const TShopRecord&) = delete;

    TSqliteRecord& Local() { return local_; }
    TPgRecord& Server() { return server_; }
    void SetBench(std::string bench, std::string technician);
    // How long after a failed try the server is tried again (0: at every call).
    void SetRetry(std::chrono::milliseconds retry) { retry_ = retry; }
    // Sends what is queued; false while anything stays queued.
    bool Flush();

    bool StartSession(const TSessionStart& start) override;
    bool EndSession() override;
    bool Record(const TRecordEntry& entry) override;
    std::string LastError() const override { return error_; }
    std::string TakeNotice() override;

    int64_t CurrentSession() const override { return local_.CurrentSession(); }
    bool Sessions(const TSessionFilter& filter, std::vector<TRecordSession>& sessions) override;
    bool Entries(int64_t sessionId, std::vector<TRecordedEntry>& entries) override;
    bool Sheets(int64_t sessionId, std::vector<TRecordSheet>& sheets) override;
    std::string Where() const override;

private:
    bool Kept(bool ok);
    bool ServerUsable();

    TSqliteRecord local_;
    TPgRecord server_;
    std::chrono::milliseconds retry_{30000};
    std::chrono::steady_clock::time_point nextTry_{};
    bool away_ = false;       // the server could not be used at the last try
    bool told_ = false;       // the technician has been told so
    bool readLocal_ = false;  // the last sessions listed came from the bench's own file
    std::string error_;
    std::string notice_;
};
