#pragma once
// What the battle and attack screens share about their layouts: the size the layouts are drawn
// for and the clan badges' picture names.
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Battle/ClanBadges.h"
#include "engine/base/Types.h"

#include <string>

namespace layout_common {

// The layouts' own design size, used when no resolution set gives one.
constexpr float kDesignWidth = 1136.f;
constexpr float kDesignHeight = 640.f;

constexpr const char* kSmallClanBadges = clan_badges::kSmall;
constexpr const char* kMediumClanBadges = clan_badges::kMedium;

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
inline std::string clanBadgeName(const char* folder, int icon) { return clan_badges::pictureName(folder, icon); }

} // namespace layout_common
