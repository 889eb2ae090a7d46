#pragma once
// The regional payment page of the G shop's card tab, and the engine of every regional
// transaction (Thailand, Indonesia, Malaysia; the portal card in Vietnam): the carrier buttons,
// the serial and card number typed, and the 12003 requests their roads build. One transaction
// is on its way at a time (the payment records keep it).
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Payment/SeaPayments.h"

#include <string>

class PaymentSeaGUI : public ManagerInstance<PaymentSeaGUI> {
public:
    // Mobile country code of the region: 520 th, 510 id, 502 my, 452 others.
    static int country;
    // The regional payment partner.
    static int partner;
    // The payment dialog's country code ("vn", "my", "id", "th"); empty until set.
    static std::string countryCode;
    // The regional providers' product numbers (the payment configuration overwrites them).
    static int PRODUCT_ID_BLUE;
    static int PRODUCT_ID_MOL;
    static int PRODUCT_ID_MOL_INTERNAL;
    // Thailand, Indonesia and Malaysia: the G shop opens on its SMS tab.
    static bool isPrioritySms();
    // The same three countries: their SMS goes through this page.
    static bool isPaymentSea();
    static void resetStatics();
    static void setCountry(int value);

    virtual ~PaymentSeaGUI() = default;

    // Every showing of the card tab: the first carrier selected.
    virtual void initData();
    // A carrier button (its tag).
    virtual void onButtonClick(int buttonTag);
    // What the player typed into the serial and card-number boxes.
    void setSerial(const std::string& text) { serial = text; }
    void setCardNumber(const std::string& text) { cardNumber = text; }
    // The card number as its box shows it.
    std::string shownCardNumber() const { return sea_payment::masked(cardNumber); }
    // The accept button. An empty serial sends nothing and marks the empty boxes.
    virtual void onAccept();
    bool isSerialMarkedEmpty() const { return serialMarkedEmpty; }
    bool isCardNumberMarkedEmpty() const { return cardNumberMarkedEmpty; }

    // The SMS road of the confirmation; the builders, also the carrier choice's.
    virtual void createSmsTransaction(int amount, bool postpaid);
    virtual void createSmsTransactionThai(int amount, int network, bool postpaid);
    virtual void createSmsTransactionIndo(int amount, int network);
    virtual void createSmsTransactionMalay(int amount, int network);
    virtual void createWebViewMolTrans();
    // Sends 12003 unless one is on its way.
    virtual bool sendPaymentSeaCreateTrans(int provider, const std::string& code, int amount,
                                           const sea_payment::CardTexts& texts, int type);
    std::string getSmsOperatorNumber(int amount, int operatorId) const;

    int getSelection() const { return selection; }

protected:
    friend class ManagerInstance<PaymentSeaGUI>;
    PaymentSeaGUI() = default;
    // A transaction of a provider, for an SMS to the number looked up for the operator (0: no
    // number, so no SMS); no provider asks for the carrier.
    void sendSms(int provider, int amount, int operatorId, int type);
    void askCarrier(int amount);

    int selection = 3;
    std::string serial;
    std::string cardNumber;
    std::string smsNumber;
    bool serialMarkedEmpty = false;
    bool cardNumberMarkedEmpty = false;
};
