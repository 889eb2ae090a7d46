// The tournament's screens: the bracket's slots in each view, a press told from a hold by the time
// it is held, the tool pop-up's buttons by phase, round and bets, the bet dialog and the history's
// marks, the roster's confirmation, the congratulation's rank texts and the prize form.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Clan/TournamentBracket.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/BetHistoryGUI.h"
#include "Game/GUIs/Event/EventTutorial.h"
#include "Game/GUIs/Tournament/BattleBetDialog.h"
#include "Game/GUIs/Tournament/MemberListGUI.h"
#include "Game/GUIs/Tournament/TopClanDialogs.h"
#include "Game/GUIs/Tournament/TopClanGUI.h"
#include "Game/GUIs/Tournament/TopClanPopups.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/DialogsView.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/EditBox.h"
#include "support/CityData.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/TournamentBrackets.h"
#include "support/WireBytes.h"
#include "widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <string>
#include <vector>

namespace {

using layout_widgets::find;
using layout_widgets::hostedButton;
using layout_widgets::isShown;
using layout_widgets::labelText;
using testing_support::bracketOf;
using wire_bytes::Body;
namespace tb = tournament_bracket;

// The own clan's id is also the base of the bracket's ids: first-round clan i has id kOwnClan + i
// and the name "Clan i". The own clan is therefore index 0, and the finished fixture bracket makes
// it the champion.
constexpr int kOwnClan = 100;
constexpr long long kStart = 1000;
constexpr long long kEnd = 14000;
// Round i prepares from kReady[i] and fights from kAttack[i]. Round 1, for example, prepares from
// 4000 and fights from 5000, until round 2 starts preparing at 6000. Tests add 1 to land just
// inside a phase.
constexpr long long kReady[6] = {2000, 4000, 6000, 8000, 10000, 12000};
constexpr long long kAttack[6] = {3000, 5000, 7000, 9000, 11000, 13000};

// Three stake options a round; the payout 2.5 times the stake.
constexpr const char* kBets = R"({
  "config": {"numMember": 30},
  "bet": {"1": [[{"gold": 1000, "elixir": 2000, "darkElixir": 10, "rate": 2.5},
                 {"gold": 2000, "elixir": 4000, "darkElixir": 20, "rate": 2.5},
                 {"gold": 4000, "elixir": 8000, "darkElixir": 40, "rate": 2.5}],
                [{"gold": 1000, "elixir": 2000, "darkElixir": 10, "rate": 2.5}]],
          "2": [[{"gold": 500, "elixir": 500, "darkElixir": 5, "rate": 4}],
                [{"gold": 500, "elixir": 500, "darkElixir": 5, "rate": 4}]]},
  "bonus": [{"member": 100, "clan": 1000}, {"member": 80, "clan": 800}, {"member": 60, "clan": 600},
            {"member": 40, "clan": 400}]
})";

// The notices, message boxes and purchase offers the screens open; an accepted box runs its action.
struct DialogsProbe : DialogsView {
    std::vector<std::string> notices;
    std::vector<std::string> boxes;
    // The accept action of the latest box, held with a reference of its own from startDialog until
    // accept runs it or a newer box replaces it.
    engine::CallFunc* onAccept = nullptr;
    void popUpNotify(const std::string& text, const engine::Color3B&) override { notices.push_back(text); }
    void startDialog(CloseCallBack*, engine::CallFunc* accept, const std::string&, const std::string& text,
                     bool) override {
        boxes.push_back(text);
        // A newer box drops the reference to the older action, so only the latest box can be
        // accepted.
        if (onAccept) onAccept->release();
        onAccept = accept;
        // Retained because the test answers later, when the caller may have given up its own
        // reference.
        if (onAccept) onAccept->retain();
    }
    // Does nothing when no box waits, so TearDown can call it without checking.
    void accept() {
        engine::CallFunc* a = onAccept;
        // Cleared before the action runs: if the action opens another box, startDialog stores that
        // one in an empty field and does not release the action still executing. The reference is
        // given back only after execute returns.
        onAccept = nullptr;
        if (!a) return;
        a->execute();
        a->release();
    }
};

