/*
 * Runs the invitation screen, one shared instance with a Facebook list and a messenger list behind
 * the same table. currentTab decides which friends, marks and sending call are used, so it has to
 * be set before makeTable. Row touches and the select-all button change the marks, and
 * updateSelectedFriendLabel brings the counter and buttons in line with them. Chests open reward
 * lists by milestone, and a tick once a second watches for the end of the day and of the
 * invitation period while the screen is on stage.
 */
#include "Game/GUIs/Friends/InviteFriendGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Events/VictoryStars.h"
#include "Game/Friends/FriendConfig.h"
#include "Game/Friends/FriendFacebookData.h"
#include "Game/Friends/InviteFriendsData.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/GUIs/Friends/FriendsGUI.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/Views/ItemsView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/SystemClock.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

namespace {

constexpr int kPontixAccount = 6;
constexpr int kRowLayerTag = 141;

InviteFriendsData* invites() { return InviteFriendsData::getInstance(); }
FriendFacebookData* facebook() { return FriendFacebookData::getInstance(); }

// Chests count from 0 in code and from 1 in the layout: chest 0 is "btn_gift_1".
std::string chestButton(int i) { return "btn_gift_" + std::to_string(i + 1); }

using friend_texts::notice;

// The names of the reward's resource; gold for a reward of another type.
const invite_rules::RewardResource& rewardResource(int type) {
    // The fallback serves the bonus text, which needs some name to show. invite() looks the type
    // up directly instead, because there a type without a resource means no storage to check.
    const invite_rules::RewardResource* r = invite_rules::rewardResourceOf(type);
    return r ? *r : *invite_rules::rewardResourceOf(DataInventoryItem::kGrantedGold);
}

} // namespace

void InviteFriendGUI::destroy() {
    // The screen is detached from its parent first, then the instance is dropped; with no current
    // screen only the second step has work to do.
    if (InviteFriendGUI* screen = getCurInstance()) screen->removeFromParentAndCleanup(true);
    destroyInstance();
}

// Needs no screen, so the friends window can ask it before the invitation tab has been opened.
bool InviteFriendGUI::isGiftAvaiable() { return invites()->hasClaimableMilestone(); }

