#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "vprinter/interp/TJobSettings.h"
#include "vprinter/interp/TPageBlock.h"
#include "vprinter/interp/TPageModel.h"
#include "vprinter/interp/TPrinterEffects.h"
#include "vprinter/interp/TRunLengthDecoder.h"

// Understands the data stream the host sends: factory command packets, remote-mode sequences
// and the raster command language with text labels. Feed it the bytes in chunks of any size
// (a command may straddle chunks); it carries out each command once it is complete and
// checked, through TPrinterEffects, and keeps the page being printed. One caller at a time.
//
// Positions: the page's top left is (0, 0), x from the left margin, y down the paper; a form
// feed starts the next sheet at (0, 0). A raster block stands at the print position and
// moves it right past its last dot; CR returns it to 0, LF moves the paper 1/6 inch, TAB goes
// to the next 8th column of the 1/10-inch text grid; ESC @ restores the settings and returns
// the head to the left margin, the paper stays.
//
// Refusals: nothing of a refused command is carried out; each gets one TRefusal. Finding the
// next command afterwards:
// - a command whose extent its framing still tells (an ESC ( sequence of unknown letter or
//   wrong length, a remote command of unknown name, a factory packet whose command byte is
//   confirmed by its check bytes, a raster block with a readable header) is skipped whole;
// - otherwise bytes are discarded up to the next ESC (or, outside remote mode, FF), which is
//   read as usual; the discarded bytes get a SkippedBytes record;
// - raster data that runs past its block: a repeat run is taken with its value byte, then as
//   above; a literal-run counter that is ESC, CR, LF or FF is the block ending early, so that
//   byte is read as the command it is; any other counter is discarded as above;
// - bytes outside any command that are neither text nor CR, LF, FF, TAB, NUL are refused, one
//   record per run of them;
// - in remote mode, an ESC that does not begin 1B 00 00 00 ends remote mode and is read as a
//   command of its own.
//
// Limits: a raster block has at most MaxBlockWidth bytes per line and MaxBlockLines lines
// (the nozzles of one colour row); a page holds at most TPageModel::MaxRasterBytes of raster
// data and TPageModel::MaxTextBytes of text; parameters of a refused command are skipped
// only up to MaxSkippedParams bytes.
class TJobInterpreter {
public:
    static constexpr uint16_t MaxBlockWidth = 6144;  // over 8 inches at 1/2880 inch
    static constexpr uint16_t MaxBlockLines = 90;
    static constexpr size_t MaxSkippedParams = 1024;
    // A refused block with more data than this is not followed to its end.
    static constexpr size_t MaxSkippedBlockBytes = 4u * MaxBlockWidth * MaxBlockLines;

    explicit TJobInterpreter(TPrinterEffects& effects);

    void Feed(std::span<const uint8_t> bytes);
    void Feed(const uint8_t* data, size_t count) { Feed(std::span<const uint8_t>(data, count)); }
    // End of the data (link closed, printer switched off): a command cut short is refused, an
    // unfinished remote mode is left. The page stays until it is ejected.
    void Finish();
    // Power cycle: partial command, page and settings are dropped without a record.
    void Reset();

    const TPageModel& CurrentPage() const { return page_; }
    const TJobSettings& Settings() const { return settings_; }
    bool InRemoteMode() const { return remote_; }
    // True between commands, where the data may end without loss.
    bool Idle() const;
    // Bytes received so far.
    uint64_t Offset() const { return offset_; }
    int64_t PositionX() const { return x_; }
    int64_t PositionY() const { return y_; }

private:
    enum class TMode : uint8_t {
        Ground,
        Esc,
        EscParen,
        EscFixed,
        Factory,
        Raster,
        RemoteGround,
        RemoteHeader,
        RemoteParams,
        RemoteEsc,
        SkipCount,
        SkipToSync,
        SkipRepeatValue,
    };

    // Returns false when the byte must be read again in the new mode.
    bool Step(uint8_t byte);
    bool StepGround(uint8_t byte);
    bool StepEsc(uint8_t byte);
    bool StepEscParen(uint8_t byte);
    bool StepEscFixed(uint8_t byte);
    bool StepFactory(uint8_t byte);
    bool StepRaster(uint8_t byte);
    bool StepRemoteGround(uint8_t byte);
    bool StepRemoteHeader(uint8_t byte);
    bool StepRemoteParams(uint8_t byte);
    bool StepRemoteEsc(uint8_t byte);
    bool StepSkipToSync(uint8_t byte);

    void BeginCommand(uint8_t byte, TMode mode, size_t need);
    void ApplyEscParen();
    void ApplyEscFixed();
    void ApplyFactoryPacket();
    void ApplyRemoteCommand();
    void StartRasterBlock();
    void CompleteRasterBlock();
    void EnterRemote();
    void LeaveRemote();

    void PrintText(const std::string& text);
    void MovePaper(int64_t distance);
    void EjectPage();
    void ResetSettings();

    void Refuse(TRefusalKind kind, uint64_t offset, uint64_t length, std::string reason);
    void FlushStray();
    TMode ContextMode() const { return remote_ ? TMode::RemoteGround : TMode::Ground; }
    void SkipParams(size_t count);
    // Discards from the next byte (or from this one) up to the next sync byte.
    void StartSync(bool includingThisByte = false);
    void EndSync();

    TPrinterEffects& effects_;
    TJobSettings settings_;
    TPageModel page_;
    int64_t x_ = 0;
    int64_t y_ = 0;
    bool remote_ = false;
    bool textLimitReported_ = false;

    TMode mode_ = TMode::Ground;
    uint64_t offset_ = 0;
    uint64_t commandStart_ = 0;
    std::array<uint8_t, 16> buffer_{};
    size_t bufferLength_ = 0;
    size_t need_ = 0;

    std::vector<uint8_t> remoteParams_;
    size_t remoteLength_ = 0;

    TRunLengthDecoder decoder_;
    TPageBlock pending_;
    bool keepBlock_ = false;

    size_t skipLeft_ = 0;
    uint64_t syncStart_ = 0;
    uint64_t syncCount_ = 0;

    uint64_t strayStart_ = 0;
    uint64_t strayCount_ = 0;
    uint8_t strayFirst_ = 0;
};
