#pragma once
// The rock maze's package shop inside the battle display: before the fight, three different
// troop packages of the maze's configuration for ten seconds (counted in battle ticks); a bought
// one is added to the battle's troops when the server confirms it.
#include "engine/nodes/Layer.h"

#include <array>
#include <string>

namespace CustomExt {
class UIWidget;
}

class BattleShopTroop : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/RockMaze_BattleGUI.json";
    static BattleShopTroop* create() { return engine::create<BattleShopTroop>(); }
    std::string typeName() const override { return "BattleShopTroop"; }
    BattleShopTroop();
    ~BattleShopTroop() override;
    bool init() override;

    // Seconds an offer stays open, counted in battle ticks.
    static constexpr int kOfferSeconds = 10;
    static constexpr int kTicksPerSecond = 30;
    static constexpr int kSlots = 3;

    virtual void initGui();
    // Opens the offer for kOfferSeconds with three packages drawn.
    virtual void showShop();
    void getListOfTroopToSale();
    void hideShop();
    // One battle tick while the offer is open.
    virtual void loop();
    void onClickBuyTroop(engine::Ref* sender, unsigned event = 0);
    // The package came: its slot cannot be bought again.
    void alreadyBuyPackTroop(int index);
    // The fight begins now.
    void startBattle(engine::Ref* sender = nullptr, unsigned event = 0);

    bool isOpen() const { return open; }
    int getTicksLeft() const { return ticksLeft; }
    int secondsShown() const;
    const std::array<int, kSlots>& getOffered() const { return offered; }
    CustomExt::UIWidget* getRoot() const { return root; }
    // The shop of the battle under way.
    static inline BattleShopTroop* current = nullptr;

protected:
    CustomExt::UIWidget* root = nullptr;
    bool open = false;
    int ticksLeft = 0;
    long long shownAt = 0;
    std::array<int, kSlots> offered{{-1, -1, -1}};
};
