/*
 * Leads a new player through the city by a step number kept in the profile. run shows a step's
 * dialog or passes the step to checkStatus, which compares it with the real buildings and troops,
 * then points at what to tap next or moves the step on and runs again. A high enough town hall
 * switches run and nextStep to a second script counted in step2. Some steps start scripted battles
 * with hand hints. The arrow, circle, hand and labels are held here and move between parents, so
 * each must be detached before it is added again.
 */
#include "Game/Tutorial/TutorialMgr.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Battle/BattleDescription.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/TutorialView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

#include <cstdio>
#include <string>

namespace {

using Target = TutorialView::Target;
using Shown = TutorialView::Screen;

// Dialog steps of the main tutorial: the guide's, the goblin's and the name entry.
constexpr int kGuideSteps[] = {0, 2, 3, 12, 13, 14, 16, 17, 21, 22, 24, 30, 31, 33, 40, 48, 53, 59, 61, 69, 70};
// A step in neither list that is not the name entry goes to checkStatus. Steps 4 to 9, for
// instance, are absent from both because they guide a building job instead of showing a dialog.
constexpr int kGoblinSteps[] = {1, 10, 39};
// The city cells the tapping hand moves over.
constexpr int kHandCells[TutorialMgr::kHandPoints][2] = {{20, 25}, {15, 15}, {15, 20}, {20, 18}, {18, 18}};

// Where the raid's goblins come in (battle cells on the city's top edge) and what the scripted
// attack's goblin town holds.
constexpr int kGoblinCells[] = {69, 81};
constexpr const char* kGoblinType = "ARM_3";
constexpr int kAttackTownHallLevel = 3;
constexpr int kAttackLoot = 500;
constexpr const char* kAttackTroop = "ARM_7";
constexpr int kAttackTroops = 5;
constexpr int kAttackTroopLevel = 4;

template <size_t N> bool oneOf(const int (&steps)[N], int step) {
    for (int s : steps)
        if (s == step) return true;
    return false;
}

GameDataMgr* data() { return GameDataMgr::getInstance(); }
TutorialView& view() { return TutorialView::get(); }

float border() { return static_cast<float>(BORDER_SIZE); }

// A picture from its file; a blank sprite where the picture is missing, so the pointing still
// works (and shows nothing).
engine::Sprite* picture(const char* file) {
    // The default pixel format is shared by later texture loads, so it is raised for this picture
    // only and set to RGBA4444 straight after, whatever it was before.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
    engine::Sprite* s = engine::Sprite::create(file);
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA4444);
    if (!s) s = engine::Sprite::create();
    return s;
}

void bounce(engine::Node* arrow) {
    // Stops an earlier loop first, or two would run on the same arrow. The moves cancel out (10
    // down, 10 up), so the repeated 0.8-second cycle does not drift.
    arrow->stopAllActions();
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(0.2f, engine::Vec2(0, -10)), engine::ScaleTo::create(0.2f, 1.f, 0.8f),
         engine::ScaleTo::create(0.2f, 1.f, 1.f), engine::MoveBy::create(0.2f, engine::Vec2(0, 10))})));
    arrow->setRotation(0);
}

void detach(engine::Node* node) {
    // Only the parent's hold on the node ends here. The manager's own reference keeps the node
    // alive, which is why the same arrow or hand can be added elsewhere afterwards.
    if (node && node->getParent()) node->removeFromParent();
}

// What the curtain runs once it has closed over the city.
struct AttackStarter : engine::Ref {
    void begin() {
        // The curtain may finish after the tutorial has gone, so the manager is looked up at that
        // moment and not stored.
        if (TutorialMgr* tutorial = TutorialMgr::getCurInstance()) tutorial->beginAttack();
    }
};

// A building record's cell: the city cell of its place (the battle spreads it over its own cells).
int buildingCellOf(int x, int y) {
    MapMgr* maps = MapMgr::getCurInstance();
    const CityMap* city = maps ? maps->getCityMap() : nullptr;
    // Without a city map the cell is counted row by row: x 20, y 20 gives 20 + 20 * kCitySide.
    return city ? city->isoToCell(x, y) : x + y * BaseMap::kCitySide;
}

} // namespace

TutorialMgr::TutorialMgr() {
    // The hand's points are worked out once, here. Without a city map they keep their initial
    // values, so the map should exist before this manager does.
    if (MapMgr* maps = MapMgr::getCurInstance())
        if (CityMap* city = maps->getCityMap())
            for (int i = 0; i < kHandPoints; ++i) handPoints[i] = city->isoToPoint(kHandCells[i][0], kHandCells[i][1]);
}

void TutorialMgr::instanceEnding() { view().dropOverlay(); }

TutorialMgr::~TutorialMgr() {
    // These nodes may still hang on the map, a button or the screen. Detaching them takes them off
    // the display; releasing the references alone would leave them with their parents.
    detach(arrow.get());
    detach(circle.get());
    detach(hand.get());
    detach(caption.get());
    detach(dropHint.get());
}

