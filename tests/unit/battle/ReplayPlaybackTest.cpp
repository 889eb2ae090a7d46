// Playing a recorded battle back on the whole game screen: the lead-in before the first
// deployment, every record due at a tick deployed at that tick the way the live battle made it,
// the playback's own copy of the records, its end, its speed, nothing reported, the summons'
// levels by side, revenge refusals, the inbox notice and play again.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/Network/packet/CPacket.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/City/CityMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Battle/BattleGui.h"
#include "Game/GUIs/Battle/BattleHud.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/Replay/GuiReplayBottomRight.h"
#include "Game/GUIs/Replay/GuiReplayEnd.h"
#include "Game/GUIs/Replay/GuiReplayTopLeft.h"
#include "Game/GUIs/Replay/GuiReplayTopRight.h"
#include "Game/GUIs/Replay/GuiTimeReplayBattle.h"
#include "Game/GUIs/Replay/ReplayPanels.h"
#include "Game/GUIs/Report/BattleReportGUI.h"
#include "Game/GUIs/Report/BeenAttackedGui.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Battle/CmdReceiveReplayBattleList.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Replay/ReplayMgr.h"
#include "Game/Screens/GameScreen.h"
#include "support/AnalyticsRecorder.h"
#include "support/AppFixture.h"
#include "support/GameScreenStage.h"
#include "support/WireBytes.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/GUIs/GameViews.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/GUIs/City/CityScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Values of GameDataMgr::gameState. A playback begun in state 0 takes on 4, while 14 has to be set
// beforehand and is kept. The other values below are 1 for a live battle, 0 for the own city and
// -1 once a playback has ended.
constexpr int kReplay = 4;
constexpr int kClanWarReplay = 14;

// One unit, spell or effect the battle manager made, at the tick it made it.
struct Made {
    std::string code;
    int cell;
    int level;
    int tick;
    // Compares every field, tick included, so a unit made at the right cell but one tick late
    // fails the vector comparisons in the tests.
    bool operator==(const Made& o) const {
        return code == o.code && cell == o.cell && level == o.level && tick == o.tick;
    }
};
// Lets gtest print a mismatch in readable form, for instance ARM_1@3000 L2 #100 for cell 3000,
// level 2, tick 100. It sits in the namespace of Made so that gtest finds it by argument lookup.
std::ostream& operator<<(std::ostream& out, const Made& m) {
    return out << m.code << "@" << m.cell << " L" << m.level << " #" << m.tick;
}

// Stands in for the battle manager and notes what is made before passing the call on to the real
// code. The note therefore carries the tick at the moment of the call, and the list keeps the
// order of the calls even if the real code makes something further in turn.
class WatchedBattle : public BattleMgr {
public:
    WatchedBattle() = default;
    BattleObject* addTroop(const std::string& code, int cell, int level, bool badge, int side) override {
        made.push_back({code, cell, level, getTick()});
        return BattleMgr::addTroop(code, cell, level, badge, side);
    }
    BattleObject* addSpell(const std::string& code, int cell, int level, bool flag, int side) override {
        made.push_back({code, cell, level, getTick()});
        return BattleMgr::addSpell(code, cell, level, flag, side);
    }
    void castAtCentre(const std::string& code, int level, int side) override {
        // The call has no cell of its own, so kCentreCell is noted. That makes the entry
        // comparable with a record such as {"SPE_11", kCentreCell, 1, 110}.
        made.push_back({code, kCentreCell, level, getTick()});
        BattleMgr::castAtCentre(code, level, side);
    }
    // Grows until a test clears it; a new battle does not empty it. Tests that run several battles
    // clear it before the one they measure.
    std::vector<Made> made;
};

// A copy of one outgoing packet. The observer is handed just a reference, so the bytes are copied
// out to be compared later.
struct Sent {
    int command;
    std::vector<char> body;
};

// Puts a watched battle manager and the staged game screen in place and collects every packet
// passed to the send observer. Time moves either through runs(), which calls the loops directly,
// or through step() and runFor(), which go through the application's frames.
class ReplayPlayback : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        analytics = testing_support::AnalyticsRecorder::install();
        // Installed before the game screen is staged, so that whatever the staging does with the
        // battle manager meets the watched one.
        battle = BattleMgr::makeInstanceAs<WatchedBattle>();
        city = testing_support::stageGameScreen();
        // The lambda holds this fixture's address, which is why TearDown has to take it away
        // before the fixture is gone.
        ServerCommunication::sendObserver = [this](const CPacket& p) {
            sent.push_back({p.getCommandId(), std::vector<char>(p.getData(), p.getData() + p.getSize())});
        };
        step(1.f / 60);
        replays = ReplayMgr::getInstance();
        GameDataMgr::getInstance(); // made at start-up in the game; making it sets the state
        // Has to follow getInstance(): making the manager sets the state and would overwrite a
        // value written earlier.
        GameDataMgr::gameState = 0;
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        // The speed is a static that outlives the test. Left at 2 it would double the logic runs
        // of the tests that follow.
        MapMgr::speed = 1;
        AppFixture::TearDown();
    }
    // Builds a record with drops given as {code, cell, level, tick}. With the default percent of 0
    // every battle result is enough, so the playback ends exactly at endTick; a higher percent can
    // delay the end. The opponent id 77 comes back as warId in a clan-war replay and as
    // autoRecordId in an automatic battle.
    static ReplayRecord recording(const std::vector<ReplayDropStruct>& drops, int endTick = 2000, int percent = 0) {
        ReplayRecord r;
        r.description.opponentId = 77;
        r.description.opponentName = "Bob";
        r.drops = drops;
        r.endTick = endTick;
        r.percentage = percent;
        return r;
    }
    // The game screen's loops, one logic run.
    void runs(int n) {
        // The battle goes first and the playback second. From start tick 10, the 90th run brings
        // the battle to 100 and the drop recorded at 100 is then made with the battle's tick
        // already there. Frame time and MapMgr::speed play no part here, so n runs are n ticks.
        for (int i = 0; i < n; ++i) {
            battle->loop();
            replays->loop();
        }
    }
    // True as soon as one packet sent since the last clear carries one of the commands. With
    // nothing sent, or an empty list, it is false.
    bool sentAny(std::initializer_list<int> commands) const {
        for (const Sent& s : sent)
            for (int c : commands)
                if (s.command == c) return true;
        return false;
    }
    // Looked up afresh at each call instead of being kept, so it follows whatever screen is
    // registered under the id at that time.
    static fr::Screen* gameScreen() { return fr::GuiMgr::shared()->getScreen(MapMgr::kGameScreenId); }

    testing_support::AnalyticsRecorder* analytics = nullptr;
    WatchedBattle* battle = nullptr;
    CityMgr* city = nullptr;
    // A plain pointer to the singleton. A test that destroys the manager has to fetch it again
    // before using it.
    ReplayMgr* replays = nullptr;
    // The panels live in their own shared object, apart from ReplayMgr, so this reference can
    // still be asked after the manager has been destroyed.
    ReplayPanels& panels = ReplayPanels::shared();
    std::vector<Sent> sent;
};

