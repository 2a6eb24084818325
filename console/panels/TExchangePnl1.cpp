/*
 * Builds the panel for the transportation liquid exchange: notes on the liquid to use and where to
 * discharge it, then the start button.
 */
#include "console/panels/TExchangePnl1.h"

TExchangePnl1::TExchangePnl1(QWidget* parent) : TItemPanel("ExchangePnl1", parent) {
    Title("Label82", tr("Refurbishment for DOA "));
    Text("Label104",
         tr("Click the [Transportation liquid exchange sequence] button to start the Refurbishment "
            "for DOA function."));
    Text("Label7", tr("Use the shipping liquid (KL05)"));
    Text("Label151",
         tr("Please discharge the shipping liquid outside of the printer when you execute this "
            "function. Otherwise ink may possible leak from the waste ink pad at user side."));
    // The third argument becomes the tooltip. TMaintenancePanelWiring finds the button by this
    // name to connect it and to give it a hand cursor.
    Button("ExchangeSequence1Pnl", tr("Transportation liquid exchange sequence"),
           tr("To discharge Ink with Transportation Liquid."));
    Stretch();
}
