// The battle reports: a log row's texts, the window's tabs, replay, revenge and sharing from a
// row, the troop row, the message list built from the server's mails, the been-attacked popup and
// the city's inbox button.
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/CustomLabelBM.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/ShareMessageGui.h"
#include "Game/GUIs/Clan/TabButton.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/NotifyIcon.h"
#include "Game/GUIs/Common/ShownName.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/GUIs/Mail/MessageBoxGUI.h"
#include "Game/GUIs/Report/BattleReportGUI.h"
#include "Game/GUIs/Report/BeenAttackedGui.h"
#include "Game/GUIs/Report/LogTableViewCell.h"
#include "Game/GUIs/Report/ReportWidgets.h"
#include "Game/GUIs/Report/TroopReportTableView.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Replay/ReplayMgr.h"
#include "support/AnalyticsRecorder.h"
#include "support/AppFixture.h"
#include "support/GameScreenStage.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using layout_widgets::isShown;
using layout_widgets::labelText;

// Records what the rows ask to play instead of asking the server.
class WatchedReplays : public ReplayMgr {
public:
    WatchedReplays() = default;
    // Doesn't call the base, so nothing is requested; the calls are kept in order for the test to
    // compare.
    void showEffectReplayBattle(int logId, int key) override { played.emplace_back(logId, key); }
    std::vector<std::pair<int, int>> played;
};

// The tests set the game clock to this value and count battle times from it in seconds.
constexpr double kNow = 1000000;

// A log entry fought 90 seconds before kNow, with revenge allowed. The opponent id is 700 above
// the log id, so the two can't be mistaken for each other. Tests overwrite the fields they are
// about.
LogBattleData entry(int logId, const std::string& name, int stars) {
    LogBattleData e;
    e.logId = logId;
    e.opponentId = 700 + logId;
    e.opponentName = name;
    e.stars = stars;
    e.battleTime = static_cast<long long>(kNow) - 90;
    e.canRevenge = true;
    return e;
}

// Gives every test a staged game screen, a replay manager and an analytics recorder that keep what
// they are asked, a list of the commands sent, and a clock set to kNow.
class ReportScreens : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        replays = ReplayMgr::makeInstanceAs<WatchedReplays>();
        analytics = testing_support::AnalyticsRecorder::install();
        city = testing_support::stageGameScreen();
        // Names and texts are compared through localized keys, so the language is fixed before a
        // row is built.
        LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
        ServerCommunication::sendObserver = [this](const CPacket& p) { commands.push_back(p.getCommandId()); };
        step(1.f / 60);
        data = GameDataMgr::getInstance();
        data->myInfo.name = "Me";
        // Set after the frame has been stepped, so that a test starts at exactly kNow even if a
        // frame moves the clock.
        Utility::curTime = kNow;
    }
    void TearDown() override {
        // The observer is static and its lambda holds this fixture. Left in place, the next packet
        // sent would write into a destroyed object.
        ServerCommunication::sendObserver = nullptr;
        AppFixture::TearDown();
    }
    // A row of a log as the table builds it.
    LogTableViewCell* row(const LogBattleData& e, bool defence, int index = 0) {
        LogTableViewCell* cell = LogTableViewCell::create();
        // The slot's widgets have to exist before setSlotData fills them. A row that is reused
        // gets a further setSlotData call without a new slot.
        cell->createSlot(index);
        cell->setSlotData(e, defence, index);
        // No table holds this cell, so this reference is what keeps it alive once frames run.
        kept.push_back(cell);
        return cell;
    }
    // The texts of the floating notices shown, oldest first.
    static std::vector<std::string> notices() {
        // Looks at the direct children of each active notice, so a label nested deeper would not
        // be found. With no notifier there is nothing to read and the list is empty.
        std::vector<std::string> out;
        if (TextNotify* n = TextNotify::getCurInstance())
            for (engine::Node* notice : n->getActiveNotices())
                for (engine::Node* child : notice->getChildren())
                    if (auto* label = dynamic_cast<CustomLabelBM*>(child)) out.push_back(label->getString());
        return out;
    }
    int sent(int command) const {
        int n = 0;
        // The comparison counts as 1 or 0, so n ends as the number of packets with this command.
        for (int c : commands) n += c == command;
        return n;
    }

    WatchedReplays* replays = nullptr;
    testing_support::AnalyticsRecorder* analytics = nullptr;
    CityMgr* city = nullptr;
    GameDataMgr* data = nullptr;
    std::vector<int> commands;
    // Owns the rows made by row(). Clearing it early is how the revenge test lets a row go while a
    // box is open.
    std::vector<engine::RefPtr<LogTableViewCell>> kept;
};

// ---- a row's texts ---------------------------------------------------------------------------

struct ResultCase {
    bool defence;
    int stars;
    const char* key;
};

