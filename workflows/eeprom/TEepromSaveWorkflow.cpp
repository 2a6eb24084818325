/*
 * Reads the EEPROM byte by byte into memory, builds the masked dump once, and then loops over the
 * save dialog until the file is written, the technician aborts or a write fails. Reading is
 * complete before a file name is asked for, so a failed read creates no file. savedPath_ is
 * cleared at the start and set on success alone, which is how a save can be told from an abort.
 */
#include "workflows/eeprom/TEepromSaveWorkflow.h"

#include "catalogue/TranslatableText.h"

#include "commands/EepromAccess.h"
#include "eepcopy/TAtomicFileWriter.h"
#include "eepcopy/TEepromDumpFile.h"
#include "eepcopy/TFileDigest.h"
#include "eepcopy/TFillerGenerator.h"
#include "platform/time/TClock.h"
#include "workflows/TWorkflowFrontEnd.h"

TEepromSaveWorkflow::TEepromSaveWorkflow(TWorkflowFrontEnd& frontEnd, TClock& clock,
                                         TAtomicFileWriter& writer)
    : frontEnd_(frontEnd), clock_(clock), writer_(writer) {}

ResultCode TEepromSaveWorkflow::EepromReadoutBtnClick() {
    TRecordScope scope(frontEnd_.Recorder(), "Save all EEPROM data");
    savedPath_.clear();
    const char* busy = SVC_TRANSLATE_NOOP("Status", "Reading now...");
    ResultCode r = frontEnd_.ShowStatus(StatusBusyAfterWait, busy);
    // A printer error alone doesn't stop the dump: the plain busy status is tried instead, and its
    // result counts.
    if (r == ResultPrinterError) {
        r = frontEnd_.ShowStatus(StatusBusy, busy);
    }
    if (r != ResultOk) {
        frontEnd_.HandleResultCode(r);
        return r;
    }
    TEepromBytes eeprom{};
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop over 256
    // addresses would not end.
    for (int a = 0; a < static_cast<int>(eeprom.size()); ++a) {
        r = Eeprom::ReadByte(static_cast<uint8_t>(a), eeprom[static_cast<std::size_t>(a)]);
        if (r != ResultOk) {
            frontEnd_.HandleResultCode(r);
            return r;
        }
        frontEnd_.ShowStatus(StatusBusy, busy);
        // At this point a + 1 bytes are done: the first gives 100 / 256 = 0%, the 128th 50% and
        // the 256th 100%.
        frontEnd_.ShowStatus(StatusNewLine, std::to_string((a + 1) * 100 / 256) + "%");
        frontEnd_.Repaint();
    }
    clock_.SleepMs(SettleMs);
    frontEnd_.ShowStatus(StatusBusy, SVC_TRANSLATE_NOOP("Status", "Saving now..."));
    TFillerGenerator filler = TFillerGenerator::FromRandomDevice();
    // Built outside the loop, so a second try under another name writes the same bytes and needs
    // no new read.
    const TDumpBytes file = TEepromDumpFile::Build(eeprom, filler);

    const TSaveDialogRequest request{SVC_TRANSLATE_NOOP("Dialogs", "Save As"),
                                     SVC_TRANSLATE_NOOP("Dialogs", "EEP files(*.eep)"), "eep", ""};
    for (;;) {
        std::string path;
        if (!frontEnd_.AskSaveFileName(request, path)) {
            // Cancelling the dialog isn't final: an answer other than Ok brings it back with the
            // data still in memory.
            if (frontEnd_.Ask(TPromptId::AbortFunction) == TMsgAnswer::Ok) {
                return frontEnd_.ShowStatus(
                    StatusDoneAfterWait,
                    SVC_TRANSLATE_NOOP("Status", "This function was aborted."));
            }
            continue;
        }
        switch (writer_.Write(path, file)) {
            case TFileWriteResult::Ok:
                savedPath_ = path;
                frontEnd_.Recorder().File(TRecordKind::Dump, "Save all EEPROM data", path,
                                          TFileDigest::OfBytes(file));
                frontEnd_.ShowStatus(
                    StatusDone,
                    SVC_TRANSLATE_NOOP("Status", "Save all EEPROM data function has completed."));
                return ResultOk;
            case TFileWriteResult::CannotOpen:
                frontEnd_.Ask(TPromptId::CannotReadFile);
                // Inside the switch, continue still belongs to the for loop, so this asks for
                // another name.
                continue;
            case TFileWriteResult::WriteFailed:
                // Never a half-written dump: the writer has left the place as it was.
                frontEnd_.ShowStatus(StatusError,
                                     SVC_TRANSLATE_NOOP("Status", "Cannot create file."));
                frontEnd_.ShowStatus(StatusNewLine, writer_.LastError());
                frontEnd_.ShowStatus(StatusNewLine,
                                     SVC_TRANSLATE_NOOP("Status", "No file was saved."));
                frontEnd_.Recorder().Failed("Save all EEPROM data", ResultFileOpenError,
                                            "Cannot create file.\n" + writer_.LastError());
                return ResultFileOpenError;
        }
    }
}