// The start tick is the first drop's tick minus 90: 100 gives 10, 90 gives 0 and 30 gives -60. A
// start below zero is valid and is not clamped, so the lead-in has the same length in all three
// cases.
TEST_F(ReplayPlayback, PlaysFromNinetyTicksBeforeTheFirstDropAndDeploysItThen) {
    const struct {
        int firstDrop;
        int startTick;
    } cases[] = {{100, 10}, {30, -60}, {90, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstDrop);
        battle->made.clear();
        GameDataMgr::gameState = 0;
        replays->onGetReplayBattleInfo(recording({{"ARM_1", 3000, 2, c.firstDrop}}, 1000));
        EXPECT_EQ(GameDataMgr::gameState, kReplay);
        // An ordinary replay belongs to no war and holds -1 here; a clan-war replay holds the
        // opponent's id.
        EXPECT_EQ(replays->warId, -1);
        EXPECT_EQ(replays->startTick, c.startTick);
        EXPECT_EQ(battle->getTick(), c.startTick);
        EXPECT_EQ(replays->getReplayTick(), c.startTick);
        EXPECT_EQ(replays->getNextDropTick(), c.firstDrop);
        // Whole seconds at 30 ticks each, lead-in included and the remainder dropped: (1000 - 10)
        // / 30 is 33 and (1000 + 60) / 30 is 35.
        EXPECT_EQ(replays->getDuration(), (1000 - c.startTick) / 30);
        EXPECT_TRUE(replays->isPlaying());
        EXPECT_TRUE(replays->isFirstDropPending());
        EXPECT_TRUE(battle->isGoHomeShown());
        // The panels are up on the game screen, the speed button over the others.
        ASSERT_NE(panels.getTimeGui(), nullptr);
        ASSERT_NE(panels.getBottomRightGui(), nullptr);
        ASSERT_NE(panels.getTopLeftGui(), nullptr);
        ASSERT_NE(panels.getTopRightGui(), nullptr);
        EXPECT_EQ(panels.getTimeGui()->getParent(), gameScreen());
        EXPECT_EQ(panels.getTopLeftGui()->getParent(), gameScreen());
        EXPECT_EQ(panels.getBottomRightGui()->getZOrder(), ReplayPanels::kSpeedPanelZ);
        EXPECT_EQ(panels.getTopRightGui()->getZOrder(), ReplayPanels::kPanelZ);

        // One run short of the lead-in: from 10 this reaches 99, from -60 it reaches 29. The
        // single run after it lands on the drop's tick.
        runs(89);
        EXPECT_TRUE(battle->made.empty()) << "nothing before the recorded tick";
        EXPECT_EQ(battle->getPhase(), BattleMgr::PHASE_SCOUTING);
        runs(1);
        EXPECT_EQ(battle->made, (std::vector<Made>{{"ARM_1", 3000, 2, c.firstDrop}}));
        EXPECT_EQ(replays->getReplayTick(), c.firstDrop);
        EXPECT_FALSE(replays->isFirstDropPending());
        EXPECT_EQ(battle->getPhase(), BattleMgr::PHASE_DEPLOYED);
        EXPECT_FALSE(battle->redZoneShown);
        // The fields are code, count and level: one ARM_1 of level 2. The list counts units by
        // kind and does not keep the cell.
        EXPECT_EQ(battle->getUsedTroops(), (std::vector<TroopStruct>{{"ARM_1", 1, 2}}));
        runs(40);
        EXPECT_FALSE(battle->getCheckSum().empty());
        // Leaves the playback so that the next case starts a new one; the state is put back to 0
        // at the top of the loop.
        replays->returnHome();
    }
}

// The order within a tick matters as much as the tick. The ability's record follows the hero's and
// acts on that hero, so it has to be played after the hero is in the battle.
TEST_F(ReplayPlayback, EveryRecordDueAtATickIsDeployedAtThatTickInOrder) {
    // A hero, its ability and a troop on one tick, then one more troop five ticks on.
    replays->onGetReplayBattleInfo(recording(
        {{"ARM_11", 3000, 4, 100}, {"S_ARM_11", 3000, 0, 100}, {"ARM_1", 3010, 2, 100}, {"ARM_1", 3020, 2, 105}}));
    runs(90);
    EXPECT_EQ(battle->made,
              (std::vector<Made>{{"ARM_11", 3000, 4, 100}, {"S_ARM_11", 3000, 0, 100}, {"ARM_1", 3010, 2, 100}}));
    // Looks the hero up among the attacker's objects of the battle itself, since the list of made
    // units cannot tell whether the ability took effect.
    const BattleObject* king = battle->getBattleData()->getObjectType("ARM_11", true);
    ASSERT_NE(king, nullptr);
    EXPECT_TRUE(king->skillUsed) << "the recorded ability ran on the tick it was recorded";
    runs(5);
    ASSERT_EQ(battle->made.size(), 4u);
    EXPECT_EQ(battle->made[3], (Made{"ARM_1", 3020, 2, 105}));
    // The fourth drop was due at 105 and has been played: 90 runs from tick 10 gave 100, five more
    // gave 105.
    EXPECT_EQ(replays->dropsLeft(), 0u);
    // A skill is not counted among the units used.
    EXPECT_EQ(battle->getUsedTroops(), (std::vector<TroopStruct>{{"ARM_11", 1, 4}, {"ARM_1", 2, 2}}));
}

// What a deployment left in the battle that the outcome depends on.
struct Effects {
    float superBuffs[3];
    std::vector<std::string> itemBuffs;
    std::vector<TroopStruct> used;
    // The floats are compared exactly, with no tolerance. A replay has to leave the very same
    // buffs as the live battle, because a small difference could change the outcome.
    bool operator==(const Effects& o) const {
        return superBuffs[0] == o.superBuffs[0] && superBuffs[1] == o.superBuffs[1] &&
               superBuffs[2] == o.superBuffs[2] && itemBuffs == o.itemBuffs && used == o.used;
    }
};
// Takes copies, so the result stays valid after deleteBattle() and can be held against a second
// battle.
Effects effectsOf(const BattleMgr& b) {
    return {{b.superBuffs[0], b.superBuffs[1], b.superBuffs[2]}, b.itemBuffs, b.getUsedTroops()};
}

