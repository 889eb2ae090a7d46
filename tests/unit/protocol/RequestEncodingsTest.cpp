/*
 * Drives the client's request senders and compares what they hand to the network with bodies
 * spelled out byte by byte through Body. A test calls a sender on the session or a manager, the
 * fixture collects the resulting requests in sent, and the test then checks command, capacity,
 * wait flag or body there. Plain requests share one table, while guards, long lists, battle
 * reports and replay requests have tests of their own. Battle reports depend on order: the first
 * deployment leaves alone, later ones stay pending until an acknowledgement or end report takes
 * them. Map scale, edit mode, player data and battle state live outside the fixture object, so
 * tests set the values their expectations rest on.
 */
#include "Engine/Network/packet/CPacket.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Shop/BuyResCallBack.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/ListWall.h"
#include "Game/MapObject/ObstacleObject.h"
#include "Game/MapObject/Rose.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/MapObject/Wall.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/Training/CmdSendAddTroop.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Training/TrainingCommands.h"
#include "Game/Replay/ReplayMgr.h"
#include "support/CityData.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/BomberMgr.h"
#include "Game/Network/Event/EventCommands.h"
#include "support/DeploymentRecords.h"
#include "support/RequestRecording.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// Adds nothing to its base and exists to give the tests their suite name; the session, the sent
// list and the log they use come with the base.
class Requests : public testing_support::RequestRecording {};

// One table row: a call to make and the single request it must produce. A new sender is covered by
// adding a row, as long as it sends exactly one request and needs no set-up beyond what its own
// lambda does.
struct Encoding {
    const char* name;
    // Receives the session, but a row may ignore it and go through a manager instead, as the 7070
    // and 15021 rows do; their requests land in the same sent list.
    std::function<void(ServerCommunication*)> send;
    int command;
    // Compared exactly, so changing a request's reserved size fails its row even when the bytes
    // stay the same.
    int capacity;
    bool wait;
    // Built by hand from the literal arguments, so it does not depend on the encoder under test.
    Body body;
};

// Makes a wall one level below its maximum (4 of 5) or at it (5 of 5), which decides whether an
// upgrade request includes it. The autorelease leaves the reference to the pool, so callers use
// the wall without releasing it.
Wall* wall(int id, int x, int y, bool upgradeable) {
    auto* w = new Wall();
    w->id = id;
    w->posX = x;
    w->posY = y;
    // No town hall asks for more; a wall at its last level has nothing to upgrade.
    w->maxLevel = 5;
    w->level = upgradeable ? 4 : 5;
    w->autorelease();
    return w;
}

