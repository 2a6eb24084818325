#pragma once

#include "commands/StatusReply.h"
#include "commands/TPFactory.h"
#include "commands/TPRemoteComm.h"
#include "commands/TPStatus.h"
#include "commands/TStatusFrontEnd.h"
#include "commands/TPRaster.h"

class TClock;

// The printer modules that exist once for the whole run, created together at program start in
// the order they need each other. The front end and the clock must outlive them.
struct TPrinterModules {
    TPrinterModules(TStatusFrontEnd& frontEnd, TClock& clock)
        : raster(status, frontEnd, clock),
          statusWait(status, raster, frontEnd, clock),
          remote(raster) {}
    TPrinterModules(const TPrinterModules&) = delete;
    TPrinterModules& operator=(const TPrinterModules&) = delete;

    StatusReply status;
    TPFactory factory;
    TPRaster raster;
    TPStatus statusWait;
    TPRemoteComm remote;
};
