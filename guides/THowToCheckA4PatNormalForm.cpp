/*
 * Builds the fixed page for checking the A4 normal paper print: one numbered step with its
 * standard ranges, then a picture of the sheet with its printed areas named beside it. The
 * constructor does all the work through the THowToForm helpers, and the order of the calls is the
 * order on the page.
 */
#include "guides/THowToCheckA4PatNormalForm.h"

#include "guides/THowToExample.h"

THowToCheckA4PatNormalForm::THowToCheckA4PatNormalForm(QWidget* parent)
    : THowToForm("HowToCheckA4PatNormalForm", tr("How to check the A4 normal paper print"),
                 parent) {
    Line("1.", tr("PW sensor adjustment"));
    Text(tr("Please confirm the following things."));
    Text(tr("Standard"));
    Text(tr("Top / Bottom : 3.7~6.0mm"));
    Text(tr("Left / Right : 4.0~5.5mm"));
    Text(tr("If standard value is not satisfied, please adjust value again."));
    THowToExample* example = Example("A4NormalExamplePnl");
    // Needed before PlacedLabels, which multiplies the fractions from the sidecar by this
    // picture's height.
    example->Picture("a4normal-sheet");
    // The page's areas, each beside where it is printed.
    example->PlacedLabels("a4normal-sheet", {{"beta", "BETA"},
                                             {"dot", "DOT"},
                                             {"counter", tr("Waste Ink Pad counter value")},
                                             {"headid", tr("Head ID")},
                                             {"usbid", tr("USB ID")},
                                             {"market", tr("Market Destination")},
                                             {"ink", tr("Ink Quantity")}});
}
