/*
 * Slides the war map's member panel in and out and fills it for one member. startWithMember copies
 * the member, loads the layout for the panel kind, runs the update methods that kind needs and
 * slides the panel in unless it is already up. Visit, replay and attack first have the city
 * curtain closed and then act through the manager singletons, while next and previous leave the
 * choice of member to the current map.
 */
#include "Game/GUIs/ClanWar/ClanWarInfoGUI.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/ClanWar/ClanMapGUI.h"
#include "Game/GUIs/ClanWar/ClanWarScreens.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/City/CityMgr.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/Replay/ReplayMgr.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/DialogsView.h"
#include "engine/actions/Actions.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

enum Tag { kVisit = 1, kReplay = 2, kAttack = 3, kPrevious = 4, kNext = 5 };
const engine::Color3B kWhite(255, 255, 255);

float border() { return static_cast<float>(BORDER_SIZE); }
float mapScale() { return static_cast<float>(MapMgr::scale); }

// The three stars of a part: the first `stars` lit, the others grey.
void showStars(CustomExt::UIWidget* root, const char* part, int stars) {
    // A missing part or star is passed over. With 2 stars, star_0 and star_1 get the normal shader
    // and star_2 the grey one.
    CustomExt::UIWidget* holder = find(root, part);
    for (int i = 0; i < 3; ++i)
        if (CustomExt::UIWidget* star = holder ? find(holder, "star_" + std::to_string(i)) : nullptr)
            star->getRenderer()->setShaderProgramKey(i < stars ? "ShaderPositionTextureColor" : "kShaderGrayProgram");
}

std::string attackText(const std::string& name, int percentage) {
    return name + " " + std::to_string(percentage) + "%";
}

void enable(CustomExt::UIWidget* root, const char* name, bool on) {
    if (fr::Button* b = hostedButton(root, name)) b->setEnabled(on);
}

} // namespace

// Swaps the layout: the former root is removed first, and kind 1 loads clanwar_info_gui1.json. If
// loading fails, root stays null, which startWithMember checks before it sets a label.
void ClanWarInfoGUI::initGUI(int panelKind) {
    kind = panelKind;
    if (root) removeWidget(root);
    const std::string file = "tarn_gui/NewProject/clanwar_info_gui" + std::to_string(panelKind) + ".json";
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(file.c_str());
    if (!root) return;
    addWidget(root);
    wireWarPanelButtons(root, this,
                        {
                            {"visit_btn", kVisit, control_selector(ClanWarInfoGUI::visit)},
                            {"replay_btn", kReplay, control_selector(ClanWarInfoGUI::replay)},
                            {"atk_btn", kAttack, control_selector(ClanWarInfoGUI::attack)},
                            {"previous", kPrevious, control_selector(ClanWarInfoGUI::previous)},
                            {"next", kNext, control_selector(ClanWarInfoGUI::next)},
                        });
}

void ClanWarInfoGUI::startWithMember(const DataWarClansTownhall& m, int panelKind) {
    // The panel works on its own copy, so later changes reach it through markUnderAttack or a new
    // call. The loot is zeroed because kind 0 doesn't compute it.
    member = m;
    loot = {};
    initGUI(panelKind);
    if (!root) return;
    setLabel(root, "title", std::to_string(m.slotIndex + 1) + ". " + m.name);
    if (panelKind == 0 || panelKind == 1) {
        updateInfoATK();
        updateInfoDEF();
    }
    if (panelKind == 1 || panelKind == 2) updateInfoRES();
    // A panel that is already up just gets the new contents and doesn't slide in again.
    if (isOnScreen()) return;
    removeFromParentAndCleanup(false);
    // In border units, outside edit mode and at map scale 1, the panel starts at -10, rises by 13
    // to 3 and settles by 3 to 0. Edit mode starts 18.5 higher.
    setPosition(engine::Vec2(0, (GameDataMgr::isEditMode ? 8.5f : -10.f) * border()));
    if (fr::Screen* screen = fr::GuiMgr::shared()->getScreen(ClanWarScreens::kGameScreen)) screen->addChild(this, 2);
    runAction(engine::Sequence::create({engine::MoveBy::create(0.1f, engine::Vec2(0, 13 * border())),
                                        engine::MoveBy::create(0.1f, engine::Vec2(0, -3 * border() * mapScale()))}));
}

// Stops a running slide so that two don't move the panel at once, and turns the buttons' touch off
// for the 0.2 seconds it takes to leave. The panel is detached only at the end, so isOnScreen()
// stays true until then.
void ClanWarInfoGUI::closeDialog() {
    stopAllActions();
    for (const char* name : {"visit_btn", "replay_btn", "atk_btn", "previous", "next"})
        if (fr::Button* b = hostedButton(root, name)) b->setTouchEnabled(false);
    runAction(engine::Sequence::create({engine::MoveBy::create(0.1f, engine::Vec2(0, 3 * border())),
                                        engine::MoveBy::create(0.1f, engine::Vec2(0, -22 * border())),
                                        engine::CallFunc::create([this] { removeFromParentAndCleanup(false); })}));
}

