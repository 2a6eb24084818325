#pragma once

#include "cli/TCliCommand.h"

// "print PAGE": every check and adjustment page of the main window's print buttons.
//   print a4-normal | head-check | a4-photo-quality | a4-photo-paper | cdr | nozzle-check |
//         firmware-version | head-angular | first-dot | top-margin | pw-sensor
//   print bid [--kind typ|pg-] [ITEM ...]   items vsd1-black vsd1-color vsd2-black vsd2-color
//                                           vsd3-black vsd3-color eco-black eco-color
//                                           (default all of the kind; PG- has no ECO items)
TCliCommand PrintCliCommand();
