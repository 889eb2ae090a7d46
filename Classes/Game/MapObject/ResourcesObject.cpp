/*
 * Runs a resource producer: it works out the stored amount from the time since startTime, floats a
 * collect icon over the building and moves the amount into the player's stock. loop() calls
 * produce(), which refreshes storedAmount and the icon; a tap goes through collectByTouch() to
 * collect(), which sends the request and books the gain at once, and collected() later puts the
 * server's total in its place. Nothing is added up from tick to tick, so whatever moves startTime
 * (a collection, a finished job) decides what has been produced. The table kKinds ties each
 * producer code to its resource, sound and effect.
 */
#include "Game/MapObject/ResourcesObject.h"

#include "Engine/Sound/CSound.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Effects/TextEffect.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/BuildingInfoView.h"
#include "Game/Views/DialogsView.h"
#include "Engine/GUI/FramesEffect.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kIconPicture = "collect_res/collect_bg.png";
constexpr const char* kBadgePicture = "collect_res/full_bg.png";
constexpr const char* kResourcePictureFormat = "collect_res/%s.png";
constexpr const char* kIconShader = "ShaderPositionTextureColorAlphaTest";
// The node names `dump` shows for a collection's floating number.
constexpr const char* kCollectTextName = "collect_text";

// One row per producer, each pointing into kStoredResources, so the indexes must follow that
// table's order. The null in the last row means that its collections send no analytics event.
const ResourcesObject::Kind kKinds[] = {
    {&kStoredResources[0], "harvest_gold.png", "collect_gold", "RESOURCE_GOLD", 22},
    {&kStoredResources[1], "harvest_elixir.png", "collect_elixir", "RESOURCE_ELIXIR", 21},
    {&kStoredResources[2], "harvest_dark_elixir.png", "collect_dark_elixir", nullptr, 23},
};

GameDataMgr* data() { return GameDataMgr::getInstance(); }

// Falls back from sprite frame to file to an empty sprite, and returns null only if even that
// fails. The result is not retained here: the caller retains it or hands it to a parent node.
engine::Sprite* loadSprite(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    if (!sprite) sprite = engine::Sprite::create(name);
    if (!sprite) {
        engine::log("ResourcesObject: no picture %s", name.c_str());
        sprite = engine::Sprite::create();
        if (!sprite) return nullptr;
    }
    sprite->setName(name);
    return sprite;
}

// Takes the pointer by reference and clears it, so a second call does nothing.
void drop(engine::Sprite*& sprite) {
    if (!sprite) return;
    sprite->removeFromParentAndCleanup(true);
    sprite->release();
    sprite = nullptr;
}

// An unknown producer falls back to the gold icons, for instance "Gold_Capacity_Icon".
std::string iconKey(const ResourcesObject::Kind* k, const char* what) {
    return std::string(k ? k->stored->infoWord : "Gold") + what;
}

} // namespace

// Returns a pointer into the static table, valid for the whole run, or null for a code that is no
// producer; callers must test it.
const ResourcesObject::Kind* ResourcesObject::kindOf(const std::string& code) {
    for (const Kind& k : kKinds)
        if (code == k.stored->producerCode) return &k;
    return nullptr;
}

ResourcesObject::ResourcesObject() {
    startTime = -1;
    hasAnimation = true;
}

ResourcesObject::~ResourcesObject() {
    // The map may be tearing its children down: only the references go.
    if (fullBadge) fullBadge->release();
    if (collectIcon) collectIcon->release();
}

void ResourcesObject::loadConfigData() {
    MapObject::loadConfigData();
    JsonMgr* json = JsonMgr::getInstance();
    // Three records side by side: current drives production and capacity, next supplies the job's
    // price and length, and maxRecord serves the upgrade rows.
    current = json->getDataResources(type, level);
    next = json->getDataResources(type, getNextConfigLevel());
    maxRecord = json->getDataResources(type, maxLevel);
    setCurrentRecord(current.width, current.height, current.hitpoints);
    setNextJob(next.buildTime, next.gold, next.elixir, next.darkElixir, 0, next.townHallLevelRequired);
}

