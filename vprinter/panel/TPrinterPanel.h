#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/wire/TWireProtocol.h"
#include "vprinter/TControlConnection.h"
#include "vprinter/panel/TPanelReadout.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;
class TSheetsView;

// The front of one virtual printer and what is inside it, for a person: power, paper and
// errors, inks and the waste ink pad, the mechanism behind the adjustments, the sheets it
// printed, a log of what it did, and its speed. Everything goes through the printer's control
// messages; the panel looks again every PollMs.
class TPrinterPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int PollMs = 500;
    static constexpr int MaxLogLines = 1000;

    // pagesFolder: where the sheets are; empty takes the folder the printer names.
    explicit TPrinterPanel(const QString& port, const QString& pagesFolder = {},
                           QWidget* parent = nullptr);

    // Reads everything afresh (the timer calls it); false when the printer cannot be reached.
    bool Refresh();
    const TPanelReadout& Readout() const { return readout_; }
    TSheetsView* Sheets() const { return sheets_; }
    // Stops the timer (tests refresh by hand).
    void StopPolling();

private:
    bool Send(TMsgType type, const std::vector<uint8_t>& payload,
              std::vector<uint8_t>* data = nullptr);
    void Show();
    void ShowMechanism();
    void ReadLog();
    void SetInks();
    void SetSpeed();
    void MechanismEdited(int row, int column);
    void Failed(const QString& message);

    TControlConnection connection_;
    QString pagesOverride_;
    TPanelReadout readout_;
    uint32_t logNext_ = 1;
    bool filling_ = false;     // the panel itself is writing into its controls
    bool inksEdited_ = false;  // the person changed a level not yet set

    QTimer* timer_ = nullptr;
    QLabel* lamp_ = nullptr;
    QPushButton* power_ = nullptr;
    QPushButton* paperButton_ = nullptr;
    QPushButton* paperOut_ = nullptr;
    QLabel* paper_ = nullptr;
    QLabel* state_ = nullptr;
    QLabel* error_ = nullptr;
    QComboBox* errorCodes_ = nullptr;
    std::array<QSpinBox*, 6> inks_{};
    QProgressBar* waste_ = nullptr;
    QLabel* wasteText_ = nullptr;
    QCheckBox* beforeCharge_ = nullptr;
    QPushButton* cartridges_ = nullptr;
    QLabel* cartridgesText_ = nullptr;
    QTableWidget* mechanism_ = nullptr;
    TSheetsView* sheets_ = nullptr;
    QPlainTextEdit* log_ = nullptr;
    QComboBox* speed_ = nullptr;
    QLabel* speedNow_ = nullptr;
    QLabel* message_ = nullptr;
};
