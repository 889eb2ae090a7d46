// The event configuration, the event replies and the small server notices of the city
// controller.
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Events/RockMazeMgr.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/BomberMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Events/TownHallGiftMgr.h"
#include "Game/Items/GiftLists.h"
#include "Game/Network/Event/CmdReceiveEventNotices.h"
#include "Game/Network/Event/CmdReceiveRoseEventInfo.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Mail/CmdReceiveHolyWater.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/EventsView.h"
#include "Game/Views/CityHudView.h"
#include "engine/base/Log.h"
#include "engine/base/SystemClock.h"
#include "engine/files/UserDefault.h"

#include <utility>
#include <vector>

namespace {

constexpr int kSeedItem = 20;
constexpr int kWaterItem = 10;
constexpr int kFreeGiftLevel = 1;

// Both ends count as inside the window. The clock is read once, so both comparisons use the same
// moment, and a window whose end lies before its start never holds.
bool holdsNow(long long start, long long end) {
    const long long t = Utility::getCurTime();
    return start <= t && t <= end;
}

ServerCommunication* server() { return ServerCommunication::getInstance(); }

using gift_lists::itemOf;

// "gift": item type -> level -> count; every count above 0 is an item.
std::vector<DataInventoryItem> giftList(const rapidjson::Value& document) {
    // RapidJSON allows FindMember on an object only, so the type is tested first. A document of
    // another type, or one without "gift", yields an empty list, and the callers below still open
    // their dialog with it.
    if (!document.IsObject()) return {};
    const auto gift = document.FindMember("gift");
    if (gift == document.MemberEnd()) return {};
    return gift_lists::itemsOf(gift->value);
}

// The limit itself still counts: with an age of 60 and a current time of 1000, a notice from 940
// is recent and one from 939 is not. A time ahead of the clock gives a negative difference and
// passes too.
bool isRecent(long long time, long long age) { return Utility::getCurTime() - time <= age; }

} // namespace

// Reads the configuration first and then asks the server for the details of the events that are
// on. The requests are not waited for: a reply comes in later through its own handler, such as
// onGetRoseEventInfo.
void CityMgr::onGetEventConfigInfo(CmdReceiveErrorCode*) {
    EventConfig::loadDocuments();
    // The windows, rates and day numbers tested further down are EventConfig fields, so this read
    // has to stay ahead of them.
    EventConfig::readConfig(*EventConfig::rawConfig);
    GameDataMgr* data = GameDataMgr::getInstance();

    if (holdsNow(EventConfig::bonusBattleStart, EventConfig::bonusBattleEnd)) updateBonusBattle();
    if (data->isRoseEvent()) server()->sendGetRoseEvent();
    if (data->isVicStarEvent()) server()->sendGetVicStarInfo();
    if (data->isRockMazeEvent()) server()->sendGetRockMazeEventInfo();
    // This request and the next go out whatever events are running; the ones around them depend on
    // a window or an event check.
    server()->sendGetCardEventInfo();
    server()->sendCustomMessage(player_cmd::SPENDING_GIFT_INFO);

    // The purchase reminder shows once a day (device date) while a card offer runs.
    const bool cardOffer = (holdsNow(EventConfig::eventCardStart, EventConfig::eventCardEnd) &&
                            EventConfig::eventCardGiftDayNumber != 0) ||
                           (holdsNow(EventConfig::cardStart, EventConfig::cardEnd) && EventConfig::cardRate != 0);
    // Each offer needs both a running window and a number other than 0. An event card inside its
    // window with gift day number 0 does not count, but the reminder can still come from the other
    // card if its rate is set.
    if (cardOffer) {
        engine::UserDefault* defaults = engine::UserDefault::getInstance();
        const std::string key = data->getKeyForUser("POPUP_DATE");
        const std::string today =
            Utility::convertTimeStampToString(static_cast<long>(engine::SystemClock::wallSeconds()));
        // The texts are compared for equality only, not for order, so a device clock set back to
        // an earlier day brings the reminder up again.
        if (defaults->getStringForKey(key.c_str(), "") != today) {
            CityHudView::get().showTopRightNotify("buttonBuyG");
            defaults->setStringForKey(key.c_str(), today);
            // Written out at once, so that a restart on the same day finds the date and stays
            // quiet.
            defaults->flush();
        }
    }

    if (data->isOlympusEvent()) server()->sendCustomMessage(event_cmd::OLYMPUS_INFO);

    // The tournament's times have a document of their own, read once here.
    {
        const auto times = JsonMgr::loadJsonFile("json/ClanTournamentTime.json");
        // Has to come before isShowClanTournamentEvent is asked, so that the answer can take the
        // new times into account.
        EventConfig::readClanTournamentTimes(*times);
    }
    if (data->isShowClanTournamentEvent()) TopClanMgr::getInstance()->getClanTournamentInfo();
    if (data->isResIslandEvent()) server()->sendCustomMessage(event_cmd::RES_ISLAND_INFO);
    if (data->isBomberEvent()) BomberMgr::getInstance()->getInfo();
    // Told after both the configuration and the tournament times have been read, so listeners find
    // the new values. They must not count on the replies to the requests above.
    GameDataMgr::getInstance()->notifyEventsChanged();
    engine::log("event configuration read");
}

