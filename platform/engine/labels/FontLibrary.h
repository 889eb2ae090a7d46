#pragma once
// System and game fonts for the labels: a font name becomes a face (a font file of the game's
// resources, else fontconfig's match for the family, else its "sans-serif"), and a face sets out
// and renders text at a size. One FreeType library for the process; faces cached per file.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Where a font name was found.
enum class FontSource {
    None,       // nothing could be had
    Resource,   // a font file the file search finds under the name
    Family,     // fontconfig's match of the family asked for
    Substitute, // fontconfig's best match of another family (the family is not installed)
    SansSerif,  // fontconfig's "sans-serif", when the family gave no match
};

struct FontLookup {
    std::string path;
    FontSource source = FontSource::None;
    std::string family; // what fontconfig says the file is; "" for a resource
};

// One glyph's coverage, 8 bits a pixel, top row first.
struct GlyphImage {
    int width = 0, height = 0;
    int left = 0, top = 0; // from the pen to the bitmap's left column and top row (y up)
    float advance = 0.f;
    std::vector<uint8_t> coverage;
};

class FontFace {
public:
    virtual ~FontFace() = default;
    // The metrics at a size in pixels (points at content scale 1).
    virtual float ascender(float size) = 0;
    virtual float lineHeight(float size) = 0;
    virtual float advance(char32_t c, float size) = 0;
    // False when the face cannot render the character (the image is then empty).
    virtual bool render(char32_t c, float size, GlyphImage& out) = 0;
    virtual const std::string& path() const = 0;
};

class FontLibrary {
public:
    static FontLibrary* getInstance();
    static void destroyInstance();
    virtual ~FontLibrary();

    // Where a font name leads; no file is opened.
    virtual FontLookup find(const std::string& fontName);
    // The face for a name; nullptr when none can be had (logged once per name).
    virtual FontFace* faceFor(const std::string& fontName);

    // Limits on what a font file may be (a larger one is refused), in bytes.
    static constexpr size_t kMaxFontFileBytes = 64u << 20;
    // Sizes a face is asked for are kept within these, in pixels.
    static constexpr float kMinPixelSize = 1.f;
    static constexpr float kMaxPixelSize = 512.f;

private:
    FontLibrary();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
