// The guided tutorial: the steps a new player passes and reports (1009), where a log-in resumes,
// when it runs, the overlay's touches and the name chosen at step 60 (1011).
#include "support/AnalyticsRecorder.h"
#include "support/CityData.h"
#include "support/DialogStage.h"
#include "support/MessageBoxProbe.h"
#include "support/ReplyFixtures.h"
#include "support/WireBytes.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Network/packet/CPacket.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Tutorial/TutorialGUI.h"
#include "Game/GUIs/Tutorial/TutorialScreens.h"
#include "Game/MapObject/StorageObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "engine/nodes/EditBox.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The scripted battles stand still: the raid and the attack only change the game state, as the
// real ones do first.
struct ScriptedBattles : TutorialMgr {
    // Counted because both overrides do their work silently; the test reads them at the end to
    // show that passing the steps set off each battle exactly once.
    int raids = 0;
    int attacks = 0;
    void createBattle1() override {
        ++raids;
        GameDataMgr::gameState = GameState::kAttack;
    }
    void createBattle2() override {
        ++attacks;
        GameDataMgr::gameState = GameState::kAttack;
    }
};

// Fixture for the manager's tests: a city with one town hall at level 1, with the sent packets
// counted and the analytics events recorded. A test sets the stored step, drives TutorialMgr, then
// reads step(), reports and eventsFor() to see what moved and what was sent.
class Tutorial : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        analytics = testing_support::AnalyticsRecorder::install();
        // The observer is static and the lambda holds this fixture's pointer, so it must not
        // outlive the test. It looks at the command id alone: reports tells how many steps were
        // sent, while eventsFor() tells which ones.
        ServerCommunication::sendObserver = [this](const CPacket& p) {
            if (p.getCommandId() == player_cmd::UPDATE_TUT) ++reports;
            if (p.getCommandId() == player_cmd::CHANGE_NAME) ++renames;
        };
        // One housing space per ARM_1 makes the number of troops equal to the spaces they fill,
        // which armyOf() relies on.
        testing_support::useConfig({{"TroopBase.json", R"({"ARM_1": {"housingSpace": 1}})"}});
        hall = testing_support::addObject<TownHallObject>(1, "TOW_1", MapObject::kStateNormal, 1);
        // The player state exists before the city is shown.
        GameDataMgr::gameState = GameState::kOwnCity;
    }
    void TearDown() override {
        testing_support::useConfig({{"TroopBase.json", ""}});
        // Taken off while the fixture still exists; a packet sent afterwards would otherwise count
        // into a destroyed object.
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    static int step() { return data()->myInfo.tutorialStep; }
    // Null in two cases: another view is installed, so the cast fails, or the screens hold no
    // overlay at the moment, as after the end of the second tutorial. Tests have to check it
    // before they use it.
    static TutorialGUI* overlay() {
        auto* screens = dynamic_cast<TutorialScreens*>(&TutorialView::get());
        return screens ? screens->getOverlay() : nullptr;
    }
    // The closing "|" is part of the search, so a count for step 1 looks for "ACTION_TUTORIAL_1|"
    // and does not pick up steps 10 to 14.
    int eventsFor(int n) const {
        const std::string id = "ACTION_TUTORIAL_" + std::to_string(n) + "|";
        return static_cast<int>(std::count_if(analytics->designEvents.begin(), analytics->designEvents.end(),
                                              [&](const std::string& e) { return e.find(id) != std::string::npos; }));
    }
    // Replaces the whole troop list, so calls do not add up: 19 and then 20 leaves 20 spaces
    // filled, not 39. The assertion ends this helper only; the calling test runs on after a
    // failure.
    static void armyOf(int spaces) {
        data()->setTroopList({TroopStruct("ARM_1", spaces, 1)});
        ASSERT_EQ(data()->getCurrentHousingSpace(), spaces);
    }

    testing_support::AnalyticsRecorder* analytics = nullptr;
    // Points at the building registered in the game data. A test that removes the building has to
    // set this to null or to the new one, since later code goes through it.
    TownHallObject* hall = nullptr;
    int reports = 0;
    int renames = 0;
};

