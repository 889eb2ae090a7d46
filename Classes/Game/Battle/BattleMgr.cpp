/*
 * Runs one battle from the received description to the reported result. onGetBattleInfo clears the
 * previous battle, builds the defender's objects and stores both sides' troops; loop then advances
 * the tick, steps the objects, the staggered drops and the countdown, and plays back recorded or
 * automatic deployments. Taps, centre spells and automatic drops take stock through subTroop,
 * create the object and queue a record for the report. Damage, loot and deaths come back through
 * addPercentLife, addMoney and troopDie, which do nothing to a battle that has ended. endBattle
 * runs once, fixes the trophies, sends the report and leads to the result screen, directly or
 * after a delay or the star effects.
 */
#include "Game/Battle/BattleMgr.h"

#include "Engine/Sound/CSound.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleDeployment.h"
#include "Game/Battle/BattleObject.h"
#include "Game/Battle/ClanBadges.h"
#include "Game/BattleObjects/BattleBuildings.h"
#include "Game/BattleObjects/BattleTroops.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/BattleObjects/Bullet.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Map/RangeMap.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/Training/CmdSendAddTroop.h"
#include "Game/Views/ReplayPanelsView.h"
#include "Game/Replay/ReplayMgr.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/Views/BattleHudView.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/DialogsView.h"
#include "Engine/GUI/FramesEffect.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Avatar/Avatar.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Game/Map/CityMap.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/ShaderCache.h"
#include "Engine/Utility/Utility.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Taps: a second one within this many ticks of the last is refused.
constexpr int kDropDebounceTicks = 2;
// A recorded hero ability: this prefix, then the hero's code.
constexpr const char* kSkillPrefix = BattleDeployment::kSkillPrefix;
// Must equal the length of "S_": addTroop cuts this many characters off a recorded ability to get
// the hero's code, so "S_ARM_11" becomes "ARM_11".
constexpr size_t kSkillPrefixLength = 2;
constexpr int kNoticeColour = 2;
constexpr const char* kDropEffect = "drop_troops";
constexpr int kDropEffectFrames = 8;
constexpr const char* kClanDrop = BattleDeployment::kClanDrop;
constexpr const char* kOlympusDrop = BattleDeployment::kOlympusDrop;
constexpr const char* kSpellPrefix = BattleDeployment::kSpellPrefix;
// The one event spell taken as it stands.
constexpr const char* kUncappedSuperSpell = "SPE_11";
constexpr const char* kClanMarker = "Content/deploy_clan.png";
constexpr const char* kOlympusMarker = "kho_do/ITEM_46_1.png";
constexpr float kOlympusMarkerScale = 0.45f;
constexpr int kDropMarkerZ = 10000;

// The tutorial step in which the battle reports nothing.
constexpr int kSilentTutorialStep = 15;

// The scheduler key of the wait on the result screen's way home for the end report's answer.
constexpr const char* kBattleUpdateWaitKey = "battle_update_wait";
// Where the player goes once the battle is over: the clan-war map or the own city.
void leaveFinishedBattle(bool toClanWar) {
    // Without a city manager there is no map to go to, and the call does nothing.
    CityMgr* city = CityMgr::getCurInstance();
    if (!city) return;
    if (toClanWar)
        city->visitClanWar();
    else
        city->returnMyHome();
}

// Analytics of the battle: the design event, the town-hall area of the defender.
void sendBattleEvent(const char* event, int defenderTownHall) {
    GALogSender::getInstance()->sendDesignEvent(
        "BATTLE", "PVP", event, 1.f, std::string(GALogSender::kAreaTownHallLevel) + std::to_string(defenderTownHall), 0,
        0, 0);
}

// Totals of server-given amounts stop at int's range instead of overflowing.
void addClamped(int& total, long long amount) {
    // Added in long long so the sum itself can't overflow: 2,000,000,000 plus 1,000,000,000 is
    // held as 3,000,000,000 and then stored as INT_MAX. Amounts may be negative, as when addMoney
    // lowers the loot still to be had, so the lower bound counts too.
    const long long sum = static_cast<long long>(total) + amount;
    total = static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, sum)));
}

using namespace GameState;

// The battle states the tick runs in.
bool isBattleState(int state) {
    // kResultShown is not in the list, so loop stops working as soon as showBattleGuiEnd sets that
    // state. A new battle mode has to be entered here or its battle stands still.
    return stateIn(state, {kAttack, kReplay, kSinglePlayer, kRockMaze, kIsland, kClanWarAttack, kClanWarReplay,
                           kFriendly, kIslandList});
}

// The states whose battle deploys from the army bar.
bool hasArmyBar(int state) {
    // The same states as isBattleState without the two replay ones, whose deployments come from
    // the recording.
    return stateIn(state, {kAttack, kSinglePlayer, kRockMaze, kIsland, kClanWarAttack, kFriendly, kIslandList});
}

BattleHudView& hud() { return BattleHudView::get(); }

// Codes whose received level is taken as it stands.
bool keepsLevel(const std::string& code) {
    // The two ARM codes are compared whole, the other families by prefix. For any other code
    // onGetBattleInfo lowers the level to the configured maximum.
    return code == "ARM_11" || code == "ARM_12" || CStringUtils::startsWith(code, "OBS") ||
           CStringUtils::startsWith(code, "TRA") || CStringUtils::startsWith(code, "DEC") ||
           CStringUtils::startsWith(code, "ROS");
}

// Sums of positions may leave int's range on a corrupt battle; the log keeps a bounded figure.
long long clampedWhole(double value) {
    // NaN is the one value that differs from itself. It and figures beyond long long's range are
    // sorted out first because converting them to an integer is undefined; 9.2e18 lies just under
    // the type's limit of about 9.22e18.
    if (!(value == value)) return 0;
    if (value >= 9.2e18) return 9200000000000000000LL;
    if (value <= -9.2e18) return -9200000000000000000LL;
    return static_cast<long long>(value);
}

// The caller owns the returned record until it hands it to queueAddTroop. The tick is a parameter
// because an automatic drop is recorded at its due tick, which may be earlier than the current
// one.
CmdSendAddTroop* deploymentRecord(const std::string& code, int cell, int tick) {
    auto* record = new CmdSendAddTroop();
    record->code = code;
    record->cell = cell;
    record->tick = tick;
    return record;
}

// The super buff slot of "SPE_11".."SPE_13"; -1 for other codes.
int superBuffSlot(const std::string& code) {
    // The number is the index into superBuffs, so the codes here and the size of that array belong
    // together. troopDie also uses the function to tell the super spells from stock that can still
    // fight.
    if (code == "SPE_11") return 0;
    if (code == "SPE_12") return 1;
    if (code == "SPE_13") return 2;
    return -1;
}

// The defence codes that have a battle class.
bool isKnownDefence(const std::string& code) {
    // setDefenses makes no object for a code outside this list, so a new defence needs an entry
    // here as well as its row in kDefenceMakers.
    static const char* const codes[] = {"DEF_1", "DEF_2", "DEF_3", "DEF_4",  "DEF_5", "DEF_6",
                                        "DEF_7", "DEF_8", "DEF_9", "DEF_10", "DEF_11"};
    for (const char* c : codes)
        if (code == c) return true;
    return false;
}

// init runs before copyObject, so the record's values are laid over an initialised object. The
// result is not in the battle yet: addObjectToBattle gives it to the list, which takes over the
// reference.
template <class T> T* makeBuilding(const BattleBuilding& record) {
    T* building = new T();
    building->init();
    building->copyObject(record);
    return building;
}

// The shooting defences with a class of their own; the other known codes stay plain buildings.
struct DefenceMaker {
    const char* code;
    BuildingObject* (*make)(const BattleBuilding&);
};
// Returns the base pointer so that every defence class fits the one function pointer type of the
// table.
template <class T> BuildingObject* makeDefence(const BattleBuilding& record) { return makeBuilding<T>(record); }
// Rows are found by exact code, and two codes may share a class, as DEF_6 and DEF_7 do with XBow.
const DefenceMaker kDefenceMakers[] = {
    {"DEF_1", makeDefence<Canon>},        {"DEF_2", makeDefence<AcherTower>},
    {"DEF_3", makeDefence<Motar>},        {"DEF_4", makeDefence<WizardTower>},
    {"DEF_5", makeDefence<AirDefense>},   {"DEF_6", makeDefence<XBow>},
    {"DEF_7", makeDefence<XBow>},         {"DEF_8", makeDefence<HiddenTesla>},
    {"DEF_9", makeDefence<InfernoTower>}, {"DEF_10", makeDefence<InfernoTowerMulti>},
    {"DEF_11", makeDefence<AirSweeper>},
};

} // namespace

