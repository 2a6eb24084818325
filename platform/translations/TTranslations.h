#pragma once

class QCoreApplication;
class QString;

// The texts of the windows in the language of the locale: the program's own catalogue and
// Qt's (standard buttons, dialogs). Without a catalogue for the locale the texts stay English.
class TTranslations {
public:
    // Call once the application object exists, before any window is made. Gives whether the
    // program's own catalogue was found for the locale.
    static bool Install(QCoreApplication& application);
    // Where the program's catalogues are: beside the program in the build tree, else in the
    // data folder of the install prefix.
    static QString Folder();
};
