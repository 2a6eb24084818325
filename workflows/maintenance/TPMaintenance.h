#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "commands/ResultCode.h"

// The waste ink pad counter and the delivery setting of the EEPROM. Each operation makes its
// link calls in order and returns the first failing call's code unchanged; bytes written before
// a failure keep their new values. One instance for the run.
class TPMaintenance {
public:
    static constexpr uint8_t CounterHigh = 0x0C;
    static constexpr uint8_t CounterLow = 0x0D;
    static constexpr uint8_t LimitA = 0x3F;
    static constexpr uint8_t LimitB = 0x2B;
    static constexpr uint8_t LimitC = 0x3E;
    static constexpr int32_t LimitMin = 20000;
    static constexpr int32_t LimitMax = 46750;
    static constexpr std::size_t DeliveryWrites = 53;

    // The counter as decimal text (at most five digits).
    ResultCode CounterRead(std::string& text);
    // The counter's upper limit from the three limit inputs, 20000 to 46750.
    ResultCode CounterLimit(int32_t& limit);
    // 0 into the counter and the three limit inputs.
    ResultCode CounterClear();
    // The EEPROM back to the delivery setting, the 53 writes in table order.
    ResultCode DeliveryReset();

    static int32_t ComputeLimit(uint8_t a, uint8_t b, uint8_t c);
    // counter x 100 / limit, rounded up; limit must not be 0.
    static int32_t UsageRate(int32_t counter, int32_t limit);
    // (address, value) of every delivery-setting write, in order.
    static const std::array<std::pair<uint8_t, uint8_t>, DeliveryWrites>& DeliveryTable();
};