BattleMgr::~BattleMgr() {
    // The wait for the end report's answer must not outlive the manager.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    reporting.clear();
    // The manager owns the list. The pointer is still null if no battle was ever set up, and
    // deleting null does nothing.
    delete battleData;
    hud().releaseScreens();
}

void BattleMgr::instanceEnding() { hud().removeScreens(); }

// Also called on demand by the methods that need the list, and there only while battleData is
// null: it sets the tick, phase, army and loot back to the start, which would wreck a battle under
// way. An existing list is kept and not emptied here; clearAllObj does that.
void BattleMgr::init() {
    if (!battleData) battleData = new BattleData();
    tick = 0;
    lootGold = lootElixir = lootDarkElixir = 0;
    totalLife = lifeDestroyed = 0;
    phase = PHASE_SCOUTING;
    lastDropTick = 0;
    theme = 0;
    hasClanTroops = true;
    connected = true;
    // Stands for no battle until onGetBattleInfo copies the game state.
    battleState = -1;
    olympusGod = -1;
    running = false;
    ended = false;
    army.clear();
    usedTroops.clear();
    starQueue.clear();
    reporting.clear();
    initGui();
}

void BattleMgr::initGui() { hud().initGui(); }

// Works on the army itself, not on a copy for display, so the order and the capped counts are also
// what subTroop later draws from.
void BattleMgr::refreshTroopBar() {
    arrangeArmy(army);
    hud().showArmy(army);
}

// Both halves of the code must fit: the family has to be the spell family and the number at least
// kFirstSuperSpell. Ordinary spells share the family and fail on the number.
bool BattleMgr::isSuperSpell(const std::string& code) {
    return Utility::getObjectType(code) == kSpellPrefix && Utility::getObjectTypeNumber(code) >= kFirstSuperSpell;
}

void BattleMgr::arrangeArmy(std::vector<TroopStruct>& list) {
    // Walks from the back so that erasing at i and appending shifts only entries already visited.
    // The super spells end up behind the rest in the reverse of their former order: SPE_11, ARM_1,
    // SPE_12 becomes ARM_1, SPE_12, SPE_11. The decrement inside the condition lets the unsigned
    // index reach 0 without wrapping in the body.
    for (size_t i = list.size(); i-- > 0;) {
        if (!isSuperSpell(list[i].type)) continue;
        TroopStruct moved = list[i];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        list.push_back(moved);
    }
    // The cap comes after the move and changes counts only, so an entry keeps its place even when
    // its count is reduced.
    for (TroopStruct& t : list)
        if (isSuperSpell(t.type) && t.type != kUncappedSuperSpell) t.count = std::min(t.count, kSuperSpellCap);
}

void BattleMgr::takeMapTouches(bool battle) {
    // In a battle the battle map reads the taps and hands each touch on to the city map.
    MapMgr* maps = MapMgr::getCurInstance();
    // The two maps are switched as a pair. With either one missing nothing is changed, so touches
    // can't end up switched off on the one that exists.
    if (!maps || !maps->getBattleMap() || !maps->getCityMap()) return;
    maps->getBattleMap()->setTouchEnabled(battle);
    maps->getCityMap()->setTouchEnabled(!battle);
}

// Leaves the battle in one of two ways. If the end report has already been answered, the player
// goes on at once; if not, and the game is on its way home, onGetBattleUpdate or
// onBattleUpdateFailed takes the player on later, with a timer as the last resort.
void BattleMgr::returnHome() {
    takeMapTouches(false);
    clearAllObj();
    hideAllGui();
    phase = PHASE_SCOUTING;
    running = false;
    showGoHome(false);
    // The battle map goes with the objects; the city controller puts the own city back.
    const bool finished = finishedWithResult;
    // Has to come after finishedWithResult was copied, because resetData clears that flag.
    // battleState is not touched by the reset, so the late answer can still choose between the
    // clan-war map and the own city.
    if (finished) leaveFinishedBattle(battleState == kClanWarAttack || battleState == kClanWarReplay);
    resetData();
    // On the way home the end report's answer takes the player on; it may be refused or not come.
    if (!finished && GameDataMgr::gameState == kGoingHome)
        engine::Director::getInstance()->getScheduler()->scheduleOnce(
            [this](float) {
                // Checked again when the timer fires, since the player may have left the
                // going-home state during the wait and must not be moved a second time.
                if (GameDataMgr::gameState != kGoingHome) return;
                engine::log("battle update: no answer in %.0f s", static_cast<double>(kBattleUpdateWaitSeconds));
                onBattleUpdateFailed(0);
            },
            this, kBattleUpdateWaitSeconds, kBattleUpdateWaitKey);
}

// The same clean-up as returnHome, but it neither chooses where the player goes nor waits for the
// report's answer.
void BattleMgr::deleteBattle() {
    takeMapTouches(false);
    clearAllObj();
    hideAllGui();
    phase = PHASE_SCOUTING;
    running = false;
    resetData();
}

// Clears what one battle adds up. battleState and description stay, since the code that runs on
// the way home still asks which kind of battle it was.
void BattleMgr::resetData() {
    // With INT_MAX here loop writes the check sum on every tick; sendCmdEndBattle lowers it to the
    // tick of the end.
    checkSumEndTick = INT_MAX;
    connected = true;
    tick = 0;
    stars = 0;
    trophy = 0;
    totalLife = lifeDestroyed = 0;
    lootGold = lootElixir = lootDarkElixir = 0;
    gold = elixir = darkElixir = 0;
    percentage = 0;
    resultDelay = 0;
    lastDropTick = 0;
    clanDropCounter = olympusDropCounter = defenderClanDropCounter = 0;
    clanDropPending = olympusDropPending = defenderClanDropPending = false;
    troopDamageBonus = defenceDamageBonus = troopHpBonus = defenceHpBonus = 0;
    resultBonus[0] = resultBonus[1] = resultBonus[2] = 0;
    troopSpeedBonus = buildingHpBonus = 0;
    superBuffs[0] = superBuffs[1] = superBuffs[2] = 0;
    roseSeeds = goatFood = 0;
    finishedWithResult = false;
    ended = false;
    endReason = 0;
    reporting.restart();
    starQueue.clear();
    army.clear();
    clanTroops.clear();
    defenderClanTroops.clear();
    olympusTroops.clear();
    defenderClanLevels.clear();
    defenderHeroes.clear();
    itemBuffs.clear();
    autoDropTroops.clear();
    autoDropCells.clear();
    autoEndTick = 0;
    autoBattle = false;
}

void BattleMgr::clearAllObj() {
    if (battleData) battleData->clearAllObj();
    // After the list: what it freed has left the pool, what is left there is the pool's own.
    Bullet::resetPool();
    if (GameDataMgr* data = GameDataMgr::getCurInstance()) freeDetachedEffects(*data->getGameEffect());
}

void BattleMgr::freeDetachedEffects(GameEffect& effects) {
    // A finished effect has taken itself off its parent, and the battle's pictures went with the
    // list: what stands on nothing never steps again, yet the registry would hold it until the
    // city is reset.
    for (FramesEffect* effect : effects.getEffects())
        if (!effect->getParent()) effects.removeEffect(effect);
}

// ---- entering a battle -------------------------------------------------------------------

