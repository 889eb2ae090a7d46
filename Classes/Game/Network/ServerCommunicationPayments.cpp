// Requests of the payments: generic packets, controller 1.
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Payment/PaymentCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"

const int ServerCommunication::valueSMS[ServerCommunication::kNumSmsPrices] = {5000, 10000, 15000, 0, 0, 0};

void ServerCommunication::sendGetTransitionId() { sendCustomMessage(payment_cmd::TRANSITION_ID); }

bool ServerCommunication::sendGetTransitionSMS(int carrier) {
    const int index = GameDataMgr::getInstance()->paymentPriceIndex;
    const int price = index >= 0 && index < kNumSmsPrices ? valueSMS[index] : 0;
    if (price <= 0) {
        engine::log("SMS transaction not asked: package %d has no price", index);
        return false;
    }
    auto* packet = new CmdSendCustomMessage(static_cast<short>(payment_cmd::TRANSITION_SMS));
    packet->putByte(carrier);
    packet->putInt(price);
    packet->pack();
    waitToSend(packet);
    return true;
}

void ServerCommunication::sendIAPReceipt(const std::string& receipt) {
    engine::log("==============Send IAP_APPLE_VALIDATE==============");
    auto* packet = new CmdSendCustomMessage(static_cast<short>(payment_cmd::IAP_APPLE_VALIDATE));
    packet->putString(receipt);
    packet->putString("");
    packet->putString("");
    if (packet->hasOverrun()) {
        // Cut short the receipt would be refused anyway; its length alone is told.
        engine::log("receipt of %zu bytes too long to send", receipt.size());
        delete packet;
        return;
    }
    packet->pack();
    waitToSend(packet);
}
