#include "Game/Network/Player/PlayerReplies.h"

#include "Engine/Utility/Utility.h"
#include "Game/Network/GALogSender.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/LevelInvestmentData.h"
#include "Game/Network/City/CmdReceiveUpdateUranium.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Player/CmdReceiveClanSkillInfo.h"
#include "Game/Network/Player/CmdReceiveGetCurTime.h"
#include "Game/Network/Player/CmdReceiveGetPlayerInfo.h"
#include "Game/Network/Player/CmdReceiveItemInfo.h"
#include "Game/Network/Player/CmdReceivePromoG.h"
#include "Game/Network/Player/CmdReceiveRanking.h"
#include "Game/Network/Player/CmdReceiveUpLevel.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Shop/ShieldPurchase.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/Views/RankingsView.h"
#include "Game/Views/PaymentView.h"
#include "Game/Views/SettingsView.h"
#include "engine/base/Log.h"

namespace {

using reply_reading::Reply;
using reply_reading::withDouble;

GameDataMgr* data() { return GameDataMgr::getInstance(); }
CityMgr* city() { return CityMgr::getInstance(); }

int playerInfo(ServerCommunication&, CPacket* p) {
    GALogSender::getInstance()->lastStep = "received player info";
    Reply<CmdReceiveGetPlayerInfo> x(p);
    // An error reply carries no profile: the handler runs only for a whole success body.
    if (x.ok()) city()->onGetPlayerInfo(&x.r);
    return x.code();
}

int buyRes(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    s.onBuyResAnswer(x.ok());
    return x.code();
}

// The shield's new times wait for this answer: the purchase sets them or gives the G back.
int buyShield(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    ShieldPurchase::getInstance()->onAnswer(x.ok());
    return x.code();
}

int updateTut(ServerCommunication& s, CPacket*) {
    s.stopWaitRespond();
    return 0;
}

int updateCoin(ServerCommunication&, CPacket* p) {
    withDouble(p, [](long long amount) { city()->onGetUpdateCoin(static_cast<int>(amount)); });
    return 0;
}

int upLevel(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveUpLevel> x(p);
    if (x.ok()) city()->showLevelUpEffect(x.r.newLevel);
    return 0;
}

int curTime(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveGetCurTime> x(p);
    if (x.ok())
        Utility::setCurTime(static_cast<long>(x.r.serverTime));
    else if (x.whole)
        engine::log("error........... %d", x.r.getErrorCode());
    return x.code();
}

int ranking(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveRanking> x(p);
    if (x.ok()) RankingsView::get().playerRanking(x.r.kind, x.r.list);
    return x.code();
}

int coinAndDarkElixir(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) return 0;
    const long long coin = x.r.getDouble();
    const int dark = x.r.getInt();
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    data()->setMoney({{"coin", coin}, {"darkElixir", dark}});
    return 0;
}

int promoG(ServerCommunication&, CPacket* p) {
    Reply<CmdReceivePromoG> x(p);
    if (x.ok()) city()->onGetPromoG(x.r.firstValue, x.r.secondValue);
    return 0;
}

int beingAttacked(ServerCommunication&, CPacket* p) {
    withDouble(p, [](long long seconds) { city()->showBeingAttacking(seconds); });
    return 0;
}

int crazyGift(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.ok()) city()->onReceiveCrazyGift();
    return 0;
}

// The server's answer to the settings dialog's quit request: the log-out's one way out, which
// its time-out shares.
int quit(ServerCommunication&, CPacket*) {
    SettingsView::get().finishQuit();
    return 0;
}

int updateUranium(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveUpdateUranium> x(p);
    if (x.ok()) data()->setMoney("uranium", x.r.amount);
    return 0;
}

int clanSkills(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveClanSkillInfo> x(p);
    if (x.ok()) data()->setShownClanSkills(x.r.userId, x.r.skills);
    return x.code();
}

int itemInfo(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveItemInfo> x(p);
    if (x.ok()) data()->onItemInfoReceived(&x.r);
    return 0;
}

// A refused holy water took three items here and finished a rose's growing: the player, the
// city and the items again.
int holyWater(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.whole && !x.ok()) {
        engine::log("holy water refused with %d: the city is asked for again", x.code());
        s.getUserInfo();
        s.getBuildingInfo();
        s.sendGetItemInfo();
    }
    return x.code();
}

// The new name was written when the rename went; a refusal puts the old one back. The name chosen
// in the tutorial is held by the tutorial until this answer.
int changeName(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole) return x.code();
    if (TutorialMgr* tutorial = TutorialMgr::getCurInstance(); tutorial && tutorial->hasPendingName())
        tutorial->onChangeNameAnswer(x.code());
    else
        SettingsView::get().onChangeNameAnswer(x.code());
    return x.code();
}

// A uranium purchase answered: a refusal gives its G back (the uranium comes with 3036).
int buyUranium(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.whole && x.code() != 0) CityMgr::getInstance()->onBuyUraniumRefused();
    return x.code();
}

// The first top-up, whatever the error byte: true for a card, false for an SMS.
int firstTimeCharging(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole) return 0;
    const bool card = x.r.getBool();
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    engine::log("==============FIRST_TIME_CHARGING==============");
    PaymentView::get().onFirstTimeCharging(card);
    return 0;
}

// Any answer ends the chest's claim; only a success pays out.
int investmentReward(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.whole) LevelInvestmentData::getInstance()->onReceiveGetInvestmentReward(x.code());
    return x.code();
}

int investmentChest(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.ok()) LevelInvestmentData::getInstance()->onReceiveInvestmentChest();
    return x.code();
}

} // namespace

namespace player_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace player_cmd;
    using reply_reading::nothingButCode;
    const std::vector<ReplyDispatchTable::Row> mine = {
        {GET_PLAYER_INFO, playerInfo},
        {BUY_RES, buyRes},
        {UPDATE_TUT, updateTut},
        {UPDATE_COIN, updateCoin},
        {UP_LEVEL, upLevel},
        {GET_CUR_TIME, curTime},
        {GET_RANK, ranking},
        {BUY_SHIELD, buyShield},
        {COIN_AND_DARK_ELIXIR, coinAndDarkElixir},
        {PROMO_G, promoG},
        {BEING_ATTACKED, beingAttacked},
        {CRAZY_GIFT, crazyGift},
        {QUIT, quit},
        {UPDATE_URANIUM, updateUranium},
        {FIRST_TIME_CHARGING, firstTimeCharging},
        {INVESTMENT_REWARD, investmentReward},
        {INVESTMENT_CHEST, investmentChest},
        {BUY_URANIUM, buyUranium},
        {CLAN_SKILL_INFO, clanSkills},
        {GET_ITEM_INFO, itemInfo},
        {USE_RES_ITEM, nothingButCode},
        {event_cmd::SHARE_FB, nothingButCode}, // one case with USE_RES_ITEM
        {USE_HOLY_WATER, holyWater},
        {CHANGE_NAME, changeName},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace player_replies
