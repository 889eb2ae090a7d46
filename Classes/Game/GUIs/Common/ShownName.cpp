#include "Game/GUIs/Common/ShownName.h"

namespace shown_name {

namespace {

const char kEllipsis[] = "\xE2\x80\xA6";

// Bytes of the character starting at `i`; 1 for a stray byte, so bad input still moves on.
std::size_t characterLength(const std::string& s, std::size_t i) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    std::size_t n = 1;
    if ((lead & 0xE0) == 0xC0)
        n = 2;
    else if ((lead & 0xF0) == 0xE0)
        n = 3;
    else if ((lead & 0xF8) == 0xF0)
        n = 4;
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

} // namespace

std::string shortened(const std::string& name, std::size_t limit) {
    if (limit == 0) return std::string();
    // Byte offset after the first limit-1 characters, and whether more than `limit` follow.
    std::size_t i = 0, count = 0, cut = 0;
    while (i < name.size()) {
        if (count == limit - 1) cut = i;
        if (count == limit) return name.substr(0, cut) + kEllipsis;
        i += characterLength(name, i);
        ++count;
    }
    return name;
}

} // namespace shown_name
