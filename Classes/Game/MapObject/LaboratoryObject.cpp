/*
 * Runs a paid research as a countdown kept in startTime, researchDuration and researchReduction,
 * with researchType naming the subject. A request stores the type and pays through CityMgr; the
 * payment's callback leads to startResearch, then loop updates the bar and calls finishResearch
 * once the time is out. The building's own jobs use the same startTime and state, so doUpgrade
 * saves the elapsed seconds and resumeAfterJob puts them back. Open screens learn of a start or an
 * end through refreshScreens.
 */
#include "Game/MapObject/LaboratoryObject.h"

#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Effects/TextEffect.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/BuildingInfoView.h"
#include "Game/Views/TrainingView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <limits>

namespace {
constexpr float kEffectBelowTop = 30.f; // times the map scale
constexpr int kTextKind = 0;            // the reduced time rises in white
constexpr const char* kTroopIcons = "train_troop_gui/small_icon/";
constexpr const char* kSpellIcons = "spell/spell_icon_small/";
// Both the time handed to the price formula and the total reduction are held at this bound,
// because both end up in an int.
constexpr long long kLongestPricedTime = std::numeric_limits<int>::max();

GameDataMgr* data() { return GameDataMgr::getInstance(); }
long long now() { return Utility::getCurTime(); }
} // namespace

LaboratoryObject::~LaboratoryObject() {
    // The screen may outlive its singleton's reference (a closing action holds it).
    if (researchDialog) researchDialog->forget(this);
}

// ---- figures ----

bool LaboratoryObject::isSpell(const std::string& type) { return Utility::getObjectType(type) == "SPE"; }

// Troops and spells share one level store, so the type code alone is enough here.
int LaboratoryObject::getLevel(const std::string& type) const { return data()->getTroopLevel(type); }

// With a start at 1000, a duration of 600, the clock at 1200 and 100 s taken off by items, 1000 +
// 600 - 1200 - 100 leaves 300. The result goes negative once overdue, so callers that show or
// price it clamp it first.
long long LaboratoryObject::getResearchTime() const { return startTime + researchDuration - now() - researchReduction; }

// Spells and troops come from different configuration tables. A negative configured time counts as
// 0, which makes the research due on its first tick.
int LaboratoryObject::researchTimeOf(const std::string& type, int level) {
    JsonMgr* config = JsonMgr::getInstance();
    return std::max(0, isSpell(type) ? config->getDataSpell(type, level).researchTime
                                     : config->getTroopInfo(type, level).researchTime);
}

// ---- starting ----

void LaboratoryObject::upgradeTroop(const std::string& type) {
    if (isResearching || state != kStateNormal) {
        engine::log("LaboratoryObject: no research of %s now (state %d, researching %s)", type.c_str(), state,
                    researchType.c_str());
        return;
    }
    // The payment callback takes no argument, so the type waits here for doResearch. A type alone
    // therefore does not mean that a research runs; isResearching is set only after the payment.
    researchType = type;
    // The price is that of the level to be reached: a troop at level 3 pays the level 4 record.
    const TroopInfoStruct next = JsonMgr::getInstance()->getTroopInfo(type, getLevel(type) + 1);
    TrainingView::get().closeTroopInfo();
    CityMgr::getInstance()->useRes(0, next.researchElixir, next.researchDarkElixir,
                                   engine::CallFunc::create(this, callfunc_selector(LaboratoryObject::doResearch)));
}

void LaboratoryObject::upgradeSpell(const std::string& type) {
    if (isResearching || state != kStateNormal) {
        engine::log("LaboratoryObject: no research of %s now (state %d, researching %s)", type.c_str(), state,
                    researchType.c_str());
        return;
    }
    researchType = type;
    const DataSpell next = JsonMgr::getInstance()->getDataSpell(type, getLevel(type) + 1);
    TrainingView::get().closeSpellInfo();
    CityMgr::getInstance()->useRes(
        0, next.researchElixir, next.researchDarkElixir,
        engine::CallFunc::create(this, callfunc_selector(LaboratoryObject::doResearchSpell)));
}

