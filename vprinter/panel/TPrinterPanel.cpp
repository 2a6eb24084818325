/*
 * Builds the panel's window and keeps it in step with one printer over a control connection.
 * Refresh, run by a timer and after a command succeeds, fetches the replies, parses them into
 * readout_ and then has the log, the widgets and the sheets view brought up to date. Edits go the
 * other way through Send, and the panel shows what the next Refresh reads back. While Show writes
 * to the widgets, filling_ keeps their signals from being taken for the user's edits; inksEdited_
 * protects typed ink levels until they are sent.
 */
#include "vprinter/panel/TPrinterPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <random>

#include "vprinter/TPrinterClock.h"
#include "vprinter/TVirtualPrinter.h"
#include "vprinter/panel/TSheetsView.h"

namespace {

// The macro only marks the texts for translation; tr() looks them up when they are shown. The
// order is that of the ink levels in the info reply and in the SetInk message, and InkKeys must
// keep to it as well.
const char* const InkNames[6] = {QT_TRANSLATE_NOOP("TPrinterPanel", "Black"),
                                 QT_TRANSLATE_NOOP("TPrinterPanel", "Cyan"),
                                 QT_TRANSLATE_NOOP("TPrinterPanel", "Light cyan"),
                                 QT_TRANSLATE_NOOP("TPrinterPanel", "Magenta"),
                                 QT_TRANSLATE_NOOP("TPrinterPanel", "Light magenta"),
                                 QT_TRANSLATE_NOOP("TPrinterPanel", "Yellow")};
const char* const InkKeys[6] = {"Bk", "C", "LC", "M", "LM", "Y"};

// Low byte first, the order in which the replies' numbers are read: 1000 becomes E8 03 00 00.
std::vector<uint8_t> Bytes32(uint32_t v) {
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

// The parent owns the button. The object name lets findChild or a style sheet pick it out.
QPushButton* Button(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

// Widgets are made first, then connected, and only then does polling start, because Refresh writes
// to nearly all of them. Each widget has a Qt parent that deletes it, so the panel needs no
// clean-up of its own for them.
TPrinterPanel::TPrinterPanel(const QString& port, const QString& pagesFolder, QWidget* parent)
    : QWidget(parent), connection_(port.toStdString(), 1000), pagesOverride_(pagesFolder) {
    setObjectName("printerPanel");
    setWindowTitle(tr("Virtual printer ") + port);
    connection_.SetStartBuiltIn(true);

    // The front: power, paper, state and errors.
    auto* front = new QGroupBox(tr("Front"), this);
    lamp_ = new QLabel(front);
    lamp_->setObjectName("powerLamp");
    // With the 9 pixel corner radius that Show sets, an 18 pixel square looks round.
    lamp_->setFixedSize(18, 18);
    power_ = Button(tr("Power"), "powerButton", front);
    power_->setToolTip(tr("Switch the printer on or off"));
    paperButton_ = Button(tr("Paper"), "paperButton", front);
    paperButton_->setToolTip(tr("Load paper: ends a paper out error and goes on printing"));
    paperOut_ = Button(tr("Take paper out"), "paperOutButton", front);
    paper_ = new QLabel(front);
    paper_->setObjectName("paperLabel");
    state_ = new QLabel(front);
    state_->setObjectName("stateLabel");
    error_ = new QLabel(front);
    error_->setObjectName("errorLabel");
    errorCodes_ = new QComboBox(front);
    errorCodes_->setObjectName("errorCodes");
    for (uint8_t code : WireKnownPrinterErrors) {
        // The code is stored as the item's data beside its text, so raising an error sends the
        // number without parsing a translated label.
        errorCodes_->addItem(QString("%1 %2").arg(code).arg(tr(WirePrinterErrorName(code))), code);
    }
    // Found by its code and not by its place, so the first choice stays the same when the list is
    // reordered.
    errorCodes_->setCurrentIndex(errorCodes_->findData(4));
    auto* raise = Button(tr("Raise error"), "raiseErrorButton", front);
    auto* clear = Button(tr("Clear error"), "clearErrorButton", front);
    auto* frontLayout = new QGridLayout(front);
    auto* powerRow = new QHBoxLayout;
    powerRow->addWidget(lamp_);
    powerRow->addWidget(power_);
    powerRow->addStretch();
    frontLayout->addLayout(powerRow, 0, 0, 1, 3);
    frontLayout->addWidget(new QLabel(tr("Paper:"), front), 1, 0);
    frontLayout->addWidget(paper_, 1, 1);
    auto* paperRow = new QHBoxLayout;
    paperRow->addWidget(paperButton_);
    paperRow->addWidget(paperOut_);
    frontLayout->addLayout(paperRow, 2, 0, 1, 3);
    frontLayout->addWidget(new QLabel(tr("State:"), front), 3, 0);
    frontLayout->addWidget(state_, 3, 1, 1, 2);
    frontLayout->addWidget(new QLabel(tr("Error:"), front), 4, 0);
    frontLayout->addWidget(error_, 4, 1, 1, 2);
    frontLayout->addWidget(errorCodes_, 5, 0, 1, 3);
    auto* errorRow = new QHBoxLayout;
    errorRow->addWidget(raise);
    errorRow->addWidget(clear);
    frontLayout->addLayout(errorRow, 6, 0, 1, 3);

    // Inks, the waste ink pad and the initial charge.
    auto* inkBox = new QGroupBox(tr("Ink and waste ink pad"), this);
    auto* inkForm = new QFormLayout(inkBox);
    for (size_t i = 0; i < inks_.size(); ++i) {
        inks_[i] = new QSpinBox(inkBox);
        inks_[i]->setObjectName(QString("ink") + InkKeys[i]);
        inks_[i]->setRange(0, 100);
        inks_[i]->setSuffix(" %");
        inkForm->addRow(tr(InkNames[i]), inks_[i]);
        // setValue sends this signal too. Without the filling_ test, the first levels Show filled
        // in would count as an edit, and the boxes would stop following the printer.
        connect(inks_[i], &QSpinBox::valueChanged, this, [this] {
            if (!filling_) {
                inksEdited_ = true;
            }
        });
    }
    auto* setInks = Button(tr("Set ink levels"), "setInksButton", inkBox);
    inkForm->addRow(setInks);
    waste_ = new QProgressBar(inkBox);
    waste_->setObjectName("wasteBar");
    waste_->setTextVisible(false);
    wasteText_ = new QLabel(inkBox);
    wasteText_->setObjectName("wasteLabel");
    inkForm->addRow(tr("Waste ink pad"), waste_);
    inkForm->addRow("", wasteText_);
    beforeCharge_ = new QCheckBox(tr("Before initial ink charge"), inkBox);
    beforeCharge_->setObjectName("beforeChargeCheck");
    inkForm->addRow(beforeCharge_);
    // The exchange asks for the cartridges out ("Pull out the ink cartrige and continue!")
    // and back in: the pump units must not run with them installed.
    cartridges_ = Button(tr("Pull out cartridges"), "cartridgesButton", inkBox);
    cartridges_->setToolTip(tr("Pull the ink cartridges out of the carriage, or put them back in"));
    cartridgesText_ = new QLabel(inkBox);
    cartridgesText_->setObjectName("cartridgesLabel");
    inkForm->addRow(tr("Cartridges"), cartridgesText_);
    inkForm->addRow(cartridges_);

    // Speed of the printer's clock.
    auto* speedBox = new QGroupBox(tr("Speed"), this);
    speed_ = new QComboBox(speedBox);
    speed_->setObjectName("speedCombo");
    // A factor outside the list can be typed; SetSpeed checks the text before it is sent.
    speed_->setEditable(true);
    speed_->addItems({"instant", "0.1", "0.25", "0.5", "1", "2", "5"});
    speed_->setCurrentText("1");
    speed_->setToolTip(
        tr("Every duration of the printer times this factor (0.01 to 100); instant: the printer "
           "finishes its work before it answers the next request"));
    auto* setSpeed = Button(tr("Set"), "setSpeedButton", speedBox);
    speedNow_ = new QLabel(speedBox);
    speedNow_->setObjectName("speedLabel");
    auto* speedLayout = new QGridLayout(speedBox);
    speedLayout->addWidget(new QLabel(tr("Durations x"), speedBox), 0, 0);
    speedLayout->addWidget(speed_, 0, 1);
    speedLayout->addWidget(setSpeed, 0, 2);
    speedLayout->addWidget(speedNow_, 1, 0, 1, 3);

    // The mechanism: every value it models, true beside stored.
    auto* mechBox =
        new QGroupBox(tr("Mechanism (true values behind the stored adjustments)"), this);
    // Starts without rows, because the number of values is known only from the printer's reply.
    mechanism_ = new QTableWidget(0, 3, mechBox);
    mechanism_->setObjectName("mechanismTable");
    mechanism_->setHorizontalHeaderLabels({tr("Value"), tr("Stored"), tr("True")});
    mechanism_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    mechanism_->verticalHeader()->hide();
    mechanism_->verticalHeader()->setDefaultSectionSize(mechanism_->fontMetrics().height() + 6);
    mechanism_->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::SelectedClicked);
    auto* newBoard = Button(tr("New main board"), "newBoardButton", mechBox);
    newBoard->setToolTip(
        tr("Every true value drifts from the stored one: the printer needs adjusting"));
    auto* adjusted = Button(tr("Adjusted"), "adjustedButton", mechBox);
    adjusted->setToolTip(tr("True values = the stored ones, as a factory adjustment leaves them"));
    auto* mechLayout = new QVBoxLayout(mechBox);
    mechLayout->addWidget(mechanism_);
    auto* mechRow = new QHBoxLayout;
    mechRow->addWidget(newBoard);
    mechRow->addWidget(adjusted);
    mechRow->addStretch();
    mechRow->addWidget(new QLabel(tr("Double-click a true value to change it"), mechBox));
    mechLayout->addLayout(mechRow);

    // What the printer did.
    auto* logBox = new QGroupBox(tr("Log"), this);
    log_ = new QPlainTextEdit(logBox);
    log_->setObjectName("logView");
    log_->setReadOnly(true);
    // At the limit the oldest lines are dropped, so a panel left open for long does not keep
    // growing.
    log_->setMaximumBlockCount(MaxLogLines);
    log_->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(logBox))->addWidget(log_);

    auto* sheetBox = new QGroupBox(tr("Sheets (newest first; open one to see it whole)"), this);
    sheets_ = new TSheetsView(sheetBox);
    sheets_->SetScanPort(port);
    (new QVBoxLayout(sheetBox))->addWidget(sheets_);

    message_ = new QLabel(this);
    message_->setObjectName("messageLabel");
    message_->setWordWrap(true);

    // Tabs keep the panel small enough to stand beside the main window on a 1280 x 800
    // screen; the front, the inks and the speed stay together on the first.
    auto* printerTab = new QWidget(this);
    auto* printerColumns = new QHBoxLayout(printerTab);
    auto* left = new QVBoxLayout;
    left->addWidget(front);
    left->addWidget(speedBox);
    left->addStretch();
    printerColumns->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(inkBox);
    right->addStretch();
    printerColumns->addLayout(right, 1);
    auto* mechanismTab = new QWidget(this);
    (new QVBoxLayout(mechanismTab))->addWidget(mechBox);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("panelTabs");
    // addTab makes each page a child of the tab widget. The group boxes were created as children
    // of the panel and move along with the page that shows them.
    tabs->addTab(printerTab, tr("Printer"));
    tabs->addTab(sheetBox, tr("Sheets"));
    tabs->addTab(mechanismTab, tr("Mechanism"));
    tabs->addTab(logBox, tr("Log"));
    auto* outer = new QVBoxLayout(this);
    // The tabs take all the spare height. The message label is outside them, so a failure can be
    // seen whichever tab is open.
    outer->addWidget(tabs, 1);
    outer->addWidget(message_);
    resize(560, 620);

    connect(power_, &QPushButton::clicked, this, [this] {
        // The message carries the wanted state, the opposite of the one last read, and not a
        // toggle: a printer that is on gets 0. The button's text changes only when Refresh has
        // read the new state.
        if (Send(TMsgType::SetPower, {static_cast<uint8_t>(readout_.power ? 0 : 1)})) {
            Refresh();
        }
    });
    connect(cartridges_, &QPushButton::clicked, this, [this] {
        // Here too the last byte is the wanted state, 1 for cartridges out.
        if (Send(TMsgType::MotionControl, {TVirtualPrinter::MotionCartridges,
                                           static_cast<uint8_t>(readout_.cartridgesOut ? 0 : 1)})) {
            Refresh();
        }
    });
    connect(paperButton_, &QPushButton::clicked, this, [this] {
        if (Send(TMsgType::SetPaper, {1})) {
            Refresh();
        }
    });
    connect(paperOut_, &QPushButton::clicked, this, [this] {
        if (Send(TMsgType::SetPaper, {0})) {
            Refresh();
        }
    });
    connect(raise, &QPushButton::clicked, this, [this] {
        if (Send(TMsgType::RaiseError,
                 {static_cast<uint8_t>(errorCodes_->currentData().toUInt())})) {
            Refresh();
        }
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        if (Send(TMsgType::ClearError, {})) {
            Refresh();
        }
    });
    connect(setInks, &QPushButton::clicked, this, [this] { SetInks(); });
    connect(beforeCharge_, &QCheckBox::toggled, this, [this](bool on) {
        // setChecked in Show also fires toggled. Without the filling_ test a state just read would
        // be sent back to the printer, and Refresh would start again inside Show.
        if (!filling_ && Send(TMsgType::SetBeforeCharge, {static_cast<uint8_t>(on ? 1 : 0)})) {
            Refresh();
        }
    });
    connect(setSpeed, &QPushButton::clicked, this, [this] { SetSpeed(); });
    connect(newBoard, &QPushButton::clicked, this, [this] {
        // The payload is five bytes: the MechanismDrift byte, then a random 32-bit number drawn
        // anew for each click.
        std::vector<uint8_t> p = Bytes32(std::random_device{}());
        p.insert(p.begin(), TVirtualPrinter::MechanismDrift);
        if (Send(TMsgType::Mechanism, p)) {
            Refresh();
        }
    });
    connect(adjusted, &QPushButton::clicked, this, [this] {
        if (Send(TMsgType::Mechanism, {TVirtualPrinter::MechanismMatch})) {
            Refresh();
        }
    });
    // Text set by ShowMechanism fires this signal as well; MechanismEdited sorts those calls out.
    connect(mechanism_, &QTableWidget::cellChanged, this,
            [this](int row, int column) { MechanismEdited(row, column); });

    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, [this] { Refresh(); });
    timer_->start(PollMs);
    // Fills the panel at once instead of leaving it empty until the first timer tick.
    Refresh();
}

