#pragma once

#include <array>
#include <cstdint>

// One edge of the PW (paper width) sensor adjustment, by its edge number (0 right, 1 left,
// 2 top, 3 bottom), which is its id: PWWrite and PWRead take it.
struct TPwEdgeRow {
    int edge;
    const char* name;  // as the terminal spells it: "right"
    uint8_t address;   // the signed EEPROM byte
    uint8_t copy;      // the second copy, written with it
    int min;           // the range a technician may enter
    int max;
    int scale;          // stored = value x scale
    int16_t errorKind;  // the ErrorKind of a refused value (ResultPwSensorInput)
    const char* error;  // its message
    // The window's controls of the edge.
    const char* edit;
    const char* box;
    const char* upDown;
    const char* summary;
};

class TPwEdgeCatalogue {
public:
    static constexpr int Right = 0;
    static constexpr int Left = 1;
    static constexpr int Top = 2;
    static constexpr int Bottom = 3;
    static constexpr int EdgeCount = 4;

    // By edge number.
    static const std::array<TPwEdgeRow, EdgeCount>& Rows();
    // Null for an edge outside 0..3.
    static const TPwEdgeRow* Find(int edge);
    static const TPwEdgeRow* FindErrorKind(int16_t errorKind);
};
