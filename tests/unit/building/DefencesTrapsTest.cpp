// Defences and traps in the city: the idle turn and its draws, the facing of the directional
// defence, the mode pairs, the information rows with and without buffs, repairing sprung traps,
// the sale's storage check, placing without a builder, and the server's refusals.
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/DialogStage.h"
#include "support/MessageBoxProbe.h"
#include "support/ReplyFixtures.h"
#include "support/ScriptedDraws.h"
#include "support/SentPackets.h"

#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Engine/GUI/FramesEffect.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Building/BuildingInfoGUI.h"
#include "Game/GUIs/Shop/BuyResDialog.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/DefenseObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/nodes/Sprite.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace {

using wire_bytes::Body;

constexpr long long kNow = 1700000000;
// Only DEF_1 has a second level, which supplies the "most" and "next" figures in the information
// tests. DEF_6 and DEF_7 differ in hit points, so a mode change shows in the loaded record. Codes
// such as DEF_2 or DEF_11 have no record here, yet the tests still place them under their own
// type.
constexpr const char* kDefence = R"({
    "DEF_1": {"1": {"hitpoints": 400, "damagePerShot": 9, "width": 3, "height": 3},
              "2": {"hitpoints": 450, "damagePerShot": 11, "gold": 1000}},
    "DEF_6": {"1": {"hitpoints": 600, "damagePerShot": 20, "width": 3, "height": 3}},
    "DEF_7": {"1": {"hitpoints": 700, "damagePerShot": 25, "width": 3, "height": 3}}})";
// The two repair costs of TRA_1 add up to 750 for the repair-all test and differ by 150 for the
// upgrade row. TRA_6 and TRA_7 carry no repair cost and no damage.
constexpr const char* kTrap = R"({
    "TRA_1": {"1": {"gold": 400, "repairCost": 300, "width": 1, "height": 1, "damage": 20, "blastRadius": 1.5},
              "2": {"gold": 800, "repairCost": 450, "width": 1, "height": 1, "damage": 30, "blastRadius": 1.5}},
    "TRA_6": {"1": {"gold": 100, "width": 2, "height": 2}},
    "TRA_7": {"1": {"gold": 200, "width": 2, "height": 2}}})";
constexpr const char* kCaps = R"({"DEF_1": 2, "DEF_6": 1, "DEF_7": 1, "TRA_1": 2, "TRA_6": 1, "TRA_7": 1})";

using testing_support::ScriptedDraws;

using Sent = testing_support::SentPacket;

// Each test works on the real singletons, with two seams: packets the game sends end up in `sent`,
// and random draws come from `draws` once force() is called. The static edit mode flag outlives a
// test, so it is reset on both sides.
class DefencesTraps : public dialog_testing::DialogStage {
protected:
    // The base stage comes first because the city map is staged on its screen. Some tests call
    // TearDown() and SetUp() inside their case loop to get a fresh city, so the pair has to stay
    // repeatable within one test.
    void SetUp() override {
        DialogStage::SetUp();
        testing_support::stageCityMapOn(screen, 1760, 880, 880, 20, 10);
        testing_support::recordPackets(sent);
        Utility::setCurTime(kNow);
        GameDataMgr::getInstance(); // made before the state is set: making it sets -1
        GameDataMgr::gameState = 0;
        GameDataMgr::isEditMode = false;
        testing_support::useConfig({{"Defence.json", kDefence}, {"Trap.json", kTrap}, {"BuildCap.json", kCaps}});
        // The gold capacity of 1000 is the limit that the selling test calculates against.
        testing_support::giveCapacities(1000, 1000, 1000);
        // The city starts with no money, so a test that has to pay for something sets its own gold
        // first.
        data()->setMoney({{"gold", 0}, {"elixir", 0}, {"darkElixir", 0}, {"coin", 0}});
    }
    // The observer and the draw source are global hooks leading to members of this fixture. They
    // are cleared here because the fixture object is destroyed after the test, and a hook left in
    // place would reach dead memory.
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        Utility::setDrawSource(nullptr);
        GameDataMgr::isEditMode = false;
        DialogStage::TearDown();
    }

