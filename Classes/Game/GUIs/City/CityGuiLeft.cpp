/*
 * Runs the city panel that holds the attack, clan war and army manager buttons. initGUI wires the
 * three to onButtonClick, which picks the action by tag. showButton decides from the game state
 * and the player's data which of them are seen, so it has to be called again when those change. A
 * refused attack opens a dialog whose acceptance is handled by acceptCallBack. The ranking methods
 * at the end leave the panel alone and work on the current ClanGUI window.
 */
#include "Game/GUIs/City/CityGuiLeft.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/GUIs/Battle/GuiFindMatch.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/ArmyManagerObject.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/DialogsView.h"
#include "engine/base/Log.h"

namespace {
constexpr const char* kClanCastle = "CLC_1";
constexpr const char* kBarracks = "BAR_1";
constexpr const char* kWarFeature = "openWar";
// The attack caption's height above the button's bottom, before the map scale.
constexpr float kCaptionHeight = 20.f;

bool tutorialRuns() {
    TutorialMgr* tutorial = TutorialMgr::getCurInstance();
    return tutorial && tutorial->isDoing();
}

// A button is null before initGUI or when it could not be wired, and is then passed over.
void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
} // namespace

CityGuiLeft::~CityGuiLeft() = default;

void CityGuiLeft::initGUI() {
    // Made ahead of the guard, so the tutorial's buttons exist even when the layout cannot be
    // read; a repeated call adds none beyond the count.
    makeTutorialButtons(kTutorialButtons);
    if (attackButton || !loadLayout(kLayout)) return;
    const engine::SEL_ControlHandler click = control_selector(CityGuiLeft::onButtonClick);
    attackButton = wireButton(kAttackButtonName, kAttackTag, click);
    clanWarButton = wireButton(kClanWarButtonName, kClanWarTag, click);
    armyManagerButton = wireButton(kArmyManagerButtonName, kArmyManagerTag, click);
    if (!attackButton) return;
    const engine::Size size = attackButton->getContentSize();
    if (LabelBM* caption = LabelBM::create(localizedText("TO_BATTLE"), FONT_TYPE_0, size.width,
                                           engine::TextHAlignment::CENTER)) {
        // The caption is centred across the button and its height follows the map scale: on a
        // button 160 wide at scale 1.5 it stands at (80, 30).
        caption->setPosition(engine::Vec2(size.width / 2, kCaptionHeight * static_cast<float>(MapMgr::scale)));
        attackButton->addChild(caption);
    }
}

// showPermit has the last word: a request to show the panel while it is false hides it.
void CityGuiLeft::setVisible(bool visible) { CityGuiButtonPart::setVisible(visible && showPermit); }

// Being asked to show is not enough: outside the player's own city all three buttons stay hidden,
// and without GameDataMgr the army manager and clan war buttons do too. A ruined clan castle
// counts like a missing one.
void CityGuiLeft::showButton(bool show) {
    CityGuiButtonPart::showButton(show);
    const bool ownCity = show && GameDataMgr::gameState == GameState::kOwnCity;
    GameDataMgr* data = GameDataMgr::getCurInstance();
    setShown(attackButton, ownCity);
    setShown(armyManagerButton, ownCity && data && data->myInfo.townHallLevel >= kArmyManagerTownHall);
    const MapObject* castle = data ? data->getBuilding(kClanCastle) : nullptr;
    setShown(clanWarButton,
             ownCity && castle && castle->state != MapObject::kStateRuined && Utility::isOpenFeature(kWarFeature));
}

void CityGuiLeft::onButtonClick(engine::Ref* sender, unsigned event) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    switch (button ? button->getTag() : 0) {
    case kAttackTag: onAttack(sender, event); break;
    case kClanWarTag: visitClanWar(); break;
    case kArmyManagerTag: showArmyManager(); break;
    default: break;
    }
}

