#pragma once
// What a training building shows over itself: the bar with the unit in work (icon, time left,
// progress), the status sign when nothing is in work, and the working effect. The barracks and
// the spell factory show them the same way.
#include "Game/Data/GameState.h"
#include "Game/MapObject/MapObject.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <string>

class InfoBar;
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

// What the barracks and the spell factory do alike around their queues: the tick, the upgrade's
// pause, leaving the map, hiding, the sign. T (a friend) has hasWork() (something queued),
// headTime() (the whole time of the head), loopTrain(), redrawScreenTime(), getTrainTimeRemain(),
// showTrainingBar(bool), and the members trainingBar, shownTroopType and isFull.
struct TrainingShared {
    static long long now();
    static int gameState();
    static bool troopsKnown();

    // Due, but held for want of room.
    template <class T> static bool dueWithNoRoom(const T& o) { return o.isFull && o.getTrainTimeRemain() <= 0; }

    template <class T> static void refreshIcon(T& o) {
        if (o.trainingBar.isShown()) o.showTrainingBar(o.hasWork());
    }

    // Away from the own city (and its layout editing) only the base's tick runs.
    template <class T> static void loop(T& o) {
        if (!GameState::stateIn(gameState(), {GameState::kOwnCity, GameState::kLayoutEditing})) {
            o.MapObject::loop();
            return;
        }
        if (o.trainingBar.isShown() && (o.state != MapObject::kStateNormal || dueWithNoRoom(o) || !o.hasWork()))
            o.showTrainingBar(false);
        o.MapObject::loop();
        if (o.state != MapObject::kStateNormal || !o.hasWork() || !troopsKnown()) return;
        if (!dueWithNoRoom(o)) o.showTrainingBar(true);
        o.trainingBar.update(o.getTrainTimeRemain(), o.headTime());
        o.loopTrain();
        o.redrawScreenTime();
    }

    // The bar goes; the sign shows "STATUS_FREE" or `otherKey`, only in the own city and with
    // no job running.
    static void hideWithSign(MapObject& owner, TrainingBar& bar, bool free, const char* otherKey);

    template <class T> static void destroy(T& o) {
        engine::RefPtr<MapObject> keep(&o);
        o.trainingBar.destroy(o);
        o.shownTroopType.clear();
        o.MapObject::destroy();
    }

    template <class T> static void setVisible(T& o, bool visible) {
        o.MapObject::setVisible(visible);
        if (!visible) o.showTrainingBar(false);
    }

    // An upgrade keeps the elapsed time of the head; its end or its cancel starts from there.
    template <class T> static void doUpgrade(T& o) {
        const bool upgrading = o.state == MapObject::kStateNormal;
        if (upgrading) o.pausedElapsed = now() - o.startTime;
        o.MapObject::doUpgrade();
        if (upgrading) hideForJob(o);
    }
    template <class T> static void finishUpgrade(T& o, bool sendRequest) {
        const bool wasUpgrading = o.state == MapObject::kStateUpgrading;
        o.MapObject::finishUpgrade(sendRequest);
        resumeAfterUpgrade(o, wasUpgrading);
    }
    template <class T> static void doCancelUpgrade(T& o) {
        const bool wasUpgrading = o.state == MapObject::kStateUpgrading;
        o.MapObject::doCancelUpgrade();
        resumeAfterUpgrade(o, wasUpgrading);
    }

private:
    template <class T> static void hideForJob(T& o) {
        o.trainingBar.hide(o, "");
        o.shownTroopType.clear();
    }
    template <class T> static void resumeAfterUpgrade(T& o, bool wasUpgrading) {
        if (!wasUpgrading || o.state != MapObject::kStateNormal) return;
        o.startTime = now() - o.pausedElapsed;
        hideForJob(o);
    }
};
