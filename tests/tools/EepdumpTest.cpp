// The dump reader, as a program and as the report it prints.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "eepcopy/EepCopyAddressTable.h"
#include "eepcopy/TEepromDumpFile.h"
#include "eepcopy/TFillerGenerator.h"
#include "tests/support/TScopedXdgHome.h"
#include "tools/eepdump/TEepromReport.h"
#include "vprinter/TFactoryImage.h"

namespace {

namespace fs = std::filesystem;

// Runs the eepdump program through a shell on files written to a temporary home, and judges it by
// exit status and by what it prints. A test builds a 256-byte image, Save or SaveDump writes it
// and hands back a quoted path, and RunEepdump returns the outcome as a TRun. Status 0 goes with a
// report, 1 with a refused file and 2 with a call that has no arguments. Where the printed text
// says too little, the tests also call TEepromReport::FromFile directly and look at its fields.
struct TRun {
    int status = -1;
    std::string output;  // standard output and error together
};

// The arguments go into the shell command as they are, so a caller quotes its own paths; Save
// returns them quoted already. Error output is merged in because the refusal tests look for their
// message there.
TRun RunEepdump(const std::string& args) {
    TRun run;
    const std::string command = std::string("'") + EEPDUMP_PATH + "' " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    // The status stays -1, which matches none of the expected statuses, so the calling test fails.
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    std::size_t n = 0;
    // The output is drained before pclose waits, or a program that fills the pipe would block and
    // never end.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.output.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    // An end by signal has no exit code; -1 keeps it apart from the 1 that means a refusal.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class EepdumpProgram : public ::testing::Test {
protected:
    std::string Save(const std::string& name, const std::vector<uint8_t>& bytes) {
        const fs::path path = fs::path(home_.Root()) / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the program opens the file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
        return "'" + path.string() + "'";
    }
    std::string SaveDump(const std::string& name, const TEepromImage& image) {
        TFillerGenerator filler(99);
        const TDumpBytes dump = TEepromDumpFile::Build(image, filler);
        return Save(name, std::vector<uint8_t>(dump.begin(), dump.end()));
    }

    // gtest builds a new fixture for each test, so files of the same name in two tests do not
    // meet. The program inherits the changed environment, as it is started while this object
    // lives.
    TScopedXdgHome home_;
    TEepromImage factory_ = TFactoryImage::Eeprom(TPrinterModel::T500);
};

TEST_F(EepdumpProgram, PrintsADumpByTheAddressMap) {
    const TRun run = RunEepdump(SaveDump("t500.eep", factory_));
    ASSERT_EQ(run.status, 0) << run.output;
    // Two of these are derived. The limit is 20000 + 500 * 50 - 350 * 10 - 200 * 5 = 40500, and a
    // top sensor value of -1 is stored times 6, as -6.
    for (const char* expected : {
             "EEPROM dump",
             "5A1C03KM7R2PUDW",  // rebuilt with its check character
             "T5C010734253E9CA10 (serial T5C0107342, written 2005-03-14 09:12:40)",
             "Waste ink pad counter",
             "A 10, B 50, C 5; upper limit 40500",
             "186 (North America / West Euro)",
             "Bi-D Typ ECO Black",
             "Bi-D PG- VSD3 Color",
             "PW sensor Top",
             "-1 (stored -6)",
             "Head angular",
             "First dot",
             "Top margin",
             "Heat protection offset",
             "Other bytes",
         }) {
        EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
    }
}

// --json carries the whole image; reading it back gives the EEPROM exactly.
TEST_F(EepdumpProgram, JsonRoundTripRecoversTheImage) {
    TEepromImage image{};
    // 37 is odd, so the 256 cells get 256 different bytes and a swapped or shifted cell shows. The
    // identities are not valid here (0x5D gets 124, a '|'), yet the program must still report the
    // image.
    for (int a = 0; a < 256; ++a) {
        image[a] = static_cast<uint8_t>(a * 37 + 11);
    }
    const TRun run = RunEepdump("--json " + SaveDump("any.eep", image));
    ASSERT_EQ(run.status, 0) << run.output;
    // With exceptions off, bad text gives a discarded value, and the next check can print what the
    // program wrote. Stray error output would also spoil the parse, as it is in the same string.
    const nlohmann::json report = nlohmann::json::parse(run.output, nullptr, false);
    ASSERT_FALSE(report.is_discarded()) << run.output;
    EXPECT_EQ(report["version"], 1);
    EXPECT_EQ(report["kind"], "dump");
    // The size has to be certain before the loop below, since indexing a const JSON array past its
    // end is undefined.
    ASSERT_EQ(report["eeprom"].size(), 256u);
    TEepromImage back{};
    for (int a = 0; a < 256; ++a) {
        back[a] = report["eeprom"][a].get<uint8_t>();
    }
    EXPECT_EQ(back, image);
    EXPECT_EQ(report["fields"][0]["name"], "Head ID");
}

// Numbers are JSON numbers; the words stay beside them in "text".
TEST_F(EepdumpProgram, JsonGivesValuesAsNumbers) {
    const TRun run = RunEepdump("--json " + SaveDump("t500.eep", factory_));
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json report = nlohmann::json::parse(run.output, nullptr, false);
    ASSERT_FALSE(report.is_discarded()) << run.output;
    // Keyed by name, so the checks do not depend on the order of the report. A name that is absent
    // yields a null value, which fails its comparison.
    std::map<std::string, nlohmann::json> fields;
    for (const nlohmann::json& field : report["fields"]) {
        fields[field["name"]] = field;
    }
    EXPECT_EQ(fields["Head ID"]["value"], "5A1C03KM7R2PUDW");
    EXPECT_EQ(fields["USB ID"]["value"], "T5C010734253E9CA10");
    EXPECT_EQ(fields["Waste ink pad limit inputs"]["value"],
              nlohmann::json({{"a", 10}, {"b", 50}, {"c", 5}, {"upperLimit", 40500}}));
    EXPECT_EQ(fields["Market code"]["value"], 186);
    EXPECT_EQ(fields["Market code"]["text"], "186 (North America / West Euro)");
    EXPECT_EQ(fields["PW sensor Top"]["value"], nlohmann::json({{"value", -1}, {"stored", -6}}));
    EXPECT_TRUE(fields["First dot"]["value"].is_number_integer());
}

TEST_F(EepdumpProgram, ReadsABackupFileAndSaysWhatItLacks) {
    // A backup is the bare bytes in the order of EepCopyAddressTable, with no addresses in it, so
    // the loop must follow that order.
    std::vector<uint8_t> backup;
    for (uint8_t address : EepCopyAddressTable) {
        backup.push_back(factory_[address]);
    }
    const TRun run = RunEepdump(Save("bkupdata.eep", backup));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("EEPROM backup file"), std::string::npos);
    EXPECT_NE(run.output.find("5A1C03KM7R2PUDW"), std::string::npos);
    EXPECT_NE(run.output.find("(not in a backup file)"), std::string::npos);

