/*
 * Runs a hero altar: its hero's health, sleep and waking, the altar's screens and its upgrade
 * jobs. Health is not updated tick by tick but worked out on demand from a stored amount, the time
 * it was stored and a rate. The configuration load fills the records, uranium price and rate that
 * the health, screen and job code reads, so it has to run first. The tick turns the computed
 * health into the walker's sleep or guard, while the player's buttons change the state here and
 * then notify the server.
 */
#include "Game/MapObject/KQBarrack.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BaseInfo.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/MapObject/StatusBuilding.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/CityKingQueen.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/BuildingInfoView.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/TrainingView.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kTownHallCode = "TOW_1";
constexpr const char* kThirdAltar = "KQB_3";
constexpr const char* kFlame = "towhall_flame";
constexpr int kUraniumShopEntry = 9;
constexpr int kSignDepth = 100000;
constexpr double kSecondsPerMinute = 60.0;

// The altars in request order: the hero index is the position.
constexpr const char* kAltars[] = {"KQB_1", "KQB_2", "KQB_3"};
// The hero of each of the first two altars, at the altar's level.
const struct {
    // The third altar has no entry: heroCode() and heroLevel() take its hero and level from the
    // clan data.
    const char* altar;
    const char* hero;
} kHeroes[] = {{"KQB_1", "ARM_11"}, {"KQB_2", "ARM_12"}};

GameDataMgr* data() { return GameDataMgr::getInstance(); }
CityMgr* city() { return CityMgr::getInstance(); }
CityMap* cityMap() { return MapMgr::getInstance()->getCityMap(); }

// A time for the int-taking price and text helpers: NaN reads as 0, the rest is clamped.
int wholeSeconds(double seconds) {
    // The negated test also catches NaN, for which every comparison is false. The upper limit is
    // applied before the cast because converting a double beyond int's range is undefined.
    if (!(seconds > 0)) return 0;
    return static_cast<int>(std::min(seconds, KQBarrack::kLongestHeal));
}

} // namespace

KQBarrack::KQBarrack() = default;

KQBarrack::~KQBarrack() = default;

// ---- health ----

int KQBarrack::heroIndexOf(const std::string& altarCode) {
    // sendHeroRequest() sends this position to the server, so reordering kAltars would address
    // another hero. "KQB_2" gives 1.
    for (size_t i = 0; i < std::size(kAltars); ++i)
        if (altarCode == kAltars[i]) return static_cast<int>(i);
    return -1;
}

// An empty result means no hero: infoBuilding() then opens the plain building screen and
// loadConfigData() uses a default hero record.
std::string KQBarrack::heroCode() const {
    for (const auto& h : kHeroes)
        if (type == h.altar) return h.hero;
    if (type == kThirdAltar) return data()->myInfo.clan.godName;
    return "";
}

int KQBarrack::heroLevel() const { return type == kThirdAltar ? data()->myInfo.clan.godLevel : level; }

// With 400 stored, a rate of 2 per second and 50 seconds passed, the result is 500, or the maximum
// if that is lower. A stored amount above the maximum is cut to it.
float KQBarrack::getCurHitPoition() const {
    const float maximum = static_cast<float>(maxHitPoints);
    if (hitPointsAtMark >= maximum) return maximum;
    // A clock behind the stored time regenerates nothing.
    const long long elapsed = std::max<long long>(0, Utility::getCurTime() - markTime);
    return std::min(maximum, hitPointsAtMark + regenPerSecond * static_cast<float>(elapsed));
}

double KQBarrack::secondsToFullHealth() const {
    const double missing = static_cast<double>(maxHitPoints) - getCurHitPoition();
    if (!(missing > 0)) return 0;
    // 300 missing points at 2 per second take 150 seconds.
    if (regenPerSecond > 0) return std::min(missing / regenPerSecond, kLongestHeal);
    // No regeneration configured: the full time heals the whole, a part of it a part.
    if (hero.trainingTime <= 0 || maxHitPoints <= 0) return 0;
    // With a maximum of 1000, 250 points missing and a training time of 600, this gives 250 / 1000
    // * 600 = 150 seconds.
    return std::min(missing / maxHitPoints * hero.trainingTime, kLongestHeal);
}

