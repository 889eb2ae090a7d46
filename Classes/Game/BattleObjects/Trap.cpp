/*
 * Runs a trap from hidden waiting through a fuse to one explosion. While idle, loop calls
 * watchTrigger, which searches for a target on the trap's own slot; a found target leads to
 * beginAttackTarget, and the state change makes later ticks count the fuse instead. When it runs
 * out, explosion picks the troops, hits them and ends in death. Subclasses can replace single
 * steps, as the virtual calls reach their versions.
 */
#include "Game/BattleObjects/Trap.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/Sound/CSound.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/DataTrap.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Data/TroopInfoStruct.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr int kAvatarFrameSet = 5;
constexpr int kOverAllDepth = 100000;
constexpr const char* kPunchCode = "TRA_2";
constexpr const char* kPunchSound = "punchtrap_active";
constexpr const char* kExplosionEffect = "explosion_1";
constexpr int kExplosionFrames = 11;
// The trap whose single-player plate is the obstacle's.
constexpr const char* kObstaclePlateCode = "TRA_3";

// Units a trap with a capacity never counts in.
const char* const kHeroCodes[] = {"ARM_10", "ARM_11", "ARM_12", "ARM_13", "ARM_14", "ARM_15"};

} // namespace

Trap::Trap() {
    kind = KIND_TRAP;
    targetLayers = LAYER_GROUND;
    // The skeleton trap's wait between the fuse starting and the first release.
    shotDelay = kStartDelay;
}

bool Trap::isHero(const std::string& code) {
    for (const char* hero : kHeroCodes)
        if (code == hero) return true;
    return false;
}

int Trap::housingSpaceOf(const BattleObject& troop) {
    if (troop.stats.housingSpace > 0) return troop.stats.housingSpace;
    // Stats without a housing space fall back to the record for the troop's own code and level.
    return JsonMgr::getInstance()->getTroopInfo(troop.typeCode, troop.stats.level).housingSpace;
}

// With capacity 10 and troops of 4, 5, 6 and 1, what is left goes 6, 1, -5: the first three are
// hit and the fourth is not. The order of the input therefore decides who is spared. A capacity of
// 0 or less returns the whole list, heroes included, whatever `spareHeroes` says.
std::vector<BattleObject*> Trap::affectedByCapacity(const std::vector<BattleObject*>& troops, int capacity,
                                                    bool spareHeroes) {
    if (capacity <= 0) return troops;
    std::vector<BattleObject*> affected;
    long long left = capacity;
    for (BattleObject* troop : troops) {
        if (left <= 0) break;
        // Skipped before the subtraction, so a hero uses up no capacity.
        if (spareHeroes && isHero(troop->typeCode)) continue;
        left -= housingSpaceOf(*troop);
        affected.push_back(troop);
    }
    return affected;
}

// In single player a height of 2 gives "GRASS_2_OBS_Goblin.png" for the obstacle's code and
// "GRASS_2_Goblin.png" for others. A height of 1, or another game state, takes the theme's plate,
// such as "BG_1/2.png" for theme 1 and height 2.
std::string Trap::plateName(const std::string& code, int height, int gameState, int theme) {
    if (gameState == GameState::kSinglePlayer && height > 1)
        return engine::formatText(code == kObstaclePlateCode ? "GRASS_%d_OBS_Goblin.png" : "GRASS_%d_Goblin.png",
                                  height);
    return engine::formatText("BG_%d/%d.png", theme, height);
}

// Spreads the target searches over the ticks: id 6 searches on ticks 2, 6, 10 and so on, while id
// 7 does so on 3, 7, 11.
bool Trap::onTriggerSlot() const {
    return tickMod(objectId, kTriggerSlots) == tickMod(BattleMgr::getInstance()->getTick(), kTriggerSlots);
}

void Trap::loadConfigData() {
    const DataTrap record = JsonMgr::getInstance()->getDataTrap(typeCode, level);
    if (record.width <= 0 || record.height <= 0)
        engine::log("Trap: no usable record for \"%s\" level %d", typeCode.c_str(), level);
    width = record.width;
    height = record.height;
    stats.setTrapInfo(record);
    // Written after setTrapInfo, so the trap's own code and level stand whatever that call fills
    // in.
    stats.typeCode = typeCode;
    stats.level = level;
}

void Trap::addToBattle() {
    placeOnGrid();
    addPlate(plateName(typeCode, height, GameDataMgr::gameState, BattleMgr::getInstance()->theme));
    // A trap's plate keeps its picture's size.
    if (groundSprite) groundSprite->setScale(1.f);
    makeFigure(Utility::getContentName(typeCode, level), true, true, Avatar::IDLE, kAvatarFrameSet);
    // Comes last, once plate and figure exist, so that both start hidden.
    show(false);
}

void Trap::show(bool visible) { BuildingObject::show(visible); }

void Trap::findTarget() {
    // Overwrites the old target even when nothing is found, which leaves it null.
    target = findNearesTargetInRange();
    if (target) beginAttackTarget();
}

void Trap::watchTrigger() {
    if (onTriggerSlot()) findTarget();
}

void Trap::beginAttackTarget() {
    state = STATE_ATTACKING;
    attackInterval = stats.attackInterval;
    // The fuse starts from 0 and loop raises it before comparing, so an interval of 3 explodes on
    // the third tick after this one.
    attackCounter = 0;
    show(true);
    if (typeCode == kPunchCode && avatar) avatar->setAction(Avatar::ATTACK01, direction, 1, 0);
}

void Trap::loop() {
    BuildingObject::loop();
    // Tested after the base loop, so a state changed in there is respected on the same tick.
    if (status == 1 || state == STATE_DEAD) return;
    if (state == STATE_ATTACKING) {
        // A fuse of 0 goes off on the next tick rather than never.
        if (++attackCounter >= attackInterval) explosion();
        return;
    }
    watchTrigger();
}

// Reads the state through the pointer, so `target` must be null or point to an object that still
// exists.
bool Trap::targetAlive() const { return target && target->state != STATE_DEAD; }

std::vector<BattleObject*> Trap::troopsAround(const engine::Vec2& point, double radius) const {
    // The negated test turns away NaN as well as zero and negative radii.
    if (!(radius > 0)) return {};
    return MapMgr::getInstance()->getObjectInAreaByType(this, point, radius, KIND_UNIT, false);
}

void Trap::damage(const std::vector<BattleObject*>& troops) {
    for (BattleObject* troop : troops) troop->onDealDamage(this, 0, -1);
}

// Without a radius, a target that died during the fuse means nobody is hit. The damage is centred
// on the logical position, while the picture follows the avatar.
void Trap::explosion() {
    if (stats.splashRadius > 0)
        damage(affectedByCapacity(troopsAround(BattleObject::getPosition(), stats.splashRadius), stats.housingSpace,
                                  true));
    else if (targetAlive())
        // A blast without a radius would take the whole map in the area query: only the troop that
        // set it off is hit.
        damage({target});
    if (typeCode == kPunchCode) {
        CSound::shared()->playEffect(kPunchSound, false);
    } else if (BattleMap* map = BattleMap::current()) {
        engine::Vec2 at = avatar ? avatar->getPosition() : platePoint();
        at.y += static_cast<float>(kExplosionRise * MapMgr::scale);
        if (FramesEffect* effect = FramesEffect::playOnce(map, kExplosionEffect, kExplosionFrames, at,
                                                          GameDataMgr::getInstance()->getGameEffect()))
            effect->setZOrder(kOverAllDepth);
    }
    // Reached on each path, even with no troop hit or no map to draw on, so a trap is spent by one
    // explosion.
    death();
}