// From step 0 to the scripted attack: 3 reports when the cannon's block is reached, 6 once it is
// built, one as the raid starts, one as it ends, one as the attack starts and 4 in the pass after.
TEST_F(Tutorial, ANewPlayerHasReportedSixteenStepsWhenTheScriptedAttackStarts) {
    auto* tutorial = TutorialMgr::makeInstanceAs<ScriptedBattles>();
    data()->myInfo.tutorialStep = 0;
    tutorial->startTutorial();
    EXPECT_EQ(reports, 0) << "the start step itself is never reported";
    // The rows form one story and cannot be reordered: each acts on the state left by the row
    // before, and reportsAfter is the running total, not the count for that row.
    const struct {
        const char* what;
        void (*act)(ScriptedBattles*);
        int stepAfter, reportsAfter;
    } path[] = {
        {"dialogs 0 to 3",
         [](ScriptedBattles* t) {
             // Four dialogs passed but three reports: step 0 is left out, so only 1, 2 and 3 are
             // sent.
             for (int i = 0; i < 4; ++i) t->nextStep();
         },
         4, 3},
        {"the cannon built",
         [](ScriptedBattles* t) {
             // A finished DEF_1 is what step 4 waits for. The run() after it goes through 4 to 9
             // in one call, which adds 6 reports to the 3 already there.
             testing_support::addObject<MapObject>(2, "DEF_1", MapObject::kStateNormal);
             t->run();
         },
         10, 9},
        {"the raid starts", [](ScriptedBattles* t) { t->nextStep(); }, 11, 10},
        {"the raid ends",
         [](ScriptedBattles* t) {
             // Home again before the raid is closed, undoing the state that createBattle1() set.
             GameDataMgr::gameState = GameState::kOwnCity;
             t->finishTutGoblin();
         },
         12, 11},
        {"dialogs 12 to 14, the attack starts",
         [](ScriptedBattles* t) {
             for (int i = 0; i < 3; ++i) t->nextStep();
         },
         15, 16},
    };
    for (const auto& p : path) {
        SCOPED_TRACE(p.what);
        p.act(tutorial);
        EXPECT_EQ(step(), p.stepAfter);
        EXPECT_EQ(reports, p.reportsAfter);
    }
    EXPECT_EQ(tutorial->raids, 1);
    EXPECT_EQ(tutorial->attacks, 1);
    // Step 11 accounts for the gap between steps and reports: 1 to 14 once each make 14, and two
    // more for step 11 make the 16 of the last row.
    EXPECT_EQ(eventsFor(11), 3);
    EXPECT_EQ(eventsFor(0), 0);
    // Steps 5 to 8 are not looked up by name here; the totals in the table cover them.
    for (int n : {1, 2, 3, 4, 9, 10, 12, 13, 14}) EXPECT_EQ(eventsFor(n), 1) << n;
    // The full string pins the order of the fields, and as the first event it also shows that
    // nothing was recorded for step 0.
    EXPECT_EQ(analytics->designEvents.front(), "TUTORIAL|TUTORIAL|EVENT_FINISH|ACTION_TUTORIAL_1|1|AREA_TH_LEVEL_");
}

// A log-in in the middle of a block resumes at its start; what the start skips forwards is
// reported then, what it goes back over only once it is passed again.
TEST_F(Tutorial, ALogInResumesAtTheStartOfItsBlock) {
    TutorialMgr* tutorial = TutorialMgr::getInstance();
    // 25 lies inside the block 22 to 29, whose start is 21.
    data()->myInfo.tutorialStep = 25;
    tutorial->startTutorial();
    EXPECT_EQ(step(), 21);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getCurrentKey(), "Tutorial21");
    // Moves 21 to 22 to 23 without a report, because the player had already got as far as 25
    // before logging in.
    tutorial->nextStep();
    tutorial->nextStep();
    EXPECT_EQ(step(), 23) << "the elixir storage is still to build";
    EXPECT_EQ(reports, 0);
    // Lifts the wait at 23. The next run() passes 23 to 29 in one go, but the steps up to the
    // stored 25 stay silent, so only 26, 27, 28 and 29 are sent.
    testing_support::addObject<StorageObject>(3, "STO_2", MapObject::kStateNormal);
    tutorial->run();
    EXPECT_EQ(step(), 30);
    EXPECT_EQ(reports, 4) << "26 to 29";
    for (int n : {23, 24, 25}) EXPECT_EQ(eventsFor(n), 0) << n;
    for (int n : {26, 29}) EXPECT_EQ(eventsFor(n), 1) << n;
}

