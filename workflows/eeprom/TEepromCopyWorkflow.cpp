/*
 * Runs the EEPROM backup and restore behind the two buttons; both share Run and differ by its
 * backUp flag. Run asks Confirmed first, then shows the busy message, calls the copy module, and
 * ends with a record and closing messages, or with the failure and what is known about it. For a
 * backup it also supplies the function that describes the source printer from the bytes read. The
 * file's digest goes into the record and has to be taken while the file exists: before a restore,
 * after a backup.
 */
#include "workflows/eeprom/TEepromCopyWorkflow.h"

#include "catalogue/TranslatableText.h"

#include <cstdio>
#include <span>

#include "catalogue/TComposedText.h"
#include "catalogue/TModelCatalogue.h"
#include "commands/PrinterMessages.h"
#include "eepcopy/TBackupSource.h"
#include "eepcopy/TFileDigest.h"
#include "eepcopy/TPEEPROMCopy.h"
#include "platform/time/TClock.h"
#include "workflows/TWorkflowFrontEnd.h"
#include "workflows/eeprom/THeadIdCode.h"
#include "workflows/eeprom/TUsbIdCode.h"

namespace {

// Where the identities lie in the backup's bytes (file offsets of EepCopyAddressTable).
constexpr std::size_t HeadIdOffset = 23;  // the eleven head ID bytes, in THeadIdCode's order
// 18 characters from offset 36 take up bytes 36 to 53, clear of the head ID at 23 to 33.
constexpr std::size_t UsbIdOffset = 36;   // the 18 USB ID characters

// Answers the whole ID or an empty string: one character that fails IsIdCharacter discards those
// gathered before it. The span is indexed without a bounds check, so it must reach past offset 53.
std::string UsbIdOf(std::span<const uint8_t> bytes) {
    std::string id;
    for (std::size_t i = 0; i < TUsbIdCode::IdLength; ++i) {
        const char c = static_cast<char>(bytes[UsbIdOffset + i]);
        if (!TUsbIdCode::IsIdCharacter(c)) {
            return {};
        }
        id += c;
    }
    return id;
}

std::string HeadIdOf(std::span<const uint8_t> bytes) {
    THeadIdCode::TStored stored{};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        stored[i] = bytes[HeadIdOffset + i];
    }
    // Rebuild puts a '?' for codes it can't map, so the bytes are validated first and a bad set
    // gives an empty ID.
    return THeadIdCode::IsValidStored(stored) ? THeadIdCode::Rebuild(stored) : std::string();
}

// Fields are padded with zeros, so month 3 comes out as 03. A four-digit year gives 19 characters,
// which fit the buffer with their terminator.
std::string Stamp(const TLocalTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

}  // namespace

TEepromCopyWorkflow::TEepromCopyWorkflow(TWorkflowFrontEnd& frontEnd, TPEEPROMCopy& copy,
                                         TClock& clock)
    : frontEnd_(frontEnd), copy_(copy), clock_(clock) {}

