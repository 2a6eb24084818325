#pragma once

#include <QListWidget>
#include <QMap>
#include <QString>
#include <QStringList>

// Thumbnails of the sheets in a printer's pages folder, newest first. Refresh() picks up the
// sheets that came out since the last look; only those are read. Opening a sheet (double
// click or Enter) shows it whole in a TSheetViewer, with its detail images.
class TSheetsView : public QListWidget {
    Q_OBJECT
public:
    static constexpr int ThumbnailWidth = 120;

    explicit TSheetsView(QWidget* parent = nullptr);

    void SetFolder(const QString& folder);
    // The port whose printer scans the sheets opened from here ("Scan this sheet...").
    void SetScanPort(const QString& port) { scanPort_ = port; }
    const QString& Folder() const { return folder_; }
    void Refresh();

    // The sheet files of a folder listing (no detail images), newest first.
    static QStringList SheetFiles(const QStringList& names);
    // The detail images of a sheet, in their order.
    static QStringList DetailFiles(const QString& sheet, const QStringList& names);

    void OpenSheet(const QString& name);

private:
    QString folder_;
    QString scanPort_;
    QStringList shown_;
};