    TEepromReport report;
    std::string why;
    ASSERT_TRUE(TEepromReport::FromFile(backup, report, why));
    for (const TEepromField& field : report.Fields()) {
        if (field.name == "Market code" || field.name == "Top margin") {
            EXPECT_FALSE(field.present) << field.name;
        }
        if (field.name == "Waste ink pad counter") {
            EXPECT_EQ(field.value, "150");
        }
    }
    // The rest of a backup: 0x0E-0x11 and 0x74.
    EXPECT_EQ(report.OtherAddresses(), (std::vector<uint8_t>{0x0E, 0x0F, 0x10, 0x11, 0x74}));
}

TEST_F(EepdumpProgram, RefusesWhatIsNeitherDumpNorBackup) {
    struct TCase {
        std::vector<uint8_t> bytes;
        const char* message;
    };
    TFillerGenerator filler(1);
    TDumpBytes badLabel = TEepromDumpFile::Build(factory_, filler);
    // One flipped bit leaves the length right, so the refusal has to come from reading the label
    // and not from the size.
    badLabel[7] ^= 0x20;
    const TCase cases[] = {
        {std::vector<uint8_t>(59, 0), "the file has 59 bytes"},
        {std::vector<uint8_t>(1025, 0), "larger than 1024"},
        {std::vector<uint8_t>(0), "the file has 0 bytes"},
        {std::vector<uint8_t>(badLabel.begin(), badLabel.end()), "\"EEPROM data file\""},
    };
    int i = 0;
    for (const TCase& c : cases) {
        const TRun run = RunEepdump(Save("bad" + std::to_string(i++) + ".eep", c.bytes));
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("refused"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    EXPECT_EQ(RunEepdump("'" + home_.Root() + "/missing.eep'").status, 1);

    // What is no file is refused at once, not read until memory runs out or a writer comes.
    const std::string pipe = home_.Root() + "/pipe.eep";
    // Opening a pipe to read waits for a writer, and /dev/zero has no end. The link is followed to
    // find out what it is, but the message gives the path the caller typed.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string zero = home_.Root() + "/zero.eep";
    std::filesystem::create_symlink("/dev/zero", zero);
    for (const std::string& path : {pipe, zero, home_.Root()}) {
        const TRun run = RunEepdump("'" + path + "'");
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("eepdump: refused: " + path + " is a "), std::string::npos)
            << run.output;
    }
    EXPECT_EQ(RunEepdump("").status, 2);
}

TEST(EepromReport, InvalidStoredIdentitiesAreNamedNotGuessed) {
    TEepromImage image{};
    // The USB ID starts at 0x5C and takes digits and capitals, so '-' breaks it. The head ID is
    // all zeros, and its symbol codes start at 0x20.
    image[0x5C] = '-';
    TFillerGenerator filler(2);
    const TDumpBytes dump = TEepromDumpFile::Build(image, filler);
    TEepromReport report;
    std::string why;
    // A bad identity does not make a bad file: the dump is accepted and the field itself says what
    // is wrong.
    ASSERT_TRUE(TEepromReport::FromFile(dump, report, why)) << why;
    for (const TEepromField& field : report.Fields()) {
        if (field.name == "Head ID" || field.name == "USB ID") {
            // rfind with position 0 matches at the start of the text or not at all.
            EXPECT_EQ(field.value.rfind("invalid", 0), 0u) << field.value;
        }
    }
}

}  // namespace