// Runs each row on its own and expects exactly one request from it. The rows pin the field widths
// as well as the values: the 300 given to sendPlaceBuilding goes out as one byte, 300 & 0xFF = 44,
// while the id after it takes a full int.
TEST_F(Requests, EveryRequestEncodesItsBody) {
    // The 300 does not fit in a byte on purpose. The troop removal row carries it whole in a
    // short, whereas the spell removal row sends the same list with byte counts, so 300 becomes 44
    // there.
    std::vector<TroopStruct> troops = {{"ARM_1", 3, 0}, {"ARM_2", 300, 0}};
    auto* row = new ListWall();
    row->autorelease();
    // The middle wall is at its last level. Moving the row sends all three walls, but upgrading it
    // sends a count of 2 and only the ids 40 and 42.
    row->walls = {wall(40, 1, 2, true), wall(41, 2, 2, false), wall(42, 3, 2, true)};
    // Bodies follow wire order, which is often not argument order: sendFinish(5, "RES_1") writes
    // the string first and the 5 after it. Some arguments never reach the wire, such as the type
    // given to sendCollect or the 9 given to sendQuickCreateSpell, and the expected bodies leave
    // them out.
    const std::vector<Encoding> table = {
        {"1001", [](ServerCommunication* s) { s->getUserInfo(); }, player_cmd::GET_PLAYER_INFO, 1000, false, Body()},
        {"1002", [](ServerCommunication* s) { s->getBuildingInfo(); }, city_cmd::GET_BUILDING_INFO, 1000, false,
         Body()},
        {"1006", [](ServerCommunication* s) { s->sendVisitFriend(77); }, player_cmd::VISIT_FRIEND, 1000, false,
         Body().intv(77)},
        {"1009", [](ServerCommunication* s) { s->sendUpdateTut(); }, player_cmd::UPDATE_TUT, 10000, true, Body()},
        {"1011", [](ServerCommunication* s) { s->sendChangeName("Zoë"); }, player_cmd::CHANGE_NAME, 10000, false,
         Body().str("Zoë")},
        {"1016", [](ServerCommunication* s) { s->sendGetRank(0); }, player_cmd::GET_RANK, 10000, false, Body().byte(0)},
        {"1018", [](ServerCommunication* s) { s->sendBuySheild(2); }, player_cmd::BUY_SHIELD, 10000, false,
         Body().byte(2)},
        {"1032", [](ServerCommunication* s) { s->sendDisconect(); }, player_cmd::DISCONNECT, 10000, false, Body()},
        {"1044", [](ServerCommunication* s) { s->sendBuyUranium(500); }, player_cmd::BUY_URANIUM, 10000, false,
         Body().intv(500)},
        {"1045", [](ServerCommunication* s) { s->sendGetClanKillInfo(31); }, player_cmd::CLAN_SKILL_INFO, 10000, false,
         Body().intv(31)},
        {"2001", [](ServerCommunication* s) { s->sendPlaceBuilding("BAR_1", 300, 4, 11); }, city_cmd::PLACE_BUILDING,
         1000, false, Body().str("BAR_1").byte(300 & 0xFF).byte(4).intv(11)},
        {"2002", [](ServerCommunication* s) { s->sendMoveObj("BAR_1", 2, 5, 6); }, city_cmd::MOVE_OBJ, 1000, false,
         Body().str("BAR_1").intv(2).byte(5).byte(6)},
        {"2003", [](ServerCommunication* s) { s->sendUpgradeBuilding(2, "BAR_1", 11); }, city_cmd::UPGRADE, 1000, false,
         Body().str("BAR_1").intv(2).intv(11)},
        {"2004", [](ServerCommunication* s) { s->sendCollect(5, "RES_1"); }, city_cmd::COLLECT, 1000, false,
         Body().intv(5)},
        {"2005", [](ServerCommunication* s) { s->sendFinish(5, "RES_1"); }, city_cmd::FINISH, 1000, true,
         Body().str("RES_1").intv(5)},
        {"2006", [](ServerCommunication* s) { s->sendQuickFinish(5, "RES_1"); }, city_cmd::QUICK_FINISH, 1000, true,
         Body().str("RES_1").intv(5)},
        {"2007 one wall", [](ServerCommunication* s) { s->sendMoveListWall(wall(40, 7, 8, true)); },
         city_cmd::MOVE_LIST_WALL, 1000, false, Body().shortv(1).intv(40).byte(7).byte(8)},
        {"2007 row", [row](ServerCommunication* s) { s->sendMoveListWall(row); }, city_cmd::MOVE_LIST_WALL, 1000, false,
         Body().shortv(3).intv(40).byte(1).byte(2).intv(41).byte(2).byte(2).intv(42).byte(3).byte(2)},
        {"2008 one wall", [](ServerCommunication* s) { s->sendUpgradeWall(wall(40, 7, 8, true), 11, true); }, 2008,
         1000, false, Body().intv(11).shortv(1).intv(40).byte(1)},
        {"2008 row", [row](ServerCommunication* s) { s->sendUpgradeWall(row, 11, false); }, city_cmd::UPGRADE_WALL,
         1000, false, Body().intv(11).shortv(2).intv(40).intv(42).byte(0)},
        {"2009", [](ServerCommunication* s) { s->cancelPlace(12, "TRA_1"); }, city_cmd::CANCEL_PLACING, 1000, false,
         Body().str("TRA_1").intv(12)},
        {"2010", [](ServerCommunication* s) { s->sendRemoveOBS(20, "OBS_1", 11); }, city_cmd::REMOVE_OBSTACLE, 1000,
         false, Body().str("OBS_1").intv(20).intv(11)},
        {"2011", [](ServerCommunication* s) { s->sendFinishRemoveOBS(20, "OBS_1", 11); },
         city_cmd::FINISH_REMOVE_OBSTACLE, 1000, false, Body().str("OBS_1").intv(20).intv(11)},
        {"2012", [](ServerCommunication* s) { s->sendRebuildClanCastle(); }, city_cmd::REBUILD_CLAN_CASTLE, 1000, false,
         Body()},
        {"2014", [](ServerCommunication* s) { s->sendResetDecoration(13); }, city_cmd::RESET_DECORATION, 10000, false,
         Body().intv(13)},
        {"2016", [](ServerCommunication* s) { s->sendHarvestRose(15); }, city_cmd::HARVEST_ROSE, 10000, false,
         Body().intv(15)},
        {"2017", [](ServerCommunication* s) { s->sendRemoveRose(15, "ROS_1", 0); }, city_cmd::REMOVE_ROSE, 1000, false,
         Body().str("ROS_1").intv(15).intv(0)},
        {"2019", [](ServerCommunication* s) { s->sendFinishRemoveRose(20, false); }, city_cmd::FINISH_REMOVE_ROSE,
         10000, false, Body().intv(20).byte(0)},
        {"2020", [](ServerCommunication* s) { s->sendOpenSlotDEC(13, 3); }, city_cmd::OPEN_JEWEL_SLOT, 10000, false,
         Body().intv(13).byte(3)},
        {"2022", [](ServerCommunication* s) { s->sendUpgradeJewel(88, 4); }, city_cmd::UPGRADE_JEWEL, 10000, false,
         Body().intv(88).shortv(4)},
        {"2025", [](ServerCommunication* s) { s->sendSaveMap(1, "layout", 2); }, city_cmd::SAVE_MAP, 10000, false,
         Body().intv(1).str("layout").byte(2)},
        {"2027", [](ServerCommunication* s) { s->sendRepairTrap(12); }, city_cmd::REPAIR_TRAP, 10000, false,
         Body().intv(12)},
        {"2028", [](ServerCommunication* s) { s->sendChangeMode(7); }, city_cmd::CHANGE_MODE, 10000, false,
         Body().intv(7)},
        {"2029", [](ServerCommunication* s) { s->sendChangeDirection(7, 3); }, city_cmd::CHANGE_DIRECTION, 10000, false,
         Body().intv(7).byte(3)},
        {"2030", [](ServerCommunication* s) { s->sendChangeTheme(2); }, city_cmd::CHANGE_THEME, 10000, false,
         Body().byte(2)},
        {"2031", [](ServerCommunication* s) { s->sendBuyTheme(2); }, city_cmd::BUY_THEME, 10000, false, Body().byte(2)},
        {"10001", [](ServerCommunication* s) { s->sendGetItemInfo(); }, player_cmd::GET_ITEM_INFO, 10000, false,
         Body()},
        {"10003", [](ServerCommunication* s) { s->sendUseItemItem(501, 2, 4, "R&D"); }, player_cmd::USE_TIME_ITEM, 1000,
         true, Body().intv(501).shortv(2).intv(4).str("R&D")},
        {"10005", [](ServerCommunication* s) { s->sendUseItemRes(502, 1); }, player_cmd::USE_RES_ITEM, 10000, false,
         Body().intv(502).shortv(1)},
        {"10006 names the holy-water item",
         [](ServerCommunication* s) {
             // The sender is given only the 15, so the item id in the body has to come from the
             // player's item list. With this one entry in the list, the body must be 503 followed
             // by 15.
             DataInventoryItem water;
             water.id = 503;
             water.type = 10;
             // Replaces the whole list rather than appending, so no other item can be picked in
             // its place.
             GameDataMgr::getInstance()->itemList = {water};
             s->sendUseHolyWater(15);
         },
         player_cmd::USE_HOLY_WATER, 10000, false, Body().intv(503).intv(15)},
        {"11001", [](ServerCommunication* s) { s->sendTrainTroop(2, "ARM_1", 1); }, training_cmd::TRAIN_TROOP, 1000,
         true, Body().intv(2).str("ARM_1").shortv(1)},
        {"11002", [](ServerCommunication* s) { s->sendCancelTrainTroop(2, "ARM_1", 1); },
         training_cmd::CANCEL_TRAIN_TROOP, 1000, false, Body().intv(2).str("ARM_1").shortv(1)},
        {"11003", [](ServerCommunication* s) { s->sendFinishTrainTroop("ARM_1", 2); }, training_cmd::FINISH_TRAIN_TROOP,
         1000, false, Body().str("ARM_1").intv(2)},
        {"11004", [](ServerCommunication* s) { s->sendQuickTraining(2); }, training_cmd::QUICK_TRAINING, 1000, true,
         Body().intv(2)},
        {"11005", [](ServerCommunication* s) { s->sendResearch("SPE_1"); }, training_cmd::RESEARCH, 1000, false,
         Body().str("SPE_1")},
        {"11007", [](ServerCommunication* s) { s->sendQuickResearch(); }, training_cmd::QUICK_RESEARCH, 1000, false,
         Body()},
        {"11008", [](ServerCommunication* s) { s->sendCreateSpell("SPE_1", 1); }, training_cmd::CREATE_SPELL, 10000,
         false, Body().str("SPE_1").byte(1)},
        {"11009", [](ServerCommunication* s) { s->sendCancelSpell("SPE_1", 1); }, training_cmd::CANCEL_SPELL, 10000,
         false, Body().str("SPE_1").byte(1)},
        {"11010", [](ServerCommunication* s) { s->sendFinishSpell("SPE_1"); }, training_cmd::FINISH_SPELL, 10000, false,
         Body().str("SPE_1")},
        {"11011", [](ServerCommunication* s) { s->sendQuickCreateSpell(9); }, training_cmd::QUICK_CREATE_SPELL, 10000,
         false, Body()},
        {"11012", [](ServerCommunication* s) { s->sendHealKQ(2); }, training_cmd::HEAL_KQ, 10000, false,
         Body().byte(2)},
        {"11013", [](ServerCommunication* s) { s->sendUpdateKQ(1); }, training_cmd::UPDATE_KQ, 10000, false,
         Body().byte(1)},
        {"11014", [](ServerCommunication* s) { s->sendUpdateBarrack(); }, training_cmd::UPDATE_BARRACK, 10000, false,
         Body()},
        {"11015", [&troops](ServerCommunication* s) { s->sendRemoveTroop(training_cmd::REMOVE_TROOP, 2, &troops); },
         training_cmd::REMOVE_TROOP, 1000, false, Body().byte(2).str("ARM_1").shortv(3).str("ARM_2").shortv(300)},
        {"11016", [&troops](ServerCommunication* s) { s->sendRemoveSpell(&troops); }, training_cmd::REMOVE_SPELL, 1000,
         false, Body().byte(2).str("ARM_1").byte(3).str("ARM_2").byte(300 & 0xFF)},
        {"3037", [](ServerCommunication* s) { s->sendGetClanDetail(77); }, clan_cmd::GET_CLAN_DETAIL, 1000, false,
         Body().intv(77)},
        {"15002", [](ServerCommunication* s) { s->sendGetMatchTournament(31); }, clan_war_cmd::WAR_INFO, 10000, false,
         Body().intv(31)},
        {"15003", [](ServerCommunication* s) { s->sendScoutPlayer(77); }, clan_war_cmd::WAR_CITY_INFO, 1000, false,
         Body().intv(77)},
        {"9001 match", [](ServerCommunication* s) { s->sendFindMatch(0, 0); }, battle_cmd::GET_BATTLE_INFO, 1000, false,
         Body().intv(0).intv(1).intv(0)},
        {"9009", [](ServerCommunication* s) { s->sendGetSingleMapInfo(); }, battle_cmd::GET_SINGLE_MAP_INFO, 1000,
         false, Body()},
        {"9017", [](ServerCommunication* s) { s->sendAttackOccupy(3, 4); }, battle_cmd::ATTACK_OCCUPY, 10000, false,
         Body().intv(3).intv(4).intv(1)},
        {"9018", [](ServerCommunication* s) { s->sendOlympusAttack(6); }, battle_cmd::OLYMPUS_ATTACK, 1000, false,
         Body().intv(6).intv(1)},
        {"9019", [](ServerCommunication* s) { s->sendViewSharedReplay(99); }, battle_cmd::VIEW_SHARED_REPLAY, 10000,
         false, Body().intv(99)},
        {"9036", [](ServerCommunication* s) { s->sendAttackFriend(55); }, battle_cmd::ATTACK_FRIEND, 10000, false,
         Body().intv(55).intv(1)},
        {"7011", [](ServerCommunication* s) { s->sendGetGiftCode("Spring2026"); }, event_cmd::GIFT_CODE, 10000, false,
         Body().str("Spring2026")},
        {"7013", [](ServerCommunication* s) { s->sendGetRoseEvent(); }, event_cmd::ROSE_EVENT, 10000, false, Body()},
        {"7020", [](ServerCommunication* s) { s->sendGetVicStarInfo(); }, event_cmd::VIC_STAR_INFO, 10000, false,
         Body()},
        {"7025", [](ServerCommunication* s) { s->sendGetCardEventInfo(); }, event_cmd::CARD_EVENT_INFO, 10000, false,
         Body()},
        {"7040", [](ServerCommunication* s) { s->sendGetRockMazeEventInfo(); }, event_cmd::ROCK_MAZE_INFO, 10000, false,
         Body()},
        {"7070", [](ServerCommunication*) { BomberMgr::getInstance()->getInfo(); }, event_cmd::BOMBER_INFO, 10000,
         false, Body()},
        {"15021", [](ServerCommunication*) { TopClanMgr::getInstance()->getClanTournamentInfo(); },
         clan_war_cmd::TOURNAMENT_INFO, 10000, false, Body()},
    };
    // Battle requests carry a flag taken from the map scale, and at 1.0 it is 1; the 9001, 9017,
    // 9018 and 9036 rows count on that. The lambdas run only in the loop below, so setting the
    // scale after building the table is early enough.
    MapMgr::scale = 1.0;
    for (const Encoding& e : table) {
        // Adds the row's name to any failure inside the loop, which would otherwise show the same
        // source position for every row.
        SCOPED_TRACE(e.name);
        // Clearing before each call keeps index 0 pointing at the current row's request.
        sent.clear();
        e.send(session);
        // A wrong count ends the whole test here, because the checks below read sent[0]. The later
        // mismatches only record a failure, so the remaining rows still run.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, e.command);
        EXPECT_EQ(sent[0].capacity, e.capacity);
        EXPECT_EQ(sent[0].wait, e.wait);
        EXPECT_EQ(sent[0].body, e.body.bytes());
    }
    // The gift code waits in the player state for its answer.
    EXPECT_EQ(GameDataMgr::getInstance()->giftCodeInUse, "Spring2026");
}

