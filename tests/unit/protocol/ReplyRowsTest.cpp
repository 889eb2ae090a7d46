// The small reply cases of the player, city, battle, item and training groups: each does its work
// only on a whole success body (or always, where the row says so) and reports the code its row
// reports.
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/Shop/BuyResCallBack.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/MapObject/ObstacleObject.h"
#include "Game/MapObject/RIPStoneObject.h"
#include "Game/MapObject/ResourcesObject.h"
#include "Game/MapObject/Rose.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/GUIs/Setting/RenameGui.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/CustomLabelBM.h"
#include "Game/GUIs/Common/WaitingGUI.h"
#include "Game/Network/Achievement/AchievementCommands.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/Payment/PaymentCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/Quest/QuestCommands.h"
#include "Game/Network/ReplyDispatchTable.h"
#include "Game/Network/ServerErrorMessages.h"
#include "Game/Network/Tournament/TournamentCommands.h"
#include "Game/Network/Training/TrainingCommands.h"
#include "Game/Network/WorldMap/WorldMapCommands.h"
#include "support/CityData.h"
#include "support/ReplyFixtures.h"
#include "SessionCapture.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// Counts acceptances from both helper types below, so a case that expects 1 also catches a reply
// that accepts twice. It lives outside the fixture, and fresh() has to put it back to 0 by hand.
int accepted = 0;
// Stands in for the caller of a purchase. It records only that acceptBuy ran, in the shared
// counter, so a test can still check the result after the callback object itself has been
// released.
struct CountingCallBack : BuyResCallBack {
    void acceptBuy() override { ++accepted; }
};

// A map object waiting for its purchase: the removal that the purchase paid for accepts it.
struct WaitingObject : MapObject {
    // Bumps the same counter as CountingCallBack, so a case should set up one of the two kinds,
    // not both, if it wants to know which one was accepted.
    void acceptBuy() override { ++accepted; }
};
// Leaves one WaitingObject in the city manager's slot. The creation reference is dropped right
// after the hand-over, so the test owns nothing and must reach the object through
// getObjectWaitingBuy().
void objectWaitsForPurchase() {
    auto* waiting = new WaitingObject();
    CityMgr::getInstance()->setObjectWaitingBuy(waiting);
    waiting->release();
}
// Screen 2 on stage, for the banners and overlays some rows show.
fr::Screen* stage() {
    // Reuses the screen if it is already there. Setup and check may therefore both call stage() in
    // one case and get the same screen, which is what lets a check find a child that the reply
    // added.
    if (fr::Screen* screen = fr::GuiMgr::shared()->getScreen(2)) return screen;
    fr::Screen* screen = fr::Screen::create();
    fr::GuiMgr::shared()->addScreen(screen, 2);
    fr::GuiMgr::shared()->viewScreenById(2, -1, true);
    return screen;
}

// The texts of the floating notices shown, oldest first.
std::vector<std::string> notices() {
    // Stays empty when no TextNotify exists yet, so "nothing was shown" compares equal to an empty
    // list without a null check by the caller. Only CustomLabelBM children add a text; other
    // children of a notice are passed over.
    std::vector<std::string> out;
    if (TextNotify* n = TextNotify::getCurInstance())
        for (engine::Node* notice : n->getActiveNotices())
            for (engine::Node* child : notice->getChildren())
                if (auto* label = dynamic_cast<CustomLabelBM*>(child)) out.push_back(label->getString());
    return out;
}

// Both halves matter: the object was accepted exactly once, and the slot was emptied, so that a
// later removal cannot accept the same object again.
bool waitingObjectAccepted() { return accepted == 1 && CityMgr::getInstance()->getObjectWaitingBuy() == nullptr; }

// Looks the manager up on each call instead of keeping a pointer, because fresh() tears the
// session down and sets it up again between cases.
GameDataMgr* data() { return GameDataMgr::getInstance(); }
// Gives null when the id is unknown or the object is of another type. Most checks dereference the
// result directly, so the id and the type must match what smallCity() builds.
template <class T> T* object(int id) { return dynamic_cast<T*>(data()->getBuilding(id)); }

// Returns the object with its creation reference still held; the caller has to pass it on. T needs
// a default constructor and the MapObject fields id and type.
template <class T> T* make(int id, const std::string& type) {
    auto* o = new T();
    o->id = id;
    o->type = type;
    return o;
}

// A small city: town hall 1, barrack 2, producer 5, trap 12, decoration 13, rose 15, obstacle
// 20, spell factory 30, and two grave stones.
void smallCity() {
    // The trap starts in state 1 so that the state 2 expected by row 2027 can only come from the
    // repair reply.
    auto* trap = make<TrapObject>(12, "TRA_1");
    trap->state = 1;
    // The ids here are the ones written into the reply bodies of rowCases(), for example 13 in
    // both 2003 rows and 5 in row 2004. Changing an id or a type here means changing those rows
    // too.
    testing_support::setCity({make<TownHallObject>(1, "TOW_1"), make<BarrackObject>(2, "BAR_1"),
                              make<ResourcesObject>(5, "RES_1"), trap, make<DecorationObject>(13, "DEC_1"),
                              make<Rose>(15, "ROS_1"), make<ObstacleObject>(20, "OBS_1"),
                              make<SpellFactoryObject>(30, "SPF_1")});
    // Row 2013 expects 40 elixir although its reply body is empty, so the amount has to come from
    // local state. These two stones are what the case provides for it.
    testing_support::setGraveStones({new RIPStoneObject(), new RIPStoneObject()});
}

