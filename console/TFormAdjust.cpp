/*
 * Builds the adjustment window in Qt and carries out what the frame logic asks of it. Clicks, page
 * changes and the first show go through Handle into TAdjustFrame::RunHandler, and the frame
 * answers through the view methods below. Those mostly find their control by object name, so the
 * names given while building are part of the contract with the frame and the catalogues. A close
 * asked for during a handler is remembered in closeWhenDone_ and carried out after HandlerEnded.
 */
#include "console/TFormAdjust.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "catalogue/TBidCatalogue.h"
#include "console/TDisplayText.h"
#include "console/TPendingInput.h"
#include "console/TScreenCursor.h"
#include "console/TScreenFit.h"
#include "console/TStatusLayout.h"
#include "console/TWindowPlacement.h"
#include "console/panels/TA4CheckPrintPnl.h"
#include "console/panels/TA4PhotoCheckPrintPnl.h"
#include "console/panels/TAPGCheckPnl.h"
#include "console/panels/TBidInputPnl.h"
#include "console/panels/TBidPrintPnl.h"
#include "console/panels/TCDRPrintPnl.h"
#include "console/panels/TCRHeatProtectOffsetPnl.h"
#include "console/panels/TCleaningPnl.h"
#include "console/panels/TDefaultSetPnl.h"
#include "console/panels/TEepromDataCopyPnl.h"
#include "console/panels/TEepromReadOutPnl.h"
#include "console/panels/TExchangePnl1.h"
#include "console/panels/TG0SCheckPrintPnl.h"
#include "console/panels/THeadAngAdjustPnl.h"
#include "console/panels/THeadCheckPrintPnl.h"
#include "console/panels/THeadIDInputPnl.h"
#include "console/panels/TInkChargePnl.h"
#include "console/panels/TLandMarginAdjustPnl.h"
#include "console/panels/TNozzleCheckPatternPrintPnl.h"
#include "console/panels/TPWSensorAdjustPnl.h"
#include "console/panels/TProCounterMaintePnl.h"
#include "console/panels/TTopMarginMainPnl.h"
#include "console/panels/TUSBIDInputPnl.h"
#include "platform/time/TClock.h"
#include "workflows/TWorkflowFrontEnd.h"

