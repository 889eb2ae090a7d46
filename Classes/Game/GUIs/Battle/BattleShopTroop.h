#pragma once
// The rock maze's troop shop inside the battle display: a short offer of troops before the fight.
#include "engine/nodes/Layer.h"

#include <string>

class BattleShopTroop : public engine::Layer {
public:
    static BattleShopTroop* create() { return engine::create<BattleShopTroop>(); }
    std::string typeName() const override { return "BattleShopTroop"; }
    BattleShopTroop();
    bool init() override;

    // Seconds an offer stays open, counted in battle ticks.
    static constexpr int kOfferSeconds = 10;
    static constexpr int kTicksPerSecond = 30;

    virtual void initGui();
    // Opens the offer for kOfferSeconds.
    virtual void showShop();
    // One battle tick while the offer is open.
    virtual void loop();

    bool isOpen() const { return open; }
    int getTicksLeft() const { return ticksLeft; }

protected:
    bool open = false;
    int ticksLeft = 0;
};