int TutorialMgr::getStep() const { return GameDataMgr::getInstance()->myInfo.tutorialStep; }

void TutorialMgr::setStep(int step) { data()->myInfo.tutorialStep = step; }

// True in two stretches once started: up to kLastRunningStep of the main tutorial, and later while
// the town hall has reached the second tutorial's level but no dark-elixir storage stands.
bool TutorialMgr::isDoing() const {
    if (!started) return false;
    const GameDataMgr* d = GameDataMgr::getCurInstance();
    if (!d) return false;
    if (d->myInfo.tutorialStep <= kLastRunningStep) return true;
    const TownHallObject* hall = d->getTownHall();
    return hall && hall->level >= kSecondTutorialLevel && !d->hasDarkElixirStorage();
}

// ---- reporting ---------------------------------------------------------------------------------

void TutorialMgr::reportStep(int n) {
    ServerCommunication::getInstance()->sendUpdateTut();
    GALogSender* analytics = GALogSender::getInstance();
    analytics->sendDesignEvent("TUTORIAL", "TUTORIAL", "EVENT_FINISH", "ACTION_TUTORIAL_" + std::to_string(n), 1.f,
                               "AREA_TH_LEVEL_", 0, 0, 0);
    // Leaves the analytics sender with the last step reported, as text.
    analytics->lastStep = "tutorial step " + std::to_string(n);
}

void TutorialMgr::reportPass() {
    const int step = getStep();
    // Reports each step passed since the last call, leaving out those up to startStep. With
    // nextStepToReport 4, startStep 0 and the step now 10, it sends 4 to 9 and then waits at 10.
    // After a step back the loop sends nothing.
    for (int n = nextStepToReport; n < step; ++n)
        if (n > startStep) reportStep(n);
    nextStepToReport = step;
}

// ---- starting ----------------------------------------------------------------------------------

void TutorialMgr::startTutorial() {
    // Every city has a town hall; one without is left alone.
    if (!data()->getTownHall()) return;
    TutorialView& screens = view();
    if (!screens.hasOverlay()) {
        makeTutorialArrow();
        if (!hand) hand.reset(picture("goblin/hand.png"));
        if (!circle) circle.reset(picture("clan_war/circle.png"));
    }
    screens.hideChatPanel();
    screens.attachOverlay();
    started = true;
    startStep = nextStepToReport = getStep();
    // The saved step runs once before rollback so that finished work counts. Saved at 7 with DEF_1
    // built, this run moves the step to 10 and rollback leaves it there; without it, 7 would fall
    // back to 0.
    run();
    screens.resetGUI();
    rollback();
    nextStepToReport = getStep();
    // The steps rollback skipped forwards.
    while (startStep < nextStepToReport) reportStep(startStep++);
    // Everything is disabled before the last run, which then enables just the building its step
    // needs. In the other order that building would be switched off again.
    setEnableBuilding(false);
    screens.showLeftPanel(false);
    screens.setLeftPanelPermit(false);
    run();
}

void TutorialMgr::startTutorial2() {
    if (CityMgr* city = CityMgr::getCurInstance()) city->hideAllPopup(nullptr);
    TutorialView& screens = view();
    if (!screens.hasOverlay()) makeTutorialArrow();
    screens.hideChatPanel();
    // The second script starts from 1 at each call; if STO_3 already stands, its build step passes
    // by itself in checkStatus2.
    step2 = 1;
    screens.attachOverlay();
    started = true;
    screens.resetGUI();
    setEnableBuilding(false);
    screens.showLeftPanel(false);
    screens.setLeftPanelPermit(false);
    run2();
}

void TutorialMgr::rollback() {
    hideArrow();
    const TownHallObject* hall = data()->getTownHall();
    if (!hall) return;
    int step = getStep();
    const int spaces = data()->getCurrentHousingSpace();
    // An interrupted stretch goes back to the dialog that opens it, so the player hears the
    // explanation again: 25 becomes 21, 45 becomes 39. No result falls in a later line's range, so
    // at most one line changes the step. Each target must stay a dialog step of the lists above.
    if (step <= 9) step = 0;
    if (step == 11) step = 10;
    if (step == 15) step = 14;
    if (step >= 17 && step <= 20) step = 16;
    if (step >= 22 && step <= 29) step = 21;
    if (step >= 31 && step <= 38) step = 30;
    if (step >= 40 && step <= 47) step = 39;
    if (step >= 49 && step <= 52) step = 48;
    // Here the army decides: with enough troops the attack is explained again at 53, with too few
    // left the player is taken past it to 59.
    if (step >= 53 && step <= 58) step = spaces < kTrainedSpaces ? 59 : 53;
    // A town hall already above level 1 keeps its step, since the upgrade this stretch asks for
    // has been made.
    if (step >= 61 && step <= 68 && hall->level <= 1) step = 61;
    setStep(step);
}

