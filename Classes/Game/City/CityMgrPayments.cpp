// The city controller's side of the premium-currency payments: the store's key and purchases,
// the card and promotion balances, the SMS channel; the pending payments are the payment
// records' (Payment/PaymentRecords.h).
// Purchase data, signatures, receipts and application data are secrets: only their lengths
// reach the log.
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/Payment/CmdReceiveTransitionId.h"
#include "Game/Network/Payment/CmdReceiveTransitionSMS.h"
#include "Game/Network/Payment/PaymentCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Payment/PaymentPrices.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/PaymentView.h"
#include "engine/base/Log.h"

#include <string>

namespace {

// The editions by application id: the settings name of each store key and the key-type word
// the server checks the purchase with. The last row is every other id.
struct Edition {
    const char* applicationId;
    const char* keySetting;
    const char* keyType;
};
const Edition kEditions[] = {
    {"com.talvik.brakmoor", AppSettings::kStorePublicKey, "brakmoor"},
    {"com.orvo.dunmarch.inter", AppSettings::kStorePublicKeyDunmarch, "dunmarch"},
    {nullptr, AppSettings::kStorePublicKeyOther, "varnhold"},
};

const Edition& editionOf(const std::string& applicationId) {
    for (const Edition& e : kEditions)
        if (e.applicationId == nullptr || applicationId == e.applicationId) return e;
    return kEditions[sizeof(kEditions) / sizeof(kEditions[0]) - 1];
}

void hideWaiting() { DialogsView::get().hideWaiting(); }

// The resource event of premium currency gained by a payment.
// The G gained from `before` to `after`; figured in double, since a server's balance may lie
// anywhere and the difference of two extremes does not fit a long long.
void gainEvent(long long after, long long before) {
    const double gain = static_cast<double>(after) - static_cast<double>(before);
    GALogSender::getInstance()->sendBusinessEvent("RESOURCE", "RESOURCE_G", "EVENT_RESOURCE_GET",
                                                  static_cast<float>(gain), GALogSender::kAreaLevel, 0, 0, 0);
}

// The shared box with the accept button alone, labelled "YES".
void balanceBox(CloseCallBack* callBack, const std::string& text) {
    DialogsView& dialogs = DialogsView::get();
    dialogs.startDialog(callBack, "thongbao", text, true);
    dialogs.setAcceptLabel(localizedText("YES"));
    dialogs.showOnlyAcceptButton();
}

} // namespace

// ---- the store ----

const char* CityMgr::storeKeySetting(const std::string& applicationId) { return editionOf(applicationId).keySetting; }

const char* CityMgr::storeKeyType(const std::string& applicationId) { return editionOf(applicationId).keyType; }

std::string CityMgr::initGoogleIapHelper() {
    // The key is the deployment's, never logged.
    const std::string key = AppSettings::getInstance()->getString(storeKeySetting(PlatformUtil::getPacketName()));
    // The checks sent on the last connection are gone: the purchases the platform reports again
    // after this go out anew.
    storePurchases.newSession();
    PlatformUtil::initIapHelper(key);
    return key;
}

void CityMgr::validateGoogleIap(const std::string& purchaseData, const std::string& signature) {
    if (!storePurchases.maySend(purchaseData)) return;
    const char* keyType = storeKeyType(PlatformUtil::getPacketName());
    engine::log("CityMgr::sendGoogleAPI dataPurchase = (%zu bytes) ** signature = (%zu bytes), keyType = %s",
                purchaseData.size(), signature.size(), keyType);
    auto* packet = new CmdSendCustomMessage(static_cast<short>(payment_cmd::IAP_GOOGLE_VALIDATE));
    packet->putString(purchaseData);
    packet->putString(signature);
    packet->putString(keyType);
    if (packet->hasOverrun()) {
        engine::log("store purchase too long to send");
        delete packet;
        return;
    }
    packet->pack();
    ServerCommunication::getInstance()->waitToSend(packet);
    storePurchases.sent(purchaseData);
}

void CityMgr::onGoogleIapChecked(int code, const std::string& first, const std::string& second) {
    if (!storePurchases.onAnswer(code, first)) return;
    PaymentView::get().consumePurchase(first, second);
    DialogsView::get().startDialog(nullptr, "NOTIFY_TITLE", "BLUEPAY_SUCCESS", false);
}

void CityMgr::responseIAPReceipt(const std::string& receipt, int result) {
    if (result == 0)
        ServerCommunication::getInstance()->sendIAPReceipt(receipt);
    else if (result == 1)
        DialogsView::get().startDialog(this, "thongbao", "IAP_NOT_SUCCESS", false);
    hideWaiting();
}

