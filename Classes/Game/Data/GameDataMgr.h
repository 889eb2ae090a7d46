#pragma once
// The player's state for the whole run: the game state, the profiles, the resources with their
// capacities and the map objects of the city sorted by kind.
#include "Game/Data/DailyQuestData.h"
#include "Game/Data/DataAchievement.h"
#include "Game/Data/DataSKillClan.h"
#include "Game/Data/DataSpell.h"
#include "Game/Data/GameDataListener.h"
#include "Game/Data/PointMapStruct.h"
#include "Game/Data/UraniumClanRank.h"
#include "Game/Data/TroopStruct.h"
#include "Game/Data/UserInfoStruct.h"
#include "Game/Items/DataInventoryItem.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Engine/Utility/ManagerInstance.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class ArmyCampObject;
class ArmyManagerObject;
class BarrackObject;
class BuilderHutObject;
class CityTroop;
class CmdReceiveAchievement;
class CmdReceiveItemInfo;
class CmdReceiveUpdateBarrack;
class KQBarrack;
class MapObject;
class ResourcesObject;
class RIPStoneObject;
class StorageObject;
class TownHallObject;
class TrapObject;

// A cell of the city grid.
struct GridPos {
    int x = 0;
    int y = 0;
    bool operator==(const GridPos& o) const { return x == o.x && y == o.y; }
};

class GameDataMgr : public ManagerInstance<GameDataMgr> {
public:
    virtual ~GameDataMgr();

    // Process-wide game state (Data/GameState.h): kBeforeLogin before the player state exists,
    // kResultShown (-1) once it does, then set by the city controller (CityMgr::setState).
    static int gameState;
    static bool isEditMode;  // the layout editor is open
    static bool isEraseMode; // the layout editor's erase mode
    static int uId;
    static int currentTheme; // theme of the city whose background is loaded
    static bool paymentOn;
    static bool showCityTroop;
    static long long installedTime;
    static bool specialShowCharging;
    static bool isNewVersion;
    static bool enableGP;
    static bool firstLaunchGame;
    static std::string versionServer;
    static std::string updateUrl;
    static std::string writeReplayUrl;
    static bool isOver;
    static bool newUpdate;

    // Whole seconds since the epoch of the last time the application went to the background;
    // -1 until it has.
    long long lastBackgroundTime = -1;
    // Set from the player information: log in again when coming back from the background.
    bool reLogin = false;
    // "encryptImage" of "Config.json".
    int encryptImage = 0;

    // ---- life cycle
    // Sets the game state to -1 and the capacities and amounts to their start values.
    virtual void init();
    // Leaving a city: every map object, kind list, grave stone, troop and effect goes.
    virtual void resetDataCity();
    // resetDataCity, then every list of the player state is emptied.
    virtual void deleteGameData();
    // The single-player map's points and the mark that they were asked for are forgotten.
    virtual void resetSingleData();

    // Per-user user-default key: the decimal user id followed by the key.
    std::string getKeyForUser(const std::string& key) const;
    // The clan, chat and layout keys have the other order: the key, then the decimal user id.
    static std::string getKeyThenUser(const std::string& key) { return key + std::to_string(uId); }
    // The key that marks a gift code used: user id + "giftcode." + the code. Only a code of 1 to
    // 32 letters and digits makes one; any other code gets an empty key (logged once).
    static constexpr size_t kMaxGiftCodeLength = 32;
    std::string getGiftCodeKey(const std::string& code) const;

