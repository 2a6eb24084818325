#pragma once

#include <QDialog>
#include <QString>

#include <string>
#include <thread>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Scan this sheet...": one sheet of the printer's pages folder through the virtual scanner
// beside the printer, at the resolution, colour, skew and noise the person picks, into a file
// the person names; says where it went, or why not. The printer scans on its own thread of the
// control socket and this window waits for it on one of its own, so the panel stays live.
class TSheetScanDialog : public QDialog {
    Q_OBJECT
public:
    // sheet: the sheet's file name in the pages folder ("0007-...-page.png").
    TSheetScanDialog(const QString& port, const QString& sheet, QWidget* parent = nullptr);
    ~TSheetScanDialog() override;  // waits for a scan under way

    void StartScan();
    bool Busy() const { return busy_; }
    // A file name beside the person's files for this sheet and resolution.
    static QString DefaultFile(unsigned sheet, int dpi);

    // Closed while a scan is under way, the window goes and is deleted once the scan ends,
    // so the panel never waits for it.
    void done(int result) override;

signals:
    void ScanFinished(bool ok);

private:
    void Finish(bool ok, const QString& text);
    void Browse();

    QString port_;
    unsigned sheet_ = 0;
    bool busy_ = false;
    bool fileEdited_ = false;
    bool closeWhenDone_ = false;
    std::thread worker_;
    QComboBox* dpi_ = nullptr;
    QComboBox* colour_ = nullptr;
    QDoubleSpinBox* skew_ = nullptr;
    QDoubleSpinBox* noise_ = nullptr;
    QCheckBox* headFirst_ = nullptr;
    QLineEdit* file_ = nullptr;
    QPushButton* scan_ = nullptr;
    QLabel* message_ = nullptr;
};