TEST_F(ReportScreens, ResultTextByLogAndStars) {
    // A single star turns the result: 0 is a win in the defence log and a failure in the attack
    // log, and from 1 upwards it is the other way round.
    const ResultCase cases[] = {
        {true, 0, "DEF_WIN"},   {true, 1, "DEF_FAIL"}, {true, 2, "DEF_FAIL"}, {true, 3, "DEF_FAIL"},
        {false, 0, "ATK_FAIL"}, {false, 1, "ATK_WIN"}, {false, 3, "ATK_WIN"},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " with " + std::to_string(c.stars) + " stars");
        LogTableViewCell* cell = row(entry(1, "Rival", c.stars), c.defence);
        EXPECT_EQ(labelText(cell->getRoot(), "battle_result"), localizedText(c.key));
        // Star s shows when the row has at least s stars: with 2, the first and second show and
        // the third is hidden.
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(isShown(cell->getRoot(), "star_" + std::to_string(s)), c.stars >= s) << "star " << s;
    }
}

TEST_F(ReportScreens, RowTextsAndButtonNames) {
    LogBattleData e = entry(5, "Rival", 2);
    e.gold = 12345;
    e.elixir = 23456;
    e.darkElixir = 345;
    e.opponentTrophies = 1789;
    e.percentage = 67;
    e.trophies = -12;
    // Hides the revenge button, which the last two checks of this test rely on.
    e.canRevenge = false;
    e.opponentClanName = "Wolves";
    e.opponentClanAvatar = 7;
    LogTableViewCell* cell = row(e, true, 3);
    // Every label of the row, each with a value no other label shows.
    const std::pair<const char*, std::string> labels[] = {
        {"user_name", "Rival"},
        {"user_trophy_label", Utility::standardNumber(1789)},
        {"gold_label", Utility::standardNumber(12345)},
        {"elixir_label", Utility::standardNumber(23456)},
        {"dElixir_label", Utility::standardNumber(345)},
        {"destroy_percent_label", "67%"},
        {"trophy_add_label", "-12"},
        {"time_label", Utility::timeToShortString(90) + localizedText("TEXT_BEFORE")},
        {"clan_name", "Wolves"},
        {"battle_result", localizedText("DEF_FAIL")},
        {"revenge_label", localizedText("REVENGE")},
        {"replay_label", localizedText("REPLAY")},
        {"share_label", localizedText("SHARE")},
    };
    for (const auto& [name, text] : labels) {
        EXPECT_EQ(labelText(cell->getRoot(), name), text) << name;
        // The expected texts come from the same helpers as the row's own, so two empty strings
        // would compare equal; this rules that out.
        EXPECT_FALSE(text.empty()) << name;
    }
    ASSERT_NE(cell->getReplayButton(), nullptr);
    ASSERT_NE(cell->getRevengeButton(), nullptr);
    // The number at the end is the row's index, the 3 passed to row() above, so buttons of
    // different rows have different names.
    EXPECT_EQ(cell->getReplayButton()->getName(), "replay_button_3");
    EXPECT_EQ(cell->getRevengeButton()->getName(), "revenge_button_3");
    // The share button stands on full maps only.
    ASSERT_GT(MapMgr::scale, LogTableViewCell::kShareMapScale);
    ASSERT_NE(cell->getShareButton(), nullptr);
    EXPECT_EQ(cell->getShareButton()->getName(), "share_button_3");
    EXPECT_TRUE(isShown(cell->getRoot(), "share_button"));
    // The button object still exists, as asserted above, but it is both switched off and hidden.
    EXPECT_FALSE(cell->getRevengeButton()->isEnabled());
    EXPECT_FALSE(isShown(cell->getRoot(), "revenge_button"));
}

struct RowLookCase {
    const char* what;
    bool defence;
    int index;
    // Clan icon numbers, where 0 means no clan.
    int opponentIcon, ownIcon;
    const char* background;
    int troopIcon;
};

TEST_F(ReportScreens, RowBackgroundsAlternateAndTheTroopTableGetsTheRightClan) {
    // The background goes by the index: even rows get slot0 and odd rows slot1. The troop table
    // belongs to the attacking side, which is the opponent in the defence log and the player in
    // the attack log, and an icon of 0 is raised to 1.
    const RowLookCase cases[] = {
        {"defence log, first row: the opponent's clan", true, 0, 7, 3, "history_gui/slot0.png", 7},
        {"defence log, second row", true, 1, 7, 3, "history_gui/slot1.png", 7},
        {"attack log, third row: my own clan", false, 2, 7, 3, "history_gui/slot0.png", 3},
        {"attack log, fourth row", false, 3, 7, 3, "history_gui/slot1.png", 3},
        {"defence log, opponent without a clan: at least 1", true, 4, 0, 3, "history_gui/slot0.png", 1},
        {"attack log, me without a clan: at least 1", false, 5, 7, 0, "history_gui/slot1.png", 1},
    };
    for (const RowLookCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The player's own icon comes from the game data and not from the entry, so it has to be
        // set before the row is filled.
        data->myInfo.clan.avatar = c.ownIcon;
        LogBattleData e = entry(1, "Rival", 1);
        e.opponentClanAvatar = c.opponentIcon;
        e.troops = {{"ARM_1", 5, 1}, {"Clan", 4, 1}, {"SPE_1", 2, 3}};
        LogTableViewCell* cell = row(e, c.defence, c.index);
        EXPECT_EQ(cell->getBackgroundPicture(), c.background);
        TroopReportTableView* troops = cell->getTroopTable();
        ASSERT_NE(troops, nullptr);
        EXPECT_EQ(troops->getClanIcon(), c.troopIcon);
        // The "Clan" entry counts as a troop here, and the clan icon handed to the table goes with
        // it.
        ASSERT_EQ(troops->getTroops().size(), 3u);
    }
}