    // ---- money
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
    // Gold and elixir are capped by their capacity, uranium too; dark elixir and the premium
    // currency are not; "exp" goes through addExp.
    virtual void addMoney(const std::string& resourceKey, long long delta);
    virtual void setMoney(const std::string& resourceKey, long long value);
    void setMoney(std::initializer_list<MoneyAmount> amounts);
    // Experience, with a level up (and its analytics event) each time it reaches the next level's.
    virtual void addExp(int amount);
    // The capacity of "gold", "elixir", "darkElixir" or "uranium"; 0 for any other key.
    int getMaxCapacity(const std::string& resourceKey) const;
    // Recomputes the four capacities from the storages and the hero altars.
    virtual void updateMaxCapacity();
    // The town hall's share (1000 for "STO_1" and "STO_2") plus every standing storage of that code.
    int getTotalResourceStorage(const std::string& storageCode) const;
    bool hasDarkElixirStorage() const;
    // Spreads one resource's amount over the town hall and the storages that show it.
    virtual void splitResources(const std::string& storageCode);
    // Every storage refreshes its picture from its shown amount.
    virtual void updateStorageState();
    // Every producer of that code shows or hides its full-storage icon.
    virtual void showIconHarvest(bool full, const std::string& producerCode);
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

    // Who hears of the player's changes; no ownership: a listener removes itself before it goes.
    // The list is the process's, not the instance's: a panel made before the player state hears
    // it once it exists, and a reset of the process empties the list.
    static void addListener(GameDataListener* listener);
    static void removeListener(GameDataListener* listener);
    // The notices of the parts of the player's state that map objects and replies change.
    void notifyTroopsChanged();
    void notifyBuildersChanged();
    void notifyShopNoticeChanged();
    void notifyAchievementsChanged(int finished);
    void notifyBadgeRaised(const std::string& badge);
    void notifyEventsChanged();
    void notifyDarkElixirStorageBuilt();

    // Appends the words of "json/chat_filter.json" (each line split at commas) to the word list.
    void getChatFilter();
    // The chat filter's words, read from the file on first use.
    const std::vector<std::string>& getChatFilterWords();

    // One city logic run: the buildings on their tick, then the running frame effects.
    virtual void loop();
    // The one registry of running frame effects, kept for the whole run.
    GameEffect* getGameEffect() { return &gameEffect; }

    // ---- buildings
    // Files the object by the prefix of its code and appends it to the building list, which
    // takes the caller's reference over.
    virtual void addToList(MapObject* object);
    void addToList(BarrackObject* object);
    void addToList(ResourcesObject* object);
    // Takes the object out of the building list and its kind's list; the list's reference is
    // handed to the autorelease pool, so the caller may still use it in this frame.
    virtual void removeBuilding(MapObject* object);
    const std::vector<MapObject*>& getBuildingList() const { return buildings; }
    MapObject* getBuilding(int id) const;
    // The first map object of that type code, or null.
    MapObject* getBuilding(const std::string& type) const;
    // Objects of the code at least at that level; "DEF_6"/"DEF_7", "DEF_9"/"DEF_10" and
    // "TRA_6"/"TRA_7" count as one kind; a ruined clan castle does not count.
    int countByType(const std::string& code, int minLevel) const;
    TownHallObject* getTownHall() const { return townHall; }
    const std::vector<BarrackObject*>& getBarrackList() const { return barracks; }
    const std::vector<ResourcesObject*>& getResourceList() const { return resources; }
    const std::vector<StorageObject*>& getStorageList() const { return storages; }
    const std::vector<KQBarrack*>& getKingBarrackList() const { return kingBarracks; }
    const std::vector<TrapObject*>& getTrapList() const { return traps; }
    // The "AMC_1" camps in state 2 or 3 (a copy).
    std::vector<ArmyCampObject*> getArmyCampList() const;
    // The "BDH_1" huts (a copy).
    std::vector<BuilderHutObject*> getBuilderHutList() const;
    // Hut `index` of that list; null out of range.
    BuilderHutObject* getBuilderHut(int index) const;
    // The hero altar of that code, or null.
    KQBarrack* getKingOject(const std::string& code) const;
    // The index among barracks of the object's code, or -1.
    int getBarrackIndex(const MapObject* object) const;
    // The index in the building list, or -1.
    int getBuildingIndex(const MapObject* object) const;
    // The next (previous) standing object with a training dialog, walking the building list
    // round from `object`; above map scale 0.6 the army overview is one stop of the walk.
    MapObject* getNextBarrack(MapObject* object);
    MapObject* getPreviousBarrack(MapObject* object);
    // The one army overview page object (the army buttons and the walk's overview stop), made on
    // first use and kept with the player state.
    ArmyManagerObject* getArmyManager();
    int getMaxLevelBarrack(const std::string& code) const;
    // The server's copy of the barracks arrived: a finish request may be sent again.
    void updateDataBarracks(CmdReceiveUpdateBarrack* reply);
    // Every queued troop of every barrack takes its researched level.
    void updateTroopLevelInBarracks();
    // A free cell for a new object: beside `nearObject` for walls and traps, else around it (or
    // the middle of the city) and then beside each building in turn.
    GridPos getAvaiablePositionOnMap(MapObject* object, MapObject* nearObject);
    // A cell beside `building` where the object fits, or (0, 0).
    GridPos getAvaiablePositionNearlyObject(MapObject* object, MapObject* building);
    // Grave stones; the list takes the caller's reference over.
    void addToRIPList(RIPStoneObject* stone);
    void removeRipStone(RIPStoneObject* stone);
    void removeAllRIPStone();
    void cleanGraveStone();
    const std::vector<RIPStoneObject*>& getGraveStones() const { return graveStones; }
    // Theme 0 is always owned; another one when the own profile lists it.
    bool checkMyTheme(int theme) const;

