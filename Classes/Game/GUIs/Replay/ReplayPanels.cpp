/*
 * Creates, places, updates and drops the replay's panels, and handles the popup of recent attacks
 * and the report window. The calls that bring up a panel go through showPanel, which creates and
 * retains it when none is held and otherwise just places and shows it again. Updates are skipped
 * while their panel is absent, so a time set before showGuiTimeReplay is lost. hideAllGuiReplay
 * takes panels off the scene, while forgetAll only gives up the references.
 */
#include "Game/GUIs/Replay/ReplayPanels.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Replay/GuiReplayBottomRight.h"
#include "Game/GUIs/Replay/GuiReplayEnd.h"
#include "Game/GUIs/Replay/GuiReplayTopLeft.h"
#include "Game/GUIs/Replay/GuiReplayTopRight.h"
#include "Game/GUIs/Replay/GuiTimeReplayBattle.h"
#include "Game/GUIs/Report/BattleReportGUI.h"
#include "Game/GUIs/Report/BeenAttackedGui.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Director.h"
#include "engine/base/InstanceRegistry.h"

namespace {

// The panels outlive no process: a reset lets go of what the replay manager's end left here.
const engine::ResetStep resetPanels("ReplayPanels panels", [] { ReplayPanels::shared().forgetAll(); });

engine::Node* gameScreen() {
    fr::GuiMgr* guis = fr::GuiMgr::shared();
    return guis ? guis->getScreen(MapMgr::kGameScreenId) : nullptr;
}

// Where a panel sits in the visible area (the game screen stands at its origin).
enum class Corner { TopLeft, TopRight, BottomRight, TopCentre, Centre };

void placeOnGameScreen(engine::Node* panel, Corner corner, int z) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size size = panel->getContentSize();
    // The content size leaves out the node's own scale, so the product is what the panel covers.
    // Content of 200 x 100 at scale 0.5 in a 1000 x 600 area covers 100 x 50, which puts TopRight
    // at (900, 550) and Centre at (450, 275).
    const float w = size.width * panel->getScaleX();
    const float h = size.height * panel->getScaleY();
    // The sums below give the lower left corner, so the anchor has to be there too.
    panel->setAnchorPoint(engine::Vec2(0, 0));
    float x = 0, y = 0;
    switch (corner) {
    case Corner::TopLeft: y = visible.height - h; break;
    case Corner::TopRight:
        x = visible.width - w;
        y = visible.height - h;
        break;
    case Corner::BottomRight: x = visible.width - w; break;
    case Corner::TopCentre:
        x = (visible.width - w) / 2;
        y = visible.height - h;
        break;
    case Corner::Centre:
        x = (visible.width - w) / 2;
        y = (visible.height - h) / 2;
        break;
    }
    panel->setPosition(engine::Vec2(x, y));
    // A panel that already has a parent keeps it and its z. Without a game screen the panel stays
    // unattached, and the next show call tries again.
    if (!panel->getParent())
        if (engine::Node* screen = gameScreen()) screen->addChild(panel, z);
}

// Makes the panel once (its layout read by `initialise`), puts it in place and shows it.
template <class Panel, class Init> Panel* showPanel(Panel*& panel, Init initialise, Corner corner, int z) {
    // The fill runs only for a new panel; showing a held one again does not refresh its data. It
    // also comes before placement, because reading the layout can change the panel's size and
    // scale.
    if (!panel) {
        panel = Panel::create();
        if (!panel) return nullptr;
        panel->retain();
        initialise(panel);
    }
    placeOnGameScreen(panel, corner, z);
    panel->setVisible(true);
    return panel;
}

// Unlike dropPanel, this leaves the node under its parent and gives back just the reference held
// here.
template <class Panel> void forget(Panel*& panel) {
    if (!panel) return;
    panel->release();
    panel = nullptr;
}

} // namespace

ReplayPanels& ReplayPanels::shared() {
    static ReplayPanels panels;
    return panels;
}

template <class Panel> void ReplayPanels::dropPanel(Panel*& panel) {
    if (!panel) return;
    // Removal needs a live object, so it precedes the release. Nulling the field makes the next
    // show call build a new panel.
    panel->removeFromParentAndCleanup(true);
    panel->release();
    panel = nullptr;
}

// ---- the panels on the game screen ----------------------------------------------------------

