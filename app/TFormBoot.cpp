/*
 * Lets the user pick a model and a port, connects to the printer and hands over to the main
 * window. A show by the program clears the choices and reads the port list again; OK turns the
 * chosen row into a port code, runs the connect sequence and, on success, hides this window and
 * shows the main one. The model and port code stay stored for the main window to ask for. Quit,
 * Esc and the title bar's close button share one path, which closes the port and emits Closed.
 */
#include "app/TFormBoot.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/TPrinterPanelLauncher.h"
#include "catalogue/TModelCatalogue.h"
#include "console/TConnectSequence.h"
#include "console/TDisplayText.h"
#include "console/TPendingInput.h"
#include "console/TScreenCursor.h"
#include "console/TWindowPlacement.h"
#include "platform/ports/TPortCodes.h"
#include "platform/ports/TPortDirectory.h"
#include "platform/ports/TPortList.h"
#include "platform/portsel/portsel.h"

namespace {

QLabel* CaptionPanel(QWidget* parent, const char* name, const QString& caption) {
    auto* panel = new QLabel(caption, parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    panel->setMargin(4);
    return panel;
}

QFrame* HolderPanel(QWidget* parent, const char* name, QComboBox* combo) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    // ListCombo makes the combo without a parent; from here the panel owns it and deletes it with
    // the window.
    combo->setParent(panel);
    layout->addWidget(combo);
    return panel;
}

QComboBox* ListCombo(const char* name, const QStringList& items) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->setEditable(false);
    combo->addItems(items);
    // The combo's size hint follows its items. Together with the window's fixed-size layout this
    // lets the window grow when a refill brings longer port names.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

}  // namespace

// Keeps a reference to the message boxes, so they must outlive the window.
TFormBoot::TFormBoot(TMessageBoxes& boxes, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      boxes_(boxes) {
    setObjectName("FormBoot");
    setWindowTitle(tr("Vantrel printer adjustment program"));
    setModal(false);
    BuildControls();
}

void TFormBoot::BuildControls() {
    label1_ = new QLabel(tr("Vantrel printer adjustment program"), this);
    label1_->setObjectName("Label1");
    QFont titleFont = label1_->font();
    titleFont.setBold(true);
    titleFont.setItalic(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    label1_->setFont(titleFont);
    QPalette titlePalette = label1_->palette();
    titlePalette.setColor(QPalette::WindowText, Qt::blue);
    label1_->setPalette(titlePalette);
    label1_->setAlignment(Qt::AlignCenter);

    label2_ = new QLabel(tr("for Linux "), this);
    label2_->setObjectName("Label2");
    label2_->setAlignment(Qt::AlignRight);

    QStringList models;
    QStringList markets;
    // Both lists come from the same rows in the same order, so a position in either combo is also
    // the catalogue row. The mirrored destination, the preselection and the printer panel lookup
    // rely on this; sorting or filtering one list would break them.
    for (const TModelRow& model : TModelCatalogue::Rows()) {
        models << QString::fromUtf8(model.name);
        markets << TDisplayText::Catalogue(model.marketName);
    }
    modelNameCombo_ = ListCombo("ModelNameCombo", models);
    // Starts empty: RefillPortList fills it whenever the program shows the window.
    interfaceCombo_ = ListCombo("InterfaceCombo", {});
    interfaceCombo_->setMaxVisibleItems(6);
    destinationCombo_ = ListCombo("DestinationCombo", markets);
    // The user cannot change the destination; it moves only with the model.
    destinationCombo_->setEnabled(false);
    // Named as their captions, which sit in panels of their own rather than labels bound to them.
    modelNameCombo_->setAccessibleName(tr("Model Name"));
    interfaceCombo_->setAccessibleName(tr("Port Selection"));
    destinationCombo_->setAccessibleName(tr("Destination"));

    auto* choices = new QGridLayout;
    choices->addWidget(CaptionPanel(this, "Panel1", tr("Model Name")), 0, 0);
    choices->addWidget(HolderPanel(this, "Panel2", modelNameCombo_), 0, 1);
    choices->addWidget(CaptionPanel(this, "Panel3", tr("Port Selection")), 1, 0);
    choices->addWidget(HolderPanel(this, "Panel4", interfaceCombo_), 1, 1);
    choices->addWidget(CaptionPanel(this, "Panel6", tr("Destination")), 2, 0);
    choices->addWidget(HolderPanel(this, "Panel5", destinationCombo_), 2, 1);
    choices->setColumnStretch(1, 1);

    portSelectOKBtn_ = new QPushButton(tr("OK"), this);
    portSelectOKBtn_->setObjectName("PortSelectOKBtn");
    portSelectOKBtn_->setDefault(true);
    endBtn_ = new QPushButton(tr("Quit"), this);
    endBtn_->setObjectName("EndBtn");
    // Push buttons in a dialog are auto-default and would take over Enter when focused; this keeps
    // Enter from pressing Quit that way.
    endBtn_->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(portSelectOKBtn_);
    buttons->addWidget(endBtn_);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1_);
    layout->addWidget(label2_);
    layout->addSpacing(8);
    layout->addLayout(choices);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    popupMenu1_ = new QMenu(this);
    popupMenu1_->setObjectName("PopupMenu1");
    menuVersion_ = popupMenu1_->addAction(tr("Version"));
    menuVersion_->setObjectName("MenuVersion");
    menuServiceRecord_ = popupMenu1_->addAction(tr("Service record"));
    menuServiceRecord_->setObjectName("MenuServiceRecord");
    menuPrinterPanel_ = popupMenu1_->addAction(tr("Printer panel"));
    menuPrinterPanel_->setObjectName("MenuPrinterPanel");

    // Connected after the model and destination lists are filled, so the first entry that Qt
    // selects while filling them does not run these handlers.
    connect(modelNameCombo_, &QComboBox::currentIndexChanged, this,
            &TFormBoot::ModelNameComboChange);
    connect(destinationCombo_, &QComboBox::currentIndexChanged, this,
            &TFormBoot::DestinationComboChange);
    connect(portSelectOKBtn_, &QPushButton::clicked, this, &TFormBoot::PortSelectOKBtnClick);
    connect(endBtn_, &QPushButton::clicked, this, &TFormBoot::EndBtnClick);
    connect(menuVersion_, &QAction::triggered, this, &TFormBoot::MenuVersionClick);
    connect(menuServiceRecord_, &QAction::triggered, this, &TFormBoot::MenuServiceRecordClick);
    connect(menuPrinterPanel_, &QAction::triggered, this, &TFormBoot::MenuPrinterPanelClick);
    // The chosen port's printer, also while the list is closed.
    connect(interfaceCombo_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // For index -1 there is no item data, and the empty string that results clears the old
        // tip.
        interfaceCombo_->setToolTip(interfaceCombo_->itemData(index, Qt::ToolTipRole).toString());
    });
}

