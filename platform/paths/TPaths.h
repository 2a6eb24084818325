#pragma once

#include <string>

// The folders the program uses, from the XDG base directories. Nothing here creates a folder;
// callers that write create theirs on demand (EnsureDirectory).
class TPaths {
public:
    // $XDG_DATA_HOME or ~/.local/share
    static std::string UserDataDir();
    // $XDG_STATE_HOME/svcadjust or ~/.local/state/svcadjust
    static std::string StateDir();
    // $XDG_RUNTIME_DIR/svcadjust, or /tmp/svcadjust-<uid> when the variable is unset:
    // the sockets of running virtual printers, one per port name.
    static std::string RuntimeDir();
    // The folder of the running executable (where vprinter and the data files are installed).
    static std::string ProgramDir();
    // Creates the folder and its parents (mode 0700 for the runtime folder); true when it exists.
    static bool EnsureDirectory(const std::string& path, unsigned mode = 0755);
};
