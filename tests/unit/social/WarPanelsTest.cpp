// The war's panels and windows: the newest war's outcome and rewards, the top centre's bars and
// countdown, panels over empty sides, the registration's member choice and its answer, the past
// wars and the ranking asked for and filled, the members' war page and the scouting's buttons.
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/ClanWar/ClanMemberHistory.h"
#include "Game/GUIs/ClanWar/ClanWarChooseMember.h"
#include "Game/GUIs/ClanWar/ClanWarHistory.h"
#include "Game/GUIs/ClanWar/ClanWarLeft.h"
#include "Game/GUIs/ClanWar/ClanWarMainGui.h"
#include "Game/GUIs/ClanWar/ClanWarPanels.h"
#include "Game/GUIs/ClanWar/ClanWarScreens.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Views/ClanWarView.h"
#include "engine/base/SystemClock.h"
#include "support/MessageBoxProbe.h"
#include "support/NoticeTexts.h"
#include "support/WarStage.h"
#include "widgets/UILoadingBar.h"
#include "widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using layout_widgets::find;
using layout_widgets::isShown;
using layout_widgets::labelText;
using wire_bytes::Body;
using namespace war_fixtures;

constexpr long long kDay = 86400;
// A Tuesday noon in UTC, outside any tournament.
constexpr long long kNoon = 10 * kDay + 12 * 3600;

class WarPanels : public war_testing::WarStage {
protected:
    // A fixed clock and a zero offset make every countdown in these tests computable, since the
    // local day then ends exactly where the UTC day does.
    void SetUp() override {
        WarStage::SetUp();
        engine::SystemClock::setUtcOffsetSeconds(0);
        Utility::setCurTime(static_cast<long>(kNoon));
        war = ClanWarMgr::getInstance();
        data = GameDataMgr::getInstance();
        // Tests that call fresh() and go on registering have to set this title again, because they
        // fetch new data afterwards.
        data->myInfo.clanTitle = 1;
    }
    // The tournament times are static and the clock is global, so both are put back here;
    // otherwise a tournament case would leak into the tests that follow.
    void TearDown() override {
        setTournament(false);
        Utility::setCurTime(0);
        WarStage::TearDown();
    }
    // The tournament running around the clock's noon with the own clan in its bracket.
    void setTournament(bool on) {
        // Noon lies between the ready time 50 seconds earlier and the attack time 50 seconds
        // later, inside a window of 100 seconds each way. Switched off, all four times are 0.
        EventConfig::clanTournamentStart = on ? static_cast<int>(kNoon - 100) : 0;
        EventConfig::clanTournamentEnd = on ? static_cast<int>(kNoon + 100) : 0;
        EventConfig::clanTournamentReady64 = on ? static_cast<int>(kNoon - 50) : 0;
        EventConfig::clanTournamentAttack64 = on ? static_cast<int>(kNoon + 50) : 0;
        TopWorldClan own;
        own.clanId = kOwnClan;
        // The clan list is replaced in both directions, so switching off also takes the own clan
        // out of the bracket.
        TopClanMgr::getInstance()->clanList = on ? std::vector<TopWorldClan>{own} : std::vector<TopWorldClan>{};
    }
    // The town hall level stays at its default here; tests that depend on the loot set it
    // themselves.
    static DataWarClansTownhall member(int userId, const std::string& name) {
        DataWarClansTownhall m;
        m.userId = userId;
        m.name = name;
        return m;
    }
    static UserInfoStruct profile(int userId) {
        UserInfoStruct u;
        u.userId = userId;
        u.clanTitle = 3;
        return u;
    }
    // The war of the week: own members and enemy members (no enemy for -1).
    void sides(int own, int enemy) {
        // The whole clan is replaced and not just its members, so star totals and attack counts of
        // an earlier case do not carry over.
        war->myClan = DataWarClans();
        war->myClan.clanId = kOwnClan;
        war->myClan.clanName = "Owls";
        for (int i = 0; i < own; ++i)
            war->myClan.members.push_back(member(i == 0 ? kOwnId : 100 + i, "m" + std::to_string(i)));
        war->enemyClan = DataWarClans();
        // -1 and 0 are different states. -1 leaves a default clan, which means no enemy at all,
        // while 0 gives an enemy with id 77 and a name but nobody in it.
        if (enemy < 0) return;
        war->enemyClan.clanId = 77;
        war->enemyClan.clanName = "Ravens";
        for (int i = 0; i < enemy; ++i) war->enemyClan.members.push_back(member(7000 + i, "e" + std::to_string(i)));
    }
    void day(int weekDay) { war->weekDay = weekDay; }
    // The commands keep the order of sending, so a comparison with a whole vector checks number
    // and order at once.
    std::vector<int> commands() const {
        std::vector<int> out;
        for (const auto& s : sent) out.push_back(s.command);
        return out;
    }
    int sentCount(int command) const {
        const std::vector<int> c = commands();
        return static_cast<int>(std::count(c.begin(), c.end(), command));
    }
    // The panels of the war map as the view shows them.
    ClanWarMainGui* mapPanels() {
        // The view is reached through its base interface, and the panels belong to the concrete
        // screens. If another view is installed the cast gives null, which the callers check.
        auto* screens = dynamic_cast<ClanWarScreens*>(&ClanWarView::get());
        if (!screens) return nullptr;
        screens->showClanWarMap(war->myClan, false);
        return screens->getMainGui();
    }
    // -1 stands for a missing bar, so a test expecting 0 cannot pass merely because the bar was
    // not found.
    static int barPercent(CustomExt::UIWidget* root, const char* holder) {
        auto* bar = dynamic_cast<CustomExt::UILoadingBar*>(find(find(root, holder), "progressBar"));
        return bar ? bar->getPercent() : -1;
    }
    static DataClanWarHistory pastWar(int stars, int enemyStars, int destruction, int enemyDestruction, int kind) {
        DataClanWarHistory h;
        h.clanName = "Owls";
        h.enemyClanName = "Ravens";
        h.stars = stars;
        h.enemyStars = enemyStars;
        h.destruction = destruction;
        h.enemyDestruction = enemyDestruction;
        h.kind = kind;
        return h;
    }
    ClanWarMgr* war = nullptr;
    GameDataMgr* data = nullptr;
};

