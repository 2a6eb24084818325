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

// Widest a sheet is laid out in the PDF, in pixels of the document; the sheet files are scaled
// down to it so the PDF stays small.
constexpr int PageImageWidth = 420;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Laying out text needs fonts, and so an application object; the terminal front end has none
// until its first PDF.
bool EnsureGuiApplication() {
    if (QGuiApplication::instance() != nullptr) {
        return qobject_cast<QGuiApplication*>(QGuiApplication::instance()) != nullptr;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    static int argc = 1;
    static char name[] = "svcadjust";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> application;
    application = std::make_unique<QGuiApplication>(argc, argv);
    return true;
}

}  // namespace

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
    if (!EnsureGuiApplication()) {
        error = "PDF needs the program's window system, which this process has not started";
        return false;
    }
    QTextDocument document;
    std::vector<QString> names;
    const std::string html = TServiceReport::Html(content, [&](size_t index, const TReportPage&) {
        return "page-" + std::to_string(index + 1) + ".png";
    });
    for (size_t i = 0; i < content.pages.size(); ++i) {
        QImage image(QString::fromStdString(content.pages[i].path));
        if (!image.isNull()) {
            image = image.scaledToWidth(PageImageWidth * 2, Qt::SmoothTransformation);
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
            if (!Pdf(content, bytes, error)) {
                return false;
            }
            break;
        case TFormat::Unknown:
            error = "the report file must end in .html or .pdf";
            return false;
    }
    TAtomicFileWriter writer;
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()),
                                        bytes.size());
    if (writer.Write(path, data) != TFileWriteResult::Ok) {
        error = "cannot write " + path + ": " + writer.LastError();
        return false;
    }
    return true;
}
