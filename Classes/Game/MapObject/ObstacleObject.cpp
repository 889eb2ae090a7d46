/*
 * Runs the clearing of an obstacle in the player's own city, from the remove button to the reward.
 * remove() looks for a builder and the price, doRemove() pays and sends the request, and loop()
 * then drives removing() until finishRemove() marks the end; quickFinish() cuts the wait short for
 * G. startTime and removalEnded together carry the state that isRemoving() reads. The obstacle
 * stays in the city after its time is over, until getReward() handles the server's reply and takes
 * it out. Rose remains go the same way, with their own requests and their rose's record.
 */
#include "Game/MapObject/ObstacleObject.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Effects/EffectHarvestResources.h"
#include "Game/Effects/TextEffect.h"
#include "Game/Events/RockMazeMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/Network/City/CmdReceiveRemoveComplete.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/DialogsView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/ShaderCache.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kCoinEffectKind = 24;
constexpr int kExpEffectKind = 25;
constexpr int kCoinPerParticle = 5;
constexpr float kRewardTextShift = 7.f;
constexpr float kCoinTextRise = 10.f;

GameDataMgr* data() { return GameDataMgr::getInstance(); }
ServerCommunication* server() { return ServerCommunication::getInstance(); }
long long now() { return Utility::getCurTime(); }

void notice(const std::string& text) { DialogsView::get().popUpNotify(text, engine::Color3B(255, 255, 255)); }

// The themed name "<kind>_<theme>_<picture>" of an obstacle in a city with a theme.
std::string themedName(const std::string& type) {
    // The buffer cuts a longer name at 63 characters. Kind "ABC", theme 2 and picture 5 give
    // "ABC_2_5".
    char name[64];
    std::snprintf(name, sizeof name, "%s_%d_%d", Utility::getObjectType(type).c_str(), GameDataMgr::currentTheme,
                  JsonMgr::getInstance()->getThemeContentName(type, GameDataMgr::currentTheme));
    return name;
}

} // namespace

// ---- configuration and pictures ----

void ObstacleObject::loadConfigData() {
    MapObject::loadConfigData();
    if (Utility::getObjectType(type) == "ROS") roseRemains = true;
    // A rose code set before this call is kept; otherwise the object's own type stands in for it.
    // Both fields must be settled before configCode() picks the record below.
    if (roseRemains && roseType.empty()) roseType = type;
    // One record, no levels: its job is the removal. Rose remains keep their rose's record (its
    // elixir price and removal time, no gold and no rewards) under their "OBS_ROS" code.
    record = JsonMgr::getInstance()->getDataObstacle(configCode());
    setCurrentRecord(record.width, record.height, 0);
    setNextJob(record.buildTime, record.gold, record.elixir, 0, 0, 0);
}

void ObstacleObject::loadAvatar() {
    // Rose remains come before the theme: they are drawn under the rose's code even in a themed
    // city, while other obstacles take their themed name once the theme is above 0.
    const std::string figure = roseRemains ? configCode() : GameDataMgr::currentTheme > 0 ? themedName(type) : type;
    // Made and retained once; a later call gives the same avatar a new figure.
    if (!avatar) {
        avatar = Avatar::create();
        avatar->retain();
    }
    avatar->create(0, figure.c_str(), roseRemains, roseRemains);
    avatar->setAction(Avatar::IDLE, Avatar::kNoDirection, Avatar::kForever, 0);
    // The old ground goes first, with the reference held on it, since placeGround() puts down
    // another for the current theme. Theme 0 and width 2 ask for "GRASS_0_2_OBS.png".
    if (ground) {
        ground->removeFromParentAndCleanup(true);
        ground->release();
        ground = nullptr;
    }
    char name[48];
    std::snprintf(name, sizeof name, "GRASS_%d_%d_OBS.png", GameDataMgr::currentTheme, width);
    placeGround(name);
}

void ObstacleObject::addToCity() {
    MapObject::addToCity();
    if (GameDataMgr::currentTheme > 0 && nameLabel) nameLabel->setString(localizedText(themedName(type)));
}