void ResourcesObject::loadAvatar() {
    MapObject::loadAvatar();
    // The drill's picture runs its frames only when stepped.
    if (avatar) avatar->setAlwaysRefresh(type != "RES_3");
}

void ResourcesObject::addToCity() {
    MapObject::addToCity();
    createAnimation(kBuildingAnimationFrames);
    // A repeated call builds the icon anew, so the old sprites and their references go first.
    drop(fullBadge);
    drop(collectIcon);
    collectIcon = loadSprite(kIconPicture);
    if (!collectIcon) return;
    collectIcon->retain();
    const engine::Size iconSize = collectIcon->getContentSize();
    const engine::Vec2 centre(iconSize.width / 2, iconSize.height / 2);
    fullBadge = loadSprite(kBadgePicture);
    if (fullBadge) {
        fullBadge->retain();
        fullBadge->setPosition(centre);
        // The flags outlive the sprites, so a rebuilt icon comes back in the state the old one
        // had.
        fullBadge->setVisible(fullIconShown);
        collectIcon->addChild(fullBadge, 1);
    }
    char frame[64];
    std::snprintf(frame, sizeof frame, kResourcePictureFormat, type.c_str());
    if (engine::Sprite* resource = loadSprite(frame)) {
        resource->setPosition(centre + engine::Vec2(0, kPictureOverIcon));
        collectIcon->addChild(resource, 0);
    }
    collectIcon->setVisible(iconVisible);
    setCollectIconPos();
    if (CityMap* map = MapMgr::getInstance()->getCityMap()) map->addEffect(collectIcon, false, kIconDepth, kIconShader);
}

void ResourcesObject::setPosition(int x, int y) {
    // The icon is not a child of this object's node and has to be moved along separately.
    MapObject::setPosition(x, y);
    setCollectIconPos();
}

void ResourcesObject::setCollectIconPos() {
    if (!collectIcon) return;
    engine::Node* shown = workEffect ? static_cast<engine::Node*>(workEffect) : static_cast<engine::Node*>(avatar);
    if (!shown) return;
    // The drill's work effect puts the icon at a third of its height, everything else at half: a
    // height of 90 gives 30 or 45, before the lift is taken off.
    const float share = workEffect && type == "RES_3" ? 3.f : 2.f;
    // The icon stands on the map's effect layer, the picture inside the object's node.
    engine::Vec2 at = shown->getPosition();
    if (shown->getParent() == this) at = at + getPosition();
    const float lift = static_cast<float>(kIconLift * BORDER_SIZE);
    collectIcon->setPosition(engine::Vec2(at.x, at.y + shown->getContentSize().height / share - lift));
}

void ResourcesObject::showCollectIcon(bool visible) {
    // Kept even when there is no sprite, because isInside() and collectByTouch() go by this flag.
    iconVisible = visible;
    if (collectIcon) collectIcon->setVisible(visible);
}

void ResourcesObject::showIconHarvest(bool full) {
    fullIconShown = full;
    if (fullBadge) fullBadge->setVisible(full);
}

void ResourcesObject::loop() {
    MapObject::loop();
    if (GameDataMgr::gameState != GameState::kOwnCity) return;
    produce();
}

// Whole production since startTime, not yet capped. The grace period yields nothing and is taken
// off afterwards too: at 600 an hour, half an hour past the grace gives 300. A startTime in the
// future also gives 0.
double ResourcesObject::producedAt(long long now) const {
    const long long elapsed = now - startTime;
    if (elapsed <= kGraceSeconds) return 0.0;
    return static_cast<double>(elapsed - kGraceSeconds) * current.productivity / kSecondsPerHour;
}

