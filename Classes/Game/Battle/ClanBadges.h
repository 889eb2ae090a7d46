#pragma once
// The clan badges' picture names, for the badges the battle puts over deployed clan units and
// drop markers and for the screens that show a clan.
#include <algorithm>
#include <string>

namespace clan_badges {

constexpr const char* kSmall = "tarn_gui/NewProject/clan/small_avatar";
constexpr const char* kMedium = "tarn_gui/NewProject/clan/medium_avatar";

// The clan's badge picture in that folder; a clan without an icon shows badge 0.
inline std::string pictureName(const char* folder, int icon) {
    return std::string(folder) + "/" + std::to_string(std::max(icon, 0)) + ".png";
}

} // namespace clan_badges
