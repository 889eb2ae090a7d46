/*
 * Keeps a decoration working in the city: reads its record, places it for G, counts its buff into
 * the player's total while it is active, and draws its stars. loop() compares isActive() with
 * activeState and calls setActive() when they differ, so activeState records whether the buff is
 * counted at the moment. A star goes through upgrade(), which spends amulets and asks the server;
 * a granted answer leads to doUpgrade() and finishUpgrade(), which opens the next jewel slot.
 * Activity is worked out from startTime and effectDuration, where a duration of 0 means for ever.
 */
#include "Game/MapObject/DecorationObject.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Sound/CSound.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/BuildingInfoView.h"
#include "Game/Views/DialogsView.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/ShaderCache.h"

#include <algorithm>
#include <cstdio>

// Lowest middle place first, then pairs to the right and left, each pair higher. showStarLevel()
// fills them in this order, so two stars take (0, -25) and (30, -12).
const engine::Vec2 DecorationObject::P_STAR[DecorationObject::kStarPlaces] = {
    engine::Vec2(0, -25), engine::Vec2(30, -12), engine::Vec2(-30, -12), engine::Vec2(50, 3), engine::Vec2(-50, 3)};

namespace {
constexpr const char* kGreyShader = "kShaderGrayProgram";
constexpr const char* kGoldStar = "gold_star.png";
constexpr const char* kPurpleStar = "purple_star.png";
constexpr float kSmallStar = 0.8f;
constexpr int kStarDepth = MapObject::kAvatarDepthOverTile + 2;
constexpr int kBuffEffectFrames = 5;
constexpr int kHpBuffEffectFrames = 10;
constexpr int kRedColour = 2;
constexpr int kGreenColour = 5;
// The name and level lines over the picture; the two small kinds carry them lower.
constexpr int kNameRise = 120;
constexpr int kLevelRise = 90;
constexpr int kSmallNameRise = 20;
constexpr int kSmallLevelRise = -10;

GameDataMgr* data() { return GameDataMgr::getInstance(); }
long long now() { return Utility::getCurTime(); }
float mapScale() { return static_cast<float>(MapMgr::scale); }

int kindNumber(const std::string& type) { return Utility::getObjectTypeNumber(type); }

// The price less the running discount of decorations, in whole G.
int discounted(int price, const std::string& type) {
    // Multiplied in 64 bits so a large price cannot overflow before the division. The fraction is
    // dropped: 99 at a 10 percent discount is 99 * 90 / 100 = 89.
    const long long discount = JsonMgr::getInstance()->getDiscountDecoration(type);
    return static_cast<int>(static_cast<long long>(price) * (100 - discount) / 100);
}

void closeInfoScreen() { BuildingInfoView::get().closeInfoDialog(); }

// A star picture; an empty one of the same name when the pack lacks it. One reference.
engine::Sprite* starPicture(const char* name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    if (!sprite) sprite = engine::Sprite::create(name);
    if (!sprite) sprite = engine::Sprite::create();
    if (!sprite) return nullptr;
    sprite->setName(name);
    // This reference passes to the caller: showStarLevel() stores the pointer in stars, and
    // removeStars() or the destructor gives it back.
    sprite->retain();
    return sprite;
}

std::string timeLeftText(long long seconds) {
    // A long translation is cut to 95 characters instead of running past the buffer.
    char line[96];
    std::snprintf(line, sizeof line, "%s: %s", localizedText("TIME_EXP").c_str(),
                  Utility::timeToShortString(static_cast<long>(seconds)).c_str());
    return line;
}
} // namespace

// The slot arrays have no initialiser in the class, so they are filled here. Slots begin locked,
// and the first loadConfigData() opens as many as the star level allows.
DecorationObject::DecorationObject() {
    needBuilder = false;
    std::fill(std::begin(jewelSlots), std::end(jewelSlots), kSlotLocked);
    std::fill(std::begin(jewelLevels), std::end(jewelLevels), 0);
}

// Releases the stars still held. After destroy() the vector is already empty, so no star is
// released twice.
DecorationObject::~DecorationObject() {
    BuildingInfoView::get().closeInsertJewelsOf(this);
    for (engine::Sprite* star : stars) star->release();
}

// ---- activity and buff ----

bool DecorationObject::isActive() const {
    if (state == MapObject::kStateNotPlaced) return false;
    if (effectDuration == 0) return true;
    // The end is exclusive: started at 1000 with 600 seconds, it is active at 1599 and over at
    // 1600.
    return now() < startTime + effectDuration;
}

