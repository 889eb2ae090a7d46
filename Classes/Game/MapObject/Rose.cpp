/*
 * Carries one rose from seed to remains, driven by `state` (the base object's job) and `stage`
 * (how far the plant is). accept() uses up a seed, doUpgrade() starts the clock, and loop() either
 * lets the grow time run out into finishUpgrade(), which rebuilds the rose as grown, or calls
 * setToDeath() when its life is over. A harvest has two halves: collectRose() books the money and
 * clears `isEnabled`, and finishHavrest() later takes the rose off the map. `startTime` and the
 * loaded `record` decide every deadline, so loadConfigData() has to run before the pictures and
 * the loop. Methods that may give up the last reference hold a RefPtr to the rose until they
 * return.
 */
#include "Game/MapObject/Rose.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Sound/CSound.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Effects/EffectHarvestResources.h"
#include "Game/Effects/TextEffect.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/MapObject/ObstacleObject.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/BuildingInfoView.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/DialogsView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/ShaderCache.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kStartCell = 21;
constexpr int kAvatarAfterAction = 5;
constexpr const char* kRemainsCode = "OBS_ROS";
constexpr const char* kIconBackground = "collect_res/collect_bg.png";
constexpr const char* kIconResourceFormat = "collect_res/%s.png";

// What a rose yields, by its resource kind.
struct Yield {
    const char* kind;
    const char* moneyKey;
    const char* word; // the localised name of the resource
    const char* sound;
    int effectKind;
};
// Looked up by `kind`, so the row order matters only for the first row, which is also the
// fallback. The kinds must match the strings resourceKindOf() returns.
constexpr Yield kYields[] = {
    {"RES_1", "gold", "Gold", "collect_gold", 22},
    {"RES_2", "elixir", "Elixir", "collect_elixir", 21},
    {"RES_3", "darkElixir", "dElixir", "collect_dark_elixir", 23},
};

// An unknown kind yields the first row, so callers always get a valid reference into the static
// table.
const Yield& yieldOf(const std::string& kind) {
    for (const Yield& y : kYields)
        if (kind == y.kind) return y;
    return kYields[0];
}

GameDataMgr* data() { return GameDataMgr::getInstance(); }
ServerCommunication* server() { return ServerCommunication::getInstance(); }
long long now() { return Utility::getCurTime(); }
CityMap* cityMap() { return MapMgr::getInstance()->getCityMap(); }

// Takes the pointer by reference so that the member itself becomes null and a second call does
// nothing. The node leaves its parent while our reference still keeps it alive; releasing first
// could delete it too early.
template <class T> void drop(T*& node) {
    if (!node) return;
    node->removeFromParentAndCleanup(true);
    node->release();
    node = nullptr;
}

// "<title>: <time>", put together rather than formatted: the title is a localised text.
std::string timeLine(const char* key, long long seconds) {
    return localizedText(key) + ": " + Utility::timeToShortString(static_cast<long>(std::max<long long>(0, seconds)));
}
} // namespace

Rose::Rose() {
    type = "ROS";
    width = 1;
    height = 1;
    posX = kStartCell;
    posY = kStartCell;
    needBuilder = false;
}

Rose::~Rose() {
    // The map may be tearing its children down: only the reference goes.
    if (collectIcon) collectIcon->release();
}

// ---- kinds ----

std::string Rose::resourceKindOf(const std::string& roseType) {
    const int n = Utility::getObjectTypeNumber(roseType);
    // Also keeps the index below valid, as the remainder of a negative number is negative in C++.
    // Type number 4 gives remainder 1 and "RES_1", 5 gives "RES_2", 6 gives remainder 0 and
    // "RES_3".
    if (n <= 0) return "RES_1";
    static const char* const kByRemainder[] = {"RES_3", "RES_1", "RES_2"};
    return kByRemainder[n % 3];
}

int Rose::seedItemOf(const std::string& roseType) {
    return Utility::getObjectTypeNumber(roseType) > kLastPlainSeedRose ? kBetterSeedItem : kSeedItem;
}

std::string Rose::seedCodeOf(const std::string& roseType) {
    return Utility::getObjectTypeNumber(roseType) > 2 ? "SEE_2" : "SEE_1";
}

// Keeps the resource kind and the seed item in step with the code; assigning `type` alone would
// leave both stale. The record is not reloaded here, that is loadConfigData()'s part.
void Rose::setType(const std::string& roseType) {
    type = roseType;
    resourceKind = resourceKindOf(type);
    seedItemType = seedItemOf(type);
}

