#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/wire/TByteStream.h"

// Where printers of this machine are found. A running virtual printer publishes itself as a
// Unix socket "<port name>.sock" in TPaths::RuntimeDir(), beside "<port name>.lock" which it
// holds with flock for its whole life. The built-in ports are always listed; opening one that
// nobody serves starts the vprinter program for it. Details: docs/link-protocol.md.
class TPortDirectory {
public:
    // One per model of the catalogue: its built-in port.
    struct TBuiltIn {
        std::string name;
        std::string model;        // vprinter --model
        std::string description;  // what a person is told the port is
    };
    static const std::vector<TBuiltIn>& BuiltIns();
    // What printer a listed port reaches, in words: "virtual Corvel Photo T500" for a
    // built-in port, "virtual printer" for one that a virtual printer run by hand claimed.
    static std::string Describe(const std::string& name);

    // Makes the runtime folder when it is missing and checks that it is ours alone: a real
    // folder (not a link), owned by this user, writable by nobody else. Nothing is published
    // or looked for in a folder that fails, since another user could plant sockets there.
    static bool PrepareFolder(std::string& error);

    static std::string SocketPath(const std::string& name);
    // Beside it, "<port name>.control": the virtual printer's control messages (panel, the
    // control mode of vprinter), which never travel on the link.
    static std::string ControlSocketPath(const std::string& name);
    static std::string LockPath(const std::string& name);
    // Letters, digits, ':', '_' and '-', 1 to 32 characters: safe as a file name.
    static bool IsValidName(const std::string& name);
    // The boot window's prefixes: "USB", "QXUSB", "LPT".
    static bool PassesFilter(const std::string& name);
    // The boot window's conversion: digits after "USB" + 1024, after "LPT" + 1151, else 0.
    static uint16_t PortCode(const std::string& name);

    // True while some process holds the port's lock.
    static bool IsLive(const std::string& name);
    // Names of the live sockets in the folder; sockets left by dead printers are removed.
    static std::vector<std::string> LiveNames();
    // The port list: built-ins first, then live sockets by name; names that fail the filter,
    // and names whose code an earlier name already has, are left out.
    static std::vector<std::string> Ports();

    // Why a printer serving name would not be offered in the port list (a prefix the list
    // does not take, or a port code that an earlier listed port already has); empty when it
    // is offered.
    static std::string WhyUnlisted(const std::string& name);

    // Connects to the socket of a live port. A printer that has just claimed its name may not
    // have made its socket yet: while the port stays live, tries again for up to waitMs.
    static std::unique_ptr<TByteStream> ConnectLive(const std::string& name, int waitMs);
    // The default connector of PortOpen. ioError gets the detail when nullptr is returned:
    // -1 no such port, -2 nobody listening, -3 the built-in printer could not be started.
    static std::unique_ptr<TByteStream> Connect(uint16_t portCode, int16_t& ioError);
    // Where a built-in port's printer draws its sheets: <state folder>/pages/<name>.
    static std::string PagesFolder(const std::string& name);
    static bool IsBuiltIn(const std::string& name);
    // Starts vprinter for a built-in port as a detached process; does not wait for it.
    static bool StartBuiltIn(const std::string& name);
    // The process id written in the port's lock file, 0 when unknown.
    static int OwnerPid(const std::string& name);
};
