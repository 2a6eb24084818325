#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QWidget>

#include "platform/frontend/TMessageBoxes.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QPushButton;
class QTableWidget;
class TClock;
class TServiceRecord;

// The "Service record" window of the boot window's pop-up menu: the repair sessions, newest
// first, filtered by a USB ID (or its serial part), a bench and a date; the entries of the
// session chosen; and its service report, saved as HTML or PDF where the technician says. It
// says which record it shows (the bench's own or the shop's); a second tab holds the record's
// statistics.
class TFormServiceRecord : public QWidget {
    Q_OBJECT

public:
    TFormServiceRecord(TServiceRecord& record, TClock& clock, TMessageBoxes& boxes,
                       QWidget* parent = nullptr);

    // Where the report goes; by default a save dialog. False when the technician cancelled.
    void SetReportPathSource(std::function<bool(std::string& path)> source);

    // Reads the sessions again with the filters of UsbIdFilterEdit, BenchFilterEdit and
    // SinceFilterEdit; the first stays chosen.
    void Refresh();
    // The session chosen in SessionList, 0 for none.
    int64_t SelectedSession() const;
    void SaveReportBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowEntries();
    void SetNote(const QString& text, bool failure);
    bool AskReportPath(std::string& path);

    TServiceRecord& record_;
    TClock& clock_;
    TMessageBoxes& boxes_;
    std::function<bool(std::string&)> reportPath_;
    QLineEdit* filter_ = nullptr;
    QLineEdit* bench_ = nullptr;
    QLineEdit* since_ = nullptr;
    QLabel* where_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QPlainTextEdit* stats_ = nullptr;
    QTableWidget* sessions_ = nullptr;
    QTableWidget* entries_ = nullptr;
    QPushButton* saveReport_ = nullptr;
    QLabel* note_ = nullptr;
};