TEST_F(Tutorial, ALogInAtTheFirstAttackWithTheTroopsSpentGoesOnAtStep59) {
    // One space short of the trained army, and exactly at it: 19 counts as spent, 20 does not.
    for (const int spaces : {19, 20}) {
        SCOPED_TRACE(spaces);
        // A new manager for each pass, with both records emptied, so that nothing the first log-in
        // left behind enters the counts of the second.
        TutorialMgr::destroyInstance();
        reports = 0;
        analytics->designEvents.clear();
        armyOf(spaces);
        data()->myInfo.tutorialStep = 53;
        TutorialMgr::getInstance()->startTutorial();
        const bool spent = spaces < TutorialMgr::kTrainedSpaces;
        EXPECT_EQ(step(), spent ? 59 : 53);
        // Going on at 59 skips 53, 54, 55, 56, 57 and 58, and each of the six is reported during
        // the start.
        EXPECT_EQ(reports, spent ? 6 : 0);
        for (int n = 53; n <= 58; ++n) EXPECT_EQ(eventsFor(n), spent ? 1 : 0) << n;
    }
}

// Every step against the table, with the troops spent or not and the town hall at 1 or 2.
TEST_F(Tutorial, RollbackMovesEveryStepToTheStartOfItsBlock) {
    // Both ends belong to the range. A step that no row covers, such as 12 or 59, is expected to
    // stay where it is.
    struct Rule {
        int from, to;
        int becomes; // -1: 59 with the troops spent, else 53; -2: 61 with a town hall at 1
    };
    // Every target is a resting place under the same conditions: 25 goes to 21, and 21 is in no
    // row, so a second rollback would not move it further. A new row should keep this, and must
    // not overlap another.
    const Rule rules[] = {{0, 9, 0},    {11, 11, 10}, {15, 15, 14}, {17, 20, 16}, {22, 29, 21},
                          {31, 38, 30}, {40, 47, 39}, {49, 52, 48}, {53, 58, -1}, {61, 68, -2}};
    TutorialMgr* tutorial = TutorialMgr::getInstance();
    for (const int spaces : {19, 20})
        for (const int level : {1, 2})
            for (int s = 0; s <= TutorialMgr::kLastStep; ++s) {
                SCOPED_TRACE("step " + std::to_string(s) + " spaces " + std::to_string(spaces) + " hall " +
                             std::to_string(level));
                armyOf(spaces);
                hall->level = level;
                int expected = s;
                for (const Rule& r : rules) {
                    // The ranges do not overlap, so at most one row sets the expected step.
                    if (s < r.from || s > r.to) continue;
                    if (r.becomes == -1)
                        expected = spaces <= 19 ? 59 : 53;
                    else if (r.becomes == -2)
                        expected = level <= 1 ? 61 : s;
                    else
                        expected = r.becomes;
                }
                // Set anew on each pass, since the rollback before it may have moved the stored
                // step.
                data()->myInfo.tutorialStep = s;
                tutorial->rollback();
                EXPECT_EQ(step(), expected);
            }
}

