// vprinter-panel: the front of a virtual printer in a window.

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

#include "platform/ports/TPortDirectory.h"
#include "vprinter/panel/TPrinterPanel.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("vprinter-panel");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "The panel of the virtual printer serving PORT (USB001 and USB002 are started when "
        "they are not running).");
    parser.addHelpOption();
    parser.addPositionalArgument("PORT", "the printer's port name, for example USB001");
    const QCommandLineOption pages("pages", "the folder of the printer's sheets", "FOLDER");
    parser.addOption(pages);
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.size() != 1 || !TPortDirectory::IsValidName(args[0].toStdString())) {
        std::fprintf(stderr, "vprinter-panel: give one port name, for example USB001.\n%s",
                     parser.helpText().toLocal8Bit().constData());
        return 2;
    }
    TPrinterPanel panel(args[0], parser.value(pages));
    panel.show();
    return QApplication::exec();
}
