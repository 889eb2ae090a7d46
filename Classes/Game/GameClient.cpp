/*
 * Passes application events on to the managers: sound for background and foreground, the city view
 * for saving, city and battle for the loop.
 */
#include "Game/GameClient.h"

#include "Engine/Sound/CSound.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/MapMgr.h"
#include "Game/Views/CityHudView.h"
#include "engine/base/Director.h"

bool GameClient::start() { return true; }

void GameClient::onEnterBackground() { CSound::shared()->onEnterBackground(); }

void GameClient::onEnterForeground() { CSound::shared()->onResumeFromBackground(); }

void GameClient::saveData() { CityHudView::get().saveTrainingData(); }

void GameClient::init() {
    // The configuration is initialised ahead of the managers, and the bare getInstance call makes
    // the player's data before map, battle and city start.
    JsonMgr::getInstance()->init();
    GameDataMgr::getInstance();
    MapMgr::getInstance()->init();
    BattleMgr::getInstance()->init();
    CityMgr::getInstance()->init();
    initGUIs();
    loadShaders();
}

void GameClient::initGUIs() { initAvatar(); }

// The shader programs are made by the resource loader at start-up.
void GameClient::loadShaders() {}

void GameClient::update(float) {
    // The city's step runs before the battle's in each update.
    CityMgr::getInstance()->loop();
    BattleMgr::getInstance()->loop();
}

void GameClient::exit() { engine::Director::getInstance()->end(); }
