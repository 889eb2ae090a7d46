#pragma once
// What a training building shows over itself: the bar with the unit in work (icon, time left,
// progress), the status sign when nothing is in work, and the working effect. The barracks and
// the spell factory show them the same way.
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <string>

class InfoBar;
class MapObject;
class StatusBuilding;
class FramesEffect;

// The working effect: a looping frames effect over the tile's centre.
struct WorkingEffect {
    std::string name;
    int frames = 0;
    engine::Vec2 offset; // from the tile's centre, before the map scale
    std::string shader;  // "" for the default one
};

class TrainingBar {
public:
    static constexpr int kDepth = 100000;
    static constexpr int kIconTag = 7;
    static constexpr int kNameLabelHidden = -10;

    TrainingBar() = default;
    TrainingBar(const TrainingBar&) = delete;
    TrainingBar& operator=(const TrainingBar&) = delete;
    ~TrainingBar();

    // Sign and bar made and put on the city map over the owner, both hidden.
    void addToCity(MapObject& owner);
    // The bar with this icon frame; the sign hides and the working effect runs.
    void show(MapObject& owner, const std::string& icon, const WorkingEffect& effect);
    // The bar and the effect go; the sign shows the localised `signKey` ("" keeps it hidden).
    void hide(MapObject& owner, const std::string& signKey);
    // Title: the time left; fill: the part of `total` done (full when due or when total < 1).
    void update(long long remaining, long long total);
    // Bar and sign follow the owner's point.
    void setPosition(MapObject& owner);
    // Everything leaves the map.
    void destroy(MapObject& owner);

    bool isShown() const { return shown; }
    bool isSignShown() const;
    const std::string& getSignKey() const { return signKey; }
    const std::string& getIcon() const { return icon; }
    const std::string& getEffectName() const { return effectName; }
    InfoBar* getBar() const;
    StatusBuilding* getSign() const;
    // The running working effect, or null.
    FramesEffect* getEffect(const MapObject& owner) const;

private:
    void stopEffect(MapObject& owner);

    engine::RefPtr<engine::Node> bar;  // the InfoBar
    engine::RefPtr<engine::Node> sign; // the StatusBuilding
    bool shown = false;
    std::string signKey;
    std::string icon;
    std::string effectName;
};
