#pragma once

#include <optional>
#include <string>

#include "vprinter/TCarriageLoad.h"
#include "vprinter/TFactoryImage.h"
#include "vprinter/TMechanism.h"
#include "vprinter/body/TNozzles.h"

// Everything of a printer that outlives its process.
struct TPrinterSnapshot {
    TPrinterModel model = TPrinterModel::T500;
    std::string modelName;
    bool power = true;
    bool paper = true;
    int error = -1;  // raised error code, -1 for none
    bool beforeCharge = false;
    TInkLevels inks{};
    TEepromImage eeprom{};
    // None (a state file from before the mechanism): the true values are the stored ones.
    std::optional<TMechanism> mechanism;
    // None (a state file without it): the factory loads.
    std::optional<TCarriageLoad> carriageLoad;
    // None (a state file without it): every nozzle prints.
    std::optional<TNozzles> nozzles;
};
