#include "Game/GUIs/City/CityGUITopRight.h"

#include "Game/Data/GameDataMgr.h"
#include "engine/base/Log.h"

bool CityGUITopRight::init() {
    if (!CityGuiButtonPart::init()) return false;
    GameDataMgr::addListener(this);
    return true;
}

void CityGUITopRight::initGUI() {
    if (dealBadge) return;
    dealBadge = engine::Node::create();
    addChild(dealBadge);
}

CityGUITopRight::~CityGUITopRight() { GameDataMgr::removeListener(this); }

void CityGUITopRight::onMoneyEffect(const std::string& resourceKey) {
    if (resourceKey == "gold")
        runEffectGold();
    else if (resourceKey == "elixir")
        runEffectElixir();
    else if (resourceKey == "darkElixir")
        runEffectDarkElixir();
    else if (resourceKey == "coin")
        runEffectG();
}

// The shop's screens are not built yet: the request is logged so that it is seen.
void CityGUITopRight::showAddG() { engine::log("G shop asked for"); }

void CityGUITopRight::runEffectGold() {
    ++goldEffects;
    engine::log("CityGUITopRight: gold effect");
}

void CityGUITopRight::runEffectElixir() {
    ++elixirEffects;
    engine::log("CityGUITopRight: elixir effect");
}

void CityGUITopRight::runEffectDarkElixir() {
    ++darkElixirEffects;
    engine::log("CityGUITopRight: dark elixir effect");
}

void CityGUITopRight::runEffectG() {
    ++gEffects;
    engine::log("CityGUITopRight: G effect");
}

void CityGUITopRight::checkToShowDarkElixir() {
    GameDataMgr* data = GameDataMgr::getCurInstance();
    darkElixirShown = data && data->hasDarkElixirStorage();
}
