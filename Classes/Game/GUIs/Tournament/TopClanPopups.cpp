/*
 * Shows the two pop-ups of a bracket slot: the tools for one clan, and the comparison of the two
 * clans of a pair. The bracket view removes an open pop-up with removeShown() and calls show()
 * with the slot button and an index into the manager's clan list; an index outside the list shows
 * nothing. Both pop-ups are placed in world coordinates by addOnGameScreen(), outside the
 * tournament window, so closing the window does not remove them by itself. The tools keep only the
 * index and look the clan up again when a button is tapped.
 */
#include "Game/GUIs/Tournament/TopClanPopups.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GUIs/Tournament/BattleBetDialog.h"
#include "Game/GUIs/Tournament/TopClanGUI.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

constexpr int kGameScreen = 2;
constexpr int kPopupZOrder = 100000;
constexpr float kRemoveDelay = 0.2f;

TopClanMgr* mgr() { return TopClanMgr::getInstance(); }

// Gives the layer the size of its layout, which the show() methods need for placing the pop-up. A
// layout that fails to load returns null, and the caller's init() fails with it.
CustomExt::UIWidget* loadInto(engine::Layer* layer, const char* file) {
    CustomExt::UIWidget* root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(file);
    if (!root) return nullptr;
    auto* ui = CustomExt::UILayer::create();
    ui->addWidget(root);
    layer->addChild(ui);
    layer->setContentSize(root->getSize());
    layer->setScale(ScreenUtils::share()->getMinScale());
    return root;
}

// "text number", the number in yellow.
void setValue(CustomExt::UIWidget* root, const std::string& name, const std::string& text, int value) {
    setLabel(root, name, text + std::to_string(value));
}

} // namespace

void tournament_popups::addOnGameScreen(engine::Node* popup, engine::Vec2 world) {
    // A node can have only one parent, so a pop-up still on show is detached before it is added
    // again.
    popup->removeFromParent();
    engine::Node* parent = fr::GuiMgr::shared()->getScreen(kGameScreen);
    // Without the game screen the running scene takes the pop-up; with neither, it stays detached.
    if (!parent) parent = engine::Director::getInstance()->getRunningScene();
    if (!parent) return;
    // The conversion depends on the parent, so the parent must be settled first.
    popup->setPosition(parent->convertToNodeSpace(world));
    parent->addChild(popup, kPopupZOrder);
}

// ---- the tools ---------------------------------------------------------------------------------

void TopClanToolDialog::removeShown() {
    if (TopClanToolDialog* shown = getCurInstance()) shown->removeFromParent();
}

bool TopClanToolDialog::init() {
    if (!engine::Layer::init()) return false;
    root = loadInto(this, kLayoutFile);
    if (!root) return false;
    const std::pair<const char*, int> buttons[] = {{"btn_view_clan", kViewClan},
                                                   {"btn_view_battle", kViewBattle},
                                                   {"btn_bet_battle", kBetBattle},
                                                   {"btn_bet_winner", kBetWinner}};
    for (const auto& [name, tag] : buttons)
        if (fr::Button* b = hostedButton(root, name)) {
            // The tag is what onButtonClick() chooses the action by; 32 is the release inside the
            // button.
            b->setTag(tag);
            b->addTargetWithActionForControlEvents(this, control_selector(TopClanToolDialog::onButtonClick), 32);
        }
    return true;
}

bool TopClanToolDialog::ccTouchBegan(engine::Touch*, engine::Event*) {
    // A touch beside the buttons goes no further and takes the pop-up away.
    scheduleOnce(schedule_selector(TopClanToolDialog::removeLater), kRemoveDelay);
    return true;
}

void TopClanToolDialog::removeLater(float) { removeFromParent(); }

void TopClanToolDialog::show(engine::Node* slotButton, int index) {
    TopClanMgr* m = mgr();
    if (index < 0 || index >= static_cast<int>(m->clanList.size())) return;
    clanIndex = index;
    // What is allowed depends on the moment of opening; the buttons are not updated while the
    // pop-up stays open.
    tools = tournament_bracket::toolsFor(*m, index, Utility::getCurTime());
    const std::pair<const char*, bool> states[] = {{"btn_view_clan", tools.viewClan},
                                                   {"btn_view_battle", tools.viewBattle},
                                                   {"btn_bet_battle", tools.betBattle},
                                                   {"btn_bet_winner", tools.betWinner}};
    for (const auto& [name, on] : states)
        if (fr::Button* b = hostedButton(root, name)) b->setEnabled(on);
    // Ends a pop animation still running from an earlier show(), which would otherwise go on
    // changing the scale alongside the new one.
    stopAllActions();
    setScale(0.6f);
    runAction(engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f)}));
    engine::Vec2 world = slotButton ? slotButton->convertToWorldSpaceAR(engine::Vec2()) : engine::Vec2();
    // The scale read here is the 0.6 set above, as the animation has not advanced yet: a pop-up
    // 200 high moves down by 60.
    world.y -= getContentSize().height * getScale() / 2;
    tournament_popups::addOnGameScreen(this, world);
}

