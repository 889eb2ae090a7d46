// The army bar under the battle: its slots from the army list (event spells to the Olympus panel,
// the clan slot, the empty tail), selection and deployment through the map tap, the level stars,
// the hero's skill button and its debounce, and the donation tile's index check.
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Battle/BattleGui.h"
#include "Game/GUIs/Battle/BattleHud.h"
#include "Game/GUIs/Battle/BattleTroopGui.h"
#include "Game/GUIs/Battle/BattleTroopItem.h"
#include "Game/GUIs/Clan/DonateTroopGui.h"
#include "Game/GUIs/Event/OlympusBattleGui.h"
#include "Game/Network/ServerCommunication.h"
#include "BattleBuildingStage.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "support/AppFixture.h"
#include "support/CityMapStage.h"
#include "support/Fingers.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// A hero on the field whose skill works once.
class SkillHero : public BattleObject {
public:
    // Side and code make it the attacker's unit of that type, which is how a slot's skill tap can
    // be matched to it.
    explicit SkillHero(const std::string& code) {
        kind = KIND_UNIT;
        side = SIDE_ATTACKER;
        typeCode = code;
    }
    // The count tells a refused tap from a cast one, and skillUsed is the mark that a rebuilt bar
    // goes by when it draws the slot.
    void activeSkill() override {
        ++casts;
        skillUsed = true;
    }
    int casts = 0;
};