// ---- the result ----

// "clanBonus" key 1: win 1000, draw 500, lose 200; "challengeBet" key 1: win 200, draw 100,
// lose 0; the enemy's reward is the mirrored outcome's.
TEST_F(WarPanels, TheResultIsDecidedByStarsThenDestructionAndPaysByTheKey) {
    // The outcomes are 3 for a win, 2 for a draw and 1 for a loss. Stars decide first, and
    // destruction counts when the stars are equal.
    struct Case {
        const char* name;
        int stars, enemyStars, destruction, enemyDestruction, kind, key;
        bool tournament;
        int outcome;
        std::string reward, enemyReward;
    };
    const Case cases[] = {
        {"more stars win whatever the destruction", 5, 4, 10, 90, 1, 1, false, 3, "1,000", "200"},
        {"fewer stars lose", 3, 4, 90, 10, 1, 1, false, 1, "200", "1,000"},
        {"equal stars, more destruction", 4, 4, 60, 50, 1, 1, false, 3, "1,000", "200"},
        {"equal stars, less destruction", 4, 4, 50, 60, 1, 1, false, 1, "200", "1,000"},
        {"equal stars and destruction draw", 4, 4, 50, 50, 1, 1, false, 2, "500", "500"},
        {"a key the war table lacks", 5, 4, 0, 0, 1, 9, false, 3, "0", "0"},
        {"a challenge pays from its bets", 5, 4, 0, 0, 2, 1, false, 3, "200", "0"},
        {"a challenge drawn", 1, 1, 5, 5, 2, 1, false, 2, "100", "100"},
        {"the tournament while the clan may join it", 5, 4, 0, 0, 1, 1, true, 3, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in both directions on each pass, because the tournament row pays 0 to both sides and
        // must not affect another row.
        setTournament(c.tournament);
        // The newest war is the first entry. The second is a 0 to 9 defeat, put there so that
        // reading the wrong end of the list would show a loss.
        war->historyList = std::make_unique<std::vector<DataClanWarHistory>>(std::vector<DataClanWarHistory>{
            pastWar(c.stars, c.enemyStars, c.destruction, c.enemyDestruction, c.kind), pastWar(0, 9, 0, 0, 1)});
        // The kind picks the reward table and the key its entry: kind 2 with key 1 pays 200 from
        // the bets, while kind 1 with key 1 pays 1,000 from the war bonus. Key 9 is in no row of
        // the war table and pays 0.
        war->lastWarKind = c.kind;
        war->rewardKey = c.key;
        // The window is a single instance, so it is destroyed to have each case build its own from
        // the new history.
        ClanWarResult::destroyInstance();
        ClanWarResult* result = ClanWarResult::getInstance();
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(result->setInfo());
        EXPECT_EQ(result->getOutcome(), c.outcome);
        CustomExt::UIWidget* r = result->getRoot();
        EXPECT_EQ(isShown(r, "imageWin"), c.outcome == 3);
        EXPECT_EQ(isShown(r, "imageLost"), c.outcome == 1);
        EXPECT_EQ(isShown(r, "imageDraw"), c.outcome == 2);
        EXPECT_EQ(labelText(r, "num_reward"), c.reward);
        // The enemy's outcome is 4 minus the own one, so a win for 1,000 stands against 200 and a
        // draw pays both sides 500.
        EXPECT_EQ(labelText(r, "num_enemy_reward"), c.enemyReward);
        EXPECT_EQ(labelText(r, "num_star"), std::to_string(c.stars));
    }
}

TEST_F(WarPanels, WithoutAPastWarNoResultIsShownAndItsButtonStaysHidden) {
    sides(2, 1);
    day(1); // no war this day
    // The enemy keeps its id 77 and loses its members. On day 1 that reads as L_NO_WAR, whereas
    // having no enemy at all on the same day would give L_WEEKDAY_2.
    war->enemyClan.members.clear();
    // Both a null list and an empty one must count as no past war. The order matters too: the
    // second pass leaves an allocated list behind, and the code after the loop pushes into it.
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "an empty history" : "no history yet");
        war->historyList.reset();
        if (held) war->historyList = std::make_unique<std::vector<DataClanWarHistory>>();
        ClanWarResult::destroyInstance();
        ClanWarResult* result = ClanWarResult::getInstance();
        ASSERT_NE(result, nullptr);
        result->startDialog();
        EXPECT_EQ(result->getOutcome(), 0);
        // Starting the dialog without a result must not put it on the screen.
        EXPECT_FALSE(result->isRunning());
        ClanWarTopCenter* top = ClanWarTopCenter::create();
        ASSERT_TRUE(top->initGUI());
        EXPECT_EQ(top->getDayKey(), "L_NO_WAR");
        EXPECT_FALSE(isShown(top->getRoot(), "buttonResult"));
    }
    war->historyList->push_back(pastWar(1, 0, 0, 0, 1));
    // A new top centre is made because the button's visibility is checked on one that was
    // initialised with the war in the list.
    ClanWarTopCenter* top = ClanWarTopCenter::create();
    ASSERT_TRUE(top->initGUI());
    EXPECT_TRUE(isShown(top->getRoot(), "buttonResult"));
}

