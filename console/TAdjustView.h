#pragma once

#include <string>

#include "catalogue/TItemCatalogue.h"
#include "commands/TStatusFrontEnd.h"
#include "platform/frontend/TMessageBoxes.h"

struct TSaveDialogRequest;

enum class TStatusColour { Black, Blue, Red };

// What the main window's frame logic needs of a window: the Qt window, the terminal front end
// and a recording double in tests each implement it. Controls are named by objectName; a name
// the view does not have is ignored (reads give an empty text or false).
class TAdjustView : public TMessageBoxes {
public:
    // The status area.
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void AppendStatusText(const std::string& text) = 0;
    virtual void AddStatusLine(const std::string& text) = 0;
    virtual void SetStatusColour(TStatusColour colour) = 0;
    // The progress beside the status text; total 0 takes it away, ProgressTotalUnknown shows done
    // alone. A view without one ignores it.
    virtual void SetStatusProgress(TProgressUnit unit, int64_t done, int64_t total) {
        static_cast<void>(unit);
        static_cast<void>(done);
        static_cast<void>(total);
    }
    // Empty, black, left-aligned, level with the return panel and as wide as the panel area.
    virtual void ResetStatusArea() = 0;

    virtual void SetBusyCursor(bool busy) = 0;
    virtual void SetWindowEnabled(bool enabled) = 0;
    virtual void SetControlEnabled(const std::string& name, bool enabled) = 0;
    virtual void SetItemEnabled(TItemList list, int index, bool enabled) = 0;
    virtual void SetFocus(const std::string& name) = 0;
    // Draws the window now, while a workflow still holds the thread; must not deliver input.
    virtual void Repaint() = 0;

    // The 100 ms timer that re-enables the window after a done message; its tick calls
    // TAdjustFrame::DisableTimerTimer.
    virtual void StartDisableTimer() = 0;
    virtual void StopDisableTimer() = 0;

    virtual void SetPanelVisible(const std::string& panel, bool visible) = 0;
    // -1 when nothing is selected.
    virtual int SelectedItem(TItemList list) const = 0;
    // Selects an item (-1 clears the selection) without running the list's handler.
    virtual void SelectItem(TItemList list, int index) = 0;
    // Makes a tab page active without running the page change handler.
    virtual void SetActivePage(int page) = 0;
    virtual void SetModelName(const std::string& text) = 0;
    virtual void SetMemoText(const std::string& memo, const std::string& text) = 0;

    virtual void SetSummaryValue(const std::string& panel, const std::string& text) = 0;
    virtual std::string EditText(const std::string& edit) const = 0;
    virtual void SetEditText(const std::string& edit, const std::string& text) = 0;
    virtual bool IsChecked(const std::string& checkBox) const = 0;
    virtual void SetChecked(const std::string& checkBox, bool checked) = 0;
    virtual bool AskSaveFileName(const TSaveDialogRequest& request, std::string& path) = 0;
    // A gauge's progress (0-100) and a label's text; a view without them ignores both.
    virtual void SetGaugeProgress(const std::string& gauge, int progress) {
        static_cast<void>(gauge);
        static_cast<void>(progress);
    }
    virtual void SetLabelText(const std::string& label, const std::string& text) {
        static_cast<void>(label);
        static_cast<void>(text);
    }

    // The window has let go of the printer: the quit window comes next.
    virtual void ShowQuitForm() = 0;

    // A handler of the technician's starts and has ended. It may wait on the printer at any
    // point, also before its first busy message and on its way to an error, so a window shows
    // it is busy for the whole handler and lets no input given meanwhile through afterwards.
    virtual void HandlerStarting() {}
    virtual void HandlerEnded() {}
};
