#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "catalogue/TModelCatalogue.h"
#include "commands/ResultCode.h"

// The waste ink pad counter and the delivery setting of the EEPROM. Each operation makes its
// link calls in order and returns the first failing call's code unchanged; bytes written before
// a failure keep their new values. One instance for the run.
class TPMaintenance {
public:
    static constexpr std::size_t DeliveryWrites = 53;

    // The counter as decimal text (at most five digits).
    ResultCode CounterRead(std::string& text);
    // The counter's upper limit from the three limit inputs by the model's formula (its
    // catalogue row; 20000 to 46750 for ours).
    ResultCode CounterLimit(const TWasteLimit& formula, int32_t& limit);
    // 0 into the counter and the three limit inputs.
    ResultCode CounterClear();
    // The EEPROM back to the delivery setting, the 53 writes in table order.
    ResultCode DeliveryReset();

    // counter x 100 / limit, rounded up; limit must not be 0.
    static int32_t UsageRate(int32_t counter, int32_t limit);
    // (address, value) of every delivery-setting write, in order.
    static const std::array<std::pair<uint8_t, uint8_t>, DeliveryWrites>& DeliveryTable();
};
