/*
 * Carries out what the interpreter makes of the received data, on paper, ink, errors, EEPROM and
 * print time. CanAccept() decides whether a block may come in, and OnData() feeds it to the
 * interpreter and charges its bytes to the print engine. BlockPrinted() notes where each block
 * lands; PageEjected() applies those shifts and delivers the sheet, or holds it until paper is
 * loaded. The accessors take the shared recursive mutex, while the handlers and effects take no
 * lock of their own. Update() comes before new work or an error, so that the time already passed
 * is counted under the old state.
 */
#include "vprinter/TPrinterExecution.h"

#include <algorithm>
#include <mutex>

#include "vprinter/TWasteInkCounter.h"
#include "vprinter/body/TPrinterBody.h"
#include "vprinter/interp/FormatText.h"

using TLock = std::lock_guard<std::recursive_mutex>;

namespace {

// Index in TInkLevels (black, cyan, light cyan, magenta, light magenta, yellow) of a raster
// colour code; -1 for none.
int InkIndex(uint8_t color) {
    switch (color) {
        case 0x00:
            return 0;
        case 0x02:
            return 1;
        case 0x12:
            return 2;
        case 0x01:
            return 3;
        case 0x11:
            return 4;
        case 0x04:
            return 5;
        default:
            return -1;
    }
}

const char* PlatenGapName(uint8_t position) {
    switch (position) {
        case 4:
            return "PG++ (4.2mm)";
        case 3:
            return "PG+ (2.35mm)";
        case 2:
            return "PG Typical (1.7mm)";
        case 1:
            return "PG- (1.2mm)";
        default:
            return "?";
    }
}

}  // namespace

TPrinterExecution::TPrinterExecution(TPrinterBody& body, std::recursive_mutex& lock)
    : body_(body), mutex_(lock) {}

template <typename T>
void TPrinterExecution::Keep(std::deque<T>& records, T record, size_t cap) {
    // Drops the oldest record to make room. The cap must be at least 1, or an empty deque would be
    // popped.
    if (records.size() >= cap) {
        records.pop_front();
    }
    records.push_back(std::move(record));
}

void TPrinterExecution::Note(const std::string& what) {
    Keep(notes_, what, MaxKeptRecords);
    body_.Note(what);
}

// ---- accessors ----

uint8_t TPrinterExecution::PlatenGap() const {
    TLock lock(mutex_);
    return platenGap_;
}

std::vector<TFactoryCommand> TPrinterExecution::FactoryCommands() const {
    TLock lock(mutex_);
    return {factory_.begin(), factory_.end()};
}

std::vector<TRemoteCommand> TPrinterExecution::RemoteCommands() const {
    TLock lock(mutex_);
    return {remote_.begin(), remote_.end()};
}

std::vector<TRefusal> TPrinterExecution::Refusals() const {
    TLock lock(mutex_);
    return {refusals_.begin(), refusals_.end()};
}

uint64_t TPrinterExecution::RefusalCount() const {
    TLock lock(mutex_);
    return refusalCount_;
}

std::vector<TPrintedPage> TPrinterExecution::Pages() const {
    TLock lock(mutex_);
    return {pages_.begin(), pages_.end()};
}

uint64_t TPrinterExecution::PagesPrinted() const {
    TLock lock(mutex_);
    return pagesPrinted_;
}

size_t TPrinterExecution::PagesWaitingForPaper() const {
    TLock lock(mutex_);
    return held_.size();
}

size_t TPrinterExecution::InputBufferFill() const {
    TLock lock(mutex_);
    // The fill as of the last Update(); reading it does not advance the engine.
    return engine_.Fill();
}

int64_t TPrinterExecution::PrintWorkLeftMs() const {
    TLock lock(mutex_);
    return engine_.RemainingMs();
}

unsigned TPrinterExecution::Cleanings() const {
    TLock lock(mutex_);
    return cleanings_;
}

unsigned TPrinterExecution::InkCharges() const {
    TLock lock(mutex_);
    return inkCharges_;
}

std::vector<std::string> TPrinterExecution::Notes() const {
    TLock lock(mutex_);
    return {notes_.begin(), notes_.end()};
}

TPageModel TPrinterExecution::CurrentPage() const {
    TLock lock(mutex_);
    return Landed(interpreter_.CurrentPage());
}

