#pragma once
// What the battle and attack screens share about their layouts: the size the layouts are drawn
// for and the clan badges' picture names.
#include "Engine/Utility/ScreenUtils.h"
#include "engine/base/Types.h"

#include <algorithm>
#include <string>

namespace layout_common {

// The layouts' own design size, used when no resolution set gives one.
constexpr float kDesignWidth = 1136.f;
constexpr float kDesignHeight = 640.f;

constexpr const char* kSmallClanBadges = "tarn_gui/NewProject/clan/small_avatar";
constexpr const char* kMediumClanBadges = "tarn_gui/NewProject/clan/medium_avatar";

// The size the layouts are drawn for: the chosen resolution set's design size, else the
// layouts' own.
inline engine::Size referenceSize() {
    const ScreenUtils* screen = ScreenUtils::getCurInstance();
    if (screen) {
        const ScreenUtils::ResolutionSet& set = screen->getChosenSet();
        if (set.defaultWidth > 0 && set.defaultHeight > 0) return engine::Size(set.defaultWidth, set.defaultHeight);
    }
    return engine::Size(kDesignWidth, kDesignHeight);
}

// The clan's badge picture in that folder; a clan without an icon shows badge 0.
inline std::string clanBadgeName(const char* folder, int icon) {
    return std::string(folder) + "/" + std::to_string(std::max(icon, 0)) + ".png";
}

} // namespace layout_common
