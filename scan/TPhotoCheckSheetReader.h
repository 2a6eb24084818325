#pragma once

#include "scan/TSheetFrame.h"
#include "scan/TSheetReading.h"

// Reads the A4 photo quality page (Typ: VSD1, VSD2, VSD3, ECO, and the head angular check)
// and the A4 photo paper page (PG-: VSD1 to VSD3). Each Bi-D check prints the stored value X
// and its neighbours X+1 and X-1 as cells of the Bi-D page's shape; the head angular check
// prints columns X, X+3 and X-3 under a reference band. Each item is a verdict: X, or which
// neighbour is better, never a value of its own.
class TPhotoCheckSheetReader {
public:
    static TSheetReading Read(const TSheetFrame& frame, bool photoQuality);
};