// Fixture with a fresh battle and the HUD's own army bar. Both pointers are borrowed from
// singletons, so they hold only between SetUp and TearDown.
class ArmyBarTest : public testing_support::AppFixture {
protected:
    // The silent send observer goes in before anything else touches the server singleton, and the
    // map config is loaded before the map is set up from it.
    void SetUp() override {
        AppFixture::SetUp();
        ServerCommunication::sendObserver = [](const CPacket&) {};
        ServerCommunication::getInstance();
        JsonMgr::getInstance()->init();
        MapMgr::getInstance()->getMapConfig();
        MapMgr::getInstance()->initMap();
        // Drops a battle left by an earlier test, so that getInstance hands out a new one with no
        // army, tick or drop carried over.
        BattleMgr::destroyInstance();
        battle = BattleMgr::getInstance();
        battle->init();
        GameDataMgr::getInstance();
        GameDataMgr::gameState = 1;
        // A fatal failure in SetUp keeps the test body from running, so the tests use bar without
        // a null check of their own.
        ASSERT_NE(BattleHud::gui(), nullptr);
        bar = BattleHud::gui()->getTroopBar();
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override {
        // The observer is static and would outlive this test, so it is cleared here.
        ServerCommunication::sendObserver = nullptr;
        BattleMgr::destroyInstance();
        AppFixture::TearDown();
    }
    // A battle opened with that army (and clan troops when asked).
    void open(const std::vector<TroopStruct>& army, bool clan) {
        // An entry is type, count, level. The bar is filled by the time onGetBattleInfo returns,
        // so tests read its slots right after open without stepping a frame. Calling it again
        // refills the same bar, which the table tests rely on.
        BattleDescription d;
        d.opponentName = "Bob";
        d.army = army;
        if (clan) d.attackerClanTroops = {{"ARM_3", 2, 1}};
        battle->onGetBattleInfo(d);
    }
    // An empty slot gives an empty string, so the result can be compared with an expected list
    // padded to the bar's length.
    std::vector<std::string> codes() const {
        std::vector<std::string> out;
        for (const BattleTroopItem* item : bar->getItems()) out.push_back(item->getCode());
        return out;
    }
    // Codes cycle through ARM_1 to ARM_9 while counts run from 1 to n. The tenth entry is
    // therefore ARM_1 again with count 10, so longer lists also show that equal codes are not
    // merged into one slot. The hero codes ARM_11 and ARM_12 never come up.
    static std::vector<TroopStruct> army(int n) {
        std::vector<TroopStruct> out;
        for (int i = 0; i < n; ++i) out.push_back({"ARM_" + std::to_string(i % 9 + 1), i + 1, 2});
        return out;
    }
    // A missing label turns into a text that no count can equal, so the comparison fails with a
    // readable message instead of a null access.
    static std::string labelText(const BattleTroopItem* item) {
        return item->getCountLabel() ? item->getCountLabel()->getString() : "(no label)";
    }

    BattleMgr* battle = nullptr;
    BattleTroopGui* bar = nullptr;
};

// The bar is its strip along the bottom, so the display's buttons stand above it on the screen.
TEST_F(ArmyBarTest, TheBarIsItsStripAndTheDisplaysButtonsStandAboveIt) {
    open(army(3), false);
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    // The content size is unscaled, so the height seen on the screen needs the bar's own scale.
    const float barHeight = bar->getContentSize().height * bar->getScaleY();
    EXPECT_GT(barHeight, 0.f);
    EXPECT_LT(barHeight, visibleHeight / 3);
    for (fr::Button* button : {BattleHud::gui()->getNextButton(), BattleHud::gui()->getEndButton()}) {
        ASSERT_NE(button, nullptr);
        // The button's position is taken as its centre, so half its height goes each way.
        const float bottom = button->getPositionY() - button->getContentSize().height / 2;
        const float top = button->getPositionY() + button->getContentSize().height / 2;
        // Half a unit of slack absorbs rounding in the layout.
        EXPECT_GE(bottom, barHeight - 0.5f) << button->getName();
        EXPECT_LE(top, visibleHeight) << button->getName() << " is on the screen";
    }
}

TEST_F(ArmyBarTest, TheBarHasASlotPerEntryThenTheClanSlotThenEmptyOnesAndAtLeastFifteen) {
    struct Case {
        const char* name;
        int entries;
        bool clan;
        // The bar has one slot more than the army has entries, and at least fifteen. Twenty
        // entries give 21 slots either way: the last one holds the clan troops or stays empty.
        // Fourteen entries give 15, the same as the minimum.
        size_t slots;
    };
    const Case table[] = {
        {"three entries with clan troops", 3, true, 15},
        {"three entries without", 3, false, 15},
        {"no army at all", 0, true, 15},
        {"fourteen entries", 14, false, 15},
        {"twenty entries", 20, false, 21},
        {"twenty entries with clan troops", 20, true, 21},
    };
    // All cases refill one bar, so each also shows that nothing of the case before is left: the
    // empty army follows one with three entries.
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        const std::vector<TroopStruct> list = army(c.entries);
        open(list, c.clan);
        ASSERT_EQ(bar->getItems().size(), c.slots);
        std::vector<std::string> expected;
        for (const TroopStruct& t : list) expected.push_back(t.type);
        if (c.clan) expected.push_back("Clan");
        // Pads the expected codes with empty strings for the tail, so a filled slot in the wrong
        // place fails as well as a missing one.
        expected.resize(c.slots, "");
        EXPECT_EQ(codes(), expected);
        EXPECT_EQ(bar->getFilledCount(), c.entries + (c.clan ? 1 : 0));
        for (size_t i = 0; i < c.slots; ++i) {
            const BattleTroopItem* item = bar->getItems()[i];
            EXPECT_EQ(item->getName(), "troop_slot_" + std::to_string(i));
            EXPECT_EQ(item->getIndex(), static_cast<int>(i));
            const float w = item->getContentSize().width;
            // Slots are placed by their centres, the first with its left edge at 10, and the step
            // is two less than the width, so neighbours overlap by 2. With a width of 100 the
            // centres are 60, 158, 256.
            EXPECT_FLOAT_EQ(item->getPosition().x, 10 + w / 2 + (w - 2) * i) << i;
            // Empty slots have no button; the others are tapped by name.
            EXPECT_EQ(item->getButton() != nullptr && item->getButton()->getParent() == item, !expected[i].empty());
            // The name is checked only on filled slots, since an empty one may have no button to
            // ask.
            if (item->getButton() && !expected[i].empty())
                EXPECT_EQ(item->getButton()->getName(), "troop_button_" + std::to_string(i));
        }
        // The generated army gives its first entry a count of 1. Without an army the first slot is
        // the clan's, so the label is left unchecked.
        if (c.entries > 0) EXPECT_EQ(labelText(bar->getItems()[0]), "x1");
        // The first slot is chosen.
        EXPECT_EQ(bar->getSelectedIndex(), 0);
        // The battle must hold the same choice as the bar, because a map tap deploys by this code.
        // With no army that is "Clan".
        EXPECT_EQ(battle->selectedCode, expected[0]);
        // The single frame is moved into the chosen slot as its child, so its parent tells which
        // slot is marked.
        EXPECT_EQ(bar->getSelectionFrame()->getParent(), bar->getItems()[0]);
        EXPECT_TRUE(bar->getSelectionFrame()->isVisible());
    }
}

