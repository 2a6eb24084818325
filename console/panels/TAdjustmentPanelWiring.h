#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QObject>

#include "console/handlers/TAdjustmentHandlers.h"
#include "workflows/adjust/TAdjustmentWorkflows.h"

class QWidget;
class TAdjustFrame;
class TPrintWorkflows;

// Connects the controls of the head and position adjustment panels (head angular, Bi-D print
// and input pages, PW sensor, first dot, top margin with the firmware version print) to their
// handlers: buttons, PG selections, up-downs and the edits whose check boxes follow them. The
// controls are found in window by objectName; each click runs as one handler of the frame. The
// How-to buttons are left to the guidance windows. Owns the workflows; prints (the print
// workflows of the run, with the Bi-D and PW sensor modules) must outlive it, and it must be
// destroyed before the frame.
class TAdjustmentPanelWiring : public QObject {
public:
    TAdjustmentPanelWiring(QWidget& window, TAdjustFrame& frame, TPrintWorkflows& prints);

    TAdjustmentWorkflows& Workflows() { return workflows_; }
    TAdjustmentHandlers& Handlers() { return handlers_; }
    // The controls it was given to wire that the window does not have: empty unless a name is
    // wrong.
    const std::vector<std::string>& MissingControls() const { return missing_; }
    // What the last click of an Input button ended with, once: ResultNotDone when none ran
    // since (a click refused while another handler ran). "Read sheet..." records by it
    // whether the values it filled were written.
    ResultCode TakeInputResult(const std::string& button);

private:
    void Wire(const char* button, std::function<void()> handler);
    void WireInput(const char* button, std::function<ResultCode()> handler);
    void WireUpDown(const char* upDown, std::function<void()> handler);
    void WireRadioGroup(const char* group, std::function<void(bool typ)> handler);
    void WireEditChange(const char* edit, std::function<void()> handler);
    // The "Typ" item of a PG selection is selected.
    bool Typ(const char* group) const;

    QWidget& window_;
    TAdjustFrame& frame_;
    TAdjustmentWorkflows workflows_;
    TAdjustmentHandlers handlers_;
    std::vector<std::string> missing_;
    std::map<std::string, ResultCode> inputResults_;
};