InviteFriendGUI::~InviteFriendGUI() {
    // Keeps a table that is still retained elsewhere from calling a destroyed screen.
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

void InviteFriendGUI::instanceMade() {
    init();
    // Checked before the widgets are built. The result is ignored because there is no table to
    // reload yet; update repeats the check and does use it.
    invites()->checkNewEvent(Utility::getCurTime());
    initGUI();
}

void InviteFriendGUI::initGUI() {
    root = clan_page::load(this, kLayoutFile, "InviteFriendGUI");
    // Without a layout root stays null, and the methods that touch widgets test for that.
    if (!root) return;
    const struct {
        const char* name;
        int tag;
    } buttons[] = {{"btn_friend_facebook", kFacebookTab},
                   {"btn_friend_pontix", kPontixTab},
                   {"btn_select_all", kSelectAll},
                   {"btn_invite", kInvite}};
    for (const auto& b : buttons)
        clan_page::wire(root, b.name, this, control_selector(InviteFriendGUI::onButtonClick), b.tag);
    clan_page::wire(root, "btn_reset", this, control_selector(InviteFriendGUI::onReloadFriendList));
    for (int i = 0; i < kChests; ++i) {
        if (fr::Button* chest = hostedButton(root, chestButton(i))) {
            chest->setTag(i);
            // Both ends of the touch are wired because the length of the press decides whether the
            // chest opens. A finger lifted outside the button fires neither handler at its end.
            chest->addTargetWithActionForControlEvents(this, control_selector(InviteFriendGUI::onGiftPress),
                                                       engine::CONTROL_EVENT_TOUCH_DOWN);
            chest->addTargetWithActionForControlEvents(this, control_selector(InviteFriendGUI::onGiftRelease),
                                                       engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        }
    }
    const auto& r = invites()->rules();
    setShown(root, "btn_friend_facebook", r.facebook);
    // The messenger tab needs both the rule and the Vietnamese language; the Facebook tab depends
    // on its rule alone.
    const bool pontix = r.pontix && LanguageManager::getInstance()->getCurrentLanguage() == FriendsGUI::kVietnamese;
    setShown(root, "btn_friend_pontix", pontix);
    setShown(root, "img_loading", false);
    setShown(root, "btn_reset", false);
    // Measured once, as both tabs use the same row layout.
    cellSize = table_rows::cellSize("", kRowFile, engine::Size(600, 60));
}

void InviteFriendGUI::onEnter() {
    engine::Layer::onEnter();
    // Paired with the unschedule in onExit, so the tick runs only while the screen is on stage and
    // starts again when it is put back.
    schedule(schedule_selector(InviteFriendGUI::update), 1.f);
}

void InviteFriendGUI::onExit() {
    unschedule(schedule_selector(InviteFriendGUI::update));
    engine::Layer::onExit();
}

// Returned by reference, so selecting and touching rows change the list's own marks. Each tab has
// its own set, and the answer changes with currentTab.
RowMarks& InviteFriendGUI::marks() {
    return currentTab == kFacebookTab ? facebook()->getMarks() : invites()->getMarks();
}

int InviteFriendGUI::rows() const {
    // Has to pick the same list as tableCellAtIndex, which uses this count as its bound before
    // indexing.
    return static_cast<int>(currentTab == kFacebookTab ? facebook()->getFriends().size()
                                                       : invites()->getInvitableFriends().size());
}

void InviteFriendGUI::initData() {
    if (!root) return;
    const auto& r = invites()->rules();
    // With a reward of 50 gold and 10 gifts a day, the text names 50 gold for each friend and 500
    // gold a day.
    const char* resource = rewardResource(r.reward.type).name;
    const std::string perFriend = std::to_string(r.reward.count) + " " + localizedText(resource);
    const std::string perDay = Utility::standardNumber(static_cast<long>(r.reward.count) * r.giftPerDay) + " " +
                               localizedText(resource) + " / " + localizedText("L_DAY");
    std::string bonus = friend_texts::with("L_Friend_Inivite_Bonus_Message", perFriend);
    // The amount per friend has gone in already; the daily total takes the place of the %s that is
    // left.
    CStringUtils::replace(bonus, "%s", perDay);
    setLabel(root, "lb_bonus_for_invite", bonus);
    if (fr::Button* b = hostedButton(root, "btn_invite")) b->setEnabled(false);
    // The messenger list opens first when Facebook is switched off, or when the messenger is on
    // and the player is logged in with a messenger account. Otherwise Facebook comes first.
    if (!r.facebook || (r.pontix && TokenMgr::getInstance()->getSocialType() == kPontixAccount))
        setPontixFriend();
    else
        setFacebookFriend();
    // Comes after the tab is chosen, since the label and the invite button are worked out from
    // that tab's marks.
    updateData();
}

void InviteFriendGUI::updateData() {
    if (!root) return;
    setLabel(root, "lb_invited_number", friend_texts::with("L_INVITED_FRIEND_NUM", invites()->invitedTotal));
    // The limit counts as reached when equal: with 50 allowed a day, 49 sent leaves the buttons
    // alone and 50 does not.
    if (invites()->invitationsToday >= invites()->rules().maxPerDay) {
        if (fr::Button* b = hostedButton(root, "btn_select_all")) b->setEnabled(false);
        if (fr::Button* b = hostedButton(root, "btn_invite")) b->setEnabled(false);
    }
    updateSelectedFriendLabel();
    notifyGift();
}

void InviteFriendGUI::makeTable() {
    // The old table is detached from this screen before removal, so it can't ask for rows while
    // currentTab already stands for the other list.
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
        table->removeFromParentAndCleanup(true);
        table = nullptr;
    }
    table = clan_page::tableAt(root, root->getRenderer(), this, this, engine::Size(600, 180), "panel_friend_list");
    if (table) table->reloadData();
}

void InviteFriendGUI::setPontixFriend() {
    // A spinner left from a Facebook request is stopped here, as this list has nothing to wait
    // for.
    hideLoading();
    showResetButton(false);
    currentTab = kPontixTab;
    // The tab and its reset list must be in place before makeTable, which fills the visible rows
    // straight away.
    invites()->reset();
    makeTable();
}

void InviteFriendGUI::setFacebookFriend() {
    showResetButton(false);
    // Stops an earlier spin before showLoading may start one, so two rotations never run on the
    // same picture.
    hideLoading();
    // Only an empty list is requested; one that is already there is shown without a new request.
    if (facebook()->getFriends().empty()) {
        facebook()->getFriendList();
        showLoading();
    }
    currentTab = kFacebookTab;
    facebook()->reset();
    makeTable();
}

void InviteFriendGUI::onButtonClick(engine::Ref* sender, unsigned) {
    auto* b = dynamic_cast<engine::Node*>(sender);
    if (!b) return;
    switch (b->getTag()) {
    case kFacebookTab:
        // Tapping the open tab again doesn't rebuild it, so the marks and the scroll position
        // stay.
        if (currentTab != kFacebookTab) setFacebookFriend();
        updateSelectedFriendLabel();
        break;
    case kPontixTab:
        if (currentTab != kPontixTab) setPontixFriend();
        updateSelectedFriendLabel();
        break;
    case kSelectAll:
        // The table is reloaded only when selectAll reports a change.
        if (invites()->selectAll(marks())) reloadTableView();
        break;
    case kInvite: invite(); break;
    default: break;
    }
}

void InviteFriendGUI::onReloadFriendList(engine::Ref*, unsigned) {
    showResetButton(false);
    // The reload button fetches the Facebook list only; on the messenger tab it just disappears.
    if (currentTab != kPontixTab) facebook()->getFriendList();
}

void InviteFriendGUI::invite() {
    const auto& r = invites()->rules();
    // Not each marked friend need earn a reward: the number also depends on the daily gift limit
    // and on the invitations already sent today.
    const int rewarded = invite_rules::rewarded(marks().count(), r.giftPerDay, invites()->invitationsToday);
    const invite_rules::RewardResource* resource = invite_rules::rewardResourceOf(r.reward.type);
    GameDataMgr* data = GameDataMgr::getInstance();
    // Warns when the reward would not fit the storage. With 9,800 held, room for 10,000 and 50 per
    // friend, 4 rewarded friends end at exactly 10,000 and pass, while 5 reach 10,050 and bring up
    // the dialog. The product is taken in long long so large rewards don't overflow int.
    if (resource && data->getMoney(resource->key) + static_cast<long long>(rewarded) * r.reward.count >
                        data->getMaxCapacity(resource->key)) {
        std::string text = localizedText("OVER_LIMIT_STORAGE");
        CStringUtils::replace(text, "%s", localizedText(resource->storageName));
        // The screen is looked up again when the player confirms, since it may have been destroyed
        // while the dialog was open.
        CustomDialog::startDialog(nullptr, engine::CallFunc::create([] {
                                      if (InviteFriendGUI* screen = getCurInstance()) screen->doInivite();
                                  }),
                                  "NOTIFY_TITLE", text, true);
        if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(localizedText("CONFIRM"));
        return;
    }
    doInivite();
}

void InviteFriendGUI::doInivite() {
    // The tab is read at the time of sending, which after a dialog is later than the tap on the
    // button.
    if (currentTab == kFacebookTab)
        facebook()->inviteFriend();
    else
        invites()->sendInvite();
}

void InviteFriendGUI::notifyGift() {
    if (!root) return;
    const auto& r = invites()->rules();
    // Bounded by the chests in the layout and by the milestones in the rules, whichever are fewer,
    // so neither is indexed past its end.
    for (int i = 0; i < kChests && static_cast<size_t>(i) < r.milestones.size(); ++i) {
        fr::Button* chest = hostedButton(root, chestButton(i));
        if (!chest) continue;
        const int threshold = r.milestones[static_cast<size_t>(i)].threshold;
        // With thresholds 10 and 30 and a total of 20, only the first chest goes on from here. A
        // total equal to the threshold counts as reached.
        if (invites()->invitedTotal < threshold) continue;
        if (invites()->isClaimed(threshold))
            chest->removeChildByTag(FriendsGUI::kBadgeTag, true);
        else
            FriendsGUI::showMsgNotify(chest);
    }
}

// A monotonic clock is used because a change of the device's time during the press would spoil the
// measured length.
void InviteFriendGUI::onGiftPress(engine::Ref*, unsigned) { pressStart = engine::SystemClock::monotonicSeconds(); }

void InviteFriendGUI::onGiftRelease(engine::Ref* sender, unsigned) {
    const double held = engine::SystemClock::monotonicSeconds() - pressStart;
    // Cleared once the length has been taken, so the next release doesn't build on this press.
    pressStart = -1;
    auto* b = dynamic_cast<engine::Node*>(sender);
    // A long press shows the chest's list; only a short one opens it.
    if (!b || held >= kTapSeconds) return;
    onGiftClick(b->getTag());
}

// A chest has three states: below its threshold it gives only a notice, claimed it shows its gifts
// as received, and reached but unclaimed it shows them with a callback that claims them.
void InviteFriendGUI::onGiftClick(int chest) {
    const auto& r = invites()->rules();
    if (chest < 0 || static_cast<size_t>(chest) >= r.milestones.size()) return;
    const friend_config::Milestone& m = r.milestones[static_cast<size_t>(chest)];
    if (invites()->invitedTotal < m.threshold) {
        notice(friend_texts::with("L_Invite_Gift_Message_Unavaiable", m.threshold));
        return;
    }
    const std::string text = friend_texts::with("L_Invite_Gift_Message", m.threshold);
    // Copied so the callback holds a plain number and not a reference into the milestone list,
    // which might change while the gift list is open.
    const int threshold = m.threshold;
    if (invites()->isClaimed(threshold)) {
        ItemsView::get().startGiftList("L_GIFT", text, m.gifts, nullptr, nullptr, ItemsView::kGiftListReceived);
        return;
    }
    ItemsView::get().startGiftList(
        "L_GIFT", text, m.gifts, [threshold] { invites()->claimMilestone(threshold); }, nullptr,
        ItemsView::kGiftListReceive);
    // The badge goes when the list opens, not when the gift is claimed. If the player leaves it
    // unclaimed, the next notifyGift puts the badge back.
    if (fr::Button* b = hostedButton(root, chestButton(chest))) b->removeChildByTag(FriendsGUI::kBadgeTag, true);
}

void InviteFriendGUI::updateSelectedFriendLabel() {
    if (!root) return;
    const int n = marks().count();
    // One button does both jobs: with at least one friend marked its text offers to unselect.
    setLabel(root, "L_FAST_SELECT", localizedText(n > 0 ? "L_UNSELECT" : "L_FAST_SELECT"));
    // Here the button follows the number of marks alone, so call this after each change of marks
    // or tab.
    if (fr::Button* b = hostedButton(root, "btn_invite")) b->setEnabled(n > 0);
    setLabel(root, "lb_selected_friend_number", Utility::standardNumber(n));
}

void InviteFriendGUI::showLoading() {
    if (CustomExt::UIWidget* w = root ? find(root, "img_loading") : nullptr) {
        w->setVisible(true);
        // Half a turn a second without end, so a full turn takes 2 seconds. hideLoading has to
        // stop it, as hiding the widget alone leaves the action in place.
        w->getRenderer()->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, -180.f)));
    }
}

