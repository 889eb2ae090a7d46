#include "Game/Network/Payment/PaymentReplies.h"

#include "Game/Network/Payment/PaymentCommands.h"
#include "Game/City/CityMgr.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/Payment/CmdReceiveTransitionId.h"
#include "Game/Network/Payment/CmdReceiveTransitionSMS.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Payment/StorePurchases.h"
#include "Game/Views/DialogsView.h"
#include "engine/base/Log.h"

#include <string>
#include <vector>

namespace {

using reply_reading::Reply;

void hideWaiting() { DialogsView::get().hideWaiting(); }

CityMgr* city() { return CityMgr::getInstance(); }

// The store transaction; a refused or unreadable one ends the purchase it answered.
int transition(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveTransitionId> x(p);
    if (x.ok()) {
        city()->onReceiveTransition(&x.r);
        return 0;
    }
    if (x.code() != 0) engine::log("reply %d failed with %d (not reported)", p->getCommandId(), x.code());
    city()->onTransitionRefused();
    return 0;
}

// A refused SMS transaction lets the player go on.
int transitionSms(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveTransitionSMS> x(p);
    if (x.ok())
        city()->onReceiveTransitionSMS(&x.r);
    else
        city()->onTransitionSmsRefused();
    return x.code();
}

// The receipts checked: an int n, then n transaction ids. Refused, the player is told.
int appleValidate(ServerCommunication&, CPacket* p) {
    engine::log("==============Receive IAP_APPLE_VALIDATE==============");
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole) return 0;
    if (x.r.getErrorCode() != 0) {
        engine::log("reply %d failed with %d (not reported)", p->getCommandId(), x.code());
        city()->responseIAPReceipt("", 1);
        return 0;
    }
    const int n = x.r.getInt();
    std::vector<std::string> transactions;
    if (!x.r.hasOverrun() && reply_reading::countFits(x.r, n, reply_reading::kStringMin)) {
        transactions.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n && !x.r.hasOverrun(); ++i) transactions.push_back(x.r.getString());
    }
    if (x.r.hasOverrun() || static_cast<int>(transactions.size()) != n || n < 0) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    city()->onGetIAPAppleValidate(transactions);
    return 0;
}

// The store purchase checked (0, or 48 for one already consumed): its two texts, for the shop's
// consumption.
int googleValidate(ServerCommunication&, CPacket* p) {
    engine::log("==============IAP_GOOGLE_VALIDATE==============");
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole) return 0;
    std::string first, second;
    int code = x.code();
    if (StorePurchases::accepted(code)) {
        first = x.r.getString();
        second = x.r.getString();
        if (x.r.hasOverrun()) {
            // Nothing to consume: the purchase stays owned and is checked again later.
            reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
            code = -1;
        }
    }
    city()->onGoogleIapChecked(code, first, second);
    return x.code();
}

// The regional transaction's answer: result, code, address, receive type. A refused or
// unreadable one frees the window.
int paymentSea(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) {
        city()->onPaymentSeaRefused();
        return x.code();
    }
    const int result = x.r.getInt();
    const std::string code = x.r.getString();
    const std::string address = x.r.getString();
    const int receiveType = x.r.getInt();
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        city()->onPaymentSeaRefused();
        return 0;
    }
    city()->onPaymentSeaAnswer(result, code, address, receiveType);
    return 0;
}

// 12006 and 12007 open alike: a text, the status, the message, a text.
struct PortalAnswer {
    int status = 0;
    std::string message;
};
PortalAnswer readPortalAnswer(CmdReceiveErrorCode& r) {
    PortalAnswer a;
    r.getString();
    a.status = r.getInt();
    a.message = r.getString();
    r.getString();
    return a;
}

// The portal's card payment: a refusal is told with the server's message; the G arrive with
// the player's data.
int cardPayment(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    hideWaiting();
    engine::log("==============LUMO_PAYMENT_PROCESS==============");
    if (!x.ok()) return x.code();
    const PortalAnswer a = readPortalAnswer(x.r);
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    city()->onPortalCardAnswer(a.status, a.message);
    return 0;
}

// The portal's SMS payment: with status 1 also the SMS text and number.
int smsPayment(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    engine::log("==============LUMO_PAYMENT_SMS_PROCESS==============");
    if (!x.ok()) {
        city()->onPortalSmsRefused();
        return x.code();
    }
    const PortalAnswer a = readPortalAnswer(x.r);
    std::string text, number;
    if (a.status == 1) {
        text = x.r.getString();
        number = x.r.getString();
    }
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        city()->onPortalSmsRefused();
        return 0;
    }
    city()->onPortalSmsAnswer(a.status, a.message, text, number);
    return 0;
}

} // namespace

namespace payment_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace payment_cmd;
    using reply_reading::nothingButCode;
    // Each row without its owner yet names who will take it.
    const std::vector<ReplyDispatchTable::Row> mine = {
        {TRANSITION_ID, transition},           // the city controller's store transaction
        {TRANSITION_SMS, transitionSms},       // the city controller's SMS transaction
        {PAYMENT_SEA, paymentSea},             // the regional transaction
        {IAP_APPLE_VALIDATE, appleValidate},   // the city controller's receipt check
        {IAP_GOOGLE_VALIDATE, googleValidate}, // the city controller's store purchases
        {CARD_PAYMENT, cardPayment},           // the portal's card payment
        {SMS_PAYMENT, smsPayment},             // the portal's SMS payment
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace payment_replies
