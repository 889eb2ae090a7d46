/*
 * Drives the friends window: a tap on a tab goes through selectTab, which drops the old table and
 * builds a new one whose row count, sizes and contents are answered from the tab field. Rows read
 * the friend and message lists directly and carry a list position in their buttons' tags, so a tap
 * can find its entry again. The invitation tab has no table here; its panel hosts the
 * InviteFriendGUI screen, which onExit destroys with the window. When the messenger token is
 * missing, the player is prompted to connect, and the tab opens later from onPontixRegistered.
 */
#include "Game/GUIs/Friends/FriendsGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Friends/FriendFacebookData.h"
#include "Game/Friends/FriendInGameData.h"
#include "Game/Friends/FriendPontixData.h"
#include "Game/Friends/InviteFriendsData.h"
#include "Game/Friends/MessageData.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/GUIs/Friends/FriendActionDialog.h"
#include "Game/GUIs/Friends/InviteFriendGUI.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/Network/Social/PontixUtility.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <cstdlib>

using namespace layout_widgets;

namespace {

// Indexed by tab number together with kPanels and kTitles. The order has to match the FriendsView
// tab constants, because selectTab compares the index with the tab it is given. A new tab needs an
// entry in all three arrays, a handler in init and a higher bound in the loops that count to 4.
constexpr const char* kTabButtons[] = {"show_friend", "show_invite", "show_message", "show_offline"};
constexpr const char* kPanels[] = {"panel_friend", "panel_invite", "panel_message", "panel_offline"};
constexpr const char* kTitles[] = {"L_FRIEND", "L_DES_INVITE_FRIEND", "L_FRIEND_MESSAGE", "L_FRIEND_PONTIX"};
constexpr const char* kSelectedTab = "bg_button_army_pressed.png";
constexpr const char* kPlainTab = "bg_button_army_normal.png";
constexpr const char* kBadge = "newmessage.png";
constexpr int kRowLayerTag = 141;
// Seconds between two flips of the badge's visibility, so a whole blink, off and on again, takes 1
// second.
constexpr float kBlink = 0.5f;
constexpr int kFacebookAccount = 2;
constexpr int kPontixAccount = 6;

// Which tab asked for the messenger connection.
bool pontixTabAsked = false;
// Set when the invitation tab asked instead. Both flags live outside the window object, and
// connectPontixFriend sets neither, so a request made through it alone opens no tab.
bool pontixInviteAsked = false;

// Row indexes start at 0 and the shown numbers at 1: index 0 gives "1.".
std::string numbered(int idx) { return std::to_string(idx + 1) + "."; }

std::string townHallFrame(int level) { return "clan_war/TH/lv" + std::to_string(std::max(level, 3)) + ".png"; }

int socialType() { return TokenMgr::getInstance()->getSocialType(); }

int language() { return LanguageManager::getInstance()->getCurrentLanguage(); }

} // namespace

// ---- one row --------------------------------------------------------------------------------

FriendRow* FriendRow::create(const char* file, const char* rowName) {
    auto* cell = new FriendRow();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    // The cell is autoreleased, so it lasts only if the table or another owner retains it.
    cell->autorelease();
    // The cell is returned whatever adoptRow gives, which is why the users of getRow test it for
    // null.
    cell->row = table_rows::adoptRow(cell, file, rowName, false, "FriendRow", kRowLayerTag);
    return cell;
}

// ---- the window -----------------------------------------------------------------------------

FriendsGUI::~FriendsGUI() {
    // A table that is still retained elsewhere would otherwise keep calling this object as its
    // source and delegate after it is gone.
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool FriendsGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "close", 0, control_selector(FriendsGUI::close));
    // Each handler stands at the index its button has in kTabButtons.
    const engine::SEL_ControlHandler tabs[] = {
        control_selector(FriendsGUI::showFriendsTab), control_selector(FriendsGUI::showInviteTab),
        control_selector(FriendsGUI::showMessageTab), control_selector(FriendsGUI::showPontixFriend)};
    for (int i = 0; i < 4; ++i)
        if (fr::Button* b = wireButton(root, kTabButtons[i], i, tabs[i])) b->setZoomOnTouchDown(false);
    wireButton(root, "btn_invite_all", 0, control_selector(FriendsGUI::inviteAll));
    wireButton(root, "btn_invite", 0, control_selector(FriendsGUI::invite));
    // Only the button is hidden. The tab arrays keep their four entries, so tab numbers mean the
    // same in each language.
    if (language() == kThai || language() == kIndonesian) setShown(root, "show_offline", false);
    // One of two tips, drawn once per window. The widget is named after the first tip and keeps
    // that name whichever text it shows, so look it up as L_TO_ADD_FRIEND_1.
    const std::string tip = "L_TO_ADD_FRIEND_" + std::to_string(Utility::randomBetween(1, 2));
    setLabel(root, "L_TO_ADD_FRIEND_1", localizedText(tip));
    // The three row sizes are worked out once here; tableCellSizeForIndex then only picks one by
    // tab.
    inGameSize = table_rows::cellSize("", kInGameRow, engine::Size(900, 80));
    inGameSize.height -= BORDER_SIZE;
    pontixSize = table_rows::cellSize("", kPontixRow, engine::Size(900, 80));
    messageSize = table_rows::cellSize("", kMessageRow, engine::Size(900, 110));
    messageSize.width += BORDER_SIZE;
    messageSize.height -= BORDER_SIZE;
    return true;
}