// ---- configuration and pictures ----

void Rose::loadConfigData() {
    MapObject::loadConfigData();
    setType(type);
    // A rose the city description brings is in the ground already.
    if (stage == kStageNew && (state == kStateBuilding || state == kStateUpgrading)) stage = kStagePlanted;
    // A rose of another player's city is shown grown.
    if (GameDataMgr::gameState == GameState::kVisit) {
        stage = kStageGrown;
        state = kStateNormal;
    }
    record = JsonMgr::getInstance()->getDataRose(type);
    setCurrentRecord(record.width, record.height, 0);
    const bool grown = stage == kStageGrown || stage == kStageSettingUp;
    // The stage picks the job: a grown rose counts its life time, any other its grow time.
    // finishUpgrade() relies on this when it sets the stage and then loads again.
    setNextJob(grown ? record.harvestTime : record.buildTime, 0, 0, 0, 0, 0);
}

void Rose::loadAvatar() {
    // Runs again when the rose turns grown: the avatar node is created and retained once and then
    // only refilled, while the ground picture is replaced each time.
    if (!avatar) {
        avatar = Avatar::create();
        avatar->retain();
    }
    avatar->create(0, type.c_str(), true, true);
    avatar->setAction(stage == kStageGrown ? Avatar::RUN : Avatar::IDLE, Avatar::kNoDirection, Avatar::kForever,
                      kAvatarAfterAction);
    drop(ground);
    char name[48];
    // Needs the width from the record: theme 2 and width 1 give "GRASS_2_1_OBS.png".
    std::snprintf(name, sizeof name, "GRASS_%d_%d_OBS.png", GameDataMgr::currentTheme, width);
    placeGround(name);
}

