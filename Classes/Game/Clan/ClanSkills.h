#pragma once
// The clan skills' rules shared by their window, its upgrade dialog and the skill icons: the six
// skills, how far a level may rise under the clan's level, how a buff is written, and where the
// skill tooltip stands so that it stays on screen.
#include "engine/base/Types.h"

#include <string>
#include <vector>

namespace clan_skills {

constexpr int kSkillCount = 6;
constexpr const char* kFeature = "clanSkill";
// The one buff written without a unit.
constexpr const char* kSpeedType = "SPEED_TROOP";

// A skill rises only while it is below the clan's level.
inline bool canUpgrade(int level, int clanLevel) { return level < clanLevel; }
// A skill learnt in a higher clan gives only what the present clan's level allows.
inline bool overClanLevel(int level, int clanLevel) { return clanLevel < level; }
// "%", or "" for the speed buff.
const char* unitOf(const std::string& typeBuff);
// "%.1f" of the value followed by the unit.
std::string valueText(double value, const std::string& unit);
// The skill's highest level ("SKILL_<id>" of the building caps, 1 when missing).
int maxLevel(int skill);
// A text from the language table used as a format: its first conversion ("%d", "%s", "%.1f",
// ...) becomes `value` and "%%" becomes "%"; a text without one is kept, nothing else of it is
// read as a format.
std::string fillFormat(const std::string& format, const std::string& value);
// The same with a value for each of the first conversions in order; no value is read as a format.
std::string fillFormats(const std::string& format, const std::vector<std::string>& values);
// The tooltip's lower-right corner for the point left of an icon: moved right so that its left
// edge stays a border inside the screen, and down so that its top does.
engine::Vec2 tooltipPlace(const engine::Vec2& point, const engine::Size& tooltip, float visibleHeight, float border);

} // namespace clan_skills