public:
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    // The column follows from the id: 31 gives 4 + 4 * 7 = 32 and 32 gives 4. Ids that differ by a
    // multiple of 8 share a column, so objects standing together in one test need ids that avoid
    // this. State 2 is read back as kStateNormal and state 0 as kStateRuined.
    template <class T> static T* place(int id, const std::string& code, int state = 2, int level = 1) {
        return testing_support::placeObject<T>(id, code, 4 + 4 * (id % 8), 10, state, level);
    }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }
    // Null when no such request was sent, which the tests use to check that the game kept silent.
    const Sent* last(int command) const { return testing_support::lastOf(sent, command); }
    // Replaces the scripted results and forgets the ranges asked so far, so `asked` afterwards
    // holds only the draws made since this call. The source stays installed until TearDown().
    void force(std::initializer_list<int> values) {
        draws.values = values;
        draws.asked.clear();
        Utility::setDrawSource(&draws);
    }
    // Fills the real information window for the object and returns its own list, not a copy: a
    // later call changes rows that a test still holds by reference. The 0 goes with addInfo(); the
    // upgrade tests pass 1 and call addInfoUpgrade() instead.
    static const std::vector<BuildingInfoGUI::InfoRow>& infoRows(MapObject* o) {
        BuildingInfoGUI::getInstance()->setBuilding(o, 0);
        o->addInfo();
        return BuildingInfoGUI::getInstance()->getRows();
    }

    std::vector<Sent> sent;
    ScriptedDraws draws;
};

// ---- defences ----

TEST_F(DefencesTraps, TurningTheDirectionalDefence) {
    // Facings run from 1 to 8, so 8 wraps to 1 while 7 still goes to 8. In the layout editor the
    // facing changes just the same, but no request goes out.
    const struct {
        int from;
        bool editor;
        int to;
        bool sent;
    } cases[] = {{8, false, 1, true}, {1, false, 2, true}, {7, false, 8, true}, {8, true, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        sent.clear();
        auto* d = place<DefenseObject>(21, "DEF_11");
        d->direction = c.from;
        // The flag is raised only around the call under test, so placing and removing the defence
        // happen outside the editor.
        GameDataMgr::isEditMode = c.editor;
        d->changeDirection(nullptr, 0);
        GameDataMgr::isEditMode = false;
        EXPECT_EQ(d->direction, c.to);
        ASSERT_TRUE(d->avatar);
        EXPECT_EQ(d->avatar->getDirection(), c.to);
        const Sent* request = last(city_cmd::CHANGE_DIRECTION);
        ASSERT_EQ(request != nullptr, c.sent);
        if (request) {
            // The request carries the object's id and then the new facing, not the old one.
            EXPECT_EQ(request->body, Body().intv(21).byte(c.to).bytes());
        }
        // Each round reuses the same id, so the defence has to leave the city before the next one
        // is placed.
        data()->removeBuilding(d);
    }
}

TEST_F(DefencesTraps, TheLayoutEditorsFacingIsForTheDirectionalDefenceOnly) {
    // For DEF_11 a value above 8 is brought back by 8: 9 is stored as 1 and 12 as 4, while 8 and 3
    // stay as given. For the other types the value is ignored and the facing of 2 set below
    // remains.
    const struct {
        const char* type;
        int given;
        int stored;
    } cases[] = {{"DEF_11", 9, 1}, {"DEF_11", 12, 4}, {"DEF_11", 8, 8},
                 {"DEF_11", 3, 3}, {"DEF_1", 9, 2},   {"DEF_2", 5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.given));
        auto* d = place<DefenseObject>(22, c.type);
        d->direction = 2;
        d->setDirect(c.given);
        EXPECT_EQ(d->direction, c.stored);
        EXPECT_TRUE(sent.empty()) << "the editor sends the whole layout itself";
        data()->removeBuilding(d);
    }
}

