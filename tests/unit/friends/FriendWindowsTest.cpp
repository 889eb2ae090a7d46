// The friends window, its action menu, the message dialog, the invitation screen and the visited
// city's bar as the player meets them on the stage.
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/Friends/FriendConfig.h"
#include "Game/Friends/FriendInGameData.h"
#include "Game/Friends/FriendPontixData.h"
#include "Game/Friends/InviteFriendsData.h"
#include "Game/Friends/MessageData.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Friends/FriendActionDialog.h"
#include "Game/GUIs/Friends/FriendGuiBottomRight.h"
#include "Game/GUIs/Friends/FriendsGUI.h"
#include "Game/GUIs/Friends/InviteFriendGUI.h"
#include "Game/GUIs/Friends/SendMessageGUI.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Replay/ReplayMgr.h"
#include "Game/Views/FriendsView.h"
#include "support/DialogStage.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/nodes/EditBox.h"
#include "engine/nodes/TableView.h"
#include "engine/textures/SpriteFrameCache.h"

namespace {

using wire_bytes::Body;

// Plays the friend dialogs on a test stage and judges them by what they show and by the packets
// they send. Set-up stores three friends in FriendInGameData and starts recording into `sent`,
// which count() and lastOf() then read, so a case that wants only its own packets clears `sent`
// first. Some cases tap a node and others call the handler directly; settle() runs the frames that
// opening, closing and scene effects need. The singletons must be filled before a window is
// opened. A derived fixture adds the map and the city for the cases that need the city's right bar
// or a replay.
class FriendWindows : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        ServerCommunication::getInstance();
        testing_support::recordPackets(sent);
        Utility::setCurTime(1767225600L + 5 * 3600);
        std::vector<InGameDunmarchUser> list;
        // Gives ids 500, 501 and 502 with town hall levels 3, 2 and 1. The cases rely on this
        // order: row 0 is 500 and row 1 is 501, while 900 stands for a player outside the list.
        for (int i = 0; i < 3; ++i) {
            InGameDunmarchUser u;
            u.userId = 500 + i;
            u.name = "friend" + std::to_string(i);
            u.townHallLevel = 3 - i;
            list.push_back(u);
        }
        FriendInGameData::getInstance()->setFriends(list);
        FriendPontixData::getInstance()->setLimits({5, 10, 5});
    }
    void TearDown() override {
        // The observer is static while `sent` belongs to this fixture, so it is cut off before the
        // base class tears the stage down. Otherwise a late packet could be written into a
        // destroyed vector.
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    // Advances the stage in frames of a sixtieth of a second, about 60 of them by default, so
    // timed actions progress as they do in play instead of in one big jump.
    void settle(float seconds = 1.f) {
        for (float t = 0; t < seconds; t += 1.f / 60) step(1.f / 60);
    }
    int count(int command) const { return testing_support::countOf(sent, command); }

    std::vector<testing_support::SentPacket> sent;
};

TEST_F(FriendWindows, TheWindowListsTheInGameFriendsAndAGiftFromTheMenuIsSentOnce) {
    FriendsGUI* window = FriendsGUI::getInstance();
    ASSERT_NE(window, nullptr);
    window->startDialog();
    settle();
    EXPECT_EQ(count(friend_cmd::GAME_FRIENDS), 1) << "the tab asks for the list";
    ASSERT_NE(window->getTable(), nullptr);
    EXPECT_EQ(window->numberOfCellsInTableView(window->getTable()), 3);
    EXPECT_EQ(layout_widgets::labelText(window->getRoot(), "L_FRIEND"), localizedText("L_FRIEND") + " (3)");
    engine::TableViewCell* row = window->getTable()->cellAtIndex(0);
    ASSERT_NE(row, nullptr);
    // Calls the table's handler directly, without a touch; the next case covers the way through a
    // real tap.
    window->tableCellTouched(window->getTable(), row);
    FriendActionDialog* menu = FriendActionDialog::getCurInstance();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), window);
    EXPECT_EQ(menu->getFriend().userId, 500);
    menu->sendGift(nullptr, 0);
    EXPECT_EQ(count(friend_cmd::SEND_GIFT), 1);
    // The menu pointer from the first touch is used again below, so this case counts on the second
    // touch reopening the same dialog.
    window->tableCellTouched(window->getTable(), row);
    menu->sendGift(nullptr, 0);
    EXPECT_EQ(count(friend_cmd::SEND_GIFT), 1) << "one gift waits for its answer";
    EXPECT_EQ(menu->getParent(), window) << "the menu stays open";
}