void LaboratoryObject::doResearch() {
    startResearch(JsonMgr::getInstance()->getTroopInfo(researchType, getLevel(researchType) + 1).researchElixir);
}

// Reads the spell table again because the price is needed for the log event; the payment itself
// was made before this call.
void LaboratoryObject::doResearchSpell() {
    startResearch(JsonMgr::getInstance()->getDataSpell(researchType, getLevel(researchType) + 1).researchElixir);
}

void LaboratoryObject::startResearch(int elixirPrice) {
    // A purchase answered late may find another research started meanwhile: it was paid, so
    // it is not lost, but the one running stays.
    if (isResearching || researchType.empty()) {
        engine::log("LaboratoryObject: a research paid while %s runs", researchType.c_str());
        return;
    }
    isResearching = true;
    // What items took off the previous research must be cleared here, or getResearchTime would
    // subtract it from the new one as well.
    researchItemCount = 0;
    researchReduction = 0;
    timeBuffStart = 0;
    startTime = now();
    // The level rises only in finishResearch, so level + 1 is still the one being researched.
    researchDuration = researchTimeOf(researchType, getLevel(researchType) + 1);
    ServerCommunication::getInstance()->sendResearch(researchType);
    GALogSender::getInstance()->sendDesignEvent("RESOURCE", "RESOURCE_ELIXIR", "EVENT_RESOURCE_USE",
                                                "ACTION_UPGRADE_TROOP", static_cast<float>(elixirPrice),
                                                GALogSender::kAreaTownHallLevel, 0, 0, 0);
    engine::log("research %s started for %d s", researchType.c_str(), researchDuration);
    refreshScreens(false);
}

// ---- the end ----

void LaboratoryObject::finishResearch() {
    // The type is cleared below, so a second call ends here and cannot raise a level twice.
    if (researchType.empty()) return;
    isResearching = false;
    // Raised before the log and refreshScreens, which are to see the new level; this call serves
    // spells too.
    data()->upgradeTroop(researchType);
    engine::log("research done %s level %d", researchType.c_str(), getLevel(researchType));
    lastResearched = researchType;
    startTime = 0;
    researchType.clear();
    showResearchBar(false);
    refreshScreens(true);
}

// Order matters: the price comes from the time still left, the G must be spent before the server
// is told, and finishResearch comes last because it clears the type and the start time.
void LaboratoryObject::quickResearch() {
    if (!isResearching) return;
    // An overdue research counts as 0 s rather than a negative time, and the upper bound keeps the
    // cast to int below exact.
    const long long left = std::clamp<long long>(getResearchTime(), 0, kLongestPricedTime);
    const int price = Utility::getCostToBuyTime(static_cast<int>(left)).amount;
    if (CityMgr::getInstance()->useG(price) == 0) return;
    // The event carries the G paid: the laboratory's own G price is always 0.
    GALogSender::getInstance()->sendDesignEvent("RESOURCE", "RESOURCE_G", "EVENT_RESOURCE_USE",
                                                "ACTION_BUY_QUICKFINISH", static_cast<float>(price),
                                                GALogSender::kAreaTownHallLevel, 0, 0, 0);
    ServerCommunication::getInstance()->sendQuickResearch();
    finishResearch();
}

// ---- the screens ----

bool LaboratoryObject::isDialogShown() const { return TrainingView::get().shownResearchBuilding() == this; }

// The training lists are rebuilt only when the caller passes true, as finishResearch does, since a
// start changes no level. The research screen is rebound in both cases, but only if it shows this
// laboratory.
void LaboratoryObject::refreshScreens(bool training) {
    TrainingView& screens = TrainingView::get();
    if (training && screens.isTrainWindowShowing()) {
        screens.updateTroopTraining();
        screens.updateSpellTraining();
        screens.updateSpellList();
    }
    if (isDialogShown()) screens.setResearchScreenBuilding(this);
}

