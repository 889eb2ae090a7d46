/*
 * Finds a font file for a name and turns it into metrics and coverage bitmaps through fontconfig
 * and FreeType. faceFor() first asks the by-name map, then find() for a path, then Impl::open()
 * for a face on that path; the label calls that face directly. The maps, the FreeType library and
 * the fontconfig configuration live in Impl, whose methods take no lock themselves: find() and
 * faceFor() hold the mutex around them. Impl owns the faces, so pointers handed out die with
 * destroyInstance().
 */
#include "engine/labels/FontLibrary.h"

#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine {
namespace {

FontLibrary* s_fonts = nullptr;

std::string lower(std::string s) {
    // tolower() is undefined for negative values other than EOF, hence the cast through unsigned
    // char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool isFontFileName(const std::string& name) {
    const std::string l = lower(name);
    return endsWith(l, ".ttf") || endsWith(l, ".otf");
}

// "fonts/Marker Felt.ttf" -> "Marker Felt": the family a missing font file stands for.
std::string familyOfFileName(const std::string& name) {
    std::string base = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
    // Only the last dot counts: "A.B.ttf" gives "A.B".
    const size_t dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

// Brings a size into the allowed range: 0 gives 1 and 600 gives 512.
float clampSize(float size) {
    if (!(size >= FontLibrary::kMinPixelSize)) return FontLibrary::kMinPixelSize; // NaN too
    return std::min(size, FontLibrary::kMaxPixelSize);
}

// One open FreeType face. The FT_Face holds a single current size and a single glyph slot, so the
// metric and glyph methods set the size first, and a glyph's data must be copied out before the
// next load overwrites it.
class FreeTypeFace : public FontFace {
public:
    FreeTypeFace(FT_Face face, std::string bytes, std::string path)
        : face_(face), bytes_(std::move(bytes)), path_(std::move(path)) {}
    // Runs before bytes_ is destroyed, so FreeType lets go of the buffer while it still exists.
    ~FreeTypeFace() override { FT_Done_Face(face_); }

    float ascender(float size) override {
        if (!setSize(size)) return 0.f;
        // FreeType's metrics are in 1/64 pixel: 768 means 12 pixels.
        return static_cast<float>(face_->size->metrics.ascender) / 64.f;
    }
    float lineHeight(float size) override {
        if (!setSize(size)) return 0.f;
        return static_cast<float>(face_->size->metrics.height) / 64.f;
    }
    float advance(char32_t c, float size) override {
        if (!setSize(size) || !load(c)) return 0.f;
        return static_cast<float>(face_->glyph->advance.x) / 64.f;
    }
    bool render(char32_t c, float size, GlyphImage& out) override {
        out = GlyphImage();
        if (!setSize(size) || !load(c)) return false;
        FT_GlyphSlot slot = face_->glyph;
        // Set before rendering, so a glyph that loads but cannot be rendered still moves the pen.
        out.advance = static_cast<float>(slot->advance.x) / 64.f;
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
        const FT_Bitmap& bm = slot->bitmap;
        // The copy below takes one byte per pixel; other pixel modes are laid out differently.
        if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
        out.width = static_cast<int>(bm.width);
        out.height = static_cast<int>(bm.rows);
        out.left = slot->bitmap_left;
        out.top = slot->bitmap_top;
        out.coverage.resize(static_cast<size_t>(out.width) * out.height);
        // Rows are copied one by one because the pitch may be larger than the width, while
        // coverage is packed without gaps. With height 3 and pitch -4, the top row starts at byte
        // 8.
        for (int y = 0; y < out.height; ++y) {
            // The pitch is negative for a bitmap stored bottom row first.
            const unsigned char* row = bm.pitch >= 0
                                           ? bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch
                                           : bm.buffer + static_cast<ptrdiff_t>(out.height - 1 - y) * -bm.pitch;
            std::copy(row, row + out.width, out.coverage.begin() + static_cast<ptrdiff_t>(y) * out.width);
        }
        return true;
    }
    const std::string& path() const override { return path_; }

private:
    // Applies the clamped size unless it is already current. size_ starts at 0, below the smallest
    // allowed size, so the first call does set it.
    bool setSize(float size) {
        size = clampSize(size);
        if (size == size_) return true;
        // Takes 1/64 points, and at 72 dpi a point is a pixel: 12.5 becomes 800. A width of 0
        // means the same as the height.
        if (FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(std::lround(size * 64.f)), 72, 72) != 0) return false;
        // Recorded only on success, so a failed size is tried again.
        size_ = size;
        return true;
    }
    bool load(char32_t c) {
        FT_UInt index = FT_Get_Char_Index(face_, c);
        // A character the face lacks shows as the face's missing-glyph box (index 0).
        return FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) == 0;
    }

    FT_Face face_;
    std::string bytes_; // FreeType reads the face from these for as long as it lives
    std::string path_;
    float size_ = 0.f;
};

} // namespace

struct FontLibrary::Impl {
    FT_Library ft = nullptr;
    FcConfig* fc = nullptr;
    bool fcTried = false;
    std::map<std::string, std::unique_ptr<FreeTypeFace>> faces; // by file
    // Borrowed pointers into faces; several names may share one face.
    std::map<std::string, FontFace*> byName;                    // nullptr: none to be had
    std::set<std::string> logged;
    std::mutex mutex;

    // Loads fontconfig on first need. fcTried remembers a failure too, so loading is not repeated
    // for later names.
    FcConfig* config() {
        if (!fcTried) {
            fcTried = true;
            fc = FcInitLoadConfigAndFonts();
            if (!fc) log("FontLibrary: fontconfig has no configuration");
        }
        return fc;
    }