namespace {

// Integer division rounded to the nearest, halves away from zero.
int64_t RoundedDiv(int64_t n, int64_t d) {
    // Division truncates toward zero, so half the divisor is added on the side of n's sign: 7 / 4
    // gives 2 and -7 / 4 gives -2. The divisor must be positive.
    return (n >= 0 ? n + d / 2 : n - d / 2) / d;
}

// A block where it landed: moved as a whole, and with a tilted head each run of nozzle lines
// that lands at the same offset as a block of its own.
void AddLanded(TPageModel& page, TPageBlock block, const TMechanism::TLanding& landing) {
    block.x += landing.dx;
    block.y += landing.dy;
    if (landing.tiltSpan == 0 || block.lines <= 1) {
        page.AddBlock(std::move(block));
        return;
    }
    const auto offset = [&](int line) {
        return RoundedDiv(landing.tiltSpan * line, TMechanism::NozzleSpan);
    };
    const size_t width = block.width;
    // Out of the block, so that no part is a copy of all of it: a part keeps its own lines.
    const std::vector<uint8_t> data = std::move(block.data);
    block.data.clear();
    int start = 0;
    // Runs one step past the last line, where the first half of the test below fails and the final
    // part is closed.
    for (int line = 1; line <= block.lines; ++line) {
        if (line < block.lines && offset(line) == offset(start)) {
            continue;
        }
        // The data was taken out above, so this copies only the block's other fields.
        TPageBlock part = block;
        part.lines = static_cast<uint16_t>(line - start);
        part.x = block.x + offset(start);
        part.y = block.LineY(start);
        part.data.assign(data.begin() + static_cast<std::ptrdiff_t>(start * width),
                         data.begin() + static_cast<std::ptrdiff_t>(line * width));
        page.AddBlock(std::move(part));
        start = line;
    }
}

}  // namespace

TPageModel TPrinterExecution::Landed(const TPageModel& page) const {
    const TMechanism::TLanding text = body_.Mechanism().PrintShift(body_.EepromImage());
    // shifts_ lists only blocks that moved, so with an empty list and unmoved text the page can be
    // returned as it is.
    if (shifts_.empty() && !text.Moves()) {
        return page;
    }
    // Rebuilt in the same order, so its labels join as they did.
    TPageModel landed;
    landed.Setup() = page.Setup();
    landed.AddPaperTravel(page.PaperTravel());
    size_t next = 0;
    for (size_t i = 0; i < page.Blocks().size(); ++i) {
        TMechanism::TLanding landing;
        // One forward walk is enough because BlockPrinted() appends shifts in block order; a block
        // without an entry keeps a landing of zero.
        if (next < shifts_.size() && shifts_[next].first == i) {
            landing = shifts_[next++].second;
        }
        AddLanded(landed, page.Blocks()[i], landing);
    }
    for (const TPageLabel& label : page.Labels()) {
        // Labels move only with the whole print, by the values in force now, whereas blocks use
        // the landing noted when they were printed.
        landed.AddText(label.x + text.dx, label.y + text.dy, label.text);
    }
    return landed;
}

void TPrinterExecution::ClearRecords() {
    // The totals of pages, cleanings and ink charges stay, so sheet numbers go on without
    // repeating.
    TLock lock(mutex_);
    factory_.clear();
    remote_.clear();
    refusals_.clear();
    notes_.clear();
    pages_.clear();
    refusalCount_ = 0;
}

void TPrinterExecution::SetPageSink(std::function<void(const TPrintedPage&)> sink) {
    TLock lock(mutex_);
    sink_ = std::move(sink);
}