// Ends only the timed refreshes; a button pressed later still sends its message and refreshes.
void TPrinterPanel::StopPolling() {
    timer_->stop();
}

// The text stays until another failure replaces it or a Refresh succeeds in reading the printer
// and clears it.
void TPrinterPanel::Failed(const QString& message) {
    message_->setText(message);
}

// Makes one exchange and shows its error itself, so a caller only has to stop on false. Without
// data the reply is dropped; on failure data is left as it was.
bool TPrinterPanel::Send(TMsgType type, const std::vector<uint8_t>& payload,
                         std::vector<uint8_t>* data) {
    std::vector<uint8_t> reply;
    std::string error;
    if (!connection_.Exchange(type, payload, reply, error)) {
        Failed(QString::fromStdString(error));
        return false;
    }
    if (data != nullptr) {
        *data = std::move(reply);
    }
    return true;
}

bool TPrinterPanel::Refresh() {
    // Read before the first Send, because an exchange may open the connection again and hide that
    // it was lost. While logNext_ is 1 there is no log position to reset, so no notice is needed.
    const bool reconnecting = !connection_.Connected() && logNext_ > 1;
    std::vector<uint8_t> info;
    std::vector<uint8_t> report;
    std::vector<uint8_t> speed;
    std::vector<uint8_t> mechanism;
    // The chain stops at the first failure, so a printer that is gone costs one failed exchange
    // and not four. Nothing is parsed until all the replies are there, so a lost connection leaves
    // the old values on show.
    if (!Send(TMsgType::GetInfo, {}, &info) || !Send(TMsgType::ExecutionReport, {}, &report) ||
        !Send(TMsgType::Speed, {}, &speed) ||
        !Send(TMsgType::Mechanism, {TVirtualPrinter::MechanismShow}, &mechanism)) {
        return false;
    }
    // Each reader writes straight into readout_. When a later one fails, the fields read before it
    // are already new, but the widgets keep the old values because Show is not reached.
    if (!readout_.ReadInfo(info) ||
        !readout_.ReadReport(std::string(report.begin(), report.end())) ||
        !readout_.ReadSpeed(speed)) {
        Failed(tr("The printer on port %1 answered in a way this panel does not understand.")
                   .arg(QString::fromStdString(connection_.Port())));
        return false;
    }
    if (reconnecting) {
        // The printer may have been started afresh, and its log begun again at 1.
        log_->appendPlainText(tr("--- connected again: the log is read from its start ---"));
        logNext_ = 1;
    }
    // This reader has no failure to report: it skips lines that match neither of its patterns.
    readout_.ReadMechanism(std::string(mechanism.begin(), mechanism.end()));
    // Cleared before ReadLog, so that an error from its own exchanges stays on show.
    message_->clear();
    ReadLog();
    Show();
    // A folder given to the constructor goes before the one the printer reports.
    sheets_->SetFolder(!pagesOverride_.isEmpty() ? pagesOverride_
                                                 : QString::fromStdString(readout_.pagesFolder));
    sheets_->Refresh();
    return true;
}

