// The tabbed window on the game screen: tabs laid out along the top, the first one selected once
// the window has opened, selection on touch-down through the real dispatcher, the blinking badge,
// the clan pages with their requests, the clan-detail answer and the member menus.
#include "support/DialogStage.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Clan/ClanRules.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/ClanMemberActionDialog.h"
#include "Game/GUIs/Clan/CreateClanGUI.h"
#include "Game/GUIs/Clan/JoinClanGUI.h"
#include "Game/GUIs/Clan/MyClanGUI.h"
#include "Game/GUIs/Clan/MyClanMember.h"
#include "Game/GUIs/Clan/SearchClanGUI.h"
#include "Game/GUIs/Clan/TabButton.h"
#include "Game/GUIs/Common/NotifyIcon.h"
#include "Game/GUIs/Shop/RankTab.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/actions/Actions.h"
#include "support/ClanDetailBytes.h"
#include "support/Fingers.h"
#include "support/MessageBoxProbe.h"
#include "support/ReplyFixtures.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Where the member menu stands when asked for at `point`: lifted over its anchor height when
// it would stand lower.
engine::Vec2 placed(const engine::Vec2& point, const ClanMemberActionDialog* menu) {
    // The expected position, worked out from the number of buttons the menu counts. With an anchor
    // height of 88, a y of 80 becomes 88 plus two borders, while 88 itself stays. The x is kept.
    // The menu must not be null.
    const float h = static_cast<float>(clan_rules::anchorHeight(menu->getCountedButtons()));
    return point.y < h ? engine::Vec2(point.x, h + 2 * BORDER_SIZE) : point;
}

// One packet the game tried to send. The body is a copy, so it can be read after the packet itself
// is gone.
struct Sent {
    int command;
    std::vector<char> body;
};

// The first int of a body, or -1.
int firstInt(const std::vector<char>& body) {
    // Fewer than four bytes cannot hold an int. The caller cannot tell this from a body that
    // really begins with -1, which is enough here as the clan ids asked for are positive.
    if (body.size() < 4) return -1;
    unsigned v = 0;
    // The highest byte comes first: 0, 0, 1, 2 gives 1 * 256 + 2 = 258. The cast to unsigned char
    // keeps a byte of 128 or more from being widened as a negative number and spoiling the higher
    // bits.
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(body[i]);
    return static_cast<int>(v);
}

// Every test starts with a player whose own clan is 5, named "Mine", with title 2, and with the
// window made but not opened. Packets sent meanwhile are gathered in sent, so a test can check
// what a page asked for.
class ClanGUITest : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // The observer is static and holds this fixture's address, so TearDown() has to clear it
        // before the fixture goes. Otherwise a later packet would be written into a destroyed
        // vector.
        ServerCommunication::sendObserver = [this](const CPacket& p) {
            sent.push_back({p.getCommandId(), std::vector<char>(p.getData(), p.getData() + p.getSize())});
        };
        data = GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        data->myInfo.clan.id = 5;
        data->myInfo.clan.name = "Mine";
        data->myInfo.clanTitle = 2;
        window = ClanGUI::getInstance();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }

    // A tab whose call func counts its runs in `runs`.
    TabButton* countingTab(int& runs, const std::string& text = "tab") {
        TabButton* tab = TabButton::create();
        tab->setText(text);
        // The counter is held by reference, so it has to live for as long as the tab can still be
        // selected.
        tab->setCallBack(engine::CallFunc::create([&runs] { ++runs; }));
        return tab;
    }
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // Opens the window with one tab for each counter and waits for the opening to end. By then the
    // first tab has been selected, so three zeros come back as 1, 0, 0. The tabs refer to the
    // vector's elements, so it must not grow afterwards.
    void openWithTabs(std::vector<int>& runs) {
        window->resetGui();
        for (int& r : runs) window->addTab(countingTab(r));
        window->startDialog();
        runFor(0.3);
    }
    // A page is known by its tag on the page picture: 420 for the main page and 421 for a clan's
    // details. Null when there is none.
    engine::Node* page(int tag) const { return window->getPagePicture()->getChildByTag(tag); }
    // Feeds a server answer through the real reply handling instead of calling the window. It is
    // for the sample clan unless another id is given, whichever clan the window asked for.
    bool clanDetailAnswer(int clanId = clan_detail_bytes::kClanId) {
        return reply_fixtures::deliver(
            wire_bytes::reply(clan_cmd::GET_CLAN_DETAIL, 0, clan_detail_bytes::body(clanId)));
    }
    // Gives the menu only while it stands on the window. A menu that exists but was taken off
    // counts as none, and asking does not create one.
    ClanMemberActionDialog* menuOnWindow() const {
        ClanMemberActionDialog* menu = ClanMemberActionDialog::getCurInstance();
        return menu && menu->getParent() == window ? menu : nullptr;
    }

    GameDataMgr* data = nullptr;
    ClanGUI* window = nullptr;
    std::vector<Sent> sent;
};

