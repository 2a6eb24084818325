#include "record/TServiceRecord.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "platform/time/TClock.h"

namespace {

constexpr std::array<std::pair<TRecordKind, const char*>, 8> KindNames = {{
    {TRecordKind::Read, "read"},
    {TRecordKind::Write, "write"},
    {TRecordKind::Failure, "failure"},
    {TRecordKind::Print, "print"},
    {TRecordKind::Maintenance, "maintenance"},
    {TRecordKind::Backup, "backup"},
    {TRecordKind::Restore, "restore"},
    {TRecordKind::Dump, "dump"},
}};

}  // namespace

std::string TServiceRecord::Stamp(const TLocalTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

const char* TServiceRecord::KindName(TRecordKind kind) {
    for (const auto& [k, name] : KindNames) {
        if (k == kind) {
            return name;
        }
    }
    return "read";
}

bool TServiceRecord::KindFromName(const std::string& name, TRecordKind& kind) {
    for (const auto& [k, n] : KindNames) {
        if (name == n) {
            kind = k;
            return true;
        }
    }
    return false;
}

bool TServiceRecord::IsDate(const std::string& text) {
    static constexpr std::string_view Day = "dddd-dd-dd";
    static constexpr std::string_view Time = "dddd-dd-dd dd:dd:dd";
    const std::string_view shape = text.size() == Day.size() ? Day : Time;
    if (text.size() != shape.size()) {
        return false;
    }
    for (size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == 'd' ? !digit : text[i] != shape[i]) {
            return false;
        }
    }
    const auto number = [&](size_t at, size_t n) { return std::stoi(text.substr(at, n)); };
    const int month = number(5, 2);
    const int day = number(8, 2);
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        return false;
    }
    return shape == Day || (number(11, 2) <= 23 && number(14, 2) <= 59 && number(17, 2) <= 59);
}