// Adds per-case resetting and two lookups to the session capture. The tests read three records
// from it: reports holds pairs of command and code, requests holds the commands sent to the
// server, and log holds the logged text.
class ReplyRows : public reply_fixtures::SessionCapture {
public:
    // A clean process for one case.
    void fresh() {
        // GoogleTest runs SetUp and TearDown once per test, but these tests loop over many cases.
        // Running the pair here, teardown first, keeps the calls balanced: the framework's SetUp
        // is closed by the first fresh(), and the last SetUp by the framework's TearDown.
        TearDown();
        SetUp();
        // Cleared after SetUp, so anything recorded while the session was being built does not
        // count. The checks for exactly one report depend on this.
        reports.clear();
        requests.clear();
        log->clear();
        // This counter and the static flag below are not members of the fixture, so a value left
        // by one case would otherwise be seen by the next.
        accepted = 0;
        BarrackObject::sentFinishTroop = false;
        // The city goes in last, once the new session stands, so each case starts with objects no
        // earlier reply has touched: decoration level 0, trap state 1, full set of ids.
        smallCity();
    }
    bool logged(const char* text) const { return log->contains(text); }
    // True if the command was sent at least once, whatever else was sent before or after it. Where
    // the exact list matters, the tests compare requests directly.
    bool requested(int command) const { return std::find(requests.begin(), requests.end(), command) != requests.end(); }
};

// One reply and the proof of its effect. The check is used in both directions: it must be true
// after a whole success body and false after an error or a cut body. A condition that already
// holds after setUp would therefore fail the error run.
struct RowCase {
    const char* name;
    int command;
    Body body;        // the success body
    bool reportsCode; // the row reports the error byte (else 0)
    // Runs after fresh() and before the reply is delivered, so it may change the small city but
    // must not rely on anything from an earlier case.
    std::function<void(ReplyRows&)> setUp;
    std::function<bool(ReplyRows&)> done; // the row's work has happened
};

