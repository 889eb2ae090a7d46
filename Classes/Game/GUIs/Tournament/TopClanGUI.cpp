/*
 * Builds the tournament window from its layout and fills it from TopClanMgr, which supplies the
 * clans, the round and the phase times. TopClanGUI keeps one GroupRoundGUI for all groups: a
 * change of group must call both the view's updateData(), which redraws the slots, and
 * setSelectGroup(), which repaints the tabs, as neither calls the other. init() shows a first
 * group, startDialog() moves to the own clan's group if there is one, and tick() renews the
 * countdown each second between onEnter() and onExit(). A slot button's tag is its local number,
 * which localToGlobal() turns into the clan list index the pop-ups take.
 */
#include "Game/GUIs/Tournament/TopClanGUI.h"

#include "Game/Battle/ClanBadges.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Clan/TopClanTutorialDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/BetHistoryGUI.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GUIs/Tournament/MemberListGUI.h"
#include "Game/GUIs/Tournament/TopClanPopups.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILabel.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

#include <cstdio>
#include <ctime>

using namespace layout_widgets;
namespace tb = tournament_bracket;

namespace {

// The index is the group number and becomes the button's tag, so the order must stay. The final
// group sits at index NUM_GROUP, which is why the loops over this table include that value.
constexpr const char* kGroupButtons[] = {"btn_group_a", "btn_group_b", "btn_group_c", "btn_group_d",    "btn_group_e",
                                         "btn_group_f", "btn_group_g", "btn_group_h", "btn_group_final"};
constexpr const char* kRoundButtons[] = {"btn_round64",     "btn_round32",   "btn_round16",
                                         "btn_quaterfinal", "btn_semifinal", "btn_final"};
// Goes by the same round index as kRoundButtons and the calendar's attack times, so all three must
// keep one order.
constexpr const char* kDateLabels[] = {"L_ROUND64_DATE",     "L_ROUND32_DATE",   "L_ROUND16_DATE",
                                       "L_QUATERFINAL_DATE", "L_SEMIFINAL_DATE", "L_FINAL_DATE"};
constexpr float kAvatarScale = 0.7f;
// All star markers share this tag, so drawStars() also needs their count to remove them.
constexpr int kStarTag = 79;

TopClanMgr* mgr() { return TopClanMgr::getInstance(); }
long long now() { return Utility::getCurTime(); }
int ownClan() { return GameDataMgr::getInstance()->myInfo.clan.id; }

void setPicture(fr::Button* button, const std::string& frame, bool mirrored = false) {
    if (!button) return;
    button->setFrameName(frame);
    button->setScaleX(mirrored ? -1.f : 1.f);
}

// The clan picture in the centre of the slot button, in place of the one before.
void putAvatar(fr::Button* button, int avatar, bool grey) {
    button->removeChildByTag(GroupRoundGUI::kAvatarTag);
    engine::Sprite* picture = engine::Sprite::create(clan_badges::pictureName(clan_badges::kMedium, avatar));
    // With no picture to load, an empty sprite stands in, so the calls below always have a node to
    // work on.
    if (!picture) picture = engine::Sprite::create();
    picture->setScale(kAvatarScale);
    const engine::Size size = button->getContentSize();
    picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    picture->setShaderProgramKey(grey ? fr::Button::kShaderGrayKey : fr::Button::kShaderNormalKey);
    // Order 1 keeps the avatar beneath the own clan's highlight, which is added at order 2.
    button->addChild(picture, 1, GroupRoundGUI::kAvatarTag);
}

} // namespace

// ---- the bracket view --------------------------------------------------------------------------

