#include "console/TDisplayText.h"

#include <QCoreApplication>
#include <QStringList>

#include "catalogue/TComposedText.h"

namespace {

QString Translate(const char* context, const std::string& text, int depth);

// A text's row under its context. The parts of a composed text (a backup's description, its
// "no valid head ID", a market's name) may be marked where they are built, under the context of
// another place that shows them: for those the other contexts are asked too.
QString Row(const char* context, const std::string& text, bool part) {
    const QString source = QString::fromStdString(text);
    for (const char* where : {context, TDisplayText::StatusContext, TDisplayText::DialogContext,
                              TDisplayText::CatalogueContext}) {
        const QString translated = QCoreApplication::translate(where, text.c_str());
        if (translated != source || !part) {
            return translated;
        }
    }
    return source;
}

// One text: its own row, else the row of the format it was composed from, filled with the
// values as shown (a value may be a marked or composed text itself).
QString TranslateOne(const char* context, const std::string& text, int depth) {
    const QString shown = Row(context, text, depth > 0);
    TComposedText::TParts parts;
    if (shown != QString::fromStdString(text) || depth > 3 || !TComposedText::Find(text, parts)) {
        return shown;
    }
    const std::string format = Row(context, parts.format, true).toStdString();
    for (std::string& value : parts.values) {
        if (value != text) {
            value = Translate(context, value, depth + 1).toStdString();
        }
    }
    return QString::fromStdString(TComposedText::Fill(format, parts.values));
}

// A message joined from marked lines ("...occurred." + "\n" + "The printer is in use ...") has
// no row of its own: the longest run of leading lines that has one is taken, then the rest.
QString Translate(const char* context, const std::string& text, int depth) {
    const QString whole = TranslateOne(context, text, depth);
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
            part = TranslateOne(context, run.toStdString(), depth);
            if (part != run) {
                break;
            }
        }
        if (last == first + 1) {
            part = TranslateOne(context, lines[first].toStdString(), depth);
        }
        shown << part;
        first = last;
    }
    return shown.join(QLatin1Char('\n'));
}

}  // namespace

QString TDisplayText::Status(const std::string& text) {
    return Translate(StatusContext, text, 0);
}

QString TDisplayText::Dialog(const std::string& text) {
    return Translate(DialogContext, text, 0);
}

QString TDisplayText::Catalogue(const char* text) {
    return QCoreApplication::translate(CatalogueContext, text);
}
