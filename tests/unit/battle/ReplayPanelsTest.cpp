// The replay's panels: the speed button and play again, the clock counting down the recording,
// both sides with their clans, the loot with the bonus shown on top, the result's stars and its
// rows of used troops.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Battle/BattleTroopItem.h"
#include "Game/GUIs/Battle/LayoutCommon.h"
#include "Game/GUIs/Common/ShownName.h"
#include "Game/GUIs/Replay/GuiReplayBottomRight.h"
#include "Game/GUIs/Replay/GuiReplayEnd.h"
#include "Game/GUIs/Replay/GuiReplayTopLeft.h"
#include "Game/GUIs/Replay/GuiReplayTopRight.h"
#include "Game/GUIs/Replay/GuiTimeReplayBattle.h"
#include "Game/GUIs/Replay/ReplayPanels.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Replay/ReplayMgr.h"
#include "engine/nodes/Scene.h"
#include "widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The replay manager, watching play-again and holding the result panel the way it keeps its own.
class WatchedReplays : public ReplayMgr {
public:
    // The shared panels are not owned by this object, so the pointer to a test's result panel is
    // cleared here and does not carry over into the next test.
    ~WatchedReplays() override { keepEndGui(nullptr); }
    // Only counts. The base replay is not called, so nothing restarts under the test.
    void replay() override { ++replays; }
    void keepEndGui(GuiReplayEnd* panel) { ReplayPanels::shared().keepEndGui(panel); }
    int replays = 0;
};

// The first visible button of that name, as the desktop host finds what it taps.
fr::Button* visibleButton(engine::Node* node, const std::string& name) {
    // A hidden node ends the search for its whole subtree, so a visible button inside a hidden
    // panel is not found either.
    if (!node || !node->isVisible()) return nullptr;
    auto* button = dynamic_cast<fr::Button*>(node);
    if (button && node->getName() == name) return button;
    // Depth first in child order, so of two visible buttons with the same name the earlier one
    // wins.
    for (engine::Node* child : node->getChildren())
        if (fr::Button* found = visibleButton(child, name)) return found;
    return nullptr;
}

// Gives each test a city, a started battle manager and a watched replay manager with the names
// Attila and Dora. Panels read their values from these shared managers, so a test sets the battle
// fields first and then builds or refreshes the panel.
class ReplayPanelsTest : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // Swallows outgoing packets. It is in place before the managers below are created, so it
        // also covers what they might send while starting.
        ServerCommunication::sendObserver = [](const CPacket&) {};
        ServerCommunication::getInstance();
        GameDataMgr::getInstance();
        JsonMgr::getInstance()->init();
        MapMgr::getInstance()->getMapConfig();
        MapMgr::getInstance()->initMap();
        city = CityMgr::getInstance();
        city->init();
        city->setStarted(true);
        battle = BattleMgr::getInstance();
        battle->init();
        // An instance that already exists would be of another type or carry old state, so it goes
        // before the watched one is made.
        if (ReplayMgr::getCurInstance()) ReplayMgr::destroyInstance();
        replays = ReplayMgr::makeInstanceAs<WatchedReplays>();
        ASSERT_NE(replays, nullptr);
        replays->setReplayNames("Attila", "Dora");
        // State 4 is the replay in which the loot panel shows. Tests that need the other kind
        // switch to 14.
        GameDataMgr::gameState = 4;
        // The speed is static and outlives a test, so it is reset here and again in TearDown.
        MapMgr::speed = 1;
    }
    void TearDown() override {
        // Goes before the base teardown: the destructor makes the shared panels let go of the
        // result panel while the stage still stands.
        ReplayMgr::destroyInstance();
        ServerCommunication::sendObserver = nullptr;
        MapMgr::speed = 1;
        DialogStage::TearDown();
    }
    // Taps are looked up from the running scene, so a panel has to be attached before its buttons
    // can be found. The concrete type is handed back for chaining.
    template <class Panel> Panel* onScreen(Panel* panel) {
        screen->addChild(panel);
        return panel;
    }
    // Fills the panel from the battle as it is now, then registers it so that play again can find
    // and hide it. Battle values changed afterwards need a new call, and panels from earlier calls
    // are not removed here.
    GuiReplayEnd* resultPanel() {
        GuiReplayEnd* end = onScreen(GuiReplayEnd::create());
        end->initGUI();
        replays->keepEndGui(end);
        return end;
    }
    // Every kind gets its own code, ARM_1 upwards, so that each one takes a slot of its own in the
    // result.
    void useTroops(int kinds) {
        for (int i = 1; i <= kinds; ++i) battle->addListTroopDrop("ARM_" + std::to_string(i), 1, 1);
    }

    CityMgr* city = nullptr;
    BattleMgr* battle = nullptr;
    WatchedReplays* replays = nullptr;
};