int KQBarrack::getHealCost() const { return Utility::getCostToBuyTime(wholeSeconds(secondsToFullHealth())).amount; }

// Measures time rather than hit points: with a training time of 600 and 150 seconds left it gives
// 75. If the remaining time exceeds the training time the quotient is negative, and the clamp
// shows 0.
float KQBarrack::healedPercent() const {
    if (getCurHitPoition() >= static_cast<float>(maxHitPoints)) return 100.f;
    const double full = hero.trainingTime;
    if (full <= 0 || !(regenPerSecond > 0)) return 0.f;
    const double done = (full - secondsToFullHealth()) * 100.0 / full;
    return static_cast<float>(std::clamp(done, 0.0, 100.0));
}

bool KQBarrack::isRequesting() const { return Utility::getCurTime() - requestTime < kRequestSeconds; }

void KQBarrack::setHeroWalker(CityKingQueen* walker) { heroWalker.reset(walker); }

void KQBarrack::showFullHealth() {
    if (heroWalker) heroWalker->showHealth(100.f, "");
}

// The tick: a hurt hero sleeps and its bar counts down; a healed one wakes when the player
// wants it awake.
void KQBarrack::loop() {
    MapObject::loop();
    // Skipping ticks loses no health, since it is computed from the clock when next asked for.
    if (GameDataMgr::gameState != GameState::kOwnCity || !heroWalker) return;
    if (getCurHitPoition() < static_cast<float>(maxHitPoints)) {
        // No time left is shown for a hero that regenerates nothing: it would never count down.
        const bool regenerates = regenPerSecond > 0;
        heroWalker->showHealth(healedPercent(),
                               regenerates ? Utility::timeToShortString(wholeSeconds(secondsToFullHealth())) : "");
        // isAwake stays untouched here, so the player's wish outlasts the injury and decides below
        // whether the healed hero gets up.
        if (!heroWalker->isSleeping) heroWalker->sleep();
        return;
    }
    // Relies on guard() ending isSleeping; otherwise this branch would run again on each tick. The
    // panel is refreshed just for the selected altar, so a waking hero does not replace another
    // building's panel.
    if (isAwake && heroWalker->isSleeping) {
        heroWalker->guard();
        showFullHealth();
        if (CityMap* map = cityMap(); map && map->getSelectedBuilding() == this) showInfo(true);
    }
}

// Sleeping and waking send the same update request, which carries the index but not isAwake.
void KQBarrack::sendHeroRequest(bool heal) {
    const int index = heroIndexOf(type);
    if (index < 0) {
        engine::log("KQBarrack: %s is no hero altar, nothing sent", type.c_str());
        return;
    }
    ServerCommunication* server = ServerCommunication::getInstance();
    if (heal)
        server->sendHealKQ(index);
    else
        server->sendUpdateKQ(index);
}

void KQBarrack::healKQ(engine::Ref*, unsigned) {
    const float maximum = static_cast<float>(maxHitPoints);
    if (getCurHitPoition() >= maximum) return;
    // Payment precedes every change: when useG() returns 0, health, walker and server are left as
    // they were.
    if (city()->useG(getHealCost()) == 0) return;
    if (heroWalker) heroWalker->guard();
    showFullHealth();
    hitPointsAtMark = maximum;
    // The time moves along with the amount. With an old mark, a later rise of the maximum would at
    // once be filled by the seconds counted since then.
    markTime = Utility::getCurTime();
    sendHeroRequest(true);
    showInfo(true);
}

void KQBarrack::sleepKQ(engine::Ref*, unsigned) {
    isAwake = false;
    if (heroWalker) heroWalker->sleep();
    showInfo(true);
    sendHeroRequest(false);
}

void KQBarrack::wakeKQ(engine::Ref*, unsigned) {
    isAwake = true;
    if (heroWalker) heroWalker->guard();
    showInfo(true);
    sendHeroRequest(false);
}

// ---- screens ----

void KQBarrack::infoBuilding(engine::Ref* sender, unsigned event) {
    const std::string code = heroCode();
    if (code.empty()) {
        infoBuilding2(sender, event);
        return;
    }
    TrainingView::get().startGodInfo(code, heroLevel(), false);
}

