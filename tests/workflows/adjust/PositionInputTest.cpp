// The PW sensor, first dot and top margin values at both ends of their ranges and one beyond,
// entered through Input and read back through Read, over the recording fake.

#include <string>
#include <vector>

#include "tests/workflows/adjust/AdjustFixture.h"

namespace {

constexpr int SetLandMargin = 0x06;
constexpr int SetEepromByte = 0x42;
constexpr int Finish = 0x50;

using PositionInput = AdjustFixture;

TEST_F(PositionInput, FirstDotAndTopMarginTakeTheirRangeEndsAndRefuseOneBeyond) {
    struct TCase {
        bool firstDot;
        const char* text;
        std::vector<TFactorySend> sent;  // empty: refused
    };
    const char* firstDotRange = "A range of input value is -56 to 56.";
    const char* topMarginRange = "A range of input value is -128 to 127.";
    const TCase cases[] = {
        {true, "127", {{SetLandMargin, {0x7F}}, {Finish, {}}}},
        {true, "-128", {{SetLandMargin, {0x80}}, {Finish, {}}}},
        {true, "0", {{SetLandMargin, {0x00}}, {Finish, {}}}},
        {true, "-1", {{SetLandMargin, {0xFF}}, {Finish, {}}}},
        {true, "128", {}},
        {true, "-129", {}},
        {true, "abc", {}},  // 300
        {true, "", {}},
        {false, "127", {{SetEepromByte, {0x57, 0x7F}}, {Finish, {}}}},
        {false, "-128", {{SetEepromByte, {0x57, 0x80}}, {Finish, {}}}},
        {false, "-6", {{SetEepromByte, {0x57, 0xFA}}, {Finish, {}}}},
        {false, "128", {}},
        {false, "-129", {}},
        {false, "1x", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.firstDot ? "first dot " : "top margin ") << c.text);
        fake.Reset();
        fe.focus.clear();
        fe.summary.clear();
        fe.statusCalls.clear();
        const char* edit = c.firstDot ? "LandMarginInputEdit" : "TopMarginInputEdit";
        fe.edits[edit] = c.text;
        const ResultCode r = c.firstDot ? w.margins.LandMarginInputBtnClick()
                                        : w.margins.TopMarginInputValueBtnClick();
        EXPECT_EQ(FactorySends(), c.sent);
        const char* summary = c.firstDot ? "ShowFirstDotPnl" : "ShowTopMarginPnl";
        if (c.sent.empty()) {
            EXPECT_NE(r, ResultOk);
            EXPECT_EQ(fe.statusText, c.firstDot ? firstDotRange : topMarginRange);
            ASSERT_FALSE(fe.statusCalls.empty());
            EXPECT_EQ(fe.statusCalls.back().mode, StatusError);
            EXPECT_EQ(fe.focus, (std::vector<std::string>{edit}));
            EXPECT_EQ(fe.summary.count(summary), 0u);
        } else {
            EXPECT_EQ(r, ResultOk);
            EXPECT_EQ(fe.statusText,
                      c.firstDot ? "The first dot adjustment value has been written properly."
                                 : "The top margin adjustment value has been written properly.");
            EXPECT_EQ(fe.summary[summary], c.text);
            EXPECT_TRUE(fe.focus.empty());
        }
    }
}

TEST_F(PositionInput, FirstDotAndTopMarginReadTheirEndBytesOntoTheBar) {
    struct TCase {
        bool firstDot;
        uint8_t byte;
        const char* shown;
        int less;  // left or top gauge
        const char* millimetres;
    };
    const TCase cases[] = {
        {true, 0x7F, "127", 100, "2.2403 mm"},  {true, 0x80, "-128", 0, "-2.2579 mm"},
        {true, 0x7E, "126", 99, "2.2226 mm"},   {true, 0x04, "4", 51, "0.0706 mm"},
        {false, 0x7F, "127", 100, "4.4806 mm"}, {false, 0x80, "-128", 0, "-4.5158 mm"},
        {false, 0xFA, "-6", 48, "-0.2117 mm"},  {false, 0x81, "-127", 1, "-4.4806 mm"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.firstDot ? "first dot " : "top margin ") << c.shown);
        fake.Reset();
        fake.eeprom[c.firstDot ? 0x59 : 0x57] = c.byte;
        ASSERT_EQ(c.firstDot ? w.margins.LandMarginCheckBtnClick()
                             : w.margins.TopMarginCheckValueBtnClick(),
                  ResultOk);
        EXPECT_EQ(ReadAddresses(), (std::vector<int>{c.firstDot ? 0x59 : 0x57}));
        EXPECT_EQ(fe.EditText(c.firstDot ? "LandMarginInputEdit" : "TopMarginInputEdit"), c.shown);
        EXPECT_EQ(fe.gauges[c.firstDot ? "LeftMarginGauge" : "TopMarginGauge"], c.less);
        EXPECT_EQ(fe.gauges[c.firstDot ? "RightMarginGauge" : "BottomMarginGauge"], 100 - c.less);
        EXPECT_EQ(
            fe.labels[c.firstDot ? "LandMarginInputRealValuePnl" : "TopMarginInputRealValuePnl"],
            c.millimetres);
        EXPECT_TRUE(FactorySends().empty());
    }
}