TEST_F(ReplayPanelsTest, TheSpeedButtonAlternatesBetweenOneAndTwoAndItsLabelFollows) {
    GuiReplayBottomRight* panel = onScreen(GuiReplayBottomRight::create());
    panel->initGui();
    ASSERT_NE(panel->getRoot(), nullptr);
    EXPECT_EQ(panel->getLabelText("lblSpeed"), "1X");
    EXPECT_FALSE(panel->isWidgetShown("buttonPlayAgain"));
    EXPECT_EQ(panel->getLabelText("L_PLAY_AGAIN"), localizedText("L_PLAY_AGAIN"));
    // If the lookup merely echoed the key, the check above could pass with no real text behind it.
    EXPECT_NE(localizedText("L_PLAY_AGAIN"), "L_PLAY_AGAIN");
    // The sample pack has no speed picture: the host taps the plain box in its place.
    EXPECT_TRUE(log->contains("button btnNextSpeed has no picture"));
    // Two full rounds, so the step back from 2 to 1 is seen to lead on to 2 again.
    const std::vector<std::pair<int, const char*>> taps = {{2, "2X"}, {1, "1X"}, {2, "2X"}, {1, "1X"}};
    for (const auto& [speed, text] : taps) {
        SCOPED_TRACE(text);
        // Searched afresh for every tap, which also checks that the button is still visible after
        // the previous one.
        fr::Button* button = visibleButton(engine::Director::getInstance()->getRunningScene(), "btnNextSpeed");
        ASSERT_NE(button, nullptr);
        tapNode(button);
        EXPECT_EQ(MapMgr::speed, speed);
        EXPECT_EQ(panel->getLabelText("lblSpeed"), text);
    }
    // Shown again for the next replay, the label tells the speed it plays at.
    MapMgr::speed = 2;
    panel->initGui();
    EXPECT_EQ(panel->getLabelText("lblSpeed"), "2X");
}

TEST_F(ReplayPanelsTest, TheClockCountsTheRecordingDownInWholeSecondsAndStopsAtZero) {
    GuiTimeReplayBattle* clock = onScreen(GuiTimeReplayBattle::create());
    clock->initGui();
    EXPECT_EQ(clock->getLabelText("label_Text"), localizedText("TIME_REMAIN"));
    EXPECT_NE(localizedText("TIME_REMAIN"), "TIME_REMAIN");
    // 5,490 ticks from the start tick: 183 seconds.
    constexpr int kStart = 1000;
    // The duration is given in seconds but the start as a tick. 5490 ticks make 183 seconds, so a
    // second is 30 ticks.
    clock->setTime(5490 / BattleMgr::kTicksPerSecond, kStart);
    EXPECT_EQ(clock->getDuration(), 183);
    struct Case {
        int tick;
        long long remaining;
    };
    // Remaining time is 183 minus the whole seconds elapsed. At 29 ticks 29 / 30 is 0, leaving
    // 183; at 30 it is 182; at 5459 the quotient is 181, leaving 2; at 5489 it is 182, leaving 1.
    // Past the end it stays at 0, and a tick before the start gives 183 and not 184.
    const std::vector<Case> cases = {
        {kStart, 183},       {kStart + 29, 183}, {kStart + 30, 182},   {kStart + 59, 182},
        {kStart + 3000, 83}, {kStart + 5459, 2}, {kStart + 5460, 1},   {kStart + 5489, 1},
        {kStart + 5490, 0},  {kStart + 9000, 0}, {kStart + 100000, 0}, {kStart - 30, 183},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        // The clock takes the tick from the battle inside loop, so the tick is set first.
        battle->setTick(c.tick);
        clock->loop();
        EXPECT_EQ(clock->getRemaining(), c.remaining);
        EXPECT_EQ(clock->getLabelText("label_Time"), Utility::timeToShortString(static_cast<long>(c.remaining)));
    }
    // The table compares the label with the formatter's own output; this pins the wording itself,
    // with 182 seconds as "3m2s". The clock also rises again here, as it is worked out from the
    // tick and not counted down step by step.
    battle->setTick(kStart + 30);
    clock->loop();
    EXPECT_EQ(clock->getLabelText("label_Time"), "3m2s");
}

