/*
 * Builds the modal version dialog in its constructor: a sunken panel with the program icon beside
 * four lines of text, and an OK button below. The icon is painted in code, at the size the widget
 * style gives for message box icons. OK, Esc and a close request all lead to accept(), so exec()
 * returns Accepted whichever way the box ends.
 */
#include "app/TAboutBox.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The program icon: a printer with a sheet coming out, drawn at the screen's pixel density.
QPixmap ProgramIcon(int size, qreal pixelRatio) {
    // The pixmap is allocated in physical pixels and then marked with the ratio, so painting goes
    // on in logical units: size 32 at ratio 2 makes a 64 by 64 pixmap that still takes 32 by 32 in
    // the layout.
    QPixmap pixmap(QSize(size, size) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    // A new pixmap has undefined content, and the shapes below leave parts of it uncovered.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes are given on a 32-unit grid: size 48 scales them by 1.5, so the sheet's left edge
    // at 9 falls at 13.5.
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(QPen(QColor(40, 40, 40), 1.2));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(9, 3, 14, 10));  // sheet in the tray
    painter.setBrush(QColor(70, 90, 160));
    painter.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);  // body
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(8, 19, 16, 10));  // printed sheet
    painter.setPen(QPen(QColor(0, 0, 200), 1.2));
    painter.drawLine(QPointF(11, 23), QPointF(21, 23));
    painter.drawLine(QPointF(11, 26), QPointF(18, 26));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(80, 220, 80));
    painter.drawEllipse(QPointF(25, 15), 1.5, 1.5);  // power lamp
    return pixmap;
}

QLabel* Line(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("AboutBox");
    setWindowTitle(tr("Version"));
    setModal(true);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);

    auto* icon = new QLabel(panel);
    icon->setObjectName("ProgramIcon");
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(ProgramIcon(iconSize, devicePixelRatioF()));
    icon->setAlignment(Qt::AlignTop);

    auto* lines = new QVBoxLayout;
    lines->addWidget(Line(panel, "ProductName", "Corvel Photo T500/T510"));
    lines->addWidget(Line(panel, "Comments", tr("Adjustment Program")));
    lines->addWidget(Line(panel, "Copyright", tr("for Linux")));
    lines->addWidget(Line(panel, "Version", "Version 1.1 "));

    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->addWidget(icon, 0, Qt::AlignTop);
    panelLayout->addSpacing(8);
    panelLayout->addLayout(lines);

    auto* okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName("OKButton");
    okButton->setDefault(true);
    okButton->setCursor(Qt::PointingHandCursor);
    connect(okButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);
    // Ties the dialog's size to the layout's hint: longer translated text widens the box, and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TAboutBox::OKButtonClick() {
    accept();
}

void TAboutBox::reject() {
    accept();
}
