/*
 * Composes the printer's own pages as ordinary page content: text labels plus, for the nozzle
 * check, one raster block per colour with two bits per dot. The Add functions first ask the page
 * for room, then print from top downwards and report where the next item can start. The Page
 * functions run them on an empty page from position 0.
 */
#include "vprinter/render/TPrinterPages.h"

#include <vector>

#include "vprinter/interp/TPageBlock.h"
#include "vprinter/interp/TPageUnits.h"
#include "vprinter/render/TInkModel.h"

namespace {

constexpr int64_t DotPitch = PageUnitsPerInch / 360;
constexpr int64_t NozzlePitch = PageUnitsPerInch / 120;
constexpr uint8_t LargeDots = 0x10;
constexpr uint8_t LargestCode = 3;
// Four dots share a byte, rounded up: 9 x 12 = 108 dots take 27 bytes.
constexpr uint16_t StaircaseBytes =
    (TPrinterPages::StaircaseSteps * TPrinterPages::DashDots + 3) / 4;

TPageBlock Staircase(uint8_t color, int64_t x, int64_t y, const TNozzles& nozzles, int head) {
    TPageBlock block;
    block.color = color;
    block.dotSize = LargeDots;
    block.direction = 1;
    block.x = x;
    block.y = y;
    block.dotPitch = DotPitch;
    block.linePitch = NozzlePitch;
    block.width = StaircaseBytes;
    block.lines = TPrinterPages::NozzlesPerColor;
    block.data.assign(static_cast<size_t>(block.width) * block.lines, 0);
    for (int nozzle = 0; nozzle < block.lines; ++nozzle) {
        const TNozzles::TFault fault = nozzles.Fault(head, nozzle);
        // The line stays all zero but keeps its place, so the dashes of later nozzles do not move
        // up.
        if (fault == TNozzles::TFault::Missing) {
            continue;
        }
        const int start = (nozzle % TPrinterPages::StaircaseSteps) * TPrinterPages::DashDots;
        for (int dot = start; dot < start + TPrinterPages::DashDots; ++dot) {
            // Splits the 12 dots into thirds of four: offsets 4 to 7 give 1 and are left blank for
            // a broken nozzle.
            const int third = (dot - start) * 3 / TPrinterPages::DashDots;
            if (fault == TNozzles::TFault::Broken && third == 1) {
                continue;
            }
            // The leftmost dot sits in the highest two bits. Nozzle 1 starts at dot 12; its dot 13
            // goes into byte 3 of the line, shifted by 4, which sets 0x30.
            uint8_t& byte = block.data[static_cast<size_t>(nozzle) * block.width + dot / 4];
            byte = static_cast<uint8_t>(byte | (LargestCode << (6 - 2 * (dot % 4))));
        }
    }
    return block;
}

}  // namespace

std::string TPrinterPages::FirmwareVersionText(const std::string& version) {
    return "Firmware version " + version;
}

bool TPrinterPages::AddNozzleCheck(TPageModel& page, int64_t top, int64_t& bottom) {
    return AddNozzleCheck(page, top, TNozzles(), bottom);
}

bool TPrinterPages::AddNozzleCheck(TPageModel& page, int64_t top, const TNozzles& nozzles,
                                   int64_t& bottom) {
    const size_t blockBytes = static_cast<size_t>(StaircaseBytes) * NozzlesPerColor;
    size_t nameBytes = 0;
    for (uint8_t color : TInkModel::Colors) {
        nameBytes += TInkModel::ShortName(color).size();
    }
    // Room for all colours and names is checked before the first is added, so a refusal cannot
    // leave a partial pattern behind.
    if (!page.HasRoomForBlock(blockBytes * TInkModel::Colors.size()) ||
        !page.HasRoomForText(nameBytes)) {
        return false;
    }
    const int64_t blockTop = top + TextLineSpacing;
    // The index into Colors is both the column on the paper and the head number looked up in
    // nozzles, so reordering Colors changes both.
    for (size_t i = 0; i < TInkModel::Colors.size(); ++i) {
        const uint8_t color = TInkModel::Colors[i];
        const int64_t x = static_cast<int64_t>(i) * ColorSpacing;
        page.AddText(x, top, TInkModel::ShortName(color));
        page.AddBlock(Staircase(color, x, blockTop, nozzles, static_cast<int>(i)));
    }
    // 90 nozzle pitches of 1/120 inch put the bottom 3/4 inch below the top of the blocks.
    bottom = blockTop + NozzlesPerColor * NozzlePitch;
    return true;
}

bool TPrinterPages::AddFirmwareVersion(TPageModel& page, int64_t top, const std::string& version,
                                       int64_t& bottom) {
    const std::string text = FirmwareVersionText(version);
    if (!page.HasRoomForText(text.size())) {
        return false;
    }
    page.AddText(0, top, text);
    bottom = top + TextLineSpacing;
    return true;
}

TPageModel TPrinterPages::NozzleCheckPage() {
    TPageModel page;
    int64_t bottom = 0;
    AddNozzleCheck(page, 0, bottom);
    return page;
}

TPageModel TPrinterPages::FirmwareVersionPage(const std::string& version) {
    TPageModel page;
    int64_t bottom = 0;
    AddFirmwareVersion(page, 0, version, bottom);
    return page;
}
