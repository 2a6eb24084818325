#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QDialog>

#include "app/TBootPreselection.h"
#include "platform/frontend/TMessageBoxes.h"

class QComboBox;
class QLabel;
class QMenu;
class QAction;
class QPushButton;

// The boot window: model and port choice and the connection to the printer. It is the
// program's main window: it stays alive, hidden, during a session, and closing it ends the
// program.
class TFormBoot : public QDialog {
    Q_OBJECT

public:
    static constexpr uint8_t NoModel = 255;

    explicit TFormBoot(TMessageBoxes& boxes, QWidget* parent = nullptr);

    // The window shown after a successful connection, and the version box.
    void SetMainWindow(QWidget* mainWindow);
    void SetAboutBox(QDialog* aboutBox);
    // The service record window of the pop-up menu.
    void SetServiceRecordWindow(QWidget* window);
    // The command line's model and port, chosen when the window is first shown; shown again
    // (after Continue) it starts with no choice, as always.
    void Preselect(const TBootPreselection& choice);

    // The choice of the last OK that got as far as converting the port: 1 for the T500, 2 for
    // the T510, 255 otherwise; the code handed to PortOpen.
    [[nodiscard]] uint8_t ModelIndex() const { return modelIndex_; }
    [[nodiscard]] uint16_t PortCode() const { return portCode_; }

    void FormShow();
    void ModelNameComboChange();
    void DestinationComboChange();
    void PortSelectOKBtnClick();
    void EndBtnClick();
    void FormClose();
    void FormMouseUp(Qt::MouseButton button, const QPoint& client);
    void MenuVersionClick();
    void MenuServiceRecordClick();
    // Opens the virtual printer's panel for the chosen port.
    void MenuPrinterPanelClick();

signals:
    // The boot window has closed: the program ends.
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Esc acts as the cancel button.
    void reject() override;

private:
    void BuildControls();
    void RefillPortList();
    [[nodiscard]] std::vector<std::string> PortNames() const;
    void ErrorBox(const std::string& text);

    TMessageBoxes& boxes_;
    QWidget* mainWindow_ = nullptr;
    QDialog* aboutBox_ = nullptr;
    uint8_t modelIndex_ = NoModel;
    uint16_t portCode_ = 0;
    TBootPreselection preselection_;
    bool preselectionPending_ = false;

    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QComboBox* modelNameCombo_ = nullptr;
    QComboBox* interfaceCombo_ = nullptr;
    QComboBox* destinationCombo_ = nullptr;
    QPushButton* portSelectOKBtn_ = nullptr;
    QPushButton* endBtn_ = nullptr;
    QMenu* popupMenu1_ = nullptr;
    QAction* menuVersion_ = nullptr;
    QWidget* serviceRecord_ = nullptr;
    QAction* menuServiceRecord_ = nullptr;
    QAction* menuPrinterPanel_ = nullptr;
};
