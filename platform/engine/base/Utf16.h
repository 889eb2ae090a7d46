#pragma once
// Text in UTF-16 code units, as labels index their letters.
#include <string>

namespace engine {

// Malformed bytes become U+FFFD.
std::u32string utf8ToCodePoints(const std::string& text);
std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::u16string& text);

// Characters as a person counts them: every byte that does not continue a sequence.
inline size_t utf8Characters(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace engine
