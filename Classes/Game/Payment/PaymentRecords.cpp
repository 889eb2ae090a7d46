/*
 * Tracks the payments that wait for a server reply and starts the billing, SMS or web page a reply
 * allows. A request raises its pending counter and shows the waiting overlay. The matching reply
 * or refusal hides the overlay and takes one off the counter, and a reply that finds the counter
 * at zero is logged and dropped. Regional payments go through one Transaction object instead of a
 * counter, since their answer needs the details of the request. The uranium purchase keeps its
 * amount and price here until its answer or refusal hands the price back to the caller.
 */
#include "Game/Payment/PaymentRecords.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Payment/CmdReceiveTransitionId.h"
#include "Game/Network/Payment/CmdReceiveTransitionSMS.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/DialogsView.h"
#include "Game/WorldMap/UraniumConfig.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/WebLinks.h"
#include "engine/base/Log.h"

#include <string>

namespace {
void hideWaiting() { DialogsView::get().hideWaiting(); }

void showWaiting() { DialogsView::get().showWaiting(); }
} // namespace

bool PaymentRecords::startUraniumPurchase(int amount, int gPrice) {
    // A waiting purchase blocks a second one, because there is room for one amount and one price
    // only.
    if (amount <= 0 || uraniumBuying > 0) return false;
    uraniumBuying = amount;
    // A negative price is stored as 0, so the G handed back later can't be negative.
    uraniumPrice = gPrice > 0 ? gPrice : 0;
    return true;
}

int PaymentRecords::onGetBuyUranium(int userId, const std::string&, int value) {
    GameDataMgr* data = GameDataMgr::getInstance();
    // An answer about another user leaves the player's own waiting purchase untouched.
    if (userId != data->myInfo.userId) return 0;
    // Copied before the reset below, because the dialog and the return value still need it.
    const int price = uraniumPrice;
    uraniumBuying = 0;
    uraniumPrice = 0;
    // The purchase has ended even when the server gives nothing, so its price is still returned
    // but nothing is credited.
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
    // With nothing waiting the result is 0, so a repeated refusal can't give the same G back
    // twice.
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
    // A request that did not go out gets no reply, so its count and the overlay are taken back
    // here.
    if (!ServerCommunication::getInstance()->sendGetTransitionSMS(carrier)) {
        --pendingSmsPayments;
        hideWaiting();
    }
}

void PaymentRecords::onTransitionRefused() {
    // The count must not fall below zero: from -1 the next request would only raise it to 0, and
    // its genuine reply would be dropped as unasked.
    if (pendingBillings > 0) --pendingBillings;
    hideWaiting();
}

void PaymentRecords::onTransitionSmsRefused() {
    if (pendingSmsPayments > 0) --pendingSmsPayments;
    hideWaiting();
}

void PaymentRecords::onReceiveTransition(CmdReceiveTransitionId* reply) {
    hideWaiting();
    // Also reached by a reply that arrives after onConnectionLost has zeroed the counter.
    if (pendingBillings <= 0) {
        engine::log("store transaction %lld with no purchase pending: no billing", reply->transactionId);
        return;
    }
    // Taken off before the billing opens, so a repeated reply finds no pending purchase.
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
    sendSms(std::to_string(reply->number), reply->text);
}

// ---- regional payments ----

namespace {

// A payment's message box: the title and the text, with the accept button alone.
void paymentBox(const std::string& text) {
    DialogsView& dialogs = DialogsView::get();
    dialogs.startDialog(nullptr, "NOTIFY_TITLE", text, false);
    dialogs.setAcceptLabel(localizedText("L_CONFIRM"));
    dialogs.showOnlyAcceptButton();
}

// An address from a payment answer opens only when it is a plain https address.
void openPaymentAddress(const std::string& address) {
    if (!web_links::isOpenable(address, false)) {
        engine::log("payment address refused: not an https address (%zu characters)", address.size());
        return;
    }
    PlatformUtil::openWebview(address);
}

// Tells whether a result has a message of its own. For other results onSeaAnswer shows the general
// failure text alone, so no text key without an entry is looked up.
bool knownError(int result) {
    for (int e : sea_payment::kKnownErrors)
        if (e == result) return true;
    return false;
}

} // namespace

void PaymentRecords::requestPortalSms(const std::string& networkCode, const std::string& tag,
                                      const std::string& amount) {
    showWaiting();
    DialogsView::get().popUpNotify(localizedText("PROCESSING_TRANSACTION"), engine::Color3B(255, 255, 255));
    ++pendingPortalSms;
    // Undone like a failed SMS request: without a reply to come, the count would stay raised and
    // let a stray answer send an SMS.
    if (!ServerCommunication::getInstance()->sendLumoSmsPayment(networkCode, tag, amount)) {
        --pendingPortalSms;
        hideWaiting();
    }
}

void PaymentRecords::onPortalSmsRefused() {
    if (pendingPortalSms > 0) --pendingPortalSms;
    hideWaiting();
}