class TournamentScreens : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // The calendar, the bet config and the own clan are in place before the clock is set
        // below, so each test starts in round 1's preparation, at 4001, and moves with at() if it
        // needs another moment.
        testing_support::setCalendar(kStart, kEnd, kReady, kAttack);
        DialogsView::install(&dialogs);
        testing_support::recordPackets(sent);
        data = GameDataMgr::getInstance();
        data->myInfo.clan.id = kOwnClan;
        manager = TopClanMgr::getInstance();
        rapidjson::Document config;
        config.Parse(kBets);
        manager->loadConfig(config);
        at(kReady[1] + 1);
    }
    void TearDown() override {
        // The observer goes first, so a packet sent by the pending action that accept runs next is
        // no longer recorded. The probe is uninstalled before the base tears down, since it is a
        // member and dies with the fixture.
        ServerCommunication::sendObserver = nullptr;
        dialogs.accept();
        DialogsView::install(nullptr);
        DialogStage::TearDown();
    }
    // The clock at `now`, the round of that moment.
    void at(long long now) {
        // Clock and round are moved together. A test that writes Utility::curTime alone, as the
        // press test does, changes the time but keeps the loaded round.
        Utility::curTime = static_cast<double>(now);
        manager->loadRound(now);
    }
    TopClanGUI* openWindow(int entries) {
        // The bracket is replaced before the window is fetched and started, so the window picks
        // its group and draws its slots from the new entries. Entries fill round by round: 64
        // first-round clans, then 32, 16, 8, 4, 2 and the champion, 127 in all.
        manager->clanList = bracketOf(kOwnClan, entries);
        TopClanGUI* window = TopClanGUI::getInstane();
        window->startDialog();
        step(1.f / 60);
        return window;
    }
    // A slot's button of a finished bracket's view of `group`.
    fr::Button* slotOf(int group, int local, GroupRoundGUI*& view) {
        // The view is handed back too, because the press tests send their touches and frame times
        // to the view and not to the button.
        view = openWindow(127)->getGroupView();
        view->updateData(group);
        return view->slotButton(local);
    }
    int count(int command) const {
        int n = 0;
        for (const auto& p : sent) n += p.command == command;
        return n;
    }
    // Looks at the parent and not only at the pointer: a pop-up taken off the stage can still be
    // returned by getCurInstance, and the press test reads its clan index in that state.
    static bool onStage(engine::Node* popup) { return popup && popup->getParent(); }

    DialogsProbe dialogs;
    GameDataMgr* data = nullptr;
    TopClanMgr* manager = nullptr;
    std::vector<testing_support::SentPacket> sent;
};

// ---- the bracket -----------------------------------------------------------------------------

