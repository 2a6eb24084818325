#pragma once

#include <mutex>

#include "vprinter/TPageWriter.h"
#include "vprinter/TScanHandler.h"

// The printer process's side of a scan request: the sheet its page writer drew under that
// number, through the virtual scanner, encoded as the request's format and written into the
// file the client passed. One scan at a time: a 1200 dpi colour glass is half a gigabyte.
class TSheetScanService : public TScanHandler {
public:
    explicit TSheetScanService(TPageWriter& pages) : pages_(pages) {}

    bool Scan(const std::vector<uint8_t>& payload, int fd, std::string& message,
              bool& badPayload) override;

private:
    TPageWriter& pages_;
    std::mutex scanning_;
};
