// A map object's jobs: construction and upgrade, their finish, the cancel, the finish now and
// the time items. Every change is made at once, before the server answers; the answers'
// refusals bring the city back (CityReplies.cpp).
#include "Game/MapObject/MapObject.h"

#include "Engine/Utility/CStringUtils.h"

#include "Engine/Sound/CSound.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Effects/TextEffect.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/MapObject/ListWall.h"
#include "Game/MapObject/Wall.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/Views/BuildingInfoView.h"
#include "Game/Views/DialogsView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kTownHallCode = "TOW_1";
constexpr const char* kClanCastleCode = "CLC_1";
constexpr const char* kWallCode = "WAL_1";
// finishUpgrade runs the tutorial while the player's step is at most this number, except after a
// job of the town hall.
constexpr int kLastTutorialStepWithBuildings = 69;

GameDataMgr* data() { return GameDataMgr::getInstance(); }

BuildingInfoView& screens() { return BuildingInfoView::get(); }
DialogsView& dialogs() { return DialogsView::get(); }

void closeInfoScreen() { screens().closeInfoDialog(); }

void playSound(const char* name) { CSound::getInstance()->playEffect(name, false); }

// Goes by class, not by type code, and a null pointer gives false. doUpgrade tests the type code
// as well before it sends a wall request for a Wall.
bool isWall(const MapObject* o) { return dynamic_cast<const Wall*>(o) || dynamic_cast<const ListWall*>(o); }

// What the next job takes from the player. A wall is paid in one resource only: gold, or its
// elixir price when the elixir button was pressed.
struct Price {
    int gold = 0;
    int elixir = 0;
    int darkElixir = 0;
    int g = 0;
};
// Every place that checks, charges, shows or refunds a price goes through here, so they agree on
// what a wall costs. With costs of 1000 gold and 1000 elixir and payWithElixir set, the result is
// 0 gold and 1000 elixir. Dark elixir and G pass through unchanged.
Price priceOf(const MapObject& o) {
    Price p{o.costGold, o.costElixir, o.costDarkElixir, o.costG};
    if (isWall(&o)) {
        if (o.payWithElixir)
            p.gold = 0;
        else
            p.elixir = 0;
    }
    return p;
}
} // namespace

// ---- shared by the jobs ----

void MapObject::refreshBuilderCount() { data()->notifyBuildersChanged(); }

void MapObject::designEvent(const char* resource, const char* event, const char* action, int amount) {
    // Lets callers report each resource of a price without testing it first.
    if (amount == 0) return;
    GALogSender::getInstance()->sendDesignEvent("RESOURCE", resource, event, action, static_cast<float>(amount),
                                                GALogSender::kAreaTownHallLevel, 0, 0, 0);
}

// Price 500 with 200 held gives 300; with 800 held the difference is negative and becomes 0.
int MapObject::shortfall(int price, long long held) { return static_cast<int>(std::max<long long>(0, price - held)); }

// doUpgrade calls this once the price is charged and the start time set. A job of no time goes
// straight through finishUpgrade, so it may already be over when this returns.
void MapObject::showJobBegun(bool timed) {
    setSelected(true);
    if (timed) {
        setUpgrade();
        showInfo(true);
    } else {
        finishUpgrade(true);
    }
}

// ---- configuration ----

void MapObject::loadConfigData() { maxLevel = JsonMgr::getInstance()->getMaxLevel(type); }

int MapObject::getNextConfigLevel() const {
    // A normal object at level 3 of 10 gives 4, and so does one upgrading from 3, because level
    // rises only when the job ends. An object under construction at level 1 gives 1: its own level
    // is what is being built.
    if (state == kStateNotPlaced || state == kStateBuilding || level >= maxLevel) return level;
    return level + 1;
}

void MapObject::setCurrentRecord(int w, int h, int hp) {
    if (w > 0) width = w;
    if (h > 0) height = h;
    // Unlike the footprint, the hit points are taken as they come, even 0.
    hitPoints = hp;
}

