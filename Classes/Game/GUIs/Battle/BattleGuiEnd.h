#pragma once
// The battle's result screen: victory or defeat, the stars, the loot and trophies with the
// bonuses paid on top, the event rewards, the troops used and the way home. Three layouts: the
// ordinary one, the island attack's and the island list's.
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

class BattleTroopItem;

class BattleGuiEnd : public engine::Layer {
public:
    static BattleGuiEnd* create() { return engine::create<BattleGuiEnd>(); }
    std::string typeName() const override { return "BattleGuiEnd"; }
    bool init() override;
    ~BattleGuiEnd() override;

    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/BattleGui_End.json";
    static constexpr const char* kIslandLayoutFile = "tarn_gui/NewProject/BattleIslandEnd.json";
    static constexpr const char* kResIslandLayoutFile = "tarn_gui/NewProject/BattleGui_End_ResIsland.json";
    // Layout kinds (the battle state each serves).
    static constexpr int KIND_ORDINARY = 1;
    static constexpr int KIND_ISLAND = 10;
    static constexpr int KIND_RES_ISLAND = 16;

    virtual void initGui();
    virtual void initGuiIsland();
    virtual void initGuiResIsland();
    // Fill the matching layout for the battle that has just ended, and show the screen.
    virtual void setInfo();
    virtual void setResultIsland();
    virtual void setResultResIsland();
    virtual void playEffectStar();
    virtual void removeAllItem();
    virtual void onButtonClick(engine::Ref* sender, int event);
    virtual void returnHome();
    virtual void onButtonConfirmIsland(engine::Ref* sender, int event);
    virtual void shareBattleResult(engine::Ref* sender, int event);

    int getLayoutKind() const { return layoutKind; }
    // What the screen shows.
    int getGoldShown() const { return gold; }
    int getElixirShown() const { return elixir; }
    int getDarkElixirShown() const { return darkElixir; }
    int getTrophiesShown() const { return trophy; }
    const std::vector<BattleTroopItem*>& getItems() const { return items; }

protected:
    std::vector<BattleTroopItem*> items; // each holds one reference
    int gold = 0;
    int elixir = 0;
    int darkElixir = 0;
    int trophy = 0;
    int starCounter = 0;
    int layoutKind = KIND_ORDINARY;
};
