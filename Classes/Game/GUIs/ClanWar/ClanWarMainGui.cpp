/*
 * Lays the buttons and panels over the war map and turns touches on them into actions. One of the
 * three init methods chooses the form and fills the layer. The buttons made here report to
 * onClickButton, which hands the sender's tag to clickTag. The war's state comes from ClanWarMgr
 * and is read while the layer is built, so a later registration reaches the screen through
 * registerSuccess and showBoardText. Pointers of parts a form does not use, or that could not be
 * built, stay null, so the code checks them before use.
 */
#include "Game/GUIs/ClanWar/ClanWarMainGui.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/City/ListMapBuildingGUI.h"
#include "Game/GUIs/ClanWar/ClanWarChooseMember.h"
#include "Game/GUIs/ClanWar/ClanWarLeft.h"
#include "Game/GUIs/ClanWar/ClanWarParts.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/ClanWar/ClanWarPanels.h"
#include "Game/GuiFactory.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/ClanWarView.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

#include <string>

namespace {

ClanWarMgr* war() { return ClanWarMgr::getInstance(); }

engine::Size visible() { return engine::Director::getInstance()->getVisibleSize(); }

float minScale() { return ScreenUtils::getInstance()->getMinScale(); }

// A panel built by its initGUI, or null when its layout cannot be read.
template <class P> P* buildPanel() {
    P* panel = P::create();
    // initGUI runs before the caller adds the panel, because it sets the content size from the
    // layout and the caller places the panel by that size.
    return panel && panel->initGUI() ? panel : nullptr;
}

} // namespace

ClanWarMainGui* ClanWarMainGui::create() { return createDialog<ClanWarMainGui>(); }