// ---- the top centre ----

TEST_F(WarPanels, TheBarsCountAgainstTheOwnMembersAndStayWithinTheWhole) {
    struct Case {
        const char* name;
        int own, stars, enemyStars;
        int bar, enemyBar;
        std::string attacks;
    };
    // A bar is the stars over three per own member, cut to a whole percent: with two members 2 of
    // 6 gives 33 and 4 of 6 gives 66. One member makes 7 of 3, which is held at 100. The text sets
    // the attacks made against two per own member.
    const Case cases[] = {
        {"no own member fills nothing", 0, 3, 5, 0, 0, "1/0"},
        {"a third of two members' stars", 2, 2, 4, 33, 66, "1/4"},
        {"more stars than three a member", 1, 7, 3, 100, 100, "1/2"},
    };
    day(war->attackDate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The enemy has three members throughout, yet its bar is measured by the own count: 4
        // stars over 6 give 66, where its own nine would give 44.
        sides(c.own, 3);
        war->myClan.starTotal = c.stars;
        war->enemyClan.starTotal = c.enemyStars;
        war->myClan.attackCount = 1;
        ClanWarTopCenter* top = ClanWarTopCenter::create();
        ASSERT_TRUE(top->initGUI());
        EXPECT_EQ(barPercent(top->getRoot(), "myBar"), c.bar);
        EXPECT_EQ(barPercent(top->getRoot(), "enermyBar"), c.enemyBar);
        EXPECT_EQ(labelText(top->getRoot(), "numBattle"), c.attacks);
    }
}

