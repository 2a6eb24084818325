// What the terminal does with files and questions where a careless or hurried technician could
// lose a customer's data: backups of another printer, files that are not files, a report over
// an existing file or through a link.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/TCliProgram.h"
#include "eepcopy/TPEEPROMCopy.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "platform/wire/TWireProtocol.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TInProcessPrinter.h"

namespace {

namespace fs = std::filesystem;

// Runs command lines through TCliProgram in process and checks the exit status, the words shown,
// the files on disk and the bytes in the printer's EEPROM. Tests reach a printer through OnA or
// OnB, which attach it to its port and pass the arguments to Run; Run closes the port again, so
// the next command may use the other printer. Between commands only the files, the printers and
// the clock carry over, while out and err hold the last command's text alone.
constexpr const char* UsbIdA = "A500000001ABCDEFGH";
// Both IDs have 18 characters, one for each EEPROM byte from 0x5C to 0x6D, and they differ from
// the first character on.
constexpr const char* UsbIdB = "B510000002ABCDEFGH";

std::string Contents(const fs::path& path) {
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

unsigned ModeOf(const fs::path& path) {
    struct stat st {};
    // Masks off the file type and keeps the permission bits. 0 stands for a failed stat, so a
    // missing file cannot match 0600 or 0700.
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// svcadjust-cli in process against printer A (a T500 on USB001) or B (a T510 on USB002), one
// attached at a time.
class CliSafetyTest : public testing::Test {
protected:
    void SetUp() override {
        PortSetTimeouts(300, 300);
        clock.Advance(10000);
        SetUsbId(a->Printer(), UsbIdA);
        SetUsbId(b->Printer(), UsbIdB);
    }
    void TearDown() override {
        // The port is closed before the printers go, since one of them may still be attached to it
        // if a test ended early.
        PortClose();
        a.reset();
        b.reset();
        PortSetTimeouts(0, 0);
    }
    static void SetUsbId(TVirtualPrinter& printer, const std::string& id) {
        // Character i goes to address 0x5C + i, so the eighteenth lands on 0x6D, the last address
        // UsbIdOf reads. A shorter ID would leave the old bytes at the end.
        for (size_t i = 0; i < id.size(); ++i) {
            printer.SetEeprom(static_cast<uint8_t>(0x5C + i), static_cast<uint8_t>(id[i]));
        }
    }
    static std::string UsbIdOf(TVirtualPrinter& printer) {
        std::string id;
        for (int address = 0x5C; address <= 0x6D; ++address) {
            id += static_cast<char>(printer.Eeprom(static_cast<uint8_t>(address)));
        }
        return id;
    }
    // One command on printer A or B; yes adds --yes.
    int OnA(std::vector<std::string> command, bool yes = false) {
        // Attached anew for each command, because Run closes the port when it is done.
        a->AttachAsPort(1025);
        return Run({"--model", "t500", "--port", "USB001"}, command, yes);
    }
    int OnB(std::vector<std::string> command, bool yes = false) {
        b->AttachAsPort(1026);
        return Run({"--model", "t510", "--port", "USB002"}, command, yes);
    }
    // Puts the model and port first, then --yes, then the command: OnA({"eeprom", "restore"},
    // true) runs --model t500 --port USB001 --yes eeprom restore. With an empty args, as for a
    // report, no printer is named.
    int Run(std::vector<std::string> args, const std::vector<std::string>& command, bool yes) {
        if (yes) {
            args.push_back("--yes");
        }
        args.insert(args.end(), command.begin(), command.end());
        // Cleared so that a message found afterwards can only come from this command.
        out.str("");
        err.str("");
        // A new program for each command, as in separate runs from a shell. Without --yes the
        // tests expect its questions to end in Cancel, as there is no terminal to ask.
        TCliProgram program(out, err, nullptr, clock);
        const int status = program.Run(args);
        PortClose();
        return status;
    }
    std::string Said() const { return out.str() + err.str(); }

    // Members are initialised in the order they are declared: home comes first, so it is in place
    // when the backup and source paths below are worked out, and clock comes before the two
    // printers that are built on it.
    TScopedXdgHome home;
    TManualClock clock;
    std::unique_ptr<TInProcessPrinter> a =
        std::make_unique<TInProcessPrinter>(TPrinterModel::T500, clock);
    std::unique_ptr<TInProcessPrinter> b =
        std::make_unique<TInProcessPrinter>(TPrinterModel::T510, clock);
    std::ostringstream out;
    std::ostringstream err;
    const fs::path backup = TPEEPROMCopy::BackupFilePath();
    const fs::path source = TPEEPROMCopy::SourceFilePath();
};

TEST_F(CliSafetyTest, ABackupNotYetRestoredIsReplacedOnlyAfterAYesThatNamesWhoseItIs) {
    ASSERT_EQ(OnA({"eeprom", "backup"}), TCliProgram::ExitOk) << Said();
    // The USB ID takes 18 bytes of the backup from offset 36, that is bytes 36 to 53.
    EXPECT_EQ(Contents(backup).substr(36, 18), UsbIdA);
    // A customer's identities: for the owner's eyes only.
    EXPECT_EQ(ModeOf(backup.parent_path()), 0700u);
    EXPECT_EQ(ModeOf(backup), 0600u);
    EXPECT_EQ(ModeOf(source), 0600u);
    EXPECT_NE(Contents(source).find("model=Corvel Photo T500\nusb-id=A500000001ABCDEFGH\n"),
              std::string::npos)
        << Contents(source);

    // B's backup would replace A's, which has not been restored yet.
    EXPECT_EQ(OnB({"eeprom", "backup"}), TCliProgram::ExitFailed);
    EXPECT_NE(err.str().find("A backup that has not been restored yet is in the work folder: "
                             "Corvel Photo T500, USB ID A500000001ABCDEFGH, head ID "),
              std::string::npos)
        << Said();
    // The exact minute can be expected because the program runs on the manual clock, not the
    // system's.
    EXPECT_NE(err.str().find(", backed up on 2004-07-03 14:45:"), std::string::npos) << Said();
    EXPECT_NE(err.str().find("-> Cancel (no terminal to ask"), std::string::npos) << Said();
    EXPECT_NE(err.str().find("Cancelled: nothing was written."), std::string::npos) << Said();
    // The refused command must leave A's backup as it was, not merely report a failure.
    EXPECT_EQ(Contents(backup).substr(36, 18), UsbIdA);

    ASSERT_EQ(OnB({"eeprom", "backup"}, true), TCliProgram::ExitOk) << Said();
    EXPECT_EQ(Contents(backup).substr(36, 18), UsbIdB);

    // B's data never goes into A, not even with --yes.
    for (const bool yes : {false, true}) {
        EXPECT_EQ(OnA({"eeprom", "restore"}, yes), TCliProgram::ExitFailed);
        EXPECT_NE(err.str().find("error: The backup is of a Corvel Photo T510; this printer is a "
                                 "Corvel Photo T500.\n"
                                 "error: Backup: Corvel Photo T510, USB ID B510000002ABCDEFGH"),
                  std::string::npos)
            << Said();
        EXPECT_NE(err.str().find("error: A backup is restored only onto the model it was made "
                                 "from. Nothing was written.\n"),
                  std::string::npos)
            << Said();
        // Checked on the printer itself: the refusal has to come before the first byte is written.
        EXPECT_EQ(UsbIdOf(a->Printer()), UsbIdA);
        EXPECT_TRUE(fs::exists(backup));
    }

    // Onto B only after a yes to the question that names it.
    EXPECT_EQ(OnB({"eeprom", "restore"}), TCliProgram::ExitFailed);
    EXPECT_NE(err.str().find("The backup is of Corvel Photo T510, USB ID B510000002ABCDEFGH, "
                             "head ID "),
              std::string::npos)
        << Said();
    EXPECT_NE(err.str().find("Write it into this printer?"), std::string::npos) << Said();
    EXPECT_NE(err.str().find("Cancelled: nothing was written."), std::string::npos) << Said();
    EXPECT_TRUE(fs::exists(backup));

    // With another ID in the printer, finding UsbIdB there afterwards proves that the restore
    // wrote it. It also shows that a different USB ID does not bar a restore onto the same model.
    SetUsbId(b->Printer(), "C000000000ABCDEFGH");  // the new board
    ASSERT_EQ(OnB({"eeprom", "restore"}, true), TCliProgram::ExitOk) << Said();
    EXPECT_EQ(UsbIdOf(b->Printer()), UsbIdB);
    // A finished restore uses up the backup together with its source, so the next backup has
    // nothing to ask about.
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_FALSE(fs::exists(source));
}

TEST_F(CliSafetyTest, ABackupWithoutItsSourceRestoresAfterAQuestionThatSaysSo) {
    ASSERT_EQ(OnA({"eeprom", "backup"}), TCliProgram::ExitOk) << Said();
    fs::remove(source);  // as an older version left it
    SetUsbId(a->Printer(), "C000000000ABCDEFGH");

    EXPECT_EQ(OnA({"eeprom", "restore"}), TCliProgram::ExitFailed);
    EXPECT_NE(err.str().find("The backup does not say which printer it was made from (an older "
                             "version made it), so the source is unknown."),
              std::string::npos)
        << Said();
    EXPECT_EQ(UsbIdOf(a->Printer()), "C000000000ABCDEFGH");

    ASSERT_EQ(OnA({"eeprom", "restore"}, true), TCliProgram::ExitOk) << Said();
    EXPECT_EQ(UsbIdOf(a->Printer()), UsbIdA);

    // A source left beside a different backup is not taken for its source.
    ASSERT_EQ(OnA({"eeprom", "backup"}), TCliProgram::ExitOk) << Said();
    const std::string kept = Contents(source);
    // This restore uses up A's backup, so B's backup on the next line goes through without --yes.
    ASSERT_EQ(OnA({"eeprom", "restore"}, true), TCliProgram::ExitOk) << Said();
    ASSERT_EQ(OnB({"eeprom", "backup"}), TCliProgram::ExitOk) << Said();
    // Puts A's source text beside B's backup. The restore must then call the source unknown rather
    // than name A.
    std::ofstream(source, std::ios::binary) << kept;
    EXPECT_EQ(OnB({"eeprom", "restore"}), TCliProgram::ExitFailed);
    EXPECT_NE(err.str().find("so the source is unknown"), std::string::npos) << Said();
}

TEST_F(CliSafetyTest, ABackupThatIsNotAFileIsRefusedWithoutHangingOrCrashing) {
    // Each case puts something other than a proper backup at the backup path and gives the words
    // that must follow that path in the error.
    struct TCase {
        const char* name;
        void (*make)(const fs::path&);
        const char* why;
    } cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directories(p); },
         " is a folder, not a file"},
        {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         " is a pipe, not a file"},
        {"link to an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         " is a device, not a file"},
        {"too long", [](const fs::path& p) { std::ofstream(p) << std::string(4096, 'x'); },
         " is larger than 60 bytes"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(backup.parent_path());
        // The case before may have left a folder, which a plain remove takes away only when empty.
        // For a link, only the link itself is removed.
        fs::remove_all(backup);
        c.make(backup);
        const std::string before = UsbIdOf(a->Printer());
        // Run with --yes, so the failure comes from the file and not from an unanswered question.
        EXPECT_EQ(OnA({"eeprom", "restore"}, true), TCliProgram::ExitFailed);
        EXPECT_NE(err.str().find("error: Cannot read data from file.\n"), std::string::npos)
            << Said();
        EXPECT_NE(err.str().find(backup.string() + c.why), std::string::npos) << Said();
        EXPECT_EQ(UsbIdOf(a->Printer()), before);
    }

    // Nor do the files beside it stop a restore: a source that is a pipe is no source.
    fs::remove_all(backup);
    ASSERT_EQ(OnA({"eeprom", "backup"}), TCliProgram::ExitOk) << Said();
    fs::remove(source);
    ASSERT_EQ(::mkfifo(source.c_str(), 0600), 0);
    // Without --yes the command still fails, but the question about an unknown source shows that
    // it got past the pipe without waiting on it.
    EXPECT_EQ(OnA({"eeprom", "restore"}), TCliProgram::ExitFailed);
    EXPECT_NE(err.str().find("so the source is unknown"), std::string::npos) << Said();
    // The digest file is treated more strictly than the source: when it cannot be read as a file,
    // the restore fails even with --yes.
    fs::remove(TPEEPROMCopy::DigestFilePath());
    fs::create_symlink("/dev/zero", TPEEPROMCopy::DigestFilePath());
    EXPECT_EQ(OnA({"eeprom", "restore"}, true), TCliProgram::ExitFailed);
    EXPECT_NE(err.str().find("error: Cannot read data from file.\n"), std::string::npos) << Said();
    EXPECT_NE(err.str().find(" is a device, not a file"), std::string::npos) << Said();
}

TEST_F(CliSafetyTest, AnInterruptedRestoreSaysWhatThePrinterMayHoldAndKeepsTheBackup) {
    ASSERT_EQ(OnA({"eeprom", "backup"}), TCliProgram::ExitOk) << Said();
    // Makes one EEPROM write fail, the restore's first, which is why the message speaks of the
    // first byte.
    a->Printer().FailNext(static_cast<uint8_t>(TMsgType::EepromWrite), 1, 0x2000, 0x33);
    EXPECT_EQ(OnA({"eeprom", "restore"}, true), TCliProgram::ExitFailed);
    EXPECT_NE(err.str().find("error: The restore stopped at its first byte: the printer's EEPROM "
                             "is most likely as it was.\n"
                             "error: The backup file is kept. Once the printer answers again "
                             "(switch it off and on, then Get Status), run the EEPROM data "
                             "restore again before anything else.\n"),
              std::string::npos)
        << Said();
    EXPECT_TRUE(fs::exists(backup));
    // The fault is spent, so the same command now succeeds from the kept backup.
    EXPECT_EQ(OnA({"eeprom", "restore"}, true), TCliProgram::ExitOk) << Said();
}

TEST_F(CliSafetyTest, AReportGoesOnlyWhereItWasAskedTo) {
    // Leaves the repair session that the reports below ask for as session 1.
    ASSERT_EQ(OnA({"status"}), TCliProgram::ExitOk) << Said();
    const fs::path report = fs::path(home.Root()) / "report.html";
    const fs::path other = fs::path(home.Root()) / "notes.txt";
    std::ofstream(report) << "an earlier report";
    std::ofstream(other) << "the technician's notes";

    EXPECT_EQ(Run({}, {"report", "--session", "1", "--output", report.string()}, false),
              TCliProgram::ExitFailed);
    EXPECT_NE(err.str().find(report.string() + " already exists.\nReplace it?"), std::string::npos)
        << Said();
    EXPECT_NE(err.str().find("Cancelled: nothing was written."), std::string::npos) << Said();
    EXPECT_EQ(Contents(report), "an earlier report");

    ASSERT_EQ(Run({}, {"report", "--session", "1", "--output", report.string()}, true),
              TCliProgram::ExitOk)
        << Said();
    EXPECT_NE(Contents(report).find("<html"), std::string::npos);

    // Never through a link, not even with --yes.
    fs::remove(report);
    fs::create_symlink(other, report);
    EXPECT_EQ(Run({}, {"report", "--session", "1", "--output", report.string()}, true),
              TCliProgram::ExitFailed);
    EXPECT_NE(err.str().find(" is a symbolic link; a report is never written through one."),
              std::string::npos)
        << Said();
    // Contents reads the link's target directly, so this shows that nothing was written through
    // the link; the next check shows that the link was not replaced by a file either.
    EXPECT_EQ(Contents(other), "the technician's notes");
    EXPECT_TRUE(fs::is_symlink(report));

    // There is no session 0: it is not taken for the newest one.
    const fs::path fresh = fs::path(home.Root()) / "fresh.html";
    // The output file does not exist yet, so there is nothing to ask about replacing and the
    // failure comes from the session number.
    EXPECT_EQ(Run({}, {"report", "--session", "0", "--output", fresh.string()}, false),
              TCliProgram::ExitFailed);
    EXPECT_NE(err.str().find("there is no repair session 0"), std::string::npos) << Said();
    EXPECT_FALSE(fs::exists(fresh));
}

}  // namespace
