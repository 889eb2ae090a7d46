#include "Game/Network/Payment/PaymentReplies.h"

#include "Game/Network/Payment/PaymentCommands.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/GUIs/Common/WaitingGUI.h"
#include "Game/Network/ReplyReading.h"
#include "engine/base/Log.h"

namespace {

using reply_reading::Reply;

void hideWaiting() {
    if (WaitingGUI* overlay = WaitingGUI::getCurInstance()) overlay->hide();
}

// A refused SMS transaction lets the player go on.
int transitionSms(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.code() != 0) hideWaiting();
    return x.code();
}

int paymentSea(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    hideWaiting();
    return x.code();
}

// 12006, 12007: the shop's card and SMS payments end the wait either way.
int cardPayment(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    hideWaiting();
    engine::log("==============%s==============",
                p->getCommandId() == payment_cmd::CARD_PAYMENT ? "LUMO_PAYMENT_PROCESS" : "LUMO_PAYMENT_SMS_PROCESS");
    return x.code();
}

} // namespace

namespace payment_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace payment_cmd;
    using reply_reading::nothingButCode;
    using reply_reading::onlyLogged;
    // Each row without its owner yet names who will take it.
    const std::vector<ReplyDispatchTable::Row> mine = {
        {TRANSITION_ID, onlyLogged},           // the city controller's transaction
        {TRANSITION_SMS, transitionSms},       // the city controller's SMS transaction
        {PAYMENT_SEA, paymentSea},             // the regional payment window
        {IAP_APPLE_VALIDATE, onlyLogged},      // the city controller's receipt check
        {IAP_GOOGLE_VALIDATE, nothingButCode}, // the premium-currency shop
        {CARD_PAYMENT, cardPayment},           // the premium-currency shop
        {SMS_PAYMENT, cardPayment},            // the premium-currency shop
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace payment_replies