// Each code is used twice, first through the live entry points at tick 100 and then through a
// recording with one drop at tick 100. What the live use left behind is the measure for the
// replay, so no buff value is written down here.
TEST_F(ReplayPlayback, GodSpellsAndTheSwordActAsTheyDidInTheLiveBattle) {
    for (const char* code : {"SPE_11", "SPE_12", "SPE_13", "ITB_1"}) {
        SCOPED_TRACE(code);
        // Live: the Olympus panel or the sword's button at tick 100.
        GameDataMgr::gameState = 1;
        BattleDescription live;
        live.army = {{code, 1, 1}};
        battle->onGetBattleInfo(live);
        GameDataMgr::gameState = 1; // the first battle of the staged city may leave it behind
        // Set for all four codes to keep the set-up the same, though the sword is what ITB_1 needs
        // it for.
        battle->hasAresSword = true;
        battle->setTick(100);
        if (std::string(code) == "ITB_1")
            battle->addAresSword(code, 1, BattleObject::SIDE_ATTACKER);
        else
            battle->addSpellOlympus(code, 1, BattleObject::SIDE_ATTACKER);
        const Effects wanted = effectsOf(*battle);
        // An empty list means the live use was turned down. The log lines are then added to the
        // failure, since they are the place to look for the reason.
        if (wanted.used.empty())
            for (const std::string& l : log->lines()) ADD_FAILURE() << l;
        EXPECT_EQ(wanted.used.size(), 1u);
        // Clears the live battle so that its buffs cannot carry over and make the replay look
        // right by accident.
        battle->deleteBattle();

        battle->made.clear();
        GameDataMgr::gameState = 0;
        replays->onGetReplayBattleInfo(recording({{code, BattleMgr::kCentreCell, 1, 100}}));
        runs(90);
        EXPECT_EQ(battle->made, (std::vector<Made>{{code, BattleMgr::kCentreCell, 1, 100}}));
        // Goes through EXPECT_TRUE because Effects has no printing operator; EXPECT_EQ would show
        // a mismatch as raw bytes.
        EXPECT_TRUE(effectsOf(*battle) == wanted);
        replays->returnHome();
        battle->deleteBattle();
    }
}

// Clan and Olympus are records that stand for a whole group. The group's own units come from the
// battle's data, not from the recording's drops.
TEST_F(ReplayPlayback, TheClanDropBringsOutTheRecordedClanTroopsAndTheOlympusDropNothing) {
    // The recording carries the attacker's clan troops; it has no Olympus troops to bring out.
    ReplayRecord r = recording({{"Clan", 3000, 1, 100}, {"Olympus", 3100, 1, 102}});
    // One ARM_1 of level 3 and one ARM_2 of level 2. The Clan record itself says level 1, so the
    // levels checked below can have come from this list and not from the record.
    r.description.attackerClanTroops = {{"ARM_1", 1, 3}, {"ARM_2", 1, 2}};
    replays->onGetReplayBattleInfo(r);
    runs(90);
    // The playback marks the drop at tick 100, after the battle's loop for that tick has already
    // run. The battle takes it up in its next loop, at 101.
    EXPECT_TRUE(battle->isClanDropPending());
    EXPECT_TRUE(battle->made.empty()) << "the first clan unit comes out on the next tick";
    // On to tick 120, well past both units: 101, then five ticks later 106.
    runs(20);
    // One every five ticks at the recorded cell with its own level, as in the live battle.
    EXPECT_EQ(battle->made, (std::vector<Made>{{"ARM_1", 3000, 3, 101}, {"ARM_2", 3000, 2, 106}}));
    EXPECT_TRUE(battle->getClanTroops().empty());
    EXPECT_FALSE(battle->isOlympusDropPending());
    EXPECT_TRUE(log->contains("Olympus drop at cell 3100: the battle has no Olympus troops, none come out"));
    // Both records count as used with their own level 1, even the Olympus one that brought nothing
    // out. The single clan units are not listed.
    EXPECT_EQ(battle->getUsedTroops(), (std::vector<TroopStruct>{{"Clan", 1, 1}, {"Olympus", 1, 1}}));
}

TEST_F(ReplayPlayback, TheRecordsAreTheManagersOwnCopyWhateverTheBattleDoesWithItsArmy) {
    const ReplayRecord r = recording({{"ARM_1", 3000, 3, 100}, {"ARM_2", 3010, 4, 100}, {"ARM_1", 3020, 5, 110}});
    replays->onGetReplayBattleInfo(r);
    // The recorded drops also fill the battle's army, one entry for each drop. ARM_1 is there
    // twice because its levels, 3 and 5, differ.
    ASSERT_EQ(battle->getArmy().size(), 3u);
    // The battle manager lets its army list go (as a new battle or a reset does).
    battle->resetData();
    // The battle and the playback count ticks separately. The battle is set back to the start here
    // so that both agree again and the units are made at their recorded ticks.
    battle->setTick(replays->startTick);
    ASSERT_TRUE(battle->getArmy().empty());
    ASSERT_EQ(replays->dropsLeft(), 3u);
    // From 10 to 110, the tick of the last drop.
    runs(100);
    EXPECT_EQ(battle->made,
              (std::vector<Made>{{"ARM_1", 3000, 3, 100}, {"ARM_2", 3010, 4, 100}, {"ARM_1", 3020, 5, 110}}));
}