void ObstacleObject::effectSelect(bool showLabels) {
    MapObject::effectSelect(showLabels);
    // Set after the base call, so that these two choices win whatever showLabels made the base do:
    // an obstacle has a name but no levels.
    if (nameLabel) nameLabel->setVisible(true);
    if (levelLabel) levelLabel->setVisible(false);
}

// ---- starting the removal ----

void ObstacleObject::remove(engine::Ref*, unsigned) { remove(); }

void ObstacleObject::acceptBuy() { remove(); }

void ObstacleObject::remove() {
    if (isRemoving()) return;
    builderIndex = data()->getFreeBuilder();
    if (checkRes()) {
        if (builderIndex >= 0) {
            doRemove();
            return;
        }
        // The price is there but no builder is free. The building returned here is asked to
        // release its builder, and this obstacle registers for the dialog's closing.
        if (MapObject* soonest = data()->getBuildingSortestTime()) {
            soonest->releaseBuilder();
            DialogsView::get().setCloseCallBack(this);
        } else {
            data()->freeBuilder(id);
        }
        return;
    }
    GameDataMgr* d = data();
    // acceptBuy() leads back into remove(), so after the purchase the builder and the price are
    // both looked up afresh.
    DialogsView::get().startBuyResDialog(engine::CallFunc::create(this, callfunc_selector(ObstacleObject::acceptBuy)),
                                         shortfall(costGold, d->getMoney("gold")),
                                         shortfall(costElixir, d->getMoney("elixir")),
                                         shortfall(costDarkElixir, d->getMoney("darkElixir")), 0);
}

// Checks neither price nor builder itself: remove() must have found both, with builderIndex at 0
// or above.
void ObstacleObject::doRemove() {
    // Stays 0 in the request when no hut is found for the index.
    int builderId = 0;
    if (const BuilderHutObject* hut = data()->getBuilderHut(builderIndex)) builderId = hut->id;
    if (roseRemains)
        server()->sendRemoveRose(id, roseType, builderId);
    else
        server()->sendRemoveOBS(id, type, builderId);
    designEvent("RESOURCE_GOLD", "EVENT_RESOURCE_USE", "ACTION_CLEAR_MAP", costGold);
    designEvent("RESOURCE_ELIXIR", "EVENT_RESOURCE_USE", "ACTION_CLEAR_MAP", costElixir);
    data()->addMoney("gold", -costGold);
    data()->addMoney("elixir", -costElixir);
    // From these two lines on isRemoving() is true. They come before takeBuilder(), which books
    // the end from the new startTime: a start at 1000 with a buildTime of 60 books 1060.
    startTime = now();
    removalEnded = false;
    data()->takeBuilder(builderIndex, id, type, startTime + record.buildTime);
    setSelected(true);
    setRemove();
    refreshBuilderCount();
    CityMgr::getInstance()->createBuilder(builderIndex, this, 1);
}

// Reuses the base's upgrade display. The title starts with the full length; removing() replaces it
// with the time left on the next tick.
void ObstacleObject::setRemove() {
    MapObject::setUpgrade();
    if (InfoBar* bar = getProgressBar())
        bar->setTitle(Utility::timeToShortString(static_cast<long>(std::max(0, record.buildTime))));
}

// ---- the removal's run ----

long long ObstacleObject::getRemovalTimeLeft() const { return record.buildTime + startTime - now(); }

void ObstacleObject::loop() {
    // Tested before the base's loop, so in other game states the obstacle does not tick at all.
    if (GameDataMgr::gameState != GameState::kOwnCity) return;
    MapObject::loop();
    if (!isRemoving()) return;
    // A removal can be running without a bar, when startTime was set by something other than
    // doRemove().
    if (!progressBar) setRemove();
    removing();
}

void ObstacleObject::removing() {
    const long long left = getRemovalTimeLeft();
    // Below zero, as every job: a removal of 10 s started at t ends on the tick of t + 11.
    if (left < 0) {
        finishRemove(true);
        return;
    }
    if (InfoBar* bar = getProgressBar()) {
        bar->setTitle(Utility::timeToShortString(static_cast<long>(left)));
        const int total = record.buildTime;
        // Integer percent of the time gone: total 60 with 15 left gives 45 * 100 / 60 = 75. A
        // total of 0 counts as full, which also avoids dividing by it.
        bar->setPercent(total <= 0 ? 100.f : static_cast<float>((total - left) * 100 / total));
    }
}

