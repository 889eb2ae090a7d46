#include "Game/GUIs/Payment/PaymentSeaGUI.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Payment/AddGGUI.h"
#include "Game/GUIs/Payment/SelectCarrierSmsGUI.h"
#include "Game/Views/DialogsView.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"

#include <utility>

using namespace sea_payment;

int PaymentSeaGUI::country = 510;
int PaymentSeaGUI::partner = 1;
std::string PaymentSeaGUI::countryCode;
int PaymentSeaGUI::PRODUCT_ID_BLUE = 293;
int PaymentSeaGUI::PRODUCT_ID_MOL = 4151;
int PaymentSeaGUI::PRODUCT_ID_MOL_INTERNAL = 50004;
static const engine::ResetStep resetStatics("PaymentSeaGUI statics", [] { PaymentSeaGUI::resetStatics(); });

void PaymentSeaGUI::resetStatics() {
    country = 510;
    partner = 1;
    countryCode.clear();
    PRODUCT_ID_BLUE = 293;
    PRODUCT_ID_MOL = 4151;
    PRODUCT_ID_MOL_INTERNAL = 50004;
}

bool PaymentSeaGUI::isPrioritySms() { return country == kThailand || country == kIndonesia || country == kMalaysia; }

bool PaymentSeaGUI::isPaymentSea() { return isPrioritySms(); }

void PaymentSeaGUI::setCountry(int value) {
    country = value;
    countryCode = countryCodeOf(value);
}

namespace {
// The first button's tag by country, which the page selects on showing.
int firstCarrier(int country) { return country == kVietnam ? 4 : 1; }
} // namespace

void PaymentSeaGUI::initData() {
    serialMarkedEmpty = cardNumberMarkedEmpty = false;
    onButtonClick(firstCarrier(country));
}

void PaymentSeaGUI::onButtonClick(int buttonTag) { selection = buttonTag; }

void PaymentSeaGUI::onAccept() {
    serialMarkedEmpty = serial.empty();
    cardNumberMarkedEmpty = cardNumber.empty();
    if (serial.empty()) return;
    if (country == kVietnam) {
        if (AddGGUI* shop = AddGGUI::getCurInstance()) {
            shop->sendLumoPayment(std::to_string(selection), serial, cardNumber);
            shop->closeDialog();
        }
    } else {
        sendPaymentSeaCreateTrans(cardProvider(country, selection, partner), countryCodeOf(country), 0,
                                  cardTexts(country, selection, serial, cardNumber), kTypeCard);
    }
    // Typed numbers are gone once sent.
    serial.clear();
    cardNumber.clear();
    DialogsView::get().popUpNotify(localizedText("PROCESSING_TRANSACTION"), engine::Color3B(255, 255, 255));
}

void PaymentSeaGUI::askCarrier(int amount) {
    if (SelectCarrierSmsGUI* choice = SelectCarrierSmsGUI::getInstance()) {
        choice->startDialog();
        choice->setAmount(amount);
    }
}

void PaymentSeaGUI::createSmsTransaction(int amount, bool postpaid) {
    const std::string simOperator = PlatformUtil::getSimOperator();
    engine::log("mcc-mnc %s", simOperator.c_str());
    int simCountry = 0, network = 0;
    if (simOperator.empty() || !splitOperator(simOperator, simCountry, network)) {
        askCarrier(amount);
        return;
    }
    switch (country) {
    case kThailand: createSmsTransactionThai(amount, network, postpaid); break;
    case kIndonesia: createSmsTransactionIndo(amount, network); break;
    case kMalaysia: createSmsTransactionMalay(amount, network); break;
    default: CityMgr::getInstance()->showCommingSoon(); break;
    }
}

std::string PaymentSeaGUI::getSmsOperatorNumber(int amount, int operatorId) const {
    const AddGGUI* shop = AddGGUI::getCurInstance();
    return shop ? shop->getSmsOperatorNumber(amount, operatorId) : std::string();
}

void PaymentSeaGUI::sendSms(int provider, int amount, int operatorId, int type) {
    // A network outside the country's table: the player names the carrier.
    if (provider == kNoProvider) {
        askCarrier(amount);
        return;
    }
    // Every request looks its own number up; an earlier request's number is never reused.
    smsNumber = operatorId != 0 ? getSmsOperatorNumber(amount, operatorId) : std::string();
    sendPaymentSeaCreateTrans(provider, countryCodeOf(country), amount, CardTexts(), type);
}

void PaymentSeaGUI::createSmsTransactionThai(int amount, int network, bool postpaid) {
    sendSms(thaiSmsProvider(network, partner, postpaid), amount, smsOperatorId(kThailand, network), kTypeSms);
}

void PaymentSeaGUI::createSmsTransactionIndo(int amount, int network) {
    sendSms(indoSmsProvider(network), amount, smsOperatorId(kIndonesia, network), kTypeSms);
}

void PaymentSeaGUI::createSmsTransactionMalay(int amount, int network) {
    engine::log("PaymentSeaGUI::createSmsTransactionMalay amount = %d", amount);
    sendSms(malaySmsProvider(network), amount, smsOperatorId(kMalaysia, network), kTypeSms);
}

void PaymentSeaGUI::createWebViewMolTrans() {
    sendPaymentSeaCreateTrans(webProvider(country), countryCodeOf(country), 0, CardTexts(), kTypeCard);
}

bool PaymentSeaGUI::sendPaymentSeaCreateTrans(int provider, const std::string& code, int amount, const CardTexts& texts,
                                              int type) {
    Request r;
    r.provider = provider;
    r.countryCode = code;
    r.amount = amount;
    r.texts = texts;
    r.type = type;
    r.country = country;
    r.partner = partner;
    // The number sendSms looked up belongs to this request alone.
    r.smsNumber = std::move(smsNumber);
    smsNumber.clear();
    if (const AddGGUI* shop = AddGGUI::getCurInstance()) r.smsFormat = shop->getSmsFormat(amount);
    r.productBlue = PRODUCT_ID_BLUE;
    r.productMol = PRODUCT_ID_MOL;
    r.productMolInternal = PRODUCT_ID_MOL_INTERNAL;
    return CityMgr::getInstance()->startPaymentSea(r);
}