TEST_F(Requests, ScaleFlagIsTwoAtAndBelowPointSix) {
    MapMgr::scale = 0.6;
    session->sendFindMatch(3, 0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, Body().intv(3).intv(2).intv(0).bytes());
}

// Makes six calls of which two may send: the first purchase and the first quick finish. The
// repeats of both, the wall move in edit mode and the clock request without a connection must
// leave no trace in sent.
TEST_F(Requests, GuardsHoldBackSecondAndForbiddenRequests) {
    auto* first = new BuyResCallBack();
    auto* second = new BuyResCallBack();
    session->sendBuyRes(first, 10, 20, 30);
    // Uses other amounts and another callback, so a second purchase that slipped through would
    // show up both in the stored callback and in the request count.
    session->sendBuyRes(second, 1, 1, 1);
    EXPECT_EQ(session->getBuyResCallBack(), first);
    session->sendQuickFinishOBS(20, "OBS_1");
    session->sendQuickFinishOBS(20, "OBS_1");
    // The flag is static and outlives this test, so it is switched back right after the one call
    // it should block; left on, it would block wall moves in later tests too.
    GameDataMgr::isEditMode = true;
    session->sendMoveListWall(wall(1, 1, 1, true));
    GameDataMgr::isEditMode = false;
    session->sendGetCurTime(); // not connected
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command, player_cmd::BUY_RES);
    EXPECT_EQ(sent[0].body, Body().intv(10).intv(20).intv(30).bytes());
    // Finishing an obstacle uses the same command as finishing a building, QUICK_FINISH.
    EXPECT_EQ(sent[1].command, city_cmd::QUICK_FINISH);
    // Both callbacks were made with new and not autoreleased, so the test gives up its own
    // references, after the last comparison that uses them.
    first->release();
    second->release();
}