void TPrinterPanel::ReadLog() {
    // A few replies at most each look; the rest comes with the next.
    for (int i = 0; i < 8; ++i) {
        std::vector<uint8_t> data;
        // The request names the log position to read from. The reply starts with four bytes for
        // the next position, with the text behind them, so a shorter one cannot be used.
        if (!Send(TMsgType::PrinterLog, Bytes32(logNext_), &data) || data.size() < 4) {
            return;
        }
        const uint32_t next =
            data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<uint32_t>(data[3]) << 24);
        // Having asked from 120, a reply with next 5 belongs to a shorter log. Its text is
        // dropped, and the next round asks again from 1.
        if (next < logNext_) {
            logNext_ = 1;  // another printer now serves the port: read its log from the start
            continue;
        }
        // The time at which the panel read the lines, not when the printer wrote them; all lines
        // of one reply share it.
        const QString stamp = QDateTime::currentDateTime().toString("HH:mm:ss ");
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data.data() + 4),
                                               static_cast<int>(data.size() - 4));
        // Skipping empty parts keeps a line break at the end of the text from adding a blank line.
        for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
            log_->appendPlainText(stamp + line);
        }
        // The position did not move, so there is nothing further to fetch.
        if (next == logNext_) {
            return;
        }
        // Moved on only after the lines were added, so a failed exchange in the next round loses
        // nothing and the next look goes on from here.
        logNext_ = next;
    }
}