// The functions in the table capture nothing and look up their objects when called. That is
// necessary because the table is built once per test, before the loop calls fresh(); a pointer
// stored here would belong to a session that is gone by then.
std::vector<RowCase> rowCases() {
    auto none = [](ReplyRows&) {};
    return {
        {"1008 bought", player_cmd::BUY_RES, Body(), true,
         [](ReplyRows&) {
             // The test gives up its own reference at once, so the session is the only side left
             // that can keep the callback until the reply comes.
             auto* cb = new CountingCallBack();
             ServerCommunication::getInstance()->sendBuyRes(cb, 1, 2, 3);
             cb->release();
         },
         [](ReplyRows&) {
             // Checks the counter and not the callback, which may already be destroyed at this
             // point. The empty slot shows that the session let go of it after running it.
             return accepted == 1 && ServerCommunication::getInstance()->getBuyResCallBack() == nullptr;
         }},
        {"1010 card balance", player_cmd::UPDATE_COIN, Body().dbl(900), false, none,
         [](ReplyRows&) { return data()->myInfo.coin == 900; }},
        {"1013 level up", player_cmd::UP_LEVEL, Body().intv(13).intv(0), false, none,
         [](ReplyRows& t) { return t.logged("level up: 13"); }},
        {"1015 clock", player_cmd::GET_CUR_TIME, Body().dbl(1800000000.0), true, none,
         [](ReplyRows&) { return Utility::getCurTime() == 1800000000L; }},
        {"1019 coin and dark elixir", player_cmd::COIN_AND_DARK_ELIXIR, Body().dbl(77).intv(66), false, none,
         [](ReplyRows&) { return data()->myInfo.coin == 77 && data()->myInfo.darkElixir == 66; }},
        {"1025 promotion", player_cmd::PROMO_G, Body().intv(1).intv(555), false, none,
         [](ReplyRows&) { return data()->myInfo.coin == 555; }},
        {"1033 being attacked", player_cmd::BEING_ATTACKED, Body().dbl(100), false, none,
         [](ReplyRows&) {
             // A time of 100 is kept as it was sent. FailuresThatUndoOrRetry sends 300 and gets 0,
             // so the two cases lie on either side of the cut for a long attack.
             return CityMgr::getInstance()->isBeingAttackedShown() &&
                    CityMgr::getInstance()->getBeingAttackedTime() == 100;
         }},
        {"1038 crazy gift", player_cmd::CRAZY_GIFT, Body(), false, none,
         [](ReplyRows& t) { return t.logged("crazy deal gift received"); }},
        {"1040 uranium", player_cmd::UPDATE_URANIUM, Body().intv(640), false, none,
         [](ReplyRows&) { return data()->myInfo.uranium == 640; }},
        {"1045 clan skills of the shown player", player_cmd::CLAN_SKILL_INFO, Body().intv(4242).byte(1).byte(3).byte(2),
         true, [](ReplyRows&) { data()->shownInfo.userId = 4242; },
         [](ReplyRows&) {
             // The body reads as player 4242, then one skill, then the pair 3 and 2, which gives
             // the single entry {3, 2}. setUp makes 4242 the shown player first, so that the id in
             // the reply matches.
             return data()->shownInfo.clanSkills == std::vector<ClanSkillStruct>{{3, 2}};
         }},
        {"2001 placed", city_cmd::PLACE_BUILDING, Body().intv(1).dbl(5000), true, none,
         [](ReplyRows&) { return object<MapObject>(1)->startTime == 5000; }},
        {"2003 decoration upgraded", city_cmd::UPGRADE, Body().intv(13).dbl(5000).boolean(true), true, none,
         [](ReplyRows&) {
             // The decoration is built at level 0, so the true flag at the end of the body takes
             // it to level 1. The start time comes from the same body.
             return object<DecorationObject>(13)->level == 1 && object<MapObject>(13)->startTime == 5000;
         }},
        {"2003 decoration refused", city_cmd::UPGRADE, Body().intv(13).dbl(5000).boolean(false), true, none,
         [](ReplyRows&) {
             // The false flag is not an error reply: the start time is still taken, but the level
             // stays 0 and one notice appears. The instance is tested for null first because no
             // notifier need exist before a notice is shown.
             return object<DecorationObject>(13)->level == 0 && object<MapObject>(13)->startTime == 5000 &&
                    TextNotify::getCurInstance() && TextNotify::getCurInstance()->getActiveNotices().size() == 1;
         }},
        {"2004 collected", city_cmd::COLLECT, Body().intv(5).dbl(6000).intv(250), false, none,
         [](ReplyRows&) { return object<ResourcesObject>(5)->startTime == 6000 && data()->getMoney("gold") == 250; }},
        {"2006 finished now", city_cmd::QUICK_FINISH, Body().intv(1).dbl(5000), true, none,
         [](ReplyRows&) { return object<MapObject>(1)->startTime == 5000; }},
        {"2011 obstacle removed", city_cmd::FINISH_REMOVE_OBSTACLE, Body().intv(20).byte(3).intv(0), false,
         [](ReplyRows&) { objectWaitsForPurchase(); },
         [](ReplyRows&) { return data()->myInfo.coin == 3 && waitingObjectAccepted(); }},
        {"3014 clan edited: the clan war opens", clan_cmd::EDIT_CLAN, Body(), true, none,
         [](ReplyRows&) {
             // The reply does not open the feature itself but schedules it, so the check looks for
             // the pending timer. The scheduler identifies it by selector and target together, and
             // both must match what the row registers. Row 2012 expects the same timer, so it must
             // not survive fresh().
             return engine::Director::getInstance()->getScheduler()->isScheduled(
                 schedule_selector(CityMgr::openClanWarFeature), CityMgr::getInstance());
         }},
        {"3003 clan created", clan_cmd::CREATE_CLAN, Body().intv(77), true, none,
         [](ReplyRows&) { return data()->myInfo.clan.id == 77; }},
        {"3033 clan id changed", clan_cmd::CLAN_ID_CHANGED, Body().intv(78), true, none,
         [](ReplyRows&) { return data()->myInfo.clan.id == 78; }},
        {"5006 maintenance", event_cmd::MAINTENANCE, Body().intv(600).str("back soon"), false,
         [](ReplyRows&) { stage(); }, [](ReplyRows&) { return stage()->getChildByName("MaintainGui") != nullptr; }},
        {"7021 victory-star reward now", event_cmd::QUICK_REWARD_VIC_STAR, Body(), true, none,
         [](ReplyRows& t) { return t.requested(player_cmd::GET_ITEM_INFO); }},
        {"7022 victory-star reward", event_cmd::GET_REWARD_VIC_STAR, Body(), true, none,
         [](ReplyRows& t) { return t.requested(player_cmd::GET_ITEM_INFO); }},
        {"16018 unfriended", friend_cmd::UNFRIEND, Body(), false, none,
         [](ReplyRows&) { return notices() == std::vector<std::string>{"L_Unfriend_Success"}; }},
        {"2012 clan war opens", city_cmd::REBUILD_CLAN_CASTLE, Body(), true, none,
         [](ReplyRows&) {
             return engine::Director::getInstance()->getScheduler()->isScheduled(
                 schedule_selector(CityMgr::openClanWarFeature), CityMgr::getInstance());
         }},
        {"2013 grave stones cleared", city_cmd::CLEAN_GRAVE_STONES, Body(), false, none,
         [](ReplyRows&) { return data()->myInfo.elixir == 40; }},
        {"2014 decoration reset", city_cmd::RESET_DECORATION, Body().intv(13).dbl(5000), true, none,
         [](ReplyRows&) { return object<MapObject>(13)->startTime == 5000; }},
        {"2016 rose harvested", city_cmd::HARVEST_ROSE, Body().intv(15).intv(3).boolean(true), false, none,
         [](ReplyRows&) { return data()->getBuilding(15) == nullptr; }},
        {"2018 rose type", city_cmd::UPDATE_ROSE_TYPE, Body().intv(15).str("ROS_2"), false, none,
         [](ReplyRows&) { return object<Rose>(15)->type == "ROS_2"; }},
        {"2019 rose removed", city_cmd::FINISH_REMOVE_ROSE, Body().intv(20).byte(4).intv(0), false,
         [](ReplyRows&) { objectWaitsForPurchase(); },
         [](ReplyRows&) { return data()->myInfo.coin == 4 && waitingObjectAccepted(); }},
        {"2020 jewel slot not opened", city_cmd::OPEN_JEWEL_SLOT, Body().boolean(false).intv(3), true, none,
         [](ReplyRows&) {
             // This too is a successful reply with error byte 0; it is the body that says the slot
             // did not open. The work expected is exactly one notice.
             return TextNotify::getCurInstance() && TextNotify::getCurInstance()->getActiveNotices().size() == 1;
         }},
        {"2021 jewels inserted", city_cmd::INSERT_JEWELS, Body(), true, none,
         [](ReplyRows& t) { return t.requested(player_cmd::GET_ITEM_INFO); }},
        {"2022 jewel upgraded", city_cmd::UPGRADE_JEWEL, Body(), true, none,
         [](ReplyRows& t) { return t.requested(player_cmd::GET_ITEM_INFO); }},
        {"2027 traps repaired", city_cmd::REPAIR_TRAP, Body().byte(1).intv(12), false, none,
         [](ReplyRows&) { return object<TrapObject>(12)->state == 2; }},
        {"2030 theme changed", city_cmd::CHANGE_THEME, Body(), true, none,
         [](ReplyRows& t) { return t.requested(player_cmd::VISIT_FRIEND); }},
        {"2031 theme bought", city_cmd::BUY_THEME, Body(), true, none,
         [](ReplyRows& t) { return t.requested(player_cmd::VISIT_FRIEND); }},
        {"9014 battle update", battle_cmd::BATTLE_UPDATE, Body().boolean(true), false, none,
         [](ReplyRows&) { return BattleMgr::getInstance()->lastBattleUpdate; }},
        {"11001 training", training_cmd::TRAIN_TROOP, Body().intv(2).dbl(7000), true, none,
         [](ReplyRows&) { return object<MapObject>(2)->startTime == 7000; }},
        {"11002 training cancelled", training_cmd::CANCEL_TRAIN_TROOP, Body().intv(2).dbl(7000), false,
         [](ReplyRows&) {
             // The reply names only the barrack and a time, not the troop, so what to cancel must
             // already be recorded on the client. The queue, the barrack's cancelRequests and the
             // static cancelOrder therefore have to agree with each other and with id 2 in the
             // body.
             auto* barrack = object<BarrackObject>(2);
             barrack->realQueue = {TroopStruct("ARM_1", 2, 1)};
             barrack->cancelRequests = {"ARM_1"};
             BarrackObject::cancelOrder = {2};
         },
         [](ReplyRows&) {
             // One troop is taken off, not the whole entry: {"ARM_1", 2, 1} becomes {"ARM_1", 1,
             // 1}. The time from the body becomes the new start time.
             const auto* barrack = object<BarrackObject>(2);
             return barrack->realQueue == std::vector<TroopStruct>{{"ARM_1", 1, 1}} && barrack->startTime == 7000;
         }},
        {"11003 troop finished", training_cmd::FINISH_TRAIN_TROOP, Body().intv(2).dbl(7000), false,
         [](ReplyRows&) {
             // With a single troop queued, finishing it must both empty the queue and raise the
             // number of ARM_1 from 0 to 1. The troop is not named in the reply; it comes from
             // this queue.
             object<BarrackObject>(2)->realQueue = {TroopStruct("ARM_1", 1, 1)};
             BarrackObject::sentFinishTroop = true;
         },
         [](ReplyRows&) {
             return object<BarrackObject>(2)->realQueue.empty() && data()->getTroopNumber("ARM_1") == 1 &&
                    object<MapObject>(2)->startTime == 7000;
         }},
        {"11008 spell brewing", training_cmd::CREATE_SPELL, Body().dbl(8000), true, none,
         [](ReplyRows&) { return object<MapObject>(30)->startTime == 8000; }},
        {"11009 spell cancelled", training_cmd::CANCEL_SPELL, Body().dbl(8000), false,
         [](ReplyRows&) {
             // The body holds nothing but a time, so the spell to cancel is taken from
             // cancelRequests. The entry starts with count 2, so that one cancellation leaves it
             // in the queue with count 1 instead of removing it.
             auto* factory = object<SpellFactoryObject>(30);
             DataSpell spell;
             spell.type = "SPE_1";
             spell.count = 2;
             factory->spellQueue = {spell};
             factory->cancelRequests = {"SPE_1"};
         },
         [](ReplyRows&) {
             const auto* factory = object<SpellFactoryObject>(30);
             return factory->spellQueue.size() == 1 && factory->spellQueue[0].count == 1 && factory->startTime == 8000;
         }},
        {"11010 spell finished", training_cmd::FINISH_SPELL, Body().dbl(8000), true,
         [](ReplyRows&) {
             // Count 1 is the opposite edge to the cancel row above: the last spell leaves the
             // queue, the entry disappears, and the spell list gains one entry.
             DataSpell spell;
             spell.type = "SPE_1";
             spell.count = 1;
             object<SpellFactoryObject>(30)->spellQueue = {spell};
         },
         [](ReplyRows&) {
             return object<SpellFactoryObject>(30)->spellQueue.empty() && data()->spellList.size() == 1 &&
                    object<MapObject>(30)->startTime == 8000;
         }},
        {"11014 barracks updated", training_cmd::UPDATE_BARRACK,
         [] {
             // Built in an immediately called lambda because it takes several statements inside an
             // initializer. The helpers append to this same body, so their order is the order on
             // the wire. Barrack id 2 and time 7000 are the values the check looks for.
             Body body;
             body.shortv(1);
             wire_bytes::head(body, 2, "BAR_1", 7000, 0, 0, 1, 3, 4).shortv(0);
             return wire_bytes::tail(body, 0, 0, 0);
         }(),
         false, [](ReplyRows&) { object<BarrackObject>(2)->waitingForCopy = true; },
         [](ReplyRows&) {
             // setUp turned waitingForCopy on, so finding it off shows that the update reached
             // this barrack and ended its wait.
             const auto* barrack = object<BarrackObject>(2);
             return barrack->startTime == 7000 && !barrack->waitingForCopy;
         }},
    };
}