GroupRoundGUI* GroupRoundGUI::create() {
    // A view whose init() fails has not reached the autorelease pool yet and is deleted directly.
    // On success the caller must add the view to a parent, or the pool releases it.
    auto* view = new GroupRoundGUI();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

// Names the column and the row, both counted from 1. The columns begin at 0, 8, 12 and 14, so 7
// gives "_1_8", 9 gives "_2_2", 13 gives "_3_2" and 14 gives "_4". The range is not checked:
// callers pass 0 to kSlots - 1.
std::string GroupRoundGUI::suffixOf(int local) {
    char text[16];
    if (local < 8)
        std::snprintf(text, sizeof text, "_1_%d", local + 1);
    else if (local < 12)
        std::snprintf(text, sizeof text, "_2_%d", local - 7);
    else if (local < 14)
        std::snprintf(text, sizeof text, "_3_%d", local - 11);
    else
        std::snprintf(text, sizeof text, "_4");
    return text;
}

bool GroupRoundGUI::init() {
    if (!engine::Layer::init()) return false;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (!root) return false;
    auto* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    addChild(layer);
    setLabel(root, "lb_title", localizedText("L_GROUP_A"));
    // Empty slots from the start, so the vector can be indexed by local number before the first
    // updateData().
    slots.assign(tb::kSlots, tb::Slot{});
    for (int local = 0; local < tb::kSlots; ++local) {
        const std::string s = suffixOf(local);
        if (fr::Button* button = hostedButton(root, "btn_clan" + s)) {
            // onSlotTouch() serves all slots and tells them apart by this tag.
            button->setTag(local);
            button->setZoomOnTouchDown(false);
            for (unsigned event : {1u, 32u, 64u, 128u})
                button->addTargetWithActionForControlEvents(this, control_selector(GroupRoundGUI::onSlotTouch), event);
        }
        // The whole bracket stays hidden until updateData() decides slot by slot what to show.
        for (const char* name : {"btn_clan", "lb_clan_name", "img_resource", "bg_item", "bg_clan_name"})
            setShown(root, name + s, false);
    }
    return true;
}

fr::Button* GroupRoundGUI::slotButton(int local) const { return hostedButton(root, "btn_clan" + suffixOf(local)); }

void GroupRoundGUI::updateData(int g) {
    // Kept for later: the overload without arguments and the touch handlers work on this group.
    group = g;
    TopClanMgr* m = mgr();
    setLabel(root, "lb_title", tb::titleOf(*m, group));
    slots = tb::slotsOf(*m, group, ownClan());
    const bool final = group == TopClanMgr::NUM_GROUP;
    for (int local = 0; local < tb::kSlots; ++local) {
        const tb::Slot& slot = slots[static_cast<size_t>(local)];
        const std::string s = suffixOf(local);
        setShown(root, "btn_clan" + s, slot.shown);
        setShown(root, "lb_clan_name" + s, slot.shown);
        setShown(root, "img_resource" + s, slot.betResource != 0);
        setShown(root, "bg_clan_name" + s, slot.shown && final);
        // The winner's slot keeps its item background in every group, even with no winner to show;
        // the other slots have one in the final group only.
        setShown(root, "bg_item" + s, (slot.shown && final) || local == tb::kWinnerSlot);
        setLabel(root, "lb_clan_name" + s, slot.name);
        fr::Button* button = slotButton(local);
        if (!button) continue;
        // The view is reused from group to group, so a highlight left by the group shown before
        // must go first.
        button->removeChildByTag(kHighlightTag);
        // A hidden slot may keep its old avatar, since its button is hidden too. A placeholder
        // gets picture 0.
        if (slot.shown) putAvatar(button, slot.placeholder ? 0 : slot.avatar, slot.grey);
        if (slot.ownClan) {
            engine::Sprite* mark = engine::Sprite::create("main/ic_highlight_my_clan.png");
            if (!mark) mark = engine::Sprite::create();
            const engine::Size size = button->getContentSize();
            mark->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            button->addChild(mark, 2, kHighlightTag);
        }
    }
    drawStars();
}

// Draws one marker between a slot and the slot it leads to, for clans of the manager's current
// round only. Old markers go before the early returns, so a change of phase or group leaves none
// behind.
void GroupRoundGUI::drawStars() {
    CustomExt::UIWidget* holder = find(root, "bg_group_round");
    engine::Node* parent = holder ? holder->getRenderer() : root->getRenderer();
    // One call removes one child, hence a call for each marker counted. The parent must be the
    // node the markers were added to.
    for (int i = 0; i < starMarkers; ++i) parent->removeChildByTag(kStarTag);
    starMarkers = 0;
    TopClanMgr* m = mgr();
    const long long t = now();
    if (m->isRegisterTime(t) || m->isPrepareTime(t)) return;
    if (m->is32Clan() && m->round != 0) return;
    for (int local = 0; local < tb::kSlotsBeforeWinner; ++local) {
        const tb::Slot& slot = slots[static_cast<size_t>(local)];
        // Two neighbours lead to one slot of the next column: 0 and 1 to 8, 5 to 10, 11 to 13, 12
        // and 13 to 14.
        const int next = local / 2 + 8;
        if (!slot.shown || slot.placeholder || next >= tb::kSlots) continue;
        if (m->convertFromGlobal2Round(slot.global) != m->round) continue;
        fr::Button* from = slotButton(local);
        fr::Button* to = slotButton(next);
        if (!from || !to) continue;
        // Both ends are taken in world space because the buttons and the markers' parent have
        // different coordinates; the result is converted to the parent's space when the marker is
        // placed.
        const engine::Vec2 p = from->convertToWorldSpaceAR(engine::Vec2());
        const engine::Vec2 q = to->convertToWorldSpaceAR(engine::Vec2());
        const int stars = m->clanList[static_cast<size_t>(slot.global)].starNumber;
        const engine::Vec2 at = local == 12 || local == 13 ? m->getPositionForStarQuaterfinals(p, q, stars)
                                                           : m->getPositionForStar(p, q, stars);
        engine::Sprite* marker = engine::Sprite::create(local % 2 == 0 ? "main/point1.png" : "main/point2.png");
        if (!marker) marker = engine::Sprite::create();
        marker->setName("star_marker");
        marker->setPosition(parent->convertToNodeSpace(at));
        parent->addChild(marker, 3, kStarTag);
        ++starMarkers;
    }
}

// A press starts the clock and update(); a release or cancel stops both and takes the info pop-up
// away. Only a release inside the button can open the tools.
void GroupRoundGUI::onSlotTouch(engine::Ref* sender, unsigned event) {
    auto* button = dynamic_cast<fr::Button*>(sender);
    if (!button) return;
    const int local = button->getTag();
    switch (event) {
    case 1:
        pressPending = true;
        infoShown = false;
        pressedSlot = local;
        held = 0;
        scheduleUpdate();
        return;
    case 32: {
        // held is the sum of the frame times since the press, so a tap that ends before the next
        // frame counts as 0.
        const tb::Press outcome = tb::atRelease(held);
        pressPending = false;
        unscheduleUpdate();
        TopClanInfoDialog::removeShown();
        // A press that is not a tap ends here, so the tools do not open after the info pop-up. The
        // winner's slot has no tools at all.
        if (outcome != tb::Press::kTool || local == tb::kWinnerSlot) return;
        TopClanToolDialog::removeShown();
        TopClanToolDialog::getInstance()->show(button, tb::localToGlobal(*mgr(), local, group));
        return;
    }
    default:
        pressPending = false;
        unscheduleUpdate();
        TopClanInfoDialog::removeShown();
        return;
    }
}

void GroupRoundGUI::update(float dt) {
    if (!pressPending) return;
    held += dt;
    // infoShown limits this to once per press, though update() goes on running until the release.
    if (!infoShown && tb::whileHeld(held) == tb::Press::kInfo) showInfo();
}

void GroupRoundGUI::showInfo() {
    // Set before the winner test, so that a press held on the winner's slot is settled too and
    // does not return here on every frame.
    infoShown = true;
    if (pressedSlot == tb::kWinnerSlot) return;
    TopClanInfoDialog::removeShown();
    TopClanInfoDialog::getInstance()->show(slotButton(pressedSlot), tb::localToGlobal(*mgr(), pressedSlot, group));
    TopClanToolDialog::removeShown();
}

// ---- the window --------------------------------------------------------------------------------

bool TopClanGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    if (CustomExt::UIWidget* bg = find(root, "panel_bg")) bg->setScale(ScreenUtils::share()->getMinScale());
    wireButton(root, "btn_exit", 0, control_selector(TopClanGUI::close));
    wireButton(root, "btn_tutorial", kTutorial, control_selector(TopClanGUI::onButtonClick));
    wireButton(root, "btn_member_list", kMembers, control_selector(TopClanGUI::onButtonClick));
    wireButton(root, "btn_bet_history", kBetHistory, control_selector(TopClanGUI::onButtonClick));
    wireButton(root, "btn_battle_field", kBattlefield, control_selector(TopClanGUI::onButtonClick));
    const TournamentCalendar c = mgr()->calendar();
    for (int r = 0; r < TournamentCalendar::kRounds; ++r) {
        // The round tabs only display the current round; they take no touches.
        if (fr::Button* b = hostedButton(root, kRoundButtons[r])) b->setEnabledNoEff(false);
        const std::tm local = *Utility::longToTM(static_cast<long>(c.attack[static_cast<size_t>(r)]));
        char date[32];
        // tm_mon counts from 0, so 5 March (day 5, month 2) gives "5/3 ".
        std::snprintf(date, sizeof date, "%d/%d ", local.tm_mday, local.tm_mon + 1);
        setLabel(root, kDateLabels[r], date);
    }
    for (int g = 0; g <= TopClanMgr::NUM_GROUP; ++g) {
        // These tags are group numbers and overlap the values of Tag; the two stay apart because
        // group buttons report to onSelectGroup() and not to onButtonClick().
        if (fr::Button* b = wireButton(root, kGroupButtons[g], g, control_selector(TopClanGUI::onSelectGroup)))
            b->setZoomOnTouchDown(false);
        // The final group has no letter and gets its text below. For g = 2 the label is
        // "L_GROUP_C", with the C on its second line.
        if (g < TopClanMgr::NUM_GROUP)
            setLabel(root, std::string("L_GROUP_") + "ABCDEFGH"[g], localizedText("L_GROUP") + "\n" + "ABCDEFGH"[g]);
    }
    setLabel(root, "FINAL_GROUP", localizedText("FINAL_GROUP"));
    setShown(root, "L_PREPARATION_TIME", true);
    setShown(root, "lb_preparation_time", true);
    makeGroupView();
    const int first = tb::groupAtBuild(now());
    if (groupView) groupView->updateData(first);
    setSelectGroup(first);
    warResetTime = ClanWarMgr::getInstance()->getResetTime();
    return true;
}