void CityGuiLeft::onAttack(engine::Ref*, unsigned) {
    // The selection is dropped whether or not the attack goes ahead.
    if (MapMgr* maps = MapMgr::getCurInstance())
        if (auto* map = dynamic_cast<CityMap*>(maps->getCityMap())) map->deselectBuilding();
    // The screen is made with the city's panels and kept.
    CityScreens* city = CityScreens::getCurInstance();
    GuiFindMatch* screen = city ? city->getGuiFindMatch() : nullptr;
    if (GameDataMgr::getInstance()->canAttack()) {
        // Checked before hideAllGuis, so a missing screen leaves the city's panels as they were.
        if (!screen) {
            engine::log("CityGuiLeft: no attack screen");
            return;
        }
        CityMgr::getInstance()->hideAllGuis();
        screen->show();
        if (tutorialRuns()) TutorialMgr::getInstance()->run();
        return;
    }
    DialogsView& dialogs = DialogsView::get();
    dialogs.startDialog(this, "thongbao", "NeedArmyToAttack", true);
    dialogs.setAcceptLabel(localizedText("TrainTroop"));
    dialogs.showOnlyAcceptButton();
}

// Answers the dialog onAttack opens: accepting it asks the barracks to train troops, and without a
// barracks nothing happens.
void CityGuiLeft::acceptCallBack() {
    GameDataMgr* data = GameDataMgr::getCurInstance();
    MapObject* barracks = data ? data->getBuilding(kBarracks) : nullptr;
    if (barracks) barracks->trainTroop(nullptr, 0);
}

void CityGuiLeft::visitClanWar() {
    // The tutorial's circle goes first, so it is taken off on each path below, the early return
    // included.
    if (TutorialMgr* tutorial = TutorialMgr::getCurInstance()) tutorial->removeCircleFrom(clanWarButton);
    if (!Utility::isOpenFeature(kWarFeature)) {
        // The war is not open here: the badge waits for it.
        CityMgr::getInstance()->showMessageBox("L_CLAN_WAR_PORTAL", "COMING_SOON");
        return;
    }
    CityMgr* city = CityMgr::getInstance();
    if (GameDataMgr::getInstance()->myInfo.clan.id > 0) {
        // closeCurtain is given the visit as its callback; when it returns false the visit is
        // started here directly.
        if (!CityHudView::get().closeCurtain(callfunc_selector(CityMgr::visitClanWar), city)) city->visitClanWar();
    } else {
        city->showMessageBox("L_CLAN_WAR_PORTAL", "WORLD_MAP_NO_JOIN_CLAN");
    }
    hideNotify(kClanWarButtonName);
}

void CityGuiLeft::showArmyManager() {
    if (ArmyManagerObject* army = getArmyManager()) army->showTrainDialog();
}

void CityGuiLeft::sendFindMatch() { MatchSearch::getInstance()->send(0, 0); }

// ---- the ranking window's tabs (opened by the top-left panel) ----

#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Shop/RankTab.h"
#include "Game/GUIs/Shop/TopFarmTab.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/actions/Actions.h"

void CityGuiLeft::showFarmGoldTab() {
    // Without a window the page is skipped, yet the request is still sent.
    if (ClanGUI* window = ClanGUI::getCurInstance()) window->showRankingPage(TopFarmTab::getInstance());
    ServerCommunication::getInstance()->sendGetTopFarm();
}

void CityGuiLeft::showRankTab() {
    if (ClanGUI* window = ClanGUI::getCurInstance()) window->showRankingPage(RankTab::getInstance());
    ServerCommunication::getInstance()->sendGetRank(0);
    ServerCommunication::getInstance()->sendGetRank(1);
}

void CityGuiLeft::showClanRankTab() {
    // The tournament's window has no screen yet: asked for, logged.
    engine::log("tournament window from the cached data asked for");
    ClanGUI* window = ClanGUI::getCurInstance();
    if (!window) return;
    // The lambda asks for the current window again instead of keeping the pointer, as the one seen
    // now may have been replaced after 0.1 seconds.
    window->runAction(engine::Sequence::create({engine::DelayTime::create(0.1f), engine::CallFunc::create([] {
                                                    if (ClanGUI* open = ClanGUI::getCurInstance()) open->closeDialog();
                                                })}));
}