// The cannon turns through its stages 5, 6, 7, 8, 4, 3, 2 and back to 5 on its turning action.
TEST_F(DefencesTraps, TheCannonsIdleTurn) {
    // The last two rows start from stages outside the cycle, 1 and -1; both enter it at 5.
    const struct {
        int stage;
        int next;
    } cases[] = {{8, 4}, {2, 5}, {5, 6}, {7, 8}, {4, 3}, {3, 2}, {1, 5}, {-1, 5}};
    auto* d = place<DefenseObject>(23, "DEF_1");
    ASSERT_TRUE(d->avatar);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(DefenseObject::nextIdleStage(c.stage), c.next);
        d->avatar->setAction(Avatar::IDLE, c.stage, Avatar::kForever, 0);
        // With one tick left, the next showIdle() call makes the turn.
        d->idleCountdown = 1;
        force({7});
        d->showIdle();
        EXPECT_EQ(d->avatar->getAction(), 1);
        EXPECT_EQ(d->avatar->getDirection(), c.next);
        // The wait until the next turn is 600 plus a draw from -120 to 120, so it lies between 480
        // and 720. The cannon draws nothing else, because its next stage follows from the current
        // one.
        EXPECT_EQ(d->idleCountdown, 600 + 7);
        EXPECT_EQ(draws.asked, (std::vector<std::pair<int, int>>{{-120, 120}}));
    }
}

