/*
 * Runs the event goat's life in the city: it walks to a cell beside a random building, eats there
 * for a while, then picks another. The mover holds the true position, and follow() copies it to
 * the node, picture, arrows and name label, so it has to run after each change of the mover.
 * Feeding sends the request to the server and raises the level here at once, without waiting for a
 * reply. A new level replaces the avatar, while the mover, action and facing carry on.
 */
#include "Game/MapObject/GoatCity.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/Avatar/Avatar.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/CityWalkerFigure.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/EventsView.h"
#include "Game/Views/BuildingInfoView.h"
#include "Game/Views/DialogsView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/ShaderCache.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kShadowPicture = "small_shadow_troop.png";
constexpr const char* kArrowsFormat = "BG/arrowmove%d.png";
constexpr int kArrowsPicture = 1;
// Far above kAvatarDepth (11000), so the name is drawn over the goat's picture.
constexpr int kTopDepth = 100000;
constexpr double kFrameRate = 2;
// One city cell is three fine cells wide and high.
constexpr int kFineCells = 3;
constexpr int kGiftCount = 8;
constexpr float kArrowsSmall = 0.5f;
constexpr float kArrowsFade = 0.15f;

std::string pictureName(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "GOA_%d", level);
    return name;
}

// Null when the current city map is of another class.
CityMap* cityMap() { return dynamic_cast<CityMap*>(MapMgr::getInstance()->getCityMap()); }

} // namespace

// The goat event's yellow.
const engine::Color3B GoatCity::kNameColour(255, 230, 80);

GoatCity* GoatCity::create(int id, int level, int giverId, const std::string& giverName) {
    auto* goat = new GoatCity();
    goat->autorelease();
    goat->type = kType;
    // Level and giver are set before create(id), which reads them for the picture and the label. A
    // level of 0 becomes 1, and 7 becomes 3.
    goat->level = std::clamp(level, 1, kMaxLevel);
    goat->maxLevel = kMaxLevel;
    goat->giverId = giverId;
    goat->giverName = giverName;
    goat->create(id);
    return goat;
}

GoatCity::~GoatCity() = default;

