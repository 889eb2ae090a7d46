#include "Game/GUIs/City/CityGUITopRight.h"

#include "Game/GameData/GameDataMgr.h"

// Only a player state that exists already is listened to: making one here would reset the game
// state.
bool CityGUITopRight::init() {
    if (!engine::Layer::init()) return false;
    if (GameDataMgr* data = GameDataMgr::getCurInstance()) data->addListener(this);
    return true;
}

CityGUITopRight::~CityGUITopRight() {
    if (GameDataMgr* data = GameDataMgr::getCurInstance()) data->removeListener(this);
}
