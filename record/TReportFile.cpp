/*
 * Writes a service report to disk as HTML or PDF, chosen by the file name's ending. Save produces
 * the complete report in memory and only then hands it to the atomic writer, so a failed layout
 * never touches the target. The PDF is made from the same HTML generator: Pdf gives each sheet
 * image a name, registers the scaled picture under it, and lets Qt lay out and print the document.
 */
#include "record/TReportFile.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "eepcopy/TAtomicFileWriter.h"

namespace {

// The sheet files are scaled down to this width before they go into the PDF, which keeps it
// small while the sheet's print stays readable.
constexpr int PdfImageWidth = 900;

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold in a UTF-8 path.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Laying out text needs fonts, and so an application object. The terminal front end has none:
// it gets one for the time of the layout.
std::unique_ptr<QGuiApplication> GuiApplicationIfNone() {
    if (QGuiApplication::instance() != nullptr) {
        return nullptr;
    }
    // The offscreen platform needs no display. A platform already set in the environment is
    // respected.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // QGuiApplication keeps referring to argc and argv for as long as it lives, so they are static
    // and outlast this function.
    static int argc = 1;
    static char name[] = "svcadjust";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

// Only the ending counts, in any case: "Report.PDF" is a PDF. The file's content is not looked at.
TReportFile::TFormat TReportFile::FormatOf(const std::string& path) {
    const std::string lower = Lower(path);
    if (lower.ends_with(".html") || lower.ends_with(".htm")) {
        return TFormat::Html;
    }
    if (lower.ends_with(".pdf")) {
        return TFormat::Pdf;
    }
    return TFormat::Unknown;
}

bool TReportFile::Pdf(const TReportContent& content, std::string& pdf, std::string& error) {
    // A process can hold just one Qt application object, so an existing console one cannot be
    // joined by the GUI one that fonts need.
    if (QCoreApplication::instance() != nullptr &&
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        error = "PDF needs a Qt GUI application object, and this process has a console one";
        return false;
    }
    // Null when the caller already has an application. Declared before the document so that it is
    // destroyed after it.
    const std::unique_ptr<QGuiApplication> application = GuiApplicationIfNone();
    QTextDocument document;
    std::vector<QString> names;
    const std::string html = TServiceReport::Html(content, [&](size_t index, const TReportPage&) {
        // This name must match the one given to addResource below, or the image is not found:
        // index 0 is "page-1.png" in both places.
        return "page-" + std::to_string(index + 1) + ".png";
    });
    for (size_t i = 0; i < content.pages.size(); ++i) {
        QImage image;
        image.loadFromData(reinterpret_cast<const uchar*>(content.pages[i].png.data()),
                           static_cast<int>(content.pages[i].png.size()), "PNG");
        // Data that does not decode leaves a null image, which cannot be scaled. Scaling by width
        // keeps the proportions: 1800 by 2600 becomes 900 by 1300.
        if (!image.isNull()) {
            image = image.scaledToWidth(PdfImageWidth, Qt::SmoothTransformation);
        }
        document.addResource(QTextDocument::ImageResource,
                             QUrl(QString::fromStdString("page-" + std::to_string(i + 1) + ".png")),
                             image);
    }
    document.setHtml(QString::fromStdString(html));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer's life before bytes is examined, so the PDF is finished
        // by then.
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromStdString("Service report"));
        writer.setCreator("svcadjust");
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        document.print(&writer);
    }
    if (bytes.isEmpty()) {
        error = "the PDF could not be laid out";
        return false;
    }
    // The length is passed explicitly because PDF data may contain zero bytes.
    pdf.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

bool TReportFile::Save(const TReportContent& content, const std::string& path, std::string& error) {
    std::string bytes;
    switch (FormatOf(path)) {
        case TFormat::Html:
            bytes = TServiceReport::Html(content);
            break;
        case TFormat::Pdf:
            // Pdf has already filled in error, so it is passed on unchanged.
            if (!Pdf(content, bytes, error)) {
                return false;
            }
            break;
        case TFormat::Unknown:
            error = "the report file must end in .html or .pdf";
            return false;
    }
    TAtomicFileWriter writer;
    // A view into bytes, not a copy: bytes must stay alive and unchanged until Write returns.
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()),
                                        bytes.size());
    TFileWriteOptions options;
    options.followLink = false;  // a report lands only where it was asked to
    if (writer.Write(path, data, options) != TFileWriteResult::Ok) {
        error = "cannot write " + path + ": " + writer.LastError();
        return false;
    }
    return true;
}
