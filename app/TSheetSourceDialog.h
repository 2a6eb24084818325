#pragma once

#include <map>
#include <string>

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// Where "Read sheet..." takes the sheet from: an image file, or a scanner that SANE finds,
// with the resolution to scan at and any backend options. What was chosen last is offered
// again.
class TSheetSourceDialog : public QDialog {
    Q_OBJECT

public:
    struct TChoice {
        bool scanner = false;
        std::string file;
        std::string device;
        int dpi = 600;
        std::string options;  // "NAME=VALUE NAME=VALUE"
    };
    static constexpr int DefaultDpi = 600;

    // page: the page to be read, for the heading.
    TSheetSourceDialog(const std::string& page, const TChoice& last, QWidget* parent);

    TChoice Choice() const { return choice_; }
    // "source=Flatbed mode=Color" as backend options; false with why for a word without "=".
    static bool ParseOptions(const std::string& text, std::map<std::string, std::string>& options,
                             std::string& error);

private:
    void ListScanners();
    void Browse();
    void ReadClicked();
    void Follow();

    TChoice choice_;
    bool listed_ = false;
    QRadioButton* fromFile_;
    QRadioButton* fromScanner_;
    QLineEdit* file_;
    QComboBox* scanners_;
    QComboBox* dpi_;
    QLineEdit* options_;
    QLabel* scannerNote_;
    QLabel* problem_;
};