// Bypasses the hero screen by calling the base version directly.
void KQBarrack::infoBuilding2(engine::Ref* sender, unsigned event) { MapObject::infoBuilding(sender, event); }

// Opens a screen; the overload without parameters starts the job. The third altar uses the base
// screen, the others the hero screen with its last argument true instead of infoBuilding()'s
// false.
void KQBarrack::upgrade(engine::Ref* sender, unsigned event) {
    if (!isEnabled) return;
    if (type == kThirdAltar) {
        MapObject::upgrade(sender, event);
        return;
    }
    TrainingView::get().startGodInfo(heroCode(), level, true);
}

void KQBarrack::showUraniumShop(engine::Ref*, unsigned) {
    setSelected(false);
    // The map's selection is cleared only if it still points here, so another building's selection
    // survives.
    if (CityMap* map = cityMap(); map && map->getSelectedBuilding() == this) map->setSelectedBuilding(nullptr);
    city()->hideAllPopup(nullptr);
    city()->initShop();
    city()->showShop(true);
    CityHudView::get().showShopBuyRes(kUraniumShopEntry);
}

void KQBarrack::addInfo() {
    MapObject::addInfo();
    if (altar.maxCapUranium <= 0) return;
    BuildingInfoView& screen = BuildingInfoView::get();
    screen.addInfoImage("Uranium_Capacity", altar.maxCapUranium, "");
    screen.addInfoImage("ic_uranium", altar.percentUranium, "%");
}

void KQBarrack::addInfoUpgrade() {
    addInfoUpgradeRow("Hitpoints_Icon", altar.hitpoints, maxAltar.hitpoints, nextAltar.hitpoints);
    // Tests the top level's capacity, so the row also appears at levels whose own capacity is
    // still 0, unlike in addInfo().
    if (maxAltar.maxCapUranium > 0)
        addInfoUpgradeRow("Uranium_Capacity", altar.maxCapUranium, maxAltar.maxCapUranium, nextAltar.maxCapUranium);
}

// ---- jobs ----

void KQBarrack::upgrade() {
    MapObject* hall = data()->getBuilding(kTownHallCode);
    // A busy altar or a low town hall skips the uranium dialog and goes on to
    // MapObject::upgrade(). Having no town hall counts as high enough.
    const bool hallTooLow = hall && hall->level < townHallLevelRequired;
    // Uranium is asked for after the town hall and before the other resources.
    if (!isBusy() && !hallTooLow && data()->getMoney("uranium") < uraniumCost) {
        DialogsView& dialogs = DialogsView::get();
        dialogs.startDialog(city(), "NOTIFY_TITLE", "NOT_ENGOUH_URANIUM", true);
        dialogs.showOnlyAcceptButton();
        dialogs.setAcceptLabel(localizedText("YES"));
        return;
    }
    MapObject::upgrade();
}

void KQBarrack::doUpgrade() {
    // The base may finish a job of no time at once, which reloads the next job's price.
    const int uranium = uraniumCost;
    city()->destroyKing(type);
    MapObject::doUpgrade();
    // Uranium is charged separately because setNextJob() is not given its price.
    data()->addMoney("uranium", -uranium);
}

void KQBarrack::finishUpgrade(bool sendRequest) {
    // Read before the base call, which ends the job. Without a running job, nothing after the base
    // part happens.
    const bool wasBusy = isBusy();
    MapObject::finishUpgrade(sendRequest);
    if (!wasBusy) return;
    if (level == 1) {
        if (CityMap* map = cityMap()) map->setSelectedBuilding(this);
        setSelected(true);
        isAwake = true;
    }
    // The first two altars' heroes follow the altar's level, so each finished job refills them.
    // The third altar's hero has the clan's level and is filled only when the altar is first
    // built.
    if (type != kThirdAltar || level == 1) {
        hitPointsAtMark = static_cast<float>(maxHitPoints);
        markTime = Utility::getCurTime();
    }
    if (type == kThirdAltar) data()->updateMaxCapacity();
    showInfo(true);
    // Brings back the hero that doUpgrade() removed.
    city()->createKingQueenOnCity(type, heroCode());
}

