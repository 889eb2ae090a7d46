/*
 * Passes requests about training, spells, the army, research and heroes on to the screens that
 * handle them, keeping no state of its own. Queries and redraws go through getCurInstance and
 * quietly do nothing, or answer false or null, when the screen does not exist. Calls that fetch a
 * panel or bind a building to the troop or spell page use getInstance, because they need the page
 * to be there.
 */
#include "Game/GUIs/Train/TrainingScreens.h"

#include "Game/GUIs/Event/GodInfoGUI.h"
#include "Game/GUIs/Train/ArmyManagerGUI.h"
#include "Game/GUIs/Train/CreateSpellGUI.h"
#include "Game/GUIs/Train/ResearchDialogGUI.h"
#include "Game/GUIs/Train/SpellInfo.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"
#include "Game/GUIs/Train/TrainTroopGUI.h"
#include "Game/GUIs/Train/TroopInfoGUI.h"

namespace {
// These may return null, so each caller tests the result before using it.
TrainTroopGUI* troops() { return TrainTroopGUI::getCurInstance(); }
CreateSpellGUI* spells() { return CreateSpellGUI::getCurInstance(); }
TrainDialogGUI* window() { return TrainDialogGUI::getCurInstance(); }
} // namespace

// ---- the training window ----

bool TrainingScreens::trainWindowShows(const ObjectWithTrainDialog* object) const {
    TrainDialogGUI* w = window();
    // False without a window, so callers need no separate check that one exists.
    return w && w->shows(object);
}

bool TrainingScreens::isTrainWindowShowing() const {
    TrainDialogGUI* w = window();
    return w && w->isShowing();
}

void TrainingScreens::updateTrainWindowTitle(const std::string& text) {
    // Goes through getInstance, unlike the two queries above, and so does not depend on a window
    // being current.
    TrainDialogGUI::getInstance()->updateTitle(text);
}

// ---- the troop page ----

engine::Node* TrainingScreens::troopPanel() { return TrainTroopGUI::getInstance()->getPanel(); }

void TrainingScreens::setTroopScreenBuilding(BarrackObject* barrack) {
    // Null is accepted: the page then unbinds its former barracks and clears its slots.
    TrainTroopGUI::getInstance()->setBuilding(barrack);
}

BarrackObject* TrainingScreens::troopScreenBuilding() const {
    TrainTroopGUI* page = troops();
    // Null means either that there is no page or that the page shows no barracks; the two cannot
    // be told apart here.
    return page ? page->getBuilding() : nullptr;
}

bool TrainingScreens::isTroopScreenBusy() const {
    TrainTroopGUI* page = troops();
    // A page that does not exist counts as not busy.
    return page && page->isBusy();
}

void TrainingScreens::updateTroopTraining() {
    // During a repeat tick the page just notes the request and draws at the tick's end, so the
    // strip may not be up to date when this returns.
    if (TrainTroopGUI* page = troops()) page->updateTraining();
}

void TrainingScreens::updateTroopQuickFinish() {
    if (TrainTroopGUI* page = troops()) page->updateQuickFinish();
}

void TrainingScreens::updateTroopTime() {
    // Times are drawn at once, even during a repeat tick.
    if (TrainTroopGUI* page = troops()) page->updateTime();
}

// ---- the spell page ----

engine::Node* TrainingScreens::spellPanel() { return CreateSpellGUI::getInstance()->getPanel(); }

void TrainingScreens::setSpellScreenBuilding(SpellFactoryObject* factory) {
    CreateSpellGUI::getInstance()->setBuilding(factory);
}

SpellFactoryObject* TrainingScreens::spellScreenBuilding() const {
    CreateSpellGUI* page = spells();
    return page ? page->getBuilding() : nullptr;
}

void TrainingScreens::forgetSpellFactory(const SpellFactoryObject* factory) {
    // With no page there is no pointer to drop, and none is created just to be told.
    if (CreateSpellGUI* page = spells()) page->forget(factory);
}

void TrainingScreens::updateSpellTraining() {
    if (CreateSpellGUI* page = spells()) page->updateTraining();
}

void TrainingScreens::updateSpellList() {
    if (CreateSpellGUI* page = spells()) page->updateListItem();
}

void TrainingScreens::updateSpellTime() {
    if (CreateSpellGUI* page = spells()) page->updateTime();
}

void TrainingScreens::updateSpellQuickFinish() {
    if (CreateSpellGUI* page = spells()) page->updateQuickFinish();
}

// ---- the army page ----

engine::Node* TrainingScreens::armyPanel() { return ArmyManagerGUI::getInstane(); }

// ---- research ----

void TrainingScreens::startResearchDialog(LaboratoryObject* lab) { ResearchDialogGUI::startDialog(lab); }

LaboratoryObject* TrainingScreens::shownResearchBuilding() const {
    ResearchDialogGUI* screen = ResearchDialogGUI::getCurInstance();
    // A screen that exists but is not showing counts as none, even if it still holds a laboratory.
    return screen && screen->isShowing() ? screen->getBuilding() : nullptr;
}

void TrainingScreens::setResearchScreenBuilding(LaboratoryObject* lab) {
    // Does not ask whether the screen is showing, so a hidden one is updated as well.
    if (ResearchDialogGUI* screen = ResearchDialogGUI::getCurInstance()) screen->setBuilding(lab);
}

void TrainingScreens::researchTime(long long seconds) {
    if (ResearchDialogGUI* screen = ResearchDialogGUI::getCurInstance()) screen->researchTime(seconds);
}

void TrainingScreens::closeTroopInfo() {
    // Closes the popup only while it is showing; an instance that is already hidden is left alone.
    if (TroopInfoGUI* popup = TroopInfoGUI::getCurInstance(); popup && popup->isShowing()) popup->closeDialog();
}

void TrainingScreens::closeSpellInfo() {
    if (SpellInfo* popup = SpellInfo::getCurInstance(); popup && popup->isShowing()) popup->closeDialog();
}

// ---- heroes ----

void TrainingScreens::startGodInfo(const std::string& code, int heroLevel, bool upgradeMode) {
    // getInstance is tested for null here, so without a popup the request is dropped.
    if (GodInfoGUI* popup = GodInfoGUI::getInstance()) popup->startDialog(code, heroLevel, upgradeMode);
}
