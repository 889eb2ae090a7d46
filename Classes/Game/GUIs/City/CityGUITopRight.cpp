#include "Game/GUIs/City/CityGUITopRight.h"

#include "Game/Data/GameDataMgr.h"
#include "engine/base/Log.h"

// Only a player state that exists already is listened to: making one here would reset the game
// state.
bool CityGUITopRight::init() {
    if (!CityGuiButtonPart::init()) return false;
    if (GameDataMgr* data = GameDataMgr::getCurInstance()) data->addListener(this);
    return true;
}

void CityGUITopRight::initGUI() {
    if (dealBadge) return;
    dealBadge = engine::Node::create();
    addChild(dealBadge);
}

CityGUITopRight::~CityGUITopRight() {
    if (GameDataMgr* data = GameDataMgr::getCurInstance()) data->removeListener(this);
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
