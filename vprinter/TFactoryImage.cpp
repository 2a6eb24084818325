#include "vprinter/TFactoryImage.h"

#include <cstring>

namespace {

void Put(TEepromImage& e, uint8_t address, std::initializer_list<int> values) {
    for (int v : values) {
        e[address++] = static_cast<uint8_t>(v);
    }
}

void PutText(TEepromImage& e, uint8_t address, const char* text) {
    for (size_t i = 0; i < std::strlen(text); ++i) {
        e[address + i] = static_cast<uint8_t>(text[i]);
    }
}

}  // namespace

TEepromImage TFactoryImage::Eeprom(TPrinterModel model) {
    const bool t500 = model == TPrinterModel::T500;
    TEepromImage e{};
    e[0x02] = 0x10;
    // Waste ink pad counter 150: what the factory's initial ink charge leaves there.
    Put(e, 0x0C, {0x00, 0x96});
    // Limit inputs B = 50, C = 5, A = 10: limit 20000 + 500*50 - 350*10 - 200*5 = 40500.
    e[0x2B] = 50;
    e[0x3E] = 5;
    e[0x3F] = 10;
    // Market data of the model.
    e[0x2A] = 3;
    e[0x30] = 4;
    e[0x6F] = 0;
    e[0x6E] = t500 ? 0x00 : 0x04;
    e[0x5B] = t500 ? 0xBA : 0xFA;
    // Bi-D, normal gap: ECO Bk/Cl, VSD1 Bk/Cl, VSD2 Bk/Cl, VSD3 Bk/Cl.
    Put(e, 0x32, {3, -2, 5, 1, -4, 2, 0, -1});
    // Bi-D, narrow gap: VSD1 Bk/Cl, VSD2 Bk/Cl, VSD3 Bk/Cl.
    Put(e, 0xD4, {2, -3, 4, 0, -2, 1});
    // Head ID "5A1C03KM7R2PUDW" (T500) / "7B2E11KM7R2PUDW" (T510); the check character is
    // not stored.
    if (t500) {
        Put(e, 0x42, {0x5A, 0x1C, 0x03});
    } else {
        Put(e, 0x42, {0x7B, 0x2E, 0x11});
    }
    // Codes of characters 14, 7, 8, 10, 12, 9, 11, 13.
    Put(e, 0x49, {3, 0x29, 0x2B, 0x2F, 0x2D, 0x3F, 0x3A, 0x32});
    e[0x56] = 4;                         // CR motor heat protection offset
    e[0x57] = static_cast<uint8_t>(-6);  // top margin
    e[0x59] = 12;                        // first dot
    // USB ID: serial and the time code of the factory write (2005-03-14 09:12:40 and
    // 2005-06-21 16:37:05).
    PutText(e, 0x5C, t500 ? "T5C0107342" : "T5D0203518");
    PutText(e, 0x66, t500 ? "53E9CA10" : "56LG7520");
    // PW sensor: right 2 (x4), top -1 (x6), left 3 (x4), bottom 1 (x6), and the copy.
    Put(e, 0x70, {8, -6, 12, 6});
    Put(e, 0xCE, {8, -6, 12, 6});
    // Head angular: a value the window can set (its up-down gives -3, 0 and 3).
    e[0x75] = static_cast<uint8_t>(-3);
    return e;
}

TInkLevels TFactoryImage::Inks(TPrinterModel model) {
    return model == TPrinterModel::T500 ? TInkLevels{82, 76, 90, 68, 85, 71}
                                        : TInkLevels{88, 70, 79, 92, 66, 74};
}
