#include "Game/Network/Event/EventReplies.h"

#include "Game/Clan/TopClanMgr.h"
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
#include "Game/Network/ServerCommunication.h"
#include "Game/Events/TownHallGiftMgr.h"
#include "Game/Events/VictoryStars.h"
#include "Game/Network/Event/CmdReceiveEventGifts.h"
#include "Game/Network/Event/CmdReceiveEventStates.h"
#include "Game/Network/Event/GoatReplies.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/EventsView.h"
#include "Game/Views/ItemsView.h"
#include "Engine/Utility/LanguageManager.h"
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

// A town-hall gift answered: its owner applies or drops the change; a refusal's message is shown.
int receiveTownHallGift(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole) return 0;
    TownHallGiftMgr::getInstance()->onReceiveAnswer(x.code());
    return x.code();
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

// A failure the row reports as 0 is still logged.
template <class R> void logFailure(const Reply<R>& x) {
    if (x.code() != 0) engine::log("reply %d failed with %d (not reported)", x.r.getCommandId(), x.code());
}

// The gifts of a shared photo; without any, the message that there were none.
int shareGiftList(ServerCommunication&, CPacket* p) {
    Reply<CmdReceivedGiftList> x(p);
    if (!x.whole) return 0;
    engine::log("=========SHARE_PHOTO_FB=========");
    if (!x.ok() || x.r.gifts.empty()) {
        DialogsView& dialogs = DialogsView::get();
        dialogs.startDialog(nullptr, "NOTIFY_TITLE", "NOTIFY_SHARE_NO_GIFT", true);
        dialogs.showOnlyAcceptButton();
        dialogs.setAcceptLabel(localizedText("CONFIRM"));
        return 0;
    }
    EventsView::get().startGiftDialog(x.r.gifts, false);
    return 0;
}

// The victory stars replace the player state's.
int vicStarInfo(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveVicStarInfo> x(p);
    logFailure(x);
    if (!x.ok()) return 0;
    VicStarMgr::getInstance()->onInfo(x.r.count, std::move(x.r.listA), std::move(x.r.listB));
    return 0;
}

// A victory-star tier collected (7021 paid, 7022 free): the one waiting is applied on 0, its G
// given back otherwise (the code brings up the message); the items are asked for again on a yes.
int vicStarReward(ServerCommunication& session, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    VicStarMgr::getInstance()->onCollectReply(p->getCommandId(), x.whole ? x.code() : -1);
    if (x.ok()) session.sendGetItemInfo();
    return x.code();
}

// The reader stores the card event.
int cardEventInfo(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveCardEventInfo> x(p);
    logFailure(x);
    return 0;
}

// The reader stores the calendar.
int monthGiftInfo(ServerCommunication&, CPacket* p) { return Reply<CmdReceiveMonthGiftInfo>(p).code(); }

// A medal exchanged: the decoration it brought goes to the exchange window, then the inventory is
// asked for again.
int exchangeMedal(ServerCommunication& session, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) return 0;
    const bool decoration = x.r.getBool();
    const int type = decoration ? x.r.getByte() : 0;
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    engine::log("EXCHANGE_MEDAL");
    if (decoration) ItemsView::get().decorationExchanged(type);
    session.sendGetItemInfo();
    return 0;
}

// The chest's draw: the won gift's position, or a refusal (a short body too) that ends the draw.
int openChest(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) {
        engine::log("reply %d failed with %d", p->getCommandId(), x.code());
        ItemsView::get().chestDrawRefused();
        return x.code();
    }
    const int position = x.r.getByte();
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        ItemsView::get().chestDrawRefused();
        return 0;
    }
    ItemsView::get().chestGiftDrawn(position);
    return 0;
}

// A card item arrived: whatever the error byte, the card event is asked for again (the
// received-item dialog is not built yet).
int cardItemReceived(ServerCommunication& session, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.whole) session.sendGetCardEventInfo();
    return 0;
}

// A success body of one value (a byte or an int) for a window or manager not built yet: read so a
// short body is caught, and the code reported.
template <bool OneByte> int oneValue(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.code() != 0) engine::log("reply %d failed with %d", p->getCommandId(), x.code());
    if (!x.ok()) return x.code();
    if (OneByte)
        x.r.getByte();
    else
        x.r.getInt();
    if (x.r.hasOverrun()) reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
    return 0;
}

// 7067: the prize form went through (0), or had already (20, shown as nothing).
int topClanGiftAck(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole) return 0;
    constexpr int kAlreadySent = 20;
    if (x.code() == 0 || x.code() == kAlreadySent) {
        TopClanMgr::getInstance()->onGetRegisterReceiveGift(x.code());
        return 0;
    }
    engine::log("reply %d failed with %d", p->getCommandId(), x.code());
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
        {RECEIVE_TH_GIFT, receiveTownHallGift},
        {TOWN_HALL_EVENT, townHallEvent}, // the town-hall event of the player state
        {SHARE_GIFT_LIST, shareGiftList},
        {GIFT_CODE, giftCode},           // the city controller's gift code
        {ROSE_EVENT, roseEvent},         // the rose event
        {BUY_SEED_VIP, nothingButCode},  // the seed shop
        {OPEN_CHEST, openChest},         // the chest window: the won gift
        {EXCHANGE_MEDAL, exchangeMedal}, // the medal exchange window
        {MEDAL_USERS, medalUsers},       // the notification banner
        {STATUE_LIST, statueList},       // the city controller's statues
        {VIC_STAR_INFO, vicStarInfo},
        {QUICK_REWARD_VIC_STAR, vicStarReward},
        {GET_REWARD_VIC_STAR, vicStarReward},
        {CARD_ITEM_RECEIVED, cardItemReceived}, // the received-item dialog
        {RECEIVE_GIFT_CARD_DAILY, onlyLogged},
        {CARD_EVENT_INFO, cardEventInfo},
        {MONTH_GIFT_INFO, monthGiftInfo},
        {GET_MONTH_GIFT, nothingButCode},
        {RECEIVE_ADD_G_BONUS, nothingButCode},
        {GOAT_EVENT_INFO, goat_replies::info},
        {GOAT_FREE, goat_replies::freeGoats},
        {BUY_GOAT, goat_replies::boughtGoats},
        {DROP_GOAT, dropGoat}, // the goat event manager's answer
        {GOAT_FROM_FRIEND, goat_replies::fromFriend},
        {OPEN_LUCKY_ITEM, goat_replies::luckyItem},
        {UPGRADE_GOAT, upgradeGoat},
        {HARVEST_GOAT, harvestGoat},
        {BUY_FOOD, goat_replies::boughtFood},
        {UPGRADE_STABLE, goat_replies::stableUpgraded},
        {GOAT_RANK, goat_replies::rank},
        {GRATEFUL_GIFT, gratitude},               // the city controller's grateful gift
        {REGISTER_TOP_CLAN_GIFT, topClanGiftAck}, // the clan tournament manager
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace event_replies
