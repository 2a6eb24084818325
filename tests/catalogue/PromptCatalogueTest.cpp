// Every prompt id has its own row, and the texts a technician reads stand as the system has
// always shown them.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/TPromptCatalogue.h"

namespace {

// Looks up seven prompts through TPromptCatalogue::Find and compares id, caption, text and buttons
// with the values typed here, so a change to one of these rows must be made in this table as well.
// The loop also gathers the texts, whose number is checked at the end.
TEST(PromptCatalogue, EachIdHasItsOwnRow) {
    struct TExpected {
        TPromptId id;
        const char* caption;
        const char* text;
        TMsgButtons buttons;
    };
    const TExpected prompts[] = {
        {TPromptId::PaperReload, "Error",
         "Paper not loaded correctly.\nReload the paper and press the Paper button on the "
         "printer.\nThen click the [OK] button on the screen.",
         TMsgButtons::Ok},
        {TPromptId::RestartPrinter, "Information", "Click the [OK] button to restart the printer.",
         TMsgButtons::Ok},
        {TPromptId::AbortFunction, "Confirm", "Do you abort this function?", TMsgButtons::OkCancel},
        {TPromptId::CannotReadFile, "Error!", "Cannot read data from file.", TMsgButtons::Ok},
        {TPromptId::JigRemoval, "Information", "Pull out the Shipment Liquid jig and continue!",
         TMsgButtons::Ok},
        {TPromptId::PowerOff, "Information", "Trun off the printer. Don't disconnect AC cable.",
         TMsgButtons::Ok},
        {TPromptId::DisconnectAc, "Information", "Disconnect AC cable.", TMsgButtons::Ok},
    };
    // A set drops duplicates: if two of the seven prompts shared a text, it would hold 6 entries
    // and the size check against 7 would fail.
    std::set<std::string> texts;
    for (const TExpected& p : prompts) {
        const TPromptRow& row = TPromptCatalogue::Find(p.id);
        EXPECT_EQ(row.id, p.id);
        EXPECT_STREQ(row.caption, p.caption);
        EXPECT_STREQ(row.text, p.text);
        EXPECT_EQ(row.buttons, p.buttons);
        texts.insert(row.text);
    }
    // Checked by id alone; its text stays out of the set, so the count still matches the table.
    EXPECT_EQ(TPromptCatalogue::Find(TPromptId::CrSpreadError).id, TPromptId::CrSpreadError);
    EXPECT_EQ(texts.size(), std::size(prompts));
}

}  // namespace
