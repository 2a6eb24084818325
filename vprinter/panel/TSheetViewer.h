#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TSheetCanvas;

// One sheet whole, or one of its detail images, at a zoom the person picks ("Fit" the window,
// or 5 % up to single dots at 6400 %), with millimetre rulers from the paper's edges, guides
// 5 mm inside them, and where the mouse stands. Each image is listed by what it shows (the
// detail's heading and inks), its file name in the tooltip.
class TSheetViewer : public QDialog {
    Q_OBJECT
public:
    TSheetViewer(const QString& folder, const QString& sheet, const QStringList& details,
                 QWidget* parent = nullptr);

    void ShowImage(int index);  // 0 the sheet, 1.. its details
    void SetZoom(int percent);  // 0 fits the window
    int ImageCount() const;
    // What the image list calls an image: "Sheet", or the title its file gives
    // ("VSD1 Bi-D Black/Color, black ink"), else "Detail n".
    static QString ImageName(const QString& title, int index, int details);

    TSheetCanvas* Canvas() const { return canvas_; }
    // Offers "Scan this sheet..." through the virtual scanner of the printer serving port.
    void SetScanPort(const QString& port);

private:
    QString folder_;
    QStringList files_;
    QImage image_;
    QComboBox* images_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QCheckBox* guides_ = nullptr;
    QLabel* pointer_ = nullptr;
    QLabel* error_ = nullptr;
    TSheetCanvas* canvas_ = nullptr;
    QString scanPort_;
    QPushButton* scan_ = nullptr;
};
