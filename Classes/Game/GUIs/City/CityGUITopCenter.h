#pragma once
// The top-centre part of the city's head-up display: builders, army housing and the shield, from
// its layout. It hears of the army and the builders from GameDataMgr while both exist.
#include "Game/Data/GameDataListener.h"
#include "Game/GUIs/City/CityGuiButtonPart.h"

#include <string>

class CityGUITopCenter : public CityGuiButtonPart, public GameDataListener {
public:
    static constexpr const char* kLayout = "tarn_gui/NewProject/MainGui_TopCenter.json";
    // The fifth builder hut is the last one to buy.
    static constexpr int kMostBuilderHuts = 5;
    // The shop's entry of the builder hut on its resource tab.
    static constexpr int kBuilderHutEntry = 4;

    static CityGUITopCenter* create() { return engine::create<CityGUITopCenter>(); }
    ~CityGUITopCenter() override;
    bool init() override;
    void initGUI() override;
    void onTroopsChanged() override { updateTotalTroop(); }
    void onBuildersChanged() override { updateBuilder(); }
    std::string typeName() const override { return "CityGUITopCenter"; }
    // The army count "used/capacity"; every army camp shows whether the army is full.
    virtual void updateTotalTroop();
    int troopTotalUpdates = 0;
    // The shield's end (whole seconds) that the part counts down to.
    virtual void setShieldTime(long long endTime) {
        shieldEndTime = endTime;
        shieldSecond = -1;
    }
    long long getShieldTime() const { return shieldEndTime; }
    // The free builders "free/huts", and the add-builder button while a hut can still be bought.
    virtual void updateBuilder();
    int builderUpdates = 0;
    // One logic tick of the city: the shield's countdown.
    virtual void loop();
    virtual void showGUI(bool show) { setVisible(show); }
    // The add-builder button: the shop's resource tab at the builder hut.
    virtual void showBuyBH(engine::Ref* sender, unsigned event);
    // The shield button: the shop's shield tab.
    virtual void showBuySheild(engine::Ref* sender, unsigned event);

    // What the labels show.
    std::string getBuilderText() const;
    std::string getArmyText() const;
    std::string getShieldText() const;
    // The shield label counts down (false: it shows "NO_SHIELD").
    bool isShieldShown() const { return shieldShown; }
    bool isAddBuilderShown() const;

protected:
    long long shieldEndTime = 0;
    bool shieldShown = false;
    // The second the shield label was last written for (it is written once a second).
    long long shieldSecond = -1;
};
