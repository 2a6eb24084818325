#pragma once

#include <string>

// Opens the panel window of the virtual printer on a port (the vprinter-panel program beside
// this one), as a program of its own, so it stays while the main window is in use.
class TPrinterPanelLauncher {
public:
    // The port whose panel the boot window opens: the chosen one, else the built-in port of
    // the chosen model (its ModelIndex), else the first model's.
    static std::string PortFor(const std::string& chosenPort, int modelIndex);
    // False with the reason when the program cannot be started.
    static bool Open(const std::string& port, std::string& error);
};