TEST_F(FriendWindows, ATapOnAFriendsRowOpensHisMenu) {
    FriendsGUI* window = FriendsGUI::getInstance();
    ASSERT_NE(window, nullptr);
    window->startDialog();
    settle();
    // The cast proves that the cell is a FriendRow, whose inner row node holds the button to tap.
    auto* row = dynamic_cast<FriendRow*>(window->getTable()->cellAtIndex(1));
    ASSERT_NE(row, nullptr);
    fr::Button* button = layout_widgets::hostedButton(row->getRow(), "btn_friend");
    ASSERT_NE(button, nullptr);
    tapNode(button);
    settle();
    FriendActionDialog* menu = FriendActionDialog::getCurInstance();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), window);
    EXPECT_EQ(menu->getFriend().userId, 501);
    engine::Node* gift = nullptr;
    // Walks the whole menu depth first. The function has a name and a declared type so that it can
    // call itself, and since it does not stop at a match, the last node of that name wins.
    std::function<void(engine::Node*)> look = [&](engine::Node* n) {
        if (n->getName() == "L_Send_Gift") gift = n;
        for (engine::Node* c : n->getChildren()) look(c);
    };
    look(menu);
    ASSERT_NE(gift, nullptr);
    tapNode(gift);
    settle();
    EXPECT_EQ(count(friend_cmd::SEND_GIFT), 1);
}

TEST_F(FriendWindows, AMenuNearTheTopComesDown) {
    FriendActionDialog* menu = FriendActionDialog::getInstance();
    ASSERT_NE(menu, nullptr);
    const float visible = engine::Director::getInstance()->getVisibleSize().height;
    // Opens the menu five units below the upper edge of the visible area, where a menu extending
    // upwards would leave the screen.
    menu->startDialog(FriendInGameData::getInstance()->getFriends()[0], engine::Vec2(100, visible - 5));
    const float height = menu->getContentSize().height;
    // The position refers to the anchor point, so the part of the height above the anchor is
    // added. With a height of 200, an anchor at 0.5 and y at 300, the top is 400.
    const float top = menu->getPosition().y + height * (1 - menu->getAnchorPoint().y);
    EXPECT_LE(top, visible + 0.5f);
}