void TopClanGUI::makeGroupView() {
    // Makes the call repeatable: an existing view is kept, and after a failed creation the pointer
    // is still null, so the next call tries again. Callers therefore test groupView afterwards.
    if (groupView) return;
    groupView = GroupRoundGUI::create();
    if (!groupView) return;
    CustomExt::UIWidget* bg = find(root, "panel_bg");
    engine::Node* parent = bg ? bg->getRenderer() : root->getRenderer();
    groupView->setPosition(engine::Vec2());
    parent->addChild(groupView, 1);
}

void TopClanGUI::startDialog() {
    // The data goes in before the base class opens the dialog, so the window does not open on the
    // group chosen in init() when the own clan has one.
    initData();
    BasePopupDialog::startDialog();
}

void TopClanGUI::onEnter() {
    BasePopupDialog::onEnter();
    // Fills the countdown at once; the scheduled call comes only after the first second.
    tick(0);
    schedule(schedule_selector(TopClanGUI::tick), 1.f);
}

void TopClanGUI::onExit() {
    unschedule(schedule_selector(TopClanGUI::tick));
    BasePopupDialog::onExit();
}

void TopClanGUI::initData() {
    TopClanMgr* m = mgr();
    const long long t = now();
    const bool plays = m->isPlayingClan(ownClan(), t) && m->calendar().isRunning(t);
    setShown(root, "btn_member_list", plays);
    setShown(root, "btn_battle_field", plays);
    const int g = m->getShowGroup(ownClan());
    // With -1 there is no group to prefer, and the one already on view stays.
    if (g != -1) {
        makeGroupView();
        if (groupView) groupView->updateData(g);
        setSelectGroup(g);
    }
    setBattleRound(m->round);
    setShown(root, "btn_bet_history", m->isTimeForReceiveBet(t));
}

