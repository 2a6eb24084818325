#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the printer process does with a scan request (TMsgType::ScanSheet): one of the sheets
// it printed, scanned into the file the client opened and passed with the request. The program
// that draws sheets and has the virtual scanner sets one; the core knows neither.
class TScanHandler {
public:
    virtual ~TScanHandler() = default;

    // fd: the client's file, -1 when none came (the caller closes it). Runs without the
    // printer's lock, on the thread of the client's connection. False with a sentence for the
    // person in message; badPayload too when the request itself is malformed.
    virtual bool Scan(const std::vector<uint8_t>& payload, int fd, std::string& message,
                      bool& badPayload) = 0;
};
