#include "Game/Data/GameDataMgr.h"

#include "Engine/Utility/Utility.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/RIPStoneObject.h"
#include "Game/Network/Training/CmdReceiveUpdateBarrack.h"
#include "engine/files/FileUtils.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <string>

namespace {
// The own profile's resources by key; the premium currency is the one wide amount.
struct MoneyField {
    const char* key;
    int UserInfoStruct::*amount;
    long long UserInfoStruct::*wideAmount;
};
const MoneyField kMoneyFields[] = {
    {"gold", &UserInfoStruct::gold, nullptr},
    {"elixir", &UserInfoStruct::elixir, nullptr},
    {"darkElixir", &UserInfoStruct::darkElixir, nullptr},
    {"coin", nullptr, &UserInfoStruct::coin},
    {"uranium", &UserInfoStruct::uranium, nullptr},
    {"exp", &UserInfoStruct::exp, nullptr},
};

const MoneyField* moneyField(const std::string& key) {
    for (const MoneyField& f : kMoneyFields)
        if (key == f.key) return &f;
    return nullptr;
}

long long amountOf(const UserInfoStruct& info, const MoneyField& f) {
    return f.wideAmount ? info.*f.wideAmount : info.*f.amount;
}
} // namespace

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
ENGINE_RESETS_TO_START(GameDataMgr::isEditMode);
ENGINE_RESETS_TO_START(GameDataMgr::currentTheme);

GameDataMgr::GameDataMgr() { gameState = -1; }

GameDataMgr::~GameDataMgr() { clearCity(); }

std::string GameDataMgr::getKeyForUser(const std::string& key) const { return std::to_string(uId) + key; }

long long GameDataMgr::getMoney(const std::string& resourceKey) const {
    const MoneyField* f = moneyField(resourceKey);
    return f ? amountOf(myInfo, *f) : 0;
}

bool GameDataMgr::storeMoney(const std::string& resourceKey, long long value) {
    const MoneyField* f = moneyField(resourceKey);
    if (f == nullptr) {
        engine::log("GameDataMgr: no resource \"%s\"", resourceKey.c_str());
        return false;
    }
    if (f->wideAmount) {
        if (myInfo.*f->wideAmount == value) return false;
        myInfo.*f->wideAmount = value;
        return true;
    }
    const int narrow = static_cast<int>(value);
    if (myInfo.*f->amount == narrow) return false;
    myInfo.*f->amount = narrow;
    return true;
}

void GameDataMgr::addMoney(const std::string& resourceKey, long long delta) {
    if (moneyField(resourceKey) == nullptr) {
        engine::log("GameDataMgr: no resource \"%s\"", resourceKey.c_str());
        return;
    }
    if (storeMoney(resourceKey, getMoney(resourceKey) + delta)) notifyMoneyChanged();
}

int GameDataMgr::getCapacity(const std::string& resourceKey) const {
    if (resourceKey == "gold") return goldCapacity;
    if (resourceKey == "elixir") return elixirCapacity;
    if (resourceKey == "darkElixir") return darkElixirCapacity;
    return 0;
}

void GameDataMgr::setMoney(const std::string& resourceKey, long long value) {
    if (storeMoney(resourceKey, value)) notifyMoneyChanged();
}

void GameDataMgr::setMoney(std::initializer_list<MoneyAmount> amounts) {
    bool changed = false;
    for (const MoneyAmount& a : amounts) changed = storeMoney(a.resourceKey, a.value) || changed;
    if (changed) notifyMoneyChanged();
}

void GameDataMgr::onPlayerInfo(const UserInfoStruct& info) {
    shownInfo = info;
    if (gameState != 0) return;
    bool changed = false;
    for (const MoneyField& f : kMoneyFields) changed = changed || amountOf(myInfo, f) != amountOf(info, f);
    myInfo = info;
    if (changed) notifyMoneyChanged();
}

void GameDataMgr::setPlayerName(const std::string& name) {
    myInfo.name = name;
    shownInfo.name = name;
}

void GameDataMgr::setClanId(int clanId) { myInfo.clan.id = clanId; }

void GameDataMgr::setShownClan(int avatar, const std::string& name) {
    shownInfo.clan.avatar = avatar;
    shownInfo.clan.name = name;
}

void GameDataMgr::setShownClanSkills(int userId, const std::vector<ClanSkillStruct>& skills) {
    if (userId == shownInfo.userId) shownInfo.clanSkills = skills;
}

void GameDataMgr::addListener(GameDataListener* listener) {
    if (listener && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void GameDataMgr::removeListener(GameDataListener* listener) {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

void GameDataMgr::notifyMoneyChanged() {
    // A listener may remove another one while it hears: only those still registered are told.
    const std::vector<GameDataListener*> now = listeners;
    for (GameDataListener* l : now)
        if (std::find(listeners.begin(), listeners.end(), l) != listeners.end()) l->onMoneyChanged();
}

void GameDataMgr::getChatFilter() {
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
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (const std::string& word : Utility::split(line, ',')) {
            if (!word.empty()) chatFilter.push_back(word);
        }
        start = end + 1;
    }
}

const std::vector<std::string>& GameDataMgr::getChatFilterWords() {
    if (!chatFilterRead) getChatFilter();
    return chatFilter;
}

void GameDataMgr::loop() { gameEffect.loop(); }

MapObject* GameDataMgr::getBuilding(int id) const {
    for (MapObject* o : buildings)
        if (o->id == id) return o;
    return nullptr;
}

MapObject* GameDataMgr::getBuilding(const std::string& type) const {
    for (MapObject* o : buildings)
        if (o->type == type) return o;
    return nullptr;
}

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
    gameEffect.clearAll();
}

void GameDataMgr::saveMapPoint(std::vector<PointMapStruct>& points) {
    mapPoints = std::move(points);
    points.clear();
}

void GameDataMgr::updateSpellLevel() {
    for (TroopStruct& spell : spellList)
        for (const TroopStruct& r : researchLevels)
            if (r.type == spell.type) spell.level = r.level;
}

void GameDataMgr::updateDataBarracks(CmdReceiveUpdateBarrack*) { BarrackObject::sentFinishTroop = false; }
