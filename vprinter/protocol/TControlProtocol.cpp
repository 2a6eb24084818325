/*
 * Turns one control message, a type byte with its payload, into calls on the virtual printer and
 * an answer. Handle holds the printer's mutex for the whole request and either serves the message
 * itself or passes the payload to a helper, which so runs under the same lock. Length and values
 * are checked before a command changes anything, and a payload that fails is answered with
 * badPayload and no data. Numbers wider than a byte travel low byte first, in both directions.
 */
#include "vprinter/protocol/TControlProtocol.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "platform/wire/TWireProtocol.h"
#include "vprinter/TCaptureWriter.h"
#include "vprinter/TPrinterExecution.h"
#include "vprinter/TVirtualPrinter.h"
#include "vprinter/interp/FormatText.h"

namespace {

TLinkAnswer Bad() {
    TLinkAnswer a;
    a.badPayload = true;
    return a;
}

// The caller has to make sure that four bytes follow at. 01 02 00 00 gives 513. The top byte is
// widened to unsigned before its shift, because a byte of 0x80 or more would not fit a signed int
// there.
uint32_t Word32(const std::vector<uint8_t>& p, size_t at) {
    return p[at] | (p[at + 1] << 8) | (p[at + 2] << 16) | (static_cast<uint32_t>(p[at + 3]) << 24);
}

// The reverse of Word32: 513 is appended as 01 02 00 00.
void AppendWord32(std::vector<uint8_t>& data, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        data.push_back(static_cast<uint8_t>(value >> shift));
    }
}

TLinkAnswer Text(const std::string& text) {
    TLinkAnswer a;
    a.data.assign(text.begin(), text.end());
    return a;
}

}  // namespace