void TPrinterPanel::Show() {
    // Stays set to the end of the method, since the setters below fire their signals before they
    // return.
    filling_ = true;
    const TPanelReadout& r = readout_;
    // Grey when switched off, red in state 0, which is the error state, and green in any other
    // state.
    lamp_->setStyleSheet(QString("border-radius: 9px; border: 1px solid #444; background: %1;")
                             .arg(r.power ? (r.state == 0 ? "#e03020" : "#30c040") : "#555"));
    power_->setText(r.power ? tr("Switch off") : tr("Switch on"));
    paper_->setText(r.paper ? tr("loaded") : tr("out"));
    // Switched off it answers nothing: no state to show.
    state_->setText(r.power ? QString("%1 %2").arg(r.state).arg(tr(WirePrinterStateName(r.state)))
                            : tr("switched off"));
    // The error code counts only in state 0; in other states "none" is shown whatever code the
    // reply carries.
    error_->setText(
        !r.power ? QString("-")
        : r.state == 0
            ? QString("%1 %2").arg(r.errorCode).arg(tr(WirePrinterErrorName(r.errorCode)))
            : tr("none"));
    cartridgesText_->setText(r.cartridgesOut ? tr("pulled out") : tr("installed"));
    cartridges_->setText(r.cartridgesOut ? tr("Put in cartridges") : tr("Pull out cartridges"));
    // One edited level holds back the update of all six boxes until SetInks succeeds; otherwise
    // the next poll would overwrite what was typed.
    if (!inksEdited_) {
        for (size_t i = 0; i < inks_.size(); ++i) {
            inks_[i]->setValue(r.inks[i]);
        }
    }
    // A range of 0 to 0 would turn the bar into a busy indicator, so the maximum is at least 1.
    // The bar ignores a value above its maximum, so the value is capped: 120 of 100 shows a full
    // bar, while the label gives the real numbers.
    waste_->setRange(0, std::max(r.wasteLimit, 1));
    waste_->setValue(std::min(r.wasteCounter, std::max(r.wasteLimit, 1)));
    wasteText_->setText(tr("%1 of %2").arg(r.wasteCounter).arg(r.wasteLimit));
    beforeCharge_->setChecked(r.beforeCharge);
    const QString speed = QString::fromStdString(TPrinterClock::SpeedText(r.speed));
    speedNow_->setText(tr("Now: ") + speed);
    if (!speed_->hasFocus()) {
        speed_->setCurrentText(speed);  // a choice being made is left alone
    }
    // Called while filling_ is still set, so the cell changes it makes are not sent to the
    // printer.
    ShowMechanism();
    filling_ = false;
}