// Runs each row twice, once with success and once with error 7, each time in a new session.
TEST_F(ReplyRows, WorkHappensOnlyOnSuccessAndTheRowsCodeIsReported) {
    for (const RowCase& c : rowCases()) {
        // 7 only has to differ from 0. A row with reportsCode set must then report 7, and the
        // others 0; after a success both kinds report 0, so only the error run tells them apart.
        for (int error : {0, 7}) {
            SCOPED_TRACE(std::string(c.name) + " error " + std::to_string(error));
            fresh();
            c.setUp(*this);
            // An error reply carries no success body.
            ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(c.command, error, error == 0 ? c.body : Body())));
            // One expression covers both runs: the work is done if and only if the error is 0. For
            // the maintenance row the error run fails because its body is empty, not because of
            // the code; RowsWithTheirOwnRulesForTheCode sends it error 7 with a whole body, and
            // the notice appears.
            EXPECT_EQ(c.done(*this), error == 0);
            // Must be an ASSERT, since the next line reads the first element.
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0], std::make_pair(c.command, c.reportsCode ? error : 0));
        }
    }
}

// A success reply that ends too early must neither finish the row's work nor pass silently: it is
// logged, and still reported once.
TEST_F(ReplyRows, ShortSuccessBodyDoesNoWork) {
    for (const RowCase& c : rowCases()) {
        // With no body, the byte dropped below would come from the front part of the reply and
        // test something else.
        if (c.body.size() == 0) continue;
        const std::vector<char> full = wire_bytes::reply(c.command, 0, c.body);
        SCOPED_TRACE(c.name);
        fresh();
        c.setUp(*this);
        // Drops just the last byte, the hardest case to notice: the fields before it are whole and
        // only the final one is incomplete.
        ASSERT_TRUE(reply_fixtures::deliver(std::vector<char>(full.begin(), full.end() - 1)));
        EXPECT_FALSE(c.done(*this));
        EXPECT_TRUE(log->contains("short or malformed body"));
        ASSERT_EQ(reports.size(), 1u);
        // The code reported is the error byte as sent, which is 0. A broken body is not turned
        // into an error code, even for rows that report theirs.
        EXPECT_EQ(reports[0].second, 0);
    }
}