// At the end tick the playback stops if the battle's percent is at least the recorded one.
// Otherwise it waits for the percent, but for 30 ticks at most: with end tick 400 and 59 of 60
// percent it stops at 430.
TEST_F(ReplayPlayback, TheEndComesAtTheEndTickWithTheRecordedPercentOrUpToThirtyTicksLater) {
    const struct {
        const char* name;
        int recorded;
        int reached;     // the battle's percent from the start
        int reachedLate; // the percent set this many ticks after the end tick (0: never)
        int endsAt;      // the replay tick of the end
    } cases[] = {
        {"percent reached", 60, 60, 0, 400},
        {"more than recorded", 60, 80, 0, 400},
        {"below the recorded percent", 60, 59, 0, 430},
        {"reached ten ticks late", 60, 10, 10, 410},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataMgr::gameState = 0;
        replays->onGetReplayBattleInfo(recording({{"ARM_1", 3000, 1, 100}}, 400, c.recorded));
        int endedAt = 0;
        // Starting at tick 10, the latest end takes 420 runs, so 600 leaves room and still stops a
        // playback that would not end.
        for (int i = 0; i < 600 && endedAt == 0; ++i) {
            // Written again before each run so that the battle's own count cannot replace it. A
            // run adds one to the replay tick, hence the + 1 below: at 409 the coming run is the
            // one for 410, and the percent has to be in place before it.
            battle->percentage = c.reached;
            // The run that brings the replay tick there.
            if (c.reachedLate > 0 && replays->getReplayTick() + 1 >= 400 + c.reachedLate)
                battle->percentage = c.recorded;
            runs(1);
            // Read straight after the run that ended the playback, so the value is the tick of the
            // end itself.
            if (!replays->isPlaying()) endedAt = replays->getReplayTick();
        }
        EXPECT_EQ(endedAt, c.endsAt);
        EXPECT_EQ(GameDataMgr::gameState, -1);
        EXPECT_EQ(battle->getPhase(), BattleMgr::PHASE_SCOUTING);
        // The result panel and play again; the clock, the top panels and the HUD go; home stays.
        ASSERT_NE(panels.getEndGui(), nullptr);
        EXPECT_EQ(panels.getEndGui()->getParent(), gameScreen());
        EXPECT_EQ(panels.getEndGui()->getZOrder(), ReplayPanels::kPanelZ);
        EXPECT_TRUE(panels.getEndGui()->isVisible());
        // These panels are hidden at the end but still held, so asking them is valid. Leaving the
        // replay or playing it again is what lets them go.
        EXPECT_FALSE(panels.getTimeGui()->isVisible());
        EXPECT_FALSE(panels.getTopLeftGui()->isVisible());
        EXPECT_FALSE(panels.getTopRightGui()->isVisible());
        EXPECT_TRUE(panels.getBottomRightGui()->isVisible());
        EXPECT_FALSE(BattleHud::gui()->isVisible());
        EXPECT_TRUE(BattleHud::gui()->isHomeShown());
        EXPECT_EQ(BattleHud::resultScreen(), nullptr) << "no battle result screen for a replay";
        // Nothing runs on after the end.
        const int tick = battle->getTick();
        // The test keeps calling both loops, so it is the managers themselves that have to stand
        // still.
        runs(5);
        EXPECT_EQ(battle->getTick(), tick);
        replays->hideAllGuiReplay();
    }
}

// The start tick is worked out from the first drop, so without one there is nothing to start from.
// The playback goes directly to the state of a finished one: gameState -1 and the result panel up.
TEST_F(ReplayPlayback, ARecordingWithoutDeploymentsEndsAtOnce) {
    replays->onGetReplayBattleInfo(recording({}));
    EXPECT_TRUE(log->contains("replay: the recording has no deployment, nothing to play"));
    EXPECT_FALSE(replays->isPlaying());
    EXPECT_EQ(GameDataMgr::gameState, -1);
    ASSERT_NE(panels.getEndGui(), nullptr);
    // Runs on for longer than a normal lead-in to show that nothing is deployed late either.
    runs(100);
    EXPECT_TRUE(battle->made.empty());
}

TEST_F(ReplayPlayback, SpeedTwoRunsBothLoopsTwicePerFrameOnlyInAReplay) {
    auto* screen = dynamic_cast<GameScreen*>(gameScreen());
    ASSERT_NE(screen, nullptr);
    // The screen's own update has to be on, because this test moves time with step() and not with
    // runs().
    screen->startUpdate();
    const struct {
        int state;
        int asked;
        int speed;
    } speeds[] = {{kReplay, 2, 2},        {kReplay, 1, 1}, {kReplay, 3, 1}, {kReplay, 0, 1},
                  {kClanWarReplay, 2, 2}, {1, 2, 1},       {0, 2, 1}};
    for (const auto& s : speeds) {
        SCOPED_TRACE(testing::Message() << "state " << s.state << " asked " << s.asked);
        // Starts each row at 1, so a 2 left by the row before cannot pass for an accepted request.
        MapMgr::speed = 1;
        const int saved = GameDataMgr::gameState;
        GameDataMgr::gameState = s.state;
        // A request for 2 is granted in the two replay states. In a replay 3 and 0 give 1, and
        // outside one even 2 gives 1.
        battle->changeSpeedGame(s.asked);
        GameDataMgr::gameState = saved;
        EXPECT_EQ(MapMgr::speed, s.speed);
    }
    replays->onGetReplayBattleInfo(recording({{"ARM_1", 3000, 1, 100}}));
    battle->changeSpeedGame(2);
    const int battleTick = battle->getTick(), replayTick = replays->getReplayTick();
    // One frame of a thirtieth of a second is one logic run at normal speed. At speed 2 both loops
    // run twice in it, so both counts move by 2 and stay in step.
    step(1.f / 30);
    EXPECT_EQ(battle->getTick(), battleTick + 2);
    EXPECT_EQ(replays->getReplayTick(), replayTick + 2);
    // Ending the battle puts the speed back.
    battle->endBattle(BattleMgr::END_SURRENDER);
    EXPECT_EQ(MapMgr::speed, 1);
}

TEST_F(ReplayPlayback, TheEndOfThePlaybackPutsTheSpeedBack) {
    replays->onGetReplayBattleInfo(recording({{"ARM_1", 3000, 1, 100}}, 120));
    battle->changeSpeedGame(2);
    ASSERT_EQ(MapMgr::speed, 2);
    // The end tick 120 is 110 runs away from the start at 10, so 200 runs are enough whatever the
    // speed.
    runs(200);
    EXPECT_FALSE(replays->isPlaying());
    EXPECT_EQ(MapMgr::speed, 1) << "the city must not run on at the replay's speed";
}

// The recording has a hero, an ability, a spell and a troop, so each of these kinds of deployment
// is shown to stay off the wire.
TEST_F(ReplayPlayback, AReplaySendsNothingOfTheBattle) {
    replays->onGetReplayBattleInfo(recording(
        {{"ARM_11", 3000, 2, 100}, {"S_ARM_11", 3000, 0, 200}, {"SPE_1", 3000, 1, 250}, {"ARM_1", 3010, 1, 300}}, 700));
    // Drops what was sent while the replay was being set up; from here on the list holds packets
    // of the playback alone.
    sent.clear();
    // The end at 700 is 690 runs from the start, or 720 with the longest wait for the percent. The
    // hero is tapped after every run from tick 100 on, 100 ticks before the recorded ability, so
    // there are plenty of chances for a tap to get through.
    for (int i = 0; i < 800 && replays->isPlaying(); ++i) {
        runs(1);
        // The viewer's own taps on the hero's button are refused.
        if (BattleObject* king = battle->getBattleData()->getObjectType("ARM_11", true)) battle->castSkill(king);
    }
    EXPECT_FALSE(replays->isPlaying());
    EXPECT_EQ(replays->dropsLeft(), 0u) << "every record was played";
    EXPECT_FALSE(sentAny({battle_cmd::ADD_TROOP, battle_cmd::ACK_BATTLE, battle_cmd::END_BATTLE}));
    // Beyond the packets, the live battle's bookkeeping has to stay untouched: no troop waiting to
    // be sent, no sequence under way, no deployment counted.
    EXPECT_TRUE(battle->getPendingTroops().empty());
    EXPECT_EQ(battle->getSequenceInFlight(), -1);
    EXPECT_EQ(battle->getDeploymentCount(), 0);
}

