#include "Engine/GUI/framework/StringUtils.h"

#include "Engine/GUI/framework/FrameworkUtils.h"
#include "Engine/Utility/CStringUtils.h"

namespace fr {

std::string StringUtils::toString(int n) { return std::to_string(n); }

// Replacement, splitting and widening follow the same rules as the game's text helpers.

bool StringUtils::replace(std::string& text, const std::string& from, const std::string& to) {
    return CStringUtils::replace(text, from, to);
}

bool StringUtils::replace(std::string& text, const std::string& from, int number) {
    return CStringUtils::replace(text, from, number);
}

void StringUtils::replaceAll(std::string& text, const std::string& from, const std::string& to) {
    CStringUtils::replaceAll(text, from, to);
}

void StringUtils::replaceAll(std::string& text, const std::string& from, int number) {
    CStringUtils::replaceAll(text, from, number);
}

void StringUtils::replaceAll(std::string& text, const std::string& from, long long number) {
    CStringUtils::replaceAll(text, from, number);
}

bool StringUtils::split(const std::string& text, char separator, std::vector<std::string>& pieces) {
    return CStringUtils::split(text, separator, pieces);
}

std::map<std::string, int> StringUtils::populateMap(const std::string& text) {
    std::map<std::string, int> result;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(start, end - start);
        const std::size_t colon = entry.find(':');
        if (colon != std::string::npos) {
            long long value = 0;
            for (std::size_t i = colon + 1; i < entry.size() && entry[i] >= '0' && entry[i] <= '9'; ++i) {
                if (value < 1000000000LL) value = value * 10 + (entry[i] - '0');
            }
            result.emplace(entry.substr(0, colon), static_cast<int>(value > 2147483647LL ? 2147483647LL : value));
        }
        start = end + 1;
    }
    return result;
}

std::string StringUtils::url_encode(const std::string& text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (char c : text) {
        const bool keep = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '~' ||
                          c == '!' || c == '*' || c == '(' || c == ')' || c == '\'';
        if (keep) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out += char2hex(c);
        }
    }
    return out;
}

bool StringUtils::StrToWstr(std::wstring& wide, const std::string& text) { return CStringUtils::StrToWstr(wide, text); }

std::string StringUtils::xOrString(const std::string& text) {
    // The string scrambler over the text up to its first zero byte.
    return text.empty() ? text : CStringUtils::xOrString(std::string(text.c_str()));
}

} // namespace fr