TEST_F(ReplyRows, RowsWithNothingToDoStillReportTheirCode) {
    // Only the failure side is tested here. A command may therefore also have a success row in
    // rowCases(), as OPEN_JEWEL_SLOT does.
    for (int command : {player_cmd::GET_RANK,
                        player_cmd::BUY_SHIELD,
                        player_cmd::SPENDING_GIFT_INFO,
                        player_cmd::ROLL_GIFT_DICE,
                        player_cmd::BUY_URANIUM,
                        city_cmd::MOVE_OBJ,
                        city_cmd::MOVE_LIST_WALL,
                        city_cmd::UPGRADE_WALL,
                        city_cmd::CANCEL_PLACING,
                        city_cmd::REMOVE_OBSTACLE,
                        city_cmd::REMOVE_ROSE,
                        city_cmd::OPEN_JEWEL_SLOT,
                        city_cmd::UPGRADE_INSERTED_JEWEL,
                        city_cmd::EDIT_MAP,
                        battle_cmd::ROCK_MAZE_ATTACK,
                        battle_cmd::OLYMPUS_ATTACK,
                        player_cmd::USE_RES_ITEM,
                        event_cmd::SHARE_FB,
                        mail_cmd::SEND_CLAN_CHAT,
                        player_cmd::USE_HOLY_WATER,
                        training_cmd::QUICK_TRAINING,
                        training_cmd::RESEARCH,
                        training_cmd::QUICK_RESEARCH,
                        training_cmd::REMOVE_TROOP}) {
        // There is no fresh() in this loop, so the small city is not loaded. A command belongs in
        // this list only if its failure can be handled without any city object.
        SCOPED_TRACE(command);
        reports.clear();
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(command, 9, Body())));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], std::make_pair(command, 9));
    }
}

// The rows whose owners are not part of the game yet: a failure's code goes where the row sends
// it (to the messages, or to the log alone), and a success changes nothing.
struct WaitingRow {
    int command;
    // When false, the row reports 0 in place of the error and the log line ends with "(not
    // reported)".
    bool reportsCode;
};