// Negative figures become 0, and a duration of 0 means a job that ends as soon as it starts. The
// costs must stay in place while the job runs, since the refund of a cancel is worked out from
// them.
void MapObject::setNextJob(int buildTime, int gold, int elixir, int darkElixir, int g, int townHall) {
    duration = std::max(0, buildTime);
    costGold = std::max(0, gold);
    costElixir = std::max(0, elixir);
    costDarkElixir = std::max(0, darkElixir);
    costG = std::max(0, g);
    townHallLevelRequired = townHall;
}

// ---- timing ----

long long MapObject::getRemainingTime() const { return duration + startTime - Utility::getCurTime() - timeReduction; }

int MapObject::getExpOfJob(long long seconds) {
    // 3600 seconds bring 60, 99 seconds bring 9. Zero or less gives 0, which also keeps a negative
    // number away from the square root.
    return seconds > 0 ? static_cast<int>(std::sqrt(static_cast<double>(seconds))) : 0;
}

int MapObject::getQuickFinishCost() const {
    // The time left is negative once a job has run over, so it is raised to 0 here; the next line
    // caps it at the largest int before narrowing it.
    const long long left = std::max<long long>(0, getRemainingTime());
    return Utility::getCostToBuyTime(static_cast<int>(std::min<long long>(left, 0x7fffffff))).amount;
}

// The cast is unchecked, so progressBar must hold nothing but an InfoBar. Without a bar the result
// is null.
InfoBar* MapObject::getProgressBar() const { return static_cast<InfoBar*>(progressBar.get()); }

// The bar leaves its parent while this object still holds it, and only then is the reference
// dropped. A second call does nothing.
void MapObject::removeProgressBar() {
    if (!progressBar) return;
    progressBar->removeFromParent();
    progressBar.reset(nullptr);
}

void MapObject::updateStartTime(int time) {
    startTime = time;
    // Huts are matched by the id of the object they work on. With a new start of 1000 and a
    // duration of 600, the hut is busy until 1600; without this it would keep the time worked out
    // from the old start.
    if (isBusy() && needBuilder)
        for (BuilderHutObject* hut : data()->getBuilderHutList())
            if (hut->workTargetId == id) hut->busyUntil = startTime + duration;
}

void MapObject::setUpgrade() {
    finishSent = false;
    // A bar that is already there is reused, so calling this again for the same job does not stack
    // a second one on the map.
    if (!progressBar) {
        InfoBar* bar = InfoBar::create();
        if (!bar) return;
        progressBar.reset(bar);
        if (BaseMap* map = MapMgr::getInstance()->getCityMap()) map->addChild(bar, 100000);
    }
    // Shows the full duration until the first tick of upgrading replaces it with the time left.
    getProgressBar()->setTitle(Utility::timeToShortString(static_cast<long>(duration)));
    setUpgradeBarPos();
    // Lifts the name label clear of the bar: a bar 20 high puts it at 90. doCancelUpgrade sets it
    // back to kNameLabelOffset.
    setTooltipNamePos(static_cast<int>(progressBar->getContentSize().height) + kNameOverBar);
    if (upgradingSign) upgradingSign->setVisible(true);
}

// The frame time is ignored: the time left comes from the clock on each call, so skipped ticks do
// not slow a job down.
void MapObject::upgrading(float) {
    const long long left = getRemainingTime();
    if (InfoBar* bar = getProgressBar()) {
        bar->setTitle(Utility::timeToShortString(static_cast<long>(std::max<long long>(0, left))));
        // With a duration of 200 and 50 left this gives 150 * 100 / 200 = 75. The test for 0 comes
        // first to avoid a division by zero, and an overrun job stays at 100. Time items lower the
        // time left and so move the bar forward too.
        bar->setPercent(duration == 0 || left < 0 ? 100.f : static_cast<float>((duration - left) * 100 / duration));
    }
    // Below zero, not at zero: a job of 10 s started at t ends on the tick of t + 11.
    if (left < 0) finishUpgrade(true);
}

// ---- the upgrade decision ----

bool MapObject::checkRes() {
    // For walls this asks only for the resource chosen by the button, as priceOf has set the other
    // to 0. Holding exactly the price is enough.
    const Price p = priceOf(*this);
    GameDataMgr* d = data();
    return d->getMoney("gold") >= p.gold && d->getMoney("elixir") >= p.elixir &&
           d->getMoney("darkElixir") >= p.darkElixir && d->getMoney("coin") >= p.g;
}

