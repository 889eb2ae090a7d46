#include "Game/Payment/PaymentRecords.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Payment/CmdReceiveTransitionId.h"
#include "Game/Network/Payment/CmdReceiveTransitionSMS.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/DialogsView.h"
#include "Engine/Utility/PlatformUtil.h"
#include "engine/base/Log.h"

#include <string>

namespace {
void hideWaiting() { DialogsView::get().hideWaiting(); }

void showWaiting() { DialogsView::get().showWaiting(); }
} // namespace

void PaymentRecords::onGetBuyUranium(int userId, const std::string&, int price) {
    GameDataMgr* data = GameDataMgr::getInstance();
    if (userId != data->myInfo.userId) return;
    const int amount = uraniumBuying;
    uraniumBuying = 0;
    DialogsView::get().popUpBuyUranium(amount, price);
    data->myInfo.uraniumBoughtThisWeek += amount;
    data->addMoney("uranium", amount);
    data->myInfo.clan.uranium += 10 * amount;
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