// Each entry must be a registered command that accepts an empty success body and sends no request;
// the test below checks registration and requests for the list as a whole.
std::vector<WaitingRow> rowsWaitingForTheirOwners() {
    return {
        {clan_cmd::KICK_MEMBER, true},
        {clan_cmd::ONLINE_MEMBERS, false},
        {clan_cmd::MEMBER_ONLINE, false},
        {clan_cmd::MEMBER_OFFLINE, false},
        {clan_cmd::JOIN_REQUESTS, false},
        {clan_cmd::ANSWER_JOIN_REQUEST, true},
        {event_cmd::RECEIVE_DAILY_BONUS, true},
        {event_cmd::BUY_SEED_VIP, true},
        {event_cmd::OPEN_CHEST, true},
        {event_cmd::RECEIVE_GIFT_CARD_DAILY, false},
        {event_cmd::GET_MONTH_GIFT, true},
        {event_cmd::RECEIVE_ADD_G_BONUS, true},
        {event_cmd::ROCK_MAZE_INFO, true},
        {event_cmd::ROLL_DICE, true},
        {event_cmd::SELECT_SLOT, true},
        {event_cmd::BUY_DICE, true},
        {event_cmd::BUY_TROOP_ROCK_MAZE, true},
        {event_cmd::BUY_PACK_TROOP_ROCK_MAZE, true},
        {event_cmd::ROCK_MAZE_UPDATE_POS, true},
        {event_cmd::ROCK_MAZE_MOVE_BATTLE, true},
        {event_cmd::ROCK_MAZE_MOVE_CAMP, true},
        {event_cmd::ROCK_MAZE_OUT, true},
        {event_cmd::ROCK_MAZE_FREE_TROOP, true},
        {event_cmd::ROCK_MAZE_RANDOM, true},
        {event_cmd::QUICK_FINISH_ROCK_MAZE, true},
        {event_cmd::REGISTER_TOP_CLAN_GIFT, true},
        {quest_cmd::DAILY_QUEST_REWARD, true},
        {quest_cmd::GOBLIN_STORE, true},
        {tournament_cmd::RECEIVE_GIFT_TOP, true},
        {friend_cmd::PONTIX_FRIENDS, false},
        {friend_cmd::GET_MESSAGES, false},
        {friend_cmd::DELETE_MESSAGE, true},
        {friend_cmd::NEW_MESSAGE, false},
        {friend_cmd::GIFT_INFO, false},
        {friend_cmd::INVITE_GIFT, false},
        {friend_cmd::OFFLINE_GIFT, false},
        {friend_cmd::SEND_GIFT, false},
        {friend_cmd::MESSAGE_ACTION, true},
        {friend_cmd::NEW_GIFT, false},
        {friend_cmd::GAME_FRIENDS, false},
        {friend_cmd::ANSWER_FRIEND_REQUEST, false},
        {friend_cmd::FRIEND_REQUESTS, false},
        {friend_cmd::NEW_FRIEND_REQUEST, false},
        {friend_cmd::INVITE_INFO, false},
        {friend_cmd::INVITE, false},
        {clan_war_cmd::WAR_INFO, false},
        {clan_war_cmd::WAR_CITY_INFO, false},
        {clan_war_cmd::DONATE_TROOP, false},
        {clan_war_cmd::REMOVE_TROOP, false},
        {clan_war_cmd::USER_ATTACKING, false},
        {clan_war_cmd::USER_ATTACKED, false},
        {clan_war_cmd::CLAN_RANK, false},
        {clan_war_cmd::REQUEST_TROOP, false},
        {clan_war_cmd::TROOP_INFO, false},
        {clan_war_cmd::TOURNAMENT_MEMBERS, false},
        {clan_war_cmd::TOURNAMENT_BETS, false},
        {clan_war_cmd::CHALLENGE_LIST, true},
        {clan_war_cmd::CHALLENGE_DETAIL, true},
        {clan_war_cmd::CHALLENGE_RESPONSE, true},
        {clan_war_cmd::CHALLENGE_BROADCAST, true},
        {clan_war_cmd::CHALLENGE_BROADCAST_2, true},
        {clan_war_cmd::RESPONSE_BROADCAST, true},
        {clan_war_cmd::RESPONSE_BROADCAST_2, true},
        {clan_war_cmd::CANCEL_CHALLENGE, true},
        {clan_war_cmd::CANCEL_BROADCAST, true},
        {clan_war_cmd::CANCEL_BROADCAST_2, true},
        {clan_war_cmd::CLAN_HISTORY, false},
        {city_cmd::GET_MAP_DATA, false},
        {mail_cmd::SEND_CLAN_CHAT, true},
        {event_cmd::SHARE_FB, true},
    };
}

TEST_F(ReplyRows, RowsWaitingForTheirOwnersReportOrLogTheirCodeAndSucceedQuietly) {
    // Once is enough for the whole loop, because these rows are expected to change nothing. It
    // also lets requests add up over the rows for the single check at the end.
    fresh();
    for (const WaitingRow& row : rowsWaitingForTheirOwners()) {
        SCOPED_TRACE(row.command);
        // Looked up first, so that a command with no row in the dispatch table shows up as that
        // and not as a wrong report further down.
        EXPECT_NE(ReplyDispatchTable::find(row.command), nullptr);
        reports.clear();
        log->clear();
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(row.command, 9, Body())));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], std::make_pair(row.command, row.reportsCode ? 9 : 0));
        // Checked for equality, not just presence: a row that does report its code must not carry
        // the "(not reported)" mark. The line after it expects the common part of the message from
        // both kinds of row.
        EXPECT_EQ(logged("failed with 9 (not reported)"), !row.reportsCode);
        EXPECT_EQ(logged(("reply " + std::to_string(row.command) + " failed with 9").c_str()), true);
        reports.clear();
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(row.command, 0, Body())));
        // Comparing the whole list proves two things at once: the success was reported with 0, and
        // nothing else was reported beside it.
        EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{row.command, 0}}));
    }
    // requests was last cleared by the fresh() before the loop, so this covers the failure and the
    // success of each row in the list.
    EXPECT_TRUE(requests.empty());
}

// These rows answer the player with a notice, so the report carries 0 even when the reply failed.
TEST_F(ReplyRows, RowsWithNoticesOfTheirOwnReportNothing) {
    struct Case {
        int command;
        int error;
        // Language keys, in the order the notices should appear. An empty list means that the
        // reply must show nothing.
        std::vector<std::string> shown;
    };
    // MAKE_FRIEND shows the two kinds of failure: 3 has a text of its own, while 6 falls back to
    // the general key made from the number, "ErrorCode6". QUICK_FINISH_UPGRADE is the reverse of
    // the others: only code 29 shows a notice, and success shows none.
    const std::vector<Case> cases = {
        {friend_cmd::SEND_MESSAGE, 0, {"SEND_MESSAGE_SUCCESS"}},
        {friend_cmd::SEND_MESSAGE, 5, {"SEND_MESSAGE_FAIL"}},
        {friend_cmd::MAKE_FRIEND, 0, {"L_Friend_Request_Send"}},
        {friend_cmd::MAKE_FRIEND, 3, {"L_Limit_Friend_Request"}},
        {friend_cmd::MAKE_FRIEND, 6, {"ErrorCode6"}},
        {friend_cmd::UNFRIEND, 6, {}},
        {clan_war_cmd::SETUP_TOURNAMENT_MEMBERS, 0, {"REGISTER_ALERT_DONE"}},
        {clan_war_cmd::SETUP_TOURNAMENT_MEMBERS, 4, {"ErrorCode4"}},
        {clan_war_cmd::TOURNAMENT_BET, 0, {"BET_SUCCESS"}},
        {clan_war_cmd::TOURNAMENT_BET, 4, {"ErrorCode4"}},
        {clan_cmd::QUICK_FINISH_UPGRADE, 29, {"L_CLAN_UPGRADE_FINISED"}},
        {clan_cmd::QUICK_FINISH_UPGRADE, 5, {}},
        {clan_cmd::QUICK_FINISH_UPGRADE, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " error " + std::to_string(c.error));
        // Needed per case because the notices are read as a full list; one left from the case
        // before would be counted again.
        fresh();
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(c.command, c.error, Body())));
        std::vector<std::string> texts;
        // The table holds keys but the notices hold finished text, so the expected side goes
        // through the same lookup and does not depend on the language loaded.
        for (const std::string& key : c.shown) texts.push_back(localizedText(key));
        EXPECT_EQ(notices(), texts);
        EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{c.command, 0}}));
    }
}