TEST_F(ReplayPanelsTest, TheThemeShowsInEitherKindOfReplayWheneverTheBattleHasOne) {
    GuiTimeReplayBattle* clock = onScreen(GuiTimeReplayBattle::create());
    clock->initGui();
    // One clock serves all four combinations, so going from state 4 with theme 1 to state 14 with
    // theme 0 also checks that a shown theme is hidden again.
    for (int state : {4, 14}) {
        for (int theme : {0, 1}) {
            SCOPED_TRACE(std::to_string(state) + " theme " + std::to_string(theme));
            GameDataMgr::gameState = state;
            battle->theme = theme;
            clock->updateEffectTheme();
            EXPECT_EQ(clock->isThemeShown(), theme > 0);
        }
    }
}

TEST_F(ReplayPanelsTest, BothSidesShowTheirNamesAndAClanOnlyWithAnIcon) {
    struct Case {
        int icon;
        const char* clan;
        const char* shown;
        bool badge;
    };
    // Only an icon above zero brings out the clan. "Knights" with icon 0 and "Ravens" with -3 both
    // leave the label empty and the badge missing.
    const std::vector<Case> cases = {{0, "Knights", "", false},
                                     {5, "Knights", "Knights", true},
                                     {1, "Ravens", "Ravens", true},
                                     {-3, "Ravens", "", false},
                                     {0, "", "", false}};
    // The three panels are built once and refilled for each case, so a name or badge left from the
    // case before would fail the next one.
    GuiReplayTopRight* attacker = onScreen(GuiReplayTopRight::create());
    GuiReplayTopLeft* defender = onScreen(GuiReplayTopLeft::create());
    GuiReplayEnd* end = onScreen(GuiReplayEnd::create());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        // Each side its own clan: the other side holds the opposite.
        battle->attackerClanIcon = c.icon;
        battle->attackerClanName = c.clan;
        // When the attacker has a badge the defender gets icon 0 and shows nothing; otherwise it
        // gets 7 and shows "Other". A panel that read the wrong side would be caught in every
        // case.
        battle->defenderClanIcon = c.badge ? 0 : 7;
        battle->defenderClanName = "Other";
        attacker->initGui();
        defender->initGui();
        end->initGUI();
        EXPECT_EQ(attacker->getLabelText("label_Name"), "Attila");
        EXPECT_EQ(defender->getLabelText("label_Name"), "Dora");
        // The result holds both players in one layout with the same label names, so the player's
        // panel is named first.
        EXPECT_EQ(end->getLabelText("panel_attack", "label_Name"), "Attila");
        EXPECT_EQ(end->getLabelText("panel_defense", "label_Name"), "Dora");
        EXPECT_EQ(attacker->getLabelText("clanname"), c.shown);
        EXPECT_EQ(end->getLabelText("panel_attack", "clanname"), c.shown);
        EXPECT_EQ(attacker->getClanBadge() != nullptr, c.badge);
        EXPECT_EQ(end->getClanBadge("panel_attack") != nullptr, c.badge);
        const char* other = c.badge ? "" : "Other";
        EXPECT_EQ(defender->getLabelText("clanname"), other);
        EXPECT_EQ(end->getLabelText("panel_defense", "clanname"), other);
        EXPECT_EQ(defender->getClanBadge() != nullptr, !c.badge);
        EXPECT_EQ(end->getClanBadge("panel_defense") != nullptr, !c.badge);
        // The badge is null in the cases without a valid icon, so its scale is checked only where
        // one exists.
        if (engine::Node* badge = attacker->getClanBadge()) {
            EXPECT_FLOAT_EQ(badge->getScale(), 0.8f);
        }
    }
}