void InviteFriendGUI::hideLoading() {
    if (CustomExt::UIWidget* w = root ? find(root, "img_loading") : nullptr) {
        w->getRenderer()->stopAllActions();
        w->setVisible(false);
    }
}

void InviteFriendGUI::showResetButton(bool shown) {
    if (root) setShown(root, "btn_reset", shown);
}

void InviteFriendGUI::reloadTableView() {
    // A null table is accepted there, so this can be called before the first tab is built.
    FriendsGUI::reloadKeepingOffset(table);
    updateSelectedFriendLabel();
}

void InviteFriendGUI::updateCell(int row) {
    // Reloads the whole table for one row, keeping the scroll position. A row outside the current
    // list is ignored.
    if (table && row >= 0 && row < rows()) reloadTableView();
}

void InviteFriendGUI::update(float) {
    const long long now = Utility::getCurTime();
    // The day's end and the period's end from the clock itself: a late tick never stalls them.
    if (dayEnd == 0) dayEnd = victory_stars::endOfDay(now);
    // The new day's end is stored before the request goes out, so each day's change asks for fresh
    // numbers once and not on each tick.
    if (now > dayEnd) {
        dayEnd = victory_stars::endOfDay(now);
        invites()->getFbPontixInfo();
    }
    const long long left = invite_rules::timeToResetEvent(now, EventConfig::inviteFbPontixStart,
                                                          EventConfig::inviteFbPontixDayToReset);
    if (root)
        setLabel(root, "lb_end_time",
                 friend_texts::with("L_Reset_After", Utility::timeToStringCap(static_cast<long>(left))));
    // Rows are rebuilt only on the tick that finds a new period; on other ticks just the countdown
    // text changes.
    if (invites()->checkNewEvent(now)) reloadTableView();
}