void BattleMgr::onGetBattleInfo(const BattleDescription& battle) {
    // init is needed only for the first battle. For later ones the list is reused, and clearAllObj
    // and resetData below empty it.
    if (!battleData) init();
    GameDataMgr* data = GameDataMgr::getInstance();
    const int state = GameDataMgr::gameState;
    engine::log("FIND MATCH UID: %d", battle.opponentId);
    // A replay may have left the speed above 1.
    MapMgr::speed = 1;
    // A replay reports nothing: the recording was reported by the battle it came from.
    sendBattleMessages = data->myInfo.tutorialStep != kSilentTutorialStep && !isReplay(state);

    // The range map stays off while the old objects go and the new ones are placed, and is
    // switched on again near the end, once every building stands.
    if (RangeMap* range = MapMgr::getInstance()->getRangeMap()) range->setActive(false);
    data->resetDataCity();
    clearAllObj();
    // Both clean-ups must run before anything is taken from the description: resetData zeroes the
    // bonuses, the loot and the troop lists, and would wipe values stored earlier.
    resetData();
    // The manager's own copy. setDefenses and setBuildingObject read the defence modes and the
    // bonuses from it, so it has to be in place before the building loop.
    description = battle;
    running = true;
    takeMapTouches(true);
    phase = PHASE_SCOUTING;

    // Map pictures are reloaded by the city map when the themed map is shown.
    theme = 0;
    if (stateIn(state, {kAttack, kReplay, kRockMaze, kFriendly, kIslandList})) {
        theme = battle.theme;
        if (theme != GameDataMgr::currentTheme) GameDataMgr::currentTheme = theme;
    }

    // Remembers the state the battle was entered in. GameDataMgr::gameState moves on to the result
    // screen and the way home, so code that runs after the end asks battleState.
    battleState = state;
    // One-time stock: each flag allows a single drop in subTroop. They start as false and are set
    // further down when the description brings a sword or Olympus troops.
    hasAresSword = hasOlympusTroops = false;
    hasDarkStorage = false;

    defenderId = battle.opponentId;
    defenderName = battle.opponentName;
    trophiesWin = battle.trophiesWin;
    trophiesLose = battle.trophiesLose;
    hideNext = battle.noNext;
    attackerClanName = battle.attackerClanName;
    attackerClanIcon = battle.attackerClanAvatar;
    // A clan with troops but no icon number gets icon 1, so that the badge on its units has a
    // picture to name. An avatar of 0 with three clan troops becomes 1; without troops it stays 0.
    if (attackerClanIcon < 1 && !battle.attackerClanTroops.empty()) attackerClanIcon = 1;
    defenderClanName = battle.defenderClanName;
    defenderClanIcon = battle.defenderClanAvatar;
    if (defenderClanIcon < 1 && !battle.defenderClanTroops.empty()) defenderClanIcon = 1;
    troopDamageBonus = battle.bonuses[BattleDescription::TroopDamage];
    troopHpBonus = battle.bonuses[BattleDescription::TroopHp];
    defenceDamageBonus = battle.bonuses[BattleDescription::DefenceDamage];
    // Two sources add up: a defence bonus of 10 and a building bonus of 5 give 15. The building
    // part is also kept by itself in buildingHpBonus.
    defenceHpBonus = battle.bonuses[BattleDescription::DefenceHp] + battle.buildingHpBonus;
    resultBonus[0] = battle.bonuses[BattleDescription::GoldBonus];
    resultBonus[1] = battle.bonuses[BattleDescription::ElixirBonus];
    resultBonus[2] = battle.bonuses[BattleDescription::DarkElixirBonus];
    troopSpeedBonus = battle.speedBonus;
    buildingHpBonus = battle.buildingHpBonus;
    defenderHeroes = battle.heroValues;
    eventValueA = battle.rockMazeSeeds;
    eventValueB = battle.uranium;
    eventText = battle.thirdHeroType;
    islandValue = battle.bonusTicket;
    defenderClanLevels = battle.summonLevels;
    // On by default. The rock maze switches it off again below, and startBattleEvent gives it
    // back.
    deployEnabled = true;
    olympusGod = battle.olympusValue;

    // Comes after hideNext is set, because the call passes that value to the display.
    showBattleGuis();

    JsonMgr* json = JsonMgr::getInstance();
    for (const BattleBuilding& received : battle.buildings) {
        // Valid cells run from 0 to kGridSize squared minus 1. Anything else is left out before it
        // can be turned into a grid position, and its loot is not counted either.
        if (received.cell < 0 || received.cell >= MapMgr::kGridSize * MapMgr::kGridSize) {
            engine::log("battle building %d (%s): cell %d is off the city grid, left out", received.buildingId,
                        received.type.c_str(), received.cell);
            continue;
        }
        // A copy whose level may be lowered; the description keeps the level as received.
        BattleBuilding record = received;
        if (!keepsLevel(record.type)) {
            const int maxLevel = json->getMaxLevel(record.type);
            if (record.level > maxLevel) record.level = maxLevel;
        }
        // The family prefix picks the class. Each record goes into the first branch that fits, and
        // an unknown family becomes a BuildingNormal.
        if (CStringUtils::startsWith(record.type, "TOW")) {
            setTownHall(record);
            defenderTownHallLevel = record.level;
        } else if (CStringUtils::startsWith(record.type, "WAL")) {
            setWall(record);
        } else if (CStringUtils::startsWith(record.type, "DEF")) {
            setDefenses(record);
        } else if (CStringUtils::startsWith(record.type, "RES") || CStringUtils::startsWith(record.type, "STO")) {
            setResources(record);
        } else if (CStringUtils::startsWith(record.type, "TRA")) {
            setTrap(record);
        } else if (CStringUtils::startsWith(record.type, "CLC")) {
            setClan(record);
        } else if (CStringUtils::startsWith(record.type, "KQB")) {
            setKingQueenBuilding(record);
        } else if (CStringUtils::startsWith(record.type, "DAF") || CStringUtils::startsWith(record.type, "ARM")) {
            // Skips the loot sums below as well, so records of these two families leave no trace
            // in the battle.
            continue;
        } else {
            setBuildingObject(record);
        }
        // The sums come from the records, not from the objects. addMoney later takes the looted
        // amounts off them, so they show what is still to be had.
        addClamped(lootGold, record.gold);
        addClamped(lootElixir, record.elixir);
        addClamped(lootDarkElixir, record.darkElixir);
        if (record.type == "STO_3" || record.type == "RES_3") hasDarkStorage = true;
    }
    hud().showDarkElixir(hasDarkStorage);
    usedTroops.clear();

    army = battle.army;
    // Copies, because stepDrop removes each unit from its list as it comes out.
    clanTroops = battle.attackerClanTroops;
    defenderClanTroops = battle.defenderClanTroops;
    // Tells whether the clan drop is available. It stays true until subTroop spends it, whatever
    // the list holds by then.
    hasClanTroops = !clanTroops.empty();
    defenderHasClanTroops = !defenderClanTroops.empty();

    // The clan-war panel comes with its screen.
    if (stateIn(state, {kAttack, kIsland, kClanWarAttack, kFriendly, kIslandList})) {
        hud().showBattleGui();
        startCountdown(kScoutingSeconds, BattleCountdown::KIND_SCOUTING);
    } else if (state == kSinglePlayer) {
        // No scouting countdown here: loop doesn't step the countdown in the single-player state,
        // so scouting lasts until the first deployment.
        hud().showBattleGui();
    } else if (state == kRockMaze) {
        hud().showBattleGui();
        hud().showRockMazeBattleGui();
        deployEnabled = false;
    }
    if (state == kIslandList) {
        hasAresSword = !battle.texts.empty();
        hud().showAresSword(true, hasAresSword);
    }
    if (hasArmyBar(state))
        hud().showOpponent(defenderName, lootGold, lootElixir, trophiesWin, trophiesLose, lootDarkElixir);
    if (hasArmyBar(state)) refreshTroopBar();

    if (olympusGod >= 0) {
        // Copied only when the description marks an Olympus battle with a value of 0 or more;
        // otherwise the list stays empty from resetData and startAddOlympusTroop refuses.
        olympusTroops = battle.olympusTroops;
        hasOlympusTroops = !olympusTroops.empty();
        if (hasOlympusTroops) hud().showOlympusPack();
    }

    // The clouds open with the city controller's loading display.
    if (CityMgr::getCurInstance()) CityHudView::get().openCurtain();
    showRedZone(kRedZoneTicks);
    if (state == kAttack) sendBattleEvent("EVENT_FIND_MATCH", defenderTownHallLevel);
    if (RangeMap* range = MapMgr::getInstance()->getRangeMap()) range->setActive(true);
    hud().showTheme();
}

void BattleMgr::addObjectToBattle(BuildingObject* building) {
    if (!building) return;
    if (!battleData) init();
    building->stats.typeCode = building->typeCode;
    constexpr int perCity = BattleMap::kCellsPerCityCell;
    // Converts the building's city cell to the battle grid, which is finer by perCity in each
    // direction. Taking three battle cells per city cell, column 4 and row 2 become column 12 and
    // row 6, joined into one number as column plus row times kSide.
    building->moving.homeCell = perCity * building->getCityColumn() +
                                perCity * building->getCityRow() * BattleMap::kSide;
    building->side = BattleObject::SIDE_DEFENDER;
    building->loadConfigData();
    building->addToBattle();
    building->setInfo(building->typeCode, building->level);
    // Must come before the grid update: addObj gives the object its id, and the next call passes
    // that id on to the grid.
    battleData->addObj(building);
    MapMgr::getInstance()->updateBatteMapLogic(building, building->objectId);

    const std::string& code = building->typeCode;
    // Decides what counts towards the destruction percentage. Walls, obstacles and traps add
    // nothing, and the clan building adds its hit points unless its status is 2. The total is the
    // divisor in addPercentLife, so a new family without a rule here is counted in full.
    if (CStringUtils::startsWith(code, "WAL")) return;
    if (code == "CLC_1") {
        if (building->status != 2) addClamped(totalLife, building->stats.maxHitPoints);
        return;
    }
    if (CStringUtils::startsWith(code, "OBS") || CStringUtils::startsWith(code, "TRA")) return;
    addClamped(totalLife, building->stats.maxHitPoints);
}