std::string TPrinterExecution::Report() const {
    TLock lock(mutex_);
    const TEepromImage eeprom = body_.EepromImage();
    std::string r;
    r += FormatText("platen gap: %u %s\n", platenGap_, PlatenGapName(platenGap_));
    r += FormatText("input buffer: %zu of %zu bytes\n", engine_.Fill(),
                    TPrintEngine::InputBufferBytes);
    r += FormatText("print work left: %lld ms\n", static_cast<long long>(engine_.RemainingMs()));
    r += FormatText("pages printed: %llu\n", static_cast<unsigned long long>(pagesPrinted_));
    r += FormatText("pages waiting for paper: %zu\n", held_.size());
    r += FormatText("page being received: %zu block(s), %zu label(s)\n",
                    interpreter_.CurrentPage().Blocks().size(),
                    interpreter_.CurrentPage().Labels().size());
    r += FormatText("remote mode: %s\n", interpreter_.InRemoteMode() ? "yes" : "no");
    r += FormatText("waste ink pad counter: %u of %d\n", TWasteInkCounter::Counter(eeprom),
                    TWasteInkCounter::Limit(eeprom));
    r += FormatText("head cleanings: %u\nink charges: %u\n", cleanings_, inkCharges_);
    r += FormatText("factory commands: %zu kept\n", factory_.size());
    r += FormatText("refusals: %llu\n", static_cast<unsigned long long>(refusalCount_));
    const size_t shown = std::min<size_t>(refusals_.size(), 5);
    // Starts at the fifth record from the end: with 8 kept, indexes 3 to 7 are shown, oldest
    // first.
    for (size_t i = refusals_.size() - shown; i < refusals_.size(); ++i) {
        const TRefusal& f = refusals_[i];
        r +=
            FormatText("refused at %llu: %s: %s\n", static_cast<unsigned long long>(f.streamOffset),
                       RefusalKindName(f.kind), f.reason.c_str());
    }
    r += motion_.Report(body_.NowMs());
    const size_t notes = std::min<size_t>(notes_.size(), 5);
    for (size_t i = notes_.size() - notes; i < notes_.size(); ++i) {
        r += "note: " + notes_[i] + "\n";
    }
    return r;
}

// ---- the print engine and the paper ----

void TPrinterExecution::Update(int64_t nowMs) {
    // The head stands still during an error and during a cleaning or start-up. When the error
    // ended is not known, only that it was there at the last look: no print time is counted
    // for that stretch rather than too much.
    const bool held = body_.HasError();
    // Passing nowMs counts no print time at all. Otherwise the head starts when the activity ends:
    // with the last look at 4000, a cleaning that ends at 5000 and a look at 6000, 1000 ms are
    // counted.
    const int64_t runFrom = held || heldAtLastLook_ ? nowMs : body_.ActivityEndsMs();
    heldAtLastLook_ = held;
    engine_.Advance(nowMs, runFrom);
}

void TPrinterExecution::RaiseError(uint8_t code) {
    // The head stops here: what it printed so far counts, nothing after.
    Update(body_.NowMs());
    body_.RaiseError(code);
    // The Update() above may have seen no error yet. Setting this keeps the time up to the next
    // look uncounted, even if the error is cleared before then.
    heldAtLastLook_ = true;
}

bool TPrinterExecution::PageUnderWay() const {
    // A raster block still arriving (a graphics job inside a command) is on its sheet already.
    const TPageModel& page = interpreter_.CurrentPage();
    // Paper travel or an own print alone is enough: a sheet is in use even with no block on it.
    return !page.Empty() || page.PaperTravel() != 0 || !ownPrints_.empty() ||
           (interpreter_.Settings().graphics && !interpreter_.Idle());
}

void TPrinterExecution::CheckPaper() {
    // An error already standing is left alone, so paper out is raised once, and an idle printer
    // may be without paper.
    if (body_.PaperLoaded() || body_.HasError() || (!PageUnderWay() && held_.empty())) {
        return;
    }
    RaiseError(ErrorPaperOut);
    Note("paper out: the page waits for paper and the Paper button");
}

bool TPrinterExecution::CanAccept(TPrinterBody& printer, size_t count) {
    (void)printer;
    Update(body_.NowMs());
    CheckPaper();
    // Small blocks get through during an error and may use a reserve beyond the buffer, so short
    // commands still arrive when print data has filled it.
    if (count <= SmallBlockBytes) {
        return engine_.Fill() + count <= TPrintEngine::InputBufferBytes + CommandReserveBytes;
    }
    // CheckPaper() above may just have raised the error that turns this block away.
    return !body_.HasError() && engine_.HasRoom(count);
}

void TPrinterExecution::OnData(TPrinterBody& printer, const uint8_t* data, size_t count) {
    (void)printer;
    // Advanced before the data is added, so that time which passed earlier is not spent on the new
    // bytes.
    Update(body_.NowMs());
    ejectedInBlock_ = false;
    interpreter_.Feed(data, count);
    // Commands outside a page are carried out at once; what belongs to a page is printed.
    if (PageUnderWay() || ejectedInBlock_) {
        // A block that ends its page leaves none under way, hence the second condition above. The
        // whole block is counted, even if only some of its bytes belong to the page.
        engine_.AddData(count);
    }
    CheckPaper();
}