void FriendsGUI::startDialog() {
    BasePopupDialog::startDialog();
    // A badge put on here stays until its own tab is really shown, where showInviteTab or
    // showMessageTab removes it.
    if (InviteFriendGUI::isGiftAvaiable())
        if (fr::Button* b = hostedButton(root, "show_invite")) showMsgNotify(b);
    if (MessageData::getInstance()->isUnread())
        if (fr::Button* b = hostedButton(root, "show_message")) showMsgNotify(b);
    showFriendsTab(nullptr, 0);
}

void FriendsGUI::onExit() {
    // The invitation screen may be a child of this window's panel, so it is taken down before the
    // window itself leaves the stage.
    InviteFriendGUI::destroy();
    BasePopupDialog::onExit();
    dropInstance(this);
}

void FriendsGUI::close(engine::Ref*, unsigned) { closeDialog(); }

void FriendsGUI::selectTab(int which) {
    // Set before the table is built: the table's callbacks and updateTitle all answer by this
    // field, and an old value would give the new table the earlier tab's rows.
    tab = which;
    for (int i = 0; i < 4; ++i) {
        // Each button gets a sprite of its own, since a node can have only one parent.
        if (fr::Button* b = hostedButton(root, kTabButtons[i]))
            if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(i == which ? kSelectedTab
                                                                                               : kPlainTab))
                b->setBackgroundSpriteForState(picture, engine::CONTROL_STATE_NORMAL);
        setShown(root, kPanels[i], i == which);
    }
    // The old table holds cells with the earlier tab's layout, so it is replaced, not reloaded.
    // Source and delegate are cleared first to keep it from calling back while it is removed.
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
        table->removeFromParentAndCleanup(true);
        table = nullptr;
    }
    // Hidden by default; counting the rows shows it again on the two friend tabs when their list
    // is empty.
    setShown(root, "L_TO_ADD_FRIEND_1", false);
    // Leaves table null, a state that reloadTableView, updateTitle and onFriendRow all check for.
    // The title is then up to showInviteTab.
    if (which == FriendsView::kInviteTab) return;
    CustomExt::UIWidget* bg = find(root, "bgImage");
    table = clan_page::tableAt(root, bg ? bg->getRenderer() : root->getRenderer(), this, this, engine::Size(900, 420),
                               kPanels[which]);
    if (table) table->reloadData();
    updateTitle();
}

void FriendsGUI::updateTitle() {
    // A negative tab, as before the first selection, falls back to the first title.
    const std::string text = localizedText(kTitles[tab < 0 ? 0 : tab]);
    // Asks the data source method, not the table, so the count is that of the list right now. With
    // 12 rows the title ends in " (12)"; with none it has no brackets. The call also updates the
    // empty-list tip.
    const int rows = table ? numberOfCellsInTableView(table) : 0;
    setLabel(root, "L_FRIEND", rows > 0 ? text + " (" + std::to_string(rows) + ")" : text);
}

void FriendsGUI::showFriendsTab(engine::Ref*, unsigned) {
    // The friends already held are shown at once; loadData is started after that, so the tab
    // doesn't wait for it.
    selectTab(FriendsView::kInGameTab);
    FriendInGameData::getInstance()->loadData();
}

