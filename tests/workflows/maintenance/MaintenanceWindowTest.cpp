// The liquid exchange and the CR offset in the main window (offscreen) against an in-process
// virtual printer: whether the window takes input at each of the exchange's boxes, and what the
// CR offset leaves in the printer and the status area for the samples the printer gives.

#include <gtest/gtest.h>

#include <QCheckBox>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "console/panels/TMaintenancePanelWiring.h"
#include "tests/support/TPanelWindowFixture.h"
#include "vprinter/TPrinterExecution.h"
#include "vprinter/TServiceMotion.h"

namespace {

class MaintenanceWindow : public TWiredPanelFixture<TMaintenancePanelWiring> {
protected:
    void Check(const std::vector<const char*>& boxes) {
        for (const char* name : {"ReplaceMainBoardCheckBox", "ReplacePSBoardCheckBox",
                                 "ReplaceCRMotorCheckBox", "ReplaceCRMainShaftCheckBox"}) {
            Find<QCheckBox>(name)->setChecked(false);
        }
        for (const char* name : boxes) {
            Find<QCheckBox>(name)->setChecked(true);
        }
    }
    void Samples(const std::vector<int>& values) {
        std::lock_guard lock(Printer().Mutex());
        Printer().Execution().Motion().QueueSamples(values);
    }
};

// Busy from its first message on, the window takes input again only from the jig's removal.
TEST_F(MaintenanceWindow, ExchangeEnablesTheWindowForItsLastBoxesOnly) {
    std::vector<std::pair<std::string, bool>> seen;
    boxes_.onBox = [&](const std::string& text) {
        seen.emplace_back(text, form_->isEnabled());
        if (text == "Trun off the printer. Don't disconnect AC cable.") {
            Printer().SetPower(false);
        }
    };
    Click("ExchangeSequence1Pnl");
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{
                        {"Pull out the ink cartrige and continue!", false},
                        {"Put on the Shipment Liquid jig and continue!", false},
                        {"Pull out the Shipment Liquid jig and continue!", true},
                        {"Trun off the printer. Don't disconnect AC cable.", true},
                        {"Disconnect AC cable.", true}}));
}

// At "Trun off the printer": a printer that is off ends the wait at once, one still ready is
// asked again after its prompt, one that answers busy while it shuts down is given 5 s more.
TEST_F(MaintenanceWindow, PowerOffWaitFollowsWhatThePrinterStillAnswers) {
    enum class TAtBox { Off, StaysOn, ShutsDownBusy };
    struct TCase {
        std::vector<TAtBox> atBoxes;  // what the technician does at each power-off prompt
        int64_t msToTheLastBox;       // from the first power-off prompt to "Disconnect AC cable."
    };
    const TCase cases[] = {
        {{TAtBox::Off}, 1000 + 10 * 1000},
        {{TAtBox::StaysOn, TAtBox::Off}, 2 * 1000 + 10 * 1000},
        {{TAtBox::ShutsDownBusy}, 1000 + 5000 + 10 * 1000},
    };
    const std::string prompt = "Trun off the printer. Don't disconnect AC cable.";
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.msToTheLastBox);
        TearDown();
        SetUp();
        std::size_t prompts = 0;
        int64_t firstPromptMs = -1;
        int64_t lastBoxMs = -1;
        boxes_.onBox = [&](const std::string& text) {
            if (text == "Disconnect AC cable.") {
                lastBoxMs = clock_.NowMs();
            }
            if (text != prompt) {
                return;
            }
            if (firstPromptMs < 0) {
                firstPromptMs = clock_.NowMs();
            }
            const TAtBox action = prompts < c.atBoxes.size() ? c.atBoxes[prompts] : TAtBox::Off;
            ++prompts;
            if (action == TAtBox::Off) {
                Printer().SetPower(false);
            } else if (action == TAtBox::ShutsDownBusy) {
                Printer().StartActivity(TVirtualPrinter::StateBusy, 3000);
            }
        };
        Click("ExchangeSequence1Pnl");
        EXPECT_EQ(prompts, c.atBoxes.size());
        EXPECT_EQ(lastBoxMs - firstPromptMs, c.msToTheLastBox);
    }
}

TEST_F(MaintenanceWindow, CrOffsetWritesWhatItsSamplesGive) {
    struct TCase {
        std::vector<const char*> replaced;
        std::vector<int> samples;
        uint8_t offset;  // at 0x56 afterwards
        const char* status;
        std::vector<std::string> boxes;
    };
    const std::string measure =
        "Once you select OK button, the CR motor drive dispersion measurement sequence will be "
        "run.";
    const std::string fixed =
        "Once you select OK button, the offset for CR motor calorific limitation will "
        "automatically be registered.";
    const TCase cases[] = {
        {{"ReplacePSBoardCheckBox"},
         {},
         0x42,
         "The offset for CR motor calorific limitation has completed.",
         {fixed}},
        {{"ReplaceCRMainShaftCheckBox", "ReplaceMainBoardCheckBox"},
         {300, 300, 300, 600, 600, 600},
         0x3B,
         "A value for the CR motor drive dispersion has successfully registered.",
         {measure}},
        {{"ReplaceCRMainShaftCheckBox", "ReplaceCRMotorCheckBox"},
         {274, 274, 274, 870, 870, 870},
         0xE7,
         "A value for the CR motor drive dispersion has successfully registered.",
         {measure}},
        {{"ReplaceCRMainShaftCheckBox", "ReplacePSBoardCheckBox"},
         {273, 502, 502, 502, 546, 546, 546},
         0x50,
         "A value for the CR motor drive dispersion has successfully registered.",
         {measure}},
        {{"ReplaceCRMainShaftCheckBox", "ReplaceMainBoardCheckBox"},
         {300, 273, 273},
         0x11,
         "Ave_Ti value out of range.",
         {measure}},
        {{"ReplaceCRMainShaftCheckBox"},
         {},
         0x11,
         "It's not necessary to execute this function in case when you've not replaced 1.main "
         "board, 2.PS board, and 3.CR motor with new one.",
         {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.status);
        Printer().SetEeprom(0x56, 0x11);
        boxes_.texts.clear();
        Check(c.replaced);
        Samples(c.samples);
        Click("CRHeatProtectOffsetOKBtn");
        EXPECT_EQ(Printer().Eeprom(0x56), c.offset);
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(boxes_.texts, c.boxes);
        EXPECT_TRUE(form_->isEnabled());
    }
}

}  // namespace
