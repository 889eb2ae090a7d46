// Buying what an action lacks against the loopback game server: the player's finger on the offer,
// request 1008 with its three ints, and what the server's confirmation, its refusal, its silence
// and a second tap while one purchase waits leave of the player's G and of the action.
#include "Engine/GUI/framework/GuiMgr.h"
#include "support/CityData.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Shop/BuyResDialog.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GameProviders.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/actions/Actions.h"
#include "support/ClientProbe.h"
#include "support/Fingers.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using testing_support::LoopbackServer;
using testing_support::pumpFrames;
using testing_support::pumpUntil;

namespace {

const std::string kConfirming = R"({"replies": {"1008": [{"command": 1008, "error": 0}]}})";
const std::string kRefusal = R"([{"command": 1008, "error": 4}])";
const std::string kSilent = "{}";

// The server's line of a purchase request: its three ints as hexadecimal.
std::string purchaseLine(int gold, int elixir, int darkElixir) {
    char hex[32];
    std::snprintf(hex, sizeof hex, "%08x%08x%08x", gold, elixir, darkElixir);
    return "RECV 1 " + std::to_string(player_cmd::BUY_RES) + " " + hex;
}

class BuyResLoopback : public testing_support::SessionLoopback {
protected:
    void SetUp() override {
        SessionLoopback::SetUp();
        installGameProviders();
        LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
        GameDataMgr* data = GameDataMgr::getInstance();
        testing_support::giveCapacities(100000, 100000, 0);
        data->setMoney({{"gold", 300}, {"elixir", 0}, {"darkElixir", 0}, {"coin", 1000}});
    }

    ServerCommunication* connected(const LoopbackServer& server) {
        ServerCommunication* s = connectTo(server);
        EXPECT_TRUE(pumpUntil([s] { return s->isConnected(); }));
        return s;
    }
    static long long coin() { return GameDataMgr::getInstance()->getMoney("coin"); }
    static long long gold() { return GameDataMgr::getInstance()->getMoney("gold"); }

    // An upgrade for 500 gold with 300 held: the offer for 200, then the player's finger on its
    // accept button once it has opened.
    void upgradeAndAccept() {
        CityMgr::getInstance()->useRes(500, 0, 0, engine::CallFunc::create([this] { ++upgrades; }));
        tapAccept();
    }
    void tapAccept() {
        BuyResDialog* offer = BuyResDialog::getCurInstance();
        ASSERT_NE(offer, nullptr);
        ASSERT_TRUE(offer->isRunning());
        pumpFrames(20); // the opening animation
        fr::Button* accept = offer->getAcceptButton();
        const engine::Size size = accept->getContentSize();
        const engine::Vec2 p = accept->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        testing_support::Fingers fingers;
        fingers.up(fingers.down(p.x, p.y), p.x, p.y);
        ASSERT_TRUE(pumpUntil([offer] { return !offer->isRunning(); })) << "the offer closes";
    }
    // Connected to the server, the upgrade's offer accepted and its purchase request seen by the
    // server; null (and the test failed) when any of it did not happen.
    ServerCommunication* purchaseSent(const LoopbackServer& server) {
        if (!server.started()) {
            ADD_FAILURE() << "the game server did not start";
            return nullptr;
        }
        ServerCommunication* s = connected(server);
        upgradeAndAccept();
        if (!server.waitForLines(purchaseLine(200, 0, 0), 1)) {
            ADD_FAILURE() << "no purchase request reached the server";
            return nullptr;
        }
        return s;
    }
    const int price = Utility::getCostToBuyResources("gold", 200).amount;
    int upgrades = 0; // runs of the upgrade the purchase is for
};

TEST_F(BuyResLoopback, AConfirmedPurchaseBuysTheShortfallThenTheActionGoesOn) {
    LoopbackServer server("game_server.py", kConfirming);
    ServerCommunication* s = purchaseSent(server);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return upgrades == 1; })) << "the action goes on after the confirmation";
    EXPECT_EQ(gold(), 0) << "200 bought, then the full 500 taken";
    EXPECT_EQ(coin(), 1000 - price);
    EXPECT_FALSE(s->isBuyResPending());
    EXPECT_EQ(s->getBuyResCallBack(), nullptr);
}

