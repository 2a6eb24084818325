#pragma once

#include <memory>
#include <string>

#include <QObject>

#include "app/TSheetReadHandlers.h"

class QWidget;
class TAdjustFrame;
class TAdjustmentPanelWiring;
class TServiceRecorder;
class TSheetSource;

// Connects each panel's "Read sheet..." button to the reading of its page, and its Input
// button to the record of what was written; a button whose page has no reader yet stays
// disabled. adjustment: the panels' wiring, for the stored positions and Input's outcome. The
// source is the window's own unless one is given.
class TSheetReadWiring : public QObject {
public:
    TSheetReadWiring(QWidget& window, TAdjustFrame& frame, TServiceRecorder& record,
                     TAdjustmentPanelWiring& adjustment, TSheetSource* source = nullptr);
    ~TSheetReadWiring() override;

    TSheetReadHandlers& Handlers() { return handlers_; }

private:
    bool Typ() const;

    QWidget& window_;
    TAdjustFrame& frame_;
    TAdjustmentPanelWiring& adjustment_;
    std::unique_ptr<TSheetSource> own_;
    TSheetReadHandlers handlers_;
};
