// The facts the program and the virtual printer each hold on their own (the EEPROM layout, the
// Bi-D addresses, the waste ink limit) against the printer's documented tables, typed here.
// The two sides stay apart on purpose: the printer is an independent check of the program, so
// each is held to the same literal table rather than to the other.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/TBidCatalogue.h"
#include "catalogue/TModelCatalogue.h"
#include "catalogue/TPwEdgeCatalogue.h"
#include "commands/EepromMap.h"
#include "commands/TPFactory.h"
#include "vprinter/TWasteInkCounter.h"
#include "vprinter/interp/TPrinterLayout.h"

namespace {

// Bi-D addresses by dot kind: Typ black, Typ colour, PG- black, PG- colour (0: none).
struct TBidAddresses {
    const char* dots;
    uint8_t kind;
    uint8_t typBlack;
    uint8_t typColour;
    uint8_t pgBlack;
    uint8_t pgColour;
    uint8_t typSelector;  // SetBidValue's first data byte
    uint8_t pgSelector;
};
const std::vector<TBidAddresses> BidTable = {
    {"VSD1", 16, 0x34, 0x35, 0xD4, 0xD5, 0x01, 0x11},
    {"VSD2", 17, 0x36, 0x37, 0xD6, 0xD7, 0x02, 0x12},
    {"VSD3", 18, 0x38, 0x39, 0xD8, 0xD9, 0x03, 0x13},
    {"ECO", 19, 0x32, 0x33, 0, 0, 0x00, 0x10},
};

TEST(LayoutTables, BidAddressesOfTheProgramAndOfThePrinter) {
    for (const TBidAddresses& row : BidTable) {
        SCOPED_TRACE(row.dots);
        const struct {
            bool black;
            bool typ;
            uint8_t address;
        } cells[] = {{true, true, row.typBlack},
                     {false, true, row.typColour},
                     {true, false, row.pgBlack},
                     {false, false, row.pgColour}};
        for (const auto& cell : cells) {
            SCOPED_TRACE(std::string(cell.black ? "black " : "colour ") + (cell.typ ? "Typ" : "PG-"));
            // The program: its Bi-D item rows, and the EEPROM map that reads them.
            const TBidItemRow* item = TBidCatalogue::Find(row.kind, cell.black);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->Address(cell.typ), cell.address);
            EXPECT_EQ(Eeprom::BidAddress(row.kind, cell.black, cell.typ), cell.address);
            // The printer.
            EXPECT_EQ(PrinterLayout::BidAddress(row.kind, cell.black, cell.typ), cell.address);
        }
        EXPECT_EQ(TPFactory::BidModeCode(row.kind, 1), row.typSelector);
        EXPECT_EQ(TPFactory::BidModeCode(row.kind, 0), row.pgSelector);
    }
    // Ranges of the address map.
    for (const TBidItemRow& item : TBidCatalogue::Rows()) {
        EXPECT_TRUE(Eeprom::BidTyp.Contains(item.typAddress)) << item.name;
        EXPECT_TRUE(item.pgAddress == 0 || Eeprom::BidPg.Contains(item.pgAddress)) << item.name;
    }
}

// Single bytes of the EEPROM address map that both sides use.
struct TAddress {
    const char* what;
    uint8_t part;
    uint8_t program;
    uint8_t printer;
};

TEST(LayoutTables, EepromAddressesOfTheProgramAndOfThePrinter) {
    using E = TPwEdgeCatalogue;
    using W = TWasteInkCounter;
    const std::vector<TAddress> table = {
        {"top margin", 0x57, Eeprom::TopMargin, PrinterLayout::TopMargin},
        {"first dot", 0x59, Eeprom::FirstDot, PrinterLayout::FirstDot},
        {"head angular", 0x75, Eeprom::HeadAngular, PrinterLayout::HeadAngular},
        {"PW sensor right", 0x70, E::Find(E::Right)->address, PrinterLayout::PwRight},
        {"PW sensor top", 0x71, E::Find(E::Top)->address, PrinterLayout::PwTop},
        {"PW sensor left", 0x72, E::Find(E::Left)->address, PrinterLayout::PwLeft},
        {"PW sensor bottom", 0x73, E::Find(E::Bottom)->address, PrinterLayout::PwBottom},
        {"waste ink counter, high", 0x0C, Eeprom::WasteCounterHigh, W::HighAddress},
        {"waste ink counter, low", 0x0D, Eeprom::WasteCounterLow, W::LowAddress},
        {"waste ink limit input A", 0x3F, Eeprom::WasteLimitA, W::LimitAAddress},
        {"waste ink limit input B", 0x2B, Eeprom::WasteLimitB, W::LimitBAddress},
        {"waste ink limit input C", 0x3E, Eeprom::WasteLimitC, W::LimitCAddress},
    };
    for (const TAddress& row : table) {
        EXPECT_EQ(row.program, row.part) << row.what << " (program)";
        EXPECT_EQ(row.printer, row.part) << row.what << " (printer)";
    }
    // What only the program keeps: the PW copies and the market bytes.
    const std::vector<std::pair<uint8_t, uint8_t>> copies = {
        {E::Find(E::Right)->copy, 0xCE},
        {E::Find(E::Top)->copy, 0xCF},
        {E::Find(E::Left)->copy, 0xD0},
        {E::Find(E::Bottom)->copy, 0xD1}};
    for (const auto& [program, part] : copies) {
        EXPECT_EQ(program, part);
    }
    EXPECT_EQ(Eeprom::MarketCode, 0x5B);
    EXPECT_EQ(Eeprom::Destination, 0x6E);
}

TEST(LayoutTables, MarketDataOfEachModel) {
    struct TMarket {
        const char* key;
        uint8_t destination;
        uint8_t marketCode;
    };
    for (const TMarket& m : {TMarket{"t500", 0x00, 0xBA}, TMarket{"t510", 0x04, 0xFA}}) {
        const TModelRow* model = TModelCatalogue::FindKey(m.key);
        ASSERT_NE(model, nullptr) << m.key;
        EXPECT_EQ(model->destination, m.destination) << m.key;
        EXPECT_EQ(model->marketCode, m.marketCode) << m.key;
    }
}

TEST(LayoutTables, WasteInkLimitOfTheProgramAndOfThePrinter) {
    struct TLimit {
        uint8_t a, b, c;
        int32_t limit;
    };
    const std::vector<TLimit> table = {
        {0, 0, 0, 20000},   {0, 50, 0, 45000},   {0, 60, 0, 46750},
        {100, 0, 0, 20000}, {0, 51, 0, 46750},   {10, 51, 10, 41450},
        {0, 30, 20, 31000}, {255, 255, 255, 20000},
    };
    for (const TLimit& row : table) {
        SCOPED_TRACE(std::to_string(row.a) + " " + std::to_string(row.b) + " " +
                     std::to_string(row.c));
        for (const TModelRow& model : TModelCatalogue::Rows()) {
            EXPECT_EQ(model.wasteLimit.Compute(row.a, row.b, row.c), row.limit) << model.key;
        }
        EXPECT_EQ(TWasteInkCounter::Limit(row.a, row.b, row.c), row.limit);
    }
}

}  // namespace