TEST_F(ReplayPanelsTest, LongNamesAreCutOnEveryPanel) {
    const std::string longName = "AVeryLongPlayerNameFromTheServer";
    const std::string cut = shown_name::shortened(longName);
    // The 32 characters are cut to the first 15 plus an ellipsis, which is three bytes in UTF-8.
    // The test stops here if the cut differs, since every check below relies on it.
    ASSERT_EQ(cut, "AVeryLongPlayer\xE2\x80\xA6");
    replays->setReplayNames(longName, longName);
    // Both icons must be above zero, or the clan labels would stay empty and there would be no cut
    // name to compare.
    battle->attackerClanIcon = 4;
    battle->attackerClanName = longName;
    battle->defenderClanIcon = 5;
    battle->defenderClanName = longName;
    GuiReplayTopRight* attacker = onScreen(GuiReplayTopRight::create());
    GuiReplayTopLeft* defender = onScreen(GuiReplayTopLeft::create());
    GuiReplayEnd* end = onScreen(GuiReplayEnd::create());
    attacker->initGui();
    defender->initGui();
    end->initGUI();
    for (const char* label : {"label_Name", "clanname"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(attacker->getLabelText(label), cut);
        EXPECT_EQ(defender->getLabelText(label), cut);
        EXPECT_EQ(end->getLabelText("panel_attack", label), cut);
        EXPECT_EQ(end->getLabelText("panel_defense", label), cut);
    }
}

TEST_F(ReplayPanelsTest, TheLootShowsWithSeparatorsAndTheResultAddsTheBonusOnlyWhenThereIsOne) {
    struct Case {
        const char* name;
        int taken[3];
        double percent[3];
        const char* topRight[3];
        const char* result[3];
    };
    // The bonus is a percentage of the loot with the fraction dropped: 12.5% of 999 is 124.875,
    // shown as 124, and 7.5% of 12345 is 925.875, shown as 925. A percentage above zero shows its
    // part even when it comes to nothing, as in "0 + 0", while 0 and -5 show the loot alone.
    const std::vector<Case> cases = {
        {"ten percent",
         {1000, 1000, 1000},
         {10, 0, 10},
         {"1,000", "1,000", "1,000"},
         {"1,000 + 100", "1,000", "1,000 + 100"}},
        {"fractions cut",
         {999, 12345, 0},
         {12.5, 7.5, 20},
         {"999", "12,345", "0"},
         {"999 + 124", "12,345 + 925", "0 + 0"}},
        {"no bonus", {250000, 0, 0}, {0, 0, 0}, {"250,000", "0", "0"}, {"250,000", "0", "0"}},
        {"a large bonus has separators too",
         {2000000, 0, 0},
         {50, -5, 0},
         {"2,000,000", "0", "0"},
         {"2,000,000 + 1,000,000", "0", "0"}},
    };
    const char* labels[3] = {"label_Gold", "label_Elixir", "label_DarkElixir"};
    GuiReplayTopRight* attacker = onScreen(GuiReplayTopRight::create());
    attacker->initGui();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle->gold = c.taken[0];
        battle->elixir = c.taken[1];
        battle->darkElixir = c.taken[2];
        // Set before both panels are filled, so the top right panel is seen to leave out a bonus
        // that is already there.
        for (int i = 0; i < 3; ++i) battle->resultBonus[i] = c.percent[i];
        const long long before = GameDataMgr::getInstance()->getMoney("gold");
        attacker->updateResource();
        // Built after the loot and the bonus are set, because the result reads them while it is
        // being filled.
        GuiReplayEnd* end = resultPanel();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(labels[i]);
            EXPECT_EQ(attacker->getLabelText(labels[i]), c.topRight[i]);
            EXPECT_EQ(end->getLabelText("panel_attack", labels[i]), c.result[i]);
        }
        // Shown, never paid.
        EXPECT_EQ(GameDataMgr::getInstance()->getMoney("gold"), before);
    }
}