TEST_F(ArmyBarTest, EventSpellsGoToTheOlympusPanelCappedButTheFirstAndTheSlotsCloseUp) {
    struct Case {
        const char* name;
        std::vector<TroopStruct> army;
        // The panel has a fixed place for each event spell: here SPE_11 is looked for at 0, SPE_12
        // at 1 and SPE_13 at 2.
        int panelSlot;
        int shown;
        std::vector<std::string> slotCodes; // the filled ones
        // The battle's own list changes too: event spells move behind the rest, and a capped count
        // is written back.
        std::vector<TroopStruct> listAfter;
    };
    // The cap is 5: eight SPE_12 become 5, two SPE_13 stay 2, and SPE_11 is exempt and keeps its
    // 8. The walk from the end meets SPE_11 before SPE_12 in the third case, so they are appended
    // in that order, the reverse of how they came.
    const Case table[] = {
        {"a capped one",
         {{"ARM_1", 3, 1}, {"SPE_12", 8, 1}, {"ARM_2", 4, 1}},
         1,
         5,
         {"ARM_1", "ARM_2"},
         {{"ARM_1", 3, 1}, {"ARM_2", 4, 1}, {"SPE_12", 5, 1}}},
        {"the uncapped one",
         {{"SPE_11", 8, 1}, {"ARM_1", 3, 1}, {"SPE_1", 2, 1}},
         0,
         8,
         {"ARM_1", "SPE_1"},
         {{"ARM_1", 3, 1}, {"SPE_1", 2, 1}, {"SPE_11", 8, 1}}},
        {"both, walked from the end",
         {{"ARM_1", 3, 1}, {"SPE_12", 8, 1}, {"ARM_2", 4, 1}, {"SPE_11", 8, 1}},
         1,
         5,
         {"ARM_1", "ARM_2"},
         {{"ARM_1", 3, 1}, {"ARM_2", 4, 1}, {"SPE_11", 8, 1}, {"SPE_12", 5, 1}}},
        {"below the cap", {{"SPE_13", 2, 1}, {"ARM_1", 3, 1}}, 2, 2, {"ARM_1"}, {{"ARM_1", 3, 1}, {"SPE_13", 2, 1}}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // The panel is shared by the cases, so counts from the case before are cleared first.
        BattleHud::gui()->getOlympusPanel()->resetGUI();
        open(c.army, false);
        EXPECT_EQ(BattleHud::gui()->getOlympusPanel()->getCount(c.panelSlot), c.shown);
        EXPECT_EQ(battle->getArmy(), c.listAfter);
        int spells = 0;
        // Adds up true results as 1, giving the number of event spells in the list.
        for (const TroopStruct& t : c.army) spells += BattleTroopGui::isSuperSpell(t.type);
        // A slot given up to the panel is not made up for at the tail, so two event spells leave
        // the bar two short of its usual minimum.
        ASSERT_EQ(bar->getItems().size(), static_cast<size_t>(BattleTroopGui::kLeastSlots - spells));
        std::vector<std::string> expected = c.slotCodes;
        expected.resize(bar->getItems().size(), "");
        EXPECT_EQ(codes(), expected);
        // No gap where the spells were.
        for (size_t i = 0; i < bar->getItems().size(); ++i)
            EXPECT_EQ(bar->getItems()[i]->getIndex(), static_cast<int>(i));
        EXPECT_EQ(bar->getFilledCount(), static_cast<int>(c.slotCodes.size()));
    }
}

TEST_F(ArmyBarTest, LevelStarsKeepTheirSizeToLevelSixThenShrinkToFitTheBar) {
    struct Case {
        int level;
        size_t stars;
        float scale;
    };
    // Up to level 6 a star has scale 0.8, so six of them span 4.8 star widths. Above that the
    // scale is 4.8 divided by the level, which keeps the row at that span: ten stars at 0.48 also
    // take 4.8 widths.
    const Case table[] = {{1, 1, 0.8f}, {5, 5, 0.8f}, {6, 6, 0.8f}, {7, 7, 4.8f / 7}, {10, 10, 4.8f / 10}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.level);
        BattleTroopItem* item = BattleTroopItem::create();
        item->setDeployTroop({"ARM_2", 3, c.level}, 0);
        ASSERT_NE(item->getStarBar(), nullptr);
        const auto& stars = item->getStarBar()->getChildren();
        ASSERT_EQ(stars.size(), c.stars);
        for (size_t i = 0; i < stars.size(); ++i) {
            EXPECT_FLOAT_EQ(stars[i]->getScale(), c.scale);
            const float sw = stars[i]->getContentSize().width;
            // Stars stand side by side by their centres, and the scale applies to the offset as
            // well as the size. With a star 20 wide at level 10, the second centre is at 30 * 0.48
            // = 14.4.
            EXPECT_FLOAT_EQ(stars[i]->getPosition().x, (sw / 2 + i * sw) * c.scale);
        }
        EXPECT_TRUE(item->getLevelText().empty());
    }
}

TEST_F(ArmyBarTest, AHeroShowsItsLevelInsteadOfStarsAndCount) {
    BattleTroopItem* item = BattleTroopItem::create();
    item->setDeployTroop({"ARM_12", 1, 7}, 0);
    // The space before the digit makes this the whole number 7 and not the end of 17, and leaves
    // the wording before it free.
    EXPECT_NE(item->getLevelText().find(" 7"), std::string::npos) << item->getLevelText();
    ASSERT_NE(item->getCountLabel(), nullptr);
    // The label is still made for a hero, just hidden, so code that updates the count finds it
    // there.
    EXPECT_FALSE(item->getCountLabel()->isVisible());
}