void TPrinterExecution::OnReset(TPrinterBody& printer) {
    (void)printer;
    interpreter_.Reset();
    motion_.Reset();
    // The shifts refer to blocks by their index in the page being received, so they must not
    // outlive it.
    shifts_.clear();
    // The gap set by a job's mode table ends with the reset; the position the platen stands at
    // applies again.
    gapInForce_ = platenGap_;
    engine_.Clear();
    ownPrints_.clear();
    if (!held_.empty()) {
        Note(FormatText("%zu page(s) waiting for paper were dropped by the reset", held_.size()));
        held_.clear();
    }
}

void TPrinterExecution::OnChannelClosed(TPrinterBody& printer) {
    (void)printer;
    interpreter_.Finish();
}

void TPrinterExecution::OnPaperChanged(TPrinterBody& printer, bool loaded) {
    (void)printer;
    Update(body_.NowMs());
    if (!loaded) {
        CheckPaper();
        return;
    }
    // Emptied before delivery starts. The sheets go out in the order they were ejected and get
    // their numbers only now.
    std::vector<TPrintedPage> waiting = std::move(held_);
    held_.clear();
    for (TPrintedPage& page : waiting) {
        Deliver(std::move(page));
    }
}

void TPrinterExecution::OnEepromChanged(TPrinterBody& printer) {
    (void)printer;
    // Goes on only if a full pad caused an error and the counter is now below its limit, so other
    // EEPROM changes have no effect here.
    if (!maintenanceError_ || TWasteInkCounter::Full(body_.EepromImage())) {
        return;
    }
    maintenanceError_ = false;
    // The reset counter clears the maintenance error, raised or still waiting; another error
    // raised meanwhile stays.
    if (!body_.HasError() || body_.ErrorCode() == ErrorMaintenance) {
        body_.ClearError();
        Note("waste ink pad counter reset: maintenance error cleared");
    }
}

bool TPrinterExecution::Printing(int64_t nowMs) {
    Update(nowMs);
    return engine_.Busy();
}

int64_t TPrinterExecution::WorkLeftMs(int64_t nowMs) {
    Update(nowMs);
    return engine_.RemainingMs();
}

void TPrinterExecution::Deliver(TPrintedPage page) {
    page.number = ++pagesPrinted_;
    page.ejectedMs = body_.NowMs();
    engine_.AddEject();
    Note(FormatText("page %llu printed: %zu block(s), %zu label(s)",
                    static_cast<unsigned long long>(page.number), page.page.Blocks().size(),
                    page.page.Labels().size()));
    if (sink_) {
        // Called before the sheet is moved into the records. The sink runs on this thread and may
        // block, as TPageWriter::Add() does when its queue is full, which holds the printer up
        // meanwhile.
        sink_(page);
    }
    Keep(pages_, std::move(page), MaxKeptPages);
}

// ---- effects ----

std::array<uint8_t, 2> TPrinterExecution::CommandCodePair() const {
    // Factory packets carry the same pair as the EEPROM requests of the link.
    return body_.CommandCodePair();
}

uint8_t TPrinterExecution::ReadEeprom(uint8_t address) {
    return body_.Eeprom(address);
}

void TPrinterExecution::WriteEeprom(uint8_t address, uint8_t value) {
    body_.SetEeprom(address, value);
    // Makes a write by command count like any other EEPROM change, so resetting the waste counter
    // this way also clears the maintenance error.
    OnEepromChanged(body_);
}

void TPrinterExecution::Settle(int64_t nowMs) {
    if (motion_.Settle(nowMs)) {
        OnEepromChanged(body_);
    }
}