    // ---- builders
    // Clears the huts whose job is over or whose object no longer builds.
    void refreshBuilderList();
    // The index of the first free hut, or -1.
    int getFreeBuilder();
    int getTotalFreeBuilder();
    void takeBuilder(int index, int objectId, const std::string& code, long long endTime);
    void freeBuilder(int objectId);
    // The object whose builder is done first; null without huts.
    MapObject* getBuildingSortestTime() const;

    // ---- troops and spells
    int getTroopNumber(const std::string& code) const;
    void updateTroopNumber(const std::string& code, int count);
    void removeTroop(const std::string& code);
    int getCurrentHousingSpace() const;
    int getTotalTroopCapacity() const;
    int getTotalTroopAfterTrain() const;
    bool canAttack() const;
    // The researched level of a troop or spell; 1 when not researched.
    int getTroopLevel(const std::string& code) const;
    void upgradeTroop(const std::string& code);
    // Takes the research levels over.
    void getResearchList(std::vector<TroopStruct>& list);
    void updateTroopLevel();
    // Sets each spell of the spell list to the researched level of its type.
    void updateSpellLevel();
    void removeSpell(const std::string& code, int count);
    void updateSpellList();
    // The troop list arrived; the city's troops are known from now on.
    void setTroopList(std::vector<TroopStruct>&& troops);

    // Takes the single-map points over.
    void saveMapPoint(std::vector<PointMapStruct>& points);

    // ---- items, clan, buffs, achievements, event windows, payment marks, gift card, daily
    //      quest (GameDataMgrFeatures.cpp) ------------------------------------------------
    // The premium-currency amount from which a quick finish or a reward purchase asks first.
    static int NUM_OF_G_USE_NOTIFY;
    // The payment offers: premium currency and price of each.
    static constexpr int kNumPaymentOffers = 3;
    static std::array<int, kNumPaymentOffers> coins;
    static std::array<int, kNumPaymentOffers> moneys;

    // Whether an event runs now for this player: the whole seconds of the synchronised clock
    // against the event configuration's window, and the own town-hall level where the event
    // asks for one.
    bool isRoseEvent() const;
    bool isGiftCardEvent() const;
    bool isVicStarEvent() const;
    bool isGoatEvent() const;
    bool isRockMazeEvent() const;
    bool isOlympusEvent() const;
    bool isClanTournamentEvent() const;
    // Shown from a week before the tournament to a day after it.
    bool isShowClanTournamentEvent() const;
    // The week after the tournament's end.
    bool isEndClanTournamentOneWeek() const;
    // Both ends excluded.
    bool isResIslandEvent() const;
    bool isBomberEvent() const;
    // The window of the grateful gift's "config" in its configuration document.
    bool isGratefullEvent() const;
    // The player has paid by SMS; the player has paid by card more often than by SMS.
    bool isSMSCharged() const;
    bool isCardCharged() const;