// Counterpart of the guard test: once the connection is reported as made, the clock request does
// go out, with an empty body and a capacity of 20.
TEST_F(Requests, ClockOnceConnectedAndNewNameAtOnce) {
    session->onFinishConnect(true);
    sent.clear(); // the connect's own log-in
    session->sendGetCurTime();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, player_cmd::GET_CUR_TIME);
    EXPECT_EQ(sent[0].capacity, 20);
    EXPECT_TRUE(sent[0].body.empty());

    // No answer from a server is played back here, so both copies of the name must change during
    // the call itself.
    session->sendChangeName("Zed");
    EXPECT_EQ(GameDataMgr::getInstance()->myInfo.name, "Zed");
    EXPECT_EQ(GameDataMgr::getInstance()->shownInfo.name, "Zed");
}

// Covers lists that come out empty after filtering. The request is still sent, with a count of 0
// and its other fields in place, rather than being held back.
TEST_F(Requests, RowWithoutUpgradeableWallsAndLayoutWithoutCountedObjects) {
    auto* row = new ListWall();
    row->autorelease();
    row->walls = {wall(1, 1, 1, false)};
    // Its only wall is at the last level, so the body is the 5, a count of 0 and the closing flag
    // byte.
    session->sendUpgradeWall(row, 5, true);

    std::vector<MapObject*> objects;
    for (const char* type : {"OBS_1", "ROS_1"}) {
        // The cast gives both branches of the conditional a common type; ObstacleObject* and Rose*
        // alone have none that the operator would find.
        MapObject* o = std::string(type) == "OBS_1" ? static_cast<MapObject*>(new ObstacleObject()) : new Rose();
        o->type = type;
        objects.push_back(o);
    }
    testing_support::setCity(std::move(objects));
    // Obstacles and roses are left out of a layout, so two objects in the city still give a count
    // of 0 and no records.
    session->sendEditMap(0);
    auto* hall = new TownHallObject();
    hall->id = 1;
    hall->type = "TOW_1";
    hall->posX = 20;
    hall->posY = 21;
    testing_support::setCity({hall});
    // A town hall does count: the body is a count of 1, then id 1, the type, and one byte each for
    // x and y.
    session->sendEditMap(0);

    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].body, Body().intv(5).shortv(0).byte(1).bytes());
    EXPECT_EQ(sent[1].command, city_cmd::EDIT_MAP);
    EXPECT_EQ(sent[1].body, Body().intv(0).bytes());
    EXPECT_EQ(sent[2].body, Body().intv(1).intv(1).str("TOW_1").byte(20).byte(21).bytes());
}