void PaymentRecords::onPortalSmsAnswer(int status, const std::string& message, const std::string& text,
                                       const std::string& number) {
    hideWaiting();
    if (pendingPortalSms <= 0) {
        engine::log("portal SMS answer with no payment pending: no SMS sent");
        return;
    }
    --pendingPortalSms;
    // The payment has already been taken off the count, so a failure ends it; the player sees the
    // server's own message and has to start again.
    if (status != 1) {
        DialogsView::get().startDialog(nullptr, "NOTIFY_TITLE", message, false);
        return;
    }
    if (number.empty() || text.empty()) {
        engine::log("portal SMS answer without a number or a text: no SMS sent");
        return;
    }
    sendSms(number, text);
}

// The transition, portal and regional payments all send through here, which keeps lastSmsNumber
// right for each of them.
void PaymentRecords::sendSms(const std::string& number, const std::string& text) {
    lastSmsNumber = number;
    PlatformUtil::sendSms(number, text);
}

bool PaymentRecords::startSeaTransaction(const sea_payment::Request& request, long long now) {
    engine::log("sendPaymentSeaCreateTrans transactionType = %d, amount = %ld ", request.type,
                static_cast<long>(request.amount));
    // This claims the single slot before sending. When it fails, the transaction already under way
    // is left as it was.
    if (!seaTransaction.start(request, now)) {
        engine::log("regional transaction not sent: another is on its way");
        return false;
    }
    const sea_payment::CardTexts& t = request.texts;
    // The card texts are read from the caller's request, because the copy kept by the transaction
    // has them blanked.
    if (!ServerCommunication::getInstance()->sendPaymentSeaCreateTrans(request.provider, request.countryCode,
                                                                       request.amount, t.s[0], t.s[1], t.s[2], t.s[3],
                                                                       t.s[4], request.type)) {
        // Frees the slot but keeps the count of late answers: if this start replaced an overdue
        // request, that one's answer may still come.
        seaTransaction.clear();
        return false;
    }
    // Shown only after a successful send, so the failure paths above have no overlay to hide.
    showWaiting();
    return true;
}

namespace {

// An answer taken by the transaction on its way ends the waiting; a timed-out request's late
// answer leaves the next one waiting.
bool takeSeaAnswer(sea_payment::Transaction& transaction) {
    const sea_payment::Transaction::Answer answer = transaction.answer();
    if (answer == sea_payment::Transaction::Answer::Late) {
        engine::log("regional answer of a timed-out request: left (%d more due)", transaction.getLateAnswers());
        return false;
    }
    hideWaiting();
    if (answer == sea_payment::Transaction::Answer::Taken) return true;
    engine::log("regional answer with no transaction on its way: nothing done");
    return false;
}

} // namespace

// A refusal is counted like an answer, so one that belongs to a timed-out request does not end the
// newer transaction. The result needs no further handling.
void PaymentRecords::onSeaRefused() { takeSeaAnswer(seaTransaction); }

void PaymentRecords::onSeaAnswer(int result, const std::string& code, const std::string& address, int receiveType) {
    if (!takeSeaAnswer(seaTransaction)) return;
    engine::log("PaymentSeaGUI::onReceivePaymentSeaCreateTrans receiveTyype = %d", receiveType);
    if (result != 1) {
        // Every result but success is told; the known errors name their reason.
        std::string text = localizedText("CHARGE_CARD_FAIL");
        // Result -2, for example, adds the text of the key "BLUEPAY_ERROR_-2" on a second line.
        if (knownError(result)) text += "\n" + localizedText("BLUEPAY_ERROR_" + std::to_string(result));
        paymentBox(text);
        return;
    }
    // The request is still readable here, since taking the answer only clears the busy mark.
    const sea_payment::Request& r = seaTransaction.getRequest();
    if (r.type == sea_payment::kTypeSms) {
        // Malaysia's web route needs both the address and the matching receive type; otherwise the
        // payment goes on as an ordinary SMS.
        if (r.country == sea_payment::kMalaysia && !address.empty() &&
            receiveType == sea_payment::kMalayWebReceiveType) {
            openPaymentAddress(address);
            return;
        }
        const std::string sms = sea_payment::smsText(r.country, r.partner, code, r.smsFormat, r.productBlue,
                                                     r.productMol, r.productMolInternal);
        // smsText gives an empty text for countries it does not know, and nothing is sent then.
        if (sms.empty() || r.smsNumber.empty()) {
            engine::log("regional SMS not sent: no number or text for country %d", r.country);
            return;
        }
        sendSms(r.smsNumber, sms);
        return;
    }
    // A card is already charged by the request itself. Only Malaysia and Indonesia may have a page
    // to open afterwards; for other countries an address is ignored.
    if (r.type == sea_payment::kTypeCard) {
        if ((r.country == sea_payment::kMalaysia || r.country == sea_payment::kIndonesia) && !address.empty())
            openPaymentAddress(address);
        engine::log("NAP THE THANH CONG: %s", code.c_str());
        return;
    }
    // Other types, such as credit, finish on the web page the server names.
    if (!address.empty()) openPaymentAddress(address);
}

// Drops the expected answers, including those counted as late, so that a request on the next
// connection is matched with its own answer. The uranium purchase is not changed here.
void PaymentRecords::onConnectionLost() {
    seaTransaction.forget();
    pendingPortalSms = 0;
    pendingSmsPayments = 0;
    pendingBillings = 0;
}
