#include "platform/translations/TTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include "platform/paths/TPaths.h"

QString TTranslations::Folder() {
    return QString::fromStdString(TPaths::DataFile("translations"));
}

bool TTranslations::Install(QCoreApplication& application) {
    // QLocale() is the system's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) unless a test set one.
    const QLocale locale;
    auto* own = new QTranslator(&application);
    const bool found =
        own->load(locale, QStringLiteral("svcadjust"), QStringLiteral("_"), Folder());
    if (found) {
        QCoreApplication::installTranslator(own);
        // Qt's own texts only beside ours, so a window never mixes in a third language.
        auto* qt = new QTranslator(&application);
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
        } else {
            delete qt;
        }
    } else {
        delete own;
    }
    return found;
}
