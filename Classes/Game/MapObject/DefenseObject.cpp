/*
 * Handles defence buildings in the player's city: their records, pictures and shadows, idle
 * movement, range display, and the player's changes of mode and direction. loadConfigData() fills
 * current, next and most, which the range and information methods read, so it has to come before
 * them. loop() counts idleCountdown down and plays an idle action when it runs out. A mode change
 * swaps the type code within its pair and rebuilds the object, while a direction change turns the
 * picture in place. In edit mode neither change is sent to the server.
 */
#include "Game/MapObject/DefenseObject.h"

#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BaseInfo.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/BuildingInfoView.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/ShaderCache.h"

#include <cstdio>

namespace {

constexpr const char* kFirstCode = "DEF_1";
constexpr const char* kDirectionalCode = "DEF_11";
constexpr int kTurnAction = 1; // the cannon's turning
constexpr int kIdleRepeat = 1;
constexpr int kIdleAfter = 0;
constexpr int kFirstRandomStage = 1;
constexpr int kRandomStageEnd = 8; // exclusive
constexpr float kShadowDepth = -9.f;
constexpr int kShadowOrder = -1; // under the picture
const engine::Color3B kBonusColour(118, 245, 70);

// Compares whole codes, so "DEF_1" does not match "DEF_11".
bool isOneOf(const std::string& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (code == c) return true;
    return false;
}

// The two type codes of each mode pair.
const struct {
    const char* one;
    const char* other;
} kModePairs[] = {{"DEF_6", "DEF_7"}, {"DEF_9", "DEF_10"}};

// The kinds drawing their own shadow picture, with its offsets by shadow number.
struct ShadowTable {
    const char* code;
    const int (*offsets)[2];
    int size;
};
// Takes the row count from the array's type, so the bounds check in shadowOffsetOf() follows a
// table that grows or shrinks.
template <size_t N> constexpr ShadowTable shadowRow(const char* code, const int (&table)[N][2]) {
    return {code, table, static_cast<int>(N)};
}
const ShadowTable kShadowTables[] = {
    shadowRow("DEF_1", DefenseObject::P_CANON),
    shadowRow("DEF_2", DefenseObject::P_ACHER_TOWER),
    shadowRow("DEF_4", DefenseObject::P_WIZARD_TOWER),
    shadowRow("DEF_9", DefenseObject::P_INFERNO_TOWER),
    shadowRow("DEF_10", DefenseObject::P_INFERNO_TOWER_MULTI),
};

// A range in cells on the city map, in points.
float rangeOnMap(double cells) { return static_cast<float>(cells * MapMgr::MaxHalfWidth * BaseInfo::SCALE_MAP); }

// " +12.5": the buff's share of the value; empty without a buff.
std::string bonusText(double value, double buffPercent) {
    // A value of 250 with a 5 percent buff gives 250 * 5 / 100, shown as " +12.5"; the leading
    // space sets it off from the number before it.
    if (buffPercent == 0) return "";
    char text[48];
    std::snprintf(text, sizeof text, " +%.1f", value * buffPercent / 100.0);
    return text;
}

bool inEditor() { return GameDataMgr::isEditMode; }

} // namespace

// ---- configuration ----

void DefenseObject::loadConfigData() {
    MapObject::loadConfigData();
    // An unknown code would draw and price nothing: it stands as the first defence.
    bool known = false;
    for (int n = 1; n <= 11 && !known; ++n) known = type == "DEF_" + std::to_string(n);
    if (!known) {
        engine::log("DefenseObject: unknown type \"%s\", taken for %s", type.c_str(), kFirstCode);
        type = kFirstCode;
        // The base loaded its part under the unknown code, so it runs again now that the type has
        // changed. The records below must be read after this point.
        MapObject::loadConfigData();
    }
    JsonMgr* config = JsonMgr::getInstance();
    current = config->getDataDefense(type, level);
    setCurrentRecord(current.width, current.height, current.hitpoints);
    // next supplies the cost, time and town hall level of the coming job as well as the figures of
    // the upgrade screen.
    next = config->getDataDefense(type, getNextConfigLevel());
    most = config->getDataDefense(type, maxLevel);
    setNextJob(next.buildTime, next.gold, 0, next.darkElixir, 0, next.townHallLevelRequired);
}

// ---- pictures ----

void DefenseObject::restartIdleCountdown() {
    // A display draw only: battles never see it.
    idleCountdown = kIdleTicks + Utility::randomBetween(-kIdleSpread, kIdleSpread);
}

void DefenseObject::loadAvatar() {
    MapObject::loadAvatar();
    // Done before the avatar check, so the countdown is set even when there is no picture.
    restartIdleCountdown();
    if (!avatar) return;
    // A newly loaded picture does not know the stored direction, so the directional kind is turned
    // to it here.
    if (type == kDirectionalCode) avatar->setAction(avatar->getAction(), direction, Avatar::kForever, 0);
    avatar->updatefrs(kFrameRate);
}

