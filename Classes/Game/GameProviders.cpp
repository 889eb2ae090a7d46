#include "Game/GameProviders.h"

#include "Engine/GUI/SpriteSheetSource.h"
#include "Engine/GUI/framework/effects/EffectRegistrySource.h"
#include "Engine/Utility/GameFacts.h"
#include "Engine/Utility/PlatformReceiver.h"
#include "Game/GUIs/Common/WaitingGUI.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/LaunchConfig.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/GUIs/Friends/FriendFacebookData.h"
#include "Game/Network/Social/FacebookUtility.h"
#include "Game/Network/Social/PontixUtility.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"

namespace {

constexpr int kStateBuilding = 1;
constexpr int kStateUpgrading = 3;
constexpr int kStateRepair = 0; // a trap that went off

class CityFacts : public GameFacts {
public:
    std::vector<BuildingJob> buildingJobs() const override {
        std::vector<BuildingJob> jobs;
        for (MapObject* object : GameDataMgr::getInstance()->getBuildingList()) {
            if (object->state != kStateBuilding && object->state != kStateUpgrading) continue;
            jobs.push_back({object->type, object->level, object->state == kStateUpgrading, object->startTime,
                            object->jobDuration});
        }
        return jobs;
    }
    std::vector<long long> barrackTrainTimes() const override {
        std::vector<long long> times;
        for (BarrackObject* barrack : GameDataMgr::getInstance()->getBarrackList())
            times.push_back(barrack->totalTrainTime());
        return times;
    }
    long long freeTroopSpace() const override {
        const GameDataMgr* data = GameDataMgr::getInstance();
        return data->getTotalTroopCapacity() - data->getCurrentHousingSpace();
    }
    long long shieldEndTime() const override { return GameDataMgr::getInstance()->myInfo.shieldEndTime; }
    long long money(const std::string& resourceKey) const override {
        return GameDataMgr::getInstance()->getMoney(resourceKey);
    }
    const std::vector<std::string>& chatFilterWords() const override {
        return GameDataMgr::getInstance()->getChatFilterWords();
    }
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
    std::vector<long long> trapRepairCosts() const override {
        std::vector<long long> costs;
        for (MapObject* object : GameDataMgr::getInstance()->getBuildingList())
            if (auto* trap = dynamic_cast<TrapObject*>(object))
                if (trap->state == kStateRepair) costs.push_back(trap->repairCost);
        return costs;
    }
};

// The store's manager is not built yet: its answers are left to the base class, which takes none.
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
        FriendFacebookData::getInstance()->setFriendDataReceived(false);
        return true;
    }
    bool tokenResponseAccessToken(const std::string& token, int error) override {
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
        if (WaitingGUI* overlay = WaitingGUI::getinstance()) overlay->show();
        return true;
    }
    bool hideWaitingGui() override {
        if (WaitingGUI* overlay = WaitingGUI::getCurInstance()) overlay->hide();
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
    GameEffect* gameEffect() override { return GameDataMgr::getInstance()->getGameEffect(); }
};

} // namespace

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