void FriendsGUI::showMessageTab(engine::Ref*, unsigned) {
    if (fr::Button* b = hostedButton(root, "show_message")) b->removeChildByTag(kBadgeTag, true);
    FriendsView::get().showFriendNotice(false);
    MessageData* messages = MessageData::getInstance();
    // Marking as seen and loading come before selectTab, so the table is built from the list as
    // those calls leave it.
    messages->markSeen(Utility::getCurTime());
    messages->loadData();
    selectTab(FriendsView::kMessageTab);
}

// Takes the method to run once the player agrees to connect, because the friend tab and the
// invitation tab set different flags. A false result means a dialog was opened and the caller must
// not switch tabs.
bool FriendsGUI::checkPontix(void (FriendsGUI::*connect)()) {
    if (PlatformUtil::getPontixToken().empty()) {
        CustomDialog::startDialog(nullptr, engine::CallFunc::create([this, connect] { (this->*connect)(); }),
                                  "NOTIFY_TITLE", "NEED_LOGIN_PONTIX", true);
        // The label is set afterwards, on the dialog that is now current, as startDialog takes no
        // button text here.
        if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(localizedText("CONNECT_NOW"));
        return false;
    }
    // There is a token but its registration failed, so connecting again is not offered, only the
    // notice.
    if (PontixUtility::getInstance()->status == "fail") {
        CustomDialog::startDialog(nullptr, "NOTIFY_TITLE", "PONTIX_ID_ALREADY_USED", true);
        return false;
    }
    return true;
}

void FriendsGUI::showPontixFriend(engine::Ref*, unsigned) {
    // When the check fails the window stays on its present tab; connectPontixFriendTab remembers
    // the wish for onPontixRegistered.
    if (checkPontix(&FriendsGUI::connectPontixFriendTab)) selectTab(FriendsView::kPontixTab);
}

void FriendsGUI::showInviteTab(engine::Ref*, unsigned) {
    // With this condition the token is empty, so checkPontix takes its first branch and prompts;
    // its result needs no test. Players on a Facebook account or in another language go on without
    // a token.
    if (PlatformUtil::getPontixToken().empty() && socialType() != kFacebookAccount && language() == kVietnamese) {
        checkPontix(&FriendsGUI::connectPontixFriendInviteTab);
        return;
    }
    // The Facebook list is requested early, but the method doesn't wait for it: the tab opens in
    // the same call unless the messenger registration failed.
    if (socialType() != kPontixAccount && FriendFacebookData::getInstance()->getFriends().empty() &&
        InviteFriendsData::getInstance()->rules().facebook)
        connectFacebookFriendInviteTab();
    if (PontixUtility::getInstance()->status == "fail") {
        CustomDialog::startDialog(nullptr, "NOTIFY_TITLE", "PONTIX_ID_ALREADY_USED", true);
        return;
    }
    showInviteTab();
}

// Opens the tab without the account checks, which is what onPontixRegistered needs once the
// connection is made.
void FriendsGUI::showInviteTab() {
    selectTab(FriendsView::kInviteTab);
    setLabel(root, "L_FRIEND", localizedText(kTitles[FriendsView::kInviteTab]));
    InviteFriendGUI* screen = InviteFriendGUI::getInstance();
    CustomExt::UIWidget* holder = find(root, kPanels[FriendsView::kInviteTab]);
    // The screen is a single shared instance that may still hang under another parent, and a node
    // can't be added twice. It is detached without cleanup, so its running actions and schedules
    // survive the move. If it is already in this panel nothing is moved.
    if (screen && holder && screen->getParent() != holder->getRenderer()) {
        screen->removeFromParentAndCleanup(false);
        holder->getRenderer()->addChild(screen);
    }
    // Runs on each opening, so texts, list and marks start afresh even when the screen itself is
    // reused.
    if (screen) screen->initData();
    if (fr::Button* b = hostedButton(root, "show_invite")) b->removeChildByTag(kBadgeTag, true);
    FriendsView::get().showFriendNotice(false);
}

void FriendsGUI::showMsgNotify(engine::Node* button) {
    // The tag test makes repeated calls harmless: a button that already blinks doesn't get a
    // second badge.
    if (!button || button->getChildByTag(kBadgeTag)) return;
    // The picture is looked up among the loaded sprite frames first and then as a file of its own;
    // with neither there is no badge.
    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(kBadge);
    if (!badge) badge = engine::Sprite::create(kBadge);
    if (!badge) return;
    const engine::Size size = button->getContentSize();
    // Flush with the right edge and halfway up: on a button 200 wide, a badge 30 wide has its
    // centre at x = 185.
    badge->setPosition(engine::Vec2(size.width - badge->getContentSize().width / 2, size.height / 2));
    button->addChild(badge, 100, kBadgeTag);
    badge->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::DelayTime::create(kBlink), engine::ToggleVisibility::create()})));
}

