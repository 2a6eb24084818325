#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPointF>

// One page image at any zoom, from the whole sheet down to single dots, with millimetre rulers
// measured from the paper's left and top edges. Drag to pan, Ctrl+wheel to zoom around the
// mouse. Where the image file says where it lies on the paper ("Window", "Paper", "Dpi" text),
// the rulers and the readout measure from the paper's edges; otherwise from the image's.
class TSheetCanvas : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr double MinScale = 1.0 / 64;
    static constexpr double MaxScale = 64.0;
    static constexpr int RulerSize = 22;

    explicit TSheetCanvas(QWidget* parent = nullptr);

    void SetImage(const QImage& image);
    const QImage& Image() const { return image_; }
    // Screen pixels per image pixel; 0 fits the image into the view.
    void SetScale(double scale);
    double Scale() const;
    bool Fitting() const { return fit_; }
    // Lines 5 mm inside each paper edge, where the PW sensor marks are read.
    void SetGuides(bool on);
    bool Guides() const { return guides_; }

    // Millimetres from the paper's left and top edge of a point of the viewport.
    QPointF MmAt(const QPoint& viewportPoint) const;
    // The viewport point of a place on the paper given in millimetres from its left and top.
    QPointF ViewportAt(const QPointF& mm) const;
    // The paper's size in millimetres (0 when the image does not say).
    QSizeF PaperMm() const { return paperMm_; }
    // Centres the view on a place of the paper, in millimetres from its left and top.
    void CentreOn(const QPointF& mm);

signals:
    // Where the mouse is on the paper, for a readout; empty text when off the image.
    void PointerMoved(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateBars();
    void ZoomAround(double scale, const QPoint& viewportPoint);
    void DrawRulers(class QPainter& painter);
    double MmPerPixel() const { return 25.4 / dpi_; }
    QPointF ImageOffset() const;  // image pixel at the viewport's top left

    QImage image_;
    QImage reduced_;  // the image smoothly reduced to the scale, when below 1
    double scale_ = 1.0;
    bool fit_ = true;
    bool guides_ = false;
    int dpi_ = 360;
    QPointF originMm_;  // the image's top left, in mm from the paper's left and top
    QSizeF paperMm_;
    QPoint dragFrom_;
    bool dragging_ = false;
};