TEST_F(TournamentScreens, EachViewDrawsItsRoundsAndPlaceholdersForUndecidedQuarterFinalists) {
    // Built from the language table, so the expected placeholder is right in whichever language
    // the test runs.
    const std::string group = localizedText("L_GROUP") + " ";
    struct Case {
        const char* name;
        int entries, view, slot;
        bool shown, placeholder;
        // The slot's index in the whole bracket; -1 leaves it unchecked. In a group view slot 0 is
        // group * 8, so group B starts at 8, and slot 14 is the group's winner at 112 + group, 113
        // for B. In view 8 the slots run from 112 to 126.
        int global;
        std::string text;
        bool grey;
    };
    // With 115 entries the last index is 114, so the first three quarter-finalists (112 to 114)
    // are known and 115 still waits for group D. Grey follows the clan's fate in the whole
    // tournament: Clan 8 wins group B but is grey even in its own group, as it lost the
    // quarter-final.
    const Case cases[] = {
        {"100 entries: the final group waits for group A", 100, 8, 0, true, true, 112, group + "A", false},
        {"100 entries: and for group H", 100, 8, 7, true, true, 119, group + "H", false},
        {"100 entries: no semi-finalist yet", 100, 8, 8, false, false, -1, "", false},
        {"115 entries: a decided quarter-finalist replaces its placeholder", 115, 8, 2, true, false, 114, "Clan 16",
         false},
        {"115 entries: the next one still waits", 115, 8, 3, true, true, 115, group + "D", false},
        {"the winner slot stays open until a champion", 115, 8, 14, true, true, -1, "???", false},
        {"a finished bracket's champion is in colour", 127, 8, 14, true, false, 126, "Clan 0", false},
        {"a losing quarter-finalist is grey", 127, 8, 1, true, false, 113, "Clan 8", true},
        {"group A's first clan, the champion, in colour", 127, 0, 0, true, false, 0, "Clan 0", false},
        {"group B's first clan, out in the quarter-final", 127, 1, 0, true, false, 8, "Clan 8", true},
        {"a first-round loser is grey in its group", 127, 1, 1, true, false, 9, "Clan 9", true},
        {"group B's winner", 127, 1, 14, true, false, 113, "Clan 8", true},
        {"no final group in a group view", 100, 1, 14, true, true, -1, "???", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->clanList = bracketOf(kOwnClan, c.entries);
        const std::vector<tb::Slot> slots = tb::slotsOf(*manager, c.view, kOwnClan);
        // Eight, four and two slots plus the winner's. Asserted, not just expected, because the
        // next line indexes into the list.
        ASSERT_EQ(slots.size(), 15u);
        const tb::Slot& s = slots[static_cast<size_t>(c.slot)];
        EXPECT_EQ(s.shown, c.shown);
        // The other fields of a hidden slot are not compared, so its row holds only fillers.
        if (!c.shown) continue;
        EXPECT_EQ(s.placeholder, c.placeholder);
        EXPECT_EQ(s.name, c.text);
        if (c.global >= 0) EXPECT_EQ(s.global, c.global);
        // Colour has a meaning only once a clan stands in the slot, so placeholders skip this
        // check.
        if (!c.placeholder) EXPECT_EQ(s.grey, c.grey);
    }
    // The own clan (the champion here) is marked wherever it stands.
    manager->clanList = bracketOf(kOwnClan, 127);
    EXPECT_TRUE(tb::slotsOf(*manager, 0, kOwnClan)[0].ownClan);
    EXPECT_FALSE(tb::slotsOf(*manager, 0, kOwnClan)[1].ownClan);
}

TEST_F(TournamentScreens, TheFinalGroupOnScreenShowsTheDecidedAndTheWaitingPlaces) {
    TopClanGUI* window = openWindow(115);
    fr::Button* finalGroup = hostedButton(window->getRoot(), "btn_group_final");
    ASSERT_NE(finalGroup, nullptr);
    // The handler is called directly with the release event, as a finished press on the button
    // would do it. The view and the window each keep the chosen group, and both must change.
    window->onSelectGroup(finalGroup, 32);
    GroupRoundGUI* view = window->getGroupView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getGroup(), 8);
    EXPECT_EQ(window->getSelectedGroup(), 8);
    EXPECT_EQ(labelText(view->getRoot(), "lb_clan_name_1_1"), "Clan 0");
    // The fourth place is index 115, one past the last entry, so it is shown with its group's
    // name. The semi-final place below it is undecided too, but has no placeholder and stays
    // hidden.
    EXPECT_EQ(labelText(view->getRoot(), "lb_clan_name_1_4"), localizedText("L_GROUP") + " D");
    EXPECT_TRUE(isShown(view->getRoot(), "btn_clan_1_4"));
    EXPECT_FALSE(isShown(view->getRoot(), "btn_clan_2_1"));
    EXPECT_EQ(labelText(view->getRoot(), "lb_clan_name_4"), "???");
}

// The window is built on group A before the semi-final's preparation and on the final group from
// then; the own clan's group shows in rounds 0-2.
TEST_F(TournamentScreens, TheWindowOpensOnTheOwnClansGroupOrTheFinalGroup) {
    // The switch falls exactly on the semi-final's preparation: 9999 still gives group A and 10000
    // gives the final group.
    EXPECT_EQ(tb::groupAtBuild(kReady[4] - 1), 0);
    EXPECT_EQ(tb::groupAtBuild(kReady[4]), 8);
    data->myInfo.clan.id = kOwnClan + 20; // first-round index 20: group C
    TopClanGUI* window = openWindow(96);
    // 20 / 8 = 2, so the opened window has left the group A it would be built on and moved to the
    // own clan's group.
    EXPECT_EQ(window->getGroupView()->getGroup(), 2);
    EXPECT_EQ(window->getSelectedGroup(), 2);
    window->closeDialog();
    // Lets the closing play out before the window is opened again in another round.
    step(1.f, 2);
    // At 8001 groupAtBuild would still give group A, so the final group seen here comes from the
    // opening, which goes by the round: the quarter-final is round 3, past the rounds that show
    // the own group.
    at(kReady[3] + 1);
    window = openWindow(112);
    EXPECT_EQ(window->getGroupView()->getGroup(), 8);
}

// ---- a press on a slot -----------------------------------------------------------------------