long long DecorationObject::getActiveTimeLeft() const {
    // 0 is the answer both for a permanent decoration and for one that has run out, so a caller
    // must look at effectDuration first, as addInfo() does.
    if (effectDuration == 0) return 0;
    return std::max<long long>(0, startTime + effectDuration - now());
}

float DecorationObject::getBuffValue() const {
    // Worked out afresh at each call. What setActive(false) takes off therefore equals what was
    // added only while the jewels stay the same; code that changes a jewel on an active decoration
    // must also adjust the player's total.
    float value = config.buff;
    for (int i = 0; i < kJewelSlots; ++i)
        if (jewelSlots[i] > 0) value += JsonMgr::getInstance()->configUpgradeJewel(jewelLevels[i]).buff;
    return value;
}

// Switching off subtracts the buff only if it was counted, so going from undecided to inactive
// leaves the total alone. Switching on adds without a check, so callers compare activeState first,
// as loop() and finishUpgrade() do.
void DecorationObject::setActive(bool active) {
    if (!active) {
        if (activeState == 1) data()->updateBuff(config.typeBuff, -getBuffValue());
        activeState = 0;
    } else {
        activeState = 1;
        data()->updateBuff(config.typeBuff, getBuffValue());
    }
    showActiveLook(active);
}

// Changes the picture and the map effect but not the player's total, which lets addToCity() repeat
// it freely.
void DecorationObject::showActiveLook(bool active) {
    if (!active) {
        if (avatar) avatar->setShaderProgramKey(kGreyShader);
        removeOtherEffect(config.typeBuff);
        return;
    }
    if (avatar) avatar->setShaderProgramKey(engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
    if (!buffShown || config.typeBuff.empty()) return;
    const float pictureHeight = avatar ? avatar->getContentSize().height : 0.f;
    // An effect other than HP is raised by a share of the picture's height: at map scale 1 a
    // picture 120 high puts it at 60 for DEC_1 and at 30 for the other kinds. The HP effect stays
    // at the origin.
    if (Utility::getObjectType(config.typeBuff) != "HP") {
        const float share = type == "DEC_1" ? 0.5f : 0.25f;
        addOtherEffect(config.typeBuff, kBuffEffectFrames, engine::Vec2(0, pictureHeight * share * mapScale()),
                       kEffectDepth);
    } else {
        addOtherEffect(config.typeBuff, kHpBuffEffectFrames, engine::Vec2(0, 0), type == "DEC_2" ? 2 : 6);
    }
}

// The clock is polled here, with no timer to start or cancel: once the time has run out, the next
// pass takes the buff off, and a later startTime brings it back the same way.
void DecorationObject::loop() {
    MapObject::loop();
    // Undecided (-1) differs from both: the first loop decides.
    const bool active = isActive();
    if (activeState != (active ? 1 : 0)) setActive(active);
}

// ---- configuration ----

void DecorationObject::loadConfigData() {
    MapObject::loadConfigData();
    maxLevel = kMaxStarLevel;
    JsonMgr* json = JsonMgr::getInstance();
    // Read at level 1 whatever the star level; what changes with the stars is in slotConfig and
    // nextSlotConfig.
    config = json->getDataDEC(type, 1);
    setCurrentRecord(config.width, config.height, 0);
    effectDuration = config.time;
    resetPrice = config.costExpire;
    slotConfig = json->configUpgradeDEC(level);
    // At the top level nextSlotConfig keeps its former content; upgrade() returns before reading
    // it there.
    if (level < kMaxStarLevel) nextSlotConfig = json->configUpgradeDEC(level + 1);
    // Paid in G only, at once.
    setNextJob(0, 0, 0, 0, config.coin, 0);
    buffShown = kindNumber(type) < kFirstFreeKind;
    // The slots are sorted out on the first load only. A second run would turn the kSlotOpen set
    // by a star upgrade into kSlotEmpty.
    if (!firstLoad) return;
    firstLoad = false;
    // Capped so that a larger number in the record cannot run past the array.
    const int open = std::min(slotConfig.numSlot, kJewelSlots);
    for (int i = 0; i < open; ++i) {
        if (jewelSlots[i] == kSlotLocked)
            jewelSlots[i] = kSlotOpen;
        else if (jewelSlots[i] <= 0)
            jewelSlots[i] = kSlotEmpty;
    }
}

int DecorationObject::getPlacePrice() const {
    if (kindNumber(type) >= kFirstFreeKind) return 0;
    return discounted(config.coin, type);
}

int DecorationObject::getRenewPrice() const { return discounted(resetPrice, type); }

bool DecorationObject::checkRes() {
    // Set again at each check, as the discount may have changed since the last one.
    costG = getPlacePrice();
    return MapObject::checkRes();
}

// ---- placing and star upgrades ----

void DecorationObject::upgrade() {
    if (state == kStateBuilding || state == kStateUpgrading) return;
    if (state == kStateNotPlaced) {
        MapObject::upgrade();
        return;
    }
    if (level >= kMaxStarLevel) return;
    const int amulets = nextSlotConfig.requireAmulet;
    if (data()->getNumOfItem(kAmuletItem) < amulets) {
        closeInfoScreen();
        DialogsView::get().startDialog(this, "NOTIFY_TITLE", "NOTIFY_NEED_ITEM_AMULET_DECO", false);
        return;
    }
    // The amulets pay for the attempt, not for the star: they go before the answer is known, and
    // onUpgradeAnswer() gives none back.
    data()->addNumOfItem(kAmuletItem, -amulets);
    ServerCommunication::getInstance()->sendUpgradeBuilding(id, type, 0);
    // The server draws the outcome; a refusal makes the next attempt likelier.
    upgradeBonus += nextSlotConfig.addPercentIfUpgradeFail;
    closeInfoScreen();
}

void DecorationObject::doUpgrade() {
    costG = getPlacePrice();
    if (state == kStateNotPlaced) {
        MapObject::doUpgrade();
        return;
    }
    // A star the server granted: nothing to pay.
    reduceItemCount = 0;
    timeBuffStart = 0;
    timeReduction = 0;
    // finishUpgrade() opens a slot or starts the activity only for a busy object, so the state is
    // set just before the call and the job ends at once.
    state = kStateUpgrading;
    setSelected(true);
    finishUpgrade(true);
    // upgrade() raised the bonus before the answer came, so a granted star has to clear it. At 5
    // percent an attempt, two refusals leave 10, and a grant on the third takes 15 back to 0.
    upgradeBonus = 0;
    CSound::getInstance()->playEffect("building_contruct", false);
}

void DecorationObject::finishUpgrade(bool sendRequest) {
    // Read before the base call, which ends the job and with it the busy state.
    const bool busy = isBusy();
    MapObject::finishUpgrade(sendRequest && duration > 0);
    if (!busy) return;
    if (level == 1) {
        // Level 1 means it has just been placed: its activity time starts now. The check on
        // activeState keeps the buff from being counted twice.
        startTime = now();
        if (activeState != 1) setActive(true);
    } else if (level > 1 && level <= kJewelSlots) {
        // Level n opens index n - 1, so reaching level 4 opens jewelSlots[3].
        jewelSlots[level - 1] = kSlotOpen;
    }
}

// ---- renewing ----

void DecorationObject::resetObject(engine::Ref*, unsigned) {
    // A payment that fails ends it here: nothing is sent and the start time stays.
    if (CityMgr::getInstance()->useG(getRenewPrice()) == 0) return;
    ServerCommunication::getInstance()->sendResetDecoration(id);
    // The new start is set at once, without waiting for a reply; loop() then finds the decoration
    // active again.
    updateStartTime(static_cast<int>(now()));
}

void DecorationObject::updateStartTime(int time) {
    MapObject::updateStartTime(time);
    CityMap* map = MapMgr::getInstance()->getCityMap();
    if (map && map->getSelectedBuilding() == this) showInfo(true);
}

void DecorationObject::addJewel(engine::Ref*, unsigned) { BuildingInfoView::get().startInsertJewels(this); }

// ---- pictures ----

void DecorationObject::addToCity() {
    MapObject::addToCity();
    // Gives back the look already decided without counting the buff again. An undecided decoration
    // is left to loop().
    if (activeState >= 0) showActiveLook(activeState == 1);
    showStarLevel();
}

void DecorationObject::removeStars() {
    for (engine::Sprite* star : stars) {
        // Our own reference keeps the star alive through the removal; it is released only
        // afterwards.
        star->removeFromParentAndCleanup(true);
        star->release();
    }
    stars.clear();
}

void DecorationObject::showStarLevel() {
    removeStars();
    const bool purple = level >= kFirstPurpleLevel;
    // Purple stars count from 1 again: level 5 shows five gold ones, level 6 one purple, level 9
    // four purple.
    const int n = std::min(kStarPlaces, purple ? level - (kFirstPurpleLevel - 1) : level);
    for (int i = 0; i < n; ++i) {
        engine::Sprite* star = starPicture(purple ? kPurpleStar : kGoldStar);
        if (!star) continue;
        star->setPosition(P_STAR[i] * mapScale());
        if (i > 0) star->setScale(kSmallStar);
        addChild(star, kStarDepth);
        stars.push_back(star);
    }
}

void DecorationObject::destroy() {
    // Keeps the object alive to the end of this method, even if the base call drops the last other
    // reference.
    engine::RefPtr<MapObject> keep(this);
    removeStars();
    MapObject::destroy();
}

std::string DecorationObject::activityText() const {
    if (effectDuration == 0) return localizedText("FOREVER");
    const long long left = startTime + effectDuration - now();
    if (left < 1) return localizedText("DEC_OUT_OF_TIME");
    return localizedText("REMAIN") + " " + Utility::timeToShortString(static_cast<long>(left));
}

void DecorationObject::effectSelect(bool showLabels) {
    MapObject::effectSelect(showLabels);
    if (!levelLabel) return;
    if (state == kStateNotPlaced) {
        levelLabel->setVisible(false);
        return;
    }
    const bool outOfTime = effectDuration != 0 && startTime + effectDuration - now() < 1;
    // While scouting, a timed decoration gets an empty line; a permanent one still shows
    // "FOREVER".
    levelLabel->setString(GameDataMgr::gameState == GameState::kScouting && effectDuration != 0 ? "" : activityText());
    levelLabel->setColor(Utility::getColor(outOfTime ? kRedColour : kGreenColour));
}

void DecorationObject::setTooltipNamePos(int offset) {
    const engine::Vec2 point = getPosition();
    const bool small = type == "DEC_5" || type == "DEC_6";
    // Measured from half the background's height above the position. With offset 0 and scale 1 the
    // name sits 120 above this base and the level 90; for DEC_5 and DEC_6 it is 20 above and 10
    // below.
    const float base = point.y + bgSize.height / 2;
    const int nameRise = offset + (small ? kSmallNameRise : kNameRise);
    const int levelRise = offset + (small ? kSmallLevelRise : kLevelRise);
    if (nameLabel) nameLabel->setPosition(engine::Vec2(point.x, base + nameRise * mapScale()));
    if (levelLabel) levelLabel->setPosition(engine::Vec2(point.x, base + levelRise * mapScale()));
}

// ---- information screens ----

void DecorationObject::addInfo() {
    BuildingInfoView& screen = BuildingInfoView::get();
    if (effectDuration == 0) {
        screen.addInfoImage("TIME", 100, localizedText("FOREVER"));
    } else {
        const long long left = getActiveTimeLeft();
        // The zero duration was dealt with above, so the division is sound. With 150 of 600
        // seconds left the bar stands at 25.
        const int percent = static_cast<int>(left * 100 / effectDuration);
        screen.addInfoImage("TIME", percent, left <= 0 ? localizedText("DEC_OUT_OF_TIME") : timeLeftText(left));
    }
    char line[96];
    const float buff = getBuffValue();
    std::snprintf(line, sizeof line, "%s: %.1f%s", localizedText(config.typeBuff).c_str(), buff, "%");
    screen.addInfoImage(config.typeBuff, static_cast<int>(buff), line);
    screen.addInfoDEC(this);
}

void DecorationObject::addInfoUpgrade() {
    addInfoUpgradeRow("socket", level, maxLevel, level + 1);
    BuildingInfoView& screen = BuildingInfoView::get();
    // This screen shows the full activity time and the record's own buff, whereas addInfo() shows
    // the time left and the buff with jewels.
    if (config.time == 0)
        screen.addInfoImage("TIME", 100, localizedText("FOREVER"));
    else
        screen.addInfoImage("TIME", 100, timeLeftText(config.time));
    char line[32];
    std::snprintf(line, sizeof line, "%.1f%s", config.buff, "%");
    screen.addInfoImage(config.typeBuff, static_cast<int>(config.buff), line);
    screen.addInfoUpgradeDec();
}