// Tab i has its centre at i widths plus half a width, so tabs 100 wide would stand at 50, 150 and
// 250. An earlier use must not shift that: after two tabs and a reset the next one is again number
// 0, with tag 400.
TEST_F(ClanGUITest, AfterAResetTabsStandEdgeToEdgeFromTheBarsLeftEdge) {
    struct Case {
        const char* name;
        int earlierTabs; // a use before the reset
        int tabs;
    };
    const std::vector<Case> cases = {{"fresh", 0, 3}, {"after a use with two tabs", 2, 3}, {"one tab", 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int ignored = 0;
        window->resetGui();
        for (int i = 0; i < c.earlierTabs; ++i) window->addTab(countingTab(ignored));
        window->resetGui();
        EXPECT_EQ(window->getTabBar()->getChildrenCount(), 0u);
        std::vector<TabButton*> added;
        for (int i = 0; i < c.tabs; ++i) {
            added.push_back(countingTab(ignored));
            window->addTab(added.back());
        }
        EXPECT_EQ(window->getTabCount(), c.tabs);
        ASSERT_EQ(window->getTabBar()->getChildrenCount(), static_cast<size_t>(c.tabs));
        // The first tab's width stands for all of them, as they are made from the same pictures.
        // Zero would let every position check pass with the tabs piled on one spot.
        const float w = added[0]->getContentSize().width;
        ASSERT_GT(w, 0.f);
        for (int i = 0; i < c.tabs; ++i) {
            EXPECT_EQ(added[i]->getTag(), 400 + i);
            EXPECT_EQ(window->getTab(i), added[i]);
            EXPECT_FLOAT_EQ(added[i]->getPosition().x, w * i + w / 2);
            EXPECT_FLOAT_EQ(added[i]->getPosition().y, 0.f);
        }
        // One past the last tab gives null, so callers can ask for a tab without checking the
        // count first.
        EXPECT_EQ(window->getTab(c.tabs), nullptr);
        EXPECT_FLOAT_EQ(window->getTabBar()->getContentSize().width, w * c.tabs);
        // The tabs sit on the window's top edge.
        const float top = window->getPagePicture()->getContentSize().height;
        EXPECT_FLOAT_EQ(window->getTabBar()->getPosition().x, static_cast<float>(7 * BORDER_SIZE));
        // The bar is lowered by half the height of an unselected tab, measured from the top edge
        // of the page picture.
        EXPECT_FLOAT_EQ(window->getTabBar()->getPosition().y,
                        top - added[0]->getNormalBackground()->getContentSize().height / 2);
    }
}

// The first page is asked for only when the window has stopped growing: not at 0.15 seconds, but
// by 0.3. The last second shows that it is not asked for again.
TEST_F(ClanGUITest, OpeningRunsTheFirstTabsCallFuncOnceTheAnimationHasEnded) {
    std::vector<int> runs = {0, 0, 0};
    window->resetGui();
    for (int& r : runs) window->addTab(countingTab(r));
    window->startDialog();
    EXPECT_EQ(runs, (std::vector<int>{0, 0, 0}));
    runFor(0.15);
    EXPECT_EQ(runs, (std::vector<int>{0, 0, 0})); // still growing
    runFor(0.15);
    EXPECT_EQ(runs, (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(window->getTab(0)->isSelected());
    runFor(1.0);
    EXPECT_EQ(runs, (std::vector<int>{1, 0, 0}));
}

// With no first tab to select, the end of the opening has to pass without reaching for one.
TEST_F(ClanGUITest, OpeningWithoutTabsSelectsNothing) {
    window->resetGui();
    window->startDialog();
    runFor(0.3);
    EXPECT_EQ(window->getTabBar()->getChildrenCount(), 0u);
    EXPECT_TRUE(window->isVisible());
}

// Selection happens on touch-down, and the release adds nothing. From 1, 0, 0 after the opening,
// the three touches lead to 1, 0, 1, then 1, 0, 2, then 2, 0, 2, so touching the selected tab runs
// its call func again.
TEST_F(ClanGUITest, AFingerSelectsATabTheMomentItTouchesIt) {
    std::vector<int> runs = {0, 0, 0};
    openWithTabs(runs);
    ASSERT_EQ(runs, (std::vector<int>{1, 0, 0}));
    struct Touch {
        int tab;
        std::vector<int> runsAfter;
    };
    // Tab 2, tab 2 again (already selected: its page is shown again), then tab 0.
    const std::vector<Touch> touches = {{2, {1, 0, 1}}, {2, {1, 0, 2}}, {0, {2, 0, 2}}};
    testing_support::Fingers fingers;
    for (size_t k = 0; k < touches.size(); ++k) {
        const Touch& t = touches[k];
        SCOPED_TRACE(k);
        const engine::Vec2 at = centreOf(window->getTab(t.tab)->getButton());
        // Each round uses a finger number of its own, so the touches are not taken for one finger
        // that goes on moving.
        engine::Touch* finger = fingers.down(at.x, at.y, static_cast<int>(k));
        // Down only: selected and its page asked for before the finger is lifted.
        EXPECT_EQ(runs, t.runsAfter);
        for (int i = 0; i < 3; ++i) {
            TabButton* tab = window->getTab(i);
            const bool selected = i == t.tab;
            EXPECT_EQ(tab->isSelected(), selected) << i;
            EXPECT_EQ(tab->getSelectedBackground()->isVisible(), selected) << i;
            EXPECT_EQ(tab->getNormalBackground()->isVisible(), !selected) << i;
            // The extra picture on the button is there only while the tab is selected; it is not
            // merely hidden on the others.
            EXPECT_EQ(tab->getButton()->getChildByTag(TabButton::kSelectedPictureTag) != nullptr, selected) << i;
        }
        fingers.up(finger, at.x, at.y);
        EXPECT_EQ(runs, t.runsAfter);
        const std::string dump = engine::Director::getInstance()->dumpScene();
        EXPECT_NE(dump.find("TabButton tag=" + std::to_string(400 + t.tab)), std::string::npos);
        // The first and the last match being the same means that the text does not occur twice.
        EXPECT_EQ(dump.find(" selected"), dump.rfind(" selected")); // one selected tab
        step(1.f / 60);
    }
}

TEST_F(ClanGUITest, ATabWithANodeCallFuncPassesItsButtonWithTheTag) {
    std::vector<int> seen;
    window->resetGui();
    for (int tag : {31, 32}) {
        TabButton* tab = TabButton::create();
        // The number passed to setCallBack() ends up on the tab's button, which is the node the
        // call func receives. It is separate from the 400 and up that the window puts on the tab
        // itself.
        tab->setCallBack(engine::CallFuncN::create([&seen](engine::Node* sender) { seen.push_back(sender->getTag()); }),
                         tag);
        window->addTab(tab);
    }
    window->startDialog();
    runFor(0.3);
    tapNode(window->getTab(1)->getButton());
    // 31 comes from the opening, which selects the first tab, and 32 from the tap on the second.
    EXPECT_EQ(seen, (std::vector<int>{31, 32}));
}

// The page a tab shows may reset the window, dropping the tab whose button is still handling
// the touch.
TEST_F(ClanGUITest, ATabWhosePageResetsTheWindowLeavesNothingDangling) {
    window->resetGui();
    int ignored = 0;
    window->addTab(countingTab(ignored));
    TabButton* resetting = TabButton::create();
    // This runs in the middle of the button's own touch handling. The reset drops the very tab
    // that is calling, so the tab and its button must stay alive until that handling returns.
    resetting->setCallBack(engine::CallFunc::create([this] {
        window->resetGui();
        int again = 0;
        window->addTab(countingTab(again, "new"));
    }));
    // Gives the tab a running blink as well, so that the reset also has an action to end.
    resetting->showNotify();
    window->addTab(resetting);
    window->startDialog();
    runFor(0.3);
    testing_support::Fingers fingers;
    const engine::Vec2 at = centreOf(resetting->getButton());
    engine::Touch* finger = fingers.down(at.x, at.y);
    // The finger is lifted after the tab has been dropped, so the release must not be sent on to a
    // button that is gone.
    fingers.up(finger, at.x, at.y);
    // More than one blink period, so a blink left over from the dropped tab would have come due.
    runFor(1.5);
    ASSERT_EQ(window->getTabBar()->getChildrenCount(), 1u);
    EXPECT_EQ(window->getTab(0)->getLabel()->getString(), "new");
}

// The badge is shown for the first half of each second and hidden for the second half. Calling
// showNotify() again uses the same badge and starts that cycle over, so the times below count from
// the second call.
TEST_F(ClanGUITest, TheBadgeIsMadeOnceAndBlinksOnceASecondUntilHidden) {
    int ignored = 0;
    TabButton* tab = countingTab(ignored);
    window->resetGui();
    window->addTab(tab);
    window->startDialog();
    tab->showNotify();
    runFor(0.3);
    tab->showNotify(); // starts the blinking again from shown
    engine::Sprite* badge = tab->getBadge();
    ASSERT_NE(badge, nullptr);
    int badges = 0;
    for (engine::Node* child : tab->getChildren()) badges += child == badge ? 1 : 0;
    EXPECT_EQ(badges, 1);
    // This total is what rules out a second badge. The loop above only finds out that the known
    // one is a child of the tab.
    EXPECT_EQ(tab->getChildrenCount(), 5u); // button, two label backgrounds, label, badge
    EXPECT_EQ(badge->getZOrder(), TabButton::kBadgeZOrder);

    struct Moment {
        double at; // seconds since the second showNotify
        bool visible;
    };
    // The moments lie 0.05 seconds or more on either side of the switches at 0.5, 1.0, 1.5 and
    // 2.0, so a switch that comes a frame early or late does not upset the test.
    const std::vector<Moment> moments = {{0.0, true},  {0.45, true}, {0.55, false}, {0.95, false},
                                         {1.05, true}, {1.45, true}, {1.55, false}, {2.05, true}};
    const float dt = 0.05f;
    double now = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        // The moments count from the start, so only the time since the last one is run: from 0.45
        // to 0.55 that is 0.1 seconds, two frames.
        runFor(m.at - now, dt);
        now = m.at;
        EXPECT_EQ(badge->isVisible(), m.visible);
    }
    tab->hideNotify();
    // Four half periods go by, so a blink still running would have shown the badge again.
    runFor(2.0, dt);
    EXPECT_FALSE(badge->isVisible());
}

TEST_F(ClanGUITest, ABlinkingTabRemovedByAResetLeavesNothingDangling) {
    int ignored = 0;
    window->resetGui();
    window->addTab(countingTab(ignored));
    window->startDialog();
    window->getTab(0)->showNotify();
    runFor(0.3);
    // The tab goes while its badge is blinking. The two seconds after it give a leftover action
    // several chances to touch the removed badge.
    window->resetGui();
    runFor(2.0);
    EXPECT_EQ(window->getTabBar()->getChildrenCount(), 0u);
}

// setNumber() groups the digits in threes and leaves a minus sign in front, so -56789 reads
// "-56,789". setText() shows its text as it stands.
TEST_F(ClanGUITest, TheButtonBadgeShowsANumberAsTheGameWritesAmounts) {
    NotifyIcon* icon = NotifyIcon::create();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->getLabel(), nullptr);
    EXPECT_EQ(icon->getLabel()->getString(), "!");
    EXPECT_EQ(icon->getLabel()->getColor(), engine::Color3B(255, 255, 255));
    const engine::Size size = icon->getContentSize();
    EXPECT_GT(size.width, 0.f);
    EXPECT_FLOAT_EQ(icon->getLabel()->getPosition().x, size.width / 2);
    // The label sits above the middle of the badge by three units times the map scale, so the
    // offset follows the current scale.
    EXPECT_FLOAT_EQ(icon->getLabel()->getPosition().y, static_cast<float>(size.height / 2 + 3 * MapMgr::scale));
    struct Case {
        int n;
        const char* text;
    };
    const std::vector<Case> cases = {{0, "0"}, {7, "7"}, {1234, "1,234"}, {-56789, "-56,789"}, {1000000, "1,000,000"}};
    for (const Case& c : cases) {
        icon->setNumber(c.n);
        EXPECT_EQ(icon->getLabel()->getString(), c.text) << c.n;
    }
    icon->setText("new");
    EXPECT_EQ(icon->getLabel()->getString(), "new");
}

TEST_F(ClanGUITest, EachClanPageAsksForItsClanAndReplacesThePagesUp) {
    // Stands for the other kind of request. It is negative, like the -1 for no request, so it
    // cannot be mistaken for a clan id; the loop has to test for it before the general check for
    // negative values.
    constexpr int kClanList = -2;
    // The clan shown is 9 and the player's own is 5, so the id in a request tells which of the two
    // a page used.
    window->clanShown.id = 9;
    struct Case {
        const char* name;
        std::function<void()> open;
        int request; // the clan id asked for, -1 for none, kClanList for the clan list
        int tag;
        int zOrder;
        std::function<bool(engine::Node*)> isPage;
    };
    // These checks look at the type of the page, as several kinds share tag 420 and the tag alone
    // would not tell them apart.
    auto search = [](engine::Node* n) { return dynamic_cast<SearchClanGUI*>(n) != nullptr; };
    auto join = [](engine::Node* n) { return dynamic_cast<JoinClanGUI*>(n) != nullptr; };
    auto create = [](engine::Node* n) {
        auto* p = dynamic_cast<CreateClanGUI*>(n);
        return p && !p->isEditing();
    };
    // Editing uses the same class as creating. Only the flag and the clan filled in beforehand,
    // here the player's own, make the difference.
    auto edit = [](engine::Node* n) {
        auto* p = dynamic_cast<CreateClanGUI*>(n);
        return p && p->isEditing() && p->getEditedClan().name == "Mine";
    };
    auto own = [](engine::Node* n) {
        auto* p = dynamic_cast<MyClanGUI*>(n);
        return p && p->getClan().id == 5;
    };
    // The member page starts with the player's own clan, 5, although the request sent with it is
    // for the clan shown, 9.
    auto members = [](engine::Node* n) {
        auto* p = dynamic_cast<MyClanMember*>(n);
        return p && p->getClan().id == 5;
    };
    auto detail = [](engine::Node* n) { return dynamic_cast<MyClanGUI*>(n) != nullptr; };
    auto* sender = engine::Node::create();
    // showClanDetail() reads the clan id from the sender's tag, so any node carrying an id can
    // open the page.
    sender->setTag(64);
    const std::vector<Case> cases = {
        {"search", [this] { window->showSearchClanGUI(); }, -1, 420, 0, search},
        {"join", [this] { window->showJoinClanGUI(); }, kClanList, 420, 0, join},
        {"create", [this] { window->showCreateClanGUI(); }, -1, 420, 0, create},
        {"edit", [this] { window->showEditClanGUI(); }, -1, 420, 0, edit},
        {"own clan", [this] { window->showMyClanGUI(); }, 5, 420, 1, own},
        {"members", [this] { window->showMyClanMember(); }, 9, 420, 1, members},
        {"detail of the sender's clan", [this, sender] { window->showClanDetail(sender, 32); }, 64, 421, 0, detail},
        {"detail by id", [this] { window->showClanDetail(70); }, 70, 421, 0, detail},
        {"detail of the clan shown", [this] { window->showClanDetail(); }, 9, 421, 0, detail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Whatever was up before goes.
        window->showSearchClanGUI();
        window->showClanDetail(1);
        // Both places are now filled, so each case has something to remove. The requests those
        // pages made are dropped, leaving only what open() sends.
        sent.clear();
        c.open();
        if (c.request == kClanList) {
            // The join page asks for the clans it proposes.
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].command, clan_cmd::GET_CLAN);
        } else if (c.request < 0) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].command, clan_cmd::GET_CLAN_DETAIL);
            EXPECT_EQ(firstInt(sent[0].body), c.request);
        }
        // Opening a page of one kind clears the other kind as well, so a main page and a detail
        // page are never up together in these cases.
        EXPECT_EQ(page(c.tag == 420 ? 421 : 420), nullptr);
        engine::Node* p = page(c.tag);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(c.isPage(p));
        EXPECT_EQ(p->getZOrder(), c.zOrder);
        const engine::Size size = window->getPagePicture()->getContentSize();
        EXPECT_EQ(p->getPosition(), engine::Vec2(size.width / 2, size.height / 2));
        // Takes away whichever of the two kinds is up, so the next case starts with neither.
        window->removeGUI();
        EXPECT_EQ(page(420), nullptr);
        EXPECT_EQ(page(421), nullptr);
    }
}

