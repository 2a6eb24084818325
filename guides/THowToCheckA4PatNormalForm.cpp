#include "guides/THowToCheckA4PatNormalForm.h"

#include "guides/THowToExample.h"

THowToCheckA4PatNormalForm::THowToCheckA4PatNormalForm(QWidget* parent)
    : THowToForm("HowToCheckA4PatNormalForm", "How to check the A4 normal paper print", parent) {
    Line("1.", "PW sensor adjustment");
    Text("Please confirm the following things.");
    Text("Standard");
    Text("Top / Bottom : 3.7~6.0mm");
    Text("Left / Right : 4.0~5.5mm");
    Text("If standard value is not satisfied, please adjust value again.");
    THowToExample* example = Example("A4NormalExamplePnl");
    example->Picture("a4normal-sheet");
    // The page's areas, each beside where it is printed.
    example->PlacedLabels("a4normal-sheet", {{"beta", "BETA"},
                                             {"dot", "DOT"},
                                             {"counter", "Waste Ink Pad counter value"},
                                             {"headid", "Head ID"},
                                             {"usbid", "USB ID"},
                                             {"market", "Market Destination"},
                                             {"ink", "Ink Quantity"}});
}
