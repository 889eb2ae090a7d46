// The replies that change the player's money write it through GameDataMgr: each tells the
// listeners exactly once, and once more only when the amount changes again.
#include "Game/Data/GameDataListener.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/ObstacleObject.h"
#include "Game/MapObject/RIPStoneObject.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "support/CityData.h"
#include "support/ReplyFixtures.h"
#include "SessionCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// Counts the notices. Tests set `heard` back to 0 right before the delivery they measure, so
// changes made while preparing a case do not count.
struct CountingListener : GameDataListener {
    void onMoneyChanged() override { ++heard; }
    int heard = 0;
};

class MoneyReplies : public reply_fixtures::SessionCapture {
protected:
    void SetUp() override {
        SessionCapture::SetUp();
        GameDataMgr::getInstance()->addListener(&listener);
    }
    // The listener is a member of the fixture, so the manager must let go of it before the fixture
    // dies. That happens ahead of the base tear-down, and through the current instance, so no
    // manager is created just to be told.
    void TearDown() override {
        if (GameDataMgr* d = GameDataMgr::getCurInstance()) d->removeListener(&listener);
        SessionCapture::TearDown();
    }
    CountingListener listener;
};

GameDataMgr* data() { return GameDataMgr::getInstance(); }

// Each row is delivered twice. The first reply must write its amount and tell once; the second
// carries the same bytes, so a balance that is already in place, or an obstacle or stones already
// gone, must tell nobody again.
TEST_F(MoneyReplies, EachMoneyReplyTellsOnceAndARepeatTellsAgainOnlyWhenItAdds) {
    struct Case {
        const char* name;
        std::vector<char> payload;
        std::function<void()> setUp;
        std::function<bool()> written;
        bool repeatChanges; // the same reply again changes the amount once more
    };
    const auto none = [] {};
    const auto obstacle = [] {
        // The id 20 is the one the reply names, and the 3 in that reply is the reward expected as
        // coin.
        auto* o = new ObstacleObject();
        o->id = 20;
        o->type = "OBS_1";
        testing_support::setCity({o});
    };
    const std::vector<Case> cases = {
        {"card balance", wire_bytes::reply(player_cmd::UPDATE_COIN, 0, Body().dbl(900)), none,
         [] { return data()->myInfo.coin == 900; }, false},
        {"coin and dark elixir", wire_bytes::reply(player_cmd::COIN_AND_DARK_ELIXIR, 0, Body().dbl(77).intv(66)), none,
         [] { return data()->myInfo.coin == 77 && data()->myInfo.darkElixir == 66; }, false},
        {"promotion", wire_bytes::reply(player_cmd::PROMO_G, 0, Body().intv(1).intv(555)), none,
         [] { return data()->myInfo.coin == 555; }, false},
        {"uranium", wire_bytes::reply(player_cmd::UPDATE_URANIUM, 0, Body().intv(640)), none,
         [] { return data()->myInfo.uranium == 640; }, false},
        {"own player at home", reply_fixtures::player1001(false), [] { GameDataMgr::gameState = 0; },
         [] { return data()->myInfo.gold == 50000; }, false},
        {"obstacle reward", wire_bytes::reply(city_cmd::FINISH_REMOVE_OBSTACLE, 0, Body().intv(20).byte(3).intv(0)),
         obstacle, [] { return data()->myInfo.coin == 3; }, false}, // the obstacle is gone after its reward
        {"grave stones cleared", wire_bytes::reply(city_cmd::CLEAN_GRAVE_STONES, 0, Body()),
         [] {
             // Two stones take the elixir from 0 to 40. On the second delivery the list is empty,
             // so nothing is added and no notice goes out.
             testing_support::setGraveStones({new RIPStoneObject(), new RIPStoneObject()});
         },
         [] { return data()->myInfo.elixir == 40; }, false}, // the cleaned stones leave the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before each case so that the first reply is sure to change the amount. A balance
        // already equal to the new one would raise no notice, and the count of 1 would fail.
        data()->myInfo = UserInfoStruct();
        c.setUp();
        listener.heard = 0;
        ASSERT_TRUE(reply_fixtures::deliver(c.payload));
        EXPECT_TRUE(c.written());
        EXPECT_EQ(listener.heard, 1);
        ASSERT_TRUE(reply_fixtures::deliver(c.payload));
        // The count runs on from the first delivery, so 1 means the repeat was silent and 2 that
        // it told once more.
        EXPECT_EQ(listener.heard, c.repeatChanges ? 2 : 1);
    }
}

// Five ways for a reply to leave the money alone: an error code on a card or uranium update, a
// negative balance, a body that ends before its dark elixir, and a clean-up that finds no stones.
TEST_F(MoneyReplies, ARefusedOrShortReplyTellsNobody) {
    const std::vector<std::vector<char>> payloads = {
        wire_bytes::reply(player_cmd::UPDATE_COIN, 4, Body()),
        wire_bytes::reply(player_cmd::UPDATE_COIN, 0, Body().dbl(-1)), // a balance below zero is no balance
        wire_bytes::reply(player_cmd::COIN_AND_DARK_ELIXIR, 0, Body().dbl(77)),
        wire_bytes::reply(player_cmd::UPDATE_URANIUM, 5, Body()),
        wire_bytes::reply(city_cmd::CLEAN_GRAVE_STONES, 0, Body()), // no stones: 0 elixir more
    };
    for (const auto& p : payloads) {
        ASSERT_TRUE(reply_fixtures::deliver(p));
        // The count is not cleared between payloads, so it must stay at 0 through the whole list.
        EXPECT_EQ(listener.heard, 0);
    }
}

} // namespace
