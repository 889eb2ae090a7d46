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
    // Each row without its owner yet names who will take it.
    const std::vector<ReplyDispatchTable::Row> mine = {
        {TRANSITION_ID, transition},           // the city controller's store transaction
        {TRANSITION_SMS, transitionSms},       // the city controller's SMS transaction
        {PAYMENT_SEA, paymentSea},             // the regional payment window
        {IAP_APPLE_VALIDATE, appleValidate},   // the city controller's receipt check
        {IAP_GOOGLE_VALIDATE, googleValidate}, // the city controller's store purchases
        {CARD_PAYMENT, cardPayment},           // the premium-currency shop
        {SMS_PAYMENT, cardPayment},            // the premium-currency shop
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace payment_replies
