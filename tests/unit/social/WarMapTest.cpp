// The war map's member slots and their two panels: as many slots as the larger side, the stars'
// pictures and smoke, the war castle strip and army grid with the 15004 reply, and the loot of
// the information panel read within its table.
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/ClanWar/WarLoot.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Battle/BattleTroopItem.h"
#include "Game/GUIs/ClanWar/ClanMapGUI.h"
#include "Game/GUIs/ClanWar/ClanRequestName.h"
#include "Game/GUIs/ClanWar/ClanWarDonateGUI.h"
#include "Game/GUIs/ClanWar/ClanWarInfoGUI.h"
#include "Game/GUIs/ClanWar/ClanWarScreens.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "support/WarStage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;
using namespace war_fixtures;

// Level 7 is what the star cases later see as "clan_war/TH/lv7.png". The other fields keep their
// defaults, so a new member has no defence recorded until a test fills one in.
DataWarClansTownhall member(int userId, const std::string& name) {
    DataWarClansTownhall m;
    m.userId = userId;
    m.name = name;
    m.townHallLevel = 7;
    return m;
}

class WarMapTest : public war_testing::WarStage {
protected:
    // The war day is told by comparing weekDay with these dates, so 3 against readyDate 3 is the
    // prepare day. A test that needs the battle sets weekDay to 4 to match attackDate. The
    // challenge dates of 9 match neither day.
    void SetUp() override {
        WarStage::SetUp();
        war = ClanWarMgr::getInstance();
        war->readyDate = 3;
        war->attackDate = 4;
        war->challengeRegisterDate = 9;
        war->challengeAttackDate = 9;
        war->weekDay = 3; // the prepare day
        war->myClan.clanId = kOwnClan;
        war->enemyClan.clanId = 77;
        GameDataMgr::gameState = GameState::kClanWarMap;
    }
    // The map goes before the base fixture tears down, so it does not outlive the stage it was
    // opened on.
    void TearDown() override {
        ClanWarView::get().hideClanWarMap();
        WarStage::TearDown();
    }
    // Own index 0 is the player himself and the others get 5000 + i, so index 1 is user 5001;
    // enemies get 7000 + i. The member lists are emptied and refilled, while the clan ids from
    // SetUp stay.
    void sides(int own, int enemy) {
        war->myClan.members.clear();
        war->enemyClan.members.clear();
        for (int i = 0; i < own; ++i) war->myClan.members.push_back(member(i == 0 ? kOwnId : 5000 + i, "own"));
        for (int i = 0; i < enemy; ++i) war->enemyClan.members.push_back(member(7000 + i, "enemy"));
    }
    // The clan and the flag passed to the view have to name the same side. The result may be null,
    // which is why the callers assert on it before using it.
    ClanMapGUI* openMap(bool enemy) {
        ClanWarView::get().showClanWarMap(enemy ? war->enemyClan : war->myClan, enemy);
        return ClanWarScreens::currentMap();
    }
    ClanWarMgr* war = nullptr;
};

// ---- the map ----

