// The sheets a printer keeps for the virtual scanner: by the pages folder's numbers, the newest
// ones, and a clear word for every sheet it has not got.

#include <gtest/gtest.h>

#include <string>

#include "vprinter/THeldSheets.h"

namespace {

// A sheet with `bytes` of print data, told apart by its paper travel.
TPageModel Sheet(int64_t mark, size_t bytes = 4) {
    TPageModel page;
    TPageBlock block;
    block.data.assign(bytes, 0x55);
    page.AddBlock(block);
    page.AddPaperTravel(mark);
    return page;
}

TEST(HeldSheets, EverySheetIsFoundOrSaidWhyNot) {
    THeldSheets held;
    std::string error;
    EXPECT_EQ(held.Find(1, error), nullptr);
    EXPECT_EQ(error, "there is no sheet 1: the printer has printed no sheet since it started");

    // The folder held sheets up to 4 from an earlier run; this run prints 5 to 16, and 13 is
    // a number some other file took.
    for (uint64_t n = 5; n <= 16; ++n) {
        if (n != 13) {
            held.Hold(n, Sheet(static_cast<int64_t>(n)));
        }
    }
    struct TCase {
        uint64_t number;
        int64_t mark;  // 0: not held
        const char* error;
    };
    const TCase cases[] = {
        {16, 16, ""},
        {8, 8, ""},  // the eighth newest of 5..16 without 13
        {7, 0, "sheet 7 is no longer held; print it again"},
        {5, 0, "sheet 5 is no longer held; print it again"},
        {4, 0,
         "sheet 4 was printed before the printer last started, so it is not held; print it "
         "again"},
        {13, 0, "there is no sheet 13 among the sheets the printer printed"},
        {17, 0, "there is no sheet 17: the last sheet the printer printed is sheet 16"},
    };
    for (const TCase& c : cases) {
        error.clear();
        const auto page = held.Find(c.number, error);
        if (c.mark == 0) {
            EXPECT_EQ(page, nullptr) << c.number;
            EXPECT_EQ(error, c.error) << c.number;
        } else {
            ASSERT_NE(page, nullptr) << c.number << ": " << error;
            EXPECT_EQ(page->PaperTravel(), c.mark);
        }
    }
}

TEST(HeldSheets, PrintDataBeyondTheBoundLetsTheOldestGoButNeverTheNewest) {
    THeldSheets held(1000);
    std::string error;
    held.Hold(1, Sheet(1, 600));
    held.Hold(2, Sheet(2, 300));
    ASSERT_NE(held.Find(1, error), nullptr);  // 900 bytes: both stay
    held.Hold(3, Sheet(3, 200));              // 1100: the oldest goes
    EXPECT_EQ(held.Find(1, error), nullptr);
    EXPECT_EQ(error, "sheet 1 is no longer held; print it again");
    EXPECT_NE(held.Find(2, error), nullptr);
    held.Hold(4, Sheet(4, 5000));  // larger than the bound alone: kept, the others go
    EXPECT_NE(held.Find(4, error), nullptr);
    EXPECT_EQ(held.Find(3, error), nullptr);
    EXPECT_EQ(held.Find(2, error), nullptr);
}

}  // namespace