// ---- showing a step ----------------------------------------------------------------------------

void TutorialMgr::run() {
    const int step = getStep();
    engine::log("tutorial step %d runs", step);
    const TownHallObject* hall = data()->getTownHall();
    if (!hall) return;
    // At this level the saved step is no longer used for showing; step2 decides instead.
    if (hall->level >= kSecondTutorialLevel) {
        run2();
        return;
    }
    TutorialView& screens = view();
    screens.showRightPanel(false);
    const std::string key = "Tutorial" + std::to_string(step);
    if (oneOf(kGuideSteps, step)) {
        screens.showGuid(key);
    } else if (oneOf(kGoblinSteps, step)) {
        screens.showGoblin(key);
    } else if (step == kNameStep) {
        screens.showInputName(key);
    } else {
        // The last step closes the tutorial and still goes through checkStatus, which enables the
        // buildings again and points at the achievement button.
        if (step == kLastStep) endTutorial();
        checkStatus();
    }
}

void TutorialMgr::endTutorial() {
    TutorialView& screens = view();
    // The panel permit is given back before the city's windows are shown again, undoing the lock
    // startTutorial set.
    screens.setLeftPanelPermit(true);
    screens.dropOverlay();
    hideArrow();
    CityMgr* city = CityMgr::getInstance();
    city->showAllGuis();
    city->setShowInTutorial(true);
    screens.openLoginReward(false);
}

// Guides one building job by the building's real state: none yet points the way to buy it, one
// under construction points at finishing it, and a finished one is disabled and the step jumps to
// `exit`. The jump can skip several steps at once.
void TutorialMgr::buildRule(const std::string& type, int row, int exit) {
    MapObject* building = data()->getBuilding(type);
    if (!building) {
        followBuild(type, row);
    } else if (building->state == MapObject::kStateBuilding) {
        building->isEnabled = true;
        followFinishBuild(type);
    } else {
        building->isEnabled = false;
        setStep(exit);
    }
}

// Goes down the step ranges in rising order and reads the step again after each, because a rule
// may have moved it. A player who already owns several of the buildings can so pass through more
// than one stretch in a single call: finishing the STO_2 rule sets 30, and the STO_1 rule then
// applies at once.
void TutorialMgr::checkStatus() {
    GameDataMgr* d = data();
    if (!d->getTownHall()) return;
    TutorialView& screens = view();
    screens.hideAll();
    // Read once on entry, so a battle starts only when this call began in the player's own city.
    const bool ownCity = GameDataMgr::gameState == GameState::kOwnCity;
    int step = getStep();
    if (step >= 4 && step <= 9) buildRule("DEF_1", 1, 10);
    step = getStep();
    if (step == kRaidStep && ownCity) {
        // The selection is cleared before the battle takes over the city map.
        if (MapMgr* maps = MapMgr::getCurInstance())
            if (CityMap* city = maps->getCityMap()) city->deselectBuilding();
        createBattle1();
    }
    if (step == kAttackStep && ownCity) {
        createBattle2();
        reportStep(nextStepToReport);
    }
    step = getStep();
    if (step >= 18 && step <= 20) {
        // The wanted BDH_1 is the second one: a count of 0 or 1 still leads to the shop, 2 moves
        // on to 21.
        if (d->countByType("BDH_1", -1) <= 1) {
            followBuild("BDH_1", 6);
        } else {
            setStep(21);
            setEnableBuilding(false);
        }
    }
    step = getStep();
    if (step >= 21 && step <= 29) buildRule("STO_2", 3, 30);
    step = getStep();
    if (step >= 30 && step <= 38) buildRule("STO_1", 2, 39);
    step = getStep();
    if (step >= 39 && step <= 47) {
        if (MapObject* barrack = data()->getBuilding("BAR_1")) {
            barrack->isEnabled = true;
            if (barrack->state == MapObject::kStateBuilding)
                followFinishBuild("BAR_1");
            else
                setStep(48);
        } else {
            followBuild("BAR_1", 1);
        }
    }
    step = getStep();
    if (step >= 49 && step <= 52) {
        MapObject* barrack = data()->getBuilding("BAR_1");
        // Whether the train window is up is told by its first troop being there to point at. It is
        // read before the branches because both use it.
        const bool troopsShown = screens.target(Target::TrainFirstTroop) != nullptr;
        if (d->getCurrentHousingSpace() >= kTrainedSpaces) {
            if (barrack) barrack->isEnabled = false;
            // Enough housing space is taken, so the barracks is disabled again and the window
            // closed; otherwise the window would cover the dialog of step 53.
            setStep(53);
            if (troopsShown) screens.closeTrainWindow();
        } else {
            if (barrack) {
                barrack->isEnabled = true;
                moveCameraToMapObject(barrack, 1);
            }
            if (troopsShown)
                followFinishTrain();
            else
                followTrainTroop();
        }
    }
    // The left panel is locked by default on each pass; the attack stretch just below and the
    // steps after 68 unlock it again.
    screens.setLeftPanelPermit(false);
    step = getStep();
    if (step >= 54 && step <= 58) {
        screens.setLeftPanelPermit(true);
        if (d->getCurrentHousingSpace() < kTrainedSpaces) {
            // Troops can be lost between the training and the attack. With too few left, the
            // attack button is not pointed at and the step goes past the stretch.
            setStep(59);
        } else if (screens.isShown(Shown::MatchScreen)) {
            pointAt(screens.target(Target::MatchFirstPoint));
        } else {
            screens.showLeftButtons(true);
            pointAt(screens.target(Target::AttackButton));
        }
    }
    step = getStep();
    if (step >= 62 && step <= 68) {
        if (TownHallObject* hall = d->getTownHall()) {
            // A higher level alone is not enough: townHallEventValue must also be above 1 before
            // the step moves on.
            if (hall->level > 1 && d->townHallEventValue > 1) {
                setStep(69);
            } else {
                hall->isEnabled = true;
                if (hall->state == MapObject::kStateUpgrading)
                    followFinishBuild("TOW_1");
                else
                    followUpgradeBuild("TOW_1");
            }
        }
    }
    step = getStep();
    if (step > 68) {
        hideArrow();
        setEnableBuilding(true);
        screens.setLeftPanelPermit(true);
        pointAt(screens.target(Target::AchievementButton));
    }
    screens.showLeftButtons(true);
    // Ends the recursion. If the rules moved the step, say from 4 to 10, the passed steps are
    // reported, which brings nextStepToReport to 10, and run shows step 10. When a pass changes
    // nothing, both are equal and the call returns.
    if (nextStepToReport == getStep()) return;
    reportPass();
    run();
}