TLinkAnswer TControlProtocol::Handle(uint8_t type, const std::vector<uint8_t>& p) {
    // Taken here once for all message types, so a command that reads a part of the printer,
    // changes the copy and puts it back cannot lose a change made in between by another holder of
    // the lock.
    std::lock_guard lock(printer_.Mutex());
    printer_.BeginRequest();
    printer_.Settle();
    TLinkAnswer a;
    switch (static_cast<TMsgType>(type)) {
        case TMsgType::SetPower:
            // The length is tested first, so p[0] exists. Flag bytes here are strictly 0 or 1;
            // other values are refused, not taken as on.
            if (p.size() != 1 || p[0] > 1) {
                return Bad();
            }
            printer_.SetPower(p[0] == 1);
            return a;
        case TMsgType::SetPaper:
            if (p.size() != 1 || p[0] > 1) {
                return Bad();
            }
            printer_.SetPaperLoaded(p[0] == 1);
            return a;
        case TMsgType::RaiseError:
            if (p.size() != 1) {
                return Bad();
            }
            printer_.RaiseError(p[0]);
            return a;
        case TMsgType::ClearError:
            if (!p.empty()) {
                return Bad();
            }
            printer_.ClearError();
            return a;
        case TMsgType::SetInk: {
            // One byte for each of the six inks, 0 to 100; a single value above that refuses the
            // whole message, and no level changes.
            if (p.size() != 6 ||
                std::any_of(p.begin(), p.end(), [](uint8_t v) { return v > 100; })) {
                return Bad();
            }
            TInkLevels levels{};
            for (size_t i = 0; i < 6; ++i) {
                levels[i] = p[i];
            }
            printer_.SetInkLevels(levels);
            return a;
        }
        case TMsgType::FailNext:
            if (p.size() != 6) {
                return Bad();
            }
            // One byte, two 16-bit numbers and one more byte: 2C 01 in p[1] and p[2] gives 300.
            printer_.FailNext(p[0], static_cast<uint16_t>(p[1] | (p[2] << 8)),
                              static_cast<uint16_t>(p[3] | (p[4] << 8)), p[5]);
            return a;
        case TMsgType::EepromDump: {
            if (!p.empty()) {
                return Bad();
            }
            const TEepromImage eeprom = printer_.EepromImage();
            a.data.assign(eeprom.begin(), eeprom.end());
            return a;
        }
        case TMsgType::EepromPoke: {
            // Address, count, then that many bytes, at least one. The sum is worked out as int and
            // does not wrap at 256: address 250 with 6 bytes just fits, with 7 it is refused.
            if (p.size() < 3 || p.size() != 2u + p[1] || p[0] + p[1] > 256) {
                return Bad();
            }
            // The bytes are put into a copy of the whole image, which is then set back, so the
            // other addresses keep their values.
            TEepromImage eeprom = printer_.EepromImage();
            std::copy(p.begin() + 2, p.end(), eeprom.begin() + p[0]);
            printer_.SetEepromImage(eeprom);
            return a;
        }
        case TMsgType::FactoryReset:
            if (!p.empty()) {
                return Bad();
            }
            printer_.FactoryReset();
            return a;
        case TMsgType::GetInfo: {
            if (!p.empty()) {
                return Bad();
            }
            // A fixed layout that readers depend on: six single bytes, one byte for each ink
            // level, four bytes of received count, then the model name. The name has no length of
            // its own and so must stay last, running to the end of the answer.
            a.data = {static_cast<uint8_t>(printer_.PowerOn() ? 1 : 0),
                      static_cast<uint8_t>(printer_.PaperLoaded() ? 1 : 0),
                      printer_.State(),
                      printer_.ErrorCode(),
                      static_cast<uint8_t>(printer_.Negotiated() ? 1 : 0),
                      static_cast<uint8_t>(printer_.Model() == TPrinterModel::T500 ? 0 : 1)};
            for (int16_t v : printer_.InkLevels()) {
                a.data.push_back(static_cast<uint8_t>(v));
            }
            // Only the low 32 bits of the count fit the answer.
            AppendWord32(a.data, static_cast<uint32_t>(printer_.ReceivedByteCount()));
            const std::string name = printer_.ModelName();
            a.data.insert(a.data.end(), name.begin(), name.end());
            return a;
        }
        case TMsgType::SetModelName:
            // The name is the payload itself, 1 to 64 bytes with no terminator.
            if (p.empty() || p.size() > 64) {
                return Bad();
            }
            printer_.SetModelName(std::string(p.begin(), p.end()));
            return a;
        case TMsgType::SetBeforeCharge:
            if (p.size() != 1 || p[0] > 1) {
                return Bad();
            }
            printer_.SetBeforeInitialCharge(p[0] == 1);
            return a;
        case TMsgType::Mechanism:
            return Mechanism(p);
        case TMsgType::MotionControl:
            return Motion(p);
        case TMsgType::Nozzles:
            return Nozzles(p);
        case TMsgType::Speed:
            return Speed(p);
        case TMsgType::PrinterLog:
            return Log(p);
        case TMsgType::ExecutionReport:
            return Report(p);
        // Casting an unknown type byte to TMsgType is harmless; it ends here and is answered like
        // a bad payload.
        default:
            return Bad();
    }
}

// The first byte picks the command. Those that succeed leave the switch by break and share the
// description at the end, which is read back from the printer after the change; refused ones
// return before anything is set.
TLinkAnswer TControlProtocol::Mechanism(const std::vector<uint8_t>& p) {
    // Show, drift (seed, four bytes low first), set (address, signed value), match; every
    // answer is the mechanism as it now stands.
    if (p.empty()) {
        return Bad();
    }
    std::string text;
    switch (p[0]) {
        case TVirtualPrinter::MechanismShow:
            if (p.size() != 1) {
                return Bad();
            }
            break;
        case TVirtualPrinter::MechanismDrift: {
            if (p.size() != 5) {
                return Bad();
            }
            // One seed goes to the mechanism, the carriage load and the nozzles alike, and it is
            // written into both the answer and the printer's notes, so it can be given again.
            const uint32_t seed = Word32(p, 1);
            printer_.SetMechanism(TMechanism::Drifted(printer_.EepromImage(), seed));
            printer_.SetCarriageLoad(TCarriageLoad::Drifted(seed));
            printer_.SetNozzles(TNozzles::Random(seed));
            text = FormatText("drifted with seed %u\n", seed);
            printer_.Note(FormatText("mechanism drifted with seed %u", seed));
            break;
        }
        case TVirtualPrinter::MechanismSet: {
            std::string error;
            TMechanism m = printer_.Mechanism();
            // The value byte is signed: 0xFE means -2. SetTrueValue works on a copy, so a refused
            // address or value leaves the printer's mechanism as it was.
            if (p.size() != 3 || !m.SetTrueValue(p[1], static_cast<int8_t>(p[2]), error)) {
                return Bad();
            }
            printer_.SetMechanism(m);
            printer_.Note(FormatText("mechanism: true %s set to %d",
                                     TMechanism::AddressName(p[1]).c_str(),
                                     static_cast<int8_t>(p[2])));
            break;
        }
        case TVirtualPrinter::MechanismMatch:
            if (p.size() != 1) {
                return Bad();
            }
            // Mechanism and carriage load are reset here, but the nozzles are not: faults from an
            // earlier drift or clog stay until NozzlesClear.
            printer_.SetMechanism(TMechanism::MatchingStored(printer_.EepromImage()));
            printer_.SetCarriageLoad(TCarriageLoad::Factory());
            printer_.Note("mechanism: true values set to the stored ones");
            break;
        default:
            return Bad();
    }
    text += printer_.Mechanism().Describe(printer_.EepromImage());
    text += printer_.CarriageLoad().Describe();
    text += printer_.Nozzles().Describe();
    return Text(text);
}