// Bases and wall rows of ordinary play that outgrow their request class's capacity go out whole.
TEST_F(Requests, LongLayoutsAndWallRowsAreSizedToTheirContent) {
    auto* row = new ListWall();
    row->autorelease();
    Body move, upgrade;
    move.shortv(300);
    upgrade.intv(9).shortv(300);
    // Fills the row and both expected bodies in one pass, so their order agrees. Columns wrap at
    // 44 to keep both coordinates within a byte: wall 299 stands at 35, 6.
    for (int i = 0; i < 300; ++i) {
        row->walls.push_back(wall(100 + i, i % 44, i / 44, true));
        move.intv(100 + i).byte(i % 44).byte(i / 44);
        upgrade.intv(100 + i);
    }
    // The flag follows the ids, so it can only be added once the loop has written all of them.
    upgrade.byte(1);

    std::vector<MapObject*> objects;
    Body layout;
    layout.intv(800);
    // Each record is an int id, a string of 2 + 6 bytes and two coordinate bytes, 14 in all. The
    // highest index, 799, gives 7, 18.
    for (int i = 0; i < 800; ++i) {
        auto* o = new TownHallObject();
        o->id = i;
        o->type = "WAL_10";
        o->posX = i % 44;
        o->posY = i / 44;
        objects.push_back(o);
        layout.intv(i).str("WAL_10").byte(i % 44).byte(i / 44);
    }
    testing_support::setCity(std::move(objects));

    struct Case {
        const char* name;
        std::function<void()> send;
        int command;
        // A reference, not a copy, so the bodies named in the table must outlive it; here they are
        // locals of the same test.
        const Body& body;
    };
    const std::vector<Case> table = {
        {"300-wall move", [&] { session->sendMoveListWall(row); }, city_cmd::MOVE_LIST_WALL, move},
        {"300-wall upgrade", [&] { session->sendUpgradeWall(row, 9, true); }, city_cmd::UPGRADE_WALL, upgrade},
        {"800-object layout", [&] { session->sendEditMap(0); }, city_cmd::EDIT_MAP, layout},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        sent.clear();
        c.send();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, c.command);
        EXPECT_EQ(sent[0].body, c.body.bytes());
        // Writing past a packet's end would be reported in the log, so a body that matches is not
        // enough on its own.
        EXPECT_FALSE(log->contains("IndexOutOfBounds"));
    }
}