TEST_F(DefencesTraps, OtherDefencesTurnToARandomStageAndSomeNeverTurn) {
    const struct {
        const char* type;
        bool turns;
    } cases[] = {{"DEF_2", true},  {"DEF_5", true},   {"DEF_8", false},
                 {"DEF_9", false}, {"DEF_10", false}, {"DEF_11", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto* d = place<DefenseObject>(24, c.type);
        ASSERT_TRUE(d->avatar);
        d->avatar->setAction(Avatar::IDLE, 5, Avatar::kForever, 0);
        // Two ticks need two calls: the first only brings the countdown to 1, the second turns. A
        // kind that never turns keeps its 2.
        d->idleCountdown = 2;
        // The order matters: the first value answers the draw for the stage, from 1 to 8, and the
        // second the draw for the wait, giving 600 - 120 = 480.
        force({6, -120});
        d->showIdle();
        EXPECT_EQ(d->idleCountdown, c.turns ? 1 : 2) << "counts down first";
        d->showIdle();
        if (c.turns) {
            EXPECT_EQ(d->avatar->getAction(), Avatar::IDLE);
            EXPECT_EQ(d->avatar->getDirection(), 6);
            EXPECT_EQ(d->idleCountdown, 480);
            EXPECT_EQ(draws.asked, (std::vector<std::pair<int, int>>{{1, 8}, {-120, 120}}));
        } else {
            EXPECT_EQ(d->avatar->getDirection(), 5);
            // The kinds that stand still must not draw at all, as an extra draw would shift the
            // results for whatever draws next.
            EXPECT_TRUE(draws.asked.empty());
        }
        data()->removeBuilding(d);
    }
}

TEST_F(DefencesTraps, APictureStartsItsIdleCountdownAndShowsItsFacing) {
    // This list serves any draw made while the defence is being placed. It is replaced before
    // loadAvatar(), so the 480 below can only come from the second list: 600 - 120.
    force({119});
    auto* d = place<DefenseObject>(25, "DEF_11");
    d->direction = 3;
    force({-120});
    d->loadAvatar();
    EXPECT_EQ(d->idleCountdown, 480);
    EXPECT_EQ(d->avatar->getDirection(), 3);
    EXPECT_EQ(d->avatar->getFrameRate(), 2);
}

// Five kinds draw their own shadow picture inside the building's picture; the rest the ground's.
TEST_F(DefencesTraps, TheShadowedKinds) {
    const struct {
        const char* type;
        bool own;
    } cases[] = {{"DEF_1", true},  {"DEF_2", true},  {"DEF_4", true}, {"DEF_9", true},
                 {"DEF_10", true}, {"DEF_3", false}, {"DEF_8", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto* d = place<DefenseObject>(43, c.type);
        ASSERT_TRUE(d->shadow);
        ASSERT_TRUE(d->avatar);
        // A kind with its own shadow has it as a child of the building's picture; for the others
        // the parent is some other node.
        EXPECT_EQ(d->shadow->getParent() == d->avatar, c.own);
        // The own shadow is named after type and level, the ground's after type and width.
        EXPECT_EQ(d->shadow->getName(),
                  c.own ? Utility::getContentShadow(c.type, 1) : MapObject::shadowPictureName(c.type, d->width));
        if (c.own) {
            EXPECT_EQ(d->shadow->getVertexZ(), -9.f);
        }
        data()->removeBuilding(d);
    }
}

// The low kinds carry their damage and time effects at half the height; other effects keep it.
TEST_F(DefencesTraps, EffectsOverLowDefences) {
    // The offset passed in is 40 up in every case. Only a low kind together with TIME or DAMA_DEF
    // halves it to 20: HP_DEF over DEF_1 keeps 40, and so does TIME over DEF_2, which is not low.
    const struct {
        const char* type;
        const char* effect;
        float rise;
    } cases[] = {{"DEF_1", "TIME", 20},     {"DEF_11", "DAMA_DEF", 20}, {"DEF_3", "TIME", 20},
                 {"DEF_5", "DAMA_DEF", 20}, {"DEF_1", "HP_DEF", 40},    {"DEF_2", "TIME", 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.effect);
        auto* d = place<DefenseObject>(45, c.type);
        d->addOtherEffect(c.effect, 5, engine::Vec2(0, 40), MapObject::kEffectDepth);
        ASSERT_EQ(d->getOtherEffects().size(), 1u);
        EXPECT_EQ(d->getOtherEffects()[0]->getPosition(), d->getDisplayNode()->getPosition() + engine::Vec2(0, c.rise));
        data()->removeBuilding(d);
    }
}

TEST_F(DefencesTraps, AnUnknownDefenceStandsAsTheFirst) {
    auto* d = place<DefenseObject>(26, "DEF_99");
    // The type itself is rewritten, so later lookups by type use DEF_1 too, and the hit points are
    // those of its level 1 record.
    EXPECT_EQ(d->type, "DEF_1");
    EXPECT_EQ(d->hitPoints, 400);
}

// The pairs swap their type code and are rebuilt with the other code's record; the request goes
// only outside the layout editor.
TEST_F(DefencesTraps, ChangingTheMode) {
    struct Case {
        const char* from;
        bool editor;
        const char* to;
        bool sent;
    };
    // DEF_1 and DEF_11 have no partner: their type stays as it is, yet the request is still sent
    // outside the editor.
    const Case defences[] = {{"DEF_6", false, "DEF_7", true},  {"DEF_7", false, "DEF_6", true},
                             {"DEF_9", false, "DEF_10", true}, {"DEF_10", false, "DEF_9", true},
                             {"DEF_6", true, "DEF_7", false},  {"DEF_1", false, "DEF_1", true},
                             {"DEF_11", false, "DEF_11", true}};
    for (const Case& c : defences) {
        SCOPED_TRACE(std::string(c.from) + (c.editor ? " in the editor" : ""));
        sent.clear();
        auto* d = place<DefenseObject>(27, c.from);
        GameDataMgr::isEditMode = c.editor;
        d->changeMode(nullptr, 0);
        GameDataMgr::isEditMode = false;
        EXPECT_EQ(d->type, c.to);
        // The same object lives on through the change and must be back on the map after being
        // rebuilt.
        EXPECT_TRUE(d->isOnMap);
        const Sent* request = last(city_cmd::CHANGE_MODE);
        ASSERT_EQ(request != nullptr, c.sent);
        if (request) {
            EXPECT_EQ(request->body, Body().intv(27).bytes());
        }
        data()->removeBuilding(d);
    }
    // The table above checks only codes and requests. This part checks what the rebuild loads and
    // restores: hit points go from 600 to 700, and the buff effect is shown again.
    auto* d = place<DefenseObject>(27, "DEF_6");
    EXPECT_EQ(d->hitPoints, 600);
    data()->updateBuff("DAMA_DEF", 10.f); // the player's defence damage buff shows over every defence
    ASSERT_TRUE(d->hasEffect("DAMA_DEF"));
    d->changeMode(nullptr, 0);
    EXPECT_EQ(d->hitPoints, 700) << "the other code's record";
    EXPECT_TRUE(d->hasEffect("DAMA_DEF")) << "the rebuilt defence shows the buff again";
    // The opposite amount takes the buff off again, so it does not carry over into the trap cases.
    data()->updateBuff("DAMA_DEF", -10.f);
    data()->removeBuilding(d);

    const Case traps[] = {{"TRA_6", false, "TRA_7", true},
                          {"TRA_7", false, "TRA_6", true},
                          {"TRA_7", true, "TRA_6", false},
                          {"TRA_1", false, "TRA_1", true}};
    for (const Case& c : traps) {
        SCOPED_TRACE(std::string(c.from) + (c.editor ? " in the editor" : ""));
        sent.clear();
        auto* t = place<TrapObject>(28, c.from);
        GameDataMgr::isEditMode = c.editor;
        t->changeMode(nullptr, 0);
        GameDataMgr::isEditMode = false;
        EXPECT_EQ(t->type, c.to);
        EXPECT_EQ(sentCount(city_cmd::CHANGE_MODE), c.sent ? 1 : 0);
        data()->removeBuilding(t);
    }
}

TEST_F(DefencesTraps, TheInformationShowsTheBuffsInGreen) {
    auto* d = place<DefenseObject>(29, "DEF_1");
    // Without buffs neither text may contain a plus sign. This pass comes first because the buffs
    // are added right after it.
    for (const auto& row : infoRows(d)) {
        SCOPED_TRACE(row.icon);
        EXPECT_EQ(row.extra.find('+'), std::string::npos);
        EXPECT_EQ(row.bonus.find('+'), std::string::npos);
    }
    // Buffs are percentages of the base value: 10 on 400 hit points gives 40.0, and 50 on 9 damage
    // gives 4.5. The base value in the row stays unchanged and the gain appears only in the bonus
    // text.
    data()->updateBuff("HP_DEF", 10);
    data()->updateBuff("DAMA_DEF", 50);
    const auto& rows = infoRows(d);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].icon, "Hitpoints_Icon");
    EXPECT_EQ(rows[0].value, 400);
    EXPECT_EQ(rows[0].bonus, " +40.0");
    EXPECT_EQ(rows[1].icon, "Damage_Icon");
    EXPECT_EQ(rows[1].value, 9);
    // The part after the slash is the highest level's damage, taken from level 2.
    EXPECT_EQ(rows[1].extra, "/11");
    EXPECT_EQ(rows[1].bonus, " +4.5");
    for (const auto& row : rows) {
        EXPECT_EQ(row.bonusColour.r, 118);
        EXPECT_EQ(row.bonusColour.g, 245);
        EXPECT_EQ(row.bonusColour.b, 70);
    }
    data()->updateBuff("HP_DEF", -10);
    data()->updateBuff("DAMA_DEF", -50);
}