// ---- advancing ---------------------------------------------------------------------------------

void TutorialMgr::nextStep() {
    // The town hall's level chooses which counter moves: step2 in the second tutorial, the saved
    // step otherwise. Without a town hall neither does.
    const TownHallObject* hall = data()->getTownHall();
    if (!hall) return;
    if (hall->level >= kSecondTutorialLevel) {
        ++step2;
        run2();
        return;
    }
    setStep(getStep() + 1);
    run();
}

void TutorialMgr::nextStepWithSend() {
    // Moves and reports the step without showing the new one; a later run does that.
    setStep(getStep() + 1);
    reportPass();
}

void TutorialMgr::finishTutGoblin() {
    // Must come before nextStep, which changes the number that getStep returns.
    reportStep(getStep());
    nextStep();
}

bool TutorialMgr::goblinDied() {
    // Gives true exactly once per raid, for the last goblin. With two left the calls return false,
    // then true, and later calls false, as the count stays at 0.
    if (goblinsLeft <= 0) return false;
    return --goblinsLeft == 0;
}

// ---- the second tutorial -----------------------------------------------------------------------

void TutorialMgr::run2() {
    // Outside the second tutorial (a dark-elixir storage built some other time) nothing moves.
    if (step2 < 1 || step2 > kTutorial2LastStep) return;
    engine::log("second tutorial step %d runs", step2);
    TutorialView& screens = view();
    screens.showRightPanel(false);
    // The last step is tested before the dialogs, so it closes the tutorial and shows no text of
    // its own.
    if (step2 == kTutorial2LastStep) {
        endTutorial2();
    } else if (step2 == kTutorial2BuildStep) {
        checkStatus2();
    } else {
        // The number is appended to the text key: step 1 reads "Tutorial101".
        screens.showGuid("Tutorial10" + std::to_string(step2));
    }
}

void TutorialMgr::endTutorial2() {
    TutorialView& screens = view();
    screens.setLeftPanelPermit(true);
    setEnableBuilding(true);
    hideArrow();
    screens.dropOverlay();
    CityMgr::getInstance()->showAllGuis();
    screens.openLoginReward(true);
    engine::log("second tutorial ends");
}

// The same three cases as buildRule, for STO_3 and counted in step2. A finished storage moves on
// and calls run2, which shows the following step and does not come back here for the same one.
void TutorialMgr::checkStatus2() {
    view().hideAll();
    MapObject* storage = data()->getBuilding("STO_3");
    if (!storage) {
        followBuild("STO_3", 5);
    } else if (storage->state == MapObject::kStateBuilding) {
        storage->isEnabled = true;
        followFinishBuild("STO_3");
    } else {
        storage->isEnabled = false;
        ++step2;
        run2();
    }
}

// ---- the scripted battles ----------------------------------------------------------------------

