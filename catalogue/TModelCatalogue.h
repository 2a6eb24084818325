#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

struct TBidItemRow;

// The waste ink pad counter's upper limit from its three EEPROM inputs A, B and C:
//   B > split: ceiling - perA x A - perC x C + perBOver x (B - split)
//   otherwise: floor + perBUnder x B - perA x A - perC x C
// and then held between floor and ceiling.
struct TWasteLimit {
    int32_t floor;
    int32_t ceiling;
    int32_t split;
    int32_t perA;
    int32_t perBUnder;
    int32_t perBOver;
    int32_t perC;

    int32_t Compute(uint8_t a, uint8_t b, uint8_t c) const;
};

// One printer model the program serves. The boot window's model list, the terminal's --model,
// the device check, the market setting, the Bi-D items and the waste ink limit all read it here.
struct TModelRow {
    uint8_t index;        // the boot window's ModelIndex (its list position + 1)
    const char* key;      // what --model takes: "t500"
    const char* name;     // "Corvel Photo T500": the boot list's text and what the device reports
    uint8_t destination;  // the market data written at 0x6E and 0x5B
    uint8_t marketCode;
    const char* marketName;     // "North America / West Euro"
    std::vector<int> bidItems;  // the ids of its Bi-D items (TBidCatalogue), in page order
    TWasteLimit wasteLimit;
    const char* builtInPort;  // the virtual printer always listed for it: "USB001"
};

class TModelCatalogue {
public:
    // The index of no model: the boot window had no choice.
    static constexpr uint8_t NoModel = 255;

    // In the boot window's order.
    static const std::deque<TModelRow>& Rows();
    // Null for NoModel and any index no row has.
    static const TModelRow* Find(uint8_t index);
    static const TModelRow* FindKey(const std::string& key);
    static const TModelRow* FindName(const std::string& name);
    // "Corvel Photo T500" for its index, empty for none.
    static std::string NameOf(uint8_t index);
    // A model's Bi-D items at a PG selection (PG- leaves out the items without a PG- value), in
    // page order; every item for a model the catalogue does not have.
    static std::vector<const TBidItemRow*> BidItems(uint8_t modelIndex, bool typ);

    // Another model after the built-in ones, given the next index; rows already handed out
    // stay valid. For a build that serves more models than ours.
    static const TModelRow& Add(TModelRow row);
};