struct LongNameCase {
    const char* what;
    std::string name;
    std::string shown;
};

// The limit is 16 characters, counted as letters and not as bytes. A longer name keeps its first
// 15 and gets the ellipsis as the 16th: 17 letters from A to Q become A to O and the ellipsis. The
// been-attacked rows are tested with the same table.
const LongNameCase kLongNames[] = {
    {"a name that fits", "Rival", "Rival"},
    {"exactly the limit", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
    {"one past the limit", "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNO\xE2\x80\xA6"},
    {"a very long name", std::string(300, 'x'), std::string(15, 'x') + "\xE2\x80\xA6"},
    // Thai letters are three bytes each: the cut falls between letters, never inside one.
    {"three-byte letters",
     "\xE0\xB8\x81\xE0\xB8\x82\xE0\xB8\x83\xE0\xB8\x84\xE0\xB8\x85\xE0\xB8\x86"
     "\xE0\xB8\x87\xE0\xB8\x88\xE0\xB8\x89\xE0\xB8\x8A\xE0\xB8\x8B\xE0\xB8\x8C"
     "\xE0\xB8\x8D\xE0\xB8\x8E\xE0\xB8\x8F\xE0\xB8\x90\xE0\xB8\x91",
     "\xE0\xB8\x81\xE0\xB8\x82\xE0\xB8\x83\xE0\xB8\x84\xE0\xB8\x85\xE0\xB8\x86\xE0\xB8\x87"
     "\xE0\xB8\x88\xE0\xB8\x89\xE0\xB8\x8A\xE0\xB8\x8B\xE0\xB8\x8C\xE0\xB8\x8D\xE0\xB8\x8E"
     "\xE0\xB8\x8F\xE2\x80\xA6"},
    // A four-byte character across the cut stays whole.
    {"four-byte characters", std::string(14, 'a') + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
     std::string(14, 'a') + "\xF0\x9F\x98\x80\xE2\x80\xA6"},
    {"a broken sequence counts byte by byte", std::string(20, '\xE0'), std::string(15, '\xE0') + "\xE2\x80\xA6"},
};

TEST_F(ReportScreens, LongNamesAreCutWithAnEllipsis) {
    for (const LongNameCase& c : kLongNames) {
        SCOPED_TRACE(c.what);
        LogBattleData e = entry(1, c.name, 1);
        e.opponentClanName = c.name;
        // Without an icon number the row would leave the clan name empty, whatever the entry says.
        e.opponentClanAvatar = 4;
        LogTableViewCell* cell = row(e, true);
        EXPECT_EQ(labelText(cell->getRoot(), "user_name"), c.shown);
        EXPECT_EQ(labelText(cell->getRoot(), "clan_name"), c.shown);
        // Calling the helper directly shows that the row's two labels follow the same rule as it
        // does.
        EXPECT_EQ(shown_name::shortened(c.name), c.shown);
    }
}

TEST_F(ReportScreens, ABattleTimeAheadOfTheClockReadsAsNow) {
    // The time since each of these battles would be negative, from -1 down to -2000000000; it
    // counts as 0 instead, so the label reads like a battle fought this moment.
    for (long long ahead : {1LL, 3600LL, 2000000000LL}) {
        SCOPED_TRACE(ahead);
        LogBattleData e = entry(1, "Rival", 1);
        e.battleTime = static_cast<long long>(kNow) + ahead;
        LogTableViewCell* cell = row(e, true);
        EXPECT_EQ(labelText(cell->getRoot(), "time_label"),
                  Utility::timeToShortString(0) + localizedText("TEXT_BEFORE"));
    }
}

// The battle time comes from the server as a double: the time since it never overflows.
TEST(ReportWidgets, SecondsAgoAtTheEndsOfTheRange) {
    // The width of long differs between platforms, so the cap is taken from the type and not
    // written out.
    constexpr long kMost = std::numeric_limits<long>::max();
    // A battle at the lowest long long lies further back than the result can hold and is capped at
    // kMost. A battle ahead of the clock gives 0. With now at -5, subtracting the highest long
    // long would itself overflow, so the two times have to be compared before they are subtracted.
    const struct {
        long now;
        long long battleTime;
        long ago;
    } cases[] = {
        {1700000050, 1700000000, 50},
        {1700000050, 1700000050, 0},
        {1700000050, 1700000051, 0},
        {1700000050, std::numeric_limits<long long>::min(), kMost},
        {1700000050, std::numeric_limits<long long>::max(), 0},
        {-5, std::numeric_limits<long long>::max(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.battleTime);
        EXPECT_EQ(report_widgets::secondsAgo(c.now, c.battleTime), c.ago);
    }
}

TEST_F(ReportScreens, ClanIconZeroShowsNoClan) {
    LogBattleData without = entry(1, "Loner", 1);
    // The icon number decides, not the name: with icon 0 the leftover name must not be shown.
    without.opponentClanName = "Stale name";
    without.opponentClanAvatar = 0;
    LogBattleData with = entry(2, "Member", 1);
    with.opponentClanName = "Wolves";
    with.opponentClanAvatar = 7;
    LogTableViewCell* a = row(without, true);
    EXPECT_EQ(labelText(a->getRoot(), "clan_name"), "");
    EXPECT_EQ(a->getClanIcon(), nullptr);
    LogTableViewCell* b = row(with, true);
    EXPECT_EQ(labelText(b->getRoot(), "clan_name"), "Wolves");
    EXPECT_NE(b->getClanIcon(), nullptr);
    // The row reused for an entry without a clan drops the old icon.
    b->setSlotData(without, true, 1);
    // Filling a row again has to undo what the last entry added, since a table hands the same cell
    // to different entries as it scrolls.
    EXPECT_EQ(b->getClanIcon(), nullptr);
    EXPECT_EQ(labelText(b->getRoot(), "clan_name"), "");
}

TEST_F(ReportScreens, TroopRowSkipsTheSEntries) {
    TroopReportTableView* troops = TroopReportTableView::create();
    // The view isn't added to a parent, so this reference keeps it alive for the test.
    engine::RefPtr<TroopReportTableView> keep(troops);
    const std::vector<TroopStruct> used = {{"ARM_1", 5, 1}, {"S_2", 1, 1}, {"SPE_1", 2, 3}, {"Clan", 4, 1}};
    troops->setTroopReport(&used, 9);
    // Four entries go in and "S_2" is dropped. "SPE_1" stays, so a leading S alone doesn't drop an
    // entry, and the rest keep their order.
    ASSERT_EQ(troops->getTroops().size(), 3u);
    EXPECT_EQ(troops->getTroops()[0].type, "ARM_1");
    EXPECT_EQ(troops->getTroops()[1].type, "SPE_1");
    EXPECT_EQ(troops->getTroops()[2].type, "Clan");
    EXPECT_EQ(troops->getClanIcon(), 9);
    ASSERT_NE(troops->getTable(), nullptr);
    engine::TableViewCell* first = troops->getTable()->cellAtIndex(0);
    // A table view returns null for a cell that isn't currently on show, so this has to hold
    // before the cell is used.
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->getChildByTag(TroopReportTableView::kItemTag), nullptr);
}

// ---- replay, revenge, share ------------------------------------------------------------------

struct ReplayCase {
    const char* what;
    bool defence;
    // The value expected as the second part of the replay request: 0 with the defence log and 1
    // with the attack log.
    int attackLogShown;
    const char* attacker;
    const char* defender;
};

TEST_F(ReportScreens, ReplaySetsTheNamesAndPlaysAfterTheClouds) {
    const ReplayCase cases[] = {
        {"defence log: the opponent attacked me", true, 0, "Rival", "Me"},
        {"attack log: I attacked the opponent", false, 1, "Me", "Rival"},
    };
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both recorders live as long as the fixture, so what the previous case left has to go
        // before the exact counts below.
        replays->played.clear();
        analytics->sentDesignEvents.clear();
        data->attackLogShown = c.attackLogShown;
        LogTableViewCell* cell = row(entry(42, "Rival", 1), c.defence);
        // Stores the log id and both names at once, but leaves the request itself for later, when
        // the clouds have closed.
        cell->onReplay(nullptr, 0);
        EXPECT_EQ(data->selectedLogId, 42);
        EXPECT_EQ(replays->getAttackerName(), c.attacker);
        EXPECT_EQ(replays->getDefenderName(), c.defender);
        EXPECT_TRUE(replays->played.empty()) << "asked before the clouds closed";
        // Runs frames until the transition has made its call, which has to happen within this
        // second.
        runFor(1.0);
        ASSERT_EQ(replays->played.size(), 1u);
        // The pair is the log id and the log it came from.
        EXPECT_EQ(replays->played[0], std::make_pair(42, c.attackLogShown));
        EXPECT_EQ(analytics->sentDesignEvents, std::vector<std::string>{"BATTLE:REPLAY:EVENT_REPLAY|1|AREA_TH_LEVEL_"});
    }
}