TEST_F(WarPanels, TheDayTextFollowsThePhase) {
    struct Case {
        const char* name;
        int weekDay;
        bool enemy;
        std::string key;
        bool counting;
    };
    // Day 1 appears twice, with and without an enemy, because its text depends on that. The
    // countdown runs on the prepare and battle days and in no other row.
    const Case cases[] = {
        {"register day", 2, true, "L_WEEKDAY_6", false}, {"prepare day", 3, true, "L_WEEKDAY_7", true},
        {"battle day", 4, true, "L_WEEKDAY_1", true},    {"no enemy", 1, false, "L_WEEKDAY_2", false},
        {"no war", 1, true, "L_NO_WAR", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sides(2, c.enemy ? 1 : -1);
        day(c.weekDay);
        ClanWarTopCenter* top = ClanWarTopCenter::create();
        ASSERT_TRUE(top->initGUI());
        // The key is checked apart from the label, so a wrong phase can be told from a text that
        // did not reach the screen.
        EXPECT_EQ(top->getDayKey(), c.key);
        EXPECT_EQ(labelText(top->getRoot(), "day_in_war"), localizedText(c.key));
        EXPECT_EQ(top->isCounting(), c.counting);
    }
}

TEST_F(WarPanels, PastThePhaseEndTheMapReloadsOnceAndTheNextEndIsTaken) {
    sides(2, 1);
    day(war->readyDate);
    ClanWarTopCenter* top = ClanWarTopCenter::create();
    ASSERT_TRUE(top->initGUI());
    // The node has to be on the screen for its timer to run during the steps.
    screen->addChild(top);
    // 11 * 86400 - 1 = 950399, which is 43199 seconds after the fixed noon.
    const long long end = 11 * kDay - 1; // the local day's last second
    ASSERT_EQ(top->getCountdownEnd(), end);
    // Cleared once before the loop and not in it, so the requests counted in each step add up in
    // the same way as the reload counter.
    sent.clear();
    struct Step {
        const char* name;
        long long now;
        int reloads;
        long long end, remaining;
    };
    // The last second still belongs to the phase: now equal to the end leaves 0 and reloads
    // nothing. Three seconds later the end moves by one day, so 86400 - 3 remain. The last row
    // shows that the same end does not reload twice.
    const Step steps[] = {
        {"within the phase", end - 5, 0, end, 5},
        {"at its last second", end, 0, end, 0},
        {"across its end", end + 3, 1, end + kDay, kDay - 3},
        {"again within the next phase", end + 10, 1, end + kDay, kDay - 10},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // The one-second timer reads the synchronised clock; the clouds' call follows.
        Utility::setCurTime(static_cast<long>(s.now));
        // The steps let the timer fire, but the time it reads is the value set above. The
        // remaining seconds therefore follow the clock and not the number of steps.
        step(1.f, 3);
        EXPECT_EQ(top->getReloads(), s.reloads);
        EXPECT_EQ(top->getCountdownEnd(), s.end);
        EXPECT_EQ(top->getRemaining(), s.remaining);
        EXPECT_EQ(sentCount(clan_war_cmd::WAR_INFO), s.reloads);
    }
    // The next end, passed in its turn, reloads once more.
    top->tickAt(end + 2 * kDay + 5);
    EXPECT_EQ(top->getReloads(), 2);
}

// ---- empty sides ----

TEST_F(WarPanels, PanelsOverEmptySidesDivideByNothing) {
    struct Case {
        const char* name;
        int own, enemy; // -1: no enemy
        int weekDay;
        bool topCenter;
        std::string board; // "" hidden
        std::string attacks;
    };
    const Case cases[] = {
        {"no own member against an enemy", 0, 2, 4, true, "", "0/0"},
        {"no own member, no enemy, prepare day", 0, -1, 3, false, "CLAN_WAR_EXPIRED_REGISTER", ""},
        {"members, no enemy, attack day", 2, -1, 4, false, "CLAN_WAR_EXPIRED_REGISTER", ""},
        {"an enemy without members", 2, 0, 4, true, "", "0/4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sides are rebuilt with zero star totals and attack counts, so a case with no own
        // member would divide 0 by 0 if the bar did not guard against it.
        sides(c.own, c.enemy);
        day(c.weekDay);
        ClanWarMainGui* panels = ClanWarMainGui::create();
        panels->initMainGUI();
        // The top centre and the enemy button depend on there being an enemy clan, not on its
        // members: an enemy of 0 members still gets both.
        EXPECT_EQ(panels->getTopCenter() != nullptr, c.topCenter);
        EXPECT_EQ(panels->getEnemyButton() != nullptr, c.topCenter);
        if (panels->getTopCenter()) {
            EXPECT_EQ(barPercent(panels->getTopCenter()->getRoot(), "myBar"), 0);
            // Two attacks a member make the whole: nobody gives "0/0" and two members give "0/4".
            EXPECT_EQ(labelText(panels->getTopCenter()->getRoot(), "numBattle"), c.attacks);
        }
        ASSERT_NE(panels->getBottomBoard(), nullptr);
        // The board exists in every case and is hidden when there is no message, so its key is
        // compared just for the visible ones.
        EXPECT_EQ(panels->getBottomBoard()->isVisible(), !c.board.empty());
        if (!c.board.empty()) EXPECT_EQ(panels->getBottomBoard()->getKey(), c.board);

        // Scouting a side without members scouts nobody.
        war->scoutIndex = 0;
        // The side without members is shown where there is one. The third case has two own members
        // and no enemy, so it is the one in which scouting does send something.
        war->isShowingMyClan = c.enemy < 0 || c.own == 0;
        sent.clear();
        ClanWarBottomCenter* bottom = ClanWarBottomCenter::create();
        ASSERT_TRUE(bottom->initGUI());
        bottom->moveScout(1);
        bottom->moveScout(-1);
        // -1 for no enemy is raised to 0, so the count can be used as a number of members.
        const int count = war->isShowingMyClan ? c.own : std::max(c.enemy, 0);
        EXPECT_EQ(sent.empty(), count == 0);
    }
}

TEST_F(WarPanels, AWarReplyWithoutMembersOrEnemyBuildsThePanels) {
    // The state is set before the reply is delivered, because the panels are expected in the form
    // of the war map.
    GameDataMgr::gameState = GameState::kClanWarMap;
    Body b;
    b.byte(war->readyDate).boolean(true).byte(0);
    // The own clan arrives with a member count of 0, and the false after it says that no enemy
    // follows.
    warClan(b, kOwnClan, 4, "Owls", 0, 0).byte(0);
    b.boolean(false);
    ASSERT_TRUE(deliver(wire_bytes::reply(15002, 0, b)));
    auto* screens = dynamic_cast<ClanWarScreens*>(&ClanWarView::get());
    ASSERT_NE(screens, nullptr);
    ClanWarMainGui* panels = screens->getMainGui();
    ASSERT_NE(panels, nullptr);
    EXPECT_EQ(panels->getForm(), ClanWarMainGui::kMapForm);
    // Without an enemy there is no top centre, as with the panels built directly, and the board
    // takes its place.
    EXPECT_EQ(panels->getTopCenter(), nullptr);
    ASSERT_NE(panels->getBottomBoard(), nullptr);
    EXPECT_TRUE(panels->getBottomBoard()->isVisible());
    EXPECT_EQ(testing_support::shownMessageBox().text, localizedText("CLAN_WAR_FIRST_TIME"));
}

// ---- choosing the members ----

class WarMemberChoice : public WarPanels {
protected:
    // The register button is expected on the register day while the clan is not yet registered, so
    // both are set after the base fixture has fetched the manager.
    void SetUp() override {
        WarPanels::SetUp();
        day(war->registerDate);
        war->isRegistered = false;
    }
    // `n` war members, every one still in the clan but `left`.
    void clanOf(int n, int left = -1) {
        // The war list gets n members while the clan list leaves out the one at left. The default
        // of -1 matches no index, so by default nobody is missing. No enemy is set, as the clan is
        // still registering.
        sides(n, -1);
        std::vector<UserInfoStruct> clan;
        for (int i = 0; i < n; ++i)
            if (i != left) clan.push_back(profile(war->myClan.members[static_cast<size_t>(i)].userId));
        // The dialog tells who has left by comparing these profiles with the war members by user
        // id.
        data->setClanMemBer(clan, {}, {});
    }
    // The checks in here do not stop the test, and a non-void helper cannot use the asserting
    // form. The callers therefore have to assert on the returned pointer.
    ClanWarChooseMember* open() {
        ClanWarMainGui* panels = mapPanels();
        EXPECT_NE(panels, nullptr);
        EXPECT_NE(panels->getRegisterButton(), nullptr);
        panels->clickTag(ClanWarMainGui::kRegisterTag);
        // The dialog is looked up after these steps, not directly after the click.
        step(1.f, 30);
        ClanWarChooseMember* dialog = ClanWarChooseMember::getCurInstance();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
};

TEST_F(WarMemberChoice, EveryMemberIsListedAndEveryChosenOneSent) {
    clanOf(60);
    ClanWarChooseMember* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->numberOfCellsInTableView(dialog->getTable()), 60);
    // Everybody starts out chosen, so the leader's part is to take members back.
    EXPECT_EQ(dialog->getChosenCount(), 60);
    // The leader takes five back, the last one among them.
    for (int i : {0, 10, 20, 30, 59}) dialog->choose(i, false);
    EXPECT_EQ(dialog->getChosenCount(), 55);
    EXPECT_NE(labelText(dialog->getRoot(), "L_MEMBER_COUNT").find("55"), std::string::npos);
    sent.clear();
    dialog->registerWar(nullptr, 0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, clan_war_cmd::REGISTER_WAR);
    // The body is the clan id, the count in one byte and the chosen ids in list order. Index 59 is
    // among those taken back, so a loop running one too far or too short at the end would show up
    // here.
    Body body;
    body.intv(kOwnClan).byte(55);
    for (int i = 0; i < 60; ++i)
        if (i != 0 && i != 10 && i != 20 && i != 30 && i != 59)
            body.intv(war->myClan.members[static_cast<size_t>(i)].userId);
    EXPECT_EQ(sent[0].body, body.bytes());
}

TEST_F(WarMemberChoice, WithNoneChosenNothingIsSent) {
    clanOf(3);
    ClanWarChooseMember* dialog = open();
    ASSERT_NE(dialog, nullptr);
    for (int i = 0; i < 3; ++i) dialog->choose(i, false);
    sent.clear();
    dialog->registerWar(nullptr, 0);
    // The steps give a request or the message time to appear, so the empty list below is not just
    // a matter of looking too early.
    step(1.f, 30);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(testing_support::shownMessageBox().text, localizedText("L_MEMBER_TIP"));
}

TEST_F(WarMemberChoice, AMemberWhoLeftIsShownOutOfTheClanAndCannotBeChosen) {
    clanOf(3, 1);
    ClanWarChooseMember* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Cell 1 is the member that clanOf left out of the clan list.
    auto* cell = dynamic_cast<MemberTableViewCell*>(dialog->getTable()->cellAtIndex(1));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isOutOfClan());
    EXPECT_EQ(labelText(cell->getRow(), "message"), localizedText("L_OUT_CLAN"));
    // The departed member is left out from the start: two of three are chosen before anyone
    // touches the list.
    EXPECT_EQ(dialog->getChosenCount(), 2);
    EXPECT_FALSE(dialog->getChosen()[1]);
    // Accepting him must change neither his flag nor the count, and has to give the reason as a
    // notice.
    cell->accept(nullptr, 0);
    EXPECT_FALSE(dialog->getChosen()[1]);
    EXPECT_EQ(dialog->getChosenCount(), 2);
    const std::vector<std::string> notices = testing_support::noticeTexts();
    EXPECT_NE(std::find(notices.begin(), notices.end(), localizedText("L_OUT_CLAN")), notices.end());
    // A member still in the clan is taken back and chosen again.
    auto* kept = dynamic_cast<MemberTableViewCell*>(dialog->getTable()->cellAtIndex(2));
    ASSERT_NE(kept, nullptr);
    // Refusing and accepting a present member takes the count from 2 to 1 and back to 2, so the
    // guard above applies to the departed one alone.
    kept->refuse(nullptr, 0);
    EXPECT_EQ(dialog->getChosenCount(), 1);
    kept->accept(nullptr, 0);
    EXPECT_EQ(dialog->getChosenCount(), 2);
}

TEST_F(WarMemberChoice, TheRegistrationsAnswerChoosesItsMessage) {
    struct Case {
        const char* name;
        int code;
        std::string text;
        bool registered;
    };
    // Code 8 has a text of its own, and 5 stands for a refusal without one, which falls to the
    // general message.
    const Case cases[] = {
        {"taken", 0, "CLAN_WAR_REGISTERED", true},
        {"too few trophies", 8, "COMBAT_REGISTER_NOT_ENOUNGH_TROPHY", false},
        {"refused", 5, "CLAN_WAR_REGISTER_FAILED", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clanOf(3);
        war->isRegistered = false;
        ClanWarMainGui* panels = mapPanels();
        ASSERT_NE(panels, nullptr);
        ASSERT_NE(panels->getRegisterButton(), nullptr);
        sent.clear();
        ASSERT_TRUE(deliver(wire_bytes::reply(15001, c.code, Body())));
        step(1.f, 30);
        EXPECT_EQ(testing_support::shownMessageBox().text, localizedText(c.text));
        EXPECT_EQ(war->isRegistered, c.registered);
        // A refusal leaves the button in place so that the clan can try again; success hides it.
        EXPECT_EQ(panels->getRegisterButton()->isVisible(), !c.registered);
        // Command 4001 follows a successful registration once and a refused one not at all.
        EXPECT_EQ(sentCount(4001), c.registered ? 1 : 0);
        if (c.registered) EXPECT_EQ(panels->getBottomBoard()->getKey(), "CLAN_WAR_REGISTERED");
        fresh();
        // The pointers are fetched again after fresh(), and the title and day set in SetUp are
        // repeated, because the next case needs the register button once more.
        war = ClanWarMgr::getInstance();
        data = GameDataMgr::getInstance();
        data->myInfo.clanTitle = 1;
        day(war->registerDate);
    }
}

// ---- the past wars and the ranking ----

TEST_F(WarPanels, TheHistoryIsAskedForOnceAndFilledWhenItArrives) {
    sides(2, 1);
    // A missing list means it was never received, which is what makes the page ask for it.
    war->historyList.reset();
    ClanWarLeft* left = ClanWarLeft::create();
    ASSERT_NE(left, nullptr);
    screen->addChild(left);
    left->clickTag(ClanWarLeft::kRankTag);
    step(1.f, 30);
    ClanGUI* window = ClanGUI::getCurInstance();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getTabCount(), 3);
    // Cleared after the window has opened, so the one request below comes from showing the history
    // page.
    sent.clear();
    left->showClanHistory();
    ClanWarHistory* page = ClanWarHistory::getCurInstance();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isRunning());
    EXPECT_EQ(commands(), std::vector<int>{clan_war_cmd::WAR_HISTORY_LIST});
    // The page is already open with no rows while the answer is on its way, so a null list must
    // count as 0.
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), 0);

    ASSERT_TRUE(deliver(history15039({2, 1})));
    // The open page is filled in place; a new instance here would mean that it had been closed
    // under the player.
    EXPECT_EQ(ClanWarHistory::getCurInstance(), page);
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), 2);
    CustomExt::UIWidget* row = page->rowAt(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(labelText(row, "name1"), "Owls");
    EXPECT_EQ(labelText(row, "result_lb"), "11 - 21");
    // The delivered kinds are 2 and 1. The first row is a challenge and carries the type label,
    // while the second is an ordinary war and hides it.
    EXPECT_TRUE(isShown(row, "lb_type"));
    EXPECT_EQ(labelText(row, "lb_type"), localizedText("L_CHALLENGE_CLAN"));
    ASSERT_NE(page->rowAt(1), nullptr);
    EXPECT_FALSE(isShown(page->rowAt(1), "lb_type"));

    sent.clear();
    // Going to the other page and back sends nothing, because the list is now held. The page is
    // looked up again, as the earlier pointer may not outlive the change.
    left->showMemberHistory();
    left->showClanHistory();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(ClanWarHistory::getCurInstance()->numberOfCellsInTableView(nullptr), 2);
}

