#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/time/TClock.h"
#include "vprinter/interp/TPageModel.h"
#include "vprinter/render/TSheetLayout.h"

// The folder where the printer's pages come out, one PNG file each, named for their order
// and time: "0007-20261220-063512-page.png" is the seventh page, ejected on 20 December 2026
// at 06:35:12. A page with blocks placed finer than a pixel of the sheet also gets a close
// look of them under the same number, "0007-20261220-063512-page-detail.png" (TPageDetail), or
// one for each group of such blocks that lie apart, "...-page-detail-1.png" from the top down.
// Numbering continues after the highest number already in the folder. A file appears whole
// or not at all (written beside its name, then linked into place), and an existing file is
// never replaced. One writer per folder at a time.
class TPageOutput {
public:
    static constexpr int DefaultDpi = 360;

    explicit TPageOutput(std::string folder, int dpi = DefaultDpi);

    // <stateDir>/pages/<port>, the port name made safe as a single folder name.
    static std::string DefaultFolder(const std::string& stateDir, const std::string& port);
    // Letters, digits, '-', '_' and '.' stay; anything else (a '/', a blank, ...) becomes
    // '_'; a name that is empty or only dots becomes "_".
    static std::string SafeName(const std::string& name);
    static std::string FileName(uint64_t sequence, const TLocalTime& time, const std::string& kind);
    // The number a file name of the folder begins with ("0007-..." is 7), or 0.
    static uint64_t SequenceOf(const std::string& name);

    const std::string& Folder() const { return folder_; }
    int Dpi() const { return dpi_; }
    // Whether pages get their close looks as files of their own (on unless switched off).
    void SetDetail(bool on) { detail_ = on; }
    // The number the next page gets: one above the highest in the folder (1 when none).
    uint64_t NextSequence() const;

    // Draws the sheet at the folder's resolution, band by band, and writes it, then its
    // details when it has any. kind names the page in the file name ("page",
    // "nozzle-check", ...). paths gets the files written, the sheet first. When a detail
    // fails the files before it stay written and the error says which are missing.
    bool WritePage(const TPageModel& page, const TLocalTime& time, const std::string& kind,
                   std::vector<std::string>& paths, std::string& error);
    // The same with a layout of the caller's.
    bool WritePage(const TPageModel& page, const TSheetLayout& layout, const TLocalTime& time,
                   const std::string& kind, std::vector<std::string>& paths, std::string& error);
    // Writes finished PNG bytes under the next number.
    bool WriteFile(const std::vector<uint8_t>& png, const TLocalTime& time, const std::string& kind,
                   std::string& path, std::string& error);

    // Draws a window of the sheet band by band into PNG bytes. The file says what it shows
    // (text "Title", title when given) and where: "Window", the window's x, y, width and
    // height, and "Paper", the paper's width and length, in 1/28800 inch from the paper's top
    // left corner, with its resolution as "Dpi" and in the pHYs header.
    static bool EncodeWindow(const TPageModel& page, const TSheetLayout& layout, int dpi,
                             const TPageRect& window, std::vector<uint8_t>& png, std::string& error,
                             const std::string& title = {});

private:
    static bool EncodeBands(const TPageModel& page, const TSheetLayout& layout, int dpi,
                            const TPageRect& window, std::vector<uint8_t>& png, std::string& error,
                            const std::string& title);
    // Writes the bytes to a file of their own beside the folder's pages; temp gets its name.
    bool WriteTemp(const std::vector<uint8_t>& png, std::string& temp, std::string& error);
    // Gives the temp file this name, unless a file has it; exists tells that case apart.
    bool Publish(const std::string& temp, const std::string& name, std::string& path, bool& exists,
                 std::string& error);

    std::string folder_;
    int dpi_;
    bool detail_ = true;
};