void TutorialMgr::createBattle1() {
    CityMgr* city = CityMgr::getInstance();
    city->destroyCityAvatar();
    city->setState(GameState::kAttack);
    BattleMgr* battle = BattleMgr::getInstance();
    // The raid attacks the player's real DEF_1: its id, type, level and place are copied into the
    // battle's record. Without one the raid starts with no defence set here.
    if (MapObject* own = data()->getBuilding("DEF_1")) {
        BattleBuilding cannon;
        cannon.buildingId = own->id;
        cannon.type = own->type;
        cannon.level = own->level;
        cannon.cell = buildingCellOf(own->posX, own->posY);
        battle->setDefenses(cannon);
        // The city's own picture of the building is hidden while the battle has its record.
        if (engine::Node* shown = own->getDisplayNodeIfMade()) shown->setVisible(false);
    }
    // Set before the battle starts, since goblinDied counts down from it and ignores deaths at 0.
    goblinsLeft = kRaidGoblins;
    for (int cell : kGoblinCells) battle->addTroop(kGoblinType, cell, 1, false, 1);
    battle->startScriptedBattle();
    if (MapMgr* maps = MapMgr::getCurInstance())
        if (CityMap* map = maps->getCityMap()) {
            const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
            map->setScale(0.5f);
            map->moveViewPointTo(map->isoToPoint(20, 0), engine::Vec2(visible.width / 2, visible.height / 2), 0.7f);
        }
}

void TutorialMgr::createBattle2() {
    // The curtain keeps its target until it has run it.
    engine::RefPtr<AttackStarter> starter(new AttackStarter());
    // new gave one reference and the RefPtr took a second; this gives up the first, leaving the
    // RefPtr's alone until the function ends.
    starter->release();
    const bool closing = CityHudView::get().closeCurtain(callfunc_selector(AttackStarter::begin), starter.get());
    CityMgr* city = CityMgr::getInstance();
    city->setState(GameState::kAttack);
    city->destroyCityAvatar();
    // With no curtain to wait for, the attack begins directly. It comes after the state change
    // above, so the kSinglePlayer state set in beginAttack is the one that stays.
    if (!closing) beginAttack();
}

void TutorialMgr::beginAttack() {
    // The player's city data is reset first, then a made-up town of one town hall and an army of
    // five are handed over as though they were a found opponent.
    data()->resetDataCity();
    CityMgr::getInstance()->setState(GameState::kSinglePlayer);
    BattleDescription battle;
    BattleBuilding townHall;
    townHall.type = "TOW_1";
    townHall.level = kAttackTownHallLevel;
    townHall.cell = buildingCellOf(20, 20);
    townHall.gold = kAttackLoot;
    townHall.elixir = kAttackLoot;
    battle.buildings.push_back(townHall);
    TroopStruct troops;
    troops.type = kAttackTroop;
    troops.count = kAttackTroops;
    troops.level = kAttackTroopLevel;
    battle.army.push_back(troops);
    battle.olympusValue = BattleDescription::kNoOlympus;
    BattleMgr::getInstance()->onGetBattleInfo(battle);
}

// ---- deploy hints ------------------------------------------------------------------------------

void TutorialMgr::attachHand(const char* hintKey) {
    CityMap* map = MapMgr::getCurInstance() ? MapMgr::getInstance()->getCityMap() : nullptr;
    if (!hand) hand.reset(picture("goblin/hand.png"));
    // The hand belongs to the map and the hint below to the screen, so the hand follows the map's
    // cells while the text stays put. The hand must have no parent at this point; both callers
    // detach it first.
    if (map) map->addChild(hand.get(), 200);
    handPointIndex = 0;
    hand->setPosition(handPoints[0]);
    dropHint.reset(LabelBM::create(localizedText(hintKey), FONT_TYPE_2, 800, engine::TextHAlignment::CENTER));
    if (engine::Node* screen = view().gameScreen(); screen && dropHint) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        dropHint->setPosition(engine::Vec2(visible.width / 2, visible.height / 5 + 2 * border()));
        screen->addChild(dropHint.get(), 200, kDropHintTag);
    }
}

void TutorialMgr::dropTroopAnm(bool on) {
    // Old nodes go first in either case, so switching on twice does not add the hand to a second
    // parent, and switching off is just this clearing.
    detach(hand.get());
    removeCaption();
    detach(dropHint.get());
    dropHint.reset();
    if (!on) return;
    attachHand("TOUCH_TO_DROP_TROOP");
    startDropTroopAnm();
}

void TutorialMgr::holdDropTroopAnm(bool on) {
    detach(hand.get());
    detach(dropHint.get());
    dropHint.reset();
    if (!on) return;
    attachHand("HOLD_TO_DROP_TROOP");
    startHoldDropTroopAnm();
}

