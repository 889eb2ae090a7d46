#include "Engine/GUI/framework/StringUtils.h"

#include "Engine/GUI/framework/FrameworkUtils.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/TextRules.h"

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
    return textrules::keyValueList(text, CStringUtils::stringToNum); // leading digits, 0 if none
}

std::string StringUtils::url_encode(const std::string& text) {
    return textrules::percentEncode(text, "~!*()'", "0123456789abcdef");
}

bool StringUtils::StrToWstr(std::wstring& wide, const std::string& text) { return CStringUtils::StrToWstr(wide, text); }

std::string StringUtils::xOrString(const std::string& text) {
    // The string scrambler over the text up to its first zero byte.
    return text.empty() ? text : CStringUtils::xOrString(std::string(text.c_str()));
}

} // namespace fr
