#pragma once
// Text helpers of the GUI framework: placeholders in localised texts, number text, splitting,
// "key:value;" lists and the percent-encoding of messenger-service messages. Byte strings.
#include <map>
#include <string>
#include <vector>

namespace fr {

class StringUtils {
public:
    static std::string toString(int n);

    // First occurrence only; false (text untouched) when `from` is empty or absent.
    static bool replace(std::string& text, const std::string& from, const std::string& to);
    static bool replace(std::string& text, const std::string& from, int number);
    // Every occurrence, resuming after each inserted text.
    static void replaceAll(std::string& text, const std::string& from, const std::string& to);
    static void replaceAll(std::string& text, const std::string& from, int number);
    static void replaceAll(std::string& text, const std::string& from, long long number);

    // Appends the pieces between separators (none after a trailing separator); false for an empty text.
    static bool split(const std::string& text, char separator, std::vector<std::string>& pieces);
    // "a:1;b:2": the value is the entry's leading digits (0 if none); the first entry of a key wins.
    static std::map<std::string, int> populateMap(const std::string& text);
    // Digits, ASCII letters and ~ ! * ( ) ' are kept; other bytes become % and two lower-case digits.
    static std::string url_encode(const std::string& text);
    static bool StrToWstr(std::wstring& wide, const std::string& text);
    // XOR with the string scrambler key (up to the first zero byte); the same call unscrambles.
    static std::string xOrString(const std::string& text);
};

} // namespace fr