// What the answer does depends on the page that is up. A clan page or the member page is filled in
// place, a search page gives way to a detail page, and while the player visits someone the answer
// changes nothing in the window.
TEST_F(ClanGUITest, AClanDetailAnswerFillsOrReplacesThePageUp) {
    struct Case {
        const char* name;
        int gameState;
        std::function<void()> open;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"over a search page: the clan's detail page takes its place", 0,
         [this] {
             window->startDialog();
             window->showSearchClanGUI();
         },
         [this] {
             EXPECT_EQ(page(420), nullptr);
             auto* detail = dynamic_cast<MyClanGUI*>(page(421));
             ASSERT_NE(detail, nullptr);
             EXPECT_EQ(detail->getClan().id, clan_detail_bytes::kClanId);
             EXPECT_EQ(detail->getClan().name, "Owls");
             EXPECT_EQ(detail->getZOrder(), 0);
             // What a person reading the scene sees of it.
             const std::string dump = engine::Director::getInstance()->dumpScene();
             EXPECT_NE(dump.find("MyClanGUI tag=421"), std::string::npos) << dump;
             // A detail page made by the answer itself starts with no members listed, although the
             // window has already stored two. Only a page that was up beforehand gets the list, as
             // the next two cases show.
             EXPECT_NE(dump.find("clan=77 members=0"), std::string::npos);
             EXPECT_EQ(dump.find("SearchClanGUI"), std::string::npos);
         }},
        {"over the own clan page: filled with the clan and its members", 9, [this] { window->showMyClanGUI(); },
         [this] {
             auto* own = dynamic_cast<MyClanGUI*>(page(420));
             ASSERT_NE(own, nullptr);
             EXPECT_EQ(own->getClan().id, clan_detail_bytes::kClanId);
             ASSERT_EQ(own->getListMember().size(), 2u);
             EXPECT_EQ(own->getListMember()[1].name, "Bo");
         }},
        {"over a detail page", 11, [this] { window->showClanDetail(77); },
         [this] {
             auto* detail = dynamic_cast<MyClanGUI*>(page(421));
             ASSERT_NE(detail, nullptr);
             EXPECT_EQ(detail->getListMember().size(), 2u);
         }},
        {"over the member page: with the standings", 0, [this] { window->showMyClanMember(); },
         [this] {
             auto* members = dynamic_cast<MyClanMember*>(page(420));
             ASSERT_NE(members, nullptr);
             EXPECT_EQ(members->getClan().id, clan_detail_bytes::kClanId);
             EXPECT_EQ(members->getListMember().size(), 2u);
             // Both members of the answer have an entry here, and the one for 11 is all zeros
             // apart from the id.
             EXPECT_EQ(members->getUraniumRanks(), (std::vector<UraniumClanRank>{{11, 0, 0}, {12, 300, 1}}));
             EXPECT_EQ(members->getLastWeekUraniumRanks().size(), 2u);
         }},
        {"while visiting a player: nothing changes", 2, [this] { window->showSearchClanGUI(); },
         [this] {
             EXPECT_NE(dynamic_cast<SearchClanGUI*>(page(420)), nullptr);
             EXPECT_EQ(page(421), nullptr);
             EXPECT_TRUE(window->getMemberList().empty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so that neither a page nor a member list from the case
        // before can satisfy a check.
        ClanGUI::destroyInstance();
        window = ClanGUI::getInstance();
        GameDataMgr::gameState = 0;
        c.open();
        // Set only after the page is open. The state under test is the one in force when the
        // answer comes, not the one in which the page was opened.
        GameDataMgr::gameState = c.gameState;
        ASSERT_TRUE(clanDetailAnswer());
        c.check();
        // The member list is kept by the window and not only by the page, which is where the
        // member menu later looks a player up.
        if (c.gameState != 2) EXPECT_EQ(window->getMemberList().size(), 2u);
    }
}

// The menu needs the window's member list: with none yet, or with an id not in it, nothing opens.
// The viewer's role is the player's title, 2, when the clan shown is the player's own, and 0 when
// it is another one, such as clan 8 in the last row.
TEST_F(ClanGUITest, TheMemberMenuOpensOnlyForAMemberOfTheWindowsList) {
    data->myInfo.clan.id = clan_detail_bytes::kClanId;
    // The player is the clan's second member: the answer keeps the player in the clan.
    data->myInfo.userId = 12;
    struct Case {
        const char* name;
        bool answered; // the member list came
        int shownClan;
        int userId;
        bool menu;
        int role;
    };
    const std::vector<Case> cases = {
        {"no list yet", false, clan_detail_bytes::kClanId, 11, false, 0},
        {"an unknown id", true, clan_detail_bytes::kClanId, 99, false, 0},
        {"a member of the own clan", true, clan_detail_bytes::kClanId, 12, true, 2},
        {"a member of another clan", true, 8, 11, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The menu is destroyed before the window it may stand on. Both are made afresh, so the
        // menu of one case is not mistaken for that of the next.
        ClanMemberActionDialog::destroyInstance();
        ClanGUI::destroyInstance();
        window = ClanGUI::getInstance();
        window->clanShown.id = c.shownClan;
        window->showClanDetail(c.shownClan);
        if (c.answered) ASSERT_TRUE(clanDetailAnswer());
        window->showClanMemberAction(c.userId, engine::Vec2(120, 80));
        ClanMemberActionDialog* menu = menuOnWindow();
        ASSERT_EQ(menu != nullptr, c.menu);
        // The check above has settled that no menu was wanted here, so there is nothing more to
        // look at.
        if (!menu) continue;
        EXPECT_EQ(menu->getPlayer().userId, c.userId);
        EXPECT_TRUE(menu->hasRole());
        EXPECT_EQ(menu->getViewerRole(), c.role);
        EXPECT_EQ(menu->getZOrder(), ClanGUI::kActionMenuZOrder);
        // 80 may be lower than the menu's anchor height, so the expected position goes through
        // placed() and is not simply the point asked for.
        EXPECT_EQ(menu->getPosition(), placed(engine::Vec2(120, 80), menu));
    }
}

// The sender's tag is the player's id, and the menu goes to the sender's centre: a node of 40 by
// 20 gives its local point (20, 10), turned into screen coordinates.
TEST_F(ClanGUITest, TheSenderFormsPlaceTheMenuAtTheSendersCentre) {
    ASSERT_TRUE(clanDetailAnswer());
    auto* sender = engine::Node::create();
    sender->setContentSize(engine::Size(40, 20));
    sender->setPosition(engine::Vec2(100, 60));
    screen->addChild(sender);
    const engine::Vec2 centre = sender->convertToWorldSpace(engine::Vec2(20, 10));

    sender->setTag(99);
    window->showClanMemberAction(sender, 32);
    // 99 is not in the answer's list, so the call leaves no menu on the window. 11 is, and the
    // same call then opens one.
    EXPECT_EQ(menuOnWindow(), nullptr);
    sender->setTag(11);
    window->showClanMemberAction(sender, 32);
    ClanMemberActionDialog* menu = menuOnWindow();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getViewerRole(), 2); // the own role, whatever clan is shown
    EXPECT_EQ(menu->getPosition(), placed(centre, menu));

    // A ranked player: no role.
    window->resetGui();
    // The reset clears the menu as well as the tabs and pages, so a menu seen further down must be
    // a new opening.
    EXPECT_EQ(menuOnWindow(), nullptr);
    UserInfoStruct ranked;
    ranked.userId = 500;
    ranked.name = "Top";
    // showUserAction() looks the sender's tag up among the ranked players and not among the clan's
    // members, so 500 is found and 501 is not.
    RankTab::getInstance()->setRankListTrophy({ranked});
    sender->setTag(501);
    window->showUserAction(sender, 32);
    EXPECT_EQ(menuOnWindow(), nullptr);
    sender->setTag(500);
    window->showUserAction(sender, 32);
    menu = menuOnWindow();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPlayer().name, "Top");
    EXPECT_FALSE(menu->hasRole());
    // Without a player the call does nothing, not even to a menu already open: it stays at the
    // sender's centre and does not go to (3, 4).
    window->showUserAction(nullptr, engine::Vec2(3, 4));
    EXPECT_EQ(menu->getPosition(), placed(centre, menu));
}

TEST_F(ClanGUITest, TheInfoButtonExplainsTheUraniumHarvest) {
    window->resetGui();
    window->showTutorialButton(false);
    EXPECT_FALSE(window->getInfoWidget()->isVisible());
    window->showTutorialButton(true);
    EXPECT_TRUE(window->getInfoWidget()->isVisible());
    window->startDialog();
    runFor(0.3);
    // The layout's widget only hosts the button, so the tap has to go to the node inside it.
    tapNode(dynamic_cast<fr::Button*>(window->getInfoWidget()->hostedNode));
    runFor(0.3);
    const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
    EXPECT_TRUE(box.showing);
    // The box only explains something, so it has an accept button and no way to refuse.
    EXPECT_TRUE(box.onlyAccept);
    EXPECT_EQ(box.acceptLabel, "OK");
    EXPECT_EQ(box.text, localizedText("UraniumHarvest"));
}

TEST_F(ClanGUITest, TheCloseButtonClosesTheWindow) {
    window->resetGui();
    window->startDialog();
    runFor(0.3);
    // The close button is found by its name in the layout, among the children of the info widget's
    // parent.
    auto* host = dynamic_cast<ORVOGUIObject*>(window->getInfoWidget()->getParent()->getChildByName("close"));
    ASSERT_NE(host, nullptr);
    tapNode(host->hostedNode);
    // Closing is animated too, so the window has a parent until that has ended. Half a second is
    // enough for it.
    runFor(0.5);
    EXPECT_EQ(window->getParent(), nullptr);
}

TEST_F(ClanGUITest, DestroyingTheWindowTakesItsTabsAndPagesAway) {
    int ignored = 0;
    window->resetGui();
    TabButton* tab = countingTab(ignored);
    // The test's own reference keeps the tab readable after the window is destroyed, so its lost
    // parent can be checked. It is given back right after that.
    tab->retain();
    window->addTab(tab);
    window->showSearchClanGUI();
    window->startDialog();
    // Short of the 0.15 seconds at which the window is known to be still growing, so it is
    // destroyed with the opening unfinished and its first tab not yet selected.
    runFor(0.1); // mid-animation
    ClanGUI::destroyInstance();
    EXPECT_EQ(ClanGUI::getCurInstance(), nullptr);
    EXPECT_EQ(tab->getParent(), nullptr);
    tab->release();
    // Past the time at which the opening would have ended. Selecting the first tab of the
    // destroyed window would happen here if the animation had been left running.
    runFor(0.5);
}

} // namespace

