/*
 * Fills numbered places in a format and remembers, under the finished text, what it was made from.
 * Compose writes that memory and Find reads it, both under one lock, so they may run on different
 * threads.
 */
#include "catalogue/TComposedText.h"

#include <deque>
#include <map>
#include <mutex>

namespace {

// Enough for every text a window shows at one time; the oldest are forgotten first.
constexpr size_t Remembered = 512;

struct TRemembered {
    std::mutex lock;
    std::map<std::string, TComposedText::TParts> parts;
    std::deque<std::string> order;
};

TRemembered& Memory() {
    static TRemembered memory;
    return memory;
}

}  // namespace

std::string TComposedText::Fill(const std::string& format, const std::vector<std::string>& values) {
    std::string text;
    text.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        // For '0' or the end of the format the subtraction wraps to a huge size_t, but the digit
        // test below rejects those. A place without a value stays as written: "%3" with two values
        // remains "%3".
        const size_t place = static_cast<size_t>(next - '1');
        if (format[i] == '%' && next >= '1' && next <= '9' && place < values.size()) {
            text += values[place];
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

std::string TComposedText::Compose(const char* format, std::initializer_list<std::string> values) {
    TParts parts{format, values};
    std::string text = Fill(parts.format, parts.values);
    TRemembered& memory = Memory();
    const std::lock_guard<std::mutex> guard(memory.lock);
    // Only a new text joins the queue, so each key stands there once; composing it again replaces
    // its parts but keeps its age.
    if (memory.parts.insert_or_assign(text, std::move(parts)).second) {
        memory.order.push_back(text);
        if (memory.order.size() > Remembered) {
            memory.parts.erase(memory.order.front());
            memory.order.pop_front();
        }
    }
    return text;
}

bool TComposedText::Find(const std::string& text, TParts& parts) {
    TRemembered& memory = Memory();
    const std::lock_guard<std::mutex> guard(memory.lock);
    const auto it = memory.parts.find(text);
    if (it == memory.parts.end()) {
        return false;
    }
    // Copied out under the lock, since a later Compose may erase the entry.
    parts = it->second;
    return true;
}
