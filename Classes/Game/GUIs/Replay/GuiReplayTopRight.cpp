#include "Game/GUIs/Replay/GuiReplayTopRight.h"

#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "Game/GUIs/Replay/ReplayPanelParts.h"
#include "Game/Replay/ReplayMgr.h"
#include "widgets/UIWidget.h"

using namespace replay_panels;

bool GuiReplayTopRight::init() { return engine::Layer::init(); }

void GuiReplayTopRight::initGui() {
    if (!root) {
        root = loadLayout(this, kLayoutFile, "GuiReplayTopRight");
        if (!root) return;
        fitToFrame(this, root);
        if (ScreenUtils* screen = ScreenUtils::share()) setScale(screen->getMinScale());
    }
    const BattleMgr* battle = BattleMgr::getCurInstance();
    showClan(root, battle ? battle->attackerClanIcon : 0, battle ? battle->attackerClanName : std::string());
    setShown(root, "dElixir_panel", battle && battle->hasDarkStorage);
    const ReplayMgr* replays = ReplayMgr::getCurInstance();
    showName(root, replays ? replays->getAttackerName() : std::string());
    // A clan-war replay shows no loot.
    setShown(root, "panel_loot", GameDataMgr::gameState == BattleScreenParts::kStateReplay);
    updateResource();
}

void GuiReplayTopRight::updateResource() {
    const BattleMgr* battle = BattleMgr::getCurInstance();
    if (!battle) return;
    setLabel(root, "label_Gold", Utility::standardNumber(battle->gold));
    setLabel(root, "label_Elixir", Utility::standardNumber(battle->elixir));
    setLabel(root, "label_DarkElixir", Utility::standardNumber(battle->darkElixir));
}

std::string GuiReplayTopRight::getLabelText(const std::string& name) const { return labelText(root, name); }

bool GuiReplayTopRight::isWidgetShown(const std::string& name) const { return isShown(root, name, this); }

engine::Node* GuiReplayTopRight::getClanBadge() const { return clanBadge(root); }