void BattleMgr::setTownHall(const BattleBuilding& record) {
    addObjectToBattle(makeBuilding<TownHall>(record));
    // The event rewards: a stronger defender gives more.
    GameDataMgr* data = GameDataMgr::getInstance();
    const int own = data->myInfo.townHallLevel;
    if (data->isRoseEvent()) {
        // How many seeds the player may still earn, taken in long long so that the subtraction
        // can't overflow.
        const long long missing = static_cast<long long>(EventConfig::roseEventMaxSeed) - data->roseEventFirstValue;
        // One seed against a weaker defender, two against an equal one, three against a stronger
        // one. At level 8 against level 9 that is 3, but with only 2 missing to the event's limit
        // the player gets 2, and with none missing 0.
        const int earned = own > record.level ? 1 : (own < record.level ? 3 : 2);
        roseSeeds = missing <= 0 ? 0 : static_cast<int>(std::min<long long>(earned, missing));
        hud().showRoseSeeds();
    }
    if (data->isGoatEvent()) {
        // Two steps instead of three: an equal defender pays as much as a stronger one.
        goatFood = own > record.level ? 1 : 2;
        hud().showGoatFood();
    }
}

void BattleMgr::setWall(const BattleBuilding& record) {
    // The pointer is kept past addObjectToBattle because the picture can be chosen only once the
    // wall is on the grid.
    BuildingWall* wall = makeBuilding<BuildingWall>(record);
    addObjectToBattle(wall);
    // Its picture and its neighbours' join it now that it stands on the grid.
    wall->updateDir(0);
}

void BattleMgr::setDefenses(const BattleBuilding& record) {
    if (!isKnownDefence(record.type)) return;
    BuildingObject* defence = nullptr;
    for (const DefenceMaker& row : kDefenceMakers)
        if (record.type == row.code) defence = row.make(record);
    if (!defence) defence = makeBuilding<BuildingObject>(record);
    // The air sweeper faces where its owner turned it.
    if (record.type == "DEF_11")
        for (const DefenceMode& m : description.defenceModes)
            if (m.buildingId == record.buildingId) defence->direction = m.mode;
    // The facing was set just before, so the defence enters the battle already turned.
    addObjectToBattle(defence);
}

void BattleMgr::setResources(const BattleBuilding& record) {
    addObjectToBattle(makeBuilding<BuildingResource>(record));
}

void BattleMgr::setTrap(const BattleBuilding& record) {
    // Trap classes by code; every other trap code is a plain Trap.
    using TrapMaker = BuildingObject* (*)(const BattleBuilding&);
    // The lambdas capture nothing, so they convert to plain function pointers. The written return
    // type turns each derived pointer into the base pointer the table needs.
    static const std::pair<const char*, TrapMaker> makers[] = {
        {"TRA_4", [](const BattleBuilding& r) -> BuildingObject* { return makeBuilding<TrapAir>(r); }},
        {"TRA_5", [](const BattleBuilding& r) -> BuildingObject* { return makeBuilding<TrapAir>(r); }},
        {"TRA_6", [](const BattleBuilding& r) -> BuildingObject* { return makeBuilding<SkeletonTrap>(r); }},
        {"TRA_7", [](const BattleBuilding& r) -> BuildingObject* { return makeBuilding<SkeletonTrap>(r); }},
    };
    // Stands unless a row below matches, so a trap code without a row still gets an object.
    TrapMaker make = [](const BattleBuilding& r) -> BuildingObject* { return makeBuilding<Trap>(r); };
    for (const auto& [code, maker] : makers)
        if (record.type == code) make = maker;
    addObjectToBattle(make(record));
}

void BattleMgr::setClan(const BattleBuilding& record) { addObjectToBattle(makeBuilding<BuildingClan>(record)); }

void BattleMgr::setKingQueenBuilding(const BattleBuilding& record) {
    addObjectToBattle(makeBuilding<BuildingKingQueen>(record));
}

void BattleMgr::setBuildingObject(const BattleBuilding& record) {
    BuildingObject* building = makeBuilding<BuildingNormal>(record);
    // In a clan war a decoration's bonus is off while the matching bonus is 0.
    if (battleState == kClanWarAttack) {
        // Pairs each decoration with the bonus it stands for: a DEC_1 gets status 0 when the troop
        // damage bonus is 0, and keeps its own status when it is 5. It must be settled before the
        // building joins the battle.
        static const std::pair<const char*, int> bonusOf[] = {{"DEC_1", BattleDescription::TroopDamage},
                                                              {"DEC_2", BattleDescription::TroopHp},
                                                              {"DEC_3", BattleDescription::DefenceDamage},
                                                              {"DEC_4", BattleDescription::DefenceHp}};
        for (const auto& [code, bonus] : bonusOf)
            if (record.type == code && description.bonuses[static_cast<size_t>(bonus)] == 0) building->status = 0;
    }
    addObjectToBattle(building);
}

// ---- the tick ------------------------------------------------------------------------------

void BattleMgr::loop() {
    // Read once for the whole tick. endBattle may set the result state half-way through, and the
    // remaining steps still go by the state the tick began in.
    const int state = GameDataMgr::gameState;
    if (!running || !isBattleState(state) || !battleData) return;
    // 1. The visible area follows the camera on its own.
    // 2.
    if (tick <= checkSumEndTick) battleData->showCheckSum();
    // 3.
    ++tick;
    // The tick has already moved on, so objects see the new number, while the check sum above
    // described the field as the previous tick left it.
    battleData->loop();
    if (GameDataMgr* data = GameDataMgr::getCurInstance()) data->getGameEffect()->loop();
    // 4.
    if (tick % kRenderTicks == 0) battleData->renderObj(true);
    // 5.
    if (state != kSinglePlayer) stepCountdown();
    // 6. The rock maze's troop offer runs out with the battle's ticks.
    if (state == kRockMaze) hud().stepTroopShop();
    // 7.
    stepDrop(clanDropPending, clanDropCounter, clanTroops, clanDropCell, true, BattleObject::SIDE_ATTACKER);
    // The attacker's Olympus units carry no clan badge; the clan units of either side do.
    stepDrop(olympusDropPending, olympusDropCounter, olympusTroops, olympusDropCell, false,
             BattleObject::SIDE_ATTACKER);
    stepDrop(defenderClanDropPending, defenderClanDropCounter, defenderClanTroops, defenderClanDropCell, true,
             BattleObject::SIDE_DEFENDER);
    // 8.
    if (redZoneShown && --redZoneTicks <= 0) {
        redZoneShown = false;
        redZoneTicks = 0;
    }
    // 9. Every recorded deployment due by this tick goes now, in the recorded order: records of
    // one tick (a tap and a hero's ability) all go at that tick.
    if (isReplay(state))
        if (ReplayMgr* replays = ReplayMgr::getCurInstance())
            while (replays->hasDropDue(tick)) replays->dropTroop();
    // 10.
    if (!ended) {
        // Every entry due by this tick, as a replay deploys its records.
        while (!autoDropTroops.empty() && tick >= autoDropTroops.front().count) autoDropTroop();
        // The end tick holds for the whole automatic battle, after its last deployment too.
        if (autoBattle && tick >= autoEndTick) endBattle(END_SURRENDER);
    }
    // 11.
    if (resultDelay > 0 && --resultDelay == 0) showResultBattle(0);
    // 12. Divisible-by, whatever the sign of the tick; nothing goes after the end report.
    if (!ended && tick % kAckTicks == 0) sendCmdAck();
    // The raid ends once the tick that killed its last goblin is over (the city state change
    // clears the battle's objects).
    if (raidEnding) {
        // Both flags are cleared before the state change, so the battle is already stopped when
        // its objects go. Ending it here and not in troopDie keeps the list intact while its
        // objects are being stepped.
        raidEnding = false;
        running = false;
        CityMgr* city = CityMgr::getInstance();
        city->setState(kOwnCity);
        city->setShowInTutorial(false);
        if (TutorialMgr* tutorial = TutorialMgr::getCurInstance()) tutorial->finishTutGoblin();
    }
}

