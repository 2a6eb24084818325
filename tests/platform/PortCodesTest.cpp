/*
 * Checks two pure functions on port names, with no printer or socket involved. PortCode takes a
 * list of names and an index and yields a 16-bit code: 1024 plus the number for "USB" names, 1151
 * plus the number for "LPT" names, and 0 when it cannot convert. The parameter table covers its
 * parsing rules and a separate test covers long lists. ListedPortNames is checked on one mixed
 * list for its filter and its order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ports/TPortCodes.h"

namespace {

struct TCodeCase {
    std::vector<std::string> names;
    int index;
    uint16_t code;
};

// GoogleTest calls this to describe a failing case. Names are cut to 12 characters so the one with
// 40 digits stays readable.
void PrintTo(const TCodeCase& c, std::ostream* os) {
    *os << "entry " << c.index << " of {";
    for (const std::string& name : c.names) {
        *os << " \"" << name.substr(0, 12) << (name.size() > 12 ? "...\"" : "\"");
    }
    *os << " }";
}

class PortCodeTest : public testing::TestWithParam<TCodeCase> {};

TEST_P(PortCodeTest, ConvertsTheChosenEntry) {
    const TCodeCase& c = GetParam();
    EXPECT_EQ(TPortCodes::PortCode(c.names, c.index), c.code);
}

// The wrap in numbers: "USB64512" gives 1024 + 64512 = 65536, whose low 16 bits are 0, and
// "USB64513" gives 1.
INSTANTIATE_TEST_SUITE_P(
    Names, PortCodeTest,
    testing::Values(
        TCodeCase{{"USB001"}, 0, 1025}, TCodeCase{{"QXUSB002"}, 0, 1026},
        TCodeCase{{"QXUSB001", "USB001"}, 0, 1025}, TCodeCase{{"QXUSB001", "USB001"}, 1, 1025},
        TCodeCase{{"LPT1:"}, 0, 1152}, TCodeCase{{"LPT2:"}, 0, 1153}, TCodeCase{{}, 0, 0},
        // only the first ":" goes, and only leading digits count
        TCodeCase{{"USB:12"}, 0, 1036}, TCodeCase{{"USB1:2"}, 0, 1036},
        TCodeCase{{"LPT1::"}, 0, 1152}, TCodeCase{{"USB"}, 0, 1024}, TCodeCase{{"USBx7"}, 0, 1024},
        // the first "USB" wins over an "LPT", and "USB" anywhere counts
        TCodeCase{{"LPTUSB5"}, 0, 1029},
        // low 16 bits, also of a number far past any integer type
        TCodeCase{{"USB64512"}, 0, 0}, TCodeCase{{"USB64513"}, 0, 1},
        TCodeCase{
            {"USB" + std::string(40, '9')}, 0, static_cast<uint16_t>((65535 + 1024) & 0xFFFF)},
        // one name with neither "USB" nor "LPT" anywhere makes every code 0
        TCodeCase{{"USB001", "COM1"}, 0, 0},
        // an index the list does not have
        TCodeCase{{"USB001"}, 1, 0}, TCodeCase{{"USB001"}, -1, 0}));

TEST(PortCodeTest, ListsLongerThanTheOldTableConvertEveryEntry) {
    std::vector<std::string> names;
    for (int i = 1; i <= 300; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "USB%03d", i);
        names.emplace_back(name);
    }
    // Index 139 is the 140th name, "USB140", hence 1024 + 140. Index 300 is one past the end and
    // gives 0.
    EXPECT_EQ(TPortCodes::PortCode(names, 139), 1024 + 140);
    EXPECT_EQ(TPortCodes::PortCode(names, 140), 1024 + 141);
    EXPECT_EQ(TPortCodes::PortCode(names, 299), 1024 + 300);
    EXPECT_EQ(TPortCodes::PortCode(names, 300), 0);
}

TEST(PortListTest, KeepsTheThreePrefixesCaseSensitiveAndSorts) {
    // "XUSB01" is dropped although it contains "USB", since the filter looks at the start of a
    // name; a bare "LPT" stays because no number is required.
    const std::vector<std::string> names = {"USB002", "COM1:",  "LPT1:",  "usb003", "QXUSB001",
                                            "FILE:",  "XUSB01", "lpt2:",  "USB001", "LPT",
                                            "QXUS1",  "",       "USB010", "NUL:"};
    const std::vector<std::string> expected = {"LPT",    "LPT1:",  "QXUSB001",
                                               "USB001", "USB002", "USB010"};
    EXPECT_EQ(TPortCodes::ListedPortNames(names), expected);
}

}  // namespace