void LaboratoryObject::research(engine::Ref*, unsigned) {
    if (!isEnabled) return;
    TrainingView::get().startResearchDialog(this);
}

// ---- the tick ----

bool LaboratoryObject::isRunningHere() const { return isResearching && !researchType.empty(); }

void LaboratoryObject::loop() {
    if (!GameState::stateIn(GameDataMgr::gameState, {GameState::kOwnCity, GameState::kLayoutEditing})) {
        MapObject::loop();
        return;
    }
    // Hides the bar when a job has begun or the research has ended by another path than this tick.
    if (researchBar.isShown() && (researchType.empty() || state != kStateNormal)) showResearchBar(false);
    MapObject::loop();
    // The state is read after the base tick, so a change made during that tick already counts
    // here.
    if (state != kStateNormal || !isRunningHere()) return;
    // The bar is brought up here instead of in startResearch, so one path covers a new research,
    // one restored from the record and one resumed after an upgrade.
    if (!researchBar.isShown()) showResearchBar(true);
    const long long left = getResearchTime();
    researchBar.update(left, researchDuration);
    // The screen gets 0 when the time is overdue, while the check below still uses the unclamped
    // value.
    if (isDialogShown()) TrainingView::get().researchTime(std::max<long long>(0, left));
    // At zero already, unlike the jobs: nothing is asked of the server at the end.
    if (left < 1) finishResearch();
}

// ---- pictures ----

void LaboratoryObject::addAnimation() {
    if (level >= kAnimatedFromLevel) createAnimation(kWorkingFrames);
    researchBar.addToCity(*this);
    // A research the server's record names goes on.
    isResearching = startTime != 0 && state == kStateNormal && !researchType.empty();
    // A record without a duration gets the configured one. Left at 0, the time left would be
    // startTime - now, and the first tick would end the research at once.
    if (isResearching && researchDuration == 0)
        researchDuration = researchTimeOf(researchType, getLevel(researchType) + 1);
}

void LaboratoryObject::showResearchBar(bool show) {
    if (show && !researchType.empty()) {
        // Read from the configuration again at each showing, so the bar's full length follows the
        // level being researched.
        researchDuration = researchTimeOf(researchType, getLevel(researchType) + 1);
        const float scale = static_cast<float>(MapMgr::scale);
        // The height is divided by the map scale before the offset is taken: a height of 200 at
        // scale 2 gives 200 / 2 / 2 - 30 = 20. A scale of 0 gives no rise instead of a division by
        // zero.
        const float rise = scale > 0 ? bgSize.height / 2 / scale - kEffectBelowTop : 0.f;
        researchBar.show(*this, (isSpell(researchType) ? kSpellIcons : kTroopIcons) + researchType + ".png",
                         WorkingEffect{kResearchEffect, kResearchEffectFrames, engine::Vec2(0, rise), ""});
        return;
    }
    researchBar.hide(*this, "");
    // The job's bar keeps the name above it.
    if (state != kStateNormal && progressBar)
        setTooltipNamePos(static_cast<int>(progressBar->getContentSize().height) + kNameOverBar);
}

void LaboratoryObject::setPosition(int x, int y) {
    MapObject::setPosition(x, y);
    // Follows the base call, because the bar is placed from the building it is given.
    researchBar.setPosition(*this);
}

void LaboratoryObject::destroy() {
    // Holds a reference until the end of the method, so that the object outlives whatever the base
    // class releases.
    engine::RefPtr<MapObject> keep(this);
    researchBar.destroy(*this);
    MapObject::destroy();
}

// ---- jobs: the laboratory's upgrade holds the research ----

void LaboratoryObject::doUpgrade() {
    const bool holding = state == kStateNormal && isRunningHere();
    // Taken before the base call, which may put the job's own time into startTime. A research
    // begun at 1000 and held at 1300 keeps 300; when nothing runs, 0 is stored.
    pausedElapsed = holding ? now() - startTime : 0;
    MapObject::doUpgrade();
    // The state is tested because the base call may return without the upgrade having begun, in
    // which case the bar stays.
    if (state == kStateUpgrading && researchBar.isShown()) showResearchBar(false);
}

