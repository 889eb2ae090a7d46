/*
 * Turns clan skill numbers into the texts and the place their windows need. Language texts go
 * through fillFormats, which puts the values in by hand instead of passing the text to printf, so
 * a text with too many or odd conversions cannot read arguments that are not there.
 */
#include "Game/Clan/ClanSkills.h"

#include "Game/Data/JsonMgr.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace clan_skills {

const char* unitOf(const std::string& typeBuff) { return typeBuff == kSpeedType ? "" : "%"; }

std::string valueText(double value, const std::string& unit) {
    char buf[64];
    // One decimal is always written: 5 with "%" gives "5.0%".
    std::snprintf(buf, sizeof buf, "%.1f", value);
    return buf + unit;
}

int maxLevel(int skill) { return JsonMgr::getInstance()->getMaxLevel("SKILL_" + std::to_string(skill)); }

std::string fillFormat(const std::string& format, const std::string& value) { return fillFormats(format, {value}); }

std::string fillFormats(const std::string& format, const std::vector<std::string>& values) {
    std::string out;
    size_t filled = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        // A percent sign at the very end of the text is kept as it is.
        if (format[i] != '%' || i + 1 == format.size()) {
            out += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // A conversion: flags, width and precision, then its letter.
        size_t end = i + 1;
        while (end < format.size() && (std::isdigit(static_cast<unsigned char>(format[end])) ||
                                       std::string("-+ #.").find(format[end]) != std::string::npos))
            ++end;
        // No letter closes the conversion, so only the percent sign is copied and the scan goes on
        // right after it.
        if (end == format.size() || !std::isalpha(static_cast<unsigned char>(format[end]))) {
            out += format[i];
            continue;
        }
        // A conversion without a value is copied unchanged: "%d of %s" with the single value "3"
        // gives "3 of %s".
        out += filled < values.size() ? values[filled] : format.substr(i, end + 1 - i);
        ++filled;
        i = end;
    }
    return out;
}

engine::Vec2 tooltipPlace(const engine::Vec2& point, const engine::Size& tooltip, float visibleHeight, float border) {
    // With a width of 200 and a border of 10, a point at x 50 moves to 210.
    return engine::Vec2(std::max(point.x, tooltip.width + border),
                        std::min(point.y, visibleHeight - tooltip.height - border));
}

} // namespace clan_skills
