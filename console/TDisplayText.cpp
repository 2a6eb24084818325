#include "console/TDisplayText.h"

#include <QCoreApplication>

namespace {

QString Translate(const char* context, const std::string& text) {
    return QCoreApplication::translate(context, text.c_str());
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
