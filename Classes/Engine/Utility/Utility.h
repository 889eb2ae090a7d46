#pragma once
// Small operations shared by every screen and manager: number formats, the price curve, text
// clean-up, URL encoding, object keys, feature switches, the data scrambler, the synchronised
// clock and the time formats.
#include <cstddef>
#include <string>
#include <vector>

class Utility {
public:
    // Characters removed by filterSpecialCharater: , / " \ ; '
    static const std::string listCharacterSpecial;

    // ---- numbers
    // a + lrand48() mod (b - a): a value from a to b - 1.
    static int randomBetween(int a, int b);
    static std::string convertIntLongToString(long n);
    // 1234567 -> "1,234,567"; -1234 -> "-1,234".
    static std::string standardNumber(long n);
    // 1000 and above grouped with '.', smaller numbers as plain text.
    static std::string pointNumber(long n);
    // Up to six digits as standardNumber, else whole millions followed by "M".
    static std::string numberToM(long n);
    // Each number followed by ','.
    static std::string vectorToString(const std::vector<int>& numbers);
    // The premium-currency price of `amount` on the curve through (thresholds[i], prices[i]).
    static int calculateExchangeCost(int amount, const int* thresholds, const int* prices, int count);

    // ---- texts
    static std::string toUpper(const std::string& text);
    // The text with the first `from` replaced by `to`; the text unchanged when `from` is absent.
    static std::string replaceString(const std::string& text, const std::string& from, const std::string& to);
    // The text up to (not including) its first line feed.
    static std::string removeEOLString(const std::string& text);
    // Blanks trimmed at both ends and inner runs of blanks reduced to one.
    static std::string standardizedString(const std::string& text);
    static std::string filterSpecialCharater(const std::string& text);
    // Names longer than `max` UTF-16 units become their first max - 1 units and "...".
    static std::string solveName(const std::string& name, int max);
    // Every piece between separators, including the one after the last separator.
    static std::vector<std::string> split(const std::string& text, char separator);
    // Percent-encoding: digits, ASCII letters and ~ - _ . are kept; other bytes become %XX.
    static std::string UrlEncode(const std::string& text);
    // The two upper-case hexadecimal digits of the byte.
    static std::string char2hex(char c);

    // ---- object keys ("DEF_3": prefix, '_', number)
    static std::string getObjectType(const std::string& key);
    static int getObjectTypeNumber(const std::string& key);
    static std::string getNameImageByTypeItem(const std::string& type);

    // ---- scrambling
    // XORs the bytes in place with the data scrambler key; applying it twice restores them.
    static void xOrData(unsigned char* bytes, int length);
    static void xOrDataString(unsigned char* bytes, const std::string& text);
    static std::size_t curl_write(void* data, std::size_t size, std::size_t count, void* target);
    static bool checkMaintain();
    static bool parseMaintain(const std::string& text);

    // ---- durations in seconds
    static std::string timeToString(long secs);         // 1d1h1m1s
    static std::string timeToStringCap(long secs);      // 1D 1H 1M 1S
    static std::string timeToShortString(long secs);    // 1d1h, 2m0s
    static std::string timeToShortStringCap(long secs); // 1M 1S
    static std::string convertToStringTime(long secs);  // 1:02:05, 01:05, 00:05, 0
};
