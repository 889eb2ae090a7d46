/*
 * Holds the player's state and hands it out by key, id or type. Server replies and list setters
 * replace whole lists by moving the new content in, which empties the source. The building and
 * gravestone lists own one reference to each object, given back when the list is replaced or the
 * manager is destroyed, while the barrack list only points into the buildings.
 */
#include "Game/GameData/GameDataMgr.h"

#include "Engine/Utility/Utility.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/RIPStoneObject.h"
#include "Game/Network/Player/CmdReceiveItemInfo.h"
#include "Game/Network/Training/CmdReceiveUpdateBarrack.h"
#include "engine/FileUtils.h"
#include "engine/InstanceRegistry.h"
#include "engine/Log.h"

#include <string>

int GameDataMgr::gameState = -2;
int GameDataMgr::uId = 0;
bool GameDataMgr::firstLaunchGame = true;
std::string GameDataMgr::versionServer;
std::string GameDataMgr::updateUrl;
std::string GameDataMgr::writeReplayUrl;
bool GameDataMgr::newUpdate = false;
bool GameDataMgr::isOver = false;
bool GameDataMgr::paymentOn = true;
bool GameDataMgr::isEditMode = false;
bool GameDataMgr::showCityTroop = true;
int GameDataMgr::currentTheme = 0;
long long GameDataMgr::installedTime = 0;
bool GameDataMgr::specialShowCharging = false;

ENGINE_RESETS_TO_START(GameDataMgr::gameState);
ENGINE_RESETS_TO_START(GameDataMgr::uId);
ENGINE_RESETS_TO_START(GameDataMgr::firstLaunchGame);
ENGINE_RESETS_TO_START(GameDataMgr::versionServer);
ENGINE_RESETS_TO_START(GameDataMgr::updateUrl);
ENGINE_RESETS_TO_START(GameDataMgr::writeReplayUrl);
ENGINE_RESETS_TO_START(GameDataMgr::newUpdate);
ENGINE_RESETS_TO_START(GameDataMgr::isOver);
ENGINE_RESETS_TO_START(GameDataMgr::paymentOn);

// Moves the state from -2, no player data yet, to -1.
GameDataMgr::GameDataMgr() { gameState = -1; }

GameDataMgr::~GameDataMgr() { clearCity(); }

// User 42 and key "sound" give "42sound", so users on one device do not share settings.
std::string GameDataMgr::getKeyForUser(const std::string& key) const { return std::to_string(uId) + key; }

long long GameDataMgr::getMoney(const std::string& resourceKey) const {
    if (resourceKey == "gold") return myInfo.gold;
    if (resourceKey == "elixir") return myInfo.elixir;
    if (resourceKey == "darkElixir") return myInfo.darkElixir;
    if (resourceKey == "coin") return myInfo.coin;
    if (resourceKey == "uranium") return myInfo.uranium;
    if (resourceKey == "exp") return myInfo.exp;
    // An unknown key reads as 0, the same as an empty store; the comparison is case-sensitive.
    return 0;
}

void GameDataMgr::getChatFilter() {
    // Set before the file is looked for, so a missing file is logged once and not searched for on
    // each request.
    chatFilterRead = true;
    const char* const file = "json/chat_filter.json";
    if (!engine::FileUtils::getInstance()->isFileExist(file)) {
        engine::log("GameDataMgr: %s missing, chat is not filtered", file);
        return;
    }
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(file);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline still counts: end becomes the text's size, and the next
        // start lies past it and ends the loop.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Files with Windows line ends would otherwise leave a carriage return on the last word of
        // each line, which would then never match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (const std::string& word : Utility::split(line, ',')) {
            if (!word.empty()) chatFilter.push_back(word);
        }
        start = end + 1;
    }
}

const std::vector<std::string>& GameDataMgr::getChatFilterWords() {
    // The words are read on first use; later calls return the same list.
    if (!chatFilterRead) getChatFilter();
    return chatFilter;
}

void GameDataMgr::loop() {}

MapObject* GameDataMgr::getBuilding(int id) const {
    for (MapObject* o : buildings)
        if (o->id == id) return o;
    return nullptr;
}

MapObject* GameDataMgr::getBuilding(const std::string& type) const {
    // With several buildings of one type, the first in list order is returned.
    for (MapObject* o : buildings)
        if (o->type == type) return o;
    return nullptr;
}

// Takes over one reference per object. The old list is released first, so an object that is in
// both lists needs a reference for each. Barracks are collected again because the old pointers may
// now dangle.
void GameDataMgr::setBuildingList(std::vector<MapObject*>&& objects) {
    for (MapObject* o : buildings) o->release();
    buildings = std::move(objects);
    objects.clear();
    barracks.clear();
    for (MapObject* o : buildings)
        if (auto* barrack = dynamic_cast<BarrackObject*>(o)) barracks.push_back(barrack);
}

void GameDataMgr::setGraveStones(std::vector<RIPStoneObject*>&& stones) {
    for (RIPStoneObject* o : graveStones) o->release();
    graveStones = std::move(stones);
    stones.clear();
}

void GameDataMgr::clearCity() {
    setBuildingList({});
    setGraveStones({});
}

const DataInventoryItem* GameDataMgr::getDataItem(int type, int level) const {
    // The result points into itemList and is no longer valid once onItemInfoReceived replaces the
    // list.
    for (const DataInventoryItem& item : itemList)
        if (item.type == type && item.level == level) return &item;
    return nullptr;
}

void GameDataMgr::onItemInfoReceived(CmdReceiveItemInfo* reply) {
    itemList = std::move(reply->items);
    reply->items.clear();
}

void GameDataMgr::saveMapPoint(std::vector<PointMapStruct>& points) {
    mapPoints = std::move(points);
    points.clear();
}

void GameDataMgr::updateSpellLevel() {
    // A spell without a matching research entry keeps its level; if several match, the last one
    // wins.
    for (TroopStruct& spell : spellList)
        for (const TroopStruct& r : researchLevels)
            if (r.type == spell.type) spell.level = r.level;
}

// Only the arrival of the reply matters here; its content is not read.
void GameDataMgr::updateDataBarracks(CmdReceiveUpdateBarrack*) { BarrackObject::sentFinishTroop = false; }
