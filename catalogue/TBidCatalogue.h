#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// A Bi-D dot kind: what the dot-size setting and SetBidValue call it and how pages label it.
struct TDotKindRow {
    uint8_t kind;         // the DotKind: 16 VSD1, 17 VSD2, 18 VSD3, 19 ECO
    const char* label;    // "VSD1"
    uint8_t typSelector;  // SetBidValue's first data byte at "Typ"
    uint8_t pgSelector;   // ... and at "PG-"
    uint8_t markByte;     // the raster byte of the pattern's marks
};

// One Bi-D value a technician adjusts: a dot kind on one head. Its id is stable: lists and
// dispatch go by it, never by position.
struct TBidItemRow {
    int id;
    const char* name;   // as the terminal spells it: "vsd1-black"
    const char* label;  // "VSD1 Black": the page, the record ("Bi-D VSD1 Black Typ") and its box
    uint8_t dotKind;
    bool black;          // the black head, else colour
    uint8_t typAddress;  // the EEPROM byte at the normal platen gap
    uint8_t pgAddress;   // ... at the narrow one; 0: the item has no PG- value
    int16_t errorKind;   // the ErrorKind of a refused value (ResultBidInput)
    const char* error;   // its message: "VSD1 Black value is wrong."
    // The window's controls of the item.
    const char* inputBox;
    const char* edit;
    const char* upDown;
    const char* printBox;
    const char* summaryTyp;
    const char* summaryPg;  // null when there is no PG- value

    bool HasPg() const { return pgAddress != 0; }
    uint8_t Address(bool typ) const { return typ ? typAddress : pgAddress; }
    // "Bi-D VSD1 Black Typ": the value as the service record names it.
    std::string RecordName(bool typ) const;
};

class TBidCatalogue {
public:
    enum TBuiltIn : int {
        Vsd1Black = 1,
        Vsd1Color,
        Vsd2Black,
        Vsd2Color,
        Vsd3Black,
        Vsd3Color,
        EcoBlack,
        EcoColor
    };
    // The dot kinds of the built-in items.
    static constexpr uint8_t DotKindVsd1 = 16;
    static constexpr uint8_t DotKindVsd2 = 17;
    static constexpr uint8_t DotKindVsd3 = 18;
    static constexpr uint8_t DotKindEco = 19;

    static constexpr int ValueMin = -35;
    static constexpr int ValueMax = 35;

    static const std::deque<TDotKindRow>& DotKinds();
    static const TDotKindRow* FindDotKind(uint8_t kind);

    // Every item, in page order.
    static const std::deque<TBidItemRow>& Rows();
    static const TBidItemRow* Find(int id);
    static const TBidItemRow* FindName(const std::string& name);
    static const TBidItemRow* FindErrorKind(int16_t errorKind);
    static const TBidItemRow* Find(uint8_t dotKind, bool black);

    // More rows for a build that serves more models than ours; rows handed out stay valid.
    static const TDotKindRow& AddDotKind(const TDotKindRow& row);
    static const TBidItemRow& Add(const TBidItemRow& row);
};