// Reached directly, from the accepted wall dialog and again from acceptBuy after a purchase, so
// all the checks are repeated on each pass.
void MapObject::upgrade() {
    if (isBusy()) return;
    MapObject* hall = data()->getBuilding(kTownHallCode);
    // When the city has no town hall in its data, the level requirement is skipped.
    if (hall && hall->level < townHallLevelRequired) {
        closeInfoScreen();
        dialogs().startDialog(this, "NOTIFY_TITLE_HALL_LEVEL", "NOTIFY_TOWN_HALL_LEVEL", false);
        dialogs().setCloseLabel(localizedText("CLOSE"));
        return;
    }
    // Looked up before the resources are checked, because doUpgrade relies on this index; a
    // negative value means that no builder is free.
    builderIndex = data()->getFreeBuilder();
    if (checkRes()) {
        // Reached only when the price can be paid, so a player short of both resources and a
        // builder is asked about the resources first.
        if (builderIndex < 0 && needBuilder) {
            closeInfoScreen();
            if (MapObject* soonest = data()->getBuildingSortestTime()) {
                soonest->releaseBuilder();
                // Must follow releaseBuilder, which opens the dialog in the name of the other,
                // busy object. The answer has to come to this waiting object: acceptCallBack
                // returns at once on a busy one.
                dialogs().setCloseCallBack(this);
            } else {
                data()->freeBuilder(id);
            }
            return;
        }
        doUpgrade();
        return;
    }
    closeInfoScreen();
    const Price p = priceOf(*this);
    if (p.g > 0) {
        CityMgr::getInstance()->useG(p.g);
        return;
    }
    GameDataMgr* d = data();
    // Offers just the missing amounts: a price of 1000 gold with 700 held asks for 300. Once
    // bought, acceptBuy starts the decision again from the top.
    dialogs().startBuyResDialog(engine::CallFunc::create(this, callfunc_selector(MapObject::acceptBuy)),
                                shortfall(p.gold, d->getMoney("gold")), shortfall(p.elixir, d->getMoney("elixir")),
                                shortfall(p.darkElixir, d->getMoney("darkElixir")), 0);
}

// Called on the busy object by another one that needs a builder, so the G shown is the price of
// this object's time left.
void MapObject::releaseBuilder() {
    dialogs().startDialog(this, "NOTIFY_TITLE_RELEASE_BUILDER", "NOTIFY_RELEASE_BUILDER", true);
    dialogs().setAcceptLabelG(getQuickFinishCost());
    showInfo(false);
}

void MapObject::callBack() {}

void MapObject::acceptCallBack() {
    if (isBusy()) return;
    builderIndex = data()->getFreeBuilder();
    if (builderIndex >= 0) return;
    // Registered before the quick finish, because doQuickFinish looks for the waiting object at
    // its end and resumes it.
    CityMgr::getInstance()->setObjectWaitingBuy(this);
    if (MapObject* soonest = data()->getBuildingSortestTime()) {
        // This is the button's overload, so a high price still asks for confirmation before the G
        // is spent.
        soonest->quickFinish(nullptr, 0);
        soonest->showInfo(false);
    }
}

void MapObject::acceptBuy() {
    // An object not placed yet resumes its placement; a placed one resumes its upgrade.
    if (state == kStateNotPlaced)
        accept(nullptr, 0);
    else
        upgrade();
}

void MapObject::cancelBuy() {}