void ResourcesObject::produce() {
    // During a job startTime does not measure production, so storedAmount is left as it was and
    // just the icon goes.
    if (state != kStateNormal) {
        if (iconVisible) showCollectIcon(false);
        return;
    }
    const long long now = Utility::getCurTime();
    const double produced = producedAt(now);
    const int capacity = current.capacity;
    if (capacity <= 0) {
        // A record without capacity holds nothing: no icon for an empty producer.
        storedAmount = 0;
        showCollectIcon(false);
        return;
    }
    // Within 0 .. capacity before the conversion: a bad record cannot overflow it.
    storedAmount = produced > capacity ? capacity : static_cast<int>(std::max(0.0, produced));
    // The icon waits for a minimum share of the capacity, and stays away for a while after a tap
    // that found the storages full. The test uses the uncapped amount.
    showCollectIcon(produced > capacity / kIconShareDivisor && now >= iconHiddenUntil);

    CityMap* map = MapMgr::getInstance()->getCityMap();
    const Kind* k = kind();
    // The button belongs to the selected building's bar, so other producers must leave it alone.
    if (!map || map->getSelectedBuilding() != this || !holdsObjectBar() || !k) return;
    const bool any = storedAmount > 0;
    BuildingInfoView::get().setObjectBarButton(k->buttonFrame, any, any ? kButtonOpacityOn : kButtonOpacityOff);
}

bool ResourcesObject::checkFull() const {
    const Kind* k = kind();
    if (!k) return false;
    // A stock exactly at the storage total counts as full.
    return data()->getMoney(k->stored->resourceKey) >= data()->getTotalResourceStorage(k->stored->storageCode);
}

void ResourcesObject::collect(engine::Ref*, unsigned) {
    if (checkFull()) {
        DialogsView::get().popUpNotify(localizedText("NOTIFY_UPGRADE_STORAGE"), engine::Color3B(255, 255, 255));
        return;
    }
    ServerCommunication::getInstance()->sendCollect(id, type);
    // Must read storedAmount before it is cleared below.
    collectedEffect(storedAmount, Utility::getCurTime());
    storedAmount = 0;
    // Until the next loop a second tap would find the icon and send the collection again.
    showCollectIcon(false);
}

void ResourcesObject::collectedEffect(int amount, long long time) {
    // Leaves startTime alone, so a fraction below one unit goes on growing instead of being lost.
    if (amount == 0) return;
    // Production restarts before the room is known, so the part that does not fit is not offered
    // again. With a capacity of 1000 and a stock of 950, collecting 80 adds 50.
    startTime = time;
    const Kind* k = kind();
    if (!k) return;
    const long long stock = data()->getMoney(k->stored->resourceKey);
    const long long room = std::max(0LL, data()->getMaxCapacity(k->stored->resourceKey) - stock);
    // What does not fit is lost; a stock already over the capacity takes nothing (and loses
    // nothing either).
    if (amount > room) amount = static_cast<int>(room);
    if (amount <= 0) return;
    data()->addMoney(k->stored->resourceKey, amount);
    CSound::getInstance()->playEffect(k->sound, false);
    if (k->analyticsItem)
        GALogSender::getInstance()->sendDesignEvent("RESOURCE", k->analyticsItem, "EVENT_RESOURCE_GET",
                                                    "ACTION_RESOURCE_COLLECT", static_cast<float>(amount),
                                                    GALogSender::kAreaTownHallLevel, 0, 0, 0);
    const engine::Vec2 at = getPosition();
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    lastBurst.create(k->effectKind, std::max(1, amount / kParticlesPerUnit), x, y);
    engine::log("collected %d %s at %s: burst of %d (kind %d)", amount, k->stored->resourceKey, nodeName().c_str(),
                lastBurst.getCount(), k->effectKind);
    auto* text = new TextEffect();
    text->setName(kCollectTextName);
    text->create(Utility::standardNumber(amount), k->effectKind, x, y, nullptr);
}