    // The gift card of the card event: start and end day (YYYYMMDD), the amount and the end
    // time of its reduction.
    void setDataGiftCard(int value, int startDay, int endDay, long long endTime);
    int getGiftCardValue() const { return giftCardValue; }
    int getGiftCardStartDay() const { return giftCardStartDay; }
    int getGiftCardEndDay() const { return giftCardEndDay; }
    long long getGiftCardEndTime() const { return giftCardEndTime; }
    // The spell and training time reduction (percent) of the gift card; 0 without one.
    float getGiftCardReduction() const { return buffGiftCardReduction; }

    // The inventory. A type's items are one stack per level.
    // The reply's list becomes the inventory, with the uranium as item 201.
    void onItemInfoReceived(CmdReceiveItemInfo* reply);
    // Adds the item's count to the stack of its type and level, or appends it.
    void addItem(const DataInventoryItem& item);
    // The first stack of that type (and of that level when it is not 0), or null.
    const DataInventoryItem* getDataItem(int type, int level) const;
    DataInventoryItem* getDataItem(int type, int level);
    // The stack with that item id, or null.
    DataInventoryItem* getDataItemById(int id);
    // The count of the type's first stack; 0 when none.
    int getNumOfItem(int type) const;
    void setNumOfItem(int type, int n);
    // Adds to the type's first stack, or appends the configured item at level 1 with that count.
    void addNumOfItem(int type, int n);

    // The own clan's members and both uranium rankings replace the old ones.
    void setClanMemBer(std::vector<UserInfoStruct> members, std::vector<UraniumClanRank> ranking,
                       std::vector<LastWeekUraniumClanRank> lastWeekRanking);
    // The own clan's members; null when not in a clan.
    const std::vector<UserInfoStruct>* getClanMembers() const { return clanMembers ? &*clanMembers : nullptr; }
    const std::vector<UraniumClanRank>& getUraniumRanking() const { return uraniumRanking; }
    const std::vector<LastWeekUraniumClanRank>& getLastWeekUraniumRanking() const { return lastWeekUraniumRanking; }
    // The own clan's member with that id, or null.
    const UserInfoStruct* getClanMember(int userId) const;
    // The first profile of `list` with that player id; null without a list or such a player.
    static const UserInfoStruct* getClanMember(int id, const std::vector<UserInfoStruct>* list);
    // The member's name; empty for no member.
    std::string getClanMemberName(int userId) const;
    bool isClanmate(int userId) const;
    // The member leaves the own clan: the clan screens follow.
    void removeClanMember(int userId);
    // The player leaves the clan at the server's time.
    void leaveClan();
    // Members and clan skills are gone and the clan screen finishes its leaving; the single map
    // is asked for again.
    void clearGameData();
    // The own level of a clan skill; 0 when not learnt.
    int getClanSkillLevel(int skillId) const;
    // The own level of the skill goes up by one (a new skill starts at 1).
    void upgradeClanSKill(int skillId);
    // The own clan skills with their configured values, appended to the clan-skill list.
    void getSkillClan();
    const std::vector<DataSKillClan>& getClanSkills() const { return clanSkills; }
    // The shown player's clan skills of that buff type, each at its level capped by the shown
    // clan's level; 0 without a clan.
    float getBuffFromClanSkill(const std::string& buffType) const;
    // Adds the skill's buff type's clan buff to that type's total.
    void updateBuffFromClanSkill(int skillId);
    // Last week's uranium ranking, own entries not yet rewarded: the gift id (0 when none), the
    // entry's index (-1 when none), whether there is one.
    int getUraniumDevoteGiftId() const;
    int getRankDevoteUraniumLastWeek() const;
    bool isReceiveTopUraniumDevote() const;

    // The buff total of "HP_TROOP", "HP_DEF", "DAMA_DEF", "DAMA_TROOP" or "TRAIN_TROOP_TIME";
    // 0 for any other type.
    float getBuff(const std::string& type) const;
    // Adds to the type's total (other types change nothing), then shows the effects again.
    void updateBuff(const std::string& type, float amount);
    // Every building and every city troop (and, once they walk, every hero) shows the effects
    // of the totals that are not 0.
    void updateBuffEffect();
    void updateBuffEffectBuilding(MapObject* object);
    void updateBuffEffectTroop(CityTroop* troop);