// The answer covers both tutorials. Below step 70 being started is enough; at step 70 it also
// takes a town hall of level 7 and no dark storage yet.
TEST_F(Tutorial, IsDoingFollowsTheStepAndTheTownHall) {
    const struct {
        const char* name;
        bool started;
        int step, hallLevel; // 0: no town hall
        bool darkStorage, doing;
    } cases[] = {
        {"not started", false, 10, 1, false, false},
        {"step 69", true, 69, 1, false, true},
        {"step 70 with a town hall below 7", true, 70, 6, false, false},
        {"step 70 at level 7 without a dark storage", true, 70, 7, false, true},
        {"step 70 at level 7 with one", true, 70, 7, true, false},
        {"step 70 without a town hall", true, 70, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialMgr::destroyInstance();
        // Never null at this point: the one case without a town hall is the last row, so a row
        // added after it would need a check here.
        data()->removeBuilding(hall);
        hall = nullptr;
        if (c.hallLevel)
            hall = testing_support::addObject<TownHallObject>(1, "TOW_1", MapObject::kStateNormal, c.hallLevel);
        MapObject* dark = c.darkStorage ? testing_support::addObject<StorageObject>(9, "STO_3") : nullptr;
        // Sets only the started mark; isDoing() weighs it against the step and the buildings,
        // which is why the two can differ.
        TutorialMgr::getInstance()->setDoing(c.started);
        data()->myInfo.tutorialStep = c.step;
        EXPECT_EQ(TutorialMgr::getInstance()->isDoing(), c.doing);
        // Removed at once, or the next case would find a dark storage it did not ask for.
        if (dark) data()->removeBuilding(dark);
    }
}

// A city without a town hall: nothing moves and nothing is touched.
TEST_F(Tutorial, WithoutATownHallTheManagerDoesNothing) {
    data()->removeBuilding(hall);
    hall = nullptr;
    TutorialMgr* tutorial = TutorialMgr::getInstance();
    data()->myInfo.tutorialStep = 3;
    tutorial->startTutorial();
    tutorial->nextStep();
    tutorial->run();
    // With a level 1 hall, rollback() would take 64 back to 61, so an unchanged 64 shows that the
    // missing hall stopped it.
    data()->myInfo.tutorialStep = 64;
    tutorial->rollback();
    tutorial->checkStatus();
    EXPECT_EQ(step(), 64);
    EXPECT_EQ(reports, 0);
}

// The town-hall block ends once the hall is above level 1 and its gift for that level was taken.
TEST_F(Tutorial, TheTownHallBlockWaitsForTheReceivedGift) {
    // Each condition is broken in turn: a hall at 2 with a gift value of 1 or 0 waits, and so does
    // a gift value of 2 with the hall still at 1. Only 2 and 2 jumps from 64 to 69.
    const struct { int hallLevel, received, after; } cases[] = {{2, 2, 69}, {2, 1, 64}, {2, 0, 64}, {1, 2, 64}};
    TutorialMgr* tutorial = TutorialMgr::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hall " << c.hallLevel << " received " << c.received);
        hall->level = c.hallLevel;
        data()->townHallEventValue = c.received;
        data()->myInfo.tutorialStep = 64;
        tutorial->checkStatus();
        EXPECT_EQ(step(), c.after);
    }
}

// The second tutorial counts in its own step, read with getStep2(), while the stored tutorial step
// stays at its last value. That is why a full run sends no step report.
TEST_F(Tutorial, TheSecondTutorialReportsNothing) {
    hall->level = TutorialMgr::kSecondTutorialLevel;
    data()->myInfo.tutorialStep = TutorialMgr::kLastStep;
    TutorialMgr* tutorial = TutorialMgr::getInstance();
    tutorial->startTutorial2();
    // A missing overlay adds an entry that matches no expected key, so the comparison fails with
    // the whole path printed instead of a null pointer being used.
    std::vector<std::string> keys{overlay() ? overlay()->getCurrentKey() : ""};
    for (int i = 0; i < 3; ++i) {
        runFor(2);
        tutorial->nextStep();
        keys.push_back(overlay() ? overlay()->getCurrentKey() : "");
    }
    // The last key repeats because the third nextStep() has no effect: the build step waits for a
    // building, not for a touch.
    EXPECT_EQ(keys, (std::vector<std::string>{"Tutorial101", "Tutorial102", "Tutorial103", "Tutorial103"}));
    EXPECT_EQ(tutorial->getStep2(), TutorialMgr::kTutorial2BuildStep);
    // The finished dark storage ends that wait, but the step moves only when run2() next looks at
    // the city.
    testing_support::addObject<StorageObject>(9, "STO_3", MapObject::kStateNormal);
    tutorial->run2();
    EXPECT_EQ(tutorial->getStep2(), 5);
    EXPECT_EQ(overlay()->getCurrentKey(), "Tutorial105");
    tutorial->nextStep();
    EXPECT_EQ(tutorial->getStep2(), TutorialMgr::kTutorial2LastStep);
    EXPECT_EQ(overlay(), nullptr) << "the end lets the overlay go";
    EXPECT_EQ(reports, 0);
}

