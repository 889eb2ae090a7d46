#pragma once
// The town hall: it stores gold and elixir, shows flames at the middle levels and the clan's
// tournament badge, and its upgrade's end opens the second tutorial, the gift dialog and the
// events of the new level.
#include "Game/Data/DataTownHallStruct.h"
#include "Game/MapObject/MapObject.h"

#include <vector>

class FramesEffect;

class TownHallObject : public MapObject {
public:
    static constexpr const char* kFlameName = "towhall_flame";
    static constexpr int kEffectFrames = 12;
    static constexpr int kTopClanDepth = 100000;
    static constexpr int kLastTopClanRank = 3;
    static constexpr int kTutorialLevel = 7;
    static constexpr int kTreasureHuntLevel = 3;
    static constexpr int kInvestmentLevel = 4;
    static constexpr int kEventLevel = 3;
    static constexpr float kFeatureDelaySeconds = 2.f;
    static constexpr int kAnimationLevel = 9;
    static constexpr int kAnimationFrames = 5;

    TownHallObject();
    ~TownHallObject() override;
    std::string typeName() const override { return "TownHallObject"; }

    void loadConfigData() override;
    void addToCity() override;
    using MapObject::setPosition;
    void setPosition(int x, int y) override;
    void finishUpgrade(bool sendRequest) override;
    void addInfo() override;
    void addInfoUpgrade() override;
    void addAnimation() override;
    void destroy() override;
    // The share the gift dialog offers.
    virtual void shareFB();

    // The flames of its level over the picture, then the clan badge.
    void addEffectFlame();
    // The badge of the player's clan when it ranks in the top three; replaces an older one.
    void addEffectTopClan();
    void removeEffectTopClan();

    // The flame offsets of a level (before the map scale); none for most levels.
    static std::vector<engine::Vec2> flameOffsets(int level);
    // The badge's lift over the picture, in hundredths of half its height: as placed first, and
    // as moved with the building (coarse maps differ).
    static int topClanLift(int level, double scale, bool moving);
    // Where the badge stands on the map: the object's point plus its picture's, lifted.
    engine::Vec2 topClanPoint(bool moving) const;

    FramesEffect* getFlameEffect() const { return flames.empty() ? nullptr : flames.back(); }
    const std::vector<FramesEffect*>& getFlames() const { return flames; }
    FramesEffect* getTopClanEffect() const { return topClanEffect; }

    DataTownHallStruct current;
    DataTownHallStruct next;
    DataTownHallStruct maxRecord;
    int capacity = 0;    // gold and elixir it holds each
    int shownGold = 0;   // its share of the player's gold
    int shownElixir = 0; // and of the elixir

private:
    void dropFlames();
    void placeTopClan();
    std::vector<FramesEffect*> flames;     // one reference each
    FramesEffect* topClanEffect = nullptr; // one reference
};
