// vprinter-panel: the front of a virtual printer in a window.

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

#include "platform/ports/TPortDirectory.h"
#include "platform/translations/TTranslations.h"
#include "vprinter/panel/TPrinterPanel.h"

// Settles all that needs no window first. Help and version go to stdout and return 0; a parse
// error or a bad port argument goes to stderr with the help text and returns 2. Only then are the
// application and the panel made, and the event loop's result is returned.
int main(int argc, char** argv) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "The panel of the virtual printer serving PORT (USB001 and USB002 are started when "
        "they are not running).");
    const QCommandLineOption help({"h", "help"}, "Displays help on commandline options.");
    parser.addOption(help);
    const QCommandLineOption version("version", "show the version and exit");
    parser.addOption(version);
    parser.addPositionalArgument("PORT", "the printer's port name, for example USB001");
    const QCommandLineOption pages("pages", "the folder of the printer's sheets", "FOLDER");
    parser.addOption(pages);
    // Parsed before the window system is reached, so --help works without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // Without an application object the parser cannot name the program itself.
    const QByteArray helpText =
        parser.helpText().replace("<executable_name>", "vprinter-panel").toLocal8Bit();
    // parse() only reports failure, where process() would exit by itself and needs an application
    // object. That is why help and version are tested by hand below.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "vprinter-panel: %s\n%s", parser.errorText().toLocal8Bit().constData(),
                     helpText.constData());
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(helpText.constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("vprinter-panel (svcadjust) %s\n", SVC_VERSION);
        return 0;
    }
    const QStringList args = parser.positionalArguments();
    // The count is tested first, so args[0] exists when its name is checked.
    if (args.size() != 1 || !TPortDirectory::IsValidName(args[0].toStdString())) {
        std::fprintf(stderr, "vprinter-panel: give one port name, for example USB001.\n%s",
                     helpText.constData());
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("vprinter-panel");
    // Before the panel is built, since tr() looks a text up at the moment it is called.
    TTranslations::Install(app);
    // Without --pages the folder is an empty string.
    TPrinterPanel panel(args[0], parser.value(pages));
    panel.show();
    return QApplication::exec();
}
