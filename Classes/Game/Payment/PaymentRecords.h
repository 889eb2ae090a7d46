#pragma once
// The payments the player started and the server has not opened yet: store billings, SMS
// payments and the uranium a purchase waits for. The city controller holds the one record and
// forwards to it.
#include "Game/Payment/SeaPayments.h"

#include <string>

class CmdReceiveTransitionId;
class CmdReceiveTransitionSMS;

class PaymentRecords {
public:
    // The player starts a store purchase or an SMS payment: the waiting overlay, the request,
    // and the payment marked pending. A transaction reply that matches no pending payment
    // starts nothing, so one payment the player started gets at most one billing or SMS.
    void requestTransition();
    void requestTransitionSms(int carrier);
    int getPendingBillings() const { return pendingBillings; }
    int getPendingSmsPayments() const { return pendingSmsPayments; }
    // A refused or unreadable transaction reply: its payment ends, the overlay goes.
    void onTransitionRefused();
    void onTransitionSmsRefused();
    // The transaction the server opened: the platform's billing (12001) or the SMS (12002).
    void onReceiveTransition(CmdReceiveTransitionId* reply);
    void onReceiveTransitionSMS(CmdReceiveTransitionSMS* reply);
    // The uranium purchase (1044) waiting for its answer: its amount and the G held for it. One
    // at a time; an amount of 0 or less is no purchase.
    bool startUraniumPurchase(int amount, int gPrice);
    void setUraniumBuying(int amount) { uraniumBuying = amount; }
    int getUraniumBuying() const { return uraniumBuying; }
    int getUraniumPrice() const { return uraniumPrice; }
    // The purchase's answer for a user (3036): for the player, the uranium the server gives is
    // credited once, with the clan's share of it. Returns the G of the purchase it ended (0:
    // none was waiting), which the caller keeps.
    int onGetBuyUranium(int userId, const std::string& text, int value);
    // A refused purchase: its G (returned) go back to the player.
    int onBuyUraniumRefused();

    // ---- regional payments ----
    // The portal's SMS payment (12007): the overlay, the request and one SMS pending. Its
    // answer sends the server's SMS only while one is pending, and only once.
    void requestPortalSms(const std::string& networkCode, const std::string& tag, const std::string& amount);
    int getPendingPortalSms() const { return pendingPortalSms; }
    void onPortalSmsAnswer(int status, const std::string& message, const std::string& text, const std::string& number);
    void onPortalSmsRefused();
    // The regional transaction (12003): one on its way at a time, until its answer, an error,
    // a lost connection or the time-out.
    bool startSeaTransaction(const sea_payment::Request& request, long long now);
    void onSeaAnswer(int result, const std::string& code, const std::string& address, int receiveType);
    void onSeaRefused();
    // The connection went: no answer comes to what was asked on it.
    void onConnectionLost();
    // The number the last payment SMS went to (empty before any).
    const std::string& getLastSmsNumber() const { return lastSmsNumber; }

private:
    void sendSms(const std::string& number, const std::string& text);
    std::string lastSmsNumber;
    int pendingPortalSms = 0;
    sea_payment::Transaction seaTransaction;
    int pendingBillings = 0;
    int pendingSmsPayments = 0;
    int uraniumBuying = 0;
    int uraniumPrice = 0;
};
