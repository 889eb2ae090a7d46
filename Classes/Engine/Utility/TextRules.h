#pragma once
// The walks shared by the game's and the GUI framework's text helpers; each family passes the
// details in which its rules differ (kept characters, digit case, number reading).
#include <map>
#include <string>

namespace textrules {

// The two hexadecimal digits of the byte, taken from the 16 characters of `digits`.
std::string hexDigits(char c, const char* digits);

// ASCII letters, digits and the bytes of `marks` are copied; every other byte becomes '%' and
// its two digits from `digits`.
std::string percentEncode(const std::string& text, const char* marks, const char* digits);

// "a:1;b:2": entries split at ';', each at its first ':' into a key and a value read by
// `readValue`; entries without ':' are skipped and the first entry of a key stays.
std::map<std::string, int> keyValueList(const std::string& text, int (*readValue)(const std::string&));

} // namespace textrules