// Makes no checks of its own: the caller must have tested the price and set builderIndex. It sends
// the request, charges the player, starts the clock and then shows the job.
void MapObject::doUpgrade() {
    closeInfoScreen();
    // Stays 0 in the request when the job takes no builder or no hut is found.
    int builderId = 0;
    if (builderIndex >= 0 && needBuilder) {
        if (const BuilderHutObject* hut = data()->getBuilderHut(builderIndex)) builderId = hut->id;
    }
    ServerCommunication* server = ServerCommunication::getInstance();
    const Price p = priceOf(*this);
    // A ruined object is started like a new one, with a placement request and the building state,
    // so its finish does not raise the level.
    if (state != kStateRuined && state != kStateNotPlaced) {
        state = kStateUpgrading;
        if (auto* row = dynamic_cast<ListWall*>(this))
            server->sendUpgradeWall(row, builderId, payWithElixir);
        else if (auto* wall = dynamic_cast<Wall*>(this); wall && type == kWallCode)
            server->sendUpgradeWall(wall, builderId, payWithElixir);
        else
            server->sendUpgradeBuilding(id, type, builderId);
        designEvent("RESOURCE_GOLD", "EVENT_RESOURCE_USE", "ACTION_UPGRADE_BUILDING", p.gold);
        designEvent("RESOURCE_ELIXIR", "EVENT_RESOURCE_USE", "ACTION_UPGRADE_BUILDING", p.elixir);
    } else {
        if (state == kStateNotPlaced) {
            // The shop gave the new object the highest id plus one: that is the highest now.
            data()->myInfo.lastObjectId = std::max(data()->myInfo.lastObjectId + 1, id);
            // Adds one reference before the object enters the player's list. Only a new object
            // comes through here; a ruined one is already in the list and must not be counted
            // twice.
            retain();
            data()->addToList(this);
            // Set before addToMapLogic so that the grid code no longer meets an object in the not
            // placed state. The same assignment after this block serves ruined objects.
            state = kStateBuilding;
            addToMapLogic();
            removePlacementButtons();
        }
        state = kStateBuilding;
        server->sendPlaceBuilding(type, posX, posY, builderId);
        designEvent("RESOURCE_GOLD", "EVENT_RESOURCE_USE", "ACTION_BUY_BUILDING", p.gold);
        designEvent("RESOURCE_ELIXIR", "EVENT_RESOURCE_USE", "ACTION_BUY_BUILDING", p.elixir);
        designEvent("RESOURCE_G", "EVENT_RESOURCE_USE", "ACTION_BUY_BUILDER", p.g);
    }
    GameDataMgr* d = data();
    d->addMoney("gold", -p.gold);
    d->addMoney("elixir", -p.elixir);
    d->addMoney("darkElixir", -p.darkElixir);
    if (p.g > 0) CityMgr::getInstance()->useG(p.g);
    // What an earlier job left must go, since timeReduction is subtracted from the time left: a
    // leftover 300 would make the new job five minutes shorter.
    reduceItemCount = 0;
    timeBuffStart = 0;
    timeReduction = 0;
    if (duration != 0) {
        // Needed before takeBuilder, which is given the end time startTime + duration. A job of no
        // time sets no start and takes no builder.
        startTime = Utility::getCurTime();
        if (needBuilder) {
            d->takeBuilder(builderIndex, id, type, startTime + duration);
            CityMgr::getInstance()->createBuilder(builderIndex, this, 1);
        }
    }
    showJobBegun(duration != 0);
    refreshBuilderCount();
    playSound("building_contruct");
}

// ---- the end of a job ----

