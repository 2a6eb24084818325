#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "vprinter/TDataInterpreter.h"
#include "vprinter/TMechanism.h"
#include "vprinter/TPrintEngine.h"
#include "vprinter/TPrintedPage.h"
#include "vprinter/TServiceMotion.h"
#include "vprinter/interp/TJobInterpreter.h"
#include "vprinter/interp/TPrinterEffects.h"

class TPrinterBody;

// What the printer does with the data it receives: the stream interpreter's commands carried
// out on the printer model, in stream order. Factory packets write EEPROM, run the cleaning
// and ink charge, move the platen gap; pages are printed through the input buffer of the
// print engine, which answers "not now" when it is full; a page that needs paper when there
// is none raises the paper out error and waits, whole, for the Paper button. Every printer
// has one (TVirtualPrinter::Execution()); it acts on the printer's body (TPrinterBody) alone,
// and all of it runs under the printer's lock.
//
// The behaviour in numbers (docs/virtual-printer.md explains the choices):
// - head cleaning 41 s and 7% of every ink, ink charge 70 s and 15%; both raise the waste ink
//   pad counter (TWasteInkCounter); neither starts in an error state, and one that would
//   start with the pad full raises the maintenance error at once instead;
// - a pad that fills during a sequence raises the maintenance error when the sequence ends,
//   an ink that runs dry the ink out error; the maintenance error clears when the counter is
//   set below its limit again;
// - printing uses ink by the dot, DotsPerInkPercent dots a percent; a dot of an empty colour
//   raises the ink out error;
// - a pass lands where the mechanism (TMechanism) puts it: a return pass off by its Bi-D error.
//   The shift is in the page's block positions, so the dots and the drawn sheet show it.
class TPrinterExecution : public TDataInterpreter, public TPrinterEffects {
public:
    static constexpr int64_t CleaningMs = 41000;
    static constexpr int64_t InkChargeMs = 70000;
    static constexpr int16_t CleaningInk = 7;
    static constexpr int16_t InkChargeInk = 15;
    static constexpr uint64_t DotsPerInkPercent = 1'000'000;
    static constexpr uint8_t ErrorInkOut = 5;
    static constexpr uint8_t ErrorPaperOut = 6;
    static constexpr uint8_t ErrorMaintenance = 16;
    // Blocks this short are taken even when the buffer is full or the printer is in an error
    // state (factory packets, the status wait's wake-up): the host sends factory packets
    // without a retry. They may use CommandReserveBytes beyond the buffer.
    static constexpr size_t SmallBlockBytes = 64;
    static constexpr size_t CommandReserveBytes = 1024;
    // Records kept, newest last.
    static constexpr size_t MaxKeptRecords = 1000;
    static constexpr size_t MaxKeptPages = 8;
    static constexpr uint8_t PlatenGapNarrow = 1;  // PG-
    // Where the platen gap stands in the parameters of "SN": two bytes, then the table.
    static constexpr size_t ModeTableGapParam = 2 + 75;

    // lock: the printer's, taken by the accessors below for a caller from outside.
    TPrinterExecution(TPrinterBody& body, std::recursive_mutex& lock);

    // What it did; each a copy taken under the printer's lock.
    uint8_t PlatenGap() const;
    std::vector<TFactoryCommand> FactoryCommands() const;
    std::vector<TRemoteCommand> RemoteCommands() const;
    std::vector<TRefusal> Refusals() const;
    uint64_t RefusalCount() const;
    std::vector<TPrintedPage> Pages() const;
    uint64_t PagesPrinted() const;
    size_t PagesWaitingForPaper() const;
    size_t InputBufferFill() const;
    int64_t PrintWorkLeftMs() const;
    unsigned Cleanings() const;
    unsigned InkCharges() const;
    std::vector<std::string> Notes() const;
    // The page being received, not yet ejected, its passes where they landed.
    TPageModel CurrentPage() const;
    // Everything above as "key: value" lines, for the control report.
    std::string Report() const;
    void ClearRecords();
    // The drives and measurements of the service sequences.
    TServiceMotion& Motion() { return motion_; }
    // Writes a CR measurement that has ended into the EEPROM (before every request).
    void Settle(int64_t nowMs);
    // Called with every sheet as it leaves the printer, under the printer's lock.
    void SetPageSink(std::function<void(const TPrintedPage&)> sink);

    // TDataInterpreter
    bool CanAccept(TPrinterBody& printer, size_t count) override;
    void OnData(TPrinterBody& printer, const uint8_t* data, size_t count) override;
    void OnReset(TPrinterBody& printer) override;
    void OnChannelClosed(TPrinterBody& printer) override;
    void OnPaperChanged(TPrinterBody& printer, bool loaded) override;
    void OnEepromChanged(TPrinterBody& printer) override;
    bool Printing(int64_t nowMs) override;
    int64_t WorkLeftMs(int64_t nowMs) override;

    // TPrinterEffects
    std::array<uint8_t, 2> CommandCodePair() const override;
    uint8_t ReadEeprom(uint8_t address) override;
    void WriteEeprom(uint8_t address, uint8_t value) override;
    void StartMaintenance(uint8_t sequence) override;
    void SetPlatenGap(uint8_t position) override;
    void FactoryCommandAccepted(const TFactoryCommand& command) override;
    void RemoteCommandAccepted(const TRemoteCommand& command) override;
    void BlockPrinted(const TPageBlock& block) override;
    void PageEjected(TPageModel page) override;
    void Refused(const TRefusal& refusal) override;

private:
    void Update(int64_t nowMs);
    void RaiseError(uint8_t code);
    bool PageUnderWay() const;
    void CheckPaper();
    void Deliver(TPrintedPage page);
    void Note(const std::string& what);
    TPageModel Landed(const TPageModel& page) const;
    template <typename T>
    static void Keep(std::deque<T>& records, T record, size_t cap);

    TPrinterBody& body_;
    std::recursive_mutex& mutex_;
    TJobInterpreter interpreter_{*this};
    TPrintEngine engine_;
    TServiceMotion motion_{body_};
    uint8_t platenGap_ = 2;
    uint8_t gapInForce_ = 2;  // platen gap the job prints at, set by a move or a mode table
    // Blocks of the current page that landed off their position: index and how.
    std::vector<std::pair<size_t, TMechanism::TLanding>> shifts_;
    // The paper width sensor setting that places the next black pass (CommandF2 right or
    // left, CommandF1 top or bottom), until that pass prints or a setting is taken back.
    TMechanism::TSensorEdge sensorEdge_ = TMechanism::TSensorEdge::None;
    std::array<uint64_t, 6> dots_{};  // inked dots per colour not yet counted as a percent
    bool ejectedInBlock_ = false;
    bool heldAtLastLook_ = false;
    bool maintenanceError_ = false;
    unsigned cleanings_ = 0;
    unsigned inkCharges_ = 0;
    uint64_t pagesPrinted_ = 0;
    uint64_t refusalCount_ = 0;
    std::vector<TPrintedPage::TOwnPrint> ownPrints_;
    std::vector<TPrintedPage> held_;
    std::deque<TPrintedPage> pages_;
    std::deque<TFactoryCommand> factory_;
    std::deque<TRemoteCommand> remote_;
    std::deque<TRefusal> refusals_;
    std::deque<std::string> notes_;
    std::function<void(const TPrintedPage&)> sink_;
};
