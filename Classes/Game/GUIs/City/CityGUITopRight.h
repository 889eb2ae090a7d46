#pragma once
// The top-right resource panel of the city screen (gold, elixir, dark elixir and G). It hears of
// the player's money from GameDataMgr while both exist.
#include "Game/Data/GameDataListener.h"
#include "Game/GUIs/City/CityGuiButtonPart.h"

#include <set>
#include <string>

class CityGUITopRight : public CityGuiButtonPart, public GameDataListener {
public:
    static CityGUITopRight* create() { return engine::create<CityGUITopRight>(); }
    ~CityGUITopRight() override;
    bool init() override;
    void initGUI() override;
    std::string typeName() const override { return "CityGUITopRight"; }

    // The crazy deal's badge (a child; null before initGUI).
    engine::Node* dealBadge = nullptr;

    // The money changed: the next update rewrites the amounts.
    void onMoneyChanged() override { refreshMoney = true; }
    // A resource is being added or set: its effect runs.
    void onMoneyEffect(const std::string& resourceKey) override;
    void onDarkElixirStorageBuilt() override { checkToShowDarkElixir(); }
    // Opens the premium-currency shop (the offer when the player has too little G).
    virtual void showAddG();
    // The effects of a resource gained or spent.
    virtual void runEffectGold();
    virtual void runEffectElixir();
    virtual void runEffectDarkElixir();
    virtual void runEffectG();
    // The dark-elixir row shows once the player has a dark-elixir storage.
    virtual void checkToShowDarkElixir();
    bool darkElixirShown = false;
    int goldEffects = 0;
    int elixirEffects = 0;
    int darkElixirEffects = 0;
    int gEffects = 0;
    // Rewrites the amounts and capacities when they changed (once per logic tick of the city).
    virtual void updateData() {}

    // Raised after a language switch: the next update rewrites the capacity texts even when
    // the values did not change.
    bool refreshCapacity = false;
    bool refreshMoney = false;

    // The notice mark of the button named by the key (such as "buttonBuyG").
    virtual void showNotify(const std::string& key) { notices.insert(key); }
    bool isNotifyShown(const std::string& key) const { return notices.count(key) != 0; }

protected:
    std::set<std::string> notices;
};