// Deployment records with a seven-character code take 21 bytes each in a report.
void deploy(BattleMgr* battle, int n) {
    for (int i = 0; i < n; ++i) {
        auto* r = new CmdSendAddTroop();
        r->code = "ARM_12" + std::to_string(i % 10);
        r->cell = 1000 + i;
        r->tick = 10 + i;
        battle->queueAddTroop(r);
    }
}

// Expected report section for deployments from up to but not including to: the count, then all
// records, then all sequence numbers in a block of their own. For 1 and 3 that is 2, then ARM_121
// 1001 11, ARM_122 1002 12, then 1, 2. It works only for a battle whose first queued deployment
// came from deploy, since index and sequence number must agree.
Body reportRecords(int from, int to) {
    Body b;
    b.intv(to - from);
    for (int i = from; i < to; ++i) b.str("ARM_12" + std::to_string(i % 10)).intv(1000 + i).intv(10 + i);
    for (int i = from; i < to; ++i) b.intv(i);
    return b;
}

// Of 401 deployments, number 0 goes out at once as its own request, with its sequence number at
// the end. The other 400 wait and then fill one acknowledgement of 8 + 400 * 21 = 8408 bytes.
TEST_F(Requests, FirstDeploymentGoesAloneAndAHundredsMoreStayWholeInOneAcknowledgement) {
    BattleMgr* battle = BattleMgr::getInstance();
    battle->setAckAllowed(true);
    battle->setReported(true);
    deploy(battle, 401);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, battle_cmd::ADD_TROOP);
    EXPECT_EQ(sent[0].body, Body().str("ARM_120").intv(1000).intv(10).intv(0).bytes());

    battle->setTick(600);
    battle->sendCmdAck();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].command, battle_cmd::ACK_BATTLE);
    EXPECT_GT(sent[1].body.size(), 3000u);
    EXPECT_EQ(sent[1].body, Body().intv(600).raw(reportRecords(1, 401)).bytes());
    // Sending takes the records off the pending list, so a later report does not repeat them.
    EXPECT_TRUE(battle->getPendingTroops().empty());

    // Nothing pending: the tick and a zero count.
    battle->sendCmdAck();
    EXPECT_EQ(sent[2].body, Body().intv(600).intv(0).bytes());
}

