#pragma once

#include <opencv2/core.hpp>
#include <string>

// The scan of a sheet from a file: PNG, JPEG, TIFF, PNM, or the first page of a PDF (its
// image as the scanner stored it, or the page drawn at PdfDpi; poppler's tools). 8-bit grey or BGR;
// false with a message naming the file.
class TScanImage {
public:
    static constexpr int PdfDpi = 600;
    static bool Load(const std::string& path, cv::Mat& image, std::string& error);
};
