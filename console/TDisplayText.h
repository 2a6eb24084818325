#pragma once

#include <string>

#include <QString>

// The window's side of the texts that the Qt-free layers mark with SVC_TRANSLATE_NOOP: each is
// translated where it is shown, under the one context of where it is shown, so a text stays one
// row of the catalogue. A text with no translation (or built from parts) is shown as it is.
class TDisplayText {
public:
    // The status area: the workflows' busy, done and error messages.
    static constexpr const char* StatusContext = "Status";
    // Message boxes and file dialogs: their captions, texts and filters.
    static constexpr const char* DialogContext = "Dialogs";
    // The catalogue's captions of controls: item lists, their items, the Bi-D items.
    static constexpr const char* CatalogueContext = "Catalogue";

    static QString Status(const std::string& text);
    static QString Dialog(const std::string& text);
    static QString Catalogue(const char* text);
};