bool ResourcesObject::collectByTouch() {
    // Set before collect(), which in this case only shows the notice and leaves the icon up; the
    // next produce() then hides it until the pause is over.
    if (checkFull()) iconHiddenUntil = static_cast<int>(Utility::getCurTime() + kFullIconPauseSeconds);
    // Copied first, because collect() may clear the flag. The result tells the caller whether the
    // tap was taken by the icon.
    const bool visible = iconVisible;
    if (visible) collect(nullptr, 0);
    return visible;
}

void ResourcesObject::collected(int total, long long time) {
    startTime = time;
    const Kind* k = kind();
    if (!k) return;
    GameDataMgr* player = data();
    // Replaces the local estimate rather than adding to it. It must come before checkFull() below,
    // which reads this stock.
    player->setMoney(k->stored->resourceKey, total);
    // The storages show the server's total, and the producers' badge says whether it fills them.
    if (GameDataMgr::gameState == GameState::kOwnCity) player->splitResources(k->stored->storageCode);
    player->showIconHarvest(checkFull(), k->stored->producerCode);
}

bool ResourcesObject::isInside(const engine::Vec2& cell) const {
    if (!isEnabled) return false;
    // With too little stored for an icon, the base's own test decides.
    if (storedAmount <= current.capacity / kIconShareDivisor) return MapObject::isInside(cell);
    const int px = static_cast<int>(cell.x);
    const int py = static_cast<int>(cell.y);
    // The icon floats over the two cells past the far corner.
    if (iconVisible &&
        ((px == posX + width && py == posY + height) || (px == posX + width + 1 && py == posY + height + 1)))
        return true;
    return posX <= px && px < posX + width && posY <= py && py < posY + height;
}

void ResourcesObject::finishUpgrade(bool sendRequest) {
    const long long now = Utility::getCurTime();
    // Shifts startTime back by the time already run before the pause, so that elapsed below counts
    // it.
    if (pausedElapsed > 0) startTime = now - pausedElapsed;
    // Used once: a later finish must not take the same production again.
    pausedElapsed = 0;
    const long long elapsed = now - startTime;
    // The job's own length: the base's finish reloads the records and with them the next job's.
    const long long jobLength = duration;
    MapObject::finishUpgrade(sendRequest);
    // A job finished late produces from the moment it really ended.
    startTime = elapsed <= jobLength ? now : startTime + jobLength;
}

void ResourcesObject::acceptCallBack() {
    MapObject::acceptCallBack();
    // Tested after the base call, which may change the state; in any other state startTime keeps
    // its value.
    if (state == kStateNormal) startTime = Utility::getCurTime();
}

void ResourcesObject::destroy() {
    // Done here because the icon hangs on the map's effect layer and would not go with this
    // object's node.
    drop(fullBadge);
    drop(collectIcon);
    MapObject::destroy();
}

void ResourcesObject::addInfo() {
    MapObject::addInfo();
    BuildingInfoView& screen = BuildingInfoView::get();
    const Kind* k = kind();
    screen.addInfoImage(iconKey(k, "_ProductionRate_Icon"), current.productivity, "/h");
    // Shows the amount held against the limit, such as 250 followed by "/1000".
    screen.addInfoImage(iconKey(k, "_Capacity_Icon"), storedAmount, "/" + std::to_string(current.capacity));
}

void ResourcesObject::addInfoUpgrade() {
    const Kind* k = kind();
    // Each row takes its values in the order current, maximum, next.
    addInfoUpgradeRow("Hitpoints_Icon", current.hitpoints, maxRecord.hitpoints, next.hitpoints);
    addInfoUpgradeRow(iconKey(k, "_ProductionRate_Icon"), current.productivity, maxRecord.productivity,
                      next.productivity);
    addInfoUpgradeRow(iconKey(k, "_Capacity_Icon"), current.capacity, maxRecord.capacity, next.capacity);
}
