#pragma once

#include <string>

// The controls of the main window's panels, by objectName ("HeadIDInputEdit", "ShowHeadIDPnl",
// ...), as the window's handlers (console/handlers) read and fill them around a workflow call.
// The frame implements it for the Qt window; tests record it. The workflows never see it: they
// take values and give values.
class TPanelControls {
public:
    virtual ~TPanelControls() = default;

    // The value panels of the adjusted-items summary, e.g. SetSummaryValue("ShowHeadIDPnl", id).
    virtual void SetSummaryValue(const std::string& panelName, const std::string& text) = 0;

    // Edits and check boxes of the panels; a name the window does not have reads as empty or
    // false (the window tests hold every name the catalogue gives to what the window has).
    virtual std::string EditText(const std::string& editName) const = 0;
    virtual void SetEditText(const std::string& editName, const std::string& text) = 0;
    virtual bool IsChecked(const std::string& checkBoxName) const = 0;
    virtual void SetChecked(const std::string& checkBoxName, bool checked) = 0;
    virtual void SetFocus(const std::string& controlName) = 0;
    // A button or edit of a panel made usable or not (the window as a whole follows the
    // status modes).
    virtual void SetControlEnabled(const std::string& controlName, bool enabled) = 0;
    // One page of a panel (a print page, an input page) shown in the panel area in place of
    // whatever item panel is showing.
    virtual void ShowPanel(const std::string& panelName) = 0;

    // The gauges of the position bars (progress 0-100) and the labels that show a computed
    // text (the millimetre value of a position). A window without them ignores both.
    virtual void SetGaugeProgress(const std::string& gaugeName, int progress) {
        static_cast<void>(gaugeName);
        static_cast<void>(progress);
    }
    virtual void SetLabelText(const std::string& labelName, const std::string& text) {
        static_cast<void>(labelName);
        static_cast<void>(text);
    }

    // Draws the window now, while a handler still holds the thread.
    virtual void Repaint() = 0;
};