void DefenseObject::loop() {
    showIdle();
    MapObject::loop();
}

// Starting from 5 the stages run 5, 6, 7, 8, 4, 3, 2 and then 5 again. Stage 1 is not part of the
// round, but a picture standing at 1 goes on to 5.
int DefenseObject::nextIdleStage(int stage) {
    if (stage > 4) return stage + 1 >= 9 ? 4 : stage + 1;
    return stage - 1 <= 1 ? 5 : stage - 1;
}

void DefenseObject::showIdle() {
    // These kinds have no idle action; for DEF_11 a random stage would also override the direction
    // the player chose.
    if (isOneOf(type, {"DEF_8", "DEF_9", "DEF_10", "DEF_11"})) return;
    if (--idleCountdown > 0) return;
    if (avatar) {
        // The first kind moves on from the stage it faces now, so it turns step by step. The
        // others jump to a random stage from 1 to 7.
        if (type == kFirstCode)
            avatar->setAction(kTurnAction, nextIdleStage(avatar->getDirection()), kIdleRepeat, kIdleAfter);
        else
            avatar->setAction(Avatar::IDLE, Utility::randomBetween(kFirstRandomStage, kRandomStageEnd), kIdleRepeat,
                              kIdleAfter);
    }
    // Restarted with a new random spread, which keeps neighbouring buildings from moving in step.
    restartIdleCountdown();
}

bool DefenseObject::drawsOwnShadow(const std::string& code) {
    for (const ShadowTable& t : kShadowTables)
        if (code == t.code) return true;
    return false;
}

// The result says whether the kind has a table, not whether the number was found in it. Without a
// table x and y are left untouched.
bool DefenseObject::shadowOffsetOf(const std::string& code, int lvl, int& x, int& y) {
    for (const ShadowTable& t : kShadowTables) {
        if (code != t.code) continue;
        const int number = JsonMgr::getInstance()->getContentShadow(code, lvl);
        x = y = 0;
        // Shadow numbers count from 1 and rows from 0, so number 3 reads row 2. A number outside
        // the table leaves both offsets at 0 and is logged.
        if (number >= 1 && number <= t.size) {
            x = t.offsets[number - 1][0];
            y = t.offsets[number - 1][1];
        } else {
            engine::log("DefenseObject: shadow %d of \"%s\" level %d is not in its table", number, code.c_str(), lvl);
        }
        return true;
    }
    return false;
}

