#include "console/TFormAdjust.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include "console/TScreenCursor.h"
#include "platform/pktlink/pktlink.h"
#include "platform/portsel/portsel.h"

namespace {

constexpr uint8_t ModelT500 = 1;
constexpr uint8_t ModelT510 = 2;

}  // namespace

TFormAdjust::TFormAdjust(TMessageBoxes& boxes, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      boxes_(boxes),
      modelIndex_([] { return uint8_t{255}; }) {
    setObjectName("FormAdjust");
    setWindowTitle("Adjustment program");
    BuildControls();
}

void TFormAdjust::BuildControls() {
    returnPnl_ = new QFrame(this);
    returnPnl_->setObjectName("ReturnPnl");
    returnPnl_->setFrameShape(QFrame::StyledPanel);
    returnPnl_->setFrameShadow(QFrame::Raised);

    modelNameLbl_ = new QLabel(returnPnl_);
    modelNameLbl_->setObjectName("ModelNameLbl");
    QFont bold = modelNameLbl_->font();
    bold.setBold(true);
    modelNameLbl_->setFont(bold);
    modelNameLbl_->setAlignment(Qt::AlignCenter);
    modelNameLbl_->setMinimumWidth(modelNameLbl_->fontMetrics().horizontalAdvance(
                                       QString::fromStdString(ModelName(ModelT510))) +
                                   16);

    adjustQuitBtn_ = new QPushButton("Quit", returnPnl_);
    adjustQuitBtn_->setObjectName("AdjustQuitBtn");
    connect(adjustQuitBtn_, &QPushButton::clicked, this, &TFormAdjust::AdjustQuitBtnClick);

    auto* returnLayout = new QVBoxLayout(returnPnl_);
    returnLayout->addWidget(modelNameLbl_);
    returnLayout->addWidget(adjustQuitBtn_);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(returnPnl_, 0, Qt::AlignLeft | Qt::AlignBottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormAdjust::SetModelIndexSource(std::function<uint8_t()> modelIndex) {
    modelIndex_ = std::move(modelIndex);
}

std::string TFormAdjust::ModelName(uint8_t modelIndex) {
    switch (modelIndex) {
        case ModelT500:
            return "Corvel Photo T500";
        case ModelT510:
            return "Corvel Photo T510";
        default:
            return {};
    }
}

void TFormAdjust::FormShow() {
    ShowModelName();
}

void TFormAdjust::ShowModelName() {
    const uint8_t modelIndex = modelIndex_();
    modelNameLbl_->setText(QString::fromStdString(ModelName(modelIndex)));
    if (modelIndex != ModelT500 && modelIndex != ModelT510) {
        boxes_.MessageBox("Error", "program miss!!", TMsgIcon::Error, TMsgButtons::Ok);
    }
}

void TFormAdjust::AdjustQuitBtnClick() {
    close();
}

void TFormAdjust::FormClose() {
    TScreenCursor::SetBusy();
    ReleaseLink();
    TScreenCursor::SetNormal();
    emit Closed();
}

void TFormAdjust::ReleaseLink() {
    uint8_t flag = 0;
    LinkTerminate(&flag);
    PortClose();
}

void TFormAdjust::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A restore from the task bar is spontaneous; only a show by the program is a new session.
    if (!event->spontaneous()) {
        if (const QScreen* screen = this->screen(); screen != nullptr) {
            move(screen->availableGeometry().center() - rect().center());
        }
        FormShow();
    }
}

void TFormAdjust::closeEvent(QCloseEvent* event) {
    event->accept();
    FormClose();
}