void TutorialMgr::startDropTroopAnm() {
    if (!hand) return;
    // The index moves before the sequence is built, so the hand, placed at point 0, first travels
    // to point 1, and from the last point it wraps to 0.
    handPointIndex = (handPointIndex + 1) % kHandPoints;
    createEffectDrop();
    // The press goes 15 up and 15 down, so the hand is back on its point before it moves on. The
    // last action calls this method again: one round takes 0.65 seconds and the loop has no end of
    // its own.
    hand->runAction(
        engine::Sequence::create({engine::Spawn::create({engine::ScaleTo::create(0.15f, 0.8f),
                                                         engine::MoveBy::create(0.15f, engine::Vec2(0, 15))}),
                                  engine::DelayTime::create(0.1f),
                                  engine::Spawn::create({engine::ScaleTo::create(0.15f, 1.f),
                                                         engine::MoveBy::create(0.15f, engine::Vec2(0, -15))}),
                                  engine::MoveTo::create(0.25f, handPoints[handPointIndex]),
                                  engine::CallFunc::create([this] { startDropTroopAnm(); })}));
}

void TutorialMgr::startHoldDropTroopAnm() {
    if (!hand) return;
    // After a second's wait the hand is pressed once and stays down, as the matching release is
    // absent here. From then on only the drop effect repeats, every 1.15 seconds, to show a held
    // finger.
    hand->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.f),
         engine::Spawn::create(
             {engine::ScaleTo::create(0.1f, 0.8f), engine::MoveBy::create(0.1f, engine::Vec2(0, 15))}),
         engine::CallFunc::create([this] {
             hand->runAction(engine::RepeatForever::create(engine::Sequence::create(
                 {engine::CallFunc::create([this] { createEffectDrop(); }), engine::DelayTime::create(1.15f)})));
         })}));
}

void TutorialMgr::createEffectDrop() {
    engine::Node* layer = hand ? hand->getParent() : nullptr;
    // The effect is placed in the hand's own parent, so a hand that is not attached shows none.
    if (!layer) return;
    const engine::Size size = hand->getContentSize();
    const engine::Vec2 at(hand->getPositionX() - size.width / 2 + 5 * border(),
                          hand->getPositionY() + size.height / 2 - 5 * border());
    auto* effect = new FramesEffect();
    effect->play(layer, "drop_troops", 8, at, 1);
    // Gives up the reference from new; after this the effect lives by whatever references play
    // left on it.
    effect->release();
}

void TutorialMgr::changeMap() {
    if (GameDataMgr::gameState == GameState::kOwnCity) {
        // The hint text doubles as the sign that a hand animation is on; without it there is
        // nothing to clear in the city.
        if (dropHint) {
            detach(dropHint.get());
            dropHint.reset();
            dropTroopAnm(false);
            holdDropTroopAnm(false);
        }
        return;
    }
    const int step = getStep();
    // Outside the own city the step picks the gesture: single taps for the scripted attack,
    // holding for the stretch from 54 to 58.
    if (step == kAttackStep) dropTroopAnm(true);
    if (step >= 54 && step <= 58) holdDropTroopAnm(true);
}

// ---- pointing ----------------------------------------------------------------------------------

void TutorialMgr::makeTutorialArrow() {
    // An arrow made here is kept by createArrow too, which also returns early when one exists.
    // Whichever runs first decides the picture and the starting scale.
    if (arrow) return;
    arrow.reset(picture("goblin/tutorial_target.png"));
    arrow->setAnchorPoint(engine::Vec2(0.5f, 0));
    arrow->setTag(kArrowTag);
}

void TutorialMgr::createArrow() {
    if (arrow) return;
    arrow.reset(picture("arrow.png"));
    arrow->setAnchorPoint(engine::Vec2(0.5f, 0));
    arrow->setTag(kArrowTag);
    arrow->setScale(0.7f);
}

void TutorialMgr::removeCaption() {
    detach(caption.get());
    caption.reset();
}

// Hangs the arrow on `node` itself, so it moves along with it, and writes `text` above it on the
// game screen. A null node takes the old arrow and caption away and shows nothing new.
void TutorialMgr::createArrowOnObj(engine::Node* node, const std::string& text) {
    createArrow();
    detach(arrow.get());
    removeCaption();
    followed.reset(node);
    if (!node) return;
    const engine::Size size = node->getContentSize();
    arrow->setPosition(engine::Vec2(size.width / 2, size.height + 3 * border()));
    bounce(arrow.get());
    // The arrow was detached above, so it has a single parent; it has to be added before the
    // caption is placed, because the conversion to world space goes through the arrow's parents.
    node->addChild(arrow.get());
    caption.reset(LabelBM::create(text, FONT_TYPE_2, 200, engine::TextHAlignment::CENTER));
    engine::Node* screen = view().gameScreen();
    if (caption && screen) {
        const engine::Size a = arrow->getContentSize();
        caption->setPosition(arrow->convertToWorldSpace(engine::Vec2(a.width / 2, a.height)));
        screen->addChild(caption.get(), kCaptionZOrder);
    }
}