void DefenseObject::addShadow() {
    int dx = 0, dy = 0;
    // Kinds without a table get the base class's shadow.
    if (!shadowOffsetOf(type, level, dx, dy)) {
        MapObject::addShadow();
        return;
    }
    // A second call keeps the shadow already there instead of stacking another on it.
    if (shadow) return;
    const std::string name = Utility::getContentShadow(type, level);
    engine::Sprite* shade = engine::Sprite::createWithSpriteFrameName(name);
    if (!shade) shade = engine::Sprite::create(name);
    if (!shade) {
        // Drawn empty rather than left out: the object keeps the same parts either way.
        engine::log("DefenseObject: no shadow picture %s", name.c_str());
        shade = engine::Sprite::create();
        if (!shade) return;
    }
    shade->setName(name);
    shade->retain();
    shadow = shade;
    const float scale = static_cast<float>(MapMgr::scale);
    const engine::Size s = shade->getContentSize();
    const engine::Size a = avatar ? avatar->getContentSize() : engine::Size();
    shade->setShaderProgramKey(engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
    // Starts from the avatar's centre, adds half the shadow's size and takes off the scaled
    // offsets. At scale 1, a 100 by 60 shadow, an 80 by 80 avatar and offsets (10, 20) give x = 50
    // + 40 - 10 = 80 and y = 30 - 20 + 40 = 50. Without an avatar its size counts as zero.
    shade->setPosition(engine::Vec2(s.width / 2 + a.width / 2 - dx * scale, s.height / 2 - dy * scale + a.height / 2));
    shade->setVertexZ(kShadowDepth);
    // In the picture's own space, as the offsets are measured.
    if (avatar)
        avatar->addChild(shade, kShadowOrder);
    else
        addChild(shade, kShadowOrder);
}

void DefenseObject::addOtherEffect(const std::string& name, int frames, const engine::Vec2& offset, int depth,
                                   float opacity, bool flag) {
    // A copy, because the caller's offset is const. For the kinds listed, a height of 40 becomes
    // 20 for DAMA_DEF and TIME; other effects keep theirs.
    engine::Vec2 at = offset;
    // The low kinds carry their effects lower.
    if ((name == "DAMA_DEF" || name == "TIME") && isOneOf(type, {"DEF_1", "DEF_3", "DEF_5", "DEF_11"})) at.y /= 2;
    MapObject::addOtherEffect(name, frames, at, depth, opacity, flag);
}

void DefenseObject::setTooltipNamePos(int offset) {
    // The kinds with a mode line carry two lines under the name.
    MapObject::setTooltipNamePos(isOneOf(type, {"DEF_6", "DEF_7", "DEF_9", "DEF_10"}) ? offset + kModeLabelRaise
                                                                                      : offset);
}

// ---- range ----

void DefenseObject::showAttackRange() {
    engine::Vec2 point = getPosition();
    // Moves the centre of the range from the object's position to that of its picture.
    if (avatar) point += avatar->getPosition();
    const float outer = rangeOnMap(current.maxRange);
    MapMgr* maps = MapMgr::getInstance();
    // The directional kind covers only the side it faces, so its direction is passed on; the
    // others pass their inner limit, minRange, too.
    if (type == kDirectionalCode)
        maps->showAttackRangeHasDir(point, outer, direction);
    else
        maps->showCastRange(point, outer, rangeOnMap(current.minRange));
}

void DefenseObject::effectSelect(bool showLabels) {
    MapObject::effectSelect(showLabels);
    showAttackRange();
}

// Takes away the range that effectSelect() put up.
void DefenseObject::effectDeselect() {
    MapObject::effectDeselect();
    MapMgr::getInstance()->hideCastRange();
}

// ---- the player's changes ----

std::string DefenseObject::otherModeOf(const std::string& code) {
    // Looks the code up from both sides. A code in no pair comes back unchanged, which
    // changeMode() takes as nothing to switch.
    for (const auto& p : kModePairs) {
        if (code == p.one) return p.other;
        if (code == p.other) return p.one;
    }
    return code;
}

void DefenseObject::changeMode(engine::Ref*, unsigned) {
    // Sent before the rebuild, while the object still has its old type.
    if (!inEditor()) ServerCommunication::getInstance()->sendChangeMode(id);
    const std::string other = otherModeOf(type);
    if (other != type) setMode(other, false);
}

// Tells the server nothing, so it can also apply a mode that is already settled there.
void DefenseObject::setMode(const std::string& newType, bool withBackground) { rebuildAs(newType, withBackground); }

int DefenseObject::nextDirection(int dir) {
    const int turned = dir + 1;
    // Directions run from 1 to kDirections: one step past the last gives (kDirections + 1) %
    // kDirections, which is 1 and not 0.
    return turned > kDirections ? turned % kDirections : turned;
}

void DefenseObject::changeDirection(engine::Ref*, unsigned) {
    direction = nextDirection(direction);
    if (avatar) avatar->setAction(avatar->getAction(), direction, Avatar::kForever, 0);
    // Comes after the turn, since showAttackRange() reads direction; the server is sent the new
    // value as well.
    showAttackRange();
    if (!inEditor()) ServerCommunication::getInstance()->sendChangeDirection(id, direction);
}

// Sets a given direction without telling the server or drawing the range, unlike
// changeDirection(). Kinds other than DEF_11 ignore it.
void DefenseObject::setDirect(int dir) {
    if (type != kDirectionalCode) return;
    direction = dir >= kDirections + 1 ? dir % kDirections : dir;
    if (avatar) avatar->setAction(avatar->getAction(), direction, Avatar::kForever, 0);
}

// ---- information ----

void DefenseObject::addInfo() {
    GameDataMgr* data = GameDataMgr::getInstance();
    BuildingInfoView& screen = BuildingInfoView::get();
    // Both sources are percentages and are added before use: 5 from the clan and 10 of the
    // player's own make 15, so 200 hit points show a bonus of 30.
    const double hpBuff = data->getBuffFromClanSkill("HP_DEF") + data->getBuff("HP_DEF");
    BuildingInfoView::InfoRow hp{"Hitpoints_Icon", hitPoints, ""};
    hp.bonus = bonusText(hitPoints, hpBuff);
    hp.bonusColour = kBonusColour;
    screen.addInfoRow(hp);
    const double damageBuff = data->getBuffFromClanSkill("DAMA_DEF") + data->getBuff("DAMA_DEF");
    // The number is the record's plain damage with the top level's after the slash; the buff
    // appears only in the bonus text.
    BuildingInfoView::InfoRow damage{"Damage_Icon", current.damagePerShot, "/" + std::to_string(most.damagePerShot)};
    damage.bonus = bonusText(current.damagePerShot, damageBuff);
    damage.bonusColour = kBonusColour;
    screen.addInfoRow(damage);
}

void DefenseObject::addInfoUpgrade() {
    // The order is current, most, next, with the highest level in the middle. These are plain
    // record values without buffs.
    addInfoUpgradeRow("Hitpoints_Icon", current.hitpoints, most.hitpoints, next.hitpoints);
    addInfoUpgradeRow("Damage_Icon", current.damagePerShot, most.damagePerShot, next.damagePerShot);
}