struct RevengeCase {
    const char* what;
    bool army;
    bool shield;
    bool asks;
    bool notice;
    // Revenge packets counted right after the tap, before any box is answered.
    int sentAtOnce;
};

TEST_F(ReportScreens, RevengeAsksUnderShieldNeedsAnArmyOtherwiseSends) {
    // The army is checked before the shield: without troops the player gets the notice even under
    // a shield, and no box opens.
    const RevengeCase cases[] = {
        {"shield running: the box asks first", true, true, true, false, 0},
        {"no army: only the notice", false, false, false, true, 0},
        {"no army under a shield: only the notice", false, true, false, true, 0},
        {"army and no shield: the revenge goes", true, false, false, false, 1},
    };
    for (const RevengeCase& c : cases) {
        SCOPED_TRACE(c.what);
        commands.clear();
        // The box and the notices are single shared objects that outlast a pass of the loop. One
        // left over would be taken for the result of the next case.
        if (CustomDialog* box = CustomDialog::getCurInstance()) box->removeFromParent();
        // The comma keeps both calls under the if: the notifier is first taken out of the scene
        // and then dropped as the current instance.
        if (TextNotify* n = TextNotify::getCurInstance()) n->removeFromParent(), TextNotify::destroyInstance();
        replays->defenceLogs = {entry(8, "Rival", 2)};
        data->troopList.clear();
        if (c.army) data->troopList = {{"ARM_1", 20, 1}};
        // Makes sure that the troop list really gives the state the case describes; one troop
        // entry is enough for an army.
        ASSERT_EQ(data->canAttack(), c.army);
        // The shield runs while its end lies ahead of the clock: an hour from now for the cases
        // with a shield, and 0 for none.
        data->myInfo.shieldEndTime = c.shield ? static_cast<long long>(kNow) + 3600 : 0;
        LogTableViewCell* cell = row(replays->defenceLogs[0], true);
        cell->onRevenge(nullptr, 0);
        // 9013 is the command a revenge sends. Only the case with an army and no shield sends it
        // without asking.
        EXPECT_EQ(sent(9013), c.sentAtOnce);
        EXPECT_EQ(CustomDialog::isShowing(), c.asks);
        if (c.asks && CustomDialog::getCurInstance()) {
            CustomDialog* box = CustomDialog::getCurInstance();
            EXPECT_EQ(box->getText(), localizedText("NOTIFY_SHIELD_MSG"));
            EXPECT_EQ(box->getCloseCallBack(), nullptr) << "the box holds no pointer to the row";
            ASSERT_NE(box->getAcceptCallFunc(), nullptr);
            // The list reloads under the open box: the row is gone before the accept.
            kept.clear();
            // The fixture's reference to the row has just been dropped, so accepting must work
            // from what the box itself holds. A callback that kept the row's address would reach
            // into a destroyed object.
            box->accept(nullptr, 0);
            runFor(1.0);
            // None was sent at the tap in this case, so the total is the one packet from
            // accepting.
            EXPECT_EQ(sent(9013), 1) << "accepting the warning sends";
        }
        const std::vector<std::string> shown = notices();
        // The list runs oldest first, so the newest notice is at the back. The empty check has to
        // come first, because back() on an empty vector is undefined.
        const bool armyNotice = !shown.empty() && shown.back() == localizedText("NeedArmyToAttack");
        EXPECT_EQ(armyNotice, c.notice);
    }
}