TEST_F(ReplayPlayback, LootTakenInAReplayPaysNobody) {
    GameDataMgr* data = GameDataMgr::getInstance();
    for (int state : {kReplay, kClanWarReplay}) {
        SCOPED_TRACE(state);
        // Set before the start because a clan-war replay is told apart by the state it begins in.
        GameDataMgr::gameState = state;
        replays->onGetReplayBattleInfo(recording({{"ARM_1", 3000, 1, 100}}));
        data->myInfo.gold = 100;
        battle->addMoney("gold", 50);
        EXPECT_EQ(data->myInfo.gold, 100);
        // Expecting 50 in the second round as well, and not 100, shows that starting a replay sets
        // the battle's own count back.
        EXPECT_EQ(battle->gold, 50) << "counted for the replay's panel";
    }
}

// A unit of the battle that summons the code.
class Summoner : public BattleObject {
public:
    Summoner(const std::string& code, int s) {
        summonCode = code;
        side = s;
    }
};

// An attacker's summon takes the level from the army if the code is there. Failing that, a live
// battle uses the player's research, while a replay uses the recorded summon levels and then 1. A
// defender's summon takes the level of its clan troops, or 1, and ignores the army.
TEST_F(ReplayPlayback, SummonsTakeTheirLevelsBySideNeverTheViewersOwn) {
    // The levels 3, 6 and 4 differ from each other and from 1, 2 and 9, so the level that comes
    // out tells which source was used.
    const TroopStruct army{"ARM_1", 5, 3};
    const TroopStruct recorded{"ARM_1", 1, 6};
    const TroopStruct defenderClan{"ARM_1", 2, 4};
    const struct {
        const char* name;
        int state;
        int side;
        std::vector<TroopStruct> army; // a replay's: its recorded deployments
        std::vector<TroopStruct> summonLevels;
        std::vector<TroopStruct> defenderClan;
        int level;       // with the viewer's research level of ARM_1 at 2
        int otherViewer; // the same with it at 9
    } cases[] = {
        {"live attacker, from the army", 1, BattleObject::SIDE_ATTACKER, {army}, {}, {}, 3, 3},
        {"live attacker, the player's research", 1, BattleObject::SIDE_ATTACKER, {}, {}, {}, 2, 9},
        {"live defender trap", 1, BattleObject::SIDE_DEFENDER, {army}, {}, {}, 1, 1},
        {"live defender with clan troops", 1, BattleObject::SIDE_DEFENDER, {army}, {}, {defenderClan}, 4, 4},
        {"replay attacker, the recorded levels", kReplay, BattleObject::SIDE_ATTACKER, {}, {recorded}, {}, 6, 6},
        {"replay attacker, the army before the recorded levels",
         kReplay,
         BattleObject::SIDE_ATTACKER,
         {army},
         {recorded},
         {},
         3,
         3},
        {"replay attacker, the recorded deployment", kReplay, BattleObject::SIDE_ATTACKER, {army}, {}, {}, 3, 3},
        {"replay attacker, nothing recorded", kReplay, BattleObject::SIDE_ATTACKER, {}, {}, {}, 1, 1},
        {"replay defender", kReplay, BattleObject::SIDE_DEFENDER, {army}, {recorded}, {}, 1, 1},
        {"clan-war replay defender",
         kClanWarReplay,
         BattleObject::SIDE_DEFENDER,
         {army},
         {recorded},
         {defenderClan},
         4,
         4},
    };
    GameDataMgr* data = GameDataMgr::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row runs with two research levels. A result that follows the viewer's research
        // changes between 2 and 9, which is allowed in one row alone: the live attacker without an
        // army.
        for (int research : {2, 9}) {
            data->researchLevels = {{"ARM_1", 0, research}};
            GameDataMgr::gameState = c.state;
            BattleDescription d;
            d.army = c.army;
            d.summonLevels = c.summonLevels;
            d.defenderClanTroops = c.defenderClan;
            battle->onGetBattleInfo(d);
            const int wanted = research == 2 ? c.level : c.otherViewer;
            // Lives on the stack and is not added to the battle. It just has to be gone before the
            // next round starts a new battle.
            Summoner summoner("ARM_1", c.side);
            EXPECT_EQ(summoner.summonLevel(), wanted) << "research " << research;
            // The unit the summoner brings out has that level.
            battle->made.clear();
            // With one summon left, doSummon() has to bring out exactly one unit and end at 0. The
            // unit passes through the watched addTroop, which is where its level is read.
            summoner.summonsLeft = 1;
            summoner.doSummon();
            ASSERT_EQ(battle->made.size(), 1u);
            EXPECT_EQ(battle->made[0].code, "ARM_1");
            EXPECT_EQ(battle->made[0].level, wanted) << "summoned, research " << research;
            EXPECT_EQ(summoner.summonsLeft, 0);
            battle->deleteBattle();
        }
    }
}

// State 14 is not replaced by 4 at the start, and warId takes the opponent id 77 from the
// description. Apart from that the playback is the same, with the first drop after 90 runs.
TEST_F(ReplayPlayback, AClanWarReplayKeepsItsStateAndTheWarId) {
    GameDataMgr::gameState = kClanWarReplay;
    replays->onGetReplayBattleInfo(recording({{"ARM_1", 3000, 1, 100}}));
    EXPECT_EQ(GameDataMgr::gameState, kClanWarReplay);
    EXPECT_EQ(replays->warId, 77);
    runs(90);
    EXPECT_EQ(battle->made.size(), 1u);
}