void TutorialMgr::createArrowOnLayer(engine::Node* node) {
    createArrow();
    detach(arrow.get());
    removeCaption();
    followed.reset(node);
    engine::Node* screen = view().gameScreen();
    if (!node || !screen) return;
    const engine::Vec2 at = node->convertToWorldSpace(
        engine::Vec2(screen->getContentSize().width / 2, node->getContentSize().height + 3 * border()));
    // Only the height comes from the node: the arrow stands in the middle of the visible width,
    // just above the node's top edge. It is a child of the screen and does not follow the node
    // afterwards.
    arrow->setPosition(engine::Vec2(engine::Director::getInstance()->getVisibleSize().width / 2, at.y));
    bounce(arrow.get());
    screen->addChild(arrow.get(), kCaptionZOrder);
}

void TutorialMgr::hideArrow() {
    detach(arrow.get());
    followed.reset();
}

void TutorialMgr::removeArrowFrom(const engine::Node* node) {
    // Acts only when the arrow hangs directly on this node, so a window that closes cannot take
    // away an arrow already pointing elsewhere.
    if (node && arrow && arrow->getParent() == node) hideArrow();
}

void TutorialMgr::removeCircleFrom(const engine::Node* node) {
    if (node && circle && circle->getParent() == node) detach(circle.get());
}

void TutorialMgr::createCircle() {
    if (!circle) {
        circle.reset(picture("clan_war/circle.png"));
        circle->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
}

void TutorialMgr::createCircleOnObj(engine::Node* node, float scale) {
    createCircle();
    // Unlike the arrow's methods, a null node leaves the circle where it was.
    if (!node) return;
    detach(circle.get());
    const engine::Size size = node->getContentSize();
    circle->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    circle->stopAllActions();
    // Pulses between 0.8 * scale and scale: with scale 2 it goes from 1.6 to 2 and back, 0.2
    // seconds each way.
    circle->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.2f, 0.8f * scale), engine::ScaleTo::create(0.2f, scale)})));
    circle->setRotation(0);
    node->addChild(circle.get());
}

void TutorialMgr::setButtonEnable(float) {
    // Only a button that is a Layer has its touch priority changed; with none set, or another kind
    // of node, the cast gives null and nothing happens.
    if (auto* button = dynamic_cast<engine::Layer*>(curButton.get())) button->setTouchPriority(-201);
}

void TutorialMgr::moveCameraToMapObject(MapObject* object, double scale) {
    MapMgr* maps = MapMgr::getCurInstance();
    CityMap* map = maps ? maps->getCityMap() : nullptr;
    // Callers may pass the result of a lookup directly: no object or no city map leaves the camera
    // alone.
    if (!object || !map) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    map->setScale(static_cast<float>(scale));
    map->moveViewPointTo(map->isoToPoint(object->posX, object->posY),
                         engine::Vec2(visible.width / 2, visible.height / 2), 0.3f);
}

void TutorialMgr::setEnableBuilding(bool enabled) {
    // Covers the whole building list, so enabling one building has to come after a call with
    // false.
    for (MapObject* o : data()->getBuildingList())
        if (o) o->isEnabled = enabled;
}

// ---- guidance ----------------------------------------------------------------------------------

MapObject* TutorialMgr::selected() const {
    MapMgr* maps = MapMgr::getCurInstance();
    CityMap* map = maps ? maps->getCityMap() : nullptr;
    return map ? map->getSelectedBuilding() : nullptr;
}

void TutorialMgr::focusOnShop() {
    setCurButton(view().target(Target::ShopButton));
    pointAt(curButton.get());
}

void TutorialMgr::focusOnShopRow(int target, int row) {
    TutorialView& screens = view();
    setCurButton(screens.target(static_cast<Target>(target), row));
    // Scrolls the list to the row before the arrow is put on it.
    screens.shopScrollTo(row);
    pointAt(curButton.get());
    // The arrow leans onto the row from above its middle.
    if (engine::Node* button = curButton.get(); button && arrow) {
        // Replaces the position and angle the arrow already has, so it must stay after pointAt.
        const engine::Size size = button->getContentSize();
        arrow->setPosition(engine::Vec2(size.width / 2 + 4 * border(), size.height / 2 + 10 * border()));
        arrow->setRotation(45);
    }
    screens.hideShopBack();
}

void TutorialMgr::focusOnShopItem(int row) { focusOnShopRow(static_cast<int>(Target::ShopRow), row); }

void TutorialMgr::focusOnShopRes(int row) {
    // The other packs are disabled first, leaving the pointed row as the one to buy.
    view().shopResEnableOnly(row);
    focusOnShopRow(static_cast<int>(Target::ShopResRow), row);
}