// Right and left -8..19 as value x 4, top and bottom -10..10 as value x 6, each to its primary
// address and then its copy.
TEST_F(PositionInput, PwEdgesTakeTheirRangeEndsAndRefuseOneBeyond) {
    struct TEdge {
        const char* edit;
        const char* box;
        int primary;
        int copy;
        int16_t kind;
        const char* message;
    };
    const TEdge right = {"PWSensorHMXUEdit",
                         "PWSensorHMXUCheckBox",
                         0x70,
                         0xCE,
                         1,
                         "A range of input value is -8 to 19."};
    const TEdge left = {"PWSensorHMXDEdit",
                        "PWSensorHMXDCheckBox",
                        0x72,
                        0xD0,
                        2,
                        "A range of input value is -8 to 19."};
    const TEdge top = {"PWSensorHMYUEdit",
                       "PWSensorHMYUCheckBox",
                       0x71,
                       0xCF,
                       3,
                       "A range of input value is -10 to 10."};
    const TEdge bottom = {"PWSensorHMYDEdit",
                          "PWSensorHMYDCheckBox",
                          0x73,
                          0xD1,
                          4,
                          "A range of input value is -10 to 10."};
    struct TCase {
        const TEdge* edge;
        const char* text;
        int byte;  // -1: refused
    };
    const TCase cases[] = {
        {&right, "19", 0x4C}, {&right, "-8", 0xE0},  {&right, "20", -1},     {&right, "-9", -1},
        {&right, "abc", -1},  {&left, "19", 0x4C},   {&left, "-8", 0xE0},    {&left, "20", -1},
        {&left, "-9", -1},    {&top, "10", 0x3C},    {&top, "-10", 0xC4},    {&top, "11", -1},
        {&top, "-11", -1},    {&bottom, "10", 0x3C}, {&bottom, "-10", 0xC4}, {&bottom, "11", -1},
        {&bottom, "-11", -1}, {&bottom, "", -1},     {&top, "0", 0x00},      {&left, "-1", 0xFC},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edge->edit << " " << c.text);
        fake.Reset();
        fe.handled.clear();
        fe.checked.clear();
        fe.summary.clear();
        fe.edits[c.edge->edit] = c.text;
        fe.checked.insert(c.edge->box);
        const ResultCode r = w.pwSensor.PWSensorInputBtnClick();
        if (c.byte < 0) {
            EXPECT_EQ(r, ResultPwSensorInput);
            ExpectHandled(ResultPwSensorInput, c.edge->kind);
            EXPECT_TRUE(FactorySends().empty());
            EXPECT_TRUE(fe.summary.empty());
        } else {
            EXPECT_EQ(r, ResultOk);
            EXPECT_EQ(FactorySends(),
                      (std::vector<TFactorySend>{{SetEepromByte, {c.edge->primary, c.byte}},
                                                 {SetEepromByte, {c.edge->copy, c.byte}},
                                                 {Finish, {}}}));
            EXPECT_EQ(fe.statusText, "The PW sensor adjustment value has been written properly.");
        }
    }
}

// The primary byte, signed, over 4 (right, left) or 6 (top, bottom), toward zero.
TEST_F(PositionInput, PwReadDividesEveryByteTowardZero) {
    struct TCase {
        uint8_t byte;
        const char* bySix;
        const char* byFour;
    };
    const TCase cases[] = {
        {0x80, "-21", "-32"}, {0x7F, "21", "31"}, {0xFD, "0", "0"},   {0xFA, "-1", "-1"},
        {0xF9, "-1", "-1"},   {0x05, "0", "1"},   {0x3C, "10", "15"}, {0xC4, "-10", "-15"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.byte));
        fake.Reset();
        for (const int address : {0x70, 0x71, 0x72, 0x73}) {
            fake.eeprom[address] = c.byte;
        }
        ASSERT_EQ(w.pwSensor.PWSensorCheckBtnClick(), ResultOk);
        EXPECT_EQ(ReadAddresses(), (std::vector<int>{0x70, 0x72, 0x71, 0x73}));
        EXPECT_EQ(fe.EditText("PWSensorHMXUEdit"), c.byFour);
        EXPECT_EQ(fe.EditText("PWSensorHMXDEdit"), c.byFour);
        EXPECT_EQ(fe.EditText("PWSensorHMYUEdit"), c.bySix);
        EXPECT_EQ(fe.EditText("PWSensorHMYDEdit"), c.bySix);
        EXPECT_EQ(fe.statusText, "The PW sensor adjustment value has been read properly.");
    }
}

}  // namespace