TEST_F(ReplayPanelsTest, TheLootPanelShowsOnlyInAnOrdinaryReplayAndDarkElixirWhenTheDefenderKeepsIt) {
    struct Case {
        int state;
        bool dark;
    };
    // Both states are crossed with both storage settings, because the attacker's dark elixir
    // depends on the two together.
    for (const Case& c : std::vector<Case>{{4, true}, {4, false}, {14, true}, {14, false}}) {
        SCOPED_TRACE(std::to_string(c.state) + (c.dark ? " dark" : ""));
        GameDataMgr::gameState = c.state;
        battle->hasDarkStorage = c.dark;
        // New panels for each case, so nothing shown or hidden by the previous one can carry over.
        GuiReplayTopRight* attacker = onScreen(GuiReplayTopRight::create());
        GuiReplayTopLeft* defender = onScreen(GuiReplayTopLeft::create());
        attacker->initGui();
        defender->initGui();
        GuiReplayEnd* end = resultPanel();
        EXPECT_EQ(attacker->isWidgetShown("panel_loot"), c.state == 4);
        EXPECT_EQ(end->isWidgetShown("", "panel_loot"), c.state == 4);
        // The defender's side has no loot panel in either state, yet its dark elixir row follows
        // the storage alone.
        EXPECT_FALSE(defender->isWidgetShown("panel_loot"));
        EXPECT_EQ(attacker->isWidgetShown("label_Gold"), c.state == 4);
        EXPECT_EQ(defender->isWidgetShown("dElixir_panel"), c.dark);
        // Needs both conditions: the defender keeps dark elixir and the loot panel is shown. With
        // dark storage in state 14 the row is hidden here but still shown on the defender's side.
        EXPECT_EQ(attacker->isWidgetShown("dElixir_panel"), c.dark && c.state == 4);
        EXPECT_EQ(end->isWidgetShown("panel_attack", "dElixir_panel"), c.dark && c.state == 4);
    }
}

TEST_F(ReplayPanelsTest, TheResultFitsItsPanelToTheScreenAndShowsTheStarsWonAndThePercent) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size reference = layout_common::referenceSize();
    GuiReplayEnd* fitted = resultPanel();
    CustomExt::UIWidget* frame = fitted->getWidget("", "panel");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getScaleX(), visible.width / reference.width);
    EXPECT_FLOAT_EQ(frame->getScaleY(), visible.height / reference.height);
    // Guards the two checks above: if the stage had the proportions of the reference size, a
    // single scale for both directions would pass them as well.
    EXPECT_NE(frame->getScaleX(), frame->getScaleY()) << "each direction on its own";
    for (int stars = 0; stars <= 3; ++stars) {
        SCOPED_TRACE(stars);
        battle->stars = stars;
        // Gives 7, 27, 47 and 67, a different percentage for each star count, so a label left from
        // an earlier round cannot match.
        battle->percentage = 20 * stars + 7;
        GuiReplayEnd* end = resultPanel();
        // Stars light from the first upwards: with 2 won, imageStar1 and imageStar2 show and
        // imageStar3 does not.
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(end->isWidgetShown("panel_result", "imageStar" + std::to_string(i)), i <= stars) << i;
        EXPECT_EQ(end->getLabelText("panel_result", "labelPercent"), std::to_string(20 * stars + 7) + "%");
    }
}