    // The achievements, one entry per achievement in id order.
    void onGetAchievementInfo(CmdReceiveAchievement* reply);
    const std::vector<DataAchievement>& getAchievements() const { return achievements; }
    // The entry at that index, or null.
    DataAchievement* getDataAchievement(int index);
    // Marks the entry finished once its progress reaches the target; the badge follows.
    void updateAchievement(int index);
    void updateAllAchievement();
    // Progress: an obstacle removed, troops donated, the trophies now, the buildings of a type.
    void updateOBSAchievement();
    void updateDonoteTroopAchievement(int n);
    void updateTrophyAchievement();
    void updateBuildingAchievement(const std::string& code);
    // Pays a finished entry's reward; the entry becomes its next step, or collected at the last.
    void getRewardAchievement(int index);
    // How many entries wait for their reward.
    int countFinishedAchievements() const;

    // Today's daily quest; the notice shows once its progress reaches the target.
    const DailyQuestData& getDailyQuest() const { return dailyQuest; }
    void setDailyQuest(const DailyQuestData& data);
    void setDailyQuestNumber(int n);
    void updateDailyQuest(int n);
    void updateDailyQuest(const std::string& key, int n);

    // Pending payment: its kind (-1 for none) and the index of its price in `moneys`.
    int paymentKind = -1;
    int paymentPriceIndex = 0;
    // The tag the messenger service's payments carry: "Fernwick" for players of distribution
    // source 14, else empty (set from the player's profile).
    std::string partnerTag;
    // From the player information; set by the first successful share.
    bool sharedOnFacebook = false;
    // The town-hall event: its value and window, from its reply.
    int townHallEventValue = 0;
    long long townHallEventStart = -1;
    long long townHallEventEnd = -1;
    // The daily bonus: the days received and today's day number.
    std::vector<int> receivedLoginDays;
    int loginDayNumber = 0;
    // The code last sent to the server; cleared by its reply.
    std::string giftCodeInUse;
    // The shop is placing a series of this type (walls, traps); empty when not.
    std::string repeatBuildType;
    // The rose event's two counters, from its reply: the seeds won in battles today and the seeds
    // bought today (the seed shop counts its purchases on).
    int roseEventFirstValue = 0;
    int roseEventSecondValue = 0;
    // The end of the crazy deal offer (server seconds; 0 when none).
    long long crazyDealEndTime = 0;
    // The resource whose loot earns the conquest bonus of a won attack: 1 gold, 2 elixir,
    // 3 dark elixir; any other value none.
    int conquestKind = 0;
    // The player's places in this week's and last week's farm ranking, from their replies.
    int farmRank = 0;
    int lastWeekFarmRank = 0;
    // The victory stars: their count and the reply's two lists.
    int vicStarCount = 0;
    std::vector<int> vicStarListA;
    std::vector<int> vicStarListB;
    // The card event's cards.
    std::vector<int> cardList;
    // The monthly calendar: the first of this month (local time of the synchronised clock, in
    // seconds), the days taken and its second value.
    long long monthStart = 0;
    int monthDayCount = 0;
    int monthSecondValue = 0;
    // ---- end of items, clan, buffs, achievements, events ---------------------------------

