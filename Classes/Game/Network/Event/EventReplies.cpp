#include "Game/Network/Event/EventReplies.h"

#include "Game/Events/GoatEventMgr.h"
#include "Game/Network/Event/CmdReceiveDailyBonus.h"
#include "Game/Network/Event/CmdReceiveHarvestGoat.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Event/CmdReceiveEventNotices.h"
#include "Game/Network/Event/CmdReceiveRoseEventInfo.h"
#include "Game/Network/ReplyReading.h"
#include "engine/base/Log.h"

namespace {

using reply_reading::Reply;

// The maintenance count-down: seconds left and the notice's text, whatever the error byte says.
int maintenance(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole) return 0;
    const int seconds = x.r.getInt();
    std::string text = x.r.getString();
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    CityMgr::getInstance()->showTimeToMaintian(seconds, std::move(text));
    return 0;
}

int dailyBonus(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveDailyBonus> x(p);
    if (x.ok()) CityMgr::getInstance()->onGetDailyBonus(&x.r);
    return 0;
}

CityMgr* city() { return CityMgr::getInstance(); }

// The server announces a new configuration: whatever the reply says, it is loaded again.
int readConfig(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    city()->onGetEventConfigInfo(&x.r);
    return 0;
}

// A refused town-hall event leaves the event closed.
constexpr int kNoTownHallEvent = 20;

int townHallEvent(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole) return 0;
    if (!x.ok()) {
        GameDataMgr::getInstance()->townHallEventValue = kNoTownHallEvent;
        GameDataMgr::getInstance()->townHallEventStart = -1;
        return 0;
    }
    const int value = x.r.getByte();
    const long long start = x.r.getDouble();
    const long long end = x.r.getDouble();
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    city()->onGetEventTownHall(value, start, end);
    return 0;
}

int giftCode(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.whole) city()->onGetGiftCodeRespone(x.r.getErrorCode());
    return 0;
}

int roseEvent(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveRoseEventInfo> x(p);
    if (x.whole) city()->onGetRoseEventInfo(&x.r);
    return 0;
}

int medalUsers(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveMedalList> x(p);
    if (!x.ok()) return 0;
    engine::log("RECEIVED_MEDAL_USERS");
    city()->onGetReceiveMedalList(&x.r);
    return 0;
}

int statueList(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveStatueList> x(p);
    if (x.ok()) city()->onGetReceiveStatueList(&x.r);
    return 0;
}

int gratitude(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) return 0;
    engine::log("==============RECEIVE_GRATEFULL_GIFT==============");
    city()->receiveGratefulGift();
    return 0;
}

// A goat harvested: it goes and its rewards are shown.
int harvestGoat(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveHarvestGoat> x(p);
    if (x.ok()) GoatEventMgr::getInstance()->onGetHarvestGoat(x.r.goatId, x.r.rewards);
    return x.code();
}

// A feeding answered: a refusal undoes it here.
int upgradeGoat(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole) return 0;
    GoatEventMgr::getInstance()->onUpgradeGoatAnswer(x.code());
    return x.code();
}

// A goat sent: the manager answers every whole reply, refusals included.
int dropGoat(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole) return 0;
    GoatEventMgr::getInstance()->onGetDropGoatSuccess(&x.r);
    return x.code();
}

} // namespace

