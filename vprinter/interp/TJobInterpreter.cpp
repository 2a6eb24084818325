/*
 * Reads a print job byte by byte as a state machine: mode_ says what the next byte belongs to, and
 * Step passes it to that mode's handler. A command gathers in buffer_ until need_ bytes are there,
 * then an Apply method changes settings, position or page, or calls effects_. A handler that
 * answers false has not used the byte, and Feed offers it again under the new mode. Malformed
 * input is reported through Refuse, after which the reader skips a stated length or searches for
 * the next command. Feed takes pieces of any size; Finish closes what is still open.
 */
#include "vprinter/interp/TJobInterpreter.h"

#include <algorithm>
#include <cinttypes>
#include <utility>

#include "vprinter/interp/FormatText.h"
#include "vprinter/interp/TFactoryPacketDecoder.h"

namespace {

constexpr uint8_t Esc = 0x1B;
constexpr uint8_t Cr = 0x0D;
constexpr uint8_t Lf = 0x0A;
constexpr uint8_t Ff = 0x0C;
constexpr uint8_t Tab = 0x09;

constexpr uint8_t LandMarginAddress = 0x59;
constexpr uint8_t HeadAngularAddress = 0x75;

// Positions are clamped here so that no sum of moves can overflow.
constexpr int64_t MaxPosition = int64_t{1} << 48;

constexpr size_t RemoteEntryLength = 8;
constexpr uint8_t RemoteEntryParams[RemoteEntryLength] = {0x00, 'R', 'E', 'M', 'O', 'T', 'E', '1'};
// "SN" carries two lead bytes, this table and a two-byte sum, 80 bytes in all.
constexpr size_t ModeTableLength = 76;

int64_t Clamp(int64_t value) {
    return std::clamp(value, -MaxPosition, MaxPosition);
}

uint32_t Word32(const uint8_t* p) {
    // Each byte is widened before its shift; as an int, a top byte of 0x80 or more shifted by 24
    // would run into the sign bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t Word16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

bool IsText(uint8_t byte) {
    return byte >= 0x20 && byte <= 0x7E;
}

bool IsControl(uint8_t byte) {
    return byte == 0x00 || byte == Tab || byte == Lf || byte == Ff || byte == Cr || byte == Esc;
}

bool IsUpper(uint8_t byte) {
    return byte >= 'A' && byte <= 'Z';
}

// Whether an ESC ( command takes this many parameter bytes; known tells whether the letter
// is one the printer has at all.
bool ParenLengthAllowed(uint8_t letter, size_t length, bool& known) {
    // Only the default case clears this, so the caller can tell a wrong length from an unknown
    // letter. The lengths allowed here also bound what is collected in buffer_: at most 5 + 8
    // bytes.
    known = true;
    switch (letter) {
        case 'G':
            return length == 1;
        case 'U':
            return length == 1 || length == 5;
        case 'e':
            return length == 2;
        case 'K':
            return length == 2;
        case 'v':
            return length == 2 || length == 4;
        case 'D':
            return length == 4;
        case 'S':
            return length == 8;
        case 'c':
            return length == 4;
        case 'C':
            return length == 4;
        case '$':
            return length == 4;
        case 'R':
            return length == RemoteEntryLength;
        default:
            known = false;
            return false;
    }
}

// A unit of n/m inch in page units, or 0 when it is not a whole number of them.
int64_t UnitOf(unsigned n, unsigned m) {
    // The zero test on m protects the division. With 28800 units to the inch, 1/360 inch is 80
    // units, while 1/3601 leaves a remainder and gives 0.
    if (n == 0 || m == 0 || (static_cast<int64_t>(n) * PageUnitsPerInch) % m != 0) {
        return 0;
    }
    return static_cast<int64_t>(n) * PageUnitsPerInch / m;
}

bool ValidColor(uint8_t color) {
    return color == 0 || color == 1 || color == 2 || color == 4 || color == 0x11 || color == 0x12;
}

std::string Printable(uint8_t byte) {
    return IsText(byte) ? FormatText(" ('%c')", byte) : std::string();
}

}  // namespace

TJobInterpreter::TJobInterpreter(TPrinterEffects& effects) : effects_(effects) {}

void TJobInterpreter::Feed(std::span<const uint8_t> bytes) {
    for (uint8_t byte : bytes) {
        // A byte is read again only after a change to a mode that takes it, so this ends.
        while (!Step(byte)) {
        }
        // Advances once per byte, however often Step had to look at it, so refusals carry true
        // positions in the stream.
        ++offset_;
    }
}

// True means the byte has been used; false asks for another call with the same byte, and the
// handler must have changed mode_ before answering so.
bool TJobInterpreter::Step(uint8_t byte) {
    switch (mode_) {
        case TMode::Ground:
            return StepGround(byte);
        case TMode::Esc:
            return StepEsc(byte);
        case TMode::EscParen:
            return StepEscParen(byte);
        case TMode::EscFixed:
            return StepEscFixed(byte);
        case TMode::Factory:
            return StepFactory(byte);
        case TMode::Raster:
            return StepRaster(byte);
        case TMode::RemoteGround:
            return StepRemoteGround(byte);
        case TMode::RemoteHeader:
            return StepRemoteHeader(byte);
        case TMode::RemoteParams:
            return StepRemoteParams(byte);
        case TMode::RemoteEsc:
            return StepRemoteEsc(byte);
        case TMode::SkipCount:
            // skipLeft_ is at least 1 here, because SkipParams never enters this mode for a count
            // of zero, which would wrap around.
            if (--skipLeft_ == 0) {
                mode_ = ContextMode();
            }
            return true;
        case TMode::SkipToSync:
            return StepSkipToSync(byte);
        // The value byte of a run that overran its raster block is dropped here; the search for a
        // command starts with the byte after it.
        case TMode::SkipRepeatValue:
            StartSync();
            return true;
    }
    return true;
}

void TJobInterpreter::BeginCommand(uint8_t byte, TMode mode, size_t need) {
    mode_ = mode;
    // offset_ still points at the command's first byte here, and later refusals of the command
    // report this position.
    commandStart_ = offset_;
    buffer_[0] = byte;
    bufferLength_ = 1;
    need_ = need;
}

// ---- outside any command ----

bool TJobInterpreter::StepGround(uint8_t byte) {
    // Neighbouring stray bytes are only counted, so that a long run gives one refusal. It goes out
    // when a text or control byte follows, or from Finish, and does not depend on how the data was
    // cut into Feed calls.
    if (!IsText(byte) && !IsControl(byte)) {
        if (strayCount_ == 0) {
            strayStart_ = offset_;
            strayFirst_ = byte;
        }
        ++strayCount_;
        return true;
    }
    FlushStray();
    switch (byte) {
        case Esc:
            BeginCommand(byte, TMode::Esc, 2);
            break;
        case 0x00:
            break;  // labels carry their terminating zero; it prints nothing
        case Cr:
            x_ = 0;
            break;
        case Lf:
            // A line feed moves only the paper; the head keeps its column until a CR.
            MovePaper(TextLineSpacing);
            break;
        case Ff:
            EjectPage();
            break;
        case Tab: {
            const int64_t column = std::max<int64_t>(0, x_ / TextCharPitch);
            // A head standing on a stop goes to the next one: if stops were 8 columns apart,
            // columns 8 to 15 would all lead to 16.
            x_ = (column / TextTabColumns + 1) * TextTabColumns * TextCharPitch;
            break;
        }
        default:
            PrintText(std::string(1, static_cast<char>(byte)));
            break;
    }
    return true;
}

void TJobInterpreter::FlushStray() {
    if (strayCount_ == 0) {
        return;
    }
    Refuse(TRefusalKind::StrayBytes, strayStart_, strayCount_,
           FormatText("%" PRIu64 " byte(s) outside any command that are not text (first 0x%02X)",
                      strayCount_, strayFirst_));
    strayCount_ = 0;
}

bool TJobInterpreter::StepEsc(uint8_t byte) {
    buffer_[bufferLength_++] = byte;
    switch (byte) {
        case '@':
            ResetSettings();
            mode_ = TMode::Ground;
            return true;
        case '<':  // head to its home side for the next line; the CR comes on its own
            mode_ = TMode::Ground;
            return true;
        case '(':
            mode_ = TMode::EscParen;
            // Enough for the letter and the two length bytes; StepEscParen raises it once the
            // length is known.
            need_ = 5;
            return true;
        case 'U':
        case 'x':
            mode_ = TMode::EscFixed;
            // need_ counts from the ESC: 3 leaves one parameter byte, 4 a 16-bit word, and 9 the
            // seven bytes of a raster header.
            need_ = 3;
            return true;
        case '$':
        case '\\':
            mode_ = TMode::EscFixed;
            need_ = 4;
            return true;
        case 'i':
            mode_ = TMode::EscFixed;
            need_ = 9;
            return true;
        case '|':
            mode_ = TMode::Factory;
            need_ = TFactoryPacketDecoder::HeadBytes;
            return true;
        case Esc:
            // Only the first ESC is refused. The second may begin a sound command, so it starts a
            // new one at its own offset.
            Refuse(TRefusalKind::UnknownCommand, commandStart_, 1, "ESC without a command");
            BeginCommand(byte, TMode::Esc, 2);
            return true;
        default:
            Refuse(TRefusalKind::UnknownCommand, commandStart_, 2,
                   FormatText("unknown command ESC 0x%02X%s", byte, Printable(byte).c_str()));
            // Nothing tells how many parameters an unknown command has, so the reader looks for
            // the next command instead of counting.
            StartSync();
            return true;
    }
}

bool TJobInterpreter::StepEscFixed(uint8_t byte) {
    buffer_[bufferLength_++] = byte;
    if (bufferLength_ == need_) {
        // Must precede the call: StartRasterBlock chooses its own mode, and setting Ground
        // afterwards would print the raster data as text.
        mode_ = TMode::Ground;
        ApplyEscFixed();
    }
    return true;
}

void TJobInterpreter::ApplyEscFixed() {
    const uint8_t* p = &buffer_[2];
    switch (buffer_[1]) {
        case 'U':
            if (p[0] == 0 || p[0] == 1 || p[0] == 3) {
                settings_.direction = p[0];
            } else {
                Refuse(TRefusalKind::BadParameter, commandStart_, 3,
                       FormatText("ESC U %u: the direction is 0, 1 or 3", p[0]));
            }
            return;
        case 'x':
            // Taken as a number or as an ASCII digit, and stored the way it was sent.
            if (p[0] == 0 || p[0] == 1 || p[0] == '0' || p[0] == '1') {
                settings_.textQuality = p[0];
            } else {
                Refuse(TRefusalKind::BadParameter, commandStart_, 3,
                       FormatText("ESC x 0x%02X: the text quality is 0 or 1", p[0]));
            }
            return;
        case '$':
            x_ = Clamp(Word16(p) * settings_.horizontalUnit);
            return;
        case '\\': {
            // The distance is signed: FE FF is two units to the left. A move past the left margin
            // is refused whole and leaves x_ as it was.
            const int64_t moved = x_ + static_cast<int16_t>(Word16(p)) * settings_.horizontalUnit;
            if (moved < 0) {
                Refuse(TRefusalKind::BadParameter, commandStart_, 4,
                       FormatText("ESC \\ %d moves the head left of the left margin",
                                  static_cast<int16_t>(Word16(p))));
            } else {
                x_ = Clamp(moved);
            }
            return;
        }
        case 'i':
            StartRasterBlock();
            return;
        default:
            return;
    }
}

// ---- ESC ( letter length parameters ----

bool TJobInterpreter::StepEscParen(uint8_t byte) {
    buffer_[bufferLength_++] = byte;
    // The length is complete now and is judged before any parameter is stored, since it could be
    // as high as 65535.
    if (bufferLength_ == 5) {
        const uint8_t letter = buffer_[2];
        const size_t length = Word16(&buffer_[3]);
        bool known = false;
        if (!ParenLengthAllowed(letter, length, known)) {
            if (known) {
                Refuse(TRefusalKind::BadParameter, commandStart_, 5 + length,
                       FormatText("ESC ( %c with %zu parameter bytes, which it does not take",
                                  letter, length));
            } else {
                Refuse(TRefusalKind::UnknownCommand, commandStart_, 5 + length,
                       FormatText("unknown command ESC ( 0x%02X%s", letter,
                                  Printable(letter).c_str()));
            }
            SkipParams(length);
            return true;
        }
        // Every allowed length is at least 1, so another byte is sure to come and trigger the
        // command below.
        need_ = 5 + length;
        return true;
    }
    if (bufferLength_ == need_) {
        // Set before the call because ESC ( R switches to remote mode from inside it.
        mode_ = TMode::Ground;
        ApplyEscParen();
    }
    return true;
}

void TJobInterpreter::ApplyEscParen() {
    const uint8_t letter = buffer_[2];
    const size_t length = need_ - 5;
    const uint8_t* p = &buffer_[5];
    auto refuse = [&](const std::string& why) {
        Refuse(TRefusalKind::BadParameter, commandStart_, need_,
               FormatText("ESC ( %c: %s", letter, why.c_str()));
    };
    switch (letter) {
        case 'G':
            if (p[0] != 1) {
                refuse(FormatText("graphics mode %u (only 1 exists)", p[0]));
                return;
            }
            settings_.graphics = true;
            return;
        case 'U': {
            int64_t page = 0;
            int64_t vertical = 0;
            int64_t horizontal = 0;
            if (length == 1) {
                // The short form sets all three units to n/3600 inch: 10 gives 1/360 inch, which
                // is 80 page units.
                page = vertical = horizontal = UnitOf(p[0], 3600);
            } else {
                // The long form has one numerator for each unit over a common base: 4, 4, 1 over
                // 1440 give 80, 80 and 20 page units.
                const unsigned base = Word16(&p[3]);
                page = UnitOf(p[0], base);
                vertical = UnitOf(p[1], base);
                horizontal = UnitOf(p[2], base);
            }
            // All three are checked before any is stored, so a refused command leaves the old set
            // of units whole.
            if (page == 0 || vertical == 0 || horizontal == 0) {
                refuse("a unit that is zero or finer than 1/28800 inch");
                return;
            }
            settings_.pageUnit = page;
            settings_.verticalUnit = vertical;
            settings_.horizontalUnit = horizontal;
            return;
        }
        case 'e':
            if (p[0] != 0) {
                refuse(FormatText("first byte 0x%02X, not 0x00", p[0]));
                return;
            }
            settings_.dotSize = p[1];
            return;
        case 'K':
            if (p[0] != 0 || p[1] > 2) {
                refuse(FormatText("colour mode %02X %02X (00 then 0, 1 or 2)", p[0], p[1]));
                return;
            }
            settings_.colorMode = p[1];
            return;
        case 'v': {
            const uint32_t n = length == 2 ? Word16(p) : Word32(p);
            // Only the four-byte form can be negative; a two-byte count of 0x8000 or more is a
            // long forward move.
            if (length == 4 && (n & 0x80000000u)) {
                refuse("a backward paper move");
                return;
            }
            MovePaper(static_cast<int64_t>(n) * settings_.verticalUnit);
            return;
        }
        case 'D': {
            // Line pitch and dot pitch share this base: 40 and 10 over 14400 are 1/360 and 1/1440
            // inch, or 80 and 20 page units.
            const unsigned base = Word16(p);
            const int64_t linePitch = UnitOf(p[2], base);
            const int64_t dotPitch = UnitOf(p[3], base);
            if (linePitch == 0 || dotPitch == 0) {
                refuse(FormatText("resolution %u/%u and %u/%u inch is zero or finer than 1/28800",
                                  p[2], base, p[3], base));
                return;
            }
            settings_.linePitch = linePitch;
            settings_.dotPitch = dotPitch;
            return;
        }
        case 'S':
            // Converted with the page unit in force now; a later ESC ( U does not rescale sizes
            // already set.
            page_.Setup().paperWidth = Clamp(Word32(p) * settings_.pageUnit);
            page_.Setup().paperLength = Clamp(Word32(p + 4) * settings_.pageUnit);
            return;
        case 'c':
            // The margins need no clamp: 65535 times the largest unit ESC ( U can set, 255 inches,
            // stays below 2^48.
            page_.Setup().topMargin = Word16(p) * settings_.pageUnit;
            page_.Setup().bottomMargin = Word16(p + 2) * settings_.pageUnit;
            return;
        case 'C':
            page_.Setup().pageLength = Clamp(Word32(p) * settings_.pageUnit);
            return;
        case '$':
            x_ = Clamp(Word32(p) * settings_.horizontalUnit);
            return;
        case 'R':
            // All eight bytes must match. After a refusal the reader stays in ordinary mode, so
            // what follows is read as normal print data.
            if (!std::equal(p, p + RemoteEntryLength, RemoteEntryParams)) {
                Refuse(TRefusalKind::RemoteMode, commandStart_, need_,
                       "remote-mode entry without its parameters 00 \"REMOTE1\"");
                return;
            }
            EnterRemote();
            return;
        default:
            return;
    }
}

// ---- factory packets ----

bool TJobInterpreter::StepFactory(uint8_t byte) {
    buffer_[bufferLength_++] = byte;
    // An ESC in place of the zero is handed back to begin its own command; any other byte counts
    // as part of the refused three.
    if (bufferLength_ == 3 && byte != 0x00) {
        Refuse(TRefusalKind::FactoryPacket, commandStart_, 3,
               FormatText("factory packet: ESC | is followed by 0x%02X, not 0x00", byte));
        if (byte == Esc) {
            mode_ = TMode::Ground;
            return false;
        }
        StartSync();
        return true;
    }
    if (bufferLength_ == TFactoryPacketDecoder::HeadBytes) {
        // need_ was only a first guess until here. For a 10-byte command Extent answers 10 and the
        // packet is applied below on this same byte.
        need_ = TFactoryPacketDecoder::Extent(std::span(buffer_.data(), bufferLength_));
        // Neither the command byte nor the length field gives a believable size, so there is no
        // count to skip by.
        if (need_ == 0) {
            Refuse(TRefusalKind::FactoryPacket, commandStart_, bufferLength_,
                   FormatText("factory packet: length field %u is impossible and the command "
                              "byte 0x%02X does not match its check bytes %02X %02X",
                              Word16(&buffer_[3]), buffer_[7], buffer_[8], buffer_[9]));
            StartSync();
            return true;
        }
    }
    if (bufferLength_ >= TFactoryPacketDecoder::HeadBytes && bufferLength_ == need_) {
        mode_ = TMode::Ground;
        ApplyFactoryPacket();
    }
    return true;
}

void TJobInterpreter::ApplyFactoryPacket() {
    // The code pair is asked for with each packet, so a change made by an earlier one counts at
    // once.
    const TFactoryDecodeResult decoded = TFactoryPacketDecoder::Decode(
        std::span(buffer_.data(), need_), commandStart_, effects_.CommandCodePair());
    if (!decoded.accepted) {
        Refuse(TRefusalKind::FactoryPacket, commandStart_, need_, decoded.reason);
        return;
    }
    const TFactoryCommand& command = decoded.command;
    const auto& a = command.args;
    switch (command.kind) {
        case TFactoryCommandKind::SetEepromByte:
        case TFactoryCommandKind::Command4C:
            effects_.WriteEeprom(a[0], a[1]);
            break;
        case TFactoryCommandKind::SetLandMargin:
            effects_.WriteEeprom(LandMarginAddress, a[0]);
            break;
        case TFactoryCommandKind::SetHeadAngular:
            effects_.WriteEeprom(HeadAngularAddress, a[0]);
            break;
        case TFactoryCommandKind::SetBidValue:
            // The address cannot be -1 here, as Decode has refused such packets. Only the low
            // value byte is stored, since the high one merely repeats its sign.
            effects_.WriteEeprom(
                static_cast<uint8_t>(TFactoryPacketDecoder::BidAddress(a[0], a[1])), a[2]);
            break;
        case TFactoryCommandKind::RunMaintenanceSequence:
            effects_.StartMaintenance(a[0]);
            break;
        case TFactoryCommandKind::SetPlatenGap:
            effects_.SetPlatenGap(a[0]);
            break;
        case TFactoryCommandKind::Command40: {
            // Format 2: the byte as a signed number, a sign and three digits.
            const int value = static_cast<int8_t>(effects_.ReadEeprom(a[0]));
            PrintText(FormatText("%c%03d", value < 0 ? '-' : '+', value < 0 ? -value : value));
            break;
        }
        default:
            break;  // mechanism and set-up commands: accepted and recorded
    }
    // Reported after the command has taken effect, and also for the kinds that have no case above.
    effects_.FactoryCommandAccepted(command);
}

// ---- raster blocks ----

void TJobInterpreter::StartRasterBlock() {
    const uint8_t color = buffer_[2];
    const uint8_t compression = buffer_[3];
    const uint8_t bits = buffer_[4];
    const uint16_t width = Word16(&buffer_[5]);
    const uint16_t lines = Word16(&buffer_[7]);
    const size_t total = static_cast<size_t>(width) * lines;

    std::string reason;
    TRefusalKind kind = TRefusalKind::RasterBlock;
    // The first failed test gives the reason. The size limits come before the page's room is asked
    // for, and only a full page is reported as PageLimit.
    if (!settings_.graphics) {
        reason = "outside graphics mode";
    } else if (compression != 1) {
        reason = FormatText("compression mode %u (only 1, run-length, is taken)", compression);
    } else if (bits != 2) {
        reason = FormatText("%u bits per dot (only 2 are taken)", bits);
    } else if (!ValidColor(color)) {
        reason = FormatText("colour code 0x%02X is not a colour of the head", color);
    } else if (total == 0) {
        reason = "no dots (width or line count 0)";
    } else if (width > MaxBlockWidth) {
        reason = FormatText("%u bytes per line (at most %u)", width, MaxBlockWidth);
    } else if (lines > MaxBlockLines) {
        reason =
            FormatText("%u lines, more than the %u nozzles of a colour row", lines, MaxBlockLines);
    } else if (!page_.HasRoomForBlock(total)) {
        kind = TRefusalKind::PageLimit;
        reason = FormatText("the page already holds %zu bytes of raster data", page_.RasterBytes());
    }

    if (!reason.empty()) {
        Refuse(kind, commandStart_, 9,
               FormatText("raster block %u x %u, colour 0x%02X: %s", width, lines, color,
                          reason.c_str()));
        // The data still follows a refused header and must not be printed as text. Run-length data
        // of a moderate known size is decoded and dropped, which finds its exact end; with another
        // compression or a larger size only a search can help. A total of 0 has no data, so
        // reading goes on at once.
        if (compression == 1 && total > 0 && total <= MaxSkippedBlockBytes) {
            keepBlock_ = false;
            decoder_.Start(total, nullptr);
            mode_ = TMode::Raster;
        } else if (total > 0) {
            StartSync();
        }
        return;
    }

    // Position and settings are copied when the header arrives, so the block describes the moment
    // it began.
    pending_ = TPageBlock{};
    pending_.color = color;
    pending_.dotSize = settings_.dotSize;
    pending_.direction = settings_.direction;
    pending_.colorMode = settings_.colorMode;
    pending_.x = x_;
    pending_.y = y_;
    pending_.dotPitch = settings_.dotPitch;
    pending_.linePitch = settings_.linePitch;
    pending_.width = width;
    pending_.lines = lines;
    pending_.streamOffset = commandStart_;
    keepBlock_ = true;
    // The decoder holds a pointer to this buffer, so pending_ must stay in place until the block
    // is done or given up.
    decoder_.Start(total, &pending_.data);
    mode_ = TMode::Raster;
}

bool TJobInterpreter::StepRaster(uint8_t byte) {
    switch (decoder_.Push(byte)) {
        case TRunLengthDecoder::TStep::More:
            return true;
        case TRunLengthDecoder::TStep::Done:
            mode_ = TMode::Ground;
            // A block refused at its header ends silently here.
            if (keepBlock_) {
                CompleteRasterBlock();
            }
            return true;
        case TRunLengthDecoder::TStep::Overrun:
            break;
    }
    // The byte in hand is the count byte of a run longer than the room left. A block already
    // refused at its header is not reported twice.
    if (keepBlock_) {
        Refuse(TRefusalKind::RasterBlock, commandStart_, offset_ - commandStart_,
               FormatText("raster block %u x %u: a run of %zu bytes after %zu of its %zu bytes "
                          "runs past its end",
                          pending_.width, pending_.lines, TRunLengthDecoder::RunLength(byte),
                          decoder_.Produced(), decoder_.Total()));
        pending_ = TPageBlock{};
    }
    mode_ = TMode::Ground;
    // A count of 0x80 or more announces a repeat with one value byte after it. That byte could
    // look like an ESC, so it is dropped unread.
    if (byte >= 0x80) {
        mode_ = TMode::SkipRepeatValue;
        return true;
    }
    // The supposed count may really be the start of the next command when the block was cut short,
    // so these four are read again as control bytes.
    if (byte == Esc || byte == Cr || byte == Lf || byte == Ff) {
        return false;
    }
    // This byte was not covered by the refusal above, which ends before it, so it counts among the
    // discarded ones.
    StartSync(true);
    return true;
}

void TJobInterpreter::CompleteRasterBlock() {
    // The head ends up at the right edge of the block. The width has to be read before pending_ is
    // moved into the page.
    x_ = Clamp(x_ + pending_.DotsPerLine() * pending_.dotPitch);
    page_.AddBlock(std::move(pending_));
    pending_ = TPageBlock{};
    // Taken from the page, because pending_ no longer holds the block.
    effects_.BlockPrinted(page_.Blocks().back());
}

// ---- remote mode ----

void TJobInterpreter::EnterRemote() {
    // remote_ stays set while mode_ passes through header, parameter and skip modes; the search
    // for a command and Finish both go by it.
    remote_ = true;
    mode_ = TMode::RemoteGround;
    effects_.RemoteModeEntered();
}

void TJobInterpreter::LeaveRemote() {
    // Leaves mode_ alone: the callers pick the next mode, as it depends on how remote mode ended.
    remote_ = false;
    effects_.RemoteModeLeft();
}

bool TJobInterpreter::StepRemoteGround(uint8_t byte) {
    if (byte == Esc) {
        // Four bytes, because the exit sequence is 1B 00 00 00.
        BeginCommand(byte, TMode::RemoteEsc, 4);
        return true;
    }
    if (IsUpper(byte)) {
        BeginCommand(byte, TMode::RemoteHeader, 4);
        return true;
    }
    Refuse(TRefusalKind::RemoteMode, offset_, 1,
           FormatText("byte 0x%02X in remote mode where a command should begin", byte));
    StartSync();
    return true;
}

bool TJobInterpreter::StepRemoteHeader(uint8_t byte) {
    buffer_[bufferLength_++] = byte;
    // The second letter is checked as soon as it arrives, before two more bytes are taken for a
    // length. An ESC here may begin the exit sequence, so it is read again.
    if (bufferLength_ == 2 && !IsUpper(byte)) {
        Refuse(TRefusalKind::RemoteMode, commandStart_, 2,
               FormatText("remote command name %c followed by 0x%02X", buffer_[0], byte));
        if (byte == Esc) {
            mode_ = TMode::RemoteGround;
            return false;
        }
        StartSync();
        return true;
    }
    if (bufferLength_ < 4) {
        return true;
    }
    const std::string name{static_cast<char>(buffer_[0]), static_cast<char>(buffer_[1])};
    const size_t length = Word16(&buffer_[2]);
    // Stays -1 for an unknown name. Each known command has exactly one length, which lets
    // ApplyRemoteCommand index its parameters without checking the size.
    int expected = -1;
    if (name == "SN") {
        expected = 2 + ModeTableLength + 2;
    } else if (name == "LD") {
        expected = 0;
    } else if (name == "JE") {
        expected = 1;
    } else if (name == "NC" || name == "VI") {
        expected = 2;
    }
    if (expected < 0 || length != static_cast<size_t>(expected)) {
        Refuse(TRefusalKind::RemoteMode, commandStart_, 4 + length,
               expected < 0 ? FormatText("unknown remote command \"%s\"", name.c_str())
                            : FormatText("remote command \"%s\" with %zu parameter bytes (it "
                                         "takes %d)",
                                         name.c_str(), length, expected));
        // The stated length is followed even for an unknown command, so the next one is found
        // without a search if it was right.
        SkipParams(length);
        return true;
    }
    remoteParams_.clear();
    remoteLength_ = length;
    // With no parameters, as for "LD", no further byte would trigger the command, so it is applied
    // now.
    if (length == 0) {
        mode_ = TMode::RemoteGround;
        ApplyRemoteCommand();
    } else {
        mode_ = TMode::RemoteParams;
    }
    return true;
}

bool TJobInterpreter::StepRemoteParams(uint8_t byte) {
    remoteParams_.push_back(byte);
    if (remoteParams_.size() == remoteLength_) {
        mode_ = TMode::RemoteGround;
        ApplyRemoteCommand();
    }
    return true;
}

void TJobInterpreter::ApplyRemoteCommand() {
    TRemoteCommand command;
    // The name is still in buffer_, since parameters are collected separately in remoteParams_.
    command.name = {static_cast<char>(buffer_[0]), static_cast<char>(buffer_[1])};
    command.params = remoteParams_;
    command.streamOffset = commandStart_;
    if (command.name == "SN") {
        const auto& p = command.params;
        if (p[0] != 0x00 || p[1] != 0x0C) {
            Refuse(TRefusalKind::RemoteMode, commandStart_, 4 + p.size(),
                   FormatText("remote command \"SN\" begins %02X %02X, not 00 0C", p[0], p[1]));
            return;
        }
        // The sum covers bytes 2 to 77, and the value sent is in 78 and 79, low byte first. 76
        // bytes add up to at most 19380, so the sum always fits the field.
        unsigned sum = 0;
        for (size_t i = 2; i < 2 + ModeTableLength; ++i) {
            sum += p[i];
        }
        sum &= 0xFFFF;
        const unsigned sent = Word16(&p[2 + ModeTableLength]);
        if (sum != sent) {
            Refuse(TRefusalKind::RemoteMode, commandStart_, 4 + p.size(),
                   FormatText("remote command \"SN\": the mode table adds up to 0x%04X, the sum "
                              "sent is 0x%04X",
                              sum, sent));
            return;
        }
    }
    effects_.RemoteCommandAccepted(command);
}

bool TJobInterpreter::StepRemoteEsc(uint8_t byte) {
    // Zeros are counted up to the third, which completes the exit sequence.
    if (byte == 0x00) {
        buffer_[bufferLength_++] = byte;
        if (bufferLength_ == need_) {
            LeaveRemote();
            mode_ = TMode::Ground;
        }
        return true;
    }
    // Any other byte ends remote mode too, with a refusal, and is read again as ordinary data.
    Refuse(TRefusalKind::RemoteMode, commandStart_, bufferLength_,
           "remote mode ended without its exit sequence 1B 00 00 00");
    LeaveRemote();
    // In 1B 40 the ESC is already stored with its offset, so the reader continues as if in
    // ordinary mode and carries out ESC @. After 1B 00 the ESC is spent, and the byte starts
    // afresh in Ground.
    if (bufferLength_ == 1) {
        // The ESC begins an ordinary command.
        mode_ = TMode::Esc;
        need_ = 2;
    } else {
        mode_ = TMode::Ground;
    }
    return false;
}

// ---- resynchronisation ----

void TJobInterpreter::SkipParams(size_t count) {
    if (count == 0) {
        mode_ = ContextMode();
    } else if (count <= MaxSkippedParams) {
        mode_ = TMode::SkipCount;
        skipLeft_ = count;
    } else {
        StartSync();
    }
}

void TJobInterpreter::StartSync(bool includingThisByte) {
    mode_ = TMode::SkipToSync;
    // Normally the current byte belongs to a refusal already made, and counting starts with the
    // next one.
    syncStart_ = includingThisByte ? offset_ : offset_ + 1;
    syncCount_ = includingThisByte ? 1 : 0;
}

bool TJobInterpreter::StepSkipToSync(uint8_t byte) {
    // The byte that ends the search is handed back so that it takes effect. A form feed ends it
    // only outside remote mode, where it still ejects the page.
    if (byte == Esc || (byte == Ff && !remote_)) {
        EndSync();
        mode_ = ContextMode();
        return false;
    }
    ++syncCount_;
    return true;
}

void TJobInterpreter::EndSync() {
    // When the next command follows directly nothing was discarded, and nothing is reported.
    if (syncCount_ > 0) {
        Refuse(TRefusalKind::SkippedBytes, syncStart_, syncCount_,
               FormatText("%" PRIu64 " byte(s) discarded to find the next command", syncCount_));
    }
    syncCount_ = 0;
}

// ---- page effects ----

void TJobInterpreter::PrintText(const std::string& text) {
    if (!page_.HasRoomForText(text.size())) {
        // Ordinary text arrives one character at a time, so without this flag a full page would
        // give a refusal for each. Dropped text does not move the head.
        if (!textLimitReported_) {
            Refuse(TRefusalKind::PageLimit, offset_, text.size(),
                   FormatText("the page already holds %zu bytes of text; further text on it is "
                              "dropped",
                              page_.TextBytes()));
            textLimitReported_ = true;
        }
        return;
    }
    page_.AddText(x_, y_, text);
    x_ = Clamp(x_ + static_cast<int64_t>(text.size()) * TextCharPitch);
}

void TJobInterpreter::MovePaper(int64_t distance) {
    // Only the head's place on the page is clamped; the page and effects_ get the distance as
    // asked.
    y_ = Clamp(y_ + distance);
    page_.AddPaperTravel(distance);
    effects_.PaperMoved(distance);
}

void TJobInterpreter::EjectPage() {
    // The fresh page and position are in place before the callback runs. Paper size and margins
    // live in the page model and start over with it, while settings_ carries on to the next page.
    TPageModel done = std::move(page_);
    page_ = TPageModel{};
    x_ = 0;
    y_ = 0;
    textLimitReported_ = false;
    effects_.PageEjected(std::move(done));
}

void TJobInterpreter::ResetSettings() {
    // Settings only: the paper stays where it is, the head returns to the left margin.
    settings_ = TJobSettings{};
    x_ = 0;
}

void TJobInterpreter::Refuse(TRefusalKind kind, uint64_t offset, uint64_t length,
                             std::string reason) {
    effects_.Refused(TRefusal{kind, offset, length, std::move(reason)});
}

// ---- end of data ----

bool TJobInterpreter::Idle() const {
    // True between commands with no stray bytes waiting to be reported; remote mode counts as idle
    // too.
    return (mode_ == TMode::Ground || mode_ == TMode::RemoteGround) && strayCount_ == 0;
}

void TJobInterpreter::Finish() {
    FlushStray();
    // Used only by the cases whose mode began with a command at commandStart_.
    const uint64_t length = offset_ - commandStart_;
    switch (mode_) {
        case TMode::Ground:
        case TMode::RemoteGround:
        // In both skip modes the command was already refused when skipping began, so the missing
        // rest is not reported again.
        case TMode::SkipCount:
        case TMode::SkipRepeatValue:
            break;
        case TMode::SkipToSync:
            EndSync();
            break;
        case TMode::Esc:
        case TMode::EscParen:
        case TMode::EscFixed:
            Refuse(TRefusalKind::TruncatedCommand, commandStart_, length,
                   FormatText("the data ended inside an ESC command after %" PRIu64 " byte(s)",
                              length));
            break;
        case TMode::Factory:
            Refuse(TRefusalKind::TruncatedCommand, commandStart_, length,
                   FormatText("the data ended inside a factory packet after %" PRIu64 " byte(s)",
                              length));
            break;
        case TMode::Raster:
            // A block being decoded only to be dropped has had its refusal at the header.
            if (keepBlock_) {
                Refuse(TRefusalKind::TruncatedCommand, commandStart_, length,
                       FormatText("raster block %u x %u: the data ended after %zu of its %zu "
                                  "bytes",
                                  pending_.width, pending_.lines, decoder_.Produced(),
                                  decoder_.Total()));
                pending_ = TPageBlock{};
            }
            break;
        case TMode::RemoteHeader:
        case TMode::RemoteParams:
            Refuse(TRefusalKind::TruncatedCommand, commandStart_, length,
                   FormatText("the data ended inside a remote command after %" PRIu64 " byte(s)",
                              length));
            break;
        case TMode::RemoteEsc:
            Refuse(TRefusalKind::TruncatedCommand, commandStart_, length,
                   "the data ended inside the remote-mode exit sequence");
            break;
    }
    // Comes on top of the report above, so data cut inside a remote command gives two refusals.
    // LeaveRemote keeps entering and leaving paired for effects_.
    if (remote_) {
        Refuse(TRefusalKind::RemoteMode, offset_, 0, "the data ended in remote mode");
        LeaveRemote();
    }
    // Only the syntax is closed: the page is not ejected, and position and settings stay.
    mode_ = TMode::Ground;
}

// Drops the page, a half-read command and the settings without reporting anything to effects_.
// offset_ runs on, so later positions still count from the start of the stream, and buffer_ needs
// no clearing because BeginCommand starts it anew.
void TJobInterpreter::Reset() {
    settings_ = TJobSettings{};
    page_ = TPageModel{};
    pending_ = TPageBlock{};
    x_ = 0;
    y_ = 0;
    remote_ = false;
    textLimitReported_ = false;
    mode_ = TMode::Ground;
    strayCount_ = 0;
    syncCount_ = 0;
}
