/*
 * Fills the defender's side of a replay: readLayout supplies the layout, then showSide gets the
 * name, the clan and the dark storage flag from the managers, with empty values where a manager is
 * absent.
 */
#include "Game/GUIs/Replay/GuiReplayTopLeft.h"

#include "Game/Battle/BattleMgr.h"
#include "Game/GUIs/Replay/ReplayPanelParts.h"
#include "Game/Replay/ReplayMgr.h"

void GuiReplayTopLeft::initGui() {
    if (!readLayout(kLayoutFile, "GuiReplayTopLeft")) return;
    const BattleMgr* battle = BattleMgr::getCurInstance();
    const ReplayMgr* replays = ReplayMgr::getCurInstance();
    showSide(replays ? replays->getDefenderName() : std::string(), battle ? battle->defenderClanIcon : 0,
             battle ? battle->defenderClanName : std::string(), battle && battle->hasDarkStorage);
    // The loot is the attacker's, shown on the other side.
    replay_panels::setShown(root, "panel_loot", false);
}
