#include "Game/GUIs/Replay/GuiReplayTopLeft.h"

#include "Engine/Utility/ScreenUtils.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/GUIs/Replay/ReplayPanelParts.h"
#include "Game/Replay/ReplayMgr.h"
#include "widgets/UIWidget.h"

using namespace replay_panels;

bool GuiReplayTopLeft::init() { return engine::Layer::init(); }

void GuiReplayTopLeft::initGui() {
    if (!root) {
        root = loadLayout(this, kLayoutFile, "GuiReplayTopLeft");
        if (!root) return;
        fitToFrame(this, root);
        if (ScreenUtils* screen = ScreenUtils::share()) setScale(screen->getMinScale());
    }
    const BattleMgr* battle = BattleMgr::getCurInstance();
    showClan(root, battle ? battle->defenderClanIcon : 0, battle ? battle->defenderClanName : std::string());
    setShown(root, "dElixir_panel", battle && battle->hasDarkStorage);
    const ReplayMgr* replays = ReplayMgr::getCurInstance();
    showName(root, replays ? replays->getDefenderName() : std::string());
    // The loot is the attacker's, shown on the other side.
    setShown(root, "panel_loot", false);
}

std::string GuiReplayTopLeft::getLabelText(const std::string& name) const { return labelText(root, name); }

bool GuiReplayTopLeft::isWidgetShown(const std::string& name) const { return isShown(root, name, this); }

engine::Node* GuiReplayTopLeft::getClanBadge() const { return clanBadge(root); }