// The button is added to the layer here, so the caller has only to place it. setScale leaves
// getContentSize unscaled, which is why some callers multiply the size by minScale() when they
// work out a position. Null means nothing was added.
fr::Button* ClanWarMainGui::makeButton(const char* frame, const char* captionKey, const char* name, int tag) {
    fr::Button* button = GuiFactory::createButtonWithFrameName(localizedText(captionKey), frame);
    if (!button) return nullptr;
    button->setName(name);
    button->setTag(tag);
    button->setScale(minScale());
    button->setDefaultTouchPriority(0);
    button->addTargetWithActionForControlEvents(this, control_selector(ClanWarMainGui::onClickButton),
                                                engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    addChild(button, 1);
    return button;
}

void ClanWarMainGui::initMainGUI() {
    form = kMapForm;
    ClanWarMgr* w = war();
    const engine::Size size = visible();
    const GameDataMgr* data = GameDataMgr::getInstance();
    if (engine::Sprite* shadow = engine::Sprite::create("shadow.png")) {
        shadow->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        addChild(shadow);
    }
    left = ClanWarLeft::create();
    if (left) {
        left->setPosition(engine::Vec2(0, 0));
        addChild(left, 1);
    }
    // The war map may hold a war whose first side is not the player's clan. Sorting is offered for
    // the player's own clan alone, and not on the battle day.
    const bool ownWar = w->myClan.clanId == data->myInfo.clan.id;
    if (!w->isBattleDay() && ownWar) {
        sortButton = makeButton("clan_war/sort_building.png", "SORT_BUILDING_WAR", "buttonSortWar", kSortTag);
        if (sortButton) {
            const engine::Size b = sortButton->getContentSize();
            // The position is the button's centre, so half the scaled size keeps it inside the
            // corner: a button 100 wide at scale 0.5 has its centre 25 plus BORDER_SIZE from the
            // right edge.
            sortButton->setPosition(engine::Vec2(size.width - b.width * minScale() * 0.5f - BORDER_SIZE,
                                                 BORDER_SIZE + b.height * minScale() * 0.5f));
        }
    }
    // A clan id of -1 marks a war without an enemy. The scores and both side buttons are then not
    // built, and showSideButtons finds nothing to switch.
    const bool enemy = w->enemyClan.clanId != -1;
    if (enemy) {
        topCenter = buildPanel<ClanWarTopCenter>();
        if (topCenter) {
            const engine::Size t = topCenter->getContentSize();
            // A panel 400 wide on a screen 1000 wide gets x = 500 - 200 = 300, which centres it.
            topCenter->setPosition(
                engine::Vec2(size.width * 0.5f - t.width * 0.5f, size.height - t.height - BORDER_SIZE));
            addChild(topCenter, 1);
        }
        homeButton = makeButton("clan_war/pre_1.png", "CLAN_HOME", "buttonOwnSide", kOwnSideTag);
        enemyButton = makeButton("clan_war/next_1.png", "CLAN_ENERMY", "buttonEnemySide", kEnemySideTag);
        // Both buttons take the same place at the right edge, so only one may be visible at a
        // time; showSideButtons keeps that rule.
        for (fr::Button* b : {homeButton, enemyButton})
            if (b)
                b->setPosition(
                    engine::Vec2(size.width - b->getContentSize().width * 0.5f - BORDER_SIZE, size.height * 0.5f));
        showSideButtons(false);
    }
    // The board has to exist before the registration checks below, since showBoardText drops its
    // text silently without it. It stays hidden until a text is set.
    bottomBoard = buildPanel<ClanWarBottomBoard>();
    if (bottomBoard) {
        bottomBoard->setPosition(engine::Vec2(size.width * 0.5f - bottomBoard->getContentSize().width * 0.5f,
                                              static_cast<float>(BORDER_SIZE)));
        bottomBoard->setVisible(false);
        addChild(bottomBoard, 1);
    }
    // A pause end of 0 means no tournament pause is running. Only a leader whose clan is not yet
    // registered gets the button; everyone else reads the registration's state on the board.
    if (w->isRegisterDay() && w->tournamentPauseEndAt(Utility::getCurTime()) == 0) {
        const bool leader = data->myInfo.clanTitle == 1;
        if (!leader || w->isRegistered) {
            showBoardText(w->isRegistered ? "CLAN_WAR_REGISTERED" : "CLAN_WAR_NOT_REGISTER");
        } else {
            registerButton = makeButton("pop_up/button2.png", "L_REGISTER_CLAN_MAP", "buttonRegisterWar", kRegisterTag);
            if (registerButton)
                registerButton->setPosition(engine::Vec2(BORDER_SIZE + size.width * 0.5f,
                                                         BORDER_SIZE + registerButton->getContentSize().height * 0.5f));
        }
    }
    // Once registration is over, a clan still without an enemy is told so on the board, as there
    // are no scores to show.
    if ((w->isPrepareDay() || w->weekDay == w->attackDate) && !enemy) showBoardText("CLAN_WAR_EXPIRED_REGISTER");
}

// The player's name and clan are not filled in here: the top left panel gets them through
// setScoutInfo.
void ClanWarMainGui::initScoutGUI() {
    form = kScoutForm;
    const engine::Size size = visible();
    returnButton = makeButton("clan_war/clan_map.png", "RETURN_CLAN_MAP", "buttonReturnWarMap", kReturnTag);
    if (returnButton) {
        const engine::Size b = returnButton->getContentSize();
        returnButton->setPosition(
            engine::Vec2(BORDER_SIZE + b.width * minScale() * 0.5f, BORDER_SIZE + b.height * minScale() * 0.5f));
    }
    topLeft = buildPanel<ClanWarTopLeft>();
    if (topLeft) {
        topLeft->setPosition(engine::Vec2(0, size.height - topLeft->getContentSize().height * topLeft->getScale()));
        addChild(topLeft, 1);
    }
    bottomCenter = buildPanel<ClanWarBottomCenter>();
    if (bottomCenter) {
        bottomCenter->setPosition(engine::Vec2(size.width * 0.5f - bottomCenter->getContentSize().width * 0.5f,
                                               static_cast<float>(BORDER_SIZE)));
        addChild(bottomCenter, 1);
    }
}

// Without the panel, or with a user who is not on the enemy side, the method ends early: the loot
// fields keep their values and the manager's currentBattle is not replaced.
void ClanWarMainGui::initBattleGUI(int userId) {
    form = kBattleForm;
    ClanWarMgr* w = war();
    topLeft = buildPanel<ClanWarTopLeft>();
    if (!topLeft) return;
    topLeft->setPosition(engine::Vec2(0, visible().height - topLeft->getContentSize().height * topLeft->getScale()));
    addChild(topLeft, 1);
    const int i = w->findNumberOfPlayer(userId);
    if (i < 0 || i >= static_cast<int>(w->enemyClan.members.size())) {
        engine::log("ClanWarMainGui: member %d is not on the enemy side", userId);
        return;
    }
    const DataWarClansTownhall& m = w->enemyClan.members[static_cast<size_t>(i)];
    // The place shown counts from 1, so the member at index 0 appears as "1." and the name.
    topLeft->setScoutInfo(std::to_string(i + 1) + ". " + m.name, w->enemyClan.clanName, w->enemyClan.emblem);
    const ClanWarMgr::BattleReward loot = w->lootForTownHall(m.townHallLevel);
    goldLoot = loot.gold;
    elixirLoot = loot.elixir;
    darkLoot = loot.darkElixir;
    // The manager gets the same loot as this layer's fields, so both hold equal figures for the
    // battle.
    w->currentBattle = loot;
    topLeft->setLootInfo(goldLoot, elixirLoot, darkLoot);
}

void ClanWarMainGui::onClickButton(engine::Ref* sender, unsigned) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) clickTag(node->getTag());
}

