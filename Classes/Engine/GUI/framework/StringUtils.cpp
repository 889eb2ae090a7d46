#include "Engine/GUI/framework/StringUtils.h"

#include "Engine/GUI/framework/FrameworkUtils.h"
#include "Engine/Utility/AppSettings.h"

#include <cstring>

namespace fr {

std::string StringUtils::toString(int n) { return std::to_string(n); }

bool StringUtils::replace(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return false;
    const std::size_t pos = text.find(from);
    if (pos == std::string::npos) return false;
    text.replace(pos, from.size(), to);
    return true;
}

bool StringUtils::replace(std::string& text, const std::string& from, int number) {
    return replace(text, from, std::to_string(number));
}

void StringUtils::replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size()) {
        text.replace(pos, from.size(), to);
    }
}

void StringUtils::replaceAll(std::string& text, const std::string& from, int number) {
    replaceAll(text, from, std::to_string(number));
}

void StringUtils::replaceAll(std::string& text, const std::string& from, long long number) {
    replaceAll(text, from, std::to_string(number));
}

bool StringUtils::split(const std::string& text, char separator, std::vector<std::string>& pieces) {
    // A one-byte text is a piece of its own, not a failure.
    if (text.empty()) return false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t pos = text.find(separator, start);
        if (pos == std::string::npos) pos = text.size();
        pieces.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    return true;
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

bool StringUtils::StrToWstr(std::wstring& wide, const std::string& text) {
    wide.clear();
    for (char c : text) wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return true;
}

std::string StringUtils::xOrString(const std::string& text) {
    if (text.empty()) return text;
    std::string result(text.c_str()); // up to the first zero byte
    const std::string key = AppSettings::getInstance()->getString(AppSettings::kStringScramblerKey);
    if (key.empty()) return result;
    for (std::size_t i = 0; i < result.size(); ++i) result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
    return result;
}

} // namespace fr