// Starts straight in the fight, without scouting, countdown or report. It resets only these flags:
// tick, army and loot keep their values unless init has to run.
void BattleMgr::startScriptedBattle() {
    if (!battleData) init();
    running = true;
    ended = false;
    raidEnding = false;
    sendBattleMessages = false;
    phase = PHASE_FIGHT;
}

void BattleMgr::stepDrop(bool& pending, int& counter, std::vector<TroopStruct>& list, int cell, bool badge, int side) {
    if (!pending) return;
    // The counter gives the rhythm. A start sets it to kStaggerTicks, so the first unit comes on
    // the next step; it then goes to 0 and is raised once in the same step, which puts the
    // following unit exactly kStaggerTicks ticks later. A drop started with an empty list is
    // closed here.
    if (counter > kStaggerTicks - 1) {
        if (list.empty()) {
            pending = false;
        } else {
            // A copy, because the entry is erased before addTroop uses it.
            const TroopStruct next = list.front();
            list.erase(list.begin());
            addTroop(next.type, cell, next.level, badge, side);
        }
        counter = 0;
    }
    if (!list.empty()) ++counter;
}

// Hands over the current tick as the starting point, so the time runs with the battle's ticks and
// not with a clock.
void BattleMgr::startCountdown(int seconds, int kind) {
    countdown.start(seconds, kind, tick);
    hud().showCountdown(kind);
}

void BattleMgr::stepCountdown() {
    const BattleCountdown::Step step = countdown.step(tick);
    // On ticks that change nothing on the display the step reports that it wasn't counted, and the
    // display is left alone.
    if (!step.counted) return;
    if (step.ranOut) {
        // The end of scouting starts the fight whether or not anything was deployed; the end of
        // the fight ends the battle.
        if (step.kind == BattleCountdown::KIND_SCOUTING)
            startBattle();
        else
            endTime();
    }
    hud().showCountdownTime(step.remaining);
}

void BattleMgr::startBattle() {
    if (CSound* sound = CSound::shared()) sound->playMusic("sound/fight.ogg", true);
    phase = PHASE_FIGHT;
    // The fight's countdown takes the place of the scouting one.
    if (battleState != kSinglePlayer) startCountdown(kFightSeconds, BattleCountdown::KIND_FIGHT);
    hud().setCountdownVisible(true);
    hud().setNextButtonVisible(false);
    // What the player has taken starts at 0. The loot still to be had, lootGold and its like, is
    // left as the buildings gave it.
    gold = elixir = darkElixir = 0;
    // More than a display call: showPercenLifeGui also sets stars, percentage and destroyed life
    // to 0. Callers therefore run startBattle only at the change out of scouting.
    if (battleState != kIslandList) showPercenLifeGui();
}

void BattleMgr::startBattleEvent() {
    deployEnabled = true;
    startBattle();
    hud().setEndButtonEnabled(true);
}

// Does the same as startBattleEvent without touching the end button.
void BattleMgr::startBattleInWar() {
    deployEnabled = true;
    startBattle();
}

void BattleMgr::endTime() {
    if (ended) return;
    endBattle(END_TIME);
}

void BattleMgr::endBattle(int reason) {
    // Once per battle: a later time-out or a last unit's death changes nothing that was reported.
    if (ended) return;
    // Set before the other steps, so that damage, loot or deaths arriving from any of them find
    // the battle closed.
    ended = true;
    endReason = reason;
    // The end-battle question must not stay over the result, nor its YES surrender an ended battle.
    if (DialogsView::get().isMessageShowing()) DialogsView::get().hideMessage();
    // Stops the time, which would otherwise run out over the result.
    countdown.reset();
    MapMgr::speed = 1;
    trophy = 0;
    if (battleState == kAttack) sendBattleEvent(stars == 0 ? "EVENT_LOSE" : "EVENT_WIN", defenderTownHallLevel);
    if (battleState == kAttack || battleState == kSinglePlayer) {
        const char* action = battleState == kAttack ? "ACTION_PVP_MATCH" : "ACTION_SINGLE_MATCH_";
        GALogSender* analytics = GALogSender::getInstance();
        analytics->sendDesignEvent("RESOURCE", "RESOURCE_GOLD", "EVENT_RESOURCE_GET", action, static_cast<float>(gold),
                                   GALogSender::kAreaTownHallLevel, 0, 0, 0);
        analytics->sendDesignEvent("RESOURCE", "RESOURCE_ELIXIR", "EVENT_RESOURCE_GET", action,
                                   static_cast<float>(elixir), GALogSender::kAreaTownHallLevel, 0, 0, 0);
    }
    // No star costs the full trophiesLose. Otherwise a third is won per star in whole numbers,
    // multiplied before dividing: with 29 to win, one star gives 9, two give 19 and three give 29.
    if (stars == 0)
        trophy = -trophiesLose;
    else
        trophy = stars * trophiesWin / 3;
    // The report goes before the result screen: leaving for home resets the battle's figures.
    battleData->setActionAllTroop();
    hud().setEndButtonEnabled(false);
    sendCmdEndBattle(reason);
    // Each reason has its own way to the result. Running out of time passes 1, which shows the
    // result screen even if nothing was deployed; a surrender shows it at once with 0.
    switch (reason) {
    case END_TIME: showResultBattle(1); break;
    case END_DESTROYED:
        // While stars are still playing the result waits for them: onEffectStarFinish starts the
        // delay after the last one. With no star in the queue the delay starts here.
        if (!starQueue.empty())
            phase = PHASE_STARS;
        else
            resultDelay = kResultDelayFull;
        break;
    case END_ALL_DEAD: resultDelay = kResultDelayAllDead; break;
    default: showResultBattle(0); break;
    }
}

void BattleMgr::troopDie() {
    // The tutorial's own count of units comes with the tutorial's battle.
    if (TutorialMgr* tutorial = TutorialMgr::getCurInstance();
        tutorial && tutorial->isDoing() && tutorial->getGoblinsLeft() > 0) {
        // Only leaves a mark; loop ends the raid after the tick, when no object is being stepped
        // any more.
        if (tutorial->goblinDied()) raidEnding = true;
        return;
    }
    if (ended) return;
    // A living attacker keeps the battle open. Projectiles don't count, as they can outlast the
    // unit that fired them.
    if (battleData)
        for (const BattleObject* o : battleData->getObjects())
            if (o->side == BattleObject::SIDE_ATTACKER && o->kind != BattleObject::KIND_BULLET) return;
    // Units still in the army bar keep the battle open too, but a super spell left over doesn't,
    // since it puts nobody on the field.
    for (const TroopStruct& t : army)
        if (superBuffSlot(t.type) < 0 && t.count > 0) return;
    for (const TroopStruct& t : olympusTroops)
        if (t.count > 0) return;
    for (const TroopStruct& t : autoDropTroops)
        if (t.count > 0) return;
    // A replay isn't ended by its last unit's death.
    if (isReplay(battleState)) return;
    endBattle(END_ALL_DEAD);
}

void BattleMgr::addPercentLife(int hp) {
    if (ended) return;
    addClamped(lifeDestroyed, hp);
    // Kept to see whether this hit crosses the 50 percent mark.
    const int before = percentage;
    // Single precision, as every device computes it.
    const float part = static_cast<float>(lifeDestroyed) / static_cast<float>(totalLife);
    // With 3000 hit points in total, 1000 destroyed give 33 and 1500 give 50. A total of 0 gives
    // NaN or infinity, which the branches below turn into 0 or a limit, because converting such a
    // value to int is undefined. 2147483520 is the largest float below int's upper limit.
    const float scaled = part * 100.0f;
    if (!(scaled == scaled))
        percentage = 0;
    else if (scaled >= 2147483520.0f)
        percentage = INT_MAX;
    else if (scaled <= -2147483520.0f)
        percentage = INT_MIN;
    else
        percentage = static_cast<int>(scaled);
    // The star for half the city comes once, on the hit that crosses the mark. One hit from 48 to
    // 100 gives this star and the next. Both must be given before endBattle, which works the
    // trophies out from them and after which upStar does nothing.
    if (percentage >= 50 && before < 50) upStar();
    if (percentage >= 100) upStar();
    hud().showPercent(percentage);
    if (percentage >= 100 && !isReplay(battleState)) endBattle(END_DESTROYED);
}

void BattleMgr::upStar() {
    if (ended) return;
    ++stars;
    // In the island list no effect is queued, so there the result doesn't wait for stars.
    if (battleState != kIslandList) playEffectStar(stars);
}

