#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One value of the printer's mechanism as the mechanism message shows it: its name, the
// stored value and the true one, and the address that sets it (0 when none can be told).
struct TMechanismValue {
    std::string name;
    std::optional<int> stored;  // none for a value the EEPROM does not keep (the CR loads)
    int trueValue = 0;
    uint8_t address = 0;   // the address of a stored value, for setting its true one
    uint8_t crDrive = 0;   // 1 or 2 for the CR load of that measuring drive
    std::string measured;  // a CR load's accepted range, "274..502"
};

// What the panel shows of a printer, read from the replies of its control messages. Free of
// widgets, so the tests read replies the same way.
struct TPanelReadout {
    bool power = false;
    bool paper = false;
    uint8_t state = 0;
    uint8_t errorCode = 0;
    bool channelOpen = false;
    std::array<int, 6> inks{};
    std::string modelName;
    uint32_t bytesReceived = 0;
    bool beforeCharge = false;
    bool cartridgesOut = false;
    std::string pagesFolder;  // empty when the printer draws no sheets
    int wasteCounter = 0;
    int wasteLimit = 0;
    uint32_t speed = 1000;
    std::vector<TMechanismValue> mechanism;

    // Each false when the reply does not have the shape of its message.
    bool ReadInfo(const std::vector<uint8_t>& data);
    // The "key: value" lines of the execution report.
    bool ReadReport(const std::string& report);
    bool ReadSpeed(const std::vector<uint8_t>& data);
    // Every line of the mechanism text that names a true value, whatever values the printer
    // models: "0x34 VSD1 Typ black: stored 5, true 3", "NAME stored=5 true=3", or a CR load's
    // "cr-first true=386 measured=274..502".
    void ReadMechanism(const std::string& text);

    // A value of the report ("waste ink pad counter"), empty when it has no such line.
    static std::string ReportValue(const std::string& report, const std::string& key);
};
