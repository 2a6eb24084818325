/*
 * Appends remote mode sequences to the job buffer through TJobSink and supplies the mode tables
 * that one of them carries. Each command puts its bytes between EnterRemoteMode and
 * ExitRemoteMode, and the first send that fails ends the sequence and becomes its result. The
 * tables are built at compile time, blocks 3 to 6 as variations of block 2. The self-print pages
 * flush the buffer themselves, while the other sequences stay in it until the caller flushes.
 */
#include "commands/TPRemoteComm.h"

#include "commands/TJobSink.h"

namespace {

using TModeTable = TPRemoteComm::TModeTable;

constexpr TModeTable Block2 = {
    0x0B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x58, 0x02, 0xA0, 0x04,
    0x3D, 0x01, 0x3B, 0x02, 0x00, 0x00, 0x00, 0x00, 0x50, 0x08, 0x84, 0x10, 0x18, 0x15, 0xC8, 0x19,
    0xE0, 0x3D, 0xA0, 0x0F, 0x8C, 0x0A, 0x30, 0x05, 0x8C, 0x00, 0x0A, 0x01, 0x2C, 0x01, 0x00, 0x00,
    0x00, 0x00, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x04, 0x0A, 0x04, 0x0F, 0x0F, 0x0F,
    0x0F, 0x0F, 0x06, 0x04, 0x0F, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02};

// The blocks differ from block 2 only at offsets 0, 14-19, 58, 70-73 and 75.
constexpr TModeTable Variant(uint8_t first, std::array<uint8_t, 6> at14, uint8_t at58,
                             std::array<uint8_t, 4> at70, uint8_t at75) {
    // Starting from a full copy keeps block 2's value at each offset not written below. Block 3,
    // for example, ends up different only in its last byte, 1 instead of 2.
    TModeTable t = Block2;
    t[0] = first;
    for (std::size_t i = 0; i < at14.size(); ++i) {
        t[14 + i] = at14[i];
    }
    t[58] = at58;
    for (std::size_t i = 0; i < at70.size(); ++i) {
        t[70 + i] = at70[i];
    }
    t[75] = at75;
    return t;
}

constexpr TModeTable Block3 =
    Variant(0x0B, {0xA0, 0x04, 0x3D, 0x01, 0x3B, 0x02}, 0x04, {0, 0, 0, 0}, 0x01);
constexpr TModeTable Block4 =
    Variant(0x0B, {0xA0, 0x04, 0x3D, 0x01, 0x3B, 0x02}, 0x04, {0, 1, 1, 1}, 0x01);
constexpr TModeTable Block5 =
    Variant(0x0D, {0x96, 0x04, 0x0B, 0x01, 0x40, 0x02}, 0x04, {0, 1, 1, 1}, 0x02);
constexpr TModeTable Block6 =
    Variant(0x17, {0x96, 0x04, 0xF3, 0x00, 0x49, 0x02}, 0x09, {0, 1, 1, 1}, 0x01);

constexpr std::array<uint8_t, 13> EnterBytes = {0x1B, 0x28, 0x52, 0x08, 0x00, 0x00, 'R',
                                                'E',  'M',  'O',  'T',  'E',  '1'};
constexpr std::array<uint8_t, 4> ExitBytes = {0x1B, 0x00, 0x00, 0x00};

}  // namespace

TPRemoteComm::TPRemoteComm(TJobSink& jobs) : jobs_(jobs) {}

// Returns a reference to a constant that lives for the whole run, so the caller may keep it.
const TModeTable& TPRemoteComm::ModeTable(int block) {
    // No print uses blocks 0, 1 and 7 to 12 or the default table; they carry the standard table
    // of block 2 (plain paper, normal platen gap) so that a stray block number still leaves the
    // printer in a mode it prints sensibly with.
    switch (block) {
        case 3:
            return Block3;
        case 4:
            return Block4;
        case 5:
            return Block5;
        case 6:
            return Block6;
        default:
            return Block2;
    }
}

// 76 bytes of at most 255 add up to 19380 at the most, so the 16-bit sum cannot wrap. Block 2
// gives 2009, which is 0x07D9.
uint16_t TPRemoteComm::TableSum(const TModeTable& table) {
    uint16_t sum = 0;
    for (uint8_t b : table) {
        sum = static_cast<uint16_t>(sum + b);
    }
    return sum;
}

ResultCode TPRemoteComm::EnterRemoteMode() {
    return jobs_.DataSend(EnterBytes.data(), EnterBytes.size());
}

ResultCode TPRemoteComm::ExitRemoteMode() {
    return jobs_.DataSend(ExitBytes.data(), ExitBytes.size());
}

ResultCode TPRemoteComm::RemoteModeBlock(int block) {
    const TModeTable& table = ModeTable(block);
    const uint16_t sum = TableSum(table);
    ResultCode r = EnterRemoteMode();
    if (r == ResultOk) {
        // 0x50 is 80, which equals the last two bytes of this piece, the 76 table bytes and the
        // two sum bytes together. A change of ModeTableSize has to be matched here.
        r = jobs_.DataSend({'S', 'N', 0x50, 0x00, 0x00, 0x0C});
    }
    if (r == ResultOk) {
        r = jobs_.DataSend(table.data(), table.size());
    }
    if (r == ResultOk) {
        // Low byte first: block 2's 0x07D9 leaves as 0xD9, 0x07. The sum covers the table alone,
        // not the six bytes sent before it.
        r = jobs_.DataSend({static_cast<uint8_t>(sum & 0xFF), static_cast<uint8_t>(sum >> 8)});
    }
    if (r == ResultOk) {
        r = ExitRemoteMode();
    }
    return r;
}

ResultCode TPRemoteComm::PrinterResetBlock() {
    ResultCode r = EnterRemoteMode();
    if (r == ResultOk) {
        r = jobs_.DataSend({'L', 'D', 0x00, 0x00, 'J', 'E', 0x01, 0x00, 0x00});
    }
    if (r == ResultOk) {
        r = ExitRemoteMode();
    }
    return r;
}

// The label goes out before remote mode is entered and the line feeds after it is left, so only
// the two-letter command travels inside. labelBytes is sent as given; nothing here looks for the
// end of the text.
ResultCode TPRemoteComm::SelfPrint(const char* label, std::size_t labelBytes, uint8_t first,
                                   uint8_t second) {
    ResultCode r = jobs_.DataSend(reinterpret_cast<const uint8_t*>(label), labelBytes);
    if (r == ResultOk) {
        r = EnterRemoteMode();
    }
    if (r == ResultOk) {
        r = jobs_.DataSend({first, second, 0x02, 0x00, 0x00, 0x00});
    }
    if (r == ResultOk) {
        r = ExitRemoteMode();
    }
    if (r == ResultOk) {
        r = jobs_.DataSend({'\r', '\n', '\r', '\n'});  // two line feeds
    }
    if (r == ResultOk) {
        r = jobs_.FlushSend();
    }
    return r;
}

ResultCode TPRemoteComm::NozzleCheckPrint() {
    // The label goes out with its terminating zero, which the printer ignores.
    static constexpr char label[] = "Nozzle check pattern\r\n";
    // sizeof needs label to be an array: it gives 23 here, 22 characters and the zero. For a
    // pointer it would give the pointer's size.
    return SelfPrint(label, sizeof label, 'N', 'C');
}

ResultCode TPRemoteComm::FirmwareVersionPrint() {
    static constexpr char label[] = "Firmware virsion\r\n";
    return SelfPrint(label, sizeof label, 'V', 'I');
}