void TopClanGUI::updateData() {
    // Off the stage nothing is redrawn; startDialog() reads the manager afresh through initData().
    if (!isRunning()) return;
    if (groupView) groupView->updateData();
    setBattleRound(mgr()->round);
    if (BetHistoryGUI* history = BetHistoryGUI::getCurInstance()) history->updateData();
}

void TopClanGUI::hideContent() {
    // Only the bracket disappears; the tabs, buttons and countdown stay, and tick() runs on.
    if (groupView) groupView->setVisible(false);
}

void TopClanGUI::showContent() {
    if (groupView) groupView->setVisible(true);
}

void TopClanGUI::setVisibleDate(bool shown) {
    for (const char* name : kDateLabels) setShown(root, name, shown);
}

void TopClanGUI::setSelectGroup(int g) {
    selectedGroup = g;
    const int last = TopClanMgr::NUM_GROUP;
    for (int i = 0; i <= last; ++i) {
        const bool edge = i == 0 || i == last;
        const bool on = i == g;
        const std::string frame = edge ? (on ? "main/btn_battle_group_selected_left.png"
                                             : "main/btn_battle_group_left.png")
                                       : (on ? "main/btn_battle_group_selected.png" : "main/btn_battle_group.png");
        // Both ends of the row share the "left" frames; the last tab shows them mirrored.
        // setPicture() writes the scale each time, so the other tabs are set back to 1.
        setPicture(hostedButton(root, kGroupButtons[i]), frame, i == last);
    }
}

