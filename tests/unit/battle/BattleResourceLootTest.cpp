// Loot taken from storages, producers and the town hall as damage is dealt: the share that
// follows the hit points lost before each hit, the rest on the destroying hit or at the
// building's death (a buffed hit the share rule does not size), and the fill pictures.
#include "Game/Avatar/Avatar.h"
#include "Game/BattleObjects/BuildingResource.h"
#include "Game/BattleObjects/TownHall.h"
#include "unit/battle/BattleBuildingStage.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Notes the loot credited instead of paying it.
class CreditingBattleMgr : public battle_testing::NotingBattleMgr {
public:
    struct Credit {
        std::string key;
        int amount;
        bool operator==(const Credit& o) const { return key == o.key && amount == o.amount; }
    };
    void addMoney(const std::string& key, int amount) override { credits.push_back({key, amount}); }
    std::vector<Credit> credits;
};
using Credits = std::vector<CreditingBattleMgr::Credit>;

// Notes the rising loot pieces instead of launching them.
class WatchedResource : public BuildingResource {
public:
    std::vector<std::pair<int, int>> shown; // effect kind, pieces
protected:
    void showLoot(int kind, int pieces, const engine::Vec2&) override { shown.push_back({kind, pieces}); }
};

class BattleResourceLootTest : public battle_testing::BattleBuildingStage {
protected:
    void SetUp() override {
        BattleBuildingStage::SetUp();
        lootBattle = useBattleMgr<CreditingBattleMgr>();
    }
    // A storage of that loot with `hitPoints` hit points.
    WatchedResource* storage(int gold, int elixir, int darkElixir, int hitPoints = 1000) {
        WatchedResource* b = enterHolding<WatchedResource>("STO_1", 10, 10, gold, elixir, darkElixir);
        b->stats.maxHitPoints = b->stats.hitPoints = hitPoints;
        return b;
    }
    CreditingBattleMgr* lootBattle = nullptr;
    static int total(const Credits& credits, const std::string& key) {
        int sum = 0;
        for (const auto& c : credits)
            if (c.key == key) sum += c.amount;
        return sum;
    }
};

