/*
 * Turns the text of a bitmap font description into lookup tables and shares the results between
 * callers. cached() resolves a name to a full path, looks in a process-wide map guarded by
 * s_mutex, and on a miss reads the file and hands its text to parse(). parse() goes line by line,
 * with pairs() splitting the fields and num() reading the numbers. The finished tables are then
 * queried through glyph(), kerning() and atlasName().
 */
#include "engine/labels/BMFontConfiguration.h"

#include "engine/files/FileUtils.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <mutex>
#include <sstream>

namespace engine {
namespace {
std::mutex s_mutex;
// Built at first use, so it does not depend on the order in which static objects are set up.
// Callers hold s_mutex while they touch the map.
std::map<std::string, std::shared_ptr<BMFontConfiguration>>& cache() {
    static std::map<std::string, std::shared_ptr<BMFontConfiguration>> c;
    return c;
}
const ResetStep resetCache("BMFontConfiguration cache", [] { BMFontConfiguration::purgeCachedData(); });

// key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> pairs(const std::string& line) {
    std::map<std::string, std::string> out;
    size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t k = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        std::string key = line.substr(k, i - k);
        // A word without '=' is dropped; i already stands past it, so the loop still moves on.
        if (i >= n || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            size_t e = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line; i then becomes n + 1, which ends the
            // loop.
            if (e == std::string::npos) e = n;
            value = line.substr(i + 1, e - i - 1);
            i = e + 1;
        } else {
            size_t v = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = line.substr(v, i - v);
        }
        out[key] = value;
    }
    return out;
}

// A missing key and a value that does not start with a number both read as 0.
int num(const std::map<std::string, std::string>& m, const char* k) {
    auto it = m.find(k);
    return it == m.end() ? 0 : static_cast<int>(std::strtol(it->second.c_str(), nullptr, 10));
}
} // namespace

std::shared_ptr<BMFontConfiguration> BMFontConfiguration::parse(const std::string& text, const std::string& full) {
    auto cfg = std::make_shared<BMFontConfiguration>();
    cfg->fullPath = full;
    std::string dir;
    size_t slash = full.find_last_of('/');
    // The slash stays: "a/b/x.fnt" gives "a/b/", ready for a page's file name.
    if (slash != std::string::npos) dir = full.substr(0, slash + 1);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        size_t sp = line.find_first_of(" \t");
        std::string kind = line.substr(0, sp);
        auto kv = pairs(sp == std::string::npos ? std::string() : line.substr(sp));
        if (kind == "info") {
            cfg->face = kv["face"];
            cfg->size = num(kv, "size");
        } else if (kind == "common") {
            cfg->lineHeight = num(kv, "lineHeight");
            cfg->base = num(kv, "base");
            cfg->scaleW = num(kv, "scaleW");
            cfg->scaleH = num(kv, "scaleH");
        } else if (kind == "page") {
            std::string file = kv["file"];
            if (file.empty()) continue;
            cfg->pages[num(kv, "id")] = dir + file;
        } else if (kind == "char") {
            BMFontChar c;
            c.id = num(kv, "id");
            c.rect = Rect(static_cast<float>(num(kv, "x")), static_cast<float>(num(kv, "y")),
                          static_cast<float>(num(kv, "width")), static_cast<float>(num(kv, "height")));
            c.xOffset = num(kv, "xoffset");
            c.yOffset = num(kv, "yoffset");
            c.xAdvance = num(kv, "xadvance");
            c.page = num(kv, "page");
            cfg->chars[c.id] = c;
        } else if (kind == "kerning") {
            // Both ids share one key, first in the high 32 bits: 65 and 86 give 65 * 2^32 + 86.
            // The unsigned cast keeps a negative second from filling the high half with ones.
            long long key = (static_cast<long long>(num(kv, "first")) << 32) | static_cast<unsigned>(num(kv, "second"));
            cfg->kernings[key] = num(kv, "amount");
        }
    }
    if (cfg->chars.empty() || cfg->pages.empty()) return nullptr;
    return cfg;
}

std::shared_ptr<const BMFontConfiguration> BMFontConfiguration::cached(const std::string& fntFile) {
    if (fntFile.empty()) return nullptr;
    auto* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(fntFile);
    if (full.empty()) return nullptr;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        auto it = cache().find(full);
        if (it != cache().end()) return it->second;
    }
    // The lock is not held while reading and parsing. Two threads may then parse the same file;
    // the later store replaces the earlier, and both results stay valid through their shared_ptr.
    auto cfg = parse(fu->getStringFromFile(full), full);
    if (!cfg) {
        engine::log("BMFont: can not read %s", full.c_str());
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(s_mutex);
    cache()[full] = cfg;
    return cfg;
}

// Drops the map's references only; a label that holds a configuration keeps it alive.
void BMFontConfiguration::purgeCachedData() {
    std::lock_guard<std::mutex> lock(s_mutex);
    cache().clear();
}

// The pointer leads into chars, so it lasts no longer than this configuration.
const BMFontChar* BMFontConfiguration::glyph(int id) const {
    auto it = chars.find(id);
    return it == chars.end() ? nullptr : &it->second;
}

int BMFontConfiguration::kerning(int first, int second) const {
    // The key must be built exactly as parse() builds it.
    auto it = kernings.find((static_cast<long long>(first) << 32) | static_cast<unsigned>(second));
    return it == kernings.end() ? 0 : it->second;
}

std::string BMFontConfiguration::atlasName() const {
    // Without a page 0 the page with the lowest id stands in.
    auto it = pages.find(0);
    return it == pages.end() ? (pages.empty() ? std::string() : pages.begin()->second) : it->second;
}

} // namespace engine