TEST_F(ArmyBarTest, DeployingTakesUnitsOffTheSlotButNeverBelowZero) {
    struct Case {
        int count, taken, left;
        bool enabledAfter;
    };
    // Taking more than is left stops at zero, also for INT_MAX. A negative amount changes nothing:
    // a bare subtraction of -5 would turn 3 into 8.
    const Case table[] = {
        {3, 1, 2, true}, {3, 3, 0, false}, {3, 10, 0, false}, {3, INT_MAX, 0, false}, {3, -5, 3, true}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.taken);
        BattleTroopItem* item = BattleTroopItem::create();
        item->setDeployTroop({"ARM_1", c.count, 1}, 0);
        item->subTroop(c.taken);
        EXPECT_EQ(item->getCount(), c.left);
        EXPECT_EQ(labelText(item), "x" + std::to_string(c.left));
        ASSERT_NE(item->getButton(), nullptr);
        // An ordinary troop's button goes dead once the slot is empty, which keeps a spent slot
        // from being chosen.
        EXPECT_EQ(item->getButton()->isEnabled(), c.enabledAfter);
    }
}

TEST_F(ArmyBarTest, ADeployedHerosSkillTapRightAfterADropIsIgnoredLaterItCastsAndGreys) {
    // ARM_11 has its skill from level 2 in the sample configuration.
    struct Case {
        const char* name;
        int level;
        // A tap fewer than three ticks after the last drop is taken as part of the same gesture
        // and ignored, so 2 is the last refused value and 3 the first that casts.
        int ticksAfterDrop;
        bool onField;
        int casts;
        bool greyed;
    };
    // The wait protects only a hero still on the field. When the hero is gone there is nothing to
    // cast, so the button greys at once, even one tick after the drop.
    const Case table[] = {
        {"two ticks after the drop", 2, 2, true, 0, false},
        {"in the same tick", 2, 0, true, 0, false},
        {"three ticks after", 2, 3, true, 1, true},
        {"the hero is gone: nothing cast, still greyed", 2, 3, false, 0, true},
        {"gone, even right after a drop", 2, 1, false, 0, true},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // The cases share one battle. A hero left on the field by an earlier case would be found
        // by the tap and spoil the cases that need none.
        battle->clearAllObj();
        battle->resetData();
        open({{"ARM_11", 1, c.level}}, false);
        BattleTroopItem* slot = bar->getItems()[0];
        // The picture is made along with the slot for a hero that has its skill, but stays hidden
        // until the hero is deployed.
        ASSERT_NE(slot->getSkillPicture(), nullptr);
        EXPECT_FALSE(slot->getSkillPicture()->isVisible());
        SkillHero* hero = nullptr;
        if (c.onField) {
            hero = new SkillHero("ARM_11");
            // The hero is put on the field by hand, because subTroop below only takes it off the
            // bar.
            battle->getBattleData()->addObj(hero);
        }
        battle->deployEnabled = true;
        // Tick and last drop start equal, so ticksAfterDrop is exactly the distance the tap is
        // judged by.
        battle->setTick(100);
        battle->lastDropTick = 100;
        ASSERT_TRUE(battle->subTroop("ARM_11", 1));
        // The deployed hero's slot is its skill button now.
        EXPECT_EQ(slot->getCount(), 0);
        EXPECT_TRUE(slot->getSkillPicture()->isVisible());
        // Unlike an ordinary troop, a hero with a skill keeps its button enabled at count zero,
        // since the button now casts.
        EXPECT_TRUE(slot->getButton()->isEnabled());
        EXPECT_NE(slot->getButton()->getBackgroundSprite()->getShaderProgramKey(), fr::Button::kShaderGrayKey);
        battle->setTick(100 + c.ticksAfterDrop);
        slot->onButtonClick(slot->getButton(), engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        // With no hero on the field there is no cast counter to read.
        if (hero) EXPECT_EQ(hero->casts, c.casts);
        EXPECT_EQ(slot->getButton()->isEnabled(), !c.greyed);
        EXPECT_EQ(slot->getSkillPicture()->getShaderProgramKey() == fr::Button::kShaderGrayKey, c.greyed);
        // The child with this tag is the blink frame around the picture. It goes away when the
        // skill greys and stays while the skill can still be used.
        EXPECT_EQ(slot->getSkillPicture()->getChildByTag(BattleTroopItem::kSkillTag) == nullptr, c.greyed);
        // A cast counts as a drop and moves the mark to the current tick, 103 in the third case.
        // An ignored tap, or a greying without a hero, leaves it at 100.
        EXPECT_EQ(battle->lastDropTick, c.casts ? 100 + c.ticksAfterDrop : 100);
    }
}

TEST_F(ArmyBarTest, AHeroWithoutItsSkillYetHasNoSkillButton) {
    open({{"ARM_11", 1, 1}, {"ARM_1", 2, 1}}, false);
    BattleTroopItem* slot = bar->getItems()[0];
    // At level 1 no picture is made at all, so users of this getter must allow for null even on a
    // hero's slot.
    EXPECT_EQ(slot->getSkillPicture(), nullptr);
    ASSERT_TRUE(battle->subTroop("ARM_11", 1));
    // With no skill to cast, the hero's slot goes dead at zero like any other troop's.
    EXPECT_FALSE(slot->getButton()->isEnabled());
}

TEST_F(ArmyBarTest, TheOlympusPackTakesTheSlotAfterTheArmyAndAChosenSlotStaysChosen) {
    struct Case {
        const char* name;
        std::vector<TroopStruct> army;
        bool clan;
        int olympusAt;
        std::string selected;
    };
    // The pack takes the first empty slot, index 2 behind one troop and the clan. With an empty
    // army that is slot 0, which is already chosen, so the battle's code has to change from empty
    // to "Olympus" although the choice itself does not move.
    const Case table[] = {
        {"after the army and the clan", {{"ARM_1", 2, 1}}, true, 2, "ARM_1"},
        {"an empty army: the pack is the chosen slot", {}, false, 0, "Olympus"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        open(c.army, c.clan);
        bar->setOlympusPackTroop();
        EXPECT_EQ(bar->getItems()[static_cast<size_t>(c.olympusAt)]->getCode(), "Olympus");
        EXPECT_EQ(battle->selectedCode, c.selected);
        EXPECT_EQ(bar->getSelectionFrame()->getParent(), bar->getItems()[0]);
    }
}

TEST_F(ArmyBarTest, ABarRebuiltMidBattleKeepsSpentSlotsUsedSkillsAndTheOlympusPack) {
    // ARM_11 has its skill from level 2 in the sample configuration.
    struct Case {
        const char* name;
        std::vector<TroopStruct> army;
        const char* deployed; // taken off the bar before the rebuild, "" for none
        bool heroOnField;     // an ARM_11 of the attacker on the field
        bool skillUsed;       // and its ability already used
        bool olympus;         // the Olympus pack still to deploy
        size_t slot;          // the slot looked at after the rebuild
        std::string code;     // its code
        bool enabled;         // its button
        bool skillShown;      // its skill picture seen
        bool greyed;          // the skill picture grey, its blink frame gone
    };
    // The ARM_9 that joins takes a slot of its own, so the pack's place behind a single troop is
    // index 2: ARM_1, ARM_9, Olympus. The last case looks at the same index and finds it empty.
    const std::vector<Case> cases = {
        {"a spent troop stays off",
         {{"ARM_1", 1, 1}, {"ARM_2", 3, 1}},
         "ARM_1",
         false,
         false,
         false,
         0,
         "ARM_1",
         false,
         false,
         false},
        {"a troop with units left", {{"ARM_1", 2, 1}}, "ARM_1", false, false, false, 0, "ARM_1", true, false, false},
        {"a deployed hero keeps its skill button",
         {{"ARM_11", 1, 2}},
         "ARM_11",
         true,
         false,
         false,
         0,
         "ARM_11",
         true,
         true,
         false},
        {"a used skill stays used", {{"ARM_11", 1, 2}}, "ARM_11", true, true, false, 0, "ARM_11", false, true, true},
        {"the Olympus pack keeps its slot",
         {{"ARM_1", 2, 1}},
         "",
         false,
         false,
         true,
         2,
         "Olympus",
         true,
         false,
         false},
        {"no pack once it is deployed", {{"ARM_1", 2, 1}}, "", false, false, false, 2, "", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle->clearAllObj();
        battle->resetData();
        open(c.army, false);
        // Set after the bar was first filled, so it is the rebuild that has to turn the flag into
        // a slot.
        battle->hasOlympusTroops = c.olympus;
        // The rebuild learns from the hero on the field whether the skill is still to be used, so
        // the hero and its flag must be there before the bar is rebuilt.
        if (c.heroOnField) {
            auto* hero = new SkillHero("ARM_11");
            hero->skillUsed = c.skillUsed;
            battle->getBattleData()->addObj(hero);
        }
        battle->deployEnabled = true;
        // An empty string means that nothing is taken off the bar.
        if (c.deployed[0]) {
            ASSERT_TRUE(battle->subTroop(c.deployed, 1));
        }
        // Troops that join mid-battle rebuild the bar.
        battle->addToTroopList({"ARM_9", 1, 1});
        ASSERT_GT(bar->getItems().size(), c.slot);
        // The slot is fetched after the rebuild, as a pointer taken before it need not belong to
        // the bar any more.
        const BattleTroopItem* slot = bar->getItems()[c.slot];
        EXPECT_EQ(slot->getCode(), c.code);
        // A button counts only when it hangs on the slot, because an empty slot may hold one that
        // was never attached.
        EXPECT_EQ(slot->getButton() && slot->getButton()->getParent() == slot && slot->getButton()->isEnabled(),
                  c.enabled);
        engine::Sprite* skill = slot->getSkillPicture();
        EXPECT_EQ(skill && skill->isVisible(), c.skillShown);
        EXPECT_EQ(skill && skill->getShaderProgramKey() == fr::Button::kShaderGrayKey, c.greyed);
        if (skill) {
            EXPECT_EQ(skill->getChildByTag(BattleTroopItem::kSkillTag) == nullptr, c.greyed);
        }
    }
}

TEST_F(ArmyBarTest, ATapOnASpentSlotOfTheRebuiltBarCastsNothingAndKeepsTheLastDrop) {
    open({{"ARM_1", 1, 1}, {"ARM_2", 3, 1}}, false);
    // A unit of the slot's code on the field: a tap would cast on it.
    auto* other = new SkillHero("ARM_1");
    battle->getBattleData()->addObj(other);
    battle->deployEnabled = true;
    battle->setTick(100);
    // The last drop lies ten ticks back, well past the wait of three, so it cannot be the wait
    // that stops a cast here.
    battle->lastDropTick = 90;
    ASSERT_TRUE(battle->subTroop("ARM_1", 1));
    battle->addToTroopList({"ARM_9", 1, 1});
    BattleTroopItem* slot = bar->getItems()[0];
    ASSERT_EQ(slot->getCode(), "ARM_1");
    // The rebuilt slot still shows the spent count and not the one the battle opened with.
    EXPECT_EQ(labelText(slot), "x0");
    ASSERT_NE(slot->getButton(), nullptr);
    EXPECT_FALSE(slot->getButton()->isEnabled());
    // The disabled button hands no tap on.
    if (slot->getButton()->isEnabled()) slot->onButtonClick(slot->getButton(), engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    EXPECT_EQ(other->casts, 0);
    EXPECT_EQ(battle->lastDropTick, 90);
}

TEST_F(ArmyBarTest, DonationTilesGiveTheTroopOfTheirTagAndNoOtherTag) {
    // A tile's tag is 480 plus an index into this list, so with two troops just 480 and 481 are
    // valid.
    GameDataMgr::getInstance()->troopList = {{"ARM_1", 5, 1}, {"ARM_4", 2, 1}};
    DonateTroopGui* donate = DonateTroopGui::getInstance();
    ASSERT_NE(donate, nullptr);
    struct Case {
        int tag;
        const char* donated;
    };
    // 479 and 482 lie one step outside on either side. The extremes matter because taking 480 off
    // INT_MIN does not fit in an int.
    const Case table[] = {{480, "ARM_1"}, {481, "ARM_4"}, {482, ""}, {479, ""}, {0, ""}, {INT_MIN, ""}, {INT_MAX, ""}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.tag);
        // Clears the last donated code, so a tag that gives nothing cannot pass or fail on the
        // result of the case before.
        donate->donateTroop("");
        BattleTroopItem* tile = BattleTroopItem::create();
        // The tile is built for ARM_1 in every case, so ARM_4 for tag 481 shows that the tag
        // decides and not the tile's own troop.
        tile->setDonateTroop({"ARM_1", 5, 1}, 0, 0);
        tile->setTag(c.tag);
        ASSERT_NE(tile->getButton(), nullptr);
        // The tile hands its tag on to the button, and the click handler is given the button.
        EXPECT_EQ(tile->getButton()->getTag(), c.tag);
        tile->onDonateClick(tile->getButton(), engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        EXPECT_EQ(donate->getLastDonated(), c.donated);
    }
}

TEST_F(ArmyBarTest, TheDonationTileIsEnabledOnlyWithUnitsLeftAndDonationsToMake) {
    struct Case {
        int remain, made;
        bool enabled;
    };
    // Five donations are the limit: with 4 made the tile still works, with 5 it does not. Having
    // no units left disables it even when none were made.
    const Case table[] = {{3, 0, true}, {3, 4, true}, {3, 5, false}, {0, 0, false}};
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << c.remain << "/" << c.made);
        BattleTroopItem* tile = BattleTroopItem::create();
        tile->setDonateTroop({"ARM_1", c.remain, 1}, 1, c.made);
        EXPECT_EQ(tile->getButton()->isEnabled(), c.enabled);
        auto* remain = dynamic_cast<LabelBM*>(tile->getChildByTag(BattleTroopItem::kRemainTag));
        ASSERT_NE(remain, nullptr);
        EXPECT_EQ(remain->getString(), std::to_string(c.remain));
        ASSERT_NE(tile->getDonatedLabel(), nullptr);
        // This label shows the second argument, the 1 passed above, and not the number of
        // donations made that varies by case.
        EXPECT_EQ(tile->getDonatedLabel()->getString(), "1");
    }
}

TEST_F(ArmyBarTest, TheArmyTilesMinusButtonNeverTakesOffMoreThanThereAre) {
    BattleTroopItem* tile = BattleTroopItem::create();
    tile->setTroopInArmyManager({"ARM_1", 2, 1}, 0);
    ASSERT_NE(tile->getMinusButton(), nullptr);
    EXPECT_FALSE(tile->getMinusButton()->isVisible());
    // Three clicks on two units: the last one must change nothing. The handler is called directly,
    // as the button is still hidden.
    for (int i = 0; i < 3; ++i) tile->onMinusButtonClick(tile->getMinusButton(), 0);
    EXPECT_EQ(tile->getRemoved(), 2);
    EXPECT_EQ(labelText(tile), "x0");
    // The total drops to 1 while 2 are marked as removed, so the removed number is pulled down to
    // the new total and the label stays at 1 - 1 = 0 instead of going negative.
    tile->updateTroopNumber(1);
    EXPECT_EQ(tile->getRemoved(), 1);
    EXPECT_EQ(labelText(tile), "x0");
}

TEST_F(ArmyBarTest, AFingerOnASlotChoosesItThroughTheScrollView) {
    auto* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // Touches reach the bar only through the running scene, so the HUD has to be part of it and
    // visible.
    scene->addChild(BattleHud::gui());
    open({{"ARM_1", 5, 1}, {"ARM_2", 3, 1}, {"SPE_1", 2, 1}}, false);
    BattleHud::gui()->setVisible(true);
    // One frame lets the scene and the layout settle before positions are read.
    step(1.f / 60);
    struct Case {
        int slot;
        const char* code;
    };
    // Slot 0 is chosen from the start, so it comes last. That way each tap has to change the
    // choice to pass.
    const Case table[] = {{2, "SPE_1"}, {1, "ARM_2"}, {0, "ARM_1"}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.code);
        fr::Button* button = bar->getItems()[static_cast<size_t>(c.slot)]->getButton();
        ASSERT_NE(button, nullptr);
        const engine::Size s = button->getContentSize();
        // The finger needs world coordinates, so the button's centre is converted from its own
        // space, which takes in the scroll offset and scale.
        const engine::Vec2 at = button->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
        testing_support::Fingers fingers;
        engine::Touch* t = fingers.down(at.x, at.y);
        // Press and release fall in separate frames, as with a real finger.
        step(1.f / 60);
        fingers.up(t, at.x, at.y);
        step(1.f / 60);
        EXPECT_EQ(bar->getSelectedIndex(), c.slot);
        EXPECT_EQ(battle->selectedCode, c.code);
    }
}

TEST_F(ArmyBarTest, AFingerDraggedFromASlotScrollsTheBarAndChoosesNothing) {
    auto* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    scene->addChild(BattleHud::gui());
    open({{"ARM_1", 5, 1}, {"ARM_2", 3, 1}}, false);
    BattleHud::gui()->setVisible(true);
    step(1.f / 60);
    // The drag starts on slot 1 because slot 0 is already chosen: a drag wrongly taken as a tap
    // would show as a change of choice.
    fr::Button* button = bar->getItems()[1]->getButton();
    const engine::Size s = button->getContentSize();
    const engine::Vec2 at = button->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
    const engine::Vec2 before = bar->getScrollView()->getInnerContainer()->getPosition();
    testing_support::Fingers fingers;
    engine::Touch* t = fingers.down(at.x, at.y);
    step(1.f / 60);
    // Ten moves of 20 take the finger 200 to the left, enough for the scroll view to treat it as a
    // drag. The release below is at that same end point.
    for (int i = 1; i <= 10; ++i) {
        fingers.move(t, at.x - 20.f * i, at.y);
        step(1.f / 60);
    }
    fingers.up(t, at.x - 200.f, at.y);
    step(1.f / 60);
    EXPECT_NE(bar->getScrollView()->getInnerContainer()->getPosition(), before);
    EXPECT_EQ(bar->getSelectedIndex(), 0);
    EXPECT_EQ(battle->selectedCode, "ARM_1");
}

// The frame of that name among the tile's children.
bool showsFrame(const BattleTroopItem* tile, const std::string& frame) {
    // Looks at direct children only. The cast skips labels and other nodes, and a sprite without a
    // frame is passed over before its name is asked for.
    for (const engine::Node* child : tile->getChildren())
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(child))
            if (sprite->displayFrame() && sprite->getShownFrameName() == frame) return true;
    return false;
}

