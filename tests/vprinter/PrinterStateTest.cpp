// The printer's state survives between runs, and a damaged state file costs nothing but a
// message.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/time/TManualClock.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TPrinterStateFile.h"
#include "vprinter/TVirtualPrinter.h"

namespace {

// Checks that a virtual printer given a state file saves its changes there and that a later
// printer takes them up. A restart is played by one printer object going out of scope and another
// being made on the same path. UseStateFile loads the file, starts over or puts a damaged one
// aside, and its message stays empty after a plain load. The tests compare the printer's getters,
// its log and the file's text, and also call Load and Parse directly to see the file's contents
// without a printer in between.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Holds no printer: when one is made and destroyed is what these tests are about, so each makes
// its own.
class PrinterState : public ::testing::Test {
protected:
    std::string Path() const { return home_.Root() + "/USB003.state"; }
    TScopedXdgHome home_;
    TManualClock clock_;
};

TEST_F(PrinterState, ChangesSurviveARestart) {
    {
        TVirtualPrinter printer(TPrinterModel::T510, clock_);
        std::string message;
        // Has to come before the changes, as it is what ties the printer to the file.
        ASSERT_TRUE(printer.UseStateFile(Path(), false, message)) << message;
        printer.SetEeprom(0x0D, 0x39);
        printer.SetInkLevels({1, 2, 3, 4, 5, 6});
        printer.SetPaperLoaded(false);
        printer.RaiseError(4);
    }
    TVirtualPrinter again(TPrinterModel::T510, clock_);
    std::string message;
    ASSERT_TRUE(again.UseStateFile(Path(), false, message));
    // A message here would mean that the file was missing or damaged and that the values below
    // were not loaded.
    EXPECT_TRUE(message.empty()) << message;
    EXPECT_EQ(again.Eeprom(0x0D), 0x39);
    EXPECT_EQ(again.InkLevels(), (TInkLevels{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(again.PaperLoaded());
    EXPECT_EQ(again.State(), TVirtualPrinter::StateError);
    EXPECT_EQ(again.ErrorCode(), 4);
    // No temporary file may be left beside the state.
    EXPECT_FALSE(std::filesystem::exists(Path() + ".tmp"));
}

TEST_F(PrinterState, FactoryResetOptionStartsFromTheFactoryImage) {
    {
        TVirtualPrinter printer(TPrinterModel::T500, clock_);
        std::string message;
        printer.UseStateFile(Path(), false, message);
        // The factory value at 0x5B is 0xBA, so 0x00 is a change that the reset visibly undoes.
        printer.SetEeprom(0x5B, 0x00);
    }
    TVirtualPrinter again(TPrinterModel::T500, clock_);
    std::string message;
    ASSERT_TRUE(again.UseStateFile(Path(), true, message));
    EXPECT_EQ(again.EepromImage(), TFactoryImage::Eeprom(TPrinterModel::T500));
    // And the file says so too.
    TPrinterSnapshot s;
    std::string error;
    // The second printer is still alive and nothing has been changed on it, so the factory image
    // was saved by UseStateFile itself.
    ASSERT_TRUE(TPrinterStateFile::Load(Path(), TPrinterModel::T500, s, error)) << error;
    EXPECT_EQ(s.eeprom[0x5B], 0xBA);
}

TEST_F(PrinterState, AStateThatIsNoFileIsRefusedWithoutWaitingForAWriter) {
    // Opening a pipe for reading normally blocks until something opens it for writing. Nothing
    // does here, so a plain open would hang the test.
    ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0);
    TPrinterSnapshot s;
    std::string error;
    EXPECT_FALSE(TPrinterStateFile::Load(Path(), TPrinterModel::T500, s, error));
    EXPECT_EQ(error, "cannot read " + Path() + " is a pipe, not a file");
}

TEST_F(PrinterState, DamagedFileIsKeptAsideAndReplacedByTheFactoryImage) {
    TVirtualPrinter sample(TPrinterModel::T500, clock_);
    // The text of an untouched printer serves twice: the damaged texts are cut from it, and the
    // file has to equal it again afterwards.
    const std::string good = TPrinterStateFile::Format(sample.Snapshot());
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        // If the searched text is missing, find gives npos and replace throws, so a change of
        // format cannot turn a case into an undamaged file unnoticed.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct TCase {
        const char* name;
        // The length 10 counts three odd bytes and the seven of "garbage"; without it the leading
        // NUL would end the string at once. The short row is made by dropping one "00" from the
        // first row of bytes.
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"binary noise", std::string("\x00\xff\x13garbage", 10)},
        {"cut short", good.substr(0, good.size() / 2)},
        {"other model", replace("model t500", "model t510")},
        {"ink out of range", replace("ink 82", "ink 182")},
        {"bad hex byte", replace("eeprom 00 00 10", "eeprom 00 00 1G")},
        {"fifteen bytes in a row", replace("eeprom 00 00 10 ", "eeprom 00 10 ")},
        {"something after the end", good + "more\n"},
    };
    for (const TCase& c : cases) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the printer reads it.
        std::ofstream(Path(), std::ios::binary | std::ios::trunc) << c.text;
        TVirtualPrinter printer(TPrinterModel::T500, clock_);
        printer.SetEeprom(0x10, 0x77);  // before the file is used: must not survive
        std::string message;
        // True even for a damaged file: the printer can go on and save its state, and the damage
        // is told in the message.
        EXPECT_TRUE(printer.UseStateFile(Path(), false, message)) << c.name;
        EXPECT_NE(message.find("damaged"), std::string::npos) << c.name << ": " << message;
        EXPECT_EQ(printer.EepromImage(), TFactoryImage::Eeprom(TPrinterModel::T500)) << c.name;
        // The newest damaged file has the plain .bad name, so each round finds its own text here
        // and not that of the round before.
        EXPECT_EQ(ReadAll(Path() + ".bad"), c.text) << c.name;
        EXPECT_EQ(ReadAll(Path()), good) << c.name;
        // Said where the panel shows it, not only in the output of a process nobody watches.
        const std::vector<TVirtualPrinter::TLogEntry> log = printer.LogFrom(1);
        ASSERT_FALSE(log.empty()) << c.name;
        EXPECT_EQ(log.back().text, message) << c.name;
    }
}

