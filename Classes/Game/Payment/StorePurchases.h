#pragma once
// The store purchases on their way to the server's check (12005) and back to the consumption.
// A paid purchase is never lost and never granted or consumed twice: a purchase whose check is in
// flight is not sent again, one checked in this run is not sent again, and each purchase the
// server names is consumed at most once. The Java side keeps every purchase owned until it is
// consumed and reports the owned ones again after each log-in, so one whose check or answer was
// lost is checked then.
#include <cstddef>
#include <deque>
#include <string>
#include <unordered_set>

class StorePurchases {
public:
    // How many checked and consumed purchases a run remembers (the oldest are forgotten first).
    static constexpr size_t kMostRemembered = 256;

    // The report of this purchase may go to the server now.
    bool maySend(const std::string& purchaseData) const;
    // Its check went out; the next answer without an earlier one in flight is its.
    void sent(const std::string& purchaseData);
    // A new session: the checks in flight on the old connection are gone with it.
    void newSession() { inFlight.clear(); }
    // The answer to the oldest check in flight (0 and 48 accept it). True when the purchase the
    // server names by `first` is to be consumed now.
    bool onAnswer(int code, const std::string& first);
    size_t getInFlight() const { return inFlight.size(); }
    // The product of the purchase consumed last ("" before one, or when its data names none).
    const std::string& getLastConsumed() const { return lastConsumed; }

    static bool accepted(int code) { return code == 0 || code == kAlreadyChecked; }
    static constexpr int kAlreadyChecked = 48;

private:
    struct Remembered {
        std::deque<std::string> order;
        std::unordered_set<std::string> set;
        bool contains(const std::string& s) const { return set.count(s) != 0; }
        void add(const std::string& s);
    };
    std::deque<std::string> inFlight;
    Remembered checked;
    Remembered consumed;
    std::string lastConsumed;
};

// Starts the payment of a store product of `g` G: through the messenger service's wallet for
// the distribution channels 13 and 15 (at 100 local money per G), else through the store.
void buyStoreProduct(const std::string& productId, int g);
