#include "Game/GUIs/Replay/GuiReplayBottomRight.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GUIs/Replay/GuiReplayEnd.h"
#include "Game/GUIs/Replay/ReplayPanelParts.h"
#include "Game/GUIs/Replay/ReplayPanels.h"
#include "Game/Map/MapMgr.h"
#include "Game/Replay/ReplayMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/base/Log.h"
#include "widgets/UIWidget.h"

using namespace replay_panels;

bool GuiReplayBottomRight::init() { return engine::Layer::init(); }

void GuiReplayBottomRight::initGui() {
    if (!root) {
        root = loadLayout(this, kLayoutFile, "GuiReplayBottomRight");
        if (root) {
            fitToFrame(this, root);
            speedButton = wireButton(root, kSpeedButtonName, this, control_selector(GuiReplayBottomRight::onNextSpeed),
                                     "GuiReplayBottomRight");
            playAgainButton = wireButton(root, kPlayAgainButtonName, this,
                                         control_selector(GuiReplayBottomRight::onPlayAgainClick),
                                         "GuiReplayBottomRight");
            setLabel(root, "L_PLAY_AGAIN", localizedText("L_PLAY_AGAIN"));
        }
    }
    // Each replay starts on the speed button.
    setShown(root, kSpeedButtonName, true);
    if (speedButton) speedButton->setVisible(true);
    setShown(root, kPlayAgainButtonName, false);
    if (playAgainButton) playAgainButton->setVisible(false);
    setTextSpeed(MapMgr::speed);
}

void GuiReplayBottomRight::setTextSpeed(int speed) { setLabel(root, "lblSpeed", std::to_string(speed) + "X"); }

void GuiReplayBottomRight::onNextSpeed(engine::Ref*, unsigned) {
    // The battle manager turns a speed past the fastest back into 1 (it keeps MapMgr::speed at 1 or 2).
    BattleMgr::getInstance()->changeSpeedGame(MapMgr::speed * 2);
    setTextSpeed(MapMgr::speed);
}

void GuiReplayBottomRight::showPlayAgainButton() {
    if (speedButton) speedButton->setVisible(false);
    setShown(root, kSpeedButtonName, false);
    setShown(root, kPlayAgainButtonName, true);
    if (playAgainButton) playAgainButton->setVisible(true);
}

void GuiReplayBottomRight::onPlayAgainClick(engine::Ref*, unsigned) {
    setVisible(false);
    ReplayMgr* replays = ReplayMgr::getInstance();
    GuiReplayEnd* result = ReplayPanels::shared().getEndGui();
    if (result) result->setVisible(false);
    CityScreens* city = CityScreens::getCurInstance();
    LoadingGui* clouds = city ? city->getLoadingGui() : nullptr;
    if (clouds && result) {
        clouds->closeCloudWithCallBack(callfunc_selector(GuiReplayEnd::replay), result);
        return;
    }
    // No clouds (or no result panel to call back): play again at once.
    engine::log("GuiReplayBottomRight: play again without the clouds");
    if (result)
        result->replay();
    else
        replays->replay();
}

std::string GuiReplayBottomRight::getLabelText(const std::string& name) const { return labelText(root, name); }

bool GuiReplayBottomRight::isWidgetShown(const std::string& name) const { return isShown(root, name, this); }