TEST_F(ReplyRows, RowsThatEndAWaitDoSoWhateverTheCode) {
    // Which payment answers hide the waiting overlay, and what each reports.
    struct Case {
        int command;
        int error;
        // True for each entry so far: the overlay must go away on a refusal as well, or the player
        // would be left waiting.
        bool hidden;
    };
    const std::vector<Case> cases = {
        {payment_cmd::TRANSITION_SMS, 0, true}, {payment_cmd::TRANSITION_SMS, 9, true},
        {payment_cmd::PAYMENT_SEA, 0, true},    {payment_cmd::PAYMENT_SEA, 9, true},
        {payment_cmd::CARD_PAYMENT, 0, true},   {payment_cmd::CARD_PAYMENT, 9, true},
        {payment_cmd::SMS_PAYMENT, 0, true},    {payment_cmd::SMS_PAYMENT, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " error " + std::to_string(c.error));
        fresh();
        // The overlay needs a screen to be shown on, and fresh() does not create one.
        stage();
        WaitingGUI::getinstance()->show();
        // Without this check the case could pass when the overlay never appeared, since "not
        // waiting" is also the state before show().
        ASSERT_TRUE(WaitingGUI::getinstance()->isWaiting());
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(c.command, c.error, Body())));
        EXPECT_EQ(!WaitingGUI::getinstance()->isWaiting(), c.hidden);
        EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{c.command, c.error}}));
    }

    // The farm ranking was asked waiting for its answer: a refusal ends the wait too.
    fresh();
    // Fetched after fresh(), because the session before it has been torn down. The waiting flag is
    // then set by hand, as no real request is sent here.
    ServerCommunication* session = ServerCommunication::getInstance();
    session->setWaitingForReply(true);
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(tournament_cmd::TOP_FARM, 9, Body())));
    EXPECT_FALSE(session->isWaitingForReply());
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{tournament_cmd::TOP_FARM, 9}}));
}

TEST_F(ReplyRows, RowsWithTheirOwnRulesForTheCode) {
    // A clan creation answered, even refused, lets another be asked.
    fresh();
    ServerCommunication* session = ServerCommunication::getInstance();
    // Puts the session in the state of an unanswered creation. The refusal must clear the mark yet
    // leave the clan id at 0; the accepted counterpart is row 3003, which sets it to 77.
    session->setClanRequestPending(true);
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(clan_cmd::CREATE_CLAN, 4, Body())));
    EXPECT_FALSE(session->isClanRequestPending());
    EXPECT_EQ(data()->myInfo.clan.id, 0);

    // The maintenance notice does not look at the error byte.
    stage();
    // The body is whole here, unlike in the error run of the main test, so the notice depends on
    // the body alone and error 7 does not hold it back.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::MAINTENANCE, 7, Body().intv(60).str("soon"))));
    EXPECT_NE(stage()->getChildByName("MaintainGui"), nullptr);

    // The challenge limit has its own message box and reports nothing; other codes are reported.
    int boxes = 0;
    std::string text;
    // Records the box instead of showing it. The button callback is ignored, so nothing that would
    // follow the player's answer runs. The recorder writes to local variables and is only valid
    // while this test body runs.
    ServerErrorMessages::presenter().messageBox = [&](const std::string&, const std::string& t, const std::string&,
                                                      std::function<void()>) {
        ++boxes;
        text = t;
    };
    reports.clear();
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(clan_war_cmd::CHALLENGE, 3, Body())));
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(clan_war_cmd::CHALLENGE, 0, Body())));
    // Counted after codes 3 and 0 but before 46, so the one box belongs to 3 and success adds
    // none.
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(text, "L_CHALLENGE_LIMIT_MESSAGE");
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(clan_war_cmd::CHALLENGE, 46, Body())));
    // The limit code 3 is reported as 0, like the success after it, because its box has already
    // told the player. Code 46 has no box of its own here and is passed on unchanged.
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{
                           {clan_war_cmd::CHALLENGE, 0}, {clan_war_cmd::CHALLENGE, 0}, {clan_war_cmd::CHALLENGE, 46}}));

    // The mail answers only say so, for the player.
    data()->myInfo.userId = 4711;
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(mail_cmd::GET_MAIL, 0, Body())));
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(mail_cmd::DELETE_MAIL, 5, Body())));
    EXPECT_TRUE(logged("===========GET_MAIL respond 4711=========="));
    EXPECT_TRUE(logged("===========DEL_MAIL respond 4711=========="));
    // Reads the last entry because reports still holds the three challenge replies. The refusal
    // with code 5 is reported as 0.
    EXPECT_EQ(reports.back(), std::make_pair(mail_cmd::DELETE_MAIL, 0));
}

