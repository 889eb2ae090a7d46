/*
 * Loads one player's side panel and fills its name, clan and dark elixir parts. readLayout has to
 * succeed before showSide, which writes into the root it stored; once it has, further calls return
 * true at once.
 */
#include "Game/GUIs/Replay/ReplaySidePanel.h"

#include "Engine/Utility/ScreenUtils.h"
#include "Game/GUIs/Replay/ReplayPanelParts.h"
#include "widgets/UIWidget.h"

using namespace replay_panels;

bool ReplaySidePanel::readLayout(const char* file, const char* who) {
    if (root) return true;
    root = loadLayout(this, file, who);
    if (!root) return false;
    fitToFrame(this, root);
    // One factor for both axes keeps the proportions; placeOnGameScreen reads this scale back to
    // align the panel's edges.
    if (ScreenUtils* screen = ScreenUtils::share()) setScale(screen->getMinScale());
    return true;
}

void ReplaySidePanel::showSide(const std::string& name, int clanIcon, const std::string& clanName, bool darkStorage) {
    showClan(root, clanIcon, clanName);
    setShown(root, "dElixir_panel", darkStorage);
    showName(root, name);
}

std::string ReplaySidePanel::getLabelText(const std::string& name) const { return labelText(root, name); }

bool ReplaySidePanel::isWidgetShown(const std::string& name) const { return isShown(root, name, this); }

engine::Node* ReplaySidePanel::getClanBadge() const { return clanBadge(root); }
