/*
 * Holds the fixed table of the four PW sensor edges and looks rows up by edge number or by error
 * kind.
 */
#include "catalogue/TPwEdgeCatalogue.h"

#include "catalogue/FirstRow.h"
#include "catalogue/TranslatableText.h"

const std::array<TPwEdgeRow, TPwEdgeCatalogue::EdgeCount>& TPwEdgeCatalogue::Rows() {
    // The rows must stand in edge number order, because Find uses the number as the index. The
    // ranges times their scale fit a signed byte: 19 x 4 = 76, and -10 x 6 = -60.
    static const std::array<TPwEdgeRow, EdgeCount> rows = {{
        {Right, SVC_TRANSLATE_NOOP("Dialogs", "right"), 0x70, 0xCE, -8, 19, 4, 1,
         SVC_TRANSLATE_NOOP("Status", "A range of input value is -8 to 19."), "PWSensorHMXUEdit",
         "PWSensorHMXUCheckBox", "UpDown3", "ShowPWHMXUPnl"},
        {Left, SVC_TRANSLATE_NOOP("Dialogs", "left"), 0x72, 0xD0, -8, 19, 4, 2,
         SVC_TRANSLATE_NOOP("Status", "A range of input value is -8 to 19."), "PWSensorHMXDEdit",
         "PWSensorHMXDCheckBox", "UpDown4", "ShowPWHMXDPnl"},
        {Top, SVC_TRANSLATE_NOOP("Dialogs", "top"), 0x71, 0xCF, -10, 10, 6, 3,
         SVC_TRANSLATE_NOOP("Status", "A range of input value is -10 to 10."), "PWSensorHMYUEdit",
         "PWSensorHMYUCheckBox", "UpDown6", "ShowPWHMYUPnl"},
        {Bottom, SVC_TRANSLATE_NOOP("Dialogs", "bottom"), 0x73, 0xD1, -10, 10, 6, 4,
         SVC_TRANSLATE_NOOP("Status", "A range of input value is -10 to 10."), "PWSensorHMYDEdit",
         "PWSensorHMYDCheckBox", "UpDown5", "ShowPWHMYDPnl"},
    }};
    return rows;
}

const TPwEdgeRow* TPwEdgeCatalogue::Find(int edge) {
    // The range check comes before the cast, as -1 would turn into a huge index.
    return edge >= 0 && edge < EdgeCount ? &Rows()[static_cast<std::size_t>(edge)] : nullptr;
}

const TPwEdgeRow* TPwEdgeCatalogue::FindErrorKind(int16_t errorKind) {
    // Error kinds are not edge numbers (kind 3 is top, edge 2), so this searches the field.
    return FirstRow(Rows(), [&](const TPwEdgeRow& row) { return row.errorKind == errorKind; });
}