void ClanWarInfoGUI::updateInfoDEF() {
    // An id of 0 means no best defence is held: replay is disabled and all three stars go grey.
    const DataMatch& best = member.bestDefence;
    enable(root, "replay_btn", best.id != 0);
    setLabel(root, "status_ATK", best.id != 0 ? attackText(best.name, best.first) : localizedText("DONT_HAVE"));
    showStars(root, "L_ATK", best.id != 0 ? best.second : 0);
}

void ClanWarInfoGUI::updateInfoATK() {
    const struct {
        const char* status;
        const char* part;
    } attacks[] = {{"status_battle_1", "L_BATTLE_1"}, {"status_battle_2", "L_BATTLE_2"}};
    // There are two attack places, filled in order; with one attack made, the second shows the
    // "DONT_HAVE" text and no lit stars.
    for (size_t i = 0; i < 2; ++i) {
        const bool made = i < member.attacks.size();
        const DataMatch* a = made ? &member.attacks[i] : nullptr;
        setLabel(root, attacks[i].status, a ? attackText(a->name, a->first) : localizedText("DONT_HAVE"));
        showStars(root, attacks[i].part, a ? a->second : 0);
    }
}

void ClanWarInfoGUI::updateInfoRES() {
    ClanWarMgr* war = ClanWarMgr::getInstance();
    enable(root, "atk_btn", war->attacksLeft > 0);
    setLabel(root, "L_INFO",
             localizedText("TOW_1") + " " + localizedText("LEVEL") + " " + std::to_string(member.townHallLevel));
    loot = war_loot::atTownHallLevel(war->config.get(), member.townHallLevel);
    CustomExt::UIWidget* panel = find(root, "panel_res");
    if (!panel) return;
    engine::Node* row = createListLabelResRight(loot.gold, loot.elixir, loot.darkElixir, 0);
    if (!row) return;
    const engine::Size size = panel->getSize();
    row->setAnchorPoint(engine::Vec2(0, 1));
    row->setPosition(engine::Vec2(size.width * 0.5f, size.height - 4 * border() / mapScale()));
    row->setScale(0.7f);
    // Each call adds another row, so the method counts on initGUI having just put up a fresh
    // panel.
    panel->getRenderer()->addChild(row);
}

void ClanWarInfoGUI::markUnderAttack(bool attacked, const std::string& attacker) {
    member.underAttack = attacked;
    member.attackerName = attacker;
}

void ClanWarInfoGUI::visit(engine::Ref*, unsigned) {
    // closeCurtain takes the next step as a callback; when it returns false the step is run here
    // instead. replay and attack follow the same pattern.
    if (!CityHudView::get().closeCurtain(callfunc_selector(ClanWarInfoGUI::doVisitPlayer), this)) doVisitPlayer();
}

void ClanWarInfoGUI::doVisitPlayer() {
    ClanWarMgr* war = ClanWarMgr::getInstance();
    // The clan id follows the map being shown, own or enemy, and is set before the scout request
    // goes out.
    GameDataMgr::getInstance()->shownInfo.clan.id = war->isShowingMyClan ? war->myClan.clanId : war->enemyClan.clanId;
    CityMgr::getInstance()->sendScoutPlayer(member.userId);
    closeDialog();
}

void ClanWarInfoGUI::replay(engine::Ref*, unsigned) {
    if (!CityHudView::get().closeCurtain(callfunc_selector(ClanWarInfoGUI::doReplay), this)) doReplay();
}

void ClanWarInfoGUI::doReplay() {
    closeDialog();
    ReplayMgr* replays = ReplayMgr::getInstance();
    // Attacker first, then defender. Names and state are set before replayBattle is called.
    replays->setReplayNames(member.bestDefence.name, member.name);
    replays->setReplayState(1);
    ClanWarMgr::getInstance()->replayBattle(member.userId);
}

void ClanWarInfoGUI::attack(engine::Ref*, unsigned) {
    if (member.underAttack) {
        DialogsView::get().popUpNotify(localizedText("CLAN_WAR_IS_BATTLING"), kWhite);
        return;
    }
    // Both refusals come before the curtain is closed, so a refused attack leaves the panel open.
    // A null army is treated like an empty one.
    const std::vector<TroopStruct>* army = ClanWarMgr::getInstance()->warArmy.get();
    if (!army || army->empty()) {
        DialogsView::get().popUpNotify(localizedText("NeedArmyToAttack"), kWhite);
        return;
    }
    if (!CityHudView::get().closeCurtain(callfunc_selector(ClanWarInfoGUI::attackEnemy), this)) attackEnemy();
}

void ClanWarInfoGUI::attackEnemy() {
    closeDialog();
    ClanWarMgr::getInstance()->attackEnemy(member.userId);
}

void ClanWarInfoGUI::next(engine::Ref*, unsigned) {
    if (ClanMapGUI* map = ClanWarScreens::currentMap()) map->nextMem();
}

void ClanWarInfoGUI::previous(engine::Ref*, unsigned) {
    if (ClanMapGUI* map = ClanWarScreens::currentMap()) map->preMem();
}