void TPrinterPanel::ShowMechanism() {
    const QWidget* focus = QApplication::focusWidget();
    // A cell's open editor is a child of the viewport, so focus below the viewport means an edit
    // is under way. Focus on the table itself does not stop the update.
    if (focus != nullptr && mechanism_->viewport()->isAncestorOf(focus)) {
        return;  // the person is typing a value
    }
    const auto& values = readout_.mechanism;
    // Fewer rows delete the items of those removed; new rows start without items, which the cell
    // helper then creates.
    mechanism_->setRowCount(static_cast<int>(values.size()));
    for (int row = 0; row < static_cast<int>(values.size()); ++row) {
        const TMechanismValue& v = values[static_cast<size_t>(row)];
        // Stored 5 with true 3 is marked. A CR load has no stored value, so it never is.
        const bool off = v.stored && *v.stored != v.trueValue;
        auto cell = [&](int column, const QString& text, bool editable) {
            QTableWidgetItem* item = mechanism_->item(row, column);
            // An item is made once and belongs to the table. Later polls only change it, which
            // keeps the user's selection.
            if (item == nullptr) {
                item = new QTableWidgetItem;
                mechanism_->setItem(row, column, item);
            }
            item->setText(text);
            item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                    : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setForeground(off ? QColor("#b02010") : palette().text().color());
        };
        cell(0, QString::fromStdString(v.name) + (off ? tr("  (needs adjusting)") : QString()),
             false);
        // A CR load has no stored value: the range a measurement of it accepts instead.
        cell(1,
             v.stored ? QString::number(*v.stored)
                      : tr("measured ") + QString::fromStdString(v.measured),
             false);
        // A value can be edited only when there is an address or a drive number to send it to.
        cell(2, QString::number(v.trueValue), v.address != 0 || v.crDrive != 0);
    }
}