// A code other than 0 refuses the revenge. The notice is then all that may happen: the state, the
// battle, the packets, the analytics and the clouds are each checked to be as before.
TEST_F(ReplayPlayback, ARevengeRefusalShowsItsNoticeAndChangesNothingElse) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {30, "Your attacker is online now. Try again later."},
        {31, "Your attacker is under a shield."},
        {33, "Your attacker could not be found."},
        {32, ""},
    };
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        log->clear();
        sent.clear();
        GameDataMgr::gameState = 0;
        // Notices of earlier rows may still be up, so the count is taken anew for each row and
        // compared with its own start.
        const size_t notices = TextNotify::getInstance()->getActiveNotices().size();
        BattleDescription d;
        d.opponentName = "Cy";
        replays->onGetBattleRevenge(c.code, d);
        EXPECT_TRUE(log->contains(std::string("notice: ") + c.text));
        if (c.text[0] == 0) {
            EXPECT_FALSE(log->contains("Your attacker"));
        }
        // One more notice than before, but no more than four at a time.
        EXPECT_EQ(TextNotify::getInstance()->getActiveNotices().size(), std::min<size_t>(notices + 1, 4));
        EXPECT_EQ(GameDataMgr::gameState, 0);
        EXPECT_FALSE(replays->revenge.has_value());
        EXPECT_FALSE(battle->isRunning());
        EXPECT_TRUE(analytics->sentDesignEvents.empty());
        EXPECT_TRUE(sent.empty());
        EXPECT_FALSE(CityScreens::getInstance()->getLoadingGui()->isClosed());
    }
}

// Code 0 accepts. The event, the state and the closing clouds come at once, but the battle waits,
// so the description is kept in revenge in the meantime.
TEST_F(ReplayPlayback, AnAcceptedRevengeStartsOnceTheCloudsHaveClosed) {
    BattleDescription d;
    d.opponentName = "Cy";
    replays->onGetBattleRevenge(0, d);
    EXPECT_EQ(analytics->sentDesignEvents, (std::vector<std::string>{"BATTLE:REVENGE:EVENT_REVENGE|1|AREA_TH_LEVEL_"}));
    EXPECT_EQ(GameDataMgr::gameState, 1);
    EXPECT_TRUE(CityScreens::getInstance()->getLoadingGui()->isClosed());
    ASSERT_TRUE(replays->revenge.has_value()) << "kept while the clouds close";
    EXPECT_EQ(replays->revenge->opponentName, "Cy");
    EXPECT_FALSE(battle->isRunning());
    // Long enough for the clouds to close; the battle starts during this time, not in the reply's
    // own call.
    runFor(1.5);
    EXPECT_TRUE(battle->isRunning());
    EXPECT_EQ(battle->getDescription().opponentName, "Cy");
    EXPECT_FALSE(replays->revenge.has_value()) << "let go once the battle has it";
}

LogBattleData logEntry(int id, long long battleTime, int percent = 0) {
    LogBattleData l;
    l.logId = id;
    l.battleTime = battleTime;
    l.percentage = percent;
    return l;
}

// An attack is new if its time is later than lastSeenTime. With 1000 seen, an entry at exactly
// 1000 is old, while 5000 and 6000 are new.
TEST_F(ReplayPlayback, TheInboxNoticeCountsNewAttacksAndNoNewAttackLeavesItAlone) {
    CityGUITopLeft* topLeft = CityScreens::getInstance()->getCityGUITopLeft();
    ASSERT_NE(topLeft, nullptr);
    ASSERT_NE(panels.getBeenAttackedGui(), nullptr) << "made with the manager";
    // Sets a count that a reply without new attacks has to leave at 3. The second list then has to
    // put 2 in its place, not add up to 5.
    topLeft->showInboxNotice(3); // from an earlier list
    replays->lastSeenTime = 1000;
    const struct {
        const char* name;
        // The ids are out of order on purpose. Afterwards the log is sorted by id and not by time:
        // 7 comes before 9 although its attack was later.
        std::vector<LogBattleData> defence;
        int notice;
        std::vector<int> order; // the defence log's ids afterwards
    } cases[] = {
        {"nothing new", {logEntry(5, 900), logEntry(2, 1000)}, 3, {2, 5}},
        {"two new", {logEntry(9, 5000), logEntry(4, 10), logEntry(7, 6000)}, 2, {4, 7, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags have to be raised by every reply, also by one without anything new, so they
        // are lowered before each row.
        BattleReportGUI::updateDEF = BattleReportGUI::updateATK = false;
        // Put back for each row, so that the handling of one list cannot decide what counts as new
        // in the next.
        replays->lastSeenTime = 1000;
        // Made without any bytes and filled by hand, so the test starts after the parsing.
        CmdReceiveReplayBattleList reply(nullptr, 0);
        reply.defenceLogs = c.defence;
        replays->onGetReplayBattleList(&reply);
        EXPECT_EQ(topLeft->getInboxNotice(), c.notice);
        std::vector<int> ids;
        for (const LogBattleData& l : replays->defenceLogs) ids.push_back(l.logId);
        EXPECT_EQ(ids, c.order);
        EXPECT_TRUE(BattleReportGUI::updateDEF);
        EXPECT_TRUE(BattleReportGUI::updateATK);
    }
}

// An island report is new by its firstTime and an attack on the city by its battleTime, both
// against lastSeenTime. When both kinds are new the city tab is the one shown; the island tab
// comes up if the islands alone have news.
TEST_F(ReplayPlayback, TheBeenAttackedPopupOpensWithNewAttacksOrNewIslandReports) {
    BeenAttackedGui* popup = panels.getBeenAttackedGui();
    ASSERT_NE(popup, nullptr);
    LogBattleData island;
    island.opponentName = "Hal";
    island.firstTime = 5000;
    const struct {
        const char* name;
        std::vector<LogBattleData> defence;
        std::vector<LogBattleData> islands;
        bool opened;
        bool cityTab; // the tab it opens on
    } cases[] = {
        {"a new attack", {logEntry(9, 5000)}, {}, true, true},
        {"only a new island report", {logEntry(4, 10)}, {island}, true, false},
        {"both", {logEntry(9, 5000)}, {island}, true, true},
        {"nothing new", {logEntry(4, 10)}, {}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same popup serves all rows, so it has to be shut first; otherwise one opened by an
        // earlier row would pass for opened by this one.
        popup->close();
        replays->lastSeenTime = 1000;
        CmdReceiveReplayBattleList reply(nullptr, 0);
        reply.defenceLogs = c.defence;
        reply.islandReports = c.islands;
        replays->onGetReplayBattleList(&reply);
        // Both lists are there even if the popup stays shut.
        EXPECT_TRUE(popup->hasCityList());
        EXPECT_TRUE(popup->hasIslandList());
        EXPECT_EQ(popup->isOpened(), c.opened);
        // The tab means something for an opened popup only, so the row with nothing new leaves it
        // unchecked.
        if (c.opened) {
            EXPECT_EQ(popup->isCityTabShown(), c.cityTab);
        }
    }
}

// The percent is looked up in the defence log when the replay is asked for: 64 for log 31 and 12
// for log 32. Log 99 is not in the list, so its percent is 0, yet the request still goes out.
TEST_F(ReplayPlayback, AskingForALogReplayKeepsWhatPlayAgainNeeds) {
    replays->defenceLogs = {logEntry(31, 0, 64), logEntry(32, 0, 12)};
    const struct {
        bool firstLog; // through replayFirstLog, which asks for the first entry with key 0
        int logId;
        int key;
        int percent;
    } cases[] = {{false, 31, 7, 64}, {false, 32, 7, 12}, {false, 99, 7, 0}, {true, 31, 0, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.logId << (c.firstLog ? " first log" : ""));
        // Begins in another state, so that STATE_LOG below has to come from the request.
        replays->setReplayState(ReplayMgr::STATE_SHARED);
        // No row expects -1, so a field that the request leaves alone is noticed.
        replays->requestedLogId = replays->requestedKey = replays->recordedPercentage = -1;
        sent.clear();
        if (c.firstLog)
            replays->replayFirstLog();
        else
            replays->showEffectReplayBattle(c.logId, c.key);
        EXPECT_EQ(replays->requestedLogId, c.logId);
        EXPECT_EQ(replays->requestedKey, c.key);
        EXPECT_EQ(replays->recordedPercentage, c.percent);
        EXPECT_EQ(replays->getReplayState(), ReplayMgr::STATE_LOG);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, battle_cmd::REPLAY_BATTLE_INFO);
        // The body is two integers, the log id followed by the key.
        EXPECT_EQ(sent[0].body, wire_bytes::Body().intv(c.logId).intv(c.key).bytes());
        // Play again asks for the same log.
        sent.clear();
        // Has nothing to go by but the fields kept from the first request, so an equal body shows
        // that both id and key were kept.
        replays->replay();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].body, wire_bytes::Body().intv(c.logId).intv(c.key).bytes());
    }
}