TEST_F(Tutorial, TheCircleIsMadeOnceAndBuildingsAreSwitchedTogether) {
    TutorialMgr* tutorial = TutorialMgr::getInstance();
    tutorial->createCircle();
    engine::Sprite* first = tutorial->getCircle();
    ASSERT_NE(first, nullptr);
    tutorial->createCircle();
    // The same pointer shows that the second call kept the existing sprite instead of adding
    // another.
    EXPECT_EQ(tutorial->getCircle(), first);
    // Puts the same sprite on another node; no second circle is made for it.
    tutorial->createCircleOnObj(game, 2.f);
    EXPECT_EQ(first->getParent(), game);

    MapObject* cannon = testing_support::addObject<MapObject>(2, "DEF_1");
    // Off first and then on, so the second pass proves that a disabled building really comes back.
    for (bool enabled : {false, true}) {
        tutorial->setEnableBuilding(enabled);
        EXPECT_EQ(cannon->isEnabled, enabled);
        EXPECT_EQ(hall->isEnabled, enabled);
    }
}

// The goblin raid ends with its second goblin's death, after the tick that killed it.
TEST_F(Tutorial, TheRaidEndsWithTheLastGoblin) {
    auto* tutorial = TutorialMgr::makeInstanceAs<ScriptedBattles>();
    data()->myInfo.tutorialStep = TutorialMgr::kRaidStep;
    // startTutorial() is not called in this test, so the manager has to be marked as running by
    // hand.
    tutorial->setDoing(true);
    // The qualified name bypasses the override in ScriptedBattles and runs the real raid, the one
    // that sets up the goblin count.
    tutorial->TutorialMgr::createBattle1();
    EXPECT_EQ(tutorial->getGoblinsLeft(), TutorialMgr::kRaidGoblins);
    BattleMgr* battle = BattleMgr::getInstance();
    battle->troopDie();
    EXPECT_FALSE(battle->isRaidEnding());
    // The second death only marks the raid as ending. State and step change in loop(), so a check
    // placed before that call would still find the battle going on.
    battle->troopDie();
    EXPECT_TRUE(battle->isRaidEnding());
    battle->loop();
    EXPECT_EQ(GameDataMgr::gameState, GameState::kOwnCity);
    EXPECT_EQ(step(), TutorialMgr::kRaidStep + 1);
    EXPECT_EQ(eventsFor(TutorialMgr::kRaidStep), 1);
}

// The clouds opening on a battle at the attack steps show the deploy hint; home again, it goes.
TEST_F(Tutorial, TheDeployHintsFollowTheMap) {
    // Two attack steps with a hint each, then the two ways to get none: a battle at another step,
    // and the right step while at home.
    const struct {
        int step, state;
        const char* hint; // nullptr: none
    } cases[] = {
        {TutorialMgr::kAttackStep, GameState::kSinglePlayer, "TOUCH_TO_DROP_TROOP"},
        {55, GameState::kSinglePlayer, "HOLD_TO_DROP_TROOP"},
        {20, GameState::kSinglePlayer, nullptr},
        {TutorialMgr::kAttackStep, GameState::kOwnCity, nullptr},
    };
    TutorialMgr* tutorial = TutorialMgr::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " in state " + std::to_string(c.state));
        // One manager serves all the cases, so a hint that an earlier case left up is cleared
        // before the next begins.
        tutorial->dropTroopAnm(false);
        data()->myInfo.tutorialStep = c.step;
        GameDataMgr::gameState = c.state;
        tutorial->changeMap();
        // Holds a reference of its own, so the label can still be asked for its parent after the
        // manager has let it go.
        engine::RefPtr<LabelBM> hint(tutorial->getDropHint());
        ASSERT_EQ(hint.get() != nullptr, c.hint != nullptr);
        if (!c.hint) continue;
        EXPECT_EQ(hint->getString(), localizedText(c.hint));
        EXPECT_EQ(hint->getParent(), static_cast<engine::Node*>(screen));
        GameDataMgr::gameState = GameState::kOwnCity;
        tutorial->changeMap();
        EXPECT_EQ(tutorial->getDropHint(), nullptr);
        EXPECT_EQ(hint->getParent(), nullptr) << "the hint is off the screen at home";
    }
}

