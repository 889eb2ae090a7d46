#pragma once
// Static text helpers used to build messages: placeholder replacement, number text, a small
// number reader and "key:value;" list parsing. Byte strings throughout; positions count bytes.
#include <map>
#include <string>
#include <vector>

class CStringUtils {
public:
    // Replaces the first occurrence of `from`; false (text untouched) when `from` is empty or absent.
    static bool replace(std::string& text, const std::string& from, const std::string& to);
    static bool replace(std::string& text, const std::string& from, int n);

    // Replaces every occurrence, resuming after each inserted text (a `to` holding `from` cannot loop).
    static void replaceAll(std::string& text, const std::string& from, const std::string& to);
    static void replaceAll(std::string& text, const std::string& from, int n);
    static void replaceAll(std::string& text, const std::string& from, long long n);

    static std::string toString(long long n);

    // Whether the text begins with the prefix (an empty prefix begins every text).
    static bool startsWith(const std::string& text, const char* prefix);

    // text == literal, compared in place: the battle asks it of every object's code on every tick,
    // and most codes differ within their first few characters.
    static bool equals(const std::string& text, const char* literal) {
        const size_t size = text.size();
        for (size_t i = 0; i < size; ++i)
            if (literal[i] == '\0' || text[i] != literal[i]) return false;
        return literal[size] == '\0';
    }

    // The leading run of decimal digits (0 when the text does not start with one).
    static int stringToNum(const std::string& text);

    // One wide character per byte, each byte widened as it is (no UTF-8 decoding).
    static bool StrToWstr(std::wstring& wide, const std::string& text);

    // Appends the pieces between separators (no piece after a final separator); false for an
    // empty text.
    static bool split(const std::string& text, char separator, std::vector<std::string>& pieces);

    // "a:1;b:2" -> {a:1, b:2}; the first entry of a repeated key stays, entries without ':' are skipped.
    static std::map<std::string, int> populateMap(const std::string& text);

    // XOR with the string scrambler key; applying it twice gives the text back.
    static std::string xOrString(const std::string& text);
};
