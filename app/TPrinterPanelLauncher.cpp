/*
 * Picks the port whose panel is to be opened and starts the panel program for it as a detached
 * process, with the port as its only argument.
 */
#include "app/TPrinterPanelLauncher.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>

#include "catalogue/TModelCatalogue.h"
#include "platform/paths/TPaths.h"

std::string TPrinterPanelLauncher::PortFor(const std::string& chosenPort, int modelIndex) {
    if (!chosenPort.empty()) {
        return chosenPort;
    }
    // The range is checked before the cast, since uint8_t would wrap: 256 would become 0 and -1
    // would become 255, and either could find a model nobody chose.
    const TModelRow* model = modelIndex >= 0 && modelIndex < 256
                                 ? TModelCatalogue::Find(static_cast<uint8_t>(modelIndex))
                                 : nullptr;
    return model != nullptr ? model->builtInPort : TModelCatalogue::Rows().front().builtInPort;
}

bool TPrinterPanelLauncher::Open(const std::string& port, std::string& error) {
    const std::string program = TPaths::ProgramDir() + "/vprinter-panel";
    // Tested beforehand so that an absent or non-executable file gets its own message, apart from
    // a failed start.
    if (::access(program.c_str(), X_OK) != 0) {
        error = QCoreApplication::translate("TPrinterPanelLauncher",
                                            "The printer panel program %1 is missing.")
                    .arg(QString::fromStdString(program))
                    .toStdString();
        return false;
    }
    if (!QProcess::startDetached(QString::fromStdString(program),
                                 QStringList{QString::fromStdString(port)})) {
        error = QCoreApplication::translate("TPrinterPanelLauncher",
                                            "The printer panel program %1 could not be started.")
                    .arg(QString::fromStdString(program))
                    .toStdString();
        return false;
    }
    return true;
}
