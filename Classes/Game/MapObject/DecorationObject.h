#pragma once
// A decoration: bought for G, it adds its buff (and the buffs of the jewels in its slots) to the
// player while it is active. Star levels, raised with amulets, open the jewel slots one by one.
#include "Game/Data/DataDecoration.h"
#include "Game/Data/DataDecorationSlotStruct.h"
#include "Game/MapObject/MapObject.h"

#include <vector>

namespace engine {
class Sprite;
}

class DecorationObject : public MapObject {
public:
    DecorationObject();
    ~DecorationObject() override;
    std::string typeName() const override { return "DecorationObject"; }

    static constexpr int kMaxStarLevel = 9;
    static constexpr int kJewelSlots = 9;
    // Slot values; a positive value is the item type of the jewel it holds.
    static constexpr int kSlotLocked = -1000;
    static constexpr int kSlotOpen = -1001;
    static constexpr int kSlotEmpty = -1002;
    static constexpr int kAmuletItem = 7;
    // The first kinds ("DEC_1" to "DEC_6") show their buff on the map; the last four are free.
    static constexpr int kLastKindWithBuffShown = 6;
    static constexpr int kFirstFreeKind = 7;
    static constexpr int kFirstPurpleLevel = 6;
    static constexpr int kStarPlaces = 5;
    static const engine::Vec2 P_STAR[kStarPlaces];

    // Not placed: no; no activity time: always; else while the time runs.
    virtual bool isActive() const;
    // The buff with the buffs of the jewels set in it.
    virtual float getBuffValue() const;
    // The grey or normal picture, the player's buff raised or lowered once, the map effect.
    virtual void setActive(bool active);
    // Stars on the picture: gold up to level 5, purple from level 6.
    virtual void showStarLevel();
    // The add-jewel button's action.
    virtual void addJewel(engine::Ref* sender, unsigned event);
    // The server's answer to a star upgrade: a level more when granted, the job time either way.
    void onUpgradeAnswer(bool upgraded, int time) {
        if (upgraded) doUpgrade();
        updateStartTime(time);
    }

    // The G price of placing it and of renewing it, with the running discount.
    int getPlacePrice() const;
    int getRenewPrice() const;
    // Seconds of activity left; 0 for a permanent one.
    long long getActiveTimeLeft() const;
    // The level line under the name: the time left, "FOREVER" or the end of it.
    std::string activityText() const;
    const std::vector<engine::Sprite*>& getStars() const { return stars; }

    // ---- MapObject
    void resetObject(engine::Ref* sender, unsigned event) override;
    void loadConfigData() override;
    void addToCity() override;
    void loop() override;
    void destroy() override;
    void effectSelect(bool showLabels) override;
    void finishUpgrade(bool sendRequest) override;
    bool checkRes() override;
    void updateStartTime(int time) override;
    void doUpgrade() override;
    using MapObject::upgrade;
    void upgrade() override;
    void addInfo() override;
    void addInfoUpgrade() override;
    void setTooltipNamePos(int offset) override;

    std::vector<engine::Sprite*> stars; // one reference each
    bool buffShown = false;
    int jewelSlots[kJewelSlots];
    int jewelLevels[kJewelSlots];
    int upgradeBonus = 0; // percent added by refused star upgrades
    int activeState = -1; // -1 not decided yet, 0 inactive, 1 active
    DataDecoration config;
    DataDecorationSlotStruct nextSlotConfig;
    DataDecorationSlotStruct slotConfig;
    // Percent added to the next socket opening by failed ones.
    int openSlotBonus = 0;
    bool firstLoad = true;
    // Mirrors of the record, read by the button bar: activity seconds (0 for ever), renew price.
    long long effectDuration = 0;
    int resetPrice = 0;
    // Values of the city reply kept for the server's sake.
    int valueA = 0;
    int valueB = 0;

private:
    void showActiveLook(bool active);
    void removeStars();
};