void CityMgr::onGetEventTownHall(int value, long long start, long long end) {
    GameDataMgr* data = GameDataMgr::getInstance();
    // The value and both times are stored before the view is called: updateTownHallEventTime gets
    // no arguments and has to find them elsewhere.
    data->townHallEventValue = value;
    data->townHallEventStart = start;
    data->townHallEventEnd = end;
    // An event not started has no dates to tell.
    if (start > 0) addMessageUpgradeTHEvent(TownHallGiftMgr::eventTimeText(start, end));
    EventsView::get().updateTownHallEventTime();
    // Levels outside the gift range are refused by the dialog itself.
    EventsView::get().startTownHallGift(data->myInfo.townHallLevel);
}

void CityMgr::onGetRoseEventInfo(CmdReceiveRoseEventInfo* reply) {
    // A missing or failed reply leaves the values of the last good one in place.
    if (!reply || reply->getErrorCode() != 0) return;
    GameDataMgr* data = GameDataMgr::getInstance();
    data->roseEventFirstValue = reply->seeds;
    data->roseEventSecondValue = reply->secondValue;
    // The two counters are refreshed by every good reply, while the gift dialog opens only when
    // this flag is set.
    if (!reply->dailyGift) return;
    // The reply says only that a gift is due; the amounts come from EventConfig. They are known by
    // then, because onGetEventConfigInfo reads the configuration before it sends the rose request.
    std::vector<DataInventoryItem> gifts = {itemOf(kSeedItem, kFreeGiftLevel, EventConfig::roseEventNumSeedFree),
                                            itemOf(kWaterItem, kFreeGiftLevel, EventConfig::roseEventNumWaterFree)};
    CityHudView::get().showDailyGift("L_ROSE_EVENT_DAILY_GIFT_TITLE", "L_ROSE_EVENT_DAILY_GIFT_MSG", gifts);
}

void CityMgr::onReceiveCrazyGift() {
    const auto document = JsonMgr::loadJsonFile("json/CrazyGift.json");
    EventsView::get().startGiftDialog(giftList(*document), false);
    // A zero end time lies before any current time, so a comparison with the clock finds the deal
    // over.
    GameDataMgr::getInstance()->crazyDealEndTime = 0;
    engine::log("crazy deal gift received");
}

void CityMgr::receiveGratefulGift() {
    // Same "gift" layout as the crazy deal, but the document is one JsonMgr hands out, not a file
    // named here.
    EventsView::get().startGratefulGift(giftList(JsonMgr::getInstance()->getGratefulGift()));
}