void BattleMgr::playEffectStar(int star) {
    // The front of the queue is the star being played. A star that arrives meanwhile is only
    // queued, and onEffectStarFinish plays it in turn.
    if (starQueue.empty()) hud().playStarEffect(star);
    starQueue.push_back(star);
}

void BattleMgr::onEffectStarFinish() {
    if (!starQueue.empty()) {
        // The finished star is shown for good and leaves the queue before the next one starts.
        hud().showStar(starQueue.front());
        starQueue.erase(starQueue.begin());
    }
    if (!starQueue.empty()) {
        hud().playStarEffect(starQueue.front());
    } else if (phase == PHASE_STARS) {
        // Reached only when the battle is already over and was waiting for its stars; during the
        // fight an empty queue needs nothing more.
        resultDelay = kResultDelayStars;
    }
}

void BattleMgr::addMoney(const std::string& key, int amount) {
    if (ended) return;
    GameDataMgr* data = GameDataMgr::getInstance();
    const long long current = data->getMoney(key);
    long long capacity = 0;
    if (key == "gold") {
        // The amount moves from what is left to what was taken. It is widened before the sign is
        // turned, because the negative of INT_MIN doesn't fit in int.
        addClamped(lootGold, -static_cast<long long>(amount));
        addClamped(gold, amount);
        capacity = data->getMaxCapacity(key);
    } else if (key == "elixir") {
        addClamped(lootElixir, -static_cast<long long>(amount));
        addClamped(elixir, amount);
        capacity = data->getMaxCapacity(key);
    } else if (key == "darkElixir") {
        addClamped(lootDarkElixir, -static_cast<long long>(amount));
        addClamped(darkElixir, amount);
        capacity = data->getMaxCapacity(key);
    }
    // A replay pays nobody: only its loot panel shows what was taken.
    if (isReplay(battleState)) {
        if (ReplayMgr::getCurInstance()) ReplayPanelsView::get().updateReplayResource();
        return;
    }
    // What the player is paid can be less than what was looted: with 950 owned, room for 1000 and
    // 100 looted, 50 are credited while the battle still counts 100. Dark elixir already at or
    // over its limit is left as it is.
    long long credit = amount;
    if (current + credit > capacity) {
        if (key == "darkElixir" && current >= capacity) return;
        credit = capacity - current;
    }
    // The clan-war panel comes with its screen; it does not pay the player.
    if (battleState == kClanWarAttack) return;
    data->addMoney(key, credit);
    hud().showLoot(lootGold, lootElixir, lootDarkElixir);
}

// ---- the head-up display -------------------------------------------------------------------

void BattleMgr::showPercenLifeGui() {
    hud().showDestruction();
    // Starts the destruction count anew, so it must not be called once damage has been dealt.
    percentage = 0;
    stars = 0;
    lifeDestroyed = 0;
}

void BattleMgr::showBattleGuis() { hud().showBattleGuis(GameDataMgr::gameState, hideNext); }

void BattleMgr::showBattleGuiEnd(int) {
    // One result screen is kept between battles while it has the layout this battle ends on.
    hud().keepResultScreenFor(battleState);
    // Ends the ticking, since this isn't a battle state. From here on the screen is chosen by
    // battleState.
    GameDataMgr::gameState = kResultShown;
    hud().showResultScreen(battleState);
}

void BattleMgr::showResultBattle(int flag) {
    hideHud();
    // A replay has its own result panel: leaving it goes the end-game way.
    if (isReplay(battleState) || (flag == 0 && (phase == PHASE_SCOUTING || phase == PHASE_FIGHT))) {
        hud().endGame();
        return;
    }
    showBattleGuiEnd(flag);
}

void BattleMgr::showGoHome(bool show) {
    goHomeShown = show;
    hud().setHomeButtonVisible(show);
}

void BattleMgr::hideAllGui() {
    hideHud();
    hud().hideResultScreen();
}

void BattleMgr::hideHud() {
    // The countdown stops with its display, and whether or not there is one.
    countdown.reset();
    hud().hideBattleGui();
}

void BattleMgr::changeSpeedGame(int speed) {
    // Only a replay runs faster, and at most twice as fast.
    if (!isReplay(GameDataMgr::gameState)) return;
    // A value at or above the limit goes back to 1 and not to the highest speed allowed.
    MapMgr::speed = speed < 1 || speed >= kReplaySpeedLimit ? 1 : speed;
}

void BattleMgr::showRedZone(int ticks) {
    redZoneShown = true;
    redZoneTicks = ticks;
}

// ---- deployment ----------------------------------------------------------------------------

// ---- the tap -------------------------------------------------------------------------------

void BattleMgr::onClickMap(const engine::Vec2& point) {
    // 1. and 2.: the debounce moves on even when the tap is refused further down.
    if (!mayDeployNow()) return;
    MapMgr* maps = MapMgr::getInstance();
    CityMap* city = maps->getCityMap();
    BattleMap* grid = maps->getBattleMap();
    if (!city || !grid) return;
    // 3. to 7.
    const std::string code = selectedCode;
    // Spells and units follow different rules in placeTap: a spell may fall on any cell of the
    // city grid, a unit needs a cell open for dropping or the edge of an obstacle or building.
    const bool spell = CStringUtils::startsWith(code, kSpellPrefix);
    const BattleDeployment::TapCell place = BattleDeployment::placeTap(*city, *grid, battleData, point, spell);
    if (place.result == BattleDeployment::TapCell::OFF_GRID) return;
    if (place.result == BattleDeployment::TapCell::NO_DROP) {
        showRedZone(kRedZoneTicks);
        engine::log("Battle_CantDropTroop at battle cell (%d, %d)", place.x, place.y);
        showNotice("Battle_CantDropTroop", "");
        return;
    }
    // Stock is taken only after the place was accepted, so a refused tap costs nothing. On an
    // empty stock subTroop itself tells the player.
    if (!subTroop(code, 1)) return;
    // 8.
    const int cell = grid->isoToCell(place.x, place.y);
    FramesEffect::playOnce(grid, kDropEffect, kDropEffectFrames, grid->cellToPoint(cell),
                           GameDataMgr::getInstance()->getGameEffect());
    // The first deployment ends the scouting. It comes before the unit goes in, because
    // startBattle resets the loot and the destruction count.
    if (phase == PHASE_SCOUTING) startBattle();
    int level = 1;
    if (code == kClanDrop) {
        startAddClanTroop(cell);
    } else if (code == kOlympusDrop) {
        startAddOlympusTroop(cell);
        level = getLevelTroop(code, LIST_ARMY);
    } else {
        level = getLevelTroop(code, LIST_ARMY);
        if (spell)
            addSpell(code, cell, level, false, BattleObject::SIDE_ATTACKER);
        else
            addTroop(code, cell, level, false, BattleObject::SIDE_ATTACKER);
    }
    addListTroopDrop(code, 1, level);
    // Records the cell that was drawn and not the tapped point, so a replay can repeat the drop
    // without drawing again.
    if (sendBattleMessages) queueAddTroop(deploymentRecord(code, cell, tick));
    phase = PHASE_DEPLOYED;
    // The tutorial's deploy hints have done their work.
    if (TutorialMgr* tutorial = TutorialMgr::getCurInstance(); tutorial && tutorial->isDoing()) {
        tutorial->dropTroopAnm(false);
        tutorial->holdDropTroopAnm(false);
    }
}

void BattleMgr::showNotice(const std::string& key, const std::string& code) {
    // Placeholders are replaced; the localised text is never used as a format.
    std::string text = localizedText(key);
    // The placeholder gives way to the localised name of the code; without a code the text stays
    // as it is.
    if (!code.empty()) CStringUtils::replaceAll(text, "@Name", localizedText(code));
    engine::log("notice: %s", text.c_str());
    DialogsView::get().popUpNotify(text, Utility::getColor(kNoticeColour));
}

// ---- deployment ----------------------------------------------------------------------------

