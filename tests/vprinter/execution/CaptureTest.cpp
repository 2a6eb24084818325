// The capture of a short session: the file as written, and as the reader prints it.

#include <fstream>
#include <sstream>
#include <string>

#include "tests/vprinter/execution/RoundTripFixture.h"
#include "tools/capture/TCaptureParser.h"
#include "tools/capture/TCaptureReport.h"

namespace {

// Session plays one fixed sequence against the printer and Lines reads back the file it left. One
// test compares the raw lines and another feeds the same lines to the parser and the report, so a
// change to Session alters both expectations.
class CaptureTest : public ExecutionRoundTrip {
protected:
    std::string Path() const { return home_.Root() + "/session.capture"; }
    // A factory packet, an EEPROM read, data the printer is too busy for, a status query
    // 1.5 s later and the paper taken out.
    void Session() {
        std::string error;
        ASSERT_TRUE(Printer().StartCapture(Path(), error)) << error;
        ASSERT_EQ(modules_.factory.SetEepromByte(0x57, 0xFA), ResultOk);
        uint8_t value = 0;
        // The read goes out as an operation of its own, code 05, and its reply FA proves that the
        // factory packet before it was carried out.
        ASSERT_EQ(Eeprom::ReadByte(0x57, value), ResultOk);
        // Makes the next operation 04 fail once with result 0x2000 and link error 0x33. It must
        // come after the factory write, which is also an operation 04 and would otherwise take the
        // failure.
        Printer().FailNext(0x04, 1, 0x2000, 0x33);
        const uint8_t reset[] = {0x1B, 0x40};
        uint8_t flag = 0;
        EXPECT_EQ(LinkSendData(reset, 2, &flag), 0x2000);
        // Only this step moves the clock, so the operations before it are stamped 0 and all that
        // follows is stamped 1500.
        clock_.Advance(1500);
        uint8_t status[LinkStatusReplySize] = {};
        ASSERT_EQ(LinkInquireStatus(status, &flag), 1);
        // No link request is involved here, so the capture holds a note and not an op line.
        Printer().SetPaperLoaded(false);
        Printer().StopCapture();
        EXPECT_EQ(Printer().CaptureError(), "");
    }
    std::vector<std::string> Lines() const {
        std::ifstream in(Path());
        // A file that can't be opened gives an empty list, which then fails the comparison in the
        // test.
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(CaptureTest, FileHoldsEveryOperationWithItsArgumentsAndResult) {
    Session();
    // The reply is 36 bytes, written as 72 digits. Its words have the low byte first: 0400 is
    // state 4, and 5200 4C00 5A00 4400 5500 4700 are the ink levels 82 76 90 68 85 71.
    const std::string status =
        "0400" + std::string(24, '0') + "52004C005A00440055004700" + std::string(20, '0');
    // After "op" come seven fields: time, operation code, outcome, result, link error, bytes sent
    // and bytes received. A "-" stands for no bytes.
    const std::vector<std::string> expected = {
        "svcadjust-capture 1",
        "printer t500 Corvel Photo T500",
        "start 0",
        "op 0 04 answered 0001 00 1B7C0007007C9A42BD2157FA -",
        "op 0 05 answered 0001 00 577C9A FA",
        "op 0 04 answered 2000 33 1B40 -",
        "op 1500 07 answered 0001 00 - " + status,
        "note 1500 paper taken out",
        "end 1500",
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(CaptureTest, ReaderPrintsOneLinePerOperationWithTheDataDecoded) {
    Session();
    TCaptureReport report;
    std::vector<std::string> out;
    // One report takes all records in file order, and a record may give no line or several: the
    // format line prints nothing, while the factory packet prints its summary, its bytes and its
    // meaning.
    for (const std::string& line : Lines()) {
        TCaptureRecord record;
        std::string error;
        ASSERT_TRUE(TCaptureParser::ParseLine(line, record, error)) << line << ": " << error;
        for (const std::string& printed : report.Add(record)) {
            out.push_back(printed);
        }
    }
    const std::vector<std::string> expected = {
        "printer: Corvel Photo T500 (t500)",
        "capture started at 0 ms of the printer's clock",
        "      0.000  Data 12 byte(s) at 0 -> ok",
        "            00000000  1B 7C 00 07 00 7C 9A 42  BD 21 57 FA              |.|...|.B.!W.|",
        "            = factory SetEepromByte 57 FA",
        "      0.000  EepromRead 0x57 -> ok, value 0xFA",
        "      0.000  Data 2 byte(s) -> 0x2000, link error 0x33 (not now), not taken",
        "      1.500  Status -> ok, state 4 (ready), error 0, ink 82 76 90 68 85 71",
        "      1.500  -- paper taken out",
        "      1.500  capture ended",
    };
    EXPECT_EQ(out, expected);
}

TEST_F(CaptureTest, DamagedLinesAreNamedNotGuessed) {
    // Each line has one defect, such as the odd digit count of "1B7" or six fields where seven are
    // needed, so the message can be tied to it exactly.
    struct TCase {
        const char* line;
        const char* error;
    } cases[] = {
        {"op 0 04 answered 0001 00 1B7 -", "an op line with bad hexadecimal data"},
        {"op 0 04 maybe 0001 00 - -", "an op line with the unknown outcome \"maybe\""},
        {"op 0 04 answered 0001 00 -", "an op line needs exactly 7 fields"},
        {"op -5 04 answered 0001 00 - -", "an op line with a bad time"},
        {"hello", "not a capture record (\"hello\")"},
    };
    for (const TCase& c : cases) {
        TCaptureRecord record;
        std::string error;
        EXPECT_FALSE(TCaptureParser::ParseLine(c.line, record, error)) << c.line;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