// ---- the overlay ------------------------------------------------------------------------------

class TutorialOverlay : public Tutorial {
protected:
    // Starting can move the step back to the start of its block, so callers pass steps that stay
    // put, such as 0 and the name step.
    void startAt(int s) {
        data()->myInfo.tutorialStep = s;
        TutorialMgr::getInstance()->startTutorial();
        ASSERT_NE(overlay(), nullptr);
    }
    // A tap in the middle of the screen, away from any button.
    void tapScreen() { tap(300, 200); }
};

TEST_F(TutorialOverlay, TouchesAreSwallowedUntilTheBubbleHasOpened) {
    startAt(0);
    // The waits add up from row to row, since a swallowed tap does not restart the opening: 0.06
    // seconds short and then 0.1 more puts the second tap 0.04 past it. A change of speaker costs
    // the panel's time; a new text from the same speaker costs only the text's.
    const struct {
        const char* what;
        double wait;
        int stepAfterTap;
    } taps[] = {
        {"a new panel, too soon", TutorialGUI::kPanelOpenSeconds - 0.06, 0},
        {"a new panel, open", 0.1, 1},
        {"the goblin's new panel, too soon", TutorialGUI::kPanelOpenSeconds - 0.06, 1},
        {"the goblin's panel open", 0.1, 2},
        {"the guide's panel again", TutorialGUI::kPanelOpenSeconds + 0.05, 3},
        {"a new text, too soon", TutorialGUI::kTextOpenSeconds - 0.06, 3},
        {"a new text, open", 0.1, 4},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.what);
        // Compared after every tap, including those that move the step on, because the overlay
        // must keep both kinds from the game below.
        const int before = game->began;
        runFor(t.wait);
        tapScreen();
        EXPECT_EQ(step(), t.stepAfterTap);
        EXPECT_EQ(game->began, before) << "the game below got no touch";
    }
}

TEST_F(TutorialOverlay, TheSameKeyAgainChangesNothing) {
    startAt(0);
    runFor(3);
    TutorialGUI* layer = overlay();
    ASSERT_TRUE(layer->isReady());
    // Null stands for "already shown". The call with "Tutorial2" further down is the counterpart:
    // a new key returns a result and closes the layer to touches again until its bubble has
    // opened.
    EXPECT_EQ(layer->showGuid("Tutorial0"), nullptr);
    EXPECT_TRUE(layer->isReady()) << "the bubble is not replayed";
    EXPECT_FLOAT_EQ(layer->getGuideBubble()->getScale(), 1.f);
    EXPECT_NE(layer->showGuid("Tutorial2"), nullptr);
    EXPECT_FALSE(layer->isReady());
}