TEST_F(WarMapTest, TheMapHasTheLargerSidesSlotsAndTheOwnSideHidesTheRest) {
    sides(3, 5);
    ClanMapGUI* map = openMap(false);
    ASSERT_NE(map, nullptr);
    // max(3, 5) = 5 slots exist even while the own side of three is shown. Slots 3 and 4 are
    // hidden rather than missing, so the switch below can show them on the same map object.
    ASSERT_EQ(map->slotCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(map->isSlotShown(i), i < 3) << "own side, slot " << i;
    ClanWarView::get().showMapSide(true, false);
    EXPECT_TRUE(map->isShowingEnemy());
    EXPECT_FALSE(war->isShowingMyClan);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(map->isSlotShown(i)) << "enemy side, slot " << i;
    // The enemy's slots stand on the right island.
    EXPECT_GE(map->slotAt(0)->getPositionX(), ClanMapGUI::kMapWidth);
}

TEST_F(WarMapTest, TwoStarsBurnTheTownHallAndThreeDestroyIt) {
    war->weekDay = 4; // the battle day
    sides(1, 4);
    struct Case {
        int stars;
        const char* picture;
        bool smoke;
    };
    // Stars 0 and 1 leave the level picture alone. The change comes at two stars, which is also
    // where the smoke begins, so the rows test both sides of that limit.
    const Case cases[] = {{0, "clan_war/TH/lv7.png", false},
                          {1, "clan_war/TH/lv7.png", false},
                          {2, "clan_war/TH/destroyed0.png", true},
                          {3, "clan_war/TH/destroyed1.png", true}};
    // The fields are the attacker's id, his name, the percent and the stars. With no stars the id
    // is 0, meaning nobody attacked. The defences are stored before openMap, which hands this clan
    // to the view.
    for (size_t i = 0; i < 4; ++i)
        war->enemyClan.members[i].bestDefence = {cases[i].stars ? kOwnId : 0, "Ada", 50, cases[i].stars};
    ClanMapGUI* map = openMap(true);
    ASSERT_NE(map, nullptr);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].stars);
        EXPECT_EQ(map->slotPicture(static_cast<int>(i)), cases[i].picture);
        EXPECT_EQ(map->isSmoking(static_cast<int>(i)), cases[i].smoke);
    }
    // The smoke over one town hall never outgrows its pool, however long it burns.
    for (int n = 0; n < 3 * ClanMapGUI::kSmokePerSlot; ++n) map->playEffectDestroyed(nullptr, map->slotAt(3));
    // Slot 3 was already smoking when the calls began, and three times the pool was asked for on
    // top. The exact count shows that the pool is filled and then no longer grows.
    EXPECT_EQ(map->smokeSprites(3), ClanMapGUI::kSmokePerSlot);
}

// On the prepare day a tap on an own member opens the war castle panel, on an enemy the
// information panel of the loot; next goes round the shown side.
TEST_F(WarMapTest, ATapOpensTheMembersPanelAndNextGoesRound) {
    sides(2, 1);
    ClanMapGUI* map = openMap(false);
    ASSERT_NE(map, nullptr);
    fr::Button* own = layout_widgets::hostedButton(map->slotAt(1), "TH_btn");
    ASSERT_NE(own, nullptr);
    map->selectMember(own, 32);
    ASSERT_NE(ClanWarDonateGUI::getCurInstance(), nullptr);
    EXPECT_EQ(ClanWarDonateGUI::getCurInstance()->getMember().userId, 5001);
    EXPECT_TRUE(map->hasSelection());
    // Index 1 is the last of two own members, so next wraps to 0, and the open panel has to follow
    // the selection to the player's own entry.
    map->nextMem();
    EXPECT_EQ(map->getSelectedMember(), 0);
    EXPECT_EQ(ClanWarDonateGUI::getCurInstance()->getMember().userId, kOwnId);
    // The enemy side is shown before its button is fetched, because the same slots serve both
    // sides and the tap is judged by the side on view.
    ClanWarView::get().showMapSide(true, false);
    fr::Button* enemy = layout_widgets::hostedButton(map->slotAt(0), "TH_btn");
    map->selectMember(enemy, 32);
    // Selecting an enemy also has to close the war castle panel left open by the own member, so
    // that the two panels do not stand together.
    EXPECT_EQ(ClanWarDonateGUI::getCurInstance(), nullptr);
    ASSERT_NE(ClanWarInfoGUI::getCurInstance(), nullptr);
    EXPECT_EQ(ClanWarInfoGUI::getCurInstance()->getKind(), 2);
}

// ---- the war castle panel ----

