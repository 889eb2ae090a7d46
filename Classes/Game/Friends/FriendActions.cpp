/*
 * Sends the player's actions towards a friend and handles the answers to gifts and unfriending.
 * sendGift and onSendGift share a waiting flag and the last uid, because the answer brings only an
 * error code. The attack has no state here: it hands its refusal handler to MatchSearch and the
 * rest to the city and the server.
 */
#include "Game/Friends/FriendActions.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Friends/FriendInGameData.h"
#include "Game/Friends/FriendPontixData.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/RequestSending.h"
#include "Game/Views/DialogsView.h"
#include "engine/base/Log.h"

FriendActions::GiftResult FriendActions::sendGift(int uid, long long now) {
    if (waitSendGift) return kGiftWaiting;
    FriendPontixData* pontix = FriendPontixData::getInstance();
    const int maxHelp = pontix->getMaxHelp(now);
    // The limit is compared with the friends already gifted: with a limit of 3, two gifted friends
    // let another gift through and three do not. A limit of 0 blocks the first one.
    if (static_cast<int>(pontix->getGiftedToday().size()) >= maxHelp) {
        DialogsView::get().showMessage(localizedText("NOTIFY_TITLE"), localizedText("HELP_FRIEND_LIMITED"), "");
        return kGiftLimited;
    }
    ServerCommunication* s = ServerCommunication::getCurInstance();
    if (!s) return kGiftLimited;
    request_sending::sendGeneric(s, friend_cmd::SEND_GIFT, [uid](CPacket& p) { p.putInt(uid); });
    waitSendGift = true;
    lastHelp = uid;
    return kGiftSent;
}

void FriendActions::onSendGift(int errorCode) {
    if (errorCode != 0) {
        reply_reading::floatNotice("SEND_GIFT_FAIL");
    } else {
        reply_reading::floatNotice("SEND_GIFT_SUCCESS");
        // An answer that comes while no gift is waiting still shows its notice but records nobody,
        // since lastHelp may belong to an earlier gift. The flag is therefore lowered only after
        // this check.
        if (waitSendGift) FriendPontixData::getInstance()->addGifted(lastHelp);
    }
    waitSendGift = false;
}

void FriendActions::unFriend(int uid) {
    if (ServerCommunication* s = ServerCommunication::getCurInstance()) s->sendUnFriend(uid);
}

void FriendActions::onUnfriended() {
    reply_reading::floatNotice("L_Unfriend_Success");
    FriendInGameData::getInstance()->loadData();
    FriendPontixData::getInstance()->resetCurrentFriend();
}

void FriendActions::sendAttackFriend(int uid) {
    ServerCommunication* s = ServerCommunication::getCurInstance();
    CityMgr* city = CityMgr::getInstance();
    if (!s || !city) return;
    city->setState(GameState::kFriendly);
    // The wait is registered before the request goes out, so the handler is in place when the
    // answer comes. It looks the city up again because it runs later.
    MatchSearch::getInstance()->awaitBattle(battle_cmd::ATTACK_FRIEND, [] {
        if (CityMgr* home = CityMgr::getInstance()) home->returnMyHome();
    });
    s->sendAttackFriend(uid);
}
