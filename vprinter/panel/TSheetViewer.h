#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QScrollArea;

// One sheet whole, or one of its detail images, at a zoom the person picks ("Fit" the
// window, or 25 % to 400 %).
class TSheetViewer : public QDialog {
    Q_OBJECT
public:
    TSheetViewer(const QString& folder, const QString& sheet, const QStringList& details,
                 QWidget* parent = nullptr);

    void ShowImage(int index);  // 0 the sheet, 1.. its details
    void SetZoom(int percent);  // 0 fits the window
    int ImageCount() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Redraw();

    QString folder_;
    QStringList files_;
    QImage image_;
    int zoom_ = 0;
    QComboBox* images_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* picture_ = nullptr;
};