void TutorialMgr::focusOnAccept() { pointAt(view().target(Target::BarAccept)); }

void TutorialMgr::followBuild(const std::string& type, int row) {
    TutorialView& screens = view();
    screens.showRightPanel(true);
    // Follows the purchase stage by stage: with the shop open it points at the row, while the
    // bought building is being placed at the accept button, and otherwise at the shop button. The
    // row must match the type's position in its shop tab, as DEF_1 stands at row 1.
    if (screens.isShown(Shown::Shop)) {
        screens.openShopTabFor(type);
        focusOnShopItem(row);
    } else if (MapObject* placing = selected(); placing && placing->type == type) {
        focusOnAccept();
    } else {
        focusOnShop();
    }
}

void TutorialMgr::followFinishBuild(const std::string& type) {
    MapObject* building = data()->getBuilding(type);
    // The null test matters: with no such building and nothing selected, both sides would be null
    // and compare equal.
    if (building && building == selected()) {
        setCurButton(view().target(Target::BarQuickFinish));
        pointAt(curButton.get());
    } else if (building) {
        pointAt(building->getDisplayNode());
    }
}

void TutorialMgr::followUpgradeBuild(const std::string& type) {
    MapObject* building = data()->getBuilding(type);
    if (!building) return;
    TutorialView& screens = view();
    // Three stages in turn: tap the building, tap its upgrade button, then accept in the info
    // window. The last uses the screen-centred arrow.
    if (building != selected()) {
        pointAt(building->getDisplayNode());
    } else if (screens.isShown(Shown::BuildingInfo)) {
        setCurButton(screens.target(Target::InfoUpgradeAccept));
        createArrowOnLayer(curButton.get());
    } else {
        setCurButton(screens.target(Target::BarUpgrade));
        pointAt(curButton.get());
    }
}

void TutorialMgr::followTrainTroop() {
    MapObject* barrack = data()->getBuilding("BAR_1");
    if (!barrack) return;
    TutorialView& screens = view();
    if (barrack == selected()) {
        // With the first troop already on show the train window is open and nothing is pointed at
        // here; checkStatus sends that case to followFinishTrain.
        if (!screens.target(Target::TrainFirstTroop)) {
            setCurButton(screens.target(Target::BarTrain));
            pointAt(curButton.get());
        }
    } else {
        pointAt(barrack->getDisplayNode());
    }
}

void TutorialMgr::followFinishTrain() {
    TutorialView& screens = view();
    const int troops = data()->getTotalTroopAfterTrain();
    // Once the total after training reaches the goal, the arrow moves from the troop to the
    // quick-finish button; until then it stays on the first troop with the caption.
    if (troops >= kTrainedSpaces) {
        setCurButton(screens.target(Target::TrainQuickFinish));
        pointAt(curButton.get());
        return;
    }
    setCurButton(screens.target(Target::TrainFirstTroop));
    // The localised text holds one number: the troops to train.
    const std::string format = localizedText("TUTORIAL_QUICK_TRAIN");
    std::string text;
    if (format.find('%') != std::string::npos) {
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, "%d", troops);
        // The number is put in by replacing "%d", so the translated text is never used as a format
        // itself: with 5 troops "%d" becomes "5", and a text without a percent sign is shown
        // unchanged.
        text = Utility::replaceString(format, "%d", buffer);
    } else {
        text = format;
    }
    createArrowOnObj(curButton.get(), text);
}

void TutorialMgr::followBuyRes(int kind) {
    TutorialView& screens = view();
    CityHudView& hud = CityHudView::get();
    if (screens.isShown(Shown::Shop)) {
        screens.openShopBuyRes();
        // The rows are those of the buy-resources tab: 3 is elixir_10 and 0 is gold_10, so the
        // smallest pack of the kind is pointed at.
        focusOnShopRes(kind == 2 ? 3 : 0);
    } else if (hud.isBuyResOfferUp()) {
        pointAt(hud.buyResAcceptButton());
    } else {
        focusOnShop();
    }
}

// ---- the name ----------------------------------------------------------------------------------

bool TutorialMgr::sendName(const std::string& name) {
    // One name is under way at a time. A second request, or an empty name, is turned down with
    // nothing sent, since a single pendingName could not tell two answers apart.
    if (hasPendingName() || name.empty()) return false;
    pendingName = name;
    ServerCommunication::getInstance()->sendChangeName(name, false);
    return true;
}

void TutorialMgr::onChangeNameAnswer(int error) {
    if (!hasPendingName()) return;
    // Copied before the clear, because both outcomes below still need the text. Clearing in either
    // case lets the player send another name after a refusal.
    const std::string name = pendingName;
    pendingName.clear();
    if (error == 0) {
        data()->setPlayerName(name);
        return;
    }
    engine::log("the chosen name %s was refused with %d: the name stays %s", name.c_str(), error,
                data()->myInfo.name.c_str());
}