namespace {

// The object name is the key by which SetSummaryValue finds the label later. The minimum width
// holds a signed three-digit value, so the grid does not shift when one is filled in.
QLabel* ValuePanel(QWidget* parent, const std::string& name) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(QString::fromStdString(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setMinimumWidth(panel->fontMetrics().horizontalAdvance("-000") + 8);
    return panel;
}

QLabel* Caption(QWidget* parent, const QString& text, bool bold = false) {
    auto* label = new QLabel(text, parent);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// There is no default label, so a compiler can point out a colour added to the enum but not here.
// Whatever matches no case is drawn black.
QColor ColourOf(TStatusColour colour) {
    switch (colour) {
        case TStatusColour::Blue:
            return Qt::blue;
        case TStatusColour::Red:
            return Qt::red;
        case TStatusColour::Black:
            break;
    }
    return Qt::black;
}

}  // namespace

// The frame receives this window as its view before any control exists; the controls are made in
// the body. A null clock selects the system clock.
TFormAdjust::TFormAdjust(TMessageBoxes& boxes, QWidget* parent, TClock* clock)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      boxes_(boxes),
      clock_(clock != nullptr ? *clock : TSystemClock::Default()),
      frame_(*this, clock_) {
    setObjectName("FormAdjust");
    setWindowTitle(tr("Adjustment program"));
    // The lambdas look at the sources on each call, so both may be set after construction, or
    // replaced later.
    frame_.SetBootChoice(
        [this] { return modelIndexSource_ ? modelIndexSource_() : TAdjustFrame::NoModel; },
        [this] { return portCodeSource_ ? portCodeSource_() : uint16_t{0}; });
    BuildControls();

    disableTimer_ = new QTimer(this);
    disableTimer_->setObjectName("DisableTimer");
    disableTimer_->setInterval(100);
    connect(disableTimer_, &QTimer::timeout, this, [this] { frame_.DisableTimerTimer(); });
    // The timer repeats, it is not single shot: it ticks every 100 ms until StopDisableTimer is
    // called.
    disableTimer_->start();
}

TFormAdjust::~TFormAdjust() = default;

// Creates the three columns: item lists with the return panel, the item panels with the status
// area, and the summary. contents_ must exist first, because the Build methods use it as the
// parent of what they make.
void TFormAdjust::BuildControls() {
    // The contents keep the size they need, at any font size or scale; on a screen smaller
    // than that (or a window narrowed to stand beside the printer panel) they scroll. Every
    // control is made inside them, so the focus chain runs in the order they are made.
    // The contents keep the size they need, at any font size or scale; on a screen smaller
    // than that (or a window narrowed to stand beside the printer panel) they scroll. Every
    // control is made inside them, so the focus chain runs in the order they are made.
    contents_ = new QWidget;
    contents_->setObjectName("AdjustContents");
    screenFit_ = new TScreenFit(*this, contents_, "AdjustScrollArea");

    auto* left = new QVBoxLayout;
    left->addWidget(BuildItemLists(), 1);
    left->addWidget(BuildReturnPanel());

    auto* middle = new QVBoxLayout;
    middle->addWidget(BuildPanelArea(), 1);
    statusMemo_ = new QPlainTextEdit(contents_);
    statusMemo_->setObjectName("StatusMemo");
    statusMemo_->setReadOnly(true);
    statusMemo_->setAccessibleName(tr("Status"));
    statusMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont bold = statusMemo_->font();
    bold.setBold(true);
    // Long messages break between words, their continuation indented.
    auto* statusText = new QTextDocument(statusMemo_);
    // Measured in the bold font, because that is the font the memo gets below; the normal font
    // would give a narrower indent.
    const int indent = QFontMetrics(bold).horizontalAdvance(QStringLiteral("    "));
    // QPlainTextEdit needs a document whose layout is of its own plain text kind, so the layout is
    // installed before setDocument. The lambda reads the viewport's width at each call, so the
    // layout can follow a change of width.
    statusText->setDocumentLayout(
        new TStatusLayout(statusText, indent, [this] { return statusMemo_->viewport()->width(); }));
    statusMemo_->setDocument(statusText);
    statusMemo_->setWordWrapMode(QTextOption::WordWrap);
    statusMemo_->setFont(bold);
    // Six lines: the ink report and a hint fit without scrolling.
    statusMemo_->setFixedHeight(statusMemo_->fontMetrics().lineSpacing() * 6 + 12);
    middle->addWidget(statusMemo_);
    // Under the status text, its place kept while no wait shows progress (the window keeps its
    // size).
    statusProgress_ = new QProgressBar(contents_);
    statusProgress_->setObjectName("StatusProgress");
    // The bar counts thousandths of the total instead of bytes or milliseconds, so 64-bit amounts
    // never have to fit into its int range.
    statusProgress_->setRange(0, 1000);
    statusProgress_->setTextVisible(true);
    QSizePolicy keepPlace = statusProgress_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    statusProgress_->setSizePolicy(keepPlace);
    // Drawn as when enabled: it only shows anything while the window is disabled for a wait.
    QPalette barPalette = statusProgress_->palette();
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::Highlight, QPalette::HighlightedText,
          QPalette::Base, QPalette::Button, QPalette::ButtonText, QPalette::Window}) {
        barPalette.setColor(QPalette::Disabled, role, barPalette.color(QPalette::Active, role));
    }
    statusProgress_->setPalette(barPalette);
    statusProgress_->hide();
    middle->addWidget(statusProgress_);