// Held from a whole second's end across the next (crossed) or inside one second: only the time held
// tells a tap (the tool pop-up) from a hold (the info pop-up while held, nothing after).
TEST_F(TournamentScreens, APressIsATapOrAHoldByTheTimeItIsHeld) {
    // Group A's slot 2 is also index 2 in the whole bracket, which is the index both pop-ups are
    // checked for below.
    GroupRoundGUI* view = nullptr;
    fr::Button* slot = slotOf(0, 2, view);
    ASSERT_NE(slot, nullptr);
    enum Seen { Nothing, Tool, Info };
    const struct {
        double held;
        bool crossed;
        Seen whileHeld, afterRelease;
    } cases[] = {
        {0.1, false, Nothing, Tool}, {0.1, true, Nothing, Tool},  {0.24, true, Nothing, Tool},
        {0.3, false, Info, Nothing}, {0.9, false, Info, Nothing}, {0.9, true, Info, Nothing},
        {1.6, true, Info, Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << (c.crossed ? " across a second" : " within a second"));
        // Pop-ups left by the case before would pass for the result of this press.
        TopClanToolDialog::removeShown();
        TopClanInfoDialog::removeShown();
        Utility::curTime = c.crossed ? kReady[1] + 1.95 : kReady[1] + 1.0;
        view->onSlotTouch(slot, 1);
        // The time is given in two halves, so the view has to add up its frames: a hold of 0.3
        // arrives as 0.15 and 0.15, and neither half alone reaches the limit.
        view->update(static_cast<float>(c.held) / 2);
        view->update(static_cast<float>(c.held) / 2);
        Utility::curTime += c.held;
        EXPECT_EQ(onStage(TopClanInfoDialog::getCurInstance()), c.whileHeld == Info);
        view->onSlotTouch(slot, 32);
        EXPECT_FALSE(onStage(TopClanInfoDialog::getCurInstance())) << "a release takes the info away";
        const bool tool = onStage(TopClanToolDialog::getCurInstance());
        EXPECT_EQ(tool, c.afterRelease == Tool);
        if (c.afterRelease == Tool) EXPECT_EQ(TopClanToolDialog::getCurInstance()->getClanIndex(), 2);
        // The info pop-up is off the stage by now, but its instance still tells which clan it
        // showed.
        if (c.whileHeld == Info) EXPECT_EQ(TopClanInfoDialog::getCurInstance()->getClanIndex(), 2);
    }
}

TEST_F(TournamentScreens, TheWinnerSlotOpensNoPopUp) {
    GroupRoundGUI* view = nullptr;
    fr::Button* winner = slotOf(8, 14, view);
    ASSERT_NE(winner, nullptr);
    TopClanToolDialog::removeShown();
    view->onSlotTouch(winner, 1);
    // 0.5 seconds is well past the hold limit, so any other slot would show its info here.
    view->update(0.5f);
    EXPECT_FALSE(onStage(TopClanInfoDialog::getCurInstance()));
    view->onSlotTouch(winner, 32);
    // A second, quick press is needed: a release after a hold opens no tool pop-up on any slot, so
    // the first one proves nothing about taps.
    view->onSlotTouch(winner, 1);
    view->onSlotTouch(winner, 32);
    EXPECT_FALSE(onStage(TopClanToolDialog::getCurInstance()));
}

// The info pop-up compares the two clans of the pair; the second column stays empty until there is one.
TEST_F(TournamentScreens, TheInfoPopUpComparesThePair) {
    // 65 entries are the whole first round and one clan of the second, so index 64 is the last
    // valid one and its opponent at 65 does not exist yet.
    manager->clanList = bracketOf(kOwnClan, 65);
    manager->clanList[64].battleNumber = 4;
    TopClanInfoDialog* info = TopClanInfoDialog::getInstance();
    ASSERT_NE(info, nullptr);
    // Asked for the second clan of a pair, the pop-up still puts the even index first: 3 shows
    // clans 2 and 3.
    info->show(nullptr, 3);
    EXPECT_EQ(labelText(info->getRoot(), "lb_clan_name"), "Clan 2");
    EXPECT_EQ(labelText(info->getRoot(), "lb_clan_name_0"), "Clan 3");
    EXPECT_EQ(labelText(info->getRoot(), "lb_star_number_0"), localizedText("L_Star_Number") + "3");
    info->show(nullptr, 64);
    EXPECT_EQ(labelText(info->getRoot(), "lb_battle_number"), localizedText("L_Battle_Number") + "4");
    EXPECT_EQ(labelText(info->getRoot(), "lb_clan_name_0"), "");
    // The index is refused as a whole, so the earlier clan's data stays in place and is not mixed
    // with an empty one.
    info->show(nullptr, 65); // beyond the bracket: nothing changes
    EXPECT_EQ(info->getClanIndex(), 64);
}

// ---- the tool pop-up ---------------------------------------------------------------------------