TEST_F(PrinterState, TroubleSavingTheStateIsLoggedWhenItStartsAndWhenItEnds) {
    // A file where the state's folder should be: nothing can be saved under it.
    const std::string folder = home_.Root() + "/states";
    std::ofstream(folder) << "in the way";
    const std::string path = folder + "/USB003.state";
    TVirtualPrinter printer(TPrinterModel::T500, clock_);
    std::string message;
    // False because nothing can be saved, yet the printer object stays usable, as the changes
    // below show.
    EXPECT_FALSE(printer.UseStateFile(path, false, message));
    auto texts = [&] {
        std::vector<std::string> out;
        for (const TVirtualPrinter::TLogEntry& e : printer.LogFrom(1)) {
            out.push_back(e.text);
        }
        return out;
    };
    const std::vector<std::string> first = texts();
    // Guards the index size - 2 used next.
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[first.size() - 2],
              "No state file yet; the printer starts from the factory image.");
    // rfind with position 0 matches at the very start only, which makes this a test of the prefix.
    // The reason in the brackets is left open.
    EXPECT_EQ(first.back().rfind("The state cannot be saved (", 0), 0u) << first.back();
    EXPECT_NE(first.back().find("): what the printer holds now is lost when it stops."),
              std::string::npos)
        << first.back();

    // Once, not at every change; and again when it is saved after all.
    printer.SetEeprom(0x10, 0x01);
    printer.SetEeprom(0x10, 0x02);
    EXPECT_EQ(texts(), first);
    std::filesystem::remove(folder);
    std::filesystem::create_directory(folder);
    // The save is tried again with this change, which adds exactly one entry to the log.
    printer.SetEeprom(0x10, 0x03);
    ASSERT_EQ(texts().size(), first.size() + 1);
    EXPECT_EQ(texts().back(), "The state is saved again.");
    EXPECT_TRUE(printer.LastSaveError().empty());
}

// The model name is one line of the file: a name that could break it up must not cost the
// EEPROM on the next start.
TEST_F(PrinterState, ModelNamesThatCouldBreakTheFileStillRestart) {
    // Each breaking character becomes one space. The length 11 keeps the NUL at the end of the
    // second name, which shows as its last space.
    const std::pair<std::string, std::string> cases[] = {
        {"Two\nLines", "Two Lines"},
        {std::string("Tab\tCR\rNul\0", 11), "Tab CR Nul "},
        {"MDL:X;CMD:Y", "MDL X CMD Y"}};
    for (const auto& [name, shown] : cases) {
        {
            TVirtualPrinter printer(TPrinterModel::T510, clock_);
            std::string message;
            // Starts from the factory image in each round, so an 0x39 left by the round before
            // cannot hide a loss in this one.
            ASSERT_TRUE(printer.UseStateFile(Path(), true, message)) << message;
            printer.SetEeprom(0x0D, 0x39);
            printer.SetModelName(name);
        }
        TVirtualPrinter again(TPrinterModel::T510, clock_);
        std::string message;
        ASSERT_TRUE(again.UseStateFile(Path(), false, message));
        EXPECT_TRUE(message.empty()) << shown << ": " << message;
        EXPECT_EQ(again.ModelName(), shown);
        EXPECT_EQ(again.Eeprom(0x0D), 0x39) << shown;
    }
}

