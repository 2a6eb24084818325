// A text composed from a format and values is the text joined by hand, and the window finds its
// format and values again by the whole text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/TComposedText.h"

namespace {

struct TFillCase {
    const char* format;
    std::vector<std::string> values;
    const char* text;
};

TEST(ComposedText, FillsEachPlaceOnceAndLeavesOtherPercentSigns) {
    const std::vector<TFillCase> cases = {
        {"The restore stopped after %1 of %2 bytes",
         {"17", "256"},
         "The restore stopped after 17 of 256 bytes"},
        {"write %1 and print; %1 again", {"-41"}, "write -41 and print; -41 again"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1%", {"40"}, "40%"},
        // A value's own place markers are not filled again.
        {"%1 and %2", {"%2", "x"}, "%2 and x"},
        {"no value for %3, 100% left as is", {"a"}, "no value for %3, 100% left as is"},
        {"ends with %", {}, "ends with %"},
    };
    for (const TFillCase& c : cases) {
        EXPECT_EQ(TComposedText::Fill(c.format, c.values), c.text) << c.format;
    }
}

TEST(ComposedText, TheWholeTextLeadsBackToItsFormatAndValues) {
    const std::string text = TComposedText::Compose("Backup: %1.", {"Corvel Photo T500"});
    EXPECT_EQ(text, "Backup: Corvel Photo T500.");
    TComposedText::TParts parts;
    ASSERT_TRUE(TComposedText::Find(text, parts));
    EXPECT_EQ(parts.format, "Backup: %1.");
    EXPECT_EQ(parts.values, std::vector<std::string>{"Corvel Photo T500"});
    EXPECT_FALSE(TComposedText::Find("Backup: Corvel Photo T510.", parts));
    // The oldest are forgotten, the latest kept.
    for (int i = 0; i < 600; ++i) {
        TComposedText::Compose("step %1", {std::to_string(i)});
    }
    EXPECT_FALSE(TComposedText::Find(text, parts));
    ASSERT_TRUE(TComposedText::Find("step 599", parts));
    EXPECT_EQ(parts.values, std::vector<std::string>{"599"});
}

}  // namespace
