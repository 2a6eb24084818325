#pragma once

// The maintenance handlers over the recording fake of the link libraries, on a manual clock
// that tells the test of every pause.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "patterns/TPrinterModules.h"
#include "platform/time/TManualClock.h"
#include "tests/support/TFakeLinkFixture.h"
#include "tests/workflows/maintenance/TMaintenanceFrontEnd.h"
#include "workflows/maintenance/TMaintenanceWorkflows.h"

// The delivery setting, in the order it is written: address ranges and their value.
struct TDeliveryRow {
    int first;
    int last;
    int value;
};
inline constexpr TDeliveryRow DeliverySetting[] = {
    {0x02, 0x02, 0x10}, {0x03, 0x0B, 0x00}, {0x0E, 0x29, 0x00}, {0x3C, 0x3D, 0x00},
    {0x40, 0x41, 0x00}, {0x52, 0x53, 0x00}, {0x78, 0x7D, 0x00}, {0x2A, 0x2A, 0x03},
    {0x30, 0x30, 0x04}, {0x6F, 0x6F, 0x00},
};

inline std::vector<std::vector<int>> DeliveryWrites() {
    std::vector<std::vector<int>> writes;
    for (const TDeliveryRow& row : DeliverySetting) {
        for (int a = row.first; a <= row.last; ++a) {
            writes.push_back({a, row.value});
        }
    }
    return writes;
}

class TPausingClock : public TManualClock {
public:
    void SleepMs(int64_t ms) override {
        TManualClock::SleepMs(ms);
        pauses.push_back(ms);
        if (onPause) {
            onPause(ms);
        }
    }
    std::vector<int64_t> pauses;
    std::function<void(int64_t)> onPause;
};

class TMaintenanceFakeFixture : public TFakeLinkFixture<TPausingClock> {
protected:
    // Every factory packet sent: its command byte, then its arguments.
    std::vector<std::vector<int>> Packets() const {
        std::vector<std::vector<int>> packets;
        for (const TFactorySend& send : FactorySends()) {
            std::vector<int> packet = {send.command};
            packet.insert(packet.end(), send.args.begin(), send.args.end());
            packets.push_back(packet);
        }
        return packets;
    }

    TMaintenanceFrontEnd fe{clock};
    TPrinterModules modules{fe, clock};
    TMaintenanceWorkflows w{fe, modules, clock};
};
