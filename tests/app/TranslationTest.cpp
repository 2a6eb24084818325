// The windows in German under a German locale, exactly as before without a catalogue for the
// locale, and a German catalogue that leaves no text untranslated.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include "app/TApplicationWindows.h"
#include "app/TFormBoot.h"
#include "app/TSheetReviewDialog.h"
#include "catalogue/TComposedText.h"
#include "catalogue/TModelCatalogue.h"
#include "catalogue/TPromptCatalogue.h"
#include "commands/TStatusFrontEnd.h"
#include "console/TConnectSequence.h"
#include "console/TDisplayText.h"
#include "console/TFormAdjust.h"
#include "eepcopy/TBackupSource.h"
#include "platform/time/TManualClock.h"
#include "platform/translations/TTranslations.h"
#include "platform/wire/TWireProtocol.h"
#include "scan/TScanImage.h"
#include "tests/app/TScriptedMessageBoxes.h"

namespace {

// Checks the program's texts twice over: as live windows and display functions show them, and as
// the catalogue's source XML holds them. The window tests set the default locale, call Install,
// and only then build the windows, whose controls the helpers here look up by object name. Tables
// hold the English and German of a text side by side, so the German and the French test run
// through the same rows. Default locale and installed translators belong to the whole process, so
// the fixture resets both after each test. The catalogue test needs no window and reads the XML
// directly.
QString TextOf(QWidget& window, const char* name) {
    QObject* control = window.findChild<QObject*>(name);
    if (control == nullptr) {
        return QStringLiteral("<no %1>").arg(name);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        return group->title();
    }
    return QStringLiteral("<%1 has no text>").arg(name);
}

// The index counts from 0 through the group's radio buttons, so 4 is the fifth. It must be in
// range, because value() yields a null pointer past the end. A missing group gives an empty
// string, which fails the caller's comparison instead of crashing.
QString ItemCaption(TFormAdjust& adjust, const char* list, int index) {
    auto* group = adjust.findChild<QGroupBox*>(list);
    return group == nullptr ? QString() : group->findChildren<QRadioButton*>().value(index)->text();
}

// Reads the accessible name, not the edit's content. A missing edit gives an empty string, so the
// comparison fails with a message.
std::string EditName(TFormAdjust& adjust, const char* edit) {
    auto* control = adjust.findChild<QLineEdit*>(edit);
    return control == nullptr ? std::string() : control->accessibleName().toStdString();
}

// Returns the whole memo, and the tests compare all of it. A later ShowStatus therefore has to
// replace the earlier text: once the backup line is shown, "Please select item." must be gone.
QString StatusText(TFormAdjust& adjust) {
    return adjust.findChild<QPlainTextEdit*>("StatusMemo")->toPlainText();
}

// A text of a window, where it is, what it is in English and in German.
struct TShownText {
    bool boot;  // the boot window, else the main window
    const char* control;
    const char* english;
    const char* german;
};

// Spaces count, since the comparison is exact: the blank at the end of "for Linux " and the long
// gap in the maximum value text must survive in both languages.
const std::vector<TShownText> Shown = {
    {true, "EndBtn", "Quit", "Beenden"},
    {true, "Panel3", "Port Selection", "Anschlusswahl"},
    {true, "Label2", "for Linux ", "für Linux "},
    {false, "GetStatusBtn", "Get Status", "Status abfragen"},
    {false, "BidInputOKBtn", "Input", "Eingabe"},
    {false, "BidInputTitleLbl", "Bi-D adjustment ", "Bi-D-Justage "},
    {false, "BidVSD1BkInputCheckBox", "VSD1 Black", "VSD1 Schwarz"},
    {false, "ProCounterCheckMsgLbl2", "The present maximum value is                points.",
     "Der aktuelle Höchstwert ist                Punkte."},
    {false, "GroupBox21", "replaced parts", "ersetzte Teile"},
};

// Texts the Qt-free layers build from a format and values, as the window shows them.
const TBackupSource Backup{"Corvel Photo T510", "B510000002ABCDEFGH", "", "2004-07-03 14:45:10",
                           "00"};

struct TJoinedText {
    const char* what;
    // Built afresh by each call of Joined(). It has to equal the english field byte for byte, so
    // composing may leave no visible marker in the string.
    std::string text;  // the English text, as the terminal prints it
    const char* english;
    const char* german;
};

// Only the message matters here: the image and Load's result are dropped. The string stays empty
// if Load writes no error, and the row using it would then fail.
std::string LoadError(const std::string& path) {
    cv::Mat scan;
    std::string error;
    TScanImage::Load(path, scan, error);
    return error;
}

// Each row pairs a text made by the program's own code with the two results expected from
// TDisplayText::Dialog. In the restore question %1 is itself a composed description, so the outer
// sentence and the inner one both have to be translated. The single value "-41" fills %1 in two
// places. The last row is joined with plain +, so no known format covers it and it stays English
// even under the German locale.
std::vector<TJoinedText> Joined() {
    return {
        {"a backup's description, values of its own marked", Backup.Describe(),
         "Corvel Photo T510, USB ID B510000002ABCDEFGH, no valid head ID, backed up on "
         "2004-07-03 14:45:10",
         "Corvel Photo T510, USB-ID B510000002ABCDEFGH, keine gültige Kopf-ID, gesichert: "
         "2004-07-03 14:45:10"},
        {"the restore question, a composed text inside a composed text",
         TComposedText::Compose("The backup is of %1.\nWrite it into this printer?",
                                {Backup.Describe()}),
         "The backup is of Corvel Photo T510, USB ID B510000002ABCDEFGH, no valid head ID, backed "
         "up on 2004-07-03 14:45:10.\nWrite it into this printer?",
         "Die Sicherung stammt von Corvel Photo T510, USB-ID B510000002ABCDEFGH, keine gültige "
         "Kopf-ID, gesichert: 2004-07-03 14:45:10.\nIn diesen Drucker schreiben?"},
        {"a verdict whose value stands twice",
         TComposedText::Compose("the outermost cell %1 is the best; the true value lies beyond the "
                                "printed ones: write %1 and print the page again",
                                {"-41"}),
         "the outermost cell -41 is the best; the true value lies beyond the printed ones: write "
         "-41 and print the page again",
         "das äußerste Feld -41 ist das beste; der wahre Wert liegt jenseits der gedruckten: -41 "
         "schreiben und die Seite erneut drucken"},
        {"a composed line, then a marked one",
         TComposedText::Compose("The backup is of a %1; this printer is a %2.",
                                {"Corvel Photo T510", "Corvel Photo T500"}) +
             "\nThe printer is in use by another program.",
         "The backup is of a Corvel Photo T510; this printer is a Corvel Photo T500.\nThe printer "
         "is in use by another program.",
         "Die Sicherung stammt von einem Corvel Photo T510; dieser Drucker ist ein Corvel Photo "
         "T500.\nDer Drucker wird von einem anderen Programm benutzt."},
        {"a sheet reader's refusal, from the reader itself", LoadError("/nowhere/sheet.png"),
         "no such file: /nowhere/sheet.png", "keine solche Datei: /nowhere/sheet.png"},
        {"the market the printer is set to, a catalogue name in a status line",
         TComposedText::Compose("%1.", {TModelCatalogue::Rows()[1].marketName}),
         "South America / East Euro / Asia.", "Südamerika / Osteuropa / Asien."},
        {"a joined text nobody composed",
         "The backup is of a " + Backup.model + " (from elsewhere).",
         "The backup is of a Corvel Photo T510 (from elsewhere).",
         "The backup is of a Corvel Photo T510 (from elsewhere)."},
    };
}

// The status line of a restore refused for the wrong model.
std::string BackupLine() {
    // The value is a composed text too. German therefore needs two translations, "Sicherung: %1."
    // around the description and the description's own wording, while model, USB ID and date pass
    // through unchanged.
    return TComposedText::Compose("Backup: %1.", {Backup.Describe()});
}

// A Bi-D reading as the review dialog lists it.
TSheetReading BidReading() {
    // Gives the review dialog three kinds of line: a readable item, an unreadable one and a
    // warning with two values.
    TSheetReading reading;
    reading.ok = true;
    reading.page = "bid";
    TSheetItem item;
    item.name = "vsd1-black";
    item.value = 7;
    item.readable = true;
    item.verdict =
        TComposedText::Compose("the cell %1 shows no seam and no overlap", {std::to_string(7)});
    // push_back stores a copy, so the same item can be altered for the next entry. Its value stays
    // 7, but the line expected for the unreadable item shows no value.
    reading.items.push_back(item);
    item.name = "vsd1-color";
    item.readable = false;
    // The part in brackets is detail that the dialog's line leaves out: the tests expect the text
    // to end at "look at the sheet".
    item.verdict = "not readable: look at the sheet (the cells do not agree on one value)";
    reading.items.push_back(item);
    reading.warnings.push_back(TComposedText::Compose(
        "%1: print the Bi-D page again after writing %2", {"eco-black", "-6"}));
    return reading;
}

std::vector<std::string> ReviewLines(const TSheetReading& reading) {
    // The scan is a plain white image of 60 rows by 40 columns, enough to construct the dialog. It
    // is never shown or executed, so its list must be filled by the constructor.
    TSheetReviewDialog dialog(cv::Mat(60, 40, CV_8UC1, cv::Scalar(255)), reading, nullptr);
    std::vector<std::string> lines;
    auto* list = dialog.findChild<QListWidget*>("SheetReviewVerdicts");
    // Without the list widget the loop does not run, and the empty result fails the comparison.
    for (int row = 0; list != nullptr && row < list->count(); ++row) {
        lines.push_back(list->item(row)->text().toStdString());
    }
    return lines;
}

class TranslationTest : public testing::Test {
protected:
    void TearDown() override {
        // Finds the translators as children of the application, so Install has to parent them
        // there for this cleanup to work. findChildren returns a separate list, which makes
        // deleting its entries inside the loop harmless.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        // Without this the next test in the same process would start under the German or French
        // locale.
        QLocale::setDefault(QLocale::c());
    }

