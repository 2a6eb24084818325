#include "app/TPrinterPanelLauncher.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>

#include "platform/paths/TPaths.h"
#include "platform/ports/TPortDirectory.h"

std::string TPrinterPanelLauncher::PortFor(const std::string& chosenPort, int modelIndex) {
    if (!chosenPort.empty()) {
        return chosenPort;
    }
    const auto& builtIns = TPortDirectory::BuiltIns();
    return modelIndex == 2 && builtIns.size() > 1 ? builtIns[1].name : builtIns[0].name;
}

bool TPrinterPanelLauncher::Open(const std::string& port, std::string& error) {
    const std::string program = TPaths::ProgramDir() + "/vprinter-panel";
    if (::access(program.c_str(), X_OK) != 0) {
        error = "The printer panel program " + program + " is missing.";
        return false;
    }
    if (!QProcess::startDetached(QString::fromStdString(program),
                                 QStringList{QString::fromStdString(port)})) {
        error = "The printer panel program " + program + " could not be started.";
        return false;
    }
    return true;
}