TEST_F(ArmyBarTest, AReportTileShowsAUnitPictureOnlyFromTheFrameCache) {
    struct Case {
        const char* code;
        const char* frame;
        bool cached;
        // Without a cached frame the tile leaves the picture out and has 3 children instead of 4.
        // The rest is built all the same.
        size_t children; // background, picture when shown, count label, star bar
    };
    const Case table[] = {{"ARM_1", "ARM_1_Small.png", false, 3},
                          {"ARM_1", "ARM_1_Small.png", true, 4},
                          {"SPE_2", "spell/spell_icon_small/SPE_2.png", true, 4}};
    engine::Texture2D* sheet = engine::Texture2D::create("tiles.png", 64, 64);
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << c.code << (c.cached ? " cached" : " not cached"));
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        // Removed first in every case, so a frame cached earlier in the run cannot make the
        // uncached case show a picture.
        frames->removeSpriteFrameByName(c.frame);
        if (c.cached) frames->addSpriteFrame(engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 16, 16)), c.frame);
        BattleTroopItem* tile = BattleTroopItem::create();
        tile->setTroopBattleReport({c.code, 4, 2}, 0);
        EXPECT_EQ(showsFrame(tile, c.frame), c.cached);
        EXPECT_EQ(tile->getChildrenCount(), c.children);
        EXPECT_EQ(labelText(tile), "x4");
    }
}

