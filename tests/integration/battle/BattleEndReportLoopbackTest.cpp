// A battle against the loopback game server's sample city, left idle: 30 s of scouting, 180 s of
// fight, and one end report whose body the server received as the battle counted it.
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "support/AppFixture.h"
#include "support/LoopbackServer.h"
#include "support/PictureBytes.h"
#include "support/SessionLoopback.h"
#include "support/StartupServers.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::hexOf;
using testing_support::LoopbackServer;
using testing_support::pumpUntil;
using testing_support::scenarioFile;

namespace {

// Plays one battle to its end by calling its loop directly, then rebuilds the expected report by
// hand and compares it with what the server printed. Login and match search run over the socket
// first, pumped until the battle is running. After that the test itself drives the ticks, so the
// end tick, the checksum and the report body can be checked as exact values.
class BattleEndReportLoopback : public testing_support::SessionLoopback {};

TEST_F(BattleEndReportLoopback, AnIdleBattleEndsOnTimeWithOneReportCarryingItsChecksum) {
    LoopbackServer server("game_server.py", scenarioFile("sample.json"));
    ServerCommunication* s = loggedIn(server);
    ASSERT_NE(s, nullptr);

    GameDataMgr::gameState = 1;
    s->sendFindMatch(0, 0);
    ASSERT_TRUE(pumpUntil([] { return BattleMgr::getCurInstance() && BattleMgr::getCurInstance()->isRunning(); }));
    BattleMgr* battle = BattleMgr::getInstance();
    const BattleDescription& described = battle->getDescription();

    // Scouting, then the fight, with nothing deployed.
    for (int i = 0; i < 900; ++i) battle->loop();
    EXPECT_EQ(battle->getPhase(), BattleMgr::PHASE_FIGHT);
    // A second is 30 ticks: the 900 above are the 30 s of scouting, and these 5400 are the 180 s
    // of fight.
    for (int i = 0; i < 5400; ++i) battle->loop();
    ASSERT_TRUE(battle->isEnded());
    EXPECT_EQ(battle->getEndReason(), BattleMgr::END_TIME);
    for (int i = 0; i < 100; ++i) battle->loop(); // nothing more after the end
    // 900 + 5400; the 100 further loops must not count, or this would read 6400.
    EXPECT_EQ(battle->getTick(), 6300);

    // The checksum over the sample city's objects.
    int objects = 0;
    long long hp = 0;
    double x = 0, y = 0;
    for (const BattleObject* o : battle->getBattleData()->getObjects()) {
        ++objects;
        // Obstacles add no hit points, yet they still count as objects and in the position sums.
        if (o->kind != BattleObject::KIND_OBSTACLE) hp += o->stats.hitPoints;
        x += o->moving.x;
        y += o->moving.y;
    }
    EXPECT_EQ(objects, static_cast<int>(described.buildings.size()));
    // The position sums are cut to whole numbers once, at the end: 10.5 and 20.5 give 31, where
    // cutting each first would give 30.
    const std::string check = "check sum curLoop numObj,hp,dx,dy,ext : 6300_" + std::to_string(objects) + "_" +
                              std::to_string(hp) + "_" + std::to_string(static_cast<long long>(x)) + "_" +
                              std::to_string(static_cast<long long>(y)) + "_0_0 " + std::to_string(battle->totalLife) +
                              "_0_0";
    EXPECT_EQ(battle->getCheckSum(), check);

    // The field order is part of what is checked: the end tick comes first, the trophies lost go
    // in negated as the sixth value, and the checksum text is the eighth.
    wire_bytes::Body want;
    want.intv(6300).intv(0).intv(0).intv(0).intv(0).intv(-described.trophiesLose).intv(0).str(check).intv(0).intv(0);
    const std::string prefix = "RECV 1 " + std::to_string(battle_cmd::END_BATTLE) + " ";
    ASSERT_TRUE(server.waitForLines(prefix, 1));
    server.sync();
    // The wait above is satisfied by the first report; the count after the sync is what catches a
    // second one.
    EXPECT_EQ(server.countLines(prefix), 1);
    std::string body;
    for (const std::string& line : server.lines())
        if (line.rfind(prefix, 0) == 0) body = line.substr(prefix.size());
    const std::vector<char>& sent = want.bytes();
    // Building the string from iterators keeps any zero bytes in the body, which a C string would
    // stop at.
    EXPECT_EQ(body, hexOf(std::string(sent.begin(), sent.end())));
}

} // namespace
