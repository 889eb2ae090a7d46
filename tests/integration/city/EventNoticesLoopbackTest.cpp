// The event notices of the sample scenario through the real socket client: once the own city has
// asked for the spending gift, the server announces a new configuration and pushes its medal and
// statue winners and a holy-water gift; the ticker and the chat show them, and the client reads
// the configuration again. The gift code and the rose event are answered from the scenario.
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/GUIs/Common/ServerNotification.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/files/UserDefault.h"
#include "support/ClientProbe.h"
#include "support/GameScreenLoopback.h"
#include "support/LoopbackServer.h"
#include "support/MessageBoxProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::LoopbackServer;
using testing_support::pumpUntil;
using testing_support::sampleScenario;

class EventNoticesLoopback : public testing_support::GameScreenLoopback {
protected:
    std::vector<std::string> tickerTexts() const {
        std::vector<std::string> out;
        ServerNotification* banner = CityScreens::getInstance()->getServerNotification();
        for (size_t i = 0; banner && i < banner->getQueueLength(); ++i)
            out.push_back(banner->getQueued(i)->getString());
        return out;
    }
};

TEST_F(EventNoticesLoopback, TheScenariosNoticesReachTheTickerAndTheChat) {
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    LoopbackServer server("game_server.py", sampleScenario());
    ASSERT_TRUE(atHome(server));
    ASSERT_TRUE(pumpUntil([&] {
        return tickerTexts().size() >= 2 && !CityScreens::getInstance()->getChatGui()->getClanLines().empty();
    }));
    // The medal winner of a minute ago and the statue winner; the old medal is not shown.
    EXPECT_EQ(tickerTexts(), (std::vector<std::string>{"Bea has just won " + localizedText("ITEM_12_1") + "!",
                                                       "Cy has just won " + localizedText("ITEM_34_1") + "!"}));
    EXPECT_EQ(CityScreens::getInstance()->getChatGui()->getClanLines().back().text, "Bea sent you holy water!");
    // The announcement read the configuration again: a second spending-gift request, no third.
    ASSERT_TRUE(server.waitForLines("RECV 1 " + std::to_string(player_cmd::SPENDING_GIFT_INFO), 2));
    server.sync();
    EXPECT_EQ(server.countLines("RECV 1 " + std::to_string(player_cmd::SPENDING_GIFT_INFO)), 2);
}

TEST_F(EventNoticesLoopback, AGiftCodeIsMarkedUsedOrRefusedWithItsMessage) {
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    LoopbackServer server("game_server.py", sampleScenario());
    ASSERT_TRUE(atHome(server));
    ServerCommunication* s = ServerCommunication::getInstance();
    auto* defaults = engine::UserDefault::getInstance();

    s->sendGetGiftCode("Spring2026");
    ASSERT_TRUE(pumpUntil([&] { return data->giftCodeInUse.empty(); }));
    EXPECT_EQ(defaults->getIntegerForKey(data->getGiftCodeKey("Spring2026").c_str(), 0), 1);

    server.control(R"({"op": "next", "command": 7011, "actions": [{"command": 7011, "error": 40}], "tag": "g"})");
    ASSERT_TRUE(server.waitForLines("ACK g", 1));
    s->sendGetGiftCode("Summer2026");
    ASSERT_TRUE(pumpUntil([&] { return testing_support::shownMessageBox().showing; }));
    EXPECT_EQ(testing_support::shownMessageBox().text, localizedText("GIFT_CODE_ERROR_40"));
    EXPECT_EQ(defaults->getIntegerForKey(data->getGiftCodeKey("Summer2026").c_str(), 0), 0);
    EXPECT_TRUE(data->giftCodeInUse.empty());

    // The rose event's counters come from the scenario's record.
    s->sendGetRoseEvent();
    ASSERT_TRUE(pumpUntil([&] { return data->roseEventFirstValue == 3; }));
    EXPECT_EQ(data->roseEventSecondValue, 1);
}

} // namespace