TEST_F(ArmyBarTest, ALevelFromTheServerNeverMakesMoreStarsThanATileShows) {
    BattleTroopItem* item = BattleTroopItem::create();
    // With one star per level this value would ask for a billion sprites, so the number has to be
    // limited before any are made.
    item->setDeployTroop({"ARM_2", 3, 1000000000}, 0);
    ASSERT_NE(item->getStarBar(), nullptr);
    EXPECT_LE(item->getStarBar()->getChildren().size(), 20u);
}

// The tap on the map deploys what the bar has chosen.
class ArmyBarDeployTest : public battle_testing::BattleBuildingStage {
protected:
    void SetUp() override {
        BattleBuildingStage::SetUp();
        // The layout and fonts must be in place before initGui at the end of SetUp builds the bar.
        copySampleResource(BattleTroopGui::kLayoutFile);
        copySampleResource("tarn_gui/NewProject/font");
        ServerCommunication::sendObserver = [](const CPacket&) {};
        ServerCommunication::getInstance();
        GameDataMgr::getInstance();
        GameDataMgr::gameState = 1;
        BattleHud::gui()->getTroopBar()->initGui();
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        BattleBuildingStage::TearDown();
    }
};

TEST_F(ArmyBarDeployTest, AMapTapAfterTappingASlotDeploysThatSlotsCodeAndCountsItDown) {
    struct Case {
        int slot;
        const char* code;
        const char* labelAfter;
    };
    // Starts with slot 1 because slot 0 is chosen on opening, so the first case fails if the slot
    // tap is lost. Each label is one below the opening count: 2, 5 and 3 become 1, 4 and 2.
    const Case table[] = {{1, "SPE_1", "x1"}, {0, "ARM_1", "x4"}, {2, "ARM_2", "x2"}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.code);
        BattleDescription d;
        // SPE_1 is an ordinary spell, not an event one, so it keeps its slot between the two
        // troops.
        d.army = {{"ARM_1", 5, 2}, {"SPE_1", 2, 1}, {"ARM_2", 3, 1}};
        battle->onGetBattleInfo(d);
        battle->deployEnabled = true;
        battle->setTick(100);
        BattleTroopGui* bar = BattleHud::gui()->getTroopBar();
        ASSERT_GT(bar->getItems().size(), 2u);
        BattleTroopItem* slot = bar->getItems()[static_cast<size_t>(c.slot)];
        slot->onButtonClick(slot->getButton(), engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        EXPECT_EQ(bar->getSelectedIndex(), c.slot);
        EXPECT_EQ(battle->selectedCode, c.code);
        // The grid position is turned into the matching point on the screen, since onClickMap
        // takes a tap and not a tile.
        battle->onClickMap(testing_support::cityPoint(*city, 10.5, 10.5));
        ASSERT_EQ(battle->getUsedTroops().size(), 1u);
        EXPECT_EQ(battle->getUsedTroops()[0].type, c.code);
        ASSERT_NE(slot->getCountLabel(), nullptr);
        EXPECT_EQ(slot->getCountLabel()->getString(), c.labelAfter);
        // Empties the list of used troops, so the next case can again expect exactly one entry.
        battle->resetData();
    }
}

} // namespace