TEST_F(DefencesTraps, TheUpgradeRowsShowNowMostAndNext) {
    auto* d = place<DefenseObject>(30, "DEF_1");
    BuildingInfoGUI::getInstance()->setBuilding(d, 1);
    d->addInfoUpgrade();
    const auto& rows = BuildingInfoGUI::getInstance()->getRows();
    ASSERT_EQ(rows.size(), 2u);
    // The highest level's value comes first, then the gain of the next level: 450 - 400 = 50 here
    // and 11 - 9 = 2 below. With two levels in the record, the next level is also the highest.
    EXPECT_EQ(rows[0].extra, "/450 +50");
    EXPECT_EQ(rows[1].extra, "/11 +2");
    EXPECT_EQ(d->costGold, 1000) << "the next level's price";
}

// ---- traps ----

// Two sprung traps cost 300 + 450; an armed one costs nothing.
TEST_F(DefencesTraps, RepairingEveryTrap) {
    // The exact sum is enough. One gold less repairs nothing, and the offer names the missing
    // part: 750 - 749 = 1, or 750 - 100 = 650.
    const struct {
        long long gold;
        bool repaired;
        int shortGold;
    } cases[] = {{750, true, 0}, {749, false, 1}, {100, false, 650}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        // Every case needs a city of its own, because ids, money and the purchase offer would
        // otherwise carry over. The unpaid cases also expect no repair request although the first
        // case sent one.
        TearDown();
        SetUp();
        auto* a = place<TrapObject>(31, "TRA_1", 0, 1);
        place<TrapObject>(32, "TRA_1", 0, 2);
        place<TrapObject>(33, "TRA_1", 2, 2);
        data()->setMoney("gold", c.gold);
        // Called on one trap, but it covers the whole city, including the level 2 trap with its
        // higher price.
        a->repairAll(nullptr, 0);
        const Sent* request = last(city_cmd::REPAIR_TRAP);
        ASSERT_EQ(request != nullptr, c.repaired);
        if (request) {
            // An id of 0 stands for all traps; repairing a single one sends that trap's id.
            EXPECT_EQ(request->body, Body().intv(0).bytes());
        }
        // The gold leaves at once, before the server answers. When it falls short, none is taken
        // and no trap is repaired in part.
        EXPECT_EQ(data()->getMoney("gold"), c.repaired ? 0 : c.gold);
        BuyResDialog* offer = BuyResDialog::getCurInstance();
        EXPECT_EQ(offer && offer->isVisible(), !c.repaired);
        if (!c.repaired && offer) {
            EXPECT_EQ(offer->getShortGold(), c.shortGold);
        }
    }
}

