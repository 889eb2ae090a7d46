#pragma once
// XML property lists (the text form): dict, array, key, string, integer, real, true, false,
// data and date (the last two kept as their text).
#include "engine/base/Types.h"
#include "engine/base/Value.h"

#include <string>

namespace engine {

class PList {
public:
    static constexpr int kMaxDepth = 64;

    // False, with a reason, for text that is not a well-formed property list.
    static bool parse(const std::string& xml, Value& out, std::string* error = nullptr);
    // The top-level dictionary of a file (found by FileUtils); empty when missing or malformed.
    static ValueMap dictionaryFromFile(const std::string& path);

    // Braced geometry texts of sprite sheets: "{x,y}", "{w,h}", "{{x,y},{w,h}}"; zero when malformed.
    static Vec2 pointFromString(const std::string& text);
    static Size sizeFromString(const std::string& text);
    static Rect rectFromString(const std::string& text);
};

} // namespace engine