void FriendsGUI::inviteAll(engine::Ref*, unsigned) { InviteFriendsData::getInstance()->checkAll(); }

void FriendsGUI::invite(engine::Ref*, unsigned) { InviteFriendsData::getInstance()->sendInvite(); }

// reloadData can move the scroll position, so the offset is read before and put back after,
// limited to the bounds of the new content. Without the limit, a list that became shorter could be
// left scrolled past its end.
void FriendsGUI::reloadKeepingOffset(engine::TableView* table) {
    if (!table) return;
    const engine::Vec2 offset = table->getContentOffset();
    table->reloadData();
    const engine::Vec2 low = table->minContainerOffset();
    const engine::Vec2 high = table->maxContainerOffset();
    // The bounds are sorted on each axis because std::clamp is undefined when its low value
    // exceeds its high one. With bounds -300 and 0, an old offset of -500 becomes -300; with
    // bounds 180 and 0 the range used is 0 to 180.
    table->setContentOffset(engine::Vec2(std::clamp(offset.x, std::min(low.x, high.x), std::max(low.x, high.x)),
                                         std::clamp(offset.y, std::min(low.y, high.y), std::max(low.y, high.y))));
}

void FriendsGUI::reloadTableView() {
    if (!table) return;
    reloadKeepingOffset(table);
    updateTitle();
}

void FriendsGUI::connectPontixFriend() { PlatformUtil::getPontixFriends(); }

void FriendsGUI::connectPontixFriendTab() {
    // The flag goes up before the request, so it is in place however soon the answer comes.
    pontixTabAsked = true;
    PlatformUtil::getPontixFriends();
}

void FriendsGUI::connectPontixFriendInviteTab() {
    pontixInviteAsked = true;
    PlatformUtil::getPontixFriends();
}

void FriendsGUI::connectFacebookFriendInviteTab() { FriendFacebookData::getInstance()->getFriendList(); }

void FriendsGUI::onPontixRegistered() {
    // The flag is cleared before the tab opens, so one request opens its tab once. A registration
    // answers one request at a time, the messenger tab first, and does nothing here if no tab
    // asked.
    if (pontixTabAsked) {
        pontixTabAsked = false;
        selectTab(FriendsView::kPontixTab);
    } else if (pontixInviteAsked) {
        pontixInviteAsked = false;
        showInviteTab();
    }
}

// ---- rows -----------------------------------------------------------------------------------

int FriendsGUI::numberOfCellsInTableView(engine::TableView*) {
    // Counting also shows or hides the empty-list tip, so the tip follows each reload and title
    // update without a call of its own.
    switch (tab) {
    case FriendsView::kInGameTab: {
        const int n = static_cast<int>(FriendInGameData::getInstance()->getFriends().size());
        setShown(root, "L_TO_ADD_FRIEND_1", n == 0);
        return n;
    }
    case FriendsView::kPontixTab: {
        const int n = static_cast<int>(FriendPontixData::getInstance()->getPlayingFriends().size());
        // The tip widget is shared with the in-game tab, so its text is replaced here before it is
        // shown.
        setLabel(root, "L_TO_ADD_FRIEND_1", localizedText("L_NO_FRIEND"));
        setShown(root, "L_TO_ADD_FRIEND_1", n == 0);
        return n;
    }
    case FriendsView::kMessageTab: return static_cast<int>(MessageData::getInstance()->getMessages().size());
    default: return 0;
    }
}

engine::Size FriendsGUI::tableCellSizeForIndex(engine::TableView*, int) {
    if (tab == FriendsView::kPontixTab) return pontixSize;
    if (tab == FriendsView::kMessageTab) return messageSize;
    return inGameSize;
}