// Each state reads its own field: a log replay sends the requested log id and key, a clan war the
// war id, a shared replay its own id, a friend's attack the log id without the key. The numbers
// 31, 7, 55 and 66 all differ, so a mix-up shows in the body.
TEST_F(ReplayPlayback, PlayAgainAsksForWhatTheReplayStateSays) {
    using wire_bytes::Body;
    const struct {
        int state;
        std::vector<Sent> wanted;
        const char* logged;
    } cases[] = {
        {ReplayMgr::STATE_LOG, {{battle_cmd::REPLAY_BATTLE_INFO, Body().intv(31).intv(7).bytes()}}, nullptr},
        {ReplayMgr::STATE_CLAN_WAR, {{clan_war_cmd::REPLAY_CLAN_WAR, Body().intv(55).bytes()}}, nullptr},
        {ReplayMgr::STATE_SHARED, {{battle_cmd::VIEW_SHARED_REPLAY, Body().intv(66).bytes()}}, nullptr},
        {ReplayMgr::STATE_FRIEND_ATTACK, {{friend_cmd::REPLAY_OF_FRIEND_ATTACK, Body().intv(31).bytes()}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        GameDataMgr::gameState = 0;
        replays->onGetReplayBattleInfo(recording({{"ARM_1", 3000, 1, 100}}, 200));
        runs(400);
        ASSERT_FALSE(replays->isPlaying());
        // The units are still there after the end. Without this check the empty battle further
        // down would prove nothing.
        ASSERT_FALSE(battle->getBattleData()->getObjects().empty());
        // The ids are written after the start, since starting an ordinary replay sets warId to -1.
        replays->requestedLogId = 31;
        replays->requestedKey = 7;
        replays->warId = 55;
        replays->sharedReplayId = 66;
        replays->setReplayState(c.state);
        sent.clear();
        log->clear();
        replays->replay();
        ASSERT_EQ(sent.size(), c.wanted.size());
        for (size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].command, c.wanted[i].command);
            EXPECT_EQ(sent[i].body, c.wanted[i].body);
        }
        if (c.logged) {
            EXPECT_TRUE(log->contains(c.logged));
        }
        EXPECT_TRUE(battle->getBattleData()->getObjects().empty()) << "every battle object cleared";
        // Unlike at the end of a playback, where the panels are hidden, play again lets go of them
        // all. The answer to the request makes new ones.
        EXPECT_EQ(panels.getEndGui(), nullptr);
        EXPECT_EQ(panels.getTimeGui(), nullptr);
        EXPECT_EQ(panels.getBottomRightGui(), nullptr);
        EXPECT_EQ(panels.getTopLeftGui(), nullptr);
        EXPECT_EQ(panels.getTopRightGui(), nullptr);
    }
    // Still 55 after the two later rows, as those do not ask for a clan-war replay.
    EXPECT_EQ(ClanWarMgr::getInstance()->getLastReplayAsked(), 55);
}

TEST_F(ReplayPlayback, TheHomeButtonLeavesTheReplayForTheOwnCity) {
    for (bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "after the end" : "while playing");
        GameDataMgr::gameState = 0;
        replays->onGetReplayBattleInfo(recording({{"ARM_1", 3000, 1, 100}}, 200));
        // Starting at 10, 120 runs reach tick 130, well before the end at 200. With 400 runs the
        // playback is over, so the button is tried both ways.
        runs(ended ? 400 : 120);
        ASSERT_EQ(replays->isPlaying(), !ended);
        sent.clear();
        auto* home = dynamic_cast<engine::Node*>(gameScreen()->getChildByName(BattleGui::kHomeButtonName));
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(home->isVisible());
        BattleHud::gui()->onButtonClick(home, 0);
        // The playback and its panels stop within the click itself. The battle and the state
        // follow during the 1.5 seconds run below.
        EXPECT_FALSE(replays->isPlaying());
        EXPECT_EQ(panels.getEndGui(), nullptr);
        EXPECT_EQ(panels.getTimeGui(), nullptr);
        EXPECT_EQ(replays->sharedReplayId, 0);
        runFor(1.5);
        EXPECT_FALSE(battle->isRunning());
        EXPECT_EQ(GameDataMgr::gameState, 0) << "the own city";
        EXPECT_EQ(BattleHud::resultScreen(), nullptr) << "no battle result screen for a replay";
        // Going home costs a single request, and no battle packet goes with it.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, player_cmd::VISIT_FRIEND);
    }
}

