#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <QWidget>

#include "console/TAdjustFrame.h"
#include "console/TAdjustView.h"
#include "console/TRepaintingClock.h"
#include "platform/frontend/TMessageBoxes.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class TClock;
class TScreenFit;

// The main adjustment window: the four item lists on their tab pages, the panel area with one
// panel per item, the status area and the adjusted-items summary. Everything it does is the
// frame logic's (TAdjustFrame); the window only shows what the frame asks for and hands the
// technician's clicks to it, one handler at a time.
class TFormAdjust : public QWidget, public TAdjustView {
    Q_OBJECT

public:
    // clock: the clock of every wait; null for the system clock.
    explicit TFormAdjust(TMessageBoxes& boxes, QWidget* parent = nullptr, TClock* clock = nullptr);
    ~TFormAdjust() override;

    // Where the boot window's model choice and port code are read when the window is shown.
    void SetModelIndexSource(std::function<uint8_t()> modelIndex);
    void SetPortCodeSource(std::function<uint16_t()> portCode);

    // The frame: the front end of every workflow, with the printer modules of the run.
    TAdjustFrame& Frame() { return frame_; }

    // The model's name from the catalogue, empty for an index no model has.
    static std::string ModelName(uint8_t modelIndex) { return TAdjustFrame::ModelName(modelIndex); }

    void FormShow();
    void FormClose();
    void AdjustQuitBtnClick();

    // TAdjustView
    void SetStatusText(const std::string& text) override;
    void AppendStatusText(const std::string& text) override;
    void AddStatusLine(const std::string& text) override;
    void SetStatusColour(TStatusColour colour) override;
    void ResetStatusArea() override;
    void SetStatusProgress(TProgressUnit unit, int64_t done, int64_t total) override;
    void SetBusyCursor(bool busy) override;
    void SetWindowEnabled(bool enabled) override;
    void SetControlEnabled(const std::string& name, bool enabled) override;
    void SetItemEnabled(TItemList list, int index, bool enabled) override;
    void SetFocus(const std::string& name) override;
    void Repaint() override;
    void StartDisableTimer() override;
    void StopDisableTimer() override;
    void SetPanelVisible(const std::string& panel, bool visible) override;
    int SelectedItem(TItemList list) const override;
    void SelectItem(TItemList list, int index) override;
    void SetActivePage(int page) override;
    void SetModelName(const std::string& text) override;
    void SetMemoText(const std::string& memo, const std::string& text) override;
    void SetSummaryValue(const std::string& panel, const std::string& text) override;
    std::string EditText(const std::string& edit) const override;
    void SetEditText(const std::string& edit, const std::string& text) override;
    bool IsChecked(const std::string& checkBox) const override;
    void SetChecked(const std::string& checkBox, bool checked) override;
    bool AskSaveFileName(const TSaveDialogRequest& request, std::string& path) override;
    void SetGaugeProgress(const std::string& gauge, int progress) override;
    void SetLabelText(const std::string& label, const std::string& text) override;
    void ShowQuitForm() override;
    void HandlerStarting() override;
    void HandlerEnded() override;
    TMsgAnswer MessageBox(const std::string& caption, const std::string& text, TMsgIcon icon,
                          TMsgButtons buttons) override;

    // Said in the status area when the close box is pressed while the printer works.
    static constexpr const char* ClosesWhenDone =
        "The window closes when the printer has finished.";

signals:
    // The window has closed and let go of the printer: the quit window comes next.
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildItemLists();
    QWidget* BuildReturnPanel();
    QWidget* BuildPanelArea();
    QWidget* BuildSummary();
    // Runs a handler of the technician's, unless another one still runs.
    void Handle(const std::function<void()>& handler);
    void RefreshStatusColour();
    void KeepTabStop(TItemList list);

    TMessageBoxes& boxes_;
    std::function<uint8_t()> modelIndexSource_;
    std::function<uint16_t()> portCodeSource_;
    TRepaintingClock clock_;
    TAdjustFrame frame_;
    TStatusColour statusColour_ = TStatusColour::Black;
    // The close box was pressed while a handler ran: the window closes when it has ended.
    bool closeWhenDone_ = false;

    TScreenFit* screenFit_ = nullptr;
    QWidget* contents_ = nullptr;
    QTabWidget* adjustmentTab_ = nullptr;
    std::array<QButtonGroup*, ItemListCount> lists_{};
    std::map<std::string, QLabel*> memos_;
    QLabel* modelNameLbl_ = nullptr;
    QPushButton* adjustQuitBtn_ = nullptr;
    QPushButton* getStatusBtn_ = nullptr;
    QProgressBar* statusProgress_ = nullptr;
    QPlainTextEdit* statusMemo_ = nullptr;
    QTimer* disableTimer_ = nullptr;
};