engine::TableViewCell* FriendsGUI::tableCellAtIndex(engine::TableView* t, int idx) {
    // The layout depends only on the tab, and selectTab gives each tab a new table, so a dequeued
    // cell already has the right layout.
    const char* file = tab == FriendsView::kPontixTab    ? kPontixRow
                       : tab == FriendsView::kMessageTab ? kMessageRow
                                                         : kInGameRow;
    const char* rowName = tab == FriendsView::kMessageTab ? "friend_message" : "friend_slot";
    auto* cell = dynamic_cast<FriendRow*>(t->dequeueCell());
    if (!cell) {
        cell = FriendRow::create(file, rowName);
        if (!cell) return nullptr;
        // Buttons are wired once, when the cell is made. A reused cell keeps its targets, and
        // wiring it again could run a handler twice for one tap.
        if (CustomExt::UIWidget* row = cell->getRow()) {
            if (tab == FriendsView::kInGameTab)
                clan_page::wire(row, "btn_friend", this, control_selector(FriendsGUI::onFriendRow));
            if (tab == FriendsView::kPontixTab)
                clan_page::wire(row, "btn_add_friend", this, control_selector(FriendsGUI::onAddFriend));
            if (tab == FriendsView::kMessageTab) {
                clan_page::wire(row, "btn_accept", this, control_selector(FriendsGUI::onMessageAccept));
                clan_page::wire(row, "btn_delete", this, control_selector(FriendsGUI::onMessageDelete));
            }
        }
    }
    // Runs for new and reused cells alike, since a reused one still shows the texts and button
    // tags of its former row.
    if (tab == FriendsView::kInGameTab) fillInGame(cell, idx);
    if (tab == FriendsView::kPontixTab) fillPontix(cell, idx);
    if (tab == FriendsView::kMessageTab) fillMessage(cell, idx);
    return cell;
}

namespace {

// The labels both friend rows show.
void showFriend(CustomExt::UIWidget* row, int idx, const std::string& name, int level, int trophies, int townHall,
                int clanId, const std::string& clanName) {
    setLabel(row, "lb_number", numbered(idx));
    setLabel(row, "lb_name", name);
    setLabel(row, "lb_level", std::to_string(level));
    setLabel(row, "lb_trophy", std::to_string(trophies));
    setLabel(row, "lb_town_hall_level", std::to_string(townHall));
    // A clan id of 0 means no clan. The name label is written in either case, so a reused row
    // doesn't keep the last friend's clan.
    setShown(row, "img_clan_icon", clanId != 0);
    setLabel(row, "lb_clan_name", clanName);
}

} // namespace

void FriendsGUI::fillInGame(FriendRow* cell, int idx) {
    CustomExt::UIWidget* row = cell->getRow();
    const auto& list = FriendInGameData::getInstance()->getFriends();
    // The index comes from the table's last count, so it is checked against the list as it is now.
    if (!row || idx < 0 || static_cast<size_t>(idx) >= list.size()) return;
    const InGameDunmarchUser& u = list[static_cast<size_t>(idx)];
    showFriend(row, idx, u.name, u.level, u.trophy, u.townHallLevel, u.clanId, u.clanName);
    // onFriendRow reads the row back from this tag.
    if (fr::Button* b = hostedButton(row, "btn_friend")) b->setTag(idx);
}

void FriendsGUI::fillPontix(FriendRow* cell, int idx) {
    FriendPontixData* pontix = FriendPontixData::getInstance();
    // Told of each row that is built, before the checks below, so the list also hears of an index
    // it has no entry for.
    pontix->rowBuilt(idx);
    CustomExt::UIWidget* row = cell->getRow();
    const auto& list = pontix->getPlayingFriends();
    if (!row || idx < 0 || static_cast<size_t>(idx) >= list.size()) return;
    const UserDunmarchPontix& u = list[static_cast<size_t>(idx)];
    showFriend(row, idx, u.name, u.level, u.trophies, u.townHallLevel, u.clanId, u.clanName);
    if (fr::Button* add = hostedButton(row, "btn_add_friend")) add->setTag(idx);
}

