/*
 * Lists a folder's sheets as icons and opens a viewer on the one activated. File names carry the
 * order and the links: the leading number sorts the sheets, and a "-detail" ending ties an image
 * to its sheet. Each item keeps its file name as user data for OpenSheet, and shown_ holds the
 * names that already have an item, so Refresh can run again and again.
 */
#include "vprinter/panel/TSheetsView.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>

#include "vprinter/panel/TSheetViewer.h"

TSheetsView::TSheetsView(QWidget* parent) : QListWidget(parent) {
    setObjectName("sheetsView");
    setViewMode(QListView::IconMode);
    // The proportions of upright A4: 120 wide gives 169 high in whole numbers.
    setIconSize(QSize(ThumbnailWidth, ThumbnailWidth * 297 / 210));
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setSpacing(6);
    setWordWrap(true);
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { OpenSheet(item->data(Qt::UserRole).toString()); });
}

void TSheetsView::SetFolder(const QString& folder) {
    if (folder == folder_) {
        return;
    }
    folder_ = folder;
    // Emptied along with the items; a name found in both folders would otherwise be skipped by
    // Refresh.
    shown_.clear();
    clear();
    Refresh();
}

QStringList TSheetsView::SheetFiles(const QStringList& names) {
    QStringList sheets;
    for (const QString& name : names) {
        // Hidden files are sheets still being written.
        if (name.endsWith(".png") && !name.startsWith('.') && !name.contains("-detail")) {
            sheets << name;
        }
    }
    // The number leads the name, zero-padded, so the newest sorts last by name.
    std::sort(sheets.begin(), sheets.end(), [](const QString& a, const QString& b) {
        // Compared as numbers, so 10000 counts as newer than 9999, which text order would reverse.
        // Equal numbers fall back to the name, also descending.
        const qulonglong na = a.section('-', 0, 0).toULongLong();
        const qulonglong nb = b.section('-', 0, 0).toULongLong();
        return na != nb ? na > nb : a > b;
    });
    return sheets;
}

QStringList TSheetsView::DetailFiles(const QString& sheet, const QStringList& names) {
    // Dropping ".png" turns "0007-a-page.png" into the prefix "0007-a-page-detail".
    const QString prefix = sheet.chopped(4) + "-detail";
    QStringList details;
    for (const QString& name : names) {
        if (name.startsWith(prefix) && name.endsWith(".png")) {
            details << name;
        }
    }
    std::sort(details.begin(), details.end(), [&](const QString& a, const QString& b) {
        // "-detail.png" alone, else "-detail-1.png", "-detail-2.png", ... by number.
        const int na = a.mid(prefix.size()).remove('-').chopped(4).toInt();
        // "-2.png" is reduced to 2 and a bare ".png" to an empty text, which reads as 0 and sorts
        // first; 10 comes after 2.
        const int nb = b.mid(prefix.size()).remove('-').chopped(4).toInt();
        return na < nb;
    });
    return details;
}

void TSheetsView::Refresh() {
    if (folder_.isEmpty()) {
        return;
    }
    const QStringList sheets = SheetFiles(QDir(folder_).entryList(QDir::Files));
    // New sheets come in with the highest numbers: put them in front, oldest of them last.
    int row = 0;
    for (const QString& name : sheets) {
        if (shown_.contains(name)) {
            continue;
        }
        QImageReader reader(QDir(folder_).filePath(name));
        const QSize size = reader.size();
        // Scaling is set before reading, so no full-size image is kept: 1240 x 1754 comes in as
        // 120 x 169. The width test also guards the division.
        if (size.isValid() && size.width() > 0) {
            reader.setScaledSize(
                QSize(ThumbnailWidth, size.height() * ThumbnailWidth / size.width()));
        }
        // The label is the number and all from the fourth dash-separated part on: "0007-a-b-c.png"
        // shows as "0007 c".
        auto* item =
            new QListWidgetItem(QIcon(QPixmap::fromImage(reader.read())),
                                name.section('-', 0, 0) + " " + name.section('-', 3).chopped(4));
        item->setData(Qt::UserRole, name);
        item->setToolTip(name);
        insertItem(row++, item);
        shown_ << name;
    }
}

void TSheetsView::OpenSheet(const QString& name) {
    // The folder is listed afresh, so details written after the thumbnail was made are found too.
    const QStringList names = QDir(folder_).entryList(QDir::Files);
    auto* viewer = new TSheetViewer(folder_, name, DetailFiles(name, names), this);
    viewer->SetScanPort(scanPort_);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->show();
}
