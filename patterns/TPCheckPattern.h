#pragma once

#include <cstdint>
#include <string>

#include "commands/ResultCode.h"

class TCheckPageTexts;
class TClock;
class TPFactory;
class TPRaster;
class TPRemoteComm;
class TPStatus;
class TStatusFrontEnd;

// The check pages that show on one sheet how well the printer is adjusted and what it has
// stored. Each generator streams its page through the job buffer, sends the factory commands
// between its sections directly, and returns the first failing code; the page is then left as
// far as it got. The A4 pages eject themselves. One instance for the run.
class TPCheckPattern {
public:
    static constexpr const char* CdrJobFileName = "CD-R2.prn";
    static constexpr std::size_t CdrPieceBytes = 1000;
    static constexpr int CdrRetryIntervalMs = 500;

    TPCheckPattern(TPRaster& raster, TPFactory& factory, TPRemoteComm& remote, TPStatus& status,
                   TStatusFrontEnd& frontEnd, TClock& clock, TCheckPageTexts& texts);

    ResultCode A4NormalPaperPrint();
    ResultCode HeadCheckPrint();
    ResultCode A4PhotoQualityPrint();
    ResultCode A4PhotoPaperPrint();
    // Sends the ready CD-R job from the program's data folder unchanged, in pieces of 1000
    // bytes; ResultFileOpenError when it cannot be opened or read.
    ResultCode CdrPrint();

    // Where CdrPrint finds its job; the program's own folder unless set (tests set it).
    void SetDataFolder(std::string folder) { dataFolder_ = std::move(folder); }
    std::string CdrJobPath() const;

    // Side of a Bi-D check block.
    enum class TBidSide : uint8_t { Black, Color };

    // After a failed page: the line that says which Bi-D value the printer may hold in place of
    // the stored one, when putting it back failed too; empty otherwise.
    const std::string& UnrestoredValue() const { return unrestored_; }
    void ClearUnrestored() { unrestored_.clear(); }

private:
    ResultCode A4NormalPage();
    ResultCode A4PhotoPage(bool photoQuality);
    ResultCode MarksLine(bool upper, int v);
    ResultCode SingleDotColumn(int v);
    ResultCode ColourBars(uint8_t value);
    ResultCode TextBlock();
    ResultCode InkLevels();
    ResultCode BendLineSection();
    ResultCode NozzleColumnShiftSection();
    ResultCode VariableDotSection();
    ResultCode HeadAngularCheck();
    ResultCode HeadAngularCheckBlock(int pass, bool reference);
    ResultCode BidCheckBlock(TBidSide side, uint8_t dotType, uint8_t kind);
    // x: the stored value, once read.
    ResultCode BidCheckPasses(TBidSide side, uint8_t dotType, uint8_t kind, int8_t& x);
    ResultCode BidCheckRaster(TBidSide side, uint8_t mark, int testCell);
    ResultCode QuietWait();
    ResultCode SendCdrPiece(const uint8_t* bytes, std::size_t n);

    TPRaster& raster_;
    TPFactory& factory_;
    TPRemoteComm& remote_;
    TPStatus& status_;
    TStatusFrontEnd& frontEnd_;
    TClock& clock_;
    TCheckPageTexts& texts_;
    std::string dataFolder_;
    std::string unrestored_;
    bool bidCandidateSent_ = false;
};
