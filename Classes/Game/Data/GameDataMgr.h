#pragma once
// The player's state for the whole run: the game state, the profiles and the map objects.
#include "Game/Data/GameDataListener.h"
#include "Game/Data/PointMapStruct.h"
#include "Game/Data/TroopStruct.h"
#include "Game/Data/UserInfoStruct.h"
#include "Game/Items/DataInventoryItem.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Engine/Utility/ManagerInstance.h"

#include <initializer_list>
#include <string>
#include <vector>

class CmdReceiveItemInfo;
class CmdReceiveUpdateBarrack;
class BarrackObject;
class MapObject;
class RIPStoneObject;

class GameDataMgr : public ManagerInstance<GameDataMgr> {
public:
    virtual ~GameDataMgr();

    // Process-wide game state: -2 before the player state exists, then set by the city
    // controller (0 own city, 1 attack, 2 visit, ... see CityMgr::setState).
    static int gameState;
    static int uId;
    static bool firstLaunchGame;
    static std::string versionServer;
    static std::string updateUrl;
    static std::string writeReplayUrl;
    static bool newUpdate;
    static bool isOver;
    static bool paymentOn;
    static bool isEditMode;
    static bool showCityTroop;
    static int currentTheme;
    static long long installedTime;
    static bool specialShowCharging;

    // Whole seconds since the epoch of the last time the application went to the background;
    // -1 until it has.
    long long lastBackgroundTime = -1;
    // Set from the player information: log in again when coming back from the background.
    bool reLogin = false;
    // "encryptImage" of "Config.json".
    int encryptImage = 0;

    // Per-user user-default key: the decimal user id followed by the key.
    std::string getKeyForUser(const std::string& key) const;

    // The own profile's amount of a resource ("gold", "elixir", "darkElixir", "coin", "uranium",
    // "exp"); 0 for any other key.
    long long getMoney(const std::string& resourceKey) const;

    // The one writer of the own profile's money and numbers. An operation that changes an amount
    // tells the listeners once, however many amounts it changes; one that changes nothing tells
    // nobody. A key that is no resource changes nothing.
    struct MoneyAmount {
        const char* resourceKey;
        long long value;
    };
    void addMoney(const std::string& resourceKey, long long delta);
    void setMoney(const std::string& resourceKey, long long value);
    void setMoney(std::initializer_list<MoneyAmount> amounts);
    // The profile of a player-information reply: the shown player's, and at home (state 0) the
    // own one's too.
    void onPlayerInfo(const UserInfoStruct& info);
    // The own player's new name, which the shown profile carries too.
    void setPlayerName(const std::string& name);
    void setClanId(int clanId);
    // The shown player's clan, as the city reply describes it.
    void setShownClan(int avatar, const std::string& name);
    // A player's clan skills, kept when that player is the one shown.
    void setShownClanSkills(int userId, const std::vector<ClanSkillStruct>& skills);

    // Who hears of money changes; no ownership: a listener removes itself before it goes.
    void addListener(GameDataListener* listener);
    void removeListener(GameDataListener* listener);

    // Appends the words of "json/chat_filter.json" (each line split at commas) to the word list.
    void getChatFilter();
    // The chat filter's words, read from the file on first use.
    const std::vector<std::string>& getChatFilterWords();

    // One city logic run: the running frame effects advance.
    virtual void loop();
    // The one registry of running frame effects, kept for the whole run.
    GameEffect* getGameEffect() { return &gameEffect; }

    const std::vector<MapObject*>& getBuildingList() const { return buildings; }
    MapObject* getBuilding(int id) const;
    // The first map object of that type code, or null.
    MapObject* getBuilding(const std::string& type) const;
    // Takes the references of a new city over, releasing the objects of the old one.
    void setBuildingList(std::vector<MapObject*>&& objects);
    const std::vector<RIPStoneObject*>& getGraveStones() const { return graveStones; }
    void setGraveStones(std::vector<RIPStoneObject*>&& stones);
    // Releases every map object and grave stone and clears the running frame effects.
    void clearCity();
    // The barracks among the map objects.
    const std::vector<BarrackObject*>& getBarrackList() const { return barracks; }