// Checks the end report's fixed fields in order, then the deployments still pending. The first of
// the 301 has already gone alone, so the report carries 300 records.
TEST_F(Requests, EndReportCarriesHundredsOfDeploymentsWhole) {
    BattleMgr* battle = BattleMgr::getInstance();
    battle->setReported(true);
    deploy(battle, 301);
    battle->setTick(900);
    battle->stars = 2;
    battle->gold = 100;
    battle->elixir = 200;
    battle->darkElixir = 3;
    battle->trophy = 20;
    battle->percentage = 75;
    battle->battleState = 1;
    battle->sendCmdEndBattle(0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].command, battle_cmd::END_BATTLE);
    // The check string is read from the manager rather than written out, so this test pins its
    // place in the body and not how it is computed.
    const std::string check = battle->getCheckSum();
    Body want;
    // The closing 301 counts every deployment of the battle, including the one sent alone; the
    // count of 300 pending records comes separately, from reportRecords.
    want.intv(900).intv(2).intv(100).intv(200).intv(3).intv(20).intv(75).str(check).intv(301);
    want.raw(reportRecords(1, 301));
    EXPECT_EQ(sent[1].body, want.bytes());

    // Outside an attack on a player the trophy change is 0.
    battle->battleState = 4;
    // The first end report emptied the pending list, so this one ends with 301 for the whole
    // battle and 0 for the records. The trophy field is 0 although trophy is still 20.
    battle->sendCmdEndBattle(0);
    Body island;
    island.intv(900).intv(2).intv(100).intv(200).intv(3).intv(0).intv(75).str(check).intv(301).intv(0);
    EXPECT_EQ(sent[2].body, island.bytes());
}

// One record too big for any report must not block those behind it. The acknowledgement has to
// carry the neighbours on both sides, empty the list and log the drop.
TEST_F(Requests, DeploymentNoFrameCouldCarryIsDroppedAndReportingGoesOn) {
    BattleMgr* battle = BattleMgr::getInstance();
    battle->setAckAllowed(true);
    battle->setReported(true);
    deploy(battle, 2); // the first goes alone; one pending
    auto* huge = new CmdSendAddTroop();
    // With its length prefix, two ints and sequence number this record takes 2 + 65530 + 8 + 4 =
    // 65544 bytes, more than a 16-bit length can express.
    huge->code = std::string(65530, 'A'); // a server's troop type nearly a frame long
    battle->queueAddTroop(huge);
    auto* last = new CmdSendAddTroop();
    last->code = "ARM_1";
    last->cell = 7;
    last->tick = 8;
    battle->queueAddTroop(last);
    // Drops the first deployment's own request, so the acknowledgement is the only one left to
    // count.
    sent.clear();
    battle->setTick(300);
    battle->sendCmdAck();
    ASSERT_EQ(sent.size(), 1u);
    Body want;
    // The dropped record keeps its sequence number: the two that remain are 1 and 3, and 2 is not
    // handed on to the last one.
    want.intv(300).intv(2).str("ARM_121").intv(1001).intv(11).str("ARM_1").intv(7).intv(8).intv(1).intv(3);
    EXPECT_EQ(sent[0].body, want.bytes());
    EXPECT_TRUE(battle->getPendingTroops().empty());
    EXPECT_TRUE(log->contains("fits no report, dropped"));
}