TEST_F(WarMapTest, ATroopThatWouldOverfillTheCastleIsDisabled) {
    // The room arithmetic below rests on the housing spaces in the loaded table, so they are
    // asserted first. A changed table then fails here and not in the button checks.
    JsonMgr::getInstance()->init();
    ASSERT_EQ(JsonMgr::getInstance()->getHousingSpace("ARM_1"), 1);
    ASSERT_EQ(JsonMgr::getInstance()->getHousingSpace("ARM_4"), 5);
    sides(2, 1);
    // 17 of 20 taken: room for 3.
    war->myClan.members[1].castleCapacity = 20;
    // The second field is the count: 17 troops of space 1 take 17. One more ARM_1 makes 18 and
    // fits into 20, while one ARM_4 makes 22 and does not.
    war->myClan.members[1].troops = {{"ARM_1", 17, 1}};
    war->warArmy = std::make_unique<std::vector<TroopStruct>>(
        std::vector<TroopStruct>{{"ARM_1", 4, 2}, {"ARM_4", 2, 1}, {"ARM_11", 1, 1}, {"SPE_1", 2, 1}, {"ARM_2", 0, 1}});
    ClanWarDonateGUI* panel = ClanWarDonateGUI::getinstance();
    ASSERT_NE(panel, nullptr);
    panel->startWithMember(war->myClan.members[1]);
    // The army grid is filled by this call, so it must come before the items are read.
    panel->showDonateGUI(nullptr, 32);
    const std::vector<BattleTroopItem*>& items = panel->getArmyItems();
    ASSERT_EQ(items.size(), 2u) << "no heroes, spells or empty entries";
    EXPECT_EQ(items[0]->getCode(), "ARM_1");
    EXPECT_TRUE(items[0]->getButton()->isEnabled());
    EXPECT_EQ(items[1]->getCode(), "ARM_4");
    EXPECT_FALSE(items[1]->getButton()->isEnabled());

    // A troop given: one request, none more until the answer, whose strip shows the new troop.
    sent.clear();
    panel->donateTroop(items[0]->getButton(), 32);
    // The second tap comes while the first request is unanswered, and the waiting state swallows
    // it. Without that, two taps could give more than the castle has room for.
    panel->donateTroop(items[0]->getButton(), 32);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, clan_war_cmd::DONATE_TROOP);
    EXPECT_TRUE(panel->isWaiting());
    Body answer;
    // The answer carries the own id and 5001, the member on the panel. ARM_2 is a code the castle
    // did not hold, so it becomes a second entry beside ARM_1 instead of raising its count.
    answer.intv(kOwnId).intv(5001).byte(1).str("ARM_2").byte(2).byte(1);
    ASSERT_TRUE(deliver(wire_bytes::reply(clan_war_cmd::DONATE_TROOP, 0, answer)));
    EXPECT_FALSE(panel->isWaiting());
    ASSERT_EQ(panel->getCastleItems().size(), 2u);
    EXPECT_EQ(panel->getCastleItems()[1]->getCode(), "ARM_2");
    // The panel's own copy of the member has to grow with the strip, not just the pictures.
    EXPECT_EQ(panel->getMember().troops.size(), 2u);
}

TEST_F(WarMapTest, TheCastleStripShowsAtLeastFiveSlots) {
    sides(2, 1);
    // The values stand below, at and above the minimum of five: 0 and 4 entries still give five
    // slots, 5 gives five and 7 gives seven.
    for (int entries : {0, 4, 5, 7}) {
        SCOPED_TRACE(entries);
        // This is a copy, so the troops pushed in one pass do not pile up on the manager's member
        // in the next.
        DataWarClansTownhall m = war->myClan.members[1];
        m.castleCapacity = 40;
        for (int i = 0; i < entries; ++i) m.troops.push_back({"ARM_" + std::to_string(i + 1), 1, 1});
        ClanWarDonateGUI* panel = ClanWarDonateGUI::getinstance();
        panel->startWithMember(m);
        EXPECT_EQ(panel->getEmptySlotCount(), std::max(5, entries));
        // The strip must hold exactly this pass's entries; leftovers of an earlier start would
        // raise the count.
        EXPECT_EQ(static_cast<int>(panel->getCastleItems().size()), entries);
    }
}