void MapObject::finishUpgrade(bool sendRequest) {
    // A job of no time is asked to finish as well: the server holds it as started till then.
    if (sendRequest) {
        ServerCommunication::getInstance()->sendFinish(id, type);
        finishSent = true;
    }
    // A call for a job already finished stops here, so the level, the experience and the builder
    // are handled once per job.
    if (state == kStateNormal) return;
    playSound("building_finish");
    const bool wasUpgrade = state == kStateUpgrading;
    // Raised before the notice is written and the configuration is read, as both use the new
    // level. A finished construction keeps its level.
    if (wasUpgrade) ++level;
    std::string notice = localizedText(wasUpgrade ? "NOTIFY_TITLE_FINISH_UPGRADE" : "NOTIFY_TITLE_FINISH_BUILD");
    CStringUtils::replaceAll(notice, "@Name", localizedText(type));
    CStringUtils::replaceAll(notice, "@level", std::to_string(level));
    dialogs().popUpNotify(notice, engine::Color3B(255, 255, 255));
    // Counts the full duration, even when time items or G cut the job short. It is read before
    // loadConfigData, which a kind may override to load other figures.
    const int exp = getExpOfJob(duration);
    if (exp > 0) {
        data()->addExp(exp);
        // Made before the pictures are rebuilt: the text stays with the map, not the object.
        const engine::Vec2 at = getPosition();
        (new TextEffect())
            ->create(Utility::standardNumber(exp), kExpTextKind, static_cast<int>(at.x) - kExpTextShift,
                     static_cast<int>(at.y), nullptr);
    }
    // Must come before loadConfigData: for a new object getNextConfigLevel gives the current level
    // while it is building and the one above once it is normal.
    state = kStateNormal;
    timeReduction = 0;
    reduceItemCount = 0;
    timeBuffStart = 0;
    if (upgradingSign) upgradingSign->setVisible(false);
    removeOtherEffect("");
    removeProgressBar();
    // The pictures follow the new level; an object that is not shown stays so.
    const bool shown = avatar || ground;
    // The old pictures go before the configuration is read and the new ones are made after it, so
    // a footprint that changes with the level is not mixed between the two.
    if (shown) destroy();
    loadConfigData();
    if (shown) {
        loadAvatar();
        addToCity();
    }
    data()->updateBuffEffectBuilding(this);
    // destroy has closed the button bar, so an object that was selected on the map is selected
    // again to get it back.
    if (CityMap* map = MapMgr::getInstance()->getCityMap())
        if (map->getSelectedBuilding() == this) setSelected(true);
    if (shown) effectFinishBuilding();
    if (needBuilder) {
        // The builder is found by the id of the object it works for, not by builderIndex.
        data()->freeBuilder(id);
        CityMgr::getInstance()->builderReturnHome(id);
        refreshBuilderCount();
    }
    data()->updateBuildingAchievement(type);
    if (data()->myInfo.tutorialStep <= kLastTutorialStepWithBuildings && type != kTownHallCode)
        TutorialMgr::getInstance()->run();
}

// ---- finish now ----

void MapObject::quickFinish(engine::Ref*, unsigned) {
    const int price = getQuickFinishCost();
    // Confirmation is asked only for a price above the notice limit and below the G held. A price
    // the player cannot pay goes straight on, and quickFinish leaves the outcome to useG.
    if (price >= data()->getMoney("coin") || price <= GameDataMgr::NUM_OF_G_USE_NOTIFY) {
        quickFinish();
        return;
    }
    // Binds the overload without arguments, which works out the price again on acceptance, so the
    // G spent can differ from the G shown if time has passed.
    dialogs().startDialog(this, engine::CallFunc::create(this, callfunc_selector(MapObject::quickFinish)),
                          "NOTIFY_TITLE", "CONFIRM_QUICK_FINISH", true);
    dialogs().setAcceptLabelG(price);
}

void MapObject::quickFinish() {
    const int price = getQuickFinishCost();
    // The job may have ended while the dialog was open; then no G is spent.
    if (!isBusy()) return;
    if (CityMgr::getInstance()->useG(price) == 0) return;
    // Carries the price paid to doQuickFinish, which takes no argument and reports costG.
    costG = price;
    ServerCommunication::getInstance()->sendQuickFinish(id, type);
    doQuickFinish();
}

void MapObject::doQuickFinish() {
    // Reported before finishUpgrade, whose reading of the configuration may replace costG.
    designEvent("RESOURCE_G", "EVENT_RESOURCE_USE", "ACTION_BUY_QUICKFINISH", costG);
    finishUpgrade(false);
    data()->freeBuilder(id);
    CityMgr* city = CityMgr::getInstance();
    // Comes after the builder is freed, so that the resumed object can find one.
    if (city->getObjectWaitingBuy()) city->acceptWaitingBuy();
}

// ---- cancel ----

void MapObject::cancelUpgrade(engine::Ref*, unsigned) {
    const bool building = state == kStateBuilding;
    dialogs().startDialog(this, engine::CallFunc::create(this, callfunc_selector(MapObject::doCancelUpgrade)),
                          building ? "NOTIFY_TITLE_CANCEL_BUILD" : "NOTIFY_TITLE_CANCEL_UPGRADE",
                          building ? "NOTIFY_CANCEL_BUILD" : "NOTIFY_CANCEL_UPGRADE", true);
    dialogs().setAcceptLabel(localizedText("LABEL_ACCEPT"));
    dialogs().setCloseLabel(localizedText("CLOSE"));
}