TEST_F(ReportScreens, ShareTwiceWithinTheCooldownShowsTheTimeLeft) {
    // Clan id 0 stands for no clan, and the tap then gives a notice.
    data->myInfo.clan.id = 0;
    LogTableViewCell* cell = row(entry(11, "Rival", 1), false);
    cell->onShare(nullptr, 0);
    ASSERT_FALSE(notices().empty());
    EXPECT_EQ(notices().back(), localizedText("WORLD_MAP_NO_JOIN_CLAN"));

    data->myInfo.clan.id = 5;
    // Counted from 0, the cool-down is long over at kNow, so this first share may open.
    data->lastShareTime = 0;
    cell->onShare(nullptr, 0);
    ShareMessageGui* share = ShareMessageGui::getInstance();
    EXPECT_EQ(share->getReplayId(), 11);
    EXPECT_TRUE(share->isAttack());
    share->accept(nullptr, 0);
    // Accepting leaves the current clock as the time of the last share, and the waiting time below
    // is counted from it.
    EXPECT_EQ(data->lastShareTime, static_cast<long long>(kNow));

    const long cooldown = LogTableViewCell::shareCooldown();
    // The next tap comes 100 seconds later and has to fall inside the cool-down for the test to
    // mean anything.
    ASSERT_GT(cooldown, 100);
    Utility::curTime = kNow + 100;
    share->startShare(-1, false); // a marker: a second opening would overwrite it
    cell->onShare(nullptr, 0);
    EXPECT_EQ(share->getReplayId(), -1) << "the cool-down still runs";
    std::string expected = localizedText("L_SHARE_TIME_LIMIT");
    // 100 seconds have passed, so the notice must name the remaining cooldown - 100, written in
    // the short time form.
    CStringUtils::replace(expected, "@time", Utility::timeToShortString(cooldown - 100));
    EXPECT_EQ(notices().back(), expected);

    // Exactly the length of the cool-down after the share: at this second the wait already counts
    // as over.
    Utility::curTime = kNow + cooldown;
    cell->onShare(nullptr, 0);
    EXPECT_EQ(share->getReplayId(), 11) << "open again once the cool-down is over";
}

// ---- the window's tabs -----------------------------------------------------------------------