void LaboratoryObject::finishUpgrade(bool sendRequest) {
    // Must be read before the base call, which changes the state; the cancel below does the same.
    const bool wasUpgrading = state == kStateUpgrading;
    MapObject::finishUpgrade(sendRequest);
    resumeAfterJob(wasUpgrading);
}

void LaboratoryObject::doCancelUpgrade() {
    const bool wasUpgrading = state == kStateUpgrading;
    MapObject::doCancelUpgrade();
    resumeAfterJob(wasUpgrading);
}

void LaboratoryObject::resumeAfterJob(bool wasUpgrading) {
    if (state != kStateNormal) return;
    // Idle, the start time is 0 again rather than the time a job left behind.
    if (researchType.empty()) {
        startTime = 0;
        isResearching = false;
        return;
    }
    // Only an upgrade holds a research; after any other job startTime is left alone.
    if (!wasUpgrading) return;
    // Moves the start so that the same time has passed as before the hold: with 300 s elapsed and
    // the upgrade over at 5000, the start becomes 4700, and a 600 s research has 300 s left.
    // researchReduction is untouched, so items used earlier still count.
    startTime = now() - pausedElapsed;
    isResearching = true;
}

// ---- time items ----

void LaboratoryObject::useReduceItem(const DataInventoryItem& item, int count) {
    // During the laboratory's own upgrade the items go to the upgrade, not to the held research.
    if (!isRunningHere() || state != kStateNormal) {
        MapObject::useReduceItem(item, count);
        return;
    }
    if (count <= 0) return;
    // The counter stops at 65535 instead of wrapping to 0.
    researchItemCount =
        static_cast<std::uint16_t>(std::min<int>(std::numeric_limits<std::uint16_t>::max(), researchItemCount + count));
    // Multiplied in 64 bits so that a large count cannot overflow: 3 items of 3600 s give 10800. A
    // reduction beyond the time left is accepted and makes the next tick finish the research.
    const long long seconds = static_cast<long long>(count) * item.value;
    researchReduction = static_cast<int>(std::clamp<long long>(researchReduction + seconds, 0, kLongestPricedTime));
    ServerCommunication::getInstance()->sendUseItemItem(item.id, count, id, kUseItemTarget);
    const engine::Vec2 at = getPosition();
    auto* text = new TextEffect();
    text->create("-" + Utility::timeToShortString(static_cast<long>(seconds)), kTextKind, static_cast<int>(at.x),
                 static_cast<int>(at.y), nullptr);
}

void LaboratoryObject::reduceTime(engine::Ref* sender, unsigned event) {
    // The same condition as in useReduceItem, so the screen that opens matches the countdown the
    // items will shorten.
    if (state == kStateNormal && isRunningHere())
        BuildingInfoView::get().startReduceTime(this);
    else
        MapObject::reduceTime(sender, event);
}

// ---- configuration and information ----

void LaboratoryObject::loadConfigData() {
    MapObject::loadConfigData();
    JsonMgr* config = JsonMgr::getInstance();
    laboratory = config->getDataLaboratory(level);
    setCurrentRecord(laboratory.width, laboratory.height, laboratory.hitpoints);
    // The current, next and top records are kept side by side, as addInfoUpgrade compares all
    // three.
    nextLaboratory = config->getDataLaboratory(getNextConfigLevel());
    maxLaboratory = config->getDataLaboratory(maxLevel);
    setNextJob(nextLaboratory.buildTime, 0, nextLaboratory.elixir, nextLaboratory.darkElixir, 0,
               nextLaboratory.townHallLevelRequired);
    hasAnimation = true;
}

void LaboratoryObject::addInfoUpgrade() {
    addInfoUpgradeRow("Hitpoints_Icon", laboratory.hitpoints, maxLaboratory.hitpoints, nextLaboratory.hitpoints);
}
