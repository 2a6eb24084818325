/*
 * Shows the recorded repair sessions in one table and the entries of the selected session in
 * another, with statistics on a second tab and a report saved on request. Showing the window, a
 * change in a filter or a change of tab leads to Refresh, which queries the record, refills the
 * session table and selects its first row. ShowEntries then follows the selection. The session id
 * travels in the first cell of each row, and SelectedSession takes it from there for both the
 * entries and the report. Failures and notices share one note label, so the latest text replaces
 * the one before.
 */
#include "app/TFormServiceRecord.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <vector>

#include "console/TWindowPlacement.h"
#include "platform/time/TClock.h"
#include "record/TRecordStats.h"
#include "record/TReportFile.h"
#include "record/TServiceRecord.h"
#include "record/TServiceReport.h"

namespace {

// Makes an empty, read-only table whose rows are selected whole and one at a time. SelectedSession
// relies on this: whatever cell was clicked, there is one row to look at.
QTableWidget* Table(QWidget* parent, const char* name, const QStringList& heads) {
    auto* table = new QTableWidget(0, static_cast<int>(heads.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(heads);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// The row must already exist, so callers set the row count first. The table owns the new items and
// deletes those they replace, which lets a refresh write over old rows without clearing them.
void SetRow(QTableWidget* table, int row, const std::vector<std::string>& cells) {
    for (size_t column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(QString::fromStdString(cells[column]));
        // A detail longer than its column is cut off; the tooltip keeps it whole.
        item->setToolTip(item->text());
        table->setItem(row, static_cast<int>(column), item);
    }
}

// What an entry says besides its item, in one cell.
std::string Detail(const TRecordedEntry& e) {
    // The text depends on the kind: a reading with value "proposed" and message "a=8" gives
    // "proposed: a=8", while a backup, restore or dump gives its path and adds the digest only if
    // there is one. Other kinds leave the cell empty.
    switch (e.kind) {
        case TRecordKind::Failure:
            return TServiceReport::CodeText(e.code) + " " + e.message;
        case TRecordKind::Maintenance:
            return e.message;
        case TRecordKind::Reading:
            return e.value + ": " + e.message;
        case TRecordKind::Backup:
        case TRecordKind::Restore:
        case TRecordKind::Dump:
            return e.path + (e.digest.empty() ? "" : "  SHA-256 " + e.digest);
        default:
            return {};
    }
}

}  // namespace

TFormServiceRecord::TFormServiceRecord(TServiceRecord& record, TClock& clock, TMessageBoxes& boxes,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window), record_(record), clock_(clock), boxes_(boxes) {
    setObjectName("FormServiceRecord");
    setWindowTitle(tr("Service record"));

    auto* filterLabel = new QLabel(tr("USB ID"), this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName("UsbIdFilterEdit");
    filter_->setPlaceholderText(tr("all printers"));
    filter_->setMaxLength(18);
    filterLabel->setBuddy(filter_);
    auto* benchLabel = new QLabel(tr("Bench"), this);
    bench_ = new QLineEdit(this);
    bench_->setObjectName("BenchFilterEdit");
    bench_->setPlaceholderText(tr("all benches"));
    benchLabel->setBuddy(bench_);
    auto* sinceLabel = new QLabel(tr("Since"), this);
    since_ = new QLineEdit(this);
    since_->setObjectName("SinceFilterEdit");
    since_->setPlaceholderText(tr("YYYY-MM-DD"));
    // Room for the longer of the two accepted forms: YYYY-MM-DD HH:MM:SS is 19 characters.
    since_->setMaxLength(19);
    sinceLabel->setBuddy(since_);
    auto* top = new QHBoxLayout;
    top->addWidget(filterLabel);
    top->addWidget(filter_, 1);
    top->addWidget(benchLabel);
    top->addWidget(bench_, 1);
    top->addWidget(sinceLabel);
    top->addWidget(since_);
    where_ = new QLabel(this);
    where_->setObjectName("RecordWhereLbl");

    sessions_ = Table(this, "SessionList",
                      {tr("Session"), tr("Started"), tr("Ended"), tr("Model"), tr("Port"),
                       tr("USB ID"), tr("Head ID"), tr("Bench"), tr("Technician")});
    entries_ =
        Table(this, "EntryList",
              {tr("Time"), tr("Kind"), tr("Item"), tr("Value"), tr("Before"), tr("Details")});
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(sessions_);
    split->addWidget(entries_);
    stats_ = new QPlainTextEdit(this);
    stats_->setObjectName("StatsText");
    stats_->setReadOnly(true);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("ServiceRecordTabs");
    tabs_->addTab(split, tr("Sessions"));
    tabs_->addTab(stats_, tr("Statistics"));

    note_ = new QLabel(this);
    note_->setObjectName("RecordNoteLbl");
    note_->setWordWrap(true);
    saveReport_ = new QPushButton(tr("Save report..."), this);
    saveReport_->setObjectName("SaveReportBtn");
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName("ServiceRecordCloseBtn");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(note_, 1);
    bottom->addWidget(saveReport_);
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(where_);
    layout->addWidget(tabs_, 1);
    layout->addLayout(bottom);
    resize(1100, 600);

    // The signals are connected only after everything is built. Adding the first tab already emits
    // currentChanged, and a Refresh at that point would use note_ while it is still null.
    connect(filter_, &QLineEdit::textChanged, this, [this] { Refresh(); });
    connect(bench_, &QLineEdit::textChanged, this, [this] { Refresh(); });
    connect(since_, &QLineEdit::textChanged, this, [this] { Refresh(); });
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { Refresh(); });
    connect(sessions_, &QTableWidget::itemSelectionChanged, this, [this] { ShowEntries(); });
    connect(saveReport_, &QPushButton::clicked, this, [this] { SaveReportBtnClick(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void TFormServiceRecord::SetReportPathSource(std::function<bool(std::string&)> source) {
    // An empty function brings the save dialog back, since AskReportPath tests for one before
    // calling it.
    reportPath_ = std::move(source);
}

void TFormServiceRecord::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a show made by the program reads the record again; a restore by the window system keeps
    // the position, the lists and the selection as they were.
    if (!event->spontaneous()) {
        TWindowPlacement::CentreOnScreen(*this);
        Refresh();
    }
}

void TFormServiceRecord::SetNote(const QString& text, bool failure) {
    note_->setText(text);
    QPalette palette = note_->palette();
    // Black is set explicitly because the palette is kept between calls: without it a notice after
    // a failure would stay red.
    palette.setColor(QPalette::WindowText, failure ? Qt::red : Qt::black);
    note_->setPalette(palette);
}

void TFormServiceRecord::Refresh() {
    TSessionFilter filter;
    // Upper-casing makes the USB ID filter indifferent to how it was typed; the bench is passed on
    // in the case given.
    filter.usbId = filter_->text().trimmed().toUpper().toStdString();
    filter.bench = bench_->text().trimmed().toStdString();
    const std::string since = since_->text().trimmed().toStdString();
    std::vector<TRecordSession> sessions;
    // Refresh runs at every keystroke, so a half-typed date that is refused here only sets the
    // note. The tables and statistics keep what they last showed until the date is complete or the
    // field is empty.
    if (!since.empty() && !TServiceRecord::IsDate(since)) {
        SetNote(tr("Since takes a date as YYYY-MM-DD or YYYY-MM-DD HH:MM:SS."), true);
        return;
    }
    filter.since = since;
    const bool read = record_.Sessions(filter, sessions);
    // Set even when there is no notice, because the empty text clears the note of an earlier
    // refresh. A failed read then replaces it with its reason.
    SetNote(QString::fromStdString(record_.TakeNotice()), false);
    if (!read) {
        SetNote(tr("The service record cannot be read: %1.")
                    .arg(QString::fromStdString(record_.LastError())),
                true);
    }
    where_->setText(tr("Showing %1.").arg(QString::fromStdString(record_.Where())));
    // Statistics are gathered only while their tab is in front; switching to it calls Refresh
    // again and fills them. They follow the date filter alone, not the USB ID or the bench.
    if (tabs_->currentWidget() == stats_) {
        TRecordStats stats;
        std::string error;
        stats_->setPlainText(
            TRecordStats::Gather(record_, since, stats, error)
                ? QString::fromStdString(stats.Text())
                : tr("The statistics cannot be read: %1.").arg(QString::fromStdString(error)));
    }
    // The row count comes before the cells, as SetRow needs the rows to exist. With no sessions it
    // becomes 0, which also drops the selection.
    sessions_->setRowCount(static_cast<int>(sessions.size()));
    for (size_t i = 0; i < sessions.size(); ++i) {
        const TRecordSession& s = sessions[i];
        SetRow(sessions_, static_cast<int>(i),
               {std::to_string(s.id), s.started, s.ended.empty() ? "(not closed)" : s.ended,
                s.model, s.portName.empty() ? std::to_string(s.portCode) : s.portName,
                s.usbId.empty() ? "unidentified" : s.usbId, s.headId, s.bench, s.technician});
        // Must follow SetRow, which has just created this item. SelectedSession reads the id from
        // this role and not from the displayed text.
        sessions_->item(static_cast<int>(i), 0)->setData(Qt::UserRole, QVariant::fromValue(s.id));
    }
    sessions_->resizeColumnsToContents();
    if (!sessions.empty()) {
        sessions_->selectRow(0);
    }
    // Called directly because the selection signal is not enough: if row 0 was selected already,
    // selecting it again emits nothing, and the entries of the previous session would stay on
    // screen.
    ShowEntries();
}

int64_t TFormServiceRecord::SelectedSession() const {
    // A selected row yields an item for each of its cells, so the first one serves to find the
    // row. The id is then taken from column 0.
    const QList<QTableWidgetItem*> chosen = sessions_->selectedItems();
    if (chosen.isEmpty()) {
        return 0;
    }
    const QTableWidgetItem* first = sessions_->item(chosen.front()->row(), 0);
    return first != nullptr ? first->data(Qt::UserRole).toLongLong() : 0;
}

void TFormServiceRecord::ShowEntries() {
    const int64_t session = SelectedSession();
    saveReport_->setEnabled(session != 0);
    std::vector<TRecordedEntry> entries;
    // With no session the query is skipped and the entry table is emptied below. A failed query
    // sets the note but still goes on to refill the table from the vector.
    if (session != 0 && !record_.Entries(session, entries)) {
        SetNote(
            tr("The entries cannot be read: %1.").arg(QString::fromStdString(record_.LastError())),
            true);
    }
    entries_->setRowCount(static_cast<int>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        const TRecordedEntry& e = entries[i];
        SetRow(entries_, static_cast<int>(i),
               {e.at, TServiceRecord::KindName(e.kind), e.item, e.value,
                e.hasBefore ? e.before : "", Detail(e)});
    }
    entries_->resizeColumnsToContents();
}

bool TFormServiceRecord::AskReportPath(std::string& path) {
    if (reportPath_) {
        return reportPath_(path);
    }
    // The suggested file lies in the home directory and carries the session id, so session 12
    // gives service-report-12.pdf.
    QFileDialog dialog(
        this, tr("Save service report"),
        QDir::home().filePath(QString("service-report-%1.pdf").arg(SelectedSession())),
        tr("Service report (*.pdf *.html)"));
    dialog.setObjectName("ReportSaveDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets .pdf, so it passes the format check in
    // SaveReportBtnClick.
    dialog.setDefaultSuffix("pdf");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    path = dialog.selectedFiles().front().toStdString();
    return true;
}

void TFormServiceRecord::SaveReportBtnClick() {
    const int64_t session = SelectedSession();
    // The button is disabled without a session, but this method is public and can be called
    // directly.
    if (session == 0) {
        return;
    }
    std::string path;
    if (!AskReportPath(path)) {
        return;
    }
    std::string error;
    TReportContent content;
    TReportSelection selection;
    selection.sessionId = session;
    // The extension is checked first, so a wrong one is refused before anything is gathered from
    // the record.
    if (TReportFile::FormatOf(path) == TReportFile::TFormat::Unknown) {
        error = "the report file must end in .html or .pdf";
    } else if (TServiceReport::Gather(record_, selection, TServiceRecord::Stamp(clock_.LocalTime()),
                                      content, error)) {
        TReportFile::Save(content, path, error);
    }
    // The error text decides the outcome: any text left by the steps above counts as a failure and
    // is shown in both the note and a message box.
    if (!error.empty()) {
        SetNote(tr("No report was saved: %1.").arg(QString::fromStdString(error)), true);
        boxes_.MessageBox("Error!",
                          tr("The service report cannot be saved: %1.")
                              .arg(QString::fromStdString(error))
                              .toStdString(),
                          TMsgIcon::Error, TMsgButtons::Ok);
        return;
    }
    SetNote(tr("The service report of session %1 has been saved to %2.")
                .arg(QString::number(session), QString::fromStdString(path)),
            false);
}