TEST_F(ReportScreens, ReopeningAfterTheAttackLogGoesToItOnce) {
    // One defence entry against two attack entries, so the number of cells tells which log a panel
    // was filled from.
    replays->defenceLogs = {entry(1, "A", 0)};
    replays->attackLogs = {entry(2, "B", 3), entry(3, "C", 1)};
    BattleReportGUI::startDialog();
    runFor(0.5);
    ClanGUI* window = ClanGUI::getCurInstance();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getTabCount(), 3);
    EXPECT_EQ(window->getTab(0)->getName(), "report_tab_defence");
    EXPECT_EQ(window->getTab(1)->getName(), "report_tab_attack");
    EXPECT_EQ(window->getTab(2)->getName(), "report_tab_message");
    EXPECT_EQ(BattleReportGUI::lastTab, BattleReportGUI::TAB_DEFENCE);
    EXPECT_EQ(data->attackLogShown, 0);

    // Stands in for a tap by calling the tab's callback with its own button as the sender.
    window->getTab(1)->tabCallBack(window->getTab(1)->getButton(), 1);
    EXPECT_EQ(data->attackLogShown, 1);
    ASSERT_NE(BattleReportGUI::getAttackPanel(), nullptr);
    // Two cells match the two attack entries set above.
    EXPECT_EQ(BattleReportGUI::getAttackPanel()->getTable()->getCellsUsed().size(), 2u);
    window->closeDialog();
    runFor(0.5);

    // Opened again: the first tab's selection goes straight on to the attack log.
    BattleReportGUI::startDialog();
    runFor(0.5);
    EXPECT_EQ(BattleReportGUI::lastTab, BattleReportGUI::TAB_ATTACK);
    EXPECT_EQ(data->attackLogShown, 1);
    // The pointer is the one taken before closeDialog, so the same window object has to survive
    // being closed and serve again.
    EXPECT_TRUE(window->getTab(1)->isSelected());
    // The shown page is found by its tag in the page picture, so switching tabs has to replace the
    // tagged child.
    EXPECT_EQ(window->getPagePicture()->getChildByTag(BattleReportGUI::kPageTag), BattleReportGUI::getAttackPanel());

    // Only once: picking the defence tab now shows the defence log.
    window->getTab(0)->tabCallBack(window->getTab(0)->getButton(), 1);
    EXPECT_EQ(BattleReportGUI::lastTab, BattleReportGUI::TAB_DEFENCE);
    EXPECT_EQ(data->attackLogShown, 0);
    EXPECT_EQ(window->getPagePicture()->getChildByTag(BattleReportGUI::kPageTag), BattleReportGUI::getDefencePanel());
}

TEST_F(ReportScreens, MessageTabClearsTheNewMessageMark) {
    // Set before the dialog opens, as the badge is expected to show before any tab has been
    // tapped.
    city->setNewMessage(true);
    BattleReportGUI::startDialog();
    ClanGUI* window = ClanGUI::getCurInstance();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->getTab(2)->getBadge(), nullptr);
    EXPECT_TRUE(window->getTab(2)->getBadge()->isVisible());
    window->getTab(2)->tabCallBack(window->getTab(2)->getButton(), 1);
    // The tap has two effects that must go together: the city's own flag is cleared, and the badge
    // on the tab is hidden.
    EXPECT_FALSE(city->isNewMessage());
    EXPECT_FALSE(window->getTab(2)->getBadge()->isVisible());
    EXPECT_EQ(window->getPagePicture()->getChildByTag(BattleReportGUI::kPageTag), BattleReportGUI::getMessagePanel());
}

// ---- the message list --------------------------------------------------------------------------

DataNewMail mail(int type, int id, const std::string& second = "") {
    // The fields not set here keep the defaults of the type; the champion mail fills in more of
    // them.
    DataNewMail m;
    m.type = type;
    m.id = id;
    m.secondText = second;
    return m;
}

TEST_F(ReportScreens, MailsOfTypes13To17BecomeMessages) {
    TopClanMgr::getInstance()->individualUraniumBonus = {10, 20, 30};
    // Each position has its own value in both lists, so the expected texts below show which
    // position was read.
    TopClanMgr::getInstance()->clanUraniumBonus = {100, 200, 3000};
    DataMessage inbox;
    inbox.subject = "Hello";
    DataNewMail champion = mail(17, 6);
    // Type 17 takes its message id from this number, so the result is "99" and not the mail's own
    // id 6.
    champion.secondNumber = 99;
    champion.value1 = 3;
    champion.value2 = 4;
    // Types 12 and 18 lie just outside the range and have to be left out. Mails 4 and 8 have the
    // same type and differ in the text after the @.
    const std::vector<DataNewMail> mails = {
        mail(12, 1), mail(13, 2, "x@GOD_1"), mail(14, 3), mail(15, 4, "t@2"), mail(16, 5), champion,
        mail(18, 7), mail(15, 8, "t@zz")};
    const std::vector<DataMessage> list = BattleReportGUI::buildMessageList({inbox}, mails);

    struct Row {
        int type;
        const char* title;
        std::string id;
        std::string text;
    };
    std::string god = localizedText("CHANGE_HOLY_NOTIFY");
    // The part after the @ in "x@GOD_1" is itself a text key, and its localized form fills the gap
    // in the message.
    CStringUtils::replace(god, "%s", localizedText("GOD_1"));
    // The 2 in "t@2" picks position 2 of the bonus lists, which gives 30 for the player and 3000
    // for the clan.
    std::string top = localizedText("L_CLAN_TOURNAMENT_GIFT_MESSAGE_TOP");
    CStringUtils::replace(top, "%d", "4");
    CStringUtils::replace(top, "%d", "30");
    CStringUtils::replace(top, "%s", Utility::standardNumber(3000));
    // "zz" is no number, so the message falls back to the other text with the first bonuses, 10
    // and 100.
    std::string base = localizedText("L_CLAN_TOURNAMENT_GIFT_MESSAGE");
    CStringUtils::replace(base, "%d", "10");
    CStringUtils::replace(base, "%s", Utility::standardNumber(100));
    const Row rows[] = {
        {13, "L_CHANGE_GOD", "2", god},
        {14, "NOTIFY_TITLE", "3", localizedText("L_INVITE_TOURNAMENT_MESSAGE")},
        {15, "NOTIFY_TITLE", "4", top},
        {16, "L_RES_ISLAND_TOP_MESSAGE", "5", ""},
        {17, "CHUC_MUNG", "99", localizedText("L_REGISTER_CLAN_CHAPION_MESSAGE")},
        {15, "NOTIFY_TITLE", "8", base}, // an unreadable rank group: the base reward
    };
    // Eight mails less the two outside the range give six messages, after the one that was already
    // in the inbox.
    ASSERT_EQ(list.size(), 1u + std::size(rows));
    EXPECT_EQ(list[0].subject, "Hello");
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].title);
        // Shifted by one because the inbox message stays at the front.
        const DataMessage& m = list[i + 1];
        EXPECT_EQ(m.type, rows[i].type);
        EXPECT_EQ(m.subject, localizedText(rows[i].title));
        EXPECT_EQ(m.id, rows[i].id);
        EXPECT_EQ(m.msg, rows[i].text);
    }
    // Position 5 is the champion mail: the fifth expected row, counted after the inbox message at
    // 0.
    EXPECT_EQ(list[5].value1, 3);
    EXPECT_EQ(list[5].value2, 4);
}

