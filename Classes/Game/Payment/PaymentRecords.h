#pragma once
// The payments the player started and the server has not opened yet: store billings, SMS
// payments and the uranium a purchase waits for. The city controller holds the one record and
// forwards to it.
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
    // The uranium amount a purchase (1044) waits for, and its answer for a user (3036).
    void setUraniumBuying(int amount) { uraniumBuying = amount; }
    int getUraniumBuying() const { return uraniumBuying; }
    void onGetBuyUranium(int userId, const std::string& text, int price);

private:
    int pendingBillings = 0;
    int pendingSmsPayments = 0;
    int uraniumBuying = 0;
};