TEST_F(DefencesTraps, RepairingOneTrap) {
    const struct {
        long long gold;
        bool repaired;
    } cases[] = {{300, true}, {299, false}};
    // The level 1 trap costs 300, so 300 leaves nothing and 299 leaves the gold untouched, with no
    // request sent.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        TearDown();
        SetUp();
        auto* t = place<TrapObject>(34, "TRA_1", 0, 1);
        data()->setMoney("gold", c.gold);
        t->repair(nullptr, 0);
        const Sent* request = last(city_cmd::REPAIR_TRAP);
        ASSERT_EQ(request != nullptr, c.repaired);
        if (request) {
            EXPECT_EQ(request->body, Body().intv(34).bytes());
        }
        EXPECT_EQ(data()->getMoney("gold"), c.repaired ? 0 : c.gold);
    }
}

// A sprung trap shows its spent picture; the server's confirmation rearms it.
TEST_F(DefencesTraps, TheServerRearmsTheTraps) {
    auto* sprung = place<TrapObject>(35, "TRA_1", 0, 1);
    auto* other = place<TrapObject>(36, "TRA_1", 0, 1);
    ASSERT_TRUE(sprung->avatar);
    EXPECT_EQ(sprung->avatar->getAction(), TrapObject::kSprungAction);
    EXPECT_EQ(sprung->avatar->getDirection(), 5);
    // The result code 0 means accepted, and the body names trap 35 only. Rearming therefore goes
    // by the ids in the answer: trap 36 stays sprung although it is in the same state.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(city_cmd::REPAIR_TRAP, 0, Body().byte(1).intv(35))));
    EXPECT_EQ(sprung->state, MapObject::kStateNormal);
    EXPECT_EQ(sprung->avatar->getAction(), Avatar::IDLE);
    EXPECT_EQ(sprung->avatar->getDirection(), 5);
    EXPECT_EQ(other->state, MapObject::kStateRuined) << "not named in the answer";
}