// ---- the been-attacked popup -------------------------------------------------------------------

class BeenAttacked : public ReportScreens {
protected:
    void SetUp() override {
        ReportScreens::SetUp();
        popup = BeenAttackedGui::create();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use popup
        // without checking it again.
        ASSERT_NE(popup, nullptr);
        keep.reset(popup);
    }
    // Makes n entries with rising values: attacks(5, 10) has trophies from 10 to 14, levels from 0
    // to 4 and names from Raider0 to Raider4.
    static std::vector<LogBattleData> attacks(int n, int firstTrophies) {
        std::vector<LogBattleData> out;
        for (int i = 0; i < n; ++i) {
            LogBattleData e = entry(i + 1, "Raider" + std::to_string(i), 1);
            e.trophies = firstTrophies + i;
            e.opponentLevel = i;
            out.push_back(e);
        }
        return out;
    }
    BeenAttackedGui* popup = nullptr;
    engine::RefPtr<BeenAttackedGui> keep;
};

TEST_F(BeenAttacked, FiveCityAttacksShowFourRowsAndTheirTrophies) {
    const std::vector<LogBattleData> city5 = attacks(5, 10), none;
    popup->setListLogAttacked(&city5);
    // An empty list still counts as arrived, so the popup waits for the second call and not for a
    // list with entries.
    EXPECT_FALSE(popup->isOpened()) << "waits for the island list";
    popup->setListLogIsland(&none);
    EXPECT_TRUE(popup->isOpened());
    EXPECT_TRUE(popup->isCityTabShown());
    // At most four rows are made, so the fifth attack is left out.
    ASSERT_EQ(popup->getItems().size(), 4u);
    // The total covers the rows on show; with the fifth attack's 14 it would be 60.
    EXPECT_EQ(labelText(popup->getRoot(), "labelTrophy"), "+46"); // 10 + 11 + 12 + 13
    EXPECT_TRUE(isShown(popup->getRoot(), "imageTrophy"));
    EXPECT_FALSE(isShown(popup->getRoot(), "uranium"));
    EXPECT_EQ(popup->getCityTabPicture(), BeenAttackedGui::kSelectedTabPicture);
    // The last row is the fourth entry, so the list is cut at its end and keeps its order.
    EXPECT_EQ(labelText(popup->getItems()[3]->getRoot(), "labelName"), "Raider3");
    EXPECT_EQ(labelText(popup->getItems()[1]->getRoot(), "labelTime"),
              Utility::timeToShortString(90) + " " + localizedText("AGO"));
    // Level 0 hides the badge, level 1 writes it.
    EXPECT_FALSE(isShown(popup->getItems()[0]->getRoot(), "image_Exp_0"));
    EXPECT_EQ(labelText(popup->getItems()[1]->getRoot(), "labelLevel"), "1");
    // Rows stack downwards.
    EXPECT_GT(popup->getItems()[0]->getPosition().y, popup->getItems()[1]->getPosition().y);
}

TEST_F(BeenAttacked, RowsCutLongNamesAndReadFutureTimesAsNowAndTheTabsHaveTexts) {
    for (const LongNameCase& c : kLongNames) {
        SCOPED_TRACE(c.what);
        BeenAttackedItem* item = BeenAttackedItem::create();
        engine::RefPtr<BeenAttackedItem> hold(item);
        // 500 seconds ahead of the clock, which has to read as 0 seconds ago.
        item->setInfo(3, c.name, static_cast<long>(kNow) + 500);
        EXPECT_EQ(labelText(item->getRoot(), "labelName"), c.shown);
        EXPECT_EQ(labelText(item->getRoot(), "labelTime"), Utility::timeToShortString(0) + " " + localizedText("AGO"));
    }
    EXPECT_EQ(labelText(popup->getRoot(), "reportCity_label"), localizedText("REPORT_CITY"));
    EXPECT_EQ(labelText(popup->getRoot(), "reportIsland_label"), localizedText("REPORT_ISLAND"));
    // The two checks above use the same lookup as the labels, so they would pass even if the key
    // came back unchanged; this one wouldn't.
    EXPECT_NE(localizedText("REPORT_CITY"), "REPORT_CITY");
}

