/*
 * Runs an army camp's display on the map and its numbers in the info views. loadConfigData fetches
 * the records of the current, next and top level, which the upgrade rows read later. addToCity
 * makes the "full" sign once and starts the camp fire for the level; destroy takes both off, and
 * the destructor lets go of references still held. Housing figures in the label and the info view
 * come from GameDataMgr and cover the whole army, not this camp alone.
 */
#include "Game/MapObject/ArmyCampObject.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/MapObject/StatusBuilding.h"
#include "Game/Map/MapMgr.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Views/BuildingInfoView.h"
#include "engine/nodes/Sprite.h"

#include <cstdio>
#include <string>

namespace {
constexpr int kSignDepth = 100000;
constexpr int kCampOrder = 3;
constexpr float kCampVertexDepth = -9.f;

std::string outOf(int total) {
    char text[24];
    std::snprintf(text, sizeof text, "/%d", total);
    return text;
}
} // namespace

ArmyCampObject::~ArmyCampObject() {
    // The sign's reference is let go only here: destroy takes the sign off its parent but keeps
    // the pointer.
    if (fullSign) fullSign->release();
    if (campFire) campFire->release();
}

ArmyCampObject::CampFire ArmyCampObject::campFireFor(int level) {
    if (level <= 1) return {"armycam_1", 5, 0, 30};
    if (level <= 5) return {"armycam_2", 5, 0, 45};
    static const CampFire kPurple[] = {
        {"armycamp_puplefire", 15, 8, 43}, {"armycamp_puplefire", 15, 10, 43}, {"armycamp_puplefire", 15, 4, 43}};
    // Levels 6 to 8 map to entries 0 to 2, which differ only in the x offset: level 7 takes entry
    // 1, with x 10. The earlier returns keep the index from going below 0.
    if (level <= 8) return kPurple[level - 6];
    return {"armycamp_puplefire", 15, 0, 0};
}

std::string ArmyCampObject::nameLabelText(const std::string& name, int used, int capacity) {
    char text[160];
    // A text longer than 159 bytes is cut off, not written past the buffer.
    std::snprintf(text, sizeof text, "%s (%d/%d)", name.c_str(), used, capacity);
    return text;
}

void ArmyCampObject::loadConfigData() {
    // The base class loads first; the camp's own records and the next job are set on top of that.
    MapObject::loadConfigData();
    JsonMgr* json = JsonMgr::getInstance();
    armyCamp = json->getDataArmyCamp(level);
    nextArmyCamp = json->getDataArmyCamp(getNextConfigLevel());
    maxArmyCamp = json->getDataArmyCamp(maxLevel);
    setCurrentRecord(armyCamp.width, armyCamp.height, armyCamp.hitpoints);
    setNextJob(nextArmyCamp.buildTime, 0, nextArmyCamp.elixir, nextArmyCamp.darkElixir, 0,
               nextArmyCamp.townHallLevelRequired);
}

void ArmyCampObject::addToCity() {
    MapObject::addToCity();
    // May run again for the same camp: the sign is made once, and added as a child only while it
    // has no parent.
    if (!fullSign) {
        fullSign = StatusBuilding::create();
        if (fullSign) {
            fullSign->retain();
            fullSign->setStatus(localizedText("STATUS_FULL"));
        }
    }
    if (fullSign && !fullSign->getParent()) addChild(fullSign, kSignDepth);
    placeSign();
    // setStatusFull may have been called before the sign existed; the remembered flag is applied
    // now.
    if (fullSign) fullSign->setVisible(full);
    if (avatar) {
        avatar->setZOrder(kCampOrder);
        avatar->setVertexZ(kCampVertexDepth);
        // A negative x scale mirrors the picture left to right.
        avatar->setScaleX(-1.f);
    }
    startCampFire();
}

void ArmyCampObject::placeSign() {
    if (!fullSign) return;
    const engine::Vec2 centre = ground ? ground->getPosition() : engine::Vec2(0, 0);
    // An eighth of the background's height above the ground's centre: 20 for a height of 160.
    // Without a ground the offset is taken from (0, 0).
    fullSign->setPosition(centre + engine::Vec2(0, bgSize.height / 2 / 4));
}

void ArmyCampObject::startCampFire() {
    // The previous fire goes first, so a repeated call leaves one fire and loses no reference.
    dropCampFire();
    const CampFire fire = campFireFor(level);
    const float scale = static_cast<float>(MapMgr::scale);
    const engine::Vec2 centre = ground ? ground->getPosition() : engine::Vec2(0, 0);
    campFire = new FramesEffect();
    campFire->setName(fire.name);
    campFire->retain();
    // The offsets are unscaled: at level 1 and a map scale of 2, the fire stands 60 above the
    // centre.
    campFire->play(this, fire.name, fire.frames, centre + engine::Vec2(fire.x * scale, fire.y * scale), -1);
    // Registered only when it is in no registry yet, so it is not added twice.
    if (!campFire->getRegistry()) GameDataMgr::getInstance()->getGameEffect()->addEffect(campFire);
    if (avatar) campFire->setVertexZ(avatar->getVertexZ());
}

void ArmyCampObject::dropCampFire() { AttachedEffects::drop(campFire); }

void ArmyCampObject::setPosition(int x, int y) {
    MapObject::setPosition(x, y);
    // The sign's place is worked out from the ground, so it is set again after the base class has
    // moved the object.
    placeSign();
}

void ArmyCampObject::destroy() {
    // Holds the camp alive to the end of this method, even if a call below lets go of the last
    // other reference.
    engine::RefPtr<MapObject> keep(this);
    dropCampFire();
    if (fullSign) fullSign->removeFromParentAndCleanup(true);
    MapObject::destroy();
}

void ArmyCampObject::setStatusFull(bool isFull) {
    // The flag is kept even without a sign, for addToCity to apply.
    full = isFull;
    if (fullSign) fullSign->setVisible(isFull);
}

void ArmyCampObject::effectSelect(bool showLabels) {
    MapObject::effectSelect(showLabels);
    GameDataMgr* data = GameDataMgr::getInstance();
    if (nameLabel)
        nameLabel->setString(
            nameLabelText(localizedText(type), data->getCurrentHousingSpace(), data->getTotalTroopCapacity()));
}

void ArmyCampObject::finishUpgrade(bool sendRequest) {
    MapObject::finishUpgrade(sendRequest);
    // A bigger camp holds more.
    GameDataMgr::getInstance()->notifyTroopsChanged();
}

void ArmyCampObject::addInfo() {
    MapObject::addInfo();
    GameDataMgr* data = GameDataMgr::getInstance();
    BuildingInfoView::get().addInfoImage("TroopCapacity_Icon", data->getCurrentHousingSpace(),
                                         outOf(data->getTotalTroopCapacity()));
}

void ArmyCampObject::addInfoUpgrade() {
    // The values go in the order current, top level, next level.
    addInfoUpgradeRow("Hitpoints_Icon", armyCamp.hitpoints, maxArmyCamp.hitpoints, nextArmyCamp.hitpoints);
    addInfoUpgradeRow("TroopCapacity_Icon", armyCamp.capacity, maxArmyCamp.capacity, nextArmyCamp.capacity);
}