    // Call this after the locale is set and Install has run, as both tests do, so that the
    // translations are in place while the windows are built.
    void MakeWindows() {
        windows = std::make_unique<TApplicationWindows>(&boxes, &clock);
        windows->Start();
    }

    // What the row's control shows now.
    std::string Shows(const TShownText& text) {
        // The two forms are different classes, so the casts give the conditional expression one
        // common type.
        QWidget& window = text.boot ? static_cast<QWidget&>(windows->FormBoot())
                                    : static_cast<QWidget&>(windows->FormAdjust());
        return TextOf(window, text.control).toStdString();
    }

    TManualClock clock;
    TScriptedMessageBoxes boxes;
    // Declared last and so destroyed first: the windows were given pointers to boxes and clock,
    // which must outlive them.
    std::unique_ptr<TApplicationWindows> windows;
};

TEST_F(TranslationTest, UnderAGermanLocaleTheWindowsShowTheGermanTexts) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Install gets only the application, so the language has to come from the default locale set
    // above. A failure stops the test here, since the German comparisons below would all fail with
    // it.
    ASSERT_TRUE(TTranslations::Install(*QCoreApplication::instance()));
    MakeWindows();
    for (const TShownText& text : Shown) {
        EXPECT_EQ(Shows(text), text.german) << text.control;
    }
    TFormAdjust& adjust = windows->FormAdjust();
    // The catalogue's item names, the workflows' status texts and the prompts' captions, all
    // Qt-free, translated where the window shows them.
    EXPECT_EQ(ItemCaption(adjust, "AdjustRdoGrp", 4).toStdString(), "Bi-D-Justage");
    // What a screen reader says of an edit is in the window's language too.
    EXPECT_EQ(EditName(adjust, "HeadAngularInputEdit"), "Kopfwinkel Wert");
    adjust.Frame().ShowStatus(StatusError, "Please select item.");
    EXPECT_EQ(StatusText(adjust).toStdString(), "Bitte wählen Sie einen Punkt aus.");
    const TPromptRow& abort = TPromptCatalogue::Find(TPromptId::AbortFunction);
    EXPECT_EQ(TDisplayText::Dialog(abort.caption).toStdString(), "Bestätigen");
    EXPECT_EQ(TDisplayText::Dialog(abort.text).toStdString(), "Diese Funktion abbrechen?");
    // A message joined from marked lines at run time takes each line's translation.
    const std::string inUse =
        std::string(TConnectSequence::NoChannelText) + "\n" + TConnectSequence::InUseText;
    EXPECT_EQ(TDisplayText::Dialog(inUse).toStdString(),
              "Ein Kommunikationsfehler ist aufgetreten.\n"
              "Der Drucker wird von einem anderen Programm benutzt.");
    // Lines are translated one by one: the first is known and turns German, the second is not and
    // passes through as it is.
    EXPECT_EQ(TDisplayText::Dialog("Communication error occurred.\nvprinter: USB009").toStdString(),
              "Ein Kommunikationsfehler ist aufgetreten.\nvprinter: USB009");
    // Texts built from a format and values: the format translated, the values filled in.
    for (const TJoinedText& joined : Joined()) {
        EXPECT_EQ(TDisplayText::Dialog(joined.text).toStdString(), joined.german) << joined.what;
    }
    adjust.Frame().ShowStatus(StatusError, BackupLine());
    EXPECT_EQ(StatusText(adjust).toStdString(),
              "Sicherung: Corvel Photo T510, USB-ID B510000002ABCDEFGH, keine gültige Kopf-ID, "
              "gesichert: 2004-07-03 14:45:10.");
    // The order is items first, then warnings. The item names, such as vsd1-black, stay the same
    // in both languages.
    EXPECT_EQ(ReviewLines(BidReading()),
              (std::vector<std::string>{
                  "vsd1-black = 7  (das Feld 7 zeigt weder Spalt noch Überlappung)",
                  "vsd1-color: nicht lesbar: sehen Sie sich das Blatt an",
                  "eco-black: nach dem Schreiben von -6 die Bi-D-Seite erneut drucken"}));
    EXPECT_EQ(QCoreApplication::translate("TPrinterPanel", WirePrinterStateName(4)).toStdString(),
              "bereit");
    auto* markets = windows->FormBoot().findChild<QComboBox*>("DestinationCombo");
    ASSERT_NE(markets, nullptr);
    EXPECT_EQ(markets->itemText(0).toStdString(), "Nordamerika / Westeuropa");
    // Qt's own standard buttons come in the same language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Abbrechen");
}