BattleObject* BattleMgr::addTroop(const std::string& code, int cell, int level, bool showClanBadge, int side) {
    // 1.
    if (code.empty()) return nullptr;
    // 2.
    if (CStringUtils::startsWith(code, kSkillPrefix)) {
        // A recorded skill: the attacker's hero of that code uses it.
        if (code.size() > kSkillPrefixLength && battleData)
            if (BattleObject* hero = battleData->getObjectType(code.substr(kSkillPrefixLength), true))
                hero->activeSkill();
        // Null here doesn't mean failure: an ability creates no object, even when the hero has
        // used it.
        return nullptr;
    }
    BattleObject* unit = BattleDeployment::makeTroop(code);
    if (!unit) return nullptr;
    // 3.
    unit->side = side;
    unit->setInfo(code, level);
    // Not every unit is a TroopObject. The steps that belong to troops are skipped for the others,
    // which are placed through their avatar below.
    auto* troop = dynamic_cast<TroopObject*>(unit);
    if (troop) {
        // The sprite set ("<code>_<content number>") the unit's figure is made from.
        char name[128];
        // A code of ARM_1 with content number 3 gives "ARM_1_3". The number depends on the level,
        // so a unit's figure may change as it is upgraded.
        std::snprintf(name, sizeof name, "%s_%d", code.c_str(), JsonMgr::getInstance()->getContentName(code, level));
        troop->create(name);
    }
    unit->setResponeCell(cell);
    if (troop) troop->checkItemBuff();
    BattleMap* grid = BattleMap::current();
    if (grid && unit->avatar) grid->addChild(unit->avatar);
    // Must run before the position is set, because a troop is placed at the coordinates held in
    // moving.
    unit->moving.setCurCel(cell);
    if (troop)
        troop->setPosition(unit->moving.x, unit->moving.y);
    else if (grid && unit->avatar)
        unit->avatar->setPosition(grid->cellToPoint(cell));
    if (!battleData) init();
    // The list takes over the reference and gives the id. The pointer returned at the end is for
    // use only, and the caller must not release it.
    battleData->addObj(unit);
    // 4.
    if (showClanBadge && unit->avatar) {
        const int icon = side == BattleObject::SIDE_DEFENDER ? defenderClanIcon : attackerClanIcon;
        if (engine::Sprite* badge = engine::Sprite::create(clan_badges::pictureName(clan_badges::kSmall, icon))) {
            // Places the badge above the figure: a quarter of the avatar's scaled height plus half
            // the badge's own. A height of 80 at scale 2 and a badge of 20 give 40 plus 10, so 50.
            const float height = unit->avatar->getContentSize().height * static_cast<float>(MapMgr::scale) * 0.25f +
                                 badge->getContentSize().height * 0.5f;
            badge->setPosition(engine::Vec2(0, height));
            unit->avatar->addChild(badge);
        }
    }
    // 5.
    MapObject::playCodeSound(code, "_DEPLOY");
    return unit;
}

// The unnamed flag keeps the parameters the same as addTroop's. A spell gets no avatar or position
// here, only its cell.
BattleObject* BattleMgr::addSpell(const std::string& code, int cell, int level, bool, int side) {
    BattleObject* spell = BattleDeployment::makeSpell(code);
    if (!spell) return nullptr;
    spell->side = side;
    spell->setInfo(code, level);
    spell->setResponeCell(cell);
    if (!battleData) init();
    battleData->addObj(spell);
    return spell;
}

bool BattleMgr::mayDeployNow() {
    const int state = GameDataMgr::gameState;
    // Outside a live battle (a replay included) the debounce stays where it is.
    if (!isBattleState(state) || isReplay(state)) return false;
    // Refuses while an opponent is still being searched for, while deployment is locked, while the
    // result is pending and when everything is destroyed.
    if ((state == kAttack && hud().isSearching()) || !deployEnabled || resultDelay > 0 || percentage > 99) return false;
    // After a drop at tick 100, ticks 101 and 102 are refused and 103 is accepted.
    if (tick <= lastDropTick + kDropDebounceTicks) return false;
    // The question itself moves the debounce, so it must be asked once per attempt: asked twice in
    // one tick, the second answer is no.
    lastDropTick = tick;
    return true;
}

void BattleMgr::addSpellOlympus(const std::string& code, int level, int side) { deployAtCentre(code, level, side); }

bool BattleMgr::actsAtCentre(const std::string& code) { return BattleDeployment::actsAtCentre(code); }

// The object never joins the battle's list and is never stepped; its whole effect is what
// beginAttackTarget does here. Replays use this directly, without the stock and debounce checks of
// deployAtCentre.
void BattleMgr::castAtCentre(const std::string& code, int level, int side) {
    if (BattleObject* effect = BattleDeployment::makeInstant(code)) {
        // It acts at once and is gone.
        effect->side = side;
        effect->setInfo(code, level);
        effect->beginAttackTarget();
        effect->freeObject();
    }
}

bool BattleMgr::addAresSword(const std::string& code, int level, int side) { return deployAtCentre(code, level, side); }

bool BattleMgr::deployAtCentre(const std::string& code, int level, int side) {
    // The debounce is checked before the stock, so a tap that comes too soon takes nothing.
    if (!mayDeployNow()) return false;
    if (!subTroop(code, 1)) return false;
    if (phase == PHASE_SCOUTING) startBattle();
    addListTroopDrop(code, 1, level);
    // Recorded even while the god's or the sword's class does not exist yet.
    queueAddTroop(deploymentRecord(code, kCentreCell, tick));
    castAtCentre(code, level, side);
    phase = PHASE_DEPLOYED;
    return true;
}

void BattleMgr::castSkill(BattleObject* object) {
    // A replay's abilities come from its records only.
    if (!object || ended || isReplay(battleState)) return;
    // The flag is compared before and after the call, because activeSkill doesn't report whether
    // the ability ran.
    const bool usedBefore = object->skillUsed;
    object->activeSkill();
    // Only an ability that ran goes into the record.
    if (usedBefore || !object->skillUsed) return;
    // Gives a code such as "S_ARM_11", which addTroop recognises by its prefix. The cell goes into
    // the record but isn't used when the ability is repeated.
    queueAddTroop(deploymentRecord(kSkillPrefix + object->typeCode, object->getCurrentCell(), tick));
}