TEST_F(BeenAttacked, OnlyIslandAttacksOpenOnTheIslandTab) {
    std::vector<LogBattleData> island = attacks(2, 5), none;
    // Island rows count their time from firstTime: the label below shows 30 seconds, not the 90
    // that battleTime would give.
    island[0].firstTime = static_cast<long long>(kNow) - 30;
    // The lists come in the opposite order to the city test, and the popup opens once both are
    // there either way.
    popup->setListLogIsland(&island);
    popup->setListLogAttacked(&none);
    EXPECT_TRUE(popup->isOpened());
    EXPECT_FALSE(popup->isCityTabShown());
    // The two entries hold 5 and 6, and their sum is shown as a loss. On this tab it stands for
    // uranium, so the trophy picture is hidden.
    EXPECT_EQ(labelText(popup->getRoot(), "labelTrophy"), "-11");
    EXPECT_FALSE(isShown(popup->getRoot(), "imageTrophy"));
    EXPECT_TRUE(isShown(popup->getRoot(), "uranium"));
    EXPECT_EQ(labelText(popup->getItems()[0]->getRoot(), "labelTime"),
              Utility::timeToShortString(30) + " " + localizedText("AGO"));
}

TEST_F(BeenAttacked, BothListsEmptyDoNotOpen) {
    const std::vector<LogBattleData> none;
    popup->setListLogAttacked(&none);
    popup->setListLogIsland(&none);
    EXPECT_FALSE(popup->isOpened());
    // Being hidden or having no parent is enough; the popup must just not be both visible and in
    // the scene.
    EXPECT_FALSE(popup->isVisible() && popup->getParent());
}

TEST_F(BeenAttacked, ANewPairDiscardsTheHeldOne) {
    // Lists of different length and trophies, so that rows or sums left over from the first pair
    // would show.
    const std::vector<LogBattleData> first = attacks(3, 1), second = attacks(1, 7), none;
    popup->setListLogAttacked(&first);
    popup->setListLogIsland(&none);
    // The first pair has opened the popup and is still held when the next one begins.
    ASSERT_EQ(popup->getItems().size(), 3u);
    // The next pair starts with its island list: the held city list is gone with it.
    popup->setListLogIsland(&none);
    // A list that arrives after a full pair starts a new one. Keeping the old city list would
    // complete the pair at once, with stale attacks.
    EXPECT_FALSE(popup->hasCityList());
    EXPECT_TRUE(popup->hasIslandList());
    popup->setListLogAttacked(&second);
    ASSERT_EQ(popup->getItems().size(), 1u);
    // Just the second list's one entry counts; nothing of the first pair's 1 + 2 + 3 is left in
    // the sum.
    EXPECT_EQ(labelText(popup->getRoot(), "labelTrophy"), "+7");
}

// ---- the city's inbox button -------------------------------------------------------------------

TEST_F(ReportScreens, InboxButtonHidesTheBadgeAndOpensTheReports) {
    CityGUITopLeft* part = CityGUITopLeft::create();
    // The part is never added to a scene here, so the test holds its own reference.
    engine::RefPtr<CityGUITopLeft> keepPart(part);
    part->initGUI();
    ASSERT_NE(part->getInboxButton(), nullptr);
    EXPECT_EQ(part->getInboxButton()->getName(), "buttonInbox");
    EXPECT_EQ(part->getInboxButton()->getTag(), 3);
    // The getter and the search through the layout must lead to the same button object, or a tap
    // would go to a different button.
    EXPECT_EQ(part->getInboxButton(), layout_widgets::hostedButton(part->getWidget("buttonInbox"), "buttonInbox"));
    EXPECT_EQ(part->tutorialButtons.size(), CityGUITopLeft::kTutorialButtons);
    part->showInboxNotice(3);
    ASSERT_NE(part->getInboxBadge(), nullptr);
    ASSERT_NE(part->getInboxBadge()->getLabel(), nullptr);
    // The count passed in is written on the badge as text.
    EXPECT_EQ(part->getInboxBadge()->getLabel()->getString(), "3");
    EXPECT_TRUE(part->getInboxBadge()->isVisible());
    // Opening the inbox sets the count back to 0, hides the badge and opens the report window with
    // its three tabs.
    part->onInbox(nullptr, 0);
    EXPECT_EQ(part->getInboxNotice(), 0);
    EXPECT_FALSE(part->getInboxBadge()->isVisible());
    ASSERT_NE(ClanGUI::getCurInstance(), nullptr);
    EXPECT_EQ(ClanGUI::getCurInstance()->getTabCount(), 3);
}

} // namespace