void Rose::addToCity() {
    MapObject::addToCity();
    // finishUpgrade() adds the same rose a second time, so the icon of the first time has to go
    // before a new one is made.
    drop(collectIcon);
    CityMap* map = cityMap();
    if (!map) return;
    collectIcon = pictureOrBlank(kIconBackground, engine::Size(bgSize.width / 4, bgSize.height / 4));
    if (!collectIcon) return;
    char name[48];
    std::snprintf(name, sizeof name, kIconResourceFormat, resourceKind.c_str());
    const engine::Size iconSize = collectIcon->getContentSize();
    if (engine::Sprite* resource = pictureOrBlank(name, iconSize)) {
        resource->setPosition(engine::Vec2(iconSize.width / 2, iconSize.height / 2));
        collectIcon->addChild(resource, 0);
        // The background has taken its own reference as parent, so ours is given back. The
        // background's reference is kept in `collectIcon` until drop() or the destructor.
        resource->release();
    }
    collectIcon->setVisible(stage == kStageGrown);
    map->addEffect(collectIcon, false, kIconDepth, engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
    setCollectIconPos();
}

void Rose::setPosition(int x, int y) {
    MapObject::setPosition(x, y);
    setCollectIconPos();
}

void Rose::setCollectIconPos() {
    // setPosition() can come before the icon or the avatar exists; addToCity() places the icon
    // again once it is there.
    if (!collectIcon || !avatar) return;
    // The icon stands on the map, the picture inside the rose's node.
    const engine::Vec2 at = avatar->getPosition() + getPosition();
    // Two thirds up the picture: with the avatar at map height 100 and 90 high, the icon's
    // position is at 160.
    collectIcon->setPosition(engine::Vec2(at.x, at.y + avatar->getContentSize().height * 2 / 3));
}

void Rose::showCollectIcon(bool shown) {
    if (collectIcon) collectIcon->setVisible(shown);
    // The bar's place depends on whether the icon is visible, so it is laid out anew after each
    // switch.
    setUpgradeBarPos();
}

void Rose::endSeedSeries() {
    std::string& series = data()->repeatBuildType;
    // Both conditions matter: a rose already in the ground must not stop the seeds still being
    // placed, and a series of another object type is left alone.
    if (state == kStateNotPlaced && Utility::getObjectType(series) == "ROS") series.clear();
}

void Rose::destroy() {
    engine::RefPtr<MapObject> keep(this);
    endSeedSeries();
    MapObject::destroy();
    // The icon hangs on the map's effect layer and not under the rose, so it has to be removed
    // separately. The RefPtr above keeps this member readable after the base's destroy().
    drop(collectIcon);
}

void Rose::setUpgradeBarPos() {
    if (!progressBar) return;
    if (collectIcon && collectIcon->isVisible()) {
        // Position plus half the height is the top edge: an icon at 200 that is 40 high ends at
        // 220, and the bar sits one BORDER_SIZE below that.
        const float iconTop = collectIcon->getPositionY() + collectIcon->getContentSize().height / 2;
        progressBar->setPosition(engine::Vec2(getPositionX(), iconTop - static_cast<float>(BORDER_SIZE)));
        progressBar->setZOrder(kBarOverIconDepth);
        return;
    }
    MapObject::setUpgradeBarPos();
}

void Rose::setUpgrade() {
    MapObject::setUpgrade();
    // Hidden after the base call, so that whatever the base has set up there does not stay
    // visible. effectSelect() treats the level label the same way.
    if (upgradingSign) upgradingSign->setVisible(false);
}

void Rose::effectSelect(bool showLabels) {
    MapObject::effectSelect(showLabels);
    if (levelLabel) levelLabel->setVisible(false);
}

void Rose::addInfo() {
    BuildingInfoView& screen = BuildingInfoView::get();
    BuildingInfoView::InfoRow life("TIME", record.harvestTime, "");
    // The constructor's title is replaced by the finished "title: time" text.
    life.title = timeLine("LIFE_TIME", record.harvestTime);
    screen.addInfoRow(life);
    BuildingInfoView::InfoRow grow("TIME", record.buildTime, "");
    grow.title = timeLine("GROW_TIME", record.buildTime);
    screen.addInfoRow(grow);
}

// ---- planting ----

void Rose::accept(engine::Ref*, unsigned) {
    if (!checkValid()) return;
    engine::RefPtr<MapObject> keep(this);
    stage = kStagePlanted;
    setMoveState(0);
    GameDataMgr* d = data();
    // The count is lowered before it is tested: with three seeds two remain and the next rose is
    // put on the map, with one seed none remains and the series ends. The clamp keeps it from
    // going below zero.
    d->setNumOfItem(seedItemType, std::max(0, d->getNumOfItem(seedItemType) - 1));
    if (d->getNumOfItem(seedItemType) > 0) {
        DataInventoryItem::useItemOnMap(1, type, this);
        showInfo(false);
    } else {
        // The series of seeds is over: what is placed next shows its bar again.
        d->repeatBuildType.clear();
        if (CityMgr* city = CityMgr::getCurInstance()) city->showCityGUI(true);
    }
    // Asked last, because the bar may return only when no series is running any more, whichever
    // branch was taken.
    if (d->repeatBuildType.empty()) showInfo(true);
}

void Rose::doUpgrade() {
    GameDataMgr* d = data();
    // An unplaced or ruined rose starts growing from now. Only the unplaced one must also be
    // registered with the player and the map, since the ruined one skips that block.
    if (state == kStateRuined || state == kStateNotPlaced) {
        startTime = now();
        if (state == kStateNotPlaced) {
            // The seed's rose was given the highest id plus one: that is the highest now.
            d->myInfo.lastObjectId = std::max(d->myInfo.lastObjectId + 1, id);
            retain();
            d->addToList(this);
            state = kStateBuilding;
            addToMapLogic();
            removePlacementButtons();
        }
        state = kStateBuilding;
        // The request carries the seed's code and not the rose's own type.
        server()->sendPlaceBuilding(seedCodeOf(type), posX, posY, 0);
    } else {
        // The next job starts where the growing ended, but not in the future: start 1000 and grow
        // time 600 give 1600 at time 1700, and 1500 at time 1500.
        startTime = std::min<long long>(startTime + record.buildTime, now());
        state = kStateUpgrading;
    }
    showJobBegun(duration != 0);
    CSound::getInstance()->playEffect("building_contruct", false);
}

// ---- growing ----

void Rose::finishUpgrade(bool) {
    engine::RefPtr<MapObject> keep(this);
    if (state == kStateUpgrading) {
        // In this state the job that ran out is the life time, so the rose dies. With no duration
        // there was nothing to count and only the bar goes.
        if (duration > 0) {
            setToDeath();
            return;
        }
        removeProgressBar();
        return;
    }
    if (state != kStateBuilding) return;
    // Stage and state change before the rebuild below: loadConfigData() then picks the life time
    // as the job, loadAvatar() the grown animation, and destroy() does not end a running series of
    // seeds, which it does only for an unplaced rose.
    stage = kStageGrown;
    state = kStateNormal;
    removeProgressBar();
    RemoveFromMapLogic();
    destroy();
    loadConfigData();
    loadAvatar();
    addToCity();
    showCollectIcon(true);
    // The duration is now the life time set by the reload; zero means the rose does not wither and
    // needs no bar.
    if (duration > 0) {
        stage = kStageSettingUp;
        setUpgrade();
        stage = kStageGrown;
    }
    if (CityMap* map = cityMap())
        if (map->getSelectedBuilding() == this) {
            map->setSelectedBuilding(nullptr);
            setSelected(false);
        }
}

void Rose::loop() {
    if (GameDataMgr::gameState == GameState::kOwnCity && state != kStateNotPlaced && isEnabled) {
        // With start 1000, grow time 600 and life time 3600 the rose is still alive at 5200 and
        // dies at 5201. A life time of zero never expires. The sum includes the grow time, so a
        // rose whose both times passed unattended dies without first being shown grown.
        const bool lifeOver = record.harvestTime > 0 && startTime + record.buildTime + record.harvestTime < now();
        if (lifeOver || stage == kStageDying) {
            // Nothing below may run after this, as the rose has left the city. A harvested rose
            // does not get here, because collectRose() cleared `isEnabled` and it waits for the
            // server's answer.
            setToDeath();
            return;
        }
    }
    // Without a grow time there is no job for the base's loop to run out: it is grown now.
    if (GameDataMgr::gameState == GameState::kOwnCity && state == kStateBuilding && duration == 0) {
        finishUpgrade(false);
        return;
    }
    MapObject::loop();
    // A grown rose's bar counts its life down.
    if (stage == kStageGrown && record.harvestTime > 0)
        if (InfoBar* bar = getProgressBar()) {
            const long long left = startTime + record.buildTime + record.harvestTime - now();
            bar->setTitle(Utility::timeToShortString(static_cast<long>(std::max<long long>(0, left))));
            // The bar fills as life passes: 900 of 3600 seconds left gives (3600 - 900) * 100 /
            // 3600 = 75.
            bar->setPercent(static_cast<float>((record.harvestTime - left) * 100 / record.harvestTime));
        }
}

void Rose::quickFinish(engine::Ref*, unsigned) {
    if (!isBusy()) return;
    const int price = getQuickFinishCost();
    // Zero means the payment did not go through; neither the request nor the local finish may
    // follow then.
    if (CityMgr::getInstance()->useG(price) == 0) return;
    costG = price;
    server()->sendQuickFinish(id, type);
    doQuickFinish();
}

void Rose::useHolyWater(engine::Ref*, unsigned) {
    // The water finishes a growing rose only; spent on anything else it would be lost.
    if (state != kStateBuilding) return;
    GameDataMgr* d = data();
    const int water = d->getNumOfItem(kHolyWaterItem);
    if (water < kHolyWaterNeeded) return;
    server()->sendUseHolyWater(id);
    // The test above keeps this from going negative: five items leave two, while two items do
    // nothing at all.
    d->setNumOfItem(kHolyWaterItem, water - kHolyWaterNeeded);
    costG = 0;
    doQuickFinish();
}

// ---- the harvest ----

void Rose::setSelected(bool on) {
    // Only selecting is refused outside the player's own city; letting go still passes through.
    if (on && GameDataMgr::gameState != GameState::kOwnCity) return;
    // A seed's rose let go unplanted ends the series: what is placed next shows its bar.
    if (!on) endSeedSeries();
    engine::RefPtr<MapObject> keep(this);
    if (on && stage == kStageGrown && isEnabled) {
        GameDataMgr* d = data();
        const Yield& y = yieldOf(resourceKind);
        // The comparison is strict, so a harvest that would exactly fill the storage also asks
        // first: 900 held plus 100 is not below 1000.
        if (d->getMoney(y.moneyKey) + record.capacity < d->getMaxCapacity(y.moneyKey)) {
            collectRose();
        } else {
            std::string text = localizedText("OVER_LIMIT_STORAGE");
            CStringUtils::replace(text, "%s", localizedText(y.word));
            DialogsView& dialogs = DialogsView::get();
            // collectRose() runs only if the box calls back. Until then the rose stays enabled,
            // and the code below goes on to select it like any other object.
            dialogs.startDialog(this, engine::CallFunc::create(this, callfunc_selector(Rose::collectRose)),
                                "NOTIFY_TITLE", text, true);
            dialogs.setAcceptLabel(localizedText("LABEL_ACCEPT"));
        }
        // Harvested: it is let go rather than picked up.
        if (!isEnabled) return;
    }
    MapObject::setSelected(on);
}

void Rose::collectRose() {
    // Once: a second tap or a late answer of the box harvests nothing more.
    if (!isEnabled) return;
    GameDataMgr* d = data();
    const Yield& y = yieldOf(resourceKind);
    long long amount = record.capacity;
    // Only this kind is cut to the free room: a capacity of 50 with 180 of 200 held books 20, and
    // a full storage books 0. The other kinds are handed to addMoney() uncut.
    if (resourceKind == "RES_3")
        amount = std::min<long long>(amount,
                                     std::max<long long>(0, d->getMaxCapacity(y.moneyKey) - d->getMoney(y.moneyKey)));
    d->addMoney(y.moneyKey, amount);
    CSound::getInstance()->playEffect(y.sound, false);
    server()->sendHarvestRose(id);
    const engine::Vec2 at = getPosition();
    EffectHarvestResources burst;
    // One particle for every five units, but at least one: an amount of 3 would otherwise divide
    // to zero.
    burst.create(y.effectKind, static_cast<int>(std::max<long long>(1, amount / kParticlesPerUnit)),
                 static_cast<int>(at.x), static_cast<int>(at.y));
    (new TextEffect())
        ->create(Utility::standardNumber(static_cast<int>(amount)), y.effectKind, static_cast<int>(at.x),
                 static_cast<int>(at.y), nullptr);
    // From here on a second harvest, a tap on the icon and withering are all blocked. The rose
    // stays on the map until finishHavrest() removes it.
    isEnabled = false;
    if (CityMap* map = cityMap())
        if (map->getSelectedBuilding() == this) map->setSelectedBuilding(nullptr);
    // Undone by hand and not through setSelected(), which is itself a caller of this method.
    if (selected) {
        selected = false;
        effectDeselect();
        showInfo(false);
    }
}

void Rose::finishHavrest(bool chest) {
    engine::RefPtr<MapObject> keep(this);
    if (CityMap* map = cityMap())
        if (map->getSelectedBuilding() == this) map->setSelectedBuilding(nullptr);
    if (selected) setSelected(false);
    // The chest starts from the rose's place on the screen, which needs the parent node, so it has
    // to fly before the rose leaves the city.
    if (chest) createFlyChest();
    leaveCity();
}

void Rose::createFlyChest() {
    DataInventoryItem item = JsonMgr::getInstance()->getDataInventoryItem(kChestItem, 1);
    item.count = kChestShownCount;
    const engine::Vec2 centre = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    // Without a display to fly to, the chest is only logged and the harvest still completes.
    if (!CityHudView::get().flyItemToRightPanel(&item, centre))
        engine::log("Rose %d: no head-up display for the chest to fly to", id);
}

bool Rose::checkTouchIcon(const engine::Vec2& mapPoint) const {
    // The bounding box is in the coordinates of the icon's parent, so the point must be given in
    // the map's coordinates and not the screen's.
    return collectIcon && collectIcon->isVisible() && isEnabled && collectIcon->boundingBox().containsPoint(mapPoint);
}

// ---- leaving ----

void Rose::leaveCity() {
    // Leaving the map and the player's list can each give up a reference; this one keeps the rose
    // valid until the last call is done.
    engine::RefPtr<MapObject> keep(this);
    RemoveFromMapLogic();
    destroy();
    data()->removeBuilding(this);
}

void Rose::setToDeath() {
    engine::RefPtr<MapObject> keep(this);
    if (CityMap* map = cityMap())
        if (map->getSelectedBuilding() == this) map->setSelectedBuilding(nullptr);
    if (selected) setSelected(false);
    const long long remainsStart = stage == kStageDying ? startTime : -1;
    // The rose goes first, because its remains take over the same id and cell. Its members can
    // still be read below thanks to `keep`.
    leaveCity();
    auto* remains = new ObstacleObject();
    remains->id = id;
    remains->posX = posX;
    remains->posY = posY;
    remains->type = type;
    remains->roseType = type;
    remains->roseRemains = true;
    remains->startTime = remainsStart;
    remains->state = kStateNormal;
    // Its record and picture are the rose's; its code is that of rose remains.
    remains->loadConfigData();
    remains->loadAvatar();
    // Must follow both loads: they look up the record and picture by the rose's own code, which
    // afterwards survives only in `roseType`.
    remains->type = kRemainsCode;
    remains->getDisplayNode()->setName(remains->nodeName());
    if (remains->avatar) remains->avatar->setAction(Avatar::DEAD, Avatar::kNoDirection, 1, Avatar::DEAD);
    data()->addToList(remains);
    remains->addToCity();
}
