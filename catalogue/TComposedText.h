#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// A text built from a marked format with numbered places ("The backup is of %1.") and the values
// that fill them. The English text is the whole result, the same bytes as if joined by hand; the
// window finds the format and the values again by the whole text (TDisplayText), translates the
// format and fills in the values in the window's language. The texts pass through many layers as
// plain strings (status area, captured messages, message boxes), so the format is remembered
// here rather than carried along with each.
class TComposedText {
public:
    struct TParts {
        std::string format;
        std::vector<std::string> values;
    };

    // The format with %1..%9 replaced by the values, in one pass (a value's own "%2" stays).
    static std::string Compose(const char* format, std::initializer_list<std::string> values);
    static std::string Fill(const std::string& format, const std::vector<std::string>& values);
    // The format and values of a text that Compose made lately; false for any other text.
    static bool Find(const std::string& text, TParts& parts);
};
