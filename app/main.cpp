#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/TApplication.h"
#include "app/TApplicationWindows.h"

namespace {

// Qt aborts with a terse platform-plugin message when there is no display; say what to do.
bool HasDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::cerr << "svcadjust: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                     "Start it from a desktop session (X11 or Wayland), or give it a virtual "
                     "display:\n"
                     "  xvfb-run -a "
                  << argv[0]
                  << "\n(then attach a viewer such as x11vnc to that display to see the window)\n";
        return 1;
    }

    TApplication application(argc, argv);
    try {
        TApplicationWindows windows;
        windows.Start();
        TApplication::exec();
    } catch (const std::exception& e) {
        application.ShowException(e.what());
    } catch (...) {
        application.ShowException("Unknown exception");
    }
    return 0;
}
