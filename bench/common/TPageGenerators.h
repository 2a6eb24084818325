#pragma once

#include <string>
#include <utility>

#include "bench/common/TFixedTexts.h"
#include "bench/common/TQuietFrontEnd.h"
#include "patterns/TPAdjustPattern.h"
#include "patterns/TPBid.h"
#include "patterns/TPCheckPattern.h"
#include "patterns/TPPWAdjust.h"
#include "patterns/TPrinterModules.h"
#include "platform/time/TManualClock.h"

// Every page generator over the host's printer modules, with a quiet window and fixed texts.
// The data folder is where the CD-R page finds its job; the other pages need none.
struct TPageGenerators {
    TPageGenerators() = default;
    explicit TPageGenerators(std::string dataFolder) { check.SetDataFolder(std::move(dataFolder)); }

    TQuietFrontEnd frontEnd;
    TManualClock clock;
    TPrinterModules modules{frontEnd, clock};
    TFixedTexts texts;
    TPCheckPattern check{modules.raster, modules.factory, modules.remote, modules.statusWait,
                         frontEnd,       clock,           texts};
    TPAdjustPattern adjust{modules.raster, modules.factory};
    TPBid bid{modules.raster, modules.factory, modules.statusWait};
    TPPWAdjust pw{modules.raster, modules.factory, modules.remote};
};
