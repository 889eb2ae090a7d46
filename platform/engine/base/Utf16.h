#pragma once
// Text in UTF-16 code units, as labels index their letters.
#include <string>

namespace engine {

// Malformed bytes become U+FFFD.
std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::u16string& text);

} // namespace engine