// Gold capacity 1000; the trap's gold price 400 gives back 200. Only the refund in gold counts:
// elixir is full in every case.
TEST_F(DefencesTraps, SellingATrap) {
    // With a refund of 200 and room for 1000, 700 becomes 900 and 800 becomes exactly 1000, which
    // is still allowed; 801 would make 1001. Checking the full 400 would wrongly refuse the first
    // case, as 1100 does not fit.
    const struct {
        const char* name;
        long long gold;
        bool sold;
    } cases[] = {
        {"the refund fits, the full price would not", 700, true},
        {"the refund fills the storages", 800, true},
        {"the refund does not fit", 801, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto* t = place<TrapObject>(37, "TRA_1", 2, 2);
        // Set by hand because the level 2 record has a price of 800, which would make the refund
        // 400.
        t->costGold = 400;
        data()->setMoney({{"gold", c.gold}, {"elixir", 1000}});
        t->sell();
        EXPECT_EQ(data()->getMoney("gold"), c.sold ? c.gold + 200 : c.gold);
        // The sale goes to the server as the cancel placing command; a refused sale sends nothing
        // and keeps the trap.
        EXPECT_EQ(sentCount(city_cmd::CANCEL_PLACING), c.sold ? 1 : 0);
        EXPECT_EQ(data()->getBuilding(37) == nullptr, c.sold);
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        EXPECT_EQ(box.showing, !c.sold);
        if (!c.sold) {
            EXPECT_EQ(box.text, localizedText("NOTIFY_UPGRADE_STORAGE"));
        }
    }
}

TEST_F(DefencesTraps, TheSaleIsAskedWithTheRefund) {
    auto* t = place<TrapObject>(38, "TRA_1", 2, 2);
    // Half of 2400 is 1200, shown with a thousands separator. That is more than the storages hold,
    // yet the question still appears: the storage check belongs to sell(), not to this step.
    t->costGold = 2400;
    t->sellObject(nullptr, 0);
    const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
    EXPECT_TRUE(box.showing);
    EXPECT_EQ(box.title, localizedText("thongbao"));
    EXPECT_EQ(box.text, "Sell " + localizedText("TRA_1") + " for 1,200 gold?");
    EXPECT_EQ(box.acceptLabel, localizedText("LABEL_ACCEPT"));
}

// Placing a trap takes no builder; upgrading one waits for a free builder.
TEST_F(DefencesTraps, OnlyATrapsUpgradeTakesABuilder) {
    data()->setMoney("gold", 1000);
    auto* fresh = testing_support::addObject<TrapObject>(39, "TRA_1", MapObject::kStateNotPlaced, 1);
    fresh->canShowInfo = false;
    fresh->loadConfigData();
    // The same call serves placing and upgrading, and the state decides which. For a trap not yet
    // placed it sends the placing request and does not ask for a builder.
    fresh->upgrade();
    EXPECT_FALSE(fresh->needBuilder);
    EXPECT_EQ(sentCount(city_cmd::PLACE_BUILDING), 1);
    EXPECT_EQ(fresh->state, MapObject::kStateNormal) << "placed, and built at once without a build time";

    auto* standing = place<TrapObject>(40, "TRA_1", 2, 1);
    standing->upgrade();
    // The standing trap does ask for a builder, and with none free it neither sends the request
    // nor leaves its normal state.
    EXPECT_TRUE(standing->needBuilder);
    EXPECT_EQ(sentCount(city_cmd::UPGRADE), 0) << "no builder hut in this city";
    EXPECT_EQ(standing->state, MapObject::kStateNormal);
}

TEST_F(DefencesTraps, TheTrapsInformation) {
    auto* t = place<TrapObject>(41, "TRA_1", 2, 1);
    const auto& rows = infoRows(t);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].icon, "Gold_ProductionRate_Icon");
    // Here the current cost stands in the title and the highest level's cost in the extra text,
    // while the range row below puts both into its extra text.
    EXPECT_EQ(rows[0].title, localizedText("Repair_cost") + ": 300");
    EXPECT_EQ(rows[0].extra, "/450");
    EXPECT_EQ(rows[1].icon, "Range_Icon");
    EXPECT_EQ(rows[1].extra, "1.5/1.5");
    EXPECT_EQ(rows[2].icon, "Damage_Icon");
    BuildingInfoGUI::getInstance()->setBuilding(t, 1);
    t->addInfoUpgrade();
    // The upgrade view adds the difference to the next level: 450 - 300 = 150.
    EXPECT_EQ(BuildingInfoGUI::getInstance()->getRows()[0].title, localizedText("Repair_cost") + ": 300 + 150");
    auto* summoner = place<TrapObject>(42, "TRA_6", 2, 1);
    // In the row where TRA_1 shows its damage, this trap shows the summoning icon.
    EXPECT_EQ(infoRows(summoner)[2].icon, "ic_summon_unit");
}

// Records the side panels' changes; they still change.
class PanelProbeCity : public CityMgr {
public:
    // The call is noted before it is passed on, so the list keeps the order in which the panels
    // were asked for.
    void showCityGUI(bool show) override {
        panels.push_back(show);
        CityMgr::showCityGUI(show);
    }
    std::vector<bool> panels;
};