void TPrinterExecution::StartMaintenance(uint8_t sequence) {
    // Sequence 7 is the ink charge; any other value runs a cleaning.
    const bool charge = sequence == 7;
    const char* name = charge ? "ink charge" : "head cleaning";
    if (body_.HasError()) {
        Note(FormatText("%s not started: the printer is in error state %u", name,
                        body_.ErrorCode()));
        return;
    }
    TEepromImage eeprom = body_.EepromImage();
    const int32_t limit = TWasteInkCounter::Limit(eeprom);
    const uint16_t counter = TWasteInkCounter::Counter(eeprom);
    if (counter >= limit) {
        // Remembered so that OnEepromChanged() can tell that a counter reset should clear the
        // error.
        maintenanceError_ = true;
        RaiseError(ErrorMaintenance);
        Note(FormatText("%s not started: the waste ink pad is full (%u of %d)", name, counter,
                        limit));
        return;
    }
    charge ? ++inkCharges_ : ++cleanings_;
    // Started before the checks at the end, because the errors raised there wait for this activity
    // to finish.
    body_.StartActivity(TPrinterBody::StateCleaning, charge ? InkChargeMs : CleaningMs);
    if (charge) {
        body_.SetBeforeInitialCharge(false);
    }

    TInkLevels inks = body_.InkLevels();
    bool dry = false;
    for (int16_t& level : inks) {
        // Every colour is drawn on at once and stops at 0; a single empty one is enough to make
        // the printer report ink out.
        level = static_cast<int16_t>(std::max(0, level - (charge ? InkChargeInk : CleaningInk)));
        dry = dry || level == 0;
    }
    body_.SetInkLevels(inks);
    TNozzles nozzles = body_.Nozzles();
    const int clogged = nozzles.Count();
    const int cleared = nozzles.Clean();
    body_.SetNozzles(nozzles);
    if (clogged > 0) {
        Note(
            FormatText("%s cleared %d of %d nozzle(s) that did not print", name, cleared, clogged));
    }

    const int raised =
        counter + (charge ? TWasteInkCounter::InkChargePoints : TWasteInkCounter::CleaningPoints);
    // Capped to what two bytes hold before it is split: 0x1234 is stored as 0x12 and 0x34.
    const auto now = static_cast<uint16_t>(std::min(raised, 0xFFFF));
    WriteEeprom(TWasteInkCounter::HighAddress, static_cast<uint8_t>(now >> 8));
    WriteEeprom(TWasteInkCounter::LowAddress, static_cast<uint8_t>(now & 0xFF));
    Note(FormatText("%s started: waste ink pad counter %u of %d", name, now, limit));
    if (now >= limit) {
        // Set after both byte writes, since each of them runs OnEepromChanged(), which would clear
        // the flag while the counter still reads below the limit. A full pad goes before ink out,
        // so one error at most is left waiting.
        maintenanceError_ = true;
        body_.RaiseErrorAfterActivity(ErrorMaintenance);
    } else if (dry) {
        body_.RaiseErrorAfterActivity(ErrorInkOut);
    }
}

void TPrinterExecution::SetPlatenGap(uint8_t position) {
    platenGap_ = position;
    // Moving the platen also replaces the gap a job's mode table had put in force.
    gapInForce_ = position;
    Note(FormatText("platen gap moved to %u %s", position, PlatenGapName(position)));
}

void TPrinterExecution::FactoryCommandAccepted(const TFactoryCommand& command) {
    std::string args;
    for (uint8_t i = 0; i < command.argCount; ++i) {
        args += FormatText(" %02X", command.args[i]);
    }
    body_.Log(std::string("factory command ") + FactoryCommandName(command.kind) + args);
    // The sensor settings: CommandF2 (s1, s2) the right edge for s1 = 1, else the left one;
    // CommandF1 (0, w1, w2, b) the top edge for b = 0, the bottom one for b = 1; CommandF1
    // (1, ...) and CommandCD (1, 0x117) set them back.
    using E = TMechanism::TSensorEdge;
    // The setting lasts until the next black block uses it in BlockPrinted(), or until the sheet
    // is ejected.
    if (command.kind == TFactoryCommandKind::CommandF2) {
        sensorEdge_ = command.args[0] == 1 ? E::Right : E::Left;
    } else if (command.kind == TFactoryCommandKind::CommandF1) {
        // Each word takes two bytes, so w1 and w2 fill arguments 1 to 4 and b is argument 5. Any b
        // other than 0 means the bottom edge.
        sensorEdge_ = command.args[0] != 0 ? E::None : command.args[5] == 0 ? E::Top : E::Bottom;
    } else if (command.kind == TFactoryCommandKind::CommandCD && command.args[0] == 1 &&
               command.Word(1) == 0x117) {
        sensorEdge_ = E::None;
    }
    motion_.Accept(command);
    Keep(factory_, command, MaxKeptRecords);
}