TEST_F(ReplayPlayback, ARecordingPreparesAnAutomaticBattleFromCopies) {
    GameDataMgr::gameState = 1;
    battle->onGetBattleInfo(BattleDescription());
    ReplayRecord r = recording({{"ARM_1", 3000, 2, 100}, {"SPE_1", 3100, 3, 140}}, 900);
    // The automatic battle has to keep its own list: the record's drops are emptied right after,
    // and the entries must still be there.
    replays->saveForAutoBattle(r);
    r.drops.clear();
    // The middle field, elsewhere the count, holds the tick of the drop here: 100 and 140.
    EXPECT_EQ(battle->getAutoDropTroops(), (std::vector<TroopStruct>{{"ARM_1", 100, 2}, {"SPE_1", 140, 3}}));
    EXPECT_EQ(battle->autoRecordId, 77);
    // The battle's loop alone drives an automatic battle; ReplayMgr::loop() has no part in it. The
    // count starts at 0 without a lead-in, so 100 loops reach the first drop and stop short of the
    // spell at 140.
    for (int i = 0; i < 100; ++i) battle->loop();
    EXPECT_EQ(battle->made, (std::vector<Made>{{"ARM_1", 3000, 2, 100}}));
}

// The same drops are played once as a replay and once as an automatic battle. The replay's result
// is the measure, so a kind of record handled in one path and not in the other shows up as a
// difference.
TEST_F(ReplayPlayback, AnAutomaticBattleDeploysEveryKindOfRecordAsAReplayDoes) {
    // Records sharing a tick, an ability, god spells, the sword, a spell and the Olympus drop.
    const std::vector<ReplayDropStruct> drops = {
        {"ARM_11", 3000, 4, 100},
        {"S_ARM_11", 3000, 0, 100},
        {"ARM_1", 3010, 2, 100},
        {"SPE_11", BattleMgr::kCentreCell, 1, 110},
        {"SPE_12", BattleMgr::kCentreCell, 1, 110},
        {"SPE_13", BattleMgr::kCentreCell, 1, 115},
        {"ITB_1", BattleMgr::kCentreCell, 1, 120},
        {"SPE_1", 3100, 3, 140},
        {"Olympus", 3200, 1, 150},
        {"ARM_2", 3020, 1, 150},
    };
    replays->onGetReplayBattleInfo(recording(drops, 900));
    // From the start at 10 this takes 140 runs to reach tick 150, the last drop.
    runs(150 - replays->startTick);
    const std::vector<Made> replayed = battle->made;
    // What the god spells and the sword left, beside the units (the used list is the replay's).
    Effects replayedEffects = effectsOf(*battle);
    // Set aside on both sides before comparing, so that just the buffs are held against each
    // other.
    replayedEffects.used.clear();
    EXPECT_FALSE(replayedEffects.itemBuffs.empty());
    EXPECT_EQ(replays->dropsLeft(), 0u);
    replays->returnHome();
    battle->deleteBattle();

    battle->made.clear();
    GameDataMgr::gameState = 1;
    battle->onGetBattleInfo(BattleDescription());
    replays->saveForAutoBattle(recording(drops, 900));
    // Here the battle begins at 0 and needs the full 150 loops to come to the same tick.
    for (int i = 0; i < 150; ++i) battle->loop();
    EXPECT_EQ(battle->made, replayed);
    Effects autoEffects = effectsOf(*battle);
    autoEffects.used.clear();
    EXPECT_TRUE(autoEffects == replayedEffects);
    EXPECT_TRUE(battle->getAutoDropTroops().empty());
    // Each entry on its own recorded tick.
    std::vector<int> ticks;
    for (const Made& m : battle->made) ticks.push_back(m.tick);
    // Nine ticks for ten records: the Olympus drop at 150 brings nothing out, so the one 150
    // belongs to ARM_2.
    EXPECT_EQ(ticks, (std::vector<int>{100, 100, 100, 110, 110, 115, 120, 140, 150}));
    EXPECT_FALSE(battle->isOlympusDropPending());
}

// ---- with and without the screens ---------------------------------------------------------------

TEST_F(ReplayPlayback, WithNoScreensAReplayPlaysToItsEndAndARevengeStartsAtOnce) {
    // The manager goes while the screens still exist, and a new one is made once they are gone.
    // The old pointer is invalid after this, so replays is fetched again.
    ReplayMgr::destroyInstance();
    removeGameViews();
    replays = ReplayMgr::getInstance();
    EXPECT_EQ(panels.getBeenAttackedGui(), nullptr) << "no popup without the screens";
    CmdReceiveReplayBattleList reply(nullptr, 0);
    reply.defenceLogs = {logEntry(9, 5000)};
    replays->lastSeenTime = 1000;
    replays->onGetReplayBattleList(&reply);
    // The new attack is still sorted out and kept, although there is no popup or notice to show
    // it.
    EXPECT_EQ(replays->newDefenceLogs.size(), 1u);

    replays->onGetReplayBattleInfo(recording({{"ARM_1", 3000, 1, 100}}, 200));
    ASSERT_TRUE(replays->isPlaying());
    runs(400);
    EXPECT_FALSE(replays->isPlaying());
    // The same end state as with the screens; playing and ending do not depend on the panels.
    EXPECT_EQ(GameDataMgr::gameState, -1);
    EXPECT_EQ(battle->made, (std::vector<Made>{{"ARM_1", 3000, 1, 100}}));
    EXPECT_EQ(panels.getEndGui(), nullptr);
    EXPECT_EQ(panels.getTimeGui(), nullptr);
    EXPECT_EQ(panels.getBottomRightGui(), nullptr);
    EXPECT_EQ(panels.getTopLeftGui(), nullptr);
    EXPECT_EQ(panels.getTopRightGui(), nullptr);
    replays->returnHome();
    runFor(1.5);

    // No curtain to close first.
    BattleDescription d;
    d.opponentName = "Cy";
    // The battle is running as soon as the call returns, and revenge has already been let go.
    replays->onGetBattleRevenge(0, d);
    EXPECT_TRUE(battle->isRunning());
    EXPECT_EQ(battle->getDescription().opponentName, "Cy");
    EXPECT_FALSE(replays->revenge.has_value());
}

TEST_F(ReplayPlayback, AResetLetsGoOfThePanelsTheManagersEndDidNotReach) {
    replays->onGetReplayBattleInfo(recording({{"ARM_1", 3000, 1, 100}}, 200));
    ASSERT_NE(panels.getTimeGui(), nullptr);
    ASSERT_NE(panels.getBeenAttackedGui(), nullptr);
    // A reference of the test's own keeps the node alive past the reset, so that its count can
    // still be read.
    engine::RefPtr<engine::Node> time(panels.getTimeGui());
    // The manager's end now finds the neutral view and leaves the panels held.
    removeGameViews();
    // Ends the managers, so battle and replays must not be used after it. The panels' shared
    // object can still be asked.
    testing_support::resetProcessState();
    EXPECT_EQ(panels.getTimeGui(), nullptr);
    EXPECT_EQ(panels.getBeenAttackedGui(), nullptr);
    // A count above 1 would mean that the panels or a screen still hold the node after the reset.
    EXPECT_EQ(time->retainCount(), 1u) << "ours alone";
}

} // namespace