    UserInfoStruct myInfo;    // the player's own profile
    std::string godCode;      // the god the player chose at the god altar; empty for none
    UserInfoStruct shownInfo; // the player last described by a player-information reply
    long long serverTimeAtProfile = 0;
    bool firstFlag = false;
    std::vector<TroopStruct> troopList;      // the player's army; empty until the troops are known
    std::vector<DataSpell> spellList;        // spells with their counts and levels
    std::vector<TroopStruct> researchLevels; // type and researched level
    std::vector<DataInventoryItem> itemList;
    std::vector<PointMapStruct> mapPoints;
    int singleMapFirstValue = 0;
    int singleMapStars = 0;
    bool singleMapLoaded = false;
    bool troopsKnown = false;      // the troop list arrived (the troop loop flag)
    bool cityShown = false;        // the city has been shown once (the troop information was handled)
    bool recentlyAttacked = false; // the last attack ended 1..240 s before the profile's server time
    bool noClan = false;           // the own city was loaded without a clan
    // The battle-log entry last picked in the reports and which log it came from (1 the attack
    // log, 0 the defence log): read by callbacks that run after the report window closed.
    int selectedLogId = 0;
    int attackLogShown = 0;
    long long lastShareTime = 0; // the last battle shared with the clan (server seconds)
    bool clanChatLoaded = false; // the clan chat history arrived once since log-in
    bool clanDetailFlag = false; // the flag of the last clan-detail reply
    long long clanChatTime = 0;  // the time the clan chat history reply ends with

protected:
    friend class ManagerInstance<GameDataMgr>;
    GameDataMgr();
    void instanceMade() { init(); }
    // In arrival order; the list's index picks each object's loop tick. Owned references.
    std::vector<MapObject*> buildings;
    TownHallObject* townHall = nullptr;
    std::vector<ResourcesObject*> resources;
    std::vector<BarrackObject*> barracks;
    std::vector<BuilderHutObject*> builderHuts;
    std::vector<ArmyCampObject*> armyCamps;
    std::vector<StorageObject*> storages;
    std::vector<RIPStoneObject*> graveStones; // owned references
    std::vector<KQBarrack*> kingBarracks;
    std::vector<TrapObject*> traps;
    int goldCapacity = 0;
    int elixirCapacity = 0;
    int darkElixirCapacity = 0;
    int uraniumCapacity = 0;
    std::vector<std::string> chatFilter;
    bool chatFilterRead = false;

    // ---- fields of items, clan, buffs, achievements, events (GameDataMgrFeatures.cpp) ----
    std::optional<std::vector<UserInfoStruct>> clanMembers;
    std::vector<UraniumClanRank> uraniumRanking;
    std::vector<LastWeekUraniumClanRank> lastWeekUraniumRanking;
    std::vector<DataSKillClan> clanSkills;
    std::vector<DataAchievement> achievements;
    float buffHpTroop = 0.f;
    float buffHpDef = 0.f;
    float buffOther = 0.f;
    float buffDamaDef = 0.f;
    float buffDamaTroop = 0.f;
    float buffTrainTroopTime = 0.f;
    float buffGiftCardReduction = 0.f; // the gift card's spell and training time reduction
    // The total kept for a buff type; null for a type that has none.
    static float GameDataMgr::*buffTotal(const std::string& type);
    int giftCardValue = 0;
    int giftCardStartDay = 0;
    int giftCardEndDay = 0;
    long long giftCardEndTime = 0;
    DailyQuestData dailyQuest;
    // ---- end of the fields of items, clan, buffs, achievements, events -------------------

private:
    // Sets the amount; true when it changed.
    bool storeMoney(const std::string& resourceKey, long long value);
    // addExp without telling the listeners; true when the experience changed.
    bool raiseExp(int amount);
    void notifyMoneyChanged();
    void notifyMoneyEffect(const std::string& resourceKey);
    void removeFromKindList(MapObject* object);
    template <class T> bool fileInto(std::vector<T*>& list, MapObject* object) {
        T* typed = dynamic_cast<T*>(object);
        if (typed) list.push_back(typed);
        return typed != nullptr;
    }
    void refreshShopNotice();
    void refreshTroopTotal();
    // The daily quest's badge, once its progress reaches the target.
    void noticeDailyQuestWhenReached();
    // The housing space a troop of that code takes.
    int housingSpaceOf(const std::string& code) const;
    MapObject* stepBarrack(MapObject* object, int step);
    GameEffect gameEffect;
    ArmyManagerObject* armyManager = nullptr;
    engine::RefPtr<engine::Ref> armyManagerRef; // the same object's one reference

    // ---- daily rewards ----
public:
    void notifyBadgeCleared(const std::string& badge);
    // The date (YYYYMMDD) the daily-G card's G were last collected; 0 before.
    long dailyGCardCollectedDay = 0;
};
