#pragma once
// The label styles of the game: each a bitmap font and a colour.
#include "engine/base/Types.h"

#include <string>

enum FontType {
    FONT_TYPE_0 = 0,
    FONT_TYPE_1,
    FONT_TYPE_2,
    FONT_TYPE_3,
    FONT_TYPE_4,
    FONT_TYPE_5,
    FONT_TYPE_6,
    FONT_TYPE_7,
    FONT_TYPE_8,
    FONT_TYPE_9,
    FONT_TYPE_10,
    FONT_TYPE_11,
    FONT_TYPE_12
};

struct FontItem {
    std::string fontPath;
    engine::Color3B color;
};
