#include "Engine/Utility/CStringUtils.h"

#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/TextRules.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sstream>

bool CStringUtils::replace(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return false;
    const std::size_t pos = text.find(from);
    if (pos == std::string::npos) return false;
    text.replace(pos, from.size(), to);
    return true;
}

bool CStringUtils::replace(std::string& text, const std::string& from, int n) {
    return replace(text, from, std::to_string(n));
}

void CStringUtils::replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

void CStringUtils::replaceAll(std::string& text, const std::string& from, int n) {
    replaceAll(text, from, std::to_string(n));
}

void CStringUtils::replaceAll(std::string& text, const std::string& from, long long n) {
    replaceAll(text, from, std::to_string(n));
}

std::string CStringUtils::toString(long long n) { return std::to_string(n); }

bool CStringUtils::startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

int CStringUtils::stringToNum(const std::string& text) {
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > INT_MAX) return INT_MAX; // a long digit run saturates instead of overflowing
    }
    return static_cast<int>(value);
}

bool CStringUtils::StrToWstr(std::wstring& wide, const std::string& text) {
    wide.clear();
    wide.reserve(text.size());
    for (char c : text) wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return true;
}

bool CStringUtils::split(const std::string& text, char separator, std::vector<std::string>& pieces) {
    // A one-character text is a piece of its own, not a failure.
    if (text.empty()) return false;
    std::istringstream in(text);
    std::string piece;
    while (std::getline(in, piece, separator)) pieces.push_back(piece);
    return true;
}

std::map<std::string, int> CStringUtils::populateMap(const std::string& text) {
    return textrules::keyValueList(text, [](const std::string& number) { return std::atoi(number.c_str()); });
}

std::string CStringUtils::xOrString(const std::string& text) {
    const std::string key = AppSettings::getInstance()->getString(AppSettings::kStringScramblerKey);
    std::string result = text;
    if (key.empty()) return result;
    for (std::size_t i = 0; i < result.size(); ++i) result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
    return result;
}