void BattleMgr::putDropMarker(int cell, const char* picture, float scale, bool clanBadge) {
    BattleMap* grid = BattleMap::current();
    // Without a battle map there is nothing to put the marker on. The drop itself goes on, as only
    // the picture is left out.
    if (!grid) return;
    engine::Sprite* marker = engine::Sprite::create(picture);
    if (!marker) {
        engine::log("drop marker %s: no picture", picture);
        return;
    }
    marker->setShaderProgramKey(engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
    marker->setScale(scale);
    if (clanBadge) {
        if (engine::Sprite* badge =
                engine::Sprite::create(clan_badges::pictureName(clan_badges::kMedium, attackerClanIcon))) {
            badge->setPosition(
                engine::Vec2(10 + marker->getContentSize().width * 0.5f, static_cast<float>(60 * MapMgr::scale)));
            marker->addChild(badge);
        }
    }
    marker->setPosition(grid->cellToPoint(cell));
    grid->addChild(marker, kDropMarkerZ);
    if (!battleData) init();
    // The map holds a reference of its own as the parent. This one is for the list, which takes it
    // over and gives it up when the battle is cleared.
    marker->retain();
    battleData->addMarker(marker);
}

void BattleMgr::startAddClanTroop(int cell) {
    clanDropPending = true;
    // Starts full, so the first unit comes on the next stepDrop and not after a whole interval.
    clanDropCounter = kStaggerTicks;
    clanDropCell = cell;
    putDropMarker(cell, kClanMarker, 1.0f, true);
}

void BattleMgr::startAddOlympusTroop(int cell) {
    // A live battle offers the drop only with troops; a replay's description has none.
    if (olympusTroops.empty()) {
        engine::log("Olympus drop at cell %d: the battle has no Olympus troops, none come out", cell);
        return;
    }
    olympusDropPending = true;
    olympusDropCounter = kStaggerTicks;
    olympusDropCell = cell;
    putDropMarker(cell, kOlympusMarker, kOlympusMarkerScale, false);
}

void BattleMgr::dropTroopFromClanHouse(int cell) {
    defenderClanDropCell = cell;
    // The counter is not filled here, so from 0 the defender's first unit comes only after a full
    // interval. A castle without troops never becomes pending.
    if (defenderHasClanTroops) defenderClanDropPending = true;
}

void BattleMgr::dropKingQueenFromBuilding(int cell, const std::string& code, int level) {
    addTroop(code, cell, level, false, BattleObject::SIDE_DEFENDER);
}

bool BattleMgr::subTroop(const std::string& code, int n) {
    struct Once {
        const char* code;
        bool BattleMgr::*flag;
    };
    // The one-time items with the flag that holds each one's stock, reached through a pointer to
    // member so that one loop serves all three.
    static const Once once[] = {{"Clan", &BattleMgr::hasClanTroops},
                                {"Olympus", &BattleMgr::hasOlympusTroops},
                                {"ITB_1", &BattleMgr::hasAresSword}};
    for (const Once& o : once) {
        if (code != o.code) continue;
        // A spent item leaves this loop and is looked up in the army like any other code; if it
        // isn't there either, the player is told.
        if (!(this->*o.flag)) break;
        this->*o.flag = false;
        hud().subTroop(code, 1);
        return true;
    }
    // The first entry of that code with enough units pays; n is never split over two entries.
    for (TroopStruct& t : army) {
        if (t.type == code && t.count >= n) {
            t.count -= n;
            hud().subTroop(code, n);
            return true;
        }
    }
    // A recorded skill has no stock; a spell does.
    if (CStringUtils::startsWith(code, kSkillPrefix)) return true;
    engine::log("Battle_CantHasTroop: %s", code.c_str());
    showNotice("Battle_CantHasTroop", code);
    return false;
}

int BattleMgr::getLevelTroop(const std::string& code, int list) const {
    // The list number is an index here, so this order must match the LIST_ constants. A number
    // outside the four, or a code not found, falls back to the player's own level, and to 0
    // without game data.
    const std::vector<TroopStruct>* lists[] = {&army, &clanTroops, &defenderClanTroops, &defenderClanLevels};
    if (list >= 0 && list < 4)
        for (const TroopStruct& t : *lists[list])
            if (t.type == code) return t.level;
    GameDataMgr* data = GameDataMgr::getCurInstance();
    return data ? data->getTroopLevel(code) : 0;
}

void BattleMgr::addToTroopList(const TroopStruct& troop) {
    // Merged only when type and level are both the same, as one entry can carry just one level.
    for (TroopStruct& t : army) {
        if (t.type == troop.type && t.level == troop.level) {
            t.count += troop.count;
            refreshTroopBar();
            return;
        }
    }
    army.push_back(troop);
    refreshTroopBar();
}

void BattleMgr::addListTroopDrop(const std::string& code, int, int level) {
    if (CStringUtils::startsWith(code, kSkillPrefix)) return;
    // One entry per code counts the drops, one for each call. The level is that of the first drop;
    // getCheckSum adds up the counts.
    for (TroopStruct& t : usedTroops) {
        if (t.type == code) {
            t.count += 1;
            return;
        }
    }
    usedTroops.emplace_back(code, 1, level);
}

// In these entries the count is not a number of units but the tick the entry is due. The two lists
// run in parallel, and the drops must be sorted by tick, because loop looks only at the first one.
void BattleMgr::setAutoBattle(const std::vector<TroopStruct>& drops, const std::vector<int>& cells, int endTick) {
    autoDropTroops = drops;
    autoDropCells = cells;
    autoEndTick = endTick;
    autoBattle = true;
}

void BattleMgr::redeploy(const std::string& code, int cell, int level) {
    BattleDeployment::redeploy(*this, code, cell, level);
}

void BattleMgr::autoDropTroop() {
    // When either list runs out the rest is dropped. Emptying the troops is what ends the while
    // loop in loop.
    if (autoDropTroops.empty() || autoDropCells.empty()) {
        autoDropTroops.clear();
        return;
    }
    const TroopStruct entry = autoDropTroops.front();
    const int cell = autoDropCells.front();
    redeploy(entry.type, cell, entry.level);
    subTroop(entry.type, 1);
    // Records the due tick from the entry and not the current one, so the record keeps the planned
    // time.
    queueAddTroop(deploymentRecord(entry.type, cell, entry.count));
    if (phase == PHASE_SCOUTING) startBattle();
    phase = PHASE_DEPLOYED;
    // Both fronts go together, which keeps every troop paired with its cell.
    autoDropTroops.erase(autoDropTroops.begin());
    autoDropCells.erase(autoDropCells.begin());
}

void BattleMgr::addSuperBuff(const std::string& code, float value) {
    const int slot = superBuffSlot(code);
    // Casts add up: 10 and then 10 give 20. Other codes are ignored here and read as 0 in
    // getSuperBuff.
    if (slot >= 0) superBuffs[slot] += value;
}

float BattleMgr::getSuperBuff(const std::string& code) const {
    const int slot = superBuffSlot(code);
    return slot >= 0 ? superBuffs[slot] : 0.f;
}

void BattleMgr::addAresSwordBuff() { itemBuffs.push_back("ITB_1"); }

// ---- messages ------------------------------------------------------------------------------

void BattleMgr::queueAddTroop(CmdSendAddTroop* record) {
    if (record == nullptr) return;
    // A replay's deployments are the recording's: nothing of it is sent again.
    if (isReplay(battleState)) {
        delete record;
        return;
    }
    reporting.queue(record, !GameDataMgr::writeReplayUrl.empty());
}

void BattleMgr::sendCmdAck() {
    if (!connected || !sendBattleMessages) return;
    reporting.sendAck(tick);
}

std::string BattleMgr::getCheckSum() {
    // Obstacles are left out of the hit points only; they still count as objects and in the
    // position sums.
    const BattleData::Sums total = battleData ? battleData->sums({BattleObject::KIND_OBSTACLE}) : BattleData::Sums();
    int used = 0;
    for (const TroopStruct& t : usedTroops) used += t.count;
    // The figures follow in a fixed order, joined by underscores with a single space before
    // totalLife, for example "120_45_8000_300_500_200_100 5000_1200_6" for tick 120 and 45
    // objects.
    std::string text = "check sum curLoop numObj,hp,dx,dy,ext : ";
    text += std::to_string(tick) + "_" + std::to_string(total.count) + "_" + std::to_string(total.hitPoints) + "_" +
            std::to_string(clampedWhole(total.sumX)) + "_" + std::to_string(clampedWhole(total.sumY)) + "_" +
            std::to_string(gold) + "_" + std::to_string(elixir) + " " + std::to_string(totalLife) + "_" +
            std::to_string(lifeDestroyed) + "_" + std::to_string(used);
    return text;
}

void BattleMgr::sendCmdEndBattle(int) {
    // Set before the early return, so the check sum lines also stop in a battle that reports
    // nothing. loop compares with less-or-equal, so the tick of the end still gets its line.
    checkSumEndTick = tick;
    if (!sendBattleMessages) return;
    const std::string checkSum = getCheckSum();
    BattleReporting::EndFigures figures;
    figures.stars = stars;
    figures.gold = gold;
    figures.elixir = elixir;
    figures.darkElixir = darkElixir;
    // Trophies are reported for a normal attack only, although endBattle works them out in every
    // mode.
    figures.trophies = battleState == kAttack ? trophy : 0;
    figures.percent = percentage;
    reporting.sendEnd(tick, figures, checkSum);
}

void BattleMgr::onGetAddTroopMsg(bool accepted) {
    lastAddTroopAccepted = accepted;
    reporting.onAddTroopReply(accepted);
}

void BattleMgr::onGetBattleUpdate(bool value) {
    engine::log("ON GET BATTLE UPDATE");
    // The wait is taken off first, so its timer can't declare the battle failed after an answer
    // has come.
    engine::Director::getInstance()->getScheduler()->unschedule(kBattleUpdateWaitKey, this);
    lastBattleUpdate = value;
    // If the player is still at the result, nothing moves now: returnHome finds this flag and
    // leaves at once. If the way home has already begun, the last line of this method takes the
    // player on.
    finishedWithResult = true;
    if (!value && !GameDataMgr::writeReplayUrl.empty()) sendReportBattle();
    if (GameDataMgr::gameState == kGoingHome) leaveFinishedBattle(battleState == kClanWarAttack);
}

// Ends the wait just as an answer does, so a lost or refused report can't hold the player on the
// way home. No battle report is sent from here.
void BattleMgr::onBattleUpdateFailed(int errorCode) {
    engine::Director::getInstance()->getScheduler()->unschedule(kBattleUpdateWaitKey, this);
    engine::log("battle update failed (%d): the battle is left as finished", errorCode);
    finishedWithResult = true;
    if (GameDataMgr::gameState == kGoingHome) leaveFinishedBattle(battleState == kClanWarAttack);
}

bool BattleMgr::isWaitingForBattleUpdate() const {
    // The scheduler finds an entry by its key and a non-const target pointer. The cast serves only
    // as that key, and the manager is not changed.
    return engine::Director::getInstance()->getScheduler()->isScheduled(kBattleUpdateWaitKey,
                                                                        const_cast<BattleMgr*>(this));
}

std::string BattleMgr::reportBody() const { return reporting.reportBody(); }

void BattleMgr::sendReportBattle() { reporting.sendReport(); }