void CityMgr::onGetGiftCodeRespone(int code) {
    GameDataMgr* data = GameDataMgr::getInstance();
    // Zero and below mean success, and the code is then remembered on the device under its own
    // key. Every positive value is an error and only shows a message.
    if (code <= 0) {
        const std::string key = data->getGiftCodeKey(data->giftCodeInUse);
        if (!key.empty()) {
            engine::UserDefault* defaults = engine::UserDefault::getInstance();
            defaults->setIntegerForKey(key.c_str(), 1);
            defaults->flush();
        }
    } else {
        static const std::vector<std::pair<int, const char*>> kMessages = {{20, "GIFT_CODE_ERROR_20"},
                                                                           {39, "GIFT_CODE_ERROR_39"},
                                                                           {40, "GIFT_CODE_ERROR_40"},
                                                                           {41, "GIFT_CODE_ERROR_41"}};
        // Text for codes without a row in the table: 39 picks "GIFT_CODE_ERROR_39", while 7 keeps
        // this one.
        const char* text = "GIFT_CODE_ERROR_1";
        for (const auto& m : kMessages)
            if (m.first == code) text = m.second;
        showMessageBox("thongbao", text);
    }
    // Cleared after success and failure alike. It must stay last, since getGiftCodeKey above still
    // needs the code.
    data->giftCodeInUse.clear();
}

void CityMgr::onGetReceiveHolyWater(CmdReceiveHolyWater* reply) {
    if (!reply) return;
    std::string line = localizedText("TEXT_RECEIVE_HOLY_WATER");
    CStringUtils::replace(line, "@Name", reply->name);
    CityHudView::get().addChatMessage(0, line);
    // The chat line is shown whoever received the water, but only the receiver's own client has to
    // fetch its items again.
    if (reply->userId == GameDataMgr::getInstance()->myInfo.userId) server()->sendGetItemInfo();
}

// Uses the same reply type as the holy water, yet userId is not looked at here: RockMazeMgr is
// told about every reply that is not null.
void CityMgr::onGetReceiveDiceFromDonate(CmdReceiveHolyWater* reply) {
    if (!reply) return;
    std::string line = localizedText("TEXT_RECEIVE_DICE");
    CStringUtils::replace(line, "@Name", reply->name);
    CityHudView::get().addChatMessage(0, line);
    RockMazeMgr::getInstance()->onGetReceiveDiceFromDonate();
}

void CityMgr::onGetReceiveMedalList(CmdReceiveMedalList* reply) {
    CityHudView& hud = CityHudView::get();
    const int queued = hud.serverNoticeQueueLength();
    // The queue is measured once, before the loop. A length exactly at the limit still lets the
    // list in, and a negative length stops the notices altogether.
    if (!reply || queued < 0 || static_cast<size_t>(queued) > kMaxQueuedNotices) return;
    const std::string medal = localizedText("ITEM_12_1");
    for (const EventNoticeEntry& e : reply->list)
        if (isRecent(e.time, kMedalNoticeAge)) hud.addWinnerNotice(e.name, medal);
}

void CityMgr::onGetReceiveStatueList(CmdReceiveStatueList* reply) {
    CityHudView& hud = CityHudView::get();
    // Unlike the medals, statues have no upper limit on the queue; only a negative length stops
    // them.
    if (!reply || hud.serverNoticeQueueLength() < 0) return;
    static const std::vector<std::pair<int, const char*>> kStatues = {
        {32, "ITEM_32_1"}, {33, "ITEM_33_1"}, {34, "ITEM_34_1"}, {35, "ITEM_35_1"}};
    for (const EventNoticeEntry& e : reply->list) {
        if (!isRecent(e.time, kStatueNoticeAge)) continue;
        // Made anew for each entry, so a kind without a row, say 36, cannot carry over the statue
        // name of the previous winner.
        std::string item;
        for (const auto& s : kStatues)
            if (s.first == e.kind) item = localizedText(s.second);
        hud.addWinnerNotice(e.name, item);
    }
}