    auto* layout = new QHBoxLayout(contents_);
    layout->addLayout(left);
    layout->addLayout(middle, 1);
    layout->addWidget(BuildSummary(), 0, Qt::AlignTop);
    // The contents always take the size hint of this layout. A lack of room is therefore met by
    // scrolling, not by squeezing the controls.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Makes one tab page with one exclusive radio group for each list of the catalogue. Pages are
// added in the order of TItemList, so a page's index equals its list's value, and lists_ is
// indexed by that same value.
QWidget* TFormAdjust::BuildItemLists() {
    auto* tabPanel = new QFrame(contents_);
    tabPanel->setObjectName("TabPanel");
    adjustmentTab_ = new QTabWidget(tabPanel);
    adjustmentTab_->setObjectName("AdjustmentTab");
    adjustmentTab_->setAccessibleName(tr("Item lists"));
    // All four pages' tabs in sight: the tab panel grows to hold them.
    adjustmentTab_->setUsesScrollButtons(false);
    auto* tabLayout = new QVBoxLayout(tabPanel);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->addWidget(adjustmentTab_);

    // The width of the radio circle and the gap after it. A memo starts this far in, so it covers
    // the caption but leaves the circle visible.
    const int indent = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                       style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    for (int list = 0; list < ItemListCount; ++list) {
        const auto id = static_cast<TItemList>(list);
        const TItemListInfo& info = TItemCatalogue::List(id);
        auto* page = new QWidget;
        auto* pageLayout = new QVBoxLayout(page);
        auto* group = new QGroupBox(TDisplayText::Catalogue(info.caption), page);
        group->setObjectName(info.name);
        auto* grid = new QGridLayout(group);
        auto* buttons = new QButtonGroup(group);
        buttons->setExclusive(true);
        for (size_t index = 0; index < info.items.size(); ++index) {
            auto* radio =
                new QRadioButton(TDisplayText::Catalogue(info.items[index].caption), group);
            const int row = static_cast<int>(index);
            grid->addWidget(radio, row, 0);
            // The button's id is the item's position in the list, counted from 0. SelectedItem,
            // SelectItem, SetItemEnabled and the loop in KeepTabStop all rely on these ids having
            // no gaps.
            buttons->addButton(radio, row);
            for (const TItemCatalogue::TMemo& memo : TItemCatalogue::Memos()) {
                // Memos are matched by the item's own id and not by its row, so a memo stays with
                // its item when the catalogue's order changes.
                if (memo.list == id && memo.item == info.items[index].id) {
                    // The memo lies over the item's short caption and shows the full name.
                    auto* label = new QLabel(group);
                    label->setObjectName(memo.name);
                    label->setAutoFillBackground(true);
                    label->setCursor(Qt::PointingHandCursor);
                    // A QLabel has no click signal, so eventFilter watches for the mouse release
                    // and recognises the label by its object name.
                    label->installEventFilter(this);
                    auto* holder = new QHBoxLayout;
                    holder->setContentsMargins(indent, 0, 0, 0);
                    holder->addWidget(label, 1);
                    // This is the same grid cell as the radio button. The label was created after
                    // it, so it is stacked above and its filled background hides the caption.
                    grid->addLayout(holder, row, 0);
                    memos_[memo.name] = label;
                }
            }
        }
        lists_[list] = buttons;
        KeepTabStop(id);
        // idClicked comes only from a real click, not from setChecked. That lets SelectItem change
        // the choice without running the frame's handler.
        connect(buttons, &QButtonGroup::idClicked, this,
                [this, id](int) { Handle([this, id] { frame_.ItemChosen(id); }); });
        pageLayout->addWidget(group);
        pageLayout->addStretch(1);
        adjustmentTab_->addTab(page, TDisplayText::Catalogue(info.page));
    }
    // Connected only after all pages are in: adding the first page to an empty tab widget already
    // emits currentChanged, which would run the frame's handler during construction.
    connect(adjustmentTab_, &QTabWidget::currentChanged, this,
            [this](int) { Handle([this] { frame_.AdjustmentTabChange(); }); });
    return tabPanel;
}

QWidget* TFormAdjust::BuildReturnPanel() {
    auto* returnPnl = new QFrame(contents_);
    returnPnl->setObjectName("ReturnPnl");
    returnPnl->setFrameShape(QFrame::StyledPanel);
    returnPnl->setFrameShadow(QFrame::Raised);

    modelNameLbl_ = new QLabel(returnPnl);
    modelNameLbl_->setObjectName("ModelNameLbl");
    QFont bold = modelNameLbl_->font();
    bold.setBold(true);
    modelNameLbl_->setFont(bold);
    modelNameLbl_->setAlignment(Qt::AlignCenter);
    // Measured after the bold font is set, over every model of the catalogue, so the panel keeps
    // its width whichever model is shown.
    int widest = 0;
    for (const TModelRow& model : TModelCatalogue::Rows()) {
        widest = std::max(
            widest, modelNameLbl_->fontMetrics().horizontalAdvance(QString::fromUtf8(model.name)));
    }
    modelNameLbl_->setMinimumWidth(widest + 16);

    // Made in the order they stand, which is the order Tab visits them.
    getStatusBtn_ = new QPushButton(tr("Get Status"), returnPnl);
    getStatusBtn_->setObjectName("GetStatusBtn");
    connect(getStatusBtn_, &QPushButton::clicked, this,
            [this] { Handle([this] { frame_.GetStatusBtnClick(); }); });
    adjustQuitBtn_ = new QPushButton(tr("Quit"), returnPnl);
    adjustQuitBtn_->setObjectName("AdjustQuitBtn");
    // Quit does not go through Handle, which would refuse it while a handler runs. closeEvent
    // decides instead whether to close now or later.
    connect(adjustQuitBtn_, &QPushButton::clicked, this, &TFormAdjust::AdjustQuitBtnClick);

    auto* layout = new QVBoxLayout(returnPnl);
    layout->addWidget(modelNameLbl_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(getStatusBtn_);
    buttons->addWidget(adjustQuitBtn_);
    layout->addLayout(buttons);
    return returnPnl;
}

QWidget* TFormAdjust::BuildPanelArea() {
    auto* area = new QWidget(contents_);
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    auto* canvas = new QFrame(area);
    canvas->setObjectName("CanvasPnl");
    canvas->setFrameShape(QFrame::StyledPanel);
    stack->addWidget(canvas, 0, 0);
    // Every item panel takes the same place; the frame shows one at a time.
    const std::vector<QWidget*> panels = {
        new TA4CheckPrintPnl(area),
        new TA4PhotoCheckPrintPnl(area),
        new TAPGCheckPnl(area),
        new TBidInputPnl(area),
        new TBidPrintPnl(area),
        new TCDRPrintPnl(area),
        new TCRHeatProtectOffsetPnl(area),
        new TCleaningPnl(area),
        new TDefaultSetPnl(area),
        new TEepromDataCopyPnl(area),
        new TEepromReadOutPnl(area),
        new TExchangePnl1(area),
        new TG0SCheckPrintPnl(area),
        new THeadAngAdjustPnl(area),
        new THeadCheckPrintPnl(area),
        new THeadIDInputPnl(area),
        new TInkChargePnl(area),
        new TLandMarginAdjustPnl(area),
        new TNozzleCheckPatternPrintPnl(area),
        new TPWSensorAdjustPnl(area),
        new TProCounterMaintePnl(area),
        new TTopMarginMainPnl(area),
        new TUSBIDInputPnl(area),
    };
    // As large as the largest panel, so the window keeps its size whichever item is chosen.
    QSize largest(area->fontMetrics().averageCharWidth() * 80, 0);
    // The grid leaves hidden widgets out of its size, so the largest hint is collected here and
    // set on the area by hand. The starting width of 80 average characters is the least the area
    // gets, even if all panels are narrower.
    for (QWidget* panel : panels) {
        largest = largest.expandedTo(panel->sizeHint());
        panel->hide();
        stack->addWidget(panel, 0, 0);
    }
    // Without this minimum the area would grow and shrink with the panel that is visible.
    area->setMinimumSize(largest);
    return area;
}

// Lays out the summary on a grid of five columns: captions in column 0 and values in columns 1 to
// 4. The variable row always points at the next free row, so a block added in between moves
// everything below it.
QWidget* TFormAdjust::BuildSummary() {
    auto* summary = new QFrame(contents_);
    summary->setObjectName("AdjustedItemsPnl");
    summary->setFrameShape(QFrame::StyledPanel);
    summary->setFrameShadow(QFrame::Raised);
    auto* grid = new QGridLayout(summary);
    int row = 0;
    grid->addWidget(Caption(summary, tr("Adjusted items"), true), row++, 0, 1, 5);
    // QT_TR_NOOP only marks the captions for translation, since an array of plain pointers cannot
    // hold translated text; tr in the loop does the translation.
    const std::pair<const char*, const char*> singles[] = {
        {QT_TR_NOOP("Head ID"), "ShowHeadIDPnl"},
        {QT_TR_NOOP("USB ID"), "ShowUSBIDPnl"},
        {QT_TR_NOOP("Waste ink pad counter"), "ShowProCounterPnl"},
        {QT_TR_NOOP("Head angular"), "ShowHeadAngularAdjustValuePnl"},
        {QT_TR_NOOP("First dot"), "ShowFirstDotPnl"},
        {QT_TR_NOOP("Top margin"), "ShowTopMarginPnl"},
    };
    for (const auto& [caption, panel] : singles) {
        grid->addWidget(Caption(summary, tr(caption)), row, 0);
        QLabel* value = ValuePanel(summary, panel);
        // These values are IDs and longer texts, so the narrow minimum set by ValuePanel is
        // replaced by one made for wide letters.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance("WWWWWWWWWWWWWWW") + 8);
        grid->addWidget(value, row++, 1, 1, 4);
    }
    grid->addWidget(Caption(summary, tr("PW sensor")), row++, 0);
    const std::pair<const char*, const char*> pw[] = {{QT_TR_NOOP("Top"), "ShowPWHMYUPnl"},
                                                      {QT_TR_NOOP("Left"), "ShowPWHMXDPnl"},
                                                      {QT_TR_NOOP("Bottom"), "ShowPWHMYDPnl"},
                                                      {QT_TR_NOOP("Right"), "ShowPWHMXUPnl"}};
    for (int i = 0; i < 4; ++i) {
        // Two pairs to a row: i = 0 puts Top in columns 1 and 2, i = 1 puts Left in columns 3 and
        // 4, and i = 2 and 3 do the same for Bottom and Right one row lower.
        grid->addWidget(Caption(summary, tr(pw[i].first)), row + i / 2, 1 + (i % 2) * 2);
        grid->addWidget(ValuePanel(summary, pw[i].second), row + i / 2, 2 + (i % 2) * 2);
    }
    row += 2;
    grid->addWidget(Caption(summary, tr("Typ")), row, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(Caption(summary, tr("PG-")), row++, 3, 1, 2, Qt::AlignCenter);
    // Black and Color alternate below the two headings, giving Typ black, Typ colour, PG- black,
    // PG- colour. The value loop below must keep to this order.
    for (int column = 0; column < 4; ++column) {
        grid->addWidget(Caption(summary, column % 2 == 0 ? tr("Black") : tr("Color")), row,
                        1 + column, Qt::AlignCenter);
    }
    ++row;
    // A row per dot kind: its black and colour items at both gaps (ECO has no PG- values).
    for (const TDotKindRow& dot : TBidCatalogue::DotKinds()) {
        const TBidItemRow* black = TBidCatalogue::Find(dot.kind, true);
        const TBidItemRow* colour = TBidCatalogue::Find(dot.kind, false);
        // A kind with neither item gets no row, and row is not advanced, so no gap appears. With
        // only one of the two, the other's cells stay empty.
        if (black == nullptr && colour == nullptr) {
            continue;
        }
        grid->addWidget(Caption(summary, dot.label), row, 0);
        // The PG- value stands two columns right of its Typ value: black uses columns 1 and 3,
        // colour 2 and 4.
        for (const auto& [item, column] : {std::pair{black, 1}, std::pair{colour, 2}}) {
            if (item == nullptr) {
                continue;
            }
            grid->addWidget(ValuePanel(summary, item->summaryTyp), row, column);
            if (item->summaryPg != nullptr) {
                grid->addWidget(ValuePanel(summary, item->summaryPg), row, column + 2);
            }
        }
        ++row;
    }
    return summary;
}

// An empty function is allowed here: the lambda in the constructor tests for it and falls back to
// NoModel.
void TFormAdjust::SetModelIndexSource(std::function<uint8_t()> modelIndex) {
    modelIndexSource_ = std::move(modelIndex);
}

// As with the model, an empty function is allowed and stands for port code 0.
void TFormAdjust::SetPortCodeSource(std::function<uint16_t()> portCode) {
    portCodeSource_ = std::move(portCode);
}

// The way in for what the technician starts. The result of RunHandler is dropped on purpose: a
// click refused because another handler is running simply has no effect.
void TFormAdjust::Handle(const std::function<void()>& handler) {
    frame_.RunHandler(handler);
}

void TFormAdjust::FormShow() {
    Handle([this] { frame_.FormShow(); });
}

// Goes to the frame directly, not through Handle. closeEvent calls it only after checking that no
// handler is running.
void TFormAdjust::FormClose() {
    frame_.FormClose();
}

void TFormAdjust::AdjustQuitBtnClick() {
    close();
}

void TFormAdjust::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A restore from the task bar is spontaneous; only a show by the program is a new session.
    if (!event->spontaneous()) {
        // The window gets its size and place before FormShow, which runs inside this event and may
        // wait on the printer for some time.
        screenFit_->FitAndCentre();
        FormShow();
    }
}

void TFormAdjust::closeEvent(QCloseEvent* event) {
    // Not in the middle of a workflow: the printer would be left half-way. Said at once, and
    // the window closes when the workflow has ended.
    if (frame_.HandlerRunning()) {
        event->ignore();
        // Only the first request adds the line to the status area; further ones, while the flag is
        // set, are ignored without repeating it.
        if (!closeWhenDone_) {
            closeWhenDone_ = true;
            frame_.ShowStatus(StatusNewLine, ClosesWhenDone);
        }
        return;
    }
    // The request is fulfilled, so the flag is cleared; otherwise the first handler of the next
    // session would close the window again when it ends.
    closeWhenDone_ = false;
    event->accept();
    FormClose();
}

// Turns a left-button release on a memo label into the frame's memo handler. True stops the event
// there; other buttons, events and objects go on to the base class. The names compared must be
// those the catalogue gives its memos, as BuildItemLists takes the object names from there.
bool TFormAdjust::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QString name = watched->objectName();
            if (name == "Memo1") {
                Handle([this] { frame_.Memo1Click(); });
                return true;
            }
            if (name == "Memo2") {
                Handle([this] { frame_.Memo2Click(); });
                return true;
            }
            if (name == "Memo3") {
                Handle([this] { frame_.Memo3Click(); });
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- The status area ------------------------------------------------------------------

void TFormAdjust::SetStatusText(const std::string& text) {
    // Replaces the whole text. Each call is translated on its own, so a message has to arrive in
    // pieces that the translation knows.
    statusMemo_->setPlainText(TDisplayText::Status(text));
}

void TFormAdjust::AppendStatusText(const std::string& text) {
    // textCursor returns a copy that stands wherever the technician last clicked, so it is moved
    // to the end before inserting. Setting it back afterwards also scrolls the new text into view.
    QTextCursor cursor = statusMemo_->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(TDisplayText::Status(text));
    statusMemo_->setTextCursor(cursor);
}

void TFormAdjust::AddStatusLine(const std::string& text) {
    // appendPlainText starts a new paragraph, except in an empty memo.
    statusMemo_->appendPlainText(TDisplayText::Status(text));
}

// The colour belongs to the whole memo and not to the text added next, so lines already shown
// change with it.
void TFormAdjust::SetStatusColour(TStatusColour colour) {
    statusColour_ = colour;
    RefreshStatusColour();
}

void TFormAdjust::RefreshStatusColour() {
    QPalette palette = statusMemo_->palette();
    const QColor colour = ColourOf(statusColour_);
    // The same colour while the window is disabled: a busy message must stay readable blue.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, colour);
    }
    statusMemo_->setPalette(palette);
}

// Handles three cases: an unknown total shows only the amount done, a total of zero or less hides
// the bar, and any other total shows a share. Amounts come in thousandths of the unit shown,
// milliseconds for seconds and bytes for kilobytes.
void TFormAdjust::SetStatusProgress(TProgressUnit unit, int64_t done, int64_t total) {
    const int64_t scale = 1000;
    // Has to be tested first, since the checks below would take the marker for an ordinary number.
    if (total == ProgressTotalUnknown) {
        // An empty bar: how much is left is not known, only what is done.
        statusProgress_->setValue(0);
        const QString format =
            unit == TProgressUnit::Milliseconds ? tr("%1 s so far") : tr("%1 kB sent so far");
        // Rounds down and never shows less than zero: 2500 ms reads as 2 s so far.
        statusProgress_->setFormat(format.arg(std::max<int64_t>(done, 0) / scale));
        statusProgress_->show();
        return;
    }
    if (total <= 0) {
        statusProgress_->hide();
        return;
    }
    // Clamped so that a count beyond the total shows a full bar, and a negative one an empty bar.
    const int64_t shown = std::clamp<int64_t>(done, 0, total);
    // Multiplied before dividing, because integer division would otherwise give 0 until the very
    // end: 45000 of 178000 becomes 252 of 1000.
    statusProgress_->setValue(static_cast<int>(shown * 1000 / total));
    const QString format =
        unit == TProgressUnit::Milliseconds ? tr("%1 s of %2 s") : tr("%1 kB of %2 kB");
    // Seconds gone count whole seconds; kilobytes round up alike, so a job that has gone whole
    // reads "178 kB of 178 kB", not one short.
    const int64_t shownUnits =
        unit == TProgressUnit::Milliseconds ? shown / scale : (shown + scale - 1) / scale;
    // The total is rounded up to whole units: 177300 bytes are shown as 178 kB.
    statusProgress_->setFormat(format.arg(shownUnits).arg((total + scale - 1) / scale));
    statusProgress_->show();
}

// Clearing the text does not touch the colour, which lives in the memo's palette, nor the
// alignment, which is an option of the document. Both are therefore set back separately.
void TFormAdjust::ResetStatusArea() {
    statusMemo_->clear();
    SetStatusColour(TStatusColour::Black);
    QTextOption option = statusMemo_->document()->defaultTextOption();
    option.setAlignment(Qt::AlignLeft);
    statusMemo_->document()->setDefaultTextOption(option);
    statusMemo_->show();
}

// ---- Enabling, focus, repaint ---------------------------------------------------------

void TFormAdjust::SetBusyCursor(bool busy) {
    if (busy) {
        TScreenCursor::SetBusy();
    } else {
        TScreenCursor::SetNormal();
    }
}

void TFormAdjust::HandlerStarting() {
    TScreenCursor::SetBusy();
}

void TFormAdjust::HandlerEnded() {
    // Clicks given during the handler's waits would otherwise run as soon as it returns.
    TPendingInput::Discard();
    TScreenCursor::SetNormal();
    if (closeWhenDone_) {
        // After the handler has returned: the frame still counts it as running here.
        QTimer::singleShot(0, this, [this] {
            // Both conditions are checked again, because events may run before this call does. If
            // the window has closed meanwhile, the flag is clear; if a new handler is running, the
            // flag stays set and the end of that handler queues the close again.
            if (closeWhenDone_ && !frame_.HandlerRunning()) {
                close();
            }
        });
    }
}

void TFormAdjust::SetWindowEnabled(bool enabled) {
    // Disabling the window disables every control in it, including the memo and the progress bar.
    // That is why their palettes give the disabled state the normal colours.
    setEnabled(enabled);
}

void TFormAdjust::SetControlEnabled(const std::string& name, bool enabled) {
    // The search covers the whole tree below the window, so controls inside the item panels are
    // found too. Names have to be unique, as only one match is changed.
    if (auto* control = findChild<QWidget*>(QString::fromStdString(name)); control != nullptr) {
        control->setEnabled(enabled);
    }
}

void TFormAdjust::SetItemEnabled(TItemList list, int index, bool enabled) {
    if (QAbstractButton* item = lists_[list]->button(index); item != nullptr) {
        item->setEnabled(enabled);
    }
    // If the item that Tab enters at was just disabled, or an earlier one enabled, the stop has to
    // move.
    KeepTabStop(list);
}

void TFormAdjust::KeepTabStop(TItemList list) {
    // Qt makes an exclusive list one Tab stop, the item that had the focus last, even once it
    // is neither chosen nor enabled. Tab enters at the chosen item, or else at the first that
    // can be chosen.
    QButtonGroup* group = lists_[list];
    QAbstractButton* stop = group->checkedButton();
    // Runs only while there is no enabled stop, and ends at the first id without a button. With
    // nothing chosen and items 0 and 1 disabled it stops at 2. If all items are disabled, the last
    // one remains as the stop.
    for (int index = 0; (stop == nullptr || !stop->isEnabled()) && group->button(index); ++index) {
        stop = group->button(index);
    }
    for (QAbstractButton* item : group->buttons()) {
        // ClickFocus takes the other items out of the Tab order but still lets a mouse click focus
        // them.
        item->setFocusPolicy(item == stop || stop == nullptr ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void TFormAdjust::SetFocus(const std::string& name) {
    if (auto* control = findChild<QWidget*>(QString::fromStdString(name)); control != nullptr) {
        control->setFocus(Qt::OtherFocusReason);
        // The edit a message names is in sight, also in a window too small for everything.
        screenFit_->BringIntoSight(*control);
    }
}

void TFormAdjust::Repaint() {
    // The status area is what changes; the rest of the window repaints only where it changed.
    statusMemo_->viewport()->repaint();
    // Paint and timer events only: a click meanwhile must not start anything.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFormAdjust::StartDisableTimer() {
    disableTimer_->start();
}

void TFormAdjust::StopDisableTimer() {
    disableTimer_->stop();
}

// ---- Panels and lists -----------------------------------------------------------------

void TFormAdjust::SetPanelVisible(const std::string& panel, bool visible) {
    if (auto* widget = findChild<QWidget*>(QString::fromStdString(panel)); widget != nullptr) {
        widget->setVisible(visible);
    }
}

int TFormAdjust::SelectedItem(TItemList list) const {
    // checkedId gives -1 when no button is checked, which is the value the view promises for no
    // selection.
    return lists_[list]->checkedId();
}

// Choosing an item unchecks the previous one through the exclusive group. An index with no button
// changes nothing.
void TFormAdjust::SelectItem(TItemList list, int index) {
    QButtonGroup* group = lists_[list];
    if (index < 0) {
        // An exclusive group keeps one button checked; clearing needs it open for a moment.
        if (QAbstractButton* checked = group->checkedButton(); checked != nullptr) {
            group->setExclusive(false);
            checked->setChecked(false);
            group->setExclusive(true);
        }
        KeepTabStop(list);
        return;
    }
    if (QAbstractButton* item = group->button(index); item != nullptr) {
        item->setChecked(true);
    }
    KeepTabStop(list);
}

void TFormAdjust::SetActivePage(int page) {
    // Blocks currentChanged only for this scope, so the frame can switch pages without its own
    // page handler running. The tab bar inside the widget is not blocked, so the page still
    // changes.
    const QSignalBlocker quiet(adjustmentTab_);
    adjustmentTab_->setCurrentIndex(page);
}

void TFormAdjust::SetModelName(const std::string& text) {
    // The model's name is shown as it is, without a translation.
    modelNameLbl_->setText(QString::fromStdString(text));
}

void TFormAdjust::SetMemoText(const std::string& memo, const std::string& text) {
    if (const auto it = memos_.find(memo); it != memos_.end()) {
        // Translated under the same context as the item captions, since the memo stands in for one
        // of them.
        it->second->setText(TDisplayText::Catalogue(text.c_str()));
    }
}

void TFormAdjust::SetSummaryValue(const std::string& panel, const std::string& text) {
    if (auto* label = findChild<QLabel*>(QString::fromStdString(panel)); label != nullptr) {
        // Values are data read or entered, so unlike captions they are not translated.
        label->setText(QString::fromStdString(text));
    }
}

std::string TFormAdjust::EditText(const std::string& edit) const {
    const auto* control = findChild<QLineEdit*>(QString::fromStdString(edit));
    return control != nullptr ? control->text().toStdString() : std::string();
}

void TFormAdjust::SetEditText(const std::string& edit, const std::string& text) {
    if (auto* control = findChild<QLineEdit*>(QString::fromStdString(edit)); control != nullptr) {
        control->setText(QString::fromStdString(text));
    }
}

bool TFormAdjust::IsChecked(const std::string& checkBox) const {
    // Looked up as QAbstractButton, so the same call serves check boxes and radio buttons.
    const auto* box = findChild<QAbstractButton*>(QString::fromStdString(checkBox));
    return box != nullptr && box->isChecked();
}

void TFormAdjust::SetChecked(const std::string& checkBox, bool checked) {
    if (auto* box = findChild<QAbstractButton*>(QString::fromStdString(checkBox)); box != nullptr) {
        box->setChecked(checked);
    }
}

void TFormAdjust::SetGaugeProgress(const std::string& gauge, int progress) {
    if (auto* bar = findChild<QProgressBar*>(QString::fromStdString(gauge)); bar != nullptr) {
        // QProgressBar ignores a value outside its range, so the bar then keeps what it showed
        // before.
        bar->setValue(progress);
    }
}

void TFormAdjust::SetLabelText(const std::string& label, const std::string& text) {
    if (auto* control = findChild<QLabel*>(QString::fromStdString(label)); control != nullptr) {
        control->setText(QString::fromStdString(text));
    }
}

// Asks for a file to write. path is set only when the technician accepts; after a cancel it keeps
// its old value and the result is false.
bool TFormAdjust::AskSaveFileName(const TSaveDialogRequest& request, std::string& path) {
    QFileDialog dialog(this, TDisplayText::Dialog(request.title),
                       QString::fromStdString(request.initialName),
                       TDisplayText::Dialog(request.filter));
    dialog.setObjectName("EepSaveDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added by the dialog when the name typed has no extension.
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    // The dialog usually opens in the middle of a handler, under the busy cursor. The scope object
    // shows the normal one until the method returns.
    const TScreenCursor::TNormalScope normal;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    path = dialog.selectedFiles().front().toStdString();
    return true;
}

void TFormAdjust::ShowQuitForm() {
    // The window only announces that it is done; opening what comes next is left to whoever is
    // connected to the signal.
    emit Closed();
}

TMsgAnswer TFormAdjust::MessageBox(const std::string& caption, const std::string& text,
                                   TMsgIcon icon, TMsgButtons buttons) {
    // As with the save dialog, the technician has to answer here, so the busy cursor gives way
    // until the box is closed.
    const TScreenCursor::TNormalScope normal;
    return boxes_.MessageBox(caption, text, icon, buttons);
}