void TPrinterPanel::MechanismEdited(int row, int column) {
    // The signal comes for every changed cell, so changes made by ShowMechanism and those in other
    // columns are dropped here. The row serves as the index into readout_.mechanism because
    // ShowMechanism fills the table in that order.
    if (filling_ || column != 2 || row < 0 || row >= static_cast<int>(readout_.mechanism.size())) {
        return;
    }
    const TMechanismValue& v = readout_.mechanism[static_cast<size_t>(row)];
    bool ok = false;
    const int value = mechanism_->item(row, column)->text().trimmed().toInt(&ok);
    // Text that is no number, or is out of range, sends nothing. A CR load goes as two bytes, low
    // one first: 386 is sent as 82 01. Any other value must fit one signed byte: -3 is sent as FD.
    const bool sent =
        ok &&
        (v.crDrive != 0
             ? value >= 0 && value <= 0xFFFF &&
                   Send(TMsgType::MotionControl,
                        {TVirtualPrinter::MotionSetLoad, v.crDrive,
                         static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value >> 8)})
             : value >= -128 && value <= 127 &&
                   Send(TMsgType::Mechanism, {TVirtualPrinter::MechanismSet, v.address,
                                              static_cast<uint8_t>(static_cast<int8_t>(value))}));
    // Covers bad text as well as a failed exchange; in the second case this message replaces the
    // one Send has just shown.
    if (!sent) {
        Failed(tr("The printer does not take %1 as the true value of %2.")
                   .arg(mechanism_->item(row, column)->text(), QString::fromStdString(v.name)));
    }
    // Delayed until control is back in the event loop, because this runs inside the table's own
    // signal, and Refresh rewrites the cells and clears the list that v refers to. It also runs
    // after a failure, so that the cell goes back to the value the printer has.
    QTimer::singleShot(0, this, [this] { Refresh(); });
}

void TPrinterPanel::SetInks() {
    std::vector<uint8_t> levels;
    for (QSpinBox* spin : inks_) {
        // The boxes are limited to 0 to 100, so the cast to one byte loses nothing. All levels are
        // sent, also those that were not edited.
        levels.push_back(static_cast<uint8_t>(spin->value()));
    }
    if (Send(TMsgType::SetInk, levels)) {
        // Cleared before Refresh, so that Show fills the boxes with the printer's levels again.
        // When sending fails it stays set and the typed levels are kept.
        inksEdited_ = false;
        Refresh();
    }
}

void TPrinterPanel::SetSpeed() {
    uint32_t speed = 0;
    // This is the check that --speed goes through as well, so the panel and the command line take
    // the same texts.
    if (!TPrinterClock::ParseSpeed(speed_->currentText().trimmed().toStdString(), speed)) {
        Failed(tr("The speed must be a factor from 0.01 to 100, or instant."));
        return;
    }
    // The same message type asks for the speed when its payload is empty, as in Refresh, and sets
    // it when it carries four bytes.
    if (Send(TMsgType::Speed, Bytes32(speed))) {
        Refresh();
    }
}