TEST_F(BuyResLoopback, ARefusedPurchaseGivesTheGBackAndTheActionNeverRuns) {
    // The server refuses only once the hold has been seen: a quick refusal could otherwise arrive
    // in the frames that close the offer.
    LoopbackServer server("game_server.py", kSilent);
    ServerCommunication* s = purchaseSent(server);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(coin(), 1000 - price) << "held while the server decides";
    ASSERT_TRUE(server.run("1", kRefusal));
    ASSERT_TRUE(pumpUntil([&] { return !s->isBuyResPending(); }));
    EXPECT_EQ(coin(), 1000);
    EXPECT_EQ(gold(), 300);
    EXPECT_EQ(s->getBuyResCallBack(), nullptr);
    pumpFrames(30);
    EXPECT_EQ(upgrades, 0);
}

TEST_F(BuyResLoopback, AnUnansweredPurchaseTimesOutOnTheGameClockAndALateConfirmationStands) {
    LoopbackServer server("game_server.py", kSilent);
    ServerCommunication* s = purchaseSent(server);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isBuyResPending());
    step(ServerCommunication::kBuyResTimeOut + 0.5f);
    EXPECT_FALSE(s->isBuyResPending()) << "the slot clears at the time-out";
    EXPECT_EQ(s->getBuyResCallBack(), nullptr);
    EXPECT_EQ(coin(), 1000) << "the G comes back";

    // The server's answer after all: its balance stands, the action stays abandoned.
    ASSERT_TRUE(server.run("1", R"([{"command": 1008, "error": 0}])"));
    ASSERT_TRUE(pumpUntil([&] { return s->lateBuyResCount() == 0; }));
    EXPECT_EQ(coin(), 1000 - price);
    EXPECT_EQ(gold(), 500);
    EXPECT_EQ(upgrades, 0);
}

TEST_F(BuyResLoopback, ASecondTapWhileOnePurchaseWaitsIsRefusedBeforePaying) {
    LoopbackServer server("game_server.py", kSilent);
    ServerCommunication* s = purchaseSent(server);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(coin(), 1000 - price);

    int trainings = 0, refusals = 0;
    CityMgr::getInstance()->useRes(0, 400, 0, engine::CallFunc::create([&trainings] { ++trainings; }));
    BuyResDialog::getCurInstance()->setCloseCallFunc(engine::CallFunc::create([&refusals] { ++refusals; }));
    tapAccept();
    EXPECT_EQ(refusals, 1) << "the caller learns the purchase did not happen";
    EXPECT_EQ(coin(), 1000 - price) << "nothing paid for the second";
    server.sync();
    EXPECT_EQ(server.countLines("RECV 1 " + std::to_string(player_cmd::BUY_RES) + " "), 1) << "nothing sent";

    // The first one's answer: it alone goes on.
    ASSERT_TRUE(server.run("1", R"([{"command": 1008, "error": 0}])"));
    ASSERT_TRUE(pumpUntil([&] { return upgrades == 1; }));
    EXPECT_FALSE(s->isBuyResPending());
    EXPECT_EQ(trainings, 0);
    EXPECT_EQ(coin(), 1000 - price);
}

TEST_F(BuyResLoopback, ALostConnectionClearsThePurchaseAndGivesTheGBack) {
    LoopbackServer server("game_server.py", kSilent);
    ServerCommunication* s = purchaseSent(server);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(server.run("1", R"([{"action": "close"}])"));
    ASSERT_TRUE(pumpUntil([&] { return !s->isConnected(); }));
    EXPECT_FALSE(s->isBuyResPending());
    EXPECT_EQ(s->getBuyResCallBack(), nullptr);
    EXPECT_EQ(coin(), 1000);
    step(ServerCommunication::kBuyResTimeOut + 1.f);
    EXPECT_EQ(upgrades, 0);
    EXPECT_EQ(coin(), 1000);
}

} // namespace