void ObstacleObject::finishRemove(bool send) {
    // Puts the time left at exactly 0, also when the end was bought early. removalEnded then turns
    // isRemoving() false, so loop() does not finish the same removal again while the reply is
    // awaited.
    startTime = now() - record.buildTime;
    removalEnded = true;
    if (send) {
        if (roseRemains)
            server()->sendFinishRemoveRose(id, false);
        else
            server()->sendFinish(id, type);
    }
    CityMgr::getInstance()->builderReturnHome(id);
}

void ObstacleObject::quickFinish(engine::Ref*, unsigned) {
    if (!isRemoving()) return;
    // Clamped to 0 .. the largest int: a removal just over has a negative rest, and the price
    // function takes an int.
    const long long left = std::max<long long>(0, getRemovalTimeLeft());
    const int price = Utility::getCostToBuyTime(static_cast<int>(std::min<long long>(left, 0x7fffffff))).amount;
    if (CityMgr::getInstance()->useG(price) == 0) return;
    designEvent("RESOURCE_G", "EVENT_RESOURCE_USE", "ACTION_BUY_QUICKFINISH", price);
    if (roseRemains)
        server()->sendFinishRemoveRose(id, true);
    else
        server()->sendQuickFinishOBS(id, type);
    // Passes false because the paid finish request has already gone out above; true would send the
    // ordinary one as well.
    finishRemove(false);
    data()->freeBuilder(id);
}

// ---- the reward ----

void ObstacleObject::getReward(CmdReceiveRemoveComplete* reply) {
    // Holds a reference to the end of the method: the calls at the bottom give the object up, yet
    // this is still used after them.
    engine::RefPtr<MapObject> keep(this);
    GameDataMgr* d = data();
    // Without a reply there are no coins and no dice, but the experience is still paid, as it
    // comes from the local record.
    const int coin = reply ? reply->coinReward : 0;
    const int dice = reply ? reply->diceReward : 0;
    const int exp = record.exp;
    d->addMoney("coin", coin);
    d->addMoney("exp", exp);
    const engine::Vec2 at = getPosition();
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    if (coin != 0) {
        designEvent("RESOURCE_G", "EVENT_RESOURCE_GET", "ACTION_CLEAR_MAP", coin);
        EffectHarvestResources burst;
        // At least one particle: 3 coins give 3 / 5 = 0, raised to 1, and 12 coins give 2.
        burst.create(kCoinEffectKind, std::max(1, coin / kCoinPerParticle), x, y);
        (new TextEffect())
            ->create(Utility::standardNumber(coin), kCoinEffectKind, static_cast<int>(x + kRewardTextShift),
                     static_cast<int>(y + kCoinTextRise), nullptr);
        std::string text = localizedText("NOTIFY_REWARD_COIN");
        CStringUtils::replaceAll(text, "@coin", std::to_string(coin));
        notice(text);
    }
    d->updateOBSAchievement();
    if (exp != 0) {
        EffectHarvestResources burst;
        burst.create(kExpEffectKind, 1, x, y);
        (new TextEffect())
            ->create(Utility::standardNumber(exp), kExpEffectKind, static_cast<int>(x - kRewardTextShift), y, nullptr);
    }
    if (dice > 0) {
        std::string text = localizedText("NOTIFY_REWARD_DICE_OBSTACLE");
        CStringUtils::replaceAll(text, "@number", std::to_string(dice));
        notice(text);
        RockMazeMgr::getInstance()->numDice += dice;
    }
    if (upgradingSign) upgradingSign->setVisible(false);
    d->freeBuilder(id);
    refreshBuilderCount();
    RemoveFromMapLogic();
    destroy();
    // The map must not keep pointing at an obstacle that has left the city.
    if (CityMap* map = MapMgr::getInstance()->getCityMap())
        if (map->getSelectedBuilding() == this) map->setSelectedBuilding(nullptr);
    d->removeBuilding(this);
}
