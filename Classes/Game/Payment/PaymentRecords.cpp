#include "Game/Payment/PaymentRecords.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Payment/CmdReceiveTransitionId.h"
#include "Game/Network/Payment/CmdReceiveTransitionSMS.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/DialogsView.h"
#include "Game/WorldMap/UraniumConfig.h"
#include "Engine/Utility/PlatformUtil.h"
#include "engine/base/Log.h"

#include <string>

namespace {
void hideWaiting() { DialogsView::get().hideWaiting(); }

void showWaiting() { DialogsView::get().showWaiting(); }
} // namespace

bool PaymentRecords::startUraniumPurchase(int amount, int gPrice) {
    if (amount <= 0 || uraniumBuying > 0) return false;
    uraniumBuying = amount;
    uraniumPrice = gPrice > 0 ? gPrice : 0;
    return true;
}

int PaymentRecords::onGetBuyUranium(int userId, const std::string&, int value) {
    GameDataMgr* data = GameDataMgr::getInstance();
    if (userId != data->myInfo.userId) return 0;
    const int price = uraniumPrice;
    uraniumBuying = 0;
    uraniumPrice = 0;
    if (value <= 0) return price;
    DialogsView::get().popUpBuyUranium(price, value);
    data->myInfo.uraniumBoughtThisWeek += value;
    data->addMoney("uranium", value);
    // The clan's share, as the purchase dialog shows it.
    data->myInfo.clan.uranium += UraniumConfig::getInstance()->contribution(value);
    return price;
}

int PaymentRecords::onBuyUraniumRefused() {
    const int price = uraniumPrice;
    if (uraniumBuying <= 0) return 0;
    uraniumBuying = 0;
    uraniumPrice = 0;
    return price;
}

void PaymentRecords::requestTransition() {
    showWaiting();
    ++pendingBillings;
    ServerCommunication::getInstance()->sendGetTransitionId();
}

void PaymentRecords::requestTransitionSms(int carrier) {
    showWaiting();
    ++pendingSmsPayments;
    if (!ServerCommunication::getInstance()->sendGetTransitionSMS(carrier)) {
        --pendingSmsPayments;
        hideWaiting();
    }
}

void PaymentRecords::onTransitionRefused() {
    if (pendingBillings > 0) --pendingBillings;
    hideWaiting();
}

void PaymentRecords::onTransitionSmsRefused() {
    if (pendingSmsPayments > 0) --pendingSmsPayments;
    hideWaiting();
}

void PaymentRecords::onReceiveTransition(CmdReceiveTransitionId* reply) {
    hideWaiting();
    if (pendingBillings <= 0) {
        engine::log("store transaction %lld with no purchase pending: no billing", reply->transactionId);
        return;
    }
    --pendingBillings;
    engine::log("transId = %lld, appDta = (%zu bytes)", reply->transactionId, reply->appData.size());
    PlatformUtil::showRequestBilling(std::to_string(GameDataMgr::getInstance()->paymentKind),
                                     std::to_string(reply->transactionId), reply->appData, reply->secondText);
}

void PaymentRecords::onReceiveTransitionSMS(CmdReceiveTransitionSMS* reply) {
    hideWaiting();
    if (pendingSmsPayments <= 0) {
        engine::log("SMS transaction with no payment pending: no SMS sent");
        return;
    }
    --pendingSmsPayments;
    PlatformUtil::sendSms(std::to_string(reply->number), reply->text);
}