TEST_F(BattleResourceLootTest, EachHitCreditsTheShareOfTheHitPointsLostBeforeItAndTheDestroyingHitTheRest) {
    struct Case {
        const char* name;
        int gold, elixir, darkElixir;
        std::vector<int> hits; // no dealer: the hit is its damage
        Credits credits;
        std::vector<std::pair<int, int>> shown;
    };
    const Case cases[] = {
        // The first hit keeps 1 + 1.0 x 1000; the second 1 + 0.5 x 1000 = 501, then the rest.
        {"gold", 1000, 0, 0, {500, 500}, {{"gold", 499}, {"gold", 501}}, {{22, 33}}},
        {"elixir", 0, 1000, 0, {500, 500}, {{"elixir", 499}, {"elixir", 501}}, {{21, 33}}},
        {"dark elixir", 0, 0, 1000, {500, 500}, {{"darkElixir", 499}, {"darkElixir", 501}}, {{21, 40}}},
        // Quarters: keeps 301, 226, 151, 76, then the rest.
        {"gold in quarters",
         300,
         0,
         0,
         {250, 250, 250, 250},
         {{"gold", 74}, {"gold", 75}, {"gold", 75}, {"gold", 76}},
         {{22, 4}, {22, 5}, {22, 5}}},
        // Gold is taken only when the share falls below what is left; dark elixir whenever the
        // share is below its first amount, 0 included, and its effect still shows.
        {"a hit that changes nothing", 1000, 0, 0, {500, 0, 0}, {{"gold", 499}}, {{22, 33}}},
        {"dark elixir crediting 0",
         0,
         0,
         1000,
         {500, 0, 0},
         {{"darkElixir", 499}, {"darkElixir", 0}},
         {{21, 40}, {21, 1}}},
        {"all three",
         150,
         90,
         30,
         {500, 500},
         {{"gold", 74}, {"elixir", 44}, {"darkElixir", 14}, {"gold", 76}, {"elixir", 46}, {"darkElixir", 16}},
         {{22, 4}, {21, 2}, {21, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lootBattle->credits.clear();
        WatchedResource* b = storage(c.gold, c.elixir, c.darkElixir);
        for (int hit : c.hits) b->onDealDamage(nullptr, hit, 0);
        EXPECT_EQ(lootBattle->credits, c.credits);
        EXPECT_EQ(b->shown, c.shown);
        if (b->state == BattleObject::STATE_DEAD) {
            EXPECT_EQ(total(lootBattle->credits, "gold"), c.gold);
            EXPECT_EQ(total(lootBattle->credits, "elixir"), c.elixir);
            EXPECT_EQ(total(lootBattle->credits, "darkElixir"), c.darkElixir);
        }
        list()->clearAllObj();
        maps()->clearMap();
    }
}

TEST_F(BattleResourceLootTest, ABuildingWithoutDarkElixirNeverCreditsIt) {
    WatchedResource* b = storage(1000, 1000, 0);
    for (int hit : {100, 300, 0, 250, 350}) b->onDealDamage(nullptr, hit, 0);
    ASSERT_EQ(b->state, BattleObject::STATE_DEAD);
    for (const auto& c : lootBattle->credits) EXPECT_NE(c.key, "darkElixir") << c.amount;
    EXPECT_EQ(total(lootBattle->credits, "gold"), 1000);
}

TEST_F(BattleResourceLootTest, AHitOnADestroyedBuildingChangesNothing) {
    WatchedResource* b = storage(1000, 0, 50);
    b->onDealDamage(nullptr, 1000, 0);
    ASSERT_EQ(b->state, BattleObject::STATE_DEAD);
    const Credits before = lootBattle->credits;
    const int hitPoints = b->stats.hitPoints;
    b->onDealDamage(nullptr, 10, 0);
    b->death();
    EXPECT_EQ(lootBattle->credits, before);
    EXPECT_EQ(b->stats.hitPoints, hitPoints);
}

TEST_F(BattleResourceLootTest, UnderADamageBuffTheDestroyingHitStillCreditsTheRestOnce) {
    // The share rule sizes the hit without the super damage buff (SPE_12), the damage dealt has
    // it: the hit that destroys the building is not seen as destroying by the rule.
    struct Case {
        const char* name;
        float superDamage; // percent
        double multiplier;
        int damage;
    };
    const Case cases[] = {
        {"no buff", 0, 1.0, 500},        // the rule sees the destroying hit
        {"super damage", 100, 1.0, 300}, // 600 dealt a hit, 300 seen
        {"super damage and a boost", 50, 2.0, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lootBattle->credits.clear();
        battle->addSuperBuff("SPE_12", c.superDamage);
        BattleObject dealer;
        dealer.side = BattleObject::SIDE_ATTACKER;
        dealer.stats.damage = c.damage;
        dealer.damageMultiplier = c.multiplier;
        WatchedResource* b = storage(1000, 400, 20);
        while (b->state != BattleObject::STATE_DEAD) b->onDealDamage(&dealer, 0, 0);
        EXPECT_EQ(total(lootBattle->credits, "gold"), 1000);
        EXPECT_EQ(total(lootBattle->credits, "elixir"), 400);
        EXPECT_EQ(total(lootBattle->credits, "darkElixir"), 20);
        EXPECT_EQ(b->gold + b->elixir + b->darkElixir, 0);
        battle->addSuperBuff("SPE_12", -c.superDamage);
        list()->clearAllObj();
        maps()->clearMap();
    }
}

TEST_F(BattleResourceLootTest, TheTownHallTakesLootLikeAStorage) {
    TownHall* hall = enterHolding<TownHall>("TOW_1", 10, 10, 1000, 0, 0);
    hall->stats.maxHitPoints = hall->stats.hitPoints = 1000;
    hall->onDealDamage(nullptr, 500, 0);
    hall->onDealDamage(nullptr, 500, 0);
    EXPECT_EQ(lootBattle->credits, (Credits{{"gold", 499}, {"gold", 501}}));
    EXPECT_EQ(battle->starsGiven, 1);
}

class BattleResourceFillTest : public BattleResourceLootTest {
protected:
    void SetUp() override {
        BattleResourceLootTest::SetUp();
        writeResource("json/Storage.json",
                      R"({"STO_1": {"2": {"hitpoints": 505, "width": 3, "height": 3, "capacity": 1000}}})");
        writeResource("json/Resource.json",
                      R"({"RES_1": {"2": {"hitpoints": 601, "width": 3, "height": 3, "capacity": 1000}},)"
                      R"( "RES_3": {"2": {"hitpoints": 601, "width": 3, "height": 3, "capacity": 1000}}})");
        JsonMgr::getInstance()->init();
    }
};

TEST_F(BattleResourceFillTest, TheStoragesFrameSetShowsHowFullItIs) {
    // ((gold + elixir) x 5 + dark elixir x 20) x 100 / 1000: up to 19 set 5, 45 set 6, 75 set 7.
    struct Case {
        int gold, elixir, darkElixir;
        int frameSet;
    };
    const Case cases[] = {
        {0, 0, 0, 5},   {38, 0, 0, 5},   {39, 0, 0, 5}, // 19.5
        {40, 0, 0, 6},  {91, 0, 0, 6},                  // 45.5
        {92, 0, 0, 7},  {151, 0, 0, 7},                 // 75.5
        {152, 0, 0, 8}, {20, 20, 0, 6},  {0, 0, 9, 5},  // 18
        {0, 0, 10, 6},  {5000, 0, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " " + std::to_string(c.elixir) + " " + std::to_string(c.darkElixir));
        BuildingResource* b = enterHolding<BuildingResource>("STO_1", 10, 10, c.gold, c.elixir, c.darkElixir);
        EXPECT_EQ(b->fillFrameSet, c.frameSet);
        ASSERT_NE(b->avatar, nullptr);
        EXPECT_EQ(b->avatar->getDirection(), c.frameSet);
        list()->clearAllObj();
        maps()->clearMap();
    }
}

TEST_F(BattleResourceFillTest, TheProducersPictureShowsHowFullItIs) {
    // 2 x the larger of gold and elixir x 100 / 1000.
    struct Case {
        const char* code;
        int gold, elixir;
        const char* picture;
    };
    const Case cases[] = {
        {"RES_1", 0, 0, "buildings/RES_1_2/attack01/image0000.png"},
        {"RES_1", 99, 0, "buildings/RES_1_2/attack01/image0000.png"}, // 19.8
        {"RES_1", 100, 0, "buildings/RES_1_2/attack01/image0001.png"},
        {"RES_1", 10, 229, "buildings/RES_1_2/attack01/image0001.png"}, // 45.8
        {"RES_1", 230, 10, "buildings/RES_1_2/attack01/image0002.png"},
        {"RES_1", 379, 0, "buildings/RES_1_2/attack01/image0002.png"}, // 75.8
        {"RES_1", 0, 380, "buildings/RES_1_2/attack01/image0003.png"},
        {"RES_3", 400, 400, ""}, // the dark drill has no fill picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.gold) + " " + std::to_string(c.elixir));
        BuildingResource* b = enterHolding<BuildingResource>(c.code, 10, 10, c.gold, c.elixir, 0);
        EXPECT_EQ(b->fillPicture, c.picture);
        EXPECT_EQ(b->fillFrameSet, 0);
        list()->clearAllObj();
        maps()->clearMap();
    }
}

TEST_F(BattleResourceLootTest, WithoutACapacityItIsEmptyWhenItHoldsNothingAndFullOtherwise) {
    // The stage's records have no "capacity".
    struct Case {
        const char* code;
        int gold;
        int frameSet;
        const char* picture;
    };
    const Case cases[] = {
        {"STO_1", 0, 5, ""},
        {"STO_1", 1, 8, ""},
        {"RES_1", 0, 0, "buildings/RES_1_2/attack01/image0000.png"},
        {"RES_1", 1, 0, "buildings/RES_1_2/attack01/image0003.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.gold));
        BuildingResource* b = enterHolding<BuildingResource>(c.code, 10, 10, c.gold, 0, 0);
        EXPECT_EQ(b->capacity, 0);
        EXPECT_EQ(b->fillFrameSet, c.frameSet);
        EXPECT_EQ(b->fillPicture, c.picture);
        list()->clearAllObj();
        maps()->clearMap();
    }
}

} // namespace