// Rules out cases in turn: without a usable backup it goes straight on, a restore known to be from
// another model is refused without a question, and what is left is put to the technician.
bool TEepromCopyWorkflow::Confirmed(bool backUp) {
    TBackupSource source;
    const TPEEPROMCopy::TBackupState state = copy_.FindBackup(source);
    // Nothing there, or nothing usable: the operation itself says what is wrong.
    if (state == TPEEPROMCopy::TBackupState::None ||
        state == TPEEPROMCopy::TBackupState::Unreadable) {
        return true;
    }
    // None and Unreadable have returned already, so a state other than Known counts as a backup of
    // unknown origin and gets the question without source details.
    const bool known = state == TPEEPROMCopy::TBackupState::Known;
    const std::string model = TModelCatalogue::NameOf(frontEnd_.ModelIndex());
    // A mismatch can be told just when both models are known: with an unknown source or an empty
    // name for this printer, the decision passes to the question below. A new backup isn't held
    // back by the model, since it doesn't write the old file into the printer.
    if (!backUp && known && !model.empty() && source.model != model) {
        frontEnd_.ShowStatus(
            StatusError,
            TComposedText::Compose(
                SVC_TRANSLATE_NOOP("Status", "The backup is of a %1; this printer is a %2."),
                {source.model, model}));
        frontEnd_.ShowStatus(StatusNewLine,
                             TComposedText::Compose(SVC_TRANSLATE_NOOP("Status", "Backup: %1."),
                                                    {source.Describe()}));
        frontEnd_.ShowStatus(
            StatusNewLine,
            SVC_TRANSLATE_NOOP("Status",
                               "A backup is restored only onto the model it was made from. "
                               "Nothing was written."));
        frontEnd_.Recorder().Failed(frontEnd_.Recorder().Workflow(), ResultNotDone,
                                    "The backup is of a " + source.model + " (" +
                                        source.Describe() + "); not restored onto a " + model);
        return false;
    }
    std::string question;
    if (backUp) {
        question = known ? TComposedText::Compose(
                               SVC_TRANSLATE_NOOP("Dialogs",
                                                  "A backup that has not been restored yet is in "
                                                  "the work folder: %1.\nReplace it with the data "
                                                  "of this printer?"),
                               {source.Describe()})
                         : SVC_TRANSLATE_NOOP("Dialogs",
                                              "A backup that has not been restored yet is in the "
                                              "work folder; the printer it was made from is "
                                              "unknown (an older version made it).\nReplace it "
                                              "with the data of this printer?");
    } else {
        question = known ? TComposedText::Compose(
                               SVC_TRANSLATE_NOOP("Dialogs",
                                                  "The backup is of %1.\nWrite it into this "
                                                  "printer?"),
                               {source.Describe()})
                         : SVC_TRANSLATE_NOOP("Dialogs",
                                              "The backup does not say which printer it was made "
                                              "from (an older version made it), so the source is "
                                              "unknown.\nWrite it into this printer?");
    }
    if (frontEnd_.MessageBox(SVC_TRANSLATE_NOOP("Dialogs", "Confirmation"), question,
                             TMsgIcon::Confirmation, TMsgButtons::OkCancel) == TMsgAnswer::Ok) {
        return true;
    }
    frontEnd_.ShowStatus(StatusInfo, CancelledText);
    return false;
}

// Relies on copy_ still holding the byte count of the restore that just failed, so it must run
// before another copy is started.
void TEepromCopyWorkflow::ReportInterruptedRestore() {
    const int written = copy_.WrittenBytes();
    const std::string total = std::to_string(TPEEPROMCopy::RestoreBytes);
    if (written == 0) {
        frontEnd_.ShowStatus(
            StatusNewLine,
            SVC_TRANSLATE_NOOP(
                "Status",
                "The restore stopped at its first byte: the printer's EEPROM is most "
                "likely as it was."));
    } else {
        frontEnd_.ShowStatus(
            StatusNewLine,
            TComposedText::Compose(
                SVC_TRANSLATE_NOOP("Status",
                                   "The restore stopped after %1 of %2 bytes: the printer's "
                                   "EEPROM is partly written and holds a mix of the old and the "
                                   "new board's values."),
                {std::to_string(written), total}));
    }
    frontEnd_.ShowStatus(
        StatusNewLine,
        SVC_TRANSLATE_NOOP("Status",
                           "The backup file is kept. Once the printer answers again (switch it off "
                           "and on, then Get Status), run the EEPROM data restore again before "
                           "anything else."));
}

