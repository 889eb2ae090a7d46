/*
 * Runs a shield purchase in two halves: buy holds the price, works out the new times and sends the
 * request; onAnswer settles the held G and, on success, writes those times to the profile. The
 * figures are kept in members between the halves, so a late answer does not shift them. The
 * waiting flag joins the two: buy refuses while it is set, onAnswer while it is clear.
 */
#include "Game/Shop/ShieldPurchase.h"

#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Shop/ShopCatalogue.h"
#include "Game/Views/CityHudView.h"
#include "engine/base/Log.h"

long long& ShieldPurchase::nextPurchaseTime(UserInfoStruct& profile, int index) {
    switch (index) {
    case 1: return profile.valueP2;
    case 2: return profile.valueP3;
    default: return profile.valueP1;
    }
}

long long ShieldPurchase::nextPurchaseTime(const UserInfoStruct& profile, int index) {
    // The cast only lets both overloads share one switch; the result is returned by value, so the
    // const profile is not written.
    return nextPurchaseTime(const_cast<UserInfoStruct&>(profile), index);
}

bool ShieldPurchase::buy(int shield) {
    if (waiting) {
        engine::log("shield %d: a purchase still waits for the server", shield);
        return false;
    }
    const int bought = shield >= 0 && shield < shop_catalogue::kShieldCount ? shield : 0;
    const shop_catalogue::ShieldOffer& offer = shop_catalogue::shieldOffer(bought);
    // Comes before any member changes, so a failed hold leaves no purchase waiting.
    if (!CityMgr::getInstance()->holdG(offer.price)) return false;
    const UserInfoStruct& me = GameDataMgr::getInstance()->myInfo;
    const shop_catalogue::ShieldTimes times = shop_catalogue::shieldAfterPurchase(bought, me.shieldEndTime,
                                                                                  Utility::getCurTime());
    waiting = true;
    index = bought;
    paid = offer.price;
    newEnd = times.end;
    newNextPurchase = times.nextPurchase;
    // The request counts shields from 1: shield 0 is sent as 1.
    ServerCommunication::getInstance()->sendBuySheild(bought + 1);
    return true;
}

void ShieldPurchase::onAnswer(bool accepted) {
    if (!waiting) {
        engine::log("shield answer with no purchase waiting");
        return;
    }
    waiting = false;
    CityMgr::getInstance()->settleHeldG(paid, accepted);
    if (!accepted) {
        engine::log("shield %d refused: %d G given back", index, paid);
        return;
    }
    UserInfoStruct& me = GameDataMgr::getInstance()->myInfo;
    me.shieldEndTime = newEnd;
    nextPurchaseTime(me, index) = newNextPurchase;
    CityHudView::get().setShieldTime(newEnd);
}