// The window is not owned here. Without one, a successful connection hides the boot window and
// shows nothing in its place.
void TFormBoot::SetMainWindow(QWidget* mainWindow) {
    mainWindow_ = mainWindow;
}

void TFormBoot::SetAboutBox(QDialog* aboutBox) {
    aboutBox_ = aboutBox;
}

// Puts the window back to its starting state. The choices are cleared before the ports are read,
// so even when reading fails and the old entries remain, none of them is selected.
void TFormBoot::FormShow() {
    modelNameCombo_->setCurrentIndex(-1);
    interfaceCombo_->setCurrentIndex(-1);
    destinationCombo_->setCurrentIndex(-1);
    portSelectOKBtn_->setEnabled(true);
    endBtn_->setEnabled(true);
    RefillPortList();
    if (preselectionPending_) {
        // Cleared before use, so the command line's choice applies to one show only. Setting the
        // model also moves the destination, through ModelNameComboChange, and a model choice of -1
        // leaves both empty.
        preselectionPending_ = false;
        modelNameCombo_->setCurrentIndex(preselection_.ModelChoice());
        if (!preselection_.Port().empty()) {
            // findText gives -1 when the port has left the list since it was checked, which leaves
            // the port unchosen.
            interfaceCombo_->setCurrentIndex(
                interfaceCombo_->findText(QString::fromStdString(preselection_.Port())));
        }
    }
}

// Only stores the choice: the combos cannot be set yet, because FormShow clears them and refills
// the ports. It has to be called before the window is shown to take effect at that show.
void TFormBoot::Preselect(const TBootPreselection& choice) {
    preselection_ = choice;
    preselectionPending_ = true;
}

void TFormBoot::RefillPortList() {
    std::vector<std::string> names;
    if (!TPortList::Enumerate(names)) {
        return;  // the list keeps what it showed before
    }
    // Emptied only after a successful read, so a failed one does not cost the user the list.
    interfaceCombo_->clear();
    for (const std::string& name : TPortCodes::ListedPortNames(names)) {
        interfaceCombo_->addItem(QString::fromStdString(name));
        // Which printer the port reaches; the item's text stays the port name.
        interfaceCombo_->setItemData(interfaceCombo_->count() - 1,
                                     QString::fromStdString(TPortDirectory::Describe(name)),
                                     Qt::ToolTipRole);
    }
    // Filling an empty combo selects its first entry; the port is the technician's choice.
    interfaceCombo_->setCurrentIndex(-1);
}

// Reads the names back from the combo instead of the system, so that the selected index fits the
// list the user saw, even if ports have come or gone since.
std::vector<std::string> TFormBoot::PortNames() const {
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(interfaceCombo_->count()));
    for (int i = 0; i < interfaceCombo_->count(); ++i) {
        names.push_back(interfaceCombo_->itemText(i).toStdString());
    }
    return names;
}

void TFormBoot::ModelNameComboChange() {
    destinationCombo_->setCurrentIndex(modelNameCombo_->currentIndex());
}

// The destination only mirrors the model.
void TFormBoot::DestinationComboChange() {}