// Accepted names have 3 to 20 bytes, however many letters that is. Seven letters of three bytes
// make 21 and are refused, and so are 19 plain letters with one of two bytes. "Ab c" has a fitting
// length, so its refusal is down to the space.
TEST_F(TutorialOverlay, TheNameIsCountedInBytes) {
    const std::string threeByteLetter = "\xE1\xBA\xBF"; // U+1EBF
    std::string sevenLetters;
    for (int i = 0; i < 7; ++i) sevenLetters += threeByteLetter;
    const struct {
        const char* what;
        std::string name;
        const char* message; // nullptr: accepted
    } cases[] = {
        {"2 bytes", "Ab", "NOTIFY_INPUT_NAME_LENGTH"},
        {"3 bytes", "Abc", nullptr},
        {"20 bytes", std::string(20, 'x'), nullptr},
        {"21 bytes in 20 letters", std::string(19, 'x') + "\xC3\xA9", "NOTIFY_INPUT_NAME_LENGTH"},
        {"seven three-byte letters", sevenLetters, "NOTIFY_INPUT_NAME_LENGTH"},
        {"a character outside the set", "Ab c", "NOTIFY_INPUT_NAME_INVALID"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TutorialMgr::destroyInstance();
        // Drops the message box of the previous case, which would otherwise still be showing when
        // an accepted name expects none.
        CustomDialog::destroyInstance();
        renames = 0;
        data()->setPlayerName("Old");
        startAt(TutorialMgr::kNameStep);
        // Long enough for the bubble to have opened, so the tap below is ignored because of the
        // name entry and not because it came too early.
        runFor(3);
        TutorialGUI* layer = overlay();
        ASSERT_NE(layer->getNameField(), nullptr);
        tapScreen();
        EXPECT_EQ(step(), TutorialMgr::kNameStep) << "a touch outside the field does nothing";
        ASSERT_NE(layer->getNameField(), nullptr);
        layer->getNameField()->setText(c.name);
        layer->changeName(nullptr, 0);
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        if (c.message) {
            EXPECT_EQ(step(), TutorialMgr::kNameStep);
            EXPECT_EQ(renames, 0);
            EXPECT_TRUE(box.showing);
            EXPECT_EQ(box.text, localizedText(c.message));
            EXPECT_TRUE(layer->isNameEntryActive());
        } else {
            // The step moves on as soon as the name is sent, without waiting for the server; the
            // stored name does wait, as the check after the branches shows.
            EXPECT_EQ(step(), TutorialMgr::kNameStep + 1);
            EXPECT_EQ(renames, 1);
            EXPECT_FALSE(box.showing);
            EXPECT_EQ(layer->getNameField(), nullptr) << "step 61's text replaced the entry";
            EXPECT_FALSE(layer->isNameEntryActive());
        }
        EXPECT_EQ(data()->myInfo.name, "Old") << "nothing changes before the answer";
        data()->removeBuilding(hall);
        // The next case gets a new town hall at level 1, one that the tutorial just run has not
        // touched.
        hall = testing_support::addObject<TownHallObject>(1, "TOW_1", MapObject::kStateNormal, 1);
    }
}

// The chosen name is the player's only on the server's yes.
TEST_F(Tutorial, TheChosenNameWaitsForTheAnswer) {
    const struct {
        int error;
        const char* nameAfter;
    } cases[] = {{0, "Newcomer"}, {5, "Old"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        TutorialMgr::destroyInstance();
        data()->setPlayerName("Old");
        TutorialMgr* tutorial = TutorialMgr::getInstance();
        ASSERT_TRUE(tutorial->sendName("Newcomer"));
        // The first name is still unanswered, and a second request would leave it unclear which of
        // the two the reply belongs to.
        EXPECT_FALSE(tutorial->sendName("Second")) << "one at a time";
        EXPECT_EQ(data()->myInfo.name, "Old");
        std::vector<std::pair<int, int>> handled;
        // Called for the yes as well, with code 0, so each case expects exactly one entry.
        ServerCommunication::errorReportObserver = [&](int command, int code) { handled.push_back({command, code}); };
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::CHANGE_NAME, c.error, wire_bytes::Body())));
        ServerCommunication::errorReportObserver = nullptr;
        EXPECT_EQ(data()->myInfo.name, c.nameAfter);
        // Cleared by either answer, so a player who was refused can send another name.
        EXPECT_FALSE(tutorial->hasPendingName());
        // The refusal's message is the common error handler's.
        EXPECT_EQ(handled, (std::vector<std::pair<int, int>>{{player_cmd::CHANGE_NAME, c.error}}));
    }
}

} // namespace