void MapObject::doCancelUpgrade() {
    // A confirmation accepted after the job has ended refunds nothing.
    if (!isBusy()) return;
    GameDataMgr* d = data();
    const Price p = priceOf(*this);
    // Whole division rounds down: a price of 1001 gives back 500. For a wall only the resource it
    // was paid in comes back.
    const int gold = p.gold / 2, elixir = p.elixir / 2, darkElixir = p.darkElixir / 2;
    // The refund is all or nothing: 9800 gold held, 500 to return and a capacity of 10000 refuse
    // the whole cancel and the job runs on. Dark elixir is tested only when the price has some, so
    // a job without it does not depend on that storage.
    const bool noRoom = d->getMoney("gold") + gold > d->getMaxCapacity("gold") ||
                        d->getMoney("elixir") + elixir > d->getMaxCapacity("elixir") ||
                        (p.darkElixir > 0 && d->getMoney("darkElixir") + darkElixir > d->getMaxCapacity("darkElixir"));
    if (noRoom) {
        dialogs().startDialog(this, "NOTIFY_TITLE_UPGRADE_STORAGE", "NOTIFY_UPGRADE_STORAGE", false);
        dialogs().setCloseLabel(localizedText("CLOSE"));
        showInfo(true);
        return;
    }
    CityMgr* city = CityMgr::getInstance();
    city->builderReturnHome(id);
    d->addMoney("gold", gold);
    d->addMoney("elixir", elixir);
    d->addMoney("darkElixir", darkElixir);
    removeOtherEffect("TIME");
    removeProgressBar();
    setTooltipNamePos(kNameLabelOffset);
    d->freeBuilder(id);
    ServerCommunication::getInstance()->cancelPlace(id, type);
    removeOtherEffect("");
    // The state has been left alone until here because it decides between removing a construction
    // and merely stopping an upgrade.
    if (state == kStateBuilding) {
        designEvent("RESOURCE_GOLD", "EVENT_RESOURCE_GET", "ACTION_BUY_BUILDING", gold);
        designEvent("RESOURCE_ELIXIR", "EVENT_RESOURCE_GET", "ACTION_BUY_BUILDING", elixir);
        designEvent("RESOURCE_DELIXIR", "EVENT_RESOURCE_GET", "ACTION_BUY_BUILDING", darkElixir);
        d->freeBuilder(id);
        city->builderReturnHome(id);
        refreshBuilderCount();
        // A clan castle is not removed: it returns to its ruin, keeps its place on the map and can
        // be started again through doUpgrade.
        if (type == kClanCastleCode) {
            state = kStateRuined;
            return;
        }
        RemoveFromMapLogic();
        destroy();
        showInfo(false);
        if (CityMap* map = MapMgr::getInstance()->getCityMap())
            if (map->getSelectedBuilding() == this) map->setSelectedBuilding(nullptr);
        MapMgr::getInstance()->hideCastRange();
        // Kept last: no member is used once the object has been taken out of the player's data.
        d->removeBuilding(this);
        return;
    }
    designEvent("RESOURCE_GOLD", "EVENT_RESOURCE_GET", "ACTION_UPGRADE_BUILDING", gold);
    designEvent("RESOURCE_ELIXIR", "EVENT_RESOURCE_GET", "ACTION_UPGRADE_BUILDING", elixir);
    designEvent("RESOURCE_DELIXIR", "EVENT_RESOURCE_GET", "ACTION_UPGRADE_BUILDING", darkElixir);
    // The level needs no correction, as it would have risen only at the finish.
    state = kStateNormal;
    d->freeBuilder(id);
    city->builderReturnHome(id);
    refreshBuilderCount();
    if (upgradingSign) upgradingSign->setVisible(false);
    showInfo(true);
}

// ---- time items ----