TEST_F(TournamentScreens, TheToolsFollowThePhaseTheRoundAndTheBets) {
    enum Phase { Prepare, Battle, Register };
    // A bet is matched by clan id. A battle bet closes the bet on the whole pair, so one on the
    // opponent counts as well, while a champion bet closes the winner bet for every clan of the
    // round: the case asks about 65 with the bet placed on 64.
    enum BetOn { NoBet, OnIt, OnOpponent, OnAnother, ChampionBet };
    const struct {
        const char* name;
        Phase phase;
        int index;
        BetOn bet;
        tb::Tools tools; // view clan, view battle, bet battle, bet winner
    } cases[] = {
        {"a clan of the round while it prepares", Prepare, 64, NoBet, {true, true, true, true}},
        {"a battle bet on it", Prepare, 64, OnIt, {true, true, false, true}},
        {"a battle bet on its opponent", Prepare, 64, OnOpponent, {true, true, false, true}},
        {"a bet on another battle", Prepare, 64, OnAnother, {true, true, true, true}},
        {"a champion bet in the round", Prepare, 65, ChampionBet, {true, true, true, false}},
        {"the battles", Battle, 64, NoBet, {true, true, false, false}},
        {"an earlier round's slot", Prepare, 1, NoBet, {true, false, false, false}},
        {"registration", Register, 0, NoBet, {true, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->clanList = bracketOf(kOwnClan, 96);
        // The three moments are 4001, 5001 and 1001; the last lies before round 0 starts preparing
        // at 2000, so it counts as registration.
        const long long now = c.phase == Prepare ? kReady[1] + 1 : c.phase == Battle ? kAttack[1] + 1 : kStart + 1;
        at(now);
        // The bets of the case before would otherwise still close buttons in this one.
        manager->betList.clear();
        const int clanOf64 = manager->clanList[64].clanId, clanOf65 = manager->clanList[65].clanId;
        // The second field tells the kinds apart: 1 is a bet on a battle, 2 a bet on the champion.
        // The third is the round, 1 here.
        if (c.bet == OnIt) manager->betList.push_back({1, 1, 1, clanOf64, 0, 1, 0});
        if (c.bet == OnOpponent) manager->betList.push_back({1, 1, 1, clanOf65, 0, 1, 0});
        if (c.bet == OnAnother) manager->betList.push_back({1, 1, 1, manager->clanList[66].clanId, 0, 1, 0});
        if (c.bet == ChampionBet) manager->betList.push_back({1, 2, 1, clanOf64, 0, 1, 0});
        const tb::Tools got = tb::toolsFor(*manager, c.index, now);
        EXPECT_EQ(got.viewClan, c.tools.viewClan);
        EXPECT_EQ(got.viewBattle, c.tools.viewBattle);
        EXPECT_EQ(got.betBattle, c.tools.betBattle);
        EXPECT_EQ(got.betWinner, c.tools.betWinner);
    }
    // The pop-up's buttons are enabled as told.
    at(kReady[1] + 1);
    // The bracket is still the loop's last one with 96 entries, so 64 is a clan of the current
    // round and 96 is the first index past the end.
    manager->betList = {{1, 2, 1, manager->clanList[64].clanId, 0, 1, 0}};
    TopClanToolDialog* tool = TopClanToolDialog::getInstance();
    tool->show(nullptr, 64);
    EXPECT_TRUE(hostedButton(tool->getRoot(), "btn_bet_battle")->isEnabled());
    EXPECT_FALSE(hostedButton(tool->getRoot(), "btn_bet_winner")->isEnabled());
    tool->show(nullptr, 96); // beyond the bracket
    EXPECT_EQ(tool->getClanIndex(), 64);
}

// ---- bets ------------------------------------------------------------------------------------

TEST_F(TournamentScreens, TheBetDialogCyclesItsOptionsAndResourcesAndTakesTheStake) {
    manager->clanList = bracketOf(kOwnClan, 64);
    // Round 0 has three options in the config while round 1 has one, so the cycling below needs
    // this round.
    at(kReady[0] + 1);
    testing_support::giveCapacities(100000, 1000, 0);
    data->setMoney("gold", 50000);
    BattleBetDialog* bet = BattleBetDialog::getInstance();
    bet->setClan(5); // the second clan of the pair (4, 5)
    bet->startDialog();
    EXPECT_FALSE(isShown(bet->getRoot(), "img_win_1"));
    EXPECT_TRUE(isShown(bet->getRoot(), "img_win_2"));
    EXPECT_EQ(labelText(bet->getRoot(), "lb_clan_name_1"), "Clan 4");
    EXPECT_EQ(bet->getStake(), 1000);
    fr::Button* next = hostedButton(bet->getRoot(), "btn_add");
    fr::Button* previousResource = hostedButton(bet->getRoot(), "btn_back_resource");
    ASSERT_NE(next, nullptr);
    ASSERT_NE(previousResource, nullptr);
    // Three options wrap from 2 back to 0, so after the loop the first option is chosen again.
    const int options[] = {1, 2, 0};
    for (int expected : options) {
        bet->onButtonClick(next, 32);
        EXPECT_EQ(bet->getOptionIndex(), expected);
    }
    bet->onButtonClick(previousResource, 32);
    EXPECT_EQ(bet->getResourceIndex(), 2) << "gold goes back to dark elixir";
    EXPECT_EQ(bet->getStake(), 10);
    // The receipt is the stake times the option's rate: 10 x 2.5 = 25.
    EXPECT_EQ(labelText(bet->getRoot(), "lb_winer_receive"), "25");
    // Two more steps back pass elixir and end on gold. One step forward then picks option 1, whose
    // gold stake is 2000, so the bet sent is not the one the dialog opened with.
    bet->onButtonClick(previousResource, 32);
    bet->onButtonClick(previousResource, 32);
    EXPECT_EQ(bet->getResourceIndex(), 0);
    bet->onButtonClick(next, 32);
    bet->onButtonClick(hostedButton(bet->getRoot(), "btn_accept"), 32);
    ASSERT_EQ(count(clan_war_cmd::TOURNAMENT_BET), 1);
    EXPECT_EQ(sent.back().body, Body().byte(1).intv(kOwnClan + 5).intv(1).byte(1).bytes());
    // 50000 - 2000. No reply has been delivered, so the stake is taken as the bet is sent.
    EXPECT_EQ(data->getMoney("gold"), 48000);
}

TEST_F(TournamentScreens, ACollectedWinShowsItsMarks) {
    const struct {
        int state;
        bool received, nowPlaying, collected, lost, receive;
    } table[] = {
        {0, true, true, false, false, false},
        {1, false, false, false, false, true},
        {2, false, false, false, true, false},
        {3, true, false, true, false, false},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.state);
        const bet_history::Marks m = bet_history::marksOf(c.state);
        EXPECT_TRUE(m.known);
        EXPECT_EQ(m.received, c.received);
        EXPECT_EQ(m.nowPlaying, c.nowPlaying);
        EXPECT_EQ(m.collected, c.collected);
        EXPECT_EQ(m.lost, c.lost);
        EXPECT_EQ(m.receive, c.receive);
    }
    // A state outside the table is reported as unknown instead of being drawn as one of the four.
    EXPECT_FALSE(bet_history::marksOf(7).known);

    // 10,000 gold to collect at 95,000 of 100,000: asked first, then the storage is filled.
    manager->clanList = bracketOf(kOwnClan, 64);
    at(kReady[0] + 1);
    testing_support::giveCapacities(100000, 1000, 0);
    data->setMoney("gold", 95000);
    // Option 2 of round 0 has a gold stake of 4000, which gives the payout of 10,000. Clan index 3
    // is the second of the pair (2, 3), hence the bet side 2 below.
    manager->onGetTournamentBet({{21, 1, 0, kOwnClan + 3, 2, 1, TournatmentBetData::kWon}}); // 4000 x 2.5
    BetHistoryGUI* history = BetHistoryGUI::getInstance();
    history->startDialog();
    step(1.f / 60);
    BattlebetHistoryContent* list = BattlebetHistoryContent::getCurInstance();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getRecords().size(), 1u);
    EXPECT_EQ(list->getRecords()[0].betSide, 2);
    EXPECT_EQ(list->getRecords()[0].payout, 10000);
    auto* row = dynamic_cast<BattleBetHistoryItem*>(list->getTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(isShown(row->getRow(), "btn_receive"));
    row->onButtonClick(hostedButton(row->getRow(), "btn_receive"), 32);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(count(clan_war_cmd::TOURNAMENT_BONUS_BET), 0) << "nothing is sent before the answer";
    dialogs.accept();
    EXPECT_EQ(count(clan_war_cmd::TOURNAMENT_BONUS_BET), 1);
    // The row and its record turn to collected as soon as the request goes out; the reply is
    // delivered only further down.
    EXPECT_FALSE(isShown(row->getRow(), "btn_receive"));
    EXPECT_TRUE(isShown(row->getRow(), "img_received"));
    EXPECT_TRUE(isShown(row->getRow(), "img_received_0"));
    EXPECT_FALSE(isShown(row->getRow(), "L_NOW_PLAYING"));
    EXPECT_EQ(list->getRecords()[0].state, TournatmentBetData::kCollected);
    // The reply has an empty body, so the amount comes from what the client already holds. 95,000
    // + 10,000 would be 105,000, and the storage stops at its capacity of 100,000.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(clan_war_cmd::TOURNAMENT_BONUS_BET, 0, Body())));
    EXPECT_EQ(data->getMoney("gold"), 100000);
}

// ---- the roster ------------------------------------------------------------------------------

TEST_F(TournamentScreens, TheLeaderConfirmsExactlyTheConfiguredNumber) {
    std::vector<UserInfoStruct> members;
    // Two members more than the 30 of the config, so a selection has to leave some out. Ids run
    // from 500 to 531, and only the first member has the leader's title.
    for (int i = 0; i < 32; ++i) {
        UserInfoStruct m;
        m.userId = 500 + i;
        m.name = "M" + std::to_string(i);
        m.clanTitle = i == 0 ? 1 : 3;
        members.push_back(m);
    }
    data->setClanMemBer(members, {}, {});
    data->myInfo.userId = 500;
    data->myInfo.clanTitle = 1;
    MemberListGUI* roster = MemberListGUI::getInstance();
    roster->startDialog();
    step(1.f / 60);
    EXPECT_EQ(count(clan_war_cmd::TOURNAMENT_MEMBERS), 1);
    fr::Button* select = hostedButton(roster->getRoot(), "btn_select_member");
    ASSERT_NE(select, nullptr);
    // The same button has two uses: the first press starts the selection, and later ones try to
    // confirm it.
    roster->onButtonClick(select, 32);
    EXPECT_TRUE(roster->isSelecting());
    // One short of 30. The confirmation must be refused with a notice that names the number, send
    // nothing and keep the selection open, so that the leader can go on from it.
    for (int i = 0; i < 29; ++i) roster->setSelectUser(i, true);
    roster->onButtonClick(select, 32);
    ASSERT_EQ(dialogs.notices.size(), 1u);
    EXPECT_NE(dialogs.notices[0].find("30"), std::string::npos) << dialogs.notices[0];
    EXPECT_EQ(count(clan_war_cmd::SETUP_TOURNAMENT_MEMBERS), 0);
    EXPECT_TRUE(roster->isSelecting());
    // Picks the last member and skips 29 and 30, so the ids in the packet prove to be the chosen
    // ones and not simply the first 30 of the list.
    roster->setSelectUser(31, true);
    roster->onButtonClick(select, 32);
    ASSERT_EQ(count(clan_war_cmd::SETUP_TOURNAMENT_MEMBERS), 1);
    Body ids;
    for (int i = 0; i < 29; ++i) ids.intv(500 + i);
    ids.intv(531);
    EXPECT_EQ(sent.back().body, ids.bytes()) << "30 ids and no count";
    EXPECT_FALSE(isShown(roster->getRoot(), "btn_select_member"));
    // The own row is tinted, the others not.
    auto* own = dynamic_cast<TopClanMemberItem*>(roster->getTable()->cellAtIndex(0));
    auto* other = dynamic_cast<TopClanMemberItem*>(roster->getTable()->cellAtIndex(1));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(own->isTinted());
    EXPECT_FALSE(other->isTinted());
}

TEST_F(TournamentScreens, OnlyTheLeaderOfAnOpenRosterSeesTheSelectButton) {
    const struct {
        int title;
        bool locked, shown;
    } cases[] = {{1, false, true}, {1, true, false}, {3, false, false}};
    MemberListGUI* roster = MemberListGUI::getInstance();
    roster->startDialog();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.title << (c.locked ? " locked" : " open"));
        data->myInfo.clanTitle = c.title;
        // The title is read again on each update, so one open dialog serves all the cases; the
        // title has to be set before this call.
        roster->updateMemberList(c.locked);
        EXPECT_EQ(isShown(roster->getRoot(), "btn_select_member"), c.shown);
    }
}