TEST_F(ReplayPanelsTest, UsedTroopsFillRowsOfTwelveCentredForEleven) {
    struct Case {
        int slots;
        // The slot count capped at 11, even though a row holds twelve. A full row therefore
        // reaches one step further to the right than a centred one would.
        int centredFor; // the m of the row formula
    };
    // 11, 12 and 13 surround the cap and the row break, and 25 needs a third row.
    for (const Case& c : std::vector<Case>{{13, 11}, {12, 11}, {11, 11}, {3, 3}, {1, 1}, {25, 11}}) {
        SCOPED_TRACE(c.slots);
        // Clears the troops used in the previous case, otherwise the slots would add up from case
        // to case.
        battle->init();
        useTroops(c.slots);
        GuiReplayEnd* end = onScreen(GuiReplayEnd::create());
        end->initGUI();
        CustomExt::UIWidget* troops = end->getWidget("", "panel_troop");
        ASSERT_NE(troops, nullptr);
        // Counted after the fill, by taking the slots off the total. The removal checks below use
        // it to see that the panel's own nodes survive.
        const size_t own = troops->getChildrenCount() - static_cast<size_t>(c.slots); // the panel's own nodes
        const std::vector<BattleTroopItem*>& items = end->getItems();
        ASSERT_EQ(static_cast<int>(items.size()), c.slots);
        const engine::Size tile = items.front()->getContentSize();
        // With a tile of no size the positions below would prove little, and the screen check
        // would pass too easily.
        ASSERT_GT(tile.width, 0);
        ASSERT_GT(tile.height, 0);
        // The content size is unscaled, so the drawn size is 0.8 of it. The 3 added below is the
        // gap between slots.
        const float w = tile.width * 0.8f;
        const float h = tile.height * 0.8f;
        const engine::Size panel = troops->getContentSize();
        for (int i = 0; i < c.slots; ++i) {
            SCOPED_TRACE(i);
            BattleTroopItem* slot = items[static_cast<size_t>(i)];
            EXPECT_EQ(slot->getCode(), "ARM_" + std::to_string(i + 1));
            EXPECT_EQ(slot->getParent(), troops);
            EXPECT_FLOAT_EQ(slot->getScale(), 0.8f);
            // The row starts half its width left of the panel's middle, and w / 2 moves from the
            // slot's edge to its centre. For three slots the second one comes to panel.width / 2 -
            // 1.5, because the gap after the last slot is counted in the width.
            const float x = panel.width / 2 - (w + 3) * static_cast<float>(c.centredFor) / 2 + w / 2 +
                            (w + 3) * static_cast<float>(i % 12);
            // Integer division gives the row: slots 0 to 11 are in row 0, 12 to 23 in row 1 and
            // slot 24 in row 2. The y axis points up, so later rows are subtracted.
            const float y = panel.height / 2 - (h + 3) * static_cast<float>(i / 12);
            EXPECT_FLOAT_EQ(slot->getPositionX(), x);
            EXPECT_FLOAT_EQ(slot->getPositionY(), y);
        }
        // Every slot stands on the screen, under the two players' panels.
        const float under = std::min(end->getWidget("", "panel_attack")->convertToWorldSpace(engine::Vec2()).y,
                                     end->getWidget("", "panel_defense")->convertToWorldSpace(engine::Vec2()).y);
        for (BattleTroopItem* slot : items) {
            // The slot's position is its centre, so half its height below and above gives the
            // edges. They are compared in world coordinates because the panels sit in a layout
            // that is scaled to the screen.
            const engine::Vec2 low =
                troops->convertToWorldSpace(engine::Vec2(slot->getPositionX(), slot->getPositionY() - h / 2));
            const engine::Vec2 high =
                troops->convertToWorldSpace(engine::Vec2(slot->getPositionX(), slot->getPositionY() + h / 2));
            EXPECT_GE(low.y, 0) << slot->getCode();
            EXPECT_LE(high.y, under) << slot->getCode();
        }
        // Index 12 gives column 0 and row 1: the same x as the first slot, but lower than the
        // twelfth.
        if (c.slots == 13) {
            // The thirteenth starts the second row under the first.
            EXPECT_FLOAT_EQ(items[12]->getPositionX(), items[0]->getPositionX());
            EXPECT_LT(items[12]->getPositionY(), items[11]->getPositionY());
            EXPECT_FLOAT_EQ(items[11]->getPositionY(), items[0]->getPositionY());
        }
        // A second fill replaces the slots.
        end->loadResultInfo();
        EXPECT_EQ(static_cast<int>(end->getItems().size()), c.slots);
        // The list alone could look right while old slots stayed attached, so the panel's children
        // are counted too.
        EXPECT_EQ(troops->getChildrenCount(), own + static_cast<size_t>(c.slots));
        end->removeAllItem();
        EXPECT_TRUE(end->getItems().empty());
        EXPECT_EQ(troops->getChildrenCount(), own);
        // Takes the panel off the screen before the next case adds its own. The items reference
        // points into this panel and must not be used after this.
        end->removeFromParentAndCleanup(true);
    }
}