TEST_F(ReplyRows, FailuresThatUndoOrRetry) {
    // A refused purchase clears the pending mark and lets its callback go unrun.
    fresh();
    ServerCommunication* session = ServerCommunication::getInstance();
    // Unlike in row 1008, the reference is kept until the end of this step, so that the count can
    // be read safely after the reply.
    auto* cb = new CountingCallBack();
    session->sendBuyRes(cb, 1, 2, 3);
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::BUY_RES, 4, Body())));
    EXPECT_FALSE(session->isBuyResPending());
    EXPECT_EQ(session->getBuyResCallBack(), nullptr);
    // The 1 is the test's own creation reference. A session that cleared its pointer without
    // releasing it would leave the count at 2.
    EXPECT_EQ(cb->retainCount(), 1u) << "the session holds no reference";
    EXPECT_EQ(accepted, 0);
    cb->release();

    // A refused obstacle finish clears its pending mark too; the object waiting for its
    // purchase goes on waiting.
    session->setObstacleFinishPending(true);
    // The counter is still 0 from the step above, where the callback was refused, so the checks
    // below need no reset.
    objectWaitsForPurchase();
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(city_cmd::FINISH_REMOVE_OBSTACLE, 4, Body())));
    EXPECT_FALSE(session->isObstacleFinishPending());
    EXPECT_EQ(accepted, 0);
    // Compare row 2011, where the accepted removal empties this slot. After a refusal the object
    // must still be there, or its purchase could not be accepted later.
    EXPECT_NE(CityMgr::getInstance()->getObjectWaitingBuy(), nullptr);
    // A removal with no object waiting accepts nothing.
    CityMgr::getInstance()->setObjectWaitingBuy(nullptr);
    // A complete success body, so the handler gets as far as looking for the waiting object and
    // has to cope with finding none.
    ASSERT_TRUE(
        reply_fixtures::deliver(wire_bytes::reply(city_cmd::FINISH_REMOVE_ROSE, 0, Body().intv(20).byte(1).intv(0))));
    EXPECT_EQ(accepted, 0);

    // A refused troop finish asks for the barracks again.
    BarrackObject::sentFinishTroop = true;
    // Emptied so that the comparison below can demand exactly one request, the one for the
    // barracks.
    requests.clear();
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(training_cmd::FINISH_TRAIN_TROOP, 4, Body())));
    // The mark is dropped on a refusal too. If it stayed set, the client would go on believing
    // that a finish was under way.
    EXPECT_FALSE(BarrackObject::sentFinishTroop);
    EXPECT_EQ(requests, std::vector<int>{training_cmd::UPDATE_BARRACK});

    // A finish for an object that is gone reports nothing; one that exists asks again.
    reports.clear();
    // Id 99 is not in smallCity(), so the lookup finds nothing. The refusal after it carries code
    // 6 but is reported as 0, like this one.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(city_cmd::FINISH, 0, Body().intv(99).dbl(1))));
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(city_cmd::FINISH, 6, Body())));
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{city_cmd::FINISH, 0}, {city_cmd::FINISH, 0}}));

    // A balance below zero changes nothing.
    data()->myInfo.coin = 10;
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::UPDATE_COIN, 0, Body().dbl(-1))));
    // Starting from 10 and not from 0 tells "left alone" apart from "cut off at zero", which would
    // also avoid a negative balance.
    EXPECT_EQ(data()->myInfo.coin, 10);

    // A server time beyond any clock saturates.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::GET_CUR_TIME, 0, Body().dbl(1e300))));
    // Converting a double that does not fit into an integer type is undefined in C++, so the value
    // has to be limited before the conversion. 1e300 is far above the range of long on any
    // platform.
    EXPECT_EQ(Utility::getCurTime(), std::numeric_limits<long>::max());

    // A long attack shows a time of 0.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::BEING_ATTACKED, 0, Body().dbl(300))));
    // Sent as 300 and stored as 0, whereas row 1033 sends 100 and keeps it.
    EXPECT_EQ(CityMgr::getInstance()->getBeingAttackedTime(), 0);

    // A refused rename puts the old name and count back; an accepted one keeps the new ones.
    for (int error : {0, 5}) {
        SCOPED_TRACE("rename error " + std::to_string(error));
        // Replaces the pending list with exactly one entry holding the old name and count, as if a
        // rename had just been sent. The new values are then written below, before the server has
        // answered. Because the whole state is set again on each pass, the loop needs no fresh().
        RenameGui::pending().assign(1, RenameGui::Pending{"Ada", 2});
        data()->setPlayerName("Bertha");
        data()->myInfo.nameChangeCount = 3;
        reports.clear();
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::CHANGE_NAME, error, Body())));
        // With error 5 the entry is played back: "Bertha" and 3 become "Ada" and 2. With 0 the new
        // values stay. The name is checked in both the own and the shown record, since both
        // display it.
        EXPECT_EQ(data()->myInfo.name, error ? "Ada" : "Bertha");
        EXPECT_EQ(data()->shownInfo.name, error ? "Ada" : "Bertha");
        EXPECT_EQ(data()->myInfo.nameChangeCount, error ? 2 : 3);
        // The entry is used up on either outcome; one left behind would be matched with the answer
        // to the next rename.
        EXPECT_TRUE(RenameGui::pending().empty());
        EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{player_cmd::CHANGE_NAME, error}}));
    }
}

} // namespace