    // fontconfig's best match for a family: its file and family.
    bool match(const std::string& family, std::string& file, std::string& matched) {
        FcConfig* cfg = config();
        if (!cfg) return false;
        FcPattern* pattern = FcPatternCreate();
        if (!pattern) return false;
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        // Both substitutions must come before FcFontMatch(): they apply the configured rules and
        // fill in the defaults that it compares.
        FcConfigSubstitute(cfg, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* found = FcFontMatch(cfg, pattern, &result);
        FcPatternDestroy(pattern);
        if (!found) return false;
        FcChar8* f = nullptr;
        FcChar8* fam = nullptr;
        const bool ok = FcPatternGetString(found, FC_FILE, 0, &f) == FcResultMatch && f && *f;
        if (ok) {
            // Both strings belong to the found pattern, so they are copied before it is destroyed.
            file = reinterpret_cast<const char*>(f);
            matched = FcPatternGetString(found, FC_FAMILY, 0, &fam) == FcResultMatch && fam
                          ? reinterpret_cast<const char*>(fam)
                          : "";
        }
        FcPatternDestroy(found);
        return ok;
    }

    // Gives the face of a file, opening it on first use. Failures return nullptr and are not kept
    // here; faceFor() keeps them by name.
    FreeTypeFace* open(const std::string& path) {
        auto it = faces.find(path);
        if (it != faces.end()) return it->second.get();
        if (!ft && FT_Init_FreeType(&ft) != 0) {
            ft = nullptr;
            return nullptr;
        }
        std::string bytes = FileUtils::getInstance()->readFullPath(path);
        if (bytes.empty() || bytes.size() > kMaxFontFileBytes) return nullptr;
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(ft, reinterpret_cast<const FT_Byte*>(bytes.data()), static_cast<FT_Long>(bytes.size()),
                               0, &face) != 0)
            return nullptr;
        // Text is looked up through a character map and drawn at arbitrary sizes, so a face
        // without a map or with fixed bitmaps only is turned down. No FreeTypeFace owns it yet, so
        // it is closed by hand.
        if (!face->charmap || !FT_IS_SCALABLE(face)) {
            FT_Done_Face(face);
            return nullptr;
        }
        // The face points into the string's buffer, which moving the string keeps.
        auto made = std::make_unique<FreeTypeFace>(face, std::move(bytes), path);
        FreeTypeFace* raw = made.get();
        faces[path] = std::move(made);
        return raw;
    }

    ~Impl() {
        // The faces go first: FT_Done_FreeType() frees the library's remaining faces, and closing
        // them afterwards would touch freed memory.
        faces.clear();
        if (ft) FT_Done_FreeType(ft);
        if (fc) FcConfigDestroy(fc);
    }
};

FontLibrary* FontLibrary::getInstance() {
    if (!s_fonts) {
        s_fonts = new FontLibrary();
        InstanceRegistry::add("FontLibrary", &FontLibrary::destroyInstance);
    }
    return s_fonts;
}

void FontLibrary::destroyInstance() {
    delete s_fonts;
    s_fonts = nullptr;
}

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {}
FontLibrary::~FontLibrary() = default;

FontLookup FontLibrary::find(const std::string& fontName) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    FontLookup out;
    FileUtils* files = FileUtils::getInstance();
    std::vector<std::string> candidates;
    if (isFontFileName(fontName)) {
        candidates = {fontName, "fonts/" + fontName};
    } else if (!fontName.empty()) {
        // "Arial" tries "Arial.ttf", "Arial.otf" and then "fonts/Arial.ttf"; the first one found
        // wins.
        candidates = {fontName + ".ttf", fontName + ".otf", "fonts/" + fontName + ".ttf"};
    }
    for (const std::string& c : candidates) {
        std::string full = files->fullPathForFilename(c);
        if (!full.empty()) {
            out.path = full;
            out.source = FontSource::Resource;
            return out;
        }
    }
    const std::string family = isFontFileName(fontName) ? familyOfFileName(fontName) : fontName;
    std::string file, matched;
    if (!family.empty() && impl_->match(family, file, matched)) {
        out.path = file;
        out.family = matched;
        // fontconfig offers its closest font even when the family is not installed, so the
        // returned name tells which case it is. Letter case is ignored: "arial" matches "Arial".
        out.source = lower(matched) == lower(family) ? FontSource::Family : FontSource::Substitute;
        return out;
    }
    // Reached for an empty name or when the family gave no match. If this fails too, the path
    // stays empty and the source None.
    if (impl_->match("sans-serif", file, matched)) {
        out.path = file;
        out.family = matched;
        out.source = FontSource::SansSerif;
    }
    return out;
}

FontFace* FontLibrary::faceFor(const std::string& fontName) {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        auto it = impl_->byName.find(fontName);
        if (it != impl_->byName.end()) return it->second;
    }
    // find() takes the same mutex, which is not recursive, so the block above has to release it
    // first.
    const FontLookup where = find(fontName);
    std::lock_guard<std::mutex> lock(impl_->mutex);
    FontFace* face = where.path.empty() ? nullptr : impl_->open(where.path);
    if (!face && impl_->logged.insert(fontName).second) {
        if (where.path.empty())
            log("FontLibrary: no font for \"%s\"", fontName.c_str());
        else
            log("FontLibrary: %s is no font file that can be read (for \"%s\")", where.path.c_str(), fontName.c_str());
    }
    // nullptr is stored as well, so a name that failed is not searched again while this library
    // lives.
    impl_->byName[fontName] = face;
    return face;
}

} // namespace engine
