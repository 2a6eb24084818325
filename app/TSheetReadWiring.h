#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QObject>

#include "app/TSheetReadHandlers.h"

class QWidget;
class TPanelControls;
class TServiceRecorder;
class TSheetSource;

// Connects each panel's "Read sheet..." button to the reading of its page; a button whose page
// has no reader yet stays disabled. The source is the window's own unless one is given.
class TSheetReadWiring : public QObject {
public:
    TSheetReadWiring(QWidget& window, TPanelControls& controls, TServiceRecorder& record,
                     TSheetSource* source = nullptr);
    ~TSheetReadWiring() override;

    // The panels' buttons and the pages they read.
    struct TButtonRow {
        const char* button;
        const char* page;
    };
    static const std::vector<TButtonRow>& Buttons();

private:
    bool Typ() const;
    void WireInput();

    QWidget& window_;
    std::unique_ptr<TSheetSource> own_;
    TSheetReadHandlers handlers_;
};