TLinkAnswer TControlProtocol::Nozzles(const std::vector<uint8_t>& p) {
    // Show; clog (colour, fault 1 missing or 2 broken, then one byte a nozzle); clear (a colour,
    // 0xFF all). Every answer is the nozzles as they now stand.
    if (p.empty()) {
        return Bad();
    }
    // A copy, handed back with SetNozzles only once the whole command has been accepted.
    TNozzles nozzles = printer_.Nozzles();
    switch (p[0]) {
        case TVirtualPrinter::NozzlesShow:
            if (p.size() != 1) {
                return Bad();
            }
            break;
        case TVirtualPrinter::NozzlesClog: {
            // Four bytes at least: command, colour, fault and one nozzle.
            if (p.size() < 4 || p[1] >= TNozzles::Colors || p[2] < 1 || p[2] > 2) {
                return Bad();
            }
            const auto fault = static_cast<TNozzles::TFault>(p[2]);
            std::string list;
            for (size_t i = 3; i < p.size(); ++i) {
                // A refused nozzle number ends the command with the earlier ones set only in the
                // copy, so the printer gets either the whole list or none of it.
                if (!nozzles.Set(p[1], p[i], fault)) {
                    return Bad();
                }
                list += (list.empty() ? "" : ",") + std::to_string(p[i]);
            }
            printer_.SetNozzles(nozzles);
            // The note shows at most 200 characters of the list; the nozzles themselves were all
            // set.
            printer_.Note(FormatText("nozzles: %s %s %s", TNozzles::ColorName(p[1]),
                                     list.substr(0, 200).c_str(), TNozzles::FaultName(fault)));
            break;
        }
        case TVirtualPrinter::NozzlesClear:
            if (p.size() != 2 || (p[1] >= TNozzles::Colors && p[1] != 0xFF)) {
                return Bad();
            }
            // 0xFF on the wire becomes -1, which stands for all colours in Clear.
            nozzles.Clear(p[1] == 0xFF ? -1 : p[1]);
            printer_.SetNozzles(nozzles);
            printer_.Note(p[1] == 0xFF ? std::string("nozzles: every nozzle prints again")
                                       : FormatText("nozzles: every %s nozzle prints again",
                                                    TNozzles::ColorName(p[1])));
            break;
        default:
            return Bad();
    }
    return Text(printer_.Nozzles().Describe());
}

