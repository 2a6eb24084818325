// The printer's job interpreter: factory packets, remote mode and the raster language, fed in
// chunks of every size so that commands straddle them.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "bench/common/TNullEffects.h"
#include "fuzz/TFuzzInput.h"
#include "vprinter/interp/TJobInterpreter.h"

namespace {

// The interpreter's effects go nowhere but the EEPROM, which the EEPROM value print reads.
class TFuzzEffects : public TNullEffects {
public:
    uint8_t ReadEeprom(uint8_t address) override { return eeprom[address]; }
    void WriteEeprom(uint8_t address, uint8_t value) override { eeprom[address] = value; }

    uint8_t eeprom[256] = {};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFuzzInput in(data, size);
    const size_t chunk = in.Byte() % 64 + 1;
    TFuzzEffects effects;
    TJobInterpreter interpreter(effects);
    while (!in.AtEnd()) {
        interpreter.Feed(in.Take(chunk));
    }
    interpreter.Finish();
    interpreter.Reset();
    return 0;
}
