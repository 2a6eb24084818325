#pragma once

#include <string>

#include "vprinter/TControlConnection.h"
#include "vprinter/scanner/TScanRequest.h"

// The client's side of a scan: it makes the file itself, with the person's own rights, and
// hands the open file to the printer with the request, so the printer writes into nothing it
// was not given and never sees a path. The file appears whole or not at all: the scan goes
// into a new file beside it, which takes the name (replacing a file there) once complete.
class TSheetScanClient {
public:
    // A 1200 dpi colour scan of the whole glass takes the printer some time.
    static constexpr int TimeoutMs = 300000;

    // summary gets what the printer scanned ("600 dpi, colour, 5669 x 7795 pixels"); false
    // with the reason, and no file made or changed.
    static bool ScanInto(TControlConnection& connection, const TScanRequest& request,
                         const std::string& path, std::string& summary, std::string& error);
};