namespace event_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace event_cmd;
    using reply_reading::nothingButCode;
    using reply_reading::onlyLogged;
    // Each row without its owner yet names who will take it.
    const std::vector<ReplyDispatchTable::Row> mine = {
        {MAINTENANCE, maintenance},
        {EVENT_CONFIG, readConfig}, // the city controller's event configuration
        {DAILY_BONUS, dailyBonus},
        {RECEIVE_DAILY_BONUS, nothingButCode},
        {RECEIVE_TH_GIFT, nothingButCode},
        {TOWN_HALL_EVENT, townHallEvent}, // the town-hall event of the player state
        {SHARE_GIFT_LIST, onlyLogged},    // the town-hall gift window
        {GIFT_CODE, giftCode},            // the city controller's gift code
        {ROSE_EVENT, roseEvent},          // the rose event
        {BUY_SEED_VIP, nothingButCode},   // the seed shop
        {OPEN_CHEST, nothingButCode},     // the chest window
        {EXCHANGE_MEDAL, onlyLogged},     // the medal exchange
        {MEDAL_USERS, medalUsers},        // the notification banner
        {STATUE_LIST, statueList},        // the city controller's statues
        {VIC_STAR_INFO, onlyLogged},      // the victory stars
        {CARD_ITEM_RECEIVED, onlyLogged}, // the received-item dialog and the card event request
        {RECEIVE_GIFT_CARD_DAILY, onlyLogged},
        {CARD_EVENT_INFO, onlyLogged},     // the card event
        {MONTH_GIFT_INFO, nothingButCode}, // the month gift
        {GET_MONTH_GIFT, nothingButCode},
        {RECEIVE_ADD_G_BONUS, nothingButCode},
        {GOAT_EVENT_INFO, nothingButCode},  // the goat event manager
        {GOAT_FREE, nothingButCode},        // the goat event manager
        {BUY_GOAT, nothingButCode},         // the goat event manager
        {DROP_GOAT, dropGoat},              // the goat event manager's answer
        {GOAT_FROM_FRIEND, nothingButCode}, // the goat event manager
        {OPEN_LUCKY_ITEM, nothingButCode},  // the goat event manager
        {UPGRADE_GOAT, upgradeGoat},
        {HARVEST_GOAT, harvestGoat},
        {GOAT_RANK, nothingButCode},      // the goat ranking
        {ROCK_MAZE_INFO, nothingButCode}, // the rock-maze manager
        {ROLL_DICE, nothingButCode},      // the rock-maze window
        {SELECT_SLOT, nothingButCode},
        {BUY_DICE, nothingButCode},                 // the rock-maze manager
        {BUY_TROOP_ROCK_MAZE, nothingButCode},      // the rock-maze manager
        {BUY_PACK_TROOP_ROCK_MAZE, nothingButCode}, // the rock-maze manager
        {ROCK_MAZE_UPDATE_POS, nothingButCode},     // the rock-maze manager
        {ROCK_MAZE_MOVE_BATTLE, nothingButCode},    // the rock-maze manager
        {ROCK_MAZE_MOVE_CHEST, nothingButCode},     // the rock-maze manager
        {ROCK_MAZE_MOVE_CAMP, nothingButCode},      // the rock-maze manager
        {ROCK_MAZE_OUT, nothingButCode},            // the rock-maze manager
        {ROCK_MAZE_FREE_TROOP, nothingButCode},     // the rock-maze manager
        {ROCK_MAZE_RANDOM, nothingButCode},         // the rock-maze manager
        {QUICK_FINISH_ROCK_MAZE, nothingButCode},   // the rock-maze finish window
        {OLYMPUS_INFO, nothingButCode},             // the Olympus manager
        {OLYMPUS_BUY_DICE, nothingButCode},
        {OLYMPUS_RESET, nothingButCode},
        {OLYMPUS_RECEIVE_GIFT, nothingButCode},
        {SLOT_MACHINE, nothingButCode},           // the slot machine
        {GRATEFUL_GIFT, gratitude},               // the city controller's grateful gift
        {RES_ISLAND_INFO, onlyLogged},            // the resource-island manager
        {RES_ISLAND_BUY_TICKET, onlyLogged},      // the resource-island manager
        {RES_ISLAND_BUY_SWORD, onlyLogged},       // the resource-island manager
        {RES_ISLAND_RANKING, onlyLogged},         // the resource-island manager
        {REGISTER_TOP_CLAN_GIFT, nothingButCode}, // the clan tournament manager
        {BOMBER_SPIN, nothingButCode},            // the bomber manager
        {BOMBER_INFO, nothingButCode},            // the bomber manager
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace event_replies