void TopClanToolDialog::onButtonClick(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<fr::Button*>(sender);
    TopClanMgr* m = mgr();
    // The index is checked again because the clan list may have changed since show().
    if (!button || clanIndex < 0 || clanIndex >= static_cast<int>(m->clanList.size())) return;
    const int clanId = m->clanList[static_cast<size_t>(clanIndex)].clanId;
    switch (button->getTag()) {
    case kViewClan: CityMgr::getInstance()->showClanGui(clanId); break;
    case kViewBattle: {
        CityScreens* city = CityScreens::getCurInstance();
        LoadingGui* clouds = city ? city->getLoadingGui() : nullptr;
        if (clouds) {
            // The visit itself is left to viewBattle(), called back through the clouds; without
            // them it happens directly below.
            clouds->closeCloudWithCallBack(callfunc_selector(TopClanToolDialog::viewBattle), this);
        } else {
            ClanWarMgr::getInstance()->visitClanWarMap(clanId);
        }
        break;
    }
    case kBetBattle:
    case kBetWinner:
        if (BattleBetDialog* bet = BattleBetDialog::getInstance()) {
            // The clan must be set before either start method opens the bet. The window's bracket
            // is then hidden until its showContent() is called.
            bet->setClan(clanIndex);
            if (button->getTag() == kBetBattle)
                bet->startDialog();
            else
                bet->startWinnerBetDialog();
            if (TopClanGUI* window = TopClanGUI::getCurInstance()) window->hideContent();
        }
        break;
    default: break;
    }
    // Whatever button was tapped, the tools close after it; only the early return above leaves
    // them open.
    removeFromParent();
}

void TopClanToolDialog::viewBattle() {
    TopClanMgr* m = mgr();
    // Runs later than the tap, so the index is tested against the list as it is now.
    if (clanIndex >= 0 && clanIndex < static_cast<int>(m->clanList.size()))
        ClanWarMgr::getInstance()->visitClanWarMap(m->clanList[static_cast<size_t>(clanIndex)].clanId);
}

// ---- the comparison ----------------------------------------------------------------------------

void TopClanInfoDialog::removeShown() {
    if (TopClanInfoDialog* shown = getCurInstance()) shown->removeFromParent();
}

bool TopClanInfoDialog::init() {
    if (!engine::Layer::init()) return false;
    root = loadInto(this, kLayoutFile);
    return root != nullptr;
}

void TopClanInfoDialog::show(engine::Node* slotButton, int index) {
    TopClanMgr* m = mgr();
    const int size = static_cast<int>(m->clanList.size());
    if (index < 0 || index >= size) return;
    clanIndex = index;
    // Clearing the lowest bit gives the first clan of the pair, so 4 and 5 both give 4. Either
    // slot of a pair thus shows the same clans on the same sides.
    const int first = index & ~1;
    for (int side = 0; side < 2; ++side) {
        const std::string s = side == 0 ? "" : "_0";
        const int i = first + side;
        // The second clan can be absent: in a list of 5, index 4 has no partner at 5. Its labels
        // are emptied so that no texts of an earlier pair remain.
        if (i >= size) {
            for (const char* name : {"lb_clan_name", "lb_battle_number", "lb_star_number", "lb_bet_number",
                                     "lb_bet_champion_number", "lb_percent_life"})
                setLabel(root, name + s, "");
            continue;
        }
        const TopWorldClan& c = m->clanList[static_cast<size_t>(i)];
        setLabel(root, "lb_clan_name" + s, c.name);
        setValue(root, "lb_battle_number" + s, localizedText("L_Battle_Number"), c.battleNumber);
        setValue(root, "lb_star_number" + s, localizedText("L_Star_Number"), c.starNumber);
        setValue(root, "lb_bet_number" + s, localizedText("L_Bet_Number"), c.betNumber);
        setValue(root, "lb_bet_champion_number" + s, localizedText("L_Bet_Champion_Number"), c.betChampionNumber);
        setValue(root, "lb_percent_life" + s, localizedText("L_PERCENT_DESTROY") + " ", c.percentDestroy);
    }
    engine::Vec2 world = slotButton ? slotButton->convertToWorldSpaceAR(engine::Vec2()) : engine::Vec2();
    // Raises the point from the slot's centre to its top edge; the next step shifts it left by
    // half the pop-up's scaled width, 75 for a width of 300 at scale 0.5.
    if (slotButton) world.y += slotButton->getContentSize().height / 2;
    world.x -= getContentSize().width * getScale() / 2;
    tournament_popups::addOnGameScreen(this, world);
}