void TopClanGUI::setBattleRound(int r) {
    // A round outside the tabs' range matches none of them, and all get the plain frame.
    selectedRound = r;
    const long long t = now();
    for (int i = 0; i < TournamentCalendar::kRounds; ++i) {
        fr::Button* b = hostedButton(root, kRoundButtons[i]);
        if (!b) continue;
        if (i != r) {
            b->setFrameName("main/btn_battle_round.png");
            continue;
        }
        setShown(root, kRoundButtons[i], true);
        // Outside the preparation and battle phases neither branch applies, and the tab keeps the
        // frame it had.
        if (mgr()->isPrepareTime(t))
            b->setFrameName("main/btn_battle_round_selected_1.png");
        else if (mgr()->isBattleTime(t))
            b->setFrameName("main/btn_battle_round_selected.png");
    }
}

void TopClanGUI::onButtonClick(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<fr::Button*>(sender);
    if (!button) return;
    switch (button->getTag()) {
    case kMembers:
        if (MemberListGUI* members = MemberListGUI::getInstance()) members->startDialog();
        closeDialog();
        break;
    case kBetHistory:
        if (BetHistoryGUI* history = BetHistoryGUI::getInstance()) history->startDialog();
        closeDialog();
        break;
    case kBattlefield: {
        CityScreens* city = CityScreens::getCurInstance();
        LoadingGui* clouds = city ? city->getLoadingGui() : nullptr;
        // With a loading screen at hand, the map visit waits as the callback of the closing
        // clouds; otherwise it happens at once.
        if (clouds)
            clouds->closeCloudWithCallBack(callfunc_selector(TopClanGUI::visitClanWarMap), this);
        else
            visitClanWarMap();
        break;
    }
    case kTutorial:
        if (TopClanTutorialDialog* tutorial = TopClanTutorialDialog::getInstance()) tutorial->startDialog();
        break;
    default: break;
    }
}

void TopClanGUI::visitClanWarMap() { ClanWarMgr::getInstance()->visitClanWarMap(ownClan()); }

void TopClanGUI::onSelectGroup(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<fr::Button*>(sender);
    if (!button) return;
    makeGroupView();
    if (groupView) groupView->updateData(button->getTag());
    setSelectGroup(button->getTag());
    // The tool pop-up hangs on the game screen, not in this window, and belongs to a slot of the
    // group just left, so it must be removed separately.
    TopClanToolDialog::removeShown();
}

void TopClanGUI::close(engine::Ref*, unsigned) {
    TopClanToolDialog::removeShown();
    TopClanInfoDialog::removeShown();
    closeDialog();
}

void TopClanGUI::requestInfo(float) { mgr()->getClanTournamentInfo(); }

// Picks the title and seconds in a fixed order: a pending update first, then the running phase,
// then the time for collecting bets. At t = 1000 an updateTime of 1030 shows 30 seconds; with no
// update and a warResetTime of 4600, a preparation or battle phase shows 3600.
void TopClanGUI::tick(float) {
    TopClanMgr* m = mgr();
    const long long t = now();
    updateTime = m->getTimeToUpdate(t);
    const bool collect = m->isTimeForReceiveBet(t);
    const bool shown = m->calendar().isRunning(t) || updateTime > 0 || collect;
    setShown(root, "L_PREPARATION_TIME", shown);
    setShown(root, "lb_preparation_time", shown);
    // Once the stored reset time is reached, the tournament data is requested again and the reset
    // time read anew for the next countdown.
    if (warResetTime <= t) {
        m->getClanTournamentInfo();
        warResetTime = ClanWarMgr::getInstance()->getResetTime();
    }
    const char* title = "L_Time_For_Receive_Bet";
    if (updateTime > 0) {
        title = "L_Update_Time";
        countdownLeft = updateTime - t;
        // The countdown has just reached zero; the new data is requested one second later.
        if (updateTime == t) scheduleOnce(schedule_selector(TopClanGUI::requestInfo), 1.f);
    } else if (m->isPrepareTime(t) || m->isBattleTime(t)) {
        title = m->isPrepareTime(t) ? "L_PREPARATION_TIME" : "L_End_Round_Time";
        countdownLeft = warResetTime - t;
    } else {
        countdownLeft = m->getTimeToReceiveBet(t);
    }
    setLabel(root, "L_PREPARATION_TIME", localizedText(title));
    setLabel(root, "lb_preparation_time", Utility::timeToStringCap(static_cast<long>(countdownLeft)));
    // This only hides the button when collecting ends. Showing it is left to initData(), when the
    // dialog is opened.
    if (!collect) setShown(root, "btn_bet_history", false);
}
