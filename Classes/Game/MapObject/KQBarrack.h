#pragma once
// A hero altar: "KQB_1" holds the king ("ARM_11"), "KQB_2" the queen ("ARM_12"), "KQB_3" the
// hero the player's clan has chosen. A hurt hero regenerates on the synchronised clock and
// sleeps on its altar until healed; the player may pay G to heal it at once, and may put a
// healthy hero to sleep or wake it. Upgrades cost dark elixir and uranium.
#include "Game/Data/DataKingBuilding.h"
#include "Game/Data/TroopInfoStruct.h"
#include "Game/Data/TroopStruct.h"
#include "Game/MapObject/MapObject.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

class CityKingQueen;

class KQBarrack : public MapObject {
public:
    KQBarrack();
    ~KQBarrack() override;
    std::string typeName() const override { return "KQBarrack"; }

    // ---- health
    // The hit points now: the hero's maximum once the stored ones reach it, else the stored ones
    // plus what regenerated since they were stored (at most the maximum).
    virtual float getCurHitPoition() const;
    // Seconds until the hero is healthy again, at least 0 and at most kLongestHeal. A hero that
    // regenerates nothing heals over its configured full time, in proportion to what it lacks
    // (0 s when that time is 0 too).
    double secondsToFullHealth() const;
    // The G price of healing now.
    int getHealCost() const;
    // The part of the healing done, 0..100 for the walker's bar: 0 when the configuration gives
    // no full regeneration time or no regeneration.
    float healedPercent() const;
    // True while less than 1201 seconds have passed since the last request.
    bool isRequesting() const;
    // The hero index of the heal, sleep and wake requests: 0 "KQB_1", 1 "KQB_2", 2 "KQB_3";
    // -1 for a code that is no altar's.
    static int heroIndexOf(const std::string& altarCode);
    // The hero this altar holds ("" for "KQB_3" while the clan has chosen none) and its level.
    std::string heroCode() const;
    int heroLevel() const;

    // ---- the button bar
    void infoBuilding(engine::Ref* sender, unsigned event) override;
    // The altar's own information screen (the god altar's first information button).
    virtual void infoBuilding2(engine::Ref* sender, unsigned event);
    void upgrade(engine::Ref* sender, unsigned event) override;
    void healKQ(engine::Ref* sender, unsigned event) override;
    void sleepKQ(engine::Ref* sender, unsigned event) override;
    void wakeKQ(engine::Ref* sender, unsigned event) override;
    void showUraniumShop(engine::Ref* sender, unsigned event) override;

    // ---- MapObject
    void loadConfigData() override;
    void addToCity() override;
    void setPosition(int x, int y) override;
    using MapObject::setPosition;
    void loop() override;
    void destroy() override;
    void effectSelect(bool showLabels) override;
    void effectDeselect() override;
    void finishUpgrade(bool sendRequest) override;
    void doUpgrade() override;
    void upgrade() override;
    void doCancelUpgrade() override;
    void addInfo() override;
    void addInfoUpgrade() override;

    // The walker the city controller made for this altar; null clears the link.
    void setHeroWalker(CityKingQueen* walker);
    CityKingQueen* getHeroWalker() const { return heroWalker.get(); }

    static constexpr int kRequestSeconds = 1201;
    static constexpr double kLongestHeal = 0x7fffffff;
    static constexpr int kFlameFrames = 12;

    DataKingBuilding altar;
    DataKingBuilding nextAltar;
    DataKingBuilding maxAltar;
    engine::RefPtr<engine::Node> statusSign; // the StatusBuilding, hidden
    float hitPointsAtMark = 0.0f;            // the hero's hit points at the last mark
    long long markTime = 0;                  // second of the last mark (synchronised clock)
    bool heroFlag = false;                   // the server's hero-present mark
    int maxHitPoints = 0;                    // the hero's "hitpoints"
    float regenPerSecond = 0.0f;             // hit points per second: "regenRateHpPerMin" / 60
    bool isAwake = true;                     // the player wants the hero awake (guarding)
    TroopInfoStruct hero;
    int uraniumCost = 0; // uranium price of the next job ("uraniumRequired")
    int capacity = 0;    // uranium it stores ("maxCapUranium" of its level)
    std::vector<TroopStruct> requests;
    long long requestTime = 0;

private:
    // The walker's bar full with no title, for a healthy guarding hero.
    void showFullHealth();
    void sendHeroRequest(bool heal);

    engine::RefPtr<CityKingQueen> heroWalker;
};
