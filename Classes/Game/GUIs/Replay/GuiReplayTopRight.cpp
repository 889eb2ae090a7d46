/*
 * Fills the attacker's side of a replay and keeps its loot labels current. initGui gets the layout
 * through readLayout, passes name and clan to showSide and ends with updateResource, which can
 * also run by itself whenever the loot has changed.
 */
#include "Game/GUIs/Replay/GuiReplayTopRight.h"

#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/GUIs/Replay/ReplayPanelParts.h"
#include "Game/Replay/ReplayMgr.h"

using namespace replay_panels;

void GuiReplayTopRight::initGui() {
    if (!readLayout(kLayoutFile, "GuiReplayTopRight")) return;
    const BattleMgr* battle = BattleMgr::getCurInstance();
    const ReplayMgr* replays = ReplayMgr::getCurInstance();
    showSide(replays ? replays->getAttackerName() : std::string(), battle ? battle->attackerClanIcon : 0,
             battle ? battle->attackerClanName : std::string(), battle && battle->hasDarkStorage);
    // A clan-war replay shows no loot.
    setShown(root, "panel_loot", GameDataMgr::gameState == GameState::kReplay);
    updateResource();
}

void GuiReplayTopRight::updateResource() {
    const BattleMgr* battle = BattleMgr::getCurInstance();
    // Without a battle the loot labels keep their last text, whereas initGui falls back to an
    // empty clan name.
    if (!battle) return;
    setLabel(root, "label_Gold", Utility::standardNumber(battle->gold));
    setLabel(root, "label_Elixir", Utility::standardNumber(battle->elixir));
    setLabel(root, "label_DarkElixir", Utility::standardNumber(battle->darkElixir));
}