TLinkAnswer TControlProtocol::Motion(const std::vector<uint8_t>& p) {
    // Set a CR load (drive 1 or 2, value low first), the next samples out of range (count),
    // wide spread (0/1), cartridges out (0/1).
    if (p.empty()) {
        return Bad();
    }
    // A reference, so the setters below act on the printer at once, while the carriage load is a
    // copy that has to be set back.
    TServiceMotion& motion = printer_.Execution().Motion();
    std::string error;
    TCarriageLoad load = printer_.CarriageLoad();
    switch (p[0]) {
        case TVirtualPrinter::MotionSetLoad:
            // The load is unsigned, low byte first: E8 03 is 1000. Set decides whether the drive
            // and value are acceptable.
            if (p.size() != 4 || !load.Set(p[1], p[2] | (p[3] << 8), error)) {
                return Bad();
            }
            printer_.SetCarriageLoad(load);
            printer_.Note(
                FormatText("mechanism: CR load of drive %u set to %d", p[1], p[2] | (p[3] << 8)));
            return Text(printer_.Mechanism().Describe(printer_.EepromImage()) +
                        printer_.CarriageLoad().Describe());
        case TVirtualPrinter::MotionOutOfRange:
        case TVirtualPrinter::MotionSpread:
        case TVirtualPrinter::MotionCartridges:
            // The count of samples may be any byte, 0 to 255; the other two commands take a flag
            // of 0 or 1.
            if (p.size() != 2 || (p[0] != TVirtualPrinter::MotionOutOfRange && p[1] > 1)) {
                return Bad();
            }
            if (p[0] == TVirtualPrinter::MotionOutOfRange) {
                motion.SetOutOfRangeSamples(p[1]);
            } else if (p[0] == TVirtualPrinter::MotionSpread) {
                motion.SetWideSpread(p[1] == 1);
            } else {
                motion.SetCartridgesOut(p[1] == 1);
            }
            return Text(motion.Report(printer_.Clock().NowMs()));
        default:
            return Bad();
    }
}

TLinkAnswer TControlProtocol::Speed(const std::vector<uint8_t>& p) {
    // Empty asks; four bytes (thousandths, low byte first, 0 instant) set. The answer is the
    // speed in force.
    if (p.size() == 4) {
        // A speed the printer refuses is answered like a payload of the wrong length.
        if (!printer_.SetSpeed(Word32(p, 0))) {
            return Bad();
        }
    } else if (!p.empty()) {
        return Bad();
    }
    TLinkAnswer a;
    // Read back from the printer, so asking and setting give the same kind of answer.
    AppendWord32(a.data, printer_.Speed());
    return a;
}

TLinkAnswer TControlProtocol::Log(const std::vector<uint8_t>& p) {
    // Four bytes: the first entry wanted. The answer: the number to ask for next, then one
    // entry a line, as many whole lines as one reply holds.
    if (p.size() != 4) {
        return Bad();
    }
    const uint32_t from = Word32(p, 0);
    // With no entries to send, the answer repeats the number asked for, and the caller can simply
    // ask again later.
    uint64_t next = from;
    std::string lines;
    // Leaves out the same 8 bytes as Report does, and 4 more for the number in front of the lines.
    const size_t room = WireMaxPayload - 8 - 4;
    for (const TVirtualPrinter::TLogEntry& e : printer_.LogFrom(from)) {
        const std::string line = TCaptureWriter::OneLine(e.text.substr(0, 240)) + "\n";
        // The entry that no longer fits is not counted in next, so it comes first in the following
        // answer.
        if (lines.size() + line.size() > room) {
            break;
        }
        lines += line;
        // Taken from the entry and not counted up from the request: if 5 was asked for and the
        // last line sent is entry 20, the next is 21.
        next = e.number + 1;
    }
    TLinkAnswer a;
    // Cut to 32 bits, the width in which a request can name an entry.
    AppendWord32(a.data, static_cast<uint32_t>(next));
    a.data.insert(a.data.end(), lines.begin(), lines.end());
    return a;
}

TLinkAnswer TControlProtocol::Report(const std::vector<uint8_t>& p) {
    if (!p.empty()) {
        return Bad();
    }
    // The printer's own lines first, so a report cut to fit keeps them.
    const std::string pages = printer_.PagesFolder();
    std::string report = "speed: " + TPrinterClock::SpeedText(printer_.Speed()) + "\n";
    report += std::string("before initial ink charge: ") +
              (printer_.BeforeInitialCharge() ? "yes" : "no") + "\n";
    report += "pages folder: " + (pages.empty() ? std::string("none") : pages) + "\n";
    report += printer_.Execution().Report();
    TLinkAnswer a = Text(report);
    // A reply carries at most the largest payload; the report ends in whole lines.
    const size_t room = WireMaxPayload - 8;
    // Cut to size first, then back to the last newline, so a line split by the cut goes entirely.
    // A text with no newline within the room would come out empty.
    if (a.data.size() > room) {
        a.data.resize(room);
        while (!a.data.empty() && a.data.back() != '\n') {
            a.data.pop_back();
        }
    }
    return a;
}