TEST_F(ReplayPanelsTest, PlayAgainHidesThePanelsAndReplaysOnceTheCloudsHaveMet) {
    GuiReplayBottomRight* panel = onScreen(GuiReplayBottomRight::create());
    panel->initGui();
    // The result has to be registered before the tap, since play again hides the panel that was
    // kept.
    GuiReplayEnd* end = resultPanel();
    panel->showPlayAgainButton();
    EXPECT_FALSE(panel->isWidgetShown("btnNextSpeed"));
    // The button is checked in its own right as well as by widget name, because it is the node
    // that takes the tap.
    ASSERT_NE(panel->getSpeedButton(), nullptr);
    EXPECT_FALSE(panel->getSpeedButton()->isVisible());
    EXPECT_TRUE(panel->isWidgetShown("buttonPlayAgain"));
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    EXPECT_EQ(visibleButton(scene, "btnNextSpeed"), nullptr);
    fr::Button* again = visibleButton(scene, "buttonPlayAgain");
    ASSERT_NE(again, nullptr);
    tapNode(again);
    // Both panels hide at the tap itself, while the replay waits for the transition. Hence the
    // count is still 0 here and reaches 1 only after the scene has run for 1.5 seconds.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(end->isVisible());
    EXPECT_EQ(replays->replays, 0) << "played again once the clouds have met";
    runFor(1.5);
    EXPECT_EQ(replays->replays, 1);
    // The next replay starts on the speed button again.
    panel->initGui();
    EXPECT_TRUE(panel->isWidgetShown("btnNextSpeed"));
    EXPECT_FALSE(panel->isWidgetShown("buttonPlayAgain"));
}

TEST_F(ReplayPanelsTest, PanelsNotYetBuiltTakeEveryCallWithoutALayout) {
    // Troops and a clan icon are set so that the calls below have something to show and only the
    // layout to hold it is absent.
    useTroops(3);
    battle->attackerClanIcon = 5;
    GuiReplayTopRight* attacker = onScreen(GuiReplayTopRight::create());
    GuiReplayBottomRight* speed = onScreen(GuiReplayBottomRight::create());
    GuiTimeReplayBattle* clock = onScreen(GuiTimeReplayBattle::create());
    GuiReplayEnd* end = onScreen(GuiReplayEnd::create());
    // Registered directly, because resultPanel would call initGUI and so build the layout this
    // test does without.
    replays->keepEndGui(end);
    attacker->updateResource();
    // A label that does not exist reads as an empty string.
    EXPECT_EQ(attacker->getLabelText("label_Gold"), "");
    EXPECT_EQ(attacker->getClanBadge(), nullptr);
    speed->setTextSpeed(2);
    speed->showPlayAgainButton();
    EXPECT_EQ(speed->getSpeedButton(), nullptr);
    clock->setTime(10, 0);
    clock->loop();
    // The time text is available from the clock even with no label to write it to.
    EXPECT_EQ(clock->getTimeText(), "10s");
    clock->updateEffectTheme();
    EXPECT_FALSE(clock->isThemeShown());
    end->loadResultInfo();
    EXPECT_TRUE(end->getItems().empty()) << "no troop panel to hold them";
    // Called directly, as there is no button to tap without a layout. The sender is null, so the
    // handler must not depend on it.
    speed->onPlayAgainClick(nullptr, 0);
    runFor(1.5);
    // The replay still starts, exactly once, with neither panel built.
    EXPECT_EQ(replays->replays, 1);
}

} // namespace
