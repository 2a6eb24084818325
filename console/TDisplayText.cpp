#include "console/TDisplayText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// A message joined from marked lines ("...occurred." + "\n" + "The printer is in use ...") has
// no row of its own: the longest run of leading lines that has one is taken, then the rest.
QString Translate(const char* context, const std::string& text) {
    const QString whole = QCoreApplication::translate(context, text.c_str());
    if (whole != QString::fromStdString(text) || text.find('\n') == std::string::npos) {
        return whole;
    }
    const QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
    QStringList shown;
    for (qsizetype first = 0; first < lines.size();) {
        qsizetype last = lines.size();
        QString part;
        for (; last > first + 1; --last) {
            const QString run = lines.mid(first, last - first).join(QLatin1Char('\n'));
            part = QCoreApplication::translate(context, run.toUtf8().constData());
            if (part != run) {
                break;
            }
        }
        if (last == first + 1) {
            part = QCoreApplication::translate(context, lines[first].toUtf8().constData());
        }
        shown << part;
        first = last;
    }
    return shown.join(QLatin1Char('\n'));
}

}  // namespace

QString TDisplayText::Status(const std::string& text) {
    return Translate(StatusContext, text);
}

QString TDisplayText::Dialog(const std::string& text) {
    return Translate(DialogContext, text);
}

QString TDisplayText::Catalogue(const char* text) {
    return QCoreApplication::translate(CatalogueContext, text);
}