void ClanWarMainGui::clickTag(int tag) {
    ClanWarMgr* w = war();
    switch (tag) {
    case kHomeTag: ClanWarLeft::leaveWarMap(); break;
    case kSortTag: sortClanMode(); break;
    case kOwnSideTag:
        showSideButtons(false);
        ClanWarView::get().showMapSide(false, true);
        break;
    case kEnemySideTag: showEnemyMapWithAnimation(true); break;
    case kReturnTag:
        // closeCurtain returning false means the clouds will not make the call, so the map is
        // asked for at once; otherwise the touch would have no effect.
        if (!CityHudView::get().closeCurtain(callfunc_selector(ClanWarMainGui::doReturnToMap), this)) doReturnToMap();
        break;
    case kRegisterTag:
        // The member choice opens only when the war manager accepts the declaration. Otherwise a
        // message names the smallest number of members needed.
        if (w->checkValidDeclare()) {
            if (ClanWarChooseMember* choice = ClanWarChooseMember::getInstance()) {
                choice->startDialog();
                choice->setMemberList();
            }
        } else {
            const std::string text = war_parts::withNumber("CLAN_WAR_NOT_ENOUGH_MEMBER", w->getMinUser());
            CityMgr::getInstance()->showMessageBoxCustom(localizedText("thongbao"), text);
        }
        break;
    case kBattleTag: BattleMgr::getInstance()->startBattleInWar(); break;
    default: break;
    }
}

void ClanWarMainGui::doReturnToMap() { war()->visitCurrentWarMap(); }

void ClanWarMainGui::showSideButtons(bool enemyShown) {
    if (homeButton) homeButton->setVisible(enemyShown);
    if (enemyButton) enemyButton->setVisible(!enemyShown);
}

// The button and the board both sit at the bottom centre, so the button is hidden before the board
// appears.
void ClanWarMainGui::registerSuccess() {
    if (registerButton) registerButton->setVisible(false);
    showBoardText("CLAN_WAR_REGISTERED");
}

// The buttons switch before the map starts to move, so during the animation the way back to the
// own side is already offered.
void ClanWarMainGui::showEnemyMapWithAnimation(bool animated) {
    engine::log("buttonHome");
    showSideButtons(true);
    engine::log("buttonEnermy");
    engine::log("clanMapGui");
    ClanWarView::get().showMapSide(true, animated);
}

void ClanWarMainGui::sortClanMode() {
    // The list is fetched only after this call has started the mode, and it may still be null.
    ListMapBuildingGUI::startWithCityMode(false);
    if (ListMapBuildingGUI* list = ListMapBuildingGUI::getCurInstance()) list->showClanCamp();
}

void ClanWarMainGui::showBoardText(const std::string& key) {
    if (!bottomBoard) return;
    bottomBoard->setText(key);
    bottomBoard->setVisible(true);
}
