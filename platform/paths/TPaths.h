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
    // A file the program ships (CD-R2.prn): beside the program, as in the build tree, else in
    // the data folder of the install prefix (<prefix>/share/svcadjust beside <prefix>/bin).
    // Where it is in neither, the first place that holds the data folder, so a message names it.
    static std::string DataFile(const std::string& name);
    // Creates the folder and its parents (mode 0700 for the runtime folder); true when it exists.
    static bool EnsureDirectory(const std::string& path, unsigned mode = 0755);
};