TEST_F(TranslationTest, WithoutACatalogueForTheLocaleTheTextsAreTheSourceTextsByteForByte) {
    // French: the program has no catalogue for it, and takes none of Qt's either.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Having no catalogue is reported by the result alone, and the next check makes sure that no
    // translator was left behind.
    EXPECT_FALSE(TTranslations::Install(*QCoreApplication::instance()));
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
    MakeWindows();
    for (const TShownText& text : Shown) {
        EXPECT_EQ(Shows(text), text.english) << text.control;
    }
    TFormAdjust& adjust = windows->FormAdjust();
    EXPECT_EQ(ItemCaption(adjust, "AdjustRdoGrp", 4).toStdString(), "Bi-D adjustment");
    EXPECT_EQ(EditName(adjust, "HeadAngularInputEdit"), "Head angular value");
    adjust.Frame().ShowStatus(StatusError, "Please select item.");
    EXPECT_EQ(StatusText(adjust).toStdString(), "Please select item.");
    EXPECT_EQ(TDisplayText::Dialog("Do you abort this function?").toStdString(),
              "Do you abort this function?");
    // NoPrinterText already contains a line break, so the joined message has three lines.
    const std::string inUse =
        std::string(TConnectSequence::NoPrinterText) + "\n" + TConnectSequence::InUseText;
    EXPECT_EQ(TDisplayText::Dialog(inUse).toStdString(),
              "Communication error occurred.\nPlease confirm the power for printer and I/F cable "
              "connection.\nThe printer is in use by another program.");
    for (const TJoinedText& joined : Joined()) {
        // Checks the composed text by itself first, so a failure tells whether composing or
        // displaying changed it.
        EXPECT_EQ(joined.text, joined.english) << joined.what;
        EXPECT_EQ(TDisplayText::Dialog(joined.text).toStdString(), joined.english) << joined.what;
    }
    adjust.Frame().ShowStatus(StatusError, BackupLine());
    EXPECT_EQ(
        StatusText(adjust).toStdString(),
        "Backup: Corvel Photo T510, USB ID B510000002ABCDEFGH, no valid head ID, backed up on "
        "2004-07-03 14:45:10.");
    EXPECT_EQ(ReviewLines(BidReading()),
              (std::vector<std::string>{"vsd1-black = 7  (the cell 7 shows no seam and no overlap)",
                                        "vsd1-color: not readable: look at the sheet",
                                        "eco-black: print the Bi-D page again after writing -6"}));
}