void MapObject::useReduceItem(const DataInventoryItem& item, int count) {
    if (count <= 0) return;
    reduceItemCount += count;
    // The start time stays as it is and the reduction grows: 3 items of 300 take off 900 seconds.
    // If that brings the time left below zero, the next call of upgrading ends the job.
    timeReduction += count * item.value;
    ServerCommunication::getInstance()->sendUseItemItem(item.id, count, id, type);
    const engine::Vec2 at = getPosition();
    (new TextEffect())
        ->create("-" + Utility::timeToShortString(static_cast<long>(count) * item.value), kTimeTextKind,
                 static_cast<int>(at.x), static_cast<int>(at.y), nullptr);
    showInfo(true);
}

void MapObject::removePlacementButtons() {
    // Without an anchor node there are no buttons to take off.
    if (!anchorNode) return;
    anchorNode->removeChildByTag(kTagPlacementAccept, true);
    anchorNode->removeChildByTag(kTagPlacementCancel, true);
}

void MapObject::reduceTime(engine::Ref*, unsigned) {
    if (isBusy()) screens().startReduceTime(this);
}

// ---- screens ----

void MapObject::infoBuilding(engine::Ref*, unsigned) {
    BuildingInfoView& screen = screens();
    screen.setInfoBuilding(this, 0);
    screen.setInfoUpgradeDialog(false, false);
    screen.startInfoDialog();
    // The rows are added after the dialog has been set up and started for this object.
    addInfo();
}

void MapObject::upgrade(engine::Ref* sender, unsigned) {
    if (!isEnabled) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A null sender, or one that is not a node, counts as the gold button.
    const bool elixirButton = button && button->getTag() == BuildingInfoView::kTagElixirUpgrade;
    if (dynamic_cast<ListWall*>(this)) {
        // Stored before the dialog is built, because priceOf reads it there and again when the
        // upgrade is accepted.
        payWithElixir = elixirButton;
        showUpgradeListWallDialog(payWithElixir);
        return;
    }
    BuildingInfoView& screen = screens();
    screen.setInfoBuilding(this, 1);
    screen.startInfoDialog();
    if (type == kWallCode) {
        payWithElixir = elixirButton;
        screen.setInfoUpgradeDialog(true, payWithElixir);
    } else {
        screen.setInfoUpgradeDialog(true, false);
    }
    addInfoUpgrade();
}

void MapObject::showUpgradeListWallDialog(bool withElixir) {
    // withElixir must match payWithElixir: priceOf sets the other resource to 0, so a mismatch
    // would show an amount of 0.
    const Price p = priceOf(*this);
    std::string text = localizedText("UPGRADE_WALLS");
    const std::string amount = Utility::standardNumber(withElixir ? p.elixir : p.gold) + " " +
                               localizedText(withElixir ? "ELIXIR" : "GOLD");
    CStringUtils::replaceAll(text, "%s", amount);
    // Accepting runs upgrade() without arguments, so the town hall, builder and resource checks
    // happen then and not before the question.
    dialogs().startDialog(this, engine::CallFunc::create(this, callfunc_selector(MapObject::upgrade)), "thongbao", text,
                          true);
    dialogs().setAcceptLabel(localizedText("LABEL_ACCEPT"));
}

void MapObject::addInfo() {
    std::string extra;
    const float bonus = data()->getBuffFromClanSkill("HP_DEF");
    if (bonus > 0) {
        char text[32];
        // The bonus is a percentage: 1500 hit points with a bonus of 10 give " +150.0". The text
        // is cut off if it should outgrow the buffer.
        std::snprintf(text, sizeof text, " +%.1f", hitPoints * bonus / 100.0);
        extra = text;
    }
    screens().addInfoImage("Hitpoints_Icon", hitPoints, extra);
}

void MapObject::addInfoUpgrade() {}

std::string MapObject::upgradeRowText(int now, int most, int after) {
    // The subtraction is done in long long, so two distant int values cannot overflow it.
    return "/" + std::to_string(most) + " +" + std::to_string(static_cast<long long>(after) - now);
}

void MapObject::addInfoUpgradeRow(const std::string& icon, int now, int most, int after) const {
    // The current value is passed as a number of its own; the text holds just what follows it.
    screens().addInfoImage(icon, now, upgradeRowText(now, most, after));
}

void MapObject::addAnimation() {}