void FriendsGUI::fillMessage(FriendRow* cell, int idx) {
    CustomExt::UIWidget* row = cell->getRow();
    const auto& list = MessageData::getInstance()->getMessages();
    // The list is shown back to front: of 5 messages, row 0 shows position 4 and row 4 shows
    // position 0. An index past the end gives a negative position and is refused below.
    const int position = static_cast<int>(list.size()) - 1 - idx;
    if (!row || position < 0 || static_cast<size_t>(position) >= list.size()) return;
    const FriendMessage& m = list[static_cast<size_t>(position)];
    const long long now = Utility::getCurTime();
    // A message time ahead of the local clock counts as 0 seconds ago, not as a negative age.
    const long long since = std::max(0LL, now - m.time);
    const std::string before = Utility::timeToStringCap(static_cast<long>(since)) + " " + localizedText("TEXT_BEFORE");
    const char* accept = "L_REPLY";
    std::string title = m.senderName;
    std::string time = before;
    std::string text = m.text;
    switch (m.kind) {
    case FriendMessage::kGift:
        // A gift shows the time it has left in place of its age. Once it has expired the same
        // button is labelled for deletion, as gifts have no separate delete button.
        if (MessageData::isExpired(m, now)) {
            time = localizedText("DEC_OUT_OF_TIME");
            accept = "L_DELETE";
        } else {
            // The margin is taken off the gift's lifetime, so the countdown ends that much before
            // the full time: with a lifetime of 1000, a margin of 100 and an age of 300 seconds,
            // 600 are left.
            time = localizedText("EXP_AFTER") +
                   Utility::timeToStringCap(
                       static_cast<long>(m.time + MessageData::kGiftSeconds - MessageData::kGiftMarginSeconds - now));
            accept = "L_RECEIVE";
        }
        break;
    case FriendMessage::kAttackReport:
        title = localizedText("L_TRY_ATTACK");
        time.clear();
        accept = "L_REPLAY";
        text = friend_texts::with("L_Try_Attack_Message", m.senderName);
        // Set for attack reports only; other kinds hide panel_battle_result below, so an old
        // percentage in a reused row is not seen.
        setLabel(row, "lb_percent_life", std::to_string(m.destroyPercent) + " %");
        break;
    case FriendMessage::kFriendRequest: accept = "L_ADD_FRIEND"; break;
    default: break;
    }
    setLabel(row, "title", title);
    setLabel(row, "L_TIME", time);
    setLabel(row, "lb_accept", localizedText(accept));
    setShown(row, "btn_delete", m.kind != FriendMessage::kGift);
    setShown(row, "panel_battle_result", m.kind == FriendMessage::kAttackReport);
    setLabel(row, "panelMessage", text);
    // The tags hold the position in the message list, not the row number, because MessageData is
    // addressed by position.
    if (fr::Button* b = hostedButton(row, "btn_accept")) b->setTag(position);
    if (fr::Button* b = hostedButton(row, "btn_delete")) b->setTag(position);
}

void FriendsGUI::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (tab != FriendsView::kInGameTab || !cell) return;
    // The menu opens at the middle of the row, given in world coordinates so it doesn't depend on
    // how far the table is scrolled.
    const engine::Size size = tableCellSizeForIndex(table, cell->getIdx());
    openFriendMenu(cell->getIdx(), cell->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}

void FriendsGUI::onFriendRow(engine::Ref* sender, unsigned) {
    auto* b = dynamic_cast<engine::Node*>(sender);
    if (!b || !table) return;
    // A tap on the button takes the same path as a tap on the row. The table may have no cell for
    // that index at the moment, hence the null test.
    engine::TableViewCell* cell = table->cellAtIndex(b->getTag());
    if (cell) tableCellTouched(table, cell);
}

void FriendsGUI::openFriendMenu(int idx, const engine::Vec2& centre) {
    const auto& list = FriendInGameData::getInstance()->getFriends();
    // Checked again here, as the list may have changed since the row was filled.
    if (idx < 0 || static_cast<size_t>(idx) >= list.size()) return;
    FriendActionDialog* menu = FriendActionDialog::getInstance();
    if (!menu) return;
    menu->startDialog(list[static_cast<size_t>(idx)], centre);
    addChild(menu, 100);
}

void FriendsGUI::onAddFriend(engine::Ref* sender, unsigned) {
    if (auto* b = dynamic_cast<engine::Node*>(sender)) FriendPontixData::getInstance()->addFriend(b->getTag());
}

void FriendsGUI::onMessageAccept(engine::Ref* sender, unsigned) {
    auto* b = dynamic_cast<engine::Node*>(sender);
    if (!b) return;
    // Puts the button back to its normal size before the message is handled.
    b->setScale(1.f);
    MessageData::getInstance()->onButtonClick(b->getTag(), Utility::getCurTime());
}

void FriendsGUI::onMessageDelete(engine::Ref* sender, unsigned) {
    auto* b = dynamic_cast<engine::Node*>(sender);
    if (!b) return;
    // The position is copied into the callback, so the confirmation doesn't depend on a button
    // whose row may be reused while the dialog is open.
    const int position = b->getTag();
    CustomDialog::startDialog(
        nullptr, engine::CallFunc::create([position] { MessageData::getInstance()->doDeleteMsg(position); }),
        "NOTIFY_TITLE", "CONFIRM_DELETE_MSG", true);
    if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(localizedText("LABEL_ACCEPT"));
}
