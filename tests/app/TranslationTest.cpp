// The windows in German under a German locale, exactly as before without a catalogue for the
// locale, and a German catalogue that leaves no text untranslated.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include "app/TApplicationWindows.h"
#include "app/TFormBoot.h"
#include "catalogue/TPromptCatalogue.h"
#include "commands/TStatusFrontEnd.h"
#include "console/TConnectSequence.h"
#include "console/TDisplayText.h"
#include "console/TFormAdjust.h"
#include "platform/time/TManualClock.h"
#include "platform/translations/TTranslations.h"
#include "tests/app/TScriptedMessageBoxes.h"

namespace {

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

QString ItemCaption(TFormAdjust& adjust, const char* list, int index) {
    auto* group = adjust.findChild<QGroupBox*>(list);
    return group == nullptr ? QString() : group->findChildren<QRadioButton*>().value(index)->text();
}

std::string EditName(TFormAdjust& adjust, const char* edit) {
    auto* control = adjust.findChild<QLineEdit*>(edit);
    return control == nullptr ? std::string() : control->accessibleName().toStdString();
}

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

class TranslationTest : public testing::Test {
protected:
    void TearDown() override {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::c());
    }

    void MakeWindows() {
        windows = std::make_unique<TApplicationWindows>(&boxes, &clock);
        windows->Start();
    }

    // What the row's control shows now.
    std::string Shows(const TShownText& text) {
        QWidget& window = text.boot ? static_cast<QWidget&>(windows->FormBoot())
                                    : static_cast<QWidget&>(windows->FormAdjust());
        return TextOf(window, text.control).toStdString();
    }

    TManualClock clock;
    TScriptedMessageBoxes boxes;
    std::unique_ptr<TApplicationWindows> windows;
};

TEST_F(TranslationTest, UnderAGermanLocaleTheWindowsShowTheGermanTexts) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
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
    EXPECT_EQ(TDisplayText::Dialog("Communication error occurred.\nvprinter: USB009").toStdString(),
              "Ein Kommunikationsfehler ist aufgetreten.\nvprinter: USB009");
    // Qt's own standard buttons come in the same language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Abbrechen");
}

TEST_F(TranslationTest, WithoutACatalogueForTheLocaleTheTextsAreTheSourceTextsByteForByte) {
    // French: the program has no catalogue for it, and takes none of Qt's either.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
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
    const std::string inUse =
        std::string(TConnectSequence::NoPrinterText) + "\n" + TConnectSequence::InUseText;
    EXPECT_EQ(TDisplayText::Dialog(inUse).toStdString(),
              "Communication error occurred.\nPlease confirm the power for printer and I/F cable "
              "connection.\nThe printer is in use by another program.");
}

// Every message of the German catalogue is translated, keeps the placeholders of its source
// and keeps its line breaks.
TEST(TranslationCatalogue, EveryGermanTextIsFinishedAndKeepsPlaceholdersAndLineBreaks) {
    QFile file(QStringLiteral(SVC_SOURCE_DIR "/translations/svcadjust_de.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    const QRegularExpression placeholder(QStringLiteral("%\\d"));
    const auto placeholders = [&](const QString& text) {
        QStringList all;
        for (auto it = placeholder.globalMatch(text); it.hasNext();) {
            all << it.next().captured();
        }
        all.sort();
        return all;
    };
    int messages = 0;
    QString source;
    bool plural = false;  // a message with one form per number, each checked as a text
    std::vector<std::string> faults;
    const auto check = [&](const QString& type, const QString& german) {
        if (!type.isEmpty() || german.isEmpty()) {
            faults.push_back("not finished: " + source.toStdString());
        } else if (placeholders(german) != placeholders(source)) {
            faults.push_back("placeholders differ: " + source.toStdString());
        } else if (german.count(QLatin1Char('\n')) != source.count(QLatin1Char('\n'))) {
            faults.push_back("line breaks differ: " + source.toStdString());
        }
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QStringLiteral("message")) {
            plural = xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
        } else if (xml.name() == QStringLiteral("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QStringLiteral("translation")) {
            ++messages;
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            if (plural) {
                if (!type.isEmpty()) {
                    faults.push_back("not finished: " + source.toStdString());
                }
            } else {
                check(type, xml.readElementText());
            }
        } else if (plural && xml.name() == QStringLiteral("numerusform")) {
            check(QString(), xml.readElementText());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(messages, 0);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
}

}  // namespace