int InviteFriendGUI::numberOfCellsInTableView(engine::TableView*) { return rows(); }

engine::TableViewCell* InviteFriendGUI::tableCellAtIndex(engine::TableView* t, int idx) {
    auto* cell = dynamic_cast<FriendRow*>(t->dequeueCell());
    // Both tabs share this row layout, and it has no buttons to wire: selection comes through
    // tableCellTouched.
    if (!cell) cell = FriendRow::create(kRowFile, "invite_friend_slot");
    if (!cell) return nullptr;
    CustomExt::UIWidget* row = cell->getRow();
    // An index outside the list still gets a cell, only without fresh contents.
    if (!row || idx < 0 || idx >= rows()) return cell;
    const std::string name = currentTab == kFacebookTab
                                 ? facebook()->getFriends()[static_cast<size_t>(idx)].name
                                 : invites()->getInvitableFriends()[static_cast<size_t>(idx)].displayName;
    setLabel(row, "name", Utility::solveName(name, InviteFriendsData::kNameLimit));
    setLabel(row, "number", std::to_string(idx + 1) + ".");
    // Set for each fill, marked or not, because a reused cell still shows the tick state of its
    // former row.
    setShown(row, "select", marks().isMarked(static_cast<size_t>(idx)));
    return cell;
}

void InviteFriendGUI::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!cell) return;
    const int idx = static_cast<int>(cell->getIdx());
    // When touchRow turns the touch down, neither the row nor the counter is changed.
    if (!invites()->touchRow(marks(), idx)) return;
    // Only the touched row is redrawn, in place, so the table needs no reload and doesn't move.
    if (auto* row = dynamic_cast<FriendRow*>(cell))
        if (row->getRow()) setShown(row->getRow(), "select", marks().isMarked(static_cast<size_t>(idx)));
    updateSelectedFriendLabel();
}