void GoatCity::create(int goatId) {
    id = goatId;
    loadAvatar();
    if (BattleMap* map = BattleMap::current()) {
        const engine::Vec2 cell = randomCell();
        const engine::Vec2 point = map->isoToPoint(static_cast<int>(cell.x), static_cast<int>(cell.y));
        mover.x = point.x;
        mover.y = point.y;
    }
    char arrows[32];
    std::snprintf(arrows, sizeof arrows, kArrowsFormat, kArrowsPicture);
    // Arrows and label are made only once; a repeated call keeps the ones it has.
    if (!moveArrows) moveArrows = pictureOrBlank(arrows, engine::Size(1, 1));
    if (moveArrows) {
        moveArrows->setShaderProgramKey(engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
        moveArrows->setVisible(false);
    }
    if (!nameLabel) {
        nameLabel = LabelBM::create(giverName, FONT_TYPE_4, -1.f, engine::TextHAlignment::CENTER);
        if (nameLabel) {
            nameLabel->retain();
            nameLabel->setColor(kNameColour);
            // The label is a child of the map and not of the goat, so it moves only when follow()
            // places it.
            if (BattleMap* map = BattleMap::current()) map->addChild(nameLabel, kTopDepth);
        }
    }
    follow();
}

// Serves both the first picture and the one after a level change. An avatar that already has a
// parent is not added again, and the shadow goes on the map as a child of its own with its own
// depth.
void GoatCity::loadAvatar() {
    if (!avatar) {
        avatar = Avatar::create();
        avatar->retain();
    }
    // Named as the object, so that the host's `tap` finds the goat where it walks.
    avatar->setName(nodeName());
    avatar->create(0, pictureName(level).c_str(), true, true);
    setAction(kStand, BaseMoving::kStartDirection);
    avatar->addShadow(kShadowPicture);
    if (BattleMap* map = BattleMap::current()) {
        if (engine::Sprite* shade = avatar->getShadow())
            if (!shade->getParent()) map->addChild(shade, shade->getZOrder());
        if (!avatar->getParent()) map->addChild(avatar, kAvatarDepth);
    }
}

void GoatCity::setAction(int action, int direction) {
    currentAction = action;
    // Action and facing are kept even without an avatar; setGoatLevel() relies on them to bring a
    // new picture into the old pose.
    facing = direction;
    if (!avatar) return;
    avatar->setAction(action, direction, Avatar::kForever, 0);
    avatar->updatefrs(kFrameRate);
}

void GoatCity::addToMapLogic() { setMoveState(0); }

void GoatCity::follow() {
    const engine::Vec2 at = mover.getPoint();
    engine::Node::setPosition(at);
    // Taps find the goat by the city cell it stands on.
    const int cell = mover.getCurCel();
    // The cell index counts along the rows: the remainder is the fine column, the quotient the
    // fine row. Fine column 10 in row 31 becomes city cell (3, 10).
    posX = (cell % BattleMap::kSide) / kFineCells;
    posY = (cell / BattleMap::kSide) / kFineCells;
    if (avatar) avatar->setPosition(at);
    if (moveArrows) moveArrows->setPosition(at);
    if (nameLabel) {
        // The name floats a third of the frame height above the goat, times the map scale: a frame
        // of 90 at scale 1 gives 30.
        const float rise = avatar ? static_cast<float>(avatar->getFrameHeight()) / 3.f : 0.f;
        nameLabel->setPosition(at + engine::Vec2(0, rise * static_cast<float>(MapMgr::scale)));
    }
}

void GoatCity::loop() {
    if (avatar) avatar->loop();
    mover.updateLogic();
    follow();
    // setAction() is called only when the facing has changed; calling it on every tick would keep
    // setting the walk anew.
    if (mover.moving && facing != mover.direction) setAction(currentAction, mover.direction);
    if (!mover.moving && currentAction != kEat) setAction(kEat, stop.facingFrom(mover.getCurCel()));
    if (currentAction != kEat) return;
    // Tests the value before the decrement, so a count of 100 lasts 100 eating ticks and the goat
    // leaves on the last of them.
    const int was = idleTicks--;
    if (was > 1) return;
    // Refilled before the walk is tried: if none starts, the goat goes on eating for another 240
    // ticks and then tries again.
    idleTicks = kRestTicks;
    autoRunAway();
}

std::optional<StopBuilding> GoatCity::getRandomHouse() const { return city_walker::randomBuilding(); }

void GoatCity::updateCellBuilding(const StopBuilding& building, int mode) {
    stop.take(building, mode);
    // autoRunAway() calls back with mode 0, which ends the recursion.
    if (mode == 1) autoRunAway();
}

void GoatCity::randomHouseStart() {
    const std::optional<StopBuilding> building = getRandomHouse();
    if (!building) return;
    updateCellBuilding(*building, 0);
    if (BattleMap* map = BattleMap::current()) {
        const engine::Vec2 cell = randomCell();
        city_walker::standOn(mover, map->isoToCell(static_cast<int>(cell.x), static_cast<int>(cell.y)));
    }
    follow();
}

void GoatCity::autoRunAway() {
    const std::optional<StopBuilding> building = getRandomHouse();
    if (!building) return;
    updateCellBuilding(*building, 0);
    const engine::Vec2 cell = randomCell();
    if (!city_walker::walkTo(mover, static_cast<int>(cell.x), static_cast<int>(cell.y), speed, kPathMode)) return;
    stop.homeMode = 0;
    setAction(kWalk, mover.direction);
}

void GoatCity::feedGoat(engine::Ref*, unsigned) {
    // Keeps level + 1 within the three levels when the required food is looked up.
    if (level >= kMaxLevel) return;
    const int required = GoatEventMgr::getInstance()->getRequiredFood(level + 1);
    const int owned = GameDataMgr::getInstance()->getNumOfItem(GoatEventMgr::kFoodItem);
    if (owned >= required) {
        // The second argument is 0 when the food held is enough and 1 when the rest is paid in G.
        ServerCommunication::getInstance()->sendUpgradeGoat(id, 0);
        GoatEventMgr::getInstance()->feedSent(id, required, 0, 0);
        upgradeGoat();
        return;
    }
    // Kept in members because the dialog answers later, through doAcceptBuyFood(). With 50
    // required and 30 owned, 20 are missing and priced.
    missingFood = required - owned;
    foodPrice = GoatEventMgr::getInstance()->getMoneyToBuyFood(missingFood);
    DialogsView& dialogs = DialogsView::get();
    dialogs.startDialog(nullptr, engine::CallFunc::create(this, callfunc_selector(GoatCity::doAcceptBuyFood)),
                        "NOTIFY_TITLE", "BUY_LACK_FOOD", true);
    dialogs.setAcceptLabelG(foodPrice);
}

void GoatCity::doAcceptBuyFood() {
    // When the G cannot be used, nothing is sent and the level stays.
    if (!CityMgr::getInstance()->useG(foodPrice)) return;
    ServerCommunication::getInstance()->sendUpgradeGoat(id, 1);
    // Reads the requirement for level + 1, so it has to stand before upgradeGoat() raises the
    // level.
    GoatEventMgr::getInstance()->feedSent(id, GoatEventMgr::getInstance()->getRequiredFood(level + 1), missingFood,
                                          foodPrice);
    // The bought food is added first because upgradeGoat() takes the full requirement: 30 held +
    // 20 bought - 50 leaves 0.
    GameDataMgr::getInstance()->addNumOfItem(GoatEventMgr::kFoodItem, missingFood);
    upgradeGoat();
}

void GoatCity::upgradeGoat() {
    // Looked up before setGoatLevel(), while level + 1 still means the level being fed for.
    const int required = GoatEventMgr::getInstance()->getRequiredFood(level + 1);
    GameDataMgr::getInstance()->addNumOfItem(GoatEventMgr::kFoodItem, -required);
    setGoatLevel(level + 1);
}

void GoatCity::setGoatLevel(int newLevel) {
    level = std::clamp(newLevel, 1, kMaxLevel);
    // Saved first, since loadAvatar() puts the new picture into the standing pose.
    const int action = currentAction;
    const int direction = facing;
    if (avatar) {
        avatar->destroy();
        avatar->release();
        // Must be null here, or loadAvatar() would go on with the old avatar.
        avatar = nullptr;
    }
    loadAvatar();
    setAction(action, direction);
    follow();
    if (CityMap* map = cityMap())
        if (map->getSelectedBuilding() == this) {
            // Clearing the selection first makes the map select the goat afresh, now with its new
            // level.
            map->setSelectedBuilding(nullptr);
            map->setSelectedBuilding(this);
        }
    GoatEventMgr::refreshGoatList();
}

// Only asks the server; the goat itself is not touched here.
void GoatCity::harvestGoat(engine::Ref*, unsigned) { ServerCommunication::getInstance()->sendHarvestGoat(id); }

void GoatCity::infoBuilding(engine::Ref*, unsigned) { BuildingInfoView::get().startGoatInfo(*this); }

std::vector<DataInventoryItem> GoatCity::getListGift() const {
    std::vector<DataInventoryItem> gifts;
    const std::vector<GoatEventMgr::Gift>& bonus = GoatEventMgr::getInstance()->getGoatBonus(level);
    // At most eight gifts, fewer when the level's bonus list is shorter.
    const size_t n = std::min(bonus.size(), static_cast<size_t>(kGiftCount));
    for (size_t i = 0; i < n; ++i) {
        DataInventoryItem item = JsonMgr::getInstance()->getDataInventoryItem(bonus[i].id, bonus[i].level);
        // The item looked up describes the kind; the amount comes from the bonus entry.
        item.count = bonus[i].num;
        gifts.push_back(item);
    }
    return gifts;
}

void GoatCity::setStartPoint(const engine::Vec2& cell, const std::vector<DataInventoryItem>& gifts) {
    if (BattleMap* map = BattleMap::current()) {
        const engine::Vec2 point = map->isoToPoint(static_cast<int>(cell.x), static_cast<int>(cell.y));
        mover.x = point.x;
        mover.y = point.y;
    }
    follow();
    if (!avatar) return;
    // The gifts are captured by copy, as the caller's list may be gone when the delay ends. The
    // delay runs on the avatar, so stopping the avatar's actions, as effectDeselect() does, also
    // stops the dialog.
    avatar->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kGiftDelaySeconds),
         engine::CallFunc::create([gifts] { EventsView::get().startGiftDialog(gifts, false); })}));
}

void GoatCity::effectDeselect() {
    stopAllActions();
    if (avatar) avatar->stopAllActions();
    if (!GameState::stateIn(GameDataMgr::gameState, {GameState::kOwnCity, GameState::kLayoutEditing}) || !moveArrows)
        return;
    // A running arrow animation is ended first. The arrows then shrink to half and fade together
    // within 0.15 seconds, and finishDeselect() runs after that.
    moveArrows->stopAllActions();
    moveArrows->runAction(
        engine::Sequence::create({engine::Spawn::create({engine::ScaleTo::create(kArrowsFade, kArrowsSmall),
                                                         engine::FadeOut::create(kArrowsFade)}),
                                  engine::CallFuncN::create(this, callfuncN_selector(GoatCity::finishDeselect))}));
}

void GoatCity::destroy() {
    // The base destroy() may drop the last reference, and the mover is still written afterwards.
    engine::RefPtr<GoatCity> keep(this);
    MapObject::destroy();
    mover = BaseMoving();
}

engine::Node* GoatCity::getPicture() const { return city_walker::pictureOf(avatar); }

engine::Node* GoatCity::getShadowPicture() const { return avatar ? avatar->getShadow() : nullptr; }
