#pragma once
// The top-centre part of the city's head-up display. It hears of the army and the builders from
// GameDataMgr while both exist.
#include "Game/Data/GameDataListener.h"
#include "Game/GUIs/City/CityGuiButtonPart.h"

class CityGUITopCenter : public CityGuiButtonPart, public GameDataListener {
public:
    static CityGUITopCenter* create() { return engine::create<CityGUITopCenter>(); }
    ~CityGUITopCenter() override;
    bool init() override;
    void onTroopsChanged() override { updateTotalTroop(); }
    void onBuildersChanged() override { updateBuilder(); }
    std::string typeName() const override { return "CityGUITopCenter"; }
    // The army count follows the troop list; every army camp shows whether the army is full.
    virtual void updateTotalTroop();
    int troopTotalUpdates = 0;
    // The shield's end (whole seconds) that the part counts down to.
    virtual void setShieldTime(long long endTime) { shieldEndTime = endTime; }
    long long getShieldTime() const { return shieldEndTime; }
    // The free-builder count follows the huts.
    virtual void updateBuilder() { ++builderUpdates; }
    int builderUpdates = 0;
    // One logic tick of the city: builders, troop total and shield time.
    virtual void loop() {}

protected:
    long long shieldEndTime = 0;
};
