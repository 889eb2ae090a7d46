/*
 * Gives the engine layer access to the game through four interfaces, so that engine code can ask
 * for facts or report events without knowing the managers. CityFacts answers questions from the
 * player's data and the configuration, GameReceiver passes platform events to the manager
 * concerned, and two small classes supply sprite sheets and effects. None of them keeps data of
 * its own: each call goes to the managers at that moment. installGameProviders has to run before
 * the engine side can reach any of them.
 */
#include "Game/GameProviders.h"

#include "Engine/GUI/SpriteSheetSource.h"
#include "Engine/GUI/framework/effects/EffectRegistrySource.h"
#include "Engine/Utility/GameFacts.h"
#include "Engine/Utility/PlatformReceiver.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/LaunchConfig.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/Friends/FriendFacebookData.h"
#include "Game/Network/Social/FacebookUtility.h"
#include "Game/Network/Social/PontixUtility.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "Game/Views/DialogsView.h"

namespace {

// The configured figures of building one object, by the kind before the code's underscore.
using BuildCost = GameFacts::BuildCost;
// Pairs a kind with the function that reads its figures. The functions fill BuildCost by position:
// build time, gold, elixir, dark elixir, coin, required town hall level.
struct BuildCostReader {
    const char* kind;
    BuildCost (*read)(const JsonMgr& config, const std::string& code, int level);
};
// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. Each reader takes the same arguments but may ignore code where the configuration has
// a single line of levels. The last argument is not a level everywhere: for BDH it is the number
// of the hut and for MAP that of the theme.
constexpr BuildCostReader kBuildCostReaders[] = {
    {"TOW",
     [](const JsonMgr& c, const std::string&, int level) {
         // The last figure is 0 because the town hall is not bound to a required town hall level.
         const DataTownHallStruct r = c.getDataTownHall(level);
         return BuildCost{r.buildTime, r.gold, 0, r.darkElixir, 0, 0};
     }},
    {"RES",
     [](const JsonMgr& c, const std::string& code, int level) {
         const ResourcesStruct r = c.getDataResources(code, level);
         return BuildCost{r.buildTime, r.gold, r.elixir, r.darkElixir, 0, r.townHallLevelRequired};
     }},
    {"STO",
     [](const JsonMgr& c, const std::string& code, int level) {
         const DataStorageStruct r = c.getDataStorage(code, level);
         return BuildCost{r.buildTime, r.gold, r.elixir, r.darkElixir, 0, r.townHallLevelRequired};
     }},
    {"AMC",
     [](const JsonMgr& c, const std::string&, int level) {
         // Gold is fixed at 0 here, as it is for BAR, LAB and SPF: these kinds are paid in elixir
         // and dark elixir.
         const DataArmyCampStruct r = c.getDataArmyCamp(level);
         return BuildCost{r.buildTime, 0, r.elixir, r.darkElixir, 0, r.townHallLevelRequired};
     }},
    {"BAR",
     [](const JsonMgr& c, const std::string& code, int level) {
         const DataBarrackStruct r = c.getDataBarrack(code, level);
         return BuildCost{r.buildTime, 0, r.elixir, r.darkElixir, 0, r.townHallLevelRequired};
     }},
    {"LAB",
     [](const JsonMgr& c, const std::string&, int level) {
         const DataLaboratoryStruct r = c.getDataLaboratory(level);
         return BuildCost{r.buildTime, 0, r.elixir, r.darkElixir, 0, r.townHallLevelRequired};
     }},
    {"SPF",
     [](const JsonMgr& c, const std::string&, int level) {
         const DataSpellFactoryStruct r = c.getDataSpellFactory(level);
         return BuildCost{r.buildTime, 0, r.elixir, r.darkElixir, 0, r.townHallLevelRequired};
     }},
    {"DEF",
     [](const JsonMgr& c, const std::string& code, int level) {
         // Paid in gold and dark elixir, so the elixir place is 0; mixing up the positions would
         // compile and charge the wrong resource.
         const DataDefenseStruct r = c.getDataDefense(code, level);
         return BuildCost{r.buildTime, r.gold, 0, r.darkElixir, 0, r.townHallLevelRequired};
     }},
    {"WAL",
     [](const JsonMgr& c, const std::string&, int level) {
         const DataWallStruct r = c.getDataWall(level);
         return BuildCost{r.buildTime, r.gold, r.elixir, r.darkElixir, 0, r.townHallLevelRequired};
     }},
    {"BDH", [](const JsonMgr& c, const std::string&,
               int hut) { return BuildCost{0, 0, 0, 0, c.getDataBuilerHut(hut).coin, 0}; }},
    {"KQB",
     [](const JsonMgr& c, const std::string& code, int level) {
         // Dark elixir is the only price of this kind.
         const DataKingBuilding r = c.getDataKQBarrack(code, level);
         return BuildCost{r.buildTime, 0, 0, r.darkElixir, 0, r.townHallLevelRequired};
     }},
    {"TRA",
     [](const JsonMgr& c, const std::string& code, int level) {
         const DataTrap r = c.getDataTrap(code, level);
         return BuildCost{r.buildTime, r.gold, 0, 0, 0, r.townHallLevelRequired};
     }},
    {"DEC",
     [](const JsonMgr& c, const std::string& code, int level) {
         // Paid in coin, with no required town hall level, yet it still carries a build time.
         const DataDecoration r = c.getDataDEC(code, level);
         return BuildCost{r.buildTime, 0, 0, 0, r.coin, 0};
     }},
    {"MAP",
     [](const JsonMgr& c, const std::string&, int theme) { return BuildCost{0, 0, 0, 0, c.getDataTheme(theme).g, 0}; }},
};

class CityFacts : public GameFacts {
public:
    std::vector<BuildingJob> buildingJobs() const override {
        std::vector<BuildingJob> jobs;
        for (MapObject* object : GameDataMgr::getInstance()->getBuildingList()) {
            // Objects in other states have no running job and are left out. The third field tells
            // the two kinds of job apart: true for an upgrade, false for a first construction.
            if (object->state != MapObject::kStateBuilding && object->state != MapObject::kStateUpgrading) continue;
            jobs.push_back({object->type, object->level, object->state == MapObject::kStateUpgrading, object->startTime,
                            object->duration});
        }
        return jobs;
    }
    std::vector<long long> barrackTrainTimes() const override {
        std::vector<long long> times;
        // Each barrack adds one entry, also when its time is 0, so the entries follow the order of
        // the barrack list.
        for (BarrackObject* barrack : GameDataMgr::getInstance()->getBarrackList())
            times.push_back(barrack->totalTrainTime());
        return times;
    }
    long long freeTroopSpace() const override {
        const GameDataMgr* data = GameDataMgr::getInstance();
        // Capacity minus occupied space: 200 places with 150 taken leave 50. The difference is not
        // limited to 0 here.
        return data->getTotalTroopCapacity() - data->getCurrentHousingSpace();
    }
    long long shieldEndTime() const override { return GameDataMgr::getInstance()->myInfo.shieldEndTime; }
    long long money(const std::string& resourceKey) const override {
        return GameDataMgr::getInstance()->getMoney(resourceKey);
    }
    const std::vector<std::string>& chatFilterWords() const override {
        return GameDataMgr::getInstance()->getChatFilterWords();
    }
    // Reads the static id, so it works without an instance of GameDataMgr.
    int userId() const override { return GameDataMgr::uId; }
    std::string keyForUser(const std::string& key) const override {
        return GameDataMgr::getInstance()->getKeyForUser(key);
    }
    int contentNumber(const std::string& key, int level) const override {
        return JsonMgr::getInstance()->getContentName(key, level);
    }
    int shadowNumber(const std::string& key, int level) const override {
        return JsonMgr::getInstance()->getContentShadow(key, level);
    }
    bool needLog() const override { return NEED_LOG; }
    BuildCost buildCost(const std::string& code, int level) const override {
        // The kind alone selects the reader, while the full code is passed on: a code such as
        // "DEF_1" is matched by "DEF" and looked up as "DEF_1". A kind that is not in the table
        // returns an empty BuildCost, so a caller cannot tell it from an object without a price.
        const std::string kind = Utility::getObjectType(code);
        for (const BuildCostReader& reader : kBuildCostReaders)
            if (kind == reader.kind) return reader.read(*JsonMgr::getInstance(), code, level);
        return {};
    }
    int countByType(const std::string& code) const override {
        return GameDataMgr::getInstance()->countByType(code, -1);
    }
    bool hasTownHall() const override { return GameDataMgr::getInstance()->getTownHall() != nullptr; }
    int buildingLimit(const std::string& key) const override {
        // The limit depends on the town hall's current level. Before a town hall exists the answer
        // is 0, which also keeps the null pointer from being used.
        const TownHallObject* townHall = GameDataMgr::getInstance()->getTownHall();
        return townHall ? JsonMgr::getInstance()->getDataTownHall(townHall->level).getLimit(key) : 0;
    }
    std::vector<long long> trapRepairCosts() const override {
        std::vector<long long> costs;
        // One entry for each ruined trap, not a sum; traps in other states add nothing, so an
        // empty list means there is nothing to repair.
        for (MapObject* object : GameDataMgr::getInstance()->getBuildingList())
            if (auto* trap = dynamic_cast<TrapObject*>(object))
                if (trap->state == MapObject::kStateRuined) costs.push_back(trap->repairCost);
        return costs;
    }
};

// Every method hands its arguments on unchanged and returns true. That value says nothing about
// success, since the methods that report a failure return true as well.
class GameReceiver : public PlatformReceiver {
public:
    bool pontixGetTokenPontixNative() override {
        PontixUtility::getInstance()->getTokenPontixNative();
        return true;
    }
    bool pontixOnGetFriend(const std::string& json) override {
        PontixUtility::getInstance()->onGetFriend(json);
        return true;
    }
    bool pontixOnGetProfile(const std::string& json) override {
        PontixUtility::getInstance()->onGetProfile(json);
        return true;
    }
    bool facebookOnGetFriend(const std::string& json) override {
        FacebookUtility::getInstance()->onGetFriend(json);
        return true;
    }
    bool facebookOnGetFriendComplete() override {
        FacebookUtility::getInstance()->onGetFriendComplete();
        return true;
    }
    bool facebookOnGetFriendFail() override {
        FacebookUtility::getInstance()->onGetFriendFail();
        return true;
    }
    bool facebookSendInviteSuccess() override {
        FacebookUtility::getInstance()->sendInviteSuccess();
        return true;
    }
    bool facebookSendInviteFail() override {
        FacebookUtility::getInstance()->sendInviteFail();
        return true;
    }
    bool facebookClearFriendDataReceived() override {
        // Clears the flag that friend data has been received; this method does not touch the data
        // itself.
        FriendFacebookData::getInstance()->setFriendDataReceived(false);
        return true;
    }
    bool tokenResponseAccessToken(const std::string& token, int error) override {
        // The error code travels with the token and is not examined here, so telling success from
        // failure is up to TokenMgr.
        TokenMgr::getInstance()->responseAccessToken(token, error);
        return true;
    }
    bool tokenSetAccountName(const std::string& name) override {
        TokenMgr::getInstance()->setAccountName(name);
        return true;
    }
    bool tokenSetReferrer(const std::string& referrer) override {
        TokenMgr::getInstance()->setReferrer(referrer);
        return true;
    }
    bool showWaitingGui() override {
        DialogsView::get().showWaiting();
        return true;
    }
    bool hideWaitingGui() override {
        DialogsView::get().hideWaiting();
        return true;
    }
    bool cityValidateGoogleIap(const std::string& purchaseData, const std::string& signature) override {
        // A signature covers the exact bytes of the purchase data, so neither string may be
        // trimmed or reformatted on the way.
        CityMgr::getInstance()->validateGoogleIap(purchaseData, signature);
        return true;
    }
    bool cityResponseIAPReceipt(const std::string& receipt, int type) override {
        CityMgr::getInstance()->responseIAPReceipt(receipt, type);
        return true;
    }
};

class GameSpriteSheets : public SpriteSheetSource {
public:
    void addSpriteFramesWithFile(const std::string& plist, bool keep, bool reload) override {
        CustomSpriteFrameCache::addSpriteFramesWithFile(plist, keep, reload);
    }
};

class GameEffects : public EffectRegistrySource {
public:
    // Looked up anew on each call, so no pointer to the effect object is kept here.
    GameEffect* gameEffect() override { return GameDataMgr::getInstance()->getGameEffect(); }
};

} // namespace

// install receives plain pointers, so the objects must outlive every use; as function statics they
// are made on the first call and last until the program ends. A repeated call installs the same
// four objects again.
void installGameProviders() {
    static CityFacts facts;
    static GameReceiver receiver;
    static GameSpriteSheets sheets;
    static GameEffects effects;
    GameFacts::install(&facts);
    PlatformReceiver::install(&receiver);
    SpriteSheetSource::install(&sheets);
    EffectRegistrySource::install(&effects);
}