TEST_F(WarPanels, AListArrivingWhileItsPageIsClosedIsBuiltAnewAtTheNextOpening) {
    ClanWarHistory* page = ClanWarHistory::getInstance();
    ASSERT_NE(page, nullptr);
    // The page is created but not added to the screen, which is the closed state this test is
    // about.
    EXPECT_FALSE(page->isRunning());
    ASSERT_TRUE(deliver(history15039({1})));
    // The arrival drops the closed instance, so the page pointer must not be used from here on.
    EXPECT_EQ(ClanWarHistory::getCurInstance(), nullptr);
    // The next opening is a new page built from the list that came.
    ClanWarHistory* again = ClanWarHistory::getInstance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->numberOfCellsInTableView(nullptr), 1);
}

TEST_F(WarPanels, TheRankingHoldsAtMost255RowsCountedFromOne) {
    war->rankList.reset();
    sent.clear();
    ClanWarRank* page = ClanWarRank::getInstance();
    ASSERT_NE(page, nullptr);
    screen->addChild(page);
    // One request is sent while no ranking is held, and the page waits on the screen for the
    // answer.
    EXPECT_EQ(commands(), std::vector<int>{clan_war_cmd::CLAN_RANK});
    // 510 entries are twice the limit, and 255 rows remain.
    ASSERT_TRUE(deliver(rank15015(std::vector<bool>(510, true))));
    ASSERT_NE(war->rankList, nullptr);
    EXPECT_EQ(page->numberOfCellsInTableView(nullptr), 255);
    CustomExt::UIWidget* row = page->rowAt(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(labelText(row, "lb_rank"), "1.");
    EXPECT_EQ(labelText(row, "percent_destroy_lb_1"), "300");
    EXPECT_EQ(labelText(row, "numMem2"), localizedText("L_NUM_MEMBER") + "15");
    // A count the body does not hold is refused whole: the rows stay.
    Body shortBody;
    // The count promises three clans and the body ends within the first. The reader must not take
    // over a part of the list, so the 255 rows from before are still there afterwards.
    shortBody.byte(3).intv(kOwnClan).str("Owls").byte(3).shortv(1);
    ASSERT_TRUE(deliver(wire_bytes::reply(15015, 0, shortBody)));
    EXPECT_EQ(war->rankList->size(), 255u);
    screen->removeChild(page, true);
    // Leaving the screen also clears the current instance, so nothing finds a page that has been
    // removed.
    EXPECT_EQ(ClanWarRank::getCurInstance(), nullptr);
}

// ---- the members' war ----

TEST_F(WarPanels, AMembersRowShowsHisAttacksStarsAndBestDefence) {
    struct Case {
        const char* name;
        std::vector<DataMatch> attacks;
        DataMatch defence;
        std::vector<bool> lit; // star_0_0 .. star_1_2
        std::string battle1, rival0, battle2, defenceText;
    };
    const std::string none = localizedText("DONT_HAVE");
    // The first attack lights stars 0 to 2 and the second 3 to 5. Three stars and one star
    // therefore light the first four, and a missing attack leaves its three grey. An attack or
    // defence that did not happen reads DONT_HAVE, but the rival's name stays empty.
    const Case cases[] = {
        {"no attack, never attacked", {}, {}, {false, false, false, false, false, false}, none, "", none, none},
        {"one attack of two stars",
         {{7001, "Eve", 70, 2}},
         {},
         {true, true, false, false, false, false},
         "70%",
         "Eve",
         none,
         none},
        {"two attacks, a 45 % defence",
         {{7001, "Eve", 100, 3}, {7002, "Fay", 20, 1}},
         {7003, "Gus", 45, 1},
         {true, true, true, true, false, false},
         "100%",
         "Eve",
         "20%",
         "45%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sides(1, 1);
        // The reference points into the member list that sides() replaces, so it is taken anew in
        // each pass and not used after it.
        DataWarClansTownhall& m = war->myClan.members[0];
        m.attacks = c.attacks;
        m.bestDefence = c.defence;
        // This value chooses the title text: 2 gives CLAN_TITLE_2.
        m.valueA = 2;
        // The star total is shown as stored and not summed from the attacks, so the row reads 4
        // even in the case without an attack.
        m.starsWon = 4;
        ClanMemberHistory* page = ClanMemberHistory::create();
        ASSERT_NE(page, nullptr);
        screen->addChild(page);
        CustomExt::UIWidget* row = page->rowAt(0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(labelText(row, "number"), "1.");
        EXPECT_EQ(labelText(row, "trophy"), "4");
        EXPECT_EQ(labelText(row, "clan_title"), localizedText("CLAN_TITLE_2"));
        for (int i = 0; i < 6; ++i) {
            // i / 3 is the attack and i % 3 the star within it, so i = 4 is star_1_1.
            CustomExt::UIWidget* star = find(row, "star_" + std::to_string(i / 3) + "_" + std::to_string(i % 3));
            ASSERT_NE(star, nullptr);
            // Unlit stars are not hidden: they are drawn with the grey shader, so the shader's key
            // is what tells the two apart.
            EXPECT_EQ(star->getRenderer()->getShaderProgramKey(),
                      c.lit[static_cast<size_t>(i)] ? "ShaderPositionTextureColor" : "kShaderGrayProgram")
                << i;
        }
        EXPECT_EQ(labelText(row, "status_battle_1"), c.battle1);
        EXPECT_EQ(labelText(row, "rival0"), c.rival0);
        EXPECT_EQ(labelText(row, "status_battle_2"), c.battle2);
        EXPECT_EQ(labelText(row, "def_win_num"), c.defenceText);
        // The page is taken off before the next pass replaces the members it was built from.
        screen->removeChild(page, true);
    }
}

// ---- scouting ----

TEST_F(WarPanels, NextAndPreviousWrapAroundTheScoutedSide) {
    // The sides differ in size, so wrapping after three shows that the scouted side's count is
    // used and not the own one of two.
    sides(2, 3);
    war->isShowingMyClan = false;
    ClanWarBottomCenter* bottom = ClanWarBottomCenter::create();
    ASSERT_TRUE(bottom->initGUI());
    screen->addChild(bottom);
    struct Step {
        int move;
        int index;
    };
    war->scoutIndex = 0;
    // From 0 a step back lands on 2, and the next step forward returns to 0. Two more reach 2
    // again, and the last one wraps, so both ends are crossed.
    for (const Step& s : {Step{-1, 2}, Step{1, 0}, Step{1, 1}, Step{1, 2}, Step{1, 0}}) {
        sent.clear();
        bottom->moveScout(s.move);
        step(1.f, 60);
        EXPECT_EQ(war->scoutIndex, s.index);
        ASSERT_EQ(sent.size(), 1u);
        // The request carries the user id of the member and not his index: index 2 asks for 7002.
        EXPECT_EQ(sent[0].body, Body().intv(7000 + s.index).bytes());
    }
}

TEST_F(WarPanels, TheAttackButtonRefusesWithItsReason) {
    struct Case {
        const char* name;
        bool underAttack;
        int attacksLeft;
        bool army;
        std::string notice; // "" the attack goes
    };
    // Each refusal row fails one condition and meets the other two, so the notice can be traced to
    // its cause. The last row meets all three and sends the attack.
    const Case cases[] = {
        {"under attack", true, 2, true, "L_ATTACKING_IN_WAR"},
        {"no attacks left", false, 0, true, "L_OUT_OF_NUM_ATTACK"},
        {"no army", false, 1, false, "NeedArmyToAttack"},
        {"the attack", false, 1, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sides(2, 2);
        day(war->attackDate);
        war->isShowingMyClan = false;
        war->scoutIndex = 1;
        // The flag goes on index 1 because scoutIndex is 1; on another member it would not touch
        // this attack.
        war->enemyClan.members[1].underAttack = c.underAttack;
        war->attacksLeft = c.attacksLeft;
        war->warArmy.reset();
        if (c.army)
            war->warArmy = std::make_unique<std::vector<TroopStruct>>(std::vector<TroopStruct>{{"ARM_1", 3, 1}});
        ClanWarBottomCenter* bottom = ClanWarBottomCenter::create();
        ASSERT_TRUE(bottom->initGUI());
        EXPECT_TRUE(isShown(bottom->getRoot(), "buttonAttack"));
        sent.clear();
        bottom->attack(nullptr, 0);
        // The notices are copied before the steps run, so the check does not depend on how long a
        // notice stays on the screen.
        const std::vector<std::string> notices = testing_support::noticeTexts();
        step(1.f, 60); // the clouds' call
        if (c.notice.empty()) {
            EXPECT_EQ(commands(), std::vector<int>{clan_war_cmd::ATTACK_ENEMY});
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_NE(std::find(notices.begin(), notices.end(), localizedText(c.notice)), notices.end());
        }
        // A successful attack changes the state of the game, so each case starts on a fresh one
        // and fetches the manager again.
        fresh();
        war = ClanWarMgr::getInstance();
    }
}

TEST_F(WarPanels, TheBattleFormShowsTheAttackedMemberAndHisLoot) {
    sides(1, 2);
    // The loot comes from the town hall level, and level 2 gives the 40,000 gold and 300 dark
    // elixir expected below.
    war->enemyClan.members[1].townHallLevel = 2;
    war->enemyClan.emblem = 6;
    ClanWarMainGui* panels = ClanWarMainGui::create();
    // The argument is a user id. 7001 is found at index 1, and the label counts from one, which
    // makes it "2. e1".
    panels->initBattleGUI(7001);
    ASSERT_NE(panels->getTopLeft(), nullptr);
    CustomExt::UIWidget* r = panels->getTopLeft()->getRoot();
    EXPECT_EQ(labelText(r, "label_Name"), "2. e1");
    EXPECT_EQ(labelText(r, "clanname"), "Ravens");
    EXPECT_TRUE(isShown(r, "panel_loot"));
    EXPECT_EQ(labelText(r, "label_Gold"), "40,000");
    EXPECT_EQ(labelText(r, "label_DarkElixir"), "300");
    // The loot is also stored with the current battle, so it is not just a text on the panel.
    EXPECT_EQ(war->currentBattle.darkElixir, 300);
    // A town hall beyond the table offers nothing; a member off the enemy side shows nobody.
    war->enemyClan.members[0].townHallLevel = 30;
    ClanWarMainGui* beyond = ClanWarMainGui::create();
    beyond->initBattleGUI(7000);
    EXPECT_EQ(beyond->goldLoot, 0);
    ClanWarMainGui* stranger = ClanWarMainGui::create();
    // 999 belongs to no enemy. The panel is still built, with an empty name, so an unknown id must
    // not end in a missing panel or a read outside the list.
    stranger->initBattleGUI(999);
    ASSERT_NE(stranger->getTopLeft(), nullptr);
    EXPECT_EQ(labelText(stranger->getTopLeft()->getRoot(), "label_Name"), "");
}

} // namespace