// An acknowledgement needs both flags, so each is turned off in turn with the other on. The end
// report is tried while acknowledgements are allowed but reporting is off, and must stay back as
// well.
TEST_F(Requests, AcknowledgementsWaitForTheirFlags) {
    BattleMgr* battle = BattleMgr::getInstance();
    deploy(battle, 3);
    // Whatever the deployments themselves sent does not matter here; only the reports below are
    // under test.
    sent.clear();
    battle->setReported(true);
    battle->setAckAllowed(false); // the connection was lost
    battle->sendCmdAck();
    battle->setAckAllowed(true);
    battle->setReported(false);
    battle->sendCmdAck();
    battle->sendCmdEndBattle(0);
    EXPECT_TRUE(sent.empty());
}

} // namespace

namespace {

// The pending records need 3299 * 21 = 69279 bytes, while a body may hold 65532, so
// sendCmdEndBattle has to send acknowledgements ahead of the end report. The test leaves open
// where the list is split and asks only that nothing is lost, repeated or reordered.
TEST_F(Requests, PendingListBeyondOneFrameIsSplitNeverCut) {
    BattleMgr* battle = BattleMgr::getInstance();
    battle->setAckAllowed(true);
    battle->setReported(true);
    deploy(battle, 3300); // 3299 pending records of 21 bytes: more than one frame holds
    sent.clear();
    battle->sendCmdEndBattle(0);
    ASSERT_GE(sent.size(), 2u);
    // Acknowledgements first, the end report last; every sequence number exactly once, in order.
    std::vector<int> sequences;
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].command, i + 1 < sent.size() ? battle_cmd::ACK_BATTLE : battle_cmd::END_BATTLE);
        EXPECT_LE(sent[i].body.size(), 0xFFFFu - 3);
        // Both kinds of report hold the same record section behind different leading fields, so
        // the parser needs the command to know where the records start.
        const testing_support::DeploymentRecords records = testing_support::deploymentRecords(sent[i].command,
                                                                                              sent[i].body);
        EXPECT_TRUE(records.ok) << "every byte read, none short, none left over";
        for (int q : records.sequences()) sequences.push_back(q);
    }
    ASSERT_EQ(sequences.size(), 3299u);
    // The sequence starts at 1 because number 0 belonged to the deployment sent alone, whose
    // request was cleared above.
    for (size_t i = 0; i < sequences.size(); ++i) EXPECT_EQ(sequences[i], static_cast<int>(i + 1));
}

} // namespace

namespace {

// Fills one defence entry and one attack entry, then makes seven calls of which five send. The two
// silent ones are revenge on an unknown log id and revenge on an entry that is only among the
// attacks.
TEST_F(Requests, ReplayRequestsNameTheLogEntry) {
    MapMgr::scale = 1.0;
    ReplayMgr* replays = ReplayMgr::getInstance();
    // This local hides the recorded log that other tests search under the same name.
    LogBattleData log;
    log.logId = 31;
    log.opponentId = 5151;
    replays->defenceLogs = {log};
    LogBattleData attack;
    attack.logId = 42;
    attack.opponentId = 6262;
    replays->attackLogs = {attack};
    replays->sendGetLogInfo();
    replays->sendReplayBattle(31, 7);
    // Takes no argument: the id 31 comes from the first defence entry, and the second field is 0.
    replays->replayFirstLog();
    replays->sendRevenge(31);
    replays->sendRevenge(99); // no such entry: nothing
    replays->sendRevenge(42); // one's own attack is no revenge target
    replays->sendDebugBattle(31, 7);
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0].command, battle_cmd::REPLAY_BATTLE_LIST);
    EXPECT_TRUE(sent[0].body.empty());
    EXPECT_EQ(sent[1].command, battle_cmd::REPLAY_BATTLE_INFO);
    EXPECT_EQ(sent[1].capacity, 1000);
    EXPECT_EQ(sent[1].body, Body().intv(31).intv(7).bytes());
    EXPECT_EQ(sent[2].body, Body().intv(31).intv(0).bytes());
    EXPECT_EQ(sent[3].command, battle_cmd::REVENGE);
    // Revenge is asked for by log id but sent with the opponent's id, so 31 becomes 5151. The 1
    // after it is the scale flag for the scale of 1.0 set at the top.
    EXPECT_EQ(sent[3].body, Body().intv(5151).intv(1).bytes());
    EXPECT_EQ(sent[4].command, battle_cmd::DEBUG_REPLAY_BATTLE_INFO);
    EXPECT_EQ(sent[4].body, Body().intv(31).intv(7).bytes());
}

} // namespace
