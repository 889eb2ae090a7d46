/*
 * Turns a JSON layout into a widget tree. Loading from a file or from text in memory first sets
 * filePath, the folder handed to the property reader, and both ways meet in readLayout(), which
 * checks the size, parses, and picks a property reader by the version string. Content that is too
 * large, empty or not a JSON object gives nullptr. Design sizes are kept separately, as text under
 * the file name.
 */
#include "Engine/GUI/GUIReader.h"

#include "Engine/GUI/WidgetPropertiesReader0250.h"
#include "Engine/GUI/WidgetPropertiesReader0300.h"
#include "engine/files/FileUtils.h"
#include "engine/base/Log.h"
#include "widgets/DictionaryHelper.h"

#include <cctype>
#include <climits>
#include <cstdio>

namespace CustomExt {
namespace {
// The leading integer of a text as atoi reads it, saturated instead of overflowing.
long long leadingInteger(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long v = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
        v = v * 10 + (s[i] - '0');
        // Clamping after each digit keeps the next v * 10 + 9 well inside long long, so
        // 99999999999 ends as 2147483647.
        if (v > INT_MAX) v = INT_MAX;
    }
    return negative ? -v : v;
}

// Cuts text at its first '.' into the piece before and the rest after.
std::string cut(std::string& text) {
    size_t dot = text.find('.');
    // With no dot the piece is the whole text and the rest becomes empty, so further cuts give
    // empty pieces, which read as 0.
    std::string piece = text.substr(0, dot);
    text = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    return piece;
}
} // namespace

GUIReader* GUIReader::shareReader() { return getInstance(); }

void GUIReader::purgeGUIReader() { destroyInstance(); }

GUIReader::GUIReader() : fileDesignSizes(new std::map<std::string, std::string>()) {}

GUIReader::~GUIReader() { delete fileDesignSizes; }

int GUIReader::getVersionInteger(const char* text) {
    std::string rest = text ? text : "";
    if (rest.size() < 7) return 0;
    long long a = leadingInteger(cut(rest));
    long long b = leadingInteger(cut(rest));
    long long c = leadingInteger(cut(rest));
    long long d = leadingInteger(cut(rest));
    long long v = a * 1000 + b * 100 + c * 10 + d;
    int version = v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
    engine::log("iversion %d", version);
    return version;
}

// A size of 960 by 640 is kept as {960.000000,640.000000}; storing a name again replaces its size.
void GUIReader::storeFileDesignSize(const char* fileName, const engine::Size& size) {
    if (!fileDesignSizes || !fileName) return;
    char text[128];
    std::snprintf(text, sizeof text, "{%f,%f}", static_cast<double>(size.width), static_cast<double>(size.height));
    (*fileDesignSizes)[fileName] = text;
}

engine::Size GUIReader::getFileDesignSize(const char* fileName) const {
    if (!fileDesignSizes || !fileName) return engine::Size();
    auto it = fileDesignSizes->find(fileName);
    if (it == fileDesignSizes->end()) return engine::Size();
    float w = 0, h = 0;
    // Reads back the format storeFileDesignSize() writes. Both numbers must parse, else the
    // default size is returned, as for an unknown name.
    if (std::sscanf(it->second.c_str(), "{%f,%f}", &w, &h) != 2) return engine::Size();
    return engine::Size(w, h);
}

UIWidget* GUIReader::widgetFromJsonFile(const char* fileName) {
    return readLayoutFile(
        fileName, []() -> WidgetPropertiesReader* { return new WidgetPropertiesReader0300(); },
        []() -> WidgetPropertiesReader* { return new WidgetPropertiesReader0250(); });
}

UIWidget* GUIReader::readLayoutFile(const char* path, WidgetPropertiesReader* (*current)(),
                                    WidgetPropertiesReader* (*older)()) {
    if (!path) return nullptr;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(path);
    // The slash is kept, so ui/main.json gives ui/. Without a slash rfind returns npos, and npos +
    // 1 wraps to 0, which leaves the folder empty.
    filePath = fullPath.substr(0, fullPath.rfind('/') + 1);
    // Stays empty when the path was not resolved, and readLayout() then reports the error.
    std::string content;
    // A file over the limit is logged by the read and never loaded.
    if (!fullPath.empty() && !files->readFullPath(fullPath, content, kMaxLayoutBytes))
        engine::log("layout file [%s] is not read", path);
    return readLayout(content, path, current, older);
}

UIWidget* GUIReader::readLayoutText(const std::string& content, const char* path, WidgetPropertiesReader* (*current)(),
                                    WidgetPropertiesReader* (*older)()) {
    if (!path) return nullptr;
    const std::string name(path);
    filePath = name.substr(0, name.rfind('/') + 1);
    return readLayout(content, path, current, older);
}

UIWidget* GUIReader::readLayout(const std::string& content, const char* path, WidgetPropertiesReader* (*current)(),
                                WidgetPropertiesReader* (*older)()) {
    // Checked here too because text from readLayoutText() has been through no file read.
    if (content.size() > kMaxLayoutBytes) {
        engine::log("layout file [%s] of %zu bytes is refused, more than the %zu this reader takes", path,
                    content.size(), kMaxLayoutBytes);
        return nullptr;
    }
    if (content.empty()) {
        std::printf("read json file[%s] error!\n", path);
        std::fflush(stdout);
        return nullptr;
    }
    JsonDictionary doc;
    if (!doc.initWithDescription(content) || !doc.isObject()) {
        // A damaged or truncated file builds nothing.
        engine::log("layout file [%s] is not a JSON object", path);
        return nullptr;
    }
    const char* version = DictionaryHelper::shareHelper()->getStringValue_json(&doc, "version");
    // 249 goes to older and 250 to current; a missing version also takes older. Only the chosen
    // reader is built.
    WidgetPropertiesReader* reader = version && getVersionInteger(version) > 249 ? current() : older();
    UIWidget* root = reader->createWidget(&doc, filePath.c_str(), path);
    // Gives up the reference that came with new, once the tree is built.
    reader->release();
    return root;
}

} // namespace CustomExt
