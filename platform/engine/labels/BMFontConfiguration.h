#pragma once
// A bitmap font read from its text .fnt file: line metrics, pages and glyphs.
#include "engine/base/Types.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

struct BMFontChar {
    int id = 0;
    Rect rect;
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
    int page = 0;
};

class BMFontConfiguration {
public:
    // Parsed once per full path and kept; nullptr when the file is missing or has no glyphs.
    static std::shared_ptr<const BMFontConfiguration> cached(const std::string& fntFile);
    static void purgeCachedData();
    // From the file's text; `fullPath` places the page files.
    static std::shared_ptr<BMFontConfiguration> parse(const std::string& text, const std::string& fullPath);

    const BMFontChar* glyph(int id) const;
    int kerning(int first, int second) const;

    std::string face;
    int size = 0;
    int lineHeight = 0;
    int base = 0;
    int scaleW = 0;
    int scaleH = 0;
    std::map<int, std::string> pages; // full paths
    std::map<int, BMFontChar> chars;
    std::map<long long, int> kernings;
    std::string fullPath;
    // Page 0's picture.
    std::string atlasName() const;
};

} // namespace engine