// Started once with the wrong model and once with the right one again: both states are kept.
TEST_F(PrinterState, AFileKeptAsideEarlierIsNotOverwritten) {
    std::string t500State;
    {
        TVirtualPrinter printer(TPrinterModel::T500, clock_);
        std::string message;
        ASSERT_TRUE(printer.UseStateFile(Path(), false, message)) << message;
        printer.SetEeprom(0x0D, 0x39);
        t500State = ReadAll(Path());
    }
    // A file of another model counts as damaged. The T510 run puts the T500 state aside as .bad;
    // the T500 run then puts the T510 file aside, and the older one moves on to .bad.1.
    for (const TPrinterModel model : {TPrinterModel::T510, TPrinterModel::T500}) {
        TVirtualPrinter printer(model, clock_);
        std::string message;
        EXPECT_TRUE(printer.UseStateFile(Path(), false, message));
        EXPECT_NE(message.find("damaged"), std::string::npos) << message;
    }
    EXPECT_EQ(ReadAll(Path() + ".bad.1"), t500State);
    EXPECT_NE(ReadAll(Path() + ".bad").find("model t510"), std::string::npos);
    EXPECT_NE(ReadAll(Path()).find("model t500"), std::string::npos);
}

TEST_F(PrinterState, FormatRoundTripsEveryField) {
    TVirtualPrinter printer(TPrinterModel::T510, clock_);
    printer.SetModelName("Corvel Photo T300");
    printer.SetPower(false);
    printer.SetBeforeInitialCharge(true);
    TEepromImage image{};
    for (size_t i = 0; i < image.size(); ++i) {
        // Gives each address its own value, 255 at 0 down to 0 at 255, so a byte lost, repeated or
        // out of place would show.
        image[i] = static_cast<uint8_t>(255 - i);
    }
    printer.SetEepromImage(image);
    TPrinterSnapshot parsed;
    std::string error;
    ASSERT_TRUE(TPrinterStateFile::Parse(TPrinterStateFile::Format(printer.Snapshot()),
                                         TPrinterModel::T510, parsed, error))
        << error;
    EXPECT_EQ(parsed.modelName, "Corvel Photo T300");
    EXPECT_FALSE(parsed.power);
    EXPECT_TRUE(parsed.beforeCharge);
    EXPECT_EQ(parsed.eeprom, image);
}

// Each change is in the file as soon as it is made, on its own: a printer that is killed right
// after telling the host a value was written must still have it when it starts again.
TEST_F(PrinterState, EachChangeIsInTheFileAtOnce) {
    TVirtualPrinter printer(TPrinterModel::T500, clock_);
    std::string message;
    ASSERT_TRUE(printer.UseStateFile(Path(), false, message)) << message;
    // Loads the file anew at each call while the printer is still alive, so a save made only in
    // its destructor would not be seen.
    const auto saved = [&] {
        TPrinterSnapshot s;
        std::string error;
        EXPECT_TRUE(TPrinterStateFile::Load(Path(), TPrinterModel::T500, s, error)) << error;
        return s;
    };
    printer.SetEeprom(0x0D, 0x39);
    EXPECT_EQ(saved().eeprom[0x0D], 0x39);
    printer.SetInkLevels({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(saved().inks, (TInkLevels{1, 2, 3, 4, 5, 6}));
    printer.SetPaperLoaded(false);
    EXPECT_FALSE(saved().paper);
    printer.RaiseError(4);
    EXPECT_EQ(saved().error, 4);
    TNozzles nozzles;
    ASSERT_TRUE(nozzles.Set(2, 40, TNozzles::TFault::Broken));
    printer.SetNozzles(nozzles);
    // The nozzles may be absent from a snapshot, so this is checked before they are looked into.
    ASSERT_TRUE(saved().nozzles);
    EXPECT_EQ(saved().nozzles->Fault(2, 40), TNozzles::TFault::Broken);
}

}  // namespace