// ---- the congratulation and the prize form ---------------------------------------------------

TEST_F(TournamentScreens, TheCongratulationTellsTheRankAndItsPrize) {
    const struct {
        int rank, number, prize;
        bool cup;
    } cases[] = {{1, 0, 0, true}, {-1, 0, 0, true}, {2, 2, 1, true},
                 {3, 4, 2, true}, {4, 8, 3, false}, {7, 64, 6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        EXPECT_EQ(TopClanCongratulationDialog::messageNumberOf(c.rank), c.number);
        EXPECT_EQ(TopClanCongratulationDialog::prizeIndexOf(c.rank), c.prize);
    }
    data->myInfo.clan.name = "Wolves";
    TopClanCongratulationDialog* dialog = TopClanCongratulationDialog::getInstance();
    dialog->startDialog(77, 4);
    EXPECT_FALSE(isShown(dialog->getRoot(), "ic_cup"));
    // Rank 4 has prize index 3, the last bonus entry of the config, whose member share is 40.
    EXPECT_EQ(dialog->getUraniumPrize(), 40);
    EXPECT_EQ(labelText(dialog->getRoot(), "lb_congration_clan"), localizedText("L_CLAN_CONGRATULATION") + "WOLVES");
    // Room for the prize is given first, so a full storage cannot get in the way of the request.
    testing_support::giveUraniumRoom(1000);
    data->setMoney("uranium", 10);
    dialog->onButtonClick(hostedButton(dialog->getRoot(), "btn_receive"), 32);
    EXPECT_EQ(count(mail_cmd::RECEIVE_GIFT_IN_MAIL), 1);
    EXPECT_EQ(data->getMoney("uranium"), 10) << "paid on the answer";
    // The same dialog is started again with a better rank, so the cup hidden for rank 4 has to
    // come back and the prize has to be worked out anew: index 1, 80.
    dialog->startDialog(78, 2);
    EXPECT_TRUE(isShown(dialog->getRoot(), "ic_cup"));
    EXPECT_EQ(dialog->getUraniumPrize(), 80);
}

TEST_F(TournamentScreens, TheFormMarksAnEmptyFieldAndSendsOnlyAWholeOne) {
    TopClanRegisterReceiveGift* form = TopClanRegisterReceiveGift::getInstance();
    form->startDialog();
    ASSERT_NE(form->getInput(2), nullptr);
    form->getInput(0)->setText("NguyenVanA");
    form->getInput(1)->setText("");
    form->getInput(2)->setText("Hanoi");
    // One empty field stops the whole form. The filled fields keep their text, and only the empty
    // one gets the red hint as its placeholder.
    form->onButtonClick(nullptr, 32);
    EXPECT_EQ(count(event_cmd::REGISTER_TOP_CLAN_GIFT), 0);
    EXPECT_EQ(form->getInput(0)->getText(), "NguyenVanA");
    EXPECT_EQ(form->getInput(2)->getText(), "Hanoi");
    EXPECT_EQ(form->getInput(1)->getPlaceHolder(), localizedText("L_NOT_FILL"));
    EXPECT_EQ(form->getInput(1)->getFontColor(), engine::Color3B(255, 0, 0));
    EXPECT_NE(form->getInput(0)->getPlaceHolder(), localizedText("L_NOT_FILL"));
    form->getInput(1)->setText("0912345678");
    form->onButtonClick(nullptr, 32);
    ASSERT_EQ(count(event_cmd::REGISTER_TOP_CLAN_GIFT), 1);
    EXPECT_EQ(sent.back().body, Body().str("NguyenVanA").str("0912345678").str("Hanoi").bytes());
    // The typed values belong in the packet only; none of them may turn up in the log.
    for (const char* personal : {"NguyenVanA", "0912345678", "Hanoi"})
        EXPECT_FALSE(log->contains(personal)) << personal;
}

// ---- picture addresses -----------------------------------------------------------------------

TEST_F(TournamentScreens, PictureAddressesTakeTheLanguageFolderInTheirPathOnly) {
    // The folder goes in front of the last path part, and Vietnamese has none. With a bare host
    // the last slash is the scheme's, so cutting there would put the folder before the host; such
    // an address stays as it is, like a name without a slash. A closing slash gets the folder
    // after it.
    const struct {
        const char* address;
        int language;
        const char* adapted;
    } cases[] = {
        {"a/b.png", LanguageManager::THAI, "a/th/b.png"},
        {"a/b.png", LanguageManager::VIETNAMESE, "a/b.png"},
        {"a/b.png", LanguageManager::INDONESIAN, "a/id/b.png"},
        {"http://pics.example/guide/1.png", LanguageManager::ENGLISH, "http://pics.example/guide/en/1.png"},
        {"http://pics.example/1.png", LanguageManager::THAI, "http://pics.example/th/1.png"},
        {"http://pics.example", LanguageManager::THAI, "http://pics.example"},
        {"http://pics.example/", LanguageManager::THAI, "http://pics.example/th/"},
        {"b.png", LanguageManager::THAI, "b.png"},
        {"", LanguageManager::THAI, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.address << " in " << c.language);
        EXPECT_EQ(EventTutorial::updateImgUrlByLanguage(c.address, c.language), c.adapted);
    }
    // The list version takes no language argument and uses the current one, so it is set first. It
    // changes the strings in place and handles each on its own, whatever the depth of its path.
    LanguageManager::getInstance()->setLanguage(LanguageManager::THAI);
    std::vector<std::string> list = {"a/b.png", "c/d/e.png"};
    EventTutorial::updateImgUrlListByLanguage(list);
    EXPECT_EQ(list, (std::vector<std::string>{"a/th/b.png", "c/d/th/e.png"}));
}

} // namespace