void KQBarrack::doCancelUpgrade() {
    if (!isBusy()) return;
    engine::RefPtr<MapObject> keep(this); // a cancelled construction leaves the city
    // Half the price, rounded down: 25 gives 12. It is taken before the base cancels, while
    // uraniumCost still belongs to this job.
    const int refund = uraniumCost / 2;
    GameDataMgr* d = data();
    // A refund that would not fit stops the cancelling: with 95 held, 12 to return and room for
    // 100, the job goes on.
    if (d->getMoney("uranium") + refund > d->getMaxCapacity("uranium")) {
        DialogsView::get().startDialog(this, "NOTIFY_TITLE_UPGRADE_STORAGE", "NOTIFY_UPGRADE_TEMPLE", false);
        DialogsView::get().setCloseLabel(localizedText("CLOSE"));
        return;
    }
    MapObject::doCancelUpgrade();
    // Checked again because the refund is due only if the base really ended the job.
    if (!isBusy()) d->addMoney("uranium", refund);
    city()->createKingQueenOnCity(type, heroCode());
}

// ---- configuration and pictures ----

void KQBarrack::loadConfigData() {
    MapObject::loadConfigData();
    JsonMgr* config = JsonMgr::getInstance();
    altar = config->getDataKQBarrack(type, level);
    setCurrentRecord(altar.width, altar.height, altar.hitpoints);
    capacity = altar.maxCapUranium;
    nextAltar = config->getDataKQBarrack(type, getNextConfigLevel());
    maxAltar = config->getDataKQBarrack(type, maxLevel);
    uraniumCost = std::max(0, nextAltar.uraniumRequired);
    setNextJob(nextAltar.buildTime, 0, 0, nextAltar.darkElixir, 0, nextAltar.townHallLevelRequired);
    const std::string code = heroCode();
    hero = code.empty() ? TroopInfoStruct{} : config->getKingQueenInfo(code, heroLevel());
    // The hero's hit points, used by all the health code; altar.hitpoints above belongs to the
    // building.
    maxHitPoints = hero.hitpoints;
    // 90 points per minute become 1.5 per second.
    const double perSecond = hero.regenRateHpPerMin / kSecondsPerMinute;
    // A negative or non-number rate is no regeneration.
    regenPerSecond = perSecond > 0 && std::isfinite(perSecond) ? static_cast<float>(perSecond) : 0.f;
}

void KQBarrack::addToCity() {
    MapObject::addToCity();
    // The sign is created once and starts hidden; a repeated call reuses it and attaches it only
    // if it has no parent.
    if (!statusSign) {
        StatusBuilding* sign = StatusBuilding::create();
        if (sign) sign->setVisible(false);
        statusSign.reset(sign);
    }
    if (statusSign) {
        if (!statusSign->getParent()) addChild(statusSign.get(), kSignDepth);
        statusSign->setPosition(engine::Vec2(0, bgSize.height / 2));
    }
    if (type != kThirdAltar) addOtherEffect(kFlame, kFlameFrames, engine::Vec2(0, 0), kEffectDepth);
}

void KQBarrack::setPosition(int x, int y) {
    MapObject::setPosition(x, y);
    if (statusSign) statusSign->setPosition(engine::Vec2(0, bgSize.height / 2));
    // A moved altar takes its hero's home along.
    if (heroWalker) heroWalker->moveToAltarPosition(x, y);
}

void KQBarrack::destroy() {
    // Holds a reference until the end, in case the base call releases the last other one.
    engine::RefPtr<MapObject> keep(this);
    if (statusSign) statusSign->removeFromParentAndCleanup(true);
    MapObject::destroy();
}

void KQBarrack::effectSelect(bool showLabels) {
    MapObject::effectSelect(showLabels);
    const float radius = static_cast<float>(altar.searchRadius * MapMgr::MaxHalfWidth * BaseInfo::SCALE_MAP);
    // The range display belongs to the shared MapMgr, so effectDeselect() has to hide it again.
    MapMgr::getInstance()->showCastRange(getPosition(), radius, 0);
}

void KQBarrack::effectDeselect() {
    MapObject::effectDeselect();
    MapMgr::getInstance()->hideCastRange();
}