void TFormBoot::PortSelectOKBtnClick() {
    // The busy cursor must be undone on the way out: the early return, ErrorBox and the last line
    // of this method each set it back.
    TScreenCursor::SetBusy();
    const int model = modelNameCombo_->currentIndex();
    const int port = interfaceCombo_->currentIndex();
    // Without both choices OK does nothing and shows no message; the model and port code of an
    // earlier OK stay as they were.
    if (model == -1 || port == -1) {
        TScreenCursor::SetNormal();
        return;
    }

    // The port code is stored before connecting and the model before the result is looked at, so a
    // failed attempt replaces both as well.
    portCode_ = TPortCodes::PortCode(PortNames(), port);
    const TConnectSequence::TOutcome outcome = TConnectSequence::Run(model, portCode_);
    modelIndex_ = outcome.modelIndex;
    if (outcome.result != ResultOk) {
        ErrorBox(outcome.errorText);
        return;
    }

    // Hidden, not closed: hide() sends no close event, so FormClose does not run and the port is
    // not closed as the session begins.
    hide();
    if (mainWindow_ != nullptr) {
        mainWindow_->show();
    }
    TScreenCursor::SetNormal();
}

// The port stays open: the next OK closes and re-opens it.
void TFormBoot::ErrorBox(const std::string& text) {
    // A second OK clicked during the wait must not connect again behind the box.
    TPendingInput::Discard();
    // The normal cursor over the box, as over any system dialog.
    TScreenCursor::SetNormal();
    boxes_.MessageBox("Error!", text, TMsgIcon::Error, TMsgButtons::Ok);
}

// Goes through closeEvent, as the title bar's close button does, so the port is closed and Closed
// emitted in one place.
void TFormBoot::EndBtnClick() {
    close();
}

void TFormBoot::FormClose() {
    PortClose();
}

// Opens the menu for the right button only. With the window at (100, 50) and the pointer at (10,
// 20) inside it, the menu appears at (113, 90). popup() returns at once, and the chosen action
// arrives later through its triggered signal.
void TFormBoot::FormMouseUp(Qt::MouseButton button, const QPoint& client) {
    if (button != Qt::RightButton) {
        return;
    }
    // The window position includes its frame; the offsets put the menu near the pointer.
    popupMenu1_->popup(QPoint(x() + client.x() + 3, y() + client.y() + 20));
}

void TFormBoot::MenuVersionClick() {
    // exec() runs its own event loop, so this method returns only when the version box has been
    // closed.
    if (aboutBox_ != nullptr) {
        aboutBox_->exec();
    }
}

void TFormBoot::SetServiceRecordWindow(QWidget* window) {
    serviceRecord_ = window;
}

void TFormBoot::MenuServiceRecordClick() {
    if (serviceRecord_ != nullptr) {
        // show() alone does nothing for a window that is already visible; raising and activating
        // it brings it out from behind the others.
        serviceRecord_->show();
        serviceRecord_->raise();
        serviceRecord_->activateWindow();
    }
}

void TFormBoot::MenuPrinterPanelClick() {
    const int chosen = interfaceCombo_->currentIndex();
    const int model = modelNameCombo_->currentIndex();
    const auto& models = TModelCatalogue::Rows();
    // Works without a choice too: no port is passed as an empty name and no model as NoModel, and
    // PortFor settles which port to use. The model is passed as the row's index field, not as its
    // position in the list.
    const std::string port = TPrinterPanelLauncher::PortFor(
        chosen >= 0 ? interfaceCombo_->itemText(chosen).toStdString() : std::string(),
        model >= 0 && static_cast<std::size_t>(model) < models.size()
            ? models[static_cast<std::size_t>(model)].index
            : TModelCatalogue::NoModel);
    std::string error;
    if (!TPrinterPanelLauncher::Open(port, error)) {
        ErrorBox(error);
    }
}

void TFormBoot::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A restore from the task bar is spontaneous; only a show by the program starts over.
    if (!event->spontaneous()) {
        // Runs at each show by the program, so coming back to this window centres it again, drops
        // the earlier choices and looks for ports anew. A restore after minimising keeps them.
        TWindowPlacement::CentreOnScreen(*this);
        FormShow();
    }
}

void TFormBoot::closeEvent(QCloseEvent* event) {
    // QDialog::closeEvent is left out on purpose: it would call reject(), which here clicks Quit
    // and so would ask to close again. The port is closed before Closed is emitted, because that
    // signal ends the message loop.
    event->accept();
    FormClose();
    emit Closed();
}

void TFormBoot::mouseReleaseEvent(QMouseEvent* event) {
    FormMouseUp(event->button(), event->position().toPoint());
    QDialog::mouseReleaseEvent(event);
}

void TFormBoot::reject() {
    // Clicking the button instead of calling close() makes Esc follow its state: while Quit is
    // disabled, click() does nothing. It also replaces QDialog's own reject(), which would hide
    // the window without closing the port.
    endBtn_->click();
}
