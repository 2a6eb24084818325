/*
 * Computes where a label's next character would start: 3 characters from x 0 end at 8640.
 */
#include "vprinter/interp/TPageLabel.h"

#include "vprinter/interp/TPageUnits.h"

int64_t TPageLabel::EndX() const {
    return x + static_cast<int64_t>(text.size()) * TextCharPitch;
}
