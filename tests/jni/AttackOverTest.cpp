// The server's word that an attack on the player's city is over restarts the application only
// while the being-attacked warning is up.
#include "support/Jvm.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "support/JavaFixture.h"

#include "support/AppFixture.h"
#include "support/ReplyFixtures.h"

using jni_testing::JavaSide;

namespace {

class AttackOver : public jni_testing::JavaFixture {};

TEST_F(AttackOver, RestartsOnlyWithTheWarningUp) {
    using wire_bytes::Body;
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(battle_cmd::ATTACK_OVER, 0, Body())));
    EXPECT_EQ(JavaSide::count("Brakmoor.doReset"), 0);
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::BEING_ATTACKED, 0, Body().dbl(30))));
    EXPECT_EQ(JavaSide::count("Brakmoor.doReset"), 0);
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(battle_cmd::ATTACK_OVER, 0, Body())));
    EXPECT_EQ(JavaSide::count("Brakmoor.doReset"), 1);
}

TEST_F(AttackOver, AWarningWithNoTimeLeftRestartsAtOnce) {
    using wire_bytes::Body;
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::BEING_ATTACKED, 0, Body().dbl(240))));
    EXPECT_EQ(JavaSide::count("Brakmoor.doReset"), 1);
    // A warning with time left waits for its countdown.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::BEING_ATTACKED, 0, Body().dbl(239))));
    EXPECT_EQ(JavaSide::count("Brakmoor.doReset"), 1);
}

} // namespace