TEST_F(WarMapTest, TheNinthTroopStartsTheSecondRow) {
    sides(2, 1);
    war->myClan.members[1].castleCapacity = 200;
    std::vector<TroopStruct> army;
    // Nine entries share one code and still give nine items, so the grid does not merge equal
    // codes. The capacity of 200 leaves room for them all.
    for (int i = 0; i < 9; ++i) army.push_back({"DAR_7", 1, 1});
    war->warArmy = std::make_unique<std::vector<TroopStruct>>(army);
    ClanWarDonateGUI* panel = ClanWarDonateGUI::getinstance();
    panel->startWithMember(war->myClan.members[1]);
    panel->showDonateGUI(nullptr, 32);
    const std::vector<BattleTroopItem*>& items = panel->getArmyItems();
    ASSERT_EQ(items.size(), 9u);
    for (int i = 1; i < 8; ++i) EXPECT_FLOAT_EQ(items[i]->getPositionY(), items[0]->getPositionY());
    // Items 0 to 7 share one height. Item 8 has a smaller y and the x of item 0, so the row breaks
    // after eight and the column starts over.
    EXPECT_LT(items[8]->getPositionY(), items[0]->getPositionY());
    EXPECT_FLOAT_EQ(items[8]->getPositionX(), items[0]->getPositionX());
}

// The player's own war castle: its donate button opens his request text, which goes out as 15018.
TEST_F(WarMapTest, ThePlayersOwnCastleEditsHisRequestText) {
    sides(2, 1);
    war->myClan.members[0].requestText = "need archers";
    ClanWarDonateGUI* panel = ClanWarDonateGUI::getinstance();
    panel->startWithMember(war->myClan.members[0]);
    panel->showDonateGUI(nullptr, 32);
    EXPECT_EQ(ClanWarDonateGUI::getCurInstance(), nullptr) << "the panel goes for the dialog";
    ClanRequestName* dialog = ClanRequestName::getCurInstance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getText(), "need archers");
    dialog->setText("giants please");
    // Cleared after the dialog opened, so the single request counted below is the one sent by
    // accept.
    sent.clear();
    dialog->accept(nullptr, 32);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, clan_war_cmd::REQUEST_TROOP);
    // The body is nothing but the edited string, so neither the old text nor a member id travels
    // with it.
    EXPECT_EQ(sent[0].body, Body().str("giants please").bytes());
}

// ---- the information panel ----

TEST_F(WarMapTest, TheLootIsReadWithinItsTable) {
    auto config = std::make_unique<rapidjson::Document>();
    config->Parse(R"({"resourceRop": [{"goldRop": 1, "elixirRop": 2, "darkRop": 3},
                                      {"goldRop": 10, "elixirRop": 20, "darkRop": 30}]})");
    struct Case {
        int level;
        WarLoot loot;
    };
    // The level is used directly as a zero-based row index: 0 reads the first row and 1 the
    // second. With two rows, 2 is the first index past the end; it, 40 and -1 all give an empty
    // loot.
    const Case cases[] = {{0, {1, 2, 3}}, {1, {10, 20, 30}}, {2, {}}, {40, {}}, {-1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(war_loot::atTownHallLevel(config.get(), c.level), c.loot);
    }
    EXPECT_EQ(war_loot::atTownHallLevel(nullptr, 1), WarLoot{});
    // The panel of an enemy beyond the table shows nothing to loot; attacks left enable attack.
    war->config = std::move(config);
    war->attacksLeft = 1;
    DataWarClansTownhall enemy = member(7001, "Eve");
    enemy.townHallLevel = 11;
    ClanWarInfoGUI* info = ClanWarInfoGUI::getinstance();
    ASSERT_NE(info, nullptr);
    info->startWithMember(enemy, 1);
    EXPECT_EQ(info->getLoot(), WarLoot{});
    EXPECT_TRUE(layout_widgets::hostedButton(info->getRoot(), "atk_btn")->isEnabled());
    EXPECT_FALSE(layout_widgets::hostedButton(info->getRoot(), "replay_btn")->isEnabled()) << "nobody attacked him";
    // An attacker in bestDefence is what enables the replay. The attacks left are taken to 0 at
    // the same time, so both buttons change places when the panel is started again with the
    // changed member.
    enemy.bestDefence = {kOwnId, "Ada", 70, 2};
    war->attacksLeft = 0;
    info->startWithMember(enemy, 1);
    EXPECT_TRUE(layout_widgets::hostedButton(info->getRoot(), "replay_btn")->isEnabled());
    EXPECT_FALSE(layout_widgets::hostedButton(info->getRoot(), "atk_btn")->isEnabled());
}

} // namespace
