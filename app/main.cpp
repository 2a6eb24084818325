/*
 * Reads the command line, settles the boot window's preselection and then runs the graphical
 * program. Everything that can be refused is checked on a copy of the arguments before the
 * application object exists, so those paths end without opening a window. Exit code 2 means a
 * command line that was refused, 1 an unreadable port list or no display. After that the order is
 * fixed: application, translations, windows, preselection, event loop.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStringList>

#include "app/TApplication.h"
#include "app/TApplicationWindows.h"
#include "app/TBootPreselection.h"
#include "app/TFormBoot.h"
#include "catalogue/TModelCatalogue.h"
#include "platform/translations/TTranslations.h"

namespace {

// Qt aborts with a terse platform-plugin message when there is no display; say what to do.
bool HasDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset, so DISPLAY="" alone gives false.
        return value != nullptr && *value != '\0';
    };
    // QT_QPA_PLATFORM counts as well, since a platform such as offscreen needs neither X11 nor
    // Wayland.
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// Qt's own options, taken here so the parser lets them through to the application object.
void AddQtOptions(QCommandLineParser& parser) {
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "display",
                             "geometry", "style", "stylesheet", "session", "name", "title"}) {
        // The value name makes the option consume the next word. Without it, "-platform offscreen"
        // would leave "offscreen" as a positional argument, which main refuses.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("VALUE"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // These are switches without a value; a value name here would make them swallow the argument
    // that follows.
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// "t500 or t510", from the catalogue.
QString ModelKeys() {
    QStringList keys;
    for (const TModelRow& row : TModelCatalogue::Rows()) {
        keys << QString::fromUtf8(row.key);
    }
    // Needs at least one catalogue row, as takeLast() must not be called on an empty list. One row
    // gives its key alone; rows a, b and c give "a, b or c".
    const QString last = keys.takeLast();
    return keys.isEmpty() ? last : keys.join(", ") + " or " + last;
}

}  // namespace

int main(int argc, char** argv) {
    // Parsed before the window system is reached, so --help and --version work without a
    // display.
    QCommandLineParser parser;
    // Qt's options are words after one dash (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        "The service program of the Corvel Photo T500 and T510: the boot window lists the\n"
        "printer ports; choose the model and the port and press OK for the main window.\n"
        "It also takes Qt's own options, such as -platform NAME, -style NAME and\n"
        "-reverse (see the Qt documentation).");
    const QCommandLineOption help({"h", "help"}, "show this help on standard output and exit");
    const QCommandLineOption version("version", "show the version and exit");
    const QCommandLineOption model(
        "model", "choose the model in the boot window: " + ModelKeys() + ".", "KEY");
    const QCommandLineOption port(
        "port", "choose the printer port in the boot window (one that svcadjust-cli ports lists).",
        "NAME");
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(model);
    parser.addOption(port);
    // Must come before parse(), which fails on any option it has not been told about.
    AddQtOptions(parser);
    // The program name stays in as the first element, because parse() skips that one. argv itself
    // is left untouched for TApplication.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // Without an application object the parser cannot name the program itself.
    const QByteArray helpText =
        parser.helpText().replace("<executable_name>", "svcadjust").toLocal8Bit();
    // parse() only reports a failure, where process() would exit by itself and needs an
    // application object.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "svcadjust: %s\nTry \"svcadjust --help\" for the usage.\n",
                     parser.errorText().toLocal8Bit().constData());
        return 2;
    }
    // Help wins over version, and both win over stray arguments and a bad model or port; an
    // unknown option has already ended the program above.
    if (parser.isSet(help)) {
        std::fputs(helpText.constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("svcadjust (svcadjust) %s\n", SVC_VERSION);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr,
                     "svcadjust: unexpected argument \"%s\".\nTry \"svcadjust --help\" for the "
                     "usage.\n",
                     parser.positionalArguments().front().toLocal8Bit().constData());
        return 2;
    }
    TBootPreselection preselection;
    std::string refused;
    bool listUnreadable = false;
    // An option that was not given arrives here as an empty string.
    if (!preselection.Set(parser.value(model).toStdString(), parser.value(port).toStdString(),
                          refused, listUnreadable)) {
        std::fprintf(stderr, "svcadjust: %s\n", refused.c_str());
        return listUnreadable ? 1 : 2;
    }
    // Comes after the argument checks, so a wrong argument gives code 2 even where there is no
    // display.
    if (!HasDisplay()) {
        std::cerr << "svcadjust: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                     "Start it from a desktop session (X11 or Wayland), or give it a virtual "
                     "display:\n"
                     "  xvfb-run -a "
                  << argv[0]
                  << "\n(then attach a viewer such as x11vnc to that display to see the window)\n";
        return 1;
    }

    // Declared outside the try block so that it outlives the windows and can still show a message
    // in the handlers.
    TApplication application(argc, argv);
    // Before any window: each takes its texts as it is made.
    TTranslations::Install(application);
    // The desktop entry (and the Wayland app id) that the windows belong to.
    QGuiApplication::setDesktopFileName(SVC_APP_ID);
    try {
        TApplicationWindows windows;
        // The preselection goes in before Start(). If anything in this block throws, the windows
        // are destroyed before the handler runs.
        windows.FormBoot().Preselect(preselection);
        windows.Start();
        TApplication::exec();
    } catch (const std::exception& e) {
        application.ShowException(e.what());
    } catch (...) {
        application.ShowException("Unknown exception");
    }
    return 0;
}