TEST_F(FriendWindows, AnEmptyOrForbiddenMessageIsNotSent) {
    const struct {
        const char* text;
        bool sent;
    } cases[] = {{"", false}, {"hello", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        sent.clear();
        // A closed dialog is let go: each case opens a new one.
        SendMessageGUI* dialog = SendMessageGUI::getInstance();
        ASSERT_NE(dialog, nullptr);
        dialog->startWithFriend(501);
        dialog->getInputBox()->setText(c.text);
        dialog->accept(nullptr, 0);
        EXPECT_EQ(count(friend_cmd::SEND_MESSAGE), c.sent ? 1 : 0);
        // Lets the closing finish before the next case asks for an instance.
        settle();
    }
    // Packets are cleared at the start of a case, so `sent` still holds those of the last one. The
    // text that is sent must therefore stay last in the table.
    ASSERT_NE(testing_support::lastOf(sent, friend_cmd::SEND_MESSAGE), nullptr);
    // The body is the friend's id followed by the text, in that order.
    EXPECT_EQ(testing_support::lastOf(sent, friend_cmd::SEND_MESSAGE)->body, Body().intv(501).str("hello").bytes());
    // With an empty list substr would add nothing and plain "hi" would be tested, so the check
    // runs only when there is a forbidden character to append.
    if (!Utility::listCharacterSpecial.empty()) {
        EXPECT_FALSE(SendMessageGUI::isValid("hi" + Utility::listCharacterSpecial.substr(0, 1)));
    }
}

TEST_F(FriendWindows, TheVisitedBarOffersTheAttackToAFriendAndTheRequestToAnyoneElse) {
    FriendGuiBottomRight* bar = FriendGuiBottomRight::create();
    ASSERT_NE(bar, nullptr);
    bar->initGui();
    ASSERT_NE(bar->getRoot(), nullptr);
    bar->showGuiWithPlayer(501);
    EXPECT_TRUE(layout_widgets::isShown(bar->getRoot(), "buttonTryAttack"));
    EXPECT_FALSE(layout_widgets::isShown(bar->getRoot(), "buttonAdd"));
    bar->showGuiWithPlayer(900);
    EXPECT_FALSE(layout_widgets::isShown(bar->getRoot(), "buttonTryAttack"));
    EXPECT_TRUE(layout_widgets::isShown(bar->getRoot(), "buttonAdd"));
    bar->addFriend(nullptr, 0);
    // The request names 900, the player shown last, so the bar has to replace the 501 it was given
    // before.
    EXPECT_EQ(testing_support::lastOf(sent, friend_cmd::MAKE_FRIEND)->body, Body().intv(900).str("").bytes());
}

TEST_F(FriendWindows, AMilestoneChestIsClaimedOnce) {
    InviteFriendsData* invites = InviteFriendsData::getInstance();
    friend_config::InviteRules r = invites->rules();
    // Also protects the reads of entries 0 and 1 below.
    ASSERT_GE(r.milestones.size(), 4u) << "the packaged configuration";
    const int threshold = r.milestones[0].threshold;
    // Sets the count exactly on the threshold, which must already be enough to claim.
    invites->invitedTotal = threshold;
    EXPECT_TRUE(InviteFriendGUI::isGiftAvaiable());
    // Read before the claim, as the reward is expected in the balance right after it, with no
    // server answer supplied by the test.
    const long long coin = GameDataMgr::getInstance()->getMoney("coin");
    EXPECT_TRUE(invites->claimMilestone(threshold));
    EXPECT_FALSE(invites->claimMilestone(threshold));
    EXPECT_EQ(count(friend_cmd::INVITE_REWARD), 1);
    EXPECT_EQ(testing_support::lastOf(sent, friend_cmd::INVITE_REWARD)->body, Body().intv(threshold).bytes());
    EXPECT_GT(GameDataMgr::getInstance()->getMoney("coin"), coin);
    // The first chest is taken and the second is still out of reach, so nothing is left to
    // announce.
    EXPECT_FALSE(InviteFriendGUI::isGiftAvaiable());
    EXPECT_FALSE(invites->claimMilestone(r.milestones[1].threshold)) << "not reached";
}

class FriendWindowsInCity : public FriendWindows {
protected:
    void SetUp() override {
        FriendWindows::SetUp();
        MapMgr::getInstance()->initMap();
        CityMgr::getInstance()->init();
        // The badge's picture.
        engine::Texture2D* sheet = engine::Texture2D::create("badge.png", 16, 16);
        // Registers the frame by hand under its name, so the badge can be found in the cache
        // without loading a sprite sheet.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 16, 16)), "newmessage.png");
    }
    // Null when the right bar does not exist; the caller asserts on it before use.
    static fr::Button* friendButton() {
        CityGUIRight* right = CityScreens::getInstance()->getCityGUIRight();
        return right ? right->getFriendButton() : nullptr;
    }
};

// The friend button's badge goes once the player opens the tab it stood for.
TEST_F(FriendWindowsInCity, OpeningTheMessagesOrTheInvitationsTakesTheFriendButtonsBadgeOff) {
    const struct {
        const char* name;
        std::function<void(FriendsGUI*)> open;
    } cases[] = {
        {"messages", [](FriendsGUI* w) { w->showMessageTab(nullptr, 0); }},
        {"invitations", [](FriendsGUI* w) { w->showInviteTab(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fr::Button* button = friendButton();
        ASSERT_NE(button, nullptr) << "the city's right bar is built";
        // The badge is put on anew in each round because the round before took it off.
        FriendsView::get().showFriendNotice(true);
        ASSERT_NE(button->getChildByTag(FriendsGUI::kBadgeTag), nullptr);
        FriendsGUI* window = FriendsGUI::getInstance();
        ASSERT_NE(window, nullptr);
        window->startDialog();
        settle();
        c.open(window);
        // Checked with no frame in between: opening the tab must remove the badge at once, without
        // waiting for an animation.
        EXPECT_EQ(button->getChildByTag(FriendsGUI::kBadgeTag), nullptr);
        // The next round needs a fresh window, not one that still stands on the tab opened here.
        FriendsGUI::destroyInstance();
        settle();
    }
}

// A friend's attack is asked for behind the clouds, and play again asks for that one again.
TEST_F(FriendWindowsInCity, PlayAgainAsksForTheFriendsAttackThatWasWatched) {
    ReplayMgr* replays = ReplayMgr::getInstance();
    // Starts a different replay first, so there is an older one that play again could wrongly
    // repeat. Its packets are cleared before the friend's attack is asked for.
    replays->showEffectReplayBattle(5, 9);
    sent.clear();
    FriendsView::get().replayFriendAttack("bob", 77);
    // The request leaves only after the cloud effect has run, hence the longer wait.
    settle(2.f);
    ASSERT_EQ(count(friend_cmd::REPLAY_OF_FRIEND_ATTACK), 1);
    EXPECT_EQ(testing_support::lastOf(sent, friend_cmd::REPLAY_OF_FRIEND_ATTACK)->body, Body().intv(77).bytes());
    EXPECT_EQ(replays->getAttackerName(), "bob");
    // Emptied so that the count of one below can come only from replay(), which must send within
    // the call as no frames follow.
    sent.clear();
    replays->replay();
    ASSERT_EQ(count(friend_cmd::REPLAY_OF_FRIEND_ATTACK), 1);
    EXPECT_EQ(testing_support::lastOf(sent, friend_cmd::REPLAY_OF_FRIEND_ATTACK)->body, Body().intv(77).bytes());
}

} // namespace