namespace {

// The layout alone: no sheet, so no frame of the window, its tabs or its badge can be had.
class ClanGUIWithoutSheet : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        useOwnResources();
        copySampleResource(ClanGUI::kLayoutFile);
    }
};

TEST_F(ClanGUIWithoutSheet, MissingPicturesAreLoggedAndTheWindowStillWorks) {
    ClanGUI* window = ClanGUI::getInstance();
    ASSERT_NE(window, nullptr);
    int runs = 0;
    window->resetGui();
    TabButton* tab = TabButton::create();
    ASSERT_NE(tab, nullptr);
    tab->setCallBack(engine::CallFunc::create([&runs] { ++runs; }));
    window->addTab(tab);
    tab->showNotify();
    // Without its picture the badge is not made, so getBadge() can give null even after
    // showNotify() and callers have to allow for that.
    EXPECT_EQ(tab->getBadge(), nullptr);
    window->startDialog();
    runFor(0.3);
    // Selecting a tab does not depend on its pictures: the first tab still runs its call func when
    // the opening ends.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(tab->isSelected());
    window->showSearchClanGUI();
    EXPECT_NE(window->getPagePicture()->getChildByTag(ClanGUI::kMainPageTag), nullptr);
    // A missing frame is reported twice, once by its name alone and once by the factory that
    // wanted to use it.
    EXPECT_TRUE(log->contains("Invalid spriteFrameName: clan_gui/button_tab.png"));
    EXPECT_TRUE(log->contains("GuiFactory: no sprite frame clan_gui/button_tab.png"));
    // Called directly and with no sender, as close() does its work without one. The window must
    // still animate out and leave the screen.
    window->close(nullptr, 32);
    runFor(0.5);
    EXPECT_EQ(window->getParent(), nullptr);
}

} // namespace