void CityMgr::onGetIAPAppleValidate(const std::vector<std::string>& transactions) {
    for (const std::string& id : transactions) PlatformUtil::finishTransaction(id);
}

// ---- balances ----

std::string CityMgr::balanceText(long long balance) {
    return Utility::standardNumber(static_cast<long>(balance)) + "G";
}

void CityMgr::onGetUpdateCoin(int balance) {
    if (balance < 0) return;
    GameDataMgr* data = GameDataMgr::getInstance();
    const long long before = data->myInfo.coin;
    data->setMoney("coin", balance);
    balanceBox(this, localizedText("CHARGE_CARD_SUCCESS") + balanceText(balance));
    ServerCommunication::getInstance()->sendCustomMessage(event_cmd::CARD_EVENT_INFO);
    gainEvent(balance, before);
}

void CityMgr::onGetPromoG(int promo, int balance) {
    GameDataMgr* data = GameDataMgr::getInstance();
    const long long before = data->myInfo.coin;
    data->setMoney("coin", balance);
    std::string text;
    if (promo != 0) {
        text = localizedText("PROMO_G");
        CStringUtils::replace(text, "@promo", Utility::standardNumber(promo));
    } else {
        text = localizedText("CHARGE_CARD_SUCCESS");
    }
    balanceBox(this, text + balanceText(balance));
    gainEvent(balance, before);
}

void CityMgr::onGetBuyUranium(int userId, const std::string& text, int price) {
    const int paid = payments.onGetBuyUranium(userId, text, price);
    if (paid > 0) settleHeldG(paid, true);
}

bool CityMgr::buyUranium(int amount, int gPrice) {
    if (amount <= 0 || payments.getUraniumBuying() > 0) return false;
    if (!holdG(gPrice)) return false;
    payments.startUraniumPurchase(amount, gPrice);
    ServerCommunication::getInstance()->sendBuyUranium(amount);
    return true;
}

void CityMgr::onBuyUraniumRefused() {
    const int price = payments.getUraniumPrice();
    if (payments.getUraniumBuying() <= 0) return;
    payments.onBuyUraniumRefused();
    settleHeldG(price, false);
}

void CityMgr::onReceiveBuyTheme() {
    showShop(false);
    // The own city comes back with the new theme behind the closed clouds.
    if (!CityHudView::get().closeCurtain(callfunc_selector(CityMgr::returnMyHome), this)) returnMyHome();
}

// ---- other channels ----

int CityMgr::getPaymentType(int) { return 1; }

void CityMgr::doSMS() {
    GameDataMgr* data = GameDataMgr::getInstance();
    if (::cardType == 1) {
        // The messenger service is paid the price the SMS list showed.
        const int index = data->paymentPriceIndex;
        const int price = smsPriceAt(index);
        if (price <= 0) {
            engine::log("SMS payment not started: no offer %d", index);
            return;
        }
        PlatformUtil::sendSmsPontix(price, data->myInfo.userId, data->partnerTag);
        return;
    }
    const int carrier = PlatformUtil::getCarrier();
    if (carrier < 0 || carrier > 2) {
        // The device cannot tell its carrier: the player picks it.
        PaymentView::get().showCarrierChoice();
        return;
    }
    requestTransitionSms(carrier);
}

bool CityMgr::payByMessenger(int amount, int channel, const std::string& tag) {
    if (amount <= 0 || channel < kFirstCardChannel || channel > kLastCardChannel) {
        engine::log("messenger payment not started: amount %d, channel %d", amount, channel);
        return false;
    }
    GameDataMgr* data = GameDataMgr::getInstance();
    data->paymentKind = channel;
    PlatformUtil::sendPontixPayment(amount, data->myInfo.userId, channel, tag);
    return true;
}

void CityMgr::requestTransition() { payments.requestTransition(); }
void CityMgr::requestTransitionSms(int carrier) { payments.requestTransitionSms(carrier); }
void CityMgr::onTransitionRefused() { payments.onTransitionRefused(); }
void CityMgr::onTransitionSmsRefused() { payments.onTransitionSmsRefused(); }
void CityMgr::onReceiveTransition(CmdReceiveTransitionId* reply) { payments.onReceiveTransition(reply); }
void CityMgr::onReceiveTransitionSMS(CmdReceiveTransitionSMS* reply) { payments.onReceiveTransitionSMS(reply); }

// ---- regional payments ----

void CityMgr::onPortalCardAnswer(int status, const std::string& message) {
    if (status != 1) DialogsView::get().startDialog(nullptr, "NOTIFY_TITLE", message, false);
}

bool CityMgr::startPaymentSea(const sea_payment::Request& request) {
    return payments.startSeaTransaction(request, Utility::getCurTime());
}
