/*
 * Works through text byte by byte, with no locale and no knowledge of characters, so a UTF-8
 * letter is encoded as several bytes.
 */
#include "Engine/Utility/TextRules.h"

#include <cstring>

namespace textrules {

std::string hexDigits(char c, const char* digits) {
    // A plain char may be negative, and the shift would then index before the table.
    const unsigned char b = static_cast<unsigned char>(c);
    return std::string{digits[b >> 4], digits[b & 15]};
}

std::string percentEncode(const std::string& text, const char* marks, const char* digits) {
    std::string out;
    out.reserve(text.size() * 3);
    for (char c : text) {
        // strchr also finds the terminating zero of marks, so a zero byte is excluded first and
        // gets encoded.
        const bool keep = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c != '\0' && std::strchr(marks, c) != nullptr);
        if (keep) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out += hexDigits(c, digits);
        }
    }
    return out;
}

std::map<std::string, int> keyValueList(const std::string& text, int (*readValue)(const std::string&)) {
    std::map<std::string, int> result;
    std::size_t start = 0;
    // The bound includes size() so the piece after a final ';' is visited too; it has no colon and
    // adds nothing.
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(start, end - start);
        const std::size_t colon = entry.find(':');
        if (colon != std::string::npos) result.emplace(entry.substr(0, colon), readValue(entry.substr(colon + 1)));
        start = end + 1;
    }
    return result;
}

} // namespace textrules