void TPrinterExecution::RemoteCommandAccepted(const TRemoteCommand& command) {
    // Byte 75 of an "SN" mode table is the platen gap the job prints at.
    if (command.name == "SN" && command.params.size() >= ModeTableGapParam + 1) {
        // Only the gap used to choose the Bi-D value changes; platenGap_, which the sheet reports,
        // stays. The size check above keeps this index inside the parameters.
        gapInForce_ = command.params[ModeTableGapParam];
    }
    if (command.name == "NC" || command.name == "VI") {
        // Position and nozzle state are captured now, because the print is drawn later, after the
        // job may have moved on or a cleaning has changed the head.
        ownPrints_.push_back(
            {command.name, interpreter_.PositionX(), interpreter_.PositionY(), body_.Nozzles()});
    }
    body_.Log(FormatText("remote command %s, %zu parameter byte(s)", command.name.c_str(),
                         command.params.size()));
    Keep(remote_, command, MaxKeptRecords);
}

void TPrinterExecution::BlockPrinted(const TPageBlock& block) {
    const TMechanism mechanism = body_.Mechanism();
    // Worked out as the block is printed, since the EEPROM values or the gap may change before the
    // sheet is ejected.
    TMechanism::TLanding landing =
        mechanism.Landing(body_.EepromImage(), block, gapInForce_ == PlatenGapNarrow,
                          interpreter_.Settings().horizontalUnit);
    if (sensorEdge_ != TMechanism::TSensorEdge::None && block.color == 0) {
        mechanism.PlaceFromEdge(body_.EepromImage(), sensorEdge_, block, landing);
        // One black block uses the setting up; blocks in other colours leave it waiting.
        sensorEdge_ = TMechanism::TSensorEdge::None;
    }
    if (landing.Moves()) {
        // The index is that of the last block on the page, so the interpreter must have added this
        // block before it calls here.
        shifts_.emplace_back(interpreter_.CurrentPage().Blocks().size() - 1, landing);
    }
    const int ink = InkIndex(block.color);
    // A colour without an ink of its own uses none, but its shift is already noted.
    if (ink < 0) {
        return;
    }
    TInkLevels inks = body_.InkLevels();
    const size_t dots = block.InkedDots();
    // A block without inked dots may pass an empty ink. Otherwise the error is raised unless
    // another one stands, and the dots are not counted.
    if (dots > 0 && inks[ink] == 0) {
        if (!body_.HasError()) {
            RaiseError(ErrorInkOut);
            Note(FormatText("ink out: colour 0x%02X is empty", block.color));
        }
        return;
    }
    // Dots add up across blocks until they are worth a whole percent: dots for 2.5 percent take 2
    // and carry the half over. The minimum below keeps the level from going negative. Reaching 0
    // raises nothing yet; the next inked block of that colour does.
    dots_[ink] += dots;
    const auto percent = static_cast<int16_t>(
        std::min<uint64_t>(dots_[ink] / DotsPerInkPercent, static_cast<uint64_t>(inks[ink])));
    if (percent > 0) {
        dots_[ink] -= static_cast<uint64_t>(percent) * DotsPerInkPercent;
        inks[ink] = static_cast<int16_t>(inks[ink] - percent);
        body_.SetInkLevels(inks);
    }
}

void TPrinterExecution::PageEjected(TPageModel page) {
    sensorEdge_ = TMechanism::TSensorEdge::None;
    if (page.Empty() && page.PaperTravel() == 0 && ownPrints_.empty()) {
        shifts_.clear();
        return;  // nothing printed or fed: no sheet moves
    }
    TPrintedPage sheet;
    // The position the platen really stands at, not the gap the job's mode table asked for.
    sheet.platenGap = platenGap_;
    // Must come before the shifts are cleared, as Landed() reads them.
    sheet.page = Landed(page);
    shifts_.clear();
    sheet.ownPrints = std::move(ownPrints_);
    ownPrints_.clear();
    // Tells OnData() that the block being fed belonged to a page, even though none is under way
    // any more.
    ejectedInBlock_ = true;
    if (body_.PaperLoaded()) {
        Deliver(std::move(sheet));
        return;
    }
    // Held without a number or eject time, both of which Deliver() gives once paper is loaded; the
    // check below then raises paper out.
    held_.push_back(std::move(sheet));
    CheckPaper();
}

void TPrinterExecution::Refused(const TRefusal& refusal) {
    // Counts on while only the latest refusals are kept, so the total may exceed the number of
    // records.
    ++refusalCount_;
    body_.Log(FormatText("refused at byte %llu: %s: %s",
                         static_cast<unsigned long long>(refusal.streamOffset),
                         RefusalKindName(refusal.kind), refusal.reason.c_str()));
    Keep(refusals_, refusal, MaxKeptRecords);
}