ResultCode TEepromCopyWorkflow::Run(const char* busyText, bool backUp) {
    const char* name = backUp ? "EEPROM data backup" : "EEPROM data restore";
    TRecordScope scope(frontEnd_.Recorder(), name);
    if (!Confirmed(backUp)) {
        return ResultNotDone;
    }
    // A restore deletes the file: its digest is taken before.
    std::string digest;
    if (!backUp) {
        TFileDigest::OfFile(TPEEPROMCopy::BackupFilePath(), digest);
    }
    ResultCode r = frontEnd_.ShowStatus(StatusBusyAfterWait, busyText);
    // On a printer error the plain busy status is tried in place of the waiting one; if that gives
    // ResultOk, the copy goes on in spite of the error. Other failures keep their code and skip
    // the copy.
    if (r == ResultPrinterError) {
        r = frontEnd_.ShowStatus(StatusBusy, busyText);
    }
    // Remembers whether the copy was started, as r is overwritten by its result.
    const bool ready = r == ResultOk;
    if (ready) {
        if (backUp) {
            const std::string model = TModelCatalogue::NameOf(frontEnd_.ModelIndex());
            // Taken before BackUpData is called, so the stamp marks the start of the backup.
            const std::string time = Stamp(clock_.LocalTime());
            // model and time are captured by reference and end with this block, so the function
            // must not be called after that.
            r = copy_.BackUpData([&model, &time](std::span<const uint8_t> bytes) {
                return TBackupSource{model, UsbIdOf(bytes), HeadIdOf(bytes), time, {}};
            });
        } else {
            r = copy_.LoadData(frontEnd_.ModelIndex());
        }
    }
    if (r != ResultOk) {
        frontEnd_.HandleResultCode(r);
        // The file system's reason (no space, no permission, missing file) and the digest's
        // notice under the message; only this run's, never one left from an earlier copy.
        if (ready && !copy_.LastFileError().empty()) {
            frontEnd_.ShowStatus(StatusNewLine, copy_.LastFileError());
        }
        if (ready && !copy_.Notice().empty()) {
            frontEnd_.ShowStatus(StatusNewLine, copy_.Notice());
        }
        // A started restore that fails with another code gets the account of how far it went;
        // ResultEepromCopy doesn't.
        if (ready && !backUp && r != ResultEepromCopy) {
            ReportInterruptedRestore();
        }
        return r;
    }
    // The file holds the new backup from here on, so its digest can't be taken earlier as for a
    // restore.
    if (backUp) {
        TFileDigest::OfFile(TPEEPROMCopy::BackupFilePath(), digest);
    }
    frontEnd_.Recorder().File(backUp ? TRecordKind::Backup : TRecordKind::Restore, name,
                              TPEEPROMCopy::BackupFilePath(), digest);
    if (backUp) {
        frontEnd_.ShowStatus(
            StatusDone,
            SVC_TRANSLATE_NOOP("Status", "The specific EEPROM data has been read properly."));
        frontEnd_.ShowStatus(
            StatusNewLine,
            SVC_TRANSLATE_NOOP("Status", "Replace the defective main board with new one."));
    } else {
        frontEnd_.ShowStatus(
            StatusDone,
            SVC_TRANSLATE_NOOP("Status", "The specific EEPROM data has been written properly."));
        frontEnd_.ShowStatus(
            StatusNewLine,
            SVC_TRANSLATE_NOOP("Status",
                               "Perform A4 normal paper print and A4 photo quality ink jet paper "
                               "print."));
    }
    // A notice can come with a successful copy too, so it is shown here as well as on failure.
    if (!copy_.Notice().empty()) {
        frontEnd_.ShowStatus(StatusNewLine, copy_.Notice());
    }
    return ResultOk;
}

ResultCode TEepromCopyWorkflow::EepDataCopyBackUpStartPnlClick() {
    return Run(SVC_TRANSLATE_NOOP("Status", "Reading now..."), true);
}

ResultCode TEepromCopyWorkflow::EepDataCopyLoadStartPnlClick() {
    return Run(SVC_TRANSLATE_NOOP("Status", "Writing now..."), false);
}