void ReplayPanels::hideAllGuiReplay() {
    // Dropped rather than hidden, so that the next replay's panels are created and filled afresh.
    dropPanel(endGui);
    dropPanel(timeGui);
    dropPanel(bottomRightGui);
    dropPanel(topLeftGui);
    dropPanel(topRightGui);
}

void ReplayPanels::showReplayEndGui() {
    showPanel(
        endGui, [](GuiReplayEnd* p) { p->initGUI(); }, Corner::Centre, kPanelZ);
}

void ReplayPanels::showGuiTimeReplay() {
    showPanel(
        timeGui, [](GuiTimeReplayBattle* p) { p->initGui(); }, Corner::TopCentre, kPanelZ);
}

void ReplayPanels::showGuiBottomRight() {
    // One z above the other panels, so the speed buttons are drawn over them where they overlap.
    showPanel(
        bottomRightGui, [](GuiReplayBottomRight* p) { p->initGui(); }, Corner::BottomRight, kSpeedPanelZ);
}

void ReplayPanels::showGuiTopLeft() {
    showPanel(
        topLeftGui, [](GuiReplayTopLeft* p) { p->initGui(); }, Corner::TopLeft, kPanelZ);
}

void ReplayPanels::showGuiTopRight() {
    showPanel(
        topRightGui, [](GuiReplayTopRight* p) { p->initGui(); }, Corner::TopRight, kPanelZ);
}

void ReplayPanels::keepEndGui(GuiReplayEnd* panel) {
    // Retained before the old one is released: if both are the same panel, releasing first could
    // destroy it.
    if (panel) panel->retain();
    if (endGui) endGui->release();
    endGui = panel;
}

void ReplayPanels::setReplayTime(long duration, int startTick) {
    if (timeGui) timeGui->setTime(duration, startTick);
}

void ReplayPanels::loopReplayTime() {
    if (timeGui) timeGui->loop();
}

void ReplayPanels::hideReplayTime() {
    // Only hidden: the clock is still held, goes on counting in loopReplayTime and reappears with
    // showGuiTimeReplay.
    if (timeGui) timeGui->setVisible(false);
}

void ReplayPanels::setReplaySpeedText(int speed) {
    if (bottomRightGui) bottomRightGui->setTextSpeed(speed);
}

void ReplayPanels::showPlayAgainButton() {
    if (bottomRightGui) bottomRightGui->showPlayAgainButton();
}

void ReplayPanels::hideReplayTopLeft() {
    if (topLeftGui) topLeftGui->setVisible(false);
}

void ReplayPanels::hideReplayTopRight() {
    if (topRightGui) topRightGui->setVisible(false);
}

void ReplayPanels::updateReplayResource() {
    if (topRightGui) topRightGui->updateResource();
}

// ---- the popup of the attacks since the last visit -----------------------------------------

void ReplayPanels::makeBeenAttackedPopup() {
    beenAttackedGui = BeenAttackedGui::create();
    if (beenAttackedGui) beenAttackedGui->retain();
}

void ReplayPanels::dropBeenAttackedPopup() { dropPanel(beenAttackedGui); }

void ReplayPanels::setNewAttacks(const std::vector<LogBattleData>* cityAttacks,
                                 const std::vector<LogBattleData>* islandAttacks) {
    if (!beenAttackedGui) return;
    // Taken off the scene without cleanup, so its actions and schedules are kept; the reference
    // held here keeps it alive while the lists are replaced.
    beenAttackedGui->removeFromParentAndCleanup(false);
    beenAttackedGui->setListLogAttacked(cityAttacks);
    beenAttackedGui->setListLogIsland(islandAttacks);
}

// ---- the report window ------------------------------------------------------------------------

void ReplayPanels::setReportListsToUpdate() {
    // Only raises the flags; no list is rebuilt in this call.
    BattleReportGUI::updateDEF = true;
    BattleReportGUI::updateATK = true;
}

void ReplayPanels::closeReportWindow() {
    if (ClanGUI* window = ClanGUI::getCurInstance()) window->closeDialog();
}

// A new panel field needs its line here too, or its reference would outlast a reset. The popup is
// included, though hideAllGuiReplay leaves it alone.
void ReplayPanels::forgetAll() {
    forget(beenAttackedGui);
    forget(endGui);
    forget(timeGui);
    forget(bottomRightGui);
    forget(topLeftGui);
    forget(topRightGui);
}
