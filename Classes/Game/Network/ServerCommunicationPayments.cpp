// Requests of the payments: generic packets, controller 1.
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Payment/PaymentCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Payment/PaymentPrices.h"
#include "engine/base/Log.h"

#include <functional>
#include <string>

// Sends the payment requests and stops those that cannot be sent whole. The SMS transaction needs
// a positive price, and the requests that carry texts check the packet for overrun after writing
// and before packing. The functions that return bool give false when nothing was queued, so a
// caller knows that no answer will come. The web payment goes through the general one, with its
// channel taken from the country code.
void ServerCommunication::sendGetTransitionId() { sendCustomMessage(payment_cmd::TRANSITION_ID); }

bool ServerCommunication::sendGetTransitionSMS(int carrier) {
    // The package is not an argument: it is read from paymentPriceIndex in GameDataMgr, which has
    // to be set before this call.
    const int index = GameDataMgr::getInstance()->paymentPriceIndex;
    const int price = smsPriceAt(index);
    // A price of 0 or below means that nothing is allocated or queued, and the caller gets false.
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
    // Checked once after the last text, since any of the puts may have overrun the packet.
    if (packet->hasOverrun()) {
        // Cut short the receipt would be refused anyway; its length alone is told.
        engine::log("receipt of %zu bytes too long to send", receipt.size());
        // The packet never reaches waitToSend on this path, so it has to be freed here.
        delete packet;
        return;
    }
    packet->pack();
    waitToSend(packet);
}

namespace {

// Sends the generic packet of those texts, or drops it whole when they overran it.
bool sendTexts(ServerCommunication* s, int command, const std::function<void(CPacket&)>& body) {
    auto* packet = new CmdSendCustomMessage(static_cast<short>(command));
    // The body runs before this function returns, which is why the callers' lambdas may capture
    // their arguments by reference.
    body(*packet);
    if (packet->hasOverrun()) {
        engine::log("payment request %d too long to send", command);
        delete packet;
        return false;
    }
    packet->pack();
    s->waitToSend(packet);
    return true;
}

} // namespace

bool ServerCommunication::sendPaymentSeaCreateTrans(int channel, const std::string& selected, int amount,
                                                    const std::string& first, const std::string& second,
                                                    const std::string& third, const std::string& fourth,
                                                    const std::string& fifth, int /*flow*/) {
    // The flow decides what the dialog does with the answer; the server is not told.
    return sendTexts(this, payment_cmd::PAYMENT_SEA, [&](CPacket& p) {
        // The order is channel, selected, amount and then the five texts; the server gets them as
        // one flat body.
        p.putInt(channel);
        p.putString(selected);
        p.putInt(amount);
        // The list holds pointers, so the strings are not copied on the way to the packet.
        for (const std::string* text : {&first, &second, &third, &fourth, &fifth}) p.putString(*text);
    });
}

// Maps 502 (Malaysia) to channel 40 and 510 (Indonesia) to 28; any other code, also an unknown
// one, gives 0.
int ServerCommunication::paymentSeaChannel(int mobileCountryCode) {
    if (mobileCountryCode == 502) return 40;
    if (mobileCountryCode == 510) return 28;
    return 0;
}

// Amount and the five texts are left blank: code 510 sends channel 28, the selected text, 0 and
// five empty strings. The last argument, 1, is the flow, which is not written.
bool ServerCommunication::sendPaymentSeaWebTrans(int mobileCountryCode, const std::string& selected) {
    return sendPaymentSeaCreateTrans(paymentSeaChannel(mobileCountryCode), selected, 0, "", "", "", "", "", 1);
}

// Four texts in argument order, with kept last; false means that they did not fit and nothing was
// sent.
bool ServerCommunication::sendLumoPayment(const std::string& first, const std::string& second, const std::string& third,
                                          const std::string& kept) {
    return sendTexts(this, payment_cmd::CARD_PAYMENT, [&](CPacket& p) {
        for (const std::string* text : {&first, &second, &third, &kept}) p.putString(*text);
    });
}

bool ServerCommunication::sendLumoSmsPayment(const std::string& first, const std::string& second,
                                             const std::string& third) {
    return sendTexts(this, payment_cmd::SMS_PAYMENT, [&](CPacket& p) {
        for (const std::string* text : {&first, &second, &third}) p.putString(*text);
    });
}