    // The army's housing: total capacity and the space in use.
    int getTotalTroopCapacity() const { return totalTroopCapacity; }
    int getCurrentHousingSpace() const { return currentHousingSpace; }
    void setHousing(int capacity, int used) {
        totalTroopCapacity = capacity;
        currentHousingSpace = used;
    }

    // The own storage capacities ("gold", "elixir", "darkElixir"); 0 for any other key.
    int getCapacity(const std::string& resourceKey) const;
    void setCapacities(int gold, int elixir, int darkElixir) {
        goldCapacity = gold;
        elixirCapacity = elixir;
        darkElixirCapacity = darkElixir;
    }

    // Takes the single-map points over.
    void saveMapPoint(std::vector<PointMapStruct>& points);
    // The server's copy of the barracks arrived: a finish request may be sent again.
    void updateDataBarracks(CmdReceiveUpdateBarrack* reply);
    // Sets each spell of the spell list to the researched level of its type.
    void updateSpellLevel();

    // ---- items, clan, buffs, achievements, event windows, payment marks, gift card, daily
    //      quest (GameDataMgrFeatures.cpp) ------------------------------------------------
    // Which seasonal events run, as the server's event configuration says.
    bool olympusEvent = false;
    bool goatEvent = false;
    bool rockMazeEvent = false;
    bool resIslandEvent = false;
    bool isOlympusEvent() const { return olympusEvent; }
    bool isGoatEvent() const { return goatEvent; }
    bool isRockMazeEvent() const { return rockMazeEvent; }
    bool isResIslandEvent() const { return resIslandEvent; }

    // The player's item record of that type and level, or null.
    const DataInventoryItem* getDataItem(int type, int level) const;
    // How many items of that type (sub-id 0) the player holds; 0 when none.
    int getNumOfItem(int type) const;
    // Takes the reply's item list over.
    void onItemInfoReceived(CmdReceiveItemInfo* reply);

    // The first profile of `list` with that player id; null without a list or such a player.
    static const UserInfoStruct* getClanMember(int id, const std::vector<UserInfoStruct>* list);
    // The buff total of "HP_TROOP", "HP_DEF", "DAMA_DEF", "DAMA_TROOP" or "TRAIN_TROOP_TIME";
    // 0 for any other type.
    float getBuff(const std::string& type) const;
    // ---- end of items, clan, buffs, achievements, events ---------------------------------

    UserInfoStruct myInfo;    // the player's own profile
    std::string godCode;      // the god the player chose at the god altar; empty for none
    UserInfoStruct shownInfo; // the player last described by a player-information reply
    long long serverTimeAtProfile = 0;
    bool firstFlag = false;
    std::vector<TroopStruct> troopList;      // the player's army
    std::vector<TroopStruct> spellList;      // spells with their levels
    std::vector<TroopStruct> researchLevels; // type and researched level
    std::vector<DataInventoryItem> itemList;
    std::vector<PointMapStruct> mapPoints;
    int singleMapFirstValue = 0;
    int singleMapStars = 0;
    bool singleMapLoaded = false;

protected:
    friend class ManagerInstance<GameDataMgr>;
    GameDataMgr();
    std::vector<MapObject*> buildings;        // owned references
    std::vector<RIPStoneObject*> graveStones; // owned references
    std::vector<BarrackObject*> barracks;     // among `buildings`
    int totalTroopCapacity = 0;
    int currentHousingSpace = 0;
    int goldCapacity = 0;
    int elixirCapacity = 0;
    int darkElixirCapacity = 0;
    std::vector<std::string> chatFilter;
    bool chatFilterRead = false;

    // ---- fields of items, clan, buffs, achievements, events (GameDataMgrFeatures.cpp) ----
    float buffHpTroop = 0.f;
    float buffHpDef = 0.f;
    float buffOther = 0.f;
    float buffDamaDef = 0.f;
    float buffDamaTroop = 0.f;
    float buffTrainTroopTime = 0.f;
    float buffGiftCardReduction = 0.f; // the gift card's spell and training time reduction
    // ---- end of the fields of items, clan, buffs, achievements, events -------------------

private:
    // Sets the amount; true when it changed.
    bool storeMoney(const std::string& resourceKey, long long value);
    void notifyMoneyChanged();
    std::vector<GameDataListener*> listeners;
    GameEffect gameEffect;
};