// Every message of the German catalogue is translated, keeps the placeholders of its source
// and keeps its line breaks.
TEST(TranslationCatalogue, EveryGermanTextIsFinishedAndKeepsPlaceholdersAndLineBreaks) {
    // Opens the XML source of the catalogue, not a compiled one, so the source tree must be
    // present when the test runs.
    QFile file(QStringLiteral(SVC_SOURCE_DIR "/translations/svcadjust_de.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // Takes one digit after the percent sign, so "%10" would count as %1.
    const QRegularExpression placeholder(QStringLiteral("%\\d|%n"));
    const auto placeholders = [&](const QString& text) {
        QStringList all;
        for (auto it = placeholder.globalMatch(text); it.hasNext();) {
            all << it.next().captured();
        }
        // Sorting lets a translation move its placeholders about but not drop or repeat one: a
        // source with %1 twice needs a German text with %1 twice.
        all.sort();
        return all;
    };
    int messages = 0;
    // Kept outside the loop because a message's source element comes before its translation, which
    // is compared with it in a later pass.
    QString source;
    std::vector<std::string> faults;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QStringLiteral("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QStringLiteral("translation")) {
            // Must be read before the reader moves on, as the attributes belong to the current
            // start element.
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            // A message with a number ("%n scanner(s) found") holds one form per plural form.
            QStringList forms;
            QString text;
            // Reads up to the closing translation tag. The atEnd check also ends the loop on
            // malformed or cut-off XML.
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                                     xml.name() == QStringLiteral("translation"))) {
                if (xml.isStartElement() && xml.name() == QStringLiteral("numerusform")) {
                    forms << xml.readElementText();
                } else if (xml.isCharacters()) {
                    // Appended because the reader may deliver one text in several pieces. White
                    // space between plural forms lands here too, but is ignored once forms has
                    // entries.
                    text += xml.text();
                }
            }
            // A plain message counts as a single form. An empty translation thus becomes one empty
            // form and is reported as not finished, not skipped.
            if (forms.isEmpty()) {
                forms << text;
            }
            for (const QString& german : forms) {
                ++messages;
                // Any type attribute counts as a fault, whatever its value. The chain records at
                // most one fault per form, and an unfinished text is not compared further.
                if (!type.isEmpty() || german.isEmpty()) {
                    faults.push_back("not finished: " + source.toStdString());
                } else if (placeholders(german) != placeholders(source)) {
                    faults.push_back("placeholders differ: " + source.toStdString());
                } else if (german.count(QLatin1Char('\n')) != source.count(QLatin1Char('\n'))) {
                    faults.push_back("line breaks differ: " + source.toStdString());
                }
            }
        }
    }
    // A parse error also ends the loop above, so without this check a broken file could pass on
    // the messages read before the error.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Guards against passing on a file in which no translation was found.
    EXPECT_GT(messages, 0);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
}

}  // namespace