// The town hall allows two of TRA_1 and of TRA_3. A new trap makes way for the next one while
// more may be built (the shop, closing, shows the panels; the series hides them again); the last
// one allowed brings the side panels back.
TEST_F(DefencesTraps, AFinishedTrap) {
    struct Case {
        const char* name;
        const char* type;
        int state;
        // The finished trap counts as well: one other and itself reach the limit of two, while no
        // other leaves room for one more.
        int others; // of the same type
        std::vector<bool> panels;
        bool sparkle;
        bool next; // the shop sets the next trap of the series down
    };
    // The starting state decides as much as the limit. A finished upgrade leaves the panels alone
    // and starts no next trap, even though one more is allowed.
    const Case cases[] = {
        {"a new trap, more allowed", "TRA_1", MapObject::kStateBuilding, 0, {true, false}, true, true},
        {"the last one allowed", "TRA_1", MapObject::kStateBuilding, 1, {true}, true, false},
        {"an upgrade to level 2, more allowed", "TRA_1", MapObject::kStateUpgrading, 0, {}, true, false},
        {"a new trap without the sparkle", "TRA_3", MapObject::kStateBuilding, 0, {true, false}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The city manager is a singleton, so the existing one has to go before the recording one
        // can take its place. This happens after SetUp(), once for every case.
        CityMgr::destroyInstance();
        auto* city = CityMgr::makeInstanceAs<PanelProbeCity>();
        // The limits are listed under level 2 of the town hall, which is why it is added at that
        // level.
        testing_support::useConfig({{"TownHall.json", R"({"TOW_1": {"2": {"TRA_1": 2, "TRA_3": 2}}})"}});
        testing_support::addObject<TownHallObject>(1, "TOW_1", 2, 2);
        for (int i = 0; i < c.others; ++i) place<TrapObject>(50 + i, c.type, 2, 1);
        auto* t = place<TrapObject>(44, c.type, c.state, 1);
        // Drops whatever was recorded while the city was being built, leaving only the changes
        // caused by finishing.
        city->panels.clear();
        // Marks this type as the one being built in series; it is cleared again right after the
        // call so that nothing later continues the series.
        data()->repeatBuildType = c.type;
        // New objects count on from here, so the next trap of the series must get 61.
        data()->myInfo.lastObjectId = 60;
        t->finishUpgrade(false);
        data()->repeatBuildType.clear();
        EXPECT_EQ(t->state, MapObject::kStateNormal);
        EXPECT_EQ(city->panels, c.panels);
        auto* next = dynamic_cast<TrapObject*>(MapMgr::getInstance()->getCityMap()->getSelectedBuilding());
        if (c.next) {
            ASSERT_NE(next, nullptr);
            EXPECT_NE(next, t);
            EXPECT_EQ(next->type, c.type);
            EXPECT_EQ(next->state, MapObject::kStateNotPlaced);
            EXPECT_EQ(next->id, 61);
        } else {
            EXPECT_TRUE(next == nullptr || next == t);
        }
        // The sparkle is found among the map's children by its picture directory, its 7 frames and
        // its single cycle. Each match adds one, so a doubled effect would fail as well.
        int sparkles = 0;
        for (engine::Node* child : MapMgr::getInstance()->getCityMap()->getChildren())
            if (auto* effect = dynamic_cast<FramesEffect*>(child))
                sparkles += effect->getDirectory() == "construct_levelup" && effect->getFrameCount() == 7 &&
                            effect->getWantedCycles() == 1;
        EXPECT_EQ(sparkles, c.sparkle ? 1 : 0);
    }
}

// ---- the server's refusals ----

// Each of these requests changed the city before the answer: a refusal asks for it again.
TEST_F(DefencesTraps, RefusedRequestsAskForTheCityAgain) {
    const struct {
        const char* name;
        int command;
        bool resync;
    } cases[] = {
        {"repair", city_cmd::REPAIR_TRAP, true},
        {"mode", city_cmd::CHANGE_MODE, true},
        {"direction", city_cmd::CHANGE_DIRECTION, true},
        {"rebuild the clan castle", city_cmd::REBUILD_CLAN_CASTLE, true},
        {"donation", clan_cmd::DONATE_TROOP, true},
        {"clan edit, sharing the rebuild's answer", clan_cmd::EDIT_CLAN, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // A code other than 0, here 5, is a refusal. The game then asks for both the player and
        // the buildings, as the local city may no longer match the server's.
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(c.command, 5, Body())));
        EXPECT_EQ(sentCount(player_cmd::GET_PLAYER_INFO), c.resync ? 1 : 0);
        EXPECT_EQ(sentCount(city_cmd::GET_BUILDING_INFO), c.resync ? 1 : 0);
        // Cleared so that the requests after the refusal are not counted against the accepted
        // answer.
        sent.clear();
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(c.command, 0, Body().byte(0))));
        EXPECT_EQ(sentCount(city_cmd::GET_BUILDING_INFO), 0) << "accepted";
    }
}

} // namespace
